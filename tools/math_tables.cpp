// Writes include/vorn/detail/arith/tables.h, the constants of vorn's elementary functions,
// with MPFR: each value the exact one split into a sum of doubles, each
// part the correct rounding of what the parts before it leave.
//
//   log    257 entries for z in [0.6875, 1.375), centred at z_i = 0.6875 +
//          i 2^-10 below 1 and 1 + (i - 160) 2^-9 above (the bit patterns'
//          rounding): c_i = 1/z_i rounded to nearest (1 at z_i = 1), and
//          -log c_i in three parts;
//   exp    2^(j/128) for j = 0..127 in three parts;
//   constants  ln 2 in parts whose products by small integers are exact,
//          the same for ln 2 / 128, 128 / ln 2, and the polynomials'
//          coefficients 1/k and 1/k! in parts.
//
// and, with a second file, the references of the elementary functions'
// tests (tests/elementary_test.cpp): log x, e^y of a pair, and e^r - 1,
// each exact value as three doubles, at inputs over their whole ranges.
//
//     math_tables TABLES_FILE [REFERENCE_FILE]
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr mpfr_prec_t kPrec = 600;

struct Real {
    Real() { mpfr_init2(v, kPrec); }
    ~Real() { mpfr_clear(v); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_t v;
};

double bits_to_double(std::uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

// x split into n doubles: each the nearest double to what the ones before
// leave, the first with at most `first_bits` significant bits (53 for a
// plain rounding).
void split(mpfr_srcptr x, int n, int first_bits, double* out) {
    Real rest, part;
    mpfr_set(rest.v, x, MPFR_RNDN);
    for (int k = 0; k < n; ++k) {
        const int bits = k == 0 ? first_bits : 53;
        mpfr_set_prec(part.v, bits);
        mpfr_set(part.v, rest.v, MPFR_RNDN);
        out[k] = mpfr_get_d(part.v, MPFR_RNDN);
        mpfr_set_prec(part.v, kPrec);
        mpfr_set_d(part.v, out[k], MPFR_RNDN);
        mpfr_sub(rest.v, rest.v, part.v, MPFR_RNDN);
    }
}

std::string hex(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

void write_parts(std::FILE* f, const char* name, const double* parts, int n, const char* comment) {
    std::fprintf(f, "// %s\ninline constexpr double %s[%d] = {", comment, name, n);
    for (int k = 0; k < n; ++k) {
        std::fprintf(f, "%s%s", k ? ", " : "", hex(parts[k]).c_str());
    }
    std::fprintf(f, "};\n");
}

// xorshift64*: the inputs, from bits.
struct Bits {
    std::uint64_t s;
    std::uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545f4914f6cdd1dULL;
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }  // [0, 1)
};

// A double with a random significand in [2^e, 2^(e+1)), e in [lo, hi].
double in_binades(Bits& r, int lo, int hi) {
    const int e = lo + static_cast<int>(r.next() % static_cast<std::uint64_t>(hi - lo + 1));
    return std::ldexp(1.0 + r.uniform(), e);
}

void write_exact(std::FILE* f, mpfr_srcptr v) {
    double p[3];
    split(v, 3, 53, p);
    std::fprintf(f, " %s %s %s", hex(p[0]).c_str(), hex(p[1]).c_str(), hex(p[2]).c_str());
}

// e^y = m 2^k: k the exponent of e^y's binade, m in [1, 2) in three parts.
void write_scaled(std::FILE* f, mpfr_srcptr v) {
    Real m;
    const long k = mpfr_get_exp(v) - 1;  // v in [2^k, 2^(k+1))
    mpfr_div_2si(m.v, v, k, MPFR_RNDN);
    write_exact(f, m.v);
    std::fprintf(f, " %ld", k);
}

bool write_reference(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (f == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(
        f,
        "# The elementary functions of detail/arith/elementary.inc, exactly, written by tools/math_tables.cpp\n"
        "# with MPFR; each value as three doubles, the sum of their correct roundings in turn.\n"
        "# log x: the natural log of the double x.\n"
        "# exp yh yl: e^(yh + yl) = m 2^k, m in [1, 2) in three doubles, then k.\n"
        "# expm1 rh rl: e^(rh + rl) - 1.\n");
    Bits r{0x656c656d656e74ULL};
    Real v, y;
    const auto log_row = [&](double x) {
        mpfr_set_d(v.v, x, MPFR_RNDN);
        mpfr_log(v.v, v.v, MPFR_RNDN);
        std::fprintf(f, "log %s", hex(x).c_str());
        write_exact(f, v.v);
        std::fprintf(f, "\n");
    };
    for (int i = 0; i < 3000; ++i) {
        log_row(in_binades(r, -1022, 1023));
    }
    for (int i = 0; i < 500; ++i) {    // near 1, on both sides, where log x is small
        const double u = r.uniform();  // (one draw a statement: the order is the generator's)
        log_row(1.0 + (u - 0.5) * std::ldexp(1.0, -static_cast<int>(r.next() % 50)));
    }
    for (int i = 0; i < 200; ++i) {  // subnormals
        const double u = r.uniform();
        log_row(std::ldexp(1.0 + u, -1023 - static_cast<int>(r.next() % 50)));
    }
    for (double x : {0x1p-1074, 0x1.fffffffffffffp1023, 0.6875, 1.375, 0x1.5ffffffffffffp-1, 1.0, 2.0}) {
        log_row(x);
    }
    const auto exp_row = [&](double yh, double yl) {
        mpfr_set_d(y.v, yh, MPFR_RNDN);
        mpfr_add_d(y.v, y.v, yl, MPFR_RNDN);
        mpfr_exp(v.v, y.v, MPFR_RNDN);
        std::fprintf(f, "exp %s %s", hex(yh).c_str(), hex(yl).c_str());
        write_scaled(f, v.v);
        std::fprintf(f, "\n");
    };
    for (int i = 0; i < 3000; ++i) {
        // y over (-1024 ln 2, 1024 ln 2), its low part up to half an ulp
        const double yh = (r.uniform() * 2.0 - 1.0) * (i % 4 == 0 ? 1e-3 : 709.0);
        const double yl = yh == 0.0 ? 0.0 : (r.uniform() - 0.5) * std::ldexp(1.0, std::ilogb(yh) - 52);
        exp_row(yh, yl);
    }
    for (double yh : {0.0, 0x1p-1074, -0x1p-1074, 709.78, -709.78, 0.0027, -0.0027}) {
        exp_row(yh, 0.0);
    }
    for (int i = 0; i < 1000; ++i) {
        const double u = r.uniform() * 2.0 - 1.0;
        const double rh = u * 0x1.6a09e667f3bcdp-9 * std::ldexp(1.0, -static_cast<int>(r.next() % 40));
        const double rl = rh == 0.0 ? 0.0 : (r.uniform() - 0.5) * std::ldexp(1.0, std::ilogb(rh) - 52);
        mpfr_set_d(y.v, rh, MPFR_RNDN);
        mpfr_add_d(y.v, y.v, rl, MPFR_RNDN);
        mpfr_expm1(v.v, y.v, MPFR_RNDN);
        std::fprintf(f, "expm1 %s %s", hex(rh).c_str(), hex(rl).c_str());
        write_exact(f, v.v);
        std::fprintf(f, "\n");
    }
    if (std::fclose(f) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: math_tables TABLES_FILE [REFERENCE_FILE]\n");
        return 2;
    }
    if (argc == 3 && !write_reference(argv[2])) {
        return 1;
    }
    std::FILE* f = std::fopen(argv[1], "w");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(
        f,
        "// The constants of vorn's elementary functions (detail/arith/), written by\n"
        "// tools/math_tables.cpp with MPFR: do not edit.  Each value is the exact\n"
        "// one as a sum of doubles, each part the correct rounding of what the\n"
        "// parts before it leave.\n"
        "#ifndef VORN_DETAIL_ARITH_TABLES_H\n"
        "#define VORN_DETAIL_ARITH_TABLES_H\n\n"
        "#include \"../abi.h\"\n\n"
        "VORN_HEADER_PUSH\nnamespace vorn {\ninline namespace VORN_ABI {\nnamespace math {\n\n// clang-format off\n");

    // log: c_i and -log(c_i), four doubles an entry (gathered by index).
    std::fprintf(f,
                 "// The log table, for z in [0.6875, 1.375): entry i holds c_i = 1/z_i\n"
                 "// rounded (z_i the centre of the interval the bits of z round to i), and\n"
                 "// -log(c_i) in three parts; four doubles an entry.\n"
                 "inline constexpr int kLogEntries = 257;\n"
                 "alignas(64) inline constexpr double kLogTable[kLogEntries * 4] = {\n");
    const std::uint64_t off = 0x3fe6000000000000ULL;
    for (int i = 0; i < 257; ++i) {
        const double z = bits_to_double(off + (static_cast<std::uint64_t>(i) << 44));
        Real c, l;
        mpfr_set_d(c.v, z, MPFR_RNDN);
        mpfr_ui_div(c.v, 1, c.v, MPFR_RNDN);
        const double cd = i == 160 ? 1.0 : mpfr_get_d(c.v, MPFR_RNDN);
        mpfr_set_d(l.v, cd, MPFR_RNDN);
        mpfr_log(l.v, l.v, MPFR_RNDN);
        mpfr_neg(l.v, l.v, MPFR_RNDN);
        double parts[3];
        split(l.v, 3, 53, parts);
        std::fprintf(f, "    %s, %s, %s, %s,\n", hex(cd).c_str(), hex(parts[0]).c_str(), hex(parts[1]).c_str(),
                     hex(parts[2]).c_str());
    }
    std::fprintf(f, "};\n\n");

    std::fprintf(f,
                 "// 2^(j/128) for j = 0..127 in three parts, and a zero to pad the entry to\n"
                 "// four doubles.\n"
                 "alignas(64) inline constexpr double kExpTable[128 * 4] = {\n");
    for (int j = 0; j < 128; ++j) {
        Real t;
        mpfr_set_si(t.v, j, MPFR_RNDN);
        mpfr_div_ui(t.v, t.v, 128, MPFR_RNDN);
        mpfr_exp2(t.v, t.v, MPFR_RNDN);
        double parts[3];
        split(t.v, 3, 53, parts);
        std::fprintf(f, "    %s, %s, %s, 0x0p+0,\n", hex(parts[0]).c_str(), hex(parts[1]).c_str(),
                     hex(parts[2]).c_str());
    }
    std::fprintf(f, "};\n\n");

    Real ln2, v;
    mpfr_const_log2(ln2.v, MPFR_RNDN);
    double parts[4];
    // k ln2[0] exact for |k| < 2^13 (k the binary exponent of a value m 2^k).
    split(ln2.v, 4, 40, parts);
    write_parts(f, "kLn2", parts, 4, "ln 2; kLn2[0] has 40 bits, so k kLn2[0] is exact for |k| < 2^13");
    mpfr_div_ui(v.v, ln2.v, 128, MPFR_RNDN);
    {
        // n parts[0] and n parts[1] exact for |n| < 2^19.
        double q[4];
        Real rest, part;
        mpfr_set(rest.v, v.v, MPFR_RNDN);
        for (int k = 0; k < 4; ++k) {
            mpfr_set_prec(part.v, k < 2 ? 34 : 53);
            mpfr_set(part.v, rest.v, MPFR_RNDN);
            q[k] = mpfr_get_d(part.v, MPFR_RNDN);
            mpfr_set_prec(part.v, kPrec);
            mpfr_set_d(part.v, q[k], MPFR_RNDN);
            mpfr_sub(rest.v, rest.v, part.v, MPFR_RNDN);
        }
        write_parts(f, "kLn2By128", q, 4,
                    "ln 2 / 128; its first two parts have 34 bits, so their products by |n| < 2^19 are exact");
    }
    mpfr_ui_div(v.v, 128, ln2.v, MPFR_RNDN);
    std::fprintf(f, "// 128 / ln 2, rounded\ninline constexpr double k128ByLn2 = %s;\n",
                 hex(mpfr_get_d(v.v, MPFR_RNDN)).c_str());

    std::fprintf(f,
                 "\n// 1/k and 1/k! for k = 0..31, in three parts each: the coefficients of\n"
                 "// log1p and exp.\n"
                 "inline constexpr double kInverse[32][3] = {\n");
    for (int k = 0; k < 32; ++k) {
        double p[3] = {0.0, 0.0, 0.0};
        if (k > 0) {
            mpfr_set_ui(v.v, 1, MPFR_RNDN);
            mpfr_div_ui(v.v, v.v, static_cast<unsigned long>(k), MPFR_RNDN);
            split(v.v, 3, 53, p);
        }
        std::fprintf(f, "    {%s, %s, %s},\n", hex(p[0]).c_str(), hex(p[1]).c_str(), hex(p[2]).c_str());
    }
    std::fprintf(f, "};\ninline constexpr double kInverseFactorial[32][3] = {\n");
    for (int k = 0; k < 32; ++k) {
        mpfr_fac_ui(v.v, static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_ui_div(v.v, 1, v.v, MPFR_RNDN);
        double p[3];
        split(v.v, 3, 53, p);
        std::fprintf(f, "    {%s, %s, %s},\n", hex(p[0]).c_str(), hex(p[1]).c_str(), hex(p[2]).c_str());
    }
    std::fprintf(f,
                 "};\n// clang-format on\n\n}  // namespace math\n}  // namespace VORN_ABI\n}  // namespace "
                 "vorn\nVORN_HEADER_POP\n\n#endif  // "
                 "VORN_DETAIL_ARITH_TABLES_H\n");
    if (std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

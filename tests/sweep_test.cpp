// The same bits on every platform: a fixed sweep of every distribution
// function of every family (functions.h) and of their log intervals, over
// the whole binary64 range of every argument and the special values,
// folded into one digest a function, against the digests
// of tests/data/sweep_digest.txt.  CI runs it on every target it builds
// (x86-64 under each VORN_SIMD, i686 with SSE2 and with the x87, AArch64,
// Windows): a target whose digests differ computes other bits.  The array
// forms give the scalar calls' bits on the way.
//
// The inputs are made from bit patterns alone, so that every target sees
// the same ones.  VORN_SWEEP_WRITE=PATH writes the digests this target
// computes to PATH (to regenerate the file, after a change of the
// arithmetic that is meant).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "functions.h"

namespace {

constexpr std::size_t kPoints = 4096;

std::uint64_t bits_of(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

double from_bits(std::uint64_t u) {
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// xorshift64*, seeded per argument.
struct Bits {
    std::uint64_t s;
    std::uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545f4914f6cdd1dULL;
    }
    // A positive double with its biased exponent in [lo, hi] (0: the
    // subnormals) and a random significand.
    double positive(int lo, int hi) {
        const std::uint64_t r = next();
        const std::uint64_t e = static_cast<std::uint64_t>(lo) + (r >> 52) % static_cast<std::uint64_t>(hi - lo + 1);
        std::uint64_t m = r & ((1ULL << 52) - 1);
        if (e == 0 && m == 0) {
            m = 1;
        }
        return from_bits((e << 52) | m);
    }
};

const std::uint64_t kSpecial[] = {
    0x0000000000000000ULL,  // +0
    0x8000000000000000ULL,  // -0
    0x0000000000000001ULL,  // least subnormal
    0x000fffffffffffffULL,  // largest subnormal
    0x0010000000000000ULL,  // least normal
    0x3ff0000000000000ULL,  // 1
    0x3fefffffffffffffULL,  // 1 - 2^-53
    0x3ff0000000000001ULL,  // 1 + 2^-52
    0x7fefffffffffffffULL,  // largest
    0x7ff0000000000000ULL,  // +inf
    0xfff0000000000000ULL,  // -inf
    0x7ff8000000000000ULL,  // NaN
    0xbff0000000000000ULL,  // -1
};
constexpr std::size_t kSpecials = sizeof kSpecial / sizeof kSpecial[0];

// The arguments: x over the whole range, probabilities in (0, 1) and near
// its ends, their logs over the whole negative range; shapes mostly within
// 2^+-30, scales and factors over the whole range; locations 0, or x's
// exponent moved down or up.  Every 61st value of each is special.
struct Sweep {
    std::vector<double> x, p, lp, a, b, loc, xi;
};

Sweep make_sweep() {
    Sweep s;
    Bits r{0x76c6f65737765ULL};
    for (std::size_t i = 0; i < kPoints; ++i) {
        const double x = r.positive(0, 2046);
        const double p = i % 5 == 0 ? from_bits(0x3fefffffffffffffULL - (r.next() >> 12)) : r.positive(0, 1022);
        const double lp = -r.positive(0, 2046);
        const double a = i % 7 == 0 ? r.positive(0, 2046) : r.positive(1023 - 30, 1023 + 30);
        const double b = r.positive(0, 2046);
        double loc = 0.0;
        if (i % 3 != 0) {
            const std::uint64_t e = (bits_of(x) >> 52) & 0x7ff;
            const std::uint64_t shift = 1 + r.next() % 8;
            const bool down = i % 3 == 1 && e > shift;
            const std::uint64_t e2 = down ? e - shift : (e + shift < 2047 ? e + shift : e);
            loc = from_bits((e2 << 52) | (r.next() & ((1ULL << 52) - 1)) | (down ? 0 : 1ULL << 63));
        }
        s.x.push_back(i % 61 == 0 ? from_bits(kSpecial[(i / 61) % kSpecials]) : x);
        s.p.push_back(i % 61 == 1 ? from_bits(kSpecial[(i / 61) % kSpecials]) : p);
        s.lp.push_back(i % 61 == 2 ? from_bits(kSpecial[(i / 61) % kSpecials]) : lp);
        s.a.push_back(i % 61 == 3 ? from_bits(kSpecial[(i / 61) % kSpecials]) : a);
        s.b.push_back(i % 61 == 4 ? from_bits(kSpecial[(i / 61) % kSpecials]) : b);
        s.loc.push_back(i % 61 == 5 ? from_bits(kSpecial[(i / 61) % kSpecials]) : loc);
        // The extreme-value shapes: a of either sign, 0, and a tiny.
        const double xi = i % 13 == 0 ? 0.0 : (i % 2 == 0 ? -1.0 : 1.0) * (i % 5 == 2 ? a * 0x1p-60 : a);
        s.xi.push_back(i % 61 == 6 ? from_bits(kSpecial[(i / 61) % kSpecials]) : xi);
    }
    return s;
}

// FNV-1a over the results' bits.
std::uint64_t digest(const std::vector<double>& v) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const double d : v) {
        std::uint64_t u = bits_of(d);
        for (int k = 0; k < 8; ++k) {
            h ^= u & 0xff;
            h *= 0x100000001b3ULL;
            u >>= 8;
        }
    }
    return h;
}

// The sweep's values for an argument of this role.
const std::vector<double>& values_of(const Sweep& s, vorn_test::Role role) {
    switch (role) {
        case vorn_test::Role::shape: return s.a;
        case vorn_test::Role::signed_shape: return s.xi;
        case vorn_test::Role::location: return s.loc;
        case vorn_test::Role::scale: return s.b;
    }
    return s.b;
}

const std::vector<double>& first_of(const Sweep& s, vorn_test::First first) {
    switch (first) {
        case vorn_test::First::x: return s.x;
        case vorn_test::First::p:
        case vorn_test::First::q: return s.p;
        case vorn_test::First::log_p:
        case vorn_test::First::log_q: return s.lp;
    }
    return s.x;
}

// Each function's digest, the array forms checked against the scalar calls;
// and each family's log interval, alternately of (x_i, x_i moved up by up
// to 2^20 doubles] and of (lp_i, x_i] (the ends from bits, as the inputs).
std::map<std::string, std::uint64_t> compute(const Sweep& s) {
    std::map<std::string, std::uint64_t> out;
    std::vector<double> scalar(kPoints), array(kPoints);
    const auto n = static_cast<std::ptrdiff_t>(kPoints);
    int index = 0;
    vorn_test::for_each_family(
        [&](const vorn_test::FamilyInfo& family, const auto& rows, auto log_interval, auto interval) {
            const std::vector<double>* params[3] = {};
            for (int k = 0; k + 1 < family.arity; ++k) {
                params[k] = &values_of(s, family.roles[k]);
            }
            for (const auto& r : rows) {
                const std::vector<double>& v = first_of(s, r.first);
                const std::string name = std::string(family.name) + "." + r.name;
                for (std::size_t i = 0; i < kPoints; ++i) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, vorn_test::Function3>) {
                        scalar[i] = r.scalar(v[i], (*params[0])[i], (*params[1])[i]);
                    } else {
                        scalar[i] = r.scalar(v[i], (*params[0])[i], (*params[1])[i], (*params[2])[i]);
                    }
                }
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, vorn_test::Function3>) {
                    r.array(n, v.data(), params[0]->data(), params[1]->data(), array.data());
                } else {
                    r.array(n, v.data(), params[0]->data(), params[1]->data(), params[2]->data(), array.data());
                }
                EXPECT_EQ(digest(array), digest(scalar)) << name << ": the array form is not the scalar calls";
                out[name] = digest(scalar);
            }
            const bool near = index++ % 2 == 0;
            const auto intervals = [&](auto fn) {
                for (std::size_t i = 0; i < kPoints; ++i) {
                    const double hi = from_bits(bits_of(s.x[i]) + (1ULL << (i % 21)));
                    const double lo = near ? s.x[i] : s.lp[i];
                    const double up = near ? hi : s.x[i];
                    if constexpr (std::is_same_v<std::decay_t<decltype(rows[0])>, vorn_test::Function3>) {
                        scalar[i] = fn(lo, up, (*params[0])[i], (*params[1])[i]);
                    } else {
                        scalar[i] = fn(lo, up, (*params[0])[i], (*params[1])[i], (*params[2])[i]);
                    }
                }
                return digest(scalar);
            };
            out[std::string(family.name) + ".log_interval"] = intervals(log_interval);
            out[std::string(family.name) + ".interval"] = intervals(interval);
        });
    return out;
}

// The Frechet's functions of x next to z = 1 with large shapes, where log
// z takes log1p((x - loc - s) / s): c from 2^20 to 2^1023, s over the
// whole range (subnormals included), x = s and loc near -s t / c (log z
// near t / c), or loc = 0 and x a few doubles from s.  The quantiles are not
// given such points (their first argument is a probability).
void frechet_next_to_one(std::map<std::string, std::uint64_t>& out) {
    const double ts[] = {1e-3, 0.3, 2.5, 30.0, -0.01, -0.7, -3.0, 0.0};
    Bits r{0x7a6e6561726f6e65ULL};
    std::vector<double> x, c, loc, s;
    for (std::size_t i = 0; i < 1024; ++i) {
        const double cv = r.positive(1023 + 20, 2046);
        const double sv = i % 9 == 0 ? r.positive(0, 0) : r.positive(1, 2046);
        const double t = ts[i % 8];
        const int step = static_cast<int>(i % 5) - 2;
        const bool apart = i % 4 == 3;
        x.push_back(apart ? from_bits(bits_of(sv) + static_cast<std::uint64_t>(step + 2)) : sv);
        c.push_back(cv);
        // loc = -t 2^(e_s - e_c), within a factor of four of -s t / c: a
        // power-of-two scaling, exact (or rounded once), where a quotient
        // would round differently in an x87 register.
        loc.push_back(apart ? 0.0 : -std::ldexp(t, std::ilogb(sv) - std::ilogb(cv)));
        s.push_back(sv);
    }
    std::vector<double> scalar(x.size()), array(x.size());
    for (const auto& row : vorn_test::kFrechetFunctions) {
        if (row.first != vorn_test::First::x) {
            continue;
        }
        for (std::size_t i = 0; i < x.size(); ++i) {
            scalar[i] = row.scalar(x[i], c[i], loc[i], s[i]);
        }
        row.array(static_cast<std::ptrdiff_t>(x.size()), x.data(), c.data(), loc.data(), s.data(), array.data());
        const std::string name = std::string("frechet.") + row.name + ".next_to_one";
        EXPECT_EQ(digest(array), digest(scalar)) << name << ": the array form is not the scalar calls";
        out[name] = digest(scalar);
    }
}

std::string hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

TEST(Sweep, TheDigestsOfEveryTarget) {
    const Sweep s = make_sweep();
    std::map<std::string, std::uint64_t> got = compute(s);
    frechet_next_to_one(got);
    std::printf("vector unit: %s\n", vorn::vector_unit());
    if (const char* path = std::getenv("VORN_SWEEP_WRITE")) {
        std::ofstream out(path);
        out << "# The digests of tests/sweep_test.cpp's sweep, one a function: FNV-1a over the results' bits.\n";
        for (const auto& [name, d] : got) {
            out << name << " " << hex(d) << "\n";
        }
        ASSERT_TRUE(out.good()) << "cannot write " << path;
    }
    std::ifstream in(VORN_SWEEP_DIGESTS);
    ASSERT_TRUE(in.good()) << "cannot read " << VORN_SWEEP_DIGESTS;
    std::map<std::string, std::string> want;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name, d;
        fields >> name >> d;
        want[name] = d;
    }
    EXPECT_EQ(want.size(), got.size()) << "the file has a digest for each function of the sweep";
    for (const auto& [name, d] : got) {
        EXPECT_EQ(hex(d), want[name]) << name << ": this target computes other bits";
    }
}

}  // namespace

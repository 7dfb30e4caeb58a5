// The elementary functions under the distribution's (include/vorn/detail/arith/
// elementary.inc): log x, e^y of a pair and e^r - 1, on every unit this
// build has and the processor runs, against MPFR's exact values
// (tests/data/elementary.txt): each within 2^-79 of its value, relatively
// (e^r - 1 within 2^-79 of e^r, and 2^-70 of itself), and every unit
// giving the scalar unit's bits.  They compute in the environment the
// distribution's functions set up (round to nearest, and on the x87 a
// 53-bit significand; the distribution's tests check every mode).

#include <gtest/gtest.h>
#include <vorn/detail/dist/units.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "support.h"

namespace elementary_scalar {
using namespace vorn::simd::scalar;
#include "elementary_kernels.inc"
}  // namespace elementary_scalar

#if defined(VORN_SIMD_X86)
namespace elementary_sse2 {
using namespace vorn::simd::sse2;
#  include "elementary_kernels.inc"
}  // namespace elementary_sse2
VORN_TARGET_PUSH_AVX2
namespace elementary_avx2 {
using namespace vorn::simd::avx2::x2;
#  include "elementary_kernels.inc"
}  // namespace elementary_avx2
VORN_TARGET_POP
VORN_TARGET_PUSH_AVX512
namespace elementary_avx512 {
using namespace vorn::simd::avx512::x2;
#  include "elementary_kernels.inc"
}  // namespace elementary_avx512
VORN_TARGET_POP
#elif defined(VORN_SIMD_NEON)
namespace elementary_neon {
using namespace vorn::simd::neon;
#  include "elementary_kernels.inc"
}  // namespace elementary_neon
#endif

namespace {

using vorn_test::show;

constexpr std::size_t kPad = 16;  // the widest unit's lanes

struct Unit {
    const char* name;
    int id;
    void (*log_n)(std::size_t, const double*, double*, double*);
    void (*exp_n)(std::size_t, const double*, const double*, double*, double*, double*);
    void (*expm1_n)(std::size_t, const double*, const double*, double*, double*);
};

std::vector<Unit> units() {
    std::vector<Unit> u = {{"scalar", vorn::dist::kScalarUnit, elementary_scalar::log_n, elementary_scalar::exp_n,
                            elementary_scalar::expm1_n}};
#if defined(VORN_SIMD_X86)
    u.push_back(
        {"sse2", vorn::dist::kSse2Unit, elementary_sse2::log_n, elementary_sse2::exp_n, elementary_sse2::expm1_n});
    u.push_back(
        {"avx2", vorn::dist::kAvx2Unit, elementary_avx2::log_n, elementary_avx2::exp_n, elementary_avx2::expm1_n});
    u.push_back({"avx512", vorn::dist::kAvx512Unit, elementary_avx512::log_n, elementary_avx512::exp_n,
                 elementary_avx512::expm1_n});
#elif defined(VORN_SIMD_NEON)
    u.push_back(
        {"neon", vorn::dist::kNeonUnit, elementary_neon::log_n, elementary_neon::exp_n, elementary_neon::expm1_n});
#endif
    std::vector<Unit> runnable;
    for (const Unit& unit : u) {
        if (unit.id <= vorn::dist::best_unit()) {
            runnable.push_back(unit);
        }
    }
    return runnable;
}

struct Rows {
    std::vector<double> log_x, exp_yh, exp_yl, expm1_rh, expm1_rl;
    std::vector<std::vector<double>> log_want, exp_want, expm1_want;  // three parts (and k for exp)
};

const Rows& rows() {
    static const Rows r = [] {
        Rows out;
        std::ifstream in(VORN_ELEMENTARY_DATA);
        EXPECT_TRUE(in.good()) << "cannot read " << VORN_ELEMENTARY_DATA;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::istringstream fields(line);
            std::string what;
            fields >> what;
            std::vector<double> v;
            std::string word;
            while (fields >> word) {
                v.push_back(std::strtod(word.c_str(), nullptr));
            }
            if (what == "log" && v.size() == 4) {
                out.log_x.push_back(v[0]);
                out.log_want.push_back({v[1], v[2], v[3]});
            } else if (what == "exp" && v.size() == 6) {
                out.exp_yh.push_back(v[0]);
                out.exp_yl.push_back(v[1]);
                out.exp_want.push_back({v[2], v[3], v[4], v[5]});
            } else if (what == "expm1" && v.size() == 5) {
                out.expm1_rh.push_back(v[0]);
                out.expm1_rl.push_back(v[1]);
                out.expm1_want.push_back({v[2], v[3], v[4]});
            } else {
                ADD_FAILURE() << "malformed line: " << line;
            }
        }
        return out;
    }();
    return r;
}

// v padded to a multiple of the widest unit's lanes with `fill`.
std::vector<double> padded(std::vector<double> v, double fill) {
    while (v.size() % kPad != 0) {
        v.push_back(fill);
    }
    return v;
}

// |(hi + lo) - want| / |want|, the difference taken part by part (hi -
// want[0] is exact where they are close).
double relative_error(double hi, double lo, const std::vector<double>& want) {
    const double d = ((hi - want[0]) + (lo - want[1])) - want[2];
    return want[0] == 0.0 ? std::fabs(hi) + std::fabs(lo) : std::fabs(d / want[0]);
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

constexpr double kBound = 0x1p-79;

TEST(Elementary, LogWithinItsBoundOnEveryUnit) {
    const Rows& r = rows();
    ASSERT_GT(r.log_x.size(), 3000u);
    const std::vector<double> x = padded(r.log_x, 1.0);
    std::vector<double> first_hi, first_lo;
    for (const Unit& u : units()) {
        std::vector<double> hi(x.size()), lo(x.size());
        {
            const vorn::simd::Environment env;
            u.log_n(x.size(), x.data(), hi.data(), lo.data());
        }
        double worst = 0.0;
        for (std::size_t i = 0; i < r.log_x.size(); ++i) {
            const double e = relative_error(hi[i], lo[i], r.log_want[i]);
            worst = std::max(worst, e);
            EXPECT_LE(e, kBound) << u.name << " log " << show(r.log_x[i]) << " = " << show(hi[i]) << " + "
                                 << show(lo[i]);
        }
        std::printf("%-7s log: largest relative error 2^%.1f over %zu points\n", u.name, std::log2(worst),
                    r.log_x.size());
        if (first_hi.empty()) {
            first_hi = hi;
            first_lo = lo;
        } else {
            EXPECT_TRUE(same_bits(hi, first_hi) && same_bits(lo, first_lo)) << u.name << ": not the scalar unit's bits";
        }
    }
}

TEST(Elementary, ExpWithinItsBoundOnEveryUnit) {
    const Rows& r = rows();
    ASSERT_GT(r.exp_yh.size(), 3000u);
    const std::vector<double> yh = padded(r.exp_yh, 0.0), yl = padded(r.exp_yl, 0.0);
    std::vector<double> first;
    for (const Unit& u : units()) {
        std::vector<double> mh(yh.size()), ml(yh.size()), k(yh.size());
        {
            const vorn::simd::Environment env;
            u.exp_n(yh.size(), yh.data(), yl.data(), mh.data(), ml.data(), k.data());
        }
        double worst = 0.0;
        for (std::size_t i = 0; i < r.exp_yh.size(); ++i) {
            const std::vector<double>& want = r.exp_want[i];
            // m 2^k at the reference's k: a factor of 1/2, 1 or 2, exactly.
            const double f = std::ldexp(1.0, static_cast<int>(k[i] - want[3]));
            const double e = relative_error(mh[i] * f, ml[i] * f, want);
            worst = std::max(worst, e);
            EXPECT_LE(e, kBound) << u.name << " exp " << show(r.exp_yh[i]) << " + " << show(r.exp_yl[i]);
        }
        std::printf("%-7s exp: largest relative error 2^%.1f over %zu points\n", u.name, std::log2(worst),
                    r.exp_yh.size());
        std::vector<double> all = mh;
        all.insert(all.end(), ml.begin(), ml.end());
        all.insert(all.end(), k.begin(), k.end());
        if (first.empty()) {
            first = all;
        } else {
            EXPECT_TRUE(same_bits(all, first)) << u.name << ": not the scalar unit's bits";
        }
    }
}

TEST(Elementary, Expm1WithinItsBoundOnEveryUnit) {
    const Rows& r = rows();
    ASSERT_GT(r.expm1_rh.size(), 900u);
    const std::vector<double> rh = padded(r.expm1_rh, 0.0), rl = padded(r.expm1_rl, 0.0);
    std::vector<double> first;
    for (const Unit& u : units()) {
        std::vector<double> hi(rh.size()), lo(rh.size());
        {
            const vorn::simd::Environment env;
            u.expm1_n(rh.size(), rh.data(), rl.data(), hi.data(), lo.data());
        }
        double worst = 0.0, worst_of_exp = 0.0;
        for (std::size_t i = 0; i < r.expm1_rh.size(); ++i) {
            // Within 2^-79 of e^r (the reduction's need), and within 2^-70
            // of e^r - 1 itself (the tails' near 0, which round it to 53
            // bits): its r^3 terms are rounded to 53 bits.
            const double e = relative_error(hi[i], lo[i], r.expm1_want[i]);
            const double of_exp = e * std::fabs(r.expm1_want[i][0]) / (1.0 + r.expm1_want[i][0]);
            worst = std::max(worst, e);
            worst_of_exp = std::max(worst_of_exp, of_exp);
            EXPECT_TRUE(of_exp <= kBound && e <= 0x1p-70)
                << u.name << " expm1 " << show(r.expm1_rh[i]) << " + " << show(r.expm1_rl[i]) << ": " << e;
        }
        std::printf("%-7s expm1: largest error 2^%.1f of e^r, 2^%.1f of e^r - 1, over %zu points\n", u.name,
                    std::log2(worst_of_exp), std::log2(worst), r.expm1_rh.size());
        std::vector<double> all = hi;
        all.insert(all.end(), lo.begin(), lo.end());
        if (first.empty()) {
            first = all;
        } else {
            EXPECT_TRUE(same_bits(all, first)) << u.name << ": not the scalar unit's bits";
        }
    }
}

}  // namespace

// The distribution's array forms: the unit they run on, chosen once per
// program from what the processor has (x86-64: AVX-512, then AVX2 with
// FMA, then SSE2; AArch64: NEON; elsewhere the scalar unit), and
// restricted by the environment variable VORN_SIMD, read once: baseline
// (SSE2 on x86-64, NEON on AArch64), scalar, or the name of a unit of the
// build (sse2, avx2, avx512, neon), which caps the choice; an unknown name
// is reported once on stderr and ignored.  Every unit gives the scalar
// functions' bits, so the choice changes only the speed.
//
// The arrays go through in blocks of kBlock points: the strided inputs
// gathered into contiguous buffers, the unit's block, the results
// scattered; the environment (include/vorn/detail/arith/env.h) is set once for the call
// and the results' flags raised at its end.
#ifndef VORN_DETAIL_DIST_DISPATCH_H
#define VORN_DETAIL_DIST_DISPATCH_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "../arith/env.h"
#include "units.h"

// Where an unknown VORN_SIMD is reported: stderr, unless the program that
// includes this says otherwise, as R's package does (its console).
#ifndef VORN_REPORT
#  define VORN_REPORT(text) std::fputs(text, stderr)
#endif

namespace vorn {
namespace dist {

enum Unit : int { kScalarUnit, kSse2Unit, kAvx2Unit, kAvx512Unit, kNeonUnit };

inline const char* unit_name(int unit) noexcept {
    constexpr const char* kNames[] = {"scalar", "sse2", "avx2", "avx512", "neon"};
    return kNames[unit];
}

// The widest unit this processor runs.
inline int best_unit() noexcept {
#if defined(VORN_SIMD_X86)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) {
        return kAvx512Unit;
    }
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
        return kAvx2Unit;
    }
    return kSse2Unit;
#elif defined(VORN_SIMD_NEON)
    return kNeonUnit;
#else
    return kScalarUnit;
#endif
}

inline int baseline_unit() noexcept {
#if defined(VORN_SIMD_X86)
    return kSse2Unit;
#elif defined(VORN_SIMD_NEON)
    return kNeonUnit;
#else
    return kScalarUnit;
#endif
}

inline void report_unknown(const char* name, const char* known) noexcept {
    char text[200];
    std::snprintf(text, sizeof text, "vorn: VORN_SIMD=%.80s is not one of %s: ignored\n", name, known);
    VORN_REPORT(text);
}

// The unit VORN_SIMD asks for (then capped by what the processor has), or
// -1 for none: unset, empty or unknown.
inline int requested_unit(const char* name) noexcept {
    if (name == nullptr || *name == '\0') {
        return -1;
    }
    if (std::strcmp(name, "baseline") == 0) {
        return baseline_unit();
    }
    if (std::strcmp(name, "scalar") == 0) {
        return kScalarUnit;
    }
#if defined(VORN_SIMD_X86)
    for (int u : {kSse2Unit, kAvx2Unit, kAvx512Unit}) {
        if (std::strcmp(name, unit_name(u)) == 0) {
            return u;
        }
    }
    report_unknown(name, "baseline, scalar, sse2, avx2, avx512");
#elif defined(VORN_SIMD_NEON)
    if (std::strcmp(name, "neon") == 0) {
        return kNeonUnit;
    }
    report_unknown(name, "baseline, scalar, neon");
#else
    report_unknown(name, "baseline, scalar");
#endif
    return -1;
}

inline int choose_unit() noexcept {
    const int best = best_unit();
    const int asked = requested_unit(std::getenv("VORN_SIMD"));
    return asked < 0 || asked > best ? best : asked;
}

// The unit of this program's array forms, chosen on first use.
inline int array_unit() noexcept {
    static const int unit = choose_unit();
    return unit;
}

constexpr std::ptrdiff_t kBlock = 256;

// One block of a type-2 Gumbel function on the given unit.
template <int kKind>
inline int gumbel2_block_on(int unit, std::ptrdiff_t n, const double* x, const double* a, const double* b,
                            double* out) noexcept {
    switch (unit) {
#if defined(VORN_SIMD_X86)
        case kSse2Unit: return simd::sse2::gumbel2_block<kKind>(n, x, a, b, out);
        case kAvx2Unit: return simd::avx2::x2::gumbel2_block<kKind>(n, x, a, b, out);
        case kAvx512Unit: return simd::avx512::x2::gumbel2_block<kKind>(n, x, a, b, out);
#elif defined(VORN_SIMD_NEON)
        case kNeonUnit: return simd::neon::gumbel2_block<kKind>(n, x, a, b, out);
#endif
        default: {
            int flags = 0;
            for (std::ptrdiff_t i = 0; i < n; ++i) {
                int f;
                out[i] = gumbel2(kKind, x[i], a[i], b[i], &f);
                flags |= f;
            }
            return flags;
        }
    }
}

template <int kKind>
inline int frechet_block_on(int unit, std::ptrdiff_t n, const double* x, const double* c, const double* loc,
                            const double* s, double* out) noexcept {
    switch (unit) {
#if defined(VORN_SIMD_X86)
        case kSse2Unit: return simd::sse2::frechet_block<kKind>(n, x, c, loc, s, out);
        case kAvx2Unit: return simd::avx2::x2::frechet_block<kKind>(n, x, c, loc, s, out);
        case kAvx512Unit: return simd::avx512::x2::frechet_block<kKind>(n, x, c, loc, s, out);
#elif defined(VORN_SIMD_NEON)
        case kNeonUnit: return simd::neon::frechet_block<kKind>(n, x, c, loc, s, out);
#endif
        default: {
            int flags = 0;
            for (std::ptrdiff_t i = 0; i < n; ++i) {
                int f;
                out[i] = frechet(kKind, x[i], c[i], loc[i], s[i], &f);
                flags |= f;
            }
            return flags;
        }
    }
}

// Strided input as a contiguous block: the values themselves where they
// are contiguous and aligned, else copied into buf.
inline const double* gathered(const char* p, std::ptrdiff_t step, std::ptrdiff_t n, double* buf) noexcept {
    if (step == static_cast<std::ptrdiff_t>(sizeof(double)) &&
        reinterpret_cast<std::uintptr_t>(p) % alignof(double) == 0) {
        return reinterpret_cast<const double*>(p);
    }
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        std::memcpy(&buf[i], p + i * step, sizeof(double));
    }
    return buf;
}

// n points of strided arrays: out[i] = f(in[0][i], ...), in blocks.
template <std::size_t N, class Block>
inline void for_each_block(std::ptrdiff_t n, const char* const (&in)[N], const std::ptrdiff_t (&step)[N], char* out,
                           std::ptrdiff_t out_step, Block block) noexcept {
    simd::Environment env;
    double buf[N][kBlock];
    double result[kBlock];
    const bool direct_out = out_step == static_cast<std::ptrdiff_t>(sizeof(double)) &&
                            reinterpret_cast<std::uintptr_t>(out) % alignof(double) == 0;
    int flags = 0;
    for (std::ptrdiff_t start = 0; start < n; start += kBlock) {
        const std::ptrdiff_t count = n - start < kBlock ? n - start : kBlock;
        const double* p[N];
        for (std::size_t k = 0; k < N; ++k) {
            p[k] = gathered(in[k] + start * step[k], step[k], count, buf[k]);
        }
        double* o = direct_out ? reinterpret_cast<double*>(out + start * out_step) : result;
        flags |= block(count, p, o);
        if (!direct_out) {
            for (std::ptrdiff_t i = 0; i < count; ++i) {
                std::memcpy(out + (start + i) * out_step, &result[i], sizeof(double));
            }
        }
    }
    env.raise(flags);
}

template <int kKind>
inline void gumbel2_array(std::ptrdiff_t n, const char* x, std::ptrdiff_t x_step, const char* a, std::ptrdiff_t a_step,
                          const char* b, std::ptrdiff_t b_step, char* out, std::ptrdiff_t out_step) noexcept {
    const int unit = array_unit();
    const char* const in[3] = {x, a, b};
    const std::ptrdiff_t step[3] = {x_step, a_step, b_step};
    for_each_block<3>(n, in, step, out, out_step, [unit](std::ptrdiff_t count, const double* const* p, double* o) {
        return gumbel2_block_on<kKind>(unit, count, p[0], p[1], p[2], o);
    });
}

template <int kKind>
inline void frechet_array(std::ptrdiff_t n, const char* x, std::ptrdiff_t x_step, const char* c, std::ptrdiff_t c_step,
                          const char* loc, std::ptrdiff_t loc_step, const char* s, std::ptrdiff_t s_step, char* out,
                          std::ptrdiff_t out_step) noexcept {
    const int unit = array_unit();
    const char* const in[4] = {x, c, loc, s};
    const std::ptrdiff_t step[4] = {x_step, c_step, loc_step, s_step};
    for_each_block<4>(n, in, step, out, out_step, [unit](std::ptrdiff_t count, const double* const* p, double* o) {
        return frechet_block_on<kKind>(unit, count, p[0], p[1], p[2], p[3], o);
    });
}

// One point, with the environment set around it, on the scalar unit (a
// vector unit's block of one is slower: its chain is as long, and its
// lanes go through memory).
inline double gumbel2_point(int kind, double x, double a, double b) noexcept {
    simd::Environment env;
    int flags;
    const double v = gumbel2(kind, x, a, b, &flags);
    env.raise(flags);
    return v;
}

inline double frechet_point(int kind, double x, double c, double loc, double s) noexcept {
    simd::Environment env;
    int flags;
    const double v = frechet(kind, x, c, loc, s, &flags);
    env.raise(flags);
    return v;
}

}  // namespace dist
}  // namespace vorn

#endif  // VORN_DETAIL_DIST_DISPATCH_H

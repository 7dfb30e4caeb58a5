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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "../arith/env.h"
#include "../formula/blocks.h"
#include "extremes.h"
#include "frechet.h"
#include "table.h"
#include "target.h"
#include "unit_table.h"
#if !defined(VORN_LINKED_UNITS)
#  include "units.h"
#endif

// Where an unknown VORN_SIMD is reported: stderr, unless the program that
// includes this says otherwise, as R's package does (its console).
#ifndef VORN_REPORT
#  define VORN_REPORT(text) std::fputs(text, stderr)
#endif

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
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

// One point of a family's function, flags returned in *flags: the
// arguments in the family's order, v[0] the point.
template <int kFamily>
inline double compute_at(int kind, const double* v, int* flags) noexcept {
    if constexpr (kFamily == kGumbel2) {
        return gumbel2(kind, v[0], v[1], v[2], flags);
    } else if constexpr (kFamily == kFrechet) {
        return frechet(kind, v[0], v[1], v[2], v[3], flags);
    } else if constexpr (kFamily == kGev) {
        return gev(kind, v[0], v[1], v[2], v[3], flags);
    } else {
        return gpd(kind, v[0], v[1], v[2], v[3], flags);
    }
}

// The log probability of (v[0], v[1]], or (probability) the probability,
// the parameters after.
template <int kFamily>
inline double compute_interval_at(const double* v, bool probability, int* flags) noexcept {
    if constexpr (kFamily == kGumbel2) {
        return gumbel2_interval(v[0], v[1], v[2], v[3], probability, flags);
    } else if constexpr (kFamily == kFrechet) {
        return frechet_interval(v[0], v[1], v[2], v[3], v[4], probability, flags);
    } else if constexpr (kFamily == kGev) {
        return gev_interval(v[0], v[1], v[2], v[3], v[4], probability, flags);
    } else {
        return gpd_interval(v[0], v[1], v[2], v[3], v[4], probability, flags);
    }
}

// The scalar functions: from the scalar unit's object where the units are
// linked in, else instantiated here.
template <int kFamily>
inline double at(int kind, const double* v, int* flags) noexcept {
#if defined(VORN_LINKED_UNITS)
    return kScalarTable.at[kFamily](kind, v, flags);
#else
    return compute_at<kFamily>(kind, v, flags);
#endif
}

template <int kFamily>
inline double interval_at(const double* v, bool probability, int* flags) noexcept {
#if defined(VORN_LINKED_UNITS)
    return kScalarTable.interval[kFamily](v, probability, flags);
#else
    return compute_interval_at<kFamily>(v, probability, flags);
#endif
}

// A table of the scalar functions of every family, for the scalar unit's
// object.
template <int... kFamily>
constexpr ScalarTable make_scalar_table(std::integer_sequence<int, kFamily...>) noexcept {
    return {{&compute_at<kFamily>...}, {&compute_interval_at<kFamily>...}};
}

// A block of the scalar unit: each point through its scalar function.
template <int kFamily, int kKind>
int scalar_block(std::ptrdiff_t n, const double* const* in, double* out) noexcept {
    int flags = 0;
    double v[kArity[kFamily]];
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < kArity[kFamily]; ++k) {
            v[k] = in[k][i];
        }
        int f;
        out[i] = at<kFamily>(kKind, v, &f);
        flags |= f;
    }
    return flags;
}

// The block of a family's function on the given unit: from the unit's
// object where the units are linked in, else instantiated here.
template <int kFamily, int kKind>
inline Block block_on(int unit) noexcept {
    switch (unit) {
#if defined(VORN_SIMD_X86) && defined(VORN_LINKED_UNITS)
        case kSse2Unit: return kSse2Table.blocks[kFamily][kKind];
        case kAvx2Unit: return kAvx2Table.blocks[kFamily][kKind];
        case kAvx512Unit: return kAvx512Table.blocks[kFamily][kKind];
#elif defined(VORN_SIMD_X86)
        case kSse2Unit: return &simd::sse2::Blocks::run<kFamily, kKind>;
        case kAvx2Unit: return &simd::avx2::x2::Blocks::run<kFamily, kKind>;
        case kAvx512Unit: return &simd::avx512::x2::Blocks::run<kFamily, kKind>;
#elif defined(VORN_SIMD_NEON) && defined(VORN_LINKED_UNITS)
        case kNeonUnit: return kNeonTable.blocks[kFamily][kKind];
#elif defined(VORN_SIMD_NEON)
        case kNeonUnit: return &simd::neon::Blocks::run<kFamily, kKind>;
#endif
        default: return &scalar_block<kFamily, kKind>;
    }
}

// Strided input as a contiguous block: the values themselves where they
// are contiguous and aligned, else copied into buf.
inline const double* gathered(const char* p, std::ptrdiff_t step, std::ptrdiff_t n, double* buf) noexcept {
    if (step == static_cast<std::ptrdiff_t>(sizeof(double)) &&
        reinterpret_cast<std::uintptr_t>(p) % alignof(double) == 0) {
        return static_cast<const double*>(static_cast<const void*>(p));  // aligned: no cast-align
    }
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        std::memcpy(&buf[i], p + i * step, sizeof(double));
    }
    return buf;
}

// n points of N strided arrays: out[i] = f(in[0][i], ...), in blocks of the
// array loop's size, each given to block(count, inputs, out) contiguous.
template <std::size_t N, class BlockFn>
inline void for_each_block(std::ptrdiff_t n, const void* const* in, const std::ptrdiff_t* step, void* out,
                           std::ptrdiff_t out_step, BlockFn block) noexcept {
    constexpr std::ptrdiff_t kBlock = array::kBlock;
    simd::Environment env;
    double buf[N][kBlock];
    double result[kBlock];
    char* const o = static_cast<char*>(out);
    const bool direct_out = out_step == static_cast<std::ptrdiff_t>(sizeof(double)) &&
                            reinterpret_cast<std::uintptr_t>(o) % alignof(double) == 0;
    int flags = 0;
    for (std::ptrdiff_t start = 0; start < n; start += kBlock) {
        const std::ptrdiff_t count = n - start < kBlock ? n - start : kBlock;
        const double* p[N];
        for (std::size_t k = 0; k < N; ++k) {
            p[k] = gathered(static_cast<const char*>(in[k]) + start * step[k], step[k], count, buf[k]);
        }
        double* r = direct_out ? static_cast<double*>(static_cast<void*>(o + start * out_step)) : result;
        flags |= block(count, p, r);
        if (!direct_out) {
            for (std::ptrdiff_t i = 0; i < count; ++i) {
                std::memcpy(o + (start + i) * out_step, &result[i], sizeof(double));
            }
        }
    }
    env.raise(flags);
}

// n points of a family's function kKind, the inputs in the family's order
// (strides in bytes), on the program's vector unit.
template <int kFamily, int kKind>
inline void apply(std::ptrdiff_t n, const void* const* in, const std::ptrdiff_t* step, void* out,
                  std::ptrdiff_t out_step) noexcept {
    const Block block = block_on<kFamily, kKind>(array_unit());
    for_each_block<kArity[kFamily]>(n, in, step, out, out_step, block);
}

// One point, with the environment set around it, on the scalar unit (a
// vector unit's block of one is slower: its chain is as long, and its
// lanes go through memory).
template <int kFamily>
inline double point(int kind, const double* v) noexcept {
    simd::Environment env;
    int flags;
    const double r = at<kFamily>(kind, v, &flags);
    env.raise(flags);
    return r;
}

// The log probability of an interval (kProbability: the probability), one
// point and n of them.
template <int kFamily, bool kProbability = false>
inline double interval_point(const double* v) noexcept {
    simd::Environment env;
    int flags;
    const double r = interval_at<kFamily>(v, kProbability, &flags);
    env.raise(flags);
    return r;
}

template <int kFamily, bool kProbability = false>
inline void interval_apply(std::ptrdiff_t n, const void* const* in, const std::ptrdiff_t* step, void* out,
                           std::ptrdiff_t out_step) noexcept {
    constexpr std::size_t kInputs = kArity[kFamily] + 1;
    for_each_block<kInputs>(n, in, step, out, out_step,
                            [](std::ptrdiff_t count, const double* const* p, double* o) noexcept {
                                int flags = 0;
                                double v[kArity[kFamily] + 1];
                                for (std::ptrdiff_t i = 0; i < count; ++i) {
                                    for (std::size_t k = 0; k < kArity[kFamily] + 1; ++k) {
                                        v[k] = p[k][i];
                                    }
                                    int f;
                                    o[i] = interval_at<kFamily>(v, kProbability, &f);
                                    flags |= f;
                                }
                                return flags;
                            });
}

}  // namespace dist

// The vector unit the distribution's array forms run on in this program,
// chosen on first use: "avx512", "avx2", "sse2", "neon" or "scalar".
inline const char* vector_unit() noexcept {
    return dist::unit_name(dist::array_unit());
}

}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_DISPATCH_H

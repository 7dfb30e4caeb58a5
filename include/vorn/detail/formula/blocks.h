// The blocked array loop every array function of vorn runs on: n points of
// strided arrays of binary64 values (strides in bytes, any alignment, 0 for
// a value repeated), in blocks of kBlock points, each block given to a
// block function in one of two shapes.
#ifndef VORN_DETAIL_FORMULA_BLOCKS_H
#define VORN_DETAIL_FORMULA_BLOCKS_H

#include <cstddef>
#include <cstdint>

#include "binary64.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace array {
inline namespace VORN_FP_UNIT {

// Points per block: a block function's first pass fills buffers of this
// many values before its second pass reads them back.
inline constexpr std::ptrdiff_t kBlock = 256;

// A block in two passes: settle(i, &v) for each point i, false where its v
// is still to be finished; then v = finish(i, v) for those points, whose
// math calls so run back to back; then the block's values stored.
template <class Settle, class Finish>
__attribute__((__always_inline__)) inline void in_two_passes(std::ptrdiff_t count, char* out, std::ptrdiff_t out_step,
                                                             Settle settle, Finish finish) noexcept {
    double v[kBlock];
    std::uint16_t pending[kBlock];
    std::ptrdiff_t n = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (!settle(i, &v[i])) {
            pending[n++] = static_cast<std::uint16_t>(i);
        }
    }
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const std::ptrdiff_t i = pending[k];
        v[i] = finish(i, v[i]);
    }
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        fp::store(out + i * out_step, v[i]);
    }
}

// A block function of three inputs, block(count, x, x_step, a, a_step, b,
// b_step, out, out_step), in the two shapes for_each_block calls: strided,
// and contiguous with the strides folded.  The contiguous one is a call of
// its own: inside it the loops have the registers to themselves, and keep
// the arrays' addresses in them across the math calls.
template <auto block>
struct BlockShapes {
    __attribute__((__noinline__)) static void contiguous(std::ptrdiff_t count, const char* x, const char* a,
                                                         const char* b, char* out) noexcept {
        constexpr std::ptrdiff_t kStep = sizeof(double);
        block(count, x, kStep, a, kStep, b, kStep, out, kStep);
    }
    static void strided(std::ptrdiff_t count, const char* x, std::ptrdiff_t x_step, const char* a,
                        std::ptrdiff_t a_step, const char* b, std::ptrdiff_t b_step, char* out,
                        std::ptrdiff_t out_step) noexcept {
        block(count, x, x_step, a, a_step, b, b_step, out, out_step);
    }
};

// n points in blocks of kBlock: Blocks::strided for each, or, where all
// four arrays are contiguous, the common case, Blocks::contiguous.
template <class Blocks>
void for_each_block(std::ptrdiff_t n, const char* x, std::ptrdiff_t x_step, const char* a, std::ptrdiff_t a_step,
                    const char* b, std::ptrdiff_t b_step, char* out, std::ptrdiff_t out_step) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    const bool contiguous = x_step == kStep && a_step == kStep && b_step == kStep && out_step == kStep;
    for (std::ptrdiff_t start = 0; start < n; start += kBlock) {
        const std::ptrdiff_t count = n - start < kBlock ? n - start : kBlock;
        if (contiguous) {
            Blocks::contiguous(count, x + start * kStep, a + start * kStep, b + start * kStep, out + start * kStep);
        } else {
            Blocks::strided(count, x + start * x_step, x_step, a + start * a_step, a_step, b + start * b_step, b_step,
                            out + start * out_step, out_step);
        }
    }
}

// The arrays of a function of N inputs, f(x, p1, ...): where each value
// lies, and how far apart.
template <std::size_t N>
struct Arrays {
    const char* in[N];
    std::ptrdiff_t step[N];
    char* out;
    std::ptrdiff_t out_step;
};
using Arrays4 = Arrays<4>;

// n points of a block function of N inputs, block(count, arrays), in
// blocks of kBlock, the arrays advanced from block to block.
template <auto block, std::size_t N>
void for_each_block_of(std::ptrdiff_t n, Arrays<N> arrays) noexcept {
    for (std::ptrdiff_t start = 0; start < n; start += kBlock) {
        const std::ptrdiff_t count = n - start < kBlock ? n - start : kBlock;
        block(count, arrays);
        for (std::size_t k = 0; k < N; ++k) {
            arrays.in[k] += count * arrays.step[k];
        }
        arrays.out += count * arrays.out_step;
    }
}

template <auto block>
void for_each_block4(std::ptrdiff_t n, Arrays4 arrays) noexcept {
    for_each_block_of<block, 4>(n, arrays);
}

}  // namespace VORN_FP_UNIT
}  // namespace array
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_BLOCKS_H

// Type-2 Gumbel CDF: P = exp(t), Q = -expm1(t), with t = (-b) / pow(x, a).

// The arithmetic's functions with internal linkage here (binary64.h): the
// library defines the two exported functions and nothing else.
#define VORN_FP_INTERNAL_LINKAGE 1

#include <vorn/cdf/gumbel2.h>
#include <vorn/detail/formula/gumbel2_formula.h>

#include <cstdint>

#if !VORN_FP_X87

extern "C" double vorn_cdf_gumbel2_P(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate<vorn::gumbel2::Lower>(x, a, b);
}

extern "C" double vorn_cdf_gumbel2_Q(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate<vorn::gumbel2::Upper>(x, a, b);
}

#else

// On x87 the definitions take the arguments' bits (see fpu_x87.h): a function
// with double parameters may load them onto the x87 stack on entry, before
// the zero test, and at -O0 Clang does.  The i386 calling convention passes
// a double and a 64-bit integer alike, so the exported names are aliases of
// these, with the header's types.
namespace {

__attribute__((__used__)) double lower_x87(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept
    __asm__("vorn_cdf_gumbel2_P_x87");
__attribute__((__used__)) double upper_x87(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept
    __asm__("vorn_cdf_gumbel2_Q_x87");

using vorn::fp::value_from_bits;

double lower_x87(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    return vorn::gumbel2::evaluate<vorn::gumbel2::Lower>(value_from_bits(x), value_from_bits(a), value_from_bits(b));
}

double upper_x87(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    return vorn::gumbel2::evaluate<vorn::gumbel2::Upper>(value_from_bits(x), value_from_bits(a), value_from_bits(b));
}

}  // namespace

#  if !defined(__clang__)
#    pragma GCC diagnostic push
#    pragma GCC diagnostic ignored "-Wattribute-alias"
#  endif
extern "C" double vorn_cdf_gumbel2_P(double x, double a, double b) noexcept
    __attribute__((__alias__("vorn_cdf_gumbel2_P_x87")));
extern "C" double vorn_cdf_gumbel2_Q(double x, double a, double b) noexcept
    __attribute__((__alias__("vorn_cdf_gumbel2_Q_x87")));
#  if !defined(__clang__)
#    pragma GCC diagnostic pop
#  endif

#endif

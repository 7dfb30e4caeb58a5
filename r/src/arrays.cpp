// The array functions of arrays.h, from the library's C++ API: a table of
// every family's every function, by the numbers the table of functions
// gives them (functions.h and vorn::dist::Kind alike).
#include "arrays.h"

// An unknown VORN_SIMD is reported on R's console (the tests that compile
// this file outside R keep the library's stderr).
#if __has_include(<R_ext/Print.h>)
#  include <R_ext/Print.h>
#  define VORN_REPORT(text) REprintf("%s", text)
#endif

#include <array>
#include <utility>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "functions.h"

namespace {

namespace dist = vorn::dist;

using Apply = void (*)(std::ptrdiff_t, const void* const*, const std::ptrdiff_t*, void*, std::ptrdiff_t) noexcept;

struct Family {
    Apply functions[dist::kKinds];
    Apply log_interval, interval;
};

template <int kFamily, int... kKind>
constexpr Family family_of(std::integer_sequence<int, kKind...>) {
    return {{&dist::apply<kFamily, kKind>...}, &dist::interval_apply<kFamily>, &dist::interval_apply<kFamily, true>};
}

template <int... kFamily>
constexpr auto families_of(std::integer_sequence<int, kFamily...>) {
    return std::array<Family, dist::kFamilies>{family_of<kFamily>(std::make_integer_sequence<int, dist::kKinds>{})...};
}

constexpr auto kFamilies = families_of(std::make_integer_sequence<int, dist::kFamilies>{});

static_assert(VORN_R_FUNCTIONS == dist::kKinds && VORN_R_FAMILIES == dist::kFamilies,
              "functions.h and the C++ API's table are made from one table");

}  // namespace

extern "C" void VORN_R_APPLY(int family, int function, ptrdiff_t n, const double* const* in, const ptrdiff_t* steps,
                             double* out) {
    kFamilies[static_cast<std::size_t>(family)].functions[function](n, reinterpret_cast<const void* const*>(in), steps,
                                                                    out, sizeof(double));
}

extern "C" void VORN_R_INTERVAL(int family, int probability, ptrdiff_t n, const double* const* in,
                                const ptrdiff_t* steps, double* out) {
    const Family& f = kFamilies[static_cast<std::size_t>(family)];
    (probability ? f.interval : f.log_interval)(n, reinterpret_cast<const void* const*>(in), steps, out,
                                                sizeof(double));
}

// <vorn/gumbel2.hpp> on the generic floating-point unit, the one for a
// processor without a unit of its own: plain binary64 arithmetic and
// <fenv.h> for the status.  Its inline namespace (vorn::fp::unit_generic,
// vorn::gumbel2::unit_generic) keeps it apart from the native unit's
// functions in the rest of the program.
#define VORN_FP_UNIT_GENERIC 1

#include "generic_unit.h"

#include <vorn/gumbel2.hpp>

#include "functions3.h"

double generic_unit_function(int function, double x, double a, double b) {
    return vorn_test::kFunctions3[function].scalar(x, a, b);
}

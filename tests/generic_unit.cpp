// <vorn/gumbel2.hpp> on the generic floating-point unit, the one for a
// processor without a unit of its own: plain binary64 arithmetic and
// <fenv.h> for the status.  Internal linkage keeps it apart from the
// native unit's copy in the rest of the program.
#define VORN_FP_UNIT_GENERIC 1

#include "generic_unit.h"

#include <vorn/gumbel2.hpp>

double generic_unit_function(int function, double x, double a, double b) {
    namespace g = vorn::gumbel2;
    using Fn = double (*)(double, double, double);
    static const Fn kFunctions[] = {g::P,  g::Q,       g::log_P,  g::log_Q, g::pdf, g::log_pdf,      g::cdf,
                                    g::sf, g::log_cdf, g::log_sf, g::ppf,   g::isf, g::ppf_from_log, g::isf_from_log};
    return kFunctions[function](x, a, b);
}

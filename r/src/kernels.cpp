// The arithmetic of the tails, from the library's headers: each kernel
// evaluates n points of strided arrays (strides in bytes, 0 for a recycled
// scalar) with the library's blocked loop, bit for bit what the C functions
// vorn_cdf_gumbel2_P and _Q, and the log-scale tails, give for each point.
#include "kernels.h"

#include "cdf/gumbel2_formula.h"
#include "cdf/gumbel2_log.h"

extern "C" void vorn_r_tail(int tail, ptrdiff_t n, const double* x, ptrdiff_t x_step, const double* a, ptrdiff_t a_step,
                            const double* b, ptrdiff_t b_step, double* out) {
    namespace g = vorn::gumbel2;
    const char* cx = reinterpret_cast<const char*>(x);
    const char* ca = reinterpret_cast<const char*>(a);
    const char* cb = reinterpret_cast<const char*>(b);
    char* co = reinterpret_cast<char*>(out);
    constexpr ptrdiff_t kStep = sizeof(double);
    switch (tail) {
        case VORN_R_LOWER: g::evaluate_strided<g::Lower>(n, cx, x_step, ca, a_step, cb, b_step, co, kStep); break;
        case VORN_R_UPPER: g::evaluate_strided<g::Upper>(n, cx, x_step, ca, a_step, cb, b_step, co, kStep); break;
        case VORN_R_LOG_LOWER:
            g::evaluate_log_strided<g::LogLower>(n, cx, x_step, ca, a_step, cb, b_step, co, kStep);
            break;
        default: g::evaluate_log_strided<g::LogUpper>(n, cx, x_step, ca, a_step, cb, b_step, co, kStep); break;
    }
}

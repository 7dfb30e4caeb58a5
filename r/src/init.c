/* Registration of the native routines: .Call by symbol only. */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "vorn.h"

static const R_CallMethodDef call_methods[] = {
    {"vorn_density", (DL_FUNC)&vorn_density, 4},   {"vorn_probability", (DL_FUNC)&vorn_probability, 5},
    {"vorn_quantile", (DL_FUNC)&vorn_quantile, 5}, {"vorn_random", (DL_FUNC)&vorn_random, 3},
    {"vorn_interval", (DL_FUNC)&vorn_interval, 5}, {NULL, NULL, 0},
};

void R_init_vorn(DllInfo *dll) {
    R_registerRoutines(dll, NULL, call_methods, NULL, NULL);
    R_useDynamicSymbols(dll, FALSE);
    R_forceSymbols(dll, TRUE);
}

/* Registration of the native routines: .Call by symbol only. */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "vorn.h"

/* clang-format off */
static const R_CallMethodDef call_methods[] = {
    {"vorn_evaluate", (DL_FUNC)&vorn_evaluate, 5},
    {"vorn_random", (DL_FUNC)&vorn_random, 4},
    {"vorn_interval", (DL_FUNC)&vorn_interval, 5},
    {NULL, NULL, 0},
};
/* clang-format on */

void R_init_vorn(DllInfo *dll) {
    R_registerRoutines(dll, NULL, call_methods, NULL, NULL);
    R_useDynamicSymbols(dll, FALSE);
    R_forceSymbols(dll, TRUE);
}

/* Registration of the native routines: .Call by symbol only. */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "vorn.h"

static const R_CallMethodDef call_methods[] = {
    {"pgumbel2", (DL_FUNC)&vorn_pgumbel2, 5},
    {"pfrechet", (DL_FUNC)&vorn_pfrechet, 6},
    {NULL, NULL, 0},
};

void R_init_vorn(DllInfo *dll) {
    R_registerRoutines(dll, NULL, call_methods, NULL, NULL);
    R_useDynamicSymbols(dll, FALSE);
    R_forceSymbols(dll, TRUE);
}

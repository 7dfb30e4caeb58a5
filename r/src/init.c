/* Registration of the native routines: .Call by symbol only. */
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "vorn.h"

static const R_CallMethodDef call_methods[] = {
    {"dgumbel2", (DL_FUNC)&vorn_dgumbel2, 4},
    {"pgumbel2", (DL_FUNC)&vorn_pgumbel2, 5},
    {"qgumbel2", (DL_FUNC)&vorn_qgumbel2, 5},
    {"rgumbel2", (DL_FUNC)&vorn_rgumbel2, 3},
    {"dfrechet", (DL_FUNC)&vorn_dfrechet, 5},
    {"pfrechet", (DL_FUNC)&vorn_pfrechet, 6},
    {"qfrechet", (DL_FUNC)&vorn_qfrechet, 6},
    {"rfrechet", (DL_FUNC)&vorn_rfrechet, 4},
    {"pgumbel2_interval", (DL_FUNC)&vorn_pgumbel2_interval, 5},
    {"pfrechet_interval", (DL_FUNC)&vorn_pfrechet_interval, 6},
    {"dgev", (DL_FUNC)&vorn_dgev, 5},
    {"pgev", (DL_FUNC)&vorn_pgev, 6},
    {"qgev", (DL_FUNC)&vorn_qgev, 6},
    {"rgev", (DL_FUNC)&vorn_rgev, 4},
    {"pgev_interval", (DL_FUNC)&vorn_pgev_interval, 6},
    {"dgpd", (DL_FUNC)&vorn_dgpd, 5},
    {"pgpd", (DL_FUNC)&vorn_pgpd, 6},
    {"qgpd", (DL_FUNC)&vorn_qgpd, 6},
    {"rgpd", (DL_FUNC)&vorn_rgpd, 4},
    {"pgpd_interval", (DL_FUNC)&vorn_pgpd_interval, 6},
    {NULL, NULL, 0},
};

void R_init_vorn(DllInfo *dll) {
    R_registerRoutines(dll, NULL, call_methods, NULL, NULL);
    R_useDynamicSymbols(dll, FALSE);
    R_forceSymbols(dll, TRUE);
}

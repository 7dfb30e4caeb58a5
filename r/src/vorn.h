/* The package's entry points, called with .Call. */
#ifndef VORN_R_VORN_H
#define VORN_R_VORN_H

#include <Rinternals.h>

SEXP vorn_pgumbel2(SEXP q, SEXP a, SEXP b, SEXP lower_tail, SEXP log_p);
SEXP vorn_pfrechet(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);

#endif

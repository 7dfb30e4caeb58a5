/* The package's entry points, called with .Call. */
#ifndef VORN_R_VORN_H
#define VORN_R_VORN_H

#include <Rinternals.h>

/* Numeric arguments arrive as R vectors and the answer is a newly allocated double vector. The d,
   p, q and interval functions recycle to the longest argument; the r functions take their length
   from n alone. */
SEXP vorn_dgumbel2(SEXP x, SEXP a, SEXP b, SEXP log);
SEXP vorn_pgumbel2(SEXP q, SEXP a, SEXP b, SEXP lower_tail, SEXP log_p);
SEXP vorn_qgumbel2(SEXP p, SEXP a, SEXP b, SEXP lower_tail, SEXP log_p);
/* A single n is truncated to a count, so 2.9 gives 2 variates; otherwise its length counts, so
   c(5, 9) also gives 2. */
SEXP vorn_rgumbel2(SEXP n, SEXP a, SEXP b);
/* Shape comes last here but before loc in the kernels; as all are SEXP, the compiler cannot catch
   a swap. */
SEXP vorn_dfrechet(SEXP x, SEXP loc, SEXP scale, SEXP shape, SEXP log);
SEXP vorn_pfrechet(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);
SEXP vorn_qfrechet(SEXP p, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);
SEXP vorn_rfrechet(SEXP n, SEXP loc, SEXP scale, SEXP shape);
SEXP vorn_pgumbel2_interval(SEXP lower, SEXP upper, SEXP a, SEXP b, SEXP log_p);
SEXP vorn_pfrechet_interval(SEXP lower, SEXP upper, SEXP loc, SEXP scale, SEXP shape, SEXP log_p);
SEXP vorn_dgev(SEXP x, SEXP loc, SEXP scale, SEXP shape, SEXP log);
SEXP vorn_pgev(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);
SEXP vorn_qgev(SEXP p, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);
SEXP vorn_rgev(SEXP n, SEXP loc, SEXP scale, SEXP shape);
/* The kernel returns a log probability, exponentiated unless log_p is true. */
SEXP vorn_pgev_interval(SEXP lower, SEXP upper, SEXP loc, SEXP scale, SEXP shape, SEXP log_p);
SEXP vorn_dgpd(SEXP x, SEXP loc, SEXP scale, SEXP shape, SEXP log);
SEXP vorn_pgpd(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);
SEXP vorn_qgpd(SEXP p, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p);
/* An empty parameter gives NA variates without advancing R's generator. */
SEXP vorn_rgpd(SEXP n, SEXP loc, SEXP scale, SEXP shape);
SEXP vorn_pgpd_interval(SEXP lower, SEXP upper, SEXP loc, SEXP scale, SEXP shape, SEXP log_p);

#endif

/* The package's entry points, called with .Call by the R functions of
 * R/functions.R: the family by its number (functions.h), then the point or
 * the interval's ends, the family's parameters as a list in R's order, and
 * the options. */
#ifndef VORN_R_VORN_H
#define VORN_R_VORN_H

#include <Rinternals.h>

SEXP vorn_density(SEXP family, SEXP x, SEXP parameters, SEXP log);
SEXP vorn_probability(SEXP family, SEXP q, SEXP parameters, SEXP lower_tail, SEXP log_p);
SEXP vorn_quantile(SEXP family, SEXP p, SEXP parameters, SEXP lower_tail, SEXP log_p);
SEXP vorn_random(SEXP family, SEXP n, SEXP parameters);
SEXP vorn_interval(SEXP family, SEXP lower, SEXP upper, SEXP parameters, SEXP log_p);

#endif

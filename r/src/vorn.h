/* The package's entry points, called with .Call by the R functions of
 * R/functions.R: the family by its number (functions.h), the kernels'
 * functions among which the options choose (or the variates' quantile),
 * then the point or the interval's ends, the family's parameters as a list
 * in R's order, and the options. */
#ifndef VORN_R_VORN_H
#define VORN_R_VORN_H

#include <Rinternals.h>

SEXP vorn_evaluate(SEXP family, SEXP kinds, SEXP x, SEXP parameters, SEXP flags);
SEXP vorn_random(SEXP family, SEXP function, SEXP n, SEXP parameters);
SEXP vorn_interval(SEXP family, SEXP lower, SEXP upper, SEXP parameters, SEXP log_p);

#endif

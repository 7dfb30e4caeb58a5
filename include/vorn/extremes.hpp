// vorn's generalized extreme-value (GEV) and generalized Pareto (GPD)
// distributions for C++ callers, header-only, on the same arithmetic as
// <vorn/gumbel2.hpp> (include/vorn/detail/arith/, include/vorn/detail/dist/extremes.h), with the shape xi
// as Coles and evd take it:
//
//   vorn::gev  F(x) = exp(-(1 + xi z)^(-1/xi)), exp(-e^-z) at xi = 0
//   vorn::gpd  F(x) = 1 - (1 + xi z)^(-1/xi),   1 - e^-z at xi = 0
//
// z = (x - loc) / s, arguments (x, xi, loc, s), and the functions of the
// Frechet distribution's namespace: pdf, log_pdf, cdf, sf, log_cdf,
// log_sf, ppf, isf, ppf_from_log, isf_from_log, log_interval, with array
// forms apply<F>(...) and log_interval(n, ...) (strides in bytes).
//
// The array forms run on the widest vector unit the processor has, as the
// Frechet's do (VORN_SIMD restricts it), each lane with the scalar
// function's bits; the intervals' go through the scalar functions.
//
// Semantics: xi and loc finite and s positive and finite, else NaN; any NaN
// argument gives NaN; outside the support (x below it, or above the end loc
// - s/xi of a negative shape, and x = -inf, +inf) the function's limits; at
// a negative shape's end the density's limit (0 for xi > -1, 1/s at -1,
// +inf below); the quantiles' ends are the support's.  Within an ulp of the
// exact value at the binary64 arguments for every xi (0, subnormal and
// huge included, continuous through 0), the same bits on every platform,
// vector unit and rounding mode, computed in round to nearest with the
// caller's environment put back.
#ifndef VORN_EXTREMES_HPP
#define VORN_EXTREMES_HPP

#include "detail/api/gev.h"
#include "detail/api/gpd.h"

#endif  // VORN_EXTREMES_HPP

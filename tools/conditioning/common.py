"""Shared helpers: exact reference formulas (mpmath) and ulp measurement."""
import math
import mpmath
from mpmath import mp, mpf

mp.prec = 640
PREC = 640


def M(x):
    """exact conversion of a binary64 to mpf"""
    return mpf(float(x))


def ulp_of(y):
    """ulp of the exact value y (mpf), binary64 grid."""
    if y == 0:
        return mpf(2) ** -1074
    m, E = mpmath.frexp(abs(y))      # |y| = m 2^E, m in [0.5,1)
    e = int(E) - 1
    return mpf(2) ** (max(e, -1022) - 52)


def err_ulps(got, exact):
    """signed error of double `got` vs exact mpf, in ulps of exact; None if got non-finite"""
    if not math.isfinite(got):
        return None
    return (mpf(got) - exact) / ulp_of(exact)


def hexs(v):
    return float(v).hex()


def log2abs(v):
    v = abs(mpf(v))
    if v == 0:
        return float('-inf')
    return float(mpmath.log(v, 2))

# ---------------- exact log-density / log-hazard (params are mpf) ---------------


def gumbel2_logpdf(x, a, b):
    u = b * x ** (-a)
    return mpmath.log(a * b) - (a + 1) * mpmath.log(x) - u


def gumbel2_logsf(x, a, b):
    u = b * x ** (-a)
    return mpmath.log(-mpmath.expm1(-u))


def gumbel2_loghazard(x, a, b):
    return gumbel2_logpdf(x, a, b) - gumbel2_logsf(x, a, b)


def frechet_logpdf(x, c, loc, s):
    z = (x - loc) / s
    u = z ** (-c)
    return mpmath.log(c / s) - (c + 1) * mpmath.log(z) - u


def frechet_logsf(x, c, loc, s):
    z = (x - loc) / s
    return mpmath.log(-mpmath.expm1(-z ** (-c)))


def frechet_loghazard(x, c, loc, s):
    return frechet_logpdf(x, c, loc, s) - frechet_logsf(x, c, loc, s)


def _gev_logt(z, xi):
    if xi == 0:
        return -z
    return -mpmath.log1p(xi * z) / xi


def gev_logpdf(x, xi, loc, s):
    z = (x - loc) / s
    lt = _gev_logt(z, xi)
    return -mpmath.log(s) + (xi + 1) * lt - mpmath.exp(lt)


def gev_logsf(x, xi, loc, s):
    z = (x - loc) / s
    return mpmath.log(-mpmath.expm1(-mpmath.exp(_gev_logt(z, xi))))


def gev_loghazard(x, xi, loc, s):
    return gev_logpdf(x, xi, loc, s) - gev_logsf(x, xi, loc, s)


def _gpd_logsf_z(z, xi):
    if xi == 0:
        return -z
    return -mpmath.log1p(xi * z) / xi


def gpd_logpdf(x, xi, loc, s):
    z = (x - loc) / s
    return -mpmath.log(s) + (1 + xi) * _gpd_logsf_z(z, xi)


def gpd_loghazard(x, xi, loc, s):
    # hazard = 1/(s + xi (x-loc)); the sum is exact at >= 640 bits for binary64 inputs
    return -mpmath.log(s + xi * (x - loc))

# ---------------- exact standardized quantiles ---------------


def gev_v_from_t(t, xi):
    """z with (1+xi z)^(-1/xi) = t ; xi=0: -log t"""
    lt = mpmath.log(t)
    if xi == 0:
        return -lt
    return mpmath.expm1(-xi * lt) / xi


def gpd_v_from_logq(lq, xi):
    """z with (1+xi z)^(-1/xi) = q, given log q"""
    if xi == 0:
        return -lq
    return mpmath.expm1(-xi * lq) / xi

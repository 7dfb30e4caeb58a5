"""vorn.stats: the Frechet distribution (vorn.stats.frechet), and the
generalized extreme-value and Pareto distributions with the Gumbel
(genextreme, genpareto, gumbel_r: drop-ins for SciPy's of the same names,
with SciPy's sign of the shape), as scipy.stats distributions.

A drop-in for ``scipy.stats.invweibull``: shape ``c``, ``loc`` and ``scale``,

    F(x) = exp(-((x - loc) / scale)**-c),   x > loc,

with ``pdf``, ``logpdf``, ``cdf``, ``sf``, ``logcdf``, ``logsf``, ``ppf`` and
``isf`` from vorn's ufuncs (vorn.dist), accurate over the whole binary64
range: ``sf`` keeps its digits where ``1 - cdf`` has none, the log tails stay
finite where the tails underflow, and x - loc and (x - loc) / scale may lie
beyond binary64's range.  ``loginterval`` is log(F(hi) - F(lo)), accurate
where both ends lie far in one tail.  The moments and the entropy are closed
forms (infinite or NaN where they do not exist), ``fit`` starts where the
likelihood is finite and solves exactly for what a fixed location leaves,
and frozen distributions, ``expect`` and the rest are SciPy's own.

    >>> from vorn.stats import frechet
    >>> frechet.sf(1e10, 2.0)                 # scipy.stats.invweibull: 0
    1e-20
    >>> frechet.logsf(1e200, 2.0)             # scipy.stats.invweibull: -inf
    -921.0340371976183

This module needs SciPy; vorn.cdf and vorn.dist do not.
"""

import functools
import math
import warnings

import numpy as np

try:
    from scipy import optimize as _optimize
    from scipy import special as _special
    from scipy import stats as _stats
except ImportError as error:  # pragma: no cover - exercised where SciPy is missing
    raise ImportError(
        "vorn.stats needs SciPy, which is not installed (Debian: python3-scipy; pip: scipy); "
        "vorn.cdf and vorn.dist work without it"
    ) from error

from . import dist

# SciPy's own distributions, as they are when this module is imported (a
# test suite may later put vorn's in their place): what a method falls back
# to for complex input, which vorn's float64 ufuncs refuse and SciPy's
# formulas take (SciPy's complex-step derivatives), and the fits vorn's
# Frechet fit is held against.
_SCIPY = {name: getattr(_stats, name) for name in ("invweibull", "genextreme", "genpareto", "gumbel_r")}

__all__ = ["frechet", "frechet_gen", "genextreme", "genextreme_gen", "genpareto", "genpareto_gen", "gumbel_r",
           "gumbel_r_gen"]

_EULER = 0.57721566490153286060651209008240243104215933593992

# The shape at which the standard distribution's entropy 1 + gamma + gamma/c
# - log c is zero, as a pair: 5.3888335432474756244981915532865196788...
# (a root of the entropy solved to 60 digits).
_C0 = (float.fromhex("0x1.58e2a615f57c4p+2"), float.fromhex("0x1.ba2c7cda62294p-53"))

# The skewness of the Gumbel distribution, 12 sqrt(6) zeta(3) / pi**3, which
# the Frechet's tends to as c grows (its excess kurtosis tends to 12/5).
_GUMBEL_SKEWNESS = 1.1395470994046486

# log Gamma(1 - z) = gamma z + sum_{j>=2} zeta(j) z**j / j for |z| < 1; the
# series below are summed to this many terms where k/c <= 0.8, which they
# reach within 2^-64.
_SERIES_TERMS = 200


@functools.lru_cache(maxsize=None)
def _difference_series(k):
    """Coefficients, highest power first, of the series in v = k/c of the
    k-th difference of log Gamma(1 - i/c) over i = 0..k, less its terms in
    log Gamma(1 - 1/c) (d_2 for k = 2, delta_3 and eps below).  The
    coefficient of u**j = c**-j is zeta(j)/j times the k-th difference of
    i**j at 0, k! S(j, k), a positive integer: so the series has no
    cancellation, and in v its coefficients are at most 1."""
    coefficients = [0.0]
    for j in range(1, _SERIES_TERMS + 1):
        difference = sum(math.comb(k, i) * (-1) ** (k - i) * i ** j for i in range(k + 1))
        coefficients.append(0.0 if j < 2 else float(_special.zeta(j)) / j * (difference / k ** j))
    return np.array(coefficients[::-1])


def _log_gamma_differences(u):
    """d2 = log m2 - 2 log m1, delta3 = log m3 - 3 log m2 + 3 log m1 and eps
    = log m4 - 4 log m3 + 6 log m2 - 4 log m1, m_i = Gamma(1 - i u): from
    their series where k u <= 0.8, from log Gamma where the moment's
    argument is closer to 0 (where the terms are of the size of the
    result)."""
    c = 1.0 / u
    lg = {i: _special.gammaln((c - i) / c) for i in range(1, 5)}  # c - i exact near i
    direct = {2: lg[2] - 2.0 * lg[1], 3: lg[3] - 3.0 * lg[2] + 3.0 * lg[1],
              4: lg[4] - 4.0 * lg[3] + 6.0 * lg[2] - 4.0 * lg[1]}
    return tuple(np.where(k * u <= 0.8, np.polyval(_difference_series(k), k * u), direct[k]) for k in (2, 3, 4))


def _central_ratios(c):
    """m1 = E[X] and mu_n / m1**n for n = 2, 3, 4 of the standard
    distribution, at shapes c where each exists (elsewhere whatever the
    formulas give).

    E[X**k] = Gamma(1 - k/c).  With q = m2 / m1**2 = exp(d2), e = q - 1,
    and m3 / m1**3 = q**3 exp(delta3), m4 / m1**4 = q**6 exp(4 delta3 +
    eps), the central moments are sums of positive terms:

        mu2 / m1**2 = e,
        mu3 / m1**3 = q**3 expm1(delta3) + e**2 (e + 3),
        mu4 / m1**4 = q**6 (exp(4 delta3) expm1(eps) + f**2 (g**2 + 2 g + 3))
                      + 4 f q**3 expm1(3 d2) + 3e**2 + 16e**3 + 15e**4 + 6e**5 + e**6,

    with g = exp(delta3), f = g - 1: at large c, where the moments agree to
    many digits, nothing cancels."""
    c = np.asarray(c, dtype=np.float64)
    with np.errstate(all="ignore"):
        u = 1.0 / c
        m1 = _special.gamma((c - 1.0) / c)
        d2, delta3, eps = _log_gamma_differences(u)
        e = np.expm1(d2)
        q3 = np.exp(3.0 * d2)
        f = np.expm1(delta3)
        g = f + 1.0
        r3 = q3 * f + e * e * (e + 3.0)
        r4 = (q3 * q3 * (np.exp(4.0 * delta3) * np.expm1(eps) + f * f * (g * g + 2.0 * g + 3.0))
              + 4.0 * f * q3 * np.expm1(3.0 * d2) + e * e * (3.0 + e * (16.0 + e * (15.0 + e * (6.0 + e)))))
    return m1, e, r3, r4


def _one_minus(i, u):
    """1 - i u for i = 1..4 with one rounding: i u is exact but for i = 3,
    where 3u = 2u + u is carried as a pair."""
    if i != 3:
        return 1.0 - i * u
    hi = 2.0 * u + u
    lo = (2.0 * u - hi) + u  # exact: |2u| >= |u|
    return (1.0 - hi) - lo


def _one_minus_product(k, c):
    """1 - k c for a positive integer k, rounded once: k c as an exact pair
    (Veltkamp's split; k below 2^26 needs none), where it is below 2^995."""
    c = np.asarray(c, dtype=np.float64)
    with np.errstate(all="ignore"):
        p = k * c
        t = c * 134217729.0
        ch = t - (t - c)
        cl = c - ch
        e = (k * ch - p) + k * cl
        exact = (1.0 - p) - e
    return np.where(np.abs(c) < 2.0 ** 995, exact, 1.0 - p)


def _gev_stats(xi):
    """Mean, variance, skewness and excess kurtosis of the standard GEV of
    shape xi (vorn's sign), X = (Y - 1) / xi with Y = E**-xi, E a standard
    exponential, E[Y**k] = Gamma(1 - k xi).

    Near xi = 0 the moments of Y agree to about 2 log10(1/xi) digits, and
    the differences of the Gamma functions that SciPy divides by powers of
    xi cancel (its mean at xi = 1e-12 is 0.57743, exact 0.57722).  Here
    they are the series of _difference_series in k xi where |k xi| <= 0.8:
    log Gamma(1 - xi) = xi s1 with s1 = gamma + sum zeta(j) xi**(j-1) / j,
    the mean expm1(xi s1) / xi, the variance m1**2 expm1(d2) / xi**2 with
    d2 / xi**2 summed as a series itself (no underflow for any xi), and the
    skewness and kurtosis from the central ratios of Y (of sign(xi) for
    the skewness), which are sums without cancellation; below |xi| = 2**-60
    the latter two are the Gumbel's, within 2**-58 of their value.  Where
    |k xi| > 0.8 the differences of log Gamma are taken as they are (the
    distribution takes these for xi in [-1/5, 1/2] only)."""
    xi = np.asarray(xi, dtype=np.float64)
    a = np.abs(xi)
    with np.errstate(all="ignore"):
        lg = {i: _special.gammaln(_one_minus(i, xi)) for i in range(1, 5)}
        s1 = np.where(a <= 0.8, _EULER + np.polyval(_difference_series(1)[:-1], xi), lg[1] / xi)
        l1 = np.where(a <= 0.8, xi * s1, lg[1])
        mean = np.where(l1 == 0, 1.0, np.expm1(l1) / l1) * s1
        d2 = np.where(2 * a <= 0.8, np.polyval(_difference_series(2), 2 * xi), lg[2] - 2 * lg[1])
        d2_over = np.where(2 * a <= 0.8, 4.0 * np.polyval(_difference_series(2)[:-2], 2 * xi), d2 / (xi * xi))
        var = np.exp(2 * l1) * np.where(d2 == 0, 1.0, np.expm1(d2) / d2) * d2_over
        delta3 = np.where(3 * a <= 0.8, np.polyval(_difference_series(3), 3 * xi),
                          lg[3] - 3 * lg[2] + 3 * lg[1])
        eps = np.where(4 * a <= 0.8, np.polyval(_difference_series(4), 4 * xi),
                       lg[4] - 4 * lg[3] + 6 * lg[2] - 4 * lg[1])
        e = np.expm1(d2)
        q3 = np.exp(3.0 * d2)
        f = np.expm1(delta3)
        g = f + 1.0
        r3 = q3 * f + e * e * (e + 3.0)
        r4 = (q3 * q3 * (np.exp(4.0 * delta3) * np.expm1(eps) + f * f * (g * g + 2.0 * g + 3.0))
              + 4.0 * f * q3 * np.expm1(3.0 * d2) + e * e * (3.0 + e * (16.0 + e * (15.0 + e * (6.0 + e)))))
        gumbel = a < 2.0 ** -60
        skew = np.where(gumbel, _GUMBEL_SKEWNESS, np.sign(xi) * r3 / e ** 1.5)
        kurtosis = np.where(gumbel, 2.4, r4 / (e * e) - 3.0)
    # At xi = 1, 1/2, 1/3 and 1/4 the moment is infinite (a Gamma function
    # at its pole); beyond, where it does not exist, SciPy's genextreme
    # gives NaN.
    mean = np.where(np.isinf(l1), np.inf, mean)
    var = np.where(np.isinf(d2), np.inf, var)
    skew = np.where(np.isinf(delta3) & np.isfinite(d2), np.inf, skew)
    kurtosis = np.where(np.isinf(eps) & np.isfinite(delta3), np.inf, kurtosis)
    return (np.where(xi > 1, np.nan, mean), np.where(xi > 0.5, np.nan, var),
            np.where(xi > 1 / 3, np.nan, skew), np.where(xi > 0.25, np.nan, kurtosis))


def _entropy_standard(c):
    """1 + gamma + gamma/c - log c, written as -(c - c0) (gamma / (c c0)) -
    log(c / c0) with c0 the root: both terms have the sign of c0 - c, so
    nothing cancels, near the root either."""
    c = np.asarray(c, dtype=np.float64)
    gap = (c - _C0[0]) - _C0[1]
    relative = gap / _C0[0]
    with np.errstate(all="ignore"):
        log_ratio = np.where(relative > -0.5, np.log1p(relative), np.log(c / _C0[0]))
        return -gap * (_EULER / (c * _C0[0])) - log_ratio


def _as_float(v):
    """An argument as SciPy's methods take it: an ndarray (a pandas Series
    or DataFrame gives its values), integers and float32 as float64, long
    double and complex as they are, for the ufuncs to refuse."""
    a = np.asarray(v)
    return a.astype(np.promote_types(a.dtype, np.float64), copy=False) if a.dtype.kind in "biuf" else a


def _log_mean_exp(v):
    """log(mean(exp(v))) without overflow."""
    top = np.max(v)
    return top + math.log(np.mean(np.exp(v - top)))


# Data whose spread lies beyond 2^(+-_SPREAD_LIMIT) are fitted as they are
# and as data * 2^-k, with the spread near 1, that fit scaled back, and the
# better of the two kept: maximum likelihood commutes with the scaling,
# which is exact, while SciPy's optimisers and starts assume values near 1
# (they stall at a scale of 1e150, and their steps vanish at 1e-150).
_SPREAD_LIMIT = 16

# What a fit may raise that another candidate's success overrides (SciPy's
# FitError is a RuntimeError).
_FIT_ERRORS = (ValueError, RuntimeError, TypeError, OverflowError, FloatingPointError)


def _plain_values(data):
    """The data as a flat float64 array where they are finite numbers; None
    for censored data, non-finite values and what SciPy's fit refuses."""
    try:
        values = np.asarray(data, dtype=np.float64).ravel()
    except (TypeError, ValueError):
        return None
    return values if values.size and np.isfinite(values).all() else None


def _spread_exponent(values):
    """k with the data's range (their largest magnitude where they are all
    equal) within [2^(k-1), 2^k); 0 where that is 0."""
    top, low = float(np.max(values)), float(np.min(values))
    spread, extra = top - low, 0
    if not math.isfinite(spread):
        spread, extra = top * 0.5 - low * 0.5, 1
    if spread == 0.0:
        spread = max(abs(top), abs(low))
    return math.frexp(spread)[1] + extra if spread > 0.0 else 0


def _scaled_fit(fit, values, k, args, kwds):
    """fit(values * 2^-k, *args, **kwds) with loc and scale (fixed, or a
    starting value) scaled alike and the result's loc and scale scaled back
    (a fixed one as the caller gave it); None where the scaling would round
    a value or the fit fails."""
    scaled_values = np.ldexp(values, -k)
    if not np.array_equal(np.ldexp(scaled_values, k), values):
        return None
    scaled = dict(kwds)
    for key in ("floc", "fscale", "loc", "scale"):
        if kwds.get(key) is not None:
            scaled[key] = np.ldexp(np.float64(kwds[key]), -k)
            if np.ldexp(scaled[key], k) != kwds[key]:
                return None
    try:
        found = fit(scaled_values, *args, **scaled)
    except _FIT_ERRORS:
        return None
    with np.errstate(over="ignore"):
        loc, scale = np.ldexp(np.float64(found[-2]), k), np.ldexp(np.float64(found[-1]), k)
    loc = kwds["floc"] if kwds.get("floc") is not None else loc
    scale = kwds["fscale"] if kwds.get("fscale") is not None else scale
    return (*found[:-2], loc, scale)


def _fit_over_scalings(distribution, as_given, fit, data, args, kwds, limit):
    """as_given(), the fit of the data as they are, and where their spread
    lies beyond 2^(+-limit) fit's of the data scaled to a spread in [1/2,
    1), scaled back: the better by the likelihood (as_given's error where
    both fail)."""
    values = _plain_values(data) if str(kwds.get("method", "mle")).lower() == "mle" else None
    k = _spread_exponent(values) if values is not None else 0
    if abs(k) <= limit:
        return as_given()
    candidates, error = [], None
    try:
        candidates.append(as_given())
    except _FIT_ERRORS as raised:
        error = raised
    scaled = _scaled_fit(fit, values, k, args, kwds)
    if scaled is not None:
        candidates.append(scaled)
    if not candidates:
        raise error

    def cost(params):
        with np.errstate(all="ignore"):
            value = distribution.nnlf(params, values)
        return value if value == value else np.inf

    return min(candidates, key=cost)


def _below_floc(name, values, floc, strict):
    """The error for a location fixed above the smallest observation (at
    it, too, where strict) of a distribution whose support starts at loc:
    the likelihood is 0 for every shape and scale, and SciPy's fit would
    return whatever its optimiser stopped at."""
    low = float(np.min(values))
    if low < floc or (strict and low == floc):
        relation = "above" if low < floc else "at"
        return ValueError(f"{name}.fit: floc = {floc!r} lies {relation} the smallest observation ({low!r}); "
                          f"every observation must lie {'above' if strict else 'at or above'} loc, where the "
                          f"{name} density is positive")
    return None


def _root(g, guess):
    """The root of a decreasing function g of c > 0, bracketed from guess
    by doubling; None where no sign change is found."""
    lo = hi = guess
    for _ in range(2100):
        if g(lo) > 0:
            break
        lo *= 0.5
    else:
        return None
    for _ in range(2100):
        if g(hi) < 0:
            break
        hi *= 2.0
    else:
        return None
    if lo == hi:
        return lo
    return _optimize.brentq(g, lo, hi, xtol=1e-300, rtol=4 * np.finfo(float).eps, maxiter=400)


def _best_given_loc(y, c=None, scale=None):
    """The shape and scale that maximise the likelihood of y = x - loc > 0
    for a fixed loc, holding c or scale where given; None where it fails.

    For a fixed c the scale is s = mean(y**-c)**(-1/c).  With both free the
    profile likelihood in c has one maximum, where 1/c + mean(v) = the mean
    of v weighted by exp(c v), v = -log y; with the scale fixed, the
    likelihood is concave in c, its derivative n/c - sum(r) + sum(r exp(-c
    r)) with r = log(y / s).  Either root is found by bisection and
    Brent's method on a decreasing function."""
    logs = np.log(y)
    if c is None and scale is None:
        v = -logs
        mean_v = np.mean(v)

        def g(shape):
            w = np.exp(shape * (v - np.max(v)))
            return 1.0 / shape - np.dot(v, w) / np.sum(w) + mean_v

        spread = np.std(logs)
        c = _root(g, np.pi / (np.sqrt(6.0) * spread) if spread > 0 else 1.0)
        if c is None:
            return None
    elif c is None:
        r = logs - math.log(scale)
        n, total = r.size, np.sum(r)

        def g(shape):
            exponents = -shape * r
            top = max(np.max(exponents), 0.0)
            return (n / shape - total) * math.exp(-top) + np.dot(r, np.exp(exponents - top))

        shift = np.mean(r)
        c = _root(g, _EULER / shift if shift > 0 else 1.0)
        if c is None:
            return None
    if scale is None:
        scale = math.exp(-_log_mean_exp(-c * logs) / c)
    return c, scale


class frechet_gen(_stats.rv_continuous):
    r"""The Frechet (type-2 extreme value, inverted Weibull) distribution.

    The density of the standardised distribution is

        f(x, c) = c x**(-c - 1) exp(-x**-c),   x > 0, c > 0,

    and ``frechet.pdf(x, c, loc, scale)`` is ``f((x - loc) / scale, c) /
    scale``, as for scipy.stats.invweibull.  The type-2 Gumbel parameters of
    vorn.dist are a = c and b = scale**c (with loc = 0).

    The methods pdf, logpdf, cdf, sf, logcdf, logsf, ppf, isf and
    loginterval call vorn's ufuncs directly on (x, c, loc, scale), with
    SciPy's semantics: NaN for c <= 0 or scale <= 0, the limits outside the
    support, NaN for probabilities outside [0, 1].  They take their
    arguments as SciPy does, through np.asarray, and return ndarrays (or
    scalars), whatever array type comes in: the ufuncs of vorn.dist keep a
    pandas or xarray object's index instead.

    The n-th moment is Gamma(1 - n/c), infinite for n >= c: the mean is
    infinite for c <= 1 and the variance for c <= 2, and the skewness and the
    kurtosis are NaN below c = 3 and c = 4, where they do not exist.
    """

    def _shape_info(self):
        from scipy.stats._distn_infrastructure import _ShapeInfo

        return [_ShapeInfo("c", False, (0, np.inf), (False, False))]

    def _pdf(self, x, c):
        return dist.gumbel2_pdf(x, c, 1.0)

    def _logpdf(self, x, c):
        return dist.gumbel2_logpdf(x, c, 1.0)

    def _cdf(self, x, c):
        return dist.gumbel2_cdf(x, c, 1.0)

    def _sf(self, x, c):
        return dist.gumbel2_sf(x, c, 1.0)

    def _logcdf(self, x, c):
        return dist.gumbel2_logcdf(x, c, 1.0)

    def _logsf(self, x, c):
        return dist.gumbel2_logsf(x, c, 1.0)

    def _ppf(self, q, c):
        return dist.gumbel2_ppf(q, c, 1.0)

    def _isf(self, q, c):
        return dist.gumbel2_isf(q, c, 1.0)

    def _rvs(self, c, size=None, random_state=None):
        return dist.gumbel2_ppf(random_state.uniform(size=size), c, 1.0)

    def _munp(self, n, c):
        with np.errstate(all="ignore"):
            return np.where(n < c, _special.gamma(1.0 - n / np.asarray(c, dtype=np.float64)), np.inf)

    def _stats(self, c):
        c = np.asarray(c, dtype=np.float64)
        m1, r2, r3, r4 = _central_ratios(c)
        with np.errstate(all="ignore"):
            mean = np.where(c > 1, m1, np.inf)
            var = np.where(c > 2, m1 * m1 * r2, np.inf)
            # Beyond 2^60 the powers of 1/c in r2, r3 and r4 underflow; the
            # Gumbel limits are within 2^-60 there.
            skew = np.where(c > 3, np.where(c > 2.0 ** 60, _GUMBEL_SKEWNESS, r3 / r2 ** 1.5), np.nan)
            kurtosis = np.where(c > 4, np.where(c > 2.0 ** 60, 2.4, r4 / (r2 * r2) - 3.0), np.nan)
        return mean, var, skew, kurtosis

    def moment(self, order=None, *args, **kwds):
        """The non-central moment of the given order, as SciPy's: infinite
        where order >= c, where SciPy's route through the skewness and the
        kurtosis would give NaN.  The order may be given as n=, which SciPy
        accepts with a DeprecationWarning too."""
        if order is None:
            if "n" not in kwds:
                raise TypeError("moment() missing 1 required positional argument: 'order'")
            warnings.warn("moment() keyword argument 'n' is deprecated in favour of 'order'", DeprecationWarning,
                          stacklevel=2)
            order = kwds.pop("n")
        value = super().moment(order, *args, **kwds)
        shapes, _, scale = self._parse_args(*args, **kwds)
        c = np.asarray(shapes[0], dtype=np.float64)
        with np.errstate(invalid="ignore"):
            infinite = (order >= c) & (c > 0) & (np.asarray(scale) > 0)
        return np.where(infinite, np.inf, value)[()] if np.ndim(value) == 0 else np.where(infinite, np.inf, value)

    def _entropy(self, c):
        return _entropy_standard(c)

    def _fitstart(self, data, args=None):
        return self._start(np.asarray(data, dtype=np.float64), None, None, None)

    @staticmethod
    def _start(data, c, loc, scale):
        # log(x - loc) of a Frechet variate is a Gumbel (maximum) variate
        # with location log(scale) and scale 1/c: its mean is log(scale) +
        # gamma/c, its standard deviation pi / (sqrt(6) c).  A free loc
        # starts at 0, or below the data where some are not positive; a
        # fixed c, loc or scale is taken as it is.  (The moments SciPy's
        # generic start uses are infinite for c <= 2.)
        if loc is None:
            low = np.min(data)
            loc = 0.0 if low > 0 else low - max(1.0, np.ptp(data))
        y = data[data > loc] - loc
        if y.size == 0:
            return (1.0 if c is None else c), loc, (1.0 if scale is None else scale)
        logs = np.log(y)
        if c is None:
            spread = np.std(logs)
            shift = np.mean(logs) - math.log(scale) if scale is not None else 0.0
            c = _EULER / shift if shift > 0 else (np.pi / (np.sqrt(6.0) * spread) if spread > 0 else 1.0)
        if scale is None:
            scale = math.exp(-_log_mean_exp(-c * logs) / c)
        return float(c), loc, float(scale)

    def fit(self, data, *args, **kwds):
        """Maximum likelihood estimates of c, loc and scale, as
        scipy.stats.rv_continuous.fit takes and returns them (f0, fc or
        fix_c, floc and fscale hold a parameter fixed).

        Where vorn differs: the fit starts from the log-Gumbel moments of
        the data, honouring what is fixed, so the likelihood is finite at
        the start (SciPy's generic start uses moments that are infinite for
        c <= 2); with loc fixed, c and scale are the exact maximum of the
        likelihood, found by solving its one-dimensional equation; with loc
        free, the optimiser's result is polished along the profile
        likelihood in loc, and the fit from SciPy's generic start is kept
        where it is better; data whose spread is beyond 2^16 or below 2^-16
        are fitted as they are and scaled by a power of two, exactly, and
        the better fit kept; a fixed floc at or above an observation is an error, the
        likelihood being 0 there.  A caller's own starting values,
        optimizer or method="MM" go to SciPy's fit as they are."""
        values = _plain_values(data)
        if str(kwds.get("method", "mle")).lower() == "mle" and kwds.get("floc") is not None and values is not None:
            error = _below_floc(self.name, values, kwds["floc"], strict=True)
            if error is not None:
                raise error
        return _fit_over_scalings(self, lambda: self._fit_as_given(data, *args, **kwds), self.fit, data, args, kwds,
                                  _SPREAD_LIMIT)

    def _fit_as_given(self, data, *args, **kwds):
        method = str(kwds.get("method", "mle")).lower()
        floc = kwds.get("floc")
        if method != "mle" or args or {"loc", "scale", "optimizer"} & kwds.keys():
            return super().fit(data, *args, **kwds)
        values = np.asarray(data, dtype=np.float64).ravel()
        if not np.isfinite(values).all():
            raise ValueError("The data contains non-finite values.")
        fc = next((kwds[k] for k in ("f0", "fc", "fix_c") if k in kwds), None)
        fscale = kwds.get("fscale")
        if fc is not None and floc is not None and fscale is not None:
            return super().fit(data, **kwds)  # nothing to fit: SciPy says so
        if floc is not None and np.all(values > floc) and (fc is None or fc > 0) and (fscale is None or fscale > 0):
            found = _best_given_loc(values - floc, fc, fscale)
            if found is not None:
                return (found[0] if fc is None else fc), floc, (found[1] if fscale is None else fscale)

        def likelihood(params):
            with np.errstate(all="ignore"):
                value = self.nnlf(params, values)
            return value if value == value else np.inf

        candidates = []
        c0, loc0, s0 = self._start(values, fc, floc, fscale)
        candidates.append(super().fit(values, c0, loc=loc0, scale=s0, **kwds))
        # SciPy's own invweibull fit of the same data: vorn's is never worse
        # (by the likelihood, which vorn computes the more accurately).
        with warnings.catch_warnings(), np.errstate(all="ignore"):
            warnings.simplefilter("ignore", RuntimeWarning)
            try:
                candidates.append(tuple(float(v) for v in _SCIPY["invweibull"].fit(values, **kwds)))
            except (_stats.FitError, ValueError):
                pass
        # SciPy's generic start, which an invweibull fit begins from: where
        # it is finite, its fit is a candidate too.
        with warnings.catch_warnings(), np.errstate(all="ignore"):
            warnings.simplefilter("ignore", RuntimeWarning)
            generic = _stats.rv_continuous._fitstart(self, values)
            if np.all(np.isfinite(generic)):
                try:
                    candidates.append(super().fit(values, generic[0], loc=generic[1], scale=generic[2], **kwds))
                except _stats.FitError:
                    pass
        if floc is None:
            polished = self._along_loc(values, min(candidates, key=likelihood), fc, fscale)
            if polished is not None:
                candidates.append(polished)
        return min(candidates, key=likelihood)

    def _along_loc(self, values, params, fc, fscale):
        """The profile likelihood in loc (c and scale at their best for each
        loc, or fixed) maximised by Brent's method from the loc of params;
        None where that fails."""
        low = np.min(values)
        width = max(np.ptp(values), np.finfo(float).tiny)

        def profile(theta):
            loc = low - width * math.exp(theta)
            found = _best_given_loc(values - loc, fc, fscale) if loc < low else None
            if found is None:
                return np.inf, None
            c = found[0] if fc is None else fc
            s = found[1] if fscale is None else fscale
            with np.errstate(all="ignore"):
                return self.nnlf((c, loc, s), values), (c, loc, s)

        start_gap = low - params[1]
        if not start_gap > 0:
            return None
        theta0 = math.log(start_gap / width)
        with np.errstate(all="ignore"), warnings.catch_warnings():
            warnings.simplefilter("ignore", RuntimeWarning)
            try:
                best = _optimize.minimize_scalar(lambda t: profile(t)[0], bracket=(theta0 - 0.5, theta0 + 0.5))
            except (ValueError, RuntimeError, OverflowError):
                return None
        return profile(best.x)[1] if np.isfinite(best.fun) else None

    # The public methods straight to the four-argument ufuncs, past
    # rv_continuous's generic argument handling, which would cost more than
    # the functions themselves and round (x - loc) / scale beyond range.
    def _direct(self, ufunc, x, args, kwds):
        if np.iscomplexobj(x):
            return getattr(_SCIPY["invweibull"], ufunc.__name__.split("_", 1)[1])(x, *args, **kwds)
        shapes, loc, scale = self._parse_args(*args, **kwds)
        out = ufunc(_as_float(x), _as_float(shapes[0]), _as_float(loc), _as_float(scale))
        return out[()] if np.ndim(out) == 0 else out

    def pdf(self, x, *args, **kwds):
        """The density at x, as scipy.stats.invweibull.pdf(x, c, loc, scale).

        vorn.dist.frechet_pdf: within a few ulps of the exact density where
        (x - loc) / scale and x**-c leave binary64's range, where SciPy's
        formula underflows or overflows to 0 or NaN."""
        return self._direct(dist.frechet_pdf, x, args, kwds)

    def logpdf(self, x, *args, **kwds):
        """The log of the density at x, as scipy.stats.invweibull.logpdf.

        vorn.dist.frechet_logpdf: finite where the density underflows, and
        accurate where (x - loc) / scale leaves binary64's range."""
        return self._direct(dist.frechet_logpdf, x, args, kwds)

    def cdf(self, x, *args, **kwds):
        """The lower tail F(x), as scipy.stats.invweibull.cdf.

        vorn.dist.frechet_cdf: accurate where (x - loc) / scale or its power
        leaves binary64's range."""
        return self._direct(dist.frechet_cdf, x, args, kwds)

    def sf(self, x, *args, **kwds):
        """The upper tail 1 - F(x), as scipy.stats.invweibull.sf.

        vorn.dist.frechet_sf, through expm1: it keeps its relative precision
        far into the upper tail (sf(1e10, 2) is 1e-20, where 1 - F is 0)."""
        return self._direct(dist.frechet_sf, x, args, kwds)

    def logcdf(self, x, *args, **kwds):
        """The log of the lower tail, as scipy.stats.invweibull.logcdf.

        vorn.dist.frechet_logcdf: -((x - loc)/scale)**-c itself, finite where
        F underflows (SciPy: -inf)."""
        return self._direct(dist.frechet_logcdf, x, args, kwds)

    def logsf(self, x, *args, **kwds):
        """The log of the upper tail, as scipy.stats.invweibull.logsf.

        vorn.dist.frechet_logsf: finite where the upper tail underflows
        (logsf(1e200, 2) is -921.03..., SciPy's -inf), and log1p(-F) where F
        is small, where log(1 - F) loses its digits."""
        return self._direct(dist.frechet_logsf, x, args, kwds)

    def ppf(self, q, *args, **kwds):
        """The quantile of the lower tail, as scipy.stats.invweibull.ppf.

        vorn.dist.frechet_ppf: its error does not grow with |log x|, and
        loc + scale * z is formed where scale * z alone would overflow."""
        return self._direct(dist.frechet_ppf, q, args, kwds)

    def isf(self, q, *args, **kwds):
        """The quantile of the upper tail, as scipy.stats.invweibull.isf.

        vorn.dist.frechet_isf, through log1p(-q): accurate for q far below
        1e-16, where 1 - q rounds to 1."""
        return self._direct(dist.frechet_isf, q, args, kwds)

    def loginterval(self, lo, hi, *args, **kwds):
        """log(F(hi) - F(lo)), the log of the probability of (lo, hi]: what
        an interval-censored observation contributes to a log likelihood.

        vorn.dist.frechet_loginterval: accurate to a few ulps where both
        ends lie far in one tail, where the difference of the tails has no
        digits left.  lo = hi gives -inf, lo > hi NaN, and lo at or below
        loc the log of the lower tail at hi."""
        shapes, loc, scale = self._parse_args(*args, **kwds)
        out = dist.frechet_loginterval(_as_float(lo), _as_float(hi), _as_float(shapes[0]), _as_float(loc),
                                       _as_float(scale))
        return out[()] if np.ndim(out) == 0 else out

    def rvs(self, *args, **kwds):
        """Random variates, as scipy.stats.invweibull.rvs takes its
        arguments (size=, random_state=).

        They invert the same uniforms as SciPy's, drawn from the same
        generator in the same order, through vorn.dist.gumbel2_ppf, which is
        more accurate than SciPy's formula: the variates differ from
        SciPy's in their last digits (and far in the tails by more), so a
        seed does not reproduce SciPy's numbers."""
        try:
            return super().rvs(*args, **kwds)
        except ValueError as error:
            message = str(error)
            if f"`scipy.stats.{self.name}`" not in message:
                raise
            raise ValueError(message.replace(f"the `scipy.stats.{self.name}` documentation",
                                             "help(vorn.stats.frechet)")) from None


frechet = frechet_gen(a=0, name="frechet")


class _ExtremeValue:
    """vorn's GEV or GPD ufuncs under a scipy.stats distribution: the
    public methods go to them with loc and scale (x - loc and the support's
    end exact), the standardized ones SciPy's generic code calls (fit,
    expect, the frozen distributions) too.  The shape is xi = _sign * c."""

    _family = "gev"
    _sign = 1.0

    def fit(self, data, *args, **kwds):
        """SciPy's fit of this distribution (maximum likelihood on vorn's
        functions), with two differences: the data are fitted as they are
        and, where their spread is not already in [1/2, 1), scaled by a
        power of two to it, exactly, that fit scaled back, and the better
        by the likelihood kept (SciPy's optimiser stalls at a scale of
        1e150, and ends at other points as the data are scaled); and for
        the GPD a fixed floc above an observation is an error (the
        likelihood is 0 for every shape and scale) where SciPy returns
        whatever its optimiser stopped at.  method="MM" is SciPy's generic
        method of moments, which SciPy's own class reaches through
        super(type(self), self), and so would this subclass's, for ever."""
        if str(kwds.get("method", "mle")).lower() != "mle":
            return _stats.rv_continuous.fit(self, data, *args, **kwds)
        values = _plain_values(data)
        if self._family == "gpd" and kwds.get("floc") is not None and values is not None:
            error = _below_floc(self.name, values, kwds["floc"], strict=False)
            if error is not None:
                raise error
        # SciPy's optimiser ends at other points as the data are scaled (the
        # GPD's from a likelihood 0.3 below the best to 360 below): the fit
        # of the data scaled to a spread in [1/2, 1) is a candidate wherever
        # they are not there already.
        parent = super().fit
        return _fit_over_scalings(self, lambda: parent(data, *args, **kwds), self.fit, data, args, kwds, 0)

    def _ufunc(self, name):
        return getattr(dist, f"{self._family}_{name}")

    def _xi(self, shapes):
        return self._sign * _as_float(shapes[0]) if shapes else 0.0

    def _standard(self, name, x, shapes):
        return self._ufunc(name)(_as_float(x), self._xi(shapes), 0.0, 1.0)

    def _pdf(self, x, c):
        return self._standard("pdf", x, (c,))

    def _logpdf(self, x, c):
        return self._standard("logpdf", x, (c,))

    def _cdf(self, x, c):
        return self._standard("cdf", x, (c,))

    def _sf(self, x, c):
        return self._standard("sf", x, (c,))

    def _logcdf(self, x, c):
        return self._standard("logcdf", x, (c,))

    def _logsf(self, x, c):
        return self._standard("logsf", x, (c,))

    def _ppf(self, q, c):
        return self._standard("ppf", q, (c,))

    def _isf(self, q, c):
        return self._standard("isf", q, (c,))

    def _direct(self, name, x, args, kwds):
        if np.iscomplexobj(x):
            return getattr(_SCIPY[self.name], name)(x, *args, **kwds)
        shapes, loc, scale = self._parse_args(*args, **kwds)
        out = self._ufunc(name)(_as_float(x), self._xi(shapes), _as_float(loc), _as_float(scale))
        return out[()] if np.ndim(out) == 0 else out

    def pdf(self, x, *args, **kwds):
        """The density at x, as SciPy's method takes its arguments."""
        return self._direct("pdf", x, args, kwds)

    def logpdf(self, x, *args, **kwds):
        """The log of the density, finite where the density underflows."""
        return self._direct("logpdf", x, args, kwds)

    def cdf(self, x, *args, **kwds):
        """The lower tail F(x)."""
        return self._direct("cdf", x, args, kwds)

    def sf(self, x, *args, **kwds):
        """The upper tail 1 - F(x), with its relative precision far out."""
        return self._direct("sf", x, args, kwds)

    def logcdf(self, x, *args, **kwds):
        """The log of the lower tail, finite where F underflows."""
        return self._direct("logcdf", x, args, kwds)

    def logsf(self, x, *args, **kwds):
        """The log of the upper tail, finite where it underflows."""
        return self._direct("logsf", x, args, kwds)

    def ppf(self, q, *args, **kwds):
        """The quantile of the lower tail; 0 and 1 give the support's ends."""
        return self._direct("ppf", q, args, kwds)

    def isf(self, q, *args, **kwds):
        """The quantile of the upper tail, accurate for q far below 1e-16."""
        return self._direct("isf", q, args, kwds)

    def loginterval(self, lo, hi, *args, **kwds):
        """log(F(hi) - F(lo)), the log of the probability of (lo, hi],
        accurate where both ends lie far in one tail."""
        shapes, loc, scale = self._parse_args(*args, **kwds)
        out = self._ufunc("loginterval")(_as_float(lo), _as_float(hi), self._xi(shapes), _as_float(loc),
                                         _as_float(scale))
        return out[()] if np.ndim(out) == 0 else out


class genextreme_gen(_ExtremeValue, type(_stats.genextreme)):
    """The generalized extreme-value distribution, a drop-in for
    scipy.stats.genextreme: shape c = -xi (SciPy's sign; vorn.dist.gev_*
    take xi as Coles and evd do), F(x) = exp(-(1 - c z)**(1/c)).

        >>> from vorn.stats import genextreme
        >>> genextreme.logsf(800.0, 1e-12)       # SciPy: -inf
        -800.00000032
    """

    _family = "gev"
    _sign = -1.0

    def _stats(self, c):
        # SciPy's Gamma functions beyond c = 1/5 and below -1/2, where the
        # differences of log Gamma no longer cancel as they do near 0 (and
        # the series no longer reach; for c in (1/5, 1/2] both lose 1e-12
        # of the skewness and kurtosis to that).
        c = np.asarray(c, dtype=np.float64)
        near = (c >= -0.5) & (c <= 0.2)
        ours = _gev_stats(-np.where(near, c, 0.0))
        if near.all():
            return ours
        with np.errstate(all="ignore"):
            theirs = super()._stats(np.where(near, 0.5, c))
        return tuple(np.where(near, o, t) for o, t in zip(ours, theirs))


class genpareto_gen(_ExtremeValue, type(_stats.genpareto)):
    """The generalized Pareto distribution, a drop-in for
    scipy.stats.genpareto: shape c = xi, F(x) = 1 - (1 + c z)**(-1/c)."""

    _family = "gpd"
    _sign = 1.0

    def _munp(self, n, c):
        # E[X**n] = n! / prod_{k=1..n} (1 - k c) for c < 1/n, infinite
        # beyond: a product, where SciPy's alternating sum of binomial terms
        # over c**n cancels near c = 0 (moment(3, 1e-9) was -2.2e11).
        # Each 1 - k c is formed exactly before its rounding (k c as a
        # pair), as it goes to 0 at c = 1/k.
        c = np.asarray(c, dtype=np.float64)
        n = int(n)
        value = np.full(np.shape(c), float(math.factorial(n)))
        last = None
        for k in range(1, n + 1):
            last = _one_minus_product(k, c)
            value = value / np.where(last > 0, last, 1.0)
        return np.where(last > 0, value, np.inf)


class gumbel_r_gen(_ExtremeValue, type(_stats.gumbel_r)):
    """The Gumbel distribution (the GEV at xi = 0), a drop-in for
    scipy.stats.gumbel_r: F(x) = exp(-exp(-z))."""

    _family = "gev"

    # No shape: SciPy reads the shapes from these signatures.
    def _pdf(self, x):
        return self._standard("pdf", x, ())

    def _logpdf(self, x):
        return self._standard("logpdf", x, ())

    def _cdf(self, x):
        return self._standard("cdf", x, ())

    def _sf(self, x):
        return self._standard("sf", x, ())

    def _logcdf(self, x):
        return self._standard("logcdf", x, ())

    def _logsf(self, x):
        return self._standard("logsf", x, ())

    def _ppf(self, q):
        return self._standard("ppf", q, ())

    def _isf(self, q):
        return self._standard("isf", q, ())


genextreme = genextreme_gen(name="genextreme")
genpareto = genpareto_gen(a=0.0, name="genpareto")
gumbel_r = gumbel_r_gen(name="gumbel_r")

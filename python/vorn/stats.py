"""vorn.stats.frechet: the Frechet distribution as a scipy.stats distribution.

A drop-in for ``scipy.stats.invweibull``: shape ``c``, ``loc`` and ``scale``,

    F(x) = exp(-((x - loc) / scale)**-c),   x > loc,

with ``pdf``, ``logpdf``, ``cdf``, ``sf``, ``logcdf``, ``logsf``, ``ppf`` and
``isf`` from vorn's ufuncs (vorn.dist), accurate over the whole binary64
range: ``sf`` keeps its digits where ``1 - cdf`` has none, the log tails stay
finite where the tails underflow, and x - loc and (x - loc) / scale may lie
beyond binary64's range.  ``rvs``, ``fit``, frozen distributions, moments,
``expect`` and the rest are SciPy's own.

    >>> from vorn.stats import frechet
    >>> frechet.sf(1e10, 2.0)                 # scipy.stats.invweibull: 0
    1e-20
    >>> frechet.logsf(1e200, 2.0)             # scipy.stats.invweibull: -inf
    -921.0340371976183

This module needs SciPy; vorn.cdf and vorn.dist do not.
"""

import numpy as np

try:
    from scipy import special as _special
    from scipy import stats as _stats
except ImportError as error:  # pragma: no cover - exercised where SciPy is missing
    raise ImportError(
        "vorn.stats needs SciPy, which is not installed (Debian: python3-scipy; pip: scipy); "
        "vorn.cdf and vorn.dist work without it"
    ) from error

from . import dist

__all__ = ["frechet", "frechet_gen"]

_EULER = 0.57721566490153286060651209008240243104215933593992


class frechet_gen(_stats.rv_continuous):
    r"""The Frechet (type-2 extreme value, inverted Weibull) distribution.

    The density of the standardised distribution is

        f(x, c) = c x**(-c - 1) exp(-x**-c),   x > 0, c > 0,

    and ``frechet.pdf(x, c, loc, scale)`` is ``f((x - loc) / scale, c) /
    scale``, as for scipy.stats.invweibull.  The type-2 Gumbel parameters of
    vorn.dist are a = c and b = scale**c (with loc = 0).

    The methods pdf, logpdf, cdf, sf, logcdf, logsf, ppf and isf call vorn's
    ufuncs directly on (x, c, loc, scale), with SciPy's semantics: NaN for
    c <= 0 or scale <= 0, the limits outside the support, NaN for
    probabilities outside [0, 1].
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
        return _special.gamma(1 - n / c)

    def _entropy(self, c):
        return 1 + _EULER + _EULER / c - np.log(c)

    def _fitstart(self, data, args=None):
        # log(x - loc) of a Frechet variate is a Gumbel (maximum) variate
        # with location log(scale) and scale 1/c: its mean is log(scale) +
        # gamma/c, its variance pi^2 / (6 c^2).  loc starts at 0, or below
        # the data where some are not positive.  (The moments the generic
        # start uses are infinite for c <= 2.)
        data = np.asarray(data, dtype=np.float64)
        low = np.min(data)
        loc = 0.0 if low > 0 else low - max(1.0, np.ptp(data))
        logs = np.log(data - loc)
        spread = np.std(logs)
        c = np.pi / (np.sqrt(6.0) * spread) if spread > 0 else 1.0
        return c, loc, float(np.exp(np.mean(logs) - _EULER / c))

    # The public methods straight to the four-argument ufuncs, past
    # rv_continuous's generic argument handling, which would cost more than
    # the functions themselves and round (x - loc) / scale beyond range.
    def _direct(self, ufunc, x, args, kwds):
        shapes, loc, scale = self._parse_args(*args, **kwds)
        out = ufunc(x, shapes[0], loc, scale)
        return out[()] if np.ndim(out) == 0 else out

    def pdf(self, x, *args, **kwds):
        return self._direct(dist.frechet_pdf, x, args, kwds)

    def logpdf(self, x, *args, **kwds):
        return self._direct(dist.frechet_logpdf, x, args, kwds)

    def cdf(self, x, *args, **kwds):
        return self._direct(dist.frechet_cdf, x, args, kwds)

    def sf(self, x, *args, **kwds):
        return self._direct(dist.frechet_sf, x, args, kwds)

    def logcdf(self, x, *args, **kwds):
        return self._direct(dist.frechet_logcdf, x, args, kwds)

    def logsf(self, x, *args, **kwds):
        return self._direct(dist.frechet_logsf, x, args, kwds)

    def ppf(self, q, *args, **kwds):
        return self._direct(dist.frechet_ppf, q, args, kwds)

    def isf(self, q, *args, **kwds):
        return self._direct(dist.frechet_isf, q, args, kwds)


frechet = frechet_gen(a=0.0, name="frechet")

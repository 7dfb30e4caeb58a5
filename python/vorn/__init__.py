"""vorn: the type-2 Gumbel (Frechet) distribution, accurate over the whole
binary64 range, with the values of vorn's C library.

    >>> import numpy as np, vorn.cdf, vorn.dist
    >>> vorn.cdf.gumbel2_Q(np.array([1e10]), 2.0, 1.0)    # 1 - P would be 0
    array([1.e-20])
    >>> vorn.cdf.gumbel2_logQ(1e200, 2.0, 1.0)            # Q = 1e-400 underflows
    -921.0340371976183

vorn.cdf holds the tails with the C library's semantics, numpy ufuncs
gumbel2_P, gumbel2_Q and their logarithms gumbel2_logP, gumbel2_logQ;
vorn.dist the whole distribution with its own semantics (density, tails,
their logarithms, quantiles), in the (x, a, b) parameterisation and in the
Frechet one (x, c, loc, scale), and the GEV and GPD (gev_*, gpd_*: x, xi,
loc, scale, with xi as Coles and evd take it); vorn.stats.frechet,
genextreme, genpareto and gumbel_r scipy.stats distributions built on them
(they need SciPy); vorn.capi the scalar functions
as C function pointers, for numba, cffi and ctypes.
"""

import importlib
import importlib.util

from . import cdf, dist
from ._version import __version__

# "from vorn import *" imports vorn.stats only where SciPy is there to
# import it with.
__all__ = ["cdf", "dist", "capi", "__version__"]
if importlib.util.find_spec("scipy") is not None:
    __all__.insert(2, "stats")


def __getattr__(name):
    # vorn.capi imports ctypes and vorn.stats SciPy: loaded when first used.
    # import_module finds a submodule that is imported already in
    # sys.modules, and imports it otherwise, without coming back here.
    if name in ("capi", "stats"):
        return importlib.import_module(f"{__name__}.{name}")
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


def __dir__():
    # vorn.stats is listed where it can be imported, as in __all__.
    return sorted(set(globals()) | {"capi"} | ({"stats"} if "stats" in __all__ else set()))

"""vorn: numerical functions with the values of vorn's C library.

    >>> import numpy as np, vorn.cdf
    >>> vorn.cdf.gumbel2_Q(np.array([1e10]), 2.0, 1.0)    # 1 - P would be 0
    array([1.e-20])
    >>> vorn.cdf.gumbel2_logQ(1e200, 2.0, 1.0)            # Q = 1e-400 underflows
    -921.0340371976183

vorn.cdf.gumbel2_P and vorn.cdf.gumbel2_Q are numpy ufuncs for the lower and
the upper tail of the type-2 Gumbel distribution, P = exp(-b x**-a) and
Q = 1 - P, and vorn.cdf.gumbel2_logP and gumbel2_logQ their logarithms; see
their docstrings.  vorn.capi gives the same functions as C function
pointers, for numba, cffi and ctypes.
"""

from . import cdf
from ._version import __version__

__all__ = ["cdf", "capi", "__version__"]


def __getattr__(name):
    # vorn.capi imports ctypes; loaded when it is first used.
    if name == "capi":
        from . import capi

        return capi
    raise AttributeError(f"module 'vorn' has no attribute {name!r}")

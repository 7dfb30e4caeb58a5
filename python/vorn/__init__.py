"""vorn: numerical functions with the values of vorn's C library.

    >>> import numpy as np, vorn.cdf
    >>> vorn.cdf.gumbel2_Q(np.array([1e10]), 2.0, 1.0)    # 1 - P would be 0
    array([1.e-20])

vorn.cdf.gumbel2_P and vorn.cdf.gumbel2_Q are numpy ufuncs for the lower and
the upper tail of the type-2 Gumbel distribution, P = exp(-b x**-a) and
Q = 1 - P; see their docstrings.
"""

from . import cdf

__version__ = "0.1.0"
__all__ = ["cdf"]

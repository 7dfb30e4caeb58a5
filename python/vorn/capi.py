"""The functions of vorn.cdf as C function pointers, one point per call.

Each is ``double f(double x, double a, double b)``, with the same bits as the
ufunc of the same name, and so as vorn's C library.  They serve code that
calls C directly: numba, cffi, ctypes.

    >>> import ctypes, numba, numpy as np, vorn.capi
    >>> gumbel2_Q = vorn.capi.ctypes_function("gumbel2_Q")
    >>> @numba.njit
    ... def upper_tail(x, a, b):
    ...     out = np.empty_like(x)
    ...     for i in range(x.size):
    ...         out[i] = gumbel2_Q(x[i], a, b)
    ...     return out

numba also finds them through ``vorn.cdf.__pyx_capi__``, as Cython modules
export theirs: ``numba.extending.get_cython_function_address("vorn.cdf",
"gumbel2_Q")`` is ``vorn.capi.address("gumbel2_Q")``.  The pointers stay
valid while vorn.cdf is loaded, which is for as long as the process runs.
"""

import ctypes

from . import cdf

NAMES = ("gumbel2_P", "gumbel2_Q", "gumbel2_logP", "gumbel2_logQ")
SIGNATURE = "double (double, double, double)"

_PyCapsule_GetPointer = ctypes.pythonapi.PyCapsule_GetPointer
_PyCapsule_GetPointer.restype = ctypes.c_void_p
_PyCapsule_GetPointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

#: The C type of every function: ``double (*)(double, double, double)``.
FUNCTION_TYPE = ctypes.CFUNCTYPE(ctypes.c_double, ctypes.c_double, ctypes.c_double, ctypes.c_double)


def address(name: str) -> int:
    """The address of the C function ``name`` (one of NAMES), as an int."""
    if name not in NAMES:
        raise ValueError(f"no C function {name!r} in vorn.cdf; there are {', '.join(NAMES)}")
    return _PyCapsule_GetPointer(cdf.__pyx_capi__[name], SIGNATURE.encode())


def ctypes_function(name: str):
    """The C function ``name`` (one of NAMES) as a ctypes function, which
    Python calls directly and numba's nopython mode calls at C speed."""
    return FUNCTION_TYPE(address(name))

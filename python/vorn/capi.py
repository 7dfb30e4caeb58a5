"""The functions of vorn.cdf and vorn.dist as C function pointers, one point
per call.

Each is ``double f(double x, double a, double b)``, or for the Frechet
functions ``double f(double x, double c, double loc, double scale)`` (the
log probabilities of intervals take lo and hi for x), with the same bits as
the ufunc of the same name.  They serve code that calls C
directly: numba, cffi, ctypes.

    >>> import numba, numpy as np, vorn.capi
    >>> gumbel2_Q = vorn.capi.ctypes_function("gumbel2_Q")
    >>> @numba.njit
    ... def upper_tail(x, a, b):
    ...     out = np.empty(x.shape, dtype=np.float64)
    ...     for i in range(x.size):
    ...         out[i] = gumbel2_Q(x[i], a, b)
    ...     return out
    >>> upper_tail(np.array([1, 10, 100]), 2.0, 1.0)
    array([6.32120559e-01, 9.95016625e-03, 9.99950002e-05])
    >>> upper_tail(np.array([1, 10, 100], dtype=np.float32), 2.0, 1.0)
    array([6.32120559e-01, 9.95016625e-03, 9.99950002e-05])

(The output array is float64 whatever x is: np.empty_like(x) of an integer
or float32 x would be an integer or float32 array.)  numba also finds the functions through the
modules' ``__pyx_capi__``, as Cython modules export theirs:
``numba.extending.get_cython_function_address("vorn.cdf", "gumbel2_Q")`` is
``vorn.capi.address("gumbel2_Q")``.  The pointers stay valid while the
modules are loaded, which is for as long as the process runs.
"""

import ctypes

from . import cdf, dist

_MODULES = {name: module for module in (cdf, dist) for name in module.__pyx_capi__}

#: The names of the functions, in vorn.cdf and vorn.dist.
NAMES = tuple(_MODULES)

#: The C signatures of the functions of three, four and five arguments.
SIGNATURE = "double (double, double, double)"
SIGNATURE4 = "double (double, double, double, double)"
SIGNATURE5 = "double (double, double, double, double, double)"

_PyCapsule_GetPointer = ctypes.pythonapi.PyCapsule_GetPointer
_PyCapsule_GetPointer.restype = ctypes.c_void_p
_PyCapsule_GetPointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

#: The C types of the functions: ``double (*)(double, double, double)``, and
#: with four and five arguments.
FUNCTION_TYPE = ctypes.CFUNCTYPE(ctypes.c_double, ctypes.c_double, ctypes.c_double, ctypes.c_double)
FUNCTION_TYPE4 = ctypes.CFUNCTYPE(ctypes.c_double, ctypes.c_double, ctypes.c_double, ctypes.c_double,
                                  ctypes.c_double)
FUNCTION_TYPE5 = ctypes.CFUNCTYPE(ctypes.c_double, ctypes.c_double, ctypes.c_double, ctypes.c_double,
                                  ctypes.c_double, ctypes.c_double)

_SIGNATURES = {3: SIGNATURE, 4: SIGNATURE4, 5: SIGNATURE5}
_FUNCTION_TYPES = {3: FUNCTION_TYPE, 4: FUNCTION_TYPE4, 5: FUNCTION_TYPE5}


def arity(name: str) -> int:
    """The number of arguments of the C function ``name``: that of the ufunc
    of the same name, 3, 4 or 5."""
    module_of(name)
    return getattr(_MODULES[name], name).nin


def module_of(name: str) -> str:
    """The module whose ``__pyx_capi__`` holds ``name``: vorn.cdf or vorn.dist."""
    if name not in _MODULES:
        raise ValueError(f"no C function {name!r} in vorn.cdf or vorn.dist; there are {', '.join(NAMES)}")
    return _MODULES[name].__name__


def address(name: str) -> int:
    """The address of the C function ``name`` (one of NAMES), as an int."""
    module_of(name)
    return _PyCapsule_GetPointer(_MODULES[name].__pyx_capi__[name], _SIGNATURES[arity(name)].encode())


def ctypes_function(name: str):
    """The C function ``name`` (one of NAMES) as a ctypes function, which
    Python calls directly and numba's nopython mode calls at C speed."""
    return _FUNCTION_TYPES[arity(name)](address(name))

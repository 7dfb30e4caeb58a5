"""Shared fixtures: the C library built from the repository's sources, the
platform's C math functions, and the committed reference data."""

import ctypes
import ctypes.util
import os
import pathlib
import shutil
import subprocess
import tomllib

import numpy as np
import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
MODES = ("nearest", "upward", "downward", "toward-zero")

#: The table of the distributions' functions and families the bindings are
#: made from: the ufuncs' suffixes, what each function's first argument is
#: (FIRST: x, p, q, log_p or log_q), and the families' names.
TABLE = tomllib.loads((ROOT / "table" / "functions.toml").read_text(encoding="utf-8"))
FUNCTIONS = tuple(f["python"] for f in TABLE["function"])
FIRST = {f["python"]: f["first"] for f in TABLE["function"]}
FAMILIES = tuple(f["name"] for f in TABLE["family"])


class CLibrary:
    """vorn_cdf_gumbel2_P and _Q as the C library computes them, and the
    log-scale tails as the library's headers do, point by point over arrays."""

    def __init__(self, path):
        self._lib = ctypes.CDLL(str(path))
        pointer = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS")
        for name in ("vorn_test_P", "vorn_test_Q", "vorn_test_logP", "vorn_test_logQ"):
            fn = getattr(self._lib, name)
            fn.argtypes = [ctypes.c_size_t, pointer, pointer, pointer, pointer]
            fn.restype = None
        self._lib.vorn_test_call.argtypes = [ctypes.c_char_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_void_p),
                                             pointer]
        self._lib.vorn_test_call.restype = ctypes.c_int
        self._lib.vorn_test_set_rounding.argtypes = [ctypes.c_int]
        self._lib.vorn_test_set_rounding.restype = ctypes.c_int

    def _call(self, fn, x, a, b):
        x, a, b = (np.ascontiguousarray(v, dtype=np.float64) for v in np.broadcast_arrays(x, a, b))
        out = np.empty_like(x)
        fn(x.size, x, a, b, out)
        return out

    def P(self, x, a, b):
        return self._call(self._lib.vorn_test_P, x, a, b)

    def Q(self, x, a, b):
        return self._call(self._lib.vorn_test_Q, x, a, b)

    def logP(self, x, a, b):
        return self._call(self._lib.vorn_test_logP, x, a, b)

    def logQ(self, x, a, b):
        return self._call(self._lib.vorn_test_logQ, x, a, b)

    def call(self, name, *args):
        """The C++ API's function of the ufunc ``name`` (of vorn.dist: gev_logsf,
        frechet_loginterval, ...) at each point, one scalar call a point."""
        arrays = [np.ascontiguousarray(v, dtype=np.float64) for v in np.broadcast_arrays(*args)]
        out = np.empty_like(arrays[0])
        pointers = (ctypes.c_void_p * len(arrays))(*(a.ctypes.data for a in arrays))
        assert self._lib.vorn_test_call(name.encode(), out.size, pointers, out) == 0, f"no function {name}"
        return out

    def gumbel2(self, name, x, a, b):
        """vorn::gumbel2's function of the ufunc suffix ``name`` at each point."""
        if name in ("P", "Q", "logP", "logQ"):
            return getattr(self, name)(x, a, b)
        return self.call(f"gumbel2_{name}", x, a, b)

    def frechet(self, name, x, c, loc, s):
        """vorn::frechet's function of the ufunc suffix ``name`` at each point."""
        return self.call(f"frechet_{name}", x, c, loc, s)

    def log_interval(self, lo, hi, *params, probability=False):
        """vorn::gumbel2::log_interval(lo, hi, a, b), or vorn::frechet's of
        (lo, hi, c, loc, s), at each point (probability: their interval)."""
        family = "frechet" if len(params) == 3 else "gumbel2"
        return self.call(f"{family}_{'interval' if probability else 'loginterval'}", lo, hi, *params)

    def set_rounding(self, mode):
        assert self._lib.vorn_test_set_rounding(MODES.index(mode)) == 0


class _MathLibrary:
    """The platform's C math functions (exp, pow, log, ...) point by point.

    These are the calls the formula's functions make.  numpy's own ufuncs
    np.exp, np.power, np.log and the rest are not: where the processor has
    the units for it (AVX-512 on x86-64), numpy evaluates them with
    vectorised routines of its own, a few ulps from the C library's, so no
    test takes the bits it expects from them."""

    def __init__(self):
        self._lib = ctypes.CDLL(ctypes.util.find_library("m") or None)

    def __getattr__(self, name):
        fn = getattr(self._lib, name)
        fn.restype = ctypes.c_double

        def pointwise(*args):
            fn.argtypes = [ctypes.c_double] * len(args)
            arrays = np.broadcast_arrays(*(np.asarray(v, dtype=np.float64) for v in args))
            values = [fn(*point) for point in zip(*(v.ravel().tolist() for v in arrays))]
            return np.array(values, dtype=np.float64).reshape(arrays[0].shape)

        return pointwise


#: libm.exp(x), libm.pow(x, a), ...: the C library's values over arrays.
libm = _MathLibrary()


@pytest.fixture(scope="session")
def clib(tmp_path_factory):
    """The library's C++ source and C loops around it, and the log-scale
    tails' header with loops of its own, compiled as one shared object with
    the machine's compilers (CC and CXX, or cc and c++), from the repository
    whatever vorn package is installed."""
    cc = os.environ.get("CC") or shutil.which("cc")
    cxx = os.environ.get("CXX") or shutil.which("c++")
    if not cc or not cxx:
        pytest.skip("no C and C++ compiler to build the C library with")
    out = tmp_path_factory.mktemp("clib")
    include = ROOT / "include"
    here = pathlib.Path(__file__).parent
    cxx_flags = [cxx, "-std=c++17", "-O2", "-fPIC", "-fno-exceptions", "-I", str(include)]
    subprocess.run(cxx_flags + ["-c", str(ROOT / "src" / "gumbel2.cpp"), "-o", str(out / "gumbel2.o")],
                   check=True)
    subprocess.run(cxx_flags + ["-c", str(here / "reference_api.cpp"), "-o", str(out / "reference_api.o")], check=True)
    subprocess.run([cc, "-std=c99", "-O2", "-fPIC", "-I", str(include), "-c", str(here / "reference.c"), "-o",
                    str(out / "reference.o")], check=True)
    subprocess.run([cxx, "-shared", "-o", str(out / "libreference.so"), str(out / "gumbel2.o"),
                    str(out / "reference_api.o"), str(out / "reference.o"), "-lm"], check=True)
    lib = CLibrary(out / "libreference.so")
    yield lib
    lib.set_rounding("nearest")


def _load_reference():
    path = ROOT / "tests" / "data" / "gumbel2_reference.txt"
    columns = None
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("# group"):
                columns = line[2:].split()
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split()
            rows.append([fields[0]] + [float.fromhex(v) for v in fields[1:]])
    data = {name: np.array([r[i] for r in rows], dtype=np.float64) for i, name in enumerate(columns) if i > 0}
    data["group"] = np.array([r[0] for r in rows])
    return data


@pytest.fixture(scope="session")
def reference():
    """The columns of tests/data/gumbel2_reference.txt, by name."""
    return _load_reference()


@pytest.fixture
def rounding(clib):
    """Sets a rounding mode for one test and restores rounding to nearest."""
    yield clib.set_rounding
    clib.set_rounding("nearest")

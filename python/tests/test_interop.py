"""The package as other tools use it: the C function pointers (ctypes,
numba), dask.distributed with process workers, xarray, the benchmark's
direct loop and the package's version."""

import ctypes
import importlib
import pathlib
import re
import subprocess
import sys

import numpy as np
import pytest

import vorn
import vorn.capi
import vorn.cdf
import vorn.dist
from conftest import ROOT
from test_cdf import UFUNCS, same_bits, special_values


def test_version_is_the_projects():
    cmake_lists = ROOT / "CMakeLists.txt"
    if not cmake_lists.exists():
        pytest.skip("no repository to read the version from")
    version = re.search(r"project\(vorn\s+VERSION\s+([0-9.]+)", cmake_lists.read_text()).group(1)
    assert vorn.__version__ == version


def test_c_functions_are_the_ufuncs():
    """Each pointer, called through ctypes, gives the ufunc's bits, special
    values included; an unknown name is refused."""
    inputs = [special_values(300, seed) for seed in (7, 8, 9, 10, 11)]
    assert len(vorn.capi.NAMES) == len(vorn.cdf.__pyx_capi__) + len(vorn.dist.__pyx_capi__)
    for name in vorn.capi.NAMES:
        fn = vorn.capi.ctypes_function(name)
        args = inputs[:vorn.capi.arity(name)]
        ufunc = getattr(importlib.import_module(vorn.capi.module_of(name)), name)
        with np.errstate(all="ignore"):
            want = ufunc(*args)
        got = np.array([fn(*point) for point in zip(*(v.tolist() for v in args))])
        assert same_bits(got, want)[0], name
    with pytest.raises(ValueError, match="no C function"):
        vorn.capi.address("gumbel2_R")


@pytest.mark.parametrize("form", ["import vorn; vorn.capi.address('gumbel2_Q')",
                                  "from vorn import capi; capi.address('gumbel2_Q')",
                                  "from vorn import *; capi.address('gumbel2_Q')",
                                  "import vorn.capi; vorn.capi.address('gumbel2_Q')",
                                  "import vorn; vorn.stats.frechet.sf(2.0, 1.0)",
                                  "from vorn import stats; stats.frechet.sf(2.0, 1.0)"])
def test_every_import_form(form):
    # Each in a process of its own, where nothing is imported yet.
    subprocess.run([sys.executable, "-c", form], check=True, capture_output=True)


def test_the_numba_example_of_the_docs():
    pytest.importorskip("numba")
    import doctest

    failures, tried = doctest.testmod(vorn.capi, optionflags=doctest.NORMALIZE_WHITESPACE)
    assert tried >= 5 and failures == 0


def test_numba_calls_the_c_functions():
    numba = pytest.importorskip("numba")
    from numba.extending import get_cython_function_address

    for name in vorn.capi.NAMES:
        assert get_cython_function_address(vorn.capi.module_of(name), name) == vorn.capi.address(name)
    upper = vorn.capi.ctypes_function("gumbel2_Q")
    log_upper = vorn.capi.ctypes_function("gumbel2_logQ")

    @numba.njit
    def both(x, a, b):
        q = np.empty_like(x)
        lq = np.empty_like(x)
        for i in range(x.size):
            q[i] = upper(x[i], a, b)
            lq[i] = log_upper(x[i], a, b)
        return q, lq

    @numba.vectorize(["float64(float64, float64, float64)"])
    def upper_vectorized(x, a, b):
        return upper(x, a, b)

    x = np.logspace(-3, 250, 5001)
    q, lq = both(x, 2.0, 1.0)
    with np.errstate(all="ignore"):
        assert same_bits(q, vorn.cdf.gumbel2_Q(x, 2.0, 1.0))[0]
        assert same_bits(lq, vorn.cdf.gumbel2_logQ(x, 2.0, 1.0))[0]
        assert same_bits(upper_vectorized(x, 2.0, 1.0), vorn.cdf.gumbel2_Q(x, 2.0, 1.0))[0]


def test_dask_distributed_process_workers():
    """The ufuncs pickle by name, so process workers import vorn themselves
    and compute the chunks with the same bits."""
    distributed = pytest.importorskip("distributed")
    da = pytest.importorskip("dask.array")
    x = np.logspace(-2, 12, 20_000)
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster:
        with distributed.Client(cluster) as client:
            lazy = vorn.cdf.gumbel2_Q(da.from_array(x, chunks=2_500), 2.0, 1.0)
            got = client.compute(lazy).result()
            log_lazy = vorn.cdf.gumbel2_logP(da.from_array(x, chunks=2_500), 2.0, 1.0)
            log_got = client.compute(log_lazy).result()
            workers = client.run(lambda: __import__("os").getpid())
    assert len(set(workers.values())) == 2
    assert same_bits(got, vorn.cdf.gumbel2_Q(x, 2.0, 1.0))[0]
    assert same_bits(log_got, vorn.cdf.gumbel2_logP(x, 2.0, 1.0))[0]


def test_xarray_apply_ufunc_keeps_coordinates():
    xr = pytest.importorskip("xarray")
    pytest.importorskip("dask.array")
    x = xr.DataArray(np.logspace(-1, 10, 12).reshape(3, 4), dims=("site", "level"),
                     coords={"site": ["a", "b", "c"], "level": [1, 2, 3, 4]}, name="x").chunk({"site": 1})
    shape = xr.DataArray([0.5, 1.0, 2.0], dims="site", coords={"site": ["a", "b", "c"]})
    q = xr.apply_ufunc(vorn.cdf.gumbel2_Q, x, shape, 1.5, dask="parallelized", output_dtypes=[np.float64])
    assert q.chunks is not None  # still lazy
    q = q.compute()
    assert q.dims == ("site", "level")
    assert list(q.coords["site"].values) == ["a", "b", "c"] and list(q.coords["level"].values) == [1, 2, 3, 4]
    want = vorn.cdf.gumbel2_Q(x.values, shape.values[:, None], 1.5)
    assert same_bits(q.values, want)[0]


@pytest.mark.parametrize("name", ["_blocked_P", "_blocked_Q"])
def test_blocked_loop_refuses_arrays_it_cannot_read(name):
    blocked = getattr(vorn.cdf, name)
    x = np.array([2.0, 3.0])
    out = np.empty(2)
    blocked(x, x, x, out)
    ufunc = UFUNCS[name[-1]]
    assert same_bits(out, ufunc(x, x, x))[0]
    swapped = x.astype(">f8" if np.little_endian else "<f8")
    with pytest.raises(ValueError, match="byte order"):
        blocked(swapped, x, x, out)
    raw = np.zeros(2 * 8 + 1, dtype=np.uint8)
    unaligned = raw[1:].view(np.float64)
    assert not unaligned.flags.aligned
    with pytest.raises(ValueError, match="aligned"):
        blocked(x, x, x, unaligned)
    with pytest.raises(ValueError, match="contiguous"):
        blocked(np.arange(4.0)[::2], x, x, out)
    with pytest.raises(TypeError, match="float64"):
        blocked(x.astype(np.float32), x, x, out)


def test_positional_arguments_only():
    """numpy ufuncs take their inputs by position, as the stub says."""
    with pytest.raises(TypeError):
        vorn.cdf.gumbel2_Q(1.0, a=1.0, b=1.0)


def test_where_leaves_the_other_elements_of_out_alone():
    out = np.full(4, -7.0)
    vorn.cdf.gumbel2_P(np.array([0.5, 1.0, 2.0, 4.0]), 1.0, 1.0, out=out, where=np.array([True, False, True, False]))
    assert out[1] == -7.0 and out[3] == -7.0 and out[0] == vorn.cdf.gumbel2_P(0.5, 1.0, 1.0)


def test_ctypes_sees_no_exported_symbol_of_the_library():
    """The extension exports its init function only: the C functions are
    reached through the capsules, not by name."""
    lib = ctypes.CDLL(vorn.cdf.__file__)
    for name in ("vorn_cdf_gumbel2_P", "scalar_P", "gumbel2_P"):
        assert not hasattr(lib, name), name
    assert hasattr(lib, "PyInit_cdf")
    assert pathlib.Path(vorn.cdf.__file__).exists()

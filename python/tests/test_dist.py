"""vorn.dist: each ufunc is the C++ API's function bit for bit, at points
over the whole range and at special values, in every rounding mode (the
C++ tests hold those to MPFR's values and their semantics); the ufunc
machinery around them (broadcasting, dtypes, errstate, dask); and the
answers the formulas a numpy user would write miss."""

import math
import os
import subprocess
import sys

import numpy as np
import pytest

import vorn.cdf
import vorn.dist as d

from conftest import FIRST, FUNCTIONS, MODES


def points(n, seed):
    """x log-uniform over [1e-300, 1e300] with special values among them, a
    and b over wide ranges with invalid ones; probabilities and their logs
    for the quantiles."""
    rng = np.random.default_rng(seed)
    x = 10.0 ** rng.uniform(-300, 300, n)
    a = 10.0 ** rng.uniform(-2, 2, n)
    b = 10.0 ** rng.uniform(-100, 100, n)
    special = np.array([0.0, -0.0, -1.0, np.inf, -np.inf, np.nan, 5e-324, 1.7976931348623157e308])
    x[: special.size] = special
    a[special.size: 2 * special.size] = special
    b[2 * special.size: 3 * special.size] = special
    p = rng.uniform(0, 1, n)
    p[:6] = [0.0, 1.0, -0.5, 1.5, np.nan, 5e-324]
    lp = -(10.0 ** rng.uniform(-30, 30, n))
    lp[:4] = [0.0, -np.inf, 0.5, np.nan]
    return x, a, b, p, lp


def first_of(name, x, p, lp):
    return {"x": x, "p": p, "q": p, "log_p": lp, "log_q": lp}[FIRST[name]]


@pytest.mark.parametrize("mode", MODES)
def test_ufuncs_are_the_cpp_functions(clib, rounding, mode):
    x, a, b, p, lp = points(3000, 1)
    loc = np.where(np.arange(x.size) % 3 == 0, 0.0, -(10.0 ** np.linspace(-5, 5, x.size)))
    rounding(mode)
    with np.errstate(all="ignore"):
        for name in FUNCTIONS:
            v = first_of(name, x, p, lp)
            got = getattr(d, "gumbel2_" + name)(v, a, b)
            want = clib.gumbel2(name, v, a, b)
            np.testing.assert_array_equal(got.view(np.uint64), want.view(np.uint64), err_msg=f"gumbel2_{name}, {mode}")
            got = getattr(d, "frechet_" + name)(v, a, loc, b)
            want = clib.frechet(name, v, a, loc, b)
            np.testing.assert_array_equal(got.view(np.uint64), want.view(np.uint64), err_msg=f"frechet_{name}, {mode}")


def test_tails_within_an_ulp_of_mpfr(reference):
    """The tails at the reference points: the exact value rounded down or
    up, that is, within an ulp of it (a subnormal within a subnormal
    spacing).  The formula's ufuncs of vorn.cdf, on the math library, are
    not held to that."""
    x, a, b = reference["x"], reference["a"], reference["b"]
    valid = (x > 0) & (a > 0) & (b > 0) & np.isfinite(x) & np.isfinite(a) & np.isfinite(b)
    x, a, b = x[valid], a[valid], b[valid]
    for name, column in (("cdf", "P"), ("sf", "Q"), ("logcdf", "logP"), ("logsf", "logQ")):
        with np.errstate(over="ignore"):  # log tails beyond -2^1024 at some points
            got = getattr(d, "gumbel2_" + name)(x, a, b)
        down, up = reference[column + "_down"][valid], reference[column + "_up"][valid]
        faithful = (got == down) | (got == up)
        assert faithful.all(), (name, x[~faithful][:3], got[~faithful][:3])


def test_semantics():
    # Invalid parameters: NaN, silently (as scipy.special's functions).
    with np.errstate(all="raise"):
        assert np.isnan(d.gumbel2_pdf(2.0, -1.0, 1.0))
        assert np.isnan(d.gumbel2_cdf(2.0, 1.0, np.inf))
        assert np.isnan(d.frechet_sf(2.0, 1.0, np.inf, 1.0))
        assert np.isnan(d.gumbel2_ppf(1.5, 2.0, 1.0))
        assert np.isnan(d.gumbel2_ppf_from_log(0.5, 2.0, 1.0))
    # Outside the support, the limits; the quantiles' ends.
    np.testing.assert_array_equal(d.gumbel2_cdf([-1.0, 0.0, np.inf], 2.0, 1.0), [0.0, 0.0, 1.0])
    np.testing.assert_array_equal(d.gumbel2_logsf([-1.0, np.inf], 2.0, 1.0), [0.0, -np.inf])
    np.testing.assert_array_equal(d.gumbel2_pdf([-1.0, 0.0, np.inf], 2.0, 1.0), [0.0, 0.0, 0.0])
    np.testing.assert_array_equal(d.gumbel2_ppf([0.0, 1.0], 2.0, 1.0), [0.0, np.inf])
    np.testing.assert_array_equal(d.gumbel2_isf([0.0, 1.0], 2.0, 1.0), [np.inf, 0.0])
    np.testing.assert_array_equal(d.frechet_ppf([0.0, 1.0], 2.0, -3.0, 1.0), [-3.0, np.inf])


def test_where_the_formulas_fail():
    with np.errstate(all="ignore"):
        # The upper tail where x^a overflows, and where 1 - P is 0.
        assert d.gumbel2_sf(1e7, 50.0, 100.0 ** 50) == pytest.approx(1e-250, rel=1e-15)
        assert -math.expm1(-(100.0 ** 50) / math.inf) == 0.0  # 1e7 ** 50 overflows
        assert d.gumbel2_cdf(1e155, 2.0, 1e300) == pytest.approx(math.exp(-1e-10), rel=1e-15)
        # The log density where the density underflows.
        assert d.gumbel2_logpdf(1e200, 2.0, 1.0) == pytest.approx(math.log(2.0) - 600 * math.log(10.0), rel=1e-15)
        # The quantile where b / w overflows.
        assert d.gumbel2_ppf_from_log(-1e-300, 3.0, 1e300) == pytest.approx(1e200, rel=1e-15)
        # The Frechet log tails where (x - loc) / scale overflows or underflows.
        assert d.frechet_logsf(1e300, 0.05, 0.0, 1e-10) == pytest.approx(-0.05 * 310 * math.log(10.0), rel=1e-14)
        assert d.frechet_logcdf(1e-300, 0.1, 0.0, 1e30) == pytest.approx(-1e33, rel=1e-14)


def test_ufunc_machinery():
    x = np.array([[0.5, 1.0, 2.0]])
    a = np.array([[1.0], [2.0]])
    out = np.full((2, 3), -1.0)
    r = d.gumbel2_sf(x, a, 1.0, out=out)
    assert r is out and out.shape == (2, 3)
    np.testing.assert_array_equal(out[1], d.gumbel2_sf(x[0], 2.0, 1.0))
    # float32 gives float32 and integers float64, with numpy's own rules
    # for mixing them with Python numbers; a scalar gives a scalar.
    assert d.gumbel2_pdf(np.array([2.0], dtype=np.float32), 2, 1).dtype == np.float32
    assert d.gumbel2_pdf(np.float32(2.0), np.float32(2), np.float32(1)).dtype == np.float32
    assert d.gumbel2_pdf(np.float32(2.0), 2, 1).dtype == np.arctan2(np.float32(2.0), 2).dtype
    assert d.gumbel2_pdf(np.arange(1, 4), 2, 1).dtype == np.float64
    assert isinstance(d.gumbel2_ppf(0.5, 2.0, 1.0), float)
    assert d.frechet_cdf(np.arange(1, 4), 2, 0, 1).dtype == np.float64
    # where=: the other elements of out are left alone.
    out = np.full(3, 7.0)
    d.gumbel2_logcdf([1.0, 2.0, 3.0], 2.0, 1.0, out=out, where=[True, False, True])
    assert out[1] == 7.0
    # long double and complex are refused rather than rounded silently, with
    # a message that says what to do.
    for wide in (np.array([1.0], dtype=np.longdouble), np.array([1.0 + 0j]), 1j):
        with pytest.raises(TypeError, match="cast it to float64 first"):
            d.gumbel2_pdf(wide, 2.0, 1.0)
        with pytest.raises(TypeError, match="cast it to float64 first"):
            vorn.cdf.gumbel2_Q(2.0, wide, 1.0)
    assert d.gumbel2_pdf.nin == 3 and d.frechet_pdf.nin == 4
    # numpy's signature names the inputs x1, x2, x3; the docstring says
    # which is which.
    assert "x1 : array_like\n    x," in d.gumbel2_pdf.__doc__
    assert "x2, x3, x4 : array_like\n    c, loc and scale" in d.frechet_pdf.__doc__


def test_floating_point_errors_follow_errstate():
    # An overflowing log P raises overflow, as numpy's own ufuncs report it.
    with np.errstate(over="raise"):
        with pytest.raises(FloatingPointError):
            d.gumbel2_logcdf(1e-200, 2.0, 1.0)
    with np.errstate(all="raise"):
        d.gumbel2_logcdf(1e-200, 1.5, 1.0)  # finite, -1e300: nothing raised


def test_dask_arrays_stay_lazy():
    da = pytest.importorskip("dask.array")
    x = da.from_array(10.0 ** np.linspace(-3, 3, 1000), chunks=100)
    lazy = d.frechet_logsf(x, 2.0, 0.0, 1.5)
    assert isinstance(lazy, da.Array)
    np.testing.assert_array_equal(lazy.compute(), d.frechet_logsf(x.compute(), 2.0, 0.0, 1.5))


def _ufuncs():
    return [getattr(vorn.cdf, n) for n in ("gumbel2_P", "gumbel2_Q", "gumbel2_logP", "gumbel2_logQ")] + [
        getattr(d, n) for n in dir(d) if n.startswith(("gumbel2_", "frechet_"))]


@pytest.mark.parametrize("ufunc", _ufuncs(), ids=lambda u: u.__name__)
def test_float32_is_float64_rounded_once(ufunc):
    """Each ufunc's float32 loop: the float64 loop's value at the float32
    inputs, rounded once to float32, over the whole range (overflow to inf
    and underflow to 0 and the subnormals included)."""
    rng = np.random.default_rng(32)
    n = 2000
    args = [(10.0 ** rng.uniform(-45, 38, n)).astype(np.float32) for _ in range(ufunc.nin)]
    if ufunc.__name__.endswith(("ppf", "isf")):
        args[0] = rng.uniform(0, 1, n).astype(np.float32)
    if ufunc.__name__.endswith("from_log"):
        args[0] = -args[0]
    if ufunc.__name__.endswith("interval"):
        args[1] = args[0] * np.float32(1.5)
    if ufunc.nin == 4 and ufunc.__name__.startswith("frechet_"):
        args[2] = -args[2] * np.float32(0.5)  # loc
    if ufunc.nin == 5:
        args[3] = -args[3] * np.float32(0.5)
    args[0][:4] = [0.0, np.inf, np.nan, 1.0]
    with np.errstate(all="ignore"):
        got = ufunc(*args)
        want = ufunc(*(a.astype(np.float64) for a in args)).astype(np.float32)
        forced = ufunc(*(a.astype(np.float64) for a in args), dtype=np.float32)
    assert got.dtype == np.float32 and forced.dtype == np.float32
    np.testing.assert_array_equal(got.view(np.uint32), want.view(np.uint32))
    np.testing.assert_array_equal(forced.view(np.uint32), want.view(np.uint32))


@pytest.mark.parametrize("mode", MODES)
def test_loginterval_is_the_cpp_function(clib, rounding, mode):
    rng = np.random.default_rng(33)
    n = 3000
    lo = 10.0 ** rng.uniform(-300, 300, n)
    hi = np.where(rng.uniform(size=n) < 0.5, lo * (1 + 10.0 ** rng.uniform(-16, 2, n)), np.nextafter(lo, np.inf))
    a = 10.0 ** rng.uniform(-2, 2, n)
    b = 10.0 ** rng.uniform(-100, 100, n)
    loc = np.where(np.arange(n) % 3 == 0, 0.0, -(10.0 ** rng.uniform(-5, 5, n)))
    special = np.array([0.0, -1.0, np.inf, -np.inf, np.nan])
    lo[:5], hi[5:10], a[10:15], b[15:20] = special, special, special, special
    lo[20:25] = hi[20:25]  # lo = hi
    lo[25:30], hi[25:30] = hi[25:30], lo[25:30] * 0.5  # lo > hi
    rounding(mode)
    with np.errstate(all="ignore"):
        for p, g, f in ((False, d.gumbel2_loginterval, d.frechet_loginterval),
                        (True, d.gumbel2_interval, d.frechet_interval)):
            want = clib.log_interval(lo, hi, a, b, probability=p)
            np.testing.assert_array_equal(g(lo, hi, a, b).view(np.uint64), want.view(np.uint64))
            want = clib.log_interval(lo, hi, a, loc, b, probability=p)
            np.testing.assert_array_equal(f(lo, hi, a, loc, b).view(np.uint64), want.view(np.uint64))


def test_loginterval_where_the_tails_have_no_digits():
    # P(1e151) - P(1e150) is 0 in binary64, and log(1e-300 - 1e-302) is
    # -690.7855782340672.
    assert d.frechet_cdf(1e151, 2.0, 0.0, 1.0) - d.frechet_cdf(1e150, 2.0, 0.0, 1.0) == 0.0
    assert d.frechet_loginterval(1e150, 1e151, 2.0, 0.0, 1.0) == pytest.approx(-690.7855782340672, rel=1e-15)
    assert d.gumbel2_loginterval(1e150, 1e151, 2.0, 1.0) == pytest.approx(-690.7855782340672, rel=1e-15)
    with np.errstate(all="raise"):  # the limits and NaNs raise nothing
        np.testing.assert_array_equal(d.gumbel2_loginterval([1.0, 2.0, 0.0], [1.0, 1.0, 1.0], 2.0, 1.0),
                                      [-np.inf, np.nan, d.gumbel2_logcdf(1.0, 2.0, 1.0)])


def test_pandas_keeps_its_index_through_a_ufunc():
    pd = pytest.importorskip("pandas")
    x = pd.Series([1.0, 2.0, 3.0], index=[10, 11, 12])
    q = d.frechet_sf(x, 2.0, 0.0, 1.0)
    assert isinstance(q, pd.Series) and list(q.index) == [10, 11, 12]
    assert q[11] == d.frechet_sf(2.0, 2.0, 0.0, 1.0)


def _in_child(code, **env):
    """What a child interpreter prints, and its stderr, with env set."""
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                            env={**os.environ, **env})
    return result.stdout.strip(), result.stderr


def test_vector_unit_and_vorn_simd():
    """The ufuncs run on the widest unit the processor has; VORN_SIMD caps
    it, an unknown name is reported once on stderr and ignored, and the
    unit never changes the bits."""
    code = ("import numpy as np, vorn.dist as d; x = 10.0 ** np.linspace(-300, 300, 4001); "
            "v = d.gumbel2_logsf(x, 2.5, 3.0); d.gumbel2_cdf(x, 2.5, 3.0); "
            "print(d.vector_unit(), v.view(np.uint64).sum() % 1000003)")
    best, digest = _in_child(code, VORN_SIMD="")[0].split()
    assert best in ("avx512", "avx2", "sse2", "neon", "scalar")
    for unit in ("scalar", "baseline", best):
        got, got_digest = _in_child(code, VORN_SIMD=unit)[0].split()
        assert got == unit or unit == "baseline"
        assert got_digest == digest, unit
    out, err = _in_child(code, VORN_SIMD="warp-drive")
    assert out.split() == [best, digest]
    assert err.count("VORN_SIMD=warp-drive") == 1

"""vorn.cdf's ufuncs: the C library's values bit for bit, and the log-scale
tails' as the library's headers compute them, their accuracy, and the
behaviour numpy users expect of a ufunc."""

import platform

import numpy as np
import pytest

import vorn.cdf
from conftest import MODES, ROOT, libm

UFUNCS = {"P": vorn.cdf.gumbel2_P, "Q": vorn.cdf.gumbel2_Q, "logP": vorn.cdf.gumbel2_logP,
          "logQ": vorn.cdf.gumbel2_logQ}


def same_bits(got, want):
    """Identical bit patterns: -0 differs from +0, and NaNs by their sign and
    payload (the ufuncs and the C functions run the same code)."""
    got, want = np.broadcast_arrays(np.asarray(got, dtype=np.float64), np.asarray(want, dtype=np.float64))
    same = got.view(np.uint64) == want.view(np.uint64)
    return bool(same.all()), np.flatnonzero(~same.ravel())[:5]


def special_values(n, seed):
    """Doubles drawn from a mix of classes, each common: NaNs with payloads
    (quiet and signalling), infinities, signed zeros, subnormals, +-1, small
    integers, huge, tiny and moderate numbers."""
    rng = np.random.default_rng(seed)
    r = rng.integers(0, 2**63, size=n, dtype=np.uint64) * np.uint64(2) + rng.integers(0, 2, size=n, dtype=np.uint64)
    sign = rng.integers(0, 2, size=n, dtype=np.uint64) << np.uint64(63)
    mantissa = r & np.uint64(0x000FFFFFFFFFFFFF)
    kind = rng.integers(0, 11, size=n)
    bits = np.select(
        [kind == 0, kind == 1, kind == 2, kind == 3, kind == 4, kind == 5, kind == 6, kind == 8, kind == 9],
        [
            r,                                                                       # anything
            sign | np.uint64(0x7FF8000000000000) | (mantissa >> np.uint64(1)),       # quiet NaN
            sign | np.uint64(0x7FF0000000000000) | (mantissa >> np.uint64(2)) | np.uint64(1),  # signalling
            sign | np.uint64(0x7FF0000000000000),                                    # infinity
            sign,                                                                    # signed zero
            sign | mantissa,                                                         # subnormal
            sign | np.uint64(0x3FF0000000000000),                                    # +-1
            sign | np.uint64(0x7FE0000000000000) | mantissa,                         # huge
            sign | np.uint64(0x0010000000000000) | mantissa,                         # tiny normal
        ],
        default=(mantissa | (np.uint64(0x3F0) + (r % np.uint64(32))) << np.uint64(52)),  # moderate
    )
    values = bits.view(np.float64).copy()
    small = kind == 7
    values[small] = rng.integers(-32, 32, size=int(small.sum())).astype(np.float64)  # small integers
    return values


@pytest.mark.parametrize("mode", MODES)
def test_reference_points_bit_for_bit(clib, reference, rounding, mode):
    x, a, b = reference["x"], reference["a"], reference["b"]
    rounding(mode)
    for tail, ufunc in UFUNCS.items():
        with np.errstate(all="ignore"):
            same, where = same_bits(ufunc(x, a, b), getattr(clib, tail)(x, a, b))
        assert same, f"{tail}, rounding {mode}: first differences at {where}"


@pytest.mark.parametrize("mode", MODES)
def test_special_values_bit_for_bit(clib, rounding, mode):
    # 5003 points, not a multiple of the loop's blocks, as strided views of
    # wider arrays, and x = 0 in among the rest.
    n = 5003
    x, a, b = (special_values(2 * n, seed)[::2] for seed in (1, 2, 3))
    x[::7] = 0.0
    assert not x.flags.c_contiguous
    rounding(mode)
    for tail, ufunc in UFUNCS.items():
        with np.errstate(all="ignore"):
            got = ufunc(x, a, b)
        same, where = same_bits(got, getattr(clib, tail)(x, a, b))
        assert same, f"{tail}, rounding {mode}: first differences at {where}"
        at_zero = {"P": 0.0, "Q": 1.0, "logP": -np.inf, "logQ": 0.0}[tail]
        assert same_bits(got[::7], at_zero)[0], f"{tail} at x = 0"


@pytest.mark.parametrize("zeros", [(), (0,), (255,), (256,), (100, 101, 600), (767,), tuple(range(256, 512))],
                         ids=["none", "first", "end-of-block", "start-of-block", "scattered", "last", "whole-block"])
def test_contiguous_blocks_with_zeros(clib, zeros):
    # Contiguous arrays of three blocks, a zero x at the places where the
    # loop over a block changes course: the block's first point, its last,
    # a block of zeros, and blocks without one beside those with.
    n = 3 * 256
    rng = np.random.default_rng(7)
    x = 10.0 ** rng.uniform(-3, 3, n)
    a = rng.uniform(0.2, 5, n)
    b = rng.uniform(0.2, 5, n)
    x[list(zeros)] = -0.0
    assert x.flags.c_contiguous
    for tail, ufunc in UFUNCS.items():
        same, where = same_bits(ufunc(x, a, b), getattr(clib, tail)(x, a, b))
        assert same, f"{tail}, zeros at {zeros[:3]}: first differences at {where}"


def math_library_row():
    """This platform's distances of the math functions to nearest (pow, exp,
    expm1, log, log1p, ...), from the C tests' table, by the names of its
    header line."""
    machine = {"AMD64": "x86_64", "arm64": "aarch64"}.get(platform.machine(), platform.machine())
    key = f"{machine}-{'glibc' if platform.libc_ver()[0] == 'glibc' else 'unknown'}"
    names = None
    with open(ROOT / "tests" / "data" / "mathlib_ulps.txt") as f:
        for line in f:
            fields = line.split()
            if fields[:3] == ["#", "platform", "mode"]:
                names = fields[3:]
            elif names and len(fields) == 2 + len(names) and fields[0] == key and fields[1] == "nearest":
                return dict(zip(names, map(float, fields[2:])))
    assert names, "mathlib_ulps.txt has no '# platform mode ...' header line"
    pytest.skip(f"no measured math library row for {key}")


def test_accuracy_bound_to_nearest(reference):
    """The C accuracy test's bound (tests/accuracy_test.cpp), worked out here
    again, holds for the ufuncs' values at every point with x^a in range."""
    d = math_library_row()
    u, t, p_exact, q_exact = (reference[k] for k in ("u", "t", "P", "Q"))
    in_range = (u != 0) & np.isfinite(u)
    u, t, p_exact, q_exact = np.abs(u[in_range]), np.abs(t[in_range]), p_exact[in_range], q_exact[in_range]
    with np.errstate(all="ignore"):
        du = (d["pow"] + 0.5) * np.spacing(u)
        spread = du + u * 2.0**-53
        below = np.where(u - du > 0, t * (spread / (u - du)) + 2.0**-1075, np.inf)
        above = t * (spread / (u + du)) + 2.0**-1075
        up = np.where(above < 700, p_exact * libm.expm1(above), libm.exp(-t + above))
        # |t| beyond binary64: P is zero either way.
        moved = np.where(np.isinf(t), 0.0, np.maximum(p_exact * -libm.expm1(-below), up))
        growth = np.minimum(1 + 2 * moved / np.maximum(p_exact, 2.0**-1074), 2.0**1000)

        def bound(function, y):
            return ((function + 0.5) * growth + 0.5 + moved / np.spacing(np.abs(y))) * (1 + 2.0**-30)

        def error(got, want):
            return np.where(got == want, 0.0, np.abs(got - want) / np.spacing(np.abs(want)))

        x, a, b = (reference[k][in_range] for k in ("x", "a", "b"))
        err_p = error(vorn.cdf.gumbel2_P(x, a, b), p_exact)
        err_q = error(vorn.cdf.gumbel2_Q(x, a, b), q_exact)
        bound_p, bound_q = bound(d["exp"], p_exact), bound(d["expm1"], q_exact)
    assert (err_p <= bound_p).all(), np.flatnonzero(err_p > bound_p)[:5]
    assert (err_q <= bound_q).all(), np.flatnonzero(err_q > bound_q)[:5]
    # Q keeps its digits far out, where 1 - P has none left.
    far = t < 1e-20
    assert far.sum() > 500 and (err_q[far] <= 6).all()


def test_broadcasting_out_where_and_casting():
    x = np.logspace(-1, 3, 5).reshape(5, 1)
    a = np.array([0.5, 1.0, 2.0])
    b = 1.5
    full = vorn.cdf.gumbel2_Q(x, a, b)
    assert full.shape == (5, 3) and full.dtype == np.float64
    assert same_bits(full, vorn.cdf.gumbel2_Q(np.broadcast_to(x, (5, 3)), np.broadcast_to(a, (5, 3)), 1.5))[0]

    out = np.full((5, 3), -7.0)
    returned = vorn.cdf.gumbel2_Q(x, a, b, out=out)
    assert returned is out and same_bits(out, full)[0]

    mask = np.array([True, False, True])
    out = np.full((5, 3), -7.0)
    vorn.cdf.gumbel2_Q(x, a, b, out=out, where=mask)
    assert same_bits(out[:, mask], full[:, mask])[0] and (out[:, ~mask] == -7.0).all()

    # Integers are cast to float64 first: the values of the float64 call on
    # the converted numbers; float32 gives those values rounded to float32.
    xi = np.array([1, 2, 3, 10], dtype=np.int64)
    xf = np.array([0.5, 2.5, 7.25, 1e3], dtype=np.float32)
    got = vorn.cdf.gumbel2_P(xi, np.int32(2), np.float32(0.75))
    assert got.dtype == np.float64
    assert same_bits(got, vorn.cdf.gumbel2_P(xi.astype(np.float64), 2.0, 0.75))[0]
    got = vorn.cdf.gumbel2_P(xf, np.int32(2), np.float32(0.75))
    assert got.dtype == np.float32
    want = vorn.cdf.gumbel2_P(xf.astype(np.float64), 2.0, 0.75).astype(np.float32)
    assert (got.view(np.uint32) == want.view(np.uint32)).all()
    assert vorn.cdf.gumbel2_P(3, 1, 1) == vorn.cdf.gumbel2_P(3.0, 1.0, 1.0)


@pytest.mark.parametrize(
    "condition, x, a, b",
    [
        ("divide", 1e-200, 2.0, 1.0),  # x^a underflows to 0, then -1 / 0
        ("invalid", 1e-200, 2.0, 0.0),  # 0 / 0
        ("over", 0.5, 1.0, -1e308),  # the division overflows
        ("under", 2.0, 1.0, 1e308),  # exp(-5e307)
    ],
)
def test_floating_point_errors_follow_errstate(condition, x, a, b):
    ufunc = vorn.cdf.gumbel2_P
    with np.errstate(all="ignore", **{condition: "raise"}):
        with pytest.raises(FloatingPointError, match=condition if condition != "under" else "underflow"):
            ufunc(np.array([x]), a, b)
    with np.errstate(all="ignore", **{condition: "warn"}):
        with pytest.warns(RuntimeWarning):
            ufunc(np.array([x]), a, b)
    # Clean inputs raise nothing, x = 0 with NaN parameters included.
    with np.errstate(all="raise"):
        ufunc(np.array([0.0, 2.0, 10.0]), np.array([np.nan, 1.0, 2.0]), np.array([np.nan, 1.0, 1.0]))


def test_dask_arrays_stay_lazy():
    da = pytest.importorskip("dask.array")
    x = np.logspace(-2, 6, 10_000)
    lazy = vorn.cdf.gumbel2_Q(da.from_array(x, chunks=1_000), 2.0, 1.0)
    assert isinstance(lazy, da.Array) and lazy.npartitions == 10
    assert same_bits(lazy.compute(), vorn.cdf.gumbel2_Q(x, 2.0, 1.0))[0]

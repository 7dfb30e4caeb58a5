"""vorn.cdf.gumbel2_logP and gumbel2_logQ: finite where P and Q underflow,
exp(log P) == P where the power is normal, and accurate against the MPFR
references, with the bound of the C tests (tests/log_accuracy_test.cpp)
worked out here again, to nearest."""

import numpy as np
import pytest

import vorn.cdf
from conftest import libm
from test_cdf import math_library_row, same_bits

LN2 = 0.6931471805599453
TINY = 2.0 ** -1022


def ulp(y):
    y = np.abs(np.asarray(y, dtype=np.float64))
    return np.where(np.isinf(y), 2.0 ** 971, np.spacing(np.where(np.isinf(y), 1.0, y)))


def ulp_error(got, want):
    with np.errstate(all="ignore"):
        err = np.abs(got - want) / ulp(want)
    same = (got == want) | (np.isnan(got) & np.isnan(want))
    return np.where(same, 0.0, np.where(np.isnan(err), np.inf, err))


def budget(ref, d):
    """Per-point bounds in ulps of log P and log Q, to nearest."""
    x, a, b, u, t, p, q, lp, lq = (ref[k] for k in ("x", "a", "b", "u", "t", "P", "Q", "logP", "logQ"))
    e = 2.0 ** -53
    au, at = np.abs(u), np.abs(t)
    with np.errstate(all="ignore"):
        # The formula's path: t' within [t - below, t + above].
        du = (d["pow"] + 0.5) * ulp(au)
        spread = du + au * e
        below = np.where(au - du > 0, at * (spread / (au - du)) + 2.0 ** -1075, np.inf)
        above = at * (spread / (au + du)) + 2.0 ** -1075

        def log_q_bound(below, above):
            moved = np.maximum(p * -libm.expm1(-below),
                               np.where(above < 700, p * libm.expm1(above), libm.exp(t + above)))
            moved = np.where(np.isinf(t), 0.0, moved)  # |t| beyond binary64: P is zero either way
            dq = moved + (d["expm1"] + 0.5) * ulp(q + moved)
            dp = moved + (d["exp"] + 0.5) * ulp(p + moved)
            upper = t > -LN2
            change = np.where(upper, np.where(dq < q, dq / (q - dq), np.inf), np.where(dp < q, dp / (q - dp), np.inf))
            function = np.where(upper, d["log"] + np.where(t >= -2.0 ** -26, 0.5, 0.0), d["log1p"])
            return change / ulp(lq) + function + 1.0

        tiny_q = 0.5 + 0.01 + 0.5
        formula_p = np.maximum(below, above) / ulp(lp) + 0.5
        formula_q = np.where(at < 2.0 ** -1021, tiny_q, 0.0)
        formula_q = np.where(at >= 2.0 ** -1023, np.maximum(formula_q, log_q_bound(below, above)), formula_q)

        # The rescaled path, where u is out of range.
        c = np.where(np.abs(a) > 2000, 4.0, 1.0)
        rel = (c * (d["pow"] + 0.5) + d["exp"] + 0.5) * 2.0 ** -52 + 12 * e
        rescaled_p = np.where(np.isinf(lp), 1.5,
                              rel * (1 + rel) * np.abs(lp) / ulp(lp) + np.where(np.abs(lp) < TINY, 1.0, 0.0) + 0.5)
        dt = rel * (1 + rel) * at
        rescaled_q = np.where((at < TINY) | np.isinf(at), 1.5, log_q_bound(dt, dt))

        # |a log2 x| beyond 4088: log Q = log b - a log x.
        lb, lx = libm.log(b), libm.log(x)
        change = (d["log"] + 0.5) * (ulp(lb) + np.abs(a) * ulp(lx)) + e * np.abs(a * lx)
        saturated_q = np.where(x > 1, change / ulp(lq) + 1.5, 1.5)
        powers = np.abs(a * libm.log2(x))

    normal = (au >= TINY) & np.isfinite(au)
    edge = ((au >= 2.0 ** -1024) & (au < 2.0 ** -1020)) | ((au >= 2.0 ** 1020) & np.isfinite(au))
    use_formula = normal | edge
    use_rescaled = (~normal | edge) & (powers < 4200)
    use_saturated = (~normal | edge) & (powers > 4000)
    zero = np.zeros_like(x)
    bound_p = np.fmax.reduce([np.where(use_formula, formula_p, zero), np.where(use_rescaled, rescaled_p, zero),
                              np.where(use_saturated, 1.5, zero)])
    bound_q = np.fmax.reduce([np.where(use_formula, formula_q, zero), np.where(use_rescaled, rescaled_q, zero),
                              np.where(use_saturated, saturated_q, zero)])
    return bound_p * (1 + 2.0 ** -30), bound_q * (1 + 2.0 ** -30)


def test_accuracy_against_the_references(reference):
    d = math_library_row()
    x, a, b = reference["x"], reference["a"], reference["b"]
    with np.errstate(all="ignore"):
        err_p = ulp_error(vorn.cdf.gumbel2_logP(x, a, b), reference["logP"])
        err_q = ulp_error(vorn.cdf.gumbel2_logQ(x, a, b), reference["logQ"])
    bound_p, bound_q = budget(reference, d)
    assert (err_p <= bound_p).all(), [(i, err_p[i], bound_p[i]) for i in np.flatnonzero(err_p > bound_p)[:5]]
    assert (err_q <= bound_q).all(), [(i, err_q[i], bound_q[i]) for i in np.flatnonzero(err_q > bound_q)[:5]]
    # The points where P or Q underflowed: the log tails keep their digits.
    with np.errstate(all="ignore"):
        q_gone = (vorn.cdf.gumbel2_Q(x, a, b) == 0) & (reference["logQ"] != 0) & np.isfinite(reference["logQ"])
        p_gone = (vorn.cdf.gumbel2_P(x, a, b) == 0) & np.isfinite(reference["logP"])
    assert q_gone.sum() > 200 and (err_q[q_gone] <= 2).all()
    assert p_gone.sum() > 300 and (err_p[p_gone] <= 20).all()


def test_exp_of_log_p_is_p_where_the_power_is_normal(reference):
    rng = np.random.default_rng(5)
    x = np.concatenate([2.0 ** rng.uniform(-40, 40, 20000), reference["x"]])
    a = np.concatenate([rng.uniform(0.1, 8.1, 20000), reference["a"]])
    b = np.concatenate([2.0 ** rng.uniform(-20, 20, 20000), reference["b"]])
    # P is the C library's exp of t, and log P is t where the power is
    # normal: the C library's exp of log P gives P's bits.
    with np.errstate(all="ignore"):
        u = np.abs(libm.pow(x, a))
        normal = (u > 2.0 ** -1020) & (u < 2.0 ** 1020)
        same, where = same_bits(libm.exp(vorn.cdf.gumbel2_logP(x, a, b)[normal]), vorn.cdf.gumbel2_P(x, a, b)[normal])
    assert normal.sum() > 20000
    assert same, where


def test_where_the_tails_underflow():
    with np.errstate(all="ignore"):
        assert vorn.cdf.gumbel2_Q(1e200, 2.0, 1.0) == 0.0
        assert vorn.cdf.gumbel2_logQ(1e200, 2.0, 1.0) == pytest.approx(-921.0340371976183, rel=1e-15)
        assert vorn.cdf.gumbel2_P(1e-100, 2.0, 1.0) == 0.0
        assert vorn.cdf.gumbel2_logP(1e-100, 2.0, 1.0) == -1e200
        assert vorn.cdf.gumbel2_logQ(50.0, 20.0, 1.0) == pytest.approx(-78.24046010856293, rel=1e-15)


def test_rescaled_power_raises_no_overflow():
    """A power out of binary64's range is rescaled without the overflow or
    underflow of the pow it replaces: nothing to warn about."""
    with np.errstate(all="raise"):
        vorn.cdf.gumbel2_logQ(np.array([1e200, 1e300]), 2.0, 1.0)
        vorn.cdf.gumbel2_logP(np.array([1e-100, 1e-150]), 2.0, 1.0)
        vorn.cdf.gumbel2_logP(np.array([0.0, 1.0]), np.nan, np.nan)
    with np.errstate(all="ignore", over="raise"):
        with pytest.raises(FloatingPointError, match="overflow"):
            vorn.cdf.gumbel2_logP(np.array([1e-200]), 2.0, 1e300)  # log P = -1e700


def test_scipy_loses_what_vorn_keeps():
    """The points of docs/python.md: SciPy's logsf and logcdf give -inf, 0 or
    lose digits where the log tails are finite and accurate."""
    stats = pytest.importorskip("scipy.stats")
    cases = [(1e200, 2.0, 1.0), (1e-100, 2.0, 1.0), (1e10, 2.0, 1.0), (1e5, 2.0, 1.0)]
    x, a, b = (np.array(v) for v in zip(*cases))
    scale = b ** (1.0 / a)
    with np.errstate(all="ignore"):
        logsf = stats.invweibull.logsf(x, c=a, scale=scale)
        logcdf = stats.invweibull.logcdf(x, c=a, scale=scale)
        log_q = vorn.cdf.gumbel2_logQ(x, a, b)
        log_p = vorn.cdf.gumbel2_logP(x, a, b)
    assert np.isneginf(logsf[0]) and log_q[0] == pytest.approx(-921.0340371976183, rel=1e-15)
    assert np.isneginf(logcdf[1]) and log_p[1] == -1e200
    assert logcdf[2] == 0.0 and log_p[2] == -1e-20
    assert abs(logcdf[3] / -1e-10 - 1) > 1e-8 and log_p[3] == -1e-10

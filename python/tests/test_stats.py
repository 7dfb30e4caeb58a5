"""vorn.stats.frechet as a drop-in for scipy.stats.invweibull: the same
values where SciPy is accurate, MPFR's where it is not, and SciPy's
machinery (frozen distributions, rvs, fit, moments) on top."""

import math
import pathlib
import subprocess
import sys
import warnings

import numpy as np
import pytest

scipy_stats = pytest.importorskip("scipy.stats")

from vorn.stats import frechet  # noqa: E402

invweibull = scipy_stats.invweibull
ROOT = pathlib.Path(__file__).resolve().parents[2]
METHODS = ("pdf", "logpdf", "cdf", "sf", "logcdf", "logsf")


def test_the_values_of_invweibull_where_it_is_accurate():
    rng = np.random.default_rng(11)
    c = rng.uniform(0.5, 5, 2000)
    loc = rng.uniform(-2, 2, 2000)
    scale = rng.uniform(0.5, 3, 2000)
    # Where neither tail is far out: z = (x - loc) / scale in [0.5, 3].
    x = loc + scale * rng.uniform(0.5, 3, 2000)
    for name in METHODS:
        # (log f crosses 0: an absolute tolerance there)
        ours, theirs = getattr(frechet, name)(x, c, loc, scale), getattr(invweibull, name)(x, c, loc, scale)
        np.testing.assert_allclose(ours, theirs, rtol=2e-13, atol=1e-15, err_msg=name)
    p = rng.uniform(0.01, 0.99, 2000)
    for name in ("ppf", "isf"):
        ours, theirs = getattr(frechet, name)(p, c, loc, scale), getattr(invweibull, name)(p, c, loc, scale)
        np.testing.assert_allclose(ours, theirs, rtol=1e-12, err_msg=name)


def _frechet_references():
    rows = []
    with open(ROOT / "tests" / "data" / "gumbel2_distribution.txt") as f:
        for line in f:
            if line.startswith("frechet "):
                rows.append([float.fromhex(v) for v in line.split()[1:]])
    return np.array(rows)


def test_mpfrs_values_where_invweibull_loses_them():
    # The Frechet references: x, c, loc, s, then pdf, logpdf, cdf, sf,
    # logcdf, logsf, each rounded to nearest, upward, downward and toward
    # zero, many of them beyond the range of (x - loc) / s.  Each method's
    # value is within an ulp of the exact one: the exact value rounded down
    # or up.  SciPy's misses them by far.
    ref = _frechet_references()
    assert len(ref) > 200
    x, c, loc, s = ref[:, 0], ref[:, 1], ref[:, 2], ref[:, 3]
    scipy_misses = 0
    with np.errstate(all="ignore"):
        for k, name in enumerate(METHODS):
            want, up, down = ref[:, 4 + 4 * k], ref[:, 5 + 4 * k], ref[:, 6 + 4 * k]
            got = getattr(frechet, name)(x, c, loc, s)
            faithful = (got == down) | (got == up)
            assert faithful.all(), (name, x[~faithful], got[~faithful], want[~faithful])
            finite = np.isfinite(want) & (want != 0)
            theirs = getattr(invweibull, name)(x, c, loc, s)
            scipy_misses += np.count_nonzero(~np.isclose(theirs, want, rtol=1e-8, atol=0) & finite)
    assert scipy_misses > 100  # the points where the references matter


def test_far_tails():
    with np.errstate(all="ignore"):
        assert invweibull.logsf(1e200, 2.0) == -np.inf
        assert invweibull.logcdf(1e-200, 1.5) == -np.inf
    assert frechet.logsf(1e200, 2.0) == pytest.approx(-400 * math.log(10.0), rel=1e-15)
    assert frechet.logcdf(1e-200, 1.5) == pytest.approx(-1e300, rel=1e-15)
    # log Q where P = e^-32: log1p(-P), where SciPy's log(1 - P) keeps 3 digits.
    assert frechet.logsf(1.5, 2.5, 1.0, 2.0) == pytest.approx(-math.exp(-32.0), rel=1e-15)
    assert frechet.logsf(1e300, 0.05, 0.0, 1e-10) == pytest.approx(-0.05 * 310 * math.log(10.0), rel=1e-14)
    assert frechet.logcdf(1e-300, 0.1, 0.0, 1e30) == pytest.approx(-1e33, rel=1e-14)


def test_semantics_and_shapes():
    # Invalid parameters give NaN, as SciPy's methods do; probabilities
    # outside [0, 1] too.
    assert np.isnan(frechet.pdf(2.0, -1.0))
    assert np.isnan(frechet.cdf(2.0, 1.0, scale=-1.0))
    assert np.isnan(frechet.ppf(1.5, 2.0))
    assert frechet.cdf(0.5, 2.0, loc=1.0) == 0.0
    assert frechet.ppf(0.0, 2.0, loc=1.0) == 1.0
    # Scalars give scalars, arrays broadcast.
    assert isinstance(frechet.cdf(2.0, 3.0), float)
    assert frechet.logpdf(np.ones((2, 3)), np.array([[1.0], [2.0]])).shape == (2, 3)
    assert frechet.numargs == 1 and frechet.shapes == "c"


def test_frozen_distributions_and_the_rest_of_scipy():
    frozen = frechet(2.5, loc=1.0, scale=2.0)
    theirs = invweibull(2.5, loc=1.0, scale=2.0)
    x = np.array([2.0, 3.0, 10.0])
    np.testing.assert_allclose(frozen.cdf(x), theirs.cdf(x), rtol=1e-13)
    np.testing.assert_allclose(frozen.logsf(x), theirs.logsf(x), rtol=1e-13)
    np.testing.assert_allclose(frozen.mean(), theirs.mean(), rtol=1e-12)
    np.testing.assert_allclose(frozen.var(), theirs.var(), rtol=1e-10)
    np.testing.assert_allclose(frozen.entropy(), theirs.entropy(), rtol=1e-12)
    np.testing.assert_allclose(frozen.median(), theirs.median(), rtol=1e-13)
    np.testing.assert_allclose(frozen.interval(0.9), theirs.interval(0.9), rtol=1e-12)
    np.testing.assert_allclose(frozen.expect(lambda v: v, lb=1.5, ub=20), theirs.expect(lambda v: v, lb=1.5, ub=20),
                               rtol=1e-8)


def test_variates_are_reproducible_and_frechet():
    a = frechet.rvs(3.0, loc=1.0, scale=2.0, size=4000, random_state=np.random.default_rng(5))
    b = frechet.rvs(3.0, loc=1.0, scale=2.0, size=4000, random_state=np.random.default_rng(5))
    np.testing.assert_array_equal(a, b)
    assert scipy_stats.kstest(a, frechet(3.0, loc=1.0, scale=2.0).cdf).pvalue > 0.01
    assert scipy_stats.kstest(a, frechet(3.5, loc=1.0, scale=2.0).cdf).pvalue < 1e-6


# Fits as an analyst makes them: each of c, loc and scale free or held,
# on samples where SciPy's generic start is far off (c <= 2, loc below 0).
# Every fit ends where the likelihood is finite, honours what is held, and
# is at least as good as SciPy's invweibull.fit on the same data.
FITS = [
    # (c, loc, scale, n, seed, held)
    (0.5, -5.0, 2.0, 2000, 2000, {"floc": -5.0}),  # SciPy's start there: an infinite likelihood
    (0.5, -5.0, 2.0, 500, 1, {}),
    (0.8, 0.0, 2.0, 100, 2, {"floc": 0.0}),
    (2.0, 10.0, 2.0, 2000, 3, {}),
    (2.0, 10.0, 2.0, 500, 4, {"floc": 10.0}),
    (4.0, -5.0, 2.0, 100, 5, {"floc": -5.0, "fscale": 2.0}),
    (4.0, 0.0, 2.0, 500, 6, {"f0": 4.0}),
    (0.8, -5.0, 2.0, 500, 7, {"fc": 0.8, "floc": -5.0}),
    (2.0, 0.0, 2.0, 500, 8, {"fscale": 2.0}),
    (0.5, -5.0, 2.0, 2000, 7, {}),  # where vorn's own starts ended at c = 0.086, nnlf 10,528 against 8,187
]


@pytest.mark.parametrize("c, loc, scale, n, seed, held", FITS)
def test_fits_honour_what_is_held_and_are_never_worse_than_scipys(c, loc, scale, n, seed, held):
    data = invweibull.rvs(c, loc=loc, scale=scale, size=n, random_state=np.random.default_rng(seed))
    ours = frechet.fit(data, **held)
    with np.errstate(all="ignore"), warnings.catch_warnings():
        warnings.simplefilter("ignore", RuntimeWarning)  # SciPy's start warns where its moments are infinite
        theirs = invweibull.fit(data, **held)
    fixed = {"f0": 0, "fc": 0, "floc": 1, "fscale": 2}
    for key, value in held.items():
        assert ours[fixed[key]] == value, key
    with np.errstate(all="ignore"):
        mine, scipys = frechet.nnlf(ours, data), frechet.nnlf(theirs, data)
    assert np.isfinite(mine)
    assert mine <= scipys + 1e-9 * abs(scipys), (ours, theirs)


def test_fit_with_a_fixed_location_is_the_maximum_likelihood():
    # Where the log-likelihood is maximal, its derivatives in c and in the
    # scale vanish: a step either way lowers it.
    data = invweibull.rvs(1.5, loc=1.0, scale=3.0, size=1000, random_state=np.random.default_rng(9))
    c, loc, scale = frechet.fit(data, floc=1.0)
    best = frechet.nnlf((c, loc, scale), data)
    for dc, ds in ((1e-6, 0), (-1e-6, 0), (0, 1e-6), (0, -1e-6)):
        assert frechet.nnlf((c * (1 + dc), loc, scale * (1 + ds)), data) > best


def test_fit_recovers_the_parameters():
    sample = frechet.rvs(4.0, scale=3.0, size=3000, random_state=np.random.default_rng(6))
    c, loc, scale = frechet.fit(sample, floc=0.0)
    assert loc == 0.0
    assert c == pytest.approx(4.0, rel=0.06)
    assert scale == pytest.approx(3.0, rel=0.03)


def test_without_scipy_the_message_says_so():
    # A process where scipy cannot be imported: vorn, vorn.cdf and
    # vorn.dist work; vorn.stats says what it needs.
    code = ("import sys; sys.modules['scipy'] = None\n"
            "import vorn, vorn.dist\n"
            "assert vorn.dist.gumbel2_sf(1e10, 2.0, 1.0) == 1e-20\n"
            "assert 'stats' not in dir(vorn) and 'capi' in dir(vorn)\n"
            "from vorn import *\n"
            "try:\n"
            "    import vorn.stats\n"
            "except ImportError as e:\n"
            "    print(e)\n")
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    assert "vorn.stats needs SciPy" in result.stdout


def _exact_moments(c):
    """Mean, variance, skewness and excess kurtosis of the standard
    distribution with mpmath (the central moments cancel to about 4 log10(c)
    digits, and the digits are set for that), or inf and NaN where they do
    not exist."""
    mp = pytest.importorskip("mpmath")
    mp.mp.dps = int(50 + 5 * max(0.0, np.log10(c)))
    c = mp.mpf(c)
    m = [mp.gamma(1 - k / c) if k < c else mp.inf for k in range(5)]
    var = m[2] - m[1] ** 2 if c > 2 else mp.inf
    mu3 = m[3] - 3 * m[1] * m[2] + 2 * m[1] ** 3
    mu4 = m[4] - 4 * m[1] * m[3] + 6 * m[1] ** 2 * m[2] - 3 * m[1] ** 4
    return [float(m[1]), float(var), float(mu3 / var ** 1.5) if c > 3 else np.nan,
            float(mu4 / var ** 2 - 3) if c > 4 else np.nan]


@pytest.mark.parametrize("c", [0.8, 1.5, 2.0001, 2.5, 3.0001, 3.5, 4.5, 5.388833543247475, 10.0, 15.9, 50.0, 1e3,
                               1e6, 1e12, 1e100])
def test_moments_exist_where_they_do_and_are_accurate(c):
    """Closed forms: inf for the mean at c <= 1 and the variance at c <= 2,
    NaN for the skewness below c = 3 and the kurtosis below 4; elsewhere
    within 4e-15 relative where the moments of X agree to nearly all their
    digits (the naive formulas lose 3e-10 at c = 50, everything at 1e6)."""
    want = _exact_moments(c)
    got = [float(v) for v in frechet.stats(c, moments="mvsk")]
    for name, g, w in zip(("mean", "variance", "skewness", "kurtosis"), got, want):
        if np.isfinite(w):
            assert g == pytest.approx(w, rel=4e-15, abs=0), name
        else:
            assert (np.isnan(g) and np.isnan(w)) or g == w, name
    assert frechet.moment(3, 2.5) == np.inf and np.isfinite(frechet.moment(2, 2.5))
    # With loc and scale, SciPy's shift and scaling on top.
    np.testing.assert_allclose(frechet.mean(3.0, loc=1.0, scale=2.0), 1.0 + 2.0 * _exact_moments(3.0)[0], rtol=1e-15)


@pytest.mark.parametrize("c", [1e-5, 0.01, 1.0, 5.0, 5.388833543247475, 5.3888335, 5.4, 1e3])
def test_entropy_is_accurate_through_its_zero(c):
    mp = pytest.importorskip("mpmath")
    mp.mp.dps = 50
    want = float(1 + mp.euler + mp.euler / mp.mpf(c) - mp.log(mp.mpf(c)))
    assert frechet.entropy(c) == pytest.approx(want, rel=2e-15)
    assert frechet.entropy(c, scale=3.0) == pytest.approx(want + np.log(3.0), rel=2e-15, abs=1e-15)


def test_pandas_and_the_types_scipy_returns():
    pd = pytest.importorskip("pandas")
    df = pd.DataFrame({"x": [1.0, 2.0, 3.0], "c": [2.0, 3.0, 4.0], "s": [1.0, 2.0, 3.0]})
    for name in METHODS + ("ppf", "isf"):
        x = df.x / 4.0 if name in ("ppf", "isf") else df.x
        got = getattr(frechet, name)(x, df.c, scale=df.s)
        theirs = getattr(invweibull, name)(x, df.c, scale=df.s)
        assert type(got) is type(theirs) is np.ndarray, name
        np.testing.assert_allclose(got, theirs, rtol=1e-13, err_msg=name)
    series = pd.Series([1.0, 2.0, 3.0], index=[10, 11, 12])
    assert frechet.cdf(series, 2.0)[0] == pytest.approx(invweibull.cdf(series, 2.0)[0], rel=1e-15)
    assert frechet.cdf(np.float32(2.0), 2.0).dtype == invweibull.cdf(np.float32(2.0), 2.0).dtype == np.float64
    ours, theirs = frechet.support(2.0), invweibull.support(2.0)
    assert ours == theirs and [type(v) for v in ours] == [type(v) for v in theirs]


def test_loginterval():
    assert frechet.loginterval(1e150, 1e151, 2.0) == pytest.approx(-690.7855782340672, rel=1e-15)
    lo, hi = np.array([1.0, 2.0]), np.array([2.0, np.inf])
    np.testing.assert_allclose(frechet.loginterval(lo, hi, 2.5, loc=0.5, scale=2.0),
                               np.log(frechet.cdf(hi, 2.5, 0.5, 2.0) - frechet.cdf(lo, 2.5, 0.5, 2.0)), rtol=1e-14)


def test_domain_errors_point_to_vorns_help():
    with pytest.raises(ValueError, match=r"help\(vorn.stats.frechet\)"):
        frechet.rvs(-1.0)


def test_scipys_ways_in_that_vorn_passes_on():
    # method="MM" is SciPy's generic method of moments, as for SciPy's own
    # classes (which reach it through super(type(self), self)).
    from vorn.stats import gumbel_r
    data = scipy_stats.gumbel_r.rvs(size=200, random_state=np.random.default_rng(1))
    np.testing.assert_allclose(gumbel_r.fit(data, method="MM"), scipy_stats.gumbel_r.fit(data, method="MM"))
    # moment(n=...), which SciPy 1.10 still takes, with its warning.
    with pytest.warns(DeprecationWarning):
        assert frechet.moment(n=1, c=10.58) == frechet.moment(1, c=10.58)
    with pytest.raises(TypeError):
        frechet.moment(c=10.58)
    # Complex input (SciPy's complex-step derivatives) goes to SciPy's
    # formulas, which take it; float64 input stays vorn's.
    h = 1e-20
    for name in ("pdf", "cdf", "logsf"):
        got = getattr(frechet, name)(2.0 + 1j * h, 3.0)
        assert got.imag / h == pytest.approx(getattr(invweibull, name)(2.0 + 1j * h, 3.0).imag / h, rel=1e-12)
    assert isinstance(frechet.sf(1e10, 2.0), float) and frechet.sf(1e10, 2.0) == 1e-20

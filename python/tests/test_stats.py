"""vorn.stats.frechet as a drop-in for scipy.stats.invweibull: the same
values where SciPy is accurate, MPFR's where it is not, and SciPy's
machinery (frozen distributions, rvs, fit, moments) on top."""

import math
import pathlib
import subprocess
import sys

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
    # logcdf, logsf correctly rounded, many of them beyond the range of
    # (x - loc) / s.  vorn.dist's ufuncs are the C++ API's bit for bit
    # (test_dist.py), held there to per-point bounds; here the methods are
    # held to 1e-12 relative, and compared with SciPy's.
    ref = _frechet_references()
    assert len(ref) > 200
    x, c, loc, s = ref[:, 0], ref[:, 1], ref[:, 2], ref[:, 3]
    scipy_misses = 0
    with np.errstate(all="ignore"):
        for k, name in enumerate(METHODS):
            want = ref[:, 4 + k]
            got = getattr(frechet, name)(x, c, loc, s)
            finite = np.isfinite(want) & (want != 0)
            np.testing.assert_allclose(got[finite], want[finite], rtol=1e-12, err_msg=name)
            np.testing.assert_array_equal(got[~finite], want[~finite], err_msg=name)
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
            "from vorn import *\n"
            "try:\n"
            "    import vorn.stats\n"
            "except ImportError as e:\n"
            "    print(e)\n")
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    assert "vorn.stats needs SciPy" in result.stdout

"""vorn.dist's GEV and GPD ufuncs: each the C++ scalar function bit for bit
(through the C functions of vorn.capi), close to mpmath through xi = 0 and
in the far tails, with the semantics of the C++ API; and vorn.stats'
genextreme, genpareto and gumbel_r as drop-ins for SciPy's."""

import math
import re

import mpmath
import numpy as np
import pytest

import vorn.capi
import vorn.dist as d

from conftest import FIRST, FUNCTIONS
SHAPES = (0.0, 5e-324, -5e-324, 1e-300, -1e-17, 1e-8, -0.3, 0.3, -1.0, -2.5, 4.0)


def grid(name):
    xs = [-1e6, -40.0, -3.0, -0.5, 0.0, 1e-300, 0.25, 1.0, 7.5, 40.0, 800.0, 1e10, 1e300, np.inf, -np.inf]
    if FIRST.get(name) in ("p", "q"):
        xs = [0.0, 1e-300, 1e-8, 0.3, 0.5, 1 - 1e-12, 1.0, 1.5]
    elif FIRST.get(name) in ("log_p", "log_q"):
        xs = [-np.inf, -1e6, -800.0, -1.0, -1e-20, 0.0, 0.5]
    x, xi, loc, s = np.meshgrid(xs, SHAPES, [0.0, -2.0], [1.0, 0.5, 0.0, -1.0], indexing="ij")
    return x.ravel(), xi.ravel(), loc.ravel(), s.ravel()


@pytest.mark.parametrize("family", ["gev", "gpd"])
def test_ufuncs_are_the_scalar_functions(family):
    for name in FUNCTIONS + ("loginterval", "interval"):
        ufunc = getattr(d, f"{family}_{name}")
        scalar = vorn.capi.ctypes_function(f"{family}_{name}")
        if name.endswith("interval"):
            x, xi, loc, s = grid("cdf")
            with np.errstate(all="ignore"):
                args = (x, x + np.abs(x) * 1e-6 + 0.5, xi, loc, s)
        else:
            args = grid(name)
        with np.errstate(all="ignore"):
            got = ufunc(*args)
        want = np.array([scalar(*map(float, p)) for p in zip(*args)])
        np.testing.assert_array_equal(got.view(np.uint64), want.view(np.uint64), err_msg=f"{family}_{name}")


def exact(family, name, x, xi, loc=0.0, s=1.0):
    mpmath.mp.prec = 300
    z = (mpmath.mpf(x) - loc) / s
    xi = mpmath.mpf(xi)
    y = z if xi == 0 else mpmath.log1p(xi * z) / xi
    if family == "gev":
        u = mpmath.exp(-y)
        return {"cdf": mpmath.exp(-u), "sf": -mpmath.expm1(-u), "logcdf": -u,
                "logsf": mpmath.log(-mpmath.expm1(-u))}[name]
    return {"cdf": -mpmath.expm1(-y), "sf": mpmath.exp(-y), "logsf": -y}[name]


@pytest.mark.parametrize("xi", [0.0, 1e-300, -1e-300, 1e-17, -1e-17, 1e-12, -1e-12, 1e-8, -1e-8])
def test_far_tails_through_zero_shape(xi):
    # Where the peers measured give 0 or -inf: within a few ulps of mpmath.
    for family, name, x in (("gev", "sf", 40.0), ("gev", "logsf", 800.0), ("gev", "logcdf", -30.0),
                            ("gpd", "sf", 700.0), ("gpd", "logsf", 1e5)):
        got = getattr(d, f"{family}_{name}")(x, xi, 0.0, 1.0)
        want = float(exact(family, name, x, xi))
        assert got == pytest.approx(want, rel=4e-16, abs=0.0), (family, name, x, xi)


def test_semantics():
    for family in ("gev", "gpd"):
        f = getattr(d, f"{family}_cdf")
        assert np.isnan(f(1.0, 0.1, 0.0, 0.0)) and np.isnan(f(1.0, 0.1, 0.0, -1.0))
        assert np.isnan(f(1.0, np.inf, 0.0, 1.0)) and np.isnan(f(np.nan, 0.1, 0.0, 1.0))
        assert f(np.inf, 0.1, 0.0, 1.0) == 1.0 and f(-np.inf, 0.1, 0.0, 1.0) == 0.0
        # The end of a negative shape, loc - scale/xi = 5 here.
        assert f(5.0, -0.5, 1.0, 2.0) == 1.0
        assert getattr(d, f"{family}_ppf")(1.0, -0.5, 1.0, 2.0) == 5.0
        assert getattr(d, f"{family}_pdf")(2.0, -2.0, 1.0, 2.0) == np.inf  # end 1 + 2/2
        # float32 in, float32 out, computed in float64.
        assert f(np.float32([1.0]), np.float32(0.1), np.float32(0.0), np.float32(1.0)).dtype == np.float32
    assert d.gev_ppf(0.0, 0.5, 1.0, 2.0) == -3.0 and d.gpd_ppf(0.0, 0.5, 1.0, 2.0) == 1.0
    assert "xi, loc and scale" in d.gev_cdf.__doc__


# --- vorn.stats ---

scipy_stats = pytest.importorskip("scipy.stats")


def test_stats_match_scipy_where_it_is_accurate():
    from vorn.stats import genextreme, genpareto, gumbel_r
    rng = np.random.default_rng(3)
    c = rng.uniform(-0.8, 0.8, 500)
    loc = rng.uniform(-2, 2, 500)
    scale = rng.uniform(0.5, 3, 500)
    p = rng.uniform(0.05, 0.95, 500)
    for ours, theirs, shape in ((genextreme, scipy_stats.genextreme, (c,)), (genpareto, scipy_stats.genpareto, (c,)),
                                (gumbel_r, scipy_stats.gumbel_r, ())):
        x = theirs.ppf(p, *shape, loc=loc, scale=scale)
        np.testing.assert_allclose(ours.ppf(p, *shape, loc=loc, scale=scale), x, rtol=1e-12)
        for name in ("pdf", "logpdf", "cdf", "sf", "logcdf", "logsf"):
            np.testing.assert_allclose(getattr(ours, name)(x, *shape, loc=loc, scale=scale),
                                       getattr(theirs, name)(x, *shape, loc=loc, scale=scale), rtol=1e-11,
                                       err_msg=f"{ours.name}.{name}")
        frozen = ours(*shape, loc=1.0, scale=2.0) if shape == () else ours(0.2, loc=1.0, scale=2.0)
        assert frozen.mean() == pytest.approx(theirs(*(() if shape == () else (0.2,)), loc=1.0, scale=2.0).mean())


def test_stats_sign_and_far_tails():
    from vorn.stats import genextreme, genpareto, gumbel_r
    # SciPy's genextreme takes c = -xi.
    assert genextreme.cdf(1.3, 0.25) == d.gev_cdf(1.3, -0.25, 0.0, 1.0)
    assert genpareto.cdf(1.3, 0.25) == d.gpd_cdf(1.3, 0.25, 0.0, 1.0)
    assert gumbel_r.sf(2.0, loc=1.0, scale=3.0) == d.gev_sf(2.0, 0.0, 1.0, 3.0)
    for c in (0.0, 1e-17, -1e-17, 1e-12, -1e-12, 1e-8):
        assert scipy_stats.genextreme.logsf(800.0, c) == -np.inf
        assert genextreme.logsf(800.0, c) == pytest.approx(float(exact("gev", "logsf", 800.0, -c)), rel=4e-16)
    assert genpareto.logsf(1e300, 0.5) == pytest.approx(-2 * math.log1p(0.5e300), rel=1e-15)


def test_fit_honours_fixed_parameters_and_is_no_worse():
    from vorn.stats import genextreme, genpareto
    rng = np.random.default_rng(7)
    data = scipy_stats.genextreme.rvs(-0.15, loc=20.0, scale=4.0, size=300, random_state=rng)
    for ours, theirs, sample in ((genextreme, scipy_stats.genextreme, data),
                                 (genpareto, scipy_stats.genpareto, data - data.min() + 0.01)):
        mine = ours.fit(sample)
        scipys = theirs.fit(sample)
        assert ours.logpdf(sample, *mine).sum() >= theirs.logpdf(sample, *scipys).sum() - 1e-9
        c, loc, scale = ours.fit(sample, floc=0.0) if ours is genpareto else ours.fit(sample, fc=-0.1, fscale=4.0)
        if ours is genpareto:
            assert loc == 0.0
        else:
            assert (c, scale) == (-0.1, 4.0)


@pytest.mark.parametrize("name", ["genextreme", "genpareto", "gumbel_r", "frechet"])
def test_fits_far_from_unit_scale_are_the_fits_of_the_data_scaled(name):
    # Maximum likelihood commutes with scaling the data: the fit of 2^j x is
    # the fit of x with loc and scale times 2^j.  SciPy's own fits of the
    # same data at 2^500 and 2^-500 stop a likelihood 1,500 to 300,000
    # below it, or raise.
    import vorn.stats
    ours = getattr(vorn.stats, name)
    rng = np.random.default_rng(11)
    x = scipy_stats.genextreme.rvs(-0.1, loc=3.0, size=300, random_state=rng)
    x = {"genpareto": x - x.min(), "frechet": x - x.min() + 0.5}.get(name, x)
    best = ours.nnlf(ours.fit(x), x)
    for j in (500, -500, 40):
        p = ours.fit(np.ldexp(x, j))
        back = (*p[:-2], np.ldexp(p[-2], -j), np.ldexp(p[-1], -j))
        assert ours.nnlf(back, x) <= best + 1e-3, (j, p)
    # Nor is a fit of the data at other factors worse than SciPy's of the
    # same data (the GPD's of 1e5 x once ended 41 below it).
    for f in (1e5, 7e-7, 1e9):
        with np.errstate(all="ignore"):
            try:
                theirs = getattr(scipy_stats, ours.name if name != "frechet" else "invweibull")
                scipys = theirs.nnlf(theirs.fit(x * f), x * f)
            except (RuntimeError, ValueError, TypeError):
                scipys = np.inf
        assert ours.nnlf(ours.fit(x * f), x * f) <= scipys + 1e-6, f
    # What is held is returned as given, through the scaling.
    held = ours.fit(np.ldexp(x, 500), fscale=2.0 ** 500)
    assert held[-1] == 2.0 ** 500 and np.isfinite(ours.nnlf(held, np.ldexp(x, 500)))
    if name in ("genpareto", "frechet"):
        held = ours.fit(np.ldexp(x, -500), floc=0.0)
        assert held[-2] == 0.0 and np.isfinite(ours.nnlf(held, np.ldexp(x, -500)))


def test_a_gpd_fit_far_from_unit_scale_is_no_worse_than_scipys():
    # Fitted scaled alone, this sample at 1e5 ended 41 below SciPy's own
    # fit of it (SciPy's optimiser stalls on the scaled data here): the fit
    # of the data as given is a candidate too.
    from vorn.stats import genpareto
    x = scipy_stats.genextreme.rvs(-0.1, loc=3, size=100, random_state=np.random.default_rng(2))
    d = (x - x.min() + 0.01) * 1e5
    with np.errstate(all="ignore"):
        scipys = scipy_stats.genpareto.nnlf(scipy_stats.genpareto.fit(d), d)
    assert genpareto.nnlf(genpareto.fit(d), d) <= scipys + 1e-6


def test_a_location_fixed_above_an_observation_is_an_error():
    # The likelihood is 0 for every shape and scale there; SciPy's fit
    # returns a scale of 1.2e-33.
    from vorn.stats import frechet, genpareto
    x = scipy_stats.genpareto.rvs(0.2, size=200, random_state=np.random.default_rng(1))
    with pytest.raises(ValueError, match="floc = .* lies above the smallest observation"):
        genpareto.fit(x, floc=x.max() + 1.0)
    with pytest.raises(ValueError, match="floc = .* lies at the smallest observation"):
        frechet.fit(x, floc=x.min())  # the Frechet density is 0 at loc
    c, loc, scale = genpareto.fit(x, floc=x.min())  # the GPD's is 1/scale there
    assert loc == x.min() and np.isfinite(genpareto.nnlf((c, loc, scale), x))
    # Judged on the data as given: far from a unit scale the message names
    # the caller's floc, and a tiny observation above floc is above it.
    big = np.ldexp(x, 100)
    with pytest.raises(ValueError, match=re.escape(f"floc = {big.max()!r} lies above the smallest observation")):
        genpareto.fit(big, floc=big.max())
    c, loc, scale = genpareto.fit(np.append(big, 5e-324), floc=0.0)
    assert loc == 0.0 and scale > 0


def _gev_exact_stats(xi):
    """Mean, variance, skewness and excess kurtosis of the standard GEV with
    mpmath, its digits set for the cancellation of the moments of E**-xi
    (about 4 log2(1/|xi|) bits), NaN where a moment does not exist."""
    xi = mpmath.mpf(xi)
    if xi == 0:
        return [mpmath.euler, mpmath.pi ** 2 / 6, 12 * mpmath.sqrt(6) * mpmath.zeta(3) / mpmath.pi ** 3, 2.4]
    g = [mpmath.gamma(1 - k * xi) if k * xi < 1 else mpmath.inf for k in range(5)]
    mu2 = (g[2] - g[1] ** 2) / xi ** 2
    mu3 = (g[3] - 3 * g[1] * g[2] + 2 * g[1] ** 3) / xi ** 3
    mu4 = (g[4] - 4 * g[1] * g[3] + 6 * g[1] ** 2 * g[2] - 3 * g[1] ** 4) / xi ** 4

    def where(k, value):  # infinite at the pole xi = 1/k, absent beyond
        return value if k * xi < 1 else (mpmath.inf if k * xi == 1 else mpmath.nan)

    return [where(1, (g[1] - 1) / xi), where(2, mu2), where(3, mu3 / mu2 ** 1.5), where(4, mu4 / mu2 ** 2 - 3)]


@pytest.mark.parametrize("xi", [0.0, 5e-324, -1e-300, 1e-12, -1e-12, 1e-8, -1e-5, 3e-4, -3e-4, 0.1, -0.1, -0.2, 0.24,
                                0.3, 0.3333333333333333, 0.45, 0.5, -0.21, -0.24, -0.28, -0.3, -0.5, -0.7, -2.5])
def test_gev_moments_are_accurate_through_xi_zero(xi):
    # SciPy's differences of Gamma functions over powers of xi cancel near
    # 0: its mean at xi = 1e-12 is 0.57743 (exact 0.57722), its kurtosis
    # 3.6e-3 off at 3e-4.  Below xi = -1/5 they are SciPy's, whose skewness
    # and kurtosis keep about 1e-12 there (the skewness crosses 0 at -0.28).
    from vorn.stats import genextreme
    with mpmath.workprec(int(120 + 5 * (-math.log2(abs(xi)) if xi else 0))):
        want = [float(v) for v in _gev_exact_stats(xi)]
    got = [float(v) for v in genextreme.stats(-xi, moments="mvsk")]
    # The skewness and kurtosis to within 1e-14 of themselves or of 3 (the
    # kurtosis is its ratio less 3; both cross 0 below xi = -0.2).
    shape_tol = 1e-14 if xi >= -0.2 else 1e-11
    for name, g, w, rel, tol in zip(("mean", "variance", "skewness", "kurtosis"), got, want,
                                    (4e-15, 4e-15, shape_tol, shape_tol), (0, 0, 3 * shape_tol, 3 * shape_tol)):
        if np.isnan(w):
            assert np.isnan(g), name
        else:
            assert g == pytest.approx(w, rel=rel, abs=tol), name
    # With loc and scale, SciPy's shift and scaling on top.
    assert genextreme.mean(-xi, loc=1.0, scale=2.0) == pytest.approx(1.0 + 2.0 * want[0], rel=4e-15)


@pytest.mark.parametrize("xi", [0.0, 1e-9, -1e-9, 1e-300, 0.1, -2.0, 0.3, 0.19999999999999998, 1 / 6, 1 / 7,
                                1 / 7 - 1e-13])
def test_gpd_moments_are_the_product_form(xi):
    # E[X**n] = n! / prod (1 - k xi) for n xi < 1: SciPy's alternating sum
    # gave -2.2e11 for the third moment at xi = 1e-9; next to xi = 1/n,
    # 1 - n xi is formed exactly (moment(6, 1/6) is finite: 6 times the
    # double 1/6 is below 1).
    from vorn.stats import genpareto
    for n in range(1, 8):
        with mpmath.workprec(200):
            exists = 1 - n * mpmath.mpf(xi) > 0
            want = math.factorial(n) / math.prod(1 - k * mpmath.mpf(xi) for k in range(1, n + 1)) if exists else np.inf
        got = genpareto.moment(n, xi)
        if n <= 4 and not exists:
            assert not np.isfinite(got)  # SciPy's route through the kurtosis: NaN or inf
        else:
            assert got == pytest.approx(float(want), rel=4e-15), n

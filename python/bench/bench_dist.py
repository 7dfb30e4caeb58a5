"""Time per element of vorn.dist's ufuncs against their numpy formulas, of
vorn.stats.frechet's methods against scipy.stats.invweibull's, and of
vorn.stats.genextreme's and genpareto's against SciPy's.

In one process, on 10^6 inputs of one workload (workload.py), the runs
interleaved, medians in ns per element and the ratios the goals are about.
The quantiles take p (their logs, for the _from_log forms).  The Frechet
methods take c = a, loc = 0 and scale = b**(1/a), the same distribution.

    python bench_dist.py [narrow|wide] [REPEATS]
    python bench_dist.py --smoke     (10^4 elements, once: that it runs)
"""

import sys

import numpy as np

import vorn.dist as d
from workload import arguments, inputs, machine, medians, timed


def ufunc_candidates(x, a, b, p, out):
    """(vorn's ufunc, its numpy formula) by name."""
    lp = np.log(p)
    return {
        "pdf": (lambda: d.gumbel2_pdf(x, a, b, out=out),
                lambda: a * b * x ** (-a - 1.0) * np.exp(-b * x ** -a)),
        "logpdf": (lambda: d.gumbel2_logpdf(x, a, b, out=out),
                   lambda: np.log(a * b) - (a + 1.0) * np.log(x) - b * x ** -a),
        "cdf": (lambda: d.gumbel2_cdf(x, a, b, out=out), lambda: np.exp(-b * x ** -a)),
        "sf": (lambda: d.gumbel2_sf(x, a, b, out=out), lambda: -np.expm1(-b * x ** -a)),
        "logcdf": (lambda: d.gumbel2_logcdf(x, a, b, out=out), lambda: -b * x ** -a),
        "logsf": (lambda: d.gumbel2_logsf(x, a, b, out=out), lambda: np.log(-np.expm1(-b * x ** -a))),
        "ppf": (lambda: d.gumbel2_ppf(p, a, b, out=out), lambda: (b / -np.log(p)) ** (1.0 / a)),
        "isf": (lambda: d.gumbel2_isf(p, a, b, out=out), lambda: (b / -np.log1p(-p)) ** (1.0 / a)),
        "ppf_from_log": (lambda: d.gumbel2_ppf_from_log(lp, a, b, out=out), lambda: (b / -lp) ** (1.0 / a)),
        "isf_from_log": (lambda: d.gumbel2_isf_from_log(lp, a, b, out=out),
                         lambda: (b / -np.log(-np.expm1(lp))) ** (1.0 / a)),
    }


def frechet_candidates(x, a, b, p):
    """(vorn.stats.frechet's method, scipy.stats.invweibull's) by name."""
    try:
        from scipy.stats import invweibull

        from vorn.stats import frechet
    except ImportError:
        print("(scipy is not installed: no vorn.stats)")
        return {}
    scale = b ** (1.0 / a)
    methods = {}
    for name in ("pdf", "logpdf", "cdf", "sf", "logcdf", "logsf"):
        methods[name] = (lambda m=getattr(frechet, name): m(x, a, scale=scale),
                         lambda m=getattr(invweibull, name): m(x, a, scale=scale))
    for name in ("ppf", "isf"):
        methods[name] = (lambda m=getattr(frechet, name): m(p, a, scale=scale),
                         lambda m=getattr(invweibull, name): m(p, a, scale=scale))
    # The same uniforms from a generator seeded alike, inverted by each.
    methods["rvs"] = (lambda: frechet.rvs(a, scale=scale, random_state=np.random.default_rng(1)),
                      lambda: invweibull.rvs(a, scale=scale, random_state=np.random.default_rng(1)))
    return methods


def extremes_candidates(p):
    """(vorn.stats' method, SciPy's) by name, for the GEV and GPD at shapes
    of both signs and 0, at the points of their own quantiles of p."""
    try:
        from scipy import stats

        import vorn.stats
    except ImportError:
        return {}
    methods = {}
    for family in ("genextreme", "genpareto"):
        ours, theirs = getattr(vorn.stats, family), getattr(stats, family)
        for c in (-0.2, 0.0, 0.2):
            x = theirs.ppf(p, c, loc=1.0, scale=2.0)
            for name in ("pdf", "logpdf", "cdf", "sf", "logsf"):
                methods[f"{family[:5]} {name} {c:+.1f}"] = (
                    lambda m=getattr(ours, name), x=x, c=c: m(x, c, 1.0, 2.0),
                    lambda m=getattr(theirs, name), x=x, c=c: m(x, c, 1.0, 2.0))
            for name in ("ppf", "isf"):
                methods[f"{family[:5]} {name} {c:+.1f}"] = (
                    lambda m=getattr(ours, name), c=c: m(p, c, 1.0, 2.0),
                    lambda m=getattr(theirs, name), c=c: m(p, c, 1.0, 2.0))
    return methods


def report(title, pairs, labels, goal, repeats, n):
    flat = {}
    for name, (ours, theirs) in pairs.items():
        flat[("vorn", name)] = ours
        flat[(labels, name)] = theirs
    median = medians(timed(flat, repeats, n))
    print(title)
    print(f"  {'':18} {'vorn':>9} {labels:>11} {'ratio':>7}   (goal <= {goal})")
    for name in pairs:
        ours, theirs = median[("vorn", name)], median[(labels, name)]
        print(f"  {name:18} {ours:9.2f} {theirs:11.2f} {ours / theirs:7.3f}")
    print()


def main(argv):
    parsed = arguments(argv, 11)
    if parsed is None:
        print(__doc__)
        return 2
    n, repeats, workload = parsed
    x, a, b, p = inputs(n, workload)
    out = np.empty(n)
    print(machine())
    print(f"{n:,} elements, {workload} workload, median of {repeats} runs, ns per element\n")
    report("vorn.dist ufuncs against their numpy formulas", ufunc_candidates(x, a, b, p, out), "numpy",
           "0.8 with numpy's AVX-512 loops, 0.5 without", repeats, n)
    methods = frechet_candidates(x, a, b, p)
    if methods:
        report("vorn.stats.frechet against scipy.stats.invweibull", methods, "invweibull", 0.6, repeats, n)
    methods = extremes_candidates(p)
    if methods:
        report("vorn.stats.genextreme and genpareto against SciPy's", methods, "scipy", 0.6, repeats, n)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

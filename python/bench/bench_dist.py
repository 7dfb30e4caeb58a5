"""Time per element of vorn.dist's ufuncs against their numpy formulas, and
of vorn.stats.frechet's methods against scipy.stats.invweibull's.

In one process, on 10^6 inputs of one workload, the runs interleaved,
medians in ns per element and the ratios the goals are about:

  narrow   x log-uniform over [1e-3, 1e3], a and b uniform over [0.2, 5];
  wide     x log-uniform over [1e-300, 1e300], the same a and b.

Probabilities for the quantiles are uniform over (0, 1) (their logs, for
the _from_log forms).  The Frechet methods take c = a, loc = 0 and scale =
b**(1/a), the same distribution.

    python bench_dist.py [narrow|wide] [REPEATS]
    python bench_dist.py --smoke     (10^4 elements, once: that it runs)
"""

import statistics
import sys
import time

import numpy as np

import vorn.dist as d

N = 1_000_000


def inputs(wide):
    rng = np.random.default_rng(20261224)
    x = 10.0 ** rng.uniform(-300.0 if wide else -3.0, 300.0 if wide else 3.0, N)
    a = rng.uniform(0.2, 5.0, N)
    b = rng.uniform(0.2, 5.0, N)
    p = rng.uniform(0.0, 1.0, N)
    return x, a, b, p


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
    return methods


def timed(candidates, repeats):
    with np.errstate(all="ignore"):
        for fn in candidates.values():
            fn()  # warm up
        times = {name: [] for name in candidates}
        for _ in range(repeats):
            for name, fn in candidates.items():
                t0 = time.perf_counter_ns()
                fn()
                times[name].append((time.perf_counter_ns() - t0) / N)
    return {name: statistics.median(t) for name, t in times.items()}


def report(title, pairs, labels, goal, repeats):
    flat = {}
    for name, (ours, theirs) in pairs.items():
        flat[("vorn", name)] = ours
        flat[(labels, name)] = theirs
    median = timed(flat, repeats)
    print(title)
    print(f"  {'':14} {'vorn':>9} {labels:>11} {'ratio':>7}   (goal <= {goal})")
    for name in pairs:
        ours, theirs = median[("vorn", name)], median[(labels, name)]
        print(f"  {name:14} {ours:9.2f} {theirs:11.2f} {ours / theirs:7.3f}")
    print()


def main(argv):
    global N
    args = argv[1:]
    if args and args[0] == "--smoke":
        N, repeats, workload = 10_000, 1, "wide"
    else:
        workload = args[0] if args else "narrow"
        repeats = int(args[1]) if len(args) > 1 else 11
    if workload not in ("narrow", "wide"):
        print(__doc__)
        return 2
    x, a, b, p = inputs(workload == "wide")
    out = np.empty(N)
    print(f"numpy {np.__version__}, {N:,} elements, {workload} workload, median of {repeats} runs, ns per element\n")
    report("vorn.dist ufuncs against their numpy formulas", ufunc_candidates(x, a, b, p, out), "numpy", 1.05,
           repeats)
    methods = frechet_candidates(x, a, b, p)
    if methods:
        report("vorn.stats.frechet against scipy.stats.invweibull", methods, "invweibull", 0.6, repeats)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

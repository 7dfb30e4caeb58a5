"""Time per element of vorn.cdf's ufuncs against what Python users have.

In one process, on the same 10^6 inputs (x log-uniform over [1e-3, 1e3], a
and b uniform over [0.2, 5]): vorn's ufuncs; scipy.stats.invweibull's cdf
and sf, with the scale b**(1/a) computed beforehand; the numpy formulas
np.exp(-b / np.power(x, a)) and -np.expm1(-b / np.power(x, a)), which call
the same math functions; and vorn's blocked loop called directly on the
arrays, without the ufunc machinery.  Each is run REPEATS times, the runs
interleaved; the medians are printed in ns per element, with the ratios the
goals are about, and then the ufunc split over threads.

    python bench_ufuncs.py [REPEATS]
    python bench_ufuncs.py --smoke     (10^4 elements, once: that it runs)
"""

import concurrent.futures
import statistics
import sys
import time

import numpy as np

import vorn.cdf

N = 1_000_000  # --smoke: 10_000


def inputs():
    rng = np.random.default_rng(20261222)
    x = 10.0 ** rng.uniform(-3.0, 3.0, N)
    a = rng.uniform(0.2, 5.0, N)
    b = rng.uniform(0.2, 5.0, N)
    return x, a, b


def main(argv):
    global N
    if len(argv) > 1 and argv[1] == "--smoke":
        N, repeats = 10_000, 1
    else:
        repeats = int(argv[1]) if len(argv) > 1 else 15
    x, a, b = inputs()
    out = np.empty(N)
    candidates = {
        "vorn P": lambda: vorn.cdf.gumbel2_P(x, a, b, out=out),
        "vorn Q": lambda: vorn.cdf.gumbel2_Q(x, a, b, out=out),
        "vorn P, blocked loop alone": lambda: vorn.cdf._blocked_P(x, a, b, out),
        "vorn Q, blocked loop alone": lambda: vorn.cdf._blocked_Q(x, a, b, out),
        "numpy exp(-b / x**a)": lambda: np.exp(-b / np.power(x, a)),
        "numpy -expm1(-b / x**a)": lambda: -np.expm1(-b / np.power(x, a)),
    }
    try:
        from scipy.stats import invweibull

        scale = b ** (1.0 / a)
        candidates["scipy invweibull.cdf"] = lambda: invweibull.cdf(x, c=a, scale=scale)
        candidates["scipy invweibull.sf"] = lambda: invweibull.sf(x, c=a, scale=scale)
    except ImportError:
        print("(scipy is not installed: no comparison with it)")

    with np.errstate(all="ignore"):
        for fn in candidates.values():
            fn()  # warm up
        times = {name: [] for name in candidates}
        for _ in range(repeats):
            for name, fn in candidates.items():
                t0 = time.perf_counter_ns()
                fn()
                times[name].append((time.perf_counter_ns() - t0) / N)
    median = {name: statistics.median(t) for name, t in times.items()}

    print(f"numpy {np.__version__}, {N:,} elements, median of {repeats} runs")
    print(f"{'':32} {'ns/element':>10} {'min':>7} {'max':>7}")
    for name, t in times.items():
        print(f"{name:32} {median[name]:10.2f} {min(t):7.2f} {max(t):7.2f}")

    def ratio(what, of, goal):
        if what in median and of in median:
            r = median[what] / median[of]
            print(f"{what:28} / {of:28} = {r:5.3f}   (goal <= {goal})")

    print()
    ratio("vorn P", "scipy invweibull.cdf", 0.70)
    ratio("vorn Q", "scipy invweibull.sf", 0.70)
    ratio("vorn P", "numpy exp(-b / x**a)", 1.00)
    ratio("vorn Q", "numpy -expm1(-b / x**a)", 1.00)
    ratio("vorn P", "vorn P, blocked loop alone", 1.05)
    ratio("vorn Q", "vorn Q, blocked loop alone", 1.05)

    # numpy runs the loop without the GIL: split the array over threads.
    print()
    for threads in (1, 2, 4):
        parts = np.array_split(np.arange(N), threads)
        slices = [slice(p[0], p[-1] + 1) for p in parts]
        with concurrent.futures.ThreadPoolExecutor(threads) as pool:
            runs = []
            for _ in range(max(3, repeats // 3)):
                t0 = time.perf_counter_ns()
                list(pool.map(lambda s: vorn.cdf.gumbel2_Q(x[s], a[s], b[s], out=out[s]), slices))
                runs.append((time.perf_counter_ns() - t0) / N)
        print(f"vorn Q on {threads} thread(s): {statistics.median(runs):6.2f} ns per element")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Time per element of vorn.cdf's ufuncs against what Python users have, and
against the floors of their own math calls.

In one process, on the same 10^6 inputs of a workload (narrow: x
log-uniform over [1e-3, 1e3]; wide: over [1e-300, 1e300]; a and b uniform
over [0.2, 5]): vorn's four ufuncs; scipy.stats.invweibull's cdf, sf,
logcdf and logsf, with the scale b**(1/a) computed beforehand; the numpy
formulas np.exp(-b / np.power(x, a)) and -np.expm1(-b / np.power(x, a)),
which call the same math functions, and for the log tails -b * x**-a and
np.log(-np.expm1(-b * x**-a)); C loops of the same calls (floors.c,
compiled here with the C compiler), point by point and in two passes; and
vorn's blocked loop called directly on the arrays, without the ufunc
machinery.  Each is run REPEATS times, the runs interleaved; the medians are
printed in ns per element, with the ratios the goals are about, and then the
upper tail split over threads.

    python bench_ufuncs.py [narrow|wide] [REPEATS]
    python bench_ufuncs.py --smoke     (10^4 elements, once: that it runs)
"""

import concurrent.futures
import ctypes
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import sysconfig
import tempfile
import time

import numpy as np

import vorn.cdf
from workload import arguments, inputs, machine, medians, timed


def floors(directory):
    """floors.c as a shared library, compiled as the extension is (-O2,
    calls through the GOT), or None without a C compiler."""
    cc = os.environ.get("CC") or sysconfig.get_config_var("CC") or "cc"
    cc = cc.split()[0]
    if shutil.which(cc) is None:
        return None
    library = pathlib.Path(directory) / "floors.so"
    source = pathlib.Path(__file__).with_name("floors.c")
    subprocess.run([cc, "-O2", "-fPIC", "-shared", "-fno-plt", "-ffp-contract=off", str(source), "-o", str(library),
                    "-lm"], check=True)
    lib = ctypes.CDLL(str(library))
    pointer = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS")
    for name in ("floor_pointwise_P", "floor_pointwise_Q", "floor_two_pass_P", "floor_two_pass_Q"):
        fn = getattr(lib, name)
        fn.argtypes = [ctypes.c_size_t, pointer, pointer, pointer, pointer]
        fn.restype = None
    return lib


def main(argv):
    parsed = arguments(argv, 15)
    if parsed is None:
        print(__doc__)
        return 2
    n, repeats, workload = parsed
    x, a, b, _ = inputs(n, workload)
    out = np.empty(n)
    candidates = {
        "vorn P": lambda: vorn.cdf.gumbel2_P(x, a, b, out=out),
        "vorn Q": lambda: vorn.cdf.gumbel2_Q(x, a, b, out=out),
        "vorn logP": lambda: vorn.cdf.gumbel2_logP(x, a, b, out=out),
        "vorn logQ": lambda: vorn.cdf.gumbel2_logQ(x, a, b, out=out),
        "vorn P, blocked loop alone": lambda: vorn.cdf._blocked_P(x, a, b, out),
        "vorn Q, blocked loop alone": lambda: vorn.cdf._blocked_Q(x, a, b, out),
        "numpy exp(-b / x**a)": lambda: np.exp(-b / np.power(x, a)),
        "numpy -expm1(-b / x**a)": lambda: -np.expm1(-b / np.power(x, a)),
        "numpy -b * x**-a": lambda: -b * x ** -a,
        "numpy log(-expm1(-b * x**-a))": lambda: np.log(-np.expm1(-b * x ** -a)),
    }
    scratch = tempfile.TemporaryDirectory()
    lib = floors(scratch.name)
    if lib is not None:
        candidates.update({
            "C floor P, point by point": lambda: lib.floor_pointwise_P(n, x, a, b, out),
            "C floor Q, point by point": lambda: lib.floor_pointwise_Q(n, x, a, b, out),
            "C floor P, two passes": lambda: lib.floor_two_pass_P(n, x, a, b, out),
            "C floor Q, two passes": lambda: lib.floor_two_pass_Q(n, x, a, b, out),
        })
    else:
        print("(no C compiler: no C floors)")
    try:
        from scipy.stats import invweibull

        scale = b ** (1.0 / a)
        candidates["scipy invweibull.cdf"] = lambda: invweibull.cdf(x, c=a, scale=scale)
        candidates["scipy invweibull.sf"] = lambda: invweibull.sf(x, c=a, scale=scale)
        candidates["scipy invweibull.logcdf"] = lambda: invweibull.logcdf(x, c=a, scale=scale)
        candidates["scipy invweibull.logsf"] = lambda: invweibull.logsf(x, c=a, scale=scale)
    except ImportError:
        print("(scipy is not installed: no comparison with it)")

    times = timed(candidates, repeats, n)
    median = medians(times)

    print(machine())
    print(f"{n:,} elements, {workload} workload, median of {repeats} runs")
    print(f"{'':32} {'ns/element':>10} {'min':>7} {'max':>7}")
    for name, t in times.items():
        print(f"{name:32} {median[name]:10.2f} {min(t):7.2f} {max(t):7.2f}")

    def ratio(what, goal, *of):
        of = [name for name in of if name in median]
        if what in median and of:
            floor = min(of, key=median.get)
            r = median[what] / median[floor]
            print(f"{what:12} / {floor:30} = {r:5.3f}   (goal <= {goal})")

    print()
    ratio("vorn P", 1.03, "C floor P, point by point", "C floor P, two passes")
    ratio("vorn Q", 1.03, "C floor Q, point by point", "C floor Q, two passes")
    ratio("vorn P", 1.00, "numpy exp(-b / x**a)")
    ratio("vorn Q", 1.00, "numpy -expm1(-b / x**a)")
    ratio("vorn P", 1.05, "vorn P, blocked loop alone")
    ratio("vorn Q", 1.05, "vorn Q, blocked loop alone")
    wide = workload == "wide"
    ratio("vorn logP", 1.3 if wide else 1.15, "numpy -b * x**-a")
    ratio("vorn logQ", 1.3 if wide else 1.0, "numpy log(-expm1(-b * x**-a))")
    ratio("vorn P", 0.70, "scipy invweibull.cdf")
    ratio("vorn Q", 0.70, "scipy invweibull.sf")
    ratio("vorn logP", 0.70, "scipy invweibull.logcdf")
    ratio("vorn logQ", 0.70, "scipy invweibull.logsf")

    # numpy runs the loop without the GIL: split the array over threads.
    print()
    usable = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()

    def upper_tail(s):
        with np.errstate(all="ignore"):  # errstate is each thread's own
            vorn.cdf.gumbel2_Q(x[s], a[s], b[s], out=out[s])

    for threads in (1, 2, 4):
        parts = np.array_split(np.arange(n), threads)
        slices = [slice(p[0], p[-1] + 1) for p in parts]
        with concurrent.futures.ThreadPoolExecutor(threads) as pool:
            runs = []
            for _ in range(max(3, repeats // 3)):
                t0 = time.perf_counter_ns()
                list(pool.map(upper_tail, slices))
                runs.append((time.perf_counter_ns() - t0) / n)
        print(f"vorn Q on {threads} thread(s): {statistics.median(runs):6.2f} ns per element "
              f"(median of {len(runs)}; {usable} of {os.cpu_count()} processors usable)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

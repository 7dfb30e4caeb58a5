"""What the Python benchmarks share: their command line, the inputs of the
two workloads and the interleaved timing of candidates.

  narrow   x log-uniform over [1e-3, 1e3], a and b uniform over [0.2, 5];
  wide     x log-uniform over [1e-300, 1e300], the same a and b;

and p uniform over [0, 1) for the quantiles, 10^6 points of each.
"""

import os
import platform
import statistics
import time

import numpy as np

N = 1_000_000


def arguments(argv, default_repeats):
    """(points, repeats, workload) from [narrow|wide] [REPEATS], or from
    --smoke (10^4 points of the wide workload, once); None if the workload
    is neither."""
    args = argv[1:]
    if args and args[0] == "--smoke":
        return 10_000, 1, "wide"
    workload = args[0] if args else "narrow"
    repeats = int(args[1]) if len(args) > 1 else default_repeats
    return (N, repeats, workload) if workload in ("narrow", "wide") else None


def _numpy_features():
    try:
        from numpy._core import _multiarray_umath as umath
    except ImportError:
        from numpy.core import _multiarray_umath as umath
    return umath.__cpu_dispatch__, umath.__cpu_features__


def numpy_avx512():
    """The AVX-512 features numpy dispatches its loops to in this process:
    those of its build that the processor has and NPY_DISABLE_CPU_FEATURES
    leaves on.  Where any is on, np.exp, np.power, np.log and others run
    numpy's own vectorised routines, not the C library's."""
    dispatch, features = _numpy_features()
    return [f for f in dispatch if f.startswith("AVX512") and features.get(f)]


def processor():
    """The processor's model name, as the system reports it."""
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or platform.machine()


def machine():
    """A line for a benchmark's header: the processor, numpy's version and
    how numpy dispatches, on which its formulas' timings depend."""
    avx512 = numpy_avx512()
    disabled = os.environ.get("NPY_DISABLE_CPU_FEATURES", "").strip()
    if avx512:
        loops = f"AVX-512 loops on ({' '.join(avx512)})"
    elif disabled:
        loops = f"AVX-512 loops off (NPY_DISABLE_CPU_FEATURES={disabled})"
    else:
        loops = "no AVX-512 loops"
    return f"{processor()}; numpy {np.__version__}, {loops}"


def inputs(n, workload):
    """x, a, b and p of n points of the workload."""
    rng = np.random.default_rng(20261224)
    span = 300.0 if workload == "wide" else 3.0
    x = 10.0 ** rng.uniform(-span, span, n)
    a = rng.uniform(0.2, 5.0, n)
    b = rng.uniform(0.2, 5.0, n)
    p = rng.uniform(0.0, 1.0, n)
    return x, a, b, p


def timed(candidates, repeats, n):
    """Each candidate's times in ns per element over n points, after one
    warm-up call each, the runs interleaved, under np.errstate(all="ignore")."""
    with np.errstate(all="ignore"):
        for fn in candidates.values():
            fn()
        times = {name: [] for name in candidates}
        for _ in range(repeats):
            for name, fn in candidates.items():
                t0 = time.perf_counter_ns()
                fn()
                times[name].append((time.perf_counter_ns() - t0) / n)
    return times


def medians(times):
    return {name: statistics.median(t) for name, t in times.items()}

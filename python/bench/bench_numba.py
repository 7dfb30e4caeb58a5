"""Time per element of numba code calling vorn's scalar functions through
vorn.capi against numba code computing the same formula itself.

For log P and log Q, on 10^6 inputs of a workload (narrow: x log-uniform
over [1e-3, 1e3]; wide: over [1e-300, 1e300]; a and b uniform over [0.2,
5]): an njit loop of vorn.capi.ctypes_function("gumbel2_logP") (and _logQ)
calls, and an njit loop of -b * x**-a (and log(-expm1(-b * x**-a))); the
runs interleaved, medians in ns per element, and the ratios; and a
scalar call of a distribution's function through vorn.capi (the GEV's log
upper tail, at points a of the workload, xi = 0.2) beside its ufunc and
numba's formula.

    python bench_numba.py [narrow|wide] [REPEATS]
    python bench_numba.py --smoke     (10^4 elements, once: that it runs)
"""

import math
import sys

import numpy as np

try:
    import numba
except ImportError:  # pragma: no cover
    print("numba is not installed: nothing to time")
    sys.exit(0)

import vorn.capi
import vorn.dist
from workload import arguments, inputs, machine, medians, timed

log_p = vorn.capi.ctypes_function("gumbel2_logP")
log_q = vorn.capi.ctypes_function("gumbel2_logQ")
gev_log_sf = vorn.capi.ctypes_function("gev_logsf")


@numba.njit
def vorn_log_p(x, a, b, out):
    for i in range(x.size):
        out[i] = log_p(x[i], a[i], b[i])


@numba.njit
def vorn_log_q(x, a, b, out):
    for i in range(x.size):
        out[i] = log_q(x[i], a[i], b[i])


@numba.njit
def vorn_gev_log_sf(x, xi, out):
    for i in range(x.size):
        out[i] = gev_log_sf(x[i], xi[i], 0.0, 1.0)


@numba.njit
def formula_gev_log_sf(x, xi, out):
    for i in range(x.size):
        out[i] = math.log(-math.expm1(-(1.0 + xi[i] * x[i]) ** (-1.0 / xi[i])))


@numba.njit
def formula_log_p(x, a, b, out):
    for i in range(x.size):
        out[i] = -b[i] * x[i] ** -a[i]


@numba.njit
def formula_log_q(x, a, b, out):
    for i in range(x.size):
        out[i] = math.log(-math.expm1(-b[i] * x[i] ** -a[i]))


def main(argv):
    parsed = arguments(argv, 15)
    if parsed is None:
        print(__doc__)
        return 2
    n, repeats, workload = parsed
    x, a, b, _ = inputs(n, workload)
    xi = np.full(n, 0.2)
    out = np.empty(n)
    candidates = {
        "vorn.capi log P": lambda: vorn_log_p(x, a, b, out),
        "numba -b * x**-a": lambda: formula_log_p(x, a, b, out),
        "vorn.capi log Q": lambda: vorn_log_q(x, a, b, out),
        "numba log(-expm1(-b * x**-a))": lambda: formula_log_q(x, a, b, out),
        # The distribution's functions, a scalar call each: the GEV's log
        # upper tail at xi = 0.2, and the same by the ufunc.
        "vorn.capi gev_logsf": lambda: vorn_gev_log_sf(a, xi, out),
        "vorn.dist.gev_logsf (ufunc)": lambda: vorn.dist.gev_logsf(a, xi, 0.0, 1.0, out=out),
        "numba GEV log sf formula": lambda: formula_gev_log_sf(a, xi, out),
    }
    median = medians(timed(candidates, repeats, n))  # the warm-up call compiles
    print(machine())
    print(f"numba {numba.__version__}, {n:,} elements, {workload} workload, median of {repeats} runs, ns per element")
    for name, t in median.items():
        print(f"  {name:32} {t:8.2f}")
    print(f"  log P: vorn.capi / numba's formula = {median['vorn.capi log P'] / median['numba -b * x**-a']:.3f}"
          "   (goal <= 1.2)")
    print(f"  log Q: vorn.capi / numba's formula = "
          f"{median['vorn.capi log Q'] / median['numba log(-expm1(-b * x**-a))']:.3f}   (goal <= 1.2)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

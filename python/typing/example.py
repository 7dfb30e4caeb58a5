"""Typed use of vorn, checked by mypy --strict against the installed
package's stubs (python/ci.sh).  The lines marked type: ignore must be
errors: mypy reports an ignore that hides nothing (warn_unused_ignores)."""

import numpy as np
from numpy.typing import NDArray

import vorn
import vorn.capi
import vorn.cdf


def upper_tail(x: NDArray[np.float64], shape: float, factor: float) -> NDArray[np.float64]:
    return vorn.cdf.gumbel2_Q(x, shape, factor)


def log_lower_tail_at(x: float) -> float:
    value: np.float64 = vorn.cdf.gumbel2_logP(x, 2.0, 1.0)
    return float(value)


def into(out: NDArray[np.float64], x: NDArray[np.float64]) -> NDArray[np.float64]:
    return vorn.cdf.gumbel2_P(x, 2.0, 1.0, out=out, where=x > 1.0)


def address() -> int:
    return vorn.capi.address("gumbel2_Q")


version: str = vorn.__version__
vorn.cdf.gumbel2_Q(1.0, a=1.0, b=1.0)  # type: ignore[call-overload]
vorn.cdf.gumbel2_Q(1.0, 2.0)  # type: ignore[call-overload]
not_an_array: NDArray[np.float64] = vorn.cdf.gumbel2_Q(1.0, 2.0, 1.0)  # type: ignore[assignment]

# Types of vorn.cdf, the extension module: four ufuncs with three inputs and
# one output each, and the C functions' capsules.
from typing import Any, Literal, Optional, Protocol, Tuple, Union, overload

import numpy as np
from numpy.typing import ArrayLike, DTypeLike, NDArray

_Out = Union[NDArray[np.float64], Tuple[NDArray[np.float64]]]
_Casting = Literal["no", "equiv", "safe", "same_kind", "unsafe"]
_Order = Literal["K", "A", "C", "F"]

class _Gumbel2Ufunc(Protocol):
    """A numpy ufunc f(x, a, b) of float64 (and of float32, computed in
    float64), broadcasting its three inputs.

    The inputs are positional only: f(x, a=2.0, b=1.0) is a TypeError."""

    @property
    def __name__(self) -> str: ...
    @property
    def nin(self) -> Literal[3]: ...
    @property
    def nout(self) -> Literal[1]: ...
    @property
    def nargs(self) -> Literal[4]: ...
    @property
    def ntypes(self) -> int: ...
    @property
    def types(self) -> list[str]: ...
    @overload
    def __call__(
        self,
        x: float,
        a: float,
        b: float,
        /,
        out: None = ...,
        *,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> np.float64: ...
    @overload
    def __call__(
        self,
        x: NDArray[np.float32],
        a: Union[float, NDArray[np.float32]],
        b: Union[float, NDArray[np.float32]],
        /,
        out: Optional[Union[NDArray[np.float32], Tuple[NDArray[np.float32]]]] = ...,
        *,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> NDArray[np.float32]: ...  # computed in float64, rounded once
    @overload
    def __call__(
        self,
        x: NDArray[Any],
        a: ArrayLike,
        b: ArrayLike,
        /,
        out: Optional[_Out] = ...,
        *,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> NDArray[np.float64]: ...
    @overload
    def __call__(
        self,
        x: ArrayLike,
        a: ArrayLike,
        b: ArrayLike,
        /,
        out: Optional[_Out] = ...,
        *,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> Any: ...  # an ndarray, or what the inputs' __array_ufunc__ makes (dask, xarray)

gumbel2_P: _Gumbel2Ufunc
gumbel2_Q: _Gumbel2Ufunc
gumbel2_logP: _Gumbel2Ufunc
gumbel2_logQ: _Gumbel2Ufunc

__pyx_capi__: dict[str, object]

def _blocked_P(
    x: NDArray[np.float64], a: NDArray[np.float64], b: NDArray[np.float64], out: NDArray[np.float64], /
) -> None: ...
def _blocked_Q(
    x: NDArray[np.float64], a: NDArray[np.float64], b: NDArray[np.float64], out: NDArray[np.float64], /
) -> None: ...

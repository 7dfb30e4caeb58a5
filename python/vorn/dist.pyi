# Types of vorn.dist, the extension module: the distribution's ufuncs, of
# three inputs (x, a, b) and of four (x, c, loc, scale), the log
# probabilities of intervals, and the C functions' capsules.
from typing import Any, Literal, Optional, Protocol, Tuple, Union, overload

import numpy as np
from numpy.typing import ArrayLike, DTypeLike, NDArray

from .cdf import _Casting, _Gumbel2Ufunc, _Order, _Out

class _FrechetUfunc(Protocol):
    """A numpy ufunc f(x, c, loc, scale) of float64 (and of float32, computed
    in float64), broadcasting its four inputs.

    The inputs are positional only."""

    @property
    def __name__(self) -> str: ...
    @property
    def nin(self) -> Literal[4]: ...
    @property
    def nout(self) -> Literal[1]: ...
    @property
    def nargs(self) -> Literal[5]: ...
    @property
    def ntypes(self) -> int: ...
    @property
    def types(self) -> list[str]: ...
    @overload
    def __call__(
        self,
        x: float,
        c: float,
        loc: float,
        scale: float,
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
        c: Union[float, NDArray[np.float32]],
        loc: Union[float, NDArray[np.float32]],
        scale: Union[float, NDArray[np.float32]],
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
        c: ArrayLike,
        loc: ArrayLike,
        scale: ArrayLike,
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
        c: ArrayLike,
        loc: ArrayLike,
        scale: ArrayLike,
        /,
        out: Optional[_Out] = ...,
        *,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> Any: ...  # an ndarray, or what the inputs' __array_ufunc__ makes (dask, xarray)

class _IntervalUfunc(Protocol):
    """A numpy ufunc of the log probability of (lo, hi]: f(lo, hi, a, b), or
    f(lo, hi, c, loc, scale) for the Frechet distribution.  The inputs are
    positional only."""

    @property
    def __name__(self) -> str: ...
    @property
    def nin(self) -> int: ...
    @property
    def nout(self) -> Literal[1]: ...
    @overload
    def __call__(self, lo: float, hi: float, /, *params: float, out: None = ...) -> np.float64: ...
    @overload
    def __call__(
        self,
        lo: ArrayLike,
        hi: ArrayLike,
        /,
        *params: ArrayLike,
        out: Optional[_Out] = ...,
        where: Union[bool, ArrayLike] = ...,
        casting: _Casting = ...,
        order: _Order = ...,
        dtype: DTypeLike = ...,
        subok: bool = ...,
    ) -> Any: ...

gumbel2_pdf: _Gumbel2Ufunc
gumbel2_logpdf: _Gumbel2Ufunc
gumbel2_cdf: _Gumbel2Ufunc
gumbel2_sf: _Gumbel2Ufunc
gumbel2_logcdf: _Gumbel2Ufunc
gumbel2_logsf: _Gumbel2Ufunc
gumbel2_ppf: _Gumbel2Ufunc
gumbel2_isf: _Gumbel2Ufunc
gumbel2_ppf_from_log: _Gumbel2Ufunc
gumbel2_isf_from_log: _Gumbel2Ufunc
frechet_pdf: _FrechetUfunc
frechet_logpdf: _FrechetUfunc
frechet_cdf: _FrechetUfunc
frechet_sf: _FrechetUfunc
frechet_logcdf: _FrechetUfunc
frechet_logsf: _FrechetUfunc
frechet_ppf: _FrechetUfunc
frechet_isf: _FrechetUfunc
frechet_ppf_from_log: _FrechetUfunc
frechet_isf_from_log: _FrechetUfunc
gumbel2_loginterval: _IntervalUfunc
frechet_loginterval: _IntervalUfunc
gev_pdf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_logpdf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_cdf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_sf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_logcdf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_logsf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_ppf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_isf: _FrechetUfunc  # f(x, xi, loc, scale)
gev_ppf_from_log: _FrechetUfunc  # f(x, xi, loc, scale)
gev_isf_from_log: _FrechetUfunc  # f(x, xi, loc, scale)
gev_loginterval: _IntervalUfunc  # f(lo, hi, xi, loc, scale)
gpd_pdf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_logpdf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_cdf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_sf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_logcdf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_logsf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_ppf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_isf: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_ppf_from_log: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_isf_from_log: _FrechetUfunc  # f(x, xi, loc, scale)
gpd_loginterval: _IntervalUfunc  # f(lo, hi, xi, loc, scale)

__pyx_capi__: dict[str, object]

def vector_unit() -> str:
    """The vector unit the ufuncs run on in this process."""
    ...

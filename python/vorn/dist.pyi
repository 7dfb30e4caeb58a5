# Types of vorn.dist, the extension module: the distributions' ufuncs, the
# probabilities of intervals and their logs, and the C functions' capsules.
# Written by table/generate.py from table/functions.toml: do not edit.
from typing import Any, Literal, Optional, Protocol, Tuple, Union, overload

import numpy as np
from numpy.typing import ArrayLike, DTypeLike, NDArray

from .cdf import _Casting, _Order, _Out

class _Gumbel2Ufunc(Protocol):
    """A numpy ufunc f(x, a, b) of the type-2 Gumbel distribution, of float64 (and of
    float32, computed in float64), broadcasting its 3 inputs.

    The inputs are positional only."""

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

class _FrechetUfunc(Protocol):
    """A numpy ufunc f(x, c, loc, scale) of the Frechet distribution, of float64 (and of
    float32, computed in float64), broadcasting its 4 inputs.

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

class _GevUfunc(Protocol):
    """A numpy ufunc f(x, xi, loc, scale) of the generalized extreme-value distribution, of float64 (and of
    float32, computed in float64), broadcasting its 4 inputs.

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
        xi: float,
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
        xi: Union[float, NDArray[np.float32]],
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
        xi: ArrayLike,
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
        xi: ArrayLike,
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

class _GpdUfunc(Protocol):
    """A numpy ufunc f(x, xi, loc, scale) of the generalized Pareto distribution, of float64 (and of
    float32, computed in float64), broadcasting its 4 inputs.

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
        xi: float,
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
        xi: Union[float, NDArray[np.float32]],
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
        xi: ArrayLike,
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
        xi: ArrayLike,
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
    """A numpy ufunc of the log probability of (lo, hi]: f(lo, hi, *params),
    the parameters as for the family's other ufuncs.  The inputs are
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
gumbel2_hazard: _Gumbel2Ufunc
gumbel2_loghazard: _Gumbel2Ufunc
gumbel2_loginterval: _IntervalUfunc  # f(lo, hi, a, b)
gumbel2_interval: _IntervalUfunc  # f(lo, hi, a, b)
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
frechet_hazard: _FrechetUfunc
frechet_loghazard: _FrechetUfunc
frechet_loginterval: _IntervalUfunc  # f(lo, hi, c, loc, scale)
frechet_interval: _IntervalUfunc  # f(lo, hi, c, loc, scale)
gev_pdf: _GevUfunc
gev_logpdf: _GevUfunc
gev_cdf: _GevUfunc
gev_sf: _GevUfunc
gev_logcdf: _GevUfunc
gev_logsf: _GevUfunc
gev_ppf: _GevUfunc
gev_isf: _GevUfunc
gev_ppf_from_log: _GevUfunc
gev_isf_from_log: _GevUfunc
gev_hazard: _GevUfunc
gev_loghazard: _GevUfunc
gev_loginterval: _IntervalUfunc  # f(lo, hi, xi, loc, scale)
gev_interval: _IntervalUfunc  # f(lo, hi, xi, loc, scale)
gpd_pdf: _GpdUfunc
gpd_logpdf: _GpdUfunc
gpd_cdf: _GpdUfunc
gpd_sf: _GpdUfunc
gpd_logcdf: _GpdUfunc
gpd_logsf: _GpdUfunc
gpd_ppf: _GpdUfunc
gpd_isf: _GpdUfunc
gpd_ppf_from_log: _GpdUfunc
gpd_isf_from_log: _GpdUfunc
gpd_hazard: _GpdUfunc
gpd_loghazard: _GpdUfunc
gpd_loginterval: _IntervalUfunc  # f(lo, hi, xi, loc, scale)
gpd_interval: _IntervalUfunc  # f(lo, hi, xi, loc, scale)

__pyx_capi__: dict[str, object]

def vector_unit() -> str:
    """The vector unit the ufuncs run on in this process."""
    ...

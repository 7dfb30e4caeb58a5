from . import capi as capi
from . import cdf as cdf

__version__: str
__all__: list[str]

from . import capi as capi
from . import cdf as cdf
from . import dist as dist
from . import stats as stats

__version__: str
__all__: list[str]

"""A pytest plugin for SciPy's own test suite: vorn.stats' drop-ins in the
place of scipy.stats' genextreme, genpareto, gumbel_r and invweibull, so
that SciPy's tests of those distributions run on vorn's (python/ci.sh)."""

import scipy.stats

import vorn.stats

for _name in ("genextreme", "genpareto", "gumbel_r"):
    setattr(scipy.stats, _name, getattr(vorn.stats, _name))
scipy.stats.invweibull = vorn.stats.frechet

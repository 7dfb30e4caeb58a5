"""Side check for regime B: where does isf_from_log lose accuracy?  K binned by w = -log p."""
import math
import random
import mpmath
from mpmath import mpf
import common as C
import vorn.dist as D
rng = random.Random(5)
U53 = mpf(2) ** -53
for fam in ('gumbel2', 'frechet'):
    a = 1e-12
    am = C.M(a)
    bins = {}
    for _ in range(4000):
        w0 = math.exp(rng.uniform(math.log(0.01), math.log(40)))
        b = w0 if fam == 'gumbel2' else 1.0
        if fam == 'frechet':
            # frechet: x = w^(-1/c) with w within 700c of 1; vary scale via b = 1 only; use scale to move w? keep w ~ 1
            pass
        L = rng.uniform(-700, 700)
        w = C.M(b) * mpmath.exp(-am * L)
        lq = float(mpmath.log(-mpmath.expm1(-w)))
        we = -mpmath.log(-mpmath.expm1(C.M(lq)))
        xe = mpmath.exp((mpmath.log(C.M(b)) - mpmath.log(we)) / am)
        if not (mpf(2)**-1022 <= xe < mpf(2)**1024):
            continue
        g = float(D.gumbel2_isf_from_log(lq, a, b) if fam == 'gumbel2' else D.frechet_isf_from_log(lq, a, 0.0, 1.0))
        K = abs(mpf(g) - xe) / xe / (U53 / am)
        key = round(math.log2(float(we)))
        bins[key] = max(bins.get(key, 0), float(K))
    print(fam, 'a=1e-12: max K by log2(w):', {k: f'{v:.2e}' for k, v in sorted(bins.items())})

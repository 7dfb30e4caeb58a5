"""Regime A: logpdf near 0 (pdf ~ 1) and loghazard near 0 (hazard ~ 1).
Usage: python regime_a.py [n_base_per_family] [seed]"""
import sys
import math
import random
import time
import numpy as np
import mpmath
from mpmath import mp, mpf
import common as C
import vorn.dist as D

NB = int(sys.argv[1]) if len(sys.argv) > 1 else 150
SEED = int(sys.argv[2]) if len(sys.argv) > 2 else 1
PER = 16            # perturbed points per base parameter set
TH = mpf(2) ** -30
rng = random.Random(SEED)


def loguni(lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def shape_xi():
    r = rng.random()
    if r < 0.6:
        return rng.uniform(-0.9, 3.0)
    return rng.choice([0.0, 1e-17, -1e-17, 1e-8, -1e-8, -0.5, 0.5, 1.0, -1.0 + 2**-20])

# --- builders: return (params(tuple of doubles), x0 (mpf guess), F(x)->mpf, xmin support) ---


def build(fam, kind):
    """kind: 'pdf' or 'haz'. Choose shape + standardized point, set scale so that value = 1."""
    mode = (kind == 'pdf' and rng.random() < 0.2)
    if fam in ('gumbel2', 'frechet'):
        c = loguni(2, 50) if rng.random() < 0.8 else loguni(0.2, 2)
        cm = C.M(c)
        if mode:
            y = (cm / (cm + 1)) ** (1 / cm)
        else:
            u = mpf(loguni(1e-3, 30))
            y = u ** (-1 / cm)
        u = y ** (-cm)
        lg0 = mpmath.log(cm) - (cm + 1) * mpmath.log(y) - u
        if kind == 'haz':
            lg0 -= mpmath.log(-mpmath.expm1(-u))
        s = mpmath.exp(lg0)
        if fam == 'gumbel2':
            b = float(s ** cm)
            if not (b > 2.2e-308 and b < 1e308):
                return None
            P = (c, b)
            Pm = (cm, C.M(b))
            F = (lambda x: C.gumbel2_logpdf(x, *Pm)) if kind == 'pdf' else (lambda x: C.gumbel2_loghazard(x, *Pm))
            return P, s * y, F, mpf(0)
        sd = float(s)
        if not (sd > 1e-300 and sd < 1e300):
            return None
        loc = 0.0 if rng.random() < 0.5 else rng.uniform(-3, 3) * sd
        P = (c, loc, sd)
        Pm = tuple(C.M(v) for v in P)
        F = (lambda x: C.frechet_logpdf(x, *Pm)) if kind == 'pdf' else (lambda x: C.frechet_loghazard(x, *Pm))
        return P, Pm[1] + Pm[2] * y, F, Pm[1]
    if fam == 'gev':
        xi = shape_xi()
        xm = C.M(xi)
        if mode and xi > -1:
            t = xm + 1
        else:
            t = mpf(loguni(1e-3, 30))
        z = C.gev_v_from_t(t, xm)
        lg0 = (xm + 1) * mpmath.log(t) - t
        if kind == 'haz':
            lg0 -= mpmath.log(-mpmath.expm1(-t))
        sd = float(mpmath.exp(lg0))
        if not (sd > 1e-300 and sd < 1e300):
            return None
        loc = 0.0 if rng.random() < 0.5 else rng.uniform(-3, 3) * sd
        P = (xi, loc, sd)
        Pm = tuple(C.M(v) for v in P)
        F = (lambda x: C.gev_logpdf(x, *Pm)) if kind == 'pdf' else (lambda x: C.gev_loghazard(x, *Pm))
        lo = Pm[1] - Pm[2] / xm if xi > 0 else mpf('-inf')
        return P, Pm[1] + Pm[2] * z, F, lo
    if fam == 'gpd':
        xi = shape_xi() if rng.random() < 0.85 else rng.uniform(-1.5, -1.0)
        xm = C.M(xi)
        if mode:
            tau = mpf(0)
        else:
            tau = mpf(loguni(1e-3, 30))          # -log sf
        z = C.gpd_v_from_logq(-tau, xm)
        if kind == 'pdf':
            lg0 = -(1 + xm) * tau
        else:
            lg0 = -mpmath.log1p(xm * z)
        sd = float(mpmath.exp(lg0))
        if not (sd > 1e-300 and sd < 1e300):
            return None
        loc = 0.0 if rng.random() < 0.5 else rng.uniform(-3, 3) * sd
        P = (xi, loc, sd)
        Pm = tuple(C.M(v) for v in P)
        F = (lambda x: C.gpd_logpdf(x, *Pm)) if kind == 'pdf' else (lambda x: C.gpd_loghazard(x, *Pm))
        return P, Pm[1] + Pm[2] * z, F, Pm[1]


def safeF(F, x, lo, fam):
    xm = C.M(x)
    if fam == 'gpd':
        if xm < lo:
            return None
    elif xm <= lo:
        return None
    try:
        v = F(xm)
    except (ValueError, ZeroDivisionError):
        return None
    if not mpmath.isfinite(v) or mpmath.im(v) != 0:
        return None
    return v


def points(fam, kind):
    pts = []
    nb = 0
    while nb < NB:
        B = build(fam, kind)
        if B is None:
            continue
        P, x0, F, lo = B
        nb += 1
        # Newton refinement (numerical derivative at high precision)

        def G(xx):
            try:
                v = F(xx)
            except (ValueError, ZeroDivisionError):
                return None
            if mpmath.im(v) != 0 or not mpmath.isfinite(v):
                return None
            return mpmath.re(v)

        def insup(xx):
            return (xx >= lo) if fam == 'gpd' else (xx > lo)
        x = x0
        ok = True
        for _ in range(10):
            h = abs(x) * mpf(2) ** -200 + mpf(2) ** -1100
            f, f1, f2 = G(x), G(x + h), G(x - h)
            if f is None or f1 is None or f2 is None:
                ok = False
                break
            d = (f1 - f2) / (2 * h)
            if d == 0 or abs(f) < mpf(2) ** -120:
                break
            step = f / d
            for _h in range(60):
                xn = x - step
                if insup(xn) and G(xn) is not None:
                    break
                step /= 2
            else:
                ok = False
                break
            x = xn
        if not ok:
            continue
        try:
            h = abs(x) * mpf(2) ** -200 + mpf(2) ** -1100
            d = abs((F(x + h) - F(x - h)) / (2 * h))
        except (ValueError, ZeroDivisionError):
            d = mpf(0)
        dxmax = TH / d if d > 0 else abs(x) * mpf(2) ** -20
        dxmax = min(dxmax, abs(x - lo) / 2 if mpmath.isfinite(lo) else dxmax, abs(x) * mpf(2) ** -10 + mpf(2)**-1000)
        cands = {float(x)}
        for k in range(PER * 2):
            r = rng.uniform(-1, 1) if k % 2 else rng.choice([-1, 1]) * 10 ** -rng.uniform(0, 8)
            cands.add(float(x + r * dxmax))
        # also a few neighbours in ulps
        xd = float(x)
        for k in (1, 2, 3):
            cands.add(np.nextafter(xd, np.inf) if k == 1 else xd + k * math.ulp(xd))
            cands.add(xd - k * math.ulp(xd))
        cl = list(cands)
        rng.shuffle(cl)
        got = 0
        for xc in cl:
            v = safeF(F, xc, lo, fam)
            if v is None or abs(v) >= TH:
                continue
            pts.append((float(xc), P, v))
            got += 1
            if got >= PER:
                break
    return pts


def vorn_eval(fam, fname, pts):
    f = getattr(D, f'{fam}_{fname}')
    xs = np.array([p[0] for p in pts])
    ps = [np.array([p[1][i] for p in pts]) for i in range(len(pts[0][1]))]
    return f(xs, *ps)


BANDS = [(-30, -40), (-40, -50), (-50, -60), (-60, -100000)]


def band_of(v):
    e = C.log2abs(v)
    for hi, lo in BANDS:
        if lo <= e < hi:
            return (hi, lo)
    return None


def run():
    t0 = time.time()
    rows = []
    for kind, fl, fv in (('pdf', 'logpdf', 'pdf'), ('haz', 'loghazard', 'hazard')):
        for fam in ('gumbel2', 'frechet', 'gev', 'gpd'):
            pts = points(fam, kind)
            glog = vorn_eval(fam, fl, pts)
            gval = vorn_eval(fam, fv, pts)
            mu, ma, mv = mpf(0), mpf(0), mpf(0)
            wp = None
            nonfin = 0
            nz = 0
            maz = mpf(0)
            wz = None
            bs = {b: [0, mpf(0), mpf(0), None] for b in BANDS}
            for (x, P, ex), g, gv in zip(pts, glog, gval):
                ev = C.err_ulps(float(gv), mpmath.exp(ex))
                if not math.isfinite(float(g)) or ev is None:
                    nonfin += 1
                    continue
                mv = max(mv, abs(ev))
                ae = abs(mpf(float(g)) - ex)
                ma = max(ma, ae)
                if ex == 0:
                    nz += 1
                    if ae >= maz:
                        maz = ae
                        wz = (x, P, ex, float(g))
                    continue
                e = abs(C.err_ulps(float(g), ex))
                if e > mu:
                    mu = e
                    wp = (x, P, ex, float(g))
                B = bs[band_of(ex)]
                B[0] += 1
                B[2] = max(B[2], ae)
                if e >= B[1]:
                    B[1] = e
                    B[3] = (x, P, ex, float(g))
            rows.append((fl, fam, wp))
            print(
                f'## {fl:10s} {fam:8s} n={len(pts):5d} nonfinite={nonfin} max_ulp={float(mu):.4g} '
                f'max_abs=2^{C.log2abs(ma):.2f}  max_ulp({fv})={float(mv):.3g}  '
                f'exact_zero: n={nz} max_abs=2^{C.log2abs(maz):.2f}  [{time.time()-t0:.0f}s]',
                flush=True)
            for b in BANDS:
                n, e, ae, w = bs[b]
                print(
                    f'   |y| in [2^{b[1] if b[1] > -2000 else "-inf"},2^{b[0]}): n={n:5d} '
                    f'max_ulp={float(e):.4g} max_abs=2^{C.log2abs(ae):.2f}')
            for lab, w in (('worst(ulp)', wp), ('worst(exact 0)', wz)):
                if w:
                    x, P, ex, g = w
                    print(f'   {lab}: x={C.hexs(x)} params=({", ".join(C.hexs(p) for p in P)}) '
                          f'exact={mpmath.nstr(ex, 20)} vorn={g!r} ({C.hexs(g)})', flush=True)
    print('\nreference re-check of worst points at prec 1280:')
    for fl, fam, wp in rows:
        if not wp:
            continue
        x, P, ex, g = wp
        with mp.workprec(1280):
            Pm = tuple(C.M(v) for v in P)
            ex2 = getattr(C, f'{fam}_{fl}')(C.M(x), *Pm)
            print(f'  {fl} {fam}: rel diff 2^{C.log2abs((ex2-ex)/ex):.1f}')


run()

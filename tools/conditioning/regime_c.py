"""Regime C: GEV / GPD / Frechet quantiles where x = loc + scale*v cancels.
Usage: python regime_c.py [n_per_band] [seed]"""
import sys
import math
import random
import time
import numpy as np
import mpmath
from mpmath import mp, mpf
import common as C
import vorn.dist as D

NPB = int(sys.argv[1]) if len(sys.argv) > 1 else 400
SEED = int(sys.argv[2]) if len(sys.argv) > 2 else 1
rng = random.Random(SEED)
XIS = [-0.5, -1e-17, 0.0, 0.3, 2.0]
CS = [0.5, 2.0, 10.0]
FUNCS = ['ppf', 'isf', 'ppf_from_log', 'isf_from_log']
BANDS = [(-10, -20), (-20, -26), (-26, -40), (-40, -60)]


def t_of(fn, v):           # t = -log(lower-tail prob) at exact input v (mpf)
    if fn == 'ppf':
        return -mpmath.log(v)
    if fn == 'isf':
        return -mpmath.log1p(-v)
    if fn == 'ppf_from_log':
        return -v
    if fn == 'isf_from_log':
        return -mpmath.log(-mpmath.expm1(v))


def logq_of(fn, v):        # log(upper-tail prob)
    if fn == 'ppf':
        return mpmath.log1p(-v)
    if fn == 'isf':
        return mpmath.log(v)
    if fn == 'ppf_from_log':
        return mpmath.log(-mpmath.expm1(v))
    if fn == 'isf_from_log':
        return v


def vstd(fam, fn, shape, v):
    if fam == 'gev':
        return C.gev_v_from_t(t_of(fn, v), shape)
    if fam == 'gpd':
        return C.gpd_v_from_logq(logq_of(fn, v), shape)
    if fam == 'frechet':
        return t_of(fn, v) ** (-1 / shape)


def valid(fn, v):
    if not math.isfinite(v):
        return False
    if fn in ('ppf', 'isf'):
        return 0 < v < 1
    return v < 0


def draw_input(fn):
    r = rng.random()
    if r < 0.6:
        p = rng.random()
    elif r < 0.8:
        p = 10 ** -rng.uniform(1, 12)
    else:
        p = 1 - 10 ** -rng.uniform(1, 12)
    if not 0 < p < 1:
        return None
    return p if fn in ('ppf', 'isf') else math.log(p)


def cell(fam, fn, shape):
    sm = C.M(shape)
    res = {b: dict(n=0, ulp=mpf(0), rel=mpf(0), w=None, wr=None) for b in BANDS}
    pts = []
    want = {b: NPB for b in BANDS}
    tries = 0
    while any(want[b] > 0 for b in BANDS) and tries < 40 * NPB:
        tries += 1
        v0 = draw_input(fn)
        if v0 is None:
            continue
        inp0 = C.M(v0)
        try:
            V0 = vstd(fam, fn, sm, inp0)
        except (ValueError, ZeroDivisionError):
            continue
        if V0 == 0 or not mpmath.isfinite(V0):
            continue
        s = rng.uniform(0.5, 2.0)
        S = C.M(s)
        loc = -float(S * V0)
        if not math.isfinite(loc) or loc == 0:
            continue
        # choose band, then target r; step the input by k ulps
        b = rng.choice([bb for bb in BANDS if want[bb] > 0])
        rt = mpf(2) ** rng.uniform(b[1], b[0])
        h = abs(inp0) * mpf(2) ** -220
        dv = (vstd(fam, fn, sm, inp0 + h) - vstd(fam, fn, sm, inp0 - h)) / (2 * h)
        if dv == 0:
            continue
        dinp = rt * abs(V0) / abs(dv)
        k = int(mpmath.nint(dinp / mpf(math.ulp(v0))))
        inp = float(inp0 + rng.choice([-1, 1]) * k * mpf(math.ulp(v0)))
        if not valid(fn, inp):
            continue
        try:
            Vp = vstd(fam, fn, sm, C.M(inp))
        except (ValueError, ZeroDivisionError):
            continue
        SV = S * Vp
        xe = C.M(loc) + SV
        if xe == 0 or SV == 0:
            continue
        r = abs(xe) / abs(SV)
        lr = C.log2abs(r)
        bb = next((B for B in BANDS if B[1] <= lr < B[0]), None)
        if bb is None or want[bb] <= 0:
            continue
        if not (mpf(2) ** -1022 <= abs(xe) < mpf(2) ** 1024):
            continue
        want[bb] -= 1
        pts.append((inp, s, loc, xe, SV, bb))
    if not pts:
        return res
    ins = np.array([p[0] for p in pts])
    ss = np.array([p[1] for p in pts])
    ls = np.array([p[2] for p in pts])
    got = getattr(D, f'{fam}_{fn}')(ins, shape, ls, ss)
    for (inp, s, loc, xe, SV, bb), g in zip(pts, got):
        g = float(g)
        R = res[bb]
        R['n'] += 1
        if not math.isfinite(g):
            R['nonfin'] = R.get('nonfin', 0) + 1
            continue
        e = abs(C.err_ulps(g, xe))
        rel = abs(mpf(g) - xe) / abs(SV)
        if e >= R['ulp']:
            R['ulp'] = e
            R['w'] = (inp, shape, loc, s, xe, g, SV)
        if rel >= R['rel']:
            R['rel'] = rel
            R['wr'] = (inp, shape, loc, s, xe, g, SV)
    return res


def main():
    t0 = time.time()
    hdr = ' | '.join(f'r in [2^{b[1]},2^{b[0]}): n / max ulp / max err/|s v|' for b in BANDS)
    print(f'| family | function | shape | {hdr} |')
    print('|---|---|---|' + '---|' * len(BANDS))
    allw = []
    cells = [('gev', fn, xi) for fn in FUNCS for xi in XIS] + [('gpd', fn, xi) for fn in FUNCS for xi in XIS] \
        + [('frechet', fn, c) for fn in FUNCS for c in CS]
    for fam, fn, sh in cells:
        res = cell(fam, fn, sh)
        parts = []
        for b in BANDS:
            R = res[b]
            nf = R.get('nonfin', 0)
            parts.append(
                f"{R['n']}{' (nonfinite %d)' % nf if nf else ''} / {float(R['ulp']):.3g} / 2^{C.log2abs(R['rel']):.1f}")
            if R['w']:
                allw.append((fam, fn, sh, b, 'by-ulp', R['w']))
            if R['wr']:
                allw.append((fam, fn, sh, b, 'by-rel', R['wr']))
        print(f'| {fam} | {fn} | {sh:g} | ' + ' | '.join(parts) + ' |', flush=True)
    print(f'\n[{time.time()-t0:.0f}s]\nworst point per (family, function, shape, band) [rel = err/|scale*v|]:')
    for fam, fn, sh, b, tag, (inp, shape, loc, s, xe, g, SV) in allw:
        with mp.workprec(1600):
            xe2 = C.M(loc) + C.M(s) * vstd(fam, fn, C.M(shape), C.M(inp))
            chk = C.log2abs((xe2 - xe) / xe)
        print(f'{tag} {fam} {fn} shape={shape:g} band=[2^{b[1]},2^{b[0]}): in={C.hexs(inp)} shape={C.hexs(shape)} '
              f'loc={C.hexs(loc)} scale={C.hexs(s)} exact={mpmath.nstr(xe, 22)} ({C.hexs(float(xe))}) '
              f'vorn={C.hexs(g)} err={float(C.err_ulps(g, xe)):.4g} ulp rel=2^{C.log2abs((mpf(g)-xe)/SV):.1f} '
              f'r=2^{C.log2abs(xe/SV):.1f} [ref chk 2^{chk:.0f}]')


main()

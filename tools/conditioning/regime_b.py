"""Regime B: quantiles with a tiny shape (gumbel2 a, frechet c).
Usage: python regime_b.py [n_per_cell] [seed]"""
import sys
import math
import random
import time
import numpy as np
import mpmath
from mpmath import mp, mpf
import common as C
import vorn.dist as D

N = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
SEED = int(sys.argv[2]) if len(sys.argv) > 2 else 1
rng = random.Random(SEED)
SHAPES = [1e-6, 1e-8, 1e-10, 1e-12, 1e-15, 1e-17]
FUNCS = ['ppf', 'isf', 'ppf_from_log', 'isf_from_log']
U53 = mpf(2) ** -53
XMIN, XMAX = mpf(2) ** -1022, mpf(2) ** 1024


def make_input(fn, w):
    """double input for target w = -log P (P = lower-tail probability)"""
    if fn == 'ppf':
        return float(mpmath.exp(-w))
    if fn == 'isf':
        return float(-mpmath.expm1(-w))
    if fn == 'ppf_from_log':
        return float(-w)
    if fn == 'isf_from_log':
        return float(mpmath.log(-mpmath.expm1(-w)))


def w_exact(fn, v):
    """exact w = -log P at the double input v"""
    v = C.M(v)
    if fn == 'ppf':
        return -mpmath.log(v)
    if fn == 'isf':
        return -mpmath.log1p(-v)
    if fn == 'ppf_from_log':
        return -v
    if fn == 'isf_from_log':
        return -mpmath.log(-mpmath.expm1(v))


def cell(fam, fn, a):
    am = C.M(a)
    ins, pars, exs, ws = [], [], [], []
    tries = 0
    while len(ins) < N and tries < 20 * N:
        tries += 1
        b = rng.uniform(0.1, 10) if fam == 'gumbel2' else 1.0
        bm = C.M(b)
        L = rng.uniform(-700, 700)               # target log x
        w = bm * mpmath.exp(-am * L)             # x = (b/w)^(1/a)
        v = make_input(fn, w)
        if not math.isfinite(v) or (fn in ('ppf', 'isf') and not (0 < v < 1)) or (fn.endswith('log') and not v < 0):
            continue
        we = w_exact(fn, v)
        xe = mpmath.exp((mpmath.log(bm) - mpmath.log(we)) / am)   # exact x at the double input
        if not (XMIN <= xe < XMAX):
            continue
        ins.append(v)
        pars.append(b)
        exs.append(xe)
        ws.append(we)
    if fam == 'gumbel2':
        got = getattr(D, f'gumbel2_{fn}')(np.array(ins), a, np.array(pars))
    else:
        got = getattr(D, f'frechet_{fn}')(np.array(ins), a, 0.0, 1.0)
    mu, mk, nonfin = mpf(0), mpf(0), 0
    ks = []
    worst = None
    for v, b, xe, g in zip(ins, pars, exs, got):
        g = float(g)
        if not math.isfinite(g) or g == 0:
            nonfin += 1
            ks.append(mpf('inf'))
            continue
        e = abs(C.err_ulps(g, xe))
        rel = abs(mpf(g) - xe) / xe
        K = rel / (U53 / am)
        ks.append(K)
        if e > mu:
            mu = e
            worst = (v, b, xe, g)
        mk = max(mk, K)
    ks.sort()
    med = ks[len(ks) // 2]
    return dict(nd=len(set(zip(ins, pars))), n=len(ins), nonfin=nonfin, max_ulp=mu, maxK=mk, medK=med, worst=worst)


def main():
    t0 = time.time()
    print('| family | function | shape | n (distinct) | non-finite | max ulp '
          '| max K = relerr/(2^-53/a) | median K | k_eff = 53-log2(maxK) |')
    print('|---|---|---|---|---|---|---|---|---|')
    worsts = []
    for fam in ('gumbel2', 'frechet'):
        for fn in FUNCS:
            for a in SHAPES:
                r = cell(fam, fn, a)
                mk = float(r['maxK'])
                keff = 53 - math.log2(mk) if mk > 0 else float('inf')
                print(
                    f"| {fam} | {fn} | {a:g} | {r['n']} ({r['nd']}) | {r['nonfin']} | {float(r['max_ulp']):.4g} "
                    f"| {mk:.4g} | {float(r['medK']):.3g} | {keff:.1f} |",
                    flush=True)
                worsts.append((fam, fn, a, r))
    print(f'\n[{time.time()-t0:.0f}s]\nworst points (by ulp) per cell:')
    for fam, fn, a, r in worsts:
        if r['worst'] is None:
            continue
        v, b, xe, g = r['worst']
        with mp.workprec(1600):
            xe2 = mpmath.exp((mpmath.log(C.M(b)) - mpmath.log(w_exact(fn, v))) / C.M(a))
            chk = C.log2abs((xe2 - xe) / xe)
        print(
            f"{fam} {fn} a={a:g}: in={C.hexs(v)} a={C.hexs(a)} b={C.hexs(b)} exact={mpmath.nstr(xe, 25)} "
            f"(rounded {C.hexs(float(xe))}) vorn={C.hexs(g)} err={float(C.err_ulps(g, xe)):.4g} ulp  "
            f"[ref check 1600 bits: 2^{chk:.0f}]")


main()

#!/bin/sh
# The measurements of docs/accuracy.md's "Where the conditioning is large":
# vorn.dist's results against mpmath at 640 bits (1280 and 1600 for the
# worst points) in three regimes: log densities and log hazards near 0
# (regime_a), quantiles of a tiny shape (regime_b, side_b_isflog), and
# quantiles where loc + s v cancels (regime_c).  About a minute.
#
#   PYTHON=python-with-vorn-installed tools/conditioning/run.sh OUTDIR
set -e
out=${1:?usage: run.sh OUTDIR}
py=${PYTHON:-python3}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$(dirname "$0")"
"$py" regime_a.py 1000 21 >"$out/out_a.txt"
"$py" regime_b.py 2000 11 >"$out/out_b.txt"
"$py" regime_c.py 400 3 >"$out/out_c.txt"
"$py" side_b_isflog.py >"$out/out_b_side.txt"

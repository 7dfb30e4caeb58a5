#!/usr/bin/env bash
# Builds and installs the Python package offline, from the repository, into
# a fresh virtual environment on top of the system's numpy, runs its tests,
# and runs the benchmark once on a small array (no timing is checked).
#
#   python/ci.sh VENV_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
venv=$1
rm -rf "$venv"
/usr/bin/python3 -m venv --system-site-packages "$venv"
"$venv/bin/pip" install --no-build-isolation --no-index ./python
"$venv/bin/python" -m pytest -q python/tests
"$venv/bin/python" python/bench/bench_ufuncs.py --smoke >/dev/null
echo "python package built, installed and tested"

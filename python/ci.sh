#!/usr/bin/env bash
# The Python package as users get it, offline, with Debian's packages: a
# source distribution and a wheel built from the repository with
# python3-build; each installed into a fresh virtual environment in a
# temporary directory outside the repository (the wheel as it is, the
# source distribution built anew there, with no repository around it), and
# the tests run against each, as numpy dispatches on this processor and with
# numpy's AVX-512 loops off, failing on a skip that is not expected; the
# typed example checked by mypy against the installed stubs; the benchmarks
# run once on a small array (no timing is checked).
#
#   python/ci.sh OUT_DIR      (the sdist and the wheel land in OUT_DIR/dist)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$(realpath -m "${1:?usage: python/ci.sh OUT_DIR}")
python=/usr/bin/python3  # Debian's, with numpy; another python3 may come first on PATH
rm -rf "$out"
mkdir -p "$out"

version=$("$python" -c 'import re, sys; print(re.search(r"project\(vorn\s+VERSION\s+([0-9.]+)", open(sys.argv[1]).read()).group(1))' CMakeLists.txt)
"$python" -m build --no-isolation --outdir "$out/dist" python >"$out/build.log" 2>&1 || { cat "$out/build.log"; exit 1; }
sdist=$out/dist/vorn-$version.tar.gz
wheels=("$out"/dist/vorn-"$version"-cp3*-*.whl)
if [ ! -f "$sdist" ] || [ ! -f "${wheels[0]}" ]; then
    ls "$out/dist"
    echo "no sdist and wheel of vorn $version" >&2
    exit 1
fi
echo "built $(basename "$sdist") and $(basename "${wheels[0]}")"

# The sdist's headers and units are the repository's C++ API and src/units,
# copied at build time and never edited: every file of both, and no other.
tar -xzf "$sdist" -C "$out"
for pair in include/vorn:vorn src/units:units; do
    here=${pair%%:*} vendored=$out/vorn-$version/_vendor/${pair#*:}
    diff <(cd "$here" && find . -type f | sort) <(cd "$vendored" && find . -type f | sort)
    (cd "$here" && find . -type f) | while read -r file; do
        cmp "$here/$file" "$vendored/$file"
    done
done
cmp LICENSE "$out/vorn-$version/LICENSE"

# numpy runs np.exp, np.power, np.log and others through vectorised loops of
# its own where the processor has AVX-512: the suite runs as numpy
# dispatches here, and again with those loops off, so that no test depends
# on which.  Without AVX-512 the two runs are the same.
avx512=$(PYTHONPATH=python/bench "$python" -c 'import workload; print(" ".join(workload.numpy_avx512()))')
echo "numpy's AVX-512 loops in force: ${avx512:-none}"
off=$(NPY_DISABLE_CPU_FEATURES="$avx512" PYTHONPATH=python/bench "$python" -c \
    'import workload; print(" ".join(workload.numpy_avx512()))')
[ -z "$off" ] || { echo "NPY_DISABLE_CPU_FEATURES left numpy's $off on" >&2; exit 1; }

# Skips that may happen here, as "test id|why" (none today): any other skip,
# like a failure, fails the step.
expected_skips=()

suite() { # venv label [env...]
    local venv=$1 label=$2
    shift 2
    (
        cd "$tmp"
        env "$@" "$venv/bin/python" -m pytest -q -rs -p no:cacheprovider --junitxml="$out/tests-$label.xml" \
            "$repo/python/tests"
    )
    "$python" - "$out/tests-$label.xml" "${expected_skips[@]}" <<'PY'
import sys
import xml.etree.ElementTree as ET

expected = dict(entry.split("|", 1) for entry in sys.argv[2:])
unexpected = []
ran = 0
for case in ET.parse(sys.argv[1]).iter("testcase"):
    test = f"{case.get('classname')}.{case.get('name')}"
    skipped = case.find("skipped")
    if skipped is None:
        ran += 1
    elif test in expected:
        print(f"expected skip: {test}: {expected[test]}")
    else:
        unexpected.append(f"{test}: {skipped.get('message')}")
for line in unexpected:
    print(f"unexpected skip: {line}", file=sys.stderr)
print(f"{ran} tests ran")
sys.exit(1 if unexpected else 0)
PY
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for artifact in "${wheels[0]}" "$sdist"; do
    kind=$([ "$artifact" = "$sdist" ] && echo sdist || echo wheel)
    venv=$tmp/venv-$kind
    "$python" -m venv --system-site-packages "$venv"
    "$venv/bin/pip" install --quiet --no-index --no-build-isolation --no-cache-dir "$artifact"
    (
        cd "$tmp"
        "$venv/bin/python" - "$repo/python" "$version" <<'PY'
import sys
import vorn
assert not vorn.__file__.startswith(sys.argv[1]), f"vorn imported from the repository: {vorn.__file__}"
assert vorn.__version__ == sys.argv[2], vorn.__version__
print(f"vorn {vorn.__version__} from {vorn.__file__}")
PY
    )
    suite "$venv" "$kind"
    echo "the tests pass against the installed $kind, numpy dispatching as it does here"
    suite "$venv" "$kind-no-avx512" NPY_DISABLE_CPU_FEATURES="$avx512"
    echo "the tests pass against the installed $kind, numpy's AVX-512 loops off"
    # SciPy's own tests of the distributions vorn.stats replaces, with
    # vorn's in their place (Debian's SciPy has its test suite).
    (
        cd "$tmp"
        PYTHONPATH="$repo/python/tests" "$venv/bin/python" -m pytest -q -p scipy_swap -p no:cacheprovider \
            --pyargs scipy.stats.tests.test_distributions scipy.stats.tests.test_continuous_basic \
            scipy.stats.tests.test_fit -k "genextreme or genpareto or gumbel_r or invweibull"
    )
    echo "SciPy's tests of genextreme, genpareto, gumbel_r and invweibull pass on vorn.stats ($kind)"
done

mypy --strict --no-incremental --python-executable "$tmp/venv-wheel/bin/python" python/typing/example.py
(cd "$tmp" && "$tmp/venv-wheel/bin/python" "$repo/python/bench/bench_ufuncs.py" --smoke >/dev/null)
(cd "$tmp" && "$tmp/venv-wheel/bin/python" "$repo/python/bench/bench_dist.py" --smoke >/dev/null)
(cd "$tmp" && "$tmp/venv-wheel/bin/python" "$repo/python/bench/bench_numba.py" --smoke >/dev/null)
echo "python package built, installed and tested"

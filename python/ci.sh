#!/usr/bin/env bash
# The Python package as users get it, offline, with Debian's packages: a
# source distribution and a wheel built from the repository with
# python3-build; each installed into a fresh virtual environment in a
# temporary directory outside the repository (the wheel as it is, the
# source distribution built anew there, with no repository around it), and
# the tests run against each; the typed example checked by mypy against the
# installed stubs; the benchmark run once on a small array (no timing is
# checked).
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

# The sdist's headers are the repository's C++ API, copied at build time and
# never edited: every header of include/vorn and of src/ (its impl/), and no
# other file.
tar -xzf "$sdist" -C "$out"
vendored=$out/vorn-$version/_vendor/vorn
diff <(cd include/vorn && find -L . -name '*.h' -o -name '*.hpp' | sort) <(cd "$vendored" && find . -type f | sort)
(cd include/vorn && find -L . -name '*.h' -o -name '*.hpp') | while read -r header; do
    cmp "include/vorn/$header" "$vendored/$header"
done
cmp LICENSE "$out/vorn-$version/LICENSE"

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
        "$venv/bin/python" -m pytest -q -p no:cacheprovider "$repo/python/tests"
    )
    echo "the tests pass against the installed $kind"
done

mypy --strict --no-incremental --python-executable "$tmp/venv-wheel/bin/python" python/typing/example.py
(cd "$tmp" && "$tmp/venv-wheel/bin/python" "$repo/python/bench/bench_ufuncs.py" --smoke >/dev/null)
(cd "$tmp" && "$tmp/venv-wheel/bin/python" "$repo/python/bench/bench_dist.py" --smoke >/dev/null)
(cd "$tmp" && "$tmp/venv-wheel/bin/python" "$repo/python/bench/bench_numba.py" --smoke >/dev/null)
echo "python package built, installed and tested"

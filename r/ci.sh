#!/usr/bin/env bash
# The R package as CRAN would take it, offline: R CMD build makes the source
# tarball, which must carry the library's headers as the repository's src/
# has them; R CMD check --as-cran must end with "Status: OK" (no ERROR,
# WARNING or NOTE); the tarball installed into a library of its own gives
# the far upper tail to the last bit, and the benchmark runs once on a small
# array (no timing is checked).
#
#   r/ci.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$(realpath -m "${1:?usage: r/ci.sh OUT_DIR}")
rm -rf "$out"
mkdir -p "$out/unpacked" "$out/lib"

version=$(sed -n 's/^Version: //p' r/DESCRIPTION)
(cd "$out" && R CMD build "$repo/r" >build.log 2>&1) || { cat "$out/build.log"; exit 1; }
tarball=$out/vorn_$version.tar.gz
tar -xzf "$tarball" -C "$out/unpacked"
for header in cdf/gumbel2_formula.h cdf/gumbel2_log.h fp/binary64.h; do
    cmp "src/$header" "$out/unpacked/vorn/src/vorn_src/$header"
done
echo "built $(basename "$tarball"), with the library's headers"

# Offline: no CRAN to ask about the package's name or the time.
status=0
(cd "$out" && _R_CHECK_CRAN_INCOMING_REMOTE_=false _R_CHECK_SYSTEM_CLOCK_=0 \
    R CMD check --as-cran --no-manual "$tarball" >check.log 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -qx 'Status: OK' "$out/vorn.Rcheck/00check.log"; then
    cat "$out/check.log"
    echo "R CMD check --as-cran did not end with Status: OK" >&2
    exit 1
fi
grep -E '^\* checking (CRAN incoming|tests|compiled code|Rd files)' "$out/vorn.Rcheck/00check.log"
echo "R CMD check --as-cran: Status: OK"

R CMD INSTALL -l "$out/lib" "$tarball" >"$out/install.log" 2>&1 || { cat "$out/install.log"; exit 1; }
(
    cd "$out"
    R_LIBS="$out/lib" Rscript -e 'library(vorn)' \
        -e 'stopifnot(identical(pgumbel2(1e10, 2, 1, lower.tail = FALSE), 1e-20))' \
        -e 'stopifnot(is.finite(pgumbel2(1e200, 2, 1, lower.tail = FALSE, log.p = TRUE)))'
    R_LIBS="$out/lib" Rscript "$repo/r/bench/bench.R" --smoke >/dev/null
)
echo "R package built, checked, installed and tested"

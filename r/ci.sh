#!/usr/bin/env bash
# The R package as CRAN would take it, offline: R CMD build makes the source
# tarball, whose copies of the library's C++ API (src/vorn_include) and of
# the tests' reference data (tests/data) must be the repository's files, which
# the package's links point to; R CMD check --as-cran must end with
# "Status: OK" (no ERROR, WARNING or NOTE); the package as the check
# installed it from the tarball gives, at the MPFR reference points, the C library's
# values bit for bit wherever the arguments are in the domain and x^a is a
# normal number, and the benchmark runs once on a small array (no timing is
# checked).
#
#   r/ci.sh OUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=$(realpath -m "${1:?usage: r/ci.sh OUT_DIR}")
rm -rf "$out"
mkdir -p "$out/unpacked"

version=$(sed -n 's/^Version: //p' r/DESCRIPTION)

# R's compiler flags without the debugging information (-g), which no check
# reads and which would triple the time the units take to compile: in a
# Makevars of the user's, which every R CMD below reads.
makevars=$out/Makevars
for variable in CFLAGS CXXFLAGS CXX17FLAGS; do
    echo "$variable = $(R CMD config "$variable" | sed 's/\(^\| \)-g\( \|$\)/\1/')"
done >"$makevars"
export R_MAKEVARS_USER=$makevars
(cd "$out" && R CMD build "$repo/r" >build.log 2>&1) || { cat "$out/build.log"; exit 1; }
tarball=$out/vorn_$version.tar.gz
tar -xzf "$tarball" -C "$out/unpacked"
unpacked=$out/unpacked/vorn
# Every file of the API and of the units, and no other file; every data file.
for pair in include:src/vorn_include src/units:src/units; do
    here=${pair%%:*} copy=$unpacked/${pair#*:}
    diff <(cd "$here" && find . -type f | sort) <(cd "$copy" && find . -type f | sort)
    (cd "$here" && find . -type f) | while read -r file; do
        cmp "$here/$file" "$copy/$file"
    done
done
for data in r/tests/data/*; do
    cmp "$data" "$unpacked/tests/data/$(basename "$data")"
done
echo "built $(basename "$tarball"), with the library's headers and data"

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

# The package's tests ran, every file to its end. Without tinytest, R CMD
# check runs none of them and still says OK; a file that stops early with
# exit_file() is reported "[Exited at #N: why]" and counts as passed, and
# one that stops without a word (tinytest 1.4.1's exit_if_not() does, even
# where its condition holds) shows no results. Such stops that may happen
# here, as "file|why" (none today): any other fails. tinytest's progress
# lines end in carriage returns, and its colours are escape sequences.
expected_exits=()
rout=$out/vorn.Rcheck/tests/tinytest.Rout
plain=$out/tinytest.txt
sed 's/\r/\n/g; s/\x1b\[[0-9;]*m//g' "$rout" >"$plain"
grep -q 'All ok, [0-9]* results' "$plain" || { cat "$plain"; echo "tinytest did not report All ok" >&2; exit 1; }
for test_file in r/inst/tinytest/test_*.R; do
    name=$(basename "$test_file")
    grep -q "^$name\.\.\." "$plain" || { echo "tinytest did not run $name" >&2; exit 1; }
    # The file's last progress line: its count of results.
    count=$(grep "^$name\.\.\." "$plain" | tail -1 | sed -n 's/^[^ ]* *\([0-9][0-9]*\) tests.*/\1/p')
    if ! grep -q "^$name\.\.\..*\[Exited at" "$plain"; then
        [ "${count:-0}" -gt 0 ] || { echo "$name gave no results" >&2; exit 1; }
        echo "$name: $count results"
        continue
    fi
    stop=$(grep "^$name\.\.\..*\[Exited at" "$plain" | sed 's/.*\[Exited at \(.*\)\]$/\1/' | head -1)
    allowed=
    for entry in "${expected_exits[@]}"; do
        [ "${entry%%|*}" = "$name" ] && allowed=${entry#*|}
    done
    if [ -n "$allowed" ]; then
        echo "expected early stop: $name at $stop ($allowed)"
    else
        echo "unexpected early stop: $name at $stop" >&2
        exit 1
    fi
done
grep -o 'All ok, [0-9]* results' "$plain"

# The package as R CMD check installed it, from the tarball.
lib=$out/vorn.Rcheck
# The citation prints without a warning, with the package's version.
R_LIBS="$lib" Rscript -e 'options(warn = 2); cit <- format(citation("vorn"), style = "text")
    stopifnot(grepl(paste("R package version", packageVersion("vorn")), paste(cit, collapse = " ")))'
echo "citation(\"vorn\") prints without a warning"

# An install from a checkout (R CMD INSTALL r) after a change to the
# library's headers compiles them anew: r/configure removes the objects an
# earlier install left in r/src, which make would keep.  In a copy of the
# checkout, one result of the headers is changed between two installs.
checkout=$out/checkout
mkdir -p "$checkout" "$out/lib-checkout"
cp -a r include src "$checkout/"
R CMD INSTALL -l "$out/lib-checkout" "$checkout/r" >"$out/install-checkout.log" 2>&1 ||
    { cat "$out/install-checkout.log"; exit 1; }
edited=$checkout/include/vorn/detail/dist/frechet.h
line='v = interval_inside(a, e_lo.y, e_hi.y, e_hi.u, L, probability);'
grep -qF "$line" "$edited" || { echo "r/ci.sh: the line to change is not in $edited" >&2; exit 1; }
sed -i "s/$(printf '%s' "$line" | sed 's/[][\\.*^$/]/\\&/g')/v = 42.0;/" "$edited"
R CMD INSTALL -l "$out/lib-checkout" "$checkout/r" >"$out/install-checkout.log" 2>&1 ||
    { cat "$out/install-checkout.log"; exit 1; }
R_LIBS="$out/lib-checkout" Rscript -e 'stopifnot(vorn::pgumbel2_interval(1, 2, 2, 1, log.p = TRUE) == 42)' ||
    { echo "a reinstall from the checkout kept the objects of the headers before the change" >&2; exit 1; }
echo "a reinstall from a checkout compiles the changed headers"

# The C++ API's tails and density at the reference points, from a program
# built here against the repository.
c++ -std=c++17 -O2 -Iinclude tests/r_expected.cpp -o "$out/r_expected"
"$out/r_expected" tests/data/gumbel2_reference.txt >"$out/expected.txt"
(
    cd "$out"
    R_LIBS="$lib" Rscript "$repo/r/tests/matches_c.R" "$out/expected.txt"
    R_LIBS="$lib" Rscript "$repo/r/bench/bench.R" --smoke >/dev/null
)
echo "R package built, checked, installed and tested"

#!/usr/bin/env bash
# Runs the README's "Installing and linking" section as it is written: each
# block that follows a "<!-- readme-test: NAME -->" line.  A block named
# like a file (prog.c, CMakeLists.txt) is written as that file; the others
# are shell commands, run with a scratch directory as HOME, so that
# $HOME/opt/vorn is a prefix of the test's own:
#
#   prefix, usr-local   in the repository (they configure build/...)
#   link, pkg-config, man, usr-local-link   in a directory with prog.c
#   cmake               in a directory with prog.c and CMakeLists.txt
#
# Each program the blocks run must print the README's answer, and the man
# pages must render.  The usr-local block installs into /usr/local and runs
# ldconfig: it runs only as root with CI=true (a machine of CI's own), and
# what it installed is removed again afterwards.
#
#   readme.sh SOURCE_DIR WORK_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE_DIR WORK_DIR" >&2
    exit 2
fi
src=$(realpath "$1") work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/home" "$work/blocks" "$work/prog" "$work/cmake-project"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Split the README into its marked blocks, one file each.
awk -v dir="$work/blocks" '
    /^<!-- readme-test: .* -->$/ { name = $3; want = 1; next }
    want && /^```/ { inside = 1; want = 0; out = dir "/" name; printf "" > out; next }
    inside && /^```$/ { inside = 0; close(out); next }
    inside { print > out }
' "$src/README.md"
for block in prog.c CMakeLists.txt prefix link pkg-config cmake man usr-local usr-local-link python r; do
    [ -s "$work/blocks/$block" ] || fail "README.md has no block marked readme-test: $block"
done
cp "$work/blocks/prog.c" "$work/prog/"
cp "$work/blocks/prog.c" "$work/blocks/CMakeLists.txt" "$work/cmake-project/"

run_block() { # name, directory
    echo "== README block $1 (in ${2#"$work"/})"
    (cd "$2" && HOME="$work/home" MANPAGER=cat PAGER=cat MANWIDTH=80 bash -euo pipefail -x "$work/blocks/$1") \
        >"$work/$1.out" 2>"$work/$1.err" || { cat "$work/$1.out" "$work/$1.err"; fail "README block $1"; }
}

answer() { # name, number of programs the block runs
    local got
    got=$(grep -c '^Q = 1e-20 (exactly 1e-20)$' "$work/$1.out" || true)
    [ "$got" -eq "$2" ] || { cat "$work/$1.out"; fail "README block $1: $got of $2 programs printed the answer"; }
    echo "ok: $1 ($2 programs, each printed the README's answer)"
}

# What git sees of the tree before the blocks run: they write only under
# build/ (and the scratch home), so that it is the same afterwards.
tracked_state() {
    if git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$src" status --porcelain --untracked-files=all
    fi
}
before=$(tracked_state)

run_block prefix "$src"
for f in lib/libvorn.a lib/libvorn.so.0 lib/pkgconfig/vorn.pc lib/cmake/vorn/vornConfig.cmake \
    share/man/man3/vorn_cdf_gumbel2_P.3.gz share/doc/vorn/README.md; do
    [ -e "$work/home/opt/vorn/$f" ] || fail "the prefix block did not install $f"
done
echo "ok: prefix (the files where the README says)"
run_block link "$work/prog"
answer link 3
run_block pkg-config "$work/prog"
answer pkg-config 2
run_block cmake "$work/cmake-project"
answer cmake 1
run_block man "$work/prog"
[ "$(grep -c 'vorn_cdf_gumbel2_P, vorn_cdf_gumbel2_Q' "$work/man.out")" -eq 2 ] ||
    { cat "$work/man.out"; fail "the man block did not show both pages"; }
echo "ok: man"

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    uninstall() {
        local manifest=$src/build/usr-local/install_manifest.txt
        if [ -f "$manifest" ]; then
            xargs rm -f <"$manifest"
            # and the directories the install made, now empty
            xargs -n 1 dirname <"$manifest" | sort -u | xargs rmdir -p --ignore-fail-on-non-empty 2>/dev/null || true
            ldconfig
        fi
    }
    trap uninstall EXIT
    run_block usr-local "$src"
    run_block usr-local-link "$work/prog"
    answer usr-local-link 1
else
    echo "skipped: usr-local (installs into /usr/local: only as root with CI=true)"
fi
# The Python and R packages, built from the root as the README says.
if /usr/bin/python3 -c 'import build, numpy, setuptools' 2>/dev/null; then
    run_block python "$src"
    grep -q '^-921.03403719761' "$work/python.out" || { cat "$work/python.out"; fail "the python block's answer"; }
    echo "ok: python"
else
    echo "skipped: python (Debian's python3-build, python3-numpy and python3-setuptools are not installed)"
fi
if command -v R >/dev/null && [ -f /usr/share/R/include/R.h ]; then
    run_block r "$src"
    grep -q '^\[1\] 1e-20$' "$work/r.out" || { cat "$work/r.out"; fail "the r block's answer"; }
    [ -d "$work/home/R/library/vorn" ] || fail "the r block did not install into the user library"
    echo "ok: r"
else
    echo "skipped: r (r-base-dev is not installed)"
fi

after=$(tracked_state)
if [ "$before" != "$after" ]; then
    diff <(printf '%s\n' "$before") <(printf '%s\n' "$after") || true
    fail "the README's commands left files git sees"
fi
echo "ok: git status is as it was"
echo "README install and link commands passed"

#!/usr/bin/env bash
# A program of two files that include the C++ API, one built for the
# baseline x86-64 processor and one with -march=haswell, runs on a
# processor without AVX (qemu-user's Nehalem) whichever file the linker
# sees first: each file keeps its own copies of the headers' inline
# functions, in the namespace of its instruction set, so the baseline's
# calls never reach the other's AVX code.
#
#   mixed_instruction_sets.sh SOURCE_DIR WORK_DIR CXX_COMPILER QEMU
set -euo pipefail
src=$1 work=$2 cxx=$3 qemu=$4
rm -rf "$work"
mkdir -p "$work"
dir=$src/tests/build/mixed
"$cxx" -std=c++17 -O2 -I"$src/include" -c "$dir/baseline.cpp" -o "$work/baseline.o"
"$cxx" -std=c++17 -O2 -march=haswell -I"$src/include" -c "$dir/haswell.cpp" -o "$work/haswell.o"
for order in "haswell baseline" "baseline haswell"; do
    read -r first second <<<"$order"
    "$cxx" "$work/$first.o" "$work/$second.o" -o "$work/program-$first-first" -lm
    if ! "$qemu" -cpu Nehalem "$work/program-$first-first"; then
        echo "FAIL: linked with $first.o first, the program does not run on a processor without AVX" >&2
        exit 1
    fi
    echo "ok: linked with $first.o first, it runs on a processor without AVX"
done

#!/usr/bin/env bash
# The build must refuse flags that break IEEE semantics in the library,
# whether they come through the configuration, from a parent project, or
# straight onto the compiler's command line.
#
#   refuses_non_ieee_flags.sh SOURCE_DIR WORK_DIR C_COMPILER CXX_COMPILER GENERATOR
set -euo pipefail

src=$1 work=$2 cc=$3 cxx=$4 generator=$5
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_refusal() { # log, description
    grep -q "IEEE 754 semantics" "$1" || { cat "$1"; fail "$2: no clear refusal"; }
    echo "ok: $2 refused"
}

configure() { # build dir, extra arguments...
    local dir=$1
    shift
    cmake -S "$src" -B "$dir" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        -DBUILD_TESTING=OFF -DVORN_BUILD_EXAMPLES=OFF -DVORN_BUILD_TOOLS=OFF -DVORN_INSTALL=OFF "$@"
}

for flag in -ffast-math -Ofast -ffinite-math-only -fno-signed-zeros -fassociative-math; do
    if configure "$work/flags$flag" -DCMAKE_CXX_FLAGS="-O2 $flag" >"$work/flags$flag.log" 2>&1; then
        fail "configured with CMAKE_CXX_FLAGS=$flag"
    fi
    expect_refusal "$work/flags$flag.log" "CMAKE_CXX_FLAGS=$flag"
done
if configure "$work/release-flags" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -ffast-math" \
    >"$work/release-flags.log" 2>&1; then
    fail "configured with CMAKE_CXX_FLAGS_RELEASE=-ffast-math"
fi
expect_refusal "$work/release-flags.log" "CMAKE_CXX_FLAGS_RELEASE=-ffast-math"

# A parent project that adds the flag after vorn's configuration was read
# gets past the configure-time scan; the source itself refuses to compile.
mkdir -p "$work/parent"
cat >"$work/parent/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(parent LANGUAGES C CXX)
add_subdirectory("$src" vorn)
target_compile_options(vorn PRIVATE -ffast-math)
CMAKE
cmake -S "$work/parent" -B "$work/parent-build" -G "$generator" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >"$work/parent.log" 2>&1 ||
    { cat "$work/parent.log"; fail "parent project did not configure"; }
if cmake --build "$work/parent-build" >"$work/parent-build.log" 2>&1; then
    fail "the library compiled with -ffast-math"
fi
expect_refusal "$work/parent-build.log" "-ffast-math added by a parent project"

# The same flags inherited as directory options are caught at configure time.
mkdir -p "$work/parent-dir"
cat >"$work/parent-dir/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(parent LANGUAGES C CXX)
add_compile_options(-ffast-math)
add_subdirectory("$src" vorn)
CMAKE
if cmake -S "$work/parent-dir" -B "$work/parent-dir-build" -G "$generator" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >"$work/parent-dir.log" 2>&1; then
    fail "configured under add_compile_options(-ffast-math)"
fi
expect_refusal "$work/parent-dir.log" "add_compile_options(-ffast-math) in a parent project"

# Plain IEEE flags still build.
configure "$work/plain" -DCMAKE_CXX_FLAGS="-O2 -ffp-contract=off" >"$work/plain.log" 2>&1 ||
    { cat "$work/plain.log"; fail "an IEEE-safe configuration was refused"; }
cmake --build "$work/plain" >"$work/plain-build.log" 2>&1 || { cat "$work/plain-build.log"; fail "plain build"; }
echo "ok: an IEEE-safe configuration builds"

#!/usr/bin/env bash
# Value-changing floating-point flags cannot change the library: each one
# either stops the compilation with vorn's refusal, or leaves the machine
# code of the library exactly as it is without it, and the values of the
# C++ API's functions as they are.  Which of the two is
# fixed per compiler, and checked both on the compiler's command line and
# through the ways a flag reaches the library in a CMake build: the cache,
# a parent project's directory options, and a parent project's options on
# the target after add_subdirectory.
#
# For another target than the build machine (CROSS=1 in the environment),
# only the compiler's part runs, with the target's flags (TARGET_FLAGS) and
# objdump (OBJDUMP); the CMake part builds for the build machine.
#
#   refuses_non_ieee_flags.sh SOURCE_DIR WORK_DIR C_COMPILER CXX_COMPILER CXX_COMPILER_ID GENERATOR
set -euo pipefail

src=$1 work=$2 cc=$3 cxx=$4 id=$5 generator=$6
read -r -a target_flags <<<"${TARGET_FLAGS:-}"
objdump=${OBJDUMP:-objdump}
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The target's architecture, as the compiler sees it with the target flags.
predefined=$("$cxx" "${target_flags[@]}" -dM -E -x c++ /dev/null)
x86_64=$(grep -q '__x86_64__' <<<"$predefined" && echo yes || echo no)
sse2_math=$(grep -q '__SSE2_MATH__' <<<"$predefined" && echo yes || echo no)

case "$id" in
GNU)
    # GCC announces each of its flags with a macro.  -fassociative-math
    # alone is switched off again by GCC (it needs -fno-signed-zeros and
    # -fno-trapping-math), so it changes nothing.
    refused="-ffast-math -Ofast -ffinite-math-only -fno-signed-zeros -freciprocal-math
             -funsafe-math-optimizations -fno-trapping-math"
    neutral="-fassociative-math -ffp-contract=fast -fexcess-precision=fast -frounding-math"
    # The x87 for binary64 on x86-64, or both units at once, are refused with
    # a message of their own.
    units=""
    [ "$x86_64" = yes ] && units="-mfpmath=387"
    [ "$sse2_math" = yes ] && units="$units -mfpmath=both"
    ;;
Clang)
    # Clang announces only these; the others find no floating-point
    # operation in the source to apply to.  -fno-honor-nans alone used to
    # drop the NaN test of x = 0.
    refused="-ffast-math -Ofast -ffinite-math-only -ffp-model=fast"
    neutral="-fno-signed-zeros -freciprocal-math -fassociative-math -funsafe-math-optimizations
             -fno-honor-nans -fno-honor-infinities -fapprox-func -fno-trapping-math -ffp-contract=fast"
    units=""  # Clang itself rejects -mfpmath=387 on x86-64 and -mfpmath=both
    ;;
*)
    echo "no expectations for compiler $id: skipped"
    exit 0
    ;;
esac

# The functions' machine code, without the file name objdump starts with.
code() {
    "$objdump" -d --no-show-raw-insn "$1" | tail -n +4
}

# 1. The compiler alone, the library's source with each flag.
compile() { # output, flags...
    local out=$1
    shift
    "$cxx" "${target_flags[@]}" -std=c++17 -O2 -fno-exceptions -fno-rtti -fvisibility=hidden \
        -DVORN_BUILDING_LIBRARY -I"$src/include" "$@" -c "$src/src/gumbel2.cpp" -o "$out"
}
compile "$work/plain.o" || fail "the library does not compile without extra flags"
code "$work/plain.o" >"$work/plain.s"
expect_refusal() { # flag, the words the refusal must contain
    if compile "$work/flag.o" "$1" 2>"$work/flag.log"; then
        fail "$cxx $1: compiled, want the refusal"
    fi
    grep -q "$2" "$work/flag.log" || { cat "$work/flag.log"; fail "$cxx $1: no clear refusal"; }
    echo "ok: $1 refused"
}
for flag in $refused; do
    expect_refusal "$flag" "IEEE 754 semantics"
done
for flag in $units; do
    expect_refusal "$flag" "vorn computes with"
done
# A caller of the header-only C++ API compiles the same arithmetic: it is
# refused the same flags.
printf '#include <vorn/gumbel2.hpp>\ndouble f(double x) { return vorn::gumbel2::log_Q(x, 2.0, 1.0); }\n' \
    >"$work/api.cpp"
compile_api() { # flags...
    "$cxx" "${target_flags[@]}" -std=c++17 -O2 -I"$src/include" "$@" -c "$work/api.cpp" -o "$work/api.o"
}
compile_api || fail "a caller of <vorn/gumbel2.hpp> does not compile without extra flags"
for flag in $refused $units; do
    if compile_api "$flag" 2>"$work/api.log"; then
        fail "$cxx $flag: a caller of <vorn/gumbel2.hpp> compiled, want the refusal"
    fi
    grep -q "IEEE 754 semantics\|vorn computes with" "$work/api.log" || { cat "$work/api.log"; fail "$cxx $flag: no clear refusal"; }
    echo "ok: $flag refused to a caller of <vorn/gumbel2.hpp>"
done
for flag in $neutral; do
    compile "$work/flag.o" "$flag" 2>"$work/flag.log" || { cat "$work/flag.log"; fail "$cxx $flag: refused"; }
    code "$work/flag.o" >"$work/flag.s"
    diff -u "$work/plain.s" "$work/flag.s" >"$work/flag.diff" || { cat "$work/flag.diff"; fail "$cxx $flag changes the code"; }
    echo "ok: $flag changes nothing"
done

if [ "${CROSS:-0}" = 1 ]; then
    echo "the C++ API's values and the CMake part run in the builds for the build machine"
    exit 0
fi

# 2. The C++ API compiled by a caller with the neutral flags: every
# function of every family gives the values it gives without them, the
# scalar calls with each flag alone, and the array forms too with all of
# them at once (tests/build/neutral_values.cpp prints a digest of each).
values() { # output, flags...
    local out=$1
    shift
    "$cxx" -std=c++17 -O2 -I"$src/include" "$@" "$src/tests/build/neutral_values.cpp" -o "$out.bin" 2>"$out.log" ||
        { cat "$out.log"; fail "neutral_values.cpp does not compile with $*"; }
    "$out.bin" >"$out"
}
values "$work/values-scalar" -DVORN_TEST_SCALARS_ONLY
for flag in $neutral; do
    values "$work/values-flag" -DVORN_TEST_SCALARS_ONLY "$flag"
    diff -u "$work/values-scalar" "$work/values-flag" || fail "$cxx $flag changes the C++ API's values"
    echo "ok: $flag changes none of the C++ API's values"
done
# As many of them at once as stay neutral together (two may make a refused
# one: Clang's -fno-honor-nans and -fno-honor-infinities are
# -ffinite-math-only).
together=()
for flag in $neutral; do
    if "$cxx" -std=c++17 -I"$src/include" "${together[@]}" "$flag" -E "$src/tests/build/neutral_values.cpp" \
        -o /dev/null 2>/dev/null; then
        together+=("$flag")
    fi
done
values "$work/values-together" "${together[@]}"
values "$work/values-arrays"
diff -u "$work/values-arrays" "$work/values-together" || fail "$cxx ${together[*]} change the C++ API's values"
echo "ok: ${together[*]} at once change none of the C++ API's values, scalar or array"

# 3. Through CMake: the same outcome whichever way the flag arrives.
first_refused=${refused%% *}
parent() { # directory, CMake lines before add_subdirectory, lines after
    mkdir -p "$1"
    cat >"$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(parent LANGUAGES C CXX)
$2
add_subdirectory("$src" vorn)
$3
CMAKE
}
build() { # project dir, build dir, extra arguments...
    local s=$1 b=$2
    shift 2
    cmake -S "$s" -B "$b" -G "$generator" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVORN_BUILD_EXAMPLES=OFF -DVORN_BUILD_TOOLS=OFF \
        -DVORN_INSTALL=OFF "$@" >"$b.log" 2>&1 && cmake --build "$b" >>"$b.log" 2>&1
}
expect_refusal() { # what, build arguments...
    local what=$1
    shift
    if build "$@"; then
        fail "$what: built, want the refusal"
    fi
    grep -q "IEEE 754 semantics" "$2.log" || { cat "$2.log"; fail "$what: no clear refusal"; }
    echo "ok: $what refused"
}
library_object() { # build dir
    find "$1" -name 'gumbel2.cpp.o' | head -n 1
}

build "$src" "$work/cmake-plain" || { cat "$work/cmake-plain.log"; fail "plain CMake build"; }
code "$(library_object "$work/cmake-plain")" >"$work/cmake-plain.s"

expect_refusal "CMAKE_CXX_FLAGS=$first_refused" "$src" "$work/cache" -DCMAKE_CXX_FLAGS="$first_refused"
expect_refusal "CMAKE_CXX_FLAGS_RELEASE with -ffast-math" "$src" "$work/cache-release" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O3 -ffast-math"
parent "$work/dir-options" "add_compile_options($first_refused)" ""
expect_refusal "a parent's add_compile_options($first_refused)" "$work/dir-options" "$work/dir-options-build"
# After add_subdirectory, where no configure-time check could see it.
for flag in "$first_refused" -fno-signed-zeros; do
    dir=$work/target-options$flag
    parent "$dir" "" "target_compile_options(vorn PRIVATE $flag)"
    what="a parent's target_compile_options(vorn PRIVATE $flag)"
    # shellcheck disable=SC2086  # the list, one word per flag
    case " $(printf '%s ' $refused)" in
    *" $flag "*)
        expect_refusal "$what" "$dir" "$dir-build"
        ;;
    *)
        build "$dir" "$dir-build" || { cat "$dir-build.log"; fail "$what: refused"; }
        code "$(library_object "$dir-build")" >"$dir.s"
        diff -u "$work/cmake-plain.s" "$dir.s" || fail "$what changes the code"
        echo "ok: $what changes nothing"
        ;;
    esac
done

#!/usr/bin/env bash
# Installs vorn into scratch prefixes, shared and static, and builds
# consumers against each installation through find_package and through
# pkg-config, in C and in C++.  Checks the installed files, the exported
# symbols, the SONAME and what the library needs at run time.
#
#   run.sh SOURCE_DIR WORK_DIR C_COMPILER CXX_COMPILER GENERATOR
set -euo pipefail

src=$1 work=$2 cc=$3 cxx=$4 generator=$5
consumer=$src/tests/install/consumer
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check_equal() { # what, got, want
    [ "$2" = "$3" ] || fail "$1: got [$2], want [$3]"
    echo "ok: $1"
}

# How a caller of the static library is compiled: as it comes, and with
# LTO, with and without -frounding-math.
caller_flags() {
    case $1 in
    plain) echo -O2 ;;
    lto) echo -O2 -flto ;;
    lto-rounding-math) echo -O2 -flto -frounding-math ;;
    esac
}

kinds="shared static"
# With GCC, also the static archive with fat LTO objects: it must serve every
# consumer the plain archive serves, and LTO consumers besides.
if "$cxx" --version | grep -q "Free Software Foundation"; then
    kinds="$kinds static-lto"
fi
for kind in $kinds; do
    shared=$([ "$kind" = shared ] && echo ON || echo OFF)
    lto=$([ "$kind" = static-lto ] && echo ON || echo OFF)
    prefix=$work/prefix-$kind
    echo "== $kind library"
    cmake -S "$src" -B "$work/build-$kind" -G "$generator" \
        -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS="$shared" -DVORN_ENABLE_LTO="$lto" -DBUILD_TESTING=OFF \
        -DVORN_BUILD_EXAMPLES=OFF -DVORN_BUILD_TOOLS=OFF -DVORN_WARNINGS_AS_ERRORS=ON \
        -DCMAKE_INSTALL_PREFIX=/nonexistent/configured-prefix >"$work/configure-$kind.log" ||
        { cat "$work/configure-$kind.log"; fail "configure ($kind)"; }
    cmake --build "$work/build-$kind" >"$work/build-$kind.log" || { cat "$work/build-$kind.log"; fail "build ($kind)"; }
    # Installed somewhere else than configured: the package and the .pc file
    # must not depend on the configured prefix.
    cmake --install "$work/build-$kind" --prefix "$prefix" >/dev/null

    libdir=$(cd "$prefix" && find lib* -maxdepth 2 -path '*/cmake/vorn' | sed 's|/cmake/vorn$||')
    for f in include/vorn/cdf/gumbel2.h include/vorn/export.h "$libdir/cmake/vorn/vornConfig.cmake" \
        "$libdir/cmake/vorn/vornConfigVersion.cmake" "$libdir/cmake/vorn/vornTargets.cmake" "$libdir/pkgconfig/vorn.pc"; do
        [ -f "$prefix/$f" ] || fail "not installed: $f"
    done
    echo "ok: installed files ($libdir)"

    if [ "$kind" = shared ]; then
        shared_libdir=$prefix/$libdir
        lib=$prefix/$libdir/libvorn.so.0.1.0
        [ -f "$lib" ] || fail "no $lib"
        check_equal "libvorn.so -> libvorn.so.0" "$(readlink "$prefix/$libdir/libvorn.so")" libvorn.so.0
        check_equal "SONAME" "$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')" libvorn.so.0
        check_equal "exported symbols" "$(nm -D --defined-only "$lib" | awk '{print $3}' | sort | tr '\n' ' ')" \
            "vorn_cdf_gumbel2_P vorn_cdf_gumbel2_Q "
        needed=$(readelf -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
        case "$needed" in *stdc++* | *gcc_s* | *c++*) fail "the shared library needs the C++ runtime: $needed" ;; esac
        echo "ok: needs only $needed"
    else
        lib=$prefix/$libdir/libvorn.a
        [ -f "$lib" ] || fail "no $lib"
        # Beside the math functions only the GOT, which the linker itself defines.
        check_equal "undefined symbols of libvorn.a" \
            "$(nm -u "$lib" | awk '$1 == "U" && $2 != "_GLOBAL_OFFSET_TABLE_" {print $2}' | sort -u | tr '\n' ' ')" \
            "exp expm1 pow "
        check_equal "defined symbols of libvorn.a" \
            "$(nm --defined-only -g "$lib" | awk 'NF == 3 {print $3}' | sort | tr '\n' ' ')" \
            "vorn_cdf_gumbel2_P vorn_cdf_gumbel2_Q "
        # A C program needs nothing beside the archive but the math library.
        "$cc" -std=c99 -I"$prefix/include" "$consumer/consumer.c" "$lib" -lm -o "$work/plain-c-$kind"
        "$work/plain-c-$kind"
        echo "ok: C program linked with libvorn.a -lm only"
        if [ "$kind" = static-lto ]; then
            "$cc" -std=c99 -O2 -flto -I"$prefix/include" "$consumer/consumer.c" "$lib" -lm -o "$work/lto-c-$kind"
            "$work/lto-c-$kind"
            echo "ok: C program linked with LTO"
        fi
        # Arguments the caller's compiler knows, in every rounding mode: the
        # same bits as from the shared library, however the caller is built.
        callers=plain
        [ "$kind" = static-lto ] && callers="plain lto lto-rounding-math"
        for point in "7.0 0.3 1.5" "3.0 1.0 1.0" "3.0 2.0 1.0" "3.0 -1.0 1.0" "10.0 0.5 2.0" "1e10 2.0 1.0"; do
            read -r x a b <<<"$point"
            defines=(-DX="$x" -DA="$a" -DB="$b")
            "$cc" -std=c99 -O2 "${defines[@]}" -I"$prefix/include" "$consumer/constant_arguments.c" \
                -L"$shared_libdir" -lvorn -lm -o "$work/constants-shared"
            want=$(LD_LIBRARY_PATH=$shared_libdir "$work/constants-shared")
            for caller in $callers; do
                # shellcheck disable=SC2046
                "$cc" -std=c99 $(caller_flags "$caller") "${defines[@]}" -I"$prefix/include" \
                    "$consumer/constant_arguments.c" "$lib" -lm -o "$work/constants-$kind-$caller"
                check_equal "P, Q($x, $a, $b) in every mode, $kind library, caller $caller" \
                    "$("$work/constants-$kind-$caller")" "$want"
            done
        done
    fi

    export LD_LIBRARY_PATH=$prefix/$libdir
    # find_package, from a C-only and from a C++-only project
    for lang in C CXX; do
        dir=$work/consumer-$kind-$lang
        cmake -S "$consumer" -B "$dir" -G "$generator" -DCONSUMER_LANGUAGE=$lang \
            -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
            -DCMAKE_PREFIX_PATH="$prefix" >"$dir.log" || { cat "$dir.log"; fail "find_package(vorn 0.1) ($kind, $lang)"; }
        cmake --build "$dir" >>"$dir.log" || { cat "$dir.log"; fail "consumer build ($kind, $lang)"; }
        "$dir/consumer"
    done
    echo "ok: find_package consumers ($kind)"
    if cmake -S "$consumer" -B "$work/consumer-wrong-version-$kind" -G "$generator" \
        -DCMAKE_C_COMPILER="$cc" -DCMAKE_PREFIX_PATH="$prefix" -DVORN_WANTED_VERSION=1.0 \
        >"$work/consumer-wrong-version-$kind.log" 2>&1; then
        fail "find_package(vorn 1.0) accepted version 0.1.0"
    fi
    echo "ok: find_package(vorn 1.0) refused"

    # pkg-config
    export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
    check_equal "pkg-config version" "$(pkg-config --modversion vorn)" 0.1.0
    static_flag=$([ "$kind" = shared ] || echo --static)
    # shellcheck disable=SC2046,SC2086
    "$cc" -std=c99 "$consumer/consumer.c" $(pkg-config --cflags --libs $static_flag vorn) -lm -o "$work/pc-c-$kind"
    # shellcheck disable=SC2046,SC2086
    "$cxx" -std=c++17 "$consumer/consumer.cpp" $(pkg-config --cflags --libs $static_flag vorn) -o "$work/pc-cxx-$kind"
    "$work/pc-c-$kind"
    "$work/pc-cxx-$kind"
    echo "ok: pkg-config consumers ($kind)"
    unset LD_LIBRARY_PATH PKG_CONFIG_PATH
done
echo "install test passed"

#!/usr/bin/env bash
# Installs vorn into scratch prefixes, for the target of the build that runs
# this, and builds consumers against each installation through find_package
# and through pkg-config, in C and in C++; the consumers run on the target
# (natively, or through the build's emulator).  Checks the installed files,
# the exported symbols and what the library needs at run time, and then the
# shared and the static library installed into one prefix in either order.
#
# Everything comes from the environment, as CTest passes it:
#
#   SOURCE_DIR WORK_DIR GENERATOR  the source tree, a scratch directory, CMake's generator
#   CC CXX COMPILER_ID             the target's compilers (GNU or Clang)
#   TARGET_FLAGS                   flags the compilers need for the target (-m32, --target=...)
#   TOOLCHAIN_FILE                 the CMake toolchain file, empty for the build machine itself
#   EMULATOR                       how to run a target program, empty to run it directly
#   SYSTEM                         CMAKE_SYSTEM_NAME: Linux or Windows
#   NM READELF OBJDUMP             binary utilities for the target
set -euo pipefail

: "${SOURCE_DIR:?}" "${WORK_DIR:?}" "${GENERATOR:?}" "${CC:?}" "${CXX:?}" "${COMPILER_ID:?}" "${SYSTEM:?}"
: "${NM:?}" "${OBJDUMP:?}"
src=$SOURCE_DIR work=$WORK_DIR
version=$(sed -n '/^project(vorn/,/)/s/^ *VERSION \([0-9.]*\)$/\1/p' "$src/CMakeLists.txt")
consumer=$src/tests/install/consumer
read -r -a target_flags <<<"${TARGET_FLAGS:-}"
read -r -a emulator <<<"${EMULATOR:-}"
toolchain=()
[ -n "${TOOLCHAIN_FILE:-}" ] && toolchain=(--toolchain "$TOOLCHAIN_FILE")
windows=$([ "$SYSTEM" = Windows ] && echo yes || echo no)
exe=$([ "$windows" = yes ] && echo .exe || echo "")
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

# Runs a target program; a Windows program finds its DLLs beside it.
run() { # program, dll directory (Windows)
    if [ "$windows" = yes ] && [ -n "${2:-}" ] && [ -f "$2/libvorn.dll" ]; then
        cp "$2/libvorn.dll" "$(dirname "$1")/"
    fi
    "${emulator[@]}" "$1"
}

# The libraries a program loads: DT_NEEDED on ELF, the imported DLLs on
# Windows.
needed() { # binary
    if [ "$windows" = yes ]; then
        "$OBJDUMP" -p "$1" | sed -n 's/.*DLL Name: //p' | tr '\n' ' '
    else
        "$READELF" -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' '
    fi
}

# How a consumer of the static library is compiled: as it comes, and with
# LTO, with and without -frounding-math.
caller_flags() {
    case $1 in
    plain) echo -O2 ;;
    lto) echo -O2 -flto ;;
    lto-rounding-math) echo -O2 -flto -frounding-math ;;
    esac
}

configure_vorn() { # build dir, extra arguments...
    local dir=$1
    shift
    cmake -S "$src" -B "$dir" -G "$GENERATOR" "${toolchain[@]}" -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVORN_BUILD_EXAMPLES=OFF -DVORN_BUILD_TOOLS=OFF \
        -DVORN_WARNINGS_AS_ERRORS=ON -DCMAKE_INSTALL_PREFIX=/nonexistent/configured-prefix "$@" \
        >"$dir.log" 2>&1 || { cat "$dir.log"; fail "configure $dir"; }
    cmake --build "$dir" >>"$dir.log" 2>&1 || { cat "$dir.log"; fail "build $dir"; }
}

# A cross toolchain that confines find_package to its sysroot
# (CMAKE_FIND_ROOT_PATH) is pointed at the package itself.
cmake_consumer() { # name, prefix, language, extra arguments...
    local dir=$work/consumer-$1 prefix=$2 lang=$3
    shift 3
    local where=(-DCMAKE_PREFIX_PATH="$prefix")
    if [ ${#toolchain[@]} -gt 0 ]; then
        where+=(-Dvorn_DIR="$(cd "$prefix" && find "$PWD"/lib* -maxdepth 2 -path '*/cmake/vorn')")
    fi
    cmake -S "$consumer" -B "$dir" -G "$GENERATOR" "${toolchain[@]}" -DCONSUMER_LANGUAGE="$lang" \
        -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" "${where[@]}" "$@" \
        >"$dir.log" 2>&1 || { cat "$dir.log" >&2; return 1; }
    cmake --build "$dir" >>"$dir.log" 2>&1 || { cat "$dir.log" >&2; return 1; }
    echo "$dir/consumer$exe"
}

pc_flags() { # prefix, pkg-config arguments...
    local prefix=$1
    shift
    local libdir
    libdir=$(cd "$prefix" && find lib* -maxdepth 2 -name pkgconfig | head -n 1)
    PKG_CONFIG_PATH=$prefix/$libdir pkg-config "$@"
}

kinds="shared static"
# With GCC on Linux, also the static archive with fat LTO objects: it must
# serve every consumer the plain archive serves, and LTO consumers besides.
[ "$COMPILER_ID" = GNU ] && [ "$windows" = no ] && kinds="$kinds static-lto"
# A caller's strict warnings (the headers come through pkg-config's plain
# -I, not as system headers).
if [ "$COMPILER_ID" = GNU ]; then
    strict_warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wdouble-promotion -Wcast-qual
        -Wold-style-cast -Wundef -Wfloat-equal -Wcast-align=strict -Wuseless-cast -Wduplicated-cond
        -Wduplicated-branches -Wlogical-op -Wnull-dereference -Wformat=2)
else
    strict_warnings=(-Weverything -Wno-c++98-compat -Wno-c++98-compat-pedantic)
fi
for kind in $kinds; do
    shared=$([ "$kind" = shared ] && echo ON || echo OFF)
    lto=$([ "$kind" = static-lto ] && echo ON || echo OFF)
    prefix=$work/prefix-$kind
    echo "== $kind library"
    configure_vorn "$work/build-$kind" -DBUILD_SHARED_LIBS="$shared" -DVORN_ENABLE_LTO="$lto"
    # Installed somewhere else than configured: the package and the .pc file
    # must not depend on the configured prefix.
    cmake --install "$work/build-$kind" --prefix "$prefix" >/dev/null

    libdir=$(cd "$prefix" && find lib* -maxdepth 2 -path '*/cmake/vorn' | sed 's|/cmake/vorn$||')
    type=$([ "$kind" = shared ] && echo shared || echo static)
    for f in include/vorn/cdf/gumbel2.h include/vorn/export.h include/vorn/version.h \
        "$libdir/cmake/vorn/vornConfig.cmake" "$libdir/cmake/vorn/vornConfigVersion.cmake" \
        "$libdir/cmake/vorn/vorn-$type-targets.cmake" "$libdir/pkgconfig/vorn.pc" \
        share/man/man3/vorn_cdf_gumbel2_P.3.gz share/man/man3/vorn_cdf_gumbel2_Q.3.gz share/doc/vorn/LICENSE \
        share/doc/vorn/README.md share/doc/vorn/docs/gumbel2.md share/doc/vorn/docs/accuracy.svg; do
        [ -e "$prefix/$f" ] || fail "not installed: $f"
    done
    bash "$src/tests/package/links.sh" "$prefix/share/doc/vorn" || fail "broken links in the installed documentation"
    echo "ok: installed files ($libdir), the documentation's links resolve"
    # The targets' include folder, once.
    includes=$(sed -n 's/^ *INTERFACE_INCLUDE_DIRECTORIES "\(.*\)"$/\1/p' "$prefix/$libdir/cmake/vorn/vorn-$type-targets.cmake")
    # shellcheck disable=SC2016  # the export file's own variable
    check_equal "the targets' include directories" "$includes" '${_IMPORT_PREFIX}/include'

    if [ "$kind" = shared ] && [ "$windows" = yes ]; then
        dll=$prefix/bin/libvorn.dll
        if [ ! -f "$dll" ] || [ ! -f "$prefix/$libdir/libvorn.dll.a" ]; then
            fail "no libvorn.dll and its import library"
        fi
        check_equal "exported functions" \
            "$("$OBJDUMP" -p "$dll" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | awk '/^\t\[/ {print $NF}' | sort | tr '\n' ' ')" \
            "vorn_cdf_gumbel2_P vorn_cdf_gumbel2_Q "
        case "$(needed "$dll")" in *stdc++* | *gcc_s* | *winpthread*) fail "the DLL needs the GCC runtime: $(needed "$dll")" ;; esac
        echo "ok: needs only $(needed "$dll")"
        shared_dir=$prefix/bin
        shared_lib=("$prefix/$libdir/libvorn.dll.a")
    elif [ "$kind" = shared ]; then
        lib=$prefix/$libdir/libvorn.so.$version
        [ -f "$lib" ] || fail "no $lib"
        check_equal "libvorn.so -> libvorn.so.0" "$(readlink "$prefix/$libdir/libvorn.so")" libvorn.so.0
        check_equal "SONAME" "$("$READELF" -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')" libvorn.so.0
        check_equal "exported symbols and their version" \
            "$("$NM" -D --defined-only "$lib" | awk '{sub(/^VORN_0@@VORN_0$/, "VORN_0", $3); print $3}' | sort |
                tr '\n' ' ')" \
            "VORN_0 vorn_cdf_gumbel2_P@@VORN_0 vorn_cdf_gumbel2_Q@@VORN_0 "
        case "$(needed "$lib")" in *stdc++* | *gcc_s* | *c++*) fail "the shared library needs the C++ runtime: $(needed "$lib")" ;; esac
        echo "ok: needs only $(needed "$lib")"
        shared_dir=$prefix/$libdir
        shared_lib=(-L"$shared_dir" -lvorn)
    else
        lib=$prefix/$libdir/libvorn.a
        [ -f "$lib" ] || fail "no $lib"
        # Beside the math functions only what the linker itself defines.
        check_equal "undefined symbols of libvorn.a" \
            "$("$NM" -u "$lib" | awk '$1 == "U" && $2 != "_GLOBAL_OFFSET_TABLE_" && $2 !~ /^__x86\.get_pc_thunk/ {print $2}' |
                sort -u | tr '\n' ' ')" \
            "exp expm1 pow "
        check_equal "defined symbols of libvorn.a" \
            "$("$NM" --defined-only -g "$lib" | awk 'NF == 3 && $3 !~ /^__x86\.get_pc_thunk/ {print $3}' | sort | tr '\n' ' ')" \
            "vorn_cdf_gumbel2_P vorn_cdf_gumbel2_Q "
        # A C program needs nothing beside the archive but the math library.
        "$CC" "${target_flags[@]}" -std=c99 -I"$prefix/include" -DVORN_STATIC "$consumer/consumer.c" "$lib" -lm \
            -o "$work/plain-c-$kind$exe"
        run "$work/plain-c-$kind$exe"
        echo "ok: C program linked with libvorn.a -lm only"

        # Arguments the caller's compiler knows, in every rounding mode: the
        # same bits as from the shared library, however the caller is built.
        callers=plain
        [ "$kind" = static-lto ] && callers="plain lto lto-rounding-math"
        for point in "7.0 0.3 1.5" "3.0 1.0 1.0" "3.0 2.0 1.0" "3.0 -1.0 1.0" "10.0 0.5 2.0" "1e10 2.0 1.0"; do
            read -r x a b <<<"$point"
            defines=(-DX="$x" -DA="$a" -DB="$b")
            "$CC" "${target_flags[@]}" -std=c99 -O2 "${defines[@]}" -I"$prefix/include" \
                "$consumer/constant_arguments.c" "${shared_lib[@]}" -lm -o "$work/constants-shared$exe"
            want=$(LD_LIBRARY_PATH=$shared_dir run "$work/constants-shared$exe" "$shared_dir")
            for caller in $callers; do
                # shellcheck disable=SC2046
                "$CC" "${target_flags[@]}" -std=c99 $(caller_flags "$caller") "${defines[@]}" -I"$prefix/include" \
                    -DVORN_STATIC "$consumer/constant_arguments.c" "$lib" -lm -o "$work/constants-$kind-$caller$exe"
                check_equal "P, Q($x, $a, $b) in every mode, $kind library, caller $caller" \
                    "$(run "$work/constants-$kind-$caller$exe")" "$want"
            done
        done
    fi

    export LD_LIBRARY_PATH=$prefix/$libdir
    # find_package, from a C-only and from a C++-only project
    for lang in C CXX; do
        program=$(cmake_consumer "$kind-$lang" "$prefix" "$lang") || fail "find_package(vorn ${version%.*}) ($kind, $lang)"
        run "$program" "$prefix/bin"
    done
    echo "ok: find_package consumers ($kind)"
    if cmake_consumer "$kind-wrong-version" "$prefix" C -DVORN_WANTED_VERSION=1.0 >/dev/null 2>&1; then
        fail "find_package(vorn 1.0) accepted version $version"
    fi
    echo "ok: find_package(vorn 1.0) refused"

    # pkg-config: vorn, and vorn-static for the static library
    check_equal "pkg-config version" "$(pc_flags "$prefix" --modversion vorn)" "$version"
    module=$([ "$kind" = shared ] && echo vorn || echo vorn-static)
    read -r -a flags <<<"$(pc_flags "$prefix" --cflags --libs "$module")"
    "$CC" "${target_flags[@]}" -std=c99 "$consumer/consumer.c" "${flags[@]}" -lm -o "$work/pc-c-$kind$exe"
    "$CXX" "${target_flags[@]}" -std=c++17 "$consumer/consumer.cpp" "${flags[@]}" -o "$work/pc-cxx-$kind$exe"
    # The installed headers under a caller's strict warnings, as errors.
    "$CXX" "${target_flags[@]}" -std=c++17 -O2 "${strict_warnings[@]}" -Werror "$consumer/strict_warnings.cpp" \
        "${flags[@]}" -o "$work/pc-cxx-strict-$kind$exe" || fail "warnings from the installed headers ($kind)"
    run "$work/pc-c-$kind$exe" "$prefix/bin"
    run "$work/pc-cxx-$kind$exe" "$prefix/bin"
    echo "ok: pkg-config $module consumers ($kind)"
    unset LD_LIBRARY_PATH
done

# The shared and the static library in one prefix, installed in either
# order: find_package gives the shared one unless asked for the static one,
# and each .pc file gives its own.
links_shared() { # program
    case "$(needed "$1")" in *libvorn*) return 0 ;; *) return 1 ;; esac
}
for order in "shared static" "static shared"; do
    prefix=$work/prefix-both-${order// /-}
    for kind in $order; do
        cmake --install "$work/build-$kind" --prefix "$prefix" >/dev/null
    done
    libdir=$(cd "$prefix" && find lib* -maxdepth 2 -path '*/cmake/vorn' | sed 's|/cmake/vorn$||')
    export LD_LIBRARY_PATH=$prefix/$libdir
    name=both-${order// /-}
    program=$(cmake_consumer "$name-default" "$prefix" C) || fail "find_package with both installed ($order)"
    links_shared "$program" || fail "find_package gave the static library by default ($order)"
    run "$program" "$prefix/bin"
    program=$(cmake_consumer "$name-component" "$prefix" C -DVORN_WANTED_COMPONENTS=static) ||
        fail "find_package(... COMPONENTS static) ($order)"
    links_shared "$program" && fail "COMPONENTS static gave the shared library ($order)"
    run "$program"
    program=$(cmake_consumer "$name-variable" "$prefix" CXX -DVORN_USE_STATIC_LIBS=ON) ||
        fail "find_package with VORN_USE_STATIC_LIBS ($order)"
    links_shared "$program" && fail "VORN_USE_STATIC_LIBS gave the shared library ($order)"
    run "$program"
    echo "ok: find_package with both installed ($order): shared by default, static on request"

    read -r -a flags <<<"$(pc_flags "$prefix" --cflags --libs vorn)"
    "$CC" "${target_flags[@]}" -std=c99 "$consumer/consumer.c" "${flags[@]}" -lm -o "$work/pc-$name-shared$exe"
    links_shared "$work/pc-$name-shared$exe" || fail "pkg-config vorn gave the static library ($order)"
    run "$work/pc-$name-shared$exe" "$prefix/bin"
    read -r -a flags <<<"$(pc_flags "$prefix" --cflags --libs vorn-static)"
    "$CC" "${target_flags[@]}" -std=c99 "$consumer/consumer.c" "${flags[@]}" -o "$work/pc-$name-static$exe"
    links_shared "$work/pc-$name-static$exe" && fail "pkg-config vorn-static gave the shared library ($order)"
    run "$work/pc-$name-static$exe"
    echo "ok: pkg-config with both installed ($order): vorn shared, vorn-static static"
    unset LD_LIBRARY_PATH
done
echo "install test passed"

#!/usr/bin/env bash
# The release artefacts, from a release build (cmake --preset release &&
# cmake --build --preset release):
#
# - the Debian packages libvorn0 and libvorn-dev, written by CPack, with no
#   lintian errors, unpacked into a scratch root (nothing is installed on
#   the machine) and serving C and C++ consumers there through find_package
#   and pkg-config, shared and static;
# - the man pages, rendered from the package;
# - the source tarball, which must build the library by itself.
#
#   check.sh SOURCE_DIR BUILD_DIR WORK_DIR
#
# SOURCE_DIR is the repository, BUILD_DIR a release build of it (the
# release preset's build/release), WORK_DIR a scratch directory, emptied
# first.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 SOURCE_DIR BUILD_DIR WORK_DIR  (BUILD_DIR: a release build, e.g. build/release)" >&2
    exit 2
fi
src=$(realpath "$1") build=$(realpath "$2") work=$(realpath -m "$3")
version=$(sed -n '/^project(vorn/,/)/s/^ *VERSION \([0-9.]*\)$/\1/p' "$src/CMakeLists.txt")
consumer=$src/tests/install/consumer
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
lib_deb=$work/packages/libvorn0_${version}_$arch.deb
dev_deb=$work/packages/libvorn-dev_${version}_$arch.deb
if [ ! -f "$lib_deb" ] || [ ! -f "$dev_deb" ]; then
    ls "$work/packages"
    fail "the two packages were not written"
fi
echo "ok: $(basename "$lib_deb") $(basename "$dev_deb")"

case "$(dpkg-deb -f "$dev_deb" Depends)" in "libvorn0 (= $version)"*) ;; *) fail "libvorn-dev does not depend on libvorn0 (= $version)" ;; esac
case "$(dpkg-deb -f "$lib_deb" Depends)" in *libc6*) ;; *) fail "libvorn0 does not depend on libc6" ;; esac
echo "ok: dependencies"

# lintian, pedantic, with every finding shown; errors and warnings fail.
status=0
lintian --pedantic --display-info --fail-on error,warning "$lib_deb" "$dev_deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v "running with root privileges" "$work/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "ok: lintian reports no error and no warning"
for script in postinst postrm; do
    dpkg-deb --ctrl-tarfile "$lib_deb" | tar -t | grep -qx "./$script" && fail "libvorn0 has a $script script"
done
dpkg-deb --ctrl-tarfile "$lib_deb" | tar -t | grep -qx './triggers' || fail "libvorn0 has no ldconfig trigger"
echo "ok: ldconfig runs as a trigger, no maintainer scripts"

root=$work/root
for deb in "$lib_deb" "$dev_deb"; do
    dpkg-deb -x "$deb" "$root"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
libdir=$root/usr/lib/$multiarch
for f in "$libdir/libvorn.so.$version" "$libdir/libvorn.a" "$libdir/cmake/vorn/vornConfig.cmake" \
    "$libdir/pkgconfig/vorn.pc" "$libdir/pkgconfig/vorn-static.pc" "$root/usr/include/vorn/version.h" \
    "$root/usr/share/doc/libvorn0/copyright" "$root/usr/share/doc/libvorn-dev/changelog.gz" \
    "$root/usr/share/doc/libvorn-dev/README.md" "$root/usr/share/doc/libvorn-dev/docs/accuracy.md"; do
    [ -e "$f" ] || fail "not in the packages: ${f#"$root"}"
done
echo "ok: files in the packages"
bash "$src/tests/package/links.sh" "$root/usr/share/doc/libvorn-dev" || fail "broken links in the packaged documentation"
echo "ok: the packaged documentation's links resolve"

# The man pages, as man reads them: the page of Q is the page of P.
for page in vorn_cdf_gumbel2_P vorn_cdf_gumbel2_Q; do
    man -l "$root/usr/share/man/man3/$page.3.gz" >"$work/man.txt" 2>"$work/man.err" ||
        fail "man page $page does not render"
    grep -q "vorn_cdf_gumbel2_Q" "$work/man.txt" || fail "man page $page is not the page of P and Q"
    grep -q "/usr/share/doc/libvorn-dev" "$work/man.txt" || fail "man page $page does not name the documentation"
    [ -s "$work/man.err" ] && { cat "$work/man.err"; fail "man page $page: warnings"; }
done
echo "ok: man pages render"

export LD_LIBRARY_PATH=$libdir
needs_vorn() {
    local dynamic
    dynamic=$(readelf -d "$1")
    grep -q 'NEEDED.*libvorn\.so\.0' <<<"$dynamic"
}
for lang in C CXX; do
    for want in shared static; do
        dir=$work/consumer-$lang-$want
        if ! cmake -S "$consumer" -B "$dir" -G Ninja -DCONSUMER_LANGUAGE=$lang -DCMAKE_PREFIX_PATH="$root/usr" \
            -DVORN_WANTED_COMPONENTS=$want >"$dir.log" 2>&1 || ! cmake --build "$dir" >>"$dir.log" 2>&1; then
            cat "$dir.log"
            fail "find_package consumer ($lang, $want)"
        fi
        "$dir/consumer"
        if needs_vorn "$dir/consumer"; then got=shared; else got=static; fi
        [ "$got" = "$want" ] || fail "COMPONENTS $want gave the $got library"
    done
done
echo "ok: find_package consumers of the unpacked packages, shared and static, C and C++"

export PKG_CONFIG_PATH=$libdir/pkgconfig
for module in vorn vorn-static; do
    read -r -a flags <<<"$(pkg-config --cflags --libs "$module")"
    cc -std=c99 "$consumer/consumer.c" "${flags[@]}" -lm -o "$work/pc-c-$module"
    c++ -std=c++17 "$consumer/consumer.cpp" "${flags[@]}" -o "$work/pc-cxx-$module"
    "$work/pc-c-$module"
    "$work/pc-cxx-$module"
done
needs_vorn "$work/pc-c-vorn" || fail "pkg-config vorn did not give the shared library"
needs_vorn "$work/pc-c-vorn-static" && fail "pkg-config vorn-static gave the shared library"
echo "ok: pkg-config consumers of the unpacked packages"
unset LD_LIBRARY_PATH PKG_CONFIG_PATH

# The source tarball of the committed files builds the library, and says
# how to make a tarball where there is no git checkout to make it from.
cmake --build "$build" --target dist >/dev/null
tarball=$build/vorn-$version.tar.gz
tar -tzf "$tarball" >"$work/tarball.txt"
grep -qx "vorn-$version/CMakeLists.txt" "$work/tarball.txt" || fail "no CMakeLists.txt in $tarball"
grep -q "^vorn-$version/build/" "$work/tarball.txt" && fail "$tarball holds build products"
tar -xzf "$tarball" -C "$work"
if ! cmake -S "$work/vorn-$version" -B "$work/from-tarball" -G Ninja -DBUILD_TESTING=OFF >"$work/from-tarball.log" 2>&1 ||
    ! cmake --build "$work/from-tarball" >>"$work/from-tarball.log" 2>&1; then
    cat "$work/from-tarball.log"
    fail "the tarball does not build"
fi
echo "ok: $(basename "$tarball") builds"
if cmake --build "$work/from-tarball" --target dist >"$work/dist.log" 2>&1; then
    fail "the dist target of an unpacked tarball succeeded"
fi
grep -q "git checkout" "$work/dist.log" || { cat "$work/dist.log"; fail "the dist target of a tarball does not say why"; }
echo "ok: the tarball's dist target says it needs a git checkout"
echo "package test passed"

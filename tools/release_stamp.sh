#!/usr/bin/env bash
# Writes the project's version (CMakeLists.txt) and the settings of
# tools/release.env (date, repository, bug reports) into every file that
# carries them: R's DESCRIPTION and CITATION, CITATION.cff and the man
# pages; the changelogs' entries for the version (CHANGELOG.md, r/NEWS.md,
# the Debian changelog), written by hand, must exist, and the file names
# README.md and docs/ give (vorn-X.Y.Z.tar.gz and the like) be this
# version's.  The C header and the
# Debian packages take the version from CMake, the Python package from
# CMakeLists.txt when it is built.  With --check, changes nothing and fails
# if any file differs from what it would write.
#
#   tools/release_stamp.sh [--check] [SOURCE_DIR]
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
cd "${1:-$(dirname "$0")/..}"
# The settings are read, not sourced: the file holds values, not commands.
setting() { sed -n "s/^$1=//p" tools/release.env; }
VORN_RELEASE_DATE=$(setting VORN_RELEASE_DATE)
VORN_REPOSITORY_URL=$(setting VORN_REPOSITORY_URL)
VORN_BUG_REPORTS_URL=$(setting VORN_BUG_REPORTS_URL)
version=$(sed -n '/^project(vorn/,/)/s/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
year=${VORN_RELEASE_DATE%%-*}

status=0
stamp() { # file sed-script
    local file=$1 script=$2 new
    new=$(sed -e "$script" "$file")
    if [ "$check" = 1 ]; then
        if [ "$new" != "$(cat "$file")" ]; then
            echo "$file does not carry version $version, $VORN_RELEASE_DATE and the repository's address:" >&2
            diff <(cat "$file") <(printf '%s\n' "$new") >&2 || true
            status=1
        fi
    else
        printf '%s\n' "$new" >"$file"
    fi
}

stamp r/DESCRIPTION "s/^Version: .*/Version: $version/; s/^Date: .*/Date: $VORN_RELEASE_DATE/;
    s|^URL: .*|URL: $VORN_REPOSITORY_URL|; s|^BugReports: .*|BugReports: $VORN_BUG_REPORTS_URL|"
stamp r/inst/CITATION "s/^  year = .*/  year = \"$year\",/; s/^  note = .*/  note = \"R package version $version\",/;
    s|^  url = .*|  url = \"$VORN_REPOSITORY_URL\"|"
stamp CITATION.cff "s/^version: .*/version: \"$version\"/; s/^date-released: .*/date-released: \"$VORN_RELEASE_DATE\"/;
    s|^repository-code: .*|repository-code: \"$VORN_REPOSITORY_URL\"|"
for page in docs/man/*.3; do
    stamp "$page" "s/^\.TH \([^ ]*\) \([0-9]\) [^ ]* \"vorn [^\"]*\"/.TH \1 \2 $VORN_RELEASE_DATE \"vorn $version\"/;
        s/^vorn [0-9][0-9.]*\.$/vorn $version./"
done
if ! head -n 1 cmake/debian/changelog | grep -q "^vorn ($version) "; then
    echo "cmake/debian/changelog has no entry for $version at its top" >&2
    status=1
fi
if ! grep -q "^## $version ($VORN_RELEASE_DATE)$" CHANGELOG.md; then
    echo "CHANGELOG.md has no section \"## $version ($VORN_RELEASE_DATE)\"" >&2
    status=1
fi
# The file names the README and the documents give: this version's.
stale=$(grep -o 'vorn[-_][0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*' README.md docs/*.md | grep -v "[-_]$version\$" || true)
if [ -n "$stale" ]; then
    echo "names of another version than $version:" >&2
    printf '%s\n' "$stale" >&2
    status=1
fi
if ! grep -q "^# vorn $version$" r/NEWS.md; then
    echo "r/NEWS.md has no section \"# vorn $version\"" >&2
    status=1
fi
exit "$status"

#!/usr/bin/env bash
# Every relative link of the Markdown files under DIR points at a file that
# is there: the documentation works where it is installed.
#
#   links.sh DIR
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
status=0
while IFS= read -r -d '' page; do
    dir=$(dirname "$page")
    # [text](target) with a relative target, without its #anchor
    while IFS= read -r target; do
        target=${target%%#*}
        [ -z "$target" ] && continue
        if [ ! -e "$dir/$target" ]; then
            echo "${page#"$1"/}: broken link to $target" >&2
            status=1
        fi
    done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/' | grep -v '^[a-z]*:' || true)
done < <(find "$1" -name '*.md' -print0)
exit "$status"

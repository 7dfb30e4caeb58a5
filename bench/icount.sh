#!/usr/bin/env bash
# Instructions per call under callgrind, for each library form and each
# function beside its floor.  Repeatable to the instruction: it does not
# depend on the machine's load.
#
#   bench/icount.sh BUILD_DIR
set -euo pipefail
dir=${1:?usage: icount.sh BUILD_DIR}
rounds=100
calls=$((rounds * 1024))
count() { # binary mode
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" "$2" "$rounds" 2>&1 |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
printf "%-12s %-10s %12s %12s %8s\n" library function vorn floor extra
for bin in "$dir"/bench/icount_gumbel2_*; do
    kind=${bin##*/icount_gumbel2_}
    setup=$(count "$bin" setup)
    for pair in "P vorn-P floor-P" "Q vorn-Q floor-Q" "x=0 vorn-zero plain-zero"; do
        read -r -a words <<<"$pair"
        set -- "${words[@]}"
        ours=$(count "$bin" "$2")
        floor=$(count "$bin" "$3")
        awk -v k="$kind" -v f="$1" -v s="$setup" -v o="$ours" -v fl="$floor" -v n="$calls" \
            'BEGIN { printf "%-12s %-10s %12.1f %12.1f %+8.1f\n", k, f, (o - s) / n, (fl - s) / n, (o - fl) / n }'
    done
done

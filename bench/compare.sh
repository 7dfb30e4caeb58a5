#!/usr/bin/env bash
# Runs each benchmark binary several times, pinned to one core, and prints
# the median over the runs of each ratio to the floor.
#
#   bench/compare.sh BUILD_DIR [RUNS] [CORE]
set -euo pipefail
dir=${1:?usage: compare.sh BUILD_DIR [RUNS] [CORE]}
runs=${2:-5}
core=${3:-2}
for bin in "$dir"/bench/bench_gumbel2_*; do
    kind=${bin##*/bench_gumbel2_}
    for ((i = 0; i < runs; i++)); do
        taskset -c "$core" "$bin" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
            --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true --benchmark_color=false 2>/dev/null |
            awk -v kind="$kind" '/^median, ns per call/ {on = 1; next} on && NF == 4 {print kind, $1, $2, $3, $4}'
    done
done | sort -k1,1 -k2,2 -k5,5n | awk -v runs="$runs" '
    # Lines arrive sorted by library, benchmark and ratio: each key is a run
    # of consecutive lines, and its median is the middle one.  Plain POSIX
    # awk: no gawk extensions.
    function flush() {
        if (count == 0) return
        m = int((count + 1) / 2)
        printf "%-12s %-22s %10.2f %10.2f %8.3f   %.3f..%.3f\n", lib, bench, ours[m], floor[m], v[m], v[1], v[count]
    }
    BEGIN {
        printf "%-12s %-22s %10s %10s %8s   (median of %s runs; ratios min..max)\n", "library", "benchmark", "vorn ns", "floor ns", "ratio", runs
    }
    {
        if ($1 != lib || $2 != bench) { flush(); lib = $1; bench = $2; count = 0 }
        count++; v[count] = $5; ours[count] = $3; floor[count] = $4
    }
    END { flush() }'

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
done | sort -k1,1 -k2,2 -k5,5n | awk '
    { key = $1 " " $2; n[key]++; v[key, n[key]] = $5; ours[key, n[key]] = $3; floor[key, n[key]] = $4; order[key] = NR }
    END {
        printf "%-12s %-22s %10s %10s %8s   (median of %s runs; ratios min..max)\n", "library", "benchmark", "vorn ns", "floor ns", "ratio", runs
        PROCINFO["sorted_in"] = "@ind_str_asc"
        for (key in n) {
            m = int((n[key] + 1) / 2)
            split(key, k, " ")
            printf "%-12s %-22s %10.2f %10.2f %8.3f   %.3f..%.3f\n", k[1], k[2], ours[key, m], floor[key, m], v[key, m], v[key, 1], v[key, n[key]]
        }
    }' runs="$runs"

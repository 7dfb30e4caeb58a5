#!/usr/bin/env bash
# Compares the ABI of a freshly built libvorn.so.0 with the committed
# baseline (libabigail's abidw).  An incompatible change fails; a compatible
# one (a new function, say) is reported, and the baseline is then
# regenerated with the abi_baseline target.
#
#   check.sh BASELINE LIBRARY
set -euo pipefail
baseline=$1 library=$2
status=0
abidiff --no-added-syms "$baseline" "$library" || status=$?
# abidiff's status is a bit set: 1 error, 2 usage, 4 ABI change, 8 incompatible.
if ((status & 3)); then
    echo "FAIL: abidiff could not compare $library with $baseline" >&2
    exit 1
fi
if ((status & 8)); then
    abidiff "$baseline" "$library" || true
    echo "FAIL: incompatible change of the ABI of libvorn.so.0" >&2
    exit 1
fi
if ((status & 4)); then
    echo "the ABI changed compatibly: regenerate $baseline with the abi_baseline target"
fi
echo "ok: ABI of libvorn.so.0 compatible with the baseline"

// Compiled for the baseline x86-64 processor; main calls only these.
#include <cstdio>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "common.h"

double baseline_values()
#include "values.inc"

    int main() {
    const double v = baseline_values();
    std::printf("%.17g\n", v);
    return v == v ? 0 : 1;
}

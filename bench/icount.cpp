// A fixed workload for instruction counting under callgrind:
//
//   valgrind --tool=callgrind icount_gumbel2_static MODE ROUNDS
//
// MODE is one of setup, vorn-P, floor-P, vorn-Q, floor-Q, vorn-zero,
// plain-zero; every mode but setup makes ROUNDS x 1024 calls.  The count of
// "setup" is the fixed cost of the program, to subtract.

#include <vorn/cdf/gumbel2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "workload.h"

extern "C" double vorn_bench_plain_call(double x, double a, double b) noexcept;

namespace {

using Fn = double (*)(double, double, double);

struct Mode {
    const char* name;
    Fn fn;
    bool zero;
};

const Mode kModes[] = {
    {"setup", nullptr, false},
    {"vorn-P", vorn_cdf_gumbel2_P, false},
    {"floor-P", vorn_bench::floor_P, false},
    {"vorn-Q", vorn_cdf_gumbel2_Q, false},
    {"floor-Q", vorn_bench::floor_Q, false},
    {"vorn-zero", vorn_cdf_gumbel2_P, true},
    {"plain-zero", vorn_bench_plain_call, true},
};

// Calls through a template parameter, so that the floor is inlined into the
// loop exactly as a caller would write it.
template <double (*F)(double, double, double)>
double run(const vorn_bench::Inputs& in, long rounds, bool zero) {
    double sum = 0.0;
    volatile double zero_x = 0.0;
    for (long r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < in.x.size(); ++i) {
            sum += F(zero ? zero_x : in.x[i], in.a[i], in.b[i]);
        }
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icount MODE ROUNDS\n");
        return 2;
    }
    const long rounds = std::strtol(argv[2], nullptr, 10);
    const vorn_bench::Inputs in = vorn_bench::make_inputs(1024);
    double sum = 0.0;
    bool known = false;
    for (const Mode& m : kModes) {
        if (std::strcmp(argv[1], m.name) != 0) {
            continue;
        }
        known = true;
        if (m.fn == vorn_cdf_gumbel2_P) {
            sum = run<vorn_cdf_gumbel2_P>(in, rounds, m.zero);
        } else if (m.fn == vorn_cdf_gumbel2_Q) {
            sum = run<vorn_cdf_gumbel2_Q>(in, rounds, m.zero);
        } else if (m.fn == vorn_bench::floor_P) {
            sum = run<vorn_bench::floor_P>(in, rounds, m.zero);
        } else if (m.fn == vorn_bench::floor_Q) {
            sum = run<vorn_bench::floor_Q>(in, rounds, m.zero);
        } else if (m.fn == vorn_bench_plain_call) {
            sum = run<vorn_bench_plain_call>(in, rounds, m.zero);
        }
    }
    if (!known) {
        std::fprintf(stderr, "icount: unknown mode %s\n", argv[1]);
        return 2;
    }
    std::printf("%s %.17g\n", argv[1], sum);
    return 0;
}

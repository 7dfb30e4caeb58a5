// Inputs shared by the benchmarks and the instruction counter, and the floor:
// the same formula written inline by a caller with the math library's pow,
// exp and expm1.
#ifndef VORN_BENCH_WORKLOAD_H
#define VORN_BENCH_WORKLOAD_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn_bench {

struct Inputs {
    std::vector<double> x, a, b;
};

// x log-uniform over [1e-2, 1e4], a in [0.5, 4], b in [0.5, 2]: t spreads
// over the bulk of the distribution and both tails, with the kind of
// arguments pow sees in practice.
inline Inputs make_inputs(std::size_t n) {
    std::uint64_t s = 0x9e3779b97f4a7c15ULL;
    const auto uniform = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<double>(s >> 11) * 0x1p-53;
    };
    Inputs in;
    for (std::size_t i = 0; i < n; ++i) {
        in.x.push_back(std::pow(10.0, -2.0 + 6.0 * uniform()));
        in.a.push_back(0.5 + 3.5 * uniform());
        in.b.push_back(0.5 + 1.5 * uniform());
    }
    return in;
}

inline double floor_P(double x, double a, double b) {
    return std::exp((-b) / std::pow(x, a));
}
inline double floor_Q(double x, double a, double b) {
    return -std::expm1((-b) / std::pow(x, a));
}

}  // namespace vorn_bench

#endif

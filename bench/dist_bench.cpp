// Cost of the distributions' functions per point, every family's of the
// table of functions: each function's array form over 4096 contiguous
// points, and its scalar function called on each of them, on the two
// workloads of the Python and R benchmarks (the GEV's and GPD's shape is a,
// their scale b):
//
//   narrow  x log-uniform over [1e-3, 1e3], a and b (c and s) uniform over
//           [0.2, 5], loc 0;
//   wide    x log-uniform over [1e-300, 1e300], the same a and b;
//
// and p uniform over (0, 1) for the quantiles (log p, log q: its log).  The
// array forms run on the unit VORN_SIMD leaves them (the header prints it).
//
//   bench_dist --benchmark_filter=array/narrow
//   VORN_SIMD=sse2 bench_dist
//
// Names: <distribution>/<function>/<array|scalar>/<workload>.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "../tests/functions.h"

namespace {

constexpr std::size_t kPoints = 4096;

struct Workload {
    std::vector<double> x, a, b, loc, p, log_p;
};

Workload make_workload(bool wide) {
    std::uint64_t s = 0x2545f4914f6cdd1dULL;
    const auto uniform = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return (static_cast<double>(s >> 11) + 0.5) * 0x1p-53;
    };
    const double span = wide ? 300.0 : 3.0;
    Workload w;
    for (std::size_t i = 0; i < kPoints; ++i) {
        w.x.push_back(std::pow(10.0, span * (2.0 * uniform() - 1.0)));
        w.a.push_back(0.2 + 4.8 * uniform());
        w.b.push_back(0.2 + 4.8 * uniform());
        w.loc.push_back(0.0);
        w.p.push_back(uniform());
        w.log_p.push_back(std::log(w.p.back()));
    }
    return w;
}

const Workload& workload(bool wide) {
    static const Workload narrow = make_workload(false), broad = make_workload(true);
    return wide ? broad : narrow;
}

const std::vector<double>& first_of(const Workload& w, vorn_test::First f) {
    switch (f) {
        case vorn_test::First::x: return w.x;
        case vorn_test::First::p:
        case vorn_test::First::q: return w.p;
        case vorn_test::First::log_p:
        case vorn_test::First::log_q: return w.log_p;
    }
    return w.x;
}

// The workload's values of a parameter: shapes a, scales (and factors) b,
// locations loc.
const std::vector<double>& values_of(const Workload& w, vorn_test::Role role) {
    switch (role) {
        case vorn_test::Role::shape:
        case vorn_test::Role::signed_shape: return w.a;
        case vorn_test::Role::location: return w.loc;
        case vorn_test::Role::scale: return w.b;
    }
    return w.b;
}

// Every function of every family of the table, array and scalar forms, on
// both workloads.
void register_all() {
    vorn_test::for_each_family([](const vorn_test::FamilyInfo& family, const auto& rows, auto, auto) {
        for (const auto& row : rows) {
            for (const bool wide : {false, true}) {
                const std::string name = std::string(family.name) + "/" + row.name;
                const std::string tail = wide ? "/wide" : "/narrow";
                const auto* r = &row;
                const auto run = [r, wide, family](benchmark::State& state, bool array) {
                    const Workload& w = workload(wide);
                    const std::vector<double>& v = first_of(w, r->first);
                    const double* p[3] = {};
                    for (int k = 0; k + 1 < family.arity; ++k) {
                        p[k] = values_of(w, family.roles[k]).data();
                    }
                    std::vector<double> out(kPoints);
                    const auto n = static_cast<std::ptrdiff_t>(kPoints);
                    for (auto _ : state) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(*r)>, vorn_test::Function3>) {
                            if (array) {
                                r->array(n, v.data(), p[0], p[1], out.data());
                            } else {
                                for (std::size_t i = 0; i < kPoints; ++i) {
                                    out[i] = r->scalar(v[i], p[0][i], p[1][i]);
                                }
                            }
                        } else {
                            if (array) {
                                r->array(n, v.data(), p[0], p[1], p[2], out.data());
                            } else {
                                for (std::size_t i = 0; i < kPoints; ++i) {
                                    out[i] = r->scalar(v[i], p[0][i], p[1][i], p[2][i]);
                                }
                            }
                        }
                        benchmark::DoNotOptimize(out.data());
                        benchmark::ClobberMemory();
                    }
                    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kPoints));
                };
                benchmark::RegisterBenchmark((name + "/array" + tail).c_str(),
                                             [run](benchmark::State& state) { run(state, true); });
                benchmark::RegisterBenchmark((name + "/scalar" + tail).c_str(),
                                             [run](benchmark::State& state) { run(state, false); });
            }
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::AddCustomContext("vorn vector unit", vorn::vector_unit());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

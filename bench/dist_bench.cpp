// Cost of the distribution's functions of <vorn/gumbel2.hpp> per point:
// each function's array form over 4096 contiguous points, and its scalar
// function called on each of them, on the two workloads of the Python and
// R benchmarks:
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
#include <vector>
#include <vorn/gumbel2.hpp>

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

// The first argument each function takes from the workload.
enum class First { x, p, log_p };

const std::vector<double>& first_of(const Workload& w, First f) {
    return f == First::x ? w.x : f == First::p ? w.p : w.log_p;
}

template <vorn::gumbel2::Function F>
void gumbel2_array(benchmark::State& state, bool wide, First first) {
    const Workload& w = workload(wide);
    const std::vector<double>& v = first_of(w, first);
    std::vector<double> out(kPoints);
    for (auto _ : state) {
        vorn::gumbel2::apply<F>(static_cast<std::ptrdiff_t>(kPoints), v.data(), w.a.data(), w.b.data(), out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kPoints));
}

template <double (*F)(double, double, double)>
void gumbel2_scalar(benchmark::State& state, bool wide, First first) {
    const Workload& w = workload(wide);
    const std::vector<double>& v = first_of(w, first);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            double r = F(v[i], w.a[i], w.b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kPoints));
}

template <vorn::frechet::Function F>
void frechet_array(benchmark::State& state, bool wide, First first) {
    const Workload& w = workload(wide);
    const std::vector<double>& v = first_of(w, first);
    std::vector<double> out(kPoints);
    for (auto _ : state) {
        vorn::frechet::apply<F>(static_cast<std::ptrdiff_t>(kPoints), v.data(), w.a.data(), w.loc.data(), w.b.data(),
                                out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kPoints));
}

template <double (*F)(double, double, double, double)>
void frechet_scalar(benchmark::State& state, bool wide, First first) {
    const Workload& w = workload(wide);
    const std::vector<double>& v = first_of(w, first);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) {
            double r = F(v[i], w.a[i], w.loc[i], w.b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kPoints));
}

template <class Array, class Scalar>
void add(const char* dist, const char* name, First first, Array array, Scalar scalar) {
    for (const bool wide : {false, true}) {
        const std::string tail = wide ? "/wide" : "/narrow";
        benchmark::RegisterBenchmark((std::string(dist) + "/" + name + "/array" + tail).c_str(), array, wide, first);
        benchmark::RegisterBenchmark((std::string(dist) + "/" + name + "/scalar" + tail).c_str(), scalar, wide, first);
    }
}

void register_all() {
    namespace g = vorn::gumbel2;
    namespace f = vorn::frechet;
    using GF = g::Function;
    using FF = f::Function;
    add("gumbel2", "pdf", First::x, gumbel2_array<GF::pdf>, gumbel2_scalar<g::pdf>);
    add("gumbel2", "log_pdf", First::x, gumbel2_array<GF::log_pdf>, gumbel2_scalar<g::log_pdf>);
    add("gumbel2", "cdf", First::x, gumbel2_array<GF::cdf>, gumbel2_scalar<g::cdf>);
    add("gumbel2", "sf", First::x, gumbel2_array<GF::sf>, gumbel2_scalar<g::sf>);
    add("gumbel2", "log_cdf", First::x, gumbel2_array<GF::log_cdf>, gumbel2_scalar<g::log_cdf>);
    add("gumbel2", "log_sf", First::x, gumbel2_array<GF::log_sf>, gumbel2_scalar<g::log_sf>);
    add("gumbel2", "ppf", First::p, gumbel2_array<GF::ppf>, gumbel2_scalar<g::ppf>);
    add("gumbel2", "isf", First::p, gumbel2_array<GF::isf>, gumbel2_scalar<g::isf>);
    add("gumbel2", "ppf_from_log", First::log_p, gumbel2_array<GF::ppf_from_log>, gumbel2_scalar<g::ppf_from_log>);
    add("gumbel2", "isf_from_log", First::log_p, gumbel2_array<GF::isf_from_log>, gumbel2_scalar<g::isf_from_log>);
    add("frechet", "pdf", First::x, frechet_array<FF::pdf>, frechet_scalar<f::pdf>);
    add("frechet", "log_pdf", First::x, frechet_array<FF::log_pdf>, frechet_scalar<f::log_pdf>);
    add("frechet", "cdf", First::x, frechet_array<FF::cdf>, frechet_scalar<f::cdf>);
    add("frechet", "sf", First::x, frechet_array<FF::sf>, frechet_scalar<f::sf>);
    add("frechet", "log_cdf", First::x, frechet_array<FF::log_cdf>, frechet_scalar<f::log_cdf>);
    add("frechet", "log_sf", First::x, frechet_array<FF::log_sf>, frechet_scalar<f::log_sf>);
    add("frechet", "ppf", First::p, frechet_array<FF::ppf>, frechet_scalar<f::ppf>);
    add("frechet", "isf", First::p, frechet_array<FF::isf>, frechet_scalar<f::isf>);
    add("frechet", "ppf_from_log", First::log_p, frechet_array<FF::ppf_from_log>, frechet_scalar<f::ppf_from_log>);
    add("frechet", "isf_from_log", First::log_p, frechet_array<FF::isf_from_log>, frechet_scalar<f::isf_from_log>);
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

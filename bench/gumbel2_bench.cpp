// Cost of vorn_cdf_gumbel2_P and _Q per call, against the floor: the same
// formula written inline by the caller, which no implementation that calls
// pow and exp (or expm1) can beat.  Each benchmark exists in both forms, run
// in the same process, and the program ends with the ratio of the medians.
//
//   bench_gumbel2_static --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true
//
// Throughput: independent calls over an array of varied inputs.  Latency:
// each call's x depends on the previous result (x + r * 0, which the
// compiler may not fold), so calls cannot overlap.

#include <benchmark/benchmark.h>
#include <vorn/cdf/gumbel2.h>

#include <cstdio>
#include <map>
#include <string>

#include "workload.h"

namespace {

constexpr std::size_t kCalls = 1024;

const vorn_bench::Inputs& inputs() {
    static const vorn_bench::Inputs in = vorn_bench::make_inputs(kCalls);
    return in;
}

template <double (*F)(double, double, double)>
void throughput(benchmark::State& state) {
    const vorn_bench::Inputs& in = inputs();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCalls; ++i) {
            double r = F(in.x[i], in.a[i], in.b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kCalls));
}

template <double (*F)(double, double, double)>
void latency(benchmark::State& state) {
    const vorn_bench::Inputs& in = inputs();
    double r = 0.0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCalls; ++i) {
            r = F(in.x[i] + r * 0.0, in.a[i], in.b[i]);
        }
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kCalls));
}

template <double (*F)(double, double, double)>
void zero_throughput(benchmark::State& state) {
    const vorn_bench::Inputs& in = inputs();
    const std::vector<double> zeros(kCalls, 0.0);  // data, so the test on x stays
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCalls; ++i) {
            double r = F(zeros[i], in.a[i], in.b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(kCalls));
}

}  // namespace

// Defined in another translation unit and never inlined: the cost of a plain
// call that tests x against zero and returns, to set beside the x = 0 path.
extern "C" double vorn_bench_plain_call(double x, double a, double b) noexcept;

BENCHMARK(throughput<vorn_cdf_gumbel2_P>)->Name("P/vorn/throughput");
BENCHMARK(throughput<vorn_bench::floor_P>)->Name("P/floor/throughput");
BENCHMARK(throughput<vorn_cdf_gumbel2_Q>)->Name("Q/vorn/throughput");
BENCHMARK(throughput<vorn_bench::floor_Q>)->Name("Q/floor/throughput");
BENCHMARK(latency<vorn_cdf_gumbel2_P>)->Name("P/vorn/latency");
BENCHMARK(latency<vorn_bench::floor_P>)->Name("P/floor/latency");
BENCHMARK(latency<vorn_cdf_gumbel2_Q>)->Name("Q/vorn/latency");
BENCHMARK(latency<vorn_bench::floor_Q>)->Name("Q/floor/latency");
BENCHMARK(zero_throughput<vorn_cdf_gumbel2_P>)->Name("x=0/vorn/throughput");
BENCHMARK(zero_throughput<vorn_bench_plain_call>)->Name("x=0/call/throughput");

namespace {

// Prints what the console reporter prints, and keeps ns per call of every
// median (or of the single run, without repetitions) for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                const double per_iteration_ns = run.GetAdjustedRealTime() *
                                                benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                benchmark::GetTimeUnitMultiplier(run.time_unit);
                ns_per_call_[run.run_name.function_name] = per_iteration_ns / static_cast<double>(kCalls);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratios() const {
        std::printf("\n%-28s %12s %12s %8s\n", "median, ns per call", "vorn", "floor", "ratio");
        for (const char* what :
             {"P/%s/throughput", "Q/%s/throughput", "P/%s/latency", "Q/%s/latency", "x=0/%s/throughput"}) {
            char ours[64], floor[64];
            std::snprintf(ours, sizeof ours, what, "vorn");
            std::snprintf(floor, sizeof floor, what, what[0] == 'x' ? "call" : "floor");
            const auto a = ns_per_call_.find(ours);
            const auto b = ns_per_call_.find(floor);
            if (a == ns_per_call_.end() || b == ns_per_call_.end()) {
                continue;
            }
            std::printf("%-28s %12.3f %12.3f %8.3f\n", ours, a->second, b->second, a->second / b->second);
        }
    }

  private:
    std::map<std::string, double> ns_per_call_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}

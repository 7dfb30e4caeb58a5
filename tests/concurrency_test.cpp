// Many threads call P and Q at once, each on its own inputs and in its own
// rounding mode; every result must be the one the same call gives alone.

#include <vorn/cdf/gumbel2.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "support.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::ScopedRounding;

struct Work {
    int mode;
    std::vector<double> x, a, b;
    std::vector<double> p, q;              // computed concurrently
    std::vector<double> p_alone, q_alone;  // computed before, one thread
};

Work make_work(unsigned seed, int mode, std::size_t n) {
    std::mt19937_64 rng(seed);
    const auto uniform = [&rng] { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    Work w;
    w.mode = mode;
    for (std::size_t i = 0; i < n; ++i) {
        // x over many decades, a in (0, 8), b in (0, 16): t from tiny to huge.
        w.x.push_back(std::exp2(uniform() * 200.0 - 100.0));
        w.a.push_back(uniform() * 8.0);
        w.b.push_back(uniform() * 16.0);
    }
    return w;
}

void evaluate(Work& w, std::vector<double>& p, std::vector<double>& q) {
    ScopedRounding rounding(w.mode);
    p.resize(w.x.size());
    q.resize(w.x.size());
    for (std::size_t i = 0; i < w.x.size(); ++i) {
        p[i] = vorn_cdf_gumbel2_P(w.x[i], w.a[i], w.b[i]);
        q[i] = vorn_cdf_gumbel2_Q(w.x[i], w.a[i], w.b[i]);
    }
}

TEST(Concurrency, ThreadsGetTheResultsOfLoneCalls) {
    constexpr unsigned kThreads = 16;
    constexpr std::size_t kCalls = 20000;
    std::vector<Work> work;
    for (unsigned i = 0; i < kThreads; ++i) {
        work.push_back(make_work(1000 + i, kRoundingModes[i % 4].mode, kCalls));
        evaluate(work.back(), work.back().p_alone, work.back().q_alone);
    }

    std::atomic<unsigned> ready{0};
    std::vector<std::thread> threads;
    for (auto& w : work) {
        threads.emplace_back([&ready, &w] {
            // Start together, so that the calls really overlap.
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
                std::this_thread::yield();
            }
            evaluate(w, w.p, w.q);
        });
    }
    for (auto& t : threads) {
        t.join();
    }

    for (unsigned i = 0; i < kThreads; ++i) {
        const Work& w = work[i];
        std::size_t differ = 0;
        for (std::size_t k = 0; k < kCalls; ++k) {
            differ += vorn_test::bits(w.p[k]) != vorn_test::bits(w.p_alone[k]);
            differ += vorn_test::bits(w.q[k]) != vorn_test::bits(w.q_alone[k]);
        }
        EXPECT_EQ(differ, 0u) << "thread " << i << " (rounding " << kRoundingModes[i % 4].name << ")";
    }
}

}  // namespace

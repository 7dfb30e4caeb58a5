// The tests' route to the library's C++ API, one point at a time (the C
// library exports only P and Q): the log-scale tails, and every function of
// every family by the name of its ufunc, from the tests' table of functions.
#define VORN_TEST_SCALARS_ONLY 1

#include <cstddef>
#include <string>
#include <type_traits>
#include <vorn/gumbel2.hpp>

#include "../../tests/functions.h"

extern "C" void vorn_test_logP(std::size_t n, const double* x, const double* a, const double* b, double* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = vorn::gumbel2::log_P(x[i], a[i], b[i]);
    }
}

extern "C" void vorn_test_logQ(std::size_t n, const double* x, const double* a, const double* b, double* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = vorn::gumbel2::log_Q(x[i], a[i], b[i]);
    }
}

// The function of the ufunc `name` at each point of in[0..): 0, or -1
// where no function has that name.
extern "C" int vorn_test_call(const char* name, std::size_t n, const double* const* in, double* out) {
    bool found = false;
    vorn_test::for_each_family([&](const vorn_test::FamilyInfo& info, const auto& rows, auto log_interval,
                                   auto interval) {
        const std::string family = info.name;
        using Row = std::decay_t<decltype(rows[0])>;
        constexpr bool kThree = std::is_same_v<Row, vorn_test::Function3>;
        for (const Row& r : rows) {
            if (family + "_" + r.python == name) {
                for (std::size_t i = 0; i < n; ++i) {
                    if constexpr (kThree) {
                        out[i] = r.scalar(in[0][i], in[1][i], in[2][i]);
                    } else {
                        out[i] = r.scalar(in[0][i], in[1][i], in[2][i], in[3][i]);
                    }
                }
                found = true;
            }
        }
        for (const auto& [suffix, fn] : {std::pair{"_loginterval", log_interval}, std::pair{"_interval", interval}}) {
            if (family + suffix != name) {
                continue;
            }
            for (std::size_t i = 0; i < n; ++i) {
                if constexpr (kThree) {
                    out[i] = fn(in[0][i], in[1][i], in[2][i], in[3][i]);
                } else {
                    out[i] = fn(in[0][i], in[1][i], in[2][i], in[3][i], in[4][i]);
                }
            }
            found = true;
        }
    });
    return found ? 0 : -1;
}

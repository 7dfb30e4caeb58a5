// Every function of every family at a fixed set of points, scalar calls
// and (unless VORN_TEST_SCALARS_ONLY) array forms, folded into one digest
// a function: what a caller's build gives, printed so that builds with
// different flags can be compared (refuses_non_ieee_flags.sh).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "../functions.h"

namespace {

std::uint64_t fold(std::uint64_t h, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int k = 0; k < 8; ++k) {
        h = (h ^ (u & 0xff)) * 0x100000001b3ULL;
        u >>= 8;
    }
    return h;
}

// Points over the whole range, the special values among them: x, a
// probability, a log probability; shapes of both signs, locations, scales.
const double kX[] = {0.0,
                     -0.0,
                     5e-324,
                     1e-300,
                     0.3,
                     1.0,
                     2.5,
                     40.0,
                     1e10,
                     1e300,
                     -1.0,
                     -1e300,
                     __builtin_inf(),
                     -__builtin_inf(),
                     __builtin_nan("")};
const double kP[] = {0.0, 1e-300, 1e-9, 0.25, 0.5, 0.999, 1.0, 1.5, __builtin_nan("")};
const double kLogP[] = {-__builtin_inf(), -1e4, -745.5, -1.0, -1e-20, 0.0, 0.5};
const double kShape[] = {-2.0, -0.5, -1e-17, 0.0, 1e-300, 0.3, 2.0, 1e300};
const double kLoc[] = {0.0, -1.5, 1e-300};
const double kScale[] = {5e-324, 0.5, 1.0, 1e200};

}  // namespace

int main() {
    vorn_test::for_each_family(
        [](const vorn_test::FamilyInfo& family, const auto& rows, auto log_interval, auto interval) {
            for (const auto& r : rows) {
                std::vector<double> first;
                switch (r.first) {
                    case vorn_test::First::x: first.assign(std::begin(kX), std::end(kX)); break;
                    case vorn_test::First::p:
                    case vorn_test::First::q: first.assign(std::begin(kP), std::end(kP)); break;
                    case vorn_test::First::log_p:
                    case vorn_test::First::log_q: first.assign(std::begin(kLogP), std::end(kLogP)); break;
                }
                std::vector<double> v, s1, s2, s3;
                for (double x : first) {
                    for (double shape : kShape) {
                        for (double loc : kLoc) {
                            for (double scale : kScale) {
                                v.push_back(x);
                                s1.push_back(shape < 0.0 && family.roles[0] == vorn_test::Role::shape ? -shape : shape);
                                s2.push_back(family.arity == 3 ? scale : loc);
                                s3.push_back(scale);
                            }
                        }
                    }
                }
                std::uint64_t h = 0xcbf29ce484222325ULL;
                std::vector<double> out(v.size());
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, vorn_test::Function3>) {
                        h = fold(h, r.scalar(v[i], s1[i], s2[i]));
                    } else {
                        h = fold(h, r.scalar(v[i], s1[i], s2[i], s3[i]));
                    }
                }
#if !defined(VORN_TEST_SCALARS_ONLY)
                const auto n = static_cast<std::ptrdiff_t>(v.size());
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, vorn_test::Function3>) {
                    r.array(n, v.data(), s1.data(), s2.data(), out.data());
                } else {
                    r.array(n, v.data(), s1.data(), s2.data(), s3.data(), out.data());
                }
                for (double o : out) {
                    h = fold(h, o);
                }
#endif
                std::printf("%s.%s %016llx\n", family.name, r.name, static_cast<unsigned long long>(h));
            }
            const auto digest_of = [&rows, &family](auto fn) {
                std::uint64_t h = 0xcbf29ce484222325ULL;
                for (double lo : kX) {
                    for (double shape : kShape) {
                        const double a = shape < 0.0 && family.roles[0] == vorn_test::Role::shape ? -shape : shape;
                        if constexpr (std::is_same_v<std::decay_t<decltype(rows[0])>, vorn_test::Function3>) {
                            h = fold(h, fn(lo, lo * 2.0 + 1.0, a, 1.0));
                        } else {
                            h = fold(h, fn(lo, lo * 2.0 + 1.0, a, -0.5, 1.0));
                        }
                    }
                }
                return static_cast<unsigned long long>(h);
            };
            std::printf("%s.log_interval %016llx\n", family.name, digest_of(log_interval));
            std::printf("%s.interval %016llx\n", family.name, digest_of(interval));
        });
    return 0;
}

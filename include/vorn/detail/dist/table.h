// The families of distributions and their functions, as the kernels see
// them: a family and a function each by a number, and the properties of a
// function that the code branches on.  Written by table/generate.py from table/functions.toml: do not edit.
#ifndef VORN_DETAIL_DIST_TABLE_H
#define VORN_DETAIL_DIST_TABLE_H

#include <cstddef>

#include "../abi.h"

VORN_HEADER_PUSH
namespace vorn {
inline namespace VORN_ABI {
namespace dist {

enum Family : int { kGumbel2, kFrechet, kGev, kGpd };
inline constexpr int kFamilies = 4;
// The inputs of a family's functions: the point and the parameters.
inline constexpr std::size_t kArity[kFamilies] = {3, 4, 4, 4};

enum Kind : int {
    kPdf,
    kLogPdf,
    kCdf,
    kSf,
    kLogCdf,
    kLogSf,
    kPpf,
    kIsf,
    kPpfFromLog,
    kIsfFromLog,
    kHazard,
    kLogHazard
};
inline constexpr int kKinds = 12;

enum class Result : int { density, probability, quantile, hazard };
enum class Tail : int { none, lower, upper };

inline constexpr double kInf = __builtin_inf();
inline constexpr double kNaN = __builtin_nan("");

struct KindInfo {
    const char* name;    // in C++
    const char* python;  // in Python (and in the MPFR references)
    Result result;
    Tail tail;
    bool log;  // the result on the log scale; of a quantile, its first argument
    // The value below the support and at x = +inf, for a function of a point
    // whose limits are the same in every family.
    double below, at_infinity;
};

inline constexpr KindInfo kKindInfo[kKinds] = {
    {"pdf", "pdf", Result::density, Tail::none, false, 0.0, 0.0},
    {"log_pdf", "logpdf", Result::density, Tail::none, true, -kInf, -kInf},
    {"cdf", "cdf", Result::probability, Tail::lower, false, 0.0, 1.0},
    {"sf", "sf", Result::probability, Tail::upper, false, 1.0, 0.0},
    {"log_cdf", "logcdf", Result::probability, Tail::lower, true, -kInf, 0.0},
    {"log_sf", "logsf", Result::probability, Tail::upper, true, 0.0, -kInf},
    {"ppf", "ppf", Result::quantile, Tail::lower, false, kNaN, kNaN},
    {"isf", "isf", Result::quantile, Tail::upper, false, kNaN, kNaN},
    {"ppf_from_log", "ppf_from_log", Result::quantile, Tail::lower, true, kNaN, kNaN},
    {"isf_from_log", "isf_from_log", Result::quantile, Tail::upper, true, kNaN, kNaN},
    {"hazard", "hazard", Result::hazard, Tail::none, false, 0.0, 0.0},
    {"log_hazard", "loghazard", Result::hazard, Tail::none, true, -kInf, -kInf},
};

constexpr bool is_quantile(int kind) noexcept {
    return kKindInfo[kind].result == Result::quantile;
}
constexpr bool is_density(int kind) noexcept {
    return kKindInfo[kind].result == Result::density;
}
constexpr bool is_hazard(int kind) noexcept {
    return kKindInfo[kind].result == Result::hazard;
}
// A quantile of log p or log q.
constexpr bool from_log(int kind) noexcept {
    return is_quantile(kind) && kKindInfo[kind].log;
}
constexpr bool is_lower(int kind) noexcept {
    return kKindInfo[kind].tail == Tail::lower;
}
// The function like kind of the other tail (a quantile of p for one of q).
constexpr int other_tail(int kind) noexcept {
    for (int k = 0; k < kKinds; ++k) {
        if (kKindInfo[k].result == kKindInfo[kind].result && kKindInfo[k].log == kKindInfo[kind].log &&
            kKindInfo[k].tail != Tail::none && kKindInfo[k].tail != kKindInfo[kind].tail) {
            return k;
        }
    }
    return kind;
}

// X(name, kind) for each function, and X(name, family) for each family.
#define VORN_DIST_FUNCTIONS(X) \
  X(pdf, kPdf)                 \
  X(log_pdf, kLogPdf)          \
  X(cdf, kCdf)                 \
  X(sf, kSf)                   \
  X(log_cdf, kLogCdf)          \
  X(log_sf, kLogSf)            \
  X(ppf, kPpf)                 \
  X(isf, kIsf)                 \
  X(ppf_from_log, kPpfFromLog) \
  X(isf_from_log, kIsfFromLog) \
  X(hazard, kHazard)           \
  X(log_hazard, kLogHazard)
#define VORN_DIST_FAMILIES(X) \
  X(gumbel2, kGumbel2)        \
  X(frechet, kFrechet)        \
  X(gev, kGev)                \
  X(gpd, kGpd)

}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_TABLE_H

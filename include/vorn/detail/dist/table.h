// The families and their functions.
#ifndef VORN_DETAIL_DIST_TABLE_H
#define VORN_DETAIL_DIST_TABLE_H

#include <cstddef>

#include "../abi.h"

namespace vorn {
inline namespace VORN_ABI {
namespace dist {

enum Family : int { kGumbel2, kFrechet, kGev, kGpd };
inline constexpr int kFamilies = 4;
// The inputs of a family's functions: the point and the parameters.
inline constexpr std::size_t kArity[kFamilies] = {3, 4, 4, 4};

// The functions, by one number each: the density, the tails and their
// logs, then the quantiles of p, q, log p and log q.
enum Kind : int { kPdf, kLogPdf, kCdf, kSf, kLogCdf, kLogSf, kPpf, kIsf, kPpfFromLog, kIsfFromLog };
inline constexpr int kKinds = 10;

}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn

#endif  // VORN_DETAIL_DIST_TABLE_H

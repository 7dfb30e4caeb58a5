// The scalar functions of every family, compiled once for the programs
// built with VORN_LINKED_UNITS.
#include <vorn/detail/dist/dispatch.h>

namespace vorn {
inline namespace VORN_ABI {
namespace dist {
const ScalarTable kScalarTable = make_scalar_table(std::make_integer_sequence<int, kFamilies>{});
}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn

// The NEON unit's blocks of every family and function, compiled once for the
// programs built with VORN_LINKED_UNITS (an empty object on a target
// without the unit).
#include <vorn/detail/dist/neon.h>
#include <vorn/detail/dist/unit_table.h>

#if defined(VORN_SIMD_NEON)
namespace vorn {
inline namespace VORN_ABI {
namespace dist {
const UnitTable kNeonTable = table_of<simd::neon::Blocks>();
}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn
#endif

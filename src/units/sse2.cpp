// The SSE2 unit's blocks of every family and function, compiled once for the
// programs built with VORN_LINKED_UNITS (an empty object on a target
// without the unit).
#include <vorn/detail/dist/sse2.h>
#include <vorn/detail/dist/unit_table.h>

#if defined(VORN_SIMD_X86)
namespace vorn {
inline namespace VORN_ABI {
namespace dist {
const UnitTable kSse2Table = table_of<simd::sse2::Blocks>();
}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn
#endif

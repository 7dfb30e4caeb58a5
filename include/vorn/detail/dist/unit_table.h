// A vector unit's blocks as a table of function pointers, by family and
// function: what a unit's object (src/units/) defines, compiled once with
// that unit's instruction set, and what a program built with
// VORN_LINKED_UNITS calls through (dispatch.h).
#ifndef VORN_DETAIL_DIST_UNIT_TABLE_H
#define VORN_DETAIL_DIST_UNIT_TABLE_H

#include <cstddef>
#include <utility>

#include "table.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace dist {

// n points of contiguous inputs in[0..arity) to out; the flags raised.
using Block = int (*)(std::ptrdiff_t n, const double* const* in, double* out) noexcept;

struct UnitTable {
    Block blocks[kFamilies][kKinds];
};

template <class Blocks, int kFamily, int... kKind>
constexpr void fill_family(UnitTable& t, std::integer_sequence<int, kKind...>) noexcept {
    ((t.blocks[kFamily][kKind] = &Blocks::template run<kFamily, kKind>), ...);
}

template <class Blocks, int... kFamily>
constexpr UnitTable make_table(std::integer_sequence<int, kFamily...>) noexcept {
    UnitTable t{};
    (fill_family<Blocks, kFamily>(t, std::make_integer_sequence<int, kKinds>{}), ...);
    return t;
}

// Every family's every function on the unit whose blocks Blocks runs.
template <class Blocks>
constexpr UnitTable table_of() noexcept {
    return make_table<Blocks>(std::make_integer_sequence<int, kFamilies>{});
}

// The scalar functions of each family: one point of a function (the point
// and the parameters in v), and the log probability of an interval, or its
// probability (its ends, then the parameters); the flags raised in *flags.
using PointFunction = double (*)(int kind, const double* v, int* flags) noexcept;
using IntervalFunction = double (*)(const double* v, bool probability, int* flags) noexcept;

struct ScalarTable {
    PointFunction at[kFamilies];
    IntervalFunction interval[kFamilies];
};

// The tables of the scalar unit and of this target's vector units, where
// the units' objects define them.
#if defined(VORN_LINKED_UNITS)
extern const ScalarTable kScalarTable;
#  if defined(__x86_64__)
extern const UnitTable kSse2Table;
extern const UnitTable kAvx2Table;
extern const UnitTable kAvx512Table;
#  elif defined(__aarch64__)
extern const UnitTable kNeonTable;
#  endif
#endif

}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_UNIT_TABLE_H

// The units' operations and the arithmetic on them are inlined into the
// blocks that use them: as calls, every vector would cross them in memory.
#ifndef VORN_DETAIL_ARITH_INLINE_H
#define VORN_DETAIL_ARITH_INLINE_H

#include "../abi.h"

#define VORN_INLINE inline __attribute__((__always_inline__))

#endif  // VORN_DETAIL_ARITH_INLINE_H

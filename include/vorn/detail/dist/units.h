// Every vector unit of this target, instantiated where the array forms are
// used: what a header-only program compiles (dispatch.h).  A program built
// with VORN_LINKED_UNITS links the units' objects instead (src/units/),
// the same source compiled once.
#ifndef VORN_DETAIL_DIST_UNITS_H
#define VORN_DETAIL_DIST_UNITS_H

#include "avx2.h"
#include "avx512.h"
#include "neon.h"
#include "sse2.h"

#endif  // VORN_DETAIL_DIST_UNITS_H

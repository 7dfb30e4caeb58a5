// python/src/scalar.cpp for SSE2 arithmetic, under a name of its own.
#define VORN_PY_SCALARS vorn_py_scalars_sse2
#include "../python/src/scalar.cpp"

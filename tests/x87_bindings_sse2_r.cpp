// r/src/arrays.cpp for SSE2 arithmetic, under names of their own.
#define VORN_R_APPLY vorn_r_apply_sse2
#define VORN_R_INTERVAL vorn_r_interval_sse2
#include "../r/src/arrays.cpp"

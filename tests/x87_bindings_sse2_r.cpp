// r/src/arrays.cpp for SSE2 arithmetic, under names of their own.
#define VORN_R_KERNEL3 vorn_r_kernel3_sse2
#define VORN_R_KERNEL4 vorn_r_kernel4_sse2
#include "../r/src/arrays.cpp"

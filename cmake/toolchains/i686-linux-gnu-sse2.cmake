# i386 Linux with SSE2 arithmetic (-msse2 -mfpmath=sse).
set(VORN_I686_MATH sse2)
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)

# i386 Linux with x87 arithmetic, the compilers' default for -m32.
set(VORN_I686_MATH x87)
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)

# i386 Linux (i686), built on an x86-64 Debian host with gcc-12-multilib
# and g++-12-multilib (or Clang beside them) and run natively.  Included by
# i686-linux-gnu-x87.cmake and i686-linux-gnu-sse2.cmake, which set
# VORN_I686_MATH to the arithmetic: x87 (the compilers' default for -m32) or
# sse2 (-msse2 -mfpmath=sse).
#
#   cmake --toolchain cmake/toolchains/i686-linux-gnu-x87.cmake [-DVORN_CROSS_COMPILER=clang]
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VORN_CROSS_COMPILER gcc CACHE STRING "Compiler family: gcc or clang")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORN_CROSS_COMPILER)
if(VORN_CROSS_COMPILER STREQUAL "clang")
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_CXX_COMPILER clang++)
else()
  set(CMAKE_C_COMPILER gcc)
  set(CMAKE_CXX_COMPILER g++)
endif()

set(_vorn_flags "-m32")
if(VORN_I686_MATH STREQUAL "sse2")
  string(APPEND _vorn_flags " -msse2 -mfpmath=sse")
elseif(NOT VORN_I686_MATH STREQUAL "x87")
  message(FATAL_ERROR "VORN_I686_MATH is x87 or sse2, not ${VORN_I686_MATH}")
endif()
# gcc-multilib would link /usr/include/asm to the x86-64 headers, which
# serve i386 as well; it conflicts with the aarch64 cross compiler, so the
# directory is searched last instead.
string(APPEND _vorn_flags " -idirafter /usr/include/x86_64-linux-gnu")
set(CMAKE_C_FLAGS_INIT "${_vorn_flags}")
set(CMAKE_CXX_FLAGS_INIT "${_vorn_flags}")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-m32")
endforeach()
unset(_vorn_flags)

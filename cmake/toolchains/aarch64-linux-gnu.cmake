# AArch64 Linux, built with Debian's g++-aarch64-linux-gnu (or Clang with
# its sysroot) and run under qemu-user.
#
#   cmake --toolchain cmake/toolchains/aarch64-linux-gnu.cmake [-DVORN_CROSS_COMPILER=clang]
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(_vorn_sysroot /usr/aarch64-linux-gnu)
set(VORN_CROSS_COMPILER gcc CACHE STRING "Compiler family: gcc or clang")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORN_CROSS_COMPILER)
if(VORN_CROSS_COMPILER STREQUAL "clang")
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
  set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
else()
  set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
  set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
endif()

set(CMAKE_FIND_ROOT_PATH ${_vorn_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${_vorn_sysroot})
unset(_vorn_sysroot)

# Windows x86-64, built with Debian's mingw-w64 (the -posix compilers, whose
# C++ library has std::thread) and run under wine.
#
#   cmake --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs carry the GCC runtime in themselves, so that wine needs no DLL
# from the toolchain's directories (the library's own DLL needs none).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# wine64 itself rather than Debian's wine wrapper, which asks for wine32 on
# standard error, and without wine's own diagnostics there either.
find_program(VORN_WINE64 wine64 PATHS /usr/lib/wine)
if(NOT VORN_WINE64)
  find_program(VORN_WINE64 wine REQUIRED)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all ${VORN_WINE64})

// The platform the tests run on, as the key of its measured math-library
// accuracy (tests/data/mathlib_ulps.txt): the architecture and the C
// library, whose pow, exp and expm1 vorn calls.
#ifndef VORN_TESTS_PLATFORM_H
#define VORN_TESTS_PLATFORM_H

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

namespace vorn_test {

constexpr const char* platform() {
#if defined(__MINGW64__) && defined(__x86_64__)
    return "x86_64-mingw-w64";
#elif defined(__GLIBC__) && defined(__x86_64__)
    return "x86_64-glibc";
#elif defined(__GLIBC__) && defined(__i386__)
    return "i386-glibc";
#elif defined(__GLIBC__) && defined(__aarch64__)
    return "aarch64-glibc";
#else
    return "unknown";
#endif
}

}  // namespace vorn_test

#endif  // VORN_TESTS_PLATFORM_H

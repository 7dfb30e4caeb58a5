/* Symbol visibility and the noexcept marker of vorn's public API. */
#ifndef VORN_EXPORT_H
#define VORN_EXPORT_H

/*
 * VORN_API marks a function that the library exports.  The library is built
 * with hidden visibility by default, so only functions carrying this macro
 * appear in the shared object's dynamic symbol table.  Consumers of a static
 * build on Windows define VORN_STATIC (the installed CMake package and the
 * pkg-config file do this for them).
 */
#if defined(_WIN32) || defined(__CYGWIN__)
#  if defined(VORN_STATIC)
#    define VORN_API
#  elif defined(VORN_BUILDING_LIBRARY)
#    define VORN_API __declspec(dllexport)
#  else
#    define VORN_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__) || defined(__clang__)
#  define VORN_API __attribute__((visibility("default")))
#else
#  define VORN_API
#endif

/*
 * VORN_CALL: callers compiled with GCC for x86-64 ELF call the functions
 * through the GOT rather than a PLT stub, one indirect jump less per call
 * into the shared library; in a static link the call becomes a direct one.
 */
#if defined(__GNUC__) && !defined(__clang__) && defined(__ELF__) && defined(__x86_64__)
#  define VORN_CALL __attribute__((noplt))
#else
#  define VORN_CALL
#endif

/* The functions never throw; C++ callers see that in the type. */
#if defined(__cplusplus)
#  define VORN_NOEXCEPT noexcept
#else
#  define VORN_NOEXCEPT
#endif

#endif /* VORN_EXPORT_H */

# Compiler and linker settings for vorn's own targets.  Everything is attached
# to targets; nothing here changes global flags.

# Code that switches rounding modes and reads exception flags itself (the
# tests): no folding or motion of floating-point operations that assumes
# round-to-nearest, and no contraction into fused operations.
#
# The library does not take these flags: every value it computes with is
# opaque to the optimiser in the source, and per-function floating-point
# options would stop a consumer's link-time optimisation from inlining it
# (GCC refuses to inline across differing -frounding-math or -ffp-contract).
function(vorn_strict_fp_target target)
  # Clang 14 implements -frounding-math only for x86; elsewhere it warns and
  # ignores it, and the tests rely on their volatile values there.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    set(rounding "")
  else()
    set(rounding -frounding-math)
  endif()
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:${rounding} -ffp-contract=off>
    $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:${rounding} -ffp-contract=off>)
endfunction()

# The library is C++ inside and C at its boundary: no exceptions or RTTI, so
# that neither the static archive nor the shared object needs the C++ runtime.
function(vorn_library_options target)
  get_target_property(type ${target} TYPE)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-fno-exceptions -fno-rtti>)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Calls to pow, exp and expm1 go through the GOT, without a PLT stub in
    # between; the exported functions never call each other, and with no
    # semantic interposition the compiler need not assume they might.
    target_compile_options(${target} PRIVATE -fno-plt)
    if(type STREQUAL "SHARED_LIBRARY")
      target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
  endif()
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND type STREQUAL "SHARED_LIBRARY")
    # The C++ driver adds the C++ runtime to every link; --as-needed drops
    # it, since the library uses nothing of it.  The C library is recorded
    # as needed before that, as a shared library's dependencies should be,
    # although no symbol of it is used today.
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed,-lc,--as-needed")
    # Relocations resolved at load time and then read-only (RELRO and
    # BIND_NOW): with -fno-plt the calls of pow, exp and expm1 go through
    # the GOT, which is filled at load time anyway.
    target_link_options(${target} PRIVATE "LINKER:-z,relro,-z,now")
    # Every unresolved symbol is a link error rather than a load-time
    # surprise (sanitizer runtimes are resolved by the executable).
    if(NOT VORN_SANITIZE)
      target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
  endif()
  if(VORN_ENABLE_LTO AND type STREQUAL "STATIC_LIBRARY")
    vorn_static_lto(${target})
  endif()
  # On ELF the exported functions carry the version node VORN_0, and
  # everything else is local.
  if(type STREQUAL "SHARED_LIBRARY" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    set(map ${PROJECT_SOURCE_DIR}/src/vorn.map)
    target_link_options(${target} PRIVATE LINKER:--version-script=${map})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
  endif()
endfunction()

# Puts link-time-optimisation objects into a static archive, so that a
# consumer linking with LTO can inline the functions into its own loops.
# GCC's objects are fat: they also hold ordinary machine code, so consumers
# that do not use LTO (or use another compiler) link the archive as usual.
# Other compilers' LTO objects hold bitcode only, which every consumer would
# have to link with LTO; that is not offered.
function(vorn_static_lto target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "VORN_ENABLE_LTO needs GCC, whose LTO objects are fat; "
      "${CMAKE_CXX_COMPILER_ID}'s would leave an archive that only LTO links can use")
  endif()
  include(CheckIPOSupported)
  check_ipo_supported(RESULT supported OUTPUT why LANGUAGES CXX)
  if(NOT supported)
    message(FATAL_ERROR "VORN_ENABLE_LTO: ${why}")
  endif()
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ON)
  target_compile_options(${target} PRIVATE -ffat-lto-objects)
endfunction()

function(vorn_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:
      -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
      -Wdouble-promotion -Wcast-qual -Wold-style-cast -Wundef
      -Wmissing-declarations -Wnon-virtual-dtor>
    $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:
      -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
      -Wdouble-promotion -Wcast-qual -Wundef -Wstrict-prototypes
      -Wmissing-prototypes>)
  if(VORN_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Werror>
      $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-Werror>)
  endif()
endfunction()

function(vorn_sanitizers target)
  if(VORN_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=${VORN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=${VORN_SANITIZE})
  endif()
endfunction()

# pow, exp and expm1 live in libm on most Unix systems and in the C library
# elsewhere.
function(vorn_link_libm target)
  include(CheckLibraryExists)
  check_library_exists(m pow "" VORN_HAVE_LIBM)
  if(VORN_HAVE_LIBM)
    target_link_libraries(${target} PRIVATE m)
  endif()
endfunction()

# Everything that makes a target the vorn library: include paths, visibility,
# version, floating-point rules, warnings.  Used for the library itself and
# for the shared and static variants the benchmarks build side by side.
function(vorn_library_target target)
  get_target_property(type ${target} TYPE)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PRIVATE cxx_std_17)
  target_compile_definitions(${target} PRIVATE VORN_BUILDING_LIBRARY)
  if(type STREQUAL "STATIC_LIBRARY")
    target_compile_definitions(${target} PUBLIC VORN_STATIC)
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME vorn
    CXX_EXTENSIONS OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  vorn_library_options(${target})
  vorn_warnings(${target})
  vorn_sanitizers(${target})
  vorn_link_libm(${target})
endfunction()

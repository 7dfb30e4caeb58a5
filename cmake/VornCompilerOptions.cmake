# Compiler and linker settings for vorn's own targets.  Everything is attached
# to targets; nothing here changes global flags.

# Flags that let the compiler change floating-point results: NaNs and
# infinities assumed away, signed zeros ignored, operations reassociated or
# replaced by reciprocals, exception flags treated as unobservable.
set(VORN_NON_IEEE_FLAGS
  -ffast-math -Ofast -ffinite-math-only -fno-honor-nans -fno-honor-infinities
  -fno-signed-zeros -fassociative-math -freciprocal-math
  -funsafe-math-optimizations -fno-trapping-math -ffp-model=fast
  -fp-model=fast /fp:fast)

# Stops the configuration when a non-IEEE flag would reach the library's
# sources through the usual flag variables or inherited directory options.
# The source file also refuses such flags at compile time, which catches the
# ones this scan cannot see (e.g. flags added by a parent project later on).
function(vorn_refuse_non_ieee_flags)
  set(sources CMAKE_CXX_FLAGS)
  foreach(config ${CMAKE_CONFIGURATION_TYPES} ${CMAKE_BUILD_TYPE} Debug Release RelWithDebInfo MinSizeRel)
    string(TOUPPER "${config}" config)
    list(APPEND sources CMAKE_CXX_FLAGS_${config})
  endforeach()
  list(REMOVE_DUPLICATES sources)
  set(found "")
  foreach(var ${sources})
    separate_arguments(words NATIVE_COMMAND "${${var}}")
    foreach(word ${words})
      if(word IN_LIST VORN_NON_IEEE_FLAGS)
        list(APPEND found "${word} (in ${var})")
      endif()
    endforeach()
  endforeach()
  get_directory_property(options COMPILE_OPTIONS)
  foreach(word ${options})
    if(word IN_LIST VORN_NON_IEEE_FLAGS)
      list(APPEND found "${word} (in the directory's COMPILE_OPTIONS)")
    endif()
  endforeach()
  if(found)
    list(JOIN found ", " found)
    message(FATAL_ERROR
      "vorn needs IEEE 754 semantics (NaNs, infinities, signed zeros, "
      "rounding modes and exception flags), but the configuration passes "
      "${found}. Remove the flag; vorn does not build with it.")
  endif()
endfunction()

# Code that switches rounding modes and reads exception flags itself (the
# tests): no folding or motion of floating-point operations that assumes
# round-to-nearest, and no contraction into fused operations.
#
# The library does not take these flags: its one rounding-sensitive step is
# protected in the source, and per-function floating-point options would stop
# a consumer's link-time optimisation from inlining it (GCC refuses to inline
# across differing -frounding-math or -ffp-contract).
function(vorn_strict_fp_target target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-frounding-math -ffp-contract=off>
    $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-frounding-math -ffp-contract=off>
    $<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/fp:strict>
    $<$<COMPILE_LANG_AND_ID:C,MSVC>:/fp:strict>)
endfunction()

# The library is C++ inside and C at its boundary: no exceptions or RTTI, so
# that neither the static archive nor the shared object needs the C++ runtime.
function(vorn_library_options target)
  get_target_property(type ${target} TYPE)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-fno-exceptions -fno-rtti>
    $<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/fp:strict>)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Calls to pow, exp and expm1 go through the GOT, without a PLT stub in
    # between; the exported functions never call each other, and with no
    # semantic interposition the compiler need not assume they might.
    target_compile_options(${target} PRIVATE -fno-plt)
    if(type STREQUAL "SHARED_LIBRARY")
      target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
  endif()
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Drop the C++ runtime the C++ driver adds to every link, and make every
    # unresolved symbol a link error rather than a load-time surprise
    # (sanitizer runtimes are resolved by the executable, hence the exception).
    target_link_options(${target} PRIVATE
      $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--as-needed>)
    if(NOT VORN_SANITIZE)
      target_link_options(${target} PRIVATE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined>)
    endif()
  endif()
  if(VORN_ENABLE_LTO AND type STREQUAL "STATIC_LIBRARY")
    vorn_static_lto(${target})
  endif()
endfunction()

# Puts link-time-optimisation objects into a static archive, so that a
# consumer linking with LTO can inline the functions into its own loops.
# GCC's objects are fat: they also hold ordinary machine code, so consumers
# that do not use LTO (or use another compiler) link the archive as usual.
# Clang's are LLVM bitcode only and need an LTO-capable link (lld or gold).
function(vorn_static_lto target)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT supported OUTPUT why LANGUAGES CXX)
  if(NOT supported)
    message(FATAL_ERROR "VORN_ENABLE_LTO: ${why}")
  endif()
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ON)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-ffat-lto-objects>)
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
      -Wmissing-prototypes>
    $<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/W4>
    $<$<COMPILE_LANG_AND_ID:C,MSVC>:/W4>)
  if(VORN_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>:-Werror>
      $<$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>:-Werror>
      $<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/WX>
      $<$<COMPILE_LANG_AND_ID:C,MSVC>:/WX>)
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

# Install rules: the headers, the library, a CMake package and pkg-config
# files, the man pages and the licence, all placed by GNUInstallDirs.
#
# The shared and the static library can share a prefix, installed by one
# build (VORN_SHARED_AND_STATIC) or by two in either order: each kind has its
# own export file, and the package and the .pc files installed by either
# serve both.
#
# Components: "runtime" (the shared library itself) and "development"
# (everything else), the contents of the two Debian packages.

include(CMakePackageConfigHelpers)

set(VORN_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/vorn" CACHE STRING
  "Installation directory of the CMake package, relative to the prefix")
set(VORN_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig" CACHE STRING
  "Installation directory of vorn.pc, relative to the prefix")

# The C header and the C++ API: the include/vorn tree as it stands, its
# implementation headers (detail/) with it, as the bindings take it.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/vorn"
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT development
  FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp" PATTERN "*.inc")
install(FILES "${PROJECT_BINARY_DIR}/include/vorn/version.h"
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorn
  COMPONENT development)

# vorn.pc locates the prefix from its own directory when the install
# directories are relative, so the installed tree can be moved, and
# `cmake --install --prefix` works whatever prefix was configured.
if(IS_ABSOLUTE "${VORN_PKGCONFIG_DIR}")
  set(VORN_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH VORN_PC_UP "/${VORN_PKGCONFIG_DIR}" "/")
  string(REGEX REPLACE "/$" "" VORN_PC_UP "${VORN_PC_UP}")
  set(VORN_PC_PREFIX "\${pcfiledir}/${VORN_PC_UP}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(VORN_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(VORN_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()

# One library target into its export set, and for the static library its
# own .pc file, which names the archive itself: with both kinds in the
# libdir, -lvorn is the shared library.
function(vorn_install_library target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(kind shared)
  else()
    set(kind static)
  endif()
  install(TARGETS ${target}
    EXPORT vorn-${kind}-targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(EXPORT vorn-${kind}-targets
    NAMESPACE vorn::
    DESTINATION ${VORN_CMAKE_DIR}
    COMPONENT development)
  if(kind STREQUAL "static")
    set(VORN_PC_ARCHIVE "${CMAKE_STATIC_LIBRARY_PREFIX}vorn${CMAKE_STATIC_LIBRARY_SUFFIX}")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/vorn-static.pc.in" "${PROJECT_BINARY_DIR}/vorn-static.pc" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/vorn-static.pc" DESTINATION ${VORN_PKGCONFIG_DIR} COMPONENT development)
  endif()
endfunction()

vorn_install_library(vorn)
if(TARGET vorn_static)
  vorn_install_library(vorn_static)
endif()

configure_package_config_file(
  "${PROJECT_SOURCE_DIR}/cmake/vornConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/vornConfig.cmake"
  INSTALL_DESTINATION ${VORN_CMAKE_DIR})
# The SONAME carries the major version, so the package promises the same.
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/vornConfigVersion.cmake"
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/vornConfig.cmake"
  "${PROJECT_BINARY_DIR}/vornConfigVersion.cmake"
  DESTINATION ${VORN_CMAKE_DIR}
  COMPONENT development)

# The same vorn.pc from either kind of build: -lvorn is whichever library
# the libdir holds, the shared one if both.
configure_file("${PROJECT_SOURCE_DIR}/cmake/vorn.pc.in" "${PROJECT_BINARY_DIR}/vorn.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/vorn.pc" DESTINATION ${VORN_PKGCONFIG_DIR} COMPONENT development)

# Man pages, compressed as the man readers expect; the page of Q is a link
# to the page of P, which describes both.
find_program(VORN_GZIP gzip REQUIRED)
set(VORN_MAN_SOURCE "${PROJECT_SOURCE_DIR}/docs/man/vorn_cdf_gumbel2_P.3")
set(VORN_MAN_DIR "${PROJECT_BINARY_DIR}/man")
add_custom_command(OUTPUT ${VORN_MAN_DIR}/vorn_cdf_gumbel2_P.3.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VORN_MAN_DIR}
  COMMAND ${VORN_GZIP} -9n -c ${VORN_MAN_SOURCE} > ${VORN_MAN_DIR}/vorn_cdf_gumbel2_P.3.gz
  COMMAND ${CMAKE_COMMAND} -E create_symlink vorn_cdf_gumbel2_P.3.gz ${VORN_MAN_DIR}/vorn_cdf_gumbel2_Q.3.gz
  DEPENDS ${VORN_MAN_SOURCE}
  COMMENT "Compressing the man page"
  VERBATIM)
add_custom_target(vorn_man_pages ALL DEPENDS ${VORN_MAN_DIR}/vorn_cdf_gumbel2_P.3.gz)
install(FILES ${VORN_MAN_DIR}/vorn_cdf_gumbel2_P.3.gz ${VORN_MAN_DIR}/vorn_cdf_gumbel2_Q.3.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man3
  COMPONENT development)

# The documentation: the README, the changes, and the pages under docs/ with
# their pictures, laid out as in the source tree so that the links between
# them work where they are installed.
function(vorn_install_documentation destination component)
  file(GLOB pages "${PROJECT_SOURCE_DIR}/docs/*.md" "${PROJECT_SOURCE_DIR}/docs/*.svg")
  install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/CHANGELOG.md"
    DESTINATION ${destination} COMPONENT ${component} ${ARGN})
  install(FILES ${pages} DESTINATION ${destination}/docs COMPONENT ${component} ${ARGN})
endfunction()

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT docs)
vorn_install_documentation(${CMAKE_INSTALL_DOCDIR} docs)

include(VornPackaging)

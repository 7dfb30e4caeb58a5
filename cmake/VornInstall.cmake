# Install rules: the header, the library, a CMake package and a pkg-config
# file, all placed by GNUInstallDirs.

include(CMakePackageConfigHelpers)

set(VORN_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/vorn" CACHE STRING
  "Installation directory of the CMake package, relative to the prefix")
set(VORN_PKGCONFIG_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig" CACHE STRING
  "Installation directory of vorn.pc, relative to the prefix")

install(TARGETS vorn
  EXPORT vornTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/vorn"
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT vornTargets
  NAMESPACE vorn::
  DESTINATION ${VORN_CMAKE_DIR})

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
  DESTINATION ${VORN_CMAKE_DIR})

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
if(BUILD_SHARED_LIBS)
  set(VORN_PC_CFLAGS "")
else()
  set(VORN_PC_CFLAGS " -DVORN_STATIC")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/vorn.pc.in" "${PROJECT_BINARY_DIR}/vorn.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/vorn.pc" DESTINATION ${VORN_PKGCONFIG_DIR})

# Debian packages with CPack, from the components of the install rules:
#
#   libvorn0     the shared library, in the multiarch libdir
#   libvorn-dev  headers, the .so link, the static library, the CMake
#                package, the .pc files and the man pages
#
# after a build with both libraries (the release preset):
#
#   cpack --config build/release/CPackConfig.cmake -B build/packages
#
# Each package carries the copyright file and the changelog where Debian
# keeps them, and libvorn-dev the documentation (the README, the pages under
# docs/ and their pictures); a plain `cmake --install` puts the licence and
# the documentation under share/doc/vorn instead.
#
# The maintainer and the homepage are settings (VORN_PACKAGE_MAINTAINER,
# VORN_PACKAGE_HOMEPAGE) for whoever builds the packages; without a
# homepage the field is left out.

set(VORN_DEB_DOC_DIR ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${VORN_DEB_DOC_DIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${VORN_DEB_DOC_DIR}/copyright COPYONLY)
add_custom_command(OUTPUT ${VORN_DEB_DOC_DIR}/changelog.gz
  COMMAND ${VORN_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > ${VORN_DEB_DOC_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog
  VERBATIM)
add_custom_target(vorn_debian_changelog ALL DEPENDS ${VORN_DEB_DOC_DIR}/changelog.gz)
set(VORN_DEB_DOCS ${VORN_DEB_DOC_DIR}/copyright ${VORN_DEB_DOC_DIR}/changelog.gz)
# Only for the packages: a component-wise install, as CPack does, and not a
# full one.
install(FILES ${VORN_DEB_DOCS}
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libvorn0
  COMPONENT runtime_deb
  EXCLUDE_FROM_ALL)
install(FILES ${VORN_DEB_DOCS}
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libvorn-dev
  COMPONENT development_deb
  EXCLUDE_FROM_ALL)
vorn_install_documentation(${CMAKE_INSTALL_DATAROOTDIR}/doc/libvorn-dev development_deb EXCLUDE_FROM_ALL)

set(VORN_PACKAGE_MAINTAINER "the vorn authors <vorn@vorn.invalid>" CACHE STRING
  "Maintainer of the Debian packages, as Name <address>")
set(VORN_PACKAGE_HOMEPAGE "" CACHE STRING "Homepage field of the Debian packages (left out when empty)")

set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "the vorn authors")
set(CPACK_PACKAGE_CONTACT "${VORN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Each package's description starts with its own synopsis.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/strip.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/repack.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime runtime_deb development development_deb)
set(CPACK_COMPONENT_RUNTIME_GROUP lib)
set(CPACK_COMPONENT_RUNTIME_DEB_GROUP lib)
set(CPACK_COMPONENT_DEVELOPMENT_GROUP dev)
set(CPACK_COMPONENT_DEVELOPMENT_DEB_GROUP dev)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(VORN_PACKAGE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORN_PACKAGE_HOMEPAGE}")
endif()

# The first line is the synopsis; an empty line separates paragraphs.
set(vorn_deb_description
  "vorn is a numerical library in C++ with a plain C interface. Its first
module computes the lower and the upper tail of the type-2 Gumbel
(Frechet) cumulative distribution function in IEEE 754 binary64, the
upper tail through expm1 so that it keeps its digits far out.")

set(CPACK_DEBIAN_LIB_PACKAGE_NAME libvorn0)
set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIB_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_LIB_DESCRIPTION "type-2 Gumbel distribution functions - shared library\n${vorn_deb_description}\n\nThis package holds the shared library.")
# ldconfig runs as a trigger (the post-build script takes out the calls
# CPack also writes into postinst and postrm); the symbols file gives each
# symbol the version that introduced it.
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers ${PROJECT_SOURCE_DIR}/cmake/debian/symbols)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvorn-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libvorn0 (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION "type-2 Gumbel distribution functions - development files\n${vorn_deb_description}\n\nThis package holds the headers, the static library, the CMake package,\nthe pkg-config files, the manual pages and the documentation.")

include(CPack)

# CPack post-build script.  For a shared library in /usr/lib, CPack writes
# postinst and postrm scripts that call ldconfig, beside the ldconfig trigger
# the package declares (cmake/debian/triggers), which Debian's policy asks
# for instead; the library's package is unpacked and packed again without
# them.
find_program(VORN_DPKG_DEB NAMES dpkg-deb REQUIRED)
foreach(deb ${CPACK_PACKAGE_FILES})
  get_filename_component(name "${deb}" NAME)
  if(NOT name MATCHES "^libvorn[0-9]+_")
    continue()
  endif()
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/repack")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND ${VORN_DPKG_DEB} --raw-extract "${deb}" "${tree}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --raw-extract ${deb} failed")
  endif()
  file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
  # The md5sums and the files' modes are kept as CPack wrote them.
  execute_process(COMMAND ${VORN_DPKG_DEB} --root-owner-group -Zxz --build "${tree}" "${deb}"
    OUTPUT_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --build ${deb} failed")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()

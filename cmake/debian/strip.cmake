# CPack pre-build script: the staged files as Debian's dh_strip leaves them.
# CPack's own stripping keeps the .comment and .note sections (the compiler's
# and linker's identification), which lintian reports; the shared library
# and the static archive lose them here, deterministically.
find_program(VORN_OBJCOPY NAMES objcopy REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${staged})
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  if(file MATCHES "\\.so(\\.[0-9]+)*$" OR file MATCHES "\\.a$")
    execute_process(COMMAND ${VORN_OBJCOPY} --remove-section=.comment --remove-section=.note
        --enable-deterministic-archives "${file}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "objcopy failed on ${file}")
    endif()
  endif()
endforeach()

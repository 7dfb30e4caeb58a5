# The R package's copies of the repository's files, against the originals:
# the library's headers, the reference data, the measured math libraries,
# the C library's values at the reference points, and the version.  With
# UPDATE set it writes them instead.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DEXPECTED=<vorn_r_expected> -DVERSION=... [-DUPDATE=1] -P r_package.cmake
set(r ${SOURCE_DIR}/r)
set(failures "")

function(check_same what fresh copy)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${fresh}" "${copy}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    set(failures "${failures}\n  ${what}: ${copy} differs from ${fresh}" PARENT_SCOPE)
  endif()
endfunction()

function(gunzip gz out)
  execute_process(COMMAND gzip -dc "${gz}" OUTPUT_FILE "${out}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(failures "${failures}\n  cannot decompress ${gz}" PARENT_SCOPE)
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND "${EXPECTED}" ${SOURCE_DIR}/tests/data/gumbel2_reference.txt
  OUTPUT_FILE ${WORK_DIR}/gumbel2_expected.txt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vorn_r_expected failed (${rc})")
endif()

set(headers cdf/gumbel2_formula.h cdf/gumbel2_log.h fp/binary64.h)
set(data gumbel2_reference.txt frechet_reference.txt mathlib_ulps.txt)
if(UPDATE)
  foreach(h ${headers})
    configure_file(${SOURCE_DIR}/src/${h} ${r}/src/vorn_src/${h} COPYONLY)
  endforeach()
  foreach(d ${data})
    execute_process(COMMAND gzip -9n -c ${SOURCE_DIR}/tests/data/${d} OUTPUT_FILE ${r}/inst/extdata/${d}.gz)
  endforeach()
  execute_process(COMMAND gzip -9n -c ${WORK_DIR}/gumbel2_expected.txt OUTPUT_FILE ${r}/inst/extdata/gumbel2_expected.txt.gz)
  message(STATUS "the R package's copies are written")
  return()
endif()

foreach(h ${headers})
  check_same("header" ${SOURCE_DIR}/src/${h} ${r}/src/vorn_src/${h})
endforeach()
foreach(d ${data})
  gunzip(${r}/inst/extdata/${d}.gz ${WORK_DIR}/${d})
  check_same("data" ${SOURCE_DIR}/tests/data/${d} ${WORK_DIR}/${d})
endforeach()
gunzip(${r}/inst/extdata/gumbel2_expected.txt.gz ${WORK_DIR}/committed_expected.txt)
check_same("the C library's values" ${WORK_DIR}/gumbel2_expected.txt ${WORK_DIR}/committed_expected.txt)
file(STRINGS ${r}/DESCRIPTION version_line REGEX "^Version:")
if(NOT version_line STREQUAL "Version: ${VERSION}")
  set(failures "${failures}\n  r/DESCRIPTION has '${version_line}', the project is ${VERSION}")
endif()
if(failures)
  message(FATAL_ERROR "the R package is out of date:${failures}\nrun the sync_r_package target and commit the result")
endif()
message(STATUS "the R package's copies are up to date")

# Regenerates the reference data and compares it with the committed files.
execute_process(COMMAND "${GENERATOR}" "${FRESH}" "${FRESH_FRECHET}" "${FRESH_DENSITY}" "${FRESH_DISTRIBUTION}"
  "${FRESH_INTERVAL}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the reference generator failed (${rc})")
endif()
foreach(pair "${FRESH};${COMMITTED}" "${FRESH_FRECHET};${COMMITTED_FRECHET}"
    "${FRESH_DENSITY};${COMMITTED_DENSITY}" "${FRESH_DISTRIBUTION};${COMMITTED_DISTRIBUTION}"
    "${FRESH_INTERVAL};${COMMITTED_INTERVAL}")
  list(GET pair 0 fresh)
  list(GET pair 1 committed)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${fresh}" "${committed}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${committed} differs from a fresh run of the generator (${fresh}); "
      "run the regenerate_reference target and commit the result")
  endif()
endforeach()
message(STATUS "reference data is up to date")

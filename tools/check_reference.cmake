# Regenerates the reference data and compares it with the committed file.
execute_process(COMMAND "${GENERATOR}" "${FRESH}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the reference generator failed (${rc})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${FRESH}" "${COMMITTED}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from a fresh run of the generator (${FRESH}); "
    "run the regenerate_reference target and commit the result")
endif()
message(STATUS "reference data is up to date")

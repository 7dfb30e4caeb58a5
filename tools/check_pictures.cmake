# Draws the documentation's pictures anew from the library's values and
# compares them with the committed ones: docs/tails.svg from the example
# program, docs/accuracy.svg from the accuracy test's per-point errors.
#
#   cmake -DPYTHON=... -DEXAMPLE=... -DTESTS=<vorn_tests> -DSOURCE_DIR=... -DWORK_DIR=... -P check_pictures.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/tails_plot.py ${EXAMPLE} ${WORK_DIR}/tails.svg
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/tails_plot.py failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env VORN_ACCURACY_CSV=${WORK_DIR}/accuracy.csv
    ${TESTS} --gtest_filter=*InEveryMode.WithinTheErrorBudget*
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the accuracy test failed (${rc})")
endif()
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tools/accuracy_report.py ${WORK_DIR}/accuracy.svg
    ${WORK_DIR}/accuracy.csv
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tools/accuracy_report.py failed (${rc})")
endif()
set(stale "")
foreach(picture tails.svg accuracy.svg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${picture} ${SOURCE_DIR}/docs/${picture}
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    string(APPEND stale " docs/${picture}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "stale:${stale}; the fresh pictures are in ${WORK_DIR} "
    "(the pictures target writes them into docs/)")
endif()
message(STATUS "the pictures are up to date")

# Runs a program and checks how it ended: the exit status (a signal is not a
# status) and a pattern its standard error must match.
#
#   cmake -DCOMMAND="prog;arg;..." -DSTATUS=2 -DSTDERR=regex -P expect_exit.cmake
execute_process(COMMAND ${COMMAND}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "${COMMAND}: ended with [${status}], want exit status ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "${COMMAND}: standard error does not match [${STDERR}]:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "${COMMAND}: printed to standard output after a usage error:\n${out}")
endif()

# Runs a program and checks how it ended: the exit status (a signal is not a
# status), and what it wrote: each stream must match its pattern, and a
# stream without a pattern must stay empty.
#
#   cmake -DCOMMAND="prog;arg;..." -DSTATUS=2 [-DSTDOUT=regex] [-DSTDERR=regex] -P expect_exit.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${COMMAND}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "${COMMAND}: ended with [${status}], want exit status ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
foreach(stream out err)
  if(stream STREQUAL "out")
    set(pattern "${STDOUT}")
    set(name "standard output")
  else()
    set(pattern "${STDERR}")
    set(name "standard error")
  endif()
  if(pattern STREQUAL "")
    if(NOT "${${stream}}" STREQUAL "")
      message(FATAL_ERROR "${COMMAND}: wrote to ${name}:\n${${stream}}")
    endif()
  elseif(NOT "${${stream}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${COMMAND}: ${name} does not match [${pattern}]:\n${${stream}}")
  endif()
endforeach()

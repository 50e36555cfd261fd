# Runs findvelo once and checks its exit status and output.
#   EXE, ARGS (separated by "|"), CWD: what to run and where
#   CODE: the exit status wanted
#   STDOUT: the whole output wanted, as one line
#   NO_STDOUT: set when nothing may go to the output
#   STDOUT_HAS: texts the output must contain (separated by "|")
#   STDERR_MATCH: a regular expression the error output must match
#   STDERR_EMPTY: set when nothing may go to the error output
foreach(var EXE ARGS CWD CODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_expect.cmake: ${var} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND "${EXE}" ${args} WORKING_DIRECTORY "${CWD}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(what "findvelo ${args} (in ${CWD})")

if(NOT rc STREQUAL CODE)
  message(FATAL_ERROR "${what} exited with '${rc}', not ${CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED STDOUT AND NOT out STREQUAL "${STDOUT}\n")
  message(FATAL_ERROR "${what} printed\n'${out}'\ninstead of\n'${STDOUT}\n'")
endif()
if(NO_STDOUT AND NOT out STREQUAL "")
  message(FATAL_ERROR "${what} printed\n${out}")
endif()
if(DEFINED STDOUT_HAS)
  string(REPLACE "|" ";" texts "${STDOUT_HAS}")
  foreach(text IN LISTS texts)
    string(FIND "${out}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} does not mention '${text}':\n${out}")
    endif()
  endforeach()
endif()
if(DEFINED STDERR_MATCH AND NOT err MATCHES "${STDERR_MATCH}")
  message(FATAL_ERROR "${what}: the error output\n'${err}'\ndoes not match '${STDERR_MATCH}'")
endif()
if(STDERR_EMPTY AND NOT err STREQUAL "")
  message(FATAL_ERROR "${what} wrote to stderr:\n${err}")
endif()

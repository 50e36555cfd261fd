# Runs findvelo twice and requires the same result: once as a launcher would
# (ARGS1 from the folder CWD1, e.g. with --dir) and once from inside the game
# folder (ARGS2 from CWD2). Arguments are separated by "|". "@FIRST_NAME@" in
# either list stands for the name of the first officer that
# `--list Saveda01.s6` shows in CWD2, so the search hits a real officer.
#   cmake -DEXE=... -DCWD1=... -DARGS1=... -DCWD2=... -DARGS2=... -P run_same.cmake
foreach(var EXE CWD1 ARGS1 CWD2 ARGS2)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_same.cmake: ${var} is not set")
  endif()
endforeach()

if("${ARGS1}|${ARGS2}" MATCHES "@FIRST_NAME@")
  execute_process(COMMAND "${EXE}" --list Saveda01.s6 --json WORKING_DIRECTORY "${CWD2}"
                  OUTPUT_VARIABLE list RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot list Saveda01.s6 in ${CWD2} (exit ${rc})")
  endif()
  string(JSON first_name GET "${list}" rows 0 0)
  string(REPLACE "@FIRST_NAME@" "${first_name}" ARGS1 "${ARGS1}")
  string(REPLACE "@FIRST_NAME@" "${first_name}" ARGS2 "${ARGS2}")
endif()

foreach(n 1 2)
  string(REPLACE "|" ";" args "${ARGS${n}}")
  execute_process(COMMAND "${EXE}" ${args} WORKING_DIRECTORY "${CWD${n}}"
                  OUTPUT_VARIABLE out${n} ERROR_VARIABLE err${n} RESULT_VARIABLE rc${n})
  if(NOT rc${n} EQUAL 0)
    message(FATAL_ERROR "findvelo ${args} (in ${CWD${n}}) exited with ${rc${n}}:\n${err${n}}")
  endif()
  if(NOT err${n} STREQUAL "")
    message(FATAL_ERROR "findvelo ${args} (in ${CWD${n}}) wrote to stderr:\n${err${n}}")
  endif()
  string(LENGTH "${out${n}}" len)
  if(len LESS 20)
    message(FATAL_ERROR "findvelo ${args} (in ${CWD${n}}) printed almost nothing: '${out${n}}'")
  endif()
endforeach()

if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "findvelo ${ARGS1} (in ${CWD1}) printed\n${out1}\nbut findvelo ${ARGS2} (in ${CWD2}) printed\n${out2}")
endif()

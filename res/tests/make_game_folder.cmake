# Writes a fresh game folder of demo saves: cmake -DWRITER=... -DDIR=... -P
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND "${WRITER}" "${DIR}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${WRITER} ${DIR} failed (${rc})")
endif()

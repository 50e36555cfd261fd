# Runs in CPack after the install into its staging folder: strips the program
# and its window program (in its private folder) as dh_strip does.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/findvelo"
                           "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/findvelo-window")
if(NOT programs)
  file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/findvelo"
                             "${CPACK_TEMPORARY_DIRECTORY}/*/findvelo-window")
endif()
if(NOT programs)
  message(FATAL_ERROR "strip.cmake: no bin/findvelo under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_FINDVELO_STRIP}" --remove-section=.comment --remove-section=.note
                          --strip-unneeded "${program}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip ${program} failed (${rc}): ${err}")
  endif()
endforeach()

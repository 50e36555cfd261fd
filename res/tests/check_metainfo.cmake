# appstreamcli validate --pedantic on the metainfo: it must pass, and every
# remark it makes at any level must be one of ALLOWED (tag names, ";"-list).
#   cmake -DAPPSTREAMCLI=... -DMETAINFO=... -DALLOWED=... -P check_metainfo.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net "${METAINFO}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate failed (${rc}):\n${out}")
endif()
string(REPLACE "\n" ";" lines "${out}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[EWIP]: [^ ]+ ([a-z0-9-]+)")
    if(NOT CMAKE_MATCH_1 IN_LIST ALLOWED)
      message(FATAL_ERROR "appstreamcli remarks '${line}':\n${out}")
    endif()
  endif()
endforeach()

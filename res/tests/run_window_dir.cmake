# Starts the window with a folder option and lets it close as soon as it is
# idle: the window must read the column width file of that folder and write it
# back there, and leave the folder it was started from alone.
#   cmake -DEXE=... -DCWD=... -DGAME=... -DARGS=... -P run_window_dir.cmake
# ARGS holds the folder option (separated by "|"), e.g. "--dir|/path".
foreach(var EXE CWD GAME ARGS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_window_dir.cmake: ${var} is not set")
  endif()
endforeach()

# 24 columns, each 77 pixels wide: not the widths a new window would choose.
string(REPEAT "M" 24 widths)
file(REMOVE_RECURSE "${GAME}")
file(MAKE_DIRECTORY "${GAME}")
file(WRITE "${GAME}/FindVelo.Zel" "${widths}")
file(REMOVE "${CWD}/FindVelo.Zel")
file(MAKE_DIRECTORY "${CWD}/config")

string(REPLACE "|" ";" args "${ARGS}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen FINDVELO_QUIT_WHEN_IDLE=1
          "XDG_CONFIG_HOME=${CWD}/config" "${EXE}" ${args}
  WORKING_DIRECTORY "${CWD}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "findvelo ${args} exited with '${rc}':\n${out}${err}")
endif()
if(EXISTS "${CWD}/FindVelo.Zel")
  message(FATAL_ERROR "findvelo ${args} wrote FindVelo.Zel into ${CWD}, where it started, not into the game folder")
endif()
file(READ "${GAME}/FindVelo.Zel" written HEX)
string(HEX "${widths}" wanted)
if(NOT written STREQUAL wanted)
  message(FATAL_ERROR "FindVelo.Zel in the game folder holds ${written} after the window closed, not ${wanted}:"
                      " the window did not read the widths of its --dir folder")
endif()

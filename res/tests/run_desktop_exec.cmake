# Opens a save as a file manager does: the desktop entry's Exec line with %f
# replaced by the save's path, started in another folder (a desktop starts
# programs in the home folder), the window offscreen, closed when idle.
# The save counts as loaded when it entered the recent-file list, which only a
# loaded save does; the width file is then written in the save's folder.
# SOURCE is copied to SAVE first.
#   cmake -DEXE=... -DENTRY=... -DSOURCE=... -DSAVE=... -DHOME=... -P run_desktop_exec.cmake
foreach(var EXE ENTRY SOURCE SAVE HOME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_desktop_exec.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS "${ENTRY}" exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=" "" exec "${exec}")
separate_arguments(words UNIX_COMMAND "${exec}")
list(POP_FRONT words program)
if(NOT program STREQUAL "findvelo")
  message(FATAL_ERROR "the desktop entry starts '${program}', not findvelo")
endif()
list(FIND words "%f" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the desktop entry's Exec line '${exec}' has no %f")
endif()
list(TRANSFORM words REPLACE "^%f$" "${SAVE}")

get_filename_component(folder "${SAVE}" DIRECTORY)
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}/config")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${SOURCE}" "${SAVE}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env HOME=${HOME} XDG_CONFIG_HOME=${HOME}/config QT_QPA_PLATFORM=offscreen
          FINDVELO_QUIT_WHEN_IDLE=1 "${EXE}" ${words}
  WORKING_DIRECTORY "${HOME}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "findvelo ${words} exited with '${rc}':\n${out}")
endif()

set(profile "${HOME}/config/findvelo/findvelo.ini")
if(NOT EXISTS "${profile}")
  message(FATAL_ERROR "no profile was written: the save was not loaded\n${out}")
endif()
file(STRINGS "${profile}" recent REGEX "^File1=" ENCODING UTF-8)
string(REGEX REPLACE "^File1=" "" recent "${recent}")
if(NOT recent STREQUAL SAVE)
  message(FATAL_ERROR "the last loaded save is '${recent}', not '${SAVE}'\n${out}")
endif()
if(NOT EXISTS "${folder}/FindVelo.Zel" OR EXISTS "${HOME}/FindVelo.Zel")
  message(FATAL_ERROR "the width file was not written in the save's folder ${folder}")
endif()

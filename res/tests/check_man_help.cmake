# The man page and --help name the same options: every option in the option
# column of --help has an entry in the man page's OPTIONS section, and every
# option there is in --help. The page must also format without warnings.
#   cmake -DEXE=... -DMAN=... -P check_man_help.cmake
foreach(var EXE MAN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_man_help.cmake: ${var} is not set")
  endif()
endforeach()

# Option words: a dash or two, then a letter or "?", as typed on the line.
set(option_regex "(^|[ ,\"])(--?[A-Za-z?][A-Za-z0-9-]*)")

function(collect_options text out)
  set(found "")
  string(REGEX MATCHALL "${option_regex}" words "${text}")
  foreach(word IN LISTS words)
    string(REGEX REPLACE "^[ ,\"]" "" word "${word}")
    list(APPEND found "${word}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# --help: the option column is what comes before the first gap of two blanks.
execute_process(COMMAND "${EXE}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "findvelo --help exited with ${rc}")
endif()
string(REPLACE ";" "," help "${help}")
string(REPLACE "\n" ";" help_lines "${help}")
set(help_options "")
foreach(line IN LISTS help_lines)
  if(line MATCHES "^  -")
    string(REGEX REPLACE "^  (.[^ ]*( [^ ]+)*)  .*$" "\\1" column "${line}")
    collect_options("${column}" words)
    list(APPEND help_options ${words})
  endif()
endforeach()

# The man page: the tag lines (after .TP) of the OPTIONS section.
file(STRINGS "${MAN}" man_lines ENCODING UTF-8)
set(man_options "")
set(in_options FALSE)
set(tag_next FALSE)
foreach(line IN LISTS man_lines)
  if(line MATCHES "^\\.SH ")
    set(in_options FALSE)
    if(line MATCHES "^\\.SH OPTIONS")
      set(in_options TRUE)
    endif()
  elseif(in_options AND line STREQUAL ".TP")
    set(tag_next TRUE)
  elseif(tag_next)
    set(tag_next FALSE)
    string(REGEX REPLACE "\\\\f[RBIP]" "" tag "${line}")
    string(REPLACE "\\-" "-" tag "${tag}")
    string(REGEX REPLACE "^\\.[A-Z]+ " " " tag "${tag}")
    collect_options("${tag}" words)
    list(APPEND man_options ${words})
  endif()
endforeach()

list(REMOVE_DUPLICATES help_options)
list(REMOVE_DUPLICATES man_options)
if(NOT help_options OR NOT man_options)
  message(FATAL_ERROR "no options found: --help '${help_options}', man page '${man_options}'")
endif()
set(only_help ${help_options})
list(REMOVE_ITEM only_help ${man_options})
set(only_man ${man_options})
list(REMOVE_ITEM only_man ${help_options})
if(only_help OR only_man)
  message(FATAL_ERROR "--help and the man page disagree.\n"
                      "In --help only: ${only_help}\nIn the man page only: ${only_man}")
endif()
message(STATUS "both name: ${help_options}")

# Formatted as man and lintian format it: no warning may come out.
find_program(MAN_PROGRAM man)
if(MAN_PROGRAM)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                          "${MAN_PROGRAM}" --warnings -E UTF-8 -l -Tutf8 -Z "${MAN}"
                  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man reports on ${MAN} (exit ${rc}):\n${warnings}")
  endif()
endif()

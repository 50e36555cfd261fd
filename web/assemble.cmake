# Runs assemble.mjs and writes its output as the page, replacing the page only
# once the whole text is written, so a failed run leaves no half page.
#   cmake -DNODE=... -DASSEMBLE=assemble.mjs -DINPUTS=TEMPLATE;STYLE;CORE;SCRIPT... -DPAGE=... -P assemble.cmake
execute_process(
  COMMAND ${NODE} ${ASSEMBLE} ${INPUTS}
  OUTPUT_FILE ${PAGE}.tmp
  RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
  file(REMOVE ${PAGE}.tmp)
  message(FATAL_ERROR "assemble.mjs failed: ${result}")
endif()
file(RENAME ${PAGE}.tmp ${PAGE})

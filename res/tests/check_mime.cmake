# Installs the save type into a scratch shared-mime-info database and checks
# it as file managers see it; the desktop entry and the metainfo must name the
# same type.
#   cmake -DMIME_XML=... -DAPP_ID=... -DTYPE=... -DENTRY=... -DMETAINFO=... -DROOT=...
#         -DUPDATE_MIME=... -DQUERY=... -P check_mime.cmake
foreach(var MIME_XML APP_ID TYPE ENTRY METAINFO ROOT UPDATE_MIME QUERY)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_mime.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS "${ENTRY}" mime_line REGEX "^MimeType=")
if(NOT mime_line STREQUAL "MimeType=${TYPE}\\;")
  message(FATAL_ERROR "the desktop entry's '${mime_line}' is not 'MimeType=${TYPE};'")
endif()
file(STRINGS "${ENTRY}" exec_line REGEX "^Exec=")
if(NOT exec_line MATCHES " %[fFuU]$")
  message(FATAL_ERROR "the desktop entry's '${exec_line}' takes no file")
endif()
file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<mediatype>${TYPE}</mediatype>")
  message(FATAL_ERROR "the metainfo does not provide the media type ${TYPE}")
endif()

file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}/mime/packages")
file(COPY_FILE "${MIME_XML}" "${ROOT}/mime/packages/${APP_ID}.xml")
execute_process(COMMAND "${UPDATE_MIME}" -V "${ROOT}/mime"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "[Ww]arning|[Ee]rror|[Ii]nvalid")
  message(FATAL_ERROR "update-mime-database does not take the file (${rc}):\n${out}")
endif()
file(STRINGS "${ROOT}/mime/globs2" globs REGEX ":${TYPE}:")
if(NOT globs MATCHES ":${TYPE}:Saveda\\*\\.s6:cs")
  message(FATAL_ERROR "the database has no case-sensitive glob Saveda*.s6 for ${TYPE}: '${globs}'")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_DIRS=${ROOT}:/usr/share" "${QUERY}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed type is not what file managers see:\n${out}")
endif()

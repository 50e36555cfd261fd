# Installs the build into a scratch root as a package would and checks what a
# desktop needs: the program, its man page, licence and changelog, its window
# program in a private folder, its desktop entry, file type, icons and
# metainfo, and nothing else.
# A build without the window (GUI off) installs the program alone.
#   cmake -DBUILD_DIR=... -DROOT=... -DAPP_ID=... -DGUI=ON|OFF -DLIBEXECDIR=...
#         [-DAPPSTREAMCLI=...] -P check_install.cmake
foreach(var BUILD_DIR ROOT APP_ID GUI LIBEXECDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${ROOT}/usr"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()

set(icon_files usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND icon_files usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(wanted usr/bin/findvelo usr/share/man/man1/findvelo.1.gz
           usr/share/doc/findvelo/copyright usr/share/doc/findvelo/changelog.gz)
if(GUI)
  list(APPEND wanted usr/${LIBEXECDIR}/findvelo/findvelo-window usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
                     usr/share/mime/packages/${APP_ID}.xml ${icon_files})
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT installed)
set(missing ${wanted})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${wanted})
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()
if(extra)
  message(FATAL_ERROR "installed but not part of the program: ${extra}")
endif()

execute_process(COMMAND "${ROOT}/usr/bin/findvelo" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^findvelo ")
  message(FATAL_ERROR "the installed findvelo does not run: exit ${rc}, '${out}'")
endif()
if(NOT GUI)
  return()
endif()

# The installed findvelo finds the installed window program: with no display
# the window program itself says so (findvelo alone never would).
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                        "${ROOT}/usr/bin/findvelo" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "no display was found")
  message(FATAL_ERROR "the installed findvelo does not start the installed window: exit ${rc}, '${err}'")
endif()

# The entry must start the installed program and name an installed icon.
file(STRINGS "${ROOT}/usr/share/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
file(STRINGS "${ROOT}/usr/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS "${ROOT}/usr/bin/${exec}")
  message(FATAL_ERROR "the desktop entry starts '${exec}', which is not installed in bin")
endif()
if(NOT icon STREQUAL APP_ID)
  message(FATAL_ERROR "the desktop entry's icon '${icon}' is not the installed icon '${APP_ID}'")
endif()

# AppStream's own check of the tree: metainfo, its desktop entry and the icon together.
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${ROOT}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed:\n${out}")
  endif()
endif()

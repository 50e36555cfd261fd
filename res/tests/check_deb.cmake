# Builds the Debian package with CPack into a scratch folder and checks its
# control fields and contents.
#   cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DAPP_ID=... -DVERSION=... -DGUI=ON|OFF -P check_deb.cmake
foreach(var CPACK BUILD_DIR OUT APP_ID VERSION GUI)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_deb.cmake: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -G DEB -B "${OUT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${log}")
endif()
file(GLOB debs "${OUT}/findvelo_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one findvelo_*.deb in ${OUT}, found: ${debs}\n${log}")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Package Version Architecture Section Depends
                RESULT_VARIABLE rc OUTPUT_VARIABLE fields)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
set(want_fields "Package: findvelo" "Version: ${VERSION}" "Section: games" "Depends: .*libc6" "Depends: .*libstdc\\+\\+6")
if(GUI)
  list(APPEND want_fields "Depends: .*libqt6widgets6" "Depends: .*qt6-qpa-plugins")
endif()
foreach(field IN LISTS want_fields)
  if(NOT fields MATCHES "(^|\n)${field}")
    message(FATAL_ERROR "the package's control fields lack '${field}':\n${fields}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${debs}" RESULT_VARIABLE rc OUTPUT_VARIABLE contents)
foreach(path usr/bin/findvelo usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/48x48/apps/${APP_ID}.png usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}:\n${contents}")
  endif()
endforeach()

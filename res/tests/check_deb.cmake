# Builds the Debian package with CPack into a scratch folder and checks its
# control fields and contents.
#   cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DAPP_ID=... -DVERSION=... -DGUI=ON|OFF
#         -DLIBEXECDIR=... -P check_deb.cmake
foreach(var CPACK BUILD_DIR OUT APP_ID VERSION GUI LIBEXECDIR)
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

execute_process(COMMAND dpkg-deb --field "${debs}" Package Version Architecture Section Maintainer Depends
                RESULT_VARIABLE rc OUTPUT_VARIABLE fields)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
string(REGEX REPLACE "\n +" " " fields "${fields}")  # long fields come folded
set(want_fields "Package: findvelo" "Version: ${VERSION}" "Section: utils"
                "Maintainer: [^<\n]+ <[^@>]+@findvelo\\.org>\n" "Depends: .*libc6" "Depends: .*libstdc\\+\\+6")
if(GUI)
  # Qt's translations for its own dialogs; a font with Hangul, the smallest first.
  list(APPEND want_fields "Depends: .*libqt6widgets6" "Depends: .*qt6-qpa-plugins" "Depends: .*qt6-translations-l10n"
                          "Depends: .*, fonts-nanum \\| fonts-unfonts-core \\| fonts-noto-cjk(,|\n)")
endif()
foreach(field IN LISTS want_fields)
  if(NOT fields MATCHES "(^|\n)${field}")
    message(FATAL_ERROR "the package's control fields lack '${field}':\n${fields}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${debs}" RESULT_VARIABLE rc OUTPUT_VARIABLE contents)
set(desktop_files usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
                  usr/share/icons/hicolor/48x48/apps/${APP_ID}.png usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
list(APPEND desktop_files usr/share/mime/packages/${APP_ID}.xml usr/${LIBEXECDIR}/findvelo/findvelo-window)
foreach(path usr/bin/findvelo usr/share/man/man1/findvelo.1.gz usr/share/doc/findvelo/copyright
             usr/share/doc/findvelo/changelog.gz)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}:\n${contents}")
  endif()
endforeach()
foreach(path IN LISTS desktop_files)
  string(FIND "${contents}" " ./${path}\n" at)
  if(GUI AND at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}:\n${contents}")
  elseif(NOT GUI AND NOT at EQUAL -1)
    message(FATAL_ERROR "the package holds /${path}, but this build has no window to start")
  endif()
endforeach()

# The documents as Debian wants them: the copyright file machine-readable and
# naming the licence, the changelog and the man page compressed without name
# or time stamp, the changelog's top entry the package's version.
set(root "${OUT}/root")
execute_process(COMMAND dpkg-deb -x "${debs}" "${root}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x ${debs} failed")
endif()
file(READ "${root}/usr/share/doc/findvelo/copyright" copyright)
if(NOT copyright MATCHES "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
   OR NOT copyright MATCHES "\nFiles: \\*\nCopyright: 2026 the findvelo authors\nLicense: Expat\n"
   OR NOT copyright MATCHES "\nLicense: Expat\n Permission is hereby granted")
  message(FATAL_ERROR "the copyright file is not the machine-readable MIT (Expat) one:\n${copyright}")
endif()
foreach(gz usr/share/doc/findvelo/changelog.gz usr/share/man/man1/findvelo.1.gz)
  file(READ "${root}/${gz}" head LIMIT 10 HEX)
  # Magic 1f8b, deflate (08), no flags (no name), time stamp 0, maximum compression (02).
  if(NOT head MATCHES "^1f8b08000000000002")
    message(FATAL_ERROR "/${gz} is not gzip -9n output: ${head}")
  endif()
endforeach()
execute_process(COMMAND gzip -dc "${root}/usr/share/doc/findvelo/changelog.gz" OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^findvelo \\(${VERSION}\\) [a-z]+; urgency=[a-z]+\n")
  message(FATAL_ERROR "the changelog does not start with version ${VERSION}:\n${changelog}")
endif()
execute_process(COMMAND gzip -dc "${root}/usr/share/man/man1/findvelo.1.gz" OUTPUT_VARIABLE man)
if(NOT man MATCHES "\n\\.TH FINDVELO 1 ")
  message(FATAL_ERROR "/usr/share/man/man1/findvelo.1.gz is not the man page")
endif()

# lintian: no error and no warning. This build is not the package build
# (scripts/package adds Debian's hardening flags), so its infos are not judged.
if(LINTIAN)
  execute_process(COMMAND "${LINTIAN}" --pedantic --fail-on error,warning "${debs}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian (${rc}):\n${out}${err}")
  endif()
endif()

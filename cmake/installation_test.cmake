# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CTest: installs the build into PREFIX, expects every installed file, runs both validators on
# the desktop entry and the metadata, and asks the installed programs for help and version, the window
# program on a terminal without any display.

function(pruefe_lauf beschreibung)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${beschreibung} failed (${rc}):\n${out}${err}")
  endif()
  set(lauf_ausgabe "${out}" PARENT_SCOPE)
endfunction()

foreach(werkzeug DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${werkzeug})
    message(FATAL_ERROR "${werkzeug} is missing; scripts/setup installs it (desktop-file-utils, appstream)")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
pruefe_lauf("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(datei bin/gitterlupe bin/gitterlupe-batch share/applications/${APP_ID}.desktop
              share/icons/hicolor/scalable/apps/${APP_ID}.svg share/metainfo/${APP_ID}.metainfo.xml
              share/man/man1/gitterlupe.1.gz share/man/man1/gitterlupe-batch.1.gz share/doc/gitterlupe/copyright)
  if(NOT EXISTS "${PREFIX}/${datei}")
    message(FATAL_ERROR "not installed: ${datei}")
  endif()
endforeach()

# The hardening of Debian's packages, as hardening-check looks for it.
if(HARDENED)
  pruefe_lauf("scripts/haertung" "${HARDENING_CHECK}" "${PREFIX}/bin/gitterlupe" "${PREFIX}/bin/gitterlupe-batch")
endif()

pruefe_lauf("desktop-file-validate" "${DESKTOP_FILE_VALIDATE}" "${desktop}")
if(NOT lauf_ausgabe STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate reports:\n${lauf_ausgabe}")
endif()
pruefe_lauf("appstreamcli validate" "${APPSTREAMCLI}" validate --no-net --explain "${metainfo}")

# No display and no platform chosen: --help and --version must answer before Qt looks for a window system.
set(ohne_anzeige "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
pruefe_lauf("gitterlupe --version" ${ohne_anzeige} "${PREFIX}/bin/gitterlupe" --version)
if(NOT lauf_ausgabe STREQUAL "gitterlupe ${VERSION}\n")
  message(FATAL_ERROR "gitterlupe --version printed '${lauf_ausgabe}', expected 'gitterlupe ${VERSION}'")
endif()
pruefe_lauf("gitterlupe --help" ${ohne_anzeige} "${PREFIX}/bin/gitterlupe" --help)
if(NOT lauf_ausgabe MATCHES "^Aufruf: gitterlupe .*--version")
  message(FATAL_ERROR "gitterlupe --help printed:\n${lauf_ausgabe}")
endif()
pruefe_lauf("gitterlupe-batch --help" "${PREFIX}/bin/gitterlupe-batch" --help)
pruefe_lauf("gitterlupe-batch --version" "${PREFIX}/bin/gitterlupe-batch" --version)
if(NOT lauf_ausgabe STREQUAL "gitterlupe-batch ${VERSION}\n")
  message(FATAL_ERROR "gitterlupe-batch --version printed '${lauf_ausgabe}', expected 'gitterlupe-batch ${VERSION}'")
endif()
file(READ "${metainfo}" metadaten)
if(NOT metadaten MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metadata does not name release ${VERSION}")
endif()

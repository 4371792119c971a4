# SPDX-License-Identifier: GPL-3.0-or-later
# Gitterlupe as a desktop application: the window icon compiled into the program, and the install
# rules for the programs, the menu entry, the icon, the software-centre metadata and the manual pages.
# The version comes from project(); the id names the desktop entry, the icon and the metadata alike.

include(GNUInstallDirs)

set(GITTERLUPE_APP_ID io.github.gitterlupe.Gitterlupe)
set(GITTERLUPE_HOMEPAGE https://github.com/gitterlupe/gitterlupe)
set(GITTERLUPE_SCREENSHOT https://raw.githubusercontent.com/gitterlupe/gitterlupe/main/docs/screenshot.png)
# The day of the release named by project(VERSION); raise both together.
set(GITTERLUPE_RELEASE_DATE 2026-12-15)

# The icon shows without installing: the window takes it from the resource.
qt_add_resources(gitterlupe_ui programmsymbol PREFIX / BASE data FILES data/gitterlupe.svg)
target_compile_definitions(gitterlupe_ui PRIVATE GITTERLUPE_APP_ID="${GITTERLUPE_APP_ID}")

set(data_out ${CMAKE_CURRENT_BINARY_DIR}/data)
configure_file(data/gitterlupe.desktop.in ${data_out}/${GITTERLUPE_APP_ID}.desktop @ONLY)
configure_file(data/gitterlupe.metainfo.xml.in ${data_out}/${GITTERLUPE_APP_ID}.metainfo.xml @ONLY)
configure_file(data/gitterlupe.1.in ${data_out}/gitterlupe.1 @ONLY)
configure_file(data/gitterlupe-batch.1.in ${data_out}/gitterlupe-batch.1 @ONLY)

# Compresses a file written at configure time beside it (FILE.gz), without a time stamp, so that
# the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
function(gitterlupe_gzip datei)
  execute_process(COMMAND ${GZIP} -9nc INPUT_FILE ${datei} OUTPUT_FILE ${datei}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()
gitterlupe_gzip(${data_out}/gitterlupe.1)
gitterlupe_gzip(${data_out}/gitterlupe-batch.1)

install(TARGETS gitterlupe gitterlupe-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data_out}/${GITTERLUPE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/gitterlupe.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${GITTERLUPE_APP_ID}.svg)
install(FILES ${data_out}/${GITTERLUPE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data_out}/gitterlupe.1.gz ${data_out}/gitterlupe-batch.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Installs into a fresh folder under build/ and checks the result the way a distribution would.
add_dependencies(testprogramme gitterlupe gitterlupe-batch)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
add_test(NAME installation
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/installation_test -DAPP_ID=${GITTERLUPE_APP_ID}
                 -DVERSION=${PROJECT_VERSION} -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}
                 -DAPPSTREAMCLI=${APPSTREAMCLI} -DHARDENED=${GITTERLUPE_HARDENED}
                 -DHARDENING_CHECK=${CMAKE_CURRENT_SOURCE_DIR}/scripts/haertung
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/installation_test.cmake)

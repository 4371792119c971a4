# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: "cpack -G DEB" in the build folder makes gitterlupe_<version>_amd64.deb from
# the install rules, under /usr, with the libraries it needs found by dpkg-shlibdeps in the built
# programs. Run scripts/paket, which also checks the package with lintian.

set(doc_out ${CMAKE_CURRENT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${doc_out})
# Debian keeps the licence and the history of a package under its name in share/doc.
configure_file(data/copyright.in ${doc_out}/copyright @ONLY)
configure_file(data/changelog.in ${doc_out}/changelog @ONLY)
gitterlupe_gzip(${doc_out}/changelog)
install(FILES ${doc_out}/copyright ${doc_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/gitterlupe)

set(CPACK_PACKAGE_NAME gitterlupe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Gitterlupe <gitterlupe@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku assistant: analyse and solve 9x9 puzzles step by step")
# The summary is the synopsis line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Gitterlupe is a desktop assistant with a German user interface for analysing
and solving 9x9 Sudoku puzzles. Fourteen deduction checks strike candidates
and explain every finding; the solver grades a puzzle in five levels and keeps
every step to browse. gitterlupe-batch solves and generates puzzles without a
window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section keeps its programs in /usr/games, and this is an assistant.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GITTERLUPE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library link names them: the SVG module draws the icon, and the
# window's own font is DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)

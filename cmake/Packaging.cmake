# The Debian package ohmira_<version>_amd64.deb (scripts/package runs `cpack -G DEB` in the build
# folder): what `cmake --install` puts under /usr, that is both programs with their man pages, the
# desktop entry, the icon, the AppStream metainfo, and the copyright and changelog of package/.
# The Windows build makes the zip and the installer instead (cmake/PackagingWindows.cmake).
set(CPACK_PACKAGE_NAME ohmira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ohmira developers")
set(CPACK_PACKAGE_CONTACT "The Ohmira developers <developers@ohmira.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://ohmira.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of standard (E-series) resistor values")
# Its list is indented, so that package managers show it line by line as written.
set(CPACK_PACKAGE_DESCRIPTION
  "Ohmira is a desktop calculator for electronics work with the standard resistor\n\
values of the E6 to E192 series (IEC 60063). Its Czech window has six tabs:\n\
 * Kombinace: two standard resistors in series or in parallel that come\n\
   closest to a wanted value, or the standard partner of a known resistor;\n\
 * Dělič Návrh: a loaded voltage divider designed from standard values;\n\
 * Dělič výpočet: four calculators of a loaded divider;\n\
 * Odporové řady: the values of one series as a table;\n\
 * Sítě: the best series-parallel networks of one to four standard resistors,\n\
   from a series or from a file of one's own values;\n\
 * Tolerance: how far a loaded divider's output moves with real parts: the\n\
   worst case, the RSS band and a Monte Carlo histogram.\n\
The companion ohmira-cli prints the same results in a terminal.")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  # The plain libraries and ohmira-cli alone (scripts/windows-core) make no package.
  if(OHMIRA_BUILD_GUI)
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
    include(CPack)
  endif()
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries the programs link come from dpkg-shlibdeps; the fonts that stand in for the
# window's Windows fonts are no library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts of the window (message box buttons, the file dialog, the fields' menu) in Czech:
# a need of the running program that dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-extra")

# The copyright and the changelog go into the documents' folder that Debian names after the
# package, not after the project as CMAKE_INSTALL_DOCDIR would.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake)
set(OHMIRA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ohmira)
install(FILES package/copyright DESTINATION ${OHMIRA_DOC_DIR})
ohmira_install_gzipped(${PROJECT_SOURCE_DIR}/package/changelog ${OHMIRA_DOC_DIR})

include(CPack)

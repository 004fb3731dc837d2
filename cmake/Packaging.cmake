# The Debian package ohmira_<version>_amd64.deb (scripts/package runs `cpack -G DEB` in the build
# folder): what `cmake --install` puts under /usr, that is both programs, the desktop entry, the
# icon, the AppStream metainfo and the man page of ohmira-cli.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ohmira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ohmira developers")
set(CPACK_PACKAGE_CONTACT "The Ohmira developers <developers@ohmira.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://ohmira.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of standard (E-series) resistor values")
set(CPACK_PACKAGE_DESCRIPTION
  "Ohmira finds two standard resistors of the E6 to E192 series that make a\n\
wanted value in series or in parallel, designs loaded voltage dividers from\n\
standard values, computes loaded dividers and shows the series as tables.\n\
The companion ohmira-cli prints the same results in a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries the programs link come from dpkg-shlibdeps; the fonts that stand in for the
# window's Windows fonts are no library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts of the window (message box buttons, the file dialog, the fields' menu) in Czech:
# a need of the running program that dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-extra")

include(CPack)

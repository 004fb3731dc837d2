# The Windows zip ohmira-<version>-windows-x64.zip and its installer ohmira-<version>-windows-x64.exe
# (NSIS), which `cpack -G "ZIP;NSIS"` makes in the Windows build (scripts/windows): both programs,
# the README, the licence, and the licences of what the programs have linked in: Qt with the
# libraries it bundles, CLI11, and the runtime of MinGW-w64 and GCC. The installer puts them into
# the program files, with an entry in the Start menu and an uninstaller.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME ohmira-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ohmira)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# The licence texts of Qt and the software bundled in it, and its software bill of materials,
# which says which of them each part of Qt is under; scripts/windows gathers them with Qt.
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_licences}/LICENSES)
  message(FATAL_ERROR "Qt for Windows has no licence texts in ${qt_licences} (scripts/windows)")
endif()
install(DIRECTORY ${qt_licences}/ DESTINATION licences/Qt)
# The copyright files of Debian's packages whose code the programs contain.
foreach(entry libcli11-dev=CLI11 mingw-w64-x86-64-dev=MinGW-w64
    gcc-mingw-w64-x86-64-posix-runtime=GCC-runtime)
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 package)
  list(GET entry 1 name)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION licences RENAME ${name}.txt)
endforeach()

# The installer: a 64-bit program itself (Wine without its 32-bit part runs it too), into the
# 64-bit program files, the program's icon, the licence to accept, the Start-menu
# entry of the window and, in Windows' list of programs, its name, icon and web address.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Ohmira)
set(CPACK_NSIS_DISPLAY_NAME "Ohmira ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/ohmira.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/ohmira.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME ohmira.exe)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_EXECUTABLES ohmira Ohmira)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

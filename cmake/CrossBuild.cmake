# What a cross-build (for Windows, with cmake/mingw-w64-x86_64.cmake) takes from the host, without
# putting the host's include folder on the include path: the header-only CLI11, copied into the
# build, and GoogleTest, built from Debian's sources for the target. Native builds find both as
# installed packages (cli/ and tests/).
set(OHMIRA_CLI11_HEADERS /usr/include/CLI CACHE PATH "The folder of CLI11's headers (CLI/)")
set(OHMIRA_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")

file(COPY ${OHMIRA_CLI11_HEADERS} DESTINATION ${CMAKE_BINARY_DIR}/cli11)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cli11)

set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(${OHMIRA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Every target of the project gets the same warnings through ohmira_warnings.
add_library(ohmira_warnings INTERFACE)
target_compile_options(ohmira_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(OHMIRA_WERROR)
  target_compile_options(ohmira_warnings INTERFACE -Werror)
endif()

if(OHMIRA_SANITIZE OR OHMIRA_FUZZ)
  target_compile_options(ohmira_warnings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(ohmira_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Coverage feedback for libFuzzer in every library that a fuzz target links.
if(OHMIRA_FUZZ)
  target_compile_options(ohmira_warnings INTERFACE -fsanitize=fuzzer-no-link)
endif()

# GCC 12 reports false -Wrestrict errors inside std::string at -O3 (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ohmira_warnings INTERFACE -Wno-restrict)
endif()

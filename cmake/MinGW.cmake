# What the Windows build with MinGW-w64 needs beyond the common settings.

# MinGW-w64's sqrt answers a negative number with a NaN without raising the invalid-operation
# flag, so the fault checks would miss it; without errno to set, the compiler uses the processor's
# square root, which raises it.
add_compile_options(-fno-math-errno)

set(OHMIRA_PROGRAM_DIR .)

# Each program carries its manifest and version information as Windows resources.
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

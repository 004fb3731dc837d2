# ohmira_exact_arithmetic: for the code whose every result must be the same double on every
# build, and for tests that repeat its arithmetic. No fused multiply-add may merge a product into
# the following sum; GCC and Clang, the compilers the project supports, spell that
# -ffp-contract=off.
add_library(ohmira_exact_arithmetic INTERFACE)
target_compile_options(ohmira_exact_arithmetic INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffp-contract=off>)

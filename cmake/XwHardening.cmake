# Hardening builds; both off in the ordinary build.
#
# -DXW_SANITIZE=address,undefined  every target with these sanitizers
#                                  (scripts/test-sanitized.sh builds build-sanitize/ so)
# -DXW_FUZZ=ON                     clang only: the libFuzzer targets of tests/fuzz/
#                                  (scripts/fuzz.sh builds build-fuzz/ so)
set(XW_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined (empty: none)")
option(XW_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)

if(XW_SANITIZE)
  add_compile_options(-fsanitize=${XW_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${XW_SANITIZE})
endif()

if(XW_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "XW_FUZZ needs clang (CC=clang CXX=clang++), not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  # Coverage for libFuzzer in every library the targets link; the targets add -fsanitize=fuzzer.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Compiler settings shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(ZANDREL_WERROR)
  add_compile_options(-Werror)
endif()
if(ZANDREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# zandrel_add_gtest(<name> SOURCES ... LIBS ... [MAIN <library>] [LABEL <label>]
#                   [TIMEOUT <seconds>]): one GoogleTest program registered with CTest; MAIN
# names a library with the program's own main in place of GoogleTest's. Its tests carry LABEL,
# by default "e2e" for a program whose name ends in _e2e (it drives a real program) and "unit"
# for the rest, so that `ctest -L unit` runs the fast loop alone; each may take TIMEOUT
# seconds, 120 by default. Every program also runs once whole, as <name>_whole with label
# "whole", so that a test leaving state behind fails the tests after it. Test programs
# are named without '-' because the rendering library reads a back-end choice from a suffix of
# the program name.
function(zandrel_add_gtest name)
  cmake_parse_arguments(ARG "" "MAIN;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_LABEL)
    if(name MATCHES "_e2e$")
      set(ARG_LABEL e2e)
    else()
      set(ARG_LABEL unit)
    endif()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${ARG_MAIN} GTest::gtest GTest::gmock)
  # Every engine test carries the whole engine: compressed debug sections keep a test build
  # folder gigabytes smaller without losing the line numbers of a sanitizer report.
  target_link_options(${name} PRIVATE -Wl,--compress-debug-sections=zlib)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${ARG_LABEL})
  # Run whole, the slowest programs take many minutes: they start first, as their tests' own
  # time limit says.
  add_test(NAME ${name}_whole COMMAND ${name})
  set_tests_properties(${name}_whole PROPERTIES TIMEOUT 1800 COST ${ARG_TIMEOUT} LABELS whole)
endfunction()

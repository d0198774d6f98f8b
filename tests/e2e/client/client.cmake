# The pseudo-terminal of every test that drives a program on its screen. The program reads
# the frozen wall clock, so that the games it makes are the same on every day.
add_library(e2e_terminal STATIC ${CMAKE_CURRENT_LIST_DIR}/terminal.cpp)
target_include_directories(e2e_terminal PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(e2e_terminal PUBLIC util)
target_preload_frozen_clock(e2e_terminal)

# The client zdoskel in a pseudo-terminal, started on the build's data folder.
if(TARGET zdoskel)
  zandrel_add_gtest(zdoskel_e2e SOURCES ${CMAKE_CURRENT_LIST_DIR}/client_test.cpp
    LIBS zandrel e2e_terminal)
  add_dependencies(zdoskel_e2e zdoskel)
  if(TARGET data)
    add_dependencies(zdoskel_e2e data)
  endif()
  target_compile_definitions(zdoskel_e2e PRIVATE
    ZDOSKEL_PROGRAM="$<TARGET_FILE:zdoskel>"
    ZDOSKEL_DATADIR="${ZANDREL_BUILD_DATADIR}")
endif()

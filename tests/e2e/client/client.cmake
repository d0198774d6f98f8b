# The client zdoskel in a pseudo-terminal, started on the build's data folder.
if(TARGET zdoskel)
  zandrel_add_gtest(zdoskel_e2e SOURCES ${CMAKE_CURRENT_LIST_DIR}/client_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/terminal.cpp LIBS zandrel util)
  add_dependencies(zdoskel_e2e zdoskel)
  if(TARGET data)
    add_dependencies(zdoskel_e2e data)
  endif()
  target_compile_definitions(zdoskel_e2e PRIVATE
    ZDOSKEL_PROGRAM="$<TARGET_FILE:zdoskel>"
    ZDOSKEL_DATADIR="${ZANDREL_BUILD_DATADIR}")
endif()

# End-to-end tests of the dungeon compiler: the real delvesmith program run on the
# description files in delvesmith/ and on the game's own dungeon description.
cmake_path(SET dungeon_description NORMALIZE
  "${CMAKE_CURRENT_LIST_DIR}/../../libzandrel/dat/dungeon.def")
zandrel_add_gtest(delvesmith_e2e SOURCES ${CMAKE_CURRENT_LIST_DIR}/delvesmith_test.cpp)
add_dependencies(delvesmith_e2e delvesmith)
target_compile_definitions(delvesmith_e2e PRIVATE
  DELVESMITH_PROGRAM="$<TARGET_FILE:delvesmith>"
  DELVESMITH_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/delvesmith"
  DUNGEON_DESCRIPTION="${dungeon_description}")

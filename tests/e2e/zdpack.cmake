# End-to-end tests of the data packer: the real zdpack program on real files, read back
# through the engine's data file layer, with the dungeon compiler's output of the game's
# own description for the level check, and the data build's archive.
cmake_path(SET dungeon_description NORMALIZE
  "${CMAKE_CURRENT_LIST_DIR}/../../libzandrel/dat/dungeon.def")
zandrel_add_gtest(zdpack_e2e SOURCES ${CMAKE_CURRENT_LIST_DIR}/zdpack_test.cpp
  LIBS zandrel_engine)
add_dependencies(zdpack_e2e zdpack delvesmith data)
target_compile_definitions(zdpack_e2e PRIVATE
  ZDPACK_PROGRAM="$<TARGET_FILE:zdpack>"
  DELVESMITH_PROGRAM="$<TARGET_FILE:delvesmith>"
  DUNGEON_DESCRIPTION="${dungeon_description}"
  ZANDREL_BUILD_DATADIR="${ZANDREL_BUILD_DATADIR}")

# End-to-end tests of the game's level descriptions: every file compiles cleanly with the
# real mapsmith, the compiled levels keep the duties the engine relies on, and every
# Sokoban level can be solved.
cmake_path(SET level_sources NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../../../libzandrel/dat/levels")
zandrel_add_gtest(levels_e2e
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/compiled_level.cpp ${CMAKE_CURRENT_LIST_DIR}/mapsmith_run.cpp
          ${CMAKE_CURRENT_LIST_DIR}/sokoban_solver.cpp ${CMAKE_CURRENT_LIST_DIR}/sokoban_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/level_files_test.cpp
  LIBS zandrel_tables
  # Solving the largest Sokoban level takes most of a minute in a sanitizer build, and
  # several times that on a machine busy with other builds.
  TIMEOUT 900)
add_dependencies(levels_e2e mapsmith)
target_include_directories(levels_e2e PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(levels_e2e PRIVATE
  MAPSMITH_PROGRAM="$<TARGET_FILE:mapsmith>"
  LEVEL_SOURCES="${level_sources}")

# Every level built by the engine from the data archive in many seeded games, walked from
# where the hero arrives; it shares the engine tests' fixture of levels built at their place.
if(TARGET zandrel_script_client)
  zandrel_add_gtest(level_reach_e2e SOURCES ${CMAKE_CURRENT_LIST_DIR}/reachability_test.cpp
    LIBS zandrel_engine zandrel_script_client MAIN zandrel_scratch_main
    # A batch of 100 castle or Fort Knox games takes about 30 s in a sanitizer build, and up
    # to four times that on a busy machine.
    TIMEOUT 600)
  set(engine_tests ${PROJECT_SOURCE_DIR}/libzandrel/tests)
  target_include_directories(level_reach_e2e PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${engine_tests}
    ${engine_tests}/levels ${engine_tests}/fixtures)
  target_compile_definitions(level_reach_e2e PRIVATE ZANDREL_GOLDEN_DIR="${engine_tests}/golden")
endif()

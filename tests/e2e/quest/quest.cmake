# The quest text compiler ("zdpack quest") end to end: the real program run on real sources,
# its output read back by the engine. The small quest text file it compiles here from
# pager.txt is also the fixture of the engine's quest text tests (engine_quest_text_test):
# quest_fixture/zddat holds it as "quest.dat", quest_fixture/empty/zddat is an archive of
# nothing, beside which a test puts a plain "quest.dat" of its own.
set(quest_fixture ${CMAKE_CURRENT_BINARY_DIR}/quest_fixture)
file(MAKE_DIRECTORY ${quest_fixture}/empty)
add_custom_command(OUTPUT ${quest_fixture}/quest.dat ${quest_fixture}/zddat
    ${quest_fixture}/empty/zddat
  COMMAND zdpack quest -o ${quest_fixture}/quest.dat ${CMAKE_CURRENT_LIST_DIR}/pager.txt
  COMMAND zdpack archive -o ${quest_fixture}/zddat ${quest_fixture}/quest.dat
  COMMAND zdpack archive -o ${quest_fixture}/empty/zddat
  DEPENDS zdpack ${CMAKE_CURRENT_LIST_DIR}/pager.txt
  COMMENT "Compiling the quest text test fixture")
add_custom_target(quest_fixture DEPENDS ${quest_fixture}/zddat)

zandrel_add_gtest(quest_e2e SOURCES ${CMAKE_CURRENT_LIST_DIR}/quest_e2e_test.cpp
  LIBS zandrel_engine)
add_dependencies(quest_e2e zdpack data quest_fixture)
target_compile_definitions(quest_e2e PRIVATE
  ZDPACK_PROGRAM="$<TARGET_FILE:zdpack>"
  QUEST_SOURCES="${CMAKE_CURRENT_LIST_DIR}"
  QUEST_GAME_SOURCES="${PROJECT_SOURCE_DIR}/libzandrel/dat/quest"
  QUEST_FIXTURE_DIR="${quest_fixture}/"
  ZANDREL_BUILD_DATADIR="${ZANDREL_BUILD_DATADIR}/")

if(TARGET engine_quest_text_test)
  add_dependencies(engine_quest_text_test quest_fixture)
  target_compile_definitions(engine_quest_text_test PRIVATE QUEST_FIXTURE_DIR="${quest_fixture}/")
endif()

# Run at install time: hands the installed state folder to the players' group. Expects
# ZANDREL_STATEDIR (absolute, or relative to the install prefix; empty for none) and
# ZANDREL_GAMES_GROUP. An install without a state folder says so: its players' scores go to
# the data folder, which is seldom theirs to write.
# Both folders pass their group on to every file made in them (set-group-ID), and the game
# creates the shared files writable for the group; in lock/ each file belongs to its player,
# so only its owner may remove it (sticky).
if(NOT ZANDREL_STATEDIR)
  message(STATUS "No state folder is installed (ZANDREL_STATEDIR is empty): scores, bones "
    "and the trouble log go to the data folder, which the players must be able to write")
  return()
endif()
cmake_path(ABSOLUTE_PATH ZANDREL_STATEDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  OUTPUT_VARIABLE state)
set(state "$ENV{DESTDIR}${state}")
execute_process(COMMAND chgrp "${ZANDREL_GAMES_GROUP}" "${state}/save" "${state}/lock"
  RESULT_VARIABLE given ERROR_VARIABLE refusal ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT given EQUAL 0)
  string(REPLACE "\n" "; " refusal "${refusal}")
  message(STATUS "The state folder ${state} keeps the installer's group: only root, or an "
    "owner who belongs to the group \"${ZANDREL_GAMES_GROUP}\", can give it to that group "
    "(${refusal})")
endif()
# After the group: a change of group by a non-root owner drops the set-group-ID bit.
execute_process(COMMAND chmod 2775 "${state}/save" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND chmod 3775 "${state}/lock" COMMAND_ERROR_IS_FATAL ANY)

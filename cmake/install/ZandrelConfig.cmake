# Imported targets Zandrel::zandrel, Zandrel::zandrel_client and Zandrel::scrivet.
include("${CMAKE_CURRENT_LIST_DIR}/ZandrelTargets.cmake")

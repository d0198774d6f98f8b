#pragma once
// The life of one game as the client sees it: creating, loading and playing it, reacting to
// the ways a play call ends, and the window-callback table handed to the engine.

#include <string>

#include "zandrel_types.h"

// The client's window-callback table, handed to the engine (and the network library).
extern const zd_window_procs curses_windowprocs;

// The main menu's "new game" (net false) or the server menu's (net true).
void rungame(bool net);
// The main menu's "load game": true when a game was played.
bool loadgame();
// Plays a game until it is left for good: fd_or_gameno is a local game log's descriptor or a
// server's game number.
zd_play_status playgame(int fd_or_gameno, zd_followmode mode);
// Reports the end of a play call; a finished local game (path set) moves to the log folder.
void game_ended(zd_play_status status, const std::string *path, bool net);
// Plays the local game log at path in mode inside the game windows, then reports the end.
void play_local_file(const std::string &path, zd_followmode mode);

// Slot win_request_command.
void curses_request_command(zd_bool debug, zd_bool completed, zd_bool interrupted,
                            void *callbackarg, void (*callback)(const zd_cmd_and_arg *, void *));
// The play call that playgame makes; tests replace it.
extern int (*play_game_call)(int fd_or_gameno, zd_followmode mode);

#pragma once
// The network menu's game lists: resuming one of the player's own games, and watching or
// replaying any game the server holds.

// "load game": the player's unfinished games.
void net_loadgame();
// "view a game": four lists to watch a current game or replay one.
void net_replay();

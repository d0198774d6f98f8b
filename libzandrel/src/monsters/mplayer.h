#pragma once
// Player-monsters: creatures of the hero species of every role, equipped like adventurers of
// their role; the special ones are the endgame's named champions.

#include "dungeon.h"
#include "rng.h"

struct monst;
struct permonst;
struct level;

// Whether the species is one of the fifteen role species.
bool is_mplayer(const permonst *ptr);
// A player-monster of species ptr at (x, y) of lev with its role's gear, the draws on stream;
// null for another species or when creation failed. A special one is a named champion.
monst *mk_mplayer(const permonst *ptr, struct level *lev, xchar x, xchar y, bool special,
                  enum rng stream);
// The special player-monster of species index pm; with dopet a companion comes with it.
monst *make_player_monster_at(int pm, struct level *lev, xchar x, xchar y, bool dopet,
                              enum rng stream);
// num random player-monsters on random squares of the current level.
void create_mplayers(int num, bool special);
// A hostile player-monster's answer to the hero's chat.
void mplayer_talk(monst *mon);
// One armour piece of type typ for a special player-monster, given to it.
void mk_mplayer_armor(monst *mon, int typ, enum rng stream);

#pragma once
// Stand-ins for monsters: generation, the quest texts, pets.

#include <cstdint>

#include "monst_types.h"
#include "obj_types.h"
#include "zandrel_types.h"

struct newgame_options;

void reset_rndmonst(int mndx);
void load_qtlist();
void makedog(const newgame_options *ngo);
void mnexto(monst *mtmp);
void dealloc_monst(monst *mtmp);
// Shows quest text message number msgnum.
void com_pager(int msgnum);

// Shops: whether the hero is in a shop whose keeper is inside it; the price owed for an
// unpaid object; whether a container holds goods with prices of their own.
bool in_attended_shop();
int32_t unpaid_cost(const obj *otmp);
bool has_priced_contents(const obj *otmp);

// Command handlers of monsters; until they land each takes no time and does nothing.
int dopay(const zd_cmd_arg *arg);
int dotalk(const zd_cmd_arg *arg);

struct obj;
struct level;
// A new zeroed monster with room for the name (the stand-in knows no extensions); m_id 1.
monst *newmonst(int extyp, int namelth);
// Frees an object with its contents, clearing the hero's references to it.
void obfree(obj *otmp, obj *merge);
// Removes and frees the level's dead monsters.
void dmonsfree(struct level *lev);
void restshk(monst *shk, bool ghostly);
void restpriest(monst *priest, bool ghostly);
void set_residency(monst *shk, bool zero_out);
void place_wsegs(monst *worm);
void unload_qtlist();

#pragma once
// Kicking: the "kick" command against monsters, objects, doors and furniture, gold that hits
// a monster, and the jolt that breaks a container's fragile contents.

#include "dungeon.h"
#include "zandrel_types.h"

struct monst;
struct obj;

int dokick(const zd_cmd_arg *arg);
// Gold thrown or kicked at mon; true when the monster kept it.
bool ghitm(monst *mon, struct obj *gold);
// The container at (x, y) was jolted: some of its fragile contents break.
void container_impact_dmg(struct obj *otmp, xchar x, xchar y);

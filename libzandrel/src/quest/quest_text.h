#pragma once
// The quest texts: the numbered messages of "quest.dat" shared by every role and those of the
// hero's role, delivered as message lines or as one text window; and which species and
// artifact make up the hero's quest.

#include "dungeon.h"
#include "obj_types.h"
#include "permonst.h"
#include "rng.h"

// Opens "quest.dat" and loads the common and the hero's role's message tables; a missing file
// or one that ends inside its class list is fatal, a damaged table is reported and left out.
// The tables of the archive's member are read once while the archive stays open.
void load_qtlist();
// Closes the file and forgets both tables.
void unload_qtlist();

// Delivers common message msgnum, or the hero's role's message msgnum.
void com_pager(int msgnum);
void qt_pager(int msgnum);

// typ 0: the quest artifact's number; MsLeader, MsNemesis, MsGuardian: that quest species.
int quest_info(int typ);
// Whether the object is the hero's quest artifact.
bool is_quest_artifact(const obj *otmp);
// A random quest enemy for the level, drawn on stream.
const permonst *qt_montype(const d_level *dlev, enum rng stream);

#pragma once
// Monster reactions to the hero and to the world: anger and peace, waking and revealing, and
// placing a monster next to the hero or near a square.

#include "monst_types.h"
#include "zandrel_types.h"

// The monster stops waiting for the hero; a peaceful one turns hostile, at a price in
// alignment, and angering the quest leader angers its guardians too.
void setmangry(monst *mtmp);
// Tameness cleared, peacefulness set from hostile; with adjust_malign the alignment value of
// a kill is recomputed.
void msethostility(monst *mtmp, bool hostile, bool adjust_malign);
// The town watch turns hostile; 0 when it has nobody on the level. Unless silent, the hero
// hears or sees it.
int angry_guards(bool silent);
void pacify_guards();

// The monster wakes; a peaceful one gets angry, a disguised one shows itself and, with
// force_detected, a hiding one comes out.
void wakeup(monst *mtmp, bool force_detected);
// Monsters within squared distance dist of (x, y) wake (every one for 0) and head there.
void wake_nearto(int x, int y, int dist);
// Monsters near the hero wake: farther for an intentional noise, nearer with stealth.
void wake_nearby(bool intentional);
// A disguised monster shows itself.
void seemimic(monst *mtmp);
// What a monster does on coming into the hero's sight: a shrieker shrieks.
void m_respond(monst *mtmp);
// A mimic disguised as an object, healed by the spell otyp, looks more vivid.
void mimic_hit_msg(monst *mtmp, int otyp);

// The monster is put next to the hero (the steed onto the hero's square).
void mnexto(monst *mtmp);
// The monster is put at (x, y) or as near as it may stand; with move_other a monster there is
// pushed aside first. True when it ended somewhere other than (x, y).
bool mnearto(monst *mtmp, xchar x, xchar y, bool move_other);

#pragma once
// Temple priests and roaming aligned priests and Angels: the priest of a temple, its name, its
// walk around the altar, the hero entering a temple and the sanctuary there, donations, an
// angered priest, and the room-bound step that shopkeepers share.

#include "dungeon.h"
#include "monst_types.h"
#include "you.h"
#include "zandrel_types.h"

struct level;
struct mkroom;
struct monst;
struct permonst;

// ---- Questions about priests and temples
// The priest extension of a record that is only read.
inline const epri *priest_ext(const monst *priest) { return EPRI(const_cast<monst *>(priest)); }
// The shrine and sanctum bits of the priest's altar while it is still an altar of the
// priest's god; 0 otherwise (and for a monster that tends no temple).
unsigned has_shrine(const monst *priest);
// (x, y) lies in the priest's temple, and that temple is on the hero's level.
bool histemple_at(const monst *priest, xchar x, xchar y);
// A temple priest standing in its temple, whose altar is still its shrine.
bool inhistemple(const monst *priest);
// The first room number in rooms whose room is a temple; 0 for none.
char temple_occupied(const char *rooms);
// The temple priest of room roomno standing in its temple; null for none.
monst *findpriest(char roomno);
// The priest's altar is of the hero's alignment.
bool p_coaligned(const monst *priest);
// Whether mon (or, when null, a creature at (x, y)) is kept out of the hero's sanctuary.
bool in_your_sanctuary(monst *mon, xchar x, xchar y);

// ---- Temple priests
// Makes the priest of temple sroom beside its altar at (sx, sy); a high priest with sanctum.
void priestini(struct level *lev, mkroom *sroom, int sx, int sy, bool sanctum);
// The title of a temple priest or minion, beginning with "the " (a per-turn text).
const char *priestname(const monst *priest, bool override_hallu);
// The priest's move around its altar: -1 outside its temple (it moves as any monster), -2
// when it died attacking, else move_special's result.
int pri_move(monst *priest);
// One step from (omx, omy) towards (ggx, ggy) (at random with appr 0), kept on room floor
// unless a shopkeeper is away from its shop; avoid keeps out of the hero's line. 1 when it
// moved, 0 when it stayed.
int move_special(monst *mtmp, bool in_his_shop, schar appr, bool uondoor, bool avoid, xchar omx,
                 xchar omy, xchar ggx, xchar ggy);
// The hero has just entered temple room roomno.
void intemple(int roomno);
// The hero chats with a priest: a donation, or the priest's anger.
void priest_talk(monst *priest);
// The priest of the temple the hero stands in wakes angry; a priest whose altar is gone or
// converted leaves its temple's service.
void angry_priest();
// Removes every temple priest whose temple is on another level than the hero's.
void clearpriests();
// After a bones level is restored the priest's temple is on the hero's level.
void restpriest(monst *priest, bool ghostly);

// ---- Roamers
// An aligned priest or Angel serving alignment at (x, y); null for any other species or when
// none could be made.
monst *mk_roamer(const permonst *ptr, aligntyp alignment, struct level *lev, xchar x, xchar y,
                 bool peaceful, int mmflags);
// A roamer serving another alignment than the hero's turns hostile.
void reset_hostility(monst *roamer);

#pragma once
// Names the player gives: to creatures, to single objects, to whole object types (and the
// "name" menu offering them all), the names kept inside creature and object records, and the
// random names and colour words other parts of the game use.

#include "obj_types.h"
#include "rng.h"
#include "zandrel_types.h"

struct monst;
struct level;

// ---- Commands (do_name.cpp); none takes game time
int do_naming(const zd_cmd_arg *arg);
int do_mname(const zd_cmd_arg *arg);
int do_oname(const zd_cmd_arg *arg);
int do_tname(const zd_cmd_arg *arg);
// Asks for and stores the player's name of object type otyp.
int docall_inner(const zd_cmd_arg *arg, int otyp);
// After an object revealed something: tells how to name its type and remembers the type as
// the one "recently broken".
void docall(obj *otmp);

// ---- Names inside the records (do_name_records.cpp). A name changing length replaces the
// record, so each returns the record to use from then on. Names are cut to 62 characters.
monst *christen_monst(monst *mtmp, const char *name);
obj *oname(obj *otmp, const char *name);
// A copy of otmp with room for the extension and the name, put in otmp's place; otmp is freed.
obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name);

// ---- Random names and colours (do_name_random.cpp)
// Perhaps gives a single new weapon a heroic name (drawn on stream).
obj *oname_random_weapon(obj *wpn, enum rng stream);
// Gives a watchman a watch name no other creature of its class on lev bears.
monst *namewatchman(monst *mon, struct level *lev);
const char *rndghostname();
// The name of the ghost of the Rogue tribute level.
const char *roguename();
// "<coyote> - <joke Latin name>".
const char *coyotename(const monst *mtmp);
// colorpref, or a silly colour while hallucinating (or when colorpref is null).
const char *hcolor(const char *colorpref);
// A colour word; always one main-stream draw.
const char *rndcolor();

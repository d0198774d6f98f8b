// Stand-ins for the hero's condition, vision and the map display.

#include "condition.h"

#include <iterator>

#include <algorithm>
#include <cstring>

#include "messages.h"
#include "objchain.h"
#include "rng.h"
#include "role.h"
#include "save.h"

int polymon(int, bool) { return 0; }

int domonability(const zd_cmd_arg *) { return 0; }

void rehumanize(int, const char *)
{
    u.umonnum = u.umonster;
    u.mh = u.mhmax = 0;
}

void polyself(bool) {}

void change_sex() { u.ufemale = !u.ufemale; }

void makespoilers() {}

const char *mbodypart(const monst *, int part) { return body_part(part); }

// ---- Body parts, dragon skin and luck as objects use them

// Every form is a humanoid's.
const char *body_part(int part)
{
    static const char *const humanoid_parts[] = {
        "arm",  "eye",   "face",  "finger", "fingertip", "foot", "hand",    "handed",
        "head", "leg",   "light headed",    "neck",      "spine", "toe",    "hair",
        "blood", "lung", "nose",  "stomach", "hide",     "limbs", "skin",   "body"};
    static_assert(std::size(humanoid_parts) == 23);
    return part >= 0 && part < 23 ? humanoid_parts[part] : "body";
}

// The hero never takes a dragon form in the stand-in game.
obj *uskin() { return nullptr; }

void set_uasmon() { youmonst.data = &mons[u.umonnum]; }

void ugolemeffects(int, int) {}

const char *oneattack(const attack *attk)
{
    if (!attk->aatyp && !attk->adtyp && !attk->damn && !attk->damd)
        return nullptr;
    return msgprintf("%dd%d attack", int(attk->damn), int(attk->damd));
}

bool touched_monster(int mnum)
{
    return (mnum == PM_COCKATRICE || mnum == PM_CHICKATRICE) &&
           !u_have_property(STONE_RES, any_reason, false);
}


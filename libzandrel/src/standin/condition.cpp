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

int do_mname(const zd_cmd_arg *) { return 0; }

int do_naming(const zd_cmd_arg *) { return 0; }

int do_oname(const zd_cmd_arg *) { return 0; }

int do_tname(const zd_cmd_arg *) { return 0; }

int domonability(const zd_cmd_arg *) { return 0; }

obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name)
{
    obj *fresh = newobj(oextra_size + oname_size, otmp);
    fresh->oxlth = int16_t(oextra_size);
    fresh->onamelth = oname_size;
    if (oextra_size)
        std::memcpy(obj_extra(fresh), oextra_src, size_t(oextra_size));
    if (oname_size)
        std::memcpy(obj_extra(fresh) + oextra_size, name, size_t(oname_size));
    replace_object(otmp, fresh);
    for (obj *content = fresh->cobj; content; content = content->nobj)
        content->ocontainer = fresh;
    for (obj *&tracked : u.utracked)
        if (tracked == otmp)
            tracked = fresh;
    otmp->cobj = nullptr;
    otmp->timed = 0;
    otmp->lamplit = 0;
    dealloc_obj(otmp);
    return fresh;
}

void rehumanize(int, const char *)
{
    u.umonnum = u.umonster;
    u.mh = u.mhmax = 0;
}

void polyself(bool) {}

void you_were() {}

void show_conduct(int) {}

void makespoilers() {}

void enlightenment(int) {}

void unspoilered_intrinsics() {}

const char *mbodypart(const monst *, int part) { return body_part(part); }

monst *christen_monst(monst *mtmp, const char *) { return mtmp; }

const char *roguename()
{
    static const char *const names[] = {"Ossian", "Tamsin", "Corvel"};
    return names[rn2(3)];
}

// ---- Names, body parts, dragon skin and luck as objects use them

obj *oname(obj *otmp, const char *name)
{
    constexpr size_t longest = 62;
    size_t len = std::min(std::strlen(name), longest);
    char buf[longest + 1];
    std::memcpy(buf, name, len);
    buf[len] = '\0';
    return realloc_obj(otmp, otmp->oxlth, obj_extra(otmp), len ? int(len) + 1 : 0, buf);
}

// The stand-in makes up no names.
obj *oname_random_weapon(obj *otmp, enum rng) { return otmp; }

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

void were_change(monst *) {}

void set_uasmon() { youmonst.data = &mons[u.umonnum]; }

const char *hcolor(const char *colour) { return colour; }
void docall(obj *) {}

monst *namewatchman(monst *mtmp) { return mtmp; }

const char *rndghostname() { return ""; }

void ugolemeffects(int, int) {}

const char *coyotename(const monst *mtmp)
{
    return x_monnam(mtmp, MNAM_ART_NONE, nullptr, 0, true);
}

const char *oneattack(const attack *attk)
{
    if (!attk->aatyp && !attk->adtyp && !attk->damn && !attk->damd)
        return nullptr;
    return msgprintf("%dd%d attack", int(attk->damn), int(attk->damd));
}

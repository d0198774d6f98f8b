// Names kept inside creature and object records. The name follows the record's extension in
// the same allocation, so a name of another length means a new record in the old one's place.

#include "do_name.h"

#include <algorithm>
#include <cstring>

#include "artifact.h"
#include "checkpoint.h"
#include "gamestate.h"
#include "invent.h"
#include "light.h"
#include "mon.h"
#include "mon_death.h"
#include "monst_types.h"
#include "objchain.h"
#include "timer.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr size_t longest_name = max_monst_name - 1;  // 62 characters and the terminator

// name cut to the longest a record keeps.
struct cut_name {
    explicit cut_name(const char *name)
    {
        const size_t len = std::min(std::strlen(name), longest_name);
        std::memcpy(text, name, len);
        text[len] = '\0';
    }
    // The bytes the record needs for it: 0 for an empty name.
    int size() const { return text[0] ? int(std::strlen(text)) + 1 : 0; }
    char text[longest_name + 1];
};

// Every pointer the game keeps to a single object, moved from old to fresh.
void retarget_object(obj *old, obj *fresh)
{
    for (obj *content = fresh->cobj; content; content = content->nobj)
        content->ocontainer = fresh;
    old->cobj = nullptr;
    if (old->timed)
        obj_move_timers(old, fresh);
    if (old->lamplit)
        obj_move_light_source(old, fresh);
    for (obj *&tracked : u.utracked)
        if (tracked == old)
            tracked = fresh;
    for (obj *&tracked : turnstate.tracked)
        if (tracked == old)
            tracked = fresh;
}

bool is_second_weapon(const obj *otmp) { return otmp->owornmask & slot_bit(os_swapwep); }

}  // namespace

obj *realloc_obj(obj *otmp, int oextra_size, const void *oextra_src, int oname_size,
                 const char *name)
{
    obj *fresh = newobj(oextra_size + oname_size, otmp);
    fresh->timed = 0;  // counted again as the timers and light move over
    fresh->lamplit = 0;
    fresh->oxlth = int16_t(oextra_size);
    fresh->onamelth = oname_size;
    if (oextra_size)
        std::memcpy(obj_extra(fresh), oextra_src, size_t(oextra_size));
    else
        fresh->oattached = 0;
    if (oname_size)
        std::memcpy(obj_extra(fresh) + oextra_size, name, size_t(oname_size));
    // The copy already carries the worn-slot bits, which are read off the inventory chain.
    replace_object(otmp, fresh);
    retarget_object(otmp, fresh);
    otmp->owornmask = 0;
    dealloc_obj(otmp);
    return fresh;
}

obj *oname(obj *otmp, const char *name)
{
    const cut_name wanted(name);
    if (otmp->oartifact || (wanted.size() && exist_artifact(otmp->otyp, wanted.text)))
        return otmp;
    if (!wanted.size() && !otmp->onamelth)
        return otmp;
    if (wanted.size() != otmp->onamelth)
        otmp = realloc_obj(otmp, otmp->oxlth, obj_extra(otmp), wanted.size(), wanted.text);
    else
        std::memcpy(obj_extra(otmp) + otmp->oxlth, wanted.text, size_t(wanted.size()));
    if (wanted.size())
        mark_artifact_extant(otmp, wanted.text, true);
    if (otmp->oartifact && is_second_weapon(otmp))
        untwoweapon();
    if (otmp->where == OBJ_INVENT)
        update_inventory();
    return otmp;
}

monst *christen_monst(monst *mtmp, const char *name)
{
    const cut_name wanted(name);
    const int size = wanted.size();
    if (size == mtmp->mnamelth) {
        if (size)
            std::memcpy(monst_name(mtmp), wanted.text, size_t(size));
        return mtmp;
    }
    monst *fresh = newmonst(mtmp->mxtyp, size);
    if (fresh->mxlth != mtmp->mxlth)
        panic("christen_monst: extension of %d bytes, kind %d", int(mtmp->mxlth), int(mtmp->mxtyp));
    std::memcpy(fresh, mtmp, sizeof(monst) + size_t(mtmp->mxlth));
    fresh->mnamelth = uint8_t(size);
    if (size)
        std::memcpy(monst_name(fresh), wanted.text, size_t(size));
    replmon(mtmp, fresh);
    return fresh;
}

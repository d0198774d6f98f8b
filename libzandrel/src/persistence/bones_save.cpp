// Writing a bones file: the slot checks, the file itself, and objects losing the names and
// knowledge that only this game gave them (and getting them back when a bones level loads).

#include "bones.h"

#include <cstring>

#include <unistd.h>

#include "artifact.h"
#include "dungeon.h"
#include "files.h"
#include "gamestate.h"
#include "memfile.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prompts.h"
#include "quest_text.h"
#include "save.h"
#include "timer.h"
#include "version.h"

namespace {

// Builds the image of the current level in memory and stores it under a bones identifier, keeping
// the file only when it was written whole; bones_slot_free tells beforehand whether that
// identifier may be used. Object chains pass through resetobjs in one of two directions: before a
// save they lose what only this game knew, and after a load each artifact is either registered
// here or made ordinary.
bool always_keeps_name(const obj *o)
{
    return o->otyp == STATUE || (o->otyp == CORPSE && o->corpsenm >= PM_LONG_WORM_TAIL);
}

// An artifact this game already has, or a quest artifact, becomes an ordinary object; its name
// goes too, since it would still bear the artifact's. Otherwise it is marked extant, so that later
// checks find it.
void restore_artifact(obj *o)
{
    if (!o->oartifact)
        return;
    if (!always_keeps_name(o) &&
        (exist_artifact(o->otyp, obj_name(o)) || is_quest_artifact(o))) {
        o->oartifact = 0;
        o->onamelth = 0;
    } else {
        mark_artifact_extant(o, obj_name(o), true);
    }
}

// The invocation items and the Amulet become their ordinary look-alikes.
void demote_by_type(obj *o)
{
    switch (o->otyp) {
    case SLIME_MOLD:
        keep_fruit(o->spe);
        break;
    case EGG:
        o->spe = 0;
        break;
    case TIN:
        // The sign is tested first because corpsenm indexes mons.
        if (o->corpsenm >= 0 && (mons[o->corpsenm].geno & G_UNIQ))
            o->corpsenm = NON_PM;
        break;
    case AMULET_OF_ZADUZI:
        o->otyp = FAKE_AMULET_OF_ZADUZI;
        curse(o);
        break;
    case CANDELABRUM_OF_INVOCATION:
        if (o->lamplit)
            end_burn(o, true);
        o->otyp = WAX_CANDLE;
        o->age = 50;
        // Here spe counts the attached candles: with 7 the object becomes a stack of 7, with 0
        // quan stays as it was. The weight follows from the new type and quantity, so it is worked
        // out after both.
        o->quan = o->spe > 0 ? o->spe : o->quan;
        o->spe = 0;
        o->owt = uint32_t(weight(o));
        curse(o);
        break;
    case BELL_OF_OPENING:
        o->otyp = BELL;
        curse(o);
        break;
    case SPE_BOOK_OF_THE_DEAD:
        o->otyp = SPE_BLANK_PAPER;
        curse(o);
        break;
    default:
        break;
    }
}

void forget_for_bones(obj *o)
{
    if (!o->oartifact && !always_keeps_name(o))
        o->onamelth = 0;
    if (objects[o->otyp].oc_uses_known)
        o->known = 0;
    o->dknown = o->bknown = o->rknown = 0;
    o->no_charge = 0;
    o->invlet = 0;
    o->was_thrown = o->was_dropped = 0;
    // Comes last, so that the tests above still see the original type.
    demote_by_type(o);
}

}  // namespace

// A second call for the same fruit changes nothing: for fid 3 the first turns -3 into 3, and then
// no -3 is left.
void keep_fruit(int32_t fid)
{
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        if (f->fid == -fid)
            f->fid = fid;
}

void write_bones_file(const char *id)
{
    const char *reason = "unknown reason";
    const int fd = create_bonesfile(id, &reason);
    if (fd < 0) {
        if (flags.debug)
            pline(msgc_saveload, "%s", reason);
        else
            paniclog("savebones", reason);
        return;
    }
    memfile mf;
    mnew(&mf, nullptr);
    store_version(&mf);
    const size_t length = std::strlen(id) + 1;
    mwrite8(&mf, int8_t(length));
    mwrite(&mf, id, length);
    savefruitchn(&mf);
    update_mlstmv();
    savelev(&mf, ledger_no(&u.uz));
    const bool written = store_mf(fd, &mf);
    close(fd);
    if (written) {
        commit_bonesfile(id);
        return;
    }
    // A part of a level must never become a bones file that another game loads.
    discard_bonesfile();
    if (flags.debug)
        pline(msgc_saveload, "Cannot write bones id %s.", id);
    else
        paniclog("savebones", "cannot write the bones file");
}

bool bones_slot_free(const char *id)
{
    const int fd = open_bonesfile(id);
    if (fd < 0)
        return true;
    close(fd);
    if (!flags.debug || yn_function("Bones file already exists.  Replace it?", ynchars, 'n') != 'y')
        return false;
    // The old file goes only after a "y" in debug mode; if it cannot be deleted, the slot counts
    // as taken.
    if (delete_bonesfile(id))
        return true;
    pline(msgc_saveload, "Cannot unlink old bones.");
    return false;
}

void resetobjs(obj *chain, bool restore)
{
    for (obj *o = chain; o; o = o->nobj) {
        if (o->cobj)
            resetobjs(o->cobj, restore);
        if (restore)
            restore_artifact(o);
        else
            forget_for_bones(o);
    }
}

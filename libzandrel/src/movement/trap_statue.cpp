// Statues that come to life: a statue trap's monster, a statue that would have shattered and
// a statue turned back to flesh.

#include "trap.h"

#include "display.h"
#include "do_name.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "revive.h"
#include "role.h"
#include "steal_inv.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"

namespace {

// Bits of a statue's spe.
constexpr int statue_historic = 0x1, statue_male = 0x2, statue_female = 0x4;
// The shape-changer kind of a doppelganger (monst::cham).
constexpr unsigned cham_doppelganger = 2;

void set_reason(int *fail_reason, int reason)
{
    if (fail_reason)
        *fail_reason = reason;
}

// A statue that keeps the traits of the monster it was comes back as that monster.
monst *rebuild_from_traits(obj *statue, xchar x, xchar y)
{
    coord cc{x, y};
    monst *mon = montraits(statue, &cc);
    // A pet restored from its traits comes back tame, so wary_dog is run on it here; a tame minion
    // skips that step.
    if (mon && mon->mtame && !mon->isminion)
        wary_dog(mon, true);
    return mon;
}

// A unique statue or a quest guardian turned to flesh is really a doppelganger that takes
// the statue's shape.
monst *doppelganger_posing_as(const permonst *mptr, xchar x, xchar y)
{
    monst *mon = makemon(&mons[PM_DOPPELGANGER], level, x, y,
                         MKMON_EMPTY_HANDED | MKMON_UNCOUNTED | MKMON_NEARBY_OK);
    // makemon may fail or give a monster without the doppelganger kind, so the statue's shape is
    // put on only after both are checked.
    if (mon && mon->cham == cham_doppelganger)
        newcham(mon, mptr, false, false);
    return mon;
}

// A new monster of the statue's species, or null with *reason set.
monst *monster_of_species(const obj *statue, xchar x, xchar y, statue_animation cause, int *reason)
{
    const bool to_flesh = cause == cause_stone_to_flesh;
    const permonst *mptr = &mons[statue->corpsenm];
    // The swap comes before the unique and guardian tests, so for a golem those look at the flesh
    // golem and not at the statue's own species.
    if (mptr->mlet == McGolem && to_flesh)
        mptr = &mons[PM_FLESH_GOLEM];
    const bool unique = mptr->geno & G_UNIQ;
    // This reason is the one that lets activate_statue_trap go on to the next statue of the pile.
    if (unique && !to_flesh) {
        *reason = species_is_unique;
        return nullptr;
    }
    // A unique species gets this far only when turned to flesh. A quest guardian's statue gives a
    // real guardian when it shatters, but a doppelganger when turned to flesh.
    monst *mon = to_flesh && (unique || mptr->msound == MsGuardian)
                     ? doppelganger_posing_as(mptr, x, y)
                     : makemon(mptr, level, x, y,
                               MKMON_EMPTY_HANDED | (to_flesh ? MKMON_NEARBY_OK : 0));
    if (!mon)
        *reason = no_monster_made;
    return mon;
}

// The statue's contents go to the monster made from it.
void hand_statue_contents(obj *statue, monst *mon)
{
    // Taking the item out moves cobj on to the next one, which is what ends the loop.
    while (obj *item = statue->cobj) {
        obj_extract_self(item);
        mpickobj(mon, item);
    }
}

const char *statue_name(obj *statue)
{
    // The name lies behind oxlth bytes of other extra data: with oxlth 40 it starts 40 bytes past
    // obj_extra.
    return statue->onamelth ? reinterpret_cast<const char *>(obj_extra(statue) + statue->oxlth)
                            : nullptr;
}

bool is_nonliving_species(const permonst *ptr)
{
    return ptr->mlet == McGolem || ptr->mlet == McVortex || (ptr->mflags2 & FlUndead) ||
           ptr == &mons[PM_MANES];
}

void statue_comes_to_life_message(obj *statue, monst *mon, xchar x, xchar y, statue_animation cause,
                                  bool historic)
{
    // A monster that the hero can't sense leaves only a vanished statue, hence "disappears" here
    // and "something" below.
    const bool sensed = msensem(&youmonst, mon) & ordinary_senses;
    const char *verb = !sensed                          ? "disappears"
                       : is_nonliving_species(mon->data) ? "moves"
                                                         : "comes to life";
    bool guilty_message = false;
    // The hero's own square is tested before the shattering, so a statue that shatters there gets
    // this plainer line.
    if (x == u.ux && y == u.uy && cause != cause_stone_to_flesh) {
        pline(msgc_substitute, "The statue %s!", verb);
        guilty_message = true;
    } else if (cause == cause_stone_to_flesh) {
        pline(msgc_actionok, "%s %s!", msgupcasefirst(the(xname(statue))), verb);
        guilty_message = true;
    } else if (cause == cause_shatter) {
        pline(msgc_substitute, "Instead of shattering, the statue suddenly %s!", verb);
    } else {
        pline(msgc_youdiscover, "You find %s posing as a statue.",
              sensed ? a_monnam(mon) : "something");
        action_interrupted();
    }
    if (guilty_message && historic) {
        pline(msgc_alignbad, "You feel guilty that the historic statue is now gone.");
        // The caller's historic flag already demands an archeologist acting on the hero's own
        // move, so no role test is needed here.
        u.ualign.record--;
    }
}

}  // namespace

monst *animate_statue(obj *statue, xchar x, xchar y, statue_animation cause, int *fail_reason)
{
    const bool historic = urole.malenum == PM_ARCHEOLOGIST && !flags.mon_moving &&
                          (statue->spe & statue_historic);
    // Rebuilding from traits sets no reason of its own, so this default stands when it fails.
    int reason = no_monster_made;
    monst *mon = get_mtraits(statue, false) ? rebuild_from_traits(statue, x, y)
                                            : monster_of_species(statue, x, y, cause, &reason);
    // A failure returns before the statue is emptied or deleted, so the caller can still follow
    // its nexthere link.
    if (!mon) {
        set_reason(fail_reason, reason);
        return nullptr;
    }
    if (statue->owornmask)
        remove_worn_item(statue, true);
    if (statue->spe & statue_male)
        mon->female = 0;
    else if (statue->spe & statue_female)
        mon->female = 1;
    // christen_monst hands back the monster to use from here on, so the steps below must work with
    // the new pointer.
    if (const char *name = statue_name(statue))
        mon = christen_monst(mon, name);
    // The contents come before m_dowear, so that the monster can put on armour that was inside the
    // statue.
    hand_statue_contents(statue, mon);
    m_dowear(mon, true);
    statue_comes_to_life_message(statue, mon, x, y, cause, historic);
    // The message above still reads the statue's name, so the deletion has to follow it.
    delobj(statue);
    if (mon->m_ap_type)
        seemimic(mon);
    else
        mon->mundetected = 0;
    mon->msleeping = 0;
    if (cause != cause_stone_to_flesh)
        msethostility(mon, true, true);
    // A hero hiding under the statue loses the cover if nothing else lies there; the test works
    // only once the statue is gone.
    if (x == u.ux && y == u.uy && (youmonst.data->mflags1 & FlConceal) && !level->objects[x][y])
        u.uundetected = 0;
    set_reason(fail_reason, animation_succeeded);
    return mon;
}

monst *activate_statue_trap(trap *ttmp, xchar x, xchar y, bool shatter)
{
    obj *statue = sobj_at(STATUE, level, x, y);
    // The trap goes whether or not a statue wakes, so callers must not use ttmp after this call.
    deltrap(level, ttmp);
    monst *mon = nullptr;
    while (statue) {
        int reason = animation_succeeded;
        mon = animate_statue(statue, x, y, shatter ? cause_shatter : cause_statue_trap, &reason);
        // Only a unique species passes the turn on. With a traitless unique statue above a newt's,
        // the first call fails and the second wakes the newt; any other failure ends the search.
        if (mon || reason != species_is_unique)
            break;
        do
            statue = statue->nexthere;
        while (statue && statue->otyp != STATUE);
    }
    if (hero_is_blind())
        feel_location(x, y);
    else
        newsym(x, y);
    return mon;
}

// Leaving play: death without a corpse, vanishing, life-saving, detaching a dead record from
// its level, and the record operations that death and renaming share (unlinking, replacing,
// releasing a held hero). Corpses and kills live in mon_death_corpse.cpp and
// mon_death_kill.cpp.

#include "mon_death.h"

#include "ball.h"
#include "checkpoint.h"
#include "combat_msg.h"
#include "display.h"
#include "dog.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "history.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "quest_prog.h"
#include "ride.h"
#include "rng.h"
#include "shk.h"
#include "steal_inv.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "vault.h"
#include "vision.h"
#include "wizard.h"
#include "worm.h"
#include "worn.h"

#include <iterator>

namespace {

constexpr int dismount_generic = 0;

bool on_map(const monst *mon) { return isok_position(mon->mx, mon->my); }

bool hero_sees_square_of(const monst *mon)
{
    return mon->dlevel == level && on_map(mon) && cansee(mon->mx, mon->my);
}

bool hero_spots(const monst *mon) { return msensem(&youmonst, mon) != 0; }

msg_channel pet_or_neutral(const monst *mon) { return mon->mtame ? msgc_petneutral : msgc_monneutral; }

// The dead are counted in their natural form.
void revert_to_natural_form(monst *mon)
{
    static constexpr int16_t cham_species[] = {NON_PM, PM_CHAMELEON, PM_DOPPELGANGER,
                                               PM_SANDESTIN};
    if (mon->cham > 0 && int(mon->cham) < int(std::size(cham_species))) {
        set_mon_data(mon, &mons[cham_species[mon->cham]], -1);
        return;
    }
    switch (monsndx(mon->data)) {
    case PM_WEREJACKAL: set_mon_data(mon, &mons[PM_HUMAN_WEREJACKAL], -1); break;
    case PM_WEREWOLF: set_mon_data(mon, &mons[PM_HUMAN_WEREWOLF], -1); break;
    case PM_WERERAT: set_mon_data(mon, &mons[PM_HUMAN_WERERAT], -1); break;
    default: break;
    }
}

// A dead Keystone Kop may come back, at the down stairs or anywhere.
void kop_returns(const monst *kop)
{
    struct level *lev = kop->dlevel;
    switch (rn2(5)) {
    case 0:
        if (stairway_exists(lev->dnstair))
            makemon(kop->data, lev, lev->dnstair.sx, lev->dnstair.sy, 0);
        break;
    case 1: makemon(kop->data, lev, mu_unknown_x, mu_unknown_y, 0); break;
    default: break;
    }
}

// The amulet is spent: off the neck and out of the inventory.
void use_up_amulet(monst *mon, obj *amulet)
{
    mon_unwear(mon, amulet);
    m_useup(mon, amulet);
}

bool cannot_be_lifesaved(const permonst *ptr)
{
    return ptr->mlet == McGolem || ptr->mlet == McVortex || ptr == &mons[PM_MANES] ||
           (ptr->mflags2 & FlUndead);
}

void lifesave_messages(monst *mtmp)
{
    pline(combat_msgc(mtmp, nullptr, cr_hit), "But wait...  %s medallion begins to glow!",
          s_suffix(Monnam(mtmp)));
    discover_object(AMULET_OF_LIFE_SAVING, true, true, false);
    const msg_channel msgc = pet_or_neutral(mtmp);
    if (attacktype(mtmp->data, AtExplode) || attacktype(mtmp->data, AtSuicideExplode))
        pline(msgc, "%s reconstitutes!", Monnam(mtmp));
    else if (hero_spots(mtmp))
        pline(msgc, "%s looks much better!", Monnam(mtmp));
    else
        pline(msgc, "%s seems much better!", Monnam(mtmp));
    pline(msgc, "The medallion crumbles to dust!");
}

}  // namespace

obj *mlifesaver(monst *mon)
{
    if (cannot_be_lifesaved(mon->data))
        return nullptr;
    obj *amulet = which_armor(mon, os_amul);
    return amulet && amulet->otyp == AMULET_OF_LIFE_SAVING ? amulet : nullptr;
}

void lifesaved_monster(monst *mtmp)
{
    if (obj *amulet = mlifesaver(mtmp)) {
        const bool seen = hero_sees_square_of(mtmp);
        if (seen)
            lifesave_messages(mtmp);
        use_up_amulet(mtmp, amulet);
        mtmp->mfrozen = 0;
        mtmp->mcanmove = 1;
        mtmp->mslowed = 0;
        if (mtmp->mtame && !mtmp->isminion)
            wary_dog(mtmp, false);
        if (mtmp->mhpmax <= 0)
            mtmp->mhpmax = 10;
        mtmp->mhp = mtmp->mhpmax;
        if (!(mvitals[monsndx(mtmp->data)].mvflags & MV_GENOCIDED))
            return;
        if (seen)
            pline(mtmp->mtame ? msgc_petfatal : msgc_monneutral,
                  "Unfortunately %s is still genocided...", mon_nam(mtmp));
    }
    mtmp->deadmonster = 1;
    mtmp->mhp = 0;
}

void mondead(monst *mtmp)
{
    const bool perceived = hero_spots(mtmp);
    if (mtmp->isgd && !grddead(mtmp))
        return;
    lifesaved_monster(mtmp);
    if (!mtmp->deadmonster)
        return;
    if (mtmp == u.usteed)
        dismount_steed(dismount_generic);
    const permonst *form_at_death = mtmp->data;
    revert_to_natural_form(mtmp);
    const int mndx = monsndx(mtmp->data);
    if (mvitals[mndx].died < 255)
        mvitals[mndx].died++;
    livelog_unique_monster(mtmp);
    if (mtmp->m_id == u.quest_status.leader_m_id)
        u.quest_status.leader_is_dead = 1;
    if (mtmp->data->mlet == McKop)
        kop_returns(mtmp);
    if (perceived && mtmp->dlevel == level && on_map(mtmp))
        level->locations[mtmp->mx][mtmp->my].mem_invis = 0;
    if (mtmp->iswiz)
        wizdead();
    if (mtmp->data->msound == MsNemesis)
        nemdead();
    m_detach(mtmp, form_at_death);
}

void mongone(monst *mdef)
{
    if (mdef == u.usteed)
        dismount_steed(dismount_generic);
    mdef->deadmonster = 1;
    mdef->mhp = 0;
    mdrop_special_objs(mdef);
    discard_minvent(mdef);
    m_detach(mdef, mdef->data);
}

void m_detach(monst *mtmp, const permonst *mptr)
{
    struct level *lev = mtmp->dlevel;
    if (mtmp->mleashed)
        m_unleash(mtmp, false);
    mtmp->mtrapped = 0;
    mtmp->mhp = 0;
    const int x = mtmp->mx, y = mtmp->my;
    // A record parked off the map (a vault guard between visits) has no square to drop on.
    if (on_map(mtmp)) {
        relobj(mtmp, false, false);
        if (lev->monsters[x][y] == mtmp)
            lev->monsters[x][y] = nullptr;
        // A mimic's door or boulder hid the square; what else lies there may still block.
        if (lev == level)
            recheck_sight_block(x, y);
    } else {
        discard_minvent(mtmp);
    }
    if (emitted_light_radius(mptr))
        del_light_source(lev, LS_MONSTER, mtmp);
    if (lev == level && on_map(mtmp))
        newsym(x, y);
    if (mtmp == u.ustuck)
        unstuck(mtmp);
    if (on_map(mtmp))
        fill_pit(lev, x, y);
    if (mtmp->isshk)
        shkgone(mtmp);
    if (mtmp->wormno)
        wormgone(mtmp);
    if (!mtmp->deadmonster) {
        impossible("Monster detached without dying?");
        mtmp->deadmonster = 1;
    }
    lev->flags.purge_monsters++;
}

void relmon(monst *mon)
{
    struct level *lev = mon->dlevel;
    if (!lev || !lev->monlist)
        panic("relmon: no level->monlist available.");
    if (on_map(mon) && lev->monsters[mon->mx][mon->my] == mon)
        lev->monsters[mon->mx][mon->my] = nullptr;
    monst **link = &lev->monlist;
    while (*link && *link != mon)
        link = &(*link)->nmon;
    if (!*link)
        panic("relmon: mon not in list.");
    if (nmtmp == mon)
        nmtmp = mon->nmon;
    *link = mon->nmon;
}

void replmon(monst *mtmp, monst *mtmp2)
{
    for (obj *o = mtmp2->minvent; o; o = o->nobj)
        o->ocarry = mtmp2;
    mtmp->minvent = nullptr;
    struct level *lev = mtmp2->dlevel;
    if (on_map(mtmp) && lev->monsters[mtmp->mx][mtmp->my] == mtmp)
        lev->monsters[mtmp->mx][mtmp->my] = nullptr;
    // The old record stays in the list, just before the new one, as a dead one does: whoever
    // still holds it (its own turn, an attack on it) finds it gone, and the purge of the dead
    // frees it once the monsters have moved.
    mtmp2->nmon = mtmp->nmon;
    mtmp->nmon = mtmp2;
    mtmp->deadmonster = 1;
    mtmp->mhp = 0;
    lev->flags.purge_monsters++;
    if (mtmp != u.usteed && on_map(mtmp2))
        place_monster(mtmp2, mtmp2->mx, mtmp2->my);
    if (mtmp2->wormno)
        place_wsegs(mtmp2);
    if (const int radius = emitted_light_radius(mtmp2->data)) {
        del_light_source(lev, LS_MONSTER, mtmp);
        new_light_source(lev, mtmp2->mx, mtmp2->my, radius, LS_MONSTER, mtmp2);
    }
    if (u.ustuck == mtmp)
        u.ustuck = mtmp2;
    if (u.usteed == mtmp)
        u.usteed = mtmp2;
    if (mtmp->isshk)
        replshk(mtmp, mtmp2);
}

void unstuck(monst *mtmp)
{
    if (u.ustuck != mtmp)
        return;
    if (u.uswallow) {
        u_on_newpos(mtmp->mx, mtmp->my);
        u.uswldtim = 0;
        u.uswallow = 0;
        // Lay ball and chain down afresh at the hero: the ball may be in flight, thrown at
        // the engulfer that this release ends.
        if (is_punished()) {
            unplacebc();
            placebc();
        }
        turnstate.vision_full_recalc = 1;
        doredraw();
    }
    u.ustuck = nullptr;
}

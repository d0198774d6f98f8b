// Monsters that change level: migration to another level and the followers that leave with
// the hero. Arrival and the catch-up of elapsed time are in migrate_arrive.cpp.

#include "migrate.h"

#include "display.h"
#include "dog.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "shk.h"
#include "terrain.h"
#include "worm.h"

namespace {

// A migrating worm keeps at most this many tail segments.
constexpr int max_kept_segments = 31;

bool on_map(const monst *mon) { return mon->mx < map_cols; }

// What leaving a level does to any monster: its shop, its tail and its goods.
void detach_from_level(monst *mtmp)
{
    if (mtmp->isshk)
        set_residency(mtmp, true);
    // The tail must be counted before wormgone removes it.
    int segments = 0;
    if (mtmp->wormno) {
        segments = count_wsegs(mtmp);
        wormgone(mtmp);
        if (segments > max_kept_segments)
            segments = max_kept_segments;
    }
    for (obj *o = mtmp->minvent; o; o = o->nobj) {
        if (o->cobj)
            picked_container(o);
        o->no_charge = 0;
    }
    // Square and level are saved before relmon takes the monster off, for the redraw that follows.
    const xchar ox = mtmp->mx, oy = mtmp->my;
    struct level *from = mtmp->dlevel;
    relmon(mtmp);
    if (from == level && on_map(mtmp))
        newsym(ox, oy);
    // While the monster is between levels, wormno holds its number of tail segments, not a worm
    // index. A worm of 40 segments travels with 31, and link_onto_level builds the new tail from
    // that count.
    mtmp->wormno = uint8_t(segments);
}

bool wants_to_follow(const monst *mtmp, bool hero_has_amulet)
{
    // The steed goes even when it is asleep or cannot move.
    if (mtmp == u.usteed)
        return true;
    // With the Amulet in the hero's hands, a monster marked iswiz follows from any distance;
    // others must be next to the hero.
    const bool follower = (monnear(mtmp, u.ux, u.uy) && levl_follower(mtmp)) ||
                          (hero_has_amulet && mtmp->iswiz);
    return follower && mtmp->mcanmove && !mtmp->msleeping &&
           !(mtmp->mstrategy & MSTRAT_WAIT_HERO);
}

// Why a monster that wants to follow stays behind, with the reason told; false when it goes.
bool kept_back(monst *mtmp, bool pets_only)
{
    const bool spotted = hero_spots(mtmp);
    const char *why = nullptr;
    if (mon_has_amulet(mtmp))
        why = "%s seems very disoriented for a moment.";
    else if (!pets_only && mtmp->mtame && mtmp->meating)
        why = "%s is still eating.";
    else if (!pets_only && mtmp->mtame && mtmp->mtrapped)
        why = "%s is still trapped.";
    if (!why)
        return false;
    // An unseen monster stays behind just the same, only without a message.
    if (spotted)
        pline(msgc_petfatal, why, Monnam(mtmp));
    return true;
}

const char *capital_pronoun(const monst *mtmp)
{
    if (mtmp->data->mflags1 & FlHumanoid)
        return mtmp->female ? "Her" : "His";
    return "Its";
}

void leave_with_hero(monst *mtmp)
{
    // Has to come first, since it still needs the real square for the redraw.
    detach_from_level(mtmp);
    mtmp->mx = mu_unknown_x;
    mtmp->my = mu_unknown_y;
    mtmp->mlstmv = moves;
    mtmp->nmon = turnstate.migrating_pets;
    turnstate.migrating_pets = mtmp;
}

}  // namespace

void migrate_to_level(monst *mtmp, xchar tolev, xchar xyloc, const coord *cc)
{
    // Saved now because the coordinates are overwritten at the end, while the tower test and the
    // default arrival square need them.
    const xchar ox = mtmp->mx, oy = mtmp->my;
    if (mtmp->mleashed) {
        mtmp->mtame--;
        m_unleash(mtmp, true);
    }
    // A holder or engulfer that leaves lets the hero go here, where he stays.
    unstuck(mtmp);
    detach_from_level(mtmp);
    mtmp->nmon = migrating_mons;
    migrating_mons = mtmp;
    mtmp->dlevel = nullptr;

    const d_level dest{ledger_to_dnum(tolev), ledger_to_dlev(tolev)};
    // Bit 0x1 marks a move to a shallower level, as from depth 10 to 8; bit 0x2 marks a start
    // inside the tower.
    mtmp->xyflags = depth(&dest) < depth(&u.uz) ? 0x1 : 0;
    if (In_W_tower(ox, oy, &u.uz))
        mtmp->xyflags |= 0x2;
    mtmp->mlstmv = moves;
    mtmp->xlocale = uint8_t(cc ? cc->x : ox);
    mtmp->ylocale = uint8_t(cc ? cc->y : oy);
    mtmp->xyloc = uint8_t(xyloc);
    // Until arrival mux and muy hold the destination's dungeon and level, which losedogs compares
    // with the hero's; mon_arrive then clears them.
    mtmp->mux = dest.dnum;
    mtmp->muy = dest.dlevel;
    mtmp->mx = mu_unknown_x;
    mtmp->my = mu_unknown_y;
}

void keepdogs(bool pets_only)
{
    const bool hero_has_amulet = carrying(AMULET_OF_ZADUZI) != nullptr;
    monst *next;
    for (monst *mtmp = level->monlist; mtmp; mtmp = next) {
        // Read ahead, because a monster that leaves has its nmon relinked into another list.
        next = mtmp->nmon;
        if (mtmp->deadmonster || (pets_only && !mtmp->mtame))
            continue;
        if (wants_to_follow(mtmp, hero_has_amulet)) {
            // The steed leaves whatever kept_back answers.
            if (!kept_back(mtmp, pets_only) || mtmp == u.usteed) {
                leave_with_hero(mtmp);
                continue;
            }
            if (mtmp->mleashed) {
                pline(msgc_petwarning, "%s leash suddenly comes loose.", capital_pronoun(mtmp));
                m_unleash(mtmp, false);
            }
        } else if (mtmp->iswiz) {
            // The destination is the level being left, so this monster waits on the migrating list
            // and reappears on its own square when the hero returns. It needs u.uz to be still the
            // old level.
            migrate_to_level(mtmp, ledger_no(&u.uz), ARRIVE_EXACT_XY, nullptr);
        } else if (mtmp->mleashed) {
            pline(msgc_petfatal, "%s leash goes slack.", s_suffix(Monnam(mtmp)));
            m_unleash(mtmp, false);
        }
    }
}

void losedogs()
{
    while (monst *mtmp = turnstate.migrating_pets) {
        // Unlinked before the call, as arrival overwrites nmon with the level's own list.
        turnstate.migrating_pets = mtmp->nmon;
        mon_arrive(mtmp, true);
    }
    // Followers have been placed by now, so they get first choice of the squares near the hero.
    // From here u.uz must already name the new level.
    monst **link = &migrating_mons;
    while (monst *mtmp = *link) {
        if (mtmp->mux == u.uz.dnum && mtmp->muy == u.uz.dlevel) {
            *link = mtmp->nmon;
            mon_arrive(mtmp, false);
        } else {
            // The link moves on only past a monster that stays; after a removal it already points
            // at the next one.
            link = &mtmp->nmon;
        }
    }
}

void update_mlstmv()
{
    // Missed turns are counted from mlstmv, so a stale value would age a monster for turns it did
    // live through.
    for (monst *mtmp = level->monlist; mtmp; mtmp = mtmp->nmon)
        if (!mtmp->deadmonster)
            mtmp->mlstmv = moves;
}

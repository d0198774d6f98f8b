// Monster reactions to the hero: anger and peace, the town watch, waking and revealing, and
// putting a monster next to the hero or near a square.

#include "mon_react.h"

#include "attrib.h"
#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "gaze.h"
#include "growl.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_ability.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_react_internal.h"
#include "mondata.h"
#include "monst_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop_internal.h"
#include "rng.h"
#include "role.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "turnloop.h"
#include "vision.h"
#include "worm.h"

#include <algorithm>

namespace {

// The squared distance that reaches every square of the map.
constexpr int whole_map_dist = 6682;
// The voice of a shrieker.
constexpr int shriek_sound = 15;

// Left squared, with no root taken, so callers compare it with squared reaches.
int sq_dist(int x0, int y0, int x1, int y1) { return (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1); }

bool is_watch(const monst *mon)
{
    return mon->data == &mons[PM_WATCHMAN] || mon->data == &mons[PM_WATCH_CAPTAIN];
}

bool hero_hallucinating() { return u_have_property(HALLUC, any_reason, false) != 0; }

// The alignment cost of angering the monster: a temple priest weighs by its god.
int anger_alignment_cost(monst *mtmp)
{
    // The result is added to the hero's alignment. An ordinary monster costs 1 and a priest of the
    // hero's own god 5, while a priest of another god, or one without a record, brings a gain of
    // 2.
    if (!mtmp->ispriest)
        return -1;
    const epri *pri = EPRI(mtmp);
    return pri && pri->shralign == u.ualign.type ? -5 : 2;
}

// Angering the quest leader turns its guardians against the hero as well.
void anger_quest_guardians()
{
    const int guard = urole.guardnum;
    // The species number is checked before it is used as an index into mons.
    if (guard < 0 || guard >= num_species)
        return;
    int seen = 0;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || mon->data != &mons[guard] || !mon->mpeaceful)
            continue;
        // Hostility is set directly instead of through anger_peaceful, so the hero pays no
        // alignment for each guardian and gets one message for them all.
        msethostility(mon, true, true);
        if (hero_spots_mon(mon))
            seen++;
    }
    // By now the guardians are angry; only the news of it is withheld, when none was spotted or
    // the hero's senses cannot name them.
    if (!seen || hero_hallucinating())
        return;
    const char *name = mons[guard].mname;
    pline(msgc_npcanger, "The %s appear%s to be angry too...",
          seen == 1 ? name : makeplural(name), seen == 1 ? "s" : "");
}

// A peaceful non-tame monster turns hostile, with its price in alignment and its outburst.
void anger_peaceful(monst *mtmp)
{
    // This makes the call repeatable: once the monster is hostile, a second blow costs no more
    // alignment and prints nothing. Tame monsters are left as they are.
    if (mtmp->mtame || !mtmp->mpeaceful)
        return;
    msethostility(mtmp, true, true);
    adjalign(anger_alignment_cost(mtmp));
    // The outburst needs a line of sight on the hero's level; the hostility and its price above do
    // not.
    if (couldsee(mtmp->mx, mtmp->my) && on_hero_level(mtmp)) {
        if ((mtmp->data->mflags1 & FlHumanoid) || mtmp->isshk || mtmp->isgd)
            pline((mtmp->data->mflags2 & FlPeaceful) ? msgc_npcanger : msgc_alignbad,
                  "%s gets angry!", Monnam(mtmp));
        else if (flags.verbose)
            growl(mtmp);
    }
    // Limited to the hero's own doing: a leader angered while monsters move does not take the
    // guardians along.
    if (!flags.mon_moving && mtmp->data == &pm_leader)
        anger_quest_guardians();
}

// The counts overlap: a guard who was asleep in plain view is both woken and near or seen.
struct watch_count {
    int woken = 0, near = 0, seen = 0;
};

void report_angry_guards(const watch_count &c)
{
    if (c.woken)
        pline(msgc_levelsound, "The guard%s wake%s up!", c.woken > 1 ? "s" : "",
              c.woken == 1 ? "s" : "");
    // One message covers the rest: the whistle when no guard was in view, otherwise the near ones
    // before the approaching ones.
    if (!c.near && !c.seen)
        You_hear(msgc_npcanger, "the shrill sound of a guard's whistle.");
    else if (c.near)
        pline(msgc_npcanger, "The guard%s get%s angry!", c.near > 1 ? "s" : "",
              c.near == 1 ? "s" : "");
    else if (!u_have_property(BLINDED, any_reason, false))
        pline(msgc_npcanger, "You see %sangry guard%s approaching!", c.seen == 1 ? "an " : "",
              c.seen > 1 ? "s" : "");
}

// Takes the monster (its whole body for a long worm) off the level's grid.
void lift_monster(monst *mtmp)
{
    if (mtmp->wormno)
        remove_worm(mtmp);
    else if (level->monsters[mtmp->mx][mtmp->my] == mtmp)
        level->monsters[mtmp->mx][mtmp->my] = nullptr;
}

// Puts a monster that was lifted off the map near (x, y), or anywhere when nothing is near.
void place_near(monst *mtmp, xchar x, xchar y)
{
    coord cc;
    // Widens the search step by step: the square itself, then an ordinary free square nearby, then
    // one with boulders ignored and diggable spots allowed. The game stops only if all three fail.
    if (goodpos(level, x, y, mtmp, 0)) {
        cc.x = x;
        cc.y = y;
    } else if (!enexto(&cc, level, x, y, mtmp->data) &&
               !enexto_core(&cc, level, x, y, mtmp->data, GP_IGNORE_BOULDERS | GP_ALLOW_DIGGABLE)) {
        panic("Nowhere to place '%s' (at (%d, %d), wanted (%d, %d))", mon_nam(mtmp), mtmp->mx,
              mtmp->my, x, y);
    }
    rloc_to(mtmp, cc.x, cc.y, level);
}

}  // namespace

void msethostility(monst *mtmp, bool hostile, bool adjust_malign)
{
    // Tameness is lost in both directions, so a pet that is pacified ends up peaceful and no
    // longer a pet.
    mtmp->mtame = 0;
    mtmp->mpeaceful = !hostile;
    // A monster on another level or without a valid square has nothing to redraw.
    if (on_hero_level(mtmp) && isok_position(mtmp->mx, mtmp->my))
        newsym(mtmp->mx, mtmp->my);
    // Comes last, once the new mood is in place.
    if (adjust_malign)
        set_malign(mtmp);
}

void setmangry(monst *mtmp)
{
    // Done outside anger_peaceful because that returns at once for a monster that is already
    // hostile, which must stop waiting as well.
    mtmp->mstrategy &= ~MSTRAT_WAIT_MASK;
    anger_peaceful(mtmp);
}

int angry_guards(bool silent)
{
    watch_count c;
    bool any = false;
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster || !is_watch(mon) || !mon->mpeaceful)
            continue;
        any = true;
        // Read before the guard is woken and freed below; afterwards mcanmove would be 1 for
        // everyone.
        if (hero_sees_mon(mon) && mon->mcanmove) {
            if (sq_dist(mon->mx, mon->my, u.ux, u.uy) == 2)
                c.near++;
            else
                c.seen++;
        }
        if (mon->msleeping || mon->mfrozen) {
            c.woken++;
            mon->msleeping = 0;
            mon->mfrozen = 0;
        }
        mon->mcanmove = 1;
        msethostility(mon, true, true);
    }
    if (!any)
        return 0;
    // Silence suppresses the report alone; the guards have turned and the result is still 1.
    if (!silent)
        report_angry_guards(c);
    return 1;
}

void pacify_guards()
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && is_watch(mon))
            msethostility(mon, false, true);
}

// Rouses the monster completely: waiting, eating and sleeping end first, then a peaceful one is
// angered, and last its cover is dropped. A disguise falls in any case, while one merely hidden
// comes out only if force_detected is set and it is not the monsters' turn to move.
void wakeup(monst *mtmp, bool force_detected)
{
    mtmp->mstrategy &= ~MSTRAT_WAIT_MASK;
    mtmp->meating = 0;
    mtmp->msleeping = 0;
    anger_peaceful(mtmp);
    if (mtmp->m_ap_type) {
        seemimic(mtmp);
    } else if (force_detected && !flags.mon_moving && mtmp->mundetected) {
        mtmp->mundetected = 0;
        if (on_hero_level(mtmp))
            newsym(mtmp->mx, mtmp->my);
    }
}

void wake_nearto(int x, int y, int dist)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        // A dist of 0 means no limit. With 49, a monster 5 columns and 4 rows away (41) is reached
        // and one 7 columns away (49) is not.
        if (mon->deadmonster || (dist && sq_dist(mon->mx, mon->my, x, y) >= dist))
            continue;
        mon->msleeping = 0;
        // A waiting monster wakes but keeps its strategy; the others, even those already awake,
        // are sent towards the noise.
        if (!(mon->mstrategy & MSTRAT_WAIT_MASK))
            // The old square goes with the old goal: or-ed together they name no square.
            mon->mstrategy = (mon->mstrategy & ~(MSTRAT_GOAL_MASK | MSTRAT_SQUARE_MASK)) |
                             mstrat_goal(MSTRAT_GOAL_GROUND, x, y);
    }
}

void wake_nearby(bool intentional)
{
    // Keeps the divisor below from being zero.
    const int lev = std::max<int>(1, u.ulevel);
    int dist;
    if (u_have_property(AGGRAVATE_MONSTER, any_reason, false))
        dist = whole_map_dist;
    else if (intentional)
        dist = lev * 20;
    else
        dist = 300 / (lev * (get_stealth(&youmonst) + 1));
    wake_nearto(u.ux, u.uy, dist);
}

void seemimic(monst *mtmp)
{
    // Must be worked out before the disguise is cleared, since it tells whether the false door or
    // boulder was blocking the view.
    const bool blocked_sight =
        (mtmp->m_ap_type == M_AP_FURNITURE &&
         (mtmp->mappearance == S_vcdoor || mtmp->mappearance == S_hcdoor)) ||
        (mtmp->m_ap_type == M_AP_OBJECT && mtmp->mappearance == BOULDER);
    mtmp->m_ap_type = M_AP_NOTHING;
    mtmp->mappearance = 0;
    if (!on_hero_level(mtmp))
        return;
    // Sight is reopened only if nothing real on the square, such as its terrain, still blocks it.
    if (blocked_sight && !does_block(level, mtmp->mx, mtmp->my))
        unblock_point(mtmp->mx, mtmp->my);
    newsym(mtmp->mx, mtmp->my);
}

void m_respond(monst *mtmp)
{
    if (mtmp->data->msound == shriek_sound) {
        // Hearing decides the message and the interruption alone; the summoning and the
        // aggravation follow for a deaf hero too.
        if (canhear()) {
            pline(msgc_levelsound, "%s shrieks.", Monnam(mtmp));
            action_interrupted();
        }
        if (!rn2(10)) {
            // Together the two draws bring a purple worm once in 130 shrieks; in the other
            // summonings no species is named.
            const permonst *ptr = !rn2(13) ? &mons[PM_PURPLE_WORM] : nullptr;
            makemon(ptr, level, mu_unknown_x, mu_unknown_y, 0);
        }
        aggravate();
    }
    // Only the first gaze among her attacks is used, however many there are.
    if (mtmp->data == &mons[PM_MEDUSA])
        for (const attack &a : mtmp->data->mattk)
            if (a.aatyp == AtGaze) {
                gazemu(mtmp, &a);
                break;
            }
}

void mimic_hit_msg(monst *mtmp, int otyp)
{
    const unsigned shown = mtmp->mappearance;
    // The bound protects the lookup in objects below, and a disguise as furniture is turned away
    // because its number is no object type.
    if (mtmp->m_ap_type != M_AP_OBJECT || shown >= unsigned(num_object_types) ||
        (otyp != SPE_HEALING && otyp != SPE_EXTRA_HEALING))
        return;
    pline(msgc_monneutral, "%s seems a more vivid %s than before.",
          The(simple_typename(int(shown))), c_obj_colors[objects[shown].oc_color & 15]);
}

void mnexto(monst *mtmp)
{
    // The steed shares the hero's square, so its coordinates are brought into line and no free
    // square is sought.
    if (mtmp == u.usteed) {
        mtmp->mx = u.ux;
        mtmp->my = u.uy;
        return;
    }
    coord cc;
    // If no square is found the monster stays where it was, and the caller is not told.
    if (enexto(&cc, level, u.ux, u.uy, mtmp->data))
        rloc_to(mtmp, cc.x, cc.y, level);
}

bool mnearto(monst *mtmp, xchar x, xchar y, bool move_other)
{
    // Already in place: nothing moves, not even with move_other set.
    if (mtmp->mx == x && mtmp->my == y && on_hero_level(mtmp))
        return false;
    monst *other = nullptr;
    if (move_other && isok_position(x, y)) {
        other = level->monsters[x][y];
        // The occupant leaves the grid first, or the square would count as taken and mtmp would
        // land beside it. A buried one stays, as does mtmp itself if the square is already its
        // own.
        if (other && other != mtmp && !other->mburied)
            lift_monster(other);
        else
            other = nullptr;
    }
    place_near(mtmp, x, y);
    // Comes second, so that mtmp has the first claim to the square and the lifted occupant takes
    // what is free nearby. Leaving this out would strand it off the grid.
    if (other)
        place_near(other, x, y);
    // True means that mtmp ended up somewhere other than the square asked for.
    return mtmp->mx != x || mtmp->my != y;
}

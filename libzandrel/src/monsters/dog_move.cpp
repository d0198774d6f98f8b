// The pet's movement step up to the choice of a goal: hunger and starvation, dropping,
// eating and picking up what lies under it, the goal itself, conflict and item use. The
// step toward the goal is in dog_step.cpp.

#include "dog.h"

#include <cstdlib>

#include "display.h"
#include "dog_internal.h"
#include "dungeon.h"
#include "gamestate.h"
#include "growl.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "muse.h"
#include "muse_internal.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "steal_inv.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon_mon.h"
#include "worn.h"
#include "zap.h"

namespace {

// Values of weapon_check: pick_up tests for the first and stores the second before it calls
// mon_wield_item.
constexpr xchar need_weapon = 1, need_hth_weapon = 3;
// How far from the pet it looks for things to eat or fetch.
constexpr int search_range = 5;

// Never below 1, so the result can serve as the bound of rn2; for the least eager pet rn2(1) is
// then 0 every time.
int apport_of(const edog *e) { return e->apport > 0 ? e->apport : 1; }

bool is_hungry(const edog *e) { return e->hungrytime < moves; }

// The best meal of the pet's pack: a lower class and more nutrition than the last choice.
obj *best_meal_in_pack(monst *mtmp)
{
    obj *best = nullptr;
    // These starting limits shut out PETFOOD_APPORT and every higher class, but let a meal of zero
    // nutrition qualify. The result is null when nothing fits.
    int best_class = PETFOOD_APPORT;
    int32_t best_nutrit = -1;
    for (obj *o = mtmp->minvent; o; o = o->nobj) {
        const int k = dogfood(mtmp, o);
        const int32_t n = dog_nutrition_value(mtmp, o, false);
        if (k < best_class && n > best_nutrit) {
            best = o;
            best_class = k;
            best_nutrit = n;
        }
    }
    return best;
}

void starvation_death_notice(monst *mtmp)
{
    if (mtmp->mleashed && mtmp != u.usteed)
        pline(msgc_petfatal, "Your leash goes slack.");
    else if (cansee(mtmp->mx, mtmp->my))
        pline(msgc_petfatal, "%s starves.", Monnam(mtmp));
    else
        pline(msgc_petfatal, "You feel %s for a moment.",
              hero_has_property(HALLUC) ? "bummed" : "sad");
}

// 2 when the pet starved to death.
int starve(monst *mtmp, edog *e)
{
    // With hungrytime 1000 nothing happens through turn 1500. After that an unfed pet is weakened
    // once, and from turn 1751 on a pet already weakened dies.
    if (moves <= e->hungrytime + 500)
        return 0;
    // A species with none of the FlOmnivore bits does not starve. Moving hungrytime to 500 turns
    // ahead keeps this branch quiet for the next 1000 turns.
    if (!(mtmp->data->mflags1 & FlOmnivore)) {
        e->hungrytime = moves + 500;
        return 0;
    }
    // A nonzero penalty marks a pet already weakened, so the maximum is cut only once. A maximum
    // of 30 becomes 10, with a penalty of 20.
    if (!e->mhpmax_penalty) {
        mtmp->mconf = 1;
        const int32_t reduced = mtmp->mhpmax / 3;
        e->mhpmax_penalty = mtmp->mhpmax - reduced;
        mtmp->mhpmax = reduced;
        if (mtmp->mhp > mtmp->mhpmax)
            mtmp->mhp = mtmp->mhpmax;
        // A maximum of 1 or 2 is divided down to 0, which leaves no hit points: the pet skips the
        // warning and falls through to its death below.
        if (mtmp->mhp > 0) {
            if (cansee(mtmp->mx, mtmp->my))
                pline(msgc_petfatal, "%s is confused from hunger.", Monnam(mtmp));
            else if (couldsee(mtmp->mx, mtmp->my))
                beg(mtmp);
            else
                pline(msgc_petfatal, "You feel worried about %s.", y_monnam(mtmp));
            action_interrupted();
            return 0;
        }
    } else if (moves <= e->hungrytime + 750 && mtmp->mhp > 0) {
        return 0;
    }
    starvation_death_notice(mtmp);
    mondied(mtmp);
    return 2;
}

// A hungry pet eats from its pack before starvation is weighed; starve runs only when there was no
// meal to take. The result is 2 when the pet died, else 0, and a meal taken here does not cost it
// the rest of its move.
int dog_hunger(monst *mtmp, edog *e)
{
    if (is_hungry(e) && mtmp->minvent) {
        if (obj *meal = best_meal_in_pack(mtmp)) {
            // A wielded meal is unwielded first, or mw would go on pointing at an object that has
            // left the pack.
            if (meal == mtmp->mw)
                setmnotwielded(mtmp, meal);
            obj_extract_self(meal);
            place_object(meal, mtmp->dlevel, mtmp->mx, mtmp->my);
            return dog_eat(mtmp, meal, mtmp->mx, mtmp->my, false) == 2 ? 2 : 0;
        }
    }
    return starve(mtmp, e);
}

bool nofetch_class(const obj *o)
{
    return o->oclass == OCLASS_LARGE_STONE || o->oclass == OCLASS_BALL ||
           o->oclass == OCLASS_CHAIN;
}

void pick_up(monst *mtmp, obj *o)
{
    if (cansee(mtmp->mx, mtmp->my) && flags.verbose)
        pline(msgc_petneutral, "%s picks up %s.", Monnam(mtmp), distant_name(o, full_name));
    // The level's objects and a monster's pack are both chained through nobj, so the object must
    // leave one list before it joins the other.
    obj_extract_self(o);
    mpickobj(mtmp, o);
    // As for any monster picking something up: the square no longer shows it.
    newsym(mtmp->mx, mtmp->my);
    if (attacktype(mtmp->data, AtWeapon) && mtmp->weapon_check == need_weapon) {
        mtmp->weapon_check = need_hth_weapon;
        mon_wield_item(mtmp);
    }
    m_dowear(mtmp, false);
}

// Dropping, eating or picking up: 2 when it died, 1 when it ate (and moves no more), else 0.
int dog_invent(pet_turn &t)
{
    monst *mtmp = t.mtmp;
    edog *e = t.e;
    const int apport = apport_of(e);
    // At udist 1, an apport of 10 drops 55% of the time: the first test fails with chance 1/2 *
    // 9/10, and the last roll is sure. An apport of 1 passes the first test outright and then
    // drops 1 time in 10.
    if (t.droppable && !(rn2(t.udist + 1) && rn2(apport)) && rn2(10) < apport) {
        // Redrawn even under a visible pet: the square shows what lies beneath a monster too.
        relobj(mtmp, true, true);
        if (e->apport > 1)
            e->apport--;
        e->dropdist = uint32_t(t.udist);
        e->droptime = moves;
    }
    // Read after the drop, so this may be something the pet has just let go. droppable keeps its
    // earlier value, which stops the pet from eating it here, or from taking it back unless
    // could_use_item approves.
    obj *o = mtmp->dlevel->objects[mtmp->mx][mtmp->my];
    if (!o || nofetch_class(o))
        return 0;
    const int k = dogfood(mtmp, o);
    const bool reachable = could_reach_item(mtmp, o->ox, o->oy);
    const bool wants_to_eat =
        k <= PETFOOD_CARRION || (k == PETFOOD_ACCEPTABLE && e->mhpmax_penalty);
    if (!t.droppable && wants_to_eat && reachable && e->hungrytime < moves + 3000)
        return dog_eat(mtmp, o, mtmp->mx, mtmp->my, false) == 2 ? 2 : 1;
    // A usable item needs no roll. Otherwise an apport of 10 passes rn2(20) <= 12 in 13 cases of
    // 20, and an apport of 0 in 3 of 20. rn2(t.udist) needs a udist of at least 1, which dog_move
    // and steed_check see to.
    if (can_carry(mtmp, o) && !o->cursed && reachable &&
        (could_use_item(mtmp, o) ||
         (!t.droppable && rn2(20) <= e->apport + 2 && (rn2(t.udist) || !rn2(apport)))))
        pick_up(mtmp, o);
    return 0;
}

bool cursed_object_at(const struct level *lev, int x, int y)
{
    for (const obj *o = lev->objects[x][y]; o; o = o->nexthere)
        if (o->cursed)
            return true;
    return false;
}

// Considers one object within reach as the pet's goal.
void consider_goal(pet_turn &t, obj *o, bool in_masters_sight)
{
    monst *mtmp = t.mtmp;
    const int k = dogfood(mtmp, o);
    // gtyp starts at PETFOOD_NEUTRAL and can only move to a lower class, so anything worse than
    // the goal in hand is dropped at once.
    if (k > t.gtyp || k == PETFOOD_NEUTRAL)
        return;
    // One cursed object spoils the whole square, even for a good item lying beside it; only a
    // starving pet after food disregards it.
    if (cursed_object_at(mtmp->dlevel, o->ox, o->oy) &&
        !(pet_starving(mtmp) && k <= PETFOOD_ACCEPTABLE))
        return;
    if (!could_reach_item(mtmp, o->ox, o->oy) ||
        !can_reach_location(mtmp, mtmp->mx, mtmp->my, o->ox, o->oy))
        return;
    if (k <= PETFOOD_ACCEPTABLE) {
        // A lower class wins whatever the distance; within one class the nearer object wins, and
        // on a tie the one found first stays.
        if (k < t.gtyp || dist2(o->ox, o->oy, mtmp->mx, mtmp->my) <
                              dist2(t.gx, t.gy, mtmp->mx, mtmp->my)) {
            t.gx = o->ox;
            t.gy = o->oy;
            t.gtyp = k;
        }
        return;
    }
    const struct level *lev = mtmp->dlevel;
    auto lit = [lev](int x, int y) { return lev->locations[x][y].lit != 0; };
    // gtyp must still be PETFOOD_NEUTRAL, so the first object worth fetching in list order is kept
    // until a lower class turns up. The light test fails only when the pet stands in light and the
    // hero in the dark.
    if (t.gtyp == PETFOOD_NEUTRAL && in_masters_sight && !t.droppable &&
        could_use_item(mtmp, o) && (!lit(mtmp->mx, mtmp->my) || lit(u.ux, u.uy)) &&
        (k == PETFOOD_PEOPLE ||
         (mtmp->mcansee && clear_path(mtmp->mx, mtmp->my, o->ox, o->oy, nullptr))) &&
        can_carry(mtmp, o)) {
        t.gx = o->ox;
        t.gy = o->oy;
        t.gtyp = PETFOOD_APPORT;
    }
}

bool carries_treat_for(monst *mtmp)
{
    for (obj *o = invent; o; o = o->nobj)
        if (dogfood(mtmp, o) == PETFOOD_TREAT)
            return true;
    return false;
}

// The hero as the goal; false when the pet stays put next to a hero who already moved.
bool follow_the_hero(pet_turn &t)
{
    monst *mtmp = t.mtmp;
    t.gx = u.ux;
    t.gy = u.uy;
    t.gtyp = PETFOOD_APPORT;
    if (t.after && t.udist <= 4)
        return false;
    // The starting attitude: approach from beyond two diagonal squares (2*2 + 2*2 = 8), else shun
    // the hero when fleeing and wander when not. The tests below can still raise it to 1, even for
    // a fleeing pet.
    t.appr = t.udist > 8 ? 1 : mtmp->mflee ? -1 : 0;
    if (t.udist > 1) {
        if (level->locations[u.ux][u.uy].typ < ROOM) {
            t.appr = 1;
            return true;
        }
        if (!rn2(4) || t.whappr || (t.droppable && rn2(apport_of(t.e))))
            t.appr = 1;
    }
    // Asked only at 0, so a treat does not draw a pet that is fleeing.
    if (!t.appr && carries_treat_for(mtmp))
        t.appr = 1;
    return true;
}

// The goal of the step; false when the pet stays put (dog_move returns 0).
bool dog_goal(pet_turn &t)
{
    monst *mtmp = t.mtmp;
    const int omx = mtmp->mx, omy = mtmp->my;
    // A minion has no edog, which follow_the_hero reads, so it must stay out of the other branch.
    // A leashed pet looks at no objects either.
    if (!t.e || mtmp->mleashed) {
        t.gx = u.ux;
        t.gy = u.uy;
        t.gtyp = PETFOOD_APPORT;
        t.appr = 1;
    } else {
        t.gx = xchar(omx);
        t.gy = xchar(omy);
        t.gtyp = PETFOOD_NEUTRAL;
        const bool in_masters_sight = couldsee(omx, omy);
        for (obj *o = mtmp->dlevel->objlist; o; o = o->nobj)
            if (std::abs(o->ox - omx) <= search_range && std::abs(o->oy - omy) <= search_range)
                consider_goal(t, o, in_masters_sight);
        const bool food_goal = t.gtyp == PETFOOD_CARRION || t.gtyp == PETFOOD_ACCEPTABLE;
        // Lesser food does not hold a pet before its hungrytime: the hero replaces it as the goal.
        // A treat or an object to fetch stays the goal.
        if (t.gtyp == PETFOOD_NEUTRAL || (food_goal && moves < t.e->hungrytime)) {
            if (!follow_the_hero(t))
                return false;
        } else {
            t.appr = 1;
        }
    }
    // With appr 0 all squares score alike in choose_step, so a confused pet wanders; this cancels
    // even the 1 set for a leashed pet.
    if (mtmp->mconf)
        t.appr = 0;
    // A hero out of the line of sight cannot be the goal; the place stored in the pet's strategy,
    // or else its own square, takes over.
    if (t.gx == u.ux && t.gy == u.uy && !couldsee(omx, omy)) {
        if (mtmp->mstrategy & MSTRAT_PLACE_MASK) {
            t.gx = xchar(mstrat_goal_x(mtmp->mstrategy));
            t.gy = xchar(mstrat_goal_y(mtmp->mstrategy));
        } else {
            t.gx = xchar(omx);
            t.gy = xchar(omy);
        }
    }
    return true;
}

// A minion under conflict leaves and sends Angels in its place.
void minion_rebukes(monst *mtmp)
{
    if (msensem(&youmonst, mtmp) & ordinary_senses)
        pline(msgc_npcvoice, "%s rebukes you, saying:", Monnam(mtmp));
    verbalize(msgc_petfatal, "Since you desire conflict, have some more!");
    mongone(mtmp);
    // One to four Angels; when enexto finds no square for one, that one is left out.
    for (int n = rn2(4) + 1; n > 0; n--) {
        coord cc;
        if (enexto(&cc, level, u.ux, u.uy, &mons[PM_ANGEL]))
            mk_roamer(&mons[PM_ANGEL], u.ualign.type, level, cc.x, cc.y, false, 0);
    }
}

bool has_ranged_attack(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    return attacktype(ptr, AtBreath) || attacktype(ptr, AtGaze) || attacktype(ptr, AtSpit) ||
           (attacktype(ptr, AtWeapon) && select_rwep(mtmp));
}

// Item use and ranged attacks: -1 when the pet goes on, else dog_move's result.
int use_items(monst *mtmp)
{
    int used = -1;
    musable m;
    if (find_offensive(mtmp, m))
        used = use_offensive(mtmp, m);
    else if (find_defensive(mtmp, m))
        used = use_defensive(mtmp, m);
    else if (find_misc(mtmp, m))
        used = use_misc(mtmp, m);
    // Translates the item code's result into dog_move's: 1 becomes 2, the pet's death, and 2
    // becomes 1, a spent move. A 0 falls through and lets the pet take its step, but without a
    // ranged attack.
    if (used == 1)
        return 2;
    if (used == 2)
        return 1;
    if (used >= 0 || mtmp->mlstmv == moves || !has_ranged_attack(mtmp))
        return -1;
    monst *target = mfind_target(mtmp, false);
    if (!target)
        return -1;
    return (mattackm(mtmp, target) & 0x4) ? 2 : 1;
}

// The bits go to mfndpos by way of dog_step. SQ_TRAPS admits trapped squares as candidates, and
// choose_step then decides whether the pet risks them.
uint32_t movement_permissions(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    uint32_t allow = SQ_SANCTUARY | SQ_SCARY | SQ_TRAPS;
    if (ptr->mflags1 & FlWallwalk)
        allow |= SQ_WALL | SQ_BOULDER;
    if (passes_bars(ptr))
        allow |= SQ_BARS;
    if (ptr->mflags2 & FlRockThrow)
        allow |= SQ_BOULDER;
    return allow;
}

// Doors and digging, once the conflict and item decisions are made.
uint32_t door_and_dig_permissions(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    uint32_t allow = 0;
    if (!(ptr->mflags1 & FlNoHands) && ptr->msize != MzTiny) {
        allow |= SQ_OPEN_DOOR;
        // A key unlocks doors; it does not break them down.
        if (carries_type(mtmp, SKELETON_KEY))
            allow |= SQ_UNLOCK_DOOR;
    }
    if (ptr->mflags2 & FlGiant)
        allow |= SQ_BUST_DOOR;
    if ((ptr->mflags1 & FlTunnel) && !on_rogue_level())
        allow |= SQ_DIG;
    return allow;
}

// The steed's step 2: it may throw the hero; -1 when the step goes on.
int steed_check(pet_turn &t)
{
    monst *mtmp = t.mtmp;
    if ((hero_has_property(CONFLICT) || hero_has_property(STORMPRONE)) &&
        !resist(mtmp, OCLASS_RING, 0, 0)) {
        dismount_steed(2);
        return 1;
    }
    // A steed shares the hero's square, so its real distance is 0, while dog_invent needs at least
    // 1 as a bound for rn2.
    t.udist = 1;
    return -1;
}

}  // namespace

// Returns 0 when the pet did not move, 1 when it moved or spent its turn, and 2 when it is gone.
// After a 2 mtmp must not be used, so every step that can kill the pet is checked before the next
// one begins.
int dog_move(monst *mtmp, int after)
{
    pet_turn t{};
    t.mtmp = mtmp;
    t.e = mtmp->isminion ? nullptr : EDOG(mtmp);
    t.after = after != 0;
    if (t.e && dog_hunger(mtmp, t.e) == 2)
        return 2;
    t.udist = dist_to_hero(mtmp->mx, mtmp->my);
    if (mtmp == u.usteed) {
        if (const int r = steed_check(t); r >= 0)
            return r;
    } else if (t.udist == 0) {
        return 0;
    }
    if (t.e) {
        t.droppable = DROPPABLES(mtmp) != nullptr;
        if (mtmp->mcanmove && !mtmp->msleeping) {
            const int r = dog_invent(t);
            if (r == 2)
                return 2;
            if (r == 1)
                return dog_stays(t);
        }
        // A whistle blown on turn 100 counts through turn 104.
        t.whappr = moves - t.e->whistletime < 5;
    }
    // A steed goes through hunger, dropping and eating like other pets, but gets no goal and takes
    // no step of its own here.
    if (mtmp == u.usteed)
        return 0;
    if (!dog_goal(t))
        return 0;
    t.allowflags = movement_permissions(mtmp);
    if (conflict_in_force() && !resist(mtmp, OCLASS_RING, 0, 0)) {
        if (mtmp->isminion) {
            minion_rebukes(mtmp);
            return 2;
        }
        // With these bits mfndpos also offers occupied squares; choose_step and take_step turn
        // them into attacks.
        t.allowflags |= SQ_HERO | SQ_MONSTER;
    }
    if (const int r = use_items(mtmp); r >= 0)
        return r;
    t.allowflags |= door_and_dig_permissions(mtmp);
    return dog_step(t);
}

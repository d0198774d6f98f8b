// Riding: which monsters take a saddle and can be ridden, saddling, mounting, galloping and
// the steed's wake-ups. Getting off is in ride_dismount.cpp.

#include "ride.h"

#include <string_view>

#include "apply_stethoscope.h"
#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "cmd.h"
#include "detect_internal.h"
#include "display.h"
#include "dothrow_internal.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "prop_internal.h"
#include "rng.h"
#include "role.h"
#include "steal_inv.h"
#include "teleport.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Classes that can be saddled: quadrupeds, horses and unicorns, angelic beings, centaurs,
// dragons, gryphons and the jabberwock.
constexpr monster_class steeds[] = {McQuadruped, McUnicorn, McAngel, McCentaur, McDragon,
                                    McJabberwock};

bool hero_is_knight() { return urole.malenum == PM_KNIGHT; }

bool is_steed_class(int mlet)
{
    for (monster_class c : steeds)
        if (c == mlet)
            return true;
    return false;
}

// Eyes count as floating by their class, whether or not they carry the flight flag.
bool flies_or_floats(const permonst *ptr) { return (ptr->mflags1 & FlFly) || ptr->mlet == McEye; }

bool greasy_or_clumsy()
{
    return hero_has(CONFUSION) || hero_has(FUMBLING) || hero_has(GLIB);
}

// Goes by the item's description, not its type, so whichever gloves or boots look like riding gear
// qualify. A missing item or description gives false.
bool riding_gear(const obj *o)
{
    const char *descr = o ? obj_descr[objects[o->otyp].oc_descr_idx].oc_descr : nullptr;
    return descr && std::string_view(descr).starts_with("riding ");
}

// A percentage that is not clamped: saddle_monster compares it with rn2(100), so 0 or less cannot
// succeed and 100 or more cannot fail. With dexterity 14, charisma 10, tameness 10, level 5 and
// basic skill it is 14 + 5 + 20 + 100 = 139.
int saddling_chance(const monst *mon, const obj *saddle)
{
    int chance = acurr(A_DEX) + acurr(A_CHA) / 2 + 2 * mon->mtame;
    // Tameness decides the sign: a pet adds 20 per hero level, while a wild monster adds 5 per
    // hero level and takes off 10 per level of its own.
    chance += mon->mtame ? 20 * u.ulevel : 5 * u.ulevel - 10 * mon->m_lev;
    if (hero_is_knight())
        chance += 20;
    switch (u.weapon_skills[P_RIDING].skill) {
    case P_BASIC: break;
    case P_SKILLED: chance += 15; break;
    case P_EXPERT: chance += 30; break;
    // Any skill value not listed above, unskilled included, costs 20.
    default: chance -= 20; break;
    }
    // The gear bonus is considered only for a hero without these handicaps, and gloves and boots
    // together still give a single 10.
    if (greasy_or_clumsy())
        chance -= 20;
    else if (riding_gear(which_armor(&youmonst, os_armg)) ||
             riding_gear(which_armor(&youmonst, os_armf)))
        chance += 10;
    if (saddle->cursed)
        chance -= 50;
    return chance;
}

// Moves the saddle from the hero to the monster. It must leave the hero's wielded slot and
// inventory before mpickobj puts it in the monster's.
void put_saddle_on(monst *mon, obj *saddle)
{
    if (saddle->owornmask)
        unwield_silently(saddle);
    freeinv(saddle);
    saddle->corpsenm = int32_t(mon->m_id);
    // A true result ends the work here, before the saddle pointer is used again.
    if (mpickobj(mon, saddle))
        return;
    // The worn state is kept in two places, the monster's slot mask and the item's own mask, and
    // both are set before the monster's properties are updated.
    mon->misc_worn_check |= slot_bit(os_saddle);
    saddle->owornmask = uint32_t(slot_bit(os_saddle));
    update_mon_intrinsics(mon, saddle, true, false);
}

bool refuses_the_saddle(monst *mon)
{
    if (which_armor(mon, os_saddle)) {
        pline(msgc_cancelled, "%s doesn't need another one.", Monnam(mon));
        return true;
    }
    if (mon->isshk || mon->isminion || mon->isgd || mon->ispriest || mon->iswiz) {
        pline(msgc_cancelled, "I think %s would mind.", mon_nam(mon));
        return true;
    }
    if (!can_saddle(mon)) {
        pline(msgc_cancelled, "You can't saddle such a creature.");
        return true;
    }
    return false;
}

// Returns 0 when the monster is ruled out before a try and 1 once the attempt counts, whether or
// not it succeeds. A failed roll leaves the saddle in the hero's inventory.
int saddle_monster(monst *mon, obj *saddle)
{
    const permonst *ptr = mon->data;
    // Touching comes before the refusals, so a petrifying monster is dangerous even if it could
    // not have been saddled. Gloves protect here, whereas steed_accepts looks only at stone
    // resistance.
    if (petrifying_species(monsndx(ptr)) && !which_armor(&youmonst, os_armg) && !hero_has(STONE_RES)) {
        pline(msgc_fatal_predone, "You touch %s.", mon_nam(mon));
        instapetrify(msgcat("attempting to saddle ", an(ptr->mname)));
    }
    if (monsndx(ptr) == PM_INCUBUS || monsndx(ptr) == PM_SUCCUBUS) {
        pline(msgc_yafm, "Shame on you!");
        exercise(A_WIS, false);
        return 1;
    }
    if (refuses_the_saddle(mon))
        return 0;
    const int chance = saddling_chance(mon, saddle);
    // The attempt disturbs the monster whether the roll succeeds or not; the chance does not
    // depend on its being asleep.
    maybewakesteed(mon);
    if (rn2(100) < chance) {
        pline(msgc_actionok, "You put the saddle on %s.", mon_nam(mon));
        put_saddle_on(mon, saddle);
    } else {
        pline(msgc_failrandom, "%s resists!", Monnam(mon));
    }
    return 1;
}

bool hero_form_fits_saddle()
{
    const permonst *form = hero_form();
    return (form->mflags1 & FlHumanoid) && (form->msize == MzSmall || form->msize == MzMedium);
}

bool legs_wounded() { return u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]; }

// Debug mode may heal the legs; false when the mount stops here.
bool legs_allow_riding(bool force)
{
    if (!legs_wounded())
        return true;
    pline(msgc_cancelled, "Your %s are in no shape for riding.",
          makeplural(body_part(PART_LEG)));
    // A debug-mode hero is asked only when the mount is forced; any answer but yes stops it. Yes
    // clears both leg timers, so later tests find the legs sound.
    if (!force || yn_function("Heal your legs?", ynchars, 'n') != 'y')
        return false;
    u.uintrinsic[LWOUNDED_LEGS] = u.uintrinsic[RWOUNDED_LEGS] = 0;
    return true;
}

bool hides_from_rider(const monst *mon)
{
    return mon->mundetected || mon->m_ap_type == M_AP_OBJECT || mon->m_ap_type == M_AP_FURNITURE;
}

// The monster the hero tries to mount, or null after the refusal.
monst *mount_target(int x, int y, bool force)
{
    monst *mon = detection::unburied_monster_at(x, y);
    const bool unseen = hero_blind() && !hero_has(TELEPAT);
    // Forcing sets aside blindness and hiding, but there must still be a monster on the square.
    if (!mon || (!force && (unseen || hides_from_rider(mon)))) {
        pline(msgc_cancelled, "I see nobody there.");
        return nullptr;
    }
    return mon;
}

// Checks that the hero could step onto the steed's square. test_move is reached only when the hero
// is neither stuck nor punished.
bool hero_can_swing_over(int dx, int dy)
{
    test_move_cache cache;
    init_test_move_cache(&cache);
    const bool held = u.ustuck && !u.uswallow;
    const bool stuck = u.uswallow || held || u.utrap;
    if (!stuck && !is_punished() && test_move(u.ux, u.uy, dx, dy, 0, TEST_MOVE_ONLY, &cache))
        return true;
    // Being stuck has its own message, except that a punished hero gets the leg message even when
    // stuck.
    if (is_punished() || !stuck)
        pline(msgc_cancelled, "You are unable to swing your %s over.", body_part(PART_LEG));
    else
        pline(msgc_cancelled, "You are stuck here for now.");
    return false;
}

const char *trap_holding(const monst *mon)
{
    const trap *t = t_at(level, mon->mx, mon->my);
    // Trap types start at 1 and the name table at 0. A trapped monster with no trap on its square
    // is taken to be held by ice.
    return t ? an(trapexplain[t->ttyp - 1]) : "ice";
}

// Runs the steed's side of the checks in order, and later ones rely on earlier ones: the saddle
// found here is used by climb_on without a null test, and the tameness found here keeps the later
// decrement from going below zero.
bool steed_accepts(monst *mon, bool force)
{
    if (!which_armor(mon, os_saddle)) {
        pline(msgc_cancelled, "%s is not saddled.", Monnam(mon));
        return false;
    }
    if (petrifying_species(monsndx(mon->data)) && !hero_has(STONE_RES)) {
        pline(msgc_fatal_predone, "You touch %s.", mon_nam(mon));
        instapetrify(msgcat("attempting to ride ", an(mon->data->mname)));
    }
    if (!mon->mtame || mon->isminion) {
        pline(msgc_cancelled, "I think %s would mind.", mon_nam(mon));
        return false;
    }
    if (mon->mtrapped) {
        static constexpr const char *pronouns[] = {"he", "she", "it"};
        pline(msgc_cancelled, "You can't mount %s while %s's trapped in %s.", mon_nam(mon),
              pronouns[pronoun_gender(mon)], trap_holding(mon));
        return false;
    }
    // Each unforced try by anyone but a knight costs a point of tameness, even if a later check
    // refuses the mount. At 0 the monster is no longer a pet and its leash comes off. Being last
    // in the condition, the decrement is skipped for a forced mount or a knight.
    if (!force && !hero_is_knight() && !--mon->mtame) {
        newsym(mon->mx, mon->my);  // no longer drawn as a pet
        const bool leashed = mon->mleashed;
        pline(msgc_petfatal, "%s resists%s!", Monnam(mon),
              leashed ? " and its leash comes off" : "");
        if (leashed)
            m_unleash(mon, false);
        return false;
    }
    if (!force && u.uinwater && !(mon->data->mflags1 & FlSwim)) {
        pline(msgc_cancelled, "You can't ride that creature while under water.");
        return false;
    }
    // can_ride repeats the swimming rule, so a forced mount that skipped the message above is
    // still refused under water.
    if (!can_saddle(mon) || !can_ride(mon)) {
        pline(msgc_cancelled, "You can't ride such a creature.");
        return false;
    }
    return true;
}

// Levitation from a carried, invoked or special source does not stop the hero; any other source
// does, unless the steed itself flies or floats.
bool levitation_keeps_hero_off(const monst *mon)
{
    constexpr unsigned reachable_sources =
        reason_bit(os_carried) | reason_bit(os_invoked) | reason_bit(os_special);
    return hero_has(LEVITATION) && !flies_or_floats(mon->data) &&
           u_have_property(LEVITATION, ~reachable_sources, false);
}

// Rusty or corroded metal body armour will not bend; the refusal or null.
const char *stiff_armor()
{
    const obj *armor = which_armor(&youmonst, os_arm);
    if (!armor)
        return nullptr;
    const int mat = objects[armor->otyp].oc_material;
    // The material test is a range, so it depends on the order of the material constants from iron
    // to mithril.
    if (mat < MAT_IRON || mat > MAT_MITHRIL || (!armor->oeroded && !armor->oeroded2))
        return nullptr;
    // Equal amounts of both kinds of erosion are reported as rust.
    return armor->oeroded >= armor->oeroded2 ? "rusty" : "corroded";
}

// The unforced climb into the saddle; false when it failed.
bool climb_on(monst *mon)
{
    if (levitation_keeps_hero_off(mon)) {
        pline(msgc_cancelled, "You cannot reach %s.", mon_nam(mon));
        return false;
    }
    if (const char *erosion = stiff_armor()) {
        pline(msgc_cancelled, "Your %s armor is too stiff to be able to mount %s.", erosion,
              mon_nam(mon));
        return false;
    }
    const bool fails_at_once =
        greasy_or_clumsy() || legs_wounded() || which_armor(mon, os_saddle)->cursed;
    // The steed's tameness has already been lowered by steed_accepts. A pet at 5 before the
    // attempt counts as 4, so a level 6 hero slips when rn2(20) gives 10 or more, half the time.
    // Knights skip this roll but not the handicaps above.
    if (fails_at_once || (!hero_is_knight() && rn2(20) >= mon->mtame + u.ulevel)) {
        // A levitating hero loses nothing but the attempt; otherwise the fall costs 10 to 14 hit
        // points.
        if (hero_has(LEVITATION)) {
            pline(msgc_failrandom, "%s slips away from you.", Monnam(mon));
        } else {
            pline(msgc_substitute, "You slip while trying to get on %s.", mon_nam(mon));
            losehp(10 + rn2(5), msgcat("slipped while mounting ", a_monnam(mon)));
        }
        return false;
    }
    maybewakesteed(mon);
    if (hero_has(LEVITATION) && !flies_or_floats(mon->data))
        pline_implied(msgc_consequence, "%s magically floats up!", Monnam(mon));
    pline(msgc_actionok, "You mount %s.", mon_nam(mon));
    return true;
}

// Makes the monster the steed and moves the hero to its square. The steed is taken off the monster
// grid before teleds, so the square is free when the hero arrives; while ridden it is reached
// through u.usteed.
void take_the_reins(monst *mon)
{
    if (hero_wields_polearm())
        u.bashmsg = true;
    u.usteed = mon;
    level->monsters[mon->mx][mon->my] = nullptr;
    teleds(mon->mx, mon->my, true);
    mon->mux = mu_unknown_x;
    mon->muy = mu_unknown_y;
}

}  // namespace

bool hero_wields_polearm()
{
    const obj *wep = which_armor(&youmonst, os_wep);
    // The skill is compared only for weapons and weapon-like tools, so that a subtype value of
    // another class cannot match by chance.
    return wep && (wep->oclass == OCLASS_WEAPON || is_weptool(wep)) &&
           objects[wep->otyp].oc_subtyp == P_POLEARMS;
}

bool can_saddle(const monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    const int pm = monsndx(ptr);
    // Centaurs have a humanoid body but stay eligible.
    const bool humanoid = (ptr->mflags1 & FlHumanoid) && ptr->mlet != McCentaur;
    return is_steed_class(ptr->mlet) && ptr->msize > MzSmall && !humanoid && pm != PM_GHOST &&
           pm != PM_SHADE && !(ptr->mflags1 & (FlAmorphous | FlUnSolid)) &&
           ptr->mlet != McVortex && pm != PM_AIR_ELEMENTAL;
}

// Covers both sides of the pair: a tame monster, a hero's form that fits a saddle, and a steed
// that swims if the hero is in water. can_saddle judges the species alone.
bool can_ride(const monst *mtmp)
{
    return mtmp->mtame && hero_form_fits_saddle() &&
           (!u.uinwater || (mtmp->data->mflags1 & FlSwim));
}

int use_saddle(obj *saddle, const zd_cmd_arg *arg)
{
    if (!hand_free_for_tool())
        return 0;
    schar dx, dy, dz;
    // A swallowed or submerged hero is turned away before a direction is asked for.
    if (u.uswallow || u.uinwater || !getargdir(arg, nullptr, &dx, &dy, &dz)) {
        pline(msgc_cancelled, "Never mind.");
        return 0;
    }
    // A purely vertical direction also leaves dx and dy at 0 and gets this answer.
    if (!dx && !dy) {
        pline(msgc_cancelled, "Saddle yourself?  Very funny...");
        return 0;
    }
    const int x = u.ux + dx, y = u.uy + dy;
    if (!isok_position(x, y)) {
        pline(msgc_cancelled, "I see nobody there.");
        return 0;
    }
    monst *mon = detection::unburied_monster_at(x, y);
    // A monster the hero does not sense gets the same answer as an empty square, apart from a
    // worm's tail in plain sight.
    if (mon && (msensem(&youmonst, mon) & ordinary_senses))
        return saddle_monster(mon, saddle);
    const bool tail_seen = mon && monsndx(mon->data) == PM_LONG_WORM_TAIL && cansee(x, y) &&
                           (!mon->minvis || hero_has(SEE_INVIS));
    pline(msgc_cancelled, tail_seen ? "It's hard to strap a saddle to a tail."
                                    : "I see nobody there.");
    return 0;
}

// Mounts, or dismounts if already riding. Checks on the hero come first, then the target, the step
// and the steed, whose check may cost tameness; only then does the climb begin. Returning 0 means
// the hero did not get on.
int doride(const zd_cmd_arg *arg)
{
    const bool force =
        flags.debug && yn_function("Force the mount to succeed?", ynchars, 'n') == 'y';
    if (u.usteed) {
        dismount_steed(DISMOUNT_BY_CHOICE);
        return 1;
    }
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    const int x = u.ux + dx, y = u.uy + dy;
    if (!isok_position(x, y))
        return 0;
    if (hero_has(HALLUC) && !force) {
        pline(msgc_cancelled, "Maybe you should find a designated driver.");
        return 0;
    }
    if (!legs_allow_riding(force))
        return 0;
    if (!hero_form_fits_saddle() || (hero_form()->mflags1 & FlSlithy)) {
        pline(msgc_cancelled, "You won't fit on a saddle.");
        return 0;
    }
    if (!force && near_capacity() >= enc_stressed) {
        pline(msgc_cancelled, "You can't do that while carrying so much stuff.");
        return 0;
    }
    monst *mon = mount_target(x, y, force);
    if (!mon || !hero_can_swing_over(dx, dy) || !steed_accepts(mon, force))
        return 0;
    // A forced mount skips climb_on and with it the levitation, armour and slipping tests, so the
    // waking done there has to be done here.
    if (force)
        maybewakesteed(mon);
    else if (!climb_on(mon))
        return 0;
    take_the_reins(mon);
    return 1;
}

void kick_steed()
{
    monst *steed = u.usteed;
    if (!steed)
        return;
    if (steed->mcanmove && !steed->msleeping) {
        // The kick costs a point of tameness before the roll. From 10 it falls to 9, and a level 5
        // hero then gets a gallop when rn2(20) is below 14, seven times in ten. Failing the roll
        // or reaching 0 throws the rider.
        if (steed->mtame)
            steed->mtame--;
        if (steed->mtame && rn2(20) < steed->mtame + u.ulevel) {
            pline(msgc_actionok, "%s gallops!", Monnam(steed));
            u.ugallop += 30 + rn2(20);
            return;
        }
        if (!steed->mtame && steed->mleashed)
            m_unleash(steed, true);
        newsym(steed->mx, steed->my);
        dismount_steed(DISMOUNT_THROWN);
        return;
    }
    // A helpless steed reacts to half the kicks and loses no tameness. Sleep is dealt with first;
    // paralysis is shortened only on a kick that finds it awake, by 2 each time, so 5 goes to 3, 1
    // and then free.
    if ((steed->msleeping || steed->mfrozen) && !rn2(2)) {
        if (steed->msleeping)
            steed->msleeping = 0;
        else if (steed->mfrozen > 2)
            steed->mfrozen = uint8_t(steed->mfrozen - 2);
        else {
            steed->mfrozen = 0;
            steed->mcanmove = 1;
        }
        // A steed that was both asleep and paralysed has only lost its sleep, so it merely stirs.
        if (steed->mcanmove && !steed->msleeping) {
            static constexpr const char *selves[] = {"him", "her", "it"};
            pline(msgc_actionok, "%s rouses %sself!", Monnam(steed),
                  selves[pronoun_gender(steed)]);
        } else {
            pline(msgc_actionok, "%s stirs.", Monnam(steed));
        }
        return;
    }
    pline(msgc_failrandom, "%s does not respond.", Monnam(steed));
}

// Disturbs a steed or monster being saddled or mounted: sleep and eating end at once, paralysis is
// halved or ended.
void maybewakesteed(monst *steed)
{
    const bool was_helpless = !steed->mcanmove || steed->msleeping;
    steed->msleeping = 0;
    if (!steed->mcanmove) {
        // Rounded up: 5 gives 3, and rn2(3) then frees the steed one time in three and otherwise
        // leaves 3. A count of 1 gives 1, and rn2(1) is 0, so it is freed.
        const int half = (steed->mfrozen + 1) / 2;
        // A steed paralysed without a count has nothing to halve: it is freed.
        if (half > 0 && rn2(half)) {
            steed->mfrozen = uint8_t(half);
        } else {
            steed->mfrozen = 0;
            steed->mcanmove = 1;
        }
    }
    if (was_helpless && steed->mcanmove)
        pline(msgc_petneutral, "%s wakes up.", Monnam(steed));
    steed->meating = 0;
}

void exercise_steed()
{
    if (!u.usteed)
        return;
    // The test sees the count before it is raised. Starting from 0, a hundred calls pass and the
    // 101st trains the skill and starts over.
    if (u.urideturns++ >= 100) {
        u.urideturns = 0;
        use_skill(P_RIDING, 1);
    }
}

// True means the steed stays where it is, and the reason has been shown. Without a steed nothing
// holds the hero back and the answer is false. Meals count only if the caller asks.
bool stucksteed(bool checkfeeding)
{
    monst *steed = u.usteed;
    if (!steed)
        return false;
    if (!steed->mcanmove || steed->msleeping) {
        pline(msgc_failcurse, "%s won't move!", msgupcasefirst(y_monnam(steed)));
        return true;
    }
    if (checkfeeding && steed->meating) {
        pline(msgc_cancelled, "%s is still eating.", msgupcasefirst(y_monnam(steed)));
        return true;
    }
    return false;
}

// For a mounted hero: the message names u.usteed, which must be set.
void rider_cant_reach()
{
    pline(msgc_cancelled, "You aren't skilled enough to reach from %s.", y_monnam(u.usteed));
}

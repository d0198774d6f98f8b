// The "kick" command: what stops the hero from kicking, and kicking a monster (clumsiness,
// evasion, the blow and the martial reel). Squares and objects are dokick_terrain's and
// dokick_object's.

#include "dokick.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "detect.h"
#include "display.h"
#include "dog.h"
#include "dokick_internal.h"
#include "dothrow.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "passive.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "region.h"
#include "ride.h"
#include "rng.h"
#include "role.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "uhitm.h"
#include "uhitm_poly.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Takes a kick from the command to its outcome when the target is a monster. dokick filters the
// attempt in stages: the hero's body, a steed, then traps and water, and only after that does it
// ask for a direction and look at the target square. kick_monster uses the kick attacks of the
// hero's form if there are any; otherwise it settles clumsiness, lets the monster dodge and leaves
// the rest to kick_lands. dokick returns 0 when no time was used and 1 for a spent turn, while
// several helpers use -1 to pass the decision on or to report failure.
constexpr int bare_handed_skill = 37;

bool has_flag1(const permonst *p, uint32_t f) { return (p->mflags1 & f) == f; }

const char *leg_word() { return body_part(PART_LEG); }

bool blessed_boots_on()
{
    const obj *boots = which_armor(&youmonst, os_armf);
    return boots && boots->blessed;
}

// Why the hero cannot kick at all; null when nothing stands in the way. Every such refusal
// takes no time and pauses the client.
const char *kick_refusal(char *buf, size_t size)
{
    // The result is either a literal or buf itself, so the caller's buffer must outlive the use of
    // the returned text.
    const permonst *form = youmonst.data;
    if (has_flag1(form, FlNoLimbs) || has_flag1(form, FlSlithy))
        return "You have no legs to kick with.";
    if (form->msize == MzTiny)
        return "You are too small to do any kicking.";
    const bool left = kick_hero_has(LWOUNDED_LEGS), right = kick_hero_has(RWOUNDED_LEGS);
    if (left || right) {
        const bool both = left && right;
        snprintf(buf, size, "Your %s%s %s in no shape for kicking.",
                 both ? "" : left ? "left " : "right ",
                 both ? makeplural(leg_word()) : leg_word(), both ? "are" : "is");
        return buf;
    }
    if (near_capacity() > enc_burdened)
        return "Your load is too heavy to balance yourself for a kick.";
    if (form->mlet == McLizard)
        return "Your legs cannot kick effectively.";
    return nullptr;
}

// Being held or standing in water; 0 or 1 when it decides the command, -1 to go on.
int held_or_hindered()
{
    if (u.uinwater && !rn2(2)) {
        pline(msgc_failrandom, "Your slow motion kick doesn't hit anything.");
        return 0;
    }
    if (u.utrap) {
        if (u.utraptype == UTT_PIT)
            pline(msgc_cancelled, "There's not enough room to kick down here.");
        else if (u.utraptype == UTT_BEAR_TRAP || u.utraptype == UTT_WEB ||
                 u.utraptype == UTT_LAVA)
            pline(msgc_cancelled, "You can't move your %s!", leg_word());
        return 0;
    }
    if (is_puddle(level, u.ux, u.uy) && !kick_hero_has(LEVITATION) &&
        !kick_hero_has(FLYING) && !kick_hero_has(WWALKING) && !rn2(2)) {
        const obj *boots = which_armor(&youmonst, os_armf);
        // What counts is the boots' appearance, found through oc_descr_idx, not their type: any
        // pair whose description begins with "mud " keeps the puddle from hindering the kick.
        const char *look = boots ? obj_descr[objects[boots->otyp].oc_descr_idx].oc_descr : nullptr;
        if (!look || strncmp(look, "mud ", 4) != 0) {
            pline(msgc_cancelled1, "The water at your %s hinders your ability to kick.",
                  makeplural(body_part(PART_FOOT)));
            return 0;
        }
    }
    return -1;
}

int kick_from_inside()
{
    const int r = rn2(3);
    if (r == 0)
        pline(msgc_cancelled1, "You can't move your %s!", leg_word());
    else if (r == 1 && has_flag1(u.ustuck->data, FlAnimal))
        pline(msgc_cancelled1, "%s burps loudly.", Monnam(u.ustuck));
    else
        pline(msgc_cancelled1, "Your feeble kick has no effect.");
    return 1;
}

// A levitating hero needs something solid behind to kick from.
bool braced(int dx, int dy)
{
    // The square behind lies opposite the kick: a hero at (10, 5) kicking with (1, 0) needs
    // support at (9, 5). The map edge counts as solid.
    const int bx = u.ux - dx, by = u.uy - dy;
    if (!isok_position(bx, by))
        return true;
    const rm &behind = level->locations[bx][by];
    if (behind.typ <= SCORR || behind.typ == DOOR)
        return true;
    return kick_on_air_level() && level->objects[bx][by];
}

// How clumsy the load makes the kick: 1 clumsy, 0 steady, -1 the kick fails.
int clumsiness_from_load()
{
    const int32_t capacity = weight_cap();
    // inv_weight is negative while there is room, so spare is the room left. With a capacity of
    // 500, 150 or more is steady without a roll. From 100 up, a quarter of the kicks fall back and
    // a third of the rest are clumsy; from 50 up, a third fall back and half of the rest are
    // clumsy; below that, half fall back and the others are clumsy.
    const int32_t spare = -inv_weight();
    bool fallback = false, clumsy = false;
    if (spare >= 3 * capacity / 10)
        return 0;
    if (spare >= capacity / 5)
        rn2(4) ? clumsy = !rn2(3) : fallback = true;
    else if (spare >= capacity / 10)
        rn2(3) ? clumsy = !rn2(2) : fallback = true;
    else
        rn2(2) ? clumsy = true : fallback = true;
    if (!fallback)
        return clumsy;
    // A martial kicker recovers from half of the fallbacks, and the kick is then steady rather
    // than clumsy, even with the heaviest load.
    return martial_kicker() && !rn2(2) ? 0 : -1;
}

// The monster dodges the kick; true when it did (or blocked it).
bool evades(monst *mon, bool clumsy)
{
    const permonst *p = mon->data;
    // A clumsy kick may be dodged one time in three by a monster of any size; a steady one, one
    // time in four and only by monsters below large size.
    if (clumsy ? rn2(3) : (rn2(4) || p->msize >= MzLarge))
        return false;
    if (!mon->mcansee || mon->mtrapped || has_flag1(p, FlThickHide) || p->mlet == McSeaMonsterZ ||
        has_flag1(p, FlNoEyes) || !mon->mcanmove || mon->msleeping || mon->mstun || mon->mconf ||
        p->mmove < 12)
        return false;
    coord spot{};
    const bool teleports = has_flag1(p, FlTeleport) && !level->flags.noteleport;
    // enexto searches from the hero's square, so a dodging monster that can't teleport must end up
    // next to the hero. When no such spot turns up it blocks instead, hands or not.
    const bool found = enexto(&spot, level, u.ux, u.uy, p) &&
                       (teleports || (std::abs(spot.x - u.ux) <= 1 && std::abs(spot.y - u.uy) <= 1));
    if (!found || (!has_flag1(p, FlNoHands) && !rn2(martial_kicker() ? 5 : 3))) {
        pline(msgc_failrandom, "%s blocks your %skick.", Monnam(mon), clumsy ? "clumsy " : "");
        passive(mon, false, 1, AtKick);
        return true;
    }
    const xchar ox = mon->mx, oy = mon->my;
    rloc_to(mon, spot.x, spot.y, level);
    // A monster that did not move has not dodged, and the kick goes on to land. A true result with
    // an unchanged position therefore means a block, which is how kick_monster tells the two
    // apart.
    if (mon->mx == ox && mon->my == oy)
        return false;
    const char *verb = teleports                      ? "teleports"
                       : p->mlet == McEye             ? "floats"
                       : has_flag1(p, FlFly)          ? "swoops"
                       : has_flag1(p, FlNoLimbs) || has_flag1(p, FlSlithy) ? "slides"
                                                                          : "jumps";
    pline(msgc_failrandom, "%s %s, %s evading your %skick.", Monnam(mon), verb,
          clumsy ? "easily" : "nimbly", clumsy ? "clumsy " : "");
    passive(mon, false, 1, AtKick);
    return true;
}

// After a kick that met no one: noise, a smudged engraving, and a floating hero drifts.
int kick_missed(monst *mon, int x, int y, int dx, int dy)
{
    wake_nearby(false);
    u_wipe_engr(2);
    reveal_monster_at(x, y, true);
    if (kick_on_air_level() || kick_hero_has(LEVITATION)) {
        // inv_weight plus weight_cap is the weight carried, so the drift grows with the target's
        // weight against the hero's total. A target of 1450 and a total of 500 give 4350 / 500 =
        // 8. The lower limits of 1 prevent a division by zero and a drift of nothing.
        const int32_t denominator = std::max<int32_t>(1, inv_weight() + weight_cap() +
                                                             youmonst.data->cwt);
        hurtle(-dx, -dy, std::max<int32_t>(1, 3 * mon->data->cwt / denominator), true);
    }
    return 1;
}

// The martial blow may send a smaller monster reeling into the square beyond.
void maybe_reel(monst *mon, int dx, int dy)
{
    const int nx = mon->mx + dx, ny = mon->my + dy;
    if (mon->data->msize >= MzLarge || rn2(3) || !mon->mcanmove || mon == u.ustuck ||
        mon->mtrapped || !isok_position(nx, ny) || !goodpos(level, nx, ny, mon, 0))
        return;
    pline(msgc_combatalert, "%s reels from the blow.", Monnam(mon));
    if (!m_in_out_region(mon, xchar(nx), xchar(ny)))
        return;
    const int ox = mon->mx, oy = mon->my;
    level->monsters[ox][oy] = nullptr;
    newsym(ox, oy);
    place_monster(mon, nx, ny);
    newsym(nx, ny);
    set_apparxy(mon);
    if (mintrap(mon) == 2)
        return;
    if (obj *boots = which_armor(&youmonst, os_armf))
        discover_object(boots->otyp, true, true, false);
}

int kick_damage(const monst *mon, bool clumsy)
{
    // Strength 18, Dexterity 16 and Constitution 14 make 48 / 15 = 3. Kicking boots raise that to
    // 8, and clumsiness then halves it to 4. A thick hide comes last and cancels it all, the
    // boots' bonus included.
    int dmg = (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 15;
    if (wearing_kicking_boots())
        dmg += 5;
    if (clumsy)
        dmg /= 2;
    if (has_flag1(mon->data, FlThickHide))
        dmg = 0;
    return dmg;
}

// The kick lands; 1 always.
int kick_lands(monst *mon, bool clumsy, int dx, int dy)
{
    pline(msgc_combatgood, "You kick %s.", mon_nam(mon));
    const obj *boots = which_armor(&youmonst, os_armf);
    const bool holy = blessed_boots_on() &&
                      (mon->data->mflags2 & (FlUndead | FlDemon));
    int base = kick_damage(mon, clumsy);
    if (monsndx(mon->data) == PM_SHADE && !holy) {
        pline(msgc_combatimmune, "The %s.", "kick passes harmlessly through");
        return 1;
    }
    if (monsndx(mon->data) == PM_SHADE)
        base = 0;
    // This case returns before the passive call further down, so a kick that goes wild does not
    // set off the eye's passive response.
    if (monsndx(mon->data) == PM_FLOATING_EYE && (msensem(&youmonst, mon) & 0x100017) &&
        mon->mcansee && !kick_hero_has(FREE_ACTION) && !kick_hero_has(REFLECTING)) {
        pline(msgc_combatimmune, "But it glares at you, making your kick go wild!");
        return 1;
    }
    seemimic(mon);
    check_caitiff(mon);
    if (mon->mtame) {
        abuse_dog(mon);
        // abuse_dog may have ended the tameness, hence the second test. A pet that stays tame
        // flees for 1 to base turns, or for 1 when base is 0.
        if (mon->mtame)
            monflee(mon, base ? rn2(base) + 1 : 1, false, false);
        else
            mon->mflee = 0;
    }
    int dmg = 0;
    bool train = false;
    // With base 3 the roll gives 1 to 3, and a martial kicker with Dexterity 16 adds 0 to 8. The
    // training test looks at the roll before that bonus, so a base of 1 never trains the skill.
    if (base > 0) {
        dmg = rn2(base) + 1;
        if (martial_kicker()) {
            train = dmg > 1;
            dmg += rn2(acurr(A_DEX) / 2 + 1);
        }
        exercise(A_DEX, true);
    }
    if (holy)
        dmg += rn2(4) + 1;
    if (boots)
        dmg += boots->spe;
    // Boot enchantment and u.udaminc can be negative; the floor of 0 keeps a weak kick from
    // healing the monster.
    dmg = std::max(0, dmg + u.udaminc);
    mon->mhp -= dmg;
    passive(mon, true, mon->mhp > 0, AtKick);
    if (mon->mhp <= 0) {
        killed(mon);
    } else if (martial_kicker()) {
        maybe_reel(mon, dx, dy);
        // Reeling can lead into a region or a trap and cost the last hit points. The deadmonster
        // test keeps a death already dealt with from being handled twice.
        if (mon->mhp <= 0 && !mon->deadmonster)
            killed(mon);
    }
    if (train)
        use_skill(bare_handed_skill, 1);
    return 1;
}

// A form with kick attacks kicks with them: -1 when it has none, else 1 after a hit (or a
// shade's immunity) and 0 when every kick missed.
int kick_with_form(monst *mon)
{
    if (!attacktype(youmonst.data, AtKick))
        return -1;
    const schar to_hit = find_roll_to_hit(mon);
    bool any_hit = false;
    for (const attack &a : youmonst.data->mattk) {
        // Helplessness is tested again for each attack, because the passive response to an earlier
        // kick may have left the hero unable to act.
        if (a.aatyp != AtKick || u_helpless(hm_all))
            continue;
        if (monsndx(mon->data) == PM_SHADE && !blessed_boots_on()) {
            pline(msgc_combatimmune, "Your %s %s.", "kick passes harmlessly through",
                  mon_nam(mon));
            return 1;
        }
        // The roll runs from 1 to 20 and must stay below to_hit: a value of 11 hits on 1 to 10,
        // half the time.
        if (rn2(20) + 1 < to_hit) {
            any_hit = true;
            pline(msgc_combatgood, "You kick %s.", mon_nam(mon));
            const int outcome = damageum(mon, &a);
            passive(mon, true, outcome != 2, AtKick);
            if (outcome == 2)
                return 1;
        } else {
            missum(mon, &a);
            passive(mon, false, 1, AtKick);
        }
    }
    return any_hit;
}

int kick_monster(monst *mon, int x, int y, int dx, int dy)
{
    bhitpos.x = xchar(x);
    bhitpos.y = xchar(y);
    // Asked before setmangry, so that a halt here leaves the monster unprovoked and costs no time.
    if (resolve_uim(flags.interaction_mode, true, xchar(u.ux + turnstate.intended_dx),
                    xchar(u.uy + turnstate.intended_dy)) == uia_halt)
        return 0;
    setmangry(mon);
    if (const int by_form = kick_with_form(mon); by_form >= 0)
        return by_form ? 1 : kick_missed(mon, x, y, dx, dy);
    if (kick_hero_has(LEVITATION) && !rn2(3) && mon->data->msize == MzTiny &&
        !has_flag1(mon->data, FlFly)) {
        pline(msgc_failrandom, "Floating in the air, you miss wildly!");
        exercise(A_DEX, false);
        passive(mon, false, 1, AtKick);
        return kick_missed(mon, x, y, dx, dy);
    }
    int clumsy = clumsiness_from_load();
    // The failure value must be dealt with before evades and kick_lands, whose bool parameter
    // would turn -1 into plain clumsiness.
    if (clumsy < 0) {
        pline(msgc_failrandom, "Your clumsy kick does no damage.");
        passive(mon, false, 1, AtKick);
        return kick_missed(mon, x, y, dx, dy);
    }
    const obj *suit = which_armor(&youmonst, os_arm);
    // Bulky armour other than dragonhide is tested against Dexterity: with 15, the rolls 15 to 24
    // out of 0 to 24 make the kick clumsy, 10 in 25.
    if (kick_hero_has(FUMBLING) ||
        (suit && objects[suit->otyp].oc_big && objects[suit->otyp].oc_material != MAT_DRAGONHIDE &&
         rn2(25) >= acurr(A_DEX)))
        clumsy = 1;
    if (evades(mon, clumsy)) {
        if (mon->mx == x && mon->my == y)
            return 1;  // blocked
        return kick_missed(mon, x, y, dx, dy);
    }
    return kick_lands(mon, clumsy, dx, dy);
}

}  // namespace

bool wearing_kicking_boots()
{
    const obj *boots = which_armor(&youmonst, os_armf);
    return boots && boots->otyp == KICKING_BOOTS;
}

bool martial_kicker()
{
    return martial_bonus() || monsndx(youmonst.data) == PM_SASQUATCH || wearing_kicking_boots();
}

int kick_attribute()
{
    if (wearing_kicking_boots())
        return 99;
    return (acurrstr() + acurr(A_DEX) + acurr(A_CON)) / 3;
}

int dokick(const zd_cmd_arg *arg)
{
    char buf[128];
    // These checks come before the steed question, so wounded legs or a heavy load also stop the
    // hero from kicking a steed.
    if (const char *refusal = kick_refusal(buf, sizeof buf)) {
        pline(msgc_cancelled, "%s", refusal);
        windowprocs.win_pause(P_MESSAGE);
        return 0;
    }
    if (u.usteed) {
        if (yn_function("Kick your steed?", ynchars, 'y') != 'y')
            return 0;
        pline(msgc_occstart, "You kick %s.", mon_nam(u.usteed));
        kick_steed();
        return 1;
    }
    if (const int held = held_or_hindered(); held >= 0) {
        windowprocs.win_pause(P_MESSAGE);
        return held;
    }
    schar dx = 0, dy = 0, dz = 0;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz) || (!dx && !dy))
        return 0;
    // Settled before the target square is worked out: inside an engulfer the direction makes no
    // difference to the outcome.
    if (u.uswallow)
        return kick_from_inside();
    const int x = u.ux + dx, y = u.uy + dy;
    if (!isok_position(x, y)) {
        pline(msgc_cancelled, "Now is not the time to think outside the box.");
        windowprocs.win_pause(P_MESSAGE);
        return 0;
    }
    if (kick_hero_has(LEVITATION) && !braced(dx, dy)) {
        pline(msgc_cancelled, "You have nothing to brace yourself against.");
        windowprocs.win_pause(P_MESSAGE);
        return 0;
    }
    monst *mon = level->monsters[x][y];
    if (mon && !mon->mburied)
        return kick_monster(mon, x, y, dx, dy);
    return kick_square(x, y, dx, dy);
}

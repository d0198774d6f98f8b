// The regeneration steps of the once-per-turn tasks: hit points (with the sylph's healing
// from its surroundings and the hints when it cannot), exertion under a heavy load, and
// energy. What a sylph can draw from its surroundings is the roles' rule.

#include "turnloop_internal.h"

#include <algorithm>
#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "hunger.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "turnloop.h"
#include "you.h"

namespace {

constexpr int sick_all = 3;     // make_sick: every kind of sickness

// The spread values of the energy gain for moves mod 16 = 1 to 15: the fractional gains of
// 16 turns fall on evenly spaced turns.
// clang-format off
constexpr int energy_spread[] = {1, 9, 5, 13, 3, 11, 7, 15, 2, 10, 6, 14, 4, 12, 8};
// clang-format on
static_assert(std::size(energy_spread) == 15);

bool has(youprop prop) { return u_have_property(prop, any_reason, false) != 0; }

// The property word also holds bits for lasting sources, so the mask leaves only the countdown; a
// lasting source alone gives 0.
int32_t timeout_of(youprop prop) { return int32_t(u.uintrinsic[prop] & intrinsic_timeout_mask); }

// True on turns whose number is a multiple of `every`, which must not be 0 because it is the
// divisor.
bool divides(int every) { return moves % uint32_t(every) == 0; }

// A stranded sea form loses a point a turn down to 1. At exactly 1 nothing happens here, and at 0
// or below the form ends.
void regenerate_sea_form()
{
    if (u.mh > 1)
        u.mh--;
    else if (u.mh <= 0)
        rehumanize(0, nullptr);
}

void regenerate_polymorphed(const hero_turn_state &hero)
{
    if (u.mh < 1) {
        rehumanize(0, nullptr);
        return;
    }
    bool regen = has(REGENERATION);
    // Without regeneration a point needs a light load and a turn divisible by 20. Under challenge
    // the next test also asks for a multiple of 3, so such a hero gains one only every 60 turns.
    if (!regen && (hero.wtcap > enc_burdened || !divides(20)))
        return;
    if (hero.sylph || (flags.challenge && !divides(3)))
        return;
    u.mh++;
}

// One call either restores hit points or eases the troubles, not both; sickness is lifted in both
// cases, and each way has its own price in hunger.
void sylph_healing(const hero_turn_state &hero)
{
    if (!can_draw_from_environment(&youmonst, true)) {
        impossible("Trying to do sylph healing without the environment.");
        return;
    }
    make_sick(0, nullptr, true, sick_all);
    // Blindness counts only for the part of its timer beyond u.ucreamed, the same bound the cure
    // below cuts it back to.
    bool troubled = has(VOMITING) || has(HALLUC) || has(STUNNED) || has(CONFUSION) ||
                    timeout_of(BLINDED) > int32_t(u.ucreamed);
    if (!troubled) {
        int before = u.uhp;
        // The subtraction belongs to the second choice alone: in hell the full level is passed,
        // elsewhere level 5 gives 3 and level 11 or more gives 9.
        int minlevel = In_hell(&u.uz) ? hero.level : std::min(hero.level, 11) - 2;
        constitution_based_healing(minlevel);
        // The price is three per point really gained, so healing stopped by the maximum costs
        // less.
        morehungry(3 * (u.uhp - before));
        return;
    }
    make_vomiting(0, true);
    make_hallucinated(0, true);
    make_stunned(0, true);
    // Confusion goes on a draw of 0 out of three, so it can outlast the other troubles and keep
    // later calls on this branch.
    if (!rn2_on_rng(3, rng_main))
        make_confused(0, true);
    if (timeout_of(BLINDED) > int32_t(u.ucreamed))
        make_blinded(int32_t(u.ucreamed), true);
    morehungry(15);
}

// Why a sylph cannot heal here; terrain_hides_ground is the rule can_feel_ground uses.
void sylph_cannot_heal_hint()
{
    if (In_hell(&u.uz)) {
        pline(msgc_hint, "You cannot draw healing from these surroundings.");
        return;
    }
    // The level pointer may be null, so the terrain is looked up only when it is set.
    const char *ground = level ? surface(u.ux, u.uy) : "floor";
    if (level && terrain_hides_ground(level->locations[u.ux][u.uy].typ))
        pline(msgc_hint,
              "You try to draw healing from your surroundings, but you cannot feel the ground "
              "through the %s.",
              ground);
    else if (can_feel_ground(&youmonst))
        pline(msgc_hint, "You try to draw healing from your surroundings, but %s.",
              u.uhs >= hunger_weak ? "you are too weak" : "they are blocked off from your skin");
    else
        pline(msgc_hint,
              "You try to draw healing from your surroundings, but your %s cannot even feel the "
              "%s.",
              makeplural(mbodypart(&youmonst, PART_FOOT)), ground);
}

void normal_regeneration(const hero_turn_state &hero, bool from_environment, bool regen)
{
    if (hero.level >= 10 && divides(flags.challenge ? 9 : 3)) {
        constitution_based_healing(9);
        return;
    }
    if (u.uhp >= u.uhpmax)
        return;
    // The period shortens with level: 48 / 3 + 1 = 17 turns at level 1, 48 / 11 + 1 = 5 at level
    // 9. From level 10 on, this point comes only from regeneration or the surroundings.
    if (regen || from_environment || (hero.level <= 9 && divides(48 / (hero.level + 2) + 1)))
        u.uhp++;
}

void regenerate_natural_form(const hero_turn_state &hero)
{
    bool from_environment = can_draw_from_environment(&youmonst, true);
    bool regen = has(REGENERATION);
    if (!hero.sylph) {
        if (from_environment || hero.wtcap <= enc_burdened || !u.umoved || regen)
            normal_regeneration(hero, from_environment, regen);
        return;
    }
    // A sylph cut off from its surroundings gets nothing on this path, even with the regeneration
    // property; at most it sees the hint.
    if (!from_environment) {
        if (u.uhp < u.uhpmax / 2 && divides(4) && !flags.challenge)
            sylph_cannot_heal_hint();
        return;
    }
    if (divides(flags.challenge ? 6 : 3))
        sylph_healing(hero);
    else
        normal_regeneration(hero, from_environment, regen);
}

}  // namespace

hero_turn_state note_hero_for_turn(int wtcap)
{
    return {
        .level = u.ulevel,
        .wisdom = acurr(A_WIS),
        .sylph = urace.malenum == PM_SYLPH,
        .energy_regen = has(ENERGY_REGENERATION),
        .wtcap = wtcap,
    };
}

// A polymorphed hero whose form is at full health falls through to the last branch, so the natural
// body's points recover behind the form. A stranded sea form is tested first because it must lose
// points rather than regain them.
void regenerate_hit_points(const hero_turn_state &hero)
{
    if (u.uinvulnerable)
        return;
    bool sea_form = hero_is_polymorphed() && mons[u.umonnum].mlet == McEel;
    if (sea_form && level && !is_damp_terrain(level, u.ux, u.uy) && !on_water_level())
        regenerate_sea_form();
    else if (hero_is_polymorphed() && u.mh < u.mhmax)
        regenerate_polymorphed(hero);
    else
        regenerate_natural_form(hero);
}

void exertion(const hero_turn_state &hero)
{
    if (hero.wtcap <= enc_stressed || !u.umoved || !divides(hero.wtcap == enc_strained ? 30 : 10))
        return;
    // A reference, so the loss lands on the form's points while polymorphed and on the natural
    // body's otherwise.
    int32_t &hp = hero_is_polymorphed() ? u.mh : u.uhp;
    // Exertion never takes the last point; the hero faints for 10 turns instead.
    if (hp > 1) {
        hp--;
        return;
    }
    pline(msgc_statusbad, "You pass out from exertion!");
    exercise(A_CON, false);
    helpless(10, hr_fainted, "passed out from exertion", nullptr);
}

void regenerate_energy(const hero_turn_state &hero)
{
    if (u.uen >= u.uenmax)
        return;
    int wtcap = u.uinvulnerable ? enc_unencumbered : hero.wtcap;
    bool from_environment = can_draw_from_environment(&youmonst, false) && u.uhs < hunger_weak;
    // A sylph gains energy only from its surroundings and only while not weak from hunger; others
    // may also gain it under a light load.
    if (!((!hero.sylph && wtcap <= enc_burdened) || from_environment))
        return;
    // t is the gain over 16 turns. Wisdom 16 at level 5, with neither bonus, gives 16 * 5 * 2 / 8
    // + 1 = 21: one point each turn, plus one more on the five turns whose spread is 5 or less.
    int t = hero.wisdom * hero.level * (hero.sylph ? 3 : 2) / (hero.energy_regen ? 4 : 8) + 1;
    int turn = int(moves % 16);
    // Turn 0 gets 16, which a remainder of at most 15 cannot reach, and it also keeps the index
    // below from going negative.
    int spread = turn == 0 ? 16 : energy_spread[turn - 1];
    int gain = t / 16 + (t % 16 >= spread ? 1 : 0);
    int before = u.uen;
    u.uen = std::min(u.uen + gain, u.uenmax);
    // Hunger is charged on the energy kept after the cap, not on the computed gain.
    if (hero.sylph && !hero.energy_regen)
        morehungry(u.uen - before);
}

// The hero's attribute values, their limits and the changes that move them: the strength
// ladder, raising and lowering with messages, strength gain, the creation roll and the
// redistribution on a change of form, hit points per level and the bonuses of worn items.

#include "attrib.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "worn.h"
#include "you.h"

namespace {

// Computes the effective value of an attribute from its base, worn bonus and temporary part, and
// changes the base and its maximum within limits set by role, race and form. acurr is the reading
// side; adjattrib is the common way to change a value, and it hands the work to a lowering or a
// raising half that reports how much moved. Strength has its own scale, so limits are built with
// addattrib, which climbs a ladder rather than adding. u.abon is rebuilt by calc_attr_bonus from
// worn items and must be refreshed when these change, as acurr just reads it.
constexpr int str_18 = 18;
// Strength is stored on one scale: up to 18 as it is, 19 to 118 for 18/01 to 18/100, and 119 to
// 125 for 19 to 25.
constexpr int str_18_100 = 118;  // 18/100
constexpr int str_top = 125;     // 25
constexpr int ladder_step = 25;  // 18/25, 18/50, 18/75, 18/100

// clang-format off
constexpr std::array<const char *, A_MAX> plusattr = {
    "strong", "smart", "wise", "agile", "tough", "charismatic",
};
constexpr std::array<const char *, A_MAX> minusattr = {
    "weak", "stupid", "foolish", "clumsy", "fragile", "repulsive",
};
// clang-format on

bool worn_type_is(objslot slot, int otyp)
{
    const obj *item = which_armor(&youmonst, slot);
    return item && item->otyp == otyp;
}

bool form_is_strong() { return hero_is_polymorphed() && (mons[u.umonnum].mflags2 & FlStrong); }

// One step of the strength ladder; a value between two points counts as the lower point
// when raising and as the upper point when lowering.
int ladder_up(int value)
{
    // Outside the 18/xx range a step is one point, stopping at 125. Inside it, 18 goes to 43, 50
    // goes to 68 and 118 goes to 119.
    if (value < str_18 || value >= str_18_100)
        return std::min(value + 1, str_top);
    return str_18 + ((value - str_18) / ladder_step + 1) * ladder_step;
}

int ladder_down(int value)
{
    if (value <= str_18 || value > str_18_100)
        return value - 1;
    // The extra - 1 makes an exact ladder point drop a whole step: 43 gives 18 + 24 / 25 * 25 =
    // 18, while 50 gives 43 and 118 gives 93.
    return str_18 + (value - str_18 - 1) / ladder_step * ladder_step;
}

int attr_min(int attribute) { return urace.attrmin[attribute]; }

bool dunce_capped(int attribute)
{
    return (attribute == A_INT || attribute == A_WIS) && worn_type_is(os_armh, DUNCE_CAP);
}

// The text in how is itself the format string, so it must hold exactly one %s for the attribute
// word.
void at_limit_message(int attribute, bool raising, const char *how)
{
    if (!flags.verbose)
        return;
    const char *word = raising ? plusattr[attribute] : minusattr[attribute];
    pline(msgc_playerimmune, how, word);
}

// The lowering half of adjattrib: the reported change, or 0 when already at the minimum.
int lower_attribute(int attribute, int decr, int msgflg)
{
    // The change here is in plain points, for strength as well, not in ladder steps.
    schar &base = u.acurr.a[attribute];
    schar &highest = u.amax.a[attribute];
    int lowest = attr_min(attribute);
    if (base <= lowest) {
        if (msgflg == 0)
            at_limit_message(attribute, false, "You're already as %s as you can get.");
        base = schar(lowest);
        return 0;
    }
    int fallen = base - decr;
    if (fallen >= lowest) {
        base = schar(fallen);
        return -decr;
    }
    // What the base cannot absorb comes off the maximum, which also stops at the minimum. With a
    // minimum of 3, a base of 5 and a loss of 4, the base becomes 3, the maximum drops by 2 and -2
    // is returned.
    int excess = lowest - fallen;
    base = schar(lowest);
    highest = schar(std::max(highest - excess, lowest));
    return -excess;
}

// The raising half of adjattrib: the reported change, or 0 when nothing can rise.
int raise_attribute(int attribute, int incr, int msgflg)
{
    schar &base = u.acurr.a[attribute];
    schar &highest = u.amax.a[attribute];
    int top = attr_max(attribute);
    // acurr counts worn and temporary bonuses, so these can satisfy this test while the base is
    // lower; base and maximum are then both set to the cap.
    if (highest >= top && acurr(attribute) >= highest) {
        if (msgflg == 0)
            at_limit_message(attribute, true, "You're already as %s as you can get.");
        highest = base = schar(top);
        return 0;
    }
    if (base == top) {
        if (msgflg == 0)
            at_limit_message(attribute, true, "You're as %s as you can be right now.");
        return 0;
    }
    int risen = base + incr;
    if (risen <= highest) {
        base = schar(risen);
        return incr;
    }
    // Going past the old maximum raises it too, up to the cap, and the result measures the growth
    // of the maximum. With base 10, maximum 12, cap 18 and a gain of 5, both become 15 and 3 is
    // returned.
    int old_highest = highest;
    highest = schar(std::min(risen, top));
    base = highest;
    return highest - old_highest;
}

// Gives back the points of every attribute above its cap, taken from base and maximum.
void cut_to_caps(int &np, const std::array<int, A_MAX> &caps)
{
    for (int i = 0; i < A_MAX; i++) {
        int surplus = u.acurr.a[i] - caps[size_t(i)];
        if (surplus <= 0)
            continue;
        np += surplus;
        u.acurr.a[i] = schar(caps[size_t(i)]);
        // The maximum falls by the same surplus, which keeps its distance from the base.
        u.amax.a[i] = schar(u.amax.a[i] - surplus);
    }
}

// One pass of the creation roll: spends np a point at a time on attributes picked by the
// role's distribution, until 100 tries in a row fail.
void distribute_points(int &np, const std::array<int, A_MAX> &caps, rng stream)
{
    int failures = 0;
    while (np > 0 && failures < 100) {
        int roll = rn2_on_rng(100, stream);
        int pick = 0;
        // The walk subtracts each share from the roll until it goes negative. With shares starting
        // 30, 20, a roll of 45 becomes 15 and then -5, which picks the second attribute. If the
        // shares add up to less than the roll needs, pick ends at A_MAX and the try fails.
        while (pick < A_MAX && (roll -= urole.attrdist[pick]) >= 0)
            pick++;
        if (pick == A_MAX || u.acurr.a[pick] >= caps[size_t(pick)]) {
            failures++;
            continue;
        }
        u.acurr.a[pick]++;
        u.amax.a[pick]++;
        np--;
        // Success clears the count, so the loop gives up only after 100 failures in a row, as
        // happens when the attributes it can pick are at their caps.
        failures = 0;
    }
}

// A range of 0 or less gives 0 without touching the stream; otherwise the result runs from 1 to
// range.
int draw_if_positive(int range, rng stream) { return range > 0 ? rn2_on_rng(range, stream) + 1 : 0; }

int constitution_hp_adjustment()
{
    // Read through acurr, so rings and temporary changes to constitution affect the points gained
    // at a level.
    int con = acurr(A_CON);
    if (con <= 3)
        return -2;
    if (con <= 6)
        return -1;
    if (con <= 14)
        return 0;
    if (con <= 16)
        return 1;
    return con == 17 ? 2 : con == 18 ? 3 : 4;
}

// The starting hit points; sets the alignment and its record as well.
int starting_hp()
{
    // Fixed parts and draws of role and race are added up, each draw from its own stream.
    // Constitution plays no part at this stage.
    int hp = urole.hpadv.infix + urace.hpadv.infix;
    hp += draw_if_positive(urole.hpadv.inrnd, rng_charstats_role);
    hp += draw_if_positive(urace.hpadv.inrnd, rng_charstats_race);
    if (u.initalign >= 0 && u.initalign < num_aligns)
        u.ualign.type = aligns[u.initalign].value;
    u.ualign.record = urole.initrecord;
    if (u.ualign.type == A_CHAOTIC)
        u.ualign.record += 10;
    else if (u.ualign.type == A_NEUTRAL)
        u.ualign.record += 5;
    return hp;
}

// An empty slot or another type of ring counts 0; a negatively enchanted ring gives a negative
// bonus.
int ring_enchantment(objslot slot, int otyp)
{
    const obj *ring = which_armor(&youmonst, slot);
    return ring && ring->otyp == otyp ? ring->spe : 0;
}

}  // namespace

// The fixed results come before the general clamp: strength is 125 with the gauntlets on, a nymph
// or either demon form lifts charisma of 17 or less to 18, and the cap holds intelligence and
// wisdom at 6. Other values stay within 3 to 25, strength within 3 to 125.
int acurr(int attribute)
{
    int value = u.acurr.a[attribute] + u.abon.a[attribute] + u.atemp.a[attribute];
    if (attribute == A_STR) {
        if (worn_type_is(os_armg, GAUNTLETS_OF_POWER) || value > str_top - 1)
            return str_top;
        return std::max(value, 3);
    }
    if (attribute == A_CHA && value <= 17) {
        const permonst &form = mons[u.umonnum];
        if (form.mlet == McNymph || u.umonnum == PM_SUCCUBUS || u.umonnum == PM_INCUBUS)
            return 18;
    }
    if (dunce_capped(attribute))
        return 6;
    return std::clamp(value, 3, 25);
}

int acurrstr()
{
    int str = acurr(A_STR);
    if (str <= str_18)
        return str;
    // Squeezes 19 to 121 into three values: below 50 gives 19, 50 to 99 gives 20, and 100 to 121
    // gives 21. The line below continues with 122 as 22 up to 125 as 25.
    if (str <= 121)
        return 19 + str / 50;
    return str - 100;
}

// Applies no limits except the ladder's top of 125; for strength, addend is a number of ladder
// steps, so 18 plus 2 gives 68. Only one of the two loops runs, depending on the sign.
int addattrib(int attribute, int value, int addend)
{
    if (attribute != A_STR)
        return value + addend;
    for (int step = 0; step < addend; step++)
        value = ladder_up(value);
    for (int step = 0; step > addend; step--)
        value = ladder_down(value);
    return value;
}

int attr_max(int attribute)
{
    // The role's entry is one more than the points it adds: a race limit of 18 with a role entry
    // of 3 gives 20, and an entry of 1 leaves the race limit alone.
    if (attribute != A_STR)
        return urole.attrmaxm[attribute] - 1 + urace.attrmax[attribute];
    if (form_is_strong())
        return str_18_100;
    return addattrib(A_STR, urace.attrmax[A_STR], urole.attrmaxm[A_STR] - 1);
}

// A msgflg of 0 shows all messages, a negative one hides the notices that nothing could change,
// and a positive one is silent about both. Returns 1 when a change was reported by the halves,
// otherwise 0.
int adjattrib(int attribute, int incr, int msgflg)
{
    if (incr == 0 || u_have_property(FIXED_ABIL, any_reason, false))
        return 0;
    if (dunce_capped(attribute)) {
        if (msgflg == 0)
            pline(msgc_playerimmune, "Your cap constricts briefly, then relaxes again.");
        return 0;
    }
    int change = incr < 0 ? lower_attribute(attribute, -incr, msgflg)
                          : raise_attribute(attribute, incr, msgflg);
    if (change == 0)
        return 0;
    if (msgflg <= 0)
        pline(change > 0 ? msgc_intrgain : msgc_intrloss, "You feel %s%s!",
              std::abs(change) >= 2 ? "very " : "",
              change > 0 ? plusattr[size_t(attribute)] : minusattr[size_t(attribute)]);
    // Strength and constitution feed the burden message, which is held back on the first turn.
    if (moves > 1 && (attribute == A_STR || attribute == A_CON))
        encumber_msg();
    return 1;
}

void gainstr(const obj *otmp, int incr)
{
    bool cursed = otmp && otmp->cursed;
    rng stream = cursed ? rng_main : rng_strength_gain;
    int amount = incr;
    if (amount == 0) {
        // Both numbers are drawn before the strength is looked at, so the stream advances by the
        // same two draws whichever case applies.
        int r4 = rn2_on_rng(4, stream);
        int r6 = rn2_on_rng(6, stream);
        int str = u.acurr.a[A_STR];
        // Below 18 the gain is 1 three times in four, otherwise 1 to 6; from 18 to 102 it is 3 to
        // 8; from 103 it is 1. A cursed item turns the same amount into a loss.
        if (str < str_18)
            amount = r4 ? 1 : r6 + 1;
        else if (str < 103)
            amount = r6 + 3;
        else
            amount = 1;
    }
    adjattrib(A_STR, cursed ? -amount : amount, 1);
}

void losestr(int num, int how, const char *killer, monst *magr)
{
    const bool polymorphed = u.umonnum != u.umonster;
    int &hp = polymorphed ? u.mh : u.uhp;
    int &hpmax = polymorphed ? u.mhmax : u.uhpmax;
    // Each point that would take strength below 3 is paid with 6 hit points and 6 of the maximum
    // instead. Strength 5 losing 4 pays for two points, 12 hit points in all, and num shrinks to 2
    // for the adjattrib call at the end.
    for (int strength = u.acurr.a[A_STR] - num; strength < 3; strength++, num--) {
        hp -= 6;
        hpmax -= 6;
    }
    if (hp <= 0) {
        // Running out of points in another form returns the hero to the own form, while in the own
        // form it is death, credited to magr if there is one.
        if (polymorphed) {
            if (how == STARVING)
                pline(msgc_fatal, "You can't go on any more like this.");
            rehumanize(how, killer);
        } else {
            if (how == STARVING)
                pline(msgc_fatal_predone, "You die from hunger and exhaustion.");
            if (magr)
                done_in_by(magr, nullptr);
            else
                done(how, killer);
        }
    }
    adjattrib(A_STR, -num, 1);
}

void init_attr(int np)
{
    for (int i = 0; i < A_MAX; i++) {
        u.acurr.a[i] = u.amax.a[i] = schar(urole.attrbase[i]);
        u.atemp.a[i] = u.atime.a[i] = 0;
        // The base values are paid out of np, so only what is left over is distributed.
        np -= urole.attrbase[i];
    }
    std::array<int, A_MAX> own_caps{};
    std::array<int, A_MAX> soft_caps{};
    for (int i = 0; i < A_MAX; i++) {
        own_caps[size_t(i)] = attr_max(i);
        soft_caps[size_t(i)] = i == A_STR ? str_18_100 : 20;
    }
    // The first pass respects the hero's own limits and draws from the role's stream. Cutting
    // afterwards refunds base values that began above a limit, and the second pass spends what
    // remains from the main stream under the looser caps. Points the last cut returns are not
    // spent again.
    distribute_points(np, own_caps, rng_charstats_role);
    cut_to_caps(np, own_caps);
    distribute_points(np, soft_caps, rng_main);
    cut_to_caps(np, own_caps);
}

void redist_attr()
{
    for (int i : {A_STR, A_DEX, A_CON, A_CHA}) {
        int old_highest = u.amax.a[i];
        int highest = old_highest + rn2(5) - 2;
        // The minimum is applied last and so wins over attr_max, which already reflects the
        // current form's strength limit.
        highest = std::max(std::min(highest, attr_max(i)), attr_min(i));
        u.amax.a[i] = schar(highest);
        // Scale before dividing: the quotient alone would be 0 or 1.
        int scaled = old_highest > 0 ? u.acurr.a[i] * highest / old_highest : highest;
        // The current value keeps its proportion to the maximum: 12 of 16 with the maximum moved
        // to 18 gives 12 * 18 / 16 = 13.
        u.acurr.a[i] = schar(std::max(scaled, attr_min(i)));
    }
    encumber_msg();
}

int newhp()
{
    if (u.ulevel == 0)
        return starting_hp();
    // The high-level figures apply from xlev on, for the role and the race alike. Low constitution
    // can eat up the gain, but at least 1 point is always returned.
    bool high = u.ulevel >= urole.xlev;
    int hp = high ? urole.hpadv.hifix + urace.hpadv.hifix : urole.hpadv.lofix + urace.hpadv.lofix;
    hp += draw_if_positive(high ? urole.hpadv.hirnd : urole.hpadv.lornd, rng_charstats_role);
    hp += draw_if_positive(high ? urace.hpadv.hirnd : urace.hpadv.lornd, rng_charstats_race);
    return std::max(hp + constitution_hp_adjustment(), 1);
}

void calc_attr_bonus()
{
    // Clearing first makes repeated calls give the same result instead of piling up bonuses.
    u.abon = attribs{};
    for (objslot ring : {os_ringl, os_ringr}) {
        u.abon.a[A_STR] = schar(u.abon.a[A_STR] + ring_enchantment(ring, RIN_GAIN_STRENGTH));
        u.abon.a[A_CON] = schar(u.abon.a[A_CON] + ring_enchantment(ring, RIN_GAIN_CONSTITUTION));
        u.abon.a[A_CHA] = schar(u.abon.a[A_CHA] + ring_enchantment(ring, RIN_ADORNMENT));
    }
    if (const obj *gloves = which_armor(&youmonst, os_armg);
        gloves && gloves->otyp == GAUNTLETS_OF_DEXTERITY)
        u.abon.a[A_DEX] = schar(u.abon.a[A_DEX] + gloves->spe);
    const obj *helmet = which_armor(&youmonst, os_armh);
    if (helmet && (helmet->otyp == HELM_OF_BRILLIANCE || helmet->otyp == CORNUTHAUM)) {
        u.abon.a[A_INT] = schar(u.abon.a[A_INT] + helmet->spe);
        u.abon.a[A_WIS] = schar(u.abon.a[A_WIS] + helmet->spe);
    }
    if (helmet && helmet->otyp == CORNUTHAUM)
        u.abon.a[A_CHA] = schar(u.abon.a[A_CHA] + (urole.malenum == PM_WIZARD ? 1 : -1));
}

const char *beautiful()
{
    if (acurr(A_CHA) < 15)
        return "ugly";
    return (hero_is_polymorphed() ? u.mfemale : u.ufemale) ? "beautiful" : "handsome";
}

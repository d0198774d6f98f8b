// Exercise and abuse: what the hero does turns into slow attribute changes, checked every
// 800..999 turns; temporary attribute changes wear off.

#include <cstdlib>

#include "attrib.h"
#include "body_part.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "you.h"

namespace {

// Collects a signed count per attribute in u.aexe and now and then converts it into a change of
// one point. exerchk is the regular entry: it feeds hunger, burden and bodily conditions into
// exercise, and when u.next_attr_check is due it lets check_attribute_exercise roll on each count
// and call adjattrib. Counts are halved or cleared at each check, so old effort fades.
// restore_attrib is a separate countdown for the temporary parts in u.atemp, with its timers in
// u.atime. The limit of 50 bounds the counts and is also the range of the roll.
constexpr int exercise_limit = 50;
constexpr int body_part_torso = 22;

struct exercise_hint {
    const char *exercised;
    // For strength this is a format with a place for the body part; the others are printed as
    // plain text.
    const char *abused;
};

// clang-format off
// Per attribute: the hint after a rise, after a fall; none for intelligence and charisma.
constexpr exercise_hint hints[A_MAX] = {
    {"You must have been exercising.",               "You must have been abusing your %s."},
    {nullptr,                                        nullptr},
    {"You must have been very observant.",           "You haven't been paying attention."},
    {"You must have been working on your reflexes.", "You haven't been working on reflexes lately."},
    {"You must be leading a healthy life-style.",    "You haven't been watching your health."},
    {nullptr,                                        nullptr},
};
// clang-format on

bool hero_is_monk() { return urole.malenum == PM_MONK; }

// In another form only wisdom can be trained, so callers use this for the other attributes.
void exercise_own_form(int attribute, bool positive)
{
    if (!hero_is_polymorphed())
        exercise(attribute, positive);
}

void exercise_by_hunger()
{
    // From 51 to 150 nothing is trained. Above that up to 1000 constitution gains, beyond 1000
    // dexterity suffers, from 1 to 50 strength suffers, and at 0 or below constitution does.
    int hunger = u.uhunger;
    if (hunger > 1000) {
        exercise_own_form(A_DEX, false);
        if (hero_is_monk())
            exercise(A_WIS, false);
    } else if (hunger > 150) {
        exercise_own_form(A_CON, true);
    } else if (hunger > 50) {
        return;
    } else if (hunger > 0) {
        exercise_own_form(A_STR, false);
        if (hero_is_monk() && rn2_on_rng(50, rng_role_alignment) == 0)
            adjalign(1);
    } else {
        exercise_own_form(A_CON, false);
    }
}

void exercise_by_burden()
{
    if (hero_is_polymorphed())
        return;
    // The moderate loads train strength, while heavier ones first add harm to dexterity and then
    // replace the gain with harm to constitution. Other loads, lighter or heavier, have no effect.
    switch (near_capacity()) {
    case enc_stressed:
        exercise(A_STR, true);
        break;
    case enc_strained:
        exercise(A_STR, true);
        exercise(A_DEX, false);
        break;
    case enc_overtaxed:
        exercise(A_DEX, false);
        exercise(A_CON, false);
        break;
    default:
        break;
    }
}

void exercise_by_condition()
{
    if (u.uintrinsic[REGENERATION])
        exercise_own_form(A_STR, true);
    if (u.uintrinsic[SICK] || u.uintrinsic[VOMITING])
        exercise_own_form(A_CON, false);
    // Wounded legs do not count while riding.
    bool wounded_legs = (u.uintrinsic[LWOUNDED_LEGS] || u.uintrinsic[RWOUNDED_LEGS]) && !u.usteed;
    if (wounded_legs || u_have_property(FUMBLING, any_reason, false) || u.uintrinsic[STUNNED])
        exercise_own_form(A_DEX, false);
}

// Whether the accumulated exercise is enough for a change of this attribute.
bool exercise_earns_change(int attribute)
{
    int earned = u.aexe.a[attribute];
    // Wisdom uses the full count, the others two thirds of it. A count of 30 gives a threshold of
    // 20, so 21 of the 50 rolls succeed, against 31 for wisdom; even a count of 1 has one chance
    // in 50.
    int threshold = attribute == A_WIS ? std::abs(earned) : std::abs(2 * earned / 3);
    return rn2(exercise_limit) <= threshold;
}

void exercise_hint_message(int attribute, bool rose)
{
    const exercise_hint &hint = hints[attribute];
    if (rose)
        pline_implied(msgc_hint, "%s", hint.exercised);
    else if (attribute == A_STR)
        pline_implied(msgc_hint, hint.abused, body_part(body_part_torso));
    else
        pline_implied(msgc_hint, "%s", hint.abused);
}

void check_attribute_exercise(int attribute)
{
    schar &earned = u.aexe.a[attribute];
    bool checked = attribute != A_INT && attribute != A_CHA;
    // A base of 18 or more cannot be changed by exercise, nor can intelligence and charisma.
    // Returning here also keeps their null hints away from the message code.
    if (u.acurr.a[attribute] >= 18 || !checked) {
        earned = schar(earned / 2);
        return;
    }
    if (earned == 0)
        return;
    if (!exercise_earns_change(attribute)) {
        // A failed roll keeps half, rounded toward zero, so a count of 1 or -1 disappears.
        earned = schar(earned / 2);
        return;
    }
    bool rise = earned > 0;
    // The -1 lets adjattrib announce a change but stay quiet about a limit. If nothing changed,
    // the count is halved rather than cleared and no hint follows.
    if (!adjattrib(attribute, rise ? 1 : -1, -1)) {
        earned = schar(earned / 2);
        return;
    }
    earned = 0;
    exercise_hint_message(attribute, rise);
}

}  // namespace

void exercise(int attribute, bool positive)
{
    if (attribute == A_INT || attribute == A_CHA)
        return;
    if (hero_is_polymorphed() && attribute != A_WIS)
        return;
    schar &earned = u.aexe.a[attribute];
    // At 50 or -50 the count stays put in both directions until a check halves or clears it.
    if (std::abs(earned) < exercise_limit) {
        if (positive)
            earned = schar(earned + (acurr(attribute) < rn2(19) ? 1 : 0));
        else
            earned = schar(earned - rn2(2));
    }
    if (moves > 0 && (attribute == A_STR || attribute == A_CON))
        encumber_msg();
}

void exerchk()
{
    if (moves % 10 == 0) {
        exercise_by_hunger();
        exercise_by_burden();
    }
    if (moves % 5 == 0)
        exercise_by_condition();
    // A check that falls due while the hero is helpless is not dropped; the due turn stays
    // unchanged and the check runs once the hero can act.
    if (int32_t(moves) < u.next_attr_check || u_helpless(hm_all))
        return;
    for (int i = 0; i < A_MAX; i++)
        check_attribute_exercise(i);
    // Added to the old due turn, not to the current one, so a delayed check does not shift the
    // schedule.
    u.next_attr_check += 800 + rn2(200);
}

void restore_attrib()
{
    for (int i = 0; i < A_MAX; i++) {
        schar &temporary = u.atemp.a[i];
        schar &timer = u.atime.a[i];
        // A temporary change with a timer of 0 does not wear off here.
        if (!temporary || !timer)
            continue;
        if (--timer)
            continue;
        temporary = schar(temporary > 0 ? temporary - 1 : temporary + 1);
        // Each expiry moves the value one point toward 0 and sets the next wait by constitution:
        // 16 gives 100 / 16 = 6 calls. acurr stays within 3 to 25 here, so the division is defined
        // and the wait is 4 to 33.
        if (temporary)
            timer = schar(100 / acurr(A_CON));
    }
    encumber_msg();
}

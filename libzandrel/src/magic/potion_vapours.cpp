// The vapours of a broken potion that the hero breathes: a weak, short form of the potion's
// effect, which may identify it. Breaking the potion is the caller's.

#include "potion_internal.h"

#include <algorithm>
#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "do_name.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "turnloop.h"
#include "were.h"
#include "you.h"

namespace {

// What breathing showed: whether the type becomes known or the player is asked to name it.
enum class vapour_result { offer_name, identify };

constexpr vapour_result identify_if(bool shown)
{
    return shown ? vapour_result::identify : vapour_result::offer_name;
}

vapour_result ability_vapours(const obj *potion)
{
    const permonst *form = youmonst.data;
    // A cursed potion changes no attribute. A breathing form smells it, a breathless form with
    // eyes feels them sting, and a form with neither notices nothing.
    if (potion->cursed) {
        if (!(form->mflags1 & FlBreathless)) {
            pline(msgc_noconsequence, "Ulch!  That potion smells terrible!");
        } else if (!(form->mflags1 & FlNoEyes)) {
            const bool one = one_eyed_form();
            const char *eye = body_part(part_eye);
            pline(msgc_noconsequence, "Your %s sting%s!", one ? eye : makeplural(eye),
                  one ? "s" : "");
        }
        return vapour_result::offer_name;
    }
    int i = rn2(A_MAX);
    // The walk starts at a random attribute and wraps round, so n, not i, has to end it after each
    // attribute has been visited once. If A_MAX were 6, a start at 4 would visit 4, 5, 0, 1, 2, 3.
    for (int n = 0; n < A_MAX; n++, i = (i + 1) % A_MAX)
        if (u.acurr.a[i] < u.amax.a[i]) {
            u.acurr.a[i]++;
            // A blessed potion goes on and raises each attribute that is below its maximum by one
            // point. Otherwise the first one found ends the walk, and if none is below its maximum
            // nothing changes.
            if (!potion->blessed)
                break;
        }
    return vapour_result::offer_name;
}

vapour_result dizzy_vapours(const obj *)
{
    // The message has to come before the call, which sets the very property tested here.
    // make_confused gets talk as false and adds no words of its own.
    if (!hero_has(CONFUSION))
        pline(msgc_statusbad, "You feel somewhat dizzy.");
    make_confused(extended_timeout(CONFUSION, rnd(5)), false);
    return vapour_result::offer_name;
}

vapour_result dark_vapours(const obj *)
{
    // Sight is noted before the blindness is set, because the result depends on whether the hero
    // could see the darkness fall.
    const bool shown = !hero_has(BLINDED);
    if (shown)
        pline(msgc_statusbad, "It suddenly gets dark.");
    make_blinded(extended_timeout(BLINDED, rnd(5)), false);
    // The new timeout need not blind the hero, so sight is asked for again. Both messages can then
    // appear one after the other.
    if (!hero_has(BLINDED))
        pline(msgc_statusheal, "Your vision quickly clears.");
    return identify_if(shown);
}

// Paralysing and sleeping vapours hold the hero for five turns unless immune.
vapour_result holding_vapours(bool immune, const char *immune_text, const char *held_text,
                              helpless_reason reason, const char *cause)
{
    if (immune) {
        pline(msgc_playerimmune, "%s", immune_text);
    } else {
        pline(msgc_statusbad, "%s", held_text);
        helpless(5, reason, cause, nullptr);
        exercise(A_DEX, false);
    }
    // Immune or held, the hero has felt what the potion does, so both outcomes identify it.
    return vapour_result::identify;
}

vapour_result paralysing_vapours(const obj *)
{
    return holding_vapours(hero_has(FREE_ACTION), "You stiffen momentarily.",
                           "Something seems to be holding you.", hr_paralyzed,
                           "frozen by potion vapours");
}

vapour_result speed_vapours(const obj *)
{
    const bool shown = !hero_has(FAST);
    if (shown)
        pline(msgc_statusgood, "Your knees seem more flexible now.");
    // The extra speed is added even if the hero was already fast; just the message and the
    // identification depend on a visible change.
    incr_itimeout(&u.uintrinsic[FAST], rnd(5));
    exercise(A_DEX, true);
    return identify_if(shown);
}

vapour_result vision_vapours(const obj *)
{
    pline(msgc_noconsequence, "You have a momentary vision.");
    return vapour_result::identify;
}

vapour_result invisible_vapours(const obj *)
{
    // Nothing but a message comes of these vapours; the hero does not become invisible. Blind or
    // already invisible heroes notice nothing, so the type is not identified.
    const bool shown = !hero_has(BLINDED) && !hero_has(INVIS);
    if (shown)
        pline(msgc_noconsequence, "For an instant you %s!",
              hero_has(SEE_INVIS) ? "could see right through yourself"
                                  : "couldn't see yourself");
    return identify_if(shown);
}

// Each healing potion heals by its strength: one point, two or three.
vapour_result healing_vapours(const obj *potion)
{
    const int times = potion->otyp == POT_FULL_HEALING    ? 3
                      : potion->otyp == POT_EXTRA_HEALING ? 2
                                                          : 1;
    for (int n = 0; n < times; n++) {
        // A polymorphed hero gains in both counts, the form's and the hero's own, and each stops
        // at its maximum. Full healing at 29 of 30 therefore adds one point, not three.
        if (hero_is_polymorphed() && u.mh < u.mhmax)
            u.mh++;
        if (u.uhp < u.uhpmax)
            u.uhp++;
    }
    exercise(A_CON, true);
    return vapour_result::offer_name;
}

vapour_result sleepy_vapours(const obj *)
{
    // Sleep resistance protects here as well as free action, whereas paralysing_vapours accepts
    // free action alone.
    return holding_vapours(hero_has(FREE_ACTION) || hero_has(SLEEP_RES), "You yawn.",
                           "You feel rather tired.", hr_asleep, "sleeping off potion vapours");
}

vapour_result sick_vapours(const obj *)
{
    if (urole.malenum != PM_HEALER) {
        int32_t &hp = hero_is_polymorphed() ? u.mh : u.uhp;
        // The loss is five points but never goes below 1: 12 becomes 7, while 6 and 3 both become
        // 1. A count already at 0 or less is left alone rather than raised.
        hp = hp > 5 ? hp - 5 : std::min<int32_t>(hp, 1);
        exercise(A_CON, false);
    }
    return vapour_result::offer_name;
}

vapour_result acid_vapours(const obj *)
{
    exercise(A_CON, false);
    // The vapours do no damage. A hero who resists acid learns nothing from them and is at most
    // asked for a name.
    return identify_if(!hero_has(ACID_RES));
}

vapour_result polymorph_vapours(const obj *)
{
    // The hero's form does not change, yet the type is identified.
    exercise(A_CON, false);
    return vapour_result::identify;
}

vapour_result water_vapours(const obj *potion)
{
    if (youmonst.data == &mons[PM_GREMLIN])
        split_mon(&youmonst, nullptr);
    // A negative u.ulycn means no lycanthropy. Blessed water turns the animal form back and cursed
    // water brings it on; any other combination of form and water does nothing here.
    if (u.ulycn >= 0) {
        const bool animal_form = youmonst.data == &mons[u.ulycn];
        if (animal_form && potion->blessed)
            you_unwere(false);
        else if (!animal_form && potion->cursed)
            you_were();
    }
    return vapour_result::offer_name;
}

vapour_result no_vapours(const obj *) { return vapour_result::offer_name; }

using vapour_fn = vapour_result (*)(const obj *);

struct vapour_row {
    // potionbreathe finds a row by its position and never reads this field. It is there for the
    // compile-time check that each row stands in its place.
    int otyp;
    vapour_fn effect;
};

// clang-format off
constexpr vapour_row vapour_rows[] = {
//   type                    effect
    {POT_GAIN_ABILITY,       ability_vapours},
    {POT_RESTORE_ABILITY,    ability_vapours},
    {POT_CONFUSION,          dizzy_vapours},
    {POT_BLINDNESS,          dark_vapours},
    {POT_PARALYSIS,          paralysing_vapours},
    {POT_SPEED,              speed_vapours},
    {POT_LEVITATION,         no_vapours},
    {POT_HALLUCINATION,      vision_vapours},
    {POT_INVISIBILITY,       invisible_vapours},
    {POT_SEE_INVISIBLE,      no_vapours},
    {POT_HEALING,            healing_vapours},
    {POT_EXTRA_HEALING,      healing_vapours},
    {POT_GAIN_LEVEL,         no_vapours},
    {POT_ENLIGHTENMENT,      no_vapours},
    {POT_MONSTER_DETECTION,  no_vapours},
    {POT_OBJECT_DETECTION,   no_vapours},
    {POT_GAIN_ENERGY,        no_vapours},
    {POT_SLEEPING,           sleepy_vapours},
    {POT_FULL_HEALING,       healing_vapours},
    {POT_POLYMORPH,          polymorph_vapours},
    {POT_BOOZE,              dizzy_vapours},
    {POT_SICKNESS,           sick_vapours},
    {POT_FRUIT_JUICE,        no_vapours},
    {POT_ACID,               acid_vapours},
    {POT_OIL,                no_vapours},
    {POT_WATER,              water_vapours},
};
// clang-format on
static_assert(std::size(vapour_rows) == 26);

// A row that is missing, added or out of order stops the build here instead of giving a potion the
// effect of its neighbour.
static_assert(rows_follow_potion_types(vapour_rows));

}  // namespace

bool hero_breathes_or_sees()
{
    const uint32_t f = youmonst.data->mflags1;
    // Either breathing or eyes is enough; only a form that lacks both is out of reach.
    // potionbreathe does not ask this itself.
    return !((f & FlBreathless) && (f & FlNoEyes));
}

void potionbreathe(obj *potion)
{
    const int otyp = potion->otyp;
    // The table is indexed by the distance from the first potion type, so confusion uses row 2. A
    // type outside the range would read beyond the table.
    if (otyp < POT_GAIN_ABILITY || otyp > POT_WATER) {
        impossible("Breathing the vapours of a non-potion (%d)", otyp);
        return;
    }
    const vapour_result result = vapour_rows[otyp - POT_GAIN_ABILITY].effect(potion);
    // The effect has already happened by now. A potion whose appearance was not seen still works
    // on the hero but is neither identified nor offered for naming.
    if (!potion->dknown)
        return;
    if (result == vapour_result::identify)
        discover_object(otyp, true, true, false);
    else
        offer_type_name(potion);
}

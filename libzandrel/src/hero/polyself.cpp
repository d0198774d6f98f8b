// Choosing the hero's new form (system shock, a controlled choice, dragon
// armour, lycanthropy, vampires, a random form) and becoming a new version of
// the own kind.

#include "polyself.h"

#include <algorithm>
#include <cstring>

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "encumbrance.h"
#include "end.h"
#include "exper.h"
#include "gamestate.h"
#include "hunger.h"
#include "makemon.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "permonst.h"
#include "polyself_internal.h"
#include "potion.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain_query.h"
#include "trap.h"
#include "you.h"

namespace polyself_detail {
namespace {

// How the new form was decided.
enum class change_kind {
    merge,        // into the dragon of the worn dragon armour
    new_man,      // a new version of the own form, nothing more asked
    special,      // a lycanthrope's or vampire's other form
    not_a_form,   // a species that may not be a polymorph form: a new man
    chosen_form,  // a species that may be a polymorph form
};

// The outcome of a choice, carried out by polyself. For new_man the index is unused and set to
// NON_PM; a chosen_form with NON_PM means that nothing usable was named and a random form is to be
// drawn.
struct change {
    change_kind kind;
    int mndx;
};

bool may_be_form(int mndx) { return !(mons[mndx].mflags2 & FlNoPoly); }
bool of_own_race(int mndx) { return mons[mndx].mflagsr & uint32_t(urace.selfmask); }
bool genocided(int mndx) { return mvitals[mndx].mvflags & MV_GENOCIDED; }

// System shock: true when it struck and nothing more happens.
bool system_shock()
{
    // The damage of 1 to 30 is drawn before the constitution check, so both draws are used up even
    // when the hero resists. The shock strikes when a roll of 0 to 19 exceeds constitution: with
    // 18 only a 19 does it, with 10 nine rolls out of twenty do.
    const int damage = rn2_on_rng(30, rng_system_shock) + 1;
    if (acurr(A_CON) >= rn2_on_rng(20, rng_system_shock))
        return false;
    pline(msgc_nonmonbad, "You shudder for a moment.");
    losehp(damage, killer_msg(DIED, "a system shock"));
    exercise(A_CON, false);
    return true;
}

// Asks up to five times and returns at the first acceptable name. Naming the dragon of the worn
// armour counts as merging with it, and a species of the hero's own race that is no polymorph form
// leads to a new man.
change controlled_choice(bool forcecontrol, int dragon)
{
    const char *text = "";
    for (int tries = 0; tries < 5; tries++) {
        text = getlin("Become what kind of monster? [type the name]", false);
        if (forcecontrol && !std::strncmp(text, "new ", 4))
            return {change_kind::new_man, NON_PM};
        const int mndx = name_to_mon(text);
        if (mndx == NON_PM) {
            pline(msgc_yafm, "I've never heard of such monsters.");
        } else if (may_be_form(mndx)) {
            if (dragon != NON_PM && mndx == dragon)
                return {change_kind::merge, dragon};
            return {change_kind::chosen_form, mndx};
        } else if (of_own_race(mndx)) {
            return {change_kind::not_a_form, mndx};
        } else {
            pline(msgc_yafm, "You cannot polymorph into that.");
        }
    }
    pline(msgc_yafm, "That's enough tries!");
    if (dragon != NON_PM)
        return {change_kind::merge, dragon};
    // The last answer still counts after the fifth try. A known but forbidden species makes a new
    // man, while an unknown name leaves the choice to chance.
    const int last = name_to_mon(text);
    if (last != NON_PM)
        return {change_kind::not_a_form, last};
    return {change_kind::chosen_form, NON_PM};
}

// The forms that a random polymorph never picks while it can draw again.
bool excluded_from_random(int mndx)
{
    return mndx == PM_ORC || mndx == PM_GIANT || mndx == PM_ELF || mndx == PM_HUMAN;
}

change random_choice()
{
    int mndx = NON_PM;
    // Draws an index from 0 to 357 at most 201 times. If no draw fits, the last one stands, which
    // is why the kind is worked out again after the loop.
    for (int tries = 0; tries < 201; tries++) {
        mndx = rn2_on_rng(358, rng_main);
        if (may_be_form(mndx) && !excluded_from_random(mndx))
            break;
    }
    return {may_be_form(mndx) ? change_kind::chosen_form : change_kind::not_a_form, mndx};
}

// A lycanthrope's or vampire's change without control.
change natural_change(bool were)
{
    if (were) {
        // A hero already in a were form, or whose lycanthropy points to plain human, has no other
        // beast form to take and becomes a new man. Lycanthropy takes precedence over vampirism
        // when both apply.
        if ((youmonst.data->mflags2 & FlWere) || u.ulycn == PM_HUMAN)
            return {change_kind::new_man, NON_PM};
        return {change_kind::special, u.ulycn};
    }
    return {change_kind::special,
            youmonst.data->mlet == McVampire ? int(PM_VAMPIRE_BAT) : int(PM_VAMPIRE)};
}

void merge_with_armor(int dragon)
{
    // polymon refuses a genocided dragon and prints its own message, so the merging is not
    // announced then.
    if (!genocided(dragon))
        pline(msgc_statusbad, "You merge with your scaly armor.");
    polymon(dragon, true);
}

// The last step of a chosen form; false when polymon refused it.
bool become_chosen(const change &c, bool forcecontrol)
{
    if (c.kind == change_kind::not_a_form) {
        newman();
    } else if ((!forcecontrol && !rn2_on_rng(5, rng_main)) || of_own_race(c.mndx)) {
        newman();
    } else if (!polymon(c.mndx, true)) {
        return false;
    }
    // This matters for the newman branches; polymon has already made the same check itself.
    touch_wielded_corpse();
    return true;
}

// A hero saved from this death keeps the old level and only the hunger state is
// refreshed.
void die_in_new_form()
{
    pline(msgc_fatal_predone, "Your new form doesn't seem healthy enough to survive.");
    done(DIED, killer_msg(DIED, "an unsuccessful polymorph"));
    newuhs(false);
}

bool floating() { return hero_has(LEVITATION) || hero_has(FLYING); }

void fall_into_water(bool was_floating)
{
    const bool water_safe = youmonst.data->mflags1 & (FlAmphibious | FlBreathless);
    // Drowns only a hero whom this change robbed of levitation or flight, hence the flag recorded
    // before the change. One who was already in the water without floating is not affected here.
    if (was_floating && is_pool(level, u.ux, u.uy) && !floating() && !water_safe &&
        !hero_has(SWIMMING))
        drown();
}

}  // namespace
}  // namespace polyself_detail

void polyself(bool forcecontrol)
{
    using namespace polyself_detail;
    // Armour that is already the hero's skin does not count, as the hero is that dragon now and
    // has nothing to merge with.
    const int dragon = worn_dragon() != NON_PM && !uskin() ? worn_dragon() : NON_PM;
    const bool draconian = dragon != NON_PM;
    const bool were = u.ulycn != NON_PM || (youmonst.data->mflags2 & FlWere);
    const bool vampire = youmonst.data->mlet == McVampire || u.umonnum == PM_VAMPIRE_BAT;
    const bool controlled = forcecontrol || hero_has(POLYMORPH_CONTROL);
    const bool was_floating = floating();

    // System shock threatens only a change with neither control nor a natural direction. When it
    // strikes, the polymorph ends here.
    if (!controlled && !draconian && !were && !vampire && system_shock())
        return;

    change c{};
    // The order sets the precedence: control, then dragon armour, then lycanthropy or vampirism,
    // then chance.
    if (controlled)
        c = controlled_choice(forcecontrol, dragon);
    else if (draconian)
        c = {change_kind::merge, dragon};
    else if (were || vampire)
        c = natural_change(were);
    else
        c = random_choice();
    if (c.kind == change_kind::chosen_form && c.mndx == NON_PM)
        c = random_choice();

    switch (c.kind) {
    case change_kind::merge: merge_with_armor(c.mndx); break;
    case change_kind::new_man: newman(); break;
    case change_kind::special: polymon(c.mndx, true); break;
    case change_kind::not_a_form:
    case change_kind::chosen_form:
        if (!become_chosen(c, forcecontrol))
            return;
        break;
    }
    fall_into_water(was_floating);
}

void newman()
{
    using namespace polyself_detail;
    const int old_level = u.ulevel;
    int new_level = old_level + rn2_on_rng(5, rng_poly_level_adj) - 2;
    // The shift is -2 to +2, so at level 1 two of the five rolls give -1 or 0 and are fatal. This
    // comes before any field changes and before the cap at 30.
    if (new_level < 1 || new_level > 127) {
        die_in_new_form();
        return;
    }
    new_level = std::min(new_level, 30);
    // The highest level reached drops by as much as the level itself: level 10 with a maximum of
    // 12 going to 8 leaves 10. The next step keeps it from falling below the new level.
    if (new_level < old_level)
        u.ulevelmax -= old_level - new_level;
    u.ulevelmax = std::max(u.ulevelmax, new_level);
    u.ulevel = new_level;
    if (!rn2_on_rng(10, rng_main))
        change_sex();
    adjabil(old_level, new_level);
    reset_rndmonst(NON_PM);
    u.uexp = rndexp(false);

    const int old_hpmax = u.uhpmax;
    // All but 10 of the maximum scales with the level, then 1 to 19 is added. With 60 points,
    // going from level 10 to 12 gives 50 * 12 / 10 = 60, so 61 to 79. Current points keep their
    // share of the maximum, rounded down.
    u.uhpmax = (old_hpmax - 10) * new_level / old_level + 19 - rn2_on_rng(19, rng_main);
    u.uhp = u.uhp * u.uhpmax / old_hpmax;
    const int old_enmax = u.uenmax;
    u.uenmax = std::max(old_enmax * new_level / old_level + 9 - rn2_on_rng(19, rng_main), 0);
    // A hero who had no maximum energy starts with the new maximum in full, which also avoids a
    // division by zero.
    u.uen = old_enmax ? u.uen * u.uenmax / old_enmax : u.uenmax;

    redist_attr();
    u.uhunger = rn2_on_rng(500, rng_main) + 500;
    make_sick(0, nullptr, false, 3);
    set_itimeout(&u.uintrinsic[STONED], 0);
    set_delayed_killer(STONING, nullptr);
    // Scaling can leave nothing: 1 hit point of 60 with a new maximum of 50 rounds down to 0.
    // Polymorph control raises both values to at least 1; otherwise the new form is fatal.
    if (u.uhp <= 0 || u.uhpmax <= 0) {
        if (hero_has(POLYMORPH_CONTROL)) {
            u.uhp = std::max(u.uhp, 1);
            u.uhpmax = std::max(u.uhpmax, 1);
        } else {
            die_in_new_form();
            return;
        }
    }
    newuhs(false);
    // Read after the possible sex change. A race without a word for the hero's sex falls back to
    // the male word, then to the race's noun.
    const char *word = u.ufemale && urace.individual.f ? urace.individual.f
                       : urace.individual.m            ? urace.individual.m
                                                       : urace.noun;
    polyman("You feel like a new %s!", word);
    if (u.uintrinsic[SLIMED] & intrinsic_timeout_mask) {
        pline(msgc_fatal, "Your %s transforms, but there is still slime on you.",
              body_part(PART_BODY));
        // Sliming is not cured as sickness and stoning are; its countdown restarts at 10.
        set_itimeout(&u.uintrinsic[SLIMED], 10);
    }
    see_monsters(false);
    encumber_msg();
}

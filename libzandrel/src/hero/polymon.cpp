// Turning the hero into a monster form: sex, hit points and time in the form,
// what the form cures and frees the hero from, what it can no longer wear or
// hold, and the creature that touches or holds the hero.

#include "polyself.h"

#include <cstdio>

#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "flag.h"
#include "gamestate.h"
#include "makemon.h"
#include "messages.h"
#include "mon_ability.h"
#include "mon_eat.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself_internal.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "ride.h"
#include "rng.h"
#include "spell.h"
#include "terrain_query.h"
#include "timer.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"

namespace {

using namespace polyself_detail;

// Masks out everything but the countdown bits, so a property held with no timeout running counts
// as false here.
bool timed(int property) { return u.uintrinsic[property] & intrinsic_timeout_mask; }

// The air elemental is outside the vortex class, so it is tested by species.
bool whirly(const permonst *ptr) { return ptr->mlet == McVortex || ptr == &mons[PM_AIR_ELEMENTAL]; }

bool unsolid(const permonst *ptr) { return ptr->mflags1 & FlUnSolid; }

// The own form's attributes and sex are the base every monster form starts
// from.
void keep_own_attributes()
{
    // In the own form the real attributes and sex are saved to the m-prefixed fields. In a monster
    // form those fields already hold them and are copied back instead, so that going from one
    // monster form to another does not carry over the first one's strength or sex. This has to run
    // before choose_sex and the strength change in polymon, which both overwrite the live values.
    if (!polymorphed()) {
        u.macurr = u.acurr;
        u.mamax = u.amax;
        u.mfemale = u.ufemale;
    } else {
        u.acurr = u.macurr;
        u.amax = u.mamax;
        u.ufemale = u.mfemale;
    }
}

// Sets u.ufemale for the new form and announces the change. A species of fixed sex forces it;
// otherwise there is a one in ten chance of a flip, except for neuter species and the hero's own
// lycanthrope form. The sex is settled even when noisy is false, as only the messages depend on
// it.
void choose_sex(int mntmp, bool noisy)
{
    const uint32_t f2 = mons[mntmp].mflags2;
    const char *how = mntmp == u.umonnum ? "feel like a new" : "turn into a";
    const char *name = mons[mntmp].mname;
    const bool was_female = u.ufemale;
    const char *sex_word = nullptr;
    if (f2 & FlMale) {
        u.ufemale = 0;
        sex_word = "";
    } else if (f2 & FlFemale) {
        u.ufemale = 1;
        sex_word = "";
    } else if (!(f2 & FlNeuter) && mntmp != u.ulycn && !rn2_on_rng(10, rng_main)) {
        u.ufemale = !u.ufemale;
        sex_word = u.ufemale ? "female " : "male ";
    }
    if (!noisy)
        return;
    // The empty word of a fixed-sex species still counts as set, so a forced change takes this
    // branch but names no sex. A forced sex that the hero already had falls through to the plain
    // messages.
    if (sex_word && bool(u.ufemale) != was_female)
        pline(msgc_statusbad, "You %s %s%s!", how, sex_word, name);
    else if (mntmp == u.umonnum)
        pline(msgc_statusend, "You feel like a new %s!", name);
    else
        pline(msgc_statusbad, "You turn into %s!", an(name));
}

// Relies on set_uasmon having run, so that hero_has answers for the new form and not the old one.
void cure_by_form(const permonst *form, bool noisy)
{
    if (hero_has(STONE_RES) && timed(STONED)) {
        set_itimeout(&u.uintrinsic[STONED], 0);
        // The recorded cause of death goes together with the timer, so no stale stoning reason
        // stays behind.
        set_delayed_killer(STONING, nullptr);
        if (noisy)
            pline(msgc_statusheal, "You no longer seem to be petrifying.");
    }
    if (hero_has(SICK_RES) && timed(SICK)) {
        make_sick(0, nullptr, false, 3);
        if (noisy)
            pline(msgc_statusheal, "You no longer feel sick.");
    }
    if (timed(SLIMED)) {
        // Fiery forms burn the slime off with a message. Green slimes and unsolid forms lose it
        // silently, and in any other form the countdown goes on.
        const bool burns = form == &mons[PM_FLAMING_SPHERE] || form == &mons[PM_FIRE_VORTEX] ||
                           form == &mons[PM_FIRE_ELEMENTAL] || form == &mons[PM_SALAMANDER];
        if (burns && noisy)
            pline(msgc_statusheal, "The slime burns away!");
        if (burns || form == &mons[PM_GREEN_SLIME] || unsolid(form))
            set_itimeout(&u.uintrinsic[SLIMED], 0);
    }
    if (form->mflags1 & FlNoHands)
        set_itimeout(&u.uintrinsic[GLIB], 0);
    if (hero_has(PASSES_WALLS) && u.utraptype == UTT_PIT) {
        u.utrap = 0;
        u.utraptype = 0;
        turnstate.vision_full_recalc = true;
    }
}

// Rolls the hit points of the form. A level 15 dragon gets 60 plus fifteen rolls of 1 to 4, so 75
// to 120, and the full 120 in the endgame. Golems take the amount golemhp gives for their species.
// Other forms roll 1 to 8 per level, or a single 1 to 4 at level 0, and an elemental on its home
// plane has the total tripled.
int form_hit_points(int mntmp)
{
    const permonst *ptr = &mons[mntmp];
    const int mlvl = ptr->mlevel;
    int hp = 0;
    // The index test leaves out members of the dragon class that come before the gray dragon; they
    // roll like ordinary monsters.
    if (ptr->mlet == McDragon && mntmp >= PM_GRAY_DRAGON) {
        if (In_endgame(&u.uz))
            return 8 * mlvl;
        hp = 4 * mlvl;
        for (int i = 0; i < mlvl; i++)
            hp += rn2_on_rng(4, rng_main) + 1;
        return hp;
    }
    if (ptr->mlet == McGolem)
        return golemhp(mntmp);
    if (mlvl == 0)
        hp = rn2_on_rng(4, rng_main) + 1;
    for (int i = 0; i < mlvl; i++)
        hp += rn2_on_rng(8, rng_main) + 1;
    return is_home_elemental(&u.uz, ptr) ? 3 * hp : hp;
}

void hide_by_form(const permonst *form)
{
    // Forms that conceal themselves need an object on the square to hide under, and eels need
    // water. Any other form is brought out of hiding.
    if (form->mflags1 & FlConceal)
        u.uundetected = level->objects[u.ux][u.uy] != nullptr;
    else if (form->mlet == McEel)
        u.uundetected = is_pool(level, u.ux, u.uy);
    else
        u.uundetected = 0;
}

void adjust_pit_and_sight(const old_form &before)
{
    if (u.utraptype == UTT_PIT) {
        const bool phasing = hero_has(PASSES_WALLS);
        // A hero who loses phasing inside a pit is now really held by it, with u.utrap set to 2 to
        // 7.
        if (before.had_phasing && !phasing)
            u.utrap = rn2_on_rng(6, rng_main) + 2;
        else if (!before.had_phasing && phasing)
            u.utrap = 0;
    }
    see_again_if_cured(before);
    newsym(u.ux, u.uy);
}

void adjust_holds(const old_form &before)
{
    const bool sticky = sticks(youmonst.data);
    // u.ustuck serves for both directions of a hold. A form that loses its grip lets its captive
    // go. A form that gains one clears a creature that was holding the hero, which would otherwise
    // pass for the hero's captive; being swallowed is left alone.
    if (before.held_sticky && !sticky)
        uunstick();
    else if (!before.held_sticky && u.ustuck && !u.uswallow && sticky)
        u.ustuck = nullptr;
}

void adjust_steed(bool noisy)
{
    monst *steed = u.usteed;
    if (!steed)
        return;
    const bool petrifies =
        steed->data == &mons[PM_COCKATRICE] || steed->data == &mons[PM_CHICKATRICE];
    // Only a nonzero rnl(3) makes the touch count, so an unresistant hero can stay mounted on a
    // cockatrice unharmed.
    if (petrifies && !hero_has(STONE_RES) && rnl(3)) {
        if (noisy)
            pline(msgc_fatal_predone, "No longer petrifying-resistant, you touch %s.",
                  mon_nam(steed));
        instapetrify(killer_msg(STONING, msgcat("riding ", an(steed->data->mname))));
    }
    // Reads u.usteed afresh instead of the local pointer, so a steed lost during the petrification
    // above is not used.
    if (u.usteed && !can_ride(u.usteed))
        dismount_steed(3);
}

void tell_abilities(bool noisy)
{
    const bool lays_eggs = youmonst.data->mflags1 & FlOviparous;
    if (flags.verbose && noisy) {
        polyform_ability pa;
        if (has_polyform_ability(youmonst.data, &pa)) {
            pline(msgc_hint, "You have a special ability in this form: '%s'.", pa.description);
            pline(msgc_controlhelp, "You can cast it like a spell.");
        }
        if (lays_eggs && u.ufemale)
            pline(msgc_controlhelp, "In this form, you can lay an egg by sitting on the ground.");
    }
    // Egg types are learned whatever the hero's sex and even when messages are off; only the hints
    // above depend on those.
    if (lays_eggs) {
        learn_egg_type(u.umonnum);
        learn_egg_type(egg_type_from_parent(u.umonnum, true));
    }
}

bool stands_in_liquid()
{
    return is_pool(level, u.ux, u.uy) || is_lava(level, u.ux, u.uy) ||
           (u.uinwater && !hero_has(SWIMMING));
}

void release_from_traps(const permonst *form, bool noisy)
{
    const int mndx = u.umonnum;
    if (u.utrap && u.utraptype == UTT_LAVA &&
        (mndx == PM_FIRE_ELEMENTAL || mndx == PM_SALAMANDER)) {
        pline(told(noisy, msgc_statusheal), "The lava now feels soothing.");
        u.utrap = 0;
    } else if (u.utrap && hero_has(PASSES_WALLS) &&
               (u.utraptype == UTT_IN_FLOOR || u.utraptype == UTT_IN_ICE)) {
        pline(told(noisy, msgc_statusheal), "The %s seems to no longer trap you.",
              u.utraptype == UTT_IN_FLOOR ? "rock" : "ice");
        u.utrap = 0;
    }
    // Amorphous, whirling and unsolid forms escape the chain as well as webs and bear traps.
    const bool slips_out = (form->mflags1 & FlAmorphous) || whirly(form) || unsolid(form);
    if (slips_out && is_punished()) {
        pline(told(noisy, msgc_statusheal), "You slip out of the iron chain.");
        unpunish();
    }
    const bool web = u.utraptype == UTT_WEB, bear_trap = u.utraptype == UTT_BEAR_TRAP;
    // Releases clear u.utrap but leave u.utraptype as it was, so the type alone does not prove
    // that the hero is still caught.
    if (!u.utrap || !(web || bear_trap))
        return;
    // Small size helps only against the bear trap; a small solid form stays stuck in a web unless
    // it is one of the two spiders below.
    if (slips_out || (bear_trap && form->msize < MzMedium)) {
        pline(told(noisy, msgc_statusheal), "You are no longer stuck in the %s.",
              web ? "web" : "bear trap");
        u.utrap = 0;
    } else if (web && (mndx == PM_CAVE_SPIDER || mndx == PM_GIANT_SPIDER)) {
        pline(told(noisy, msgc_statusheal), "You orient yourself on the web.");
        u.utrap = 0;
    }
}

}  // namespace

int polymon(int mntmp, bool noisy)
{
    // Taken before anything changes, because the pit, sight and hold steps and the final display
    // compare the new form with it.
    const old_form before = remember_form();
    // Refusal comes before any state is touched, so a caller that gets 0 still has the old form
    // intact.
    if (mvitals[mntmp].mvflags & MV_GENOCIDED) {
        if (noisy)
            pline(msgc_noconsequence, "You feel rather %s-ish.", mons[mntmp].mname);
        return 0;
    }
    if (noisy)
        break_conduct(conduct_polyself);
    // A death announced just before, such as by stoning, is escaped by the new form.
    turnstate.force_more_pending_until_done = false;
    exercise(A_CON, false);
    keep_own_attributes();
    cancel_mimicking(nullptr);
    choose_sex(mntmp, noisy);

    // Petrification under way redirects the change: the chosen species is replaced by a stone
    // golem, and every later step uses that index.
    if (timed(STONED) && poly_when_stoned(&mons[mntmp])) {
        if (noisy)
            pline(msgc_statusheal, "You turn to stone!");
        set_itimeout(&u.uintrinsic[STONED], 0);
        set_delayed_killer(STONING, nullptr);
        mntmp = PM_STONE_GOLEM;
    }
    // Gives the form 500 to 999 turns, before the level scaling further down.
    u.mtimedone = rn2_on_rng(500, rng_main) + 500;
    const int old_mndx = u.umonnum;
    // The index must be set before set_uasmon, which derives youmonst.data from it; the steps
    // below all read that record.
    u.umonnum = mntmp;
    set_uasmon();
    follow_form_light(old_mndx);
    const permonst *form = youmonst.data;
    if (form->mflags2 & FlStrong)
        u.acurr.a[A_STR] = u.amax.a[A_STR] = 118;

    cure_by_form(form, noisy);
    u.mh = u.mhmax = form_hit_points(mntmp);
    // A form above the hero's level lasts proportionally shorter: level 5 in a level 15 form with
    // 600 turns keeps 5 * 600 / 15 = 200. Multiplying first keeps the integer division from
    // rounding the ratio to 0.
    if (u.ulevel < form->mlevel)
        u.mtimedone = u.ulevel * u.mtimedone / form->mlevel;

    // Armour goes first. Losing gloves already lets go of the weapon, and the drop_weapon call
    // after it then finds nothing wielded and returns.
    break_armor(form, noisy);
    drop_weapon(1, noisy);
    hide_by_form(form);
    adjust_pit_and_sight(before);
    adjust_holds(before);
    adjust_steed(noisy);
    update_supernatural_abilities();
    tell_abilities(noisy);
    // Tested only after holds and steed are settled, since a creature still holding the hero keeps
    // the square from taking effect.
    if (!hero_has(LEVITATION) && !hero_has(FLYING) && !u.ustuck && stands_in_liquid())
        spoteffects(true);
    release_from_traps(form, noisy);
    turnstate.vision_full_recalc = true;
    show_new_form(before);
    if (noisy)
        encumber_msg();
    touch_wielded_corpse();
    return 1;
}

int touched_monster(int mnum)
{
    // Stoning is avoided by resistance or by becoming a stone golem. If polymon refuses the golem
    // because the species is genocided, the result is 1 and the hero does turn to stone.
    if ((mnum != PM_CHICKATRICE && mnum != PM_COCKATRICE) || hero_has(STONE_RES))
        return 0;
    if (poly_when_stoned(youmonst.data) && polymon(PM_STONE_GOLEM, true))
        return 0;
    return 1;
}

void uunstick()
{
    if (!u.ustuck)
        return;
    // The message needs the pointer, so it comes before the clearing.
    pline(msgc_statusend, "%s is no longer in your clutches.", Monnam(u.ustuck));
    u.ustuck = nullptr;
}

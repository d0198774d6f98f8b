// The "cast" command and the way to a cast spell: abilities go to their own commands; a spell
// asks where it goes, then checks memory, hunger, strength, burden, hands and energy, pays,
// and rolls against the chance to cast before its effect is made.

#include "spell.h"

#include "spell_internal.h"

#include "attrib.h"
#include "cmd.h"
#include "dothrow.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "hunger.h"
#include "invent.h"
#include "jump.h"
#include "level.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_ability.h"
#include "obj_types.h"
#include "objclass.h"
#include "potion.h"
#include "pray.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "teleport.h"
#include "turn_undead.h"
#include "vision.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"

#include <algorithm>

namespace {

// Fireball and cone of cold are absent because choose_aim treats them apart: they need a square or
// a direction depending on skill.
bool asks_direction(int otyp)
{
    switch (otyp) {
    case SPE_DIG: case SPE_MAGIC_MISSILE: case SPE_SLEEP: case SPE_FINGER_OF_DEATH:
    case SPE_HEALING: case SPE_KNOCK: case SPE_FORCE_BOLT: case SPE_DRAIN_LIFE:
    case SPE_SLOW_MONSTER: case SPE_WIZARD_LOCK: case SPE_EXTRA_HEALING: case SPE_TURN_UNDEAD:
    case SPE_POLYMORPH: case SPE_TELEPORT_AWAY: case SPE_CANCELLATION: case SPE_STONE_TO_FLESH:
        return true;
    default: return false;
    }
}

bool area_spell(int otyp) { return otyp == SPE_FIREBALL || otyp == SPE_CONE_OF_COLD; }

int run_ability(int spid, const zd_cmd_arg *arg)
{
    switch (spid) {
    case spid_monster: return domonability(arg);
    case spid_jump: return dojump(arg);
    case spid_teleport: return dotele(arg);
    case spid_turn: return doturn(arg);
    case spid_pray: return dopray(arg);
    default: impossible("Unknown spell number %d?", spid); return 0;
    }
}

// The result is false in every case, so an aiming function can end with "return cancelled(...)".
bool cancelled(const char *why = nullptr)
{
    if (why)
        pline(msgc_cancelled, "%s", why);
    pline(msgc_cancelled, "Spell cancelled.");
    return false;
}

// The square a skilled fireball or cone of cold is aimed at; false when the spell was
// called off.
bool aim_area(const zd_cmd_arg *arg, spell_aim *aim)
{
    if (u.uinwater)
        return cancelled("You're joking! In this weather?");
    if (on_water_level())
        return cancelled("You had better wait for the sun to come out.");
    pline(msgc_uiprompt, "Where do you want to cast the spell?");
    // The cursor starts on the hero's square, and getargpos replaces it with the chosen one.
    aim->cc = coord{u.ux, u.uy};
    if (getargpos(arg, &aim->cc, false, "the desired position") != 0)
        return cancelled();
    const int x = aim->cc.x, y = aim->cc.y;
    // The longer of the two axes counts, so a square 10 across and 10 down is in reach and one 11
    // across is not.
    if (std::max(std::abs(x - u.ux), std::abs(y - u.uy)) > 10)
        return cancelled("The spell dissipates over the distance!");
    // Comes before the checks of sight and terrain, as the chosen square no longer matters: the
    // cast goes on with cut_short set.
    if (u.uswallow) {
        pline(msgc_badidea, "The spell is cut short!");
        exercise(A_WIS, false);
        aim->cut_short = true;
        return true;
    }
    const monst *mon = level->monsters[x][y];
    // A sensed monster makes its square a valid target even out of sight, but a buried one does
    // not.
    const bool sensed = mon && !mon->mburied && msensem(&youmonst, mon);
    if (!(cansee(x, y) || sensed) || level->locations[x][y].typ <= DBWALL)
        return cancelled("Your mind fails to lock onto that location!");
    coord from{u.ux, u.uy};
    // Receives the target by pointer along with the step test, so an obstacle on the way can pull
    // the aim short of the chosen square.
    walk_path(&from, &aim->cc, spell_hurtle_step, nullptr);
    return true;
}

// Asks where the spell goes; false when it was called off.
bool choose_aim(int otyp, bool atme, const zd_cmd_arg *arg, spell_aim *aim)
{
    const int skill = spell_skill_level(otyp);
    if (otyp == SPE_JUMPING) {
        // The skill passed on is at least 1, so a restricted hero can still jump.
        if (get_jump_coords(arg, &aim->cc, std::max(skill, 1)) != jump_allowed) {
            pline(msgc_cancelled, "Spell canceled.");
            return false;
        }
        return true;
    }
    // At lower skill these two spells drop through to the question for a direction. This stands
    // before the atme test, so a skilled caster is asked for a square even with atme set.
    if (area_spell(otyp) && skill >= P_SKILLED) {
        aim->area = true;
        return aim_area(arg, aim);
    }
    if (!asks_direction(otyp) && !area_spell(otyp))
        return true;
    if (atme) {
        aim->at_hero = true;
        return true;
    }
    if (!getargdir(arg, nullptr, &aim->dx, &aim->dy, &aim->dz)) {
        pline(msgc_cancelled, "Spell canceled.");
        return false;
    }
    // Choosing no direction on any axis means the hero is the target, the same as atme.
    aim->at_hero = !aim->dx && !aim->dy && !aim->dz;
    return true;
}

// A spell cast from a memory that is gone.
void backfire(const spell &sp)
{
    pline(msgc_substitute, "Your knowledge of this spell is twisted.");
    pline_implied(msgc_statusbad, "It invokes nightmarish images in your mind...");
    // A level 3 spell has duration 12 and secondary 4. Of ten rolls four confuse for 12, three
    // confuse for 8 and stun for 4, two stun for 8 and confuse for 4, and one stuns for 12.
    const int duration = 3 * sp.sp_lev + 3, secondary = sp.sp_lev + 1;
    const int roll = rn2(10);
    if (roll < 4) {
        make_confused(duration, false);
    } else if (roll < 7) {
        make_confused(2 * duration / 3, false);
        make_stunned(secondary, false);
    } else if (roll < 9) {
        make_stunned(2 * duration / 3, false);
        make_confused(secondary, false);
    } else {
        make_stunned(duration, false);
    }
}

// The checks that may refuse the cast: -1 to go on, else the command's result.
int refusal(const spell &sp)
{
    // Memory is tested before anything else, so a forgotten spell backfires even on a hero too
    // hungry or weak to cast. It costs neither energy nor a turn.
    if (sp.sp_know <= 0) {
        backfire(sp);
        return 0;
    }
    if (sp.sp_know <= 200)
        pline(msgc_hint, "You strain to recall the spell.");
    else if (sp.sp_know <= 1000)
        pline(msgc_hint, "Your knowledge of this spell is growing faint.");
    // Detect food stays castable for a starving hero; spelleffects also charges no nutrition for
    // it.
    if (u.uhunger <= 10 && sp.sp_id != SPE_DETECT_FOOD) {
        pline(msgc_cancelled, "You are too hungry to cast that spell.");
        return 0;
    }
    if (acurr(A_STR) < 4) {
        pline(msgc_cancelled, "You lack the strength to cast spells.");
        return 0;
    }
    // The one refusal here that uses game time.
    if (check_capacity("Your concentration falters while carrying so much stuff."))
        return 1;
    const obj *weapon = which_armor(&youmonst, os_wep);
    // A wielded quarterstaff does not hinder casting, even when freehand() says no hand is free.
    if (!freehand() && !(weapon && weapon->otyp == QUARTERSTAFF)) {
        pline(msgc_cancelled, "Your arms are not free to cast!");
        return 0;
    }
    return -1;
}

// The nutrition a cast of energy cost e uses; a Wizard's intelligence saves some of it.
int hunger_cost(int energy)
{
    if (urole.malenum != PM_WIZARD)
        return 2 * energy;
    const int intell = acurr(A_INT);
    // For energy 15 a Wizard pays 30 below intelligence 15, 15 at 15, 7 at 16 and nothing from 17
    // up.
    return intell > 16 ? 0 : intell == 16 ? 2 * energy / 4 : intell == 15 ? energy : 2 * energy;
}

}  // namespace

int docast(const zd_cmd_arg *arg)
{
    if (arg->argtype & ARG_SPELL) {
        const int slot = spell_slot_of_letter(arg->spelllet);
        // A letter without a slot, or one whose slot is empty, falls through to the menu.
        if (slot >= 0 && spl_book[slot].sp_id != 0)
            return spelleffects(slot, false, arg);
    }
    int slot = 0;
    if (!dospellmenu("Choose which spell to cast", -2, &slot)) {
        // Clears the spell from the stored argument, so a called-off menu does not leave an old
        // letter there; a successful choice stores its letter below.
        flags.last_arg.argtype &= ~unsigned(ARG_SPELL);
        return 0;
    }
    flags.last_arg.argtype |= ARG_SPELL;
    flags.last_arg.spelllet = spell_letter(slot);
    return spelleffects(slot, false, arg);
}

int spelleffects(int spell, bool atme, const zd_cmd_arg *arg)
{
    // Read before the aim is asked for and the checks are made, so the roll below uses the hero's
    // state at the start of the command.
    const bool confused = hero_has(CONFUSION);
    const ::spell &sp = spl_book[spell];
    if (sp.sp_id <= 0)
        return run_ability(sp.sp_id, arg);

    spell_aim aim;
    // The aim comes before the checks and all payments, so calling it off costs nothing.
    if (!choose_aim(sp.sp_id, atme, arg, &aim))
        return 0;
    if (const int refused = refusal(sp); refused >= 0)
        return refused;

    int energy = 5 * sp.sp_lev;
    if (carrying(AMULET_OF_ZADUZI)) {
        pline(msgc_substitute, "You feel the amulet draining your energy away.");
        // Adds 1..20 for a level 2 spell. The lower bound of 1 on the level keeps the range of rn2
        // positive. The extra counts in the energy test and the hunger cost that follow.
        energy += rn2(10 * std::max<int>(sp.sp_lev, 1)) + 1;
    }
    if (u.uen < energy) {
        pline(msgc_cancelled, "You don't have enough energy to cast that spell.");
        return 0;
    }
    if (sp.sp_id != SPE_DETECT_FOOD) {
        const int hunger = hunger_cost(energy);
        // Casting alone never brings nutrition below 3: with 12 left and a cost of 30, 9 is taken.
        morehungry(hunger < u.uhunger - 2 ? hunger : std::max(u.uhunger - 3, 0));
    }
    // Confusion fails the cast without a roll. With a chance of 75 the draws 0..74 succeed. A
    // failure costs half the energy and the turn, on top of the nutrition already taken.
    if (confused || rn2(100) >= percent_success(spell)) {
        pline(msgc_failrandom, "You fail to cast the spell correctly.");
        u.uen -= energy / 2;
        return 1;
    }

    u.uen -= energy;
    const int booktype = sp.sp_id;
    if (booktype < SPE_DIG || booktype > SPE_STONE_TO_FLESH) {
        impossible("Unknown spell %d attempted.", booktype);
        return 0;
    }
    // The effect code works on an object, so a temporary book of the spell's type stands in,
    // neither blessed nor cursed. Its quantity of 20 leaves some over if an effect uses one up, as
    // obfree below still needs it.
    obj *pseudo = mktemp_sobj(level, booktype);
    pseudo->blessed = pseudo->cursed = 0;
    pseudo->quan = 20;
    const int skill = spell_skill_level(booktype);
    cast_spell_effect(pseudo, aim, skill);
    // The object ends here, so no effect may keep a pointer to it.
    obfree(pseudo, nullptr);
    // Practice is earned by a completed cast alone, in proportion to the spell's level.
    use_skill(spell_skilltype(booktype), sp.sp_lev);
    return 1;
}

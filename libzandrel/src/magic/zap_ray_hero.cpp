// A ray reaching the hero's square: the to-hit roll, reflection, and the damage by element
// with the hero's resistances and the items the element destroys.

#include "zap.h"

#include "artifact.h"
#include "attrib.h"
#include "display_effects.h"
#include "do_wear.h"
#include "end.h"
#include "erosion.h"
#include "exper.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_death.h"
#include "mondata.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "reflect.h"
#include "rng.h"
#include "timeout_effects.h"
#include "turnloop.h"
#include "worn.h"
#include "you.h"
#include "zap_internal.h"

#include <cstdlib>

namespace {

void resisted(const char *text)
{
    shieldeff(u.ux, u.uy);
    pline(msgc_playerimmune, "%s", text);
}

// Destroys worn item slot unless it protects against disintegration; whether it protected.
bool armour_absorbs(objslot slot)
{
    // The result is true whenever the slot held something, even an item just destroyed. Only an
    // empty slot gives false, which lets the caller go on to the next layer.
    obj *worn = which_armor(&youmonst, slot);
    if (!worn)
        return false;
    if (!item_provides_extrinsic(worn, DISINT_RES, nullptr))
        destroy_arm(worn);
    return true;
}

void disintegration_on_hero(const char *name)
{
    if (armour_absorbs(os_arms))
        return;
    // With a suit on, one layer takes the whole blast: the cloak if there is one, otherwise the
    // suit. Without a suit, cloak and shirt are both struck and neither saves the hero, so only
    // DISINT_RES prevents death.
    if (which_armor(&youmonst, os_arm)) {
        if (!armour_absorbs(os_armc))
            armour_absorbs(os_arm);
        return;
    }
    armour_absorbs(os_armc);
    armour_absorbs(os_armu);
    if (hero_has_prop(DISINT_RES)) {
        resisted("You are not disintegrated.");
        return;
    }
    // Set before the call to done, so that the value is in place while the death is handled.
    u.ugrave_arise = -3;
    done(0, an(name));
}

void death_on_hero(int type, const char *name, int raylevel)
{
    if (std::abs(type) == 24) {
        disintegration_on_hero(name);
        return;
    }
    const bool sturdy = deathless_form(youmonst.data) || hero_has_prop(ANTIMAGIC);
    // A hero who is not sturdy dies from level 2 up, even with DRAIN_RES. At level 1 the ray
    // drains an experience level instead, and from level 4 it does that to a sturdy hero too;
    // DRAIN_RES stops either drain.
    if (sturdy || raylevel == 1) {
        if ((sturdy && raylevel < 4) || hero_has_prop(DRAIN_RES))
            resisted(sturdy ? "You seem unaffected." : "You aren't affected.");
        else
            losexp("drained by a wand of death", false);
        return;
    }
    u.ugrave_arise = -1;
    done(0, an(name));
}

void fire_extras(int raylevel)
{
    burn_away_slime();
    // Level 1 returns before burnarmor is called, so it harms neither armour nor pack. At higher
    // levels the pack is at risk only when burnarmor returns true, and each item class then has
    // its own roll.
    if (raylevel == 1 || !burnarmor(&youmonst))
        return;
    if (!rn2(3))
        destroy_item(OCLASS_POTION, AdFire);
    if (!rn2(3))
        destroy_item(OCLASS_SCROLL, AdFire);
    if (!rn2(5))
        destroy_item(OCLASS_SPELLBOOK, AdFire);
    if (!rn2(4))
        set_candles_afire();
}

void acid_extras()
{
    // With two weapons each runs a 1 in 3 risk; a single one runs 1 in 6. The armour roll is
    // separate from both.
    const bool two_weapons = u.twoweap;
    obj *wielded = which_armor(&youmonst, os_wep);
    obj *second = which_armor(&youmonst, os_swapwep);
    if (wielded && !rn2(two_weapons ? 3 : 6))
        acid_damage(wielded);
    if (two_weapons && second && !rn2(3))
        acid_damage(second);
    if (!rn2(6))
        hurtarmor(&youmonst, ERODE_CORRODE);
}

// The element's damage to the hero.
int element_on_hero(int type, int nd, const char *name, int raylevel)
{
    // Only hit points still to be lost are returned. Sleep, death and poison take effect here and
    // return 0, so zap_hit_u does not call losehp for them.
    switch (std::abs(type) % 10) {
    case 0:
        if (!hero_has_prop(ANTIMAGIC)) {
            exercise(A_STR, false);
            return dice(nd, 6);
        }
        if (raylevel < 4) {
            resisted("The missiles bounce off!");
            return 0;
        }
        pline(msgc_playerimmune, "Some of the missiles bounce off!");
        // Only level 4 gets here, because zap_hit_u stops level 5 earlier. An nd of 6 does 3d6.
        return dice(nd / 2, 6);
    case 1: {
        int damage = 0;
        if (hero_has_prop(FIRE_RES)) {
            resisted("You don't feel hot!");
            ugolemeffects(AdFire, dice(nd, 6));
        } else
            damage = dice(nd, 6);
        // Runs for a resistant hero too: resistance spares the hit points, not the armour and
        // pack.
        fire_extras(raylevel);
        return damage;
    }
    case 2: {
        int damage = 0;
        if (hero_has_prop(COLD_RES)) {
            resisted("You don't feel cold.");
            ugolemeffects(AdCold, dice(nd, 6));
        } else
            damage = dice(nd, 6);
        if (raylevel != 1 && !rn2(3))
            destroy_item(OCLASS_POTION, AdCold);
        return damage;
    }
    case 3:
        if (hero_has_prop(SLEEP_RES))
            resisted("You don't feel sleepy.");
        else
            helpless(dice(nd, 6), hr_asleep, "sleeping", nullptr);
        return 0;
    case 4:
        death_on_hero(type, name, raylevel);
        return 0;
    case 5: {
        int damage = 0;
        if (hero_has_prop(SHOCK_RES)) {
            resisted("You aren't affected.");
            ugolemeffects(AdElectricity, dice(nd, 6));
        } else {
            damage = dice(nd, 6);
            exercise(A_CON, false);
        }
        if (raylevel != 1) {
            if (!rn2(3))
                destroy_item(OCLASS_WAND, AdElectricity);
            if (!rn2(3))
                destroy_item(OCLASS_RING, AdElectricity);
        }
        return damage;
    }
    case 6:
        poisoned("blast", A_DEX, "a poisoned blast", 15);
        return 0;
    default:
        if (hero_has_prop(ACID_RES))
            return 0;
        pline(msgc_moncombatbad, "The acid burns!");
        exercise(A_STR, false);
        acid_extras();
        return dice(nd, 6);
    }
}

// The hero's reflection of a ray that hit; true when the ray ends (disrupted).
bool hero_reflects(const char *name, int raylevel, int &dx, int &dy)
{
    if (raylevel >= 3) {
        if (hero_blind())
            pline(msgc_yafm, "%s is disrupted by something!", The(name));
        else
            ureflects("But %s is disrupted by your %s!", "it");
        return true;
    }
    if (hero_blind())
        pline(msgc_playerimmune, "For some reason you are not affected.");
    else
        ureflects("But %s reflects from your %s!", "it");
    // dx and dy refer to the ray's own direction, so flipping them sends it back the way it came
    // on its next step.
    dx = -dx;
    dy = -dy;
    shieldeff(u.ux, u.uy);
    return false;
}

void ray_blinds_hero(int nd)
{
    if (resists_blnd(&youmonst))
        return;
    pline(msgc_statusbad, "You are blinded by the flash!");
    make_blinded(dice(nd, 50), false);
    if (!hero_blind())
        pline(msgc_statusheal, "Your vision quickly clears.");
}

}  // namespace

bool zap_hit_u(int type, int nd, const char *name, int raylevel, int &dx, int &dy, int &range)
{
    action_interrupted();
    const int kind = std::abs(type) % 10;
    bool ends = false;
    if (!zap_hit_check(get_player_ac(), 0)) {
        pline(msgc_moncombatgood, "%s whizzes by you!", The(name));
    } else {
        // Charged before reflection is considered, so a reflected ray pays it too.
        range -= 2;
        pline(msgc_moncombatbad, "%s hits you!", The(name));
        if (hero_has_prop(REFLECTING)) {
            ends = hero_reflects(name, raylevel, dx, dy);
        } else if (raylevel == 5) {
            pline(msgc_consequence, "The powerful %s explodes!", name);
            ends = true;
        } else {
            int damage = element_on_hero(type, nd, name, raylevel);
            // Types -20 to -29 are left out, so HALF_SPDAM does not reduce them. Halving rounds
            // up: 7 becomes 4 and 1 stays 1.
            if (type < 0 && !(type <= -20 && type > -30) && damage > 0 && hero_has_prop(HALF_SPDAM))
                damage = (damage + 1) / 2;
            // The maximum is that of the form the hero is in now. A level 1 ray is held to 40% of
            // it: with a maximum of 50, a roll of 26 becomes 20.
            const int maxhp = u.umonnum != u.umonster ? u.mhmax : u.uhpmax;
            if (raylevel == 1 && damage > maxhp * 40 / 100)
                damage = (maxhp * 40 + 1) / 100;
            if (damage > 0)
                losehp(damage, an(name));
        }
    }
    // Placed outside the to-hit branch, so the flash can blind the hero even when the bolt misses
    // or is reflected.
    if (kind == 5 && raylevel != 1)
        ray_blinds_hero(nd);
    action_interrupted();
    return ends;
}

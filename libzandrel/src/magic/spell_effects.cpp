// What a cast spell does: most spells lend the effect of the wand, potion or scroll they
// resemble to a temporary spellbook object; the rest (the skilled fireball and cone of cold
// volleys, healing of blindness and sickness, clairvoyance, familiars, protection, jumping)
// are their own.

#include "spell.h"

#include "spell_internal.h"

#include "attrib.h"
#include "body_part.h"
#include "detect.h"
#include "do_name.h"
#include "dog.h"
#include "dungeon.h"
#include "explode.h"
#include "gamestate.h"
#include "invent.h"
#include "jump.h"
#include "level.h"
#include "messages.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "potion.h"
#include "prop.h"
#include "read.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// The text in how must hold one %s for the hero's pronoun, to which it adds \"self\". When
// zapyourself reports no damage, losehp is not called at all.
void hurt_self(obj *pseudo, const char *how)
{
    if (const int damage = zapyourself(pseudo, true))
        losehp(damage, msgprintf(how, genders[u.ufemale].him));
}

// A spot the volley may move to: on the map, in view and not solid.
bool volley_spot_ok(int x, int y)
{
    // The map bounds are tested first, since the checks after it use x and y to look into the
    // level. While the hero is engulfed every spot is refused, which sends the volley back to the
    // aimed square.
    return isok_position(x, y) && cansee(x, y) && level->locations[x][y].typ > DBWALL &&
           !u.uswallow;
}

// The skilled fireball or cone of cold: 2 to 9 explosions around the aimed square.
void volley(obj *pseudo, const spell_aim &aim)
{
    const int type = pseudo->otyp == SPE_FIREBALL ? 11 : 12;
    const int kind = pseudo->otyp == SPE_FIREBALL ? expl_fiery : expl_frosty;
    coord target = aim.cc;
    for (int n = 2 + rn2(8); n > 0; n--) {
        // Inside an engulfer each round strikes the hero directly, so the whole number of rounds
        // is suffered and the target square goes unused.
        if (aim.cut_short)
            hurt_self(pseudo, "zapped %sself with an exploding spell");
        else
            explode(target.x, target.y, type, u.ulevel / 2 + 1 + spell_damage_bonus(), 0, kind,
                    nullptr, 0);
        // The first explosion falls on the aimed square itself. Later ones are scattered around
        // aim.cc and not around the previous target, so the volley cannot drift more than one
        // square away; a spot that is refused becomes the aimed square again.
        const int x = aim.cc.x + rn2(3) - 1;
        const int y = aim.cc.y + rn2(3) - 1;
        target = volley_spot_ok(x, y) ? coord{xchar(x), xchar(y)} : aim.cc;
    }
}

void zap_spell(obj *pseudo, const spell_aim &aim)
{
    // This test must come before at_hero, because at_hero is also set for a spell without
    // direction, which would otherwise be turned on the hero.
    if (objects[pseudo->otyp].oc_dir == aim_nodir)
        weffects(pseudo, 0, 0, 0);
    else if (aim.at_hero)
        hurt_self(pseudo, "zapped %sself with a spell");
    else
        weffects(pseudo, aim.dx, aim.dy, aim.dz);
    update_inventory();
}

void cure_sickness()
{
    // The message depends on the illness still being there, so it comes before healup. Slime is
    // ended here by clearing its timer.
    if (hero_has(SICK))
        pline(msgc_statusheal, "You are no longer ill.");
    if (hero_has(SLIMED)) {
        pline(msgc_statusheal, "The slime disappears!");
        set_itimeout(&u.uintrinsic[SLIMED], 0);
    }
    healup(0, 0, true, false);
}

void clairvoyance()
{
    // Something worn can block the spell. A cornuthaum on the head gives itself away and becomes
    // identified; any other blocker ends the spell without a message.
    if (mworn_blocked(&youmonst, CLAIRVOYANT)) {
        if (obj *hat = which_armor(&youmonst, os_armh); hat && hat->otyp == CORNUTHAUM) {
            pline(msgc_failcurse, "You sense a pointy hat on top of your %s.",
                  body_part(PART_HEAD));
            discover_object(CORNUTHAUM, true, true, false);
        }
        return;
    }
    do_vicinity_map();
}

// Counts the bits needed to write the value: 0 gives 0, 1 gives 1, 14 gives 4 and 30 gives 5. The
// value must not be negative, since the loop ends when shifting has brought it to zero.
int binary_digits(int value)
{
    int digits = 0;
    for (; value; value >>= 1)
        digits++;
    return digits;
}

// What the hero is surrounded by, for the shimmer of new protection.
const char *surroundings()
{
    if (u.uinwater || on_water_level())
        return "water";
    if (u.uswallow)
        return mbodypart(u.ustuck, PART_STOMACH);
    if (level->locations[u.ux][u.uy].typ <= DBWALL)
        return "stone";
    return "air";
}

// Each casting adds less than or as much as the one before, until nothing is gained. At level 14
// with natural protection of 5 the divisor is 4, so successive gains are 4, 3, 3, 2, then 1 each
// time, and casting stops helping at 16.
void protection()
{
    const int natural = 10 - get_player_ac() - u.uspellprot;
    // The better the natural protection, the smaller the divisor and the sooner the gain runs out:
    // 0 to 9 gives 4, 10 to 19 gives 3, 30 to 39 gives 1. From 40 on the formula would reach zero,
    // hence the fixed 1.
    const int divisor = natural >= 40 ? 1 : 4 - natural / 10;
    const int gain = binary_digits(u.ulevel) - u.uspellprot / divisor;
    if (gain < 1) {
        pline(msgc_yafm, "Your %s feels warm for a moment.", body_part(PART_SKIN));
        return;
    }
    if (!hero_blind()) {
        // The wording depends on the protection held before this casting, so it must precede the
        // addition.
        if (u.uspellprot)
            pline(msgc_statusextend, "The %s haze around you becomes more dense.",
                  hcolor("golden"));
        else
            pline(msgc_statusgood, "The %s around you begins to shimmer with %s haze.",
                  surroundings(), an(hcolor("golden")));
    }
    u.uspellprot = uint8_t(u.uspellprot + gain);
    u.uspmtime = spell_skill_level(SPE_PROTECTION) == P_EXPERT ? 20 : 10;
    // A count already running is left as it is; casting again changes the interval in uspmtime but
    // does not restart the current one.
    if (!u.usptime)
        u.usptime = u.uspmtime;
}

}  // namespace

bool spell_hurtle_step(void *, int x, int y)
{
    // The bounds check guards the array access after it.
    return isok_position(x, y) && level->locations[x][y].typ > SCORR;
}

void cast_spell_effect(obj *pseudo, const spell_aim &aim, int skill)
{
    const bool skilled = skill >= P_SKILLED;
    // seffects needs somewhere to report to; the result is not used after the call.
    bool known = false;
    switch (pseudo->otyp) {
    case SPE_FIREBALL: case SPE_CONE_OF_COLD:
        if (aim.area)
            volley(pseudo, aim);
        else
            zap_spell(pseudo, aim);
        break;
    case SPE_DETECT_MONSTERS: case SPE_HASTE_SELF: case SPE_LEVITATION: case SPE_RESTORE_ABILITY:
    case SPE_DETECT_TREASURE:
        // The temporary object carries the skill: from P_SKILLED up it acts as the blessed form.
        // Spells in the cases without this line keep whatever blessing the caller gave the object.
        pseudo->blessed = skilled;
        peffects(pseudo);
        break;
    case SPE_INVISIBILITY: peffects(pseudo); break;
    case SPE_CONFUSE_MONSTER: case SPE_DETECT_FOOD: case SPE_CAUSE_FEAR: case SPE_REMOVE_CURSE:
        pseudo->blessed = skilled;
        seffects(pseudo, &known);
        break;
    case SPE_CREATE_MONSTER: case SPE_CHARM_MONSTER: case SPE_MAGIC_MAPPING: case SPE_IDENTIFY:
        seffects(pseudo, &known);
        break;
    case SPE_CURE_BLINDNESS: healup(0, 0, false, true); break;
    case SPE_CLAIRVOYANCE: clairvoyance(); break;
    case SPE_CURE_SICKNESS: cure_sickness(); break;
    case SPE_CREATE_FAMILIAR: make_familiar(nullptr, u.ux, u.uy, false); break;
    case SPE_PROTECTION: protection(); break;
    case SPE_JUMPING: {
        // The aim is const and jump_to_coords takes a pointer, so it gets a copy.
        coord landing = aim.cc;
        jump_to_coords(&landing);
        break;
    }
    default: zap_spell(pseudo, aim); break;
    }
}

// Recharging wands, rings and charged tools, and the glow, strip and explosion messages that
// recharging and other magic share.

#include "read.h"

#include "read_internal.h"

#include "attrib.h"
#include "do_name.h"
#include "do_wear.h"
#include "end.h"
#include "invent.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"
#include "timer.h"
#include "weapon.h"
#include "worn.h"

#include <algorithm>
#include <cstdlib>

using namespace reading;

namespace {

// These match the curse_bless values given to recharge; 0, the uncursed level, has no name and is
// what remains after both tests.
constexpr int curse_level = -1, blessed_level = 1;
// The recharge count stops here. For wands this is also the point of certain explosion, since 7 *
// 7 * 7 = 343.
constexpr unsigned max_recharged = 7;

// A blind hero can't see a glow, so the object is felt to vibrate instead.
const char *glow_verb() { return hero_blind() ? "vibrate" : "glow"; }

void glow_blue(obj *otmp) { p_glow2(msgc_itemrepair, otmp, "blue"); }

void feeling_of_loss() { pline(msgc_badidea, "You have a feeling of loss."); }

// Handles the wishing refusal, then the risk of explosion, then the count, and last the new
// charges. The wand no longer exists after an explosion, so that path returns at once.
void recharge_wand(obj *wand, int level)
{
    // A wrested wand (-1) becomes an ordinary empty one first, so this much is gained even when
    // the charging is cursed or the wand is one of wishing.
    if (wand->spe == -1)
        wand->spe = 0;
    if (wand->otyp == WAN_WISHING) {
        verbalize(msgc_itemloss, "Ixnay on the wishing for more wishes.");
        return;
    }
    const int n = wand->recharged;
    // The risk grows with the cube of earlier recharges: none for the first, 1 in 343 after one,
    // 27 in 343 after three, and certain after seven. The count is read before it is raised below.
    if (n > 0 && rn2(343) < n * n * n) {
        wand_explode(wand);
        return;
    }
    if (wand->recharged < max_recharged)
        wand->recharged++;
    if (level == curse_level) {
        stripspe(wand);
        return;
    }
    const bool nodir = objects[wand->otyp].oc_dir == aim_nodir;
    // The roll is 11..15 for wands without a direction and 4..8 for the rest; glow_limit is the
    // top of each range. An uncursed charging then rolls again within 1..m.
    int m = nodir ? rn2(5) + 11 : rn2(5) + 4;
    const int glow_limit = nodir ? 15 : 8;
    if (level != blessed_level)
        m = rn2(m) + 1;
    // A wand below m is raised to m, and one at or above it gains a single charge. With m = 6, a
    // wand with 2 charges goes to 6 and one with 6 goes to 7.
    wand->spe = int8_t(wand->spe < m ? m : wand->spe + 1);
    if (wand->spe < glow_limit)
        p_glow1(wand);
    else
        glow_blue(wand);
}

void recharge_ring(obj *ring, int level)
{
    if (!objects[ring->otyp].oc_charged) {
        feeling_of_loss();
        return;
    }
    // The change is +1..+3 when blessed, -1 or -2 when cursed, and +1 otherwise.
    const int s = level == blessed_level ? rn2(3) + 1 : level == curse_level ? -(rn2(2) + 1) : 1;
    const int r = rn2(7);
    const int32_t worn = ring->owornmask & (slot_bit(os_ringl) | slot_bit(os_ringr));
    // With r in 0..6, a ring from -4 to 0 always spins, a +3 ring spins in 4 cases of 7, and one
    // at +7 or above, or below -4, always explodes.
    if (r >= ring->spe && ring->spe >= -4) {
        pline(s > 0 ? msgc_itemrepair : msgc_itemloss, "Your %s spins %sclockwise for a moment.",
              xname(ring), s < 0 ? "counter" : "");
        if (worn) {
            const objslot hand = objslot_from_mask(worn);
            // A worn ring leaves its slot before spe changes and goes back afterwards. Removal
            // thus sees the old value and wearing sees the new one, which keeps bonuses tied to
            // spe in balance.
            setequip(hand, nullptr, em_silent);
            ring->spe = int8_t(ring->spe + s);
            setequip(hand, ring, em_silent);
        } else {
            ring->spe = int8_t(ring->spe + s);
        }
        return;
    }
    pline(msgc_itemloss, "Your %s %s momentarily, then %s!", xname(ring), otense(ring, "pulsate"),
          otense(ring, "explode"));
    // The ring must be out of its slot before useup destroys it.
    if (worn)
        setunequip(ring);
    // Taken from spe while the ring still exists; a +7 ring does 1..21. The range can't be zero,
    // because a +0 ring always takes the spinning branch above.
    const int damage = rn2(3 * std::abs(int(ring->spe))) + 1;
    useup(ring);
    losehp(damage, killer_msg(0, "an exploding ring"));
}

// Markers, cameras and tinning kits: an uncursed charging gives at least 50, a blessed one
// rounds up to 50 or 75.
void top_up_to_fifty(obj *tool, int level)
{
    if (level == blessed_level) {
        const int n = tool->spe + 15 + rn2(16);
        // From 10 charges the sum is 25..40 and becomes 50; from 40 it is 55..70 and becomes 75;
        // from 70 it is 85..100 and stays. The cap of 127 is the most an int8_t holds.
        tool->spe = int8_t(n <= 50 ? 50 : n <= 75 ? 75 : std::min(n, 127));
        glow_blue(tool);
    } else {
        tool->spe = int8_t(std::clamp(tool->spe + 10 + rn2(11), 50, 127));
        p_glow2(msgc_itemrepair, tool, "white");
    }
}

// A marker can be filled once. The cursed case is tested first, so it drains a marker that was
// filled before as well.
void recharge_marker(obj *marker, int level, bool recharged_before)
{
    if (level == curse_level) {
        stripspe(marker);
        return;
    }
    if (recharged_before) {
        // The caller has already raised the count, so it is put back to 1 and failed attempts
        // don't add up.
        marker->recharged = 1;
        pline(msgc_failcurse,
              marker->spe < 3 ? "Your marker seems permanently dried out." : "Nothing happens.");
        return;
    }
    top_up_to_fifty(marker, level);
}

void recharge_lamp(obj *lamp, int level)
{
    if (level == curse_level) {
        stripspe(lamp);
        if (lamp->lamplit) {
            if (!hero_blind())
                pline(msgc_consequence, "%s out!", Tobjnam(lamp, "go"));
            // A burning lamp also has to be put out, as its light runs apart from the charge.
            end_burn(lamp, true);
        }
    } else if (level == blessed_level) {
        lamp->spe = 1;
        lamp->age = 1500;
        glow_blue(lamp);
    } else {
        lamp->spe = 1;
        // Adds 750 turns of fuel up to the full 1500: 300 becomes 1050, while 900 becomes 1500.
        lamp->age = std::min(1500, lamp->age + 750);
        p_glow1(lamp);
    }
}

// A tool whose charges follow one rule: the uncursed and blessed gains, capped.
void add_tool_charges(obj *tool, int level, int cap, int uncursed_gain, int blessed_gain)
{
    if (level == blessed_level) {
        tool->spe = int8_t(std::min(cap, tool->spe + blessed_gain));
        glow_blue(tool);
    } else {
        tool->spe = int8_t(std::min(cap, tool->spe + uncursed_gain));
        p_glow1(tool);
    }
}

void recharge_tool(obj *tool, int level)
{
    // Must be read before the count goes up, or each marker would look as if it had been filled
    // before.
    const bool recharged_before = tool->recharged > 0;
    if (tool->recharged < max_recharged)
        tool->recharged++;
    if (tool->otyp == MAGIC_MARKER) {
        recharge_marker(tool, level, recharged_before);
        return;
    }
    if (tool->otyp == BRASS_LANTERN || tool->otyp == OIL_LAMP) {
        recharge_lamp(tool, level);
        return;
    }
    // Markers and lamps have handled their own cursed case by now. The switch below therefore sees
    // just uncursed and blessed chargings.
    if (level == curse_level) {
        stripspe(tool);
        return;
    }
    switch (tool->otyp) {
    case BAG_OF_TRICKS:
    case CAN_OF_GREASE:
    case HORN_OF_PLENTY:
        // Blessed adds 6..15, or 6..10 when more than 10 charges are left; uncursed adds 1..5.
        // Branching here means that only the dice for the actual level are rolled, and the unused
        // gain is passed as 0.
        if (level == blessed_level)
            add_tool_charges(tool, level, 50, 0, 6 + rn2(tool->spe > 10 ? 5 : 10));
        else
            add_tool_charges(tool, level, 50, rn2(5) + 1, 0);
        break;
    case EXPENSIVE_CAMERA:
    case TINNING_KIT: top_up_to_fifty(tool, level); break;
    case CRYSTAL_BALL:
        // Refusing above 25 keeps a ball from passing 50 charges: 25 becomes 50 when blessed and
        // 35 when uncursed.
        if (tool->spe > 25) {
            pline(msgc_failcurse, "Nothing happens.");
        } else if (level == blessed_level) {
            tool->spe = int8_t(tool->spe + 25);
            glow_blue(tool);
        } else {
            tool->spe = int8_t(tool->spe + 10);
            p_glow1(tool);
        }
        break;
    case MAGIC_FLUTE:
    case FROST_HORN:
    case FIRE_HORN:
    case MAGIC_HARP:
    case DRUM_OF_EARTHQUAKE:
        // Instruments gain 2..8 when blessed and 1..4 when uncursed, up to 20.
        if (level == blessed_level)
            add_tool_charges(tool, level, 20, 0, rn2(4) + rn2(4) + 2);
        else
            add_tool_charges(tool, level, 20, rn2(4) + 1, 0);
        break;
    case BELL_OF_OPENING:
        tool->spe = int8_t(std::min(5, tool->spe + (level == blessed_level ? rn2(3) + 1 : 1)));
        break;
    default: feeling_of_loss(); break;
    }
}

}  // namespace

bool is_chargeable(const obj *otmp)
{
    const objclass &type = objects[otmp->otyp];
    switch (otmp->oclass) {
    case OCLASS_WAND: return true;
    case OCLASS_RING:
        // A ring that takes charges is offered once the hero can tell that it does: its own charge
        // is known, or its type is identified and the ring has been seen.
        if (type.oc_charged && (otmp->known || (type.oc_name_known && otmp->dknown)))
            return true;
        // A seen ring of a type the player has merely named is offered too, whether or not that
        // type takes charges.
        return otmp->dknown && type.oc_uname && !type.oc_name_known;
    case OCLASS_TOOL:
        if (is_weptool(otmp))
            return false;
        // The magic lamp is offered although recharge_tool has no case for it, so a charging that
        // isn't cursed ends in the feeling of loss.
        return otmp->otyp == BRASS_LANTERN || otmp->otyp == OIL_LAMP ||
               otmp->otyp == MAGIC_LAMP || type.oc_charged;
    default: return false;
    }
}

// Sends the object to the handler for its class. Wands and rings may explode and be used up there,
// so the caller must not use the pointer afterwards.
void recharge(obj *otmp, int curse_bless)
{
    if (curse_bless != curse_level)
        otmp->known = 1;
    switch (otmp->oclass) {
    case OCLASS_WAND: recharge_wand(otmp, curse_bless); break;
    case OCLASS_RING: recharge_ring(otmp, curse_bless); break;
    case OCLASS_TOOL: recharge_tool(otmp, curse_bless); break;
    default: feeling_of_loss(); break;
    }
}

void p_glow1(obj *otmp)
{
    pline(msgc_itemrepair, "Your %s %s briefly.", xname(otmp), otense(otmp, glow_verb()));
}

void p_glow2(msg_channel msgc, obj *otmp, const char *color)
{
    // For a blind hero both the colour and the space before it are dropped, giving "vibrates for a
    // moment" instead of "glows blue for a moment".
    pline(msgc, "Your %s %s%s%s for a moment.", xname(otmp), otense(otmp, glow_verb()),
          hero_blind() ? "" : " ", hero_blind() ? "" : hcolor(color));
}

void stripspe(obj *otmp)
{
    if (otmp->blessed || otmp->spe <= 0) {
        pline(msgc_noconsequence, "Nothing happens.");
        return;
    }
    otmp->spe = 0;
    // These lamps keep their fuel in age, apart from spe, so both have to be emptied.
    if (otmp->otyp == BRASS_LANTERN || otmp->otyp == OIL_LAMP)
        otmp->age = 0;
    pline(msgc_itemloss, "Your %s %s briefly.", xname(otmp), otense(otmp, "vibrate"));
}

void wand_explode(obj *otmp)
{
    otmp->in_use = 1;
    pline(msgc_consequence, "Your %s vibrates violently, and explodes!", xname(otmp));
    // Damage runs from 1 to two thirds of the maximum hit points, rounded up: with 30 the bound is
    // 62 / 3 = 20. Adding 2 keeps the bound at 1 or more for a maximum of 1.
    const int damage = rn2((2 * u.uhpmax + 2) / 3) + 1;
    useup(otmp);
    losehp(damage, killer_msg(0, "an exploding wand"));
    exercise(A_STR, false);
}

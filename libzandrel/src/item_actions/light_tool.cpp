// Lighting and snuffing lamps, lanterns, candle stacks and potions of oil, and the services
// that put out a light that got wet or fell and light one that fire reached. The burning
// itself (fuel, radius, timers) is the timer queue's.

#include "light_tool.h"

#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "o_init.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "timer.h"
#include "vision.h"

namespace {

// A new candle burns for twenty times its cost.
constexpr int32_t candle_life_per_zorkmid = 20;

bool hero_underwater() { return u.uinwater; }

// Whether the hero notices a change to the light: a monster's is seen where it stands, any
// other one unless blind.
bool hero_notices(const obj *o)
{
    // A light in a monster's pack is judged by that monster's square, and one with no ocarry set
    // counts as unnoticed instead of being dereferenced. The callers ask before they start or stop
    // the burning, so a lamp being snuffed still shines at this point.
    if (o->where == OBJ_MINVENT)
        return o->ocarry && cansee(o->ocarry->mx, o->ocarry->my);
    return !hero_cannot_see();
}

// A snuffed light may now stack with others: merge it with every stack it fits.
void remerge_in_inventory(obj *o)
{
    // addinv returns the stack that o ended up in. When that is o itself, nothing absorbed it and
    // the loop ends. Otherwise o was merged away and must not be touched again, so the grown stack
    // is taken out and offered in turn, as it may fit a further one. Each extra pass leaves one
    // stack fewer, which bounds the loop.
    for (;;) {
        freeinv(o);
        obj *stack = addinv(o);
        if (stack == o)
            break;
        o = stack;
    }
    reorder_invent();
    update_inventory();
}

int snuff_applied(obj *o)
{
    if (o->otyp == OIL_LAMP || o->otyp == MAGIC_LAMP || o->otyp == BRASS_LANTERN)
        pline(msgc_actionok, "%s lamp is now off.", Shk_Your(o));
    else
        pline(msgc_actionok, "You snuff out %s.", yname(o));
    // The burning has to stop before the remerge below, which counts on the light being out to
    // match unlit stacks.
    end_burn(o, true);
    // A wielded or readied light stays where it is: leaving the inventory would drop it.
    if (o->where == OBJ_INVENT && !o->owornmask)
        remerge_in_inventory(o);
    return 1;
}

// A magic lamp is judged by spe, the other two lamps by age. Anything else, such as a candle stack
// sent here by use_candle, is never reported as empty.
bool out_of_fuel(const obj *o)
{
    if (o->otyp == MAGIC_LAMP)
        return o->spe == 0;
    return (o->otyp == OIL_LAMP || o->otyp == BRASS_LANTERN) && o->age == 0;
}

int report_no_fuel(obj *o)
{
    // The channel depends on whether the hero already knew the lamp was empty, so it is chosen
    // before known is set below. A second try on the same lamp is then reported as a foreseeable
    // refusal.
    const msg_channel msgc = o->known ? msgc_cancelled1 : msgc_failcurse;
    if (o->otyp == BRASS_LANTERN)
        pline(msgc, "Your lamp has run out of power.");
    else
        pline(msgc, "This %s has no oil.", xname(o));
    o->known = 1;
    return 1;
}

int report_curse_flicker(obj *o)
{
    // Read before bknown changes: a known curse makes this plain bad luck, an unknown one a
    // failure caused by the curse. Only a hero who sees the flicker learns of the curse; the blind
    // branch leaves bknown alone.
    const msg_channel msgc = o->bknown ? msgc_failrandom : msgc_failcurse;
    if (hero_cannot_see()) {
        pline(msgc, "%s %s seem to have lit.", Yname2(o), o->quan > 1 ? "don't" : "doesn't");
    } else {
        pline(msgc, "%s for a moment, then %s.", Tobjnam(o, "flicker"), otense(o, "die"));
        o->bknown = 1;
    }
    return 1;
}

void announce_lighting(obj *o)
{
    if (is_lamp_type(o->otyp)) {
        check_unpaid(o);
        pline(msgc_actionok, "%s lamp is now on.", Shk_Your(o));
        return;
    }
    pline(msgc_actionok, "%s flame%s %s%s", s_suffix(Yname2(o)), o->quan > 1 ? "s" : "",
          otense(o, "burn"), hero_cannot_see() ? "." : " brightly!");
    // Full age means the candles have not burned yet: a candle costing 10 starts at 200, so 200
    // counts as new and 199 does not. The test only works because use_lamp announces the lighting
    // before it calls begin_burn. Unpaid candles already partly burned are not billed again here.
    const bool never_lit = o->age == candle_life_per_zorkmid * objects[o->otyp].oc_cost;
    if (o->unpaid && never_lit && costly_spot(u.ux, u.uy)) {
        const char *pronoun = o->quan > 1 ? "them" : "it";
        verbalize(msgc_unpaid, "You burn %s, you bought %s!", pronoun, pronoun);
        bill_dummy_object(o);
    }
}

bool has_fuel_to_catch(const obj *o)
{
    // The Candelabrum needs both attached candles (spe) and burning time (age), while a magic lamp
    // needs only spe. The default keeps every other kind of object from catching fire in
    // catch_lit.
    switch (o->otyp) {
    case MAGIC_LAMP: return o->spe > 0;
    case CANDELABRUM_OF_INVOCATION: return o->spe > 0 && o->age > 0;
    case POT_OIL:
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case BRASS_LANTERN:
    case OIL_LAMP: return o->age > 0;
    default: return false;
    }
}

// A cursed Candelabrum never catches, a cursed lamp stays unlit half of the time, and cursed
// candles or oil catch as usual. The random number is drawn only for cursed lamps.
bool curse_keeps_unlit(const obj *o)
{
    if (!o->cursed)
        return false;
    if (o->otyp == CANDELABRUM_OF_INVOCATION)
        return true;
    return is_lamp_type(o->otyp) && !rn2(2);
}

void bill_for_fire(obj *o)
{
    if (!o->unpaid || o->where != OBJ_INVENT || !costly_spot(u.ux, u.uy))
        return;
    check_unpaid(o);
    verbalize(msgc_unpaid, "That's in addition to the cost of %s %s, of course.", yname(o),
              o->quan == 1 ? "itself" : "themselves");
    bill_dummy_object(o);
}

}  // namespace

bool is_candle_type(int otyp) { return otyp == TALLOW_CANDLE || otyp == WAX_CANDLE; }

bool is_lamp_type(int otyp)
{
    return otyp == BRASS_LANTERN || otyp == OIL_LAMP || otyp == MAGIC_LAMP;
}

bool hero_cannot_see() { return u_have_property(BLINDED, any_reason, false) != 0; }

// The order of the checks decides the outcome: under water even a lit lamp is refused, a lit one
// is snuffed whatever its fuel or curse, and an empty cursed lamp reports its lack of fuel without
// a curse roll. Only the refusal under water costs no time.
int use_lamp(obj *lamp)
{
    if (hero_underwater()) {
        pline(msgc_cancelled, "This is not a diving lamp.");
        return 0;
    }
    if (lamp->lamplit)
        return snuff_applied(lamp);
    if (out_of_fuel(lamp))
        return report_no_fuel(lamp);
    if (lamp->cursed && !rn2(2))
        return report_curse_flicker(lamp);
    announce_lighting(lamp);
    if (!hero_cannot_see())
        lamp->bknown = 1;
    begin_burn(lamp, false);
    return 1;
}

int light_cocktail(obj *potion)
{
    // Being swallowed blocks both lighting and snuffing, whereas the water check comes after the
    // snuffing branch and so blocks lighting alone.
    if (u.uswallow) {
        pline(msgc_cancelled, "You don't have enough elbow-room to maneuver.");
        return 0;
    }
    if (potion->lamplit) {
        pline(msgc_actionok, "You snuff the lit potion.");
        end_burn(potion, true);
        if (potion->where == OBJ_INVENT && !potion->owornmask) {
            // addinv may merge the potion into another stack, so the pointer is not used again
            // after this.
            freeinv(potion);
            addinv(potion);
        }
        return 1;
    }
    if (hero_underwater()) {
        pline(msgc_cancelled, "There is not enough oxygen to sustain a fire.");
        return 0;
    }
    // Only one potion may burn. From a stack of three, two stay behind unlit and the variable now
    // refers to the single one split off, which the rest of the function bills and lights.
    if (potion->quan > 1)
        potion = splitobj(potion, 1);
    const bool blind = hero_cannot_see();
    pline(msgc_actionok, "You light %s potion.%s", shk_your(potion),
          blind ? "" : "  It gives off a dim light.");
    if (!blind && potion->blessed)
        potion->bknown = 1;
    if (potion->unpaid && costly_spot(u.ux, u.uy)) {
        check_unpaid(potion);
        verbalize(msgc_unpaid, "That's in addition to the cost of the potion, of course.");
        bill_dummy_object(potion);
    }
    discover_object(POT_OIL, true, true, false);
    begin_burn(potion, false);
    return 1;
}

bool snuff_candle(obj *otmp)
{
    if (!otmp) {
        impossible("snuffing null object");
        return false;
    }
    const bool candle = is_candle_type(otmp->otyp);
    if (!otmp->lamplit || (!candle && otmp->otyp != CANDELABRUM_OF_INVOCATION))
        return false;
    // Candles are counted by the size of the stack, but the Candelabrum is one object whose
    // candles are counted in spe. The result picks between "candles' flames are" and "candle's
    // flame is".
    const bool many = candle ? otmp->quan > 1 : otmp->spe > 1;
    if (hero_notices(otmp))
        pline(msgc_consequence, "%s %scandle%s flame%s extinguished.", Shk_Your(otmp),
              candle ? "" : "candelabrum's ", many ? "s'" : "'s", many ? "s are" : " is");
    end_burn(otmp, true);
    return true;
}

bool snuff_lit(obj *otmp)
{
    if (!otmp) {
        impossible("snuffing null object");
        return false;
    }
    if (!otmp->lamplit)
        return false;
    // Whatever is neither a lamp nor oil goes to snuff_candle, which handles candles and the
    // Candelabrum and returns false for other lit objects, leaving them burning.
    if (!is_lamp_type(otmp->otyp) && otmp->otyp != POT_OIL)
        return snuff_candle(otmp);
    if (hero_notices(otmp))
        pline(msgc_consequence, "%s %s out!", Yname2(otmp), otense(otmp, "go"));
    end_burn(otmp, true);
    return true;
}

bool catch_lit(obj *otmp)
{
    xchar x, y;
    // The coordinates are not used afterwards; the call only tests that the object has a location
    // on the map. These checks come before the curse roll, so no random number is spent on an
    // object that could not burn anyway.
    if (otmp->lamplit || !has_fuel_to_catch(otmp) || !get_obj_location(otmp, &x, &y, 0))
        return false;
    if (curse_keeps_unlit(otmp))
        return false;
    if (hero_notices(otmp))
        pline(msgc_consequence, "%s %s light!", Yname2(otmp), otense(otmp, "catch"));
    if (otmp->otyp == POT_OIL)
        discover_object(POT_OIL, true, true, false);
    bill_for_fire(otmp);
    begin_burn(otmp, false);
    return true;
}

void ignite_items(obj *chain)
{
    // The next link is read after catch_lit returns, so nothing called from there may free the
    // object or move it to another chain. An empty chain does nothing.
    for (obj *o = chain; o; o = o->nobj)
        catch_lit(o);
}

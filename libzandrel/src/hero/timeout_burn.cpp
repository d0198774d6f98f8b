// Burning light sources on the timer queue: lighting a lamp, candle or potion of oil for its
// next stage, the stage messages as it burns down, putting it out and giving back the turns
// it did not burn. The light itself is the light-source code's.

#include <cstring>

#include "artifact.h"
#include "checkpoint.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "light.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "shk.h"
#include "timer_internal.h"
#include "vision.h"
#include "wield.h"

namespace {

// The candelabrum is not counted, though it burns in the same stages: it outlasts its candles,
// while whatever passes this test is destroyed when burnt out.
bool is_candle(const obj *o) { return o->otyp == TALLOW_CANDLE || o->otyp == WAX_CANDLE; }
bool is_lamp(const obj *o) { return o->otyp == BRASS_LANTERN || o->otyp == OIL_LAMP; }
// For these objects no timer is started and age is not consulted, so begin_burn and end_burn must
// both ask this before dealing with a timer.
bool burns_forever(const obj *o) { return o->otyp == MAGIC_LAMP || artifact_light(o); }

void refresh_if_carried(const obj *o)
{
    if (o->where == OBJ_INVENT)
        update_inventory();
}

// The turns of the next burning stage: up to the next announced age.
int32_t stage_turns(obj *o)
{
    // The stage must end exactly on an age that lamp_stage or candle_stage has a case for. A
    // candle of age 400 burns 325 turns to reach 75, then 60 to reach 15, then the last 15.
    const int32_t age = o->age;
    switch (o->otyp) {
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case CANDELABRUM_OF_INVOCATION: return age > 75 ? age - 75 : age > 15 ? age - 15 : age;
    case BRASS_LANTERN:
    case OIL_LAMP:
        // The marks run downwards, so the first one below the age is the nearest. An age equal to
        // a mark passes on to the next: a lamp at 100 burns 50 turns, and at 25 it burns the rest.
        for (int32_t mark : {150, 100, 50, 25})
            if (age > mark)
                return age - mark;
        return age;
    case POT_OIL: return age;
    default: impossible("begin burn: unexpected %s", xname(o)); return age;
    }
}

// A burnt-out candle or potion leaves the game.
void destroy_burnt(obj *o)
{
    if (o->where == OBJ_INVENT) {
        useup(o);
        return;
    }
    // Outside the inventory the object has to be unlinked from its chain before it is freed, or
    // the chain would keep a pointer to it.
    obj_extract_self(o);
    obfree(o, nullptr);
}

// What burn_object knows about where the object burns.
struct burn_view {
    obj *o;
    bool many;
    bool seen;
    bool on_floor;
    bool carried;  // by the hero or a monster
    bool in_invent;
    xchar x, y;
    msg_channel channel;
    const char *whose;
};

// Takes a snapshot before anything changes. Handlers that destroy the object still use the place
// and the flags afterwards, which is why these are copied and not read from the object again.
burn_view view_of(obj *o)
{
    burn_view v{};
    v.o = o;
    // A candelabrum is a single object whose candles are counted in spe, so quan would not tell
    // whether the message needs a plural.
    v.many = o->otyp == CANDELABRUM_OF_INVOCATION ? o->spe > 1 : o->quan > 1;
    bool placed = get_obj_location(o, &v.x, &v.y, 0);
    // The location is looked up without the contained or buried options, unlike in begin_burn. If
    // that gives no place, the object counts as unseen and x and y are not consulted.
    v.seen = placed && !u_have_property(BLINDED, any_reason, false) && cansee(v.x, v.y);
    v.on_floor = o->where == OBJ_FLOOR;
    v.in_invent = o->where == OBJ_INVENT;
    v.carried = v.in_invent || o->where == OBJ_MINVENT;
    v.channel = v.in_invent ? msgc_hint : v.on_floor ? msgc_youdiscover : msgc_monneutral;
    v.whose = msgupcasefirst(shk_your(o));
    return v;
}

// The oil lamp's warnings as it burns down; a lantern has its own.
void lamp_warning(const burn_view &v)
{
    obj *o = v.o;
    // Only called for the ages 150, 100, 50 and 25. The first two give a plain flicker, 50 adds
    // this word, and 25 has a text of its own.
    const char *considerably = o->age == 50 ? " considerably" : "";
    if (o->age == 25) {
        if (v.on_floor)
            pline(v.channel, "You see %s about to go out.", an(xname(o)));
        else if (v.carried)
            pline(v.channel, "%s %s seems about to go out.", v.whose, xname(o));
    } else if (v.on_floor) {
        pline(msgc_hint, "You see %s flicker%s.", an(xname(o)), considerably);
    } else if (v.carried) {
        pline(msgc_hint, "%s flickers%s.", Yname2(o), considerably);
    }
}

// The age was already lowered when the stage began, so at expiry it equals the mark just reached.
// A warning is followed by the next stage, and age 0 puts the lamp out but leaves the object in
// place.
void lamp_stage(const burn_view &v)
{
    obj *o = v.o;
    const bool lantern = o->otyp == BRASS_LANTERN;
    switch (o->age) {
    case 150:
    case 100:
    case 50:
    case 25:
        // This leaves only the switch. The next stage is still started below, so a lamp burns down
        // unseen as well.
        if (!v.seen)
            break;
        o->known = 1;
        if (lantern)
            lantern_message(o);
        else
            lamp_warning(v);
        break;
    case 0:
        // Going out on the floor or with a monster has to be seen, but the hero's own lamp is
        // reported even to a blind hero.
        if (v.seen && v.on_floor) {
            o->known = 1;
            if (lantern)
                pline(v.channel, "You see a lantern run out of power.");
            else
                pline(v.channel, "You see %s go out.", an(xname(o)));
        } else if ((v.seen && v.carried) || v.in_invent) {
            o->known = 1;
            if (lantern)
                pline(v.channel, "%s lantern has run out of power.", v.whose);
            else
                pline(v.channel, "%s %s has gone out.", v.whose, xname(o));
        }
        end_burn(o, false);
        return;
    default: break;
    }
    // The light source is still there, so only the timer is renewed. At 150 this sets 50 turns and
    // lowers the age to 100.
    if (o->age > 0)
        begin_burn(o, true);
}

void candles_consumed(const burn_view &v)
{
    obj *o = v.o;
    if (v.in_invent || v.seen) {
        o->known = 1;
        if (v.on_floor) {
            pline(v.channel, "You see %s%s consumed!", v.many ? "some " : "",
                  v.many ? xname(o) : an(xname(o)));
        } else {
            // A wielded candle is taken out of the hand before the object is destroyed.
            if (v.in_invent && (o->owornmask & reason_bit(os_wep)))
                uwepgone();
            pline(v.channel, "%s %s %s consumed!", v.whose, xname(o), v.many ? "are" : "is");
        }
        // Hallucination is tested first, so it gives its line even to a blind hero. Without it,
        // blindness suppresses the remark about the flames.
        if (u_have_property(HALLUC, any_reason, false))
            pline_implied(v.channel, v.many ? "They shriek!" : "It shrieks!");
        else if (!u_have_property(BLINDED, any_reason, false))
            pline_implied(v.channel, v.many ? "Their flames die." : "Its flame dies.");
    }
    // The light source refers to the object, so it must be removed before the object goes. After
    // that only the copies in v may be used.
    end_burn(o, false);
    destroy_burnt(o);
    if (v.on_floor)
        newsym(v.x, v.y);
}

void candelabrum_out(const burn_view &v)
{
    obj *o = v.o;
    if (v.seen && v.on_floor) {
        o->known = 1;
        pline(v.channel, "You see a candelabrum's flame%s die.", v.many ? "s" : "");
    } else if (v.in_invent || (v.seen && v.carried)) {
        o->known = 1;
        pline(v.channel, "%s candelabrum's flame%s.", v.whose, v.many ? "s die" : " dies");
    }
    end_burn(o, false);
    // The candelabrum stays in the game without candles. The weight is worked out after the count
    // is cleared, and the hero's load is checked after that.
    o->spe = 0;
    o->owt = uint32_t(weight(o));
    if (v.in_invent)
        encumber_msg();
}

void candle_stage(const burn_view &v)
{
    obj *o = v.o;
    const bool candelabrum = o->otyp == CANDELABRUM_OF_INVOCATION;
    // The prefixes carry their own article and trailing space. A candelabrum on the floor gives "a
    // candelabrum's candles getting short", and loose candles give "some candles getting short".
    const char *floor_prefix = candelabrum ? "a candelabrum's " : v.many ? "some " : "a ";
    const char *carried_prefix = candelabrum ? "candelabrum's " : "";
    switch (o->age) {
    case 75:
        if (!v.seen)
            break;
        o->known = 1;
        if (v.on_floor)
            pline(v.channel, "You see %scandle%s getting short.", floor_prefix,
                  v.many ? "s" : "");
        else if (v.carried)
            pline(v.channel, "%s %scandle%s getting short.", v.whose, carried_prefix,
                  v.many ? "s are" : " is");
        break;
    case 15:
        if (!v.seen)
            break;
        o->known = 1;
        if (v.on_floor)
            pline(v.channel, "You see %scandle%s flame%s flicker low!", floor_prefix,
                  v.many ? "s'" : "'s", v.many ? "s" : "");
        else if (v.carried)
            pline(v.channel, "%s %scandle%s flame%s flicker%s low!", v.whose, carried_prefix,
                  v.many ? "s'" : "'s", v.many ? "s" : "", v.many ? "" : "s");
        break;
    case 0:
        if (candelabrum)
            candelabrum_out(v);
        else
            candles_consumed(v);
        // Returning here is required: candles_consumed has destroyed the object, so the age test
        // below must not read it.
        return;
    default: break;
    }
    if (o->age > 0)
        begin_burn(o, true);
}

// Oil has a single stage, so its timer going off means that it is used up. Unlike candles and
// lamps, a potion in the inventory is reported only if seen.
void potion_burnt_away(const burn_view &v)
{
    if (v.seen) {
        v.o->known = 1;
        if (v.on_floor)
            pline(v.channel, "You see a burning potion of oil go out.");
        else if (v.carried)
            pline(v.channel, "%s potion of oil has burnt away.", v.whose);
    }
    end_burn(v.o, false);
    destroy_burnt(v.o);
    if (v.seen && v.on_floor)
        newsym(v.x, v.y);
}

// The object spent the due turn away from the hero's level: the missed turns are burnt off.
void burn_late(obj *o, int32_t timeout)
{
    // The age already stands at the value for the missed turn. With 75 left and 20 turns missed it
    // becomes 55, and begin_burn then sets 40 turns to reach 15. No stage message is given.
    int32_t elapsed = int32_t(moves) - timeout;
    // The comparison is strict, because with age 0 begin_burn would return without starting a
    // timer and leave the object marked as lit.
    if (elapsed < o->age) {
        o->age -= elapsed;
        begin_burn(o, true);
        return;
    }
    o->age = 0;
    end_burn(o, false);
    if (o->otyp == CANDELABRUM_OF_INVOCATION)
        o->spe = 0;
    else if (is_candle(o) || o->otyp == POT_OIL)
        destroy_burnt(o);
}

}  // namespace

// Takes the turns of the coming stage off the age at once, so a lit object's age is what will be
// left when its timer runs out. Pass already_lit when the light source exists, since otherwise a
// second one would be made.
void begin_burn(obj *otmp, bool already_lit)
{
    const int radius = obj_light_range(otmp);
    if (otmp->age == 0 && !burns_forever(otmp))
        return;
    if (burns_forever(otmp)) {
        otmp->lamplit = 1;
    } else {
        int32_t turns = stage_turns(otmp);
        start_timer(timer_level_of(otmp), turns, TIMER_OBJECT, BURN_OBJECT, otmp);
        otmp->lamplit = 1;
        otmp->age -= turns;
    }
    if (already_lit)
        return;
    refresh_if_carried(otmp);
    xchar x, y;
    if (get_obj_location(otmp, &x, &y, CONTAINED_TOO | BURIED_TOO))
        new_light_source(timer_level_of(otmp), x, y, radius, LS_OBJECT, otmp);
    else
        impossible("begin_burn: can't get obj position");
}

// Pass timer_attached as false when the timer has already gone off: the light is then removed here
// and no turns are given back. Objects that burn forever take this path whatever is passed.
void end_burn(obj *otmp, bool timer_attached)
{
    if (!otmp->lamplit) {
        impossible("end_burn: obj %s not lit", xname(otmp));
        return;
    }
    if (burns_forever(otmp) || !timer_attached) {
        del_light_source(timer_level_of(otmp), LS_OBJECT, otmp);
        otmp->lamplit = 0;
        refresh_if_carried(otmp);
    } else if (!stop_timer(timer_level_of(otmp), BURN_OBJECT, otmp)) {
        impossible("end_burn: obj %s not timed!", xname(otmp));
    }
}

// Gives back the turns that begin_burn took in advance. A candle of 400 lit on turn 1000 has age
// 75 and is due on 1325. Put out on 1100, it gets 225 back and stands at 300.
void cleanup_burn(void *arg, int32_t expire_time)
{
    auto *otmp = static_cast<obj *>(arg);
    if (!otmp->lamplit) {
        impossible("cleanup_burn: obj %s not lit", xname(otmp));
        return;
    }
    del_light_source(timer_level_of(otmp), LS_OBJECT, otmp);
    otmp->age += expire_time - int32_t(moves);
    otmp->lamplit = 0;
    refresh_if_carried(otmp);
}

void burn_object(void *arg, int32_t timeout)
{
    auto *otmp = static_cast<obj *>(arg);
    // A due turn other than the current one means that turns were missed, so the age may no longer
    // match a stage mark and the stage handlers are bypassed.
    if (timeout != int32_t(moves)) {
        burn_late(otmp, timeout);
        return;
    }
    burn_view v = view_of(otmp);
    if (is_lamp(otmp))
        lamp_stage(v);
    else if (is_candle(otmp) || otmp->otyp == CANDELABRUM_OF_INVOCATION)
        candle_stage(v);
    else if (otmp->otyp == POT_OIL)
        potion_burnt_away(v);
    else
        impossible("burn_object: unexpeced obj %s", xname(otmp));
}

void lantern_message(obj *otmp)
{
    switch (otmp->where) {
    case OBJ_INVENT:
        pline(msgc_hint, "Your lantern is getting dim.");
        if (u_have_property(HALLUC, any_reason, false))
            pline_implied(msgc_hint, "Batteries have not been invented yet.");
        break;
    case OBJ_MINVENT:
        pline(msgc_monneutral, "%s lantern is getting dim.", s_suffix(Monnam(otmp->ocarry)));
        break;
    case OBJ_FLOOR: pline(msgc_youdiscover, "You see a lantern getting dim."); break;
    // Anywhere else there is no message, and the return also keeps the object from being marked as
    // known.
    default: return;
    }
    otmp->known = 1;
}

// What an object arriving on a square does: boulders filling pits, holes, water and lava,
// objects burning in lava, splashes and tumbles; and rings dropped down a sink's drain.

#include "do_drop.h"

#include <algorithm>
#include <iterator>

#include "bury.h"
#include "checkpoint.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "erosion.h"
#include "gamestate.h"
#include "hiding_cover.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkmaze.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "options.h"
#include "permonst.h"
#include "pickup_internal.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "vision.h"
#include "you.h"
#include "zap.h"

namespace {

bool at_hero(int x, int y) { return x == u.ux && y == u.uy; }

bool hero_passes_walls() { return u_have_property(PASSES_WALLS, any_reason, false); }

// ---- Boulders into pits and holes

const char *plug_words(int ttyp)
{
    return ttyp == TRAPDOOR ? "plugs a trap door" : ttyp == HOLE ? "plugs a hole" : "fills a pit";
}

// Must run while the trap still exists, as it reads its type and whether it was seen. A sighted
// hero watching a boulder enter an undiscovered hole reads "The boulder triggers and plugs a
// hole."
void report_plug(const trap *t, int x, int y)
{
    if (hero_blind()) {
        You_hear(msgc_levelsound, "%s", at_hero(x, y) ? "a CRASH! beneath you."
                                         : cansee(x, y) ? "a nearby CRASH!"
                                                        : "a distant CRASH!");
    } else if (cansee(x, y)) {
        pline(msgc_consequence, "The boulder %s%s.", t->tseen ? "" : "triggers and ",
              plug_words(t->ttyp));
    } else {
        You_hear(msgc_levelsound, "a distant CRASH!");
    }
}

// A trapped monster is hit; true when the boulder stays on top of it.
bool boulder_lands_on_monster(monst *mon, obj *boulder, const char *verb, bool talk)
{
    if (talk)
        pline(msgc_consequence, "The boulder %s into the pit%s.", otense(boulder, verb), "");
    // Wall-walkers and rock throwers take no damage. The boulder stays on top only of a monster
    // that is hit, survives, and is neither a vortex nor an air elemental; in the other cases the
    // monster's trapped state ends and the boulder goes on to fill the pit.
    if (!(mon->data->mflags1 & FlWallwalk) && !(mon->data->mflags2 & FlRockThrow)) {
        const bool survived = hmon(mon, boulder, 1, rnd(20), nullptr);
        if (survived && mon->data->mlet != McVortex && monsndx(mon->data) != PM_AIR_ELEMENTAL)
            return true;
    }
    mon->mtrapped = 0;
    return false;
}

// The trapped hero is hit; true when the boulder stays.
bool boulder_lands_on_hero(obj *boulder, const char *verb, bool talk, bool monster_there)
{
    if (talk)
        pline(msgc_consequence, "The boulder %s into the pit%s.", otense(boulder, verb),
              monster_there ? "" : " with you");
    // A hero who passes through walls or has a boulder-throwing form is released from the pit
    // unhurt, and the boulder fills it. Anyone else loses 1 to 15 hit points and the boulder stays
    // unplaced, for the caller to put down.
    if (!hero_passes_walls() && !form_throws_boulders()) {
        losehp(rnd(15), "squished under a boulder");
        return true;
    }
    u.utrap = 0;
    return false;
}

// True means the boulder was freed together with the trap. False means it came to rest on a
// trapped monster or the hero: the trap remains, and the boulder is still a free object that the
// caller must place.
bool boulder_into_trap(obj *boulder, trap *t, int x, int y, const char *verb)
{
    const bool talk = verb && *verb;
    monst *mon = level->monsters[x][y];
    // A buried monster lies under the ground rather than in the trap, so it is neither hit nor
    // counted as present.
    if (mon && mon->mburied)
        mon = nullptr;
    if (mon && mon->mtrapped && boulder_lands_on_monster(mon, boulder, verb, talk))
        return false;
    // The type check matters because u.utrap is also set by traps of other kinds, in which no
    // boulder falls on the hero.
    if (at_hero(x, y) && u.utrap && u.utraptype == UTT_PIT &&
        boulder_lands_on_hero(boulder, verb, talk, mon != nullptr))
        return false;
    if (talk)
        report_plug(t, x, y);
    // The report above needed the trap, so it goes only now. The boulder was never on the floor
    // and is simply freed, then the objects already on the square are buried under the fill, and
    // the redraw comes last to show the result.
    deltrap(level, t);
    obfree(boulder, nullptr);
    bury_objs(level, x, y);
    newsym(x, y);
    return true;
}

bool is_pit_or_hole(int ttyp)
{
    return ttyp == PIT || ttyp == SPIKED_PIT || ttyp == HOLE || ttyp == TRAPDOOR;
}

// ---- Boulders into water and lava

void fill_with_boulder(int rx, int ry)
{
    const rm &loc = level->locations[rx][ry];
    // A raised drawbridge keeps its type: only the DB_UNDER bits, which tell what lies beneath it,
    // are replaced by floor, and its other flags survive. Turning the square into ROOM would
    // destroy the bridge.
    if (loc.typ == DRAWBRIDGE_UP)
        change_terrain(level, rx, ry, DRAWBRIDGE_UP, (loc.flags & ~DB_UNDER) | DB_FLOOR);
    else
        change_terrain(level, rx, ry, ROOM);
    if (trap *t = t_at(level, rx, ry))
        deltrap(level, t);
    bury_objs(level, rx, ry);
    // Burying removes the objects a monster may have been hiding under, so the hider is uncovered
    // after that and before the redraw.
    uncover_hider_at(level, rx, ry);
    newsym(rx, ry);
}

void splash_lines(obj *boulder, int rx, int ry, bool fills, bool lava, bool pushing)
{
    // A hero in the water gets no message, and the waking of monsters at the end is skipped as
    // well.
    if (u.uinwater)
        return;
    if (cansee(rx, ry) && !(pushing && hero_blind()))
        pline(msgc_consequence, "There is a large splash as %s %s the %s.", the(xname(boulder)),
              fills && !pushing ? "fills" : "falls into", waterbody_name(xchar(rx), xchar(ry)));
    else
        You_hear(msgc_levelsound, "a%s splash.", lava ? " sizzling" : "");
    wake_nearto(rx, ry, 40);
}

void lava_hits_hero()
{
    // Resistance lowers the damage from 3d6 (3 to 18) to 1d6 (1 to 6) but does not prevent it;
    // slime is burned away in both cases.
    const bool resists = u_have_property(FIRE_RES, any_reason, false);
    pline(msgc_nonmonbad, "You are hit by molten lava%c", resists ? '.' : '!');
    burn_away_slime();
    losehp(dice(resists ? 1 : 3, 6), "molten lava");
}

// ---- Sinks

enum class ring_fate { drained, dropped_known, bounced_no_id };

// One row per ring type, found by otyp. The fate returned by the effect steers dosinkring: drained
// and dropped_known both identify the type, bounced_no_id does not, and dropped_known also puts
// the ring back on the hero's square.
struct sink_ring_effect {
    int otyp;
    bool visual;  // blind heroes hear the ring bounce instead, and learn nothing
    ring_fate (*effect)(obj *ring);
};

ring_fate say(msg_channel msgc, const char *text)
{
    // The text goes through "%s", so a percent sign in it would be printed and not read as a
    // format.
    pline(msgc, "%s", text);
    return ring_fate::drained;
}

// The format must hold exactly one %s. For a ring of gain strength, spe -1 gives "weaker" and spe
// 2 gives "stronger"; 0 counts as positive.
ring_fate water_flow(const char *format, const char *negative, const char *positive, int8_t spe)
{
    pline(msgc_info, format, spe < 0 ? negative : positive);
    return ring_fate::drained;
}

// Removes the objects lying on the hero's square, sparing the ball, the chain and whatever
// resists. The dropped ring is still in the pack at this point and so is not among them.
ring_fate hunger_ring(obj *)
{
    bool vanished = false;
    for (obj *o = level->objects[u.ux][u.uy], *next; o; o = next) {
        // Read before delobj, which frees the object and its link.
        next = o->nexthere;
        if (o == u.utracked[tos_ball] || o == u.utracked[tos_chain] || obj_resists(o, 1, 99))
            continue;
        // A blind hero's objects are deleted all the same, but without a message vanished stays
        // false. The ring then remains unidentified, as it does when nothing on the square could
        // be removed.
        if (!hero_blind()) {
            pline(msgc_consequence, "Suddenly, %s %s from the sink!", doname(o),
                  otense(o, "vanish"));
            vanished = true;
        }
        delobj(o);
    }
    return vanished ? ring_fate::drained : ring_fate::bounced_no_id;
}

// clang-format off
//  type                               visual effect
const sink_ring_effect sink_rings[] = {
    {RIN_ADORNMENT,                     true,  [](obj *) { return say(msgc_info, "The faucets flash brightly for a moment."); }},
    {RIN_GAIN_STRENGTH,                 false, [](obj *r) { return water_flow("The water flow seems %ser now.", "weak", "strong", r->spe); }},
    {RIN_GAIN_CONSTITUTION,             false, [](obj *r) { return water_flow("The water flow seems %ser now.", "less", "great", r->spe); }},
    {RIN_INCREASE_ACCURACY,             false, [](obj *r) { return water_flow("The water flow %s the drain.", "misses", "hits", r->spe); }},
    {RIN_INCREASE_DAMAGE,               false, [](obj *r) { return water_flow("The water's force seems %ser now.", "small", "great", r->spe); }},
    {RIN_PROTECTION,                    true,  [](obj *r) { pline(msgc_info, "The sink glows %s for a moment.", hcolor(r->spe < 0 ? "black" : "silver")); return ring_fate::drained; }},
    {RIN_REGENERATION,                  true,  [](obj *) { return say(msgc_info, "The sink looks as good as new."); }},
    {RIN_SEARCHING,                     false, [](obj *r) { pline(msgc_consequence, "You thought your %s got lost in the sink, but there it is!", xname(r)); return ring_fate::dropped_known; }},
    {RIN_STEALTH,                       true,  [](obj *) { return say(msgc_info, "The sink seems to blend into the floor for a moment."); }},
    {RIN_SUSTAIN_ABILITY,               false, [](obj *) { return say(msgc_info, "The water flow seems fixed."); }},
    {RIN_LEVITATION,                    false, [](obj *) { return say(msgc_info, "The sink quivers upward for a moment."); }},
    {RIN_HUNGER,                        true,  hunger_ring},
    {RIN_AGGRAVATE_MONSTER,             false, [](obj *) { return say(msgc_info, "Several flies buzz angrily around the sink."); }},
    {RIN_CONFLICT,                      false, [](obj *) { You_hear(msgc_info, "loud noises coming from the drain."); return ring_fate::drained; }},
    {RIN_WARNING,                       true,  [](obj *) { pline(msgc_info, "The sink glows %s for a moment.", hcolor("white")); return ring_fate::drained; }},
    {RIN_POISON_RESISTANCE,             false, [](obj *) { pline(msgc_info, "You smell rotten %s.", makeplural(fruitname(false))); return ring_fate::drained; }},
    {RIN_FIRE_RESISTANCE,               true,  [](obj *) { return say(msgc_info, "The hot water faucet flashes brightly for a moment."); }},
    {RIN_COLD_RESISTANCE,               true,  [](obj *) { return say(msgc_info, "The cold water faucet flashes brightly for a moment."); }},
    {RIN_SHOCK_RESISTANCE,              false, [](obj *) { return say(msgc_info, "Static electricity surrounds the sink."); }},
    {RIN_FREE_ACTION,                   true,  [](obj *) { return say(msgc_info, "You see the ring slide right down the drain!"); }},
    {RIN_SLOW_DIGESTION,                false, [](obj *) { pline(msgc_consequence, "The ring is regurgitated!"); return ring_fate::dropped_known; }},
    {RIN_TELEPORTATION,                 true,  [](obj *) { return say(msgc_info, "The sink momentarily vanishes."); }},
    {RIN_TELEPORT_CONTROL,              true,  [](obj *) { return say(msgc_info, "The sink looks like it is being beamed aboard somewhere."); }},
    {RIN_POLYMORPH,                     true,  [](obj *) { return say(msgc_info, "The sink momentarily looks like a fountain."); }},
    {RIN_POLYMORPH_CONTROL,             true,  [](obj *) { return say(msgc_info, "The sink momentarily looks like a regularly erupting geyser."); }},
    {RIN_INVISIBILITY,                  true,  [](obj *) { return say(msgc_info, "You don't see anything happen to the sink."); }},
    {RIN_SEE_INVISIBLE,                 true,  [](obj *) { return say(msgc_info, "You see some air in the sink."); }},
    {RIN_PROTECTION_FROM_SHAPE_CHANGERS, true, [](obj *) { return say(msgc_info, "The sink looks nothing like a fountain."); }},
    {MEAT_RING,                         false, [](obj *) { return say(msgc_info, "Several flies buzz around the sink."); }},
};
// clang-format on
static_assert(std::size(sink_rings) == 29);

const sink_ring_effect *sink_effect_of(int otyp)
{
    for (const sink_ring_effect &e : sink_rings)
        if (e.otyp == otyp)
            return &e;
    return nullptr;
}

ring_fate apply_sink_effect(obj *ring)
{
    const sink_ring_effect *e = sink_effect_of(ring->otyp);
    // A type without a row gives no message of its own and teaches nothing.
    if (!e)
        return ring_fate::bounced_no_id;
    // The ring of hunger is exempt because its effect destroys objects whether or not it is seen;
    // it handles blindness itself. The other visual effects are only messages, so they can be
    // replaced by the sound.
    if (e->visual && hero_blind() && ring->otyp != RIN_HUNGER) {
        You_hear(msgc_info, "the ring bouncing down the drainpipe.");
        return ring_fate::bounced_no_id;
    }
    const ring_fate fate = e->effect(ring);
    // In the table only hunger_ring can return this fate, when the hero saw nothing vanish.
    if (fate == ring_fate::bounced_no_id)
        You_hear(msgc_info, "the ring bouncing down the drainpipe.");
    return fate;
}

// A pushed boulder still lies on its square; any other arrives free.
void boulder_sinks(obj *otmp, bool pushing)
{
    if (pushing)
        delobj(otmp);
    else
        obfree(otmp, nullptr);
}

}  // namespace

bool flooreffects(obj *otmp, int x, int y, const char *verb)
{
    // The paths below either free the object or leave it to the caller to place, which would
    // corrupt the chains if it were still linked into one. After false the caller still owns it.
    if (otmp->where != OBJ_FREE)
        panic("flooreffects: obj not free");
    if (otmp->otyp == BOULDER) {
        // Water and lava come before traps; a boulder that meets neither goes on to the trap
        // check.
        if (boulder_hits_pool(otmp, x, y, false))
            return true;
        trap *t = t_at(level, x, y);
        if (t && is_pit_or_hole(t->ttyp))
            return boulder_into_trap(otmp, t, x, y, verb);
    }
    if (is_lava(level, x, y)) {
        otmp->nexthere = nullptr;  // a free object is a pile of its own
        return fire_damage(otmp, false, true, x, y) > 0;
    }
    if (is_damp_terrain(level, x, y)) {
        const bool airborne = hero_levitating() || hero_flying();
        // The sound stands in for what a blind or airborne hero does not notice otherwise. Weight
        // 10 or more gives "Splash!"; weight 5 gives "Plop!" for a levitating or flying hero and
        // nothing for a blind one on foot.
        if ((hero_blind() || airborne) && canhear() && at_hero(x, y) && !u.uinwater) {
            if (otmp->owt >= 10)
                pline(msgc_levelsound, "Splash!");
            else if (airborne)
                pline(msgc_levelsound, "Plop!");
        }
        newsym(x, y);
        // Water does not use the object up, so the caller still places it.
        return false;
    }
    // From here on there are only messages, and only for the hero's own square; the object
    // survives in any case.
    const trap *t = at_hero(x, y) ? t_at(level, x, y) : nullptr;
    // Nothing tumbles when the hero is already in the pit, since the object is let go at its
    // bottom. An unseen pit is not given away by a message.
    if (t && t->tseen && (t->ttyp == PIT || t->ttyp == SPIKED_PIT) &&
        !(u.utrap && u.utraptype == UTT_PIT) && verb && *verb) {
        if (hero_blind())
            You_hear(msgc_levelsound, "%s tumble downwards.", the(xname(otmp)));
        else
            pline(msgc_consequence, "%s %s into %s pit.", The(xname(otmp)),
                  otense(otmp, "tumble"), t->madeby_u ? "your" : "the");
    }
    return false;
}

bool boulder_hits_pool(obj *otmp, int rx, int ry, bool pushing)
{
    if (otmp->otyp != BOULDER) {
        impossible("Not a boulder?");
        return false;
    }
    // Read before fill_with_boulder changes the terrain, because the later steps depend on what
    // was here when the boulder arrived.
    const bool lava = is_lava(level, rx, ry);
    // On the water level a boulder never sinks or fills anything, and false leaves it to the
    // caller.
    if (on_water_level() || (!is_pool(level, rx, ry) && !lava))
        return false;
    // The draw is 0 to 9, so water is filled for 0 through 8, 9 times in 10, and lava only for 0,
    // once in 10. The number is drawn only once the square is known to be water or lava.
    const bool fills = rn2_on_rng(10, rng_boulder_bridge) < (lava ? 1 : 9);
    if (fills)
        fill_with_boulder(rx, ry);
    // A successful push ends here, without splash, noise or lava damage; the steps below serve
    // failed pushes and boulders that arrive in another way.
    if (pushing && fills) {
        if (u.usteed)
            pline(msgc_actionok, "%s pushes %s into the %s.", msgupcasefirst(y_monnam(u.usteed)),
                  the(xname(otmp)), waterbody_name(xchar(rx), xchar(ry)));
        else
            pline(msgc_actionok, "You push %s into the %s.", the(xname(otmp)),
                  waterbody_name(xchar(rx), xchar(ry)));
        if (!hero_blind())
            pline(msgc_actionok, "Now you can cross it!");
        boulder_sinks(otmp, pushing);
        return true;
    }
    splash_lines(otmp, rx, ry, fills, lava, pushing);
    // The square under a submerged hero has just become floor, so the underwater state is ended,
    // and the screen and the vision made under it are renewed.
    if (fills && u.uinwater && at_hero(rx, ry)) {
        set_hero_underwater(false);
        pline(msgc_consequence, "You find yourself on dry land again!");
        doredraw();
        turnstate.vision_full_recalc = true;
    }
    const int dx = rx - u.ux, dy = ry - u.uy;
    // The squared distance takes in the hero's own square and its eight neighbours: a diagonal
    // neighbour gives 1 + 1 = 2 and is hit, two squares in a straight line give 4 and are not.
    // Filling the lava does not prevent the hit.
    const bool hits_hero = lava && dx * dx + dy * dy <= 2;
    if (hits_hero)
        lava_hits_hero();
    else if (!fills && (pushing ? !hero_blind() : cansee(rx, ry)))
        pline(msgc_noconsequence, "It sinks without a trace!");
    // The boulder is gone whether or not it filled the square, so the result is true in both
    // cases.
    boulder_sinks(otmp, pushing);
    return true;
}

void dosinkring(obj *ring)
{
    pline(msgc_occstart, "You drop %s down the drain.", doname(ring));
    // The ring stays in the pack while its effect runs and is marked in use for that time; only
    // afterwards is it decided where it goes.
    ring->in_use = 1;
    const ring_fate fate = apply_sink_effect(ring);
    // Identification follows the fate alone, so a ring that merely bounced stays unknown even if
    // the sink later gives it back.
    if (fate != ring_fate::bounced_no_id)
        discover_object(ring->otyp, true, true, false);
    ring->in_use = 0;
    if (fate == ring_fate::dropped_known) {
        // dropx and not drop, which would find the sink under the hero again and come straight
        // back here.
        dropx(ring);
        return;
    }
    // In 19 cases of 20 the ring is lost and lies buried under the sink. freeinv leaves it without
    // a place, so position and level are set by hand before it joins the buried objects. In the
    // remaining case it comes back.
    if (rn2(20)) {
        freeinv(ring);
        ring->ox = xchar(u.ux);
        ring->oy = xchar(u.uy);
        set_obj_level(level, ring);
        add_to_buried(ring);
        return;
    }
    pline(msgc_youdiscover, "The sink backs up, leaving %s.", doname(ring));
    dropx(ring);
}

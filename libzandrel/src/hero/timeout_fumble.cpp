// The stumble of a fumbling hero, on foot or riding, and the thunderstorms of the Plane of
// Air.

#include <cstring>

#include "body_part.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_react.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "ride.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timeout_effects.h"
#include "trap.h"
#include "turnloop.h"
#include "worn.h"
#include "zap.h"

namespace {

constexpr int body_part_foot = 5;
constexpr int lightning_ray = -15;
constexpr int dismount_fell = 0;

const char *feet() { return makeplural(body_part(body_part_foot)); }

struct trip_target {
    obj *object;  // null for "something"
    const char *words;
};

// What the hero trips over: the first object of the square, told as the hero can tell it.
trip_target what_trips(obj *first)
{
    bool hallu = hero_has(HALLUC);
    // The words serve two sentences: as the object of "trip over" and, when hallucinating, as the
    // subject of "bite". That is why several objects become "they" in the second case.
    const char *pronoun = first->quan == 1 ? "it" : hallu ? "they" : "them";
    if (!first->nexthere)
        return {first, pronoun};
    // In a pile, only an object already seen up close or a hero who can see gives a full name.
    // Otherwise a rock anywhere in the pile is blamed, and failing that an unnamed "something".
    if (first->dknown || !hero_has(BLINDED))
        return {first, doname(first)};
    if (obj *rock = sobj_at(ROCK, level, u.ux, u.uy))
        return {rock, rock->quan == 1 ? "a rock" : "some rocks"};
    return {nullptr, "something"};
}

void trip_over(obj *first)
{
    trip_target target = what_trips(first);
    if (hero_has(HALLUC))
        pline(msgc_statusbad, "Egads!  %s bite%s your %s!", msgupcasefirst(target.words),
              !target.object || target.object->quan == 1 ? "s" : "", feet());
    else
        pline(msgc_statusbad, "You trip over %s.", target.words);
    obj *o = target.object;
    // The type must be known to be a corpse before corpsenm is read as a species below. An unnamed
    // "something" has no object and so cannot petrify; boots or stone resistance also end it here.
    if (!o || which_armor(&youmonst, os_armf) || o->otyp != CORPSE || hero_has(STONE_RES))
        return;
    if (o->corpsenm != PM_COCKATRICE && o->corpsenm != PM_CHICKATRICE)
        return;
    const char *why = msgprintf("tripping over %s corpse", an(mons[o->corpsenm].mname));
    instapetrify(killer_msg(9, why));
}

bool slid_on_ice(const char *who, const char *verb_suffix)
{
    // The draw comes before the terrain test, so it is used up off the ice too. On ice, two
    // stumbles in three are told as a slip; false leaves the caller to choose another message.
    if (!rn2(3) || !is_ice(level, u.ux, u.uy))
        return false;
    pline(msgc_statusbad, "%s %s%s on the ice.", who, rn2(2) ? "slip" : "slide", verb_suffix);
    return true;
}

void stumble_on_foot()
{
    obj *first = level->objects[u.ux][u.uy];
    // Objects in a pool do not trip a hero who is above the water, so the stumble falls through to
    // the ice and plain messages.
    if (is_pool(level, u.ux, u.uy) && !u.uinwater)
        first = nullptr;
    if (first) {
        trip_over(first);
        return;
    }
    if (slid_on_ice("You", ""))
        return;
    bool hallu = hero_has(HALLUC);
    switch (rn2(4)) {
    case 1:
        pline(msgc_statusbad, "You trip over your own %s.", hallu ? "elbow" : feet());
        break;
    case 2:
        pline(msgc_statusbad, "You slip %s.", hallu ? "on a banana peel" : "and nearly fall");
        break;
    case 3: pline(msgc_statusbad, "You flounder."); break;
    default: pline(msgc_statusbad, "You stumble."); break;
    }
}

void stumble_riding()
{
    // The message is printed while the steed is still set, since Monnam needs it. Whichever text
    // is chosen, the hero is then thrown off.
    if (!slid_on_ice(Monnam(u.usteed), "s")) {
        switch (rn2(4)) {
        case 1: pline(msgc_statusbad, "Your %s slip out of the stirrups.", feet()); break;
        case 2: pline(msgc_statusbad, "You let go of the reins."); break;
        case 3: pline(msgc_statusbad, "You bang into the saddle-horn."); break;
        default: pline(msgc_statusbad, "You slide to one side of the saddle."); break;
        }
    }
    dismount_steed(dismount_fell);
}

bool is_cloud(int x, int y) { return level->locations[x][y].typ == CLOUD; }

// One lightning strike from a random cloud square, if one turns up within 99 misses.
void lightning_strike()
{
    int x = rn2(map_cols);
    int y = rn2(map_rows);
    for (int tries = 0; tries < 99; tries++) {
        if (is_cloud(x, y)) {
            int dx = rn2(3) - 1;
            int dy = rn2(3) - 1;
            // One draw in nine gives no direction at all. No bolt flies then, but the strike is
            // still spent, as the search ends at the first cloud found.
            if (dx || dy)
                buzz(lightning_ray, 8, x, y, dx, dy);
            return;
        }
        x = rn2(map_cols);
        y = rn2(map_rows);
    }
}

}  // namespace

void fumble_effect()
{
    // A hero who did not move or is levitating escapes the whole effect: no stumble, no helpless
    // turns and no noise.
    if (!u.umoved || hero_has(LEVITATION))
        return;
    if (u.usteed)
        stumble_riding();
    else
        stumble_on_foot();
    helpless(2, hr_moving, "fumbling", "");
    if (inv_weight() > -500) {
        pline(msgc_levelwarning, "You make a lot of noise!");
        wake_nearby(false);
    }
}

void do_storms()
{
    if (!on_level(&u.uz, &gamestate.topology.d_air_level) || rn2(8))
        return;
    // Doubling from a random start favours few strikes: 33 to 64 gives one, 20 gives two (20 and
    // 40), and 1 gives seven. Half of all starts give just one.
    for (int n = rn2(64) + 1; n <= 64; n *= 2)
        lightning_strike();
    // The strikes have already been made anywhere on the level; standing in a cloud decides only
    // whether the hero is caught in the thunder or hears it from afar.
    if (!is_cloud(u.ux, u.uy)) {
        You_hear(msgc_levelsound, "a rumbling noise.");
        return;
    }
    pline(msgc_statusbad, "Kaboom!!!  Boom!!  Boom!!");
    // An invulnerable hero gets the message but is not made helpless.
    if (!u.uinvulnerable)
        helpless(3, hr_afraid, "hiding from a thunderstorm", nullptr);
}

// Setting off a known trap from a distance with a polearm.

#include "trap.h"

#include "display.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "invent.h"
#include "level_tele.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_react.h"
#include "o_init.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "rng.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "wield.h"

namespace {

// Plays out the effect of prodding a trap with a pole, on the trap, on the pole and on the trap's
// square. trigger_trap_with_polearm turns away traps the hero has not discovered, then picks the
// effect by kind. A pole that is caught or sent away first leaves the hero through release_pole,
// and then goes to the floor or to another level. Kinds that leave the switch with break share the
// redraw at its end, while those that return do any redrawing themselves.
constexpr int teleport_redraws = 200;
constexpr int deliver_at_random = 0;

// Falling rocks have their own messages in prod_missile_trap, so their row may leave click and
// name null; for other missiles both are printed and must be set.
struct remote_missile {
    int otyp;
    const char *click;  // the empty trap's sound
    const char *name;   // what shoots out
};

// The pole lets go of the hero's hands.
void release_pole(obj *pole)
{
    // The pole stops being wielded while it is still in the inventory, so no weapon slot is left
    // pointing at an object the hero has lost.
    unwield_silently(pole);
    freeinv(pole);
}

void lay_down(obj *item, coord cc)
{
    place_object(item, level, cc.x, cc.y);
    stackobj(item);
}

void prod_missile_trap(trap *ttmp, coord cc, const obj *pole, const remote_missile &kind)
{
    const bool rocks = kind.otyp == ROCK;
    // A trap that has fired before turns out empty one time in 15 and is removed. There is no test
    // of tseen here, because the caller has already turned away unknown traps.
    if (ttmp->once && !rn2(15)) {
        if (rocks)
            pline(msgc_nonmongood, "A trap door in %s opens, but nothing falls out.",
                  the(ceiling(cc.x, cc.y)));
        else
            You_hear(msgc_nonmongood, "%s", kind.click);
        deltrap(level, ttmp);
        newsym(cc.x, cc.y);
        return;
    }
    ttmp->once = 1;
    obj *missile = make_trap_missile(kind.otyp);
    // A dart keeps whatever poison it was made with; arrows and rocks have the bit cleared.
    if (kind.otyp != DART)
        missile->otrapped = 0;  // a weapon's poisoned bit
    if (rocks)
        pline(msgc_consequence, "A trap door in %s opens and %s falls out.",
              the(ceiling(cc.x, cc.y)), doname(missile));
    else
        pline(msgc_consequence, "%s shoots out at your %s.", kind.name, xname(pole));
    // The missile has been named in the message by now, and it lands on the trap's square without
    // hitting anyone.
    lay_down(missile, cc);
}

void catch_pole(trap *ttmp, coord cc, obj *pole)
{
    pline(msgc_nonmonbad, "Your %s gets caught.", xname(pole));
    release_pole(pole);
    lay_down(pole, cc);
    // A bear trap turns into an object on the floor, and its type becomes known. A web stays as it
    // is, with the pole lying in it. After the conversion ttmp is not used again, and the caller's
    // redraw needs just the coordinates.
    if (ttmp->ttyp == BEAR_TRAP) {
        discover_object(BEARTRAP, true, true, false);
        cnv_trap_obj(level, BEARTRAP, 1, ttmp);
    }
}

void release_boulder(trap *ttmp, coord cc)
{
    pline(msgc_consequence, "Click.");
    const coord far_end = unpack_coord(ttmp->vl);
    // A zero result means there was no boulder, so the useless trap is removed and its square
    // redrawn.
    if (!launch_obj(BOULDER, ttmp->launch.x, ttmp->launch.y, far_end.x, far_end.y,
                    LAUNCH_ROLL | LAUNCH_KNOWN)) {
        deltrap(level, ttmp);
        newsym(cc.x, cc.y);
        pline(msgc_noconsequence, "No boulder was released.");
    }
}

// The pole lands on a random good square of the level; the last draw serves when none is.
void teleport_pole(obj *pole)
{
    coord to{};
    // The loop makes up to 201 draws, one plus 200 redraws, which bounds the search on a level
    // with hardly any room.
    for (int draw = 0; draw <= teleport_redraws; draw++) {
        to = {xchar(rn2(map_cols)), xchar(rn2(map_rows))};
        if (goodpos(level, to.x, to.y, nullptr, 0))
            break;
    }
    pline(msgc_consequence, "Your %s disappears!", xname(pole));
    release_pole(pole);
    lay_down(pole, to);
    newsym(to.x, to.y);
}

void level_teleport_pole(obj *pole)
{
    // With no level to go to, the function returns before any message and the pole stays in the
    // hero's hands.
    const int newlev = random_teleport_level();
    if (!newlev)
        return;
    pline(msgc_consequence, "Your %s disappears!", xname(pole));
    release_pole(pole);
    // The pole is out of the inventory by now and is handed over for the new level in the same
    // dungeon.
    deliver_object(pole, u.uz.dnum, xchar(newlev), deliver_at_random);
}

void billow_cloud(coord cc)
{
    const bool blind = hero_is_blind(), halluc = hero_hallucinates();
    if (blind && halluc)
        pline(msgc_consequence, "You smell breakfast!");
    else if (blind)
        pline(msgc_consequence, "You smell rotten eggs.");
    else
        pline(msgc_consequence, "A %s cloud billows up from the trap.",
              halluc ? "colorful" : "noxious");
    stinking_cloud_at(cc.x, cc.y);
}

}  // namespace

void trigger_trap_with_polearm(trap *ttmp, coord cc, obj *pole)
{
    // An undiscovered trap gives the same answer as a kind that does not react, so the prod does
    // not reveal that something is there.
    if (!ttmp->tseen) {
        pline(msgc_notarget, "Nothing seems to happen.");
        return;
    }
    switch (ttmp->ttyp) {
    case ARROW_TRAP:
        prod_missile_trap(ttmp, cc, pole, {ARROW, "a loud click.", "An arrow"});
        break;
    case DART_TRAP:
        prod_missile_trap(ttmp, cc, pole, {DART, "a soft click", "A little dart"});
        break;
    case FALLING_ROCK_TRAP: prod_missile_trap(ttmp, cc, pole, {ROCK, nullptr, nullptr}); break;
    case SQUEAKY_BOARD:
        pline(msgc_consequence, "You prod the squeaky board.");
        wake_nearby(true);
        return;
    case BEAR_TRAP:
    case WEB: catch_pole(ttmp, cc, pole); break;
    case LANDMINE:
        pline(msgc_consequence, "KAABLAMM!!!");
        // The mine becomes a pit on the spot, without harm to the hero or the pole; the redraw
        // after the switch shows the change.
        ttmp->ttyp = PIT;
        break;
    case ROLLING_BOULDER_TRAP: release_boulder(ttmp, cc); return;
    case RUST_TRAP:
        pline(msgc_consequence, "A gush of water hits your %s!", xname(pole));
        // The pole may suffer from the water but stays in hand, and the trap remains.
        water_damage(pole, nullptr, false);
        return;
    case TELEPORTATION_TRAP: teleport_pole(pole); return;
    case LEVEL_TELEPORTER: level_teleport_pole(pole); return;
    case STATUE_TRAP: activate_statue_trap(ttmp, cc.x, cc.y, false); return;
    case STINKING_CLOUD_TRAP: billow_cloud(cc); return;
    default: pline(msgc_notarget, "Nothing seems to happen."); return;
    }
    // Relies on cc alone, since the trap may have been deleted or converted by the time control
    // gets here.
    newsym(cc.x, cc.y);
}

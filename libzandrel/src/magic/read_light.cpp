// Lighting and darkening the area around the hero (litroom) for scrolls, wands, spells and
// broken lights.

#include "read.h"

#include "read_internal.h"

#include "artifact.h"
#include "ball.h"
#include "body_part.h"
#include "display.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "mon_names.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "terrain.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

using namespace reading;

// Works out a radius from the object that caused the light or darkness, tells the hero what is
// seen, and then changes the lit flag of the squares around. litroom drives this, and set_lit
// changes each single square, either called directly or as the callback of do_clear_area.
// Darkening also puts out lit objects in the pack and light sources on the squares. The map is
// changed before vision is recalculated.
constexpr int whole_level = -1;
constexpr int room_number_base = 3;  // a square's roomno is its room's slot plus this
// Any non-null value: set_lit lights the square.
int lighting_marker;

// A wand's reach follows its level, though not in strict order: level 1 gives 3 while levels 0 and
// 2 give 5. A null cause, like a scroll that is not blessed, gives 5.
int light_radius(const obj *cause)
{
    if (cause && cause->oclass == OCLASS_WAND) {
        switch (getwandlevel(&youmonst, cause)) {
        case 0:
        case 2: return 5;
        case 1: return 3;
        case 3: return 9;
        case 4: return 15;
        case 5: return whole_level;
        default: return 1;
        }
    }
    if (cause && cause->oclass == OCLASS_SCROLL && cause->blessed)
        return 9;
    return 5;
}

void announce_darkness()
{
    if (u.uswallow) {
        pline(msgc_yafm, "It seems even darker in here than before.");
        return;
    }
    // lamplit is read here before litroom puts out the lights in the pack, so the order of those
    // two steps matters.
    obj *weapon = which_armor(&youmonst, os_wep);
    if (weapon && artifact_light(weapon) && weapon->lamplit)
        pline(msgc_substitute, "Suddenly, the only light left comes from %s!",
              the(xname(weapon)));
    else
        pline(msgc_substitute, "You are surrounded by darkness!");
}

void announce_light()
{
    if (!u.uswallow) {
        pline(msgc_actionok, "A lit field surrounds you!");
        return;
    }
    // u.ustuck is used without a test, so it must be set whenever u.uswallow is.
    const permonst *engulfer = u.ustuck->data;
    if (engulfer->mflags1 & FlAnimal)
        pline(msgc_yafm, "%s %s is lit.", s_suffix(Monnam(u.ustuck)),
              body_part(PART_STOMACH));
    else if (engulfer->mlet == McVortex || engulfer == &mons[PM_AIR_ELEMENTAL])
        pline(msgc_actionok, "%s shines briefly.", Monnam(u.ustuck));
    else
        pline(msgc_actionok, "%s glistens.", Monnam(u.ustuck));
}

// On the Rogue tribute level the hero's whole room (with its walls) changes at once.
void light_rogue_room(bool on)
{
    const int roomno = level->locations[u.ux][u.uy].roomno;
    // With 6 rooms the valid numbers are 3 to 8, and 4 means rooms[1]. On a square outside that
    // range nothing is lit or darkened.
    if (roomno < room_number_base || roomno - room_number_base >= level->nroom)
        return;
    mkroom &room = level->rooms[roomno - room_number_base];
    // The range is one square wider on each side to take in the walls, and isok_position drops
    // what falls off the map.
    for (int x = room.lx - 1; x <= room.hx + 1; x++)
        for (int y = room.ly - 1; y <= room.hy + 1; y++)
            if (isok_position(x, y))
                set_lit(x, y, on ? &lighting_marker : nullptr);
    room.rlit = on;
}

}  // namespace

// val serves only as a yes or no, in the form do_clear_area passes on to its callback: null
// darkens the square and snuffs a light source there.
void set_lit(int x, int y, void *val)
{
    if (val) {
        level->locations[x][y].lit = 1;
    } else {
        level->locations[x][y].lit = 0;
        snuff_light_source(x, y);
    }
}

void litroom(bool on, obj *cause)
{
    const int radius = light_radius(cause);
    // A monster's lightning may shock a charge out of the hero's own wand: that light is the
    // hero's.
    if (flags.mon_moving && !(cause && cause->where == OBJ_INVENT))
        impossible("monster tries to create light?");
    const bool blind = hero_blind();
    if (!on) {
        if (!blind) {
            announce_darkness();
            if (u.uswallow)
                return;
        }
        for (obj *o = invent; o; o = o->nobj)
            if (o->lamplit)
                snuff_lit(o);
    } else if (!blind) {
        announce_light();
        if (u.uswallow)
            return;
    }
    // In water the map stays as it is, though the message has been given and the pack's lights are
    // already out.
    if (u.uinwater || on_level(&u.uz, &gamestate.topology.d_water_level))
        return;
    // The ball and chain are lifted before the squares go dark and put back at their recorded
    // places after vision_recalc. Both halves depend on the same blind value, so a lift is matched
    // by a return.
    const bool lift_ball = is_punished() && !on && !blind;
    if (lift_ball)
        move_bc(1, 0, 0, 0, 0, 0);
    if (on_level(&u.uz, &gamestate.topology.d_rogue_level)) {
        light_rogue_room(on);
    } else if (radius != whole_level) {
        do_clear_area(u.ux, u.uy, radius, set_lit, on ? &lighting_marker : nullptr);
    } else {
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                set_lit(x, y, on ? &lighting_marker : nullptr);
    }
    if (!blind) {
        vision_recalc(2);
        if (lift_ball) {
            const obj *ball = u.utracked[tos_ball], *chain = u.utracked[tos_chain];
            move_bc(0, 0, ball->ox, ball->oy, chain->ox, chain->oy);
        }
    }
    turnstate.vision_full_recalc = true;
}

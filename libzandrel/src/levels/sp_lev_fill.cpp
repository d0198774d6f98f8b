// Filling special rooms by type, random squares and trap kinds for the maze filler, and the
// advent-calendar level's doors with their texts and gifts.

#include <array>
#include <cstdio>
#include <cstdlib>

#include "calendar.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mkroom.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "rng.h"
#include "shk.h"
#include "sp_lev.h"
#include "sp_lev_state.h"
#include "terrain.h"

namespace {

// Stocks special rooms, picks squares and trap kinds for mazes, and fits out the advent-calendar
// level. Room filling branches on the room type: vault gold and the magic chest are placed here,
// while zoo-like rooms, dragon halls and shops go to their own fillers. The two maze pickers draw
// at random and throw away what does not suit the level. The calendar walk numbers doors in scan
// order, and that number selects the inside text, the gift and the December day on which a locked
// door opens.
constexpr int advent_doors = 24;
constexpr int engrave_engraved = 2, engrave_lights = 7;
// Both are values of a door square's flags. The calendar tests the first as a bit and writes the
// second over the whole field, which drops the lock.
constexpr unsigned door_locked_bit = 8, door_closed = 4;

// clang-format off
constexpr std::array<const char *, advent_doors + 1> advent_text = {
    "Behind each little door waits a small gift; one door opens each day of December.",
    "The first door is always the hardest to open.",
    "A pinch of cinnamon hangs in the air here.",
    "Someone has scratched a tiny snowflake into the wood.",
    "The hinges are new; the paint is older than the dungeon.",
    "Count the doors again: there are still more to come.",
    "Old boots were left here, filled with something sweet.",
    "A draught from below smells faintly of pine.",
    "The wood is warm, as if a hearth burned close by.",
    "Nine lanterns were painted here; one of them still glows.",
    "Ten small footprints lead in, none lead out.",
    "Someone wrote a wish here and rubbed it out again.",
    "Halfway there. Patience is a kind of treasure too.",
    "A silver bell is drawn here, its clapper missing.",
    "The lock is oiled: somebody comes here every year.",
    "Frost patterns cover the inside of this door.",
    "Sixteen stars, one for every candle still unlit.",
    "You smell roasted chestnuts, though no fire is near.",
    "A carving shows a sled pulled by very tired goats.",
    "The paint reads: do not open before the day.",
    "Almost there; the last doors are the heaviest.",
    "A ribbon is tied around the handle in a perfect bow.",
    "You hear distant singing, muffled by the stone.",
    "One more night, and the great door will open.",
    "The last door: the year's best gift lies behind it.",
};
// clang-format on
static_assert(advent_text.size() == 25);

// clang-format off
constexpr std::array<int, 17> advent_gifts = {
    SCR_WISHING, MAGIC_LAMP, BAG_OF_HOLDING, HORN_OF_PLENTY, MAGIC_HARP, AMULET_OF_FLYING,
    FIRE_HORN, FROST_HORN, MAGIC_FLUTE, DRUM_OF_EARTHQUAKE, STETHOSCOPE, MAGIC_WHISTLE,
    TINNING_KIT, LENSES, UNICORN_HORN, OILSKIN_SACK, EXPENSIVE_CAMERA,
};
// clang-format on
static_assert(advent_gifts.size() == 17);

// Leaves one gift at the inner square of door n. Below door 24, a quarter of the gifts are a ring
// or a tool, 3/16 are a candy bar (3/4 times 1/4) and 9/16 are a named fruit.
void stock_advent_door(struct level *lev, int n, int ix, int iy)
{
    const enum rng stream = rng_for_level(&lev->z);
    if (n == advent_doors) {
        // The draw is 0 to 11, or 6 to 17 under the challenge flag. The shift puts the first six
        // gifts, from the wishing scroll to the flying amulet, out of reach. It also makes 17
        // possible, one past the table, which is why that value becomes a bag of tricks instead of
        // an index.
        const int j = rn2_on_rng(12, stream) + (flags.challenge ? 6 : 0);
        const int gift = j > 16 ? BAG_OF_TRICKS : advent_gifts[size_t(j)];
        mksobj_at(gift, lev, ix, iy, true, false, stream);
        return;
    }
    if (!rn2_on_rng(4, stream)) {
        mkobj_at(rn2_on_rng(2, stream) ? OCLASS_RING : OCLASS_TOOL, lev, ix, iy, false, stream);
        return;
    }
    obj *treat;
    if (!rn2_on_rng(4, stream)) {
        treat = mksobj(lev, CANDY_BAR, true, false, stream);
    } else {
        char fruit[16];
        std::snprintf(fruit, sizeof fruit, "%s",
                      rn2_on_rng(3, stream) ? "candy cane" : "sugar plum");
        treat = mksobj(lev, SLIME_MOLD, true, false, stream);
        // For a slime mold, spe holds the fruit's id, so the object takes its name from the one
        // registered here. It is set before the object is placed on the level.
        treat->spe = schar(fruitadd(fruit));
    }
    place_object(treat, lev, ix, iy);
}

}  // namespace

// Does nothing for a null room, an ordinary one or one whose contents the level file already
// supplies.
void fill_room(struct level *lev, mkroom *croom, bool prefilled)
{
    if (!croom || croom->rtype == RTYPE_ORDINARY || prefilled)
        return;
    const enum rng stream = rng_for_level(&lev->z);
    switch (croom->rtype) {
    case RTYPE_THRONE:
    case RTYPE_BEEHIVE:
    case RTYPE_MORGUE:
    case RTYPE_BARRACKS:
    case RTYPE_ZOO: fill_zoo(lev, croom, stream); return;
    case RTYPE_VAULT:
        // Each square gets its own pile of 51 up to depth times 100 plus 50, so 51 to 1050 at
        // depth 10. The absolute value keeps the range positive where depth is negative.
        for (int x = croom->lx; x <= croom->hx; x++)
            for (int y = croom->ly; y <= croom->hy; y++)
                mkgold(mklev_rn2(std::abs(int(depth(&lev->z))) * 100, lev) + 51, lev, x, y,
                       stream);
        return;
    case RTYPE_DRAGONHALL: fill_dragonhall(lev, croom, stream); return;
    case RTYPE_CHESTROOM: {
        coord c = {xchar(croom->lx), xchar(croom->ly)};
        // When no random square is found, the chest goes to the room's low corner, so the room
        // still gets one. The coordinate is reset because the failed call was given a pointer to
        // it.
        if (!somexy(lev, croom, &c, stream))
            c = {xchar(croom->lx), xchar(croom->ly)};
        lev->locations[c.x][c.y].typ = MAGIC_CHEST;
        return;
    }
    default:
        // Shop types are numbered upward from RTYPE_SHOP, and the difference is the shop's index
        // for stock_room. Lower types without a case of their own are left empty.
        if (croom->rtype >= RTYPE_SHOP)
            stock_room(croom->rtype - RTYPE_SHOP, lev, croom);
    }
}

// Draws x from 3 to 77 and y from 3 to 19 until both are odd, no map part covers the square and
// the terrain suits humidity. After 2000 failures the last square drawn is returned as it is, so a
// result is not proof of a suitable square.
void maze1xy(struct level *lev, coord *m, int humidity)
{
    int x = 3, y = 3;
    for (int tries = 0; tries < 2000; tries++) {
        x = 3 + mklev_rn2(75, lev);
        y = 3 + mklev_rn2(17, lev);
        if (x % 2 && y % 2 && !sp_state().map_marked[x][y] &&
            is_ok_location(lev, schar(x), schar(y), humidity))
            break;
    }
    *m = {xchar(x), xchar(y)};
}

// Draws a kind from 1 to 24 and starts over when it is barred here. The continue statements act on
// the endless loop, not on the switch, so a barred kind costs one more draw.
int rndtrap(struct level *lev)
{
    for (;;) {
        const int kind = mklev_rn2(24, lev) + 1;
        switch (kind) {
        case 13:  // hole
        case 15:  // vibrating square
        case 18:  // magic portal
            continue;
        case 14:  // trap door
            if (!can_dig_down(lev))
                continue;
            break;
        case 16:  // teleportation
        case 17:  // level teleporter
            if (lev->flags.noteleport)
                continue;
            break;
        case 3:  // falling rock
        case 7:  // rolling boulder
            if (In_endgame(&lev->z))
                continue;
            break;
        default: break;
        }
        return kind;
    }
}

// With init set, writes the engravings and lays the gifts. The lock check below runs in either
// mode, so calling again without init can unlock a door without stocking it twice.
void fill_advent_calendar(struct level *lev, bool init)
{
    int n = 0;
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < map_rows && n < advent_doors; y++) {
            if (lev->locations[x][y].typ != DOOR)
                continue;
            // Counted before the bounds check, so a skipped door still uses up its number. Doors
            // are numbered down each column, then column by column from the left.
            n++;
            int ox = x, oy = y - 1, ix = x, iy = y + 1;
            // Doors in rows up to 9 have their inner square above and the number below; lower
            // doors are the other way round. A door at row 5 is stocked at row 4 and numbered at
            // row 6.
            if (y <= 9)
                std::swap(oy, iy);
            if (iy >= map_rows || oy >= map_rows)
                continue;
            if (init) {
                char number[12];
                std::snprintf(number, sizeof number, "%d", n);
                make_engr_at(lev, ox, oy, number, 0, engrave_lights);
                make_engr_at(lev, ix, iy, advent_text[size_t(n)], 0, engrave_engraved);
                stock_advent_door(lev, n, ix, iy);
            }
            rm &door = lev->locations[x][y];
            if (!(door.flags & door_locked_bit) || getmonth() != 12)
                continue;
            // Only the door of the current day opens: on 7 December door 7 unlocks and door 6
            // stays locked if it still was. Clearing the lock bit also keeps the sound from
            // repeating on a later call.
            if (n == advent_doors && getmday() == 24) {
                You_hear(msgc_levelsound, "a little bell ringing!");
                door.flags = door_closed;
            } else if (n != advent_doors && n == getmday()) {
                You_hear(msgc_levelsound, "a door unlocking!");
                door.flags = door_closed;
            }
        }
}

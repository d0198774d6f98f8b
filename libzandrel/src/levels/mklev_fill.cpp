// Stocking the rooms of a room-and-corridor level: monsters, traps, gold, furniture, graves,
// puddles, statues, boxes and objects; the aid item of the upper levels; buried minerals.

#include "mklev_fill.h"

#include <algorithm>
#include <cstdlib>

#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "mklev.h"
#include "mkobj.h"
#include "mkroom.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"

namespace {

constexpr int placement_tries = 200;
constexpr int web_trap = 19;
constexpr unsigned nondiggable_bit = 8;

enum rng level_stream(struct level *lev) { return rng_for_level(&lev->z); }

// A free floor square of the room away from doors; false after 200 tries or when the room
// has no square to offer.
bool free_room_square(struct level *lev, mkroom *croom, coord &c)
{
    for (int tryct = 0; tryct < placement_tries; tryct++) {
        // A room that can offer no square at all ends the search at once instead of using up the
        // tries.
        if (!somexy(lev, croom, &c, level_stream(lev)))
            return false;
        if (!occupied(lev, c.x, c.y) && !bydoor(lev, c.x, c.y))
            return true;
    }
    return false;
}

bool bywall(struct level *lev, int x, int y)
{
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &s : steps) {
        if (!isok_position(x + s[0], y + s[1]))
            continue;
        const int typ = lev->locations[x + s[0]][y + s[1]].typ;
        // Secret doors are tested separately because the wall test does not cover them, though
        // they look like wall to the player.
        if (is_wall_terrain(typ) || typ == SDOOR)
            return true;
    }
    return false;
}

void room_monster(struct level *lev, mkroom *croom)
{
    const enum rng stream = level_stream(lev);
    int x = somex(croom, stream), y = somey(croom, stream);
    // After 20 redraws the last pick stands even if it is not floor.
    for (int tryct = 0; lev->locations[x][y].typ != ROOM && tryct < 20; tryct++) {
        x = somex(croom, stream);
        y = somey(croom, stream);
    }
    monst *mon = makemon(nullptr, lev, x, y, MKMON_RNG_ALL_LEVEL);
    if (!mon)
        return;
    // The web goes under the spider only if the square holds nothing else that counts as occupying
    // it.
    if (mon->data == &mons[PM_GIANT_SPIDER] && !occupied(lev, x, y))
        maketrap(lev, x, y, web_trap, stream);
    mklev_rn2(1, lev);
    if (mklev_may_sleep(mon))
        mon->msleeping = 1;
}

void mkfount(struct level *lev, mkroom *croom)
{
    coord m;
    if (!free_room_square(lev, croom, m))
        return;
    rm &loc = lev->locations[m.x][m.y];
    loc.typ = FOUNTAIN;
    if (!mklev_rn2(7, lev))
        loc.horizontal = 1;  // blessed
}

void mksink(struct level *lev, mkroom *croom)
{
    coord m;
    for (int tryct = 0; tryct < placement_tries; tryct++) {
        if (!somexy(lev, croom, &m, level_stream(lev)))
            return;
        if (occupied(lev, m.x, m.y) || bydoor(lev, m.x, m.y))
            continue;
        // Tries 0 to 48 accept only a square next to a wall. From the fiftieth try on, any free
        // square will do, so a room without a free wall square can still get its sink.
        if (tryct >= 49 || bywall(lev, m.x, m.y)) {
            lev->locations[m.x][m.y].typ = SINK;
            return;
        }
    }
}

void mkaltar(struct level *lev, mkroom *croom)
{
    coord m;
    if (!free_room_square(lev, croom, m))
        return;
    rm &loc = lev->locations[m.x][m.y];
    loc.typ = ALTAR;
    loc.flags = 1u << (mklev_rn2(3, lev));  // chaotic 1, neutral 2, lawful 4
}

int sign(int v) { return (v > 0) - (v < 0); }

// Wets a free square, then wanders from it by random steps, wetting each free square it stops on.
// There is no limit on the number of squares: the walk ends when 28 steps in a row find no free
// square inside the room.
void mkpuddles(struct level *lev, mkroom *croom)
{
    const enum rng stream = level_stream(lev);
    // Kept at 1 or more because it is also the range of the fish draw below.
    const int dep = std::max(int(depth(&lev->z)), 1);
    int count = 0, fish = 0;
    coord m;
    int tryct = 0;
    do {
        if (++tryct > 201 || !somexy(lev, croom, &m, stream))
            return;
    } while (occupied(lev, m.x, m.y));
    int x = m.x, y = m.y;
    for (;;) {
        if (!is_damp_terrain(lev, x, y)) {
            count++;
            // Depths 1 to 3 give only puddles. At depth 10 the draws 0 to 6 give a pool, 1 in 5,
            // and from depth 38 every new square is a pool.
            lev->locations[x][y].typ = dep > mklev_rn2(35, lev) + 3 ? POOL : PUDDLE;
        }
        // The first fish needs five wet squares, the second seven, and so on by twos. The draw can
        // exceed 4 only from depth 6 down.
        if (2 * fish + 4 < count && mklev_rn2(dep, lev) > 4) {
            const permonst *pm = is_pool(lev, x, y) ? mkclass(&lev->z, McEel, 0, stream)
                                                    : &mons[PM_PIRANHA];
            makemon(pm, lev, x, y, 0);
            fish++;
        }
        bool stepped = false;
        for (int step = 0; step < 28 && !stepped; step++) {
            // A rejected step is not undone, so the walk can leave the room and come back within
            // the 28 steps.
            x += sign(rn2(3) - 1);
            y += sign(rn2(3) - 1);
            // The rectangle test comes first: a drifting walk may leave the map.
            stepped = x >= croom->lx && x <= croom->hx && y >= croom->ly && y <= croom->hy &&
                      !occupied(lev, x, y);
        }
        if (!stepped)
            return;
    }
}

void mkgrave(struct level *lev, mkroom *croom)
{
    // Drawn before the room is checked, so the random stream moves on even when no grave is made.
    const bool bell = !mklev_rn2(10, lev);
    coord m;
    if (croom->rtype != RTYPE_ORDINARY || !free_room_square(lev, croom, m))
        return;
    const enum rng stream = level_stream(lev);
    make_grave(lev, m.x, m.y, bell ? "Saved by the bell!" : nullptr);
    if (!mklev_rn2(3, lev))
        mkgold(0, lev, m.x, m.y, stream);
    // Puts 0 to 4 cursed objects in the grave. If one cannot be made the function returns, and the
    // bell is left out too.
    for (int tryct = mklev_rn2(5, lev); tryct > 0; tryct--) {
        obj *otmp = mkobj(lev, RANDOM_CLASS, true, stream);
        if (!otmp)
            return;
        curse(otmp);
        // add_to_buried is given no coordinates, so the object must carry its own beforehand.
        otmp->ox = m.x, otmp->oy = m.y;
        add_to_buried(otmp);
    }
    if (bell)
        mksobj_at(BELL, lev, m.x, m.y, true, false, stream);
}

void room_engraving(struct level *lev, mkroom *croom)
{
    const enum rng stream = level_stream(lev);
    const char *text = random_engraving(stream);
    if (!*text)
        return;
    int x, y;
    // A square that is not floor is drawn again only 1 time in 40 and otherwise kept, so the
    // terrain has to be tested after the loop.
    do {
        x = somex(croom, stream);
        y = somey(croom, stream);
    } while (lev->locations[x][y].typ != ROOM && !mklev_rn2(40, lev));
    const int typ = lev->locations[x][y].typ;
    if (!is_pool_terrain(typ) && !is_furniture_terrain(typ))
        make_engr_at(lev, x, y, text, 0, 4);
}

void room_objects(struct level *lev, mkroom *croom)
{
    const enum rng stream = level_stream(lev);
    coord c = pick_room_square(lev, croom, 20);
    mkobj_at(RANDOM_CLASS, lev, c.x, c.y, true, stream);
    // Each further object has a 1 in 5 chance, which gives 1.25 objects on average. The cap of 100
    // guards against an endless run.
    for (int tryct = 0; !mklev_rn2(5, lev);) {
        if (++tryct > 100) {
            impossible("tryct overflow4");
            return;
        }
        c = pick_room_square(lev, croom, 20);
        mkobj_at(RANDOM_CLASS, lev, c.x, c.y, true, stream);
    }
}

// Each feature is rolled on its own, so one room may get several. The order of the calls fixes
// both the order of the draws and which squares are already taken for the later features.
void room_furniture(struct level *lev, mkroom *croom)
{
    const enum rng stream = level_stream(lev);
    const int dep = depth(&lev->z);
    int puddle_chance = 40;
    if (!rn2(10)) {
        mkfount(lev, croom);
        // The chance of puddles doubles after a fountain roll, even if mkfount found no square for
        // it.
        puddle_chance = 20;
    }
    if (!mklev_rn2(60, lev))
        mksink(lev, croom);
    if (!mklev_rn2(60, lev) && croom->rtype == RTYPE_ORDINARY)
        mkaltar(lev, croom);
    if (!rn2(puddle_chance))
        mkpuddles(lev, croom);
    // The odds are 1 in 60 at depth 10 and stop rising at 1 in 2 from depth 39. The lower bound
    // keeps the range valid further down.
    if (!mklev_rn2(std::max(2, 80 - 2 * dep), lev))
        mkgrave(lev, croom);
    if (!mklev_rn2(20, lev)) {
        const coord c = pick_room_square(lev, croom, 20);
        mkcorpstat(STATUE, nullptr, nullptr, lev, c.x, c.y, true, stream);
    }
    if (!mklev_rn2(7, lev)) {
        const int y = somey(croom, stream), x = somex(croom, stream);
        mksobj_at(ROCK, lev, x, y, true, false, stream);
    }
    // The range grows with the number of rooms, so a level averages about 0.4 boxes if all its
    // rooms are filled: with 6 rooms each has a 1 in 15 chance.
    if (!mklev_rn2(lev->nroom * 5 / 2, lev)) {
        const coord c = pick_room_square(lev, croom, 20);
        mksobj_at(mklev_rn2(3, lev) ? LARGE_BOX : CHEST, lev, c.x, c.y, true, false, stream);
    }
    if (!mklev_rn2(27 + 3 * std::abs(dep), lev))
        room_engraving(lev, croom);
}

// Of the twelve values of w, two give the wand, one the cap, two the boots and the other seven a
// spellbook. The object is not yet on the map and may be null, so the caller checks it and places
// it.
obj *april_fool_aid(struct level *lev, int w)
{
    const enum rng stream = level_stream(lev);
    obj *otmp;
    if (w == 1 || w == 2) {
        otmp = mksobj(lev, WAN_NOTHING, false, false, stream);
    } else if (w == 3 || w == 4 || w == 5) {
        otmp = mksobj(lev, w == 3 ? DUNCE_CAP : FUMBLE_BOOTS, false, false, stream);
        if (otmp)
            otmp->spe = 5;
    } else {
        otmp = mkobj(lev, OCLASS_SPELLBOOK, false, stream);
        if (otmp) {
            otmp->blessed = 1;
            otmp->spestudied = 5;
        }
    }
    return otmp;
}

// Splits the twelve values of w as april_fool_aid does: two, one, two, and seven for the scroll.
int normal_aid(int w)
{
    if (w == 1 || w == 2)
        return WAN_ENLIGHTENMENT;
    if (w == 3)
        return EUCALYPTUS_LEAF;
    if (w == 4 || w == 5)
        return SPRIG_OF_WOLFSBANE;
    return SCR_SCARE_MONSTER;
}

// Reads all nine squares without a bounds check, so x and y must lie at least one square inside
// the map edge. The loops in mineralize keep to that.
bool all_stone_around(struct level *lev, int x, int y)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (lev->locations[x + dx][y + dy].typ != STONE)
                return false;
    return true;
}

void bury_or_place(struct level *lev, obj *otmp, int x, int y, bool bury)
{
    if (bury) {
        otmp->ox = xchar(x), otmp->oy = xchar(y);
        add_to_buried(otmp);
    } else {
        place_object(otmp, lev, x, y);
    }
}

struct mineral_odds {
    int gold, gem, rock;  // per thousand
};

// At depth 12 the odds are gold 24, gems 6 and rocks 26. The mines raise the first two to 48 and
// 18, and the quest lowers them to 6 and 1.
mineral_odds odds_for(struct level *lev)
{
    const int dep = depth(&lev->z);
    int g = dep / 3 + 20, m = g / 4;
    if (In_mines(&lev->z)) {
        g *= 2;
        m *= 3;
    } else if (In_quest(&lev->z)) {
        // Must come before g is divided, since it uses the full gold figure.
        m = g / 24;
        g /= 4;
    }
    // Reaches 0 at depth 25 and is negative below that, so no loose rocks appear from there down.
    return {g, m, 50 - 2 * dep};
}

// Gold and gems are rolled independently and can share a square. Rocks are tried only when the gem
// roll fails.
void mineralize_square(struct level *lev, int x, int y, const mineral_odds &odds)
{
    const enum rng stream = level_stream(lev);
    if (mklev_rn2(1000, lev) < odds.gold) {
        if (obj *gold = mksobj(lev, GOLD_PIECE, false, false, stream)) {
            // Odds of 24 give 2 to 73 pieces. The weight depends on the quantity and has to be
            // worked out again afterwards.
            gold->quan = mklev_rn2(3 * odds.gold, lev) + 2;
            gold->owt = weight(gold);
            bury_or_place(lev, gold, x, y, !mklev_rn2(3, lev));
        }
    }
    if (mklev_rn2(1000, lev) < odds.gem) {
        // The upper limit grows with dlevel: on level 12 the count is 1 to 6.
        for (int cnt = mklev_rn2(lev->z.dlevel / 3 + 2, lev) + 1; cnt > 0; cnt--) {
            obj *gem = mkobj(lev, OCLASS_GEM, false, stream);
            if (!gem)
                continue;
            // The gem class also yields plain rocks. These are dropped, and since the object is on
            // no chain yet it can be freed directly.
            if (gem->otyp == ROCK) {
                dealloc_obj(gem);
                continue;
            }
            bury_or_place(lev, gem, x, y, !mklev_rn2(3, lev));
        }
    } else if (rn2(1000) < odds.rock) {
        // Rocks are buried 2 times in 3, gold and gems only 1 time in 3.
        if (obj *rock = mksobj(lev, ROCK, true, false, stream))
            bury_or_place(lev, rock, x, y, rn2(3) != 0);
    }
}

bool skips_minerals(struct level *lev)
{
    const auto &topo = gamestate.topology;
    // Null on an ordinary level, so it is tested before its flags are read. Among special levels
    // only the oracle's and those in the mines without a town get minerals.
    const s_level *special = Is_special(&lev->z);
    return In_hell(&lev->z) || In_V_tower(&lev->z) || is_rogue_level(lev) ||
           lev->flags.arboreal ||
           (special && !on_level(&lev->z, &topo.d_oracle_level) &&
            (!In_mines(&lev->z) || special->flags.town));
}

}  // namespace

coord pick_room_square(struct level *lev, const mkroom *croom, int tries)
{
    const enum rng stream = level_stream(lev);
    int y = somey(croom, stream), x = somex(croom, stream);
    for (int tryct = 0; lev->locations[x][y].typ != ROOM && tryct < tries; tryct++) {
        x = somex(croom, stream);
        y = somey(croom, stream);
    }
    return {xchar(x), xchar(y)};
}

void fill_ordinary_room(struct level *lev, mkroom *croom, bool)
{
    if (!mklev_rn2(3, lev))
        room_monster(lev, croom);
    // Difficulty 0 to 5 gives 8, difficulty 12 gives 6, and from 36 on it stays at 2. A value of 1
    // would make the loop below endless, because a draw from one value is always 0.
    const int k = std::max(2, 8 - level_difficulty(&lev->z) / 6);
    while (!mklev_rn2(k, lev))
        mktrap(lev, 0, 0, croom, nullptr);
    if (!mklev_rn2(3, lev)) {
        const coord c = pick_room_square(lev, croom, 20);
        mkgold(0, lev, c.x, c.y, level_stream(lev));
    }
    if (!is_rogue_level(lev))
        room_furniture(lev, croom);
    if (!mklev_rn2(3, lev))
        room_objects(lev, croom);
}

void place_aid_item(struct level *lev, bool april_fool)
{
    // The level tests come first, so other levels spend no draw here. On levels 2 to 6 with rooms,
    // 7 in 8 get an item.
    if (lev->z.dlevel < 2 || lev->z.dlevel > 6 || !lev->nroom || !mklev_rn2(8, lev))
        return;
    // One room leaves no room but the last to choose from: take it without a draw over
    // an empty range.
    mkroom *croom = &lev->rooms[lev->nroom > 1 ? mklev_rn2(lev->nroom - 1, lev) : 0];
    const coord c = pick_room_square(lev, croom, 20);
    const int w = mklev_rn2(12, lev);
    if (!april_fool) {
        mksobj_at(normal_aid(w), lev, c.x, c.y, true, false, level_stream(lev));
    } else if (obj *otmp = april_fool_aid(lev, w)) {
        place_object(otmp, lev, c.x, c.y);
    }
}

void mineralize(struct level *lev)
{
    if (skips_minerals(lev))
        return;
    const mineral_odds odds = odds_for(lev);
    // The bounds leave a border of one square, so the neighbour reads in all_stone_around and the
    // look at y + 1 stay on the map.
    for (int x = 1; x <= map_cols - 2; x++)
        for (int y = 1; y < map_rows - 1; y++) {
            // Skips squares already known to touch something other than stone. If y is 5 and
            // square 6 is not stone, then 5, 6 and 7 are all ruled out, and with the loop's own
            // step the scan goes on at 8. If only square 5 is not stone, it goes on at 7.
            if (lev->locations[x][y + 1].typ != STONE)
                y += 2;
            else if (lev->locations[x][y].typ != STONE)
                y += 1;
            else if (!(lev->locations[x][y].flags & nondiggable_bit) && all_stone_around(lev, x, y))
                mineralize_square(lev, x, y, odds);
        }
}

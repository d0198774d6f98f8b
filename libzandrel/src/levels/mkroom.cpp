// Special rooms: choosing the room, the zoo-like rooms and their stocking, the species
// choosers, undead risings and the room queries used across the game.

#include "mkroom.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messages.h"
#include "minion.h"
#include "mklev.h"
#include "mkobj.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "revive.h"
#include "rng.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "you.h"

namespace {

// Turns an ordinary room into a special one and stocks it, and draws the species that live there.
// mkspecialroom dispatches on the room type; mkzoo then takes a room from pick_room and sets its
// rtype before fill_zoo, which reads the kind back from the room. fill_zoo walks the room's
// rectangle and asks the helpers which squares count, who lives on them and what lies there. The
// random stream is handed down through these calls, so the order of draws is part of the result.
bool gone(int mndx) { return mvitals[mndx].mvflags & (MV_EXTINCT | MV_GENOCIDED); }

// Map squares carry the room index plus three, so lev->rooms[0] is marked 3. The pointer must
// point into lev->rooms for the subtraction to mean anything.
int own_number(struct level *lev, const mkroom *r) { return int(r - lev->rooms) + 3; }

// The throne room's throne square: one found in a maze level's room, else a free square.
coord throne_mark(struct level *lev, mkroom *sroom, enum rng stream)
{
    coord mark = {0, 0};
    if (lev->flags.is_maze_lev)
        for (int x = sroom->lx; x <= sroom->hx; x++)
            for (int y = sroom->ly; y <= sroom->hy; y++)
                if (lev->locations[x][y].typ == THRONE)
                    return {xchar(x), xchar(y)};
    // A square that somexy finds but that is occupied is drawn again. After 100 failed tries the
    // last pick stands, so callers get a position in every case.
    for (int i = 0; i < 100; i++)
        if (somexy(lev, sroom, &mark, stream) && !occupied(lev, mark.x, mark.y))
            break;
    return mark;
}

// Tells whether a square of the room's rectangle is stocked. An irregular room leaves out squares
// of other rooms, edges and those within one step of the door. A regular room leaves out the whole
// row or column along the door's wall: with lx = 10 and a door at x = 9, nothing is placed
// anywhere on column 10. A null door skips the door tests.
bool zoo_square(struct level *lev, const mkroom *sroom, int x, int y, const coord *door)
{
    const rm &loc = lev->locations[x][y];
    if (sroom->irregular) {
        if (int(loc.roomno) != own_number(lev, sroom) || loc.edge)
            return false;
        return !door || std::max(std::abs(x - door->x), std::abs(y - door->y)) > 1;
    }
    if (loc.typ <= DOOR)
        return false;
    return !door || !((x == sroom->lx && door->x == x - 1) || (x == sroom->hx && door->x == x + 1) ||
                      (y == sroom->ly && door->y == y - 1) || (y == sroom->hy && door->y == y + 1));
}

// Null means that no species is named. The plain zoo gets it through the default case, and
// squadmon and antholemon return it when their species is gone.
const permonst *zoo_species(struct level *lev, int kind, coord mark, int x, int y,
                            enum rng stream)
{
    switch (kind) {
    case RTYPE_THRONE: return courtmon(&lev->z, stream);
    case RTYPE_BEEHIVE:
        return &mons[x == mark.x && y == mark.y ? PM_QUEEN_BEE : PM_KILLER_BEE];
    case RTYPE_MORGUE: return morguemon(&lev->z, stream);
    case RTYPE_BARRACKS: return squadmon(&lev->z);
    case RTYPE_LEPREHALL: return &mons[PM_LEPRECHAUN];
    case RTYPE_COCKNEST: return &mons[PM_COCKATRICE];
    case RTYPE_ANTHOLE: return antholemon(&lev->z);
    default: return nullptr;
    }
}

// The gold budget goldlim is passed by reference because it runs down from square to square over
// one room.
void zoo_items(struct level *lev, int kind, int x, int y, const coord *door, int &goldlim,
               enum rng stream)
{
    const int difficulty = level_difficulty(&lev->z);
    switch (kind) {
    case RTYPE_BEEHIVE:
        if (!rn2_on_rng(3, stream))
            mksobj_at(LUMP_OF_ROYAL_JELLY, lev, x, y, true, false, stream);
        break;
    case RTYPE_MORGUE:
        if (!rn2_on_rng(5, stream))
            mk_tt_object(lev, CORPSE, x, y);
        if (!rn2_on_rng(10, stream))
            mksobj_at(rn2_on_rng(3, stream) ? LARGE_BOX : CHEST, lev, x, y, true, false, stream);
        if (!rn2_on_rng(5, stream))
            make_grave(lev, x, y, nullptr);
        break;
    case RTYPE_BARRACKS:
        if (!rn2_on_rng(20, stream))
            mksobj_at(rn2(3) ? LARGE_BOX : CHEST, lev, x, y, true, false, stream);
        break;
    case RTYPE_ZOO:
    case RTYPE_LEPREHALL: {
        int i = 5 * difficulty;
        if (door) {
            const int d2 = (x - door->x) * (x - door->x) + (y - door->y) * (y - door->y);
            // Gold grows with the fourth power of the distance from the door until it would reach
            // the remaining budget. At difficulty 4 the budget starts at 2000: three columns away
            // gives d2 = 9 and i = 81, while seven columns away gives 2401, too much, so i falls
            // back to 20.
            i = d2 * d2 >= goldlim ? 5 * difficulty : d2 * d2;
        }
        goldlim -= i;
        // The lower bound of 1 keeps the draw valid when i is 0. With i = 81 the pile holds 10 to
        // 90 pieces.
        mkgold(rn2_on_rng(std::max(i, 1), stream) + 10, lev, x, y, stream);
        break;
    }
    case RTYPE_COCKNEST:
        if (!rn2_on_rng(3, stream))
            if (obj *statue = mk_tt_object(lev, STATUE, x, y)) {
                for (int n = rn2_on_rng(5, stream); n > 0; n--)
                    if (obj *o = mkobj(lev, RANDOM_CLASS, false, stream))
                        add_to_container(statue, o);
                // The stored weight is worked out again once, after the zero to four objects have
                // gone in.
                statue->owt = weight(statue);
            }
        break;
    case RTYPE_ANTHOLE:
        if (!rn2_on_rng(3, stream))
            mkobj_at(OCLASS_FOOD, lev, x, y, false, stream);
        break;
    default:
        break;
    }
}

void finish_throne_room(struct level *lev, mkroom *sroom, coord mark, enum rng stream)
{
    // Runs after the monsters are placed. Where the throne was already on the map, this writes the
    // same type again.
    lev->locations[mark.x][mark.y].typ = THRONE;
    coord p;
    somexy(lev, sroom, &p, stream);
    const int difficulty = level_difficulty(&lev->z);
    // The gold and the chest share the square p. At difficulty 10 the pile holds 10 to 509 pieces.
    mkgold(rn2_on_rng(std::max(50 * difficulty, 1), stream) + 10, lev, p.x, p.y, stream);
    if (obj *chest = mksobj_at(CHEST, lev, p.x, p.y, true, false, stream))
        chest->spe = 2;
}

void mkzoo(struct level *lev, int type, enum rng stream)
{
    mkroom *sroom = pick_room(lev, false, stream);
    if (!sroom)
        return;
    // The type must be set before the call below, since fill_zoo takes its kind from rtype. If no
    // room was found, nothing is built and nothing is reported.
    sroom->rtype = schar(type);
    fill_zoo(lev, sroom, stream);
}

void mkdragonhall(struct level *lev, enum rng stream)
{
    mkroom *sroom = pick_room(lev, false, stream);
    if (!sroom)
        return;
    sroom->rtype = RTYPE_DRAGONHALL;
    fill_dragonhall(lev, sroom, stream);
}

}  // namespace

// Goes once round the rooms from a random start and returns the first that passes, or null. Some
// tests are draws, so null can come back even when suitable rooms exist. The draws depend on
// short-circuit order: moving a condition changes how many numbers are taken from the stream.
mkroom *pick_room(struct level *lev, bool strict, enum rng stream)
{
    if (!lev->nroom)
        return nullptr;
    const int start = rn2_on_rng(lev->nroom, stream);
    for (int i = 0; i < lev->nroom; i++) {
        mkroom *sroom = &lev->rooms[(start + i) % lev->nroom];
        // A negative hx marks the end of the list, and meeting it ends the search without wrapping
        // round to earlier rooms.
        if (sroom->hx < 0)
            return nullptr;
        if (sroom->rtype != RTYPE_ORDINARY || has_upstairs(lev, sroom))
            continue;
        // A room with stairs down is refused outright when strict, otherwise in two cases out of
        // three.
        if (has_dnstairs(lev, sroom) && (strict || rn2_on_rng(3, stream)))
            continue;
        // A room with exactly one door is taken at once, others with one chance in five. Debug
        // mode takes whatever gets this far.
        if (sroom->doorct == 1 || !rn2_on_rng(5, stream) || flags.debug)
            return sroom;
    }
    return nullptr;
}

void fill_zoo(struct level *lev, mkroom *sroom, enum rng stream)
{
    const int kind = sroom->rtype;
    // Only the room's first door is considered. A room without doors gives null, which the helpers
    // accept.
    const coord *door = sroom->doorct ? &lev->doors[sroom->fdoor] : nullptr;
    int goldlim = 0;
    coord mark = {0, 0};
    if (kind == RTYPE_THRONE) {
        mark = throne_mark(lev, sroom, stream);
    } else if (kind == RTYPE_BEEHIVE) {
        // For an even width the middle falls on the higher side: lx = 10 and hx = 13 give 10 + 4 /
        // 2 = 12.
        mark = {xchar(sroom->lx + (sroom->hx - sroom->lx + 1) / 2),
                xchar(sroom->ly + (sroom->hy - sroom->ly + 1) / 2)};
        const rm &centre = lev->locations[mark.x][mark.y];
        // The centre of an irregular room's rectangle can lie outside the room, so the queen's
        // square is drawn from the room's own floor instead.
        if (sroom->irregular && (int(centre.roomno) != own_number(lev, sroom) || centre.edge))
            somexy(lev, sroom, &mark, stream);
    } else if (kind == RTYPE_ZOO || kind == RTYPE_LEPREHALL) {
        goldlim = 500 * level_difficulty(&lev->z);
    }
    const int mflags = stream == rng_main ? 0 : MKMON_RNG_ALL_LEVEL;
    for (int x = sroom->lx; x <= sroom->hx; x++)
        for (int y = sroom->ly; y <= sroom->hy; y++) {
            if (!zoo_square(lev, sroom, x, y, door))
                continue;
            // Skips thrones already on the map. A throne square newly chosen for this room is not
            // marked until the loop is over.
            if (kind == RTYPE_THRONE && lev->locations[x][y].typ == THRONE)
                continue;
            const permonst *pm = zoo_species(lev, kind, mark, x, y, stream);
            monst *mon = makemon(pm, lev, x, y, mflags);
            if (mon && mklev_may_sleep(mon)) {
                mon->msleeping = 1;
                // Peaceful members of the court are turned hostile, but only those that were put
                // to sleep here.
                if (kind == RTYPE_THRONE && mon->mpeaceful)
                    msethostility(mon, true, true);
            }
            if (kind != RTYPE_THRONE)
                zoo_items(lev, kind, x, y, door, goldlim, stream);
        }
    if (kind == RTYPE_THRONE)
        finish_throne_room(lev, sroom, mark, stream);
}

void mkspecialroom(struct level *lev, int roomtype)
{
    const enum rng lstream = rng_for_level(&lev->z);
    // Every number from RTYPE_SHOP up leads to mkshop, which draws the kind of shop itself; the
    // exact number asked for is not passed on.
    if (roomtype >= RTYPE_SHOP) {
        mkshop(lev);
        return;
    }
    switch (roomtype) {
    case RTYPE_THRONE:
    case RTYPE_MORGUE:
    // These three kinds draw from the level's stream, while the kinds stocked with rng_main below
    // use the main one.
    case RTYPE_ZOO: mkzoo(lev, roomtype, lstream); break;
    case RTYPE_BEEHIVE:
    case RTYPE_BARRACKS:
    case RTYPE_LEPREHALL:
    case RTYPE_COCKNEST:
    case RTYPE_ANTHOLE: mkzoo(lev, roomtype, rng_main); break;
    case RTYPE_SWAMP: mkswamp(lev); break;
    case RTYPE_TEMPLE: mktemple(lev); break;
    case RTYPE_DRAGONHALL: mkdragonhall(lev, rng_main); break;
    case RTYPE_CHESTROOM: impossible("Tried to make a magic chest room in mkroom()."); break;
    default: impossible("Tried to make a room of type %d.", roomtype); break;
    }
}

const permonst *courtmon(const d_level *dlev, enum rng stream)
{
    // Difficulty widens the second draw and so opens the higher bands. At difficulty 10 the sum
    // ends at 59 + 29 = 88, which allows trolls; giants need difficulty 13 and dragons 15.
    const int i = rn2_on_rng(60, stream) + rn2_on_rng(std::max(3 * level_difficulty(dlev), 1), stream);
    int mclass;
    if (i > 100) mclass = McDragon;
    else if (i > 95) mclass = McGiant;
    else if (i > 85) mclass = McTroll;
    else if (i > 75) mclass = McCentaur;
    else if (i > 60) mclass = McOrc;
    else if (i > 45) return &mons[PM_BUGBEAR];
    else if (i > 30) return &mons[PM_HOBGOBLIN];
    else if (i > 15) mclass = McGnome;
    else mclass = McKobold;
    return mkclass(dlev, char(mclass), 0, stream);
}

const permonst *morguemon(const d_level *dlev, enum rng stream)
{
    const int i = rn2_on_rng(100, stream);
    // The draw stays below the difficulty, so hd > 10 needs difficulty 12 or more and hd > 8 needs
    // 10 or more.
    const int hd = rn2_on_rng(std::max(int(level_difficulty(dlev)), 1), stream);
    if (hd > 10 && i < 10) {
        if (In_hell(dlev) || in_dungeon_of(dlev, &gamestate.topology.d_astral_level))
            return mkclass(dlev, McDemon, 0, stream);
        int pm = ndemon(dlev, A_NONE);
        // A negative answer from ndemon means no demon was found, and a ghost stands in.
        return &mons[pm >= 0 ? pm : PM_GHOST];
    }
    // Must come before the zombie test, which would otherwise take these rolls. Without demons or
    // vampires the split is 20 ghosts, 20 wraiths and 60 zombies in 100.
    if (hd > 8 && i > 85)
        return mkclass(dlev, McVampire, 0, stream);
    if (i < 20)
        return &mons[PM_GHOST];
    if (i >= 40)
        return mkclass(dlev, McZombie, 0, stream);
    return &mons[PM_WRAITH];
}

const permonst *squadmon(const d_level *dlev)
{
    struct squad_row { int16_t pm; int weight; };
    // clang-format off
    static constexpr squad_row squadprob[] = {
    //   species          weight
        {PM_SOLDIER,      80},
        {PM_SERGEANT,     15},
        {PM_LIEUTENANT,   4},
        {PM_CAPTAIN,      1},
    };
    // clang-format on
    static_assert(std::size(squadprob) == 4);
    const enum rng stream = rng_for_level(dlev);
    // The roll runs from 1 to 80 plus the difficulty: 1 to 79 is a soldier, 80 to 94 a sergeant,
    // 95 to 98 a lieutenant and 99 a captain. Rolls of 100 or more, possible from difficulty 20,
    // match no row.
    const int s = rn2_on_rng(80 + level_difficulty(dlev), stream) + 1;
    int pm = -1, threshold = 0;
    // The weights are cumulative thresholds; the last row is taken on an exact match only.
    for (const squad_row &row : squadprob) {
        threshold += row.weight;
        if (threshold < 100 ? s < threshold : s == threshold - 1) {
            pm = row.pm;
            break;
        }
    }
    // High rolls pick evenly among the four rows, so officers become far more common on hard
    // levels.
    if (pm < 0)
        pm = squadprob[rn2_on_rng(4, stream)].pm;
    return gone(pm) ? nullptr : &mons[pm];
}

// No draw is made: the species follows from the difficulty, which gives one kind of ant for the
// whole nest. Difficulty 9 gives soldier ants, 10 fire ants and 11 giant ants. A species that is
// gone is not replaced; the result is null.
const permonst *antholemon(const d_level *dlev)
{
    const int pm = level_difficulty(dlev) % 3 == 0   ? PM_SOLDIER_ANT
                   : level_difficulty(dlev) % 3 == 1 ? PM_FIRE_ANT
                                                    : PM_GIANT_ANT;
    return gone(pm) ? nullptr : &mons[pm];
}

void mkundead(struct level *lev, coord *mm, bool revive_corpses, int mm_flags)
{
    // At difficulty 19 this is 2 + (0 to 4) + 1, so 3 to 7 attempts. An attempt without a species
    // or a free position is dropped, not repeated.
    const int cnt = (level_difficulty(&lev->z) + 1) / 10 + rn2(5) + 1;
    for (int i = 0; i < cnt; i++) {
        const permonst *mdat = morguemon(&lev->z, rng_main);
        coord cc;
        if (!mdat || !enexto(&cc, lev, mm->x, mm->y, mdat))
            continue;
        obj *corpse = revive_corpses ? sobj_at(CORPSE, lev, cc.x, cc.y) : nullptr;
        // A corpse that revives takes the place of the new monster, so mdat then served only to
        // find the square.
        if (!corpse || !revive(corpse))
            makemon(mdat, lev, cc.x, cc.y, mm_flags);
    }
    // Set even when no attempt produced a monster.
    lev->flags.graveyard = 1;
}

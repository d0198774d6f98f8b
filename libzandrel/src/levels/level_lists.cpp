// The lists a saved level holds besides its squares: rooms with their subrooms ("RDBT"),
// traps ("TRPS"), shop damage and the doors the town watch has warned about. Readers check
// every count, index and position.

#include "gamestate.h"
#include "level.h"
#include "save.h"
#include "trap.h"

namespace {

// The size is the sum of what save_traps writes per trap: position 2, destination 2, launch 2,
// flag word 2, vl 2. Like the two sizes below, it is passed to mread_count and must follow any
// change of its record.
constexpr int trap_record_bytes = 10;
constexpr int damage_record_bytes = 11;
constexpr int warned_door_record_bytes = 2;
constexpr int max_room_type = RTYPE_SHOP + 10;

void save_room(memfile *mf, const mkroom *r)
{
    for (schar field : {r->lx, r->hx, r->ly, r->hy, r->rtype, r->rlit, r->doorct, r->fdoor,
                        r->nsubrooms, schar(r->irregular)})
        mwrite8(mf, field);
    // Each subroom is written in full, with its own subrooms, before the next one. rest_room
    // depends on that order.
    for (int i = 0; i < r->nsubrooms; i++)
        save_room(mf, r->sbrooms[i]);
}

void rest_room(memfile *mf, struct level *lev, mkroom *r)
{
    r->lx = mread8_in(mf, 0, map_cols - 1, "room x");
    r->hx = mread8_in(mf, 0, map_cols - 1, "room x");
    r->ly = mread8_in(mf, 0, map_rows - 1, "room y");
    r->hy = mread8_in(mf, 0, map_rows - 1, "room y");
    r->rtype = mread8_in(mf, RTYPE_ORDINARY, max_room_type, "room type");
    r->rlit = mread8_in(mf, 0, 1, "room lighting");
    r->doorct = mread8_in(mf, 0, max_doors, "room door count");
    r->fdoor = mread8_in(mf, 0, max_doors, "room first door");
    // Either number may be in range alone while the run of doors goes past the array: a first door
    // near the end with several doors is refused here.
    if (r->fdoor + r->doorct > max_doors)
        damaged_record("room doors", r->fdoor + r->doorct);
    r->nsubrooms = mread8_in(mf, 0, max_subrooms, "subroom count");
    r->irregular = mread8_in(mf, 0, 1, "room shape");
    // The resident is a pointer and is not saved. put_monsters_back sets the residency again for
    // shopkeepers.
    r->resident = nullptr;
    for (int i = 0; i < r->nsubrooms; i++) {
        // The limit is for the whole level, across all rooms and depths, and is tested before the
        // slot is used.
        if (lev->nsubroom >= max_rooms)
            damaged_record("subrooms of the level", lev->nsubroom + 1);
        // The slot is taken before the recursion, so slots follow reading order. If subroom A
        // contains C and is followed by B, they get slots 0, 1 and 2 as A, C, B.
        mkroom *sub = &lev->subrooms[lev->nsubroom++];
        r->sbrooms[i] = sub;
        rest_room(mf, lev, sub);
    }
}

uint16_t trap_word(const trap *t)
{
    // The kind fills the top five bits, so it can be at most 31. Kind 3, seen, gives 3 * 2048 +
    // 1024 = 7168; the low eight bits stay zero.
    return uint16_t(t->ttyp << 11 | t->tseen << 10 | t->once << 9 | t->madeby_u << 8);
}

void set_trap_word(trap *t, uint16_t word)
{
    t->ttyp = (word >> 11) & 31;
    t->tseen = (word >> 10) & 1;
    t->once = (word >> 9) & 1;
    t->madeby_u = (word >> 8) & 1;
}

// Ledger, x and y each get a range of 256, so tags differ between squares and levels as long as
// each stays below that. Ledger 5 at (10, 3) gives 5 + 2560 + 196608 = 199173.
int32_t square_tag(int ledger, int x, int y) { return ledger + 256 * x + 65536 * y; }

// A rolling boulder's run starts and ends on the map: the trap looks for its boulder there.
void check_boulder_run(const trap *t)
{
    if (!isok_position(t->launch.x, t->launch.y))
        damaged_record("rolling boulder's start", t->launch.x * 256 + t->launch.y);
    if (const coord far_end = unpack_coord(t->vl); !isok_position(far_end.x, far_end.y))
        damaged_record("rolling boulder's far end", t->vl);
}

}  // namespace

void save_rooms(memfile *mf, struct level *lev, int ledger)
{
    mfmagic_set(mf, mfmagic_rdbt);
    mtag(mf, ledger, MTAG_ROOMS);
    mwrite32(mf, lev->nroom);
    for (int i = 0; i < lev->nroom; i++)
        save_room(mf, &lev->rooms[i]);
}

void rest_rooms(memfile *mf, struct level *lev)
{
    mfmagic_check(mf, mfmagic_rdbt);
    lev->nroom = mread32_in(mf, 0, max_rooms, "room count");
    lev->nsubroom = 0;
    for (int i = 0; i < lev->nroom; i++)
        rest_room(mf, lev, &lev->rooms[i]);
    // The end marks are not saved, so they are put back behind the last room and the last subroom
    // read.
    lev->rooms[lev->nroom].hx = -1;
    lev->subrooms[lev->nsubroom].hx = -1;
    lev->doorindex = 0;
    if (lev->nroom) {
        const mkroom &last = lev->rooms[lev->nroom - 1];
        // The number of doors in use is not saved but derived from the last room: first door 4
        // with 2 doors gives 6. This relies on the last room holding the last doors; without rooms
        // it stays 0.
        lev->doorindex = last.fdoor + last.doorct;
    }
}

void save_traps(memfile *mf, struct level *lev, int ledger)
{
    mfmagic_set(mf, mfmagic_trps);
    int32_t count = 0;
    for (trap *t = lev->lev_traps; t; t = t->ntrap)
        count++;
    mwrite32(mf, count);
    for (trap *t = lev->lev_traps; t; t = t->ntrap) {
        mtag(mf, square_tag(ledger, t->tx, t->ty), MTAG_TRAP);
        mwrite8(mf, t->tx);
        mwrite8(mf, t->ty);
        save_d_level(mf, &t->dst);
        save_coords(mf, &t->launch, 1);
        mwrite16(mf, int16_t(trap_word(t)));
        mwrite16(mf, int16_t(t->vl));
    }
}

void rest_traps(memfile *mf, struct level *lev)
{
    mfmagic_check(mf, mfmagic_trps);
    int32_t count = mread_count(mf, map_cols * map_rows, trap_record_bytes, "trap count");
    // Traps are appended to keep their saved order. Each is linked before it is filled, so a read
    // that fails midway leaves it reachable from the level for freeing.
    trap **tail = &lev->lev_traps;
    for (int32_t i = 0; i < count; i++) {
        trap *t = new trap{};
        *tail = t;
        tail = &t->ntrap;
        coord at{};
        restore_coords(mf, &at, 1);
        t->tx = at.x;
        t->ty = at.y;
        // The kind is not known until the flag word is read, so destination and launch point must
        // be accepted as unset for any trap.
        restore_optional_d_level(mf, &t->dst);
        restore_unset_coords(mf, &t->launch, 1);
        set_trap_word(t, uint16_t(mread16(mf)));
        // Five bits can hold numbers that are no trap kind, 0 among them, so the kind is checked
        // before anything relies on it.
        if (t->ttyp < 1 || t->ttyp > max_trap_kind)
            damaged_record("trap kind", t->ttyp);
        // The cast stops sign extension: a stored 0xFFFF becomes 65535, not -1. The boulder check
        // comes after this because it needs both launch and vl.
        t->vl = uint16_t(mread16(mf));
        if (t->ttyp == ROLLING_BOULDER_TRAP)
            check_boulder_run(t);
    }
}

void save_damage(memfile *mf, struct level *lev, int ledger)
{
    mtag(mf, ledger, MTAG_DAMAGE);
    int32_t count = 0;
    for (damage *d = lev->damagelist; d; d = d->next)
        count++;
    mwrite32(mf, count);
    for (damage *d = lev->damagelist; d; d = d->next) {
        mtag(mf, d->when, MTAG_DAMAGEVALUE);
        mwrite32(mf, d->when);
        mwrite32(mf, d->cost);
        save_coords(mf, &d->place, 1);
        mwrite8(mf, d->typ);
    }
}

void rest_damage(memfile *mf, struct level *lev, bool ghostly)
{
    int32_t count = mread_count(mf, INT32_MAX, damage_record_bytes, "damage count");
    damage **tail = &lev->damagelist;
    for (int32_t i = 0; i < count; i++) {
        damage *d = new damage{};
        *tail = d;
        tail = &d->next;
        d->when = mread32(mf);
        d->cost = mread32(mf);
        restore_coords(mf, &d->place, 1);
        d->typ = mread8_in(mf, STONE, max_terrain, "damaged terrain");
        // A bones level comes from another game's clock, so the time is shifted to keep the
        // damage's age. Damage from 900 on a level last used at 1000 becomes 4900 when the present
        // move is 5000. lastmoves must have been read already.
        if (ghostly)
            d->when += int32_t(moves) - lev->lastmoves;
    }
}

void save_warned_doors(memfile *mf, const struct level *lev)
{
    mwrite32(mf, int32_t(lev->warned_doors.size()));
    save_coords(mf, lev->warned_doors.data(), int(lev->warned_doors.size()));
}

void rest_warned_doors(memfile *mf, struct level *lev, bool ghostly)
{
    const int32_t count =
        mread_count(mf, map_cols * map_rows, warned_door_record_bytes, "warned door count");
    std::vector<coord> doors(size_t(count), coord{});
    // The doors are read even when they will be dropped, because the records after them are found
    // only by reading on from here.
    restore_coords(mf, doors.data(), count);
    // A bones level's watch has never met the new hero.
    if (!ghostly)
        lev->warned_doors = std::move(doors);
}

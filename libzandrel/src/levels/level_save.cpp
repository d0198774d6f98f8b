// One level of a snapshot ("LEVL"): savelev writes the level record in its fixed order and
// getlev reads it back into an empty ledger slot, the bones form included. The map squares
// go through one buffer: they are the bulk of every snapshot.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "bones.h"
#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "god_names.h"
#include "level.h"
#include "level_types.h"
#include "memfile.h"
#include "messages.h"
#include "mklev.h"
#include "mkmaze.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rect.h"
#include "rng.h"
#include "save.h"
#include "shk.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "trie.h"
#include "worm.h"
#include "you.h"

namespace {

constexpr int square_bytes = 8;
constexpr int grid_bytes = map_cols * map_rows * square_bytes;

// Door backgrounds fold the two remembered door bits into the background value.
constexpr uint32_t first_door_bg = 22, last_door_bg = 25, first_folded_bg = 46;
constexpr uint32_t last_folded_bg = first_folded_bg + 3 * (last_door_bg - first_door_bg) + 2;

bool is_door_background(uint32_t bg) { return bg >= first_door_bg && bg <= last_door_bg; }

uint32_t memory_word(const rm &sq)
{
    uint32_t bg = sq.mem_bg;
    if (is_door_background(bg) && (sq.mem_door_l || sq.mem_door_t)) {
        uint32_t form = sq.mem_door_l && sq.mem_door_t ? 2 : sq.mem_door_t ? 1 : 0;
        bg = first_folded_bg + 3 * (bg - first_door_bg) + form;
    }
    return bg << 26 | uint32_t(sq.mem_trap) << 21 | uint32_t(sq.mem_obj) << 11 |
           uint32_t(sq.mem_obj_mn) << 2 | uint32_t(sq.mem_invis) << 1 | sq.mem_stepped;
}

void set_memory_word(rm &sq, uint32_t word)
{
    uint32_t bg = word >> 26;
    sq.mem_door_l = sq.mem_door_t = 0;
    if (bg >= first_folded_bg && bg <= last_folded_bg) {
        uint32_t form = (bg - first_folded_bg) % 3;
        bg = first_door_bg + (bg - first_folded_bg) / 3;
        sq.mem_door_l = form != 1;
        sq.mem_door_t = form != 0;
    }
    sq.mem_bg = bg;
    sq.mem_trap = (word >> 21) & 31;
    sq.mem_obj = (word >> 11) & 1023;
    sq.mem_obj_mn = (word >> 2) & 511;
    sq.mem_invis = (word >> 1) & 1;
    sq.mem_stepped = word & 1;
}

uint16_t square_word(const rm &sq)
{
    return uint16_t(sq.flags << 11 | sq.horizontal << 10 | sq.lit << 9 | sq.waslit << 8 |
                    sq.roomno << 2 | sq.edge << 1);
}

void set_square_word(rm &sq, uint16_t word)
{
    sq.flags = (word >> 11) & 31;
    sq.horizontal = (word >> 10) & 1;
    sq.lit = (word >> 9) & 1;
    sq.waslit = (word >> 8) & 1;
    sq.roomno = (word >> 2) & 63;
    sq.edge = (word >> 1) & 1;
}

uint32_t get_le(const uint8_t *at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; i++)
        value |= uint32_t(at[i]) << (8 * i);
    return value;
}

// The 8 bytes of one square as a little-endian word.
uint64_t square_record(const rm &sq)
{
    return uint64_t(memory_word(sq)) | uint64_t(uint8_t(sq.typ)) << 32 |
           uint64_t(sq.seenv) << 40 | uint64_t(square_word(sq)) << 48;
}

// The grid is the bulk of every save, and neighbouring squares are mostly alike. The first
// 8 bytes of a square hold every field but the top door bit, which only a door memory
// uses, so a square whose 8 bytes match the previous one's and that remembers no door
// saves as it did.
void save_squares(memfile *mf, const struct level *lev)
{
    std::array<uint8_t, grid_bytes> bytes;
    uint8_t *at = bytes.data();
    uint64_t previous_raw = 0, record = 0;
    bool reusable = false;
    for (const auto &column : lev->locations)
        for (const rm &sq : column) {
            uint64_t raw;
            std::memcpy(&raw, &sq, sizeof raw);
            if (!reusable || raw != previous_raw) {
                record = square_record(sq);
                if constexpr (std::endian::native == std::endian::big)
                    record = __builtin_bswap64(record);
                previous_raw = raw;
                reusable = !is_door_background(sq.mem_bg);
            }
            std::memcpy(at, &record, square_bytes);
            at += square_bytes;
        }
    mwrite(mf, bytes.data(), bytes.size());
}

// What the hero remembers of a square names a background, a trap kind, an object type (plus
// one) and a species (plus one, or one past them for a figure dreamt up) that exist: looking
// and searching index their tables by them.
void check_memory(const rm &sq)
{
    if (sq.mem_bg >= num_bg_symbols)
        damaged_record("remembered background", sq.mem_bg);
    if (sq.mem_trap > max_trap_kind)
        damaged_record("remembered trap", sq.mem_trap);
    if (sq.mem_obj > num_object_types)
        damaged_record("remembered object", sq.mem_obj);
    if (sq.mem_obj_mn > num_species + 1)
        damaged_record("remembered species", sq.mem_obj_mn);
}

// The god bits of an altar are the mask of an alignment.
bool is_altar_god(unsigned god)
{
    for (aligntyp alignment : {A_NONE, A_CHAOTIC, A_NEUTRAL, A_LAWFUL})
        if (altar_mask(alignment) == god)
            return true;
    return false;
}

bool is_drawbridge_span(int typ) { return typ == DRAWBRIDGE_UP || typ == DRAWBRIDGE_DOWN; }

// The bits of flags that choose how a square of its terrain is drawn and what it is: a wall's
// mode, what lies under a drawbridge, the god of an altar.
void check_terrain_flags(const rm &sq)
{
    const int highest_mode = highest_wall_mode(sq.typ);
    if (highest_mode >= 0 && int(sq.flags & wall_mode_mask) > highest_mode)
        damaged_record("wall mode", sq.flags & wall_mode_mask);
    if (is_drawbridge_span(sq.typ)) {
        const unsigned under = sq.flags & DB_UNDER;
        if (under != DB_MOAT && under != DB_LAVA && under != DB_ICE && under != DB_FLOOR)
            damaged_record("what lies under a drawbridge", under);
    }
    if (sq.typ == ALTAR) {
        if (const unsigned god = sq.flags & altar_god_bits; !is_altar_god(god))
            damaged_record("altar's god", god);
    }
}

void rest_squares(memfile *mf, struct level *lev)
{
    std::array<uint8_t, grid_bytes> bytes;
    mread(mf, bytes.data(), bytes.size());
    const uint8_t *at = bytes.data();
    for (auto &column : lev->locations)
        for (rm &sq : column) {
            set_memory_word(sq, get_le(at, 4));
            sq.typ = int8_t(at[4]);
            if (sq.typ < STONE || sq.typ > max_terrain)
                damaged_record("terrain", sq.typ);
            sq.seenv = at[5];
            set_square_word(sq, uint16_t(get_le(at + 6, 2)));
            check_memory(sq);
            check_terrain_flags(sq);
            at += square_bytes;
        }
}

// clang-format off
// The level flag word: each flag with its bit.
struct level_flag_bit { uint32_t (*get)(const levelflags &); void (*set)(levelflags &, uint32_t); int bit; };
#define LEVEL_FLAG(field, bit) \
    {[](const levelflags &f) -> uint32_t { return f.field; }, [](levelflags &f, uint32_t v) { f.field = v; }, bit}
constexpr level_flag_bit level_flag_bits[] = {
    LEVEL_FLAG(noteleport, 22),   LEVEL_FLAG(hardfloor, 21),   LEVEL_FLAG(nommap, 20),
    LEVEL_FLAG(hero_memory, 19),  LEVEL_FLAG(shortsighted, 18), LEVEL_FLAG(graveyard, 17),
    LEVEL_FLAG(is_maze_lev, 16),  LEVEL_FLAG(is_cavernous_lev, 15), LEVEL_FLAG(arboreal, 14),
    LEVEL_FLAG(forgotten, 13),
};
#undef LEVEL_FLAG
// clang-format on
static_assert(std::size(level_flag_bits) == 10);

void save_level_flags(memfile *mf, const levelflags &f)
{
    uint32_t word = 0;
    for (const level_flag_bit &b : level_flag_bits)
        word |= b.get(f) << b.bit;
    mwrite32(mf, int32_t(word));
}

// A bit that no flag owns is never written: set, the word is not the one saved.
void rest_level_flags(memfile *mf, levelflags &f)
{
    auto word = uint32_t(mread32(mf));
    uint32_t owned = 0;
    for (const level_flag_bit &b : level_flag_bits) {
        b.set(f, (word >> b.bit) & 1);
        owned |= uint32_t(1) << b.bit;
    }
    if (word & ~owned)
        damaged_record("level flags", int32_t(word));
}

stairway *level_stairways(struct level *lev, int i)
{
    stairway *all[] = {&lev->upstair, &lev->dnstair, &lev->upladder, &lev->dnladder,
                       &lev->sstairs};
    return all[i];
}
constexpr int stairway_count = 5;

// Each floor object's place in its pile, 0 for the top, in the order of the floor chain.
// The chain alone does not give the piles: an object put under a boulder is newer than the
// boulder, and once that boulder is taken away it lies above older ones.
void save_pile_places(memfile *mf, const struct level *lev)
{
    // Piles are short, so each object's place is counted down its own pile: no table to
    // build for every save of the turn boundary.
    for (const obj *o = lev->objlist; o; o = o->nobj) {
        int32_t depth = 0;
        const obj *above = lev->objects[o->ox][o->oy];
        for (; above && above != o; above = above->nexthere)
            depth++;
        if (!above)
            panic("save_pile_places: a floor object is not in its pile");
        mwrite32(mf, depth);
    }
}

void save_object_chains(memfile *mf, struct level *lev)
{
    saveobjchn(mf, lev->objlist);
    save_pile_places(mf, lev);
    saveobjchn(mf, lev->buriedobjlist);
    saveobjchn(mf, lev->billobjs);
}

// The floor chain is read as a list; each object then goes back on its square from the
// last to the first, which rebuilds the list and puts every object in its pile.
void put_floor_objects_back(struct level *lev)
{
    obj *reversed = nullptr;
    while (obj *o = lev->objlist) {
        lev->objlist = o->nobj;
        o->nobj = reversed;
        reversed = o;
    }
    while (obj *o = reversed) {
        reversed = o->nobj;
        o->where = OBJ_FREE;
        o->nobj = turnstate.floating_objects;
        turnstate.floating_objects = o;
        put_back_object(o, lev, o->ox, o->oy);
    }
}

// Orders every pile by the places save_pile_places wrote.
void rest_pile_places(memfile *mf, struct level *lev)
{
    // Sorted by square, then by place: each pile is a run, its top first.
    struct pile_place {
        int square;
        int32_t place;
        obj *o;
        bool operator<(const pile_place &b) const
        {
            return square != b.square ? square < b.square : place < b.place;
        }
    };
    std::vector<pile_place> places;
    for (obj *o = lev->objlist; o; o = o->nobj)
        places.push_back({o->ox * map_rows + o->oy, mread32(mf), o});
    std::stable_sort(places.begin(), places.end());
    for (size_t first = 0, i = 0; i < places.size(); i++) {
        if (i > first && places[i].square != places[first].square)
            first = i;
        if (places[i].place != int32_t(i - first))
            damaged_record("object's place in its pile", places[i].place);
        obj *&pile = lev->objects[places[i].o->ox][places[i].o->oy];
        if (i == first)
            pile = places[i].o;
        else
            places[i - 1].o->nexthere = places[i].o;
        places[i].o->nexthere = nullptr;
    }
}

void put_monsters_back(struct level *lev, uint32_t steed_id)
{
    for (struct monst *m = lev->monlist; m; m = m->nmon) {
        // The steed shares the hero's square and is never on the monster map.
        if (m->mx == map_cols || (steed_id && m->m_id == steed_id))
            continue;
        if (m->isshk)
            set_residency(m, false);
        place_monster(m, m->mx, m->my);
        if (m->wormno)
            place_wsegs(m);
    }
}

// A bones level's stored monsters are strangers to this game.
void estrange_attached_monsters(struct level *lev)
{
    for (obj *o = lev->objlist; o; o = o->nobj) {
        if (struct monst *stored = get_mtraits(o, false)) {
            stored->mpeaceful = 0;
            stored->mtame = 0;
            stored->m_id = 0;
        } else if (o->oattached == ATTACHED_MONSTER_ID) {
            uint32_t mid = 0;
            std::memcpy(&mid, obj_extra(o), sizeof mid);
            if (lookup_id_mapping(mid, &mid))
                std::memcpy(obj_extra(o), &mid, sizeof mid);
            else
                o->oattached = ATTACHED_NONE;
        }
    }
}

void read_level_identity(memfile *mf, struct level *lev, int levnum, bool ghostly)
{
    d_level saved{};
    saved.dnum = mread8_in(mf, 0, n_dgns - 1, "level's dungeon");
    saved.dlevel = mread8_in(mf, 1, max_dungeon_levels, "level number");
    if (!ghostly) {
        if (ledger_no(&saved) != levnum)
            damaged_record("level's ledger number", ledger_no(&saved));
        lev->z = saved;
        return;
    }
    lev->z.dnum = ledger_to_dnum(xchar(levnum));
    lev->z.dlevel = ledger_to_dlev(xchar(levnum));
    if (lev->z.dnum != saved.dnum)
        panic("Restoring level into wrong dungeon!");
    if (lev->z.dnum != u.uz.dnum || lev->z.dlevel != u.uz.dlevel)
        panic("Restoring the wrong level.");
}

// A level file's message is at most 255 bytes long.
constexpr int max_arrival_message = 255;

void save_arrival_message(memfile *mf, const struct level *lev)
{
    mwrite32(mf, int32_t(lev->arrival_message.size()));
    mwrite(mf, lev->arrival_message.data(), lev->arrival_message.size());
}

void rest_arrival_message(memfile *mf, struct level *lev)
{
    const int32_t length = mread_count(mf, max_arrival_message, 1, "arrival message length");
    lev->arrival_message.resize(size_t(length));
    mread(mf, lev->arrival_message.data(), size_t(length));
}

void rest_layout(memfile *mf, struct level *lev, record_layout layout)
{
    mread_text(mf, lev->levname, sizeof lev->levname, "level annotation");
    if (layout >= record_layout::messages)
        rest_arrival_message(mf, lev);
    rest_squares(mf, lev);
    lev->lastmoves = mread32(mf);
    for (int i = 0; i < stairway_count; i++)
        restore_stairway(mf, level_stairways(lev, i));
    restore_dest_area(mf, &lev->updest);
    restore_dest_area(mf, &lev->dndest);
    rest_level_flags(mf, lev->flags);
    restore_coords(mf, lev->doors, max_doors);
    rest_rooms(mf, lev);
}

trap *find_magic_portal(struct level *lev)
{
    for (trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL)
            return t;
    return nullptr;
}

// A bones level between Medusa and the castle must lead on down even when its stairs were
// lost: the way down is not always dug out there.
void ensure_way_down(struct level *lev)
{
    const int ledger = ledger_no(&lev->z);
    if (ledger <= ledger_no(&gamestate.topology.d_medusa_level) ||
        ledger >= ledger_no(&gamestate.topology.d_stronghold_level) ||
        stairway_exists(lev->dnstair))
        return;
    coord square;
    mazexy(lev, &square);
    mkstairs(lev, square.x, square.y, false, nullptr);
}

// The branch of the game that made the bones need not be this game's: a portal off a branch
// is dropped, and the branch stairs or portal of a dungeon's first level lead where this
// game's branch does.
void bind_bones_branch(struct level *lev)
{
    const branch *br = Is_branchlev(&lev->z);
    if (!br) {
        if (trap *portal = find_magic_portal(lev))
            deltrap(lev, portal);
        return;
    }
    if (lev->z.dlevel != 1)
        return;
    const d_level other = on_level(&br->end1, &lev->z) ? br->end2 : br->end1;
    if (br->type != BRANCH_PORTAL) {
        lev->sstairs.tolev = other;
        return;
    }
    if (trap *portal = find_magic_portal(lev))
        portal->dst = other;
    else
        impossible("getlev: need portal but none found");
}

void check_dungeon_level(const d_level &dest, const char *what)
{
    if (dest.dnum < 0 || dest.dnum >= n_dgns)
        damaged_record(what, dest.dnum);
    if (dest.dlevel < 1 || dest.dlevel > dunlevs_in_dungeon(&dest))
        damaged_record(what, dest.dlevel);
}

// Whether dst is the far end of lev's branch while that branch still floats: a level behind
// a portal placed later (the advent calendar outside December) may be made before its
// branch is bound, and its portal then leads to the floating end.
bool leads_to_floating_end(const struct level *lev, const d_level &dst)
{
    const branch *br = Is_branchlev(&lev->z);
    return br && br->end1.dnum == n_dgns && on_level(&dst, &br->end1);
}

// The branch stairs and the magic portals lead to a level of this game's dungeon; those of a
// bones level once they lead where this game's branch does. A portal made by a wish leads
// nowhere, and the reader has already required that to be whole.
void check_destinations(const struct level *lev)
{
    if (stairway_exists(lev->sstairs))
        check_dungeon_level(lev->sstairs.tolev, "branch stairs' destination");
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL && t->dst.dnum >= 0 && !leads_to_floating_end(lev, t->dst))
            check_dungeon_level(t->dst, "portal's destination");
}

// The bones file's own fruit chain, for as long as its level is read.
struct bones_fruit_scope {
    explicit bones_fruit_scope(memfile *mf) { load_bones_fruits(mf); }
    ~bones_fruit_scope() { forget_bones_fruits(); }
    bones_fruit_scope(const bones_fruit_scope &) = delete;
    bones_fruit_scope &operator=(const bones_fruit_scope &) = delete;
};

struct trie_owner {
    trietable *table = nullptr;
    ~trie_owner() { trietable_empty(&table); }
};

}  // namespace

void savelev(memfile *mf, int levnum)
{
    struct level *lev = levels[levnum];
    if (lev->flags.purge_monsters)
        dmonsfree(lev);
    mfmagic_set(mf, mfmagic_levl);
    mtag(mf, levnum, MTAG_LEVEL);
    save_d_level(mf, &lev->z);
    mwrite(mf, lev->levname, sizeof lev->levname);
    save_arrival_message(mf, lev);
    mtag(mf, levnum, MTAG_LOCATIONS);
    save_squares(mf, lev);
    mwrite32(mf, lev->lastmoves);
    mtag(mf, levnum, MTAG_STAIRWAYS);
    for (int i = 0; i < stairway_count; i++)
        save_stairway(mf, level_stairways(lev, i));
    save_dest_area(mf, &lev->updest);
    save_dest_area(mf, &lev->dndest);
    mtag(mf, levnum, MTAG_LFLAGS);
    save_level_flags(mf, lev->flags);
    save_coords(mf, lev->doors, max_doors);
    save_rooms(mf, lev, levnum);
    save_timers(mf, lev, timer_range_level);
    save_light_sources(mf, lev, timer_range_level);
    savemonchn(mf, lev->monlist, lev);
    save_worm(mf, lev);
    save_traps(mf, lev, levnum);
    save_object_chains(mf, lev);
    save_engravings(mf, lev);
    save_damage(mf, lev, levnum);
    save_warned_doors(mf, lev);
    save_regions(mf, lev);
}

struct level *getlev(memfile *mf, int levnum, bool ghostly, uint32_t steed_id,
                     record_layout layout)
{
    std::optional<bones_fruit_scope> bones_fruits;
    if (ghostly)
        bones_fruits.emplace(mf);
    mfmagic_check(mf, mfmagic_levl);
    if (levnum < 1 || levnum > maxledgerno())
        damaged_record("ledger number", levnum);
    if (levels[levnum])
        panic("Unsupported: trying to restore level %d which already exists.\n", levnum);
    // In its slot from the start, so that a failed read frees what was read.
    struct level *lev = levels[levnum] = alloc_level(nullptr);
    read_level_identity(mf, lev, levnum, ghostly);
    // The free rectangles are not saved: every restore starts them afresh, as a new level.
    init_rect(rng_for_level(&lev->z));
    rest_layout(mf, lev, layout);

    int32_t unvisited = int32_t(moves) - lev->lastmoves;
    restore_timers(mf, lev, timer_range_level, ghostly, unvisited);
    restore_light_sources(mf, lev);
    // Every object of the level by identity, carried ones too, for relinking their timers.
    trie_owner objects_by_id;
    restmonchn(mf, lev, ghostly, &lev->monlist, &objects_by_id.table);
    rest_worm(mf, lev);
    rest_traps(mf, lev);
    restobjchn(mf, lev, ghostly, false, &lev->objlist, OBJ_FLOOR, &objects_by_id.table);
    put_floor_objects_back(lev);
    // Before its places were saved, a pile was the floor chain's order, as put back.
    if (layout >= record_layout::piles_and_doors)
        rest_pile_places(mf, lev);
    restobjchn(mf, lev, ghostly, false, &lev->buriedobjlist, OBJ_BURIED, &objects_by_id.table);
    restobjchn(mf, lev, ghostly, false, &lev->billobjs, OBJ_ONBILL, &objects_by_id.table);
    rest_engravings(mf, lev);
    put_monsters_back(lev, steed_id);
    rest_damage(mf, lev, ghostly);
    if (layout >= record_layout::piles_and_doors)
        rest_warned_doors(mf, lev, ghostly);
    rest_regions(mf, lev, ghostly);
    if (ghostly) {
        bones_fruits.reset();
        ensure_way_down(lev);
        bind_bones_branch(lev);
    }
    check_destinations(lev);

    relink_timers(ghostly, lev, &objects_by_id.table);
    relink_light_sources(ghostly, lev);
    if (ghostly) {
        estrange_attached_monsters(lev);
        bind_bones_bills(lev);
    }
    return lev;
}

// The DGN record of the saved game state: the dungeons, where the named levels lie, the
// castle tune, the branches and the invocation position. The special-level chain is saved
// right after it by the snapshot code.

#include "dungeon.h"

#include <memory>

#include "gamestate.h"
#include "memfile.h"
#include "save.h"

namespace {

// The flags word of the record: the character bits from bit 31 down, then the alignment.
int32_t save_d_flags(const d_flags &fl)
{
    // Each field is widened to uint32_t before the shift, so bit 31 is reached without signed
    // overflow. For example, town set with align 2 gives 0x80000000 | 0x04000000 = 0x84000000.
    uint32_t word = uint32_t(fl.town) << 31 | uint32_t(fl.hellish) << 30 |
                    uint32_t(fl.maze_like) << 29 | uint32_t(fl.rogue_like) << 28 |
                    uint32_t(fl.align) << 25;
    return static_cast<int32_t>(word);
}

d_flags restore_d_flags(int32_t saved)
{
    uint32_t word = static_cast<uint32_t>(saved);
    // save_d_flags leaves the low 25 bits zero, so a set bit there means the word was not written
    // by it.
    if (word & ((1u << 25) - 1))
        damaged_record("dungeon flags", saved);
    d_flags fl{};
    fl.town = word >> 31 & 1;
    fl.hellish = word >> 30 & 1;
    fl.maze_like = word >> 29 & 1;
    fl.rogue_like = word >> 28 & 1;
    // The alignment takes the three bits 25 to 27, hence the mask of 7.
    fl.align = word >> 25 & 7;
    return fl;
}

// The topology's levels and dungeon numbers, in declaration order (54 bytes).
void for_each_topology_field(dgn_topology &t, auto &&visit_level, auto &&visit_dnum)
{
    // Saving and restoring both walk the fields through this function, so their order cannot drift
    // apart. It is also the layout in the file: moving, adding or dropping an entry makes existing
    // saves read wrongly.
    for (d_level *lev : {&t.d_oracle_level, &t.d_bigroom_level, &t.d_rogue_level,
                         &t.d_medusa_level, &t.d_stronghold_level, &t.d_valley_level,
                         &t.d_wiz1_level, &t.d_wiz2_level, &t.d_wiz3_level, &t.d_juiblex_level,
                         &t.d_orcus_level, &t.d_baalzebub_level, &t.d_asmodeus_level,
                         &t.d_portal_level, &t.d_sanctum_level, &t.d_earth_level,
                         &t.d_water_level, &t.d_fire_level, &t.d_air_level, &t.d_astral_level})
        visit_level(lev);
    for (xchar *dnum : {&t.d_tower_dnum, &t.d_sokoban_dnum, &t.d_mines_dnum, &t.d_quest_dnum})
        visit_dnum(dnum);
    for (d_level *lev : {&t.d_qstart_level, &t.d_qlocate_level, &t.d_nemesis_level,
                         &t.d_knox_level, &t.d_advcal_level})
        visit_level(lev);
}

// The fields have no names or lengths in the file, so restore_one_dungeon must read them in
// exactly this order and width. It has no step that matches mtag.
void save_one_dungeon(memfile *mf, const dungeon &dgn)
{
    mtag(mf, dgn.ledger_start, MTAG_DUNGEONSTRUCT);
    mwrite(mf, dgn.dname, sizeof dgn.dname);
    mwrite(mf, dgn.proto, sizeof dgn.proto);
    mwrite8(mf, dgn.boneid);
    mwrite32(mf, save_d_flags(dgn.flags));
    mwrite8(mf, dgn.entry_lev);
    mwrite8(mf, dgn.num_dunlevs);
    mwrite8(mf, dgn.dunlev_ureached);
    mwrite32(mf, dgn.ledger_start);
    mwrite32(mf, dgn.depth_start);
}

void restore_one_dungeon(memfile *mf, dungeon &dgn)
{
    mread_text(mf, dgn.dname, sizeof dgn.dname, "dungeon name");
    mread_text(mf, dgn.proto, sizeof dgn.proto, "dungeon filler name");
    dgn.boneid = static_cast<char>(mread8(mf));
    dgn.flags = restore_d_flags(mread32(mf));
    dgn.entry_lev = mread8_in(mf, 1, max_dungeon_levels, "dungeon entry level");
    dgn.num_dunlevs = mread8_in(mf, 1, max_dungeon_levels, "dungeon levels");
    // Zero is accepted here, unlike for the entry level and the level count above.
    dgn.dunlev_ureached = mread8_in(mf, 0, max_dungeon_levels, "deepest level reached");
    // The bound uses num_dunlevs, which must therefore be read first. With 29 levels the start may
    // be at most 98, so that start plus level count stays within 127.
    dgn.ledger_start = mread32_in(mf, 0, 127 - dgn.num_dunlevs, "dungeon ledger start");
    dgn.depth_start = mread32_in(mf, -128, 127, "dungeon depth");
}

// Each branch is written as two int32 and five bytes.
constexpr int32_t branch_record_bytes = 13;
constexpr int32_t max_saved_branches = 32;

}  // namespace

void save_dungeon(memfile *mf)
{
    mfmagic_set(mf, mfmagic_dgn);
    mtag(mf, 0, MTAG_DUNGEON);
    mwrite32(mf, n_dgns);
    for (int i = 0; i < n_dgns; i++)
        save_one_dungeon(mf, gamestate.dungeons[i]);

    mtag(mf, 0, MTAG_DUNGEON_TOPOLOGY);
    for_each_topology_field(
        gamestate.topology, [mf](d_level *lev) { save_d_level(mf, lev); },
        [mf](xchar *dnum) { mwrite8(mf, *dnum); });
    mwrite(mf, gamestate.castle_tune, sizeof gamestate.castle_tune);

    // The list holds no length of its own, and the reader needs the count before the first branch,
    // so the list is walked twice.
    int32_t count = 0;
    for (const branch *br = branches; br; br = br->next)
        count++;
    mwrite32(mf, count);
    for (const branch *br = branches; br; br = br->next) {
        mtag(mf, br->id, MTAG_BRANCH);
        // The fields come to 4 + 4 + 2 + 2 + 1 bytes. A change here needs the same change in
        // restore_dungeon and in branch_record_bytes.
        mwrite32(mf, br->id);
        mwrite32(mf, br->type);
        save_d_level(mf, &br->end1);
        save_d_level(mf, &br->end2);
        mwrite8(mf, br->end1_up);
    }
    mwrite8(mf, gamestate.inv_pos.x);
    mwrite8(mf, gamestate.inv_pos.y);
}

void restore_dungeon(memfile *mf)
{
    mfmagic_check(mf, mfmagic_dgn);
    // The count stops one short of max_dungeons. The number n_dgns itself, which marks the end of
    // a branch that still floats, thus stays below max_dungeons too.
    n_dgns = mread32_in(mf, 1, max_dungeons - 1, "number of dungeons");
    for (int i = 0; i < n_dgns; i++)
        restore_one_dungeon(mf, gamestate.dungeons[i]);

    for_each_topology_field(
        gamestate.topology, [mf](d_level *lev) { restore_d_level(mf, lev); },
        [mf](xchar *dnum) { *dnum = mread8_in(mf, 0, max_dungeons - 1, "dungeon number"); });
    mread_text(mf, gamestate.castle_tune, sizeof gamestate.castle_tune, "castle tune");

    int32_t count = mread_count(mf, max_saved_branches, branch_record_bytes, "branches");
    // Each branch is appended through the pointer to the last link, which keeps the saved order.
    // The head is overwritten, so a list already hanging there would be lost.
    branch **tail = &branches;
    for (int32_t i = 0; i < count; i++) {
        // The branch stays owned by the unique_ptr until all its fields are read. If a read leaves
        // by an exception, the half-filled branch is freed and the list does not contain it.
        auto br = std::make_unique<branch>();
        br->id = mread32(mf);
        br->type = mread32_in(mf, BRANCH_STAIR, BRANCH_PORTAL, "branch type");
        restore_d_level(mf, &br->end1);
        restore_d_level(mf, &br->end2);
        br->end1_up = mread8_in(mf, 0, 1, "branch direction");
        *tail = br.release();
        // The new branch was value-initialised, so its next pointer is null and the list is
        // properly ended after each pass.
        tail = &(*tail)->next;
    }
    gamestate.inv_pos.x = mread8(mf);
    gamestate.inv_pos.y = mread8(mf);
}

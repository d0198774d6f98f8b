// Building a new game's dungeon tree from the compiled description "dungeon": which optional
// dungeons and levels exist, where the special levels and branches lie, and where the named
// levels of the topology ended up. Every draw is on rng_dungeon_gen, in file order, so a
// seed always gives the same tree.

#include "dungeon.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "checkpoint.h"
#include "dlb.h"
#include "dungeon_format.h"
#include "files.h"
#include "gamestate.h"
#include "messages.h"
#include "role.h"
#include "rng.h"
#include "version.h"
#include "zandrel_types.h"

namespace {

// Turns the description file into gamestate.dungeons, the special level chain and the branch list.
// The file is read once, front to back: a kept dungeon takes the next slot, is hung from its
// parent, has its special levels drawn and placed, and then hands over its branch records for
// later dungeons to hang from. A parent must therefore come before its children in the file.
// proto_dungeon carries the raw records between these steps and is dropped at the end. Once the
// tree stands, the topology is filled by looking up levels and dungeons by name, and bad input
// ends in a panic.
constexpr const char *description_name = "dungeon";
constexpr const char *invalid_description = "Dungeon description not valid.";

// Ledger numbers are saved in signed bytes.
constexpr int max_ledger_number = 127;

// ---- Reading the records

int16_t le16(const uint8_t *p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

int32_t le32(const uint8_t *p)
{
    // The bytes are widened to unsigned first, since shifting a byte of 0x80 or more up by 24
    // would overflow a signed int.
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

// A name field must end inside its 24 bytes; one that names a file must fit the engine's
// 15-byte fields.
void copy_name(char (&dest)[dungeon_name_size], const uint8_t *field, std::size_t max_length)
{
    std::memcpy(dest, field, dungeon_name_size);
    if (std::strlen(dest) > max_length)
        panic("%s", invalid_description);
}

// Both values are signed: level_range gives a meaning to a negative base and to a rand of -1.
couple read_couple(const uint8_t *field) { return {le16(field), le16(field + 2)}; }

// Reads the records in sequence and never seeks back, so the callers must ask for them in file
// order: stamp, count, then for each dungeon its own record, its level records and its branch
// records. A short read panics, so a returned record is complete.
class description_reader {
public:
    description_reader()
        : file_(dlb_fopen(description_name, "rb"))
    {
        if (!file_)
            panic("Cannot open dungeon description - \"%s\" from\n\"%s%s\" file!",
                  description_name, fqn_prefix[DATAPREFIX] ? fqn_prefix[DATAPREFIX] : "",
                  "zddat");
    }

    template <std::size_t N>
    void read(std::array<uint8_t, N> &buf)
    {
        // The item size is 1, so the result is a byte count that can be compared with N.
        int got = dlb_fread(reinterpret_cast<char *>(buf.data()), 1, int(N), file_.get());
        if (got != int(N))
            panic("Premature EOF on dungeon description file!\r\nExpected %d bytes - got %d.",
                  int(N), got);
    }

    void check_stamp()
    {
        std::array<uint8_t, dungeon_file::stamp_size> stamp;
        read(stamp);
        version_info version = {uint32_t(le32(&stamp[0])), uint32_t(le32(&stamp[4])),
                                uint32_t(le32(&stamp[8]))};
        if (!check_version(&version, description_name, true))
            panic("%s", invalid_description);
    }

    int32_t read_count()
    {
        std::array<uint8_t, 4> count;
        read(count);
        return le32(count.data());
    }

    tmpdungeon read_dungeon()
    {
        namespace f = dungeon_file::dungeon_record;
        std::array<uint8_t, f::size> rec;
        read(rec);
        tmpdungeon dgn{};
        copy_name(dgn.name, &rec[f::name], dungeon_name_max);
        copy_name(dgn.protoname, &rec[f::protoname], level_name_max);
        dgn.lev = read_couple(&rec[f::lev_base]);
        dgn.flags = le32(&rec[f::flags]);
        dgn.chance = le32(&rec[f::chance]);
        dgn.levels = le32(&rec[f::levels]);
        dgn.branches = le32(&rec[f::branches]);
        dgn.entry_lev = le32(&rec[f::entry_lev]);
        dgn.boneschar = static_cast<char>(rec[f::boneschar]);
        // Callers check the two counts only against an upper limit, and rand goes to the random
        // generator as its range, so negative values have to be stopped here.
        if (dgn.levels < 0 || dgn.branches < 0 || dgn.lev.rand < 0)
            panic("%s", invalid_description);
        return dgn;
    }

    tmplevel read_level()
    {
        namespace f = dungeon_file::level_record;
        std::array<uint8_t, f::size> rec;
        read(rec);
        tmplevel lev{};
        copy_name(lev.name, &rec[f::name], level_name_max);
        lev.lev = read_couple(&rec[f::lev_base]);
        lev.chance = le32(&rec[f::chance]);
        lev.rndlevs = le32(&rec[f::rndlevs]);
        lev.chain = le32(&rec[f::chain]);
        lev.flags = le32(&rec[f::flags]);
        lev.boneschar = static_cast<char>(rec[f::boneschar]);
        // The value is later stored in a uint8_t and would wrap beyond 255.
        if (lev.rndlevs < 0 || lev.rndlevs > 255)
            panic("%s", invalid_description);
        return lev;
    }

    tmpbranch read_branch()
    {
        namespace f = dungeon_file::branch_record;
        std::array<uint8_t, f::size> rec;
        read(rec);
        tmpbranch br{};
        copy_name(br.name, &rec[f::name], dungeon_name_max);
        br.lev = read_couple(&rec[f::lev_base]);
        br.chain = le32(&rec[f::chain]);
        // The type is not checked here; correct_branch_type deals with unknown values.
        br.type = le32(&rec[f::type]);
        br.up = le32(&rec[f::up]);
        return br;
    }

    void skip_dungeon_records(const tmpdungeon &dgn)
    {
        // Reading the records of a dropped dungeon and discarding them leaves the file at the next
        // dungeon record. No random draws are made for them.
        for (int32_t i = 0; i < dgn.levels; i++)
            read_level();
        for (int32_t i = 0; i < dgn.branches; i++)
            read_branch();
    }

private:
    unique_dlb file_;
};

// ---- The working set of the build

struct proto_dungeon {
    // Indexed by kept slot, the same index as gamestate.dungeons; records of dropped dungeons are
    // not stored.
    std::array<tmpdungeon, max_dungeons> dungeon_records{};
    // One running index across the kept dungeons, shared by final_lev and unlinked, and the index
    // that a record's chain refers to.
    std::array<tmplevel, max_level_records> level_records{};
    std::array<tmpbranch, max_branch_records> branch_records{};
    // The special level made for each level record, null when it was left out.
    std::array<s_level *, max_level_records> final_lev{};
    // Kept levels until they are linked into the chain.
    std::array<std::unique_ptr<s_level>, max_level_records> unlinked{};
    int start = 0;   // the current dungeon's first level record
    int n_levs = 0;  // level records read so far
    int n_brs = 0;   // branch records read so far
};

d_flags flags_from_word(int32_t word)
{
    d_flags fl{};
    fl.town = word & ddf_town ? 1 : 0;
    fl.hellish = word & ddf_hellish ? 1 : 0;
    fl.maze_like = word & ddf_mazelike ? 1 : 0;
    fl.rogue_like = word & ddf_roguelike ? 1 : 0;
    // The alignment sits in bits 4 to 6 as a mask: a word of 0x20 gives 2, neutral.
    fl.align = static_cast<uint32_t>(word >> 4) & 7;
    return fl;
}

// The draw is 0 to 99, so a chance of 40 keeps on 0 to 39, 100 never misses and 0 always does.
// Each call uses up one draw.
bool roll_is_missed(int32_t chance) { return rn2_on_rng(100, rng_dungeon_gen) >= chance; }

// A run of neighbouring levels. level_range returns at least one candidate or panics, so count can
// be used as a random range.
struct level_span {
    int count;  // candidate levels, base .. base + count - 1
    int base;
};

// The candidate levels of a level or branch record in dungeon dgn.
level_span level_range(const proto_dungeon &pd, xchar dgn, int base, int rand, int32_t chain)
{
    // Limits the range to levels that exist in the dungeon. Outside a chain, base 0 names no level
    // and panics below.
    int lmax = gamestate.dungeons[dgn].num_dunlevs;
    // A range below -1 would leave no candidate at all.
    if (rand < -1)
        panic("%s", invalid_description);
    if (chain >= 0) {
        // Only records read so far can be chained to; the file is not trusted here.
        if (chain >= pd.n_levs || !pd.final_lev[chain])
            panic("level_range: empty chain level!");
        // The base counts from the chained level, which must have its place by now: a base of 2
        // chained to level 5 gives 7.
        base += pd.final_lev[chain]->dlevel.dlevel;
    } else if (base < 0) {
        // A negative base counts from the bottom: in a dungeon of 29 levels, -1 is level 29 and -5
        // is level 25.
        base = lmax + base + 1;
    }
    if (base <= 0 || base > lmax)
        panic("level_range: base value out of range");
    // A rand of -1 means down to the bottom, and a range running past it is cut. With 29 levels,
    // base 27 and rand 5 leave three candidates, 27 to 29.
    if (rand == -1 || base + rand - 1 > lmax)
        return {lmax - base + 1, base};
    // A rand of 0 means exactly the base level, so it yields one candidate like a rand of 1.
    return {rand == 0 ? 1 : rand, base};
}

// ---- Special levels

void init_level(proto_dungeon &pd, int dgn, int index)
{
    const tmplevel &rec = pd.level_records[index];
    pd.final_lev[index] = nullptr;
    // In debug mode every level is kept and no draw is made, so the later draws differ from those
    // of a normal game with the same seed.
    if (!flags.debug && roll_is_missed(rec.chance))
        return;
    auto slev = std::make_unique<s_level>();
    // Only as many bytes as proto holds are copied from the longer name field; read_level has
    // already limited the name's length.
    std::memcpy(slev->proto, rec.name, sizeof slev->proto);
    slev->boneid = rec.boneschar;
    // Level 0 stands for not placed yet; place_level fills it in.
    slev->dlevel = {static_cast<xchar>(dgn), 0};
    slev->rndlevs = static_cast<uint8_t>(rec.rndlevs);
    slev->flags = flags_from_word(rec.flags);
    // A level without an alignment of its own takes its dungeon's, so the dungeon's flags must be
    // set before its levels are made.
    if (!slev->flags.align)
        slev->flags.align = gamestate.dungeons[dgn].flags.align;
    // Moving the unique_ptr does not move the level itself, so this plain pointer stays good, also
    // after the chain takes ownership.
    pd.final_lev[index] = slev.get();
    pd.unlinked[index] = std::move(slev);
}

// Depth-first search for a placement of level records k onwards of the current dungeon.
bool place_level(proto_dungeon &pd, int k)
{
    // Every record has a place, which ends the search; the true result passes back up through all
    // the calls.
    if (k == pd.n_levs)
        return true;
    s_level *slev = pd.final_lev[k];
    // A left-out level needs no place and uses no draw.
    if (!slev)
        return place_level(pd, k + 1);

    const tmplevel &rec = pd.level_records[k];
    // Indexed by level number; entry 0 stays false.
    std::array<bool, max_dungeon_levels + 1> possible{};
    level_span span = level_range(pd, slev->dlevel.dnum, rec.lev.base, rec.lev.rand, rec.chain);
    int count = span.count;
    for (int lev = span.base; lev < span.base + span.count && lev <= max_dungeon_levels; lev++)
        possible[lev] = true;
    // Earlier records of this dungeon already have their places, and two special levels may not
    // share one.
    for (int i = pd.start; i < k; i++)
        if (pd.final_lev[i] && possible[pd.final_lev[i]->dlevel.dlevel]) {
            possible[pd.final_lev[i]->dlevel.dlevel] = false;
            // Lowered only when a true entry is cleared, so count stays equal to the number of
            // true entries, as the draw below requires.
            count--;
        }

    while (count > 0) {
        // Picks the nth level still possible: with 2, 3 and 5 left, a draw of 1 gives level 3.
        int nth = rn2_on_rng(count, rng_dungeon_gen);
        int lev = 1;
        for (; lev <= max_dungeon_levels; lev++)
            if (possible[lev] && nth-- == 0)
                break;
        if (lev > max_dungeon_levels)
            panic("pick_level:  ran out of valid levels");
        // Has to be set before going deeper, since later records exclude this level and chained
        // ones measure their base from it.
        slev->dlevel.dlevel = static_cast<xchar>(lev);
        if (place_level(pd, k + 1))
            return true;
        // The later records found no room with this choice, so it is struck out and another is
        // drawn. The draws already spent are not taken back.
        possible[lev] = false;
        count--;
    }
    // No candidate is left; the caller one record earlier then moves its own level and tries
    // again.
    return false;
}

// Links the level into the chain before the first entry of its dungeon that lies deeper.
void add_level(s_level *slev)
{
    // Without a deeper entry the level goes to the end of the chain. As dungeons are built one
    // after another, each one's levels stay together in rising order.
    s_level **link = &gamestate.sp_levchn;
    while (*link && !((*link)->dlevel.dnum == slev->dlevel.dnum &&
                      (*link)->dlevel.dlevel > slev->dlevel.dlevel))
        link = &(*link)->next;
    slev->next = *link;
    *link = slev;
}

void add_special_levels(proto_dungeon &pd, description_reader &in, int dgn, int32_t count)
{
    pd.start = pd.n_levs;
    // Compared by subtraction, so that a huge count from the file cannot overflow a sum.
    if (count > max_level_records - pd.n_levs)
        panic("init_dungeon: too many special levels");
    // Raised before the placing, because place_level takes n_levs as the end of its search.
    pd.n_levs += count;
    for (int i = pd.start; i < pd.n_levs; i++) {
        pd.level_records[i] = in.read_level();
        init_level(pd, dgn, i);
    }
    // Runs after the whole group has been read, so the chance rolls of a dungeon's levels come
    // before their placement draws.
    if (!place_level(pd, pd.start))
        panic("init_dungeon:  couldn't place levels");
    for (int i = pd.start; i < pd.n_levs; i++)
        if (pd.unlinked[i])
            add_level(pd.unlinked[i].release());
}

// ---- Branches

int correct_branch_type(const tmpbranch &rec)
{
    switch (rec.type) {
    case tbr_stair:
        return BRANCH_STAIR;
    // The direction decides the kind: a tbr_no_up branch becomes BRANCH_CONNECTION when it leads
    // up and BRANCH_ONE_WAY when it leads down. The next case is its mirror image.
    case tbr_no_up:
        return rec.up ? BRANCH_CONNECTION : BRANCH_ONE_WAY;
    case tbr_no_down:
        return rec.up ? BRANCH_ONE_WAY : BRANCH_CONNECTION;
    case tbr_portal:
        return BRANCH_PORTAL;
    // An unknown type is reported and treated as ordinary stairs, and the build goes on.
    default:
        impossible("correct_branch_type: unknown branch type");
        return BRANCH_STAIR;
    }
}

int find_branch(const proto_dungeon &pd, const char *dname)
{
    // Holds the branch records of dungeons kept so far. A kept dungeon whose parent was dropped
    // finds no record here and panics.
    for (int i = 0; i < pd.n_brs; i++)
        if (std::strcmp(pd.branch_records[i].name, dname) == 0)
            return i;
    panic("find_branch: can't find %s", dname);
}

// The kept dungeon whose branch records hold record b.
xchar parent_dnum(const proto_dungeon &pd, const char *child, int b)
{
    // Walks b down through the branch counts of the slots. With counts 4, 0 and 2, record 5
    // becomes 1, 1 and then -1, so slot 2 is the parent.
    for (int i = 0;; i++) {
        // Reaching the child's own slot means no earlier dungeon holds the record. This also ends
        // the loop, and it relies on the child's record having been stored already.
        if (std::strcmp(pd.dungeon_records[i].name, child) == 0)
            panic("parent_dnum: couldn't resolve branch.");
        b -= pd.dungeon_records[i].branches;
        if (b < 0)
            return static_cast<xchar>(i);
    }
}

bool is_branch_end(int dnum, int dlevel)
{
    for (const branch *br = branches; br; br = br->next)
        if ((br->end1.dnum == dnum && br->end1.dlevel == dlevel) ||
            (br->end2.dnum == dnum && br->end2.dlevel == dlevel))
            return true;
    return false;
}

// Where the branch lies in its parent: a drawn candidate, moved on to the next candidate
// that holds no branch end yet when there is one.
xchar parent_dlevel(const proto_dungeon &pd, xchar parent, const tmpbranch &rec)
{
    level_span span = level_range(pd, parent, rec.lev.base, rec.lev.rand, rec.chain);
    int t = rn2_on_rng(span.count, rng_dungeon_gen);
    // Starts one past the drawn candidate and comes to the drawn one last. With base 2, three
    // candidates and t = 1, the levels are tried in the order 4, 2, 3.
    for (int step = 1; step <= span.count; step++) {
        int k = (t + step) % span.count;
        if (!is_branch_end(parent, span.base + k))
            return static_cast<xchar>(span.base + k);
    }
    // Every candidate already holds a branch end, so the drawn level is shared.
    return static_cast<xchar>(span.base + t);
}

// Sets the dungeon's depth from the depth of the branch end it hangs from.
void set_depth_start(dungeon &dgn, int dnum, const branch &br)
{
    const d_level *end = &br.end1;
    bool up = br.end1_up;
    // Ensures end is the far side: if this dungeon is end1, the other end is used and the
    // direction is reversed.
    if (br.end1.dnum == dnum) {
        end = &br.end2;
        up = !up;
    }
    schar entry = depth(end);
    // Stairs change the depth by one, while a portal keeps it.
    if (br.type != BRANCH_PORTAL)
        entry = static_cast<schar>(up ? entry - 1 : entry + 1);
    // Steps back from the entry level to level 1. A branch up from depth 6 enters at 5; with entry
    // level 4 the dungeon starts at depth 2.
    dgn.depth_start = static_cast<schar>(entry - (dgn.entry_lev - 1));
}

void add_branch(proto_dungeon &pd, int dgn)
{
    dungeon &child = gamestate.dungeons[dgn];
    int record = find_branch(pd, child.dname);
    const tmpbranch &rec = pd.branch_records[record];
    auto br = std::make_unique<branch>();
    br->id = gamestate.unique_ids.branch++;
    br->type = correct_branch_type(rec);
    br->end1.dnum = parent_dnum(pd, child.dname, record);
    // Uses the child's entry level, which must be worked out before this call.
    br->end2 = {static_cast<xchar>(dgn), child.entry_lev};
    br->end1_up = rec.up ? 1 : 0;
    // Needs the parent's number from above. The new branch is not on the list yet, so only earlier
    // branches count as taking up a level.
    br->end1.dlevel = parent_dlevel(pd, br->end1.dnum, rec);
    branch *placed = br.release();
    // Inserted once both ends are complete, because the sort key is made from them. From here the
    // list owns the branch.
    insert_branch(placed, false);
    set_depth_start(child, dgn, *placed);
}

// ---- Dungeons

xchar entry_level(int32_t e, int num_dunlevs)
{
    // Negative values count from the bottom, and both directions are held inside the dungeon. With
    // 10 levels, -1 gives 10, -40 gives 1, 15 gives 10, and 0 gives the first level.
    if (e < 0)
        return static_cast<xchar>(std::max(num_dunlevs + e + 1, 1));
    if (e > 0)
        return static_cast<xchar>(std::min<int32_t>(e, num_dunlevs));
    return 1;
}

// Fills slot i from its record; false when the chance roll leaves the dungeon out.
bool init_dungeon_slot(proto_dungeon &pd, int i, const tmpdungeon &rec)
{
    // A chance of 0 means the dungeon is always kept and costs no draw, unlike a level record,
    // where 0 always misses.
    if (!flags.debug && rec.chance && roll_is_missed(rec.chance))
        return false;
    // Stored before add_branch runs, since parent_dnum looks for this entry.
    pd.dungeon_records[i] = rec;
    dungeon &dgn = gamestate.dungeons[i];
    dgn = dungeon{};
    std::memcpy(dgn.dname, rec.name, sizeof dgn.dname);
    std::memcpy(dgn.proto, rec.protoname, sizeof dgn.proto);
    dgn.boneid = rec.boneschar;
    // A base of 25 with a rand of 5 gives 25 to 29 levels; a rand of 0 gives exactly the base
    // without a draw.
    int levels = rec.lev.rand ? rec.lev.base + rn2_on_rng(rec.lev.rand, rng_dungeon_gen)
                              : rec.lev.base;
    // Clamped before the entry level is worked out, so that it names a level that exists.
    levels = std::min(levels, max_dungeon_levels);
    if (levels < 1)
        panic("%s", invalid_description);
    dgn.num_dunlevs = static_cast<xchar>(levels);
    // The first slot is the root of the tree: it starts at depth 1 and counts as entered. Later
    // dungeons get their depth from add_branch.
    if (i == 0) {
        dgn.dunlev_ureached = 1;
        dgn.ledger_start = 0;
        dgn.depth_start = 1;
    } else {
        const dungeon &prev = gamestate.dungeons[i - 1];
        // Ledger numbers continue without a gap, so the previous dungeon's level count must be
        // final.
        dgn.ledger_start = prev.ledger_start + prev.num_dunlevs;
    }
    if (dgn.ledger_start + levels > max_ledger_number)
        panic("%s", invalid_description);
    dgn.flags = flags_from_word(rec.flags);
    dgn.flags.town = 0;
    dgn.entry_lev = entry_level(rec.entry_lev, levels);
    // Comes last because it reads the name and entry level set above. The root hangs from nothing.
    if (i > 0)
        add_branch(pd, i);
    return true;
}

void read_dungeons(proto_dungeon &pd, description_reader &in)
{
    n_dgns = in.read_count();
    if (n_dgns > max_dungeon_records)
        panic("init_dungeons: too many dungeons");
    if (n_dgns < 1)
        panic("%s", invalid_description);
    // The index moves on only for a kept dungeon, while a dropped one lowers n_dgns. If the third
    // of five is dropped, the fourth takes slot 2 and n_dgns ends at 4.
    for (int i = 0; i < n_dgns;) {
        tmpdungeon rec = in.read_dungeon();
        if (!init_dungeon_slot(pd, i, rec)) {
            in.skip_dungeon_records(rec);
            n_dgns--;
            continue;
        }
        add_special_levels(pd, in, i, rec.levels);
        if (rec.branches > max_branch_records - pd.n_brs)
            panic("init_dungeon: too many branches");
        // Stored after the dungeon's own branch was made, so these records serve only dungeons
        // further on in the file.
        for (int32_t b = 0; b < rec.branches; b++)
            pd.branch_records[pd.n_brs++] = in.read_branch();
        i++;
    }
}

// ---- The topology

struct level_map_row {
    const char *name;
    // A pointer to member lets one loop fill differently named fields of the topology.
    d_level dgn_topology::*field;
};

// clang-format off
constexpr level_map_row level_map[] = {
//   name        field
    {"advcal",   &dgn_topology::d_advcal_level},
    {"air",      &dgn_topology::d_air_level},
    {"asmodeus", &dgn_topology::d_asmodeus_level},
    {"astral",   &dgn_topology::d_astral_level},
    {"baalz",    &dgn_topology::d_baalzebub_level},
    {"bigroom",  &dgn_topology::d_bigroom_level},
    {"castle",   &dgn_topology::d_stronghold_level},
    {"earth",    &dgn_topology::d_earth_level},
    {"fakewiz1", &dgn_topology::d_portal_level},
    {"fire",     &dgn_topology::d_fire_level},
    {"juiblex",  &dgn_topology::d_juiblex_level},
    {"knox",     &dgn_topology::d_knox_level},
    {"medusa",   &dgn_topology::d_medusa_level},
    {"oracle",   &dgn_topology::d_oracle_level},
    {"orcus",    &dgn_topology::d_orcus_level},
    {"rogue",    &dgn_topology::d_rogue_level},
    {"sanctum",  &dgn_topology::d_sanctum_level},
    {"valley",   &dgn_topology::d_valley_level},
    {"water",    &dgn_topology::d_water_level},
    {"wizard1",  &dgn_topology::d_wiz1_level},
    {"wizard2",  &dgn_topology::d_wiz2_level},
    {"wizard3",  &dgn_topology::d_wiz3_level},
    {"x-strt",   &dgn_topology::d_qstart_level},
    {"x-loca",   &dgn_topology::d_qlocate_level},
    {"x-goal",   &dgn_topology::d_nemesis_level},
};
// clang-format on
static_assert(std::size(level_map) == 25);

// The levels that only a portal placed later leads to: their branch floats.
void make_branch_floating(const d_level &lev)
{
    // Looks for the branch whose child end is this level. If there is none, br stays null and
    // insert_branch panics.
    branch *br = branches;
    while (br && !on_level(&br->end2, &lev))
        br = br->next;
    if (br)
        br->end1.dnum = static_cast<xchar>(n_dgns);
    // The new parent number changes the sort key, so the branch is taken out and put in again at
    // its new place.
    insert_branch(br, true);
}

void bind_topology()
{
    dgn_topology &topo = gamestate.topology;
    for (const level_map_row &row : level_map) {
        bool is_rogue = std::strcmp(row.name, "rogue") == 0;
        if (is_rogue && !flags.rogue_enabled)
            continue;
        s_level *slev = find_level(row.name);
        // An absent level keeps its zeroed entry, which no real level equals because levels count
        // from 1.
        if (!slev)
            continue;
        topo.*row.field = slev->dlevel;
        // The x gives way to the role's file code: with a code of "Abc", "x-strt" becomes
        // "Abc-strt". From then on find_level knows the level by the new name only.
        if (std::strncmp(row.name, "x-", 2) == 0)
            std::snprintf(slev->proto, sizeof slev->proto, "%s%s",
                          urole.filecode ? urole.filecode : "", row.name + 1);
        else if (row.field == &dgn_topology::d_knox_level ||
                 row.field == &dgn_topology::d_advcal_level)
            make_branch_floating(slev->dlevel);
    }
}

void unlink_rogue_level()
{
    for (s_level **link = &gamestate.sp_levchn; *link; link = &(*link)->next)
        if (std::strcmp((*link)->proto, "rogue") == 0) {
            // Takes ownership so that the level is deleted on return, after its next pointer has
            // closed the gap in the chain.
            std::unique_ptr<s_level> rogue(*link);
            *link = rogue->next;
            return;
        }
}

void bind_dungeons()
{
    dgn_topology &topo = gamestate.topology;
    // These four dungeons have to be in the tree under exactly these names; a missing one panics.
    topo.d_quest_dnum = dname_to_dnum("The Quest");
    topo.d_sokoban_dnum = dname_to_dnum("Sokoban");
    topo.d_mines_dnum = dname_to_dnum("The Radodev Irevi");
    topo.d_tower_dnum = dname_to_dnum("Vlad's Tower");
    // The level below the Plane of Earth is a placeholder: the planes start one level higher.
    if (const s_level *dummy = find_level("dummy")) {
        dungeon &dgn = gamestate.dungeons[dummy->dlevel.dnum];
        // Equivalent to asking whether the last level's depth is above 0. With depth_start -4 and
        // six levels that depth is 1, so the start becomes -5 and the last level lies at depth 0.
        if (dgn.num_dunlevs > 1 - dgn.depth_start)
            dgn.depth_start--;
    }
}

}  // namespace

void init_dungeons()
{
    // Empties the lists of an earlier tree first, since the build adds to whatever they hold.
    free_dungeon();
    // Zeroed so that levels missing from this game read as level 0 instead of keeping an old
    // position.
    gamestate.topology = dgn_topology{};
    auto pd = std::make_unique<proto_dungeon>();
    {
        description_reader in;
        in.check_stamp();
        read_dungeons(*pd, in);
    }
    // Five letters from A to G. They are drawn from the same stream after the tree, so an added or
    // removed draw in the build changes the tune as well.
    for (int i = 0; i < 5; i++)
        gamestate.castle_tune[i] = static_cast<char>('A' + rn2_on_rng(7, rng_dungeon_gen));
    gamestate.castle_tune[5] = '\0';
    // Runs on the finished tree, because it copies the levels' final positions and uses the final
    // n_dgns.
    bind_topology();
    if (!flags.rogue_enabled)
        unlink_rogue_level();
    bind_dungeons();
}

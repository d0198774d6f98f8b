// The dungeon tree: building it from the game's compiled description (golden listings for
// fixed seeds and the rules every tree keeps), the draws and placement rules on small
// descriptions written here byte by byte, refusal of damaged files, the level queries, the
// hero's placement on stairs and the saved record.
#include "dungeon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checkpoint.h"
#include "dlb.h"
#include "gamestate.h"
#include "level.h"
#include "memfile.h"
#include "prefix_fixture.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "version_info.h"

namespace {

using ::testing::HasSubstr;

// ---- Compiled descriptions written field by field

struct dgn_rec {
    // One record fills 76 bytes: two 24-byte names, two 16-bit numbers, five 32-bit numbers, then
    // the bones character with three zero bytes. The "cut record" case expects exactly this size
    // in its message.
    std::string name{}, proto{};
    int16_t base = 1, rand = 0;
    // A dungeon chance of 0 builds the dungeon without a roll, whereas a level chance of 0 leaves
    // the level out. Unless a description is meant to be refused, levels and branches must match
    // the records appended after this one, because the reader goes by these counts.
    int32_t flags = 0, chance = 0, levels = 0, branches = 0, entry = 0;
    char bones = 0;
};
struct lev_rec {
    std::string name;
    // With base b, rand 0 means level b alone, rand n means n levels from b on, and rand -1 means
    // from b to the bottom. A negative base counts from the bottom, so -1 in a ten-level dungeon
    // is level 10.
    int16_t base = 1, rand = 0;
    // chain is the zero-based index of an earlier level record in the same dungeon, and base then
    // counts down from where that level was placed. -1 means no chain.
    int32_t chance = 100, rndlevs = 0, chain = -1, flags = 0;
};
struct br_rec {
    std::string name;
    int16_t base = 1, rand = 0;
    // In type, 0 gives a stair, 2 a one-way branch and 3 a portal, as
    // DepthsAndEntriesFollowTheBranches checks. The chain of a branch defaults to -1, no chain.
    int32_t chain = -1, type = 0, up = 0;
};

// Builds the file image by appending records in call order without checking them, so a caller can
// also write broken files. A valid image needs each dungeon record followed by its level records
// and then its branch records.
class description {
public:
    // count must include the four required dungeons if they are added later; it is written at once
    // and not corrected afterwards.
    explicit description(int32_t count, uint32_t stamp_word = 0x211b419d)
    {
        // The three stamp words and the count make up the first 16 bytes. broken_cases relies on
        // that when it splices a wrong header onto good.substr(16).
        for (uint32_t w : {version_incarnation, version_feature_set, stamp_word})
            put32(static_cast<int32_t>(w));
        put32(count);
    }
    description &dungeon(const dgn_rec &d)
    {
        name(d.name);
        name(d.proto);
        put16(d.base);
        put16(d.rand);
        for (int32_t v : {d.flags, d.chance, d.levels, d.branches, d.entry})
            put32(v);
        bytes_ += d.bones;
        bytes_.append(3, '\0');
        return *this;
    }
    description &level(const lev_rec &l)
    {
        name(l.name);
        put16(l.base);
        put16(l.rand);
        for (int32_t v : {l.chance, l.rndlevs, l.chain, l.flags})
            put32(v);
        bytes_.append(4, '\0');
        return *this;
    }
    description &branch(const br_rec &b)
    {
        name(b.name);
        put16(b.base);
        put16(b.rand);
        for (int32_t v : {b.chain, b.type, b.up})
            put32(v);
        return *this;
    }
    // The four dungeons the engine looks up by name, one level each, in that order.
    description &required_dungeons()
    {
        for (const char *n : {"The Quest", "Sokoban", "The Radodev Irevi", "Vlad's Tower"})
            dungeon({.name = n});
        return *this;
    }
    const std::string &bytes() const { return bytes_; }

private:
    void put16(int16_t v)
    {
        // The low byte goes first whatever the byte order of the host, so 0x0102 is written as 02
        // 01.
        bytes_ += char(v & 0xff);
        bytes_ += char((v >> 8) & 0xff);
    }
    void put32(int32_t v)
    {
        // The conversion to unsigned keeps the shifts well defined for negative values: -1 becomes
        // four ff bytes.
        for (int i = 0; i < 4; i++)
            bytes_ += char((uint32_t(v) >> (8 * i)) & 0xff);
    }
    void name(const std::string &n)
    {
        // A longer name is cut to 24 bytes and a shorter one is padded with zeros, so the records
        // after it keep their offsets. A name of 24 bytes or more leaves no terminating zero in
        // the field.
        std::string field = n.substr(0, 24);
        field.resize(24, '\0');
        bytes_ += field;
    }
    std::string bytes_;
};

// The branches of a main dungeon to the four required dungeons.
void required_branches(description &d, int16_t base = 1, int16_t rand = 0)
{
    // With the default range all four branches land on level 1. That still builds, because a
    // branch may share a level once its candidates are used up.
    for (const char *n : {"The Quest", "Sokoban", "The Radodev Irevi", "Vlad's Tower"})
        d.branch({.name = n, .base = base, .rand = rand});
}

// A tree of a main dungeon of ten levels holding the given levels, then the four required
// dungeons.
std::string small_tree(const std::vector<lev_rec> &levels, int16_t main_levels = 10)
{
    // Five dungeons: Main and the four that required_dungeons appends. Main's levels must come
    // before its branches, and its counts must agree with both.
    description d(5);
    d.dungeon({.name = "Main", .base = main_levels, .levels = int32_t(levels.size()),
               .branches = 4});
    for (const lev_rec &l : levels)
        d.level(l);
    required_branches(d);
    return d.required_dungeons().bytes();
}

// An archive of one member, in the data archive's text-directory format.
std::string archive_of(const std::string &member, const std::string &bytes)
{
    std::string header;
    // The header states the size of the whole archive, which depends on how many digits that size
    // has, so the header is rebuilt until it agrees. For member "dungeon" with 556 bytes the total
    // goes 0, 578, 580; at 580 the header is 24 bytes and 24 + 556 matches.
    for (size_t total = 0;;) {
        size_t dir = 0;
        std::string first = "1 1 " + std::to_string(member.size() + 1) + " 0 " +
                            std::to_string(total) + "\n";
        dir = first.size();
        std::string entry = "n" + member + " ";
        size_t offset = dir + entry.size() + 1;
        // The member's offset is itself part of the text it must point past. With 12 bytes of
        // first line and 9 of entry the guess is 22, the next value is 12 + 9 + 2 + 1 = 24, and 24
        // reproduces itself.
        for (;;) {
            size_t next = dir + entry.size() + std::to_string(offset).size() + 1;
            if (next == offset)
                break;
            offset = next;
        }
        header = first + entry + std::to_string(offset) + "\n";
        if (header.size() + bytes.size() == total)
            return header + bytes;
        total = header.size() + bytes.size();
    }
}

// A file that can't be opened yields an empty string, so a missing golden file shows up as a
// mismatch with the listing.
std::string read_binary(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DungeonTree : public prefix_fixture {
protected:
    void SetUp() override
    {
        prefix_fixture::SetUp();
        // The hero's role code replaces the "x" of the quest level names: the rules below expect
        // to find "Val-strt" and not "x-strt".
        urole.filecode = "Val";
        flags.rogue_enabled = true;
        // Tests that don't call reseed themselves depend on this seed; LeftOutDungeonLeavesNoGap
        // needs its roll to miss.
        reseed("DungeonTreeTest0");
    }
    void TearDown() override
    {
        // The tree is released before the base fixture takes down what it set up.
        free_dungeon();
        prefix_fixture::TearDown();
    }

    // A fresh seed and branch counter, as a new game has.
    static void reseed(const char *seed)
    {
        // A failed ASSERT here or in install returns from the helper alone; the calling test body
        // goes on.
        ASSERT_TRUE(seed_rng_from_base64(seed));
        // tree_listing prints the branch ids, so without this reset a second build from the same
        // seed would list different numbers.
        gamestate.unique_ids = unique_id_state{};
    }

    // Replaces the data archive with one that holds a single member. Closing the old archive first
    // lets a test install several descriptions in turn, as the broken cases do.
    void install(const std::string &member_bytes, const char *member = "dungeon")
    {
        dlb_cleanup();
        write_file("zddat", archive_of(member, member_bytes));
        ASSERT_TRUE(dlb_init());
    }
    void install_game_description() { install(read_binary(GAME_DUNGEON_FILE)); }

    // init_dungeons under a checkpoint: 0 when it built the tree, else the call's status.
    static int build()
    {
        // A panic inside init_dungeons comes back as a nonzero status instead of ending the test
        // program, which is what lets expect_panic go on to read the log.
        return run_checkpointed([] { init_dungeons(); return 0; }, [](int s) { return s; });
    }
    // Builds and expects the panic message in the trouble log.
    void expect_panic(const std::string &message)
    {
        EXPECT_NE(build(), 0);
        EXPECT_THAT(paniclog_text(), HasSubstr(message));
    }
};

const s_level *special(const char *name)
{
    // EXPECT is used because ASSERT can't appear in a function that returns a value. A missing
    // level is reported by name and the null pointer is still returned.
    const s_level *slev = find_level(name);
    EXPECT_NE(slev, nullptr) << name;
    return slev;
}

// ---- The game's description

// The tree as a text listing: dungeons, special levels, branches, tune and topology.
std::string tree_listing()
{
    // The golden files hold this text exactly, so a change of wording or order here means
    // rewriting them. The int casts make narrow fields print as numbers rather than as characters.
    std::ostringstream out;
    for (int i = 0; i < n_dgns; i++) {
        const dungeon &d = gamestate.dungeons[i];
        out << "dungeon " << i << " \"" << d.dname << "\" proto \"" << d.proto << "\" bones '"
            << (d.boneid ? d.boneid : '-') << "' levels " << int(d.num_dunlevs) << " entry "
            << int(d.entry_lev) << " ledger " << d.ledger_start << " depth " << d.depth_start
            << " hellish " << d.flags.hellish << " maze " << d.flags.maze_like << " align "
            << d.flags.align << "\n";
    }
    for (const s_level *s = gamestate.sp_levchn; s; s = s->next)
        out << "level \"" << s->proto << "\" at " << int(s->dlevel.dnum) << "/"
            << int(s->dlevel.dlevel) << " rnd " << int(s->rndlevs) << " town " << s->flags.town
            << " align " << s->flags.align << "\n";
    for (const branch *b = branches; b; b = b->next)
        out << "branch " << b->id << " type " << b->type << " " << int(b->end1.dnum) << "/"
            << int(b->end1.dlevel) << " -> " << int(b->end2.dnum) << "/" << int(b->end2.dlevel)
            << " up " << int(b->end1_up) << "\n";
    out << "castle tune " << gamestate.castle_tune << "\n";
    return out.str();
}

// Each seed is also part of its golden file's name, so a new seed needs a new file.
constexpr const char *golden_seeds[] = {"GoldenSeedNo0001", "GoldenSeedNo0002",
                                        "GoldenSeedNo0003"};

TEST_F(DungeonTree, GameTreeMatchesGoldenListing)
{
    install_game_description();
    for (const char *seed : golden_seeds) {
        SCOPED_TRACE(seed);
        reseed(seed);
        ASSERT_EQ(build(), 0) << paniclog_text();
        std::string path = std::string(ZANDREL_GOLDEN_DIR) + "/dungeon_" + seed + ".txt";
        // The temporary stream is closed at the end of this statement, so the comparison that
        // follows reads the complete new file.
        if (std::getenv("ZD_UPDATE_GOLDEN"))
            std::ofstream(path) << tree_listing();
        EXPECT_EQ(tree_listing(), read_binary(path));
        // The second build starts with the first tree still in place, so it also shows that a
        // rebuild leaves nothing behind in the listing.
        reseed(seed);
        ASSERT_EQ(build(), 0);
        EXPECT_EQ(tree_listing(), read_binary(path)) << "the same seed gives the same tree";
    }
}

// What every tree of the game keeps, whatever the seed.
void check_game_tree_rules()
{
    const dgn_topology &topo = gamestate.topology;
    int ledger = 0;
    for (int i = 0; i < n_dgns; i++) {
        // ledger_start is the number of levels in all earlier dungeons: if the first has 10
        // levels, the second starts at 10 and its level 1 gets ledger number 11.
        EXPECT_EQ(gamestate.dungeons[i].ledger_start, ledger) << "ledger numbers leave no gap";
        ledger += gamestate.dungeons[i].num_dunlevs;
    }
    EXPECT_EQ(maxledgerno(), ledger);
    // 127 is the largest value of a signed 8-bit number. The "160 ledger numbers" case below
    // checks that a bigger tree is refused.
    EXPECT_LE(ledger, 127);
    std::set<std::pair<int, int>> taken;
    for (const s_level *s = gamestate.sp_levchn; s; s = s->next) {
        EXPECT_GE(s->dlevel.dlevel, 1) << s->proto;
        EXPECT_LE(s->dlevel.dlevel, gamestate.dungeons[s->dlevel.dnum].num_dunlevs) << s->proto;
        // insert reports false for a pair already present, so two special levels on the same
        // dungeon level fail here.
        EXPECT_TRUE(taken.insert({s->dlevel.dnum, s->dlevel.dlevel}).second) << s->proto;
        if (s->next && s->next->dlevel.dnum == s->dlevel.dnum) {
            EXPECT_LT(s->dlevel.dlevel, s->next->dlevel.dlevel) << "chain sorted by level";
        }
    }
    // A dlevel of 0 marks a named level that was not found, as the rogue level is when its option
    // is off.
    for (const d_level *named : {&topo.d_oracle_level, &topo.d_medusa_level,
                                 &topo.d_stronghold_level, &topo.d_valley_level,
                                 &topo.d_wiz1_level, &topo.d_sanctum_level,
                                 &topo.d_astral_level, &topo.d_qstart_level,
                                 &topo.d_nemesis_level, &topo.d_knox_level,
                                 &topo.d_advcal_level})
        EXPECT_NE(named->dlevel, 0);
    EXPECT_EQ(topo.d_wiz2_level.dlevel, topo.d_wiz1_level.dlevel + 1);
    EXPECT_EQ(topo.d_wiz3_level.dlevel, topo.d_wiz1_level.dlevel + 2);
    EXPECT_EQ(topo.d_valley_level.dlevel, 1);
    EXPECT_TRUE(Is_botlevel(&topo.d_sanctum_level));
    EXPECT_TRUE(In_hell(&topo.d_valley_level));
    // The planes lie at depths -1 (Earth) to -5 (Astral).
    EXPECT_EQ(depth(&topo.d_earth_level), -1);
    EXPECT_EQ(depth(&topo.d_astral_level), -5);
    EXPECT_STREQ(special("Val-strt")->proto, "Val-strt");
    EXPECT_EQ(find_level("x-strt"), nullptr);
    // The two portal-only dungeons float until level generation places their upper end.
    for (const char *name : {"Vive Vivudi", "Advent Calendar"})
        EXPECT_EQ(dungeon_branch(name)->end1.dnum, n_dgns) << name;
    // Multiplying by 33 sorts by dungeon first, since a dungeon has at most 32 levels: (0, 32)
    // gives 32 and (1, 1) gives 34. Equal keys are allowed because branches may share a level.
    for (const branch *b = branches; b && b->next; b = b->next)
        EXPECT_LE(b->end1.dnum * 33 + b->end1.dlevel, b->next->end1.dnum * 33 + b->next->end1.dlevel);
}

TEST_F(DungeonTree, GameTreeKeepsItsRulesForManySeeds)
{
    install_game_description();
    for (int n = 0; n < 40; n++) {
        // Starting at 100 keeps the number three digits wide, so each seed has 16 characters like
        // the other seeds here.
        std::string seed = "ManySeedsTest" + std::to_string(100 + n);
        SCOPED_TRACE(seed);
        reseed(seed.c_str());
        ASSERT_EQ(build(), 0) << paniclog_text();
        check_game_tree_rules();
    }
}

TEST_F(DungeonTree, RogueLevelFollowsTheOption)
{
    install_game_description();
    ASSERT_EQ(build(), 0);
    EXPECT_NE(gamestate.topology.d_rogue_level.dlevel, 0);
    // The earlier build had placed the level, so this one must also clear the old topology entry
    // and not just skip the record.
    flags.rogue_enabled = false;
    ASSERT_EQ(build(), 0);
    EXPECT_EQ(gamestate.topology.d_rogue_level.dlevel, 0);
    EXPECT_EQ(gamestate.topology.d_rogue_level.dnum, 0);
    EXPECT_EQ(find_level("rogue"), nullptr);
    for (int lev = 1; lev <= gamestate.dungeons[0].num_dunlevs; lev++) {
        d_level here = {0, static_cast<xchar>(lev)};
        const s_level *slev = Is_special(&here);
        // Is_special gives null for an ordinary level, so the null test must come before the
        // comparison.
        EXPECT_TRUE(!slev || std::strcmp(slev->proto, "rogue") != 0);
    }
}

// ---- Draws and placement on small descriptions

TEST_F(DungeonTree, DrawsFollowTheFileInOrder)
{
    // A chance-0 dungeon draws nothing, a chance-100 level draws once, debug mode neither;
    // each placement draws among its candidates and the castle tune follows.
    struct draw_case {
        bool debug;
        std::vector<int> draws;  // ranges drawn before the tune
    };
    // Level "x" at (3, 0): one candidate. Four branches at (1, 0): one candidate each.
    const draw_case cases[] = {{false, {100, 1, 1, 1, 1, 1}}, {true, {1, 1, 1, 1, 1}}};
    install(small_tree({{.name = "x", .base = 3}}));
    for (const draw_case &c : cases) {
        SCOPED_TRACE(c.debug);
        flags.debug = c.debug;
        reseed("DrawOrderSeed000");
        // Replays the draws expected of init_dungeons on the same generator. The tune comes last,
        // so one draw too many or too few in the build would shift its letters.
        for (int range : c.draws)
            rn2_on_rng(range, rng_dungeon_gen);
        // Five letters from A to G, with the sixth byte left as the terminating zero for the
        // string comparison.
        char expected[6] = {};
        for (int i = 0; i < 5; i++)
            expected[i] = static_cast<char>('A' + rn2_on_rng(7, rng_dungeon_gen));
        reseed("DrawOrderSeed000");
        ASSERT_EQ(build(), 0) << paniclog_text();
        EXPECT_STREQ(gamestate.castle_tune, expected);
        EXPECT_EQ(special("x")->dlevel.dlevel, 3);
    }
}

TEST_F(DungeonTree, LeftOutDungeonLeavesNoGap)
{
    // Six dungeons are declared but five get built. Main also has a branch to the one left out, so
    // the build has to drop that branch as well.
    description d(6);
    d.dungeon({.name = "Main", .base = 10, .branches = 5});
    for (const char *n : {"Rare", "The Quest", "Sokoban", "The Radodev Irevi", "Vlad's Tower"})
        d.branch({.name = n});
    // Chance 1: this seed's roll misses it. Its level and branch records must be skipped.
    d.dungeon({.name = "Rare", .chance = 1, .levels = 1, .branches = 1})
        .level({.name = "rarelev"})
        .branch({.name = "Nowhere"});
    install(d.required_dungeons().bytes());
    ASSERT_EQ(build(), 0) << paniclog_text();
    EXPECT_EQ(n_dgns, 5);
    EXPECT_STREQ(gamestate.dungeons[1].dname, "The Quest");
    // Main's ten levels alone come before it; a gap left for the missing dungeon would make this
    // 11.
    EXPECT_EQ(gamestate.dungeons[1].ledger_start, 10);
    EXPECT_EQ(find_level("rarelev"), nullptr);
}

TEST_F(DungeonTree, LevelRangesAndChainsPlaceLevels)
{
    install(small_tree({
        {.name = "bottom", .base = -1},                       // the last level only
        {.name = "spread", .base = 3, .rand = -1},            // 3 to the bottom
        {.name = "chained", .base = 1, .chain = 1},           // just below "spread"
        {.name = "capped", .base = 8, .rand = 9},             // range cut at the bottom
    }));
    for (int n = 0; n < 20; n++) {
        std::string seed = "RangeSeedTest" + std::to_string(100 + n);
        reseed(seed.c_str());
        ASSERT_EQ(build(), 0) << paniclog_text();
        // Ten is taken by "bottom", and "spread" can't stay at 8: "chained" would take 9 and leave
        // nothing in 8 to 10 for "capped". Placement therefore has to try another level when a
        // draw leads to a dead end, and the build must succeed for each seed.
        int spread = special("spread")->dlevel.dlevel;
        EXPECT_EQ(special("bottom")->dlevel.dlevel, 10);
        EXPECT_GE(spread, 3);
        EXPECT_EQ(special("chained")->dlevel.dlevel, spread + 1);
        EXPECT_GE(special("capped")->dlevel.dlevel, 8);
        EXPECT_LE(special("capped")->dlevel.dlevel, 9) << "10 holds the bottom level";
    }
}

TEST_F(DungeonTree, BranchesAvoidLevelsHoldingABranchEnd)
{
    // Two candidate levels for four branches: the first two take one each, the others stay
    // on their drawn level since every candidate is taken.
    description d(5);
    d.dungeon({.name = "Main", .base = 10, .branches = 4});
    // Base 4 with rand 2 gives levels 4 and 5.
    required_branches(d, 4, 2);
    install(d.required_dungeons().bytes());
    ASSERT_EQ(build(), 0) << paniclog_text();
    std::set<int> used;
    int count = 0;
    for (const branch *b = branches; b; b = b->next, count++) {
        EXPECT_EQ(b->end1.dnum, 0);
        EXPECT_TRUE(b->end1.dlevel == 4 || b->end1.dlevel == 5);
        used.insert(b->end1.dlevel);
    }
    EXPECT_EQ(count, 4);
    EXPECT_EQ(used.size(), 2u);
}

TEST_F(DungeonTree, DepthsAndEntriesFollowTheBranches)
{
    // Sokoban is entered from below by an up stair one level above its parent level; the
    // quest by a portal at the parent's depth. A 40-level dungeon is cut to 32 before its
    // entry level is worked out.
    description d(5);
    d.dungeon({.name = "Main", .base = 10, .branches = 4});
    d.branch({.name = "The Quest", .base = 4, .type = 3})
        .branch({.name = "Sokoban", .base = 6, .up = 1})
        .branch({.name = "The Radodev Irevi", .base = 2})
        .branch({.name = "Vlad's Tower", .base = 8, .type = 2, .up = 1});
    d.dungeon({.name = "The Quest", .base = 5})
        .dungeon({.name = "Sokoban", .base = 4, .entry = -1})
        .dungeon({.name = "The Radodev Irevi", .base = 40, .entry = 35})
        .dungeon({.name = "Vlad's Tower", .base = 3, .entry = -1});
    install(d.bytes());
    ASSERT_EQ(build(), 0) << paniclog_text();
    const dungeon *dg = gamestate.dungeons;
    // Main's levels start at depth 1, so the portal on its level 4 puts the quest's first level at
    // depth 4.
    EXPECT_EQ(dg[1].depth_start, 4);
    EXPECT_EQ(dg[2].entry_lev, 4);
    // The up stair on level 6 leads to depth 5. That is Sokoban's level 4, so its level 1 lies
    // three higher, at depth 2.
    EXPECT_EQ(dg[2].depth_start, 5 - 3);
    EXPECT_EQ(dg[3].num_dunlevs, 32);
    // Entry 35 would fit the 40 levels asked for, so 32 here shows that the cut came first.
    EXPECT_EQ(dg[3].entry_lev, 32);
    // The stair down from level 2 arrives at depth 3 on level 32, which puts level 1 at depth -28.
    EXPECT_EQ(dg[3].depth_start, 3 - 31);
    EXPECT_EQ(dungeon_branch("Sokoban")->type, BRANCH_STAIR);
    EXPECT_EQ(dungeon_branch("Vlad's Tower")->type, BRANCH_ONE_WAY);
    EXPECT_EQ(dungeon_branch("The Quest")->type, BRANCH_PORTAL);
}

struct broken_case {
    const char *what;
    std::string bytes;
    const char *message;
};

// Each case pairs a damaged file with the text that must appear in the trouble log. Cases that
// break one rule stay valid otherwise, so that the expected check is the one that refuses them.
std::vector<broken_case> broken_cases()
{
    std::string good = small_tree({});
    // The incarnation's lowest byte as a save's layout 1: the stamp of another kind of file.
    std::string save_stamp = good;
    // The stamp is written low byte first, so index 0 is the lowest byte of the incarnation word.
    save_stamp[0] = 1;
    // Some numbers are chosen at the edge: 26 bytes are the 16-byte header and 10 of a record;
    // base -11 in ten levels is one above level 1. The files with 16 and 0 dungeons end after the
    // header, so the count must be refused before a record is read, or a short-read message would
    // come instead.
    std::vector<broken_case> cases = {
        {"wrong stamp", description(5, 1).bytes() + good.substr(16), "Dungeon description not valid."},
        {"a save's stamp", save_stamp, "Dungeon description not valid."},
        {"cut record", good.substr(0, 26), "Expected 76 bytes - got 10."},
        {"sixteen dungeons", description(16).bytes(), "init_dungeons: too many dungeons"},
        {"no dungeons", description(0).bytes(), "Dungeon description not valid."},
        {"level name of 15", small_tree({{.name = "fifteen_letters"}}), "Dungeon description not valid."},
        {"no levels", small_tree({}, 0), "Dungeon description not valid."},
        {"chain to a later record", small_tree({{.name = "a", .chain = 7}}), "level_range: empty chain level!"},
        {"chain to a left-out level", small_tree({{.name = "a", .chance = 0}, {.name = "b", .chain = 0}}),
         "level_range: empty chain level!"},
        {"base below the range", small_tree({{.name = "a", .base = -11}}), "level_range: base value out of range"},
        {"two levels on one", small_tree({{.name = "a"}, {.name = "b"}}), "init_dungeon:  couldn't place levels"},
        {"no branch", description(2).dungeon({.name = "Main"}).dungeon({.name = "Lost"}).bytes(),
         "find_branch: can't find Lost"},
        {"required dungeons missing", description(1).dungeon({.name = "Main"}).bytes(),
         "Couldn't resolve dungeon number for name \"The Quest\"."},
    };
    description many(1);
    // No level records follow, so the count itself has to be refused before they are read.
    many.dungeon({.name = "Main", .base = 32, .levels = 51});
    cases.push_back({"51 levels", many.bytes(), "init_dungeon: too many special levels"});
    description ledgers(5);
    // Five dungeons of 32 levels give 160 ledger numbers. Each dungeon is within its own limit;
    // the sum alone is too large.
    ledgers.dungeon({.name = "Main", .base = 32, .branches = 4});
    required_branches(ledgers);
    for (const char *n : {"The Quest", "Sokoban", "The Radodev Irevi", "Vlad's Tower"})
        ledgers.dungeon({.name = n, .base = 32});
    cases.push_back({"160 ledger numbers", ledgers.bytes(), "Dungeon description not valid."});
    return cases;
}

TEST_F(DungeonTree, BrokenDescriptionsPanicWithTheirReason)
{
    for (const broken_case &c : broken_cases()) {
        SCOPED_TRACE(c.what);
        install(c.bytes);
        expect_panic(c.message);
        // A failed build must not leave pointers into released data, since the next case builds
        // again at once.
        EXPECT_EQ(gamestate.sp_levchn, nullptr) << "the game data went with the call";
        EXPECT_EQ(branches, nullptr);
    }
}

TEST_F(DungeonTree, MissingDescriptionNamesTheArchive)
{
    // The archive itself is valid and opens; it just has no member named "dungeon".
    install("x", "rumors");
    expect_panic("Cannot open dungeon description - \"dungeon\" from\n\"" + folder() +
                 "zddat\" file!");
}

// ---- Queries on the game's tree

class GameTree : public DungeonTree {
protected:
    void SetUp() override
    {
        DungeonTree::SetUp();
        install_game_description();
        // A fatal failure in SetUp makes the framework skip the test body, so the query tests
        // never run on a missing tree.
        ASSERT_EQ(build(), 0) << paniclog_text();
    }
};

TEST_F(GameTree, LedgerNumbersRoundTrip)
{
    d_level first = {0, 1};
    EXPECT_EQ(ledger_no(&first), 1);
    for (int n = 1; n <= maxledgerno(); n++) {
        d_level lev = {ledger_to_dnum(static_cast<xchar>(n)), ledger_to_dlev(static_cast<xchar>(n))};
        EXPECT_EQ(ledger_no(&lev), n);
        EXPECT_GE(lev.dlevel, 1);
    }
    // The failure handler returns -1, so a plain result of 0 would fail this check. The log text
    // then confirms that the call stopped for the right reason.
    EXPECT_NE(run_checkpointed([] { return int(ledger_to_dnum(0)); }, [](int) { return -1; }), 0);
    EXPECT_THAT(paniclog_text(), HasSubstr("level number out of range [ledger_to_dnum(0)]"));
}

TEST_F(GameTree, LevelsAreFoundByTheNamesPlayersUse)
{
    // Debug mode lets the lookup return levels that don't exist yet. The end of the test turns it
    // off and gets 0 for the castle.
    flags.debug = true;
    const dgn_topology &topo = gamestate.topology;
    u.uz = {0, 1};
    EXPECT_EQ(lev_by_name("the Castle level"), depth(&topo.d_stronghold_level));
    EXPECT_EQ(lev_by_name("oracle"), depth(&topo.d_oracle_level));
    // A dungeon's name gives the depth of the parent level its branch starts from, not a level
    // inside the dungeon.
    EXPECT_EQ(lev_by_name("sokoban"), depth(&dungeon_branch("Sokoban")->end1));
    EXPECT_EQ(lev_by_name("Radodev Irevi"), depth(&dungeon_branch("The Radodev Irevi")->end1));
    EXPECT_EQ(lev_by_name("valley"), depth(&topo.d_valley_level)) << "Medusa's dungeon reaches it";
    EXPECT_EQ(lev_by_name("soko1"), 0) << "another dungeon";
    EXPECT_EQ(lev_by_name("nowhere"), 0);
    const branch *tower = dungeon_branch("Vlad's Tower");
    // The answer depends on where the hero stands, so the position is moved to the tower's side of
    // the branch for this lookup.
    u.uz = tower->end2;
    EXPECT_EQ(lev_by_name("hell"), depth(&tower->end2));
    flags.debug = false;
    u.uz = {0, 1};
    EXPECT_EQ(lev_by_name("castle"), 0) << "a level not made yet";
}

TEST_F(GameTree, LevelKindsFollowTheTopology)
{
    const dgn_topology &topo = gamestate.topology;
    d_level invocation = {topo.d_sanctum_level.dnum,
                          static_cast<xchar>(topo.d_sanctum_level.dlevel - 1)};
    EXPECT_TRUE(Invocation_lev(&invocation));
    EXPECT_FALSE(Invocation_lev(&topo.d_sanctum_level));
    EXPECT_TRUE(In_endgame(&topo.d_earth_level));
    EXPECT_FALSE(In_endgame(&topo.d_oracle_level));
    EXPECT_TRUE(In_mines(&dungeon_branch("The Radodev Irevi")->end2));
    EXPECT_TRUE(On_W_tower_level(&topo.d_wiz2_level));
    EXPECT_TRUE(at_dgn_entrance(&dungeon_branch("Sokoban")->end1, "Sokoban"));
    EXPECT_EQ(Is_branchlev(&dungeon_branch("The Quest")->end1), dungeon_branch("The Quest"));
    d_level hell;
    find_hell(&hell);
    EXPECT_TRUE(on_level(&hell, &topo.d_valley_level));
    u.uz = topo.d_valley_level;
    d_level out;
    // The hero stands in the valley and asks for a depth that lies above it, so the search has to
    // leave this dungeon for its parent.
    get_level(&out, depth(&topo.d_oracle_level));
    EXPECT_TRUE(on_level(&out, &topo.d_oracle_level)) << "found through the parent dungeon";
    u.ulevel = 10;
    // The planes have negative depths, so the difficulty is expected to build on the sanctum's
    // depth instead; the 5 goes with a ulevel of 10.
    EXPECT_EQ(level_difficulty(&topo.d_air_level), depth(&topo.d_sanctum_level) + 5);
}

TEST_F(GameTree, InducedAlignmentUsesTheLevelThenTheDungeon)
{
    const d_level &oracle = gamestate.topology.d_oracle_level;  // a neutral level
    // At 100 percent the result must be the level's own alignment each time, so a single random
    // pick among the twenty could show the error.
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(induced_align(&oracle, 100, rng_main), 2);
    d_level mines = dungeon_branch("The Radodev Irevi")->end2;  // a lawful dungeon
    // A special level's own alignment could answer in place of the dungeon's, so the test moves
    // down to the first ordinary level.
    while (Is_special(&mines))
        mines.dlevel++;
    EXPECT_EQ(induced_align(&mines, 100, rng_main), 4);
    std::set<int> seen;
    // At 0 percent the pick is random. If the three values are equally likely, the chance of
    // missing one in 60 draws is about 3 * (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; i++)
        seen.insert(induced_align(&mines, 0, rng_main));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4}));
}

// ---- The saved record

std::string saved_bytes()
{
    memfile mf;
    mnew(&mf, nullptr);
    save_dungeon(&mf);
    // pos is the number of bytes written; the buffer may be larger, so the copy stops there.
    std::string bytes(reinterpret_cast<const char *>(mf.buf.get()), size_t(mf.pos));
    mfree(&mf);
    return bytes;
}

int restore_from(const std::string &bytes)
{
    return run_checkpointed(
        [&] {
            memfile mf;
            mnew(&mf, nullptr);
            mwrite(&mf, bytes.data(), bytes.size());
            // Writing leaves the position at the end, so it must go back to the start before the
            // restore reads.
            mf.pos = 0;
            restore_dungeon(&mf);
            mfree(&mf);
            return 0;
        },
        [](int s) { return s; });
}

TEST_F(GameTree, SaveRoundTripKeepsEveryField)
{
    // Sets recognisable values in fields the build doesn't fill this way, so a field missing from
    // the record can't pass by holding its default.
    gamestate.inv_pos = {33, 12};
    gamestate.dungeons[2].dunlev_ureached = 3;
    std::string first = saved_bytes();
    std::string listing = tree_listing();
    dgn_topology topo = gamestate.topology;
    int32_t count = n_dgns;

    free_dungeon();
    // Everything in the record is wiped first; otherwise values left over from the build could
    // hide a field that the restore skips.
    gamestate.topology = dgn_topology{};
    gamestate.inv_pos = {0, 0};
    std::memset(gamestate.castle_tune, 0, sizeof gamestate.castle_tune);
    ASSERT_EQ(restore_from(first), 0) << paniclog_text();
    EXPECT_EQ(saved_bytes(), first);
    EXPECT_EQ(n_dgns, count);
    EXPECT_EQ(std::memcmp(&gamestate.topology, &topo, sizeof topo), 0);
    EXPECT_EQ(gamestate.inv_pos.x, 33);
    EXPECT_EQ(gamestate.dungeons[2].dunlev_ureached, 3);
    EXPECT_EQ(dungeon_branch("Advent Calendar")->end1.dnum, n_dgns) << "still floating";
    // The chain is not part of this record: the listing differs only in its level lines.
    auto without_levels = [](const std::string &text) {
        std::istringstream in(text);
        std::string line, kept;
        // rfind with position 0 tests whether the line starts with "level ", so dungeon lines,
        // which contain " levels ", are kept.
        while (std::getline(in, line))
            if (line.rfind("level ", 0) != 0)
                kept += line + "\n";
        return kept;
    };
    EXPECT_EQ(without_levels(tree_listing()), without_levels(listing));
}

TEST_F(GameTree, DamagedRecordIsRefused)
{
    std::string good = saved_bytes();
    // The dungeon count follows the four-byte magic (after its four zero bytes).
    std::string bad = good;
    // Index 8 is the lowest byte of the count, so the record now claims 99 dungeons.
    bad[8] = 99;
    free_dungeon();
    EXPECT_NE(restore_from(bad), 0);
    std::string cut = good.substr(0, good.size() - 20);
    free_dungeon();
    EXPECT_NE(restore_from(cut), 0);
}

// ---- The hero on the stairs

class HeroPlacement : public GameTree {
protected:
    void SetUp() override
    {
        GameTree::SetUp();
        u.uz = {0, 1};
        // Ledger number 1 is dungeon 0, level 1, so the slot matches the position set just above.
        levels[1] = alloc_level(&u.uz);
        level = levels[1];
    }
    void TearDown() override
    {
        // Clearing level after the release keeps the global from pointing at freed memory while
        // the base fixtures finish.
        freelev(1);
        level = nullptr;
        GameTree::TearDown();
    }
};

TEST_F(HeroPlacement, StairsOrAFreeFloorSquare)
{
    level->upstair = {12, 7, {0, 0}, 1};
    u_on_upstairs();
    EXPECT_EQ(u.ux, 12);
    EXPECT_EQ(u.uy, 7);
    EXPECT_TRUE(On_stairs(12, 7));
    EXPECT_FALSE(On_stairs(12, 8));

    // No down stairs and no branch stairs: a random floor square of row 5.
    for (int x = 0; x < map_cols; x++)
        level->locations[x][5].typ = ROOM;
    u_on_dnstairs();
    EXPECT_EQ(u.uy, 5);
    EXPECT_EQ(level->locations[u.ux][u.uy].typ, ROOM);

    // There are still no down stairs, so the branch stairs must now win over a random floor
    // square.
    level->sstairs = {40, 3, {1, 1}, 0};
    u_on_dnstairs();
    EXPECT_EQ(u.ux, 40);
    EXPECT_EQ(u.uy, 3);
}

TEST_F(HeroPlacement, NowhereToGoIsAPanic)
{
    // The fresh level has neither branch stairs nor floor, so both ways of placing the hero fail.
    EXPECT_NE(run_checkpointed([] { u_on_sstairs(); return 0; }, [](int s) { return s; }), 0);
    EXPECT_THAT(paniclog_text(), HasSubstr("u_on_sstairs: could not relocate player!"));
}

TEST_F(HeroPlacement, PositionOffTheMapIsAPanic)
{
    // Row 3 is used as a good row above, so it is the column that gets refused.
    EXPECT_NE(run_checkpointed([] { u_on_newpos(79, 3); return 0; }, [](int s) { return s; }), 0);
    EXPECT_THAT(paniclog_text(), HasSubstr("placing player outside the map boundaries"));
}

}  // namespace

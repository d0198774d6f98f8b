// The special-level loader on the game's own compiled level files: decoding, building into a
// seeded level, and refusing damaged files without building anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "level.h"
#include "mklev_fixture.h"
#include "sp_lev.h"
#include "sp_lev_read.h"
#include "sp_lev_state.h"

namespace {

// The compiled level files of this build: <build>/libzandrel/dat/levels, beside the tests.
std::filesystem::path level_dir()
{
    // Resolved from the running test binary, so the working directory does not matter: a binary at
    // /b/libzandrel/tests/t gives /b/libzandrel/dat/levels.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "dat" /
           "levels";
}

std::vector<uint8_t> level_bytes(const std::string &name)
{
    // A file that cannot be opened gives an empty vector, not an error, so callers test empty()
    // before they decode.
    std::ifstream in(level_dir() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Levels come from fresh_level, which notes each ledger so that TearDown can free it; build then
// fills such a level from an already decoded file.
class SpLev : public mklev_fixture {
protected:
    void SetUp() override
    {
        mklev_fixture::SetUp();
        begin_play();
    }

    void TearDown() override
    {
        // A ledger can be listed more than once, or have been freed by the test itself, so this
        // loop can reach a slot whose level is already gone.
        for (int ledger : made_)
            freelev(ledger);
        // fresh_level sets this global and leaves it set for the test body, so it has to be
        // cleared here or it would leak into the next test.
        in_mklev = false;
        mklev_fixture::TearDown();
    }

    struct level *fresh_level(int dlevel)
    {
        const d_level z = {0, xchar(dlevel)};
        const int ledger = ledger_no(&z);
        // Frees whatever held the slot, so a test may ask for the same depth in a loop; the
        // pointer from the earlier call is dead after this.
        freelev(ledger);
        struct level *lev = alloc_level(&z);
        levels[ledger] = lev;
        made_.push_back(ledger);
        in_mklev = true;
        return lev;
    }

    void build(struct level *lev, const sp_level_file &file)
    {
        // Building from a decoded file bypasses load_special, so the loader's state is started by
        // hand before any record is placed.
        begin_special_level();
        int smeq[max_rooms + 1] = {};
        // get_if gives null when the file holds the other alternative, which makes the std::get
        // below valid for maze levels.
        if (auto *rooms = std::get_if<sp_lev::room_level>(&file))
            build_room_level(lev, *rooms, smeq);
        else
            build_maze_level(lev, std::get<sp_lev::maze_level>(file));
    }

    static int count_terrain(const struct level *lev, int typ)
    {
        int n = 0;
        for (const auto &column : lev->locations)
            for (const rm &sq : column)
                n += sq.typ == typ;
        return n;
    }

private:
    std::vector<int> made_;
};

const char *const game_levels[] = {"oracle.lev", "bigroom.lev", "castle.lev",  "knox.lev",
                                   "medusa.lev", "minefill.lev", "soko1-1.lev", "advcal.lev"};

TEST_F(SpLev, GameLevelsDecodeAndBuild)
{
    for (const char *name : game_levels) {
        SCOPED_TRACE(name);
        const auto bytes = level_bytes(name);
        if (bytes.empty())
            continue;  // a level the data build does not have yet
        sp_level_file file;
        std::string why;
        ASSERT_TRUE(decode_special_level(bytes, &file, &why)) << why;
        // Every file is built at depth 5 of dungeon 0, not at its own place, since only decoding
        // and building are checked here.
        struct level *lev = fresh_level(5);
        build(lev, file);
        // A build that left the map almost wholly stone would pass the range check below, but not
        // this one.
        EXPECT_GT(count_terrain(lev, ROOM) + count_terrain(lev, CORR), 20);
        for (const auto &column : lev->locations)
            for (const rm &sq : column)
                ASSERT_TRUE(sq.typ >= STONE && sq.typ <= max_terrain);
    }
}

TEST_F(SpLev, TheSameSeedBuildsTheSameLevel)
{
    const auto bytes = level_bytes("oracle.lev");
    ASSERT_FALSE(bytes.empty());
    sp_level_file file;
    std::string why;
    ASSERT_TRUE(decode_special_level(bytes, &file, &why)) << why;
    std::string maps[2];
    for (std::string &map : maps) {
        // Reseeding on each pass, before the level is allocated, starts both builds from the same
        // random state.
        seed(7);
        struct level *lev = fresh_level(6);
        build(lev, file);
        // One character per square, row by row; codes above 9 run past the digits, which is
        // harmless as the strings are only compared.
        for (int y = 0; y < map_rows; y++)
            for (int x = 0; x < map_cols; x++)
                map += char('0' + lev->locations[x][y].typ);
        freelev(ledger_no(&lev->z));
    }
    EXPECT_EQ(maps[0], maps[1]);
}

TEST_F(SpLev, EveryTruncationOfAFileIsRefused)
{
    const auto bytes = level_bytes("castle.lev");
    ASSERT_FALSE(bytes.empty());
    // Lengths run from 0, the empty file, to one byte short of the whole.
    for (size_t n = 0; n < bytes.size(); n++) {
        sp_level_file file;
        std::string why;
        ASSERT_FALSE(decode_special_level({bytes.begin(), bytes.begin() + long(n)}, &file, &why))
            << n;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(SpLev, DamagedHeadersAndCodesAreRefused)
{
    const auto good = level_bytes("oracle.lev");
    ASSERT_FALSE(good.empty());
    struct damage_case {
        size_t at;
        uint8_t value;
        const char *what;
    };
    // Each case changes one byte of a fresh copy, so a refusal can only come from that byte.
    const damage_case cases[] = {
        {0, 0x04, "version stamp"},
        {0, 0x01, "a save's stamp, save layout 1"},
        {12, 3, "level kind 3"},
        {12, 0, "level kind 0"},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        bytes[c.at] = c.value;
        sp_level_file file;
        std::string why;
        EXPECT_FALSE(decode_special_level(bytes, &file, &why));
    }
    // Surplus is refused as well as shortage: one zero byte after a good file must fail.
    auto longer = good;
    longer.push_back(0);
    sp_level_file file;
    std::string why;
    EXPECT_FALSE(decode_special_level(longer, &file, &why));
}

// Flipped bytes are refused or decode into records within range; the decoder never reads
// outside the file (the sanitizers watch).
TEST_F(SpLev, CorruptedBytesAreCaughtByTheDecoder)
{
    const auto good = level_bytes("oracle.lev");
    ASSERT_FALSE(good.empty());
    int refused = 0;
    // Starts just past the level kind at offset 12 and samples every seventh byte: 13, 20, 27 and
    // so on.
    for (size_t at = 13; at < good.size(); at += 7) {
        auto bytes = good;
        // Flipping the top bit always changes the byte, for example 0x05 to 0x85.
        bytes[at] = uint8_t(bytes[at] ^ 0x80);
        sp_level_file file;
        std::string why;
        refused += !decode_special_level(bytes, &file, &why);
    }
    // Some flips still give a valid record, so only one refusal at least is required.
    EXPECT_GT(refused, 0);
}

TEST_F(SpLev, AMissingFileIsNotLoaded)
{
    struct level *lev = fresh_level(3);
    int smeq[max_rooms + 1] = {};
    EXPECT_FALSE(load_special(lev, "nosuchlevel.lev", smeq));
    EXPECT_EQ(lev->nroom, 0);
}

TEST_F(SpLev, ShuffleKeepsPairsTogether)
{
    struct level *lev = fresh_level(2);
    schar xs[10], ys[10];
    // Each y is its x plus 20, so pair 3 is (3, 23) and a pair split by the shuffle shows as a
    // wrong difference.
    for (int i = 0; i < 10; i++)
        xs[i] = schar(i), ys[i] = schar(i + 20);
    sp_lev_shuffle(xs, ys, 10, lev);
    bool seen[10] = {};
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(ys[i], xs[i] + 20);
        seen[xs[i]] = true;
    }
    // Ten values filling ten slots means none was lost or repeated.
    for (bool s : seen)
        EXPECT_TRUE(s);
}

// A random place in a part that is the whole grid, as on a level without a map, is never on
// column 0, even where column 0 is the only floor but one square (and found first by a scan).
TEST_F(SpLev, ARandomPlaceInTheWholeGridIsNeverOnColumn0)
{
    for (int n = 1; n <= 20; n++) {
        SCOPED_TRACE(n);
        seed(n);
        struct level *lev = fresh_level(5);
        for (int y = 0; y < map_rows; y++)
            lev->locations[0][y].typ = ROOM;
        lev->locations[50][10].typ = ROOM;
        begin_special_level();
        // Sets the part to the whole grid by hand, column 0 included, so the bounds alone do not
        // keep that column out.
        sp_loader_state &st = sp_state();
        st.xstart = st.ystart = 0;
        st.xsize = map_cols, st.ysize = map_rows;
        // Negative coordinates ask for a random place, and the answer is written back through the
        // pointers.
        schar x = -11, y = -11;
        get_location(lev, &x, &y, dry);
        EXPECT_EQ(x, 50);
        EXPECT_EQ(y, 10);
    }
}

TEST_F(SpLev, RndtrapNeverGivesHoleVibratingSquareOrPortal)
{
    struct level *lev = fresh_level(4);
    // Draws are random, so many are needed: a kind with a 1 in 24 chance would be missed in 500
    // draws far less than once in a million runs.
    for (int i = 0; i < 500; i++) {
        const int kind = rndtrap(lev);
        EXPECT_TRUE(kind >= 1 && kind <= 24);
        EXPECT_NE(kind, 13);
        EXPECT_NE(kind, 15);
        EXPECT_NE(kind, 18);
    }
}

}  // namespace

// The decisions of the map, tiles, position prompt, status lines and sidebar, without a
// screen: tile lookup and layering, tileset files, cell substitutions, feature search and
// monster order, bars and frame colours, and the sidebar split.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clientstate.h"
#include "drawing.h"
#include "getpos.h"
#include "map.h"
#include "options.h"
#include "sidebar.h"
#include "status.h"
#include "textcell.h"
#include "tiles.h"
#include "tilesequence.h"

namespace {

// The one is 64 bits wide before it is shifted, since some masks here use positions above 31, such
// as bit(33). n must lie between 0 and 63.
constexpr uint64_t bit(int n) { return uint64_t{1} << n; }
// These are bit positions, not masks, so they go through bit() before they are combined or tested.
constexpr int sub_arc = 18, sub_female = 31;

tile ref(int number, uint64_t mask, uint32_t index)
{
    return {.tilenumber = number, .substitution = mask, .image_index = index};
}

// A reference fits when each bit of its mask is also in the asked substitutions; extra asked bits
// do no harm. The vector must stay sorted by tile number and then by mask, because "last" means
// the last in that order.
TEST(TileLookup, LastFittingMaskOfTheRunWins)
{
    // Masks sorted as numbers, as the compiler writes them.
    const std::vector<tile> refs = {ref(5, 0, 99),
                                    ref(7, 0, 1), ref(7, bit(sub_lit), 2), ref(7, bit(sub_arc), 3),
                                    ref(7, bit(sub_lit) | bit(sub_arc), 4),
                                    ref(9, bit(sub_lit), 20), ref(9, bit(sub_arc), 21)};
    // drawn is the image_index of the expected reference. The indexes in refs are all different,
    // so the number tells exactly which entry was picked.
    struct wanted {
        int tileno;
        uint64_t subs;
        uint32_t drawn;
    };
    // For tile 7 with unlit and arc, the masks 0 and arc fit (indexes 1 and 3), while lit|arc
    // fails for want of lit, so the later one, 3, wins. In the first case all four masks of tile 7
    // fit and the last gives 4; no mask names the female bit, so it changes nothing.
    const wanted cases[] = {
        {7, bit(sub_lit) | bit(sub_arc) | bit(sub_female), 4},
        {7, bit(sub_unlit) | bit(sub_arc), 3},
        {7, bit(sub_unlit), 1},
        {9, bit(sub_unlit), 20}, // nothing fits: the run's first reference
    };
    for (const wanted &w : cases) {
        const tile *t = find_tile_reference(refs, w.tileno, w.subs);
        ASSERT_NE(t, nullptr) << w.tileno;
        EXPECT_EQ(t->image_index, w.drawn) << w.tileno << " " << w.subs;
    }
}

TEST(TileLookup, NumberTheTableLacksDrawsNothing)
{
    // 7 falls in the gap between the two numbers, 10 lies past the last one, and the empty table
    // has no run at all. Unlike a run without a fitting mask, a missing number has no first
    // reference to fall back on.
    const std::vector<tile> refs = {ref(5, 0, 1), ref(9, 0, 2)};
    EXPECT_EQ(find_tile_reference(refs, 7, 0), nullptr);
    EXPECT_EQ(find_tile_reference(refs, 10, 0), nullptr);
    EXPECT_EQ(find_tile_reference({}, 5, 0), nullptr);
}

TEST(TextCellLayering, FieldsReplaceOrKeepWhatLiesBeneath)
{
    const uint32_t beneath = make_cell('.', 7, 1, cell_ul_underlined);
    // Character 0 and the three "same" values each keep one field of the cell beneath, so a layer
    // made of nothing else must give back the identical packed value.
    EXPECT_EQ(layer_text_cell(beneath, make_cell(0, cell_fg_samefg, cell_bg_samebg, cell_ul_same),
                              false),
              beneath);
    EXPECT_EQ(layer_text_cell(beneath, make_cell('@', 2, 4, cell_ul_regular), false),
              make_cell('@', 2, 4, cell_ul_regular));
    // The disturb foreground is no fixed colour: the result depends on the colour beneath and, for
    // dark gray (8), on the last argument, which gives 4 when true and 6 when false.
    const uint32_t disturb = make_cell(0, cell_fg_disturb, cell_bg_samebg, cell_ul_same);
    const uint32_t darkgray = make_cell('#', 8, 0, 0);
    EXPECT_EQ(cell_fg(layer_text_cell(darkgray, disturb, true)), 4);
    EXPECT_EQ(cell_fg(layer_text_cell(darkgray, disturb, false)), 6);
    // red to magenta, yellow to orange, white to yellow, gray to brown
    const int pairs[][2] = {{1, 5}, {11, 9}, {15, 11}, {7, 3}};
    for (const auto &p : pairs)
        EXPECT_EQ(cell_fg(layer_text_cell(make_cell('x', p[0], 0, 0), disturb, false)), p[1]);
}

// A binary table with one text reference, optionally wrapped in a PNG chunk list.
std::string text_table(const std::string &name)
{
    // The picture of a text tile is a packed cell stored in image_index. Width and height of 0
    // mark the table as text-based.
    const tile one = ref(3, 0, make_cell('x', 2, 0, 0));
    return encode_tile_table({.name = name, .width = 0, .height = 0}, std::span(&one, 1));
}

// claimed is passed apart from data so that a case can state a length that is not the real one.
std::string chunk(const std::string &type, const std::string &data, uint32_t claimed)
{
    std::string c;
    // PNG stores chunk lengths with the highest byte first: 13 becomes the bytes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8)
        c += static_cast<char>((claimed >> shift) & 0xFF);
    // The last four bytes stand where PNG keeps the checksum. They are zero, and the sheet with a
    // table is still expected to load, so the reader must not depend on them.
    return c + type + data + std::string(4, '\0');
}

const std::string png_signature("\x89PNG\r\n\x1a\n", 8);

// Fills refs and returns the status; the decoded header is dropped. The span only views bytes,
// which the caller keeps alive during the call.
tileset_file_status read_bytes(const std::string &bytes, std::vector<tile> &refs)
{
    tile_table_header header;
    return read_tileset_file(
        std::span(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), header, refs);
}

TEST(TilesetFile, FindsTheTableAndRefusesDamage)
{
    const std::string table = text_table("test");
    const auto size = [](const std::string &s) { return static_cast<uint32_t>(s.size()); };
    struct file_case {
        const char *what;
        std::string bytes;
        tileset_file_status status;
    };
    // The wrong-magic case swaps the first ten characters for ten others, so the length stays
    // right and nothing but the magic differs. A 40-byte cut still holds the magic and counts as
    // too short, whereas three bytes cannot even hold that and count as corrupted. The 13 IHDR
    // bytes are filler of the right length, not real dimensions.
    const file_case cases[] = {
        {"plain table", table, tileset_file_status::ok},
        {"sheet with table", png_signature + chunk("IHDR", "0123456789abc", 13) +
                                 chunk("zdTb", table, size(table)),
         tileset_file_status::ok},
        {"sheet without table", png_signature + chunk("IHDR", "0123456789abc", 13),
         tileset_file_status::just_an_image},
        {"chunk beyond the file", png_signature + chunk("zdTb", table, size(table) + 1000),
         tileset_file_status::corrupted},
        {"partial reference", table + "12345", tileset_file_status::corrupted},
        {"wrong magic", "ZD4TILESEX" + table.substr(10), tileset_file_status::wrong_format},
        {"header cut", table.substr(0, 40), tileset_file_status::too_short},
        {"almost nothing", "ZD4", tileset_file_status::corrupted},
    };
    for (const file_case &c : cases) {
        // A new vector for each case keeps references from an earlier success out of the count
        // below, which also demands that a refused file leaves none behind.
        std::vector<tile> refs;
        EXPECT_EQ(read_bytes(c.bytes, refs), c.status) << c.what;
        EXPECT_EQ(refs.size(), c.status == tileset_file_status::ok ? 1u : 0u) << c.what;
    }
}

TEST(TilesetFile, DescriptionNamesTheKind)
{
    EXPECT_EQ(describe_tileset({.name = "Plain", .width = 0, .height = 0}), "Plain (text-based)");
    EXPECT_EQ(describe_tileset({.name = "Pics", .width = 32, .height = 16}),
              "Pics (graphical, 32 x 16)");
    // The 80 characters of the name and the 27 of " (graphical, 65535 x 65535)" come to 107, so
    // even five-digit sizes fit the limit.
    EXPECT_LE(describe_tileset({.name = std::string(80, 'n'), .width = 65535, .height = 65535})
                  .size(),
              127u);
}

TEST(TilesetFile, CompiledTextTilesetsLoadAndChooseTheFrames)
{
    // The tileset name, the prefix and the flag are globals shared with the other tests, so they
    // are put back at the end.
    const std::string saved_tileset = settings.tileset;
    ui_flags.connection_only = 1; // no per-user folder: only the build's data folder
    tileprefix = std::string(ZDOSKEL_DATADIR) + "/";
    settings.tileset = "textascii";
    // setup_tiles takes its input from settings.tileset and tileprefix and leaves its result in
    // tiletable and ui_flags, so both inputs must be set before the call.
    setup_tiles();
    EXPECT_FALSE(tiletable.refs.empty());
    EXPECT_FALSE(tileset_is_graphical());
    EXPECT_TRUE(ui_flags.asciiborders);
    settings.tileset = "textunicode";
    setup_tiles();
    EXPECT_FALSE(tiletable.refs.empty());
    // The ASCII tileset has just turned this flag on, so the check shows that loading another
    // tileset sets it afresh.
    EXPECT_FALSE(ui_flags.asciiborders);
    EXPECT_FALSE(load_tile_file("../data/textascii", nullptr)); // no folders in the name
    // The table was full from textunicode; a refused name must empty it rather than leave the old
    // tiles in use.
    EXPECT_TRUE(tiletable.refs.empty());

    const std::vector<tileset_description> found = get_tileset_descriptions();
    ASSERT_GE(found.size(), 2u);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](const auto &a, const auto &b) { return a.basename < b.basename; }));
    for (const tileset_description &d : found)
        EXPECT_NE(d.desc.find("(text-based)"), std::string::npos) << d.basename;
    tileprefix.clear();
    ui_flags.connection_only = 0;
    settings.tileset = saved_tileset;
}

// Every tile a map cell can ask for has a picture of its own in each shipped tileset: every
// base tile has a plain reference, and a corpse, statue or figurine of a species is drawn as
// that object, never as the live monster, whatever else the cell's substitutions hold.
TEST(TilesetFile, ShippedTilesetsDrawEveryTileTheClientAsksFor)
{
    const std::string saved_tileset = settings.tileset;
    ui_flags.connection_only = 1;
    tileprefix = std::string(ZDOSKEL_DATADIR) + "/";
    // Cell substitutions besides the object form: a level kind, lighting, gender and race.
    const uint64_t others[] = {0, bit(0) | bit(sub_lit), bit(4) | bit(sub_unlit) | bit(31) | bit(33)};
    constexpr int forms[] = {15, 16, 17}; // corpse, statue, figurine
    for (const char *name : {"textunicode", "textascii"}) {
        SCOPED_TRACE(name);
        settings.tileset = name;
        setup_tiles();
        const std::vector<tile> &refs = tiletable.refs;
        ASSERT_FALSE(refs.empty());
        // Covers the whole range of tile numbers, not just monsters; the object forms further down
        // are tried for the monster range alone.
        for (int n = 0; n < tileseq_count; n++) {
            const tile *plain = find_tile_reference(refs, n, bit(0));
            ASSERT_NE(plain, nullptr) << name_from_tileno(n);
            EXPECT_EQ(plain->tilenumber, n);
            if (n < tileseq_mon_off || n >= tileseq_monbranding_off)
                continue;
            for (const int form : forms) {
                for (const uint64_t subs : others) {
                    const tile *t = find_tile_reference(refs, n, bit(form) | subs);
                    ASSERT_NE(t, nullptr);
                    // A non-null result is not enough, because the lookup falls back to more
                    // general references. As the last fitting mask wins, a reference for gender
                    // (bit 31) without the form bit would sort after a plain corpse mask (bit 15)
                    // and bring back the live monster; the third entry of others tries that.
                    EXPECT_TRUE(t->substitution & bit(form))
                        << name_from_tileno(n) << " as object form " << form;
                    // A reference may carry the form bit and still hold the living monster's
                    // picture, so the pictures are compared too.
                    EXPECT_NE(t->image_index, plain->image_index) << name_from_tileno(n);
                }
            }
            // The loop above has already made this same query, form 15 with no other
            // substitutions, and found it non-null. A corpse is a percent sign in the colour of
            // its species.
            const tile *corpse = find_tile_reference(refs, n, bit(15));
            EXPECT_EQ(cell_char(corpse->image_index), uint32_t{'%'});
            EXPECT_EQ(cell_fg(corpse->image_index), cell_fg(plain->image_index));
        }
    }
    tileprefix.clear();
    ui_flags.connection_only = 0;
    settings.tileset = saved_tileset;
}

// Gives each test loaded symbol tables, an empty map and a blank hero, all of them globals.
// curses_level_display_mode is not reset here, so a test that changes it must set it back itself.
class DrawingTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        load_displaychars(build_drawing_info());
        std::memset(display_buffer, 0, sizeof display_buffer);
        player = {};
        // With this off, neither the level kind nor the hero's role adds a substitution; tests
        // that need them turn it on.
        settings.dungeoncolor = false;
    }
    void TearDown() override { free_displaychars(); }

    // Returns the zero-based place in the table, or -1 for an unknown name. Display buffer fields
    // hold this index plus 1, since 0 there means no object.
    static int object_index(const char *symname)
    {
        for (size_t i = 0; i < default_drawing.objects.size(); i++)
            if (default_drawing.objects[i].symname == symname)
                return static_cast<int>(i);
        return -1;
    }
    // The fields not set here stay 0, so the cell has no trap, object or monster.
    zd_dbuf_entry cell(int bg, int branding) const
    {
        zd_dbuf_entry e{};
        e.bg = static_cast<int16_t>(bg);
        e.branding = static_cast<int16_t>(branding);
        return e;
    }
};

TEST_F(DrawingTables, SubstitutionsFollowLightFormAndHero)
{
    const zd_dbuf_entry seen_corridor = cell(S_corr, BRANDING_SEEN);
    const zd_dbuf_entry lit_corridor = cell(S_corr, BRANDING_LIT);
    const zd_dbuf_entry seen_room = cell(S_room, BRANDING_SEEN);
    // A corridor that is merely seen counts as unlit, but a room square that is merely seen counts
    // as lit.
    EXPECT_TRUE(dbe_substitution(&seen_corridor) & bit(sub_unlit));
    EXPECT_TRUE(dbe_substitution(&lit_corridor) & bit(sub_lit));
    EXPECT_TRUE(dbe_substitution(&seen_room) & bit(sub_lit));

    zd_dbuf_entry corpse = seen_room;
    const int corpse_index = object_index("corpse");
    ASSERT_GE(corpse_index, 0);
    corpse.obj = static_cast<int16_t>(corpse_index + 1);
    EXPECT_TRUE(dbe_substitution(&corpse) & bit(15));

    strcpy(player.gendername, "female");
    strcpy(player.racename, "dragon"); // no substitution name: adds nothing
    strcpy(player.rolename, "Archeologist");
    const uint64_t plain = dbe_substitution(&seen_room);
    EXPECT_TRUE(plain & bit(sub_female));
    EXPECT_FALSE(plain & bit(sub_arc)); // roles count only on quest levels
    // Both the setting and the level mode are needed: mode 2 then adds bit(2) and lets the role
    // count, though the cell itself is unchanged.
    settings.dungeoncolor = true;
    curses_level_display_mode = 2;
    EXPECT_TRUE(dbe_substitution(&seen_room) & bit(sub_arc));
    EXPECT_TRUE(dbe_substitution(&seen_room) & bit(2));
    curses_level_display_mode = 0;
}

TEST_F(DrawingTables, IndexesOutsideTheTablesMatchNothing)
{
    // The buffer is indexed by row and then column, while the lookups take x first, so this entry
    // is the square (4, 3).
    zd_dbuf_entry &e = display_buffer[3][4];
    e.bg = 30000;
    e.trap = -5;
    e.obj = 32000;
    e.mon = 32000;
    e.monflags = MON_WARNING;
    EXPECT_FALSE(apikey_is_at("room", 4, 3));
    // Column 79 is one past the last, as the map's columns run from 0 to 78.
    EXPECT_FALSE(apikey_is_at("room", 79, 3));
    EXPECT_EQ(dbe_substitution(&e) & (bit(15) | bit(16) | bit(17)), 0u);
    e.bg = S_room;
    // Only the background was mended; the trap, object and monster are still out of range and must
    // not hide the match.
    EXPECT_TRUE(apikey_is_at("room", 4, 3));
    EXPECT_FALSE(branding_is_at(BRANDING_LIT, -1, 0));
}

TEST_F(DrawingTables, FeatureSearchWrapsInReadingOrder)
{
    display_buffer[2][10].bg = S_upstair;
    display_buffer[15][3].bg = S_upladder;
    display_buffer[5][5].trap = 1;
    // x and y are both the start and the result. From (20, 2) the staircase at (10, 2) is already
    // passed, so the ladder in row 15 comes first, and the next search wraps to the top and finds
    // the staircase.
    int x = 20, y = 2;
    ASSERT_EQ(find_feature('<', x, y), feature_search::found);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 15));
    ASSERT_EQ(find_feature('<', x, y), feature_search::found);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 2));
    ASSERT_EQ(find_feature('^', x, y), feature_search::found);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(5, 5));
    EXPECT_EQ(find_feature('>', x, y), feature_search::not_found);
    EXPECT_EQ(find_feature('Q', x, y), feature_search::unknown_symbol);
    // Neither failed search may move the position, so it is still that of the trap.
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(5, 5));
}

TEST_F(DrawingTables, MonstersNearestFirstWithoutTheHero)
{
    display_buffer[10][10].mon = 1; // the hero
    display_buffer[10][20].mon = 3;
    display_buffer[11][11].mon = 4;
    display_buffer[0][0].mon = 5;
    const auto squares = monster_squares(10, 10);
    // The pairs are (x, y), the reverse of the buffer's indexes. Squared distances from (10, 10)
    // are 2, 100 and 200, and the corner in row 0 and column 0 counts like any other square.
    const std::vector<std::pair<int, int>> expected = {{11, 11}, {20, 10}, {0, 0}};
    EXPECT_EQ(squares, expected);
}

TEST(InterruptWait, ShrinksWhileTheHeroStaysAndRestartsAfterAMove)
{
    settings.animation = ANIM_INTERRUPTIBLE;
    // The function remembers the square between calls, so the order of these lines matters: each
    // repeat at (1, 1) takes 5 off the wait, and the move to (2, 1) restores 63.
    EXPECT_EQ(interrupt_check_timeout(1, 1), 63);
    EXPECT_EQ(interrupt_check_timeout(1, 1), 58);
    EXPECT_EQ(interrupt_check_timeout(1, 1), 53);
    EXPECT_EQ(interrupt_check_timeout(2, 1), 63);
    settings.animation = ANIM_SLOW;
    EXPECT_EQ(interrupt_check_timeout(3, 1), 5000 / 11);
}

TEST(StatusBars, FillIsClampedAndColoursFollowTheShare)
{
    EXPECT_EQ(bar_fill(15, 15), 13);
    EXPECT_EQ(bar_fill(75, 50), 13); // above the maximum: full, never beyond
    // Multiplying the largest int by the bar's 13 cells would overflow 32 bits, so the clamp has
    // to hold here too.
    EXPECT_EQ(bar_fill(2147483647, 1), 13);
    EXPECT_EQ(bar_fill(-3, 10), 0);
    EXPECT_EQ(bar_fill(5, 0), 0);
    // Half of 13 cells is 6.5, and the fill is rounded down.
    EXPECT_EQ(bar_fill(5, 10), 6);
    struct colours {
        int cur, max;
        bool hp;
        int text, background;
    };
    // Shares of 80, 40, 20 and 14 percent of the hit points each give another pair of colours. The
    // hp flag matters as well: 7 of 50 gives 9 on 1 for hit points but 13 on 5 for the other bar.
    // A maximum of 0 must still yield colours.
    const colours cases[] = {
        {15, 15, true, 7, 7},  {0, 0, false, 15, 7}, {40, 50, true, 2, 2}, {40, 50, false, 6, 6},
        {20, 50, true, 11, 3}, {10, 50, true, 1, 1}, {7, 50, true, 9, 1},  {7, 50, false, 13, 5},
    };
    for (const colours &c : cases) {
        const bar_colours got = bar_colour(c.cur, c.max, c.hp);
        EXPECT_EQ(got.text, c.text) << c.cur << "/" << c.max;
        EXPECT_EQ(got.background, c.background) << c.cur << "/" << c.max;
    }
}

TEST(StatusBars, FrameColourByDangerAndStatusItems)
{
    zd_player_info pi{};
    pi.hpmax = 50;
    pi.hp = 7;
    EXPECT_EQ(frame_colour(pi), 9);
    // A third of 50 is about 16.7, so 16 and 17 lie on either side of the step between the danger
    // colour and the normal one.
    pi.hp = 16;
    EXPECT_EQ(frame_colour(pi), 1);
    pi.hp = 17;
    EXPECT_EQ(frame_colour(pi), 7);
    // Hit points stay at 17, which alone gives 7, so the colour below comes from the items. The
    // blank entries after the second do not replace it, even when the count is too large.
    strcpy(pi.statusitems[0], "Weak");
    strcpy(pi.statusitems[1], "Lava");
    pi.nr_items = 2;
    EXPECT_EQ(frame_colour(pi), 13); // the last listed item wins
    pi.nr_items = 999;               // a count beyond the record reads only its 24 items
    EXPECT_EQ(frame_colour(pi), 13);
    EXPECT_EQ(status_item_colour("Strained"), 9);
    EXPECT_EQ(status_item_colour("Mystery"), 15);
}

TEST(StatusBars, ExperienceNeededForTheNextLevel)
{
    // The result is the next level's total less the points already held: 20 - 5 = 15 at level 1.
    // The totals double with each level, as from 10000 at level 10 to 10000 * 2^9 = 5120000 at
    // level 19, but level 21 lies beyond the doubling.
    EXPECT_EQ(experience_to_next_level(1, 5), 15);
    EXPECT_EQ(experience_to_next_level(10, 0), 10000);
    EXPECT_EQ(experience_to_next_level(19, 0), 5120000);
    EXPECT_EQ(experience_to_next_level(21, 0), 20000000);
    EXPECT_EQ(experience_to_next_level(-4, 0), 10); // no negative shift
}

TEST(Sidebar, RowsAreSharedBetweenTheLists)
{
    struct split_case {
        int rows, inventory, floor;
        sidebar_split expected;
    };
    // When both lists show, one row is left between them: 17 + 3 of 21 rows, with the floor list
    // starting at 18. A list that stands alone gets the full height and no gap. The short
    // inventory takes 4 rows, its 3 items and a heading.
    const split_case cases[] = {
        {20, 30, 0, {20, 0, 0}},
        {20, 0, 5, {0, 20, 0}},
        {20, 0, 0, {0, 0, 0}},
        {21, 30, 2, {17, 3, 18}},  // few floor items: their rows and a heading
        {21, 30, 30, {10, 10, 11}},
        {21, 3, 30, {4, 16, 5}},   // a short inventory leaves the rest to the floor
    };
    for (const split_case &c : cases) {
        const sidebar_split got = split_sidebar(c.rows, c.inventory, c.floor);
        EXPECT_EQ(got.inventory_rows, c.expected.inventory_rows) << c.inventory << "/" << c.floor;
        EXPECT_EQ(got.floor_rows, c.expected.floor_rows) << c.inventory << "/" << c.floor;
        EXPECT_EQ(got.floor_top, c.expected.floor_top) << c.inventory << "/" << c.floor;
    }
}

} // namespace
// Every species the engine names is drawn as a visible character, on an ordinary level and on
// the quest home of a hero whose role, gender and race add substitutions of their own.
TEST_F(DrawingTables, EverySpeciesDrawsAVisibleCellInBothShippedTilesets)
{
    const std::string saved_tileset = settings.tileset;
    ui_flags.connection_only = 1;
    tileprefix = std::string(ZDOSKEL_DATADIR) + "/";
    strcpy(player.rolename, "Valkyrie");
    strcpy(player.gendername, "female");
    strcpy(player.racename, "human");
    // Without this the level mode set in the loop would add nothing, and both passes would test
    // the same substitutions.
    settings.dungeoncolor = true;
    constexpr int ordinary_level = 0, quest_home = 2;
    for (const char *name : {"textunicode", "textascii"}) {
        SCOPED_TRACE(name);
        settings.tileset = name;
        setup_tiles();
        ASSERT_FALSE(tiletable.refs.empty());
        for (const int mode : {ordinary_level, quest_home}) {
            curses_level_display_mode = mode;
            const zd_dbuf_entry room = cell(S_room, BRANDING_SEEN | BRANDING_LIT);
            // The mode and the hero's names feed into this mask, so it is worked out again for
            // each mode. The room square holds no object, so no form bit turns the species into a
            // corpse or statue.
            const uint64_t subs = dbe_substitution(&room);
            for (const curses_symdef &species : default_drawing.monsters) {
                const int tileno = tileno_from_api_name(species.symname.c_str(), nullptr,
                                                        tileseq_mon_off);
                // A number below the monster range would belong to a tile of another kind, which
                // could be visible and so pass the check below.
                ASSERT_GE(tileno, tileseq_mon_off) << species.symname;
                const tile *t = find_tile_reference(tiletable.refs, tileno, subs);
                ASSERT_NE(t, nullptr) << species.symname;
                const uint32_t ch = cell_char(t->image_index);
                // Rules out the control characters, the space and the delete character, none of
                // which leaves a mark on the screen.
                EXPECT_TRUE(ch > ' ' && ch != 0x7F) << species.symname << " in mode " << mode;
            }
        }
    }
    // The fixture does not reset the mode, so a later test would otherwise run as if on the quest
    // home.
    curses_level_display_mode = ordinary_level;
    tileprefix.clear();
    ui_flags.connection_only = 0;
    settings.tileset = saved_tileset;
}

// Tile names and numbers, substitutions and default cells over the real drawing tables.
#include "tilesequence.h"

#include "drawing.h"
#include "textcell.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Names are the keys of the text form, so two tiles with one name would make the reverse lookup
// ambiguous.
TEST(Tilesequence, EveryBaseTileNameIsUniqueAndRoundTrips)
{
    std::set<std::string> seen;
    for (int n = 0; n < tileseq_count; n++) {
        const char *name = name_from_tileno(n);
        // Has to be fatal: the next line builds a std::string from name, which is undefined for a
        // null pointer.
        ASSERT_NE(name, nullptr) << n;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(tileno_from_name(name, tileseq_search_all), n) << name;
    }
}

// Spot checks of the numbering, many of them at the edge of a group, such as 12 and 13 or the last
// tile, 1045. An entry inserted into a drawing table shifts the numbers after it and shows up
// here.
struct name_case {
    int tileno;
    const char *name;
};
// clang-format off
constexpr name_case name_cases[] = {
    {0,    "unexplored area"},       {2,    "walls 0"},              {12,   "walls 10"},
    {13,   "corridor"},              {23,   "open doors 1"},         {45,   "raised drawbridges 1"},
    {46,   "remembered as stepped on"}, {50, "arrow trap"},          {510,  "invisible monster"},
    {924,  "monster is tame"},       {933,  "warning 5"},            {949,  "explosion noxious 6"},
    {1001, "zap 1 0"},               {1029, "swallow top left"},     {1045, "gas cloud"},
};
// clang-format on

TEST(Tilesequence, NamesOfKnownTiles)
{
    for (const auto &c : name_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(name_from_tileno(c.tileno), c.name);
    }
    // 1046 is the first number past the base tiles. Out-of-range numbers give null, so callers
    // have to check before using the name.
    for (int bad : {-1, 1046, 2000})
        EXPECT_EQ(name_from_tileno(bad), nullptr);
}

// An offset of -1 searches the whole sequence; another value limits the search to the group there.
// That is why "corridor" is found from 0 but not from 50, and "arrow trap", tile 50, is not found
// from 0.
struct lookup_case {
    const char *name;
    int offset;
    int tileno;
};
// clang-format off
constexpr lookup_case lookup_cases[] = {
    {"warning 6",     -1,  -1},    {"zap 8 0",      -1,  -1},   {"warning 03",    -1,  931},
    {"warning -1",    -1,  -1},    {"zap  2   3x",  -1,  1008},  {"explosion wet 9", -1, -1},
    {"explosion frosty 0", -1, 988}, {"corridor",   50,  -1},   {"corridor",       0,  13},
    {"arrow trap",    0,   -1},    {"no such tile", -1,  -1},
};
// clang-format on

TEST(Tilesequence, LookupsFollowPatternsAndRanges)
{
    // Numbers are parsed loosely but range-checked: extra blanks, leading zeros and trailing
    // characters pass, so "zap  2   3x" gives 997 + 2 * 4 + 3 = 1008. Explosion positions end at 8
    // and zap kinds at 7, so "explosion wet 9" and "zap 8 0" fail.
    for (const auto &c : lookup_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tileno_from_name(c.name, c.offset), c.tileno);
    }
}

TEST(Tilesequence, ObjectAndMonsterLookupsUseTheirRanges)
{
    // The names are fetched by number, so the test does not depend on which species or object
    // stands there.
    const char *species = name_from_tileno(tileseq_mon_off + 5);
    const char *object = name_from_tileno(tileseq_obj_off + 7);
    EXPECT_EQ(tileno_from_obj_mon_name(species, tileseq_mon_off), tileseq_mon_off + 5);
    EXPECT_EQ(tileno_from_obj_mon_name(species, tileseq_obj_off), -1);
    EXPECT_EQ(tileno_from_obj_mon_name(object, tileseq_search_all), tileseq_obj_off + 7);
    EXPECT_EQ(tileno_from_name(object, tileseq_trap_off), -1);
}

TEST(Tilesequence, ApiNamesFindSymbolsAndKinds)
{
    // An explosion needs both symbol and kind: the groups of nine start at 934 and frosty is kind
    // 6, so its top left is 934 + 6 * 9 = 988. An unknown kind fails and does not fall back to a
    // default.
    EXPECT_EQ(tileno_from_api_name("exp_top_l", "frosty", -1), 988);
    EXPECT_EQ(tileno_from_api_name("exp_top_l", "lukewarm", -1), -1);
    // Four tiles per zap kind, with acid as kind 7 and zap_rd as direction 3. This is 1028, the
    // last tile before the swallow group.
    EXPECT_EQ(tileno_from_api_name("zap_rd", "acid", -1), 997 + 4 * 7 + 3);
    EXPECT_EQ(tileno_from_api_name("vwall", nullptr, -1), 2);
    EXPECT_EQ(tileno_from_api_name("vwall", nullptr, tileseq_trap_off), -1);
    // Ordinary tile names and monster names are accepted here too, not just symbol names.
    EXPECT_EQ(tileno_from_api_name("invisible monster", nullptr, -1), 510);
    EXPECT_EQ(tileno_from_api_name(make_mon_name(0), nullptr, -1), tileseq_mon_off);
}

TEST(Tilesequence, SubstitutionPrefixesAreReadAndWritten)
{
    const char *name = "sub lit sub human corridor";
    uint64_t lit_human = (uint64_t{1} << 13) | (uint64_t{1} << 33);
    // Reads as many prefixes as it can and moves the pointer past them, leaving the bare tile
    // name.
    EXPECT_EQ(substitution_from_name(&name), lit_human);
    EXPECT_STREQ(name, "corridor");
    // An unknown word, or a known one without a blank after it, consumes nothing, so the caller
    // still has the full text to work with.
    for (const char *unread : {"sub foo corridor", "sub litcorridor"}) {
        const char *p = unread;
        EXPECT_EQ(substitution_from_name(&p), 0u);
        EXPECT_EQ(p, unread);
    }
    EXPECT_STREQ(name_from_substitution(0), "");
    // The trailing blank lets a tile name be appended directly.
    EXPECT_STREQ(name_from_substitution(lit_human), "sub lit sub human ");
}

TEST(Tilesequence, ExclusiveGroupsAndSensibleMasks)
{
    // The shift is done in 64 bits because bit numbers above 31 occur, where shifting an int would
    // be undefined.
    auto bits = [](std::initializer_list<int> list) {
        uint64_t mask = 0;
        for (int b : list)
            mask |= uint64_t{1} << b;
        return mask;
    };
    for (uint64_t clash : {bits({13, 14}), bits({3, 4}), bits({18, 19}), bits({31, 32}),
                           bits({35, 36}), bits({15, 17})})
        EXPECT_EQ(mutually_exclusive_substitutions(clash), 1) << clash;
    // One bit from each of five groups: members of different groups may be combined.
    EXPECT_EQ(mutually_exclusive_substitutions(bits({18, 31, 35, 13, 3})), 0);

    // Masking with the bits in question keeps the check independent of what else the tile allows.
    // The corridor accepts 13 and 18 but refuses 16 and 32.
    EXPECT_EQ(sensible_substitutions(600) & bits({15, 31}), bits({15, 31}));
    EXPECT_EQ(sensible_substitutions(13) & bits({13, 18, 16, 32}), bits({13, 18}));
    // 923 and 924 are neighbours with different masks, so a range bound that is off by one is
    // caught.
    EXPECT_EQ(sensible_substitutions(923), sub_mask_all_monster);
    EXPECT_EQ(sensible_substitutions(924), sub_mask_other);
}

TEST(Tilesequence, DefaultCellsComeFromTheDrawingTables)
{
    // All bits set means that the tile has no default cell. Besides 510 this covers the four tiles
    // just before the arrow trap, and 924.
    EXPECT_EQ(cchar_from_tileno(510), 0xFFFFFFFFu);
    for (int n = 46; n < 50; n++)
        EXPECT_EQ(cchar_from_tileno(n), 0xFFFFFFFFu);
    EXPECT_EQ(cchar_from_tileno(924), 0xFFFFFFFFu);

    uint32_t corridor = cchar_from_tileno(13);
    EXPECT_EQ(corridor, make_cell('#', 7, cell_bg_samebg, cell_ul_regular));
    uint32_t long_stair = cchar_from_tileno(32); // yellow + underline flag
    EXPECT_EQ(cell_underline(long_stair), cell_ul_underlined);
    EXPECT_EQ(cell_fg(long_stair), 11);
    // Explosions take the position's character and the kind's colour.
    uint32_t frosty_top_left = cchar_from_tileno(988);
    EXPECT_EQ(cell_char(frosty_top_left), static_cast<uint32_t>(explsyms[0].ch));
    // The mask with 15 leaves the colour number and drops flag bits such as the underline flag
    // stored with it.
    EXPECT_EQ(cell_fg(frosty_top_left), expltypes[6].color & 15);
    EXPECT_EQ(cell_underline(frosty_top_left), cell_ul_same);
    // Objects and monsters take their class symbol.
    zd_symdef sym{};
    // The expected symbol is taken from the same tables the code uses, so changing a class symbol
    // does not break the test.
    populate_obj_symdef(0, &sym);
    EXPECT_EQ(cell_char(cchar_from_tileno(tileseq_obj_off)), static_cast<uint32_t>(sym.ch));
    EXPECT_EQ(cell_underline(cchar_from_tileno(tileseq_obj_off)), cell_ul_same);
    populate_mon_symdef(0, &sym);
    EXPECT_EQ(cell_char(cchar_from_tileno(tileseq_mon_off)), static_cast<uint32_t>(sym.ch));
    EXPECT_NE(cell_underline(cchar_from_tileno(tileseq_mon_off)), cell_ul_same);
}

} // namespace

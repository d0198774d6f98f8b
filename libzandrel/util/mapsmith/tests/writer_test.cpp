// The compiled file's bytes: the stamp, the common data, the maze and room bodies, and the
// records with texts after them. Expected bytes are written out from the file layout.
#include "writer.h"

#include "compile_support.h"
#include "names.h"
#include "version_info.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace mapsmith {
namespace {

using bytes = std::vector<uint8_t>;

bytes cat(std::initializer_list<bytes> parts)
{
    bytes out;
    for (const bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

bytes zeros(size_t n) { return bytes(n, 0); }

// The version stamp's three words, little-endian.
bytes stamp()
{
    bytes out;
    for (uint32_t word : {version_incarnation, version_feature_set, version_entity_count})
        for (int i = 0; i < 4; i++)
            out.push_back(uint8_t(word >> (8 * i)));
    return out;
}

// Stamp, kind, nine lev_init bytes, flags and two empty messages.
bytes header(uint8_t kind, bytes init = zeros(9))
{
    // With the default init this comes to 28 bytes: 12 of stamp, 1 of kind, 9 of init, 4 of flags
    // and one zero length for each message.
    return cat({stamp(),
                {kind},
                init,
                zeros(4),
                {0, 0}});
}

bytes compile_one(const std::string &text)
{
    testing::compiled c = testing::compile_text(text);
    // These checks record a failure but do not stop, so a text that yields no level still reaches
    // the empty return and the caller's comparison fails as well.
    EXPECT_EQ(c.errors, 0) << c.messages;
    EXPECT_EQ(c.levels.names.size(), 1u) << c.messages;
    if (!c.levels.mazes.empty())
        return encode_level(c.levels.mazes[0]);
    if (!c.levels.rooms.empty())
        return encode_level(c.levels.rooms[0]);
    return {};
}

const std::string nomap_level = "MAZE: \"m\", ' '\nNOMAP\n";
// Fill, part count, the part's four size bytes and its one STONE square.
const bytes nomap_part = {0, 1, 1, 1, 1, 1, 0};

TEST(LevelWriter, NomapPartWithoutInitMapHasOneStoneSquare)
{
    // A part ends in 19 one-byte list counts, from the level regions to the engravings, so a part
    // with nothing in it closes with 19 zeros.
    EXPECT_EQ(compile_one(nomap_level), cat({header(2), nomap_part, zeros(19)}));
}

TEST(LevelWriter, NomapPartWithInitMapHasNoMapBytes)
{
    bytes init = {1, 0, 24, 0, 1, 0, 0, 0xff, 0}; // ROOM on STONE, smoothed, unlit, walled random
    // The part stops after its four size bytes: the 1 by 1 map is left out because the header's
    // first init byte is set.
    EXPECT_EQ(
        compile_one("MAZE: \"m\", ' '\nINIT_MAP: '.', ' ', true, false, unlit, random\nNOMAP\n"),
        cat({header(2, init), {0, 1, 1, 1, 1, 1}, zeros(19)}));
}

TEST(LevelWriter, MapRowsAreWrittenTopLeftFirst)
{
    // The second row is one character short of the first, so its missing square comes out as 0:
    // the 2 by 2 map reads 24, 2, then 1, 0.
    bytes file = compile_one("MAZE: \"m\", random\nGEOMETRY: right, bottom\nMAP\n.-\n|\nENDMAP\n");
    EXPECT_EQ(file, cat({header(2), {0xff, 1, 5, 5, 2, 2, 24, 2, 1, 0}, zeros(19)}));
}

TEST(LevelWriter, MonsterRecordIsThirtyTwoBytesAndItsTextsFollow)
{
    bytes plain = compile_one(nomap_level + "MONSTER: 'l', random, (1,2)\n");
    bytes named =
        compile_one(nomap_level + "MONSTER: 'l', random, (1,2), \"Bob\", m_feature \"x\"\n");
    // Fifteen lists, the traps last, come before the monsters, so 15 zeros and then a count of 1;
    // objects, golds and engravings leave the closing three zeros.
    bytes before = cat({header(2), nomap_part, zeros(15), {1}});
    bytes record = cat({{0, 0, 0, 0},
                        zeros(4),
                        {0, 0, 0, 0},
                        zeros(4),
                        {0xff, 0xff, 0xf4, 1, 2, 100, 'l', 0, 0xff, 0xff},
                        zeros(6)});
    EXPECT_EQ(plain, cat({before, record, zeros(3)}));
    // Offsets 0 and 8 hold the two text lengths, 3 for Bob and 1 for x; the characters follow the
    // 32 bytes in that same order.
    record[0] = 3;
    record[8] = 1;
    record[23] = 1; // appear: dungeon feature
    EXPECT_EQ(named, cat({before, record, {'B', 'o', 'b', 'x'}, zeros(3)}));
}

TEST(LevelWriter, ObjectAndGoldRecords)
{
    bytes file = compile_one(nomap_level +
                             "OBJECT[40%]: '%', \"corpse\", (1,1), cursed, \"newt\", -3, \"Ed\"\n"
                             "GOLD: random, (2,3)\n");
    diagnostics diag(stderr);
    auto id = static_cast<uint16_t>(get_object_id("corpse", '%', diag));
    ASSERT_NE(id, 0xffff);
    bytes object = cat({{2, 0, 0, 0},
                        zeros(4),
                        {64, 0, 0, 0},
                        {static_cast<uint8_t>(id & 0xff), static_cast<uint8_t>(id >> 8)},
                        {0xfd, 0xff, 1, 1, 40, '%', 0, 3},
                        zeros(2),
                        {'E', 'd'}});
    // The random amount is -1, hence four 0xff bytes; two zeros keep it at offset 4.
    bytes gold = {2, 3, 0, 0, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(file, cat({header(2), nomap_part, zeros(15), {0, 1}, object, {1}, gold, {0}}));
}

TEST(LevelWriter, EngravingWithEmptyTextIsTwentyFourBytes)
{
    bytes file = compile_one(nomap_level + "ENGRAVING: (1,1), dust, \"\"\n");
    bytes record = cat({{1, 1}, zeros(6), zeros(8), {1}, zeros(7)});
    EXPECT_EQ(file, cat({header(2), nomap_part, zeros(18), {1}, record}));
}

TEST(LevelWriter, LevelRegionRecordCarriesItsDestination)
{
    bytes file = compile_one(nomap_level + "PORTAL: levregion(1,2,3,4), levregion(), \"ab\"\n");
    // The empty levregion() comes out as 79,21,79,21. Five zeros after the type byte put the
    // length of the text at offset 16.
    bytes record = cat(
        {{1, 2, 3, 4, 79, 21, 79, 21, 1, 1, 2, 0}, zeros(4), {2, 0, 0, 0}, zeros(4), {'a', 'b'}});
    EXPECT_EQ(file, cat({header(2), nomap_part, {1}, record, zeros(18)}));
}

TEST(LevelWriter, RoomLevelBody)
{
    bytes file = compile_one("LEVEL: \"r\"\nRANDOM_MONSTERS: 'l'\n"
                             "ROOM: \"ordinary\", lit, (1,1), (left,top), (3,2)\nNAME: \"a\"\n"
                             "RANDOM_CORRIDORS\n");
    // Eleven empty lists end a room, doors first and engravings last; the name's length takes two
    // bytes here.
    bytes room = cat({{1, 0, 'a', 0, 0}, {1, 1, 3, 2, 1, 1, 0, 0, 1, 1}, zeros(11)});
    // RANDOM_CORRIDORS gives a single corridor entry whose first byte is -1 and whose other five
    // are 0.
    EXPECT_EQ(file, cat({header(1), {0, 1, 'l', 1}, room, {1, 0xff, 0, 0, 0, 0, 0}}));
}

TEST(LevelWriter, OutputPathDropsOneTrailingBlankOfThePrefix)
{
    EXPECT_EQ(output_path("out/", "castle"), "out/castle.lev");
    EXPECT_EQ(output_path("lev ", "castle"), "levcastle.lev");
    EXPECT_EQ(output_path("lev  ", "castle"), "lev castle.lev");
    EXPECT_EQ(output_path("", "castle"), "castle.lev");
}

} // namespace
} // namespace mapsmith

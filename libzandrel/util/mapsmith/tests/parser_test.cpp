// The level-description language: what each statement records, its checks and messages,
// and which levels are written.
#include "compile_support.h"

#include "names.h"
#include "terrain.h"

#include <gtest/gtest.h>

namespace mapsmith {
namespace {

using testing::compile_text;
using testing::compiled;
using testing::maze_with;

// A 5 x 3 room with walls, a door in the left wall and floor inside.
const std::string small_map = "-----\n+...|\n-----\n";

// Searches the whole diagnostics text for a part of a message, so a caller can leave out the file
// and line in front of it.
bool mentions(const compiled &c, const std::string &text)
{
    return c.messages.find(text) != std::string::npos;
}

// Runs many of the maze statements through one part, then reads the part back field by field. The
// numbers rest on small_map, which is 5 squares wide and 3 high.
TEST(LevelParser, MazePartRecordsItsStatements)
{
    compiled c = compile_text(maze_with(small_map, R"(
RANDOM_PLACES: (1,1), (3,1)
MONSTER[50%]: 'l', "newt", (1,1), "Newton", peaceful, asleep, law, m_object "boulder"
OBJECT: ')', "long sword", (2,1), blessed, "newt", 3, "Sting"
CONTAINER: '(', "chest", place[1]
OBJECT: random, random, contained
TRAP: "spiked pit", random
STAIR: levregion(1,2,3,4), (0,0,4,2), up
PORTAL: levregion(), levregion(), "astral"
TELEPORT_REGION: (1,1,3,1), (1,1,1,1), down
DOOR: locked, (0,1)
REGION: (1,1,3,1), lit, "shop", unfilled
ENGRAVING: (3,1), burn, ""
GOLD: 250, (1,1)
)"));
    ASSERT_EQ(c.errors, 0) << c.messages;
    ASSERT_EQ(c.levels.mazes.size(), 1u);
    const sp_lev::mazepart &part = c.levels.mazes[0].parts.at(0);
    // The value for "center", which maze_with writes in its GEOMETRY line.
    EXPECT_EQ(part.halign, 3);
    EXPECT_EQ(part.xsize, 5);
    EXPECT_EQ(part.ysize, 3);
    // Squares are stored row by row: index 5 is row 1 times width 5 plus column 0, the '+' in the
    // left wall.
    EXPECT_EQ(part.map.at(5), DOOR);
    ASSERT_EQ(part.rlocations.size(), 2u);
    EXPECT_EQ(part.rlocations[1].x, 3);

    const sp_lev::monster &mon = part.monsters.at(0);
    EXPECT_EQ(mon.chance, 50);
    EXPECT_EQ(mon.id, get_monster_id("newt", 'l'));
    // Without this check two failed lookups, both -1, would satisfy the comparison above.
    EXPECT_GE(mon.id, 0);
    EXPECT_EQ(mon.name, "Newton");
    EXPECT_EQ(mon.peaceful, 1);
    EXPECT_EQ(mon.asleep, 1);
    EXPECT_EQ(mon.align, sp_lev::align_lawful);
    EXPECT_EQ(mon.appear, sp_lev::appear_object);
    EXPECT_EQ(mon.appear_as, "boulder");

    // OBJECT and CONTAINER statements share one list in source order: the sword, the chest, then
    // the contained object.
    ASSERT_EQ(part.objects.size(), 3u);
    const sp_lev::object &sword = part.objects[0];
    EXPECT_GE(sword.id, 0);
    EXPECT_EQ(sword.curse_state, sp_lev::blessed);
    // Class 0 searches by name alone, as the species in an OBJECT statement is written without a
    // class.
    EXPECT_EQ(sword.corpsenm, get_monster_id("newt", 0));
    EXPECT_EQ(sword.spe, 3);
    EXPECT_EQ(sword.name, "Sting");
    EXPECT_EQ(part.objects[1].containment, sp_lev::is_container);
    // place[1] is kept as an encoded register index and not replaced by (3,1). The parser puts the
    // same code in x and y, so x alone is checked.
    EXPECT_EQ(part.objects[1].x, sp_lev::register_value(1));
    EXPECT_EQ(part.objects[2].containment, sp_lev::in_container);
    // The word "contained" stands where the coordinates would, and the position is then recorded
    // as random.
    EXPECT_EQ(part.objects[2].x, sp_lev::coord_random);
    EXPECT_EQ(part.objects[2].class_sym, sp_lev::class_random);
    EXPECT_EQ(part.objects[2].spe, sp_lev::spe_random);

    EXPECT_EQ(part.traps.at(0).type, 12);
    EXPECT_EQ(part.traps[0].x, sp_lev::coord_random);
    // STAIR, PORTAL and TELEPORT_REGION all add to this one list, so the indexes follow the order
    // of the statements.
    ASSERT_EQ(part.lregions.size(), 3u);
    EXPECT_EQ(part.lregions[0].rtype, sp_lev::lr_up_stairs);
    // The first region was written with levregion(...) and counts in level coordinates; the
    // second, a bare (0,0,4,2), is relative to the part.
    EXPECT_EQ(part.lregions[0].in_islev, 1);
    EXPECT_EQ(part.lregions[0].del_islev, 0);
    EXPECT_EQ(part.lregions[0].delarea.x2, 4);
    EXPECT_EQ(part.lregions[1].rtype, sp_lev::lr_portal);
    // An empty levregion() is stored as no_area, whose x1 is 79.
    EXPECT_EQ(part.lregions[1].inarea.x1, 79);
    EXPECT_EQ(part.lregions[1].rname, "astral");
    EXPECT_EQ(part.lregions[2].rtype, sp_lev::lr_down_teleport);
    EXPECT_EQ(part.doors.at(0).mask, sp_lev::door_locked);
    // One field carries both facts: "unfilled" adds an offset to the room type.
    EXPECT_EQ(part.regions.at(0).rtype, RTYPE_SHOP + sp_lev::region_unfilled_offset);
    EXPECT_EQ(part.engravings.at(0).etype, sp_lev::engrave_burn);
    EXPECT_EQ(part.golds.at(0).amount, 250);
}

// NAME, CHANCE, DOOR and SINK apply to the room declared last before them, so moving a line in
// this text changes which room is checked below.
TEST(LevelParser, RoomLevelRecordsRoomsAndCorridors)
{
    compiled c = compile_text(R"(LEVEL: "rooms"
FLAGS: noteleport, arboreal
ROOM: "ordinary", random, (1,2), (left, center), (5,4)
NAME: "hall"
DOOR: true, closed, north, 2
DOOR: random, random, random, random
SINK: (1,1)
ROOM: "temple", lit, random, random, random, false
CHANCE: 40
SUBROOM: "vault", unlit, (1,1), (2,2), "hall"
CORRIDOR: (0, south, random), (1, north, 0)
CORRIDOR: (1, east, 2), 3
)");
    ASSERT_EQ(c.errors, 0) << c.messages;
    ASSERT_EQ(c.levels.rooms.size(), 1u);
    const sp_lev::room_level &lev = c.levels.rooms[0];
    // The listed flags are combined as bits in one value.
    EXPECT_EQ(lev.common.flags, sp_lev::noteleport | sp_lev::arboreal);
    ASSERT_EQ(lev.rooms.size(), 3u);
    const sp_lev::room &hall = lev.rooms[0];
    EXPECT_EQ(hall.name, "hall");
    EXPECT_EQ(hall.x, 1);
    EXPECT_EQ(hall.y, 2);
    // "left" is 1 and "center" is 3, on the same scale for both axes.
    EXPECT_EQ(hall.xalign, 1);
    EXPECT_EQ(hall.yalign, 3);
    EXPECT_EQ(hall.w, 5);
    // The hall leaves out the last ROOM argument and counts as filled; the temple says false and
    // gets 0 further down.
    EXPECT_EQ(hall.filled, 1);
    ASSERT_EQ(hall.doors.size(), 2u);
    // The DOOR arguments run secret, state, wall, position, so "true, closed, north, 2" is a
    // secret closed door at position 2 of the north wall.
    EXPECT_EQ(hall.doors[0].wall, sp_lev::dir_north);
    EXPECT_EQ(hall.doors[0].pos, 2);
    EXPECT_EQ(hall.doors[0].secret, 1);
    EXPECT_EQ(hall.doors[0].mask, sp_lev::door_closed);
    EXPECT_EQ(hall.doors[1].wall, -1);
    EXPECT_EQ(hall.sinks.size(), 1u);
    EXPECT_EQ(lev.rooms[1].rtype, RTYPE_TEMPLE);
    EXPECT_EQ(lev.rooms[1].chance, 40);
    EXPECT_EQ(lev.rooms[1].filled, 0);
    // The parent is kept as the name that was written, not as a room index.
    EXPECT_EQ(lev.rooms[2].parent, "hall");
    // SUBROOM takes no alignment pair, and -1 is recorded instead.
    EXPECT_EQ(lev.rooms[2].xalign, -1);
    ASSERT_EQ(lev.corridors.size(), 2u);
    EXPECT_EQ(lev.corridors[0].src.door, -1);
    EXPECT_EQ(lev.corridors[0].dest.room, 1);
    // The second form, "(1, east, 2), 3", names no destination room. The room is then -1 and the
    // wall field carries the trailing number 3.
    EXPECT_EQ(lev.corridors[1].dest.room, -1);
    EXPECT_EQ(lev.corridors[1].dest.wall, 3);
}

TEST(LevelParser, RandomCorridorsIsTheOnlyCorridor)
{
    compiled c = compile_text("LEVEL: \"r\"\nROOM: \"ordinary\", random, random, random, random\n"
                              "RANDOM_CORRIDORS\n");
    ASSERT_EQ(c.levels.rooms.size(), 1u);
    ASSERT_EQ(c.levels.rooms[0].corridors.size(), 1u);
    // A source room of -1 marks the single entry that stands for random corridors.
    EXPECT_EQ(c.levels.rooms[0].corridors[0].src.room, -1);
}

TEST(LevelParser, ClassRegistersAreStoredLastWrittenFirst)
{
    // The monster list has eleven classes, one too many. The object list beside it is valid, yet
    // the whole level is withheld.
    compiled c = compile_text(
        maze_with(small_map, "RANDOM_OBJECTS: '!', '?', '+'\n"
                             "RANDOM_MONSTERS: 'a','b','c','d','e','f','h','i','j','k','l'\n"));
    ASSERT_EQ(c.levels.mazes.size(), 0u);
    EXPECT_EQ(c.errors, 1);
    EXPECT_TRUE(mentions(c, "Monster list too long!"));

    c = compile_text(maze_with(small_map, "RANDOM_OBJECTS: '!', '?', '+'\n"));
    ASSERT_EQ(c.levels.mazes.size(), 1u);
    // '!', '?', '+' come back reversed, so slot 0 holds the class written last. Sorting or
    // reversing this list would change which class a register index selects.
    EXPECT_EQ(c.levels.mazes[0].parts[0].robjects, (std::vector<int8_t>{'+', '?', '!'}));
}

// The text is a whole description, as some cases need a room level or a maze header of their own.
// The message may be any part of what is printed.
struct error_case {
    const char *name;
    std::string text;
    const char *message;
};

std::string repeated(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; i++)
        out += text;
    return out;
}

// An ordinary room for cases to append to. These strings and small_map must stay above the tables
// that use them, because objects in one file are initialised in the order they are defined.
const std::string room_head = "LEVEL: \"r\"\nROOM: \"ordinary\", random, random, random, random\n";
// A room with a special type, needed because CHANCE is refused on an ordinary room before its
// other checks can be seen.
const std::string typed_room = "LEVEL: \"r\"\nROOM: \"zoo\", random, random, random, random\n";

// Many values sit just past a limit. In small_map columns run 0 to 4 and rows 0 to 2, so (5,1) and
// a region ending at row 3 are off the map. The long message is 200 characters, a line feed and 60
// more: 261 against 256. Ten NOMAP parts exceed nine. The region (1,1,3,1) is 3 by 1, not a 2 by 2
// vault. A new case must parse to its end, as the test refuses a syntax error.
const error_case error_cases[] = {
    {"DotInName", "MAZE: \"a.b\", ' '\nNOMAP\n", "line 1 : Invalid dot ('.') in level name."},
    {"LongName", "MAZE: \"ninechars\", ' '\nNOMAP\n", "Level names limited to 8 characters."},
    {"SlashInName", "MAZE: \"../x\", ' '\nNOMAP\n", "Invalid path separator in level name."},
    {"BadForeground", "MAZE: \"m\", ' '\nINIT_MAP: 'x', ' ', true, true, lit, false\nNOMAP\n",
     "Invalid foreground type."},
    {"JoinedOnWall", "MAZE: \"m\", ' '\nINIT_MAP: '-', ' ', true, true, lit, false\nNOMAP\n",
     "Invalid foreground type for joined map."},
    {"JoinedPuddleWithIce",
     "MAZE: \"m\", ' '\nINIT_MAP: 'w', ' ', true, true, lit, random, true\nNOMAP\n",
     "Invalid foreground type for joined map."},
    {"LongMessage",
     "MAZE: \"m\", ' '\nMESSAGE: \"" + std::string(200, 'a') + "\"\nMESSAGE: \"" +
         std::string(60, 'b') + "\"\nNOMAP\n",
     "Message string too long (>256 characters)"},
    {"SecondRegisters", maze_with(small_map, "RANDOM_PLACES: (1,1)\nRANDOM_PLACES: (2,1)\n"),
     "Location registers already initialized!"},
    {"UnknownObjectClass", maze_with(small_map, "RANDOM_OBJECTS: 'Q'\n"), "Unknown char class!"},
    {"RegisterIndex", maze_with(small_map, "MONSTER: monster[10], random, (1,1)\n"),
     "Register Index overflow!"},
    {"NegativeRegister", maze_with(small_map, "OBJECT: random, random, place[-1]\n"),
     "Register Index overflow!"},
    {"AlignRegister", maze_with(small_map, "ALTAR: (1,1), align[3], altar\n"),
     "Register Index overflow!"},
    {"OffMap", maze_with(small_map, "FOUNTAIN: (5,1)\n"), "Coordinates out of map range!"},
    {"RegionOffMap", maze_with(small_map, "NON_DIGGABLE: (0,0,4,3)\n"), "Region out of map range!"},
    {"LevregionOffLevel", maze_with(small_map, "BRANCH: levregion(0,0,79,20), levregion()\n"),
     "Region out of level range!"},
    {"Percentile", maze_with(small_map, "TRAP[0%]: random, (1,1)\n"),
     "Expected percentile chance."},
    {"UnknownTrap", maze_with(small_map, "TRAP: \"pitfall\", (1,1)\n"), "Unknown trap type!"},
    {"DoorOffDoor", maze_with(small_map, "DOOR: open, (1,1)\n"), "Door decl doesn't match the map"},
    {"DrawbridgeWall", maze_with(small_map, "DRAWBRIDGE: (1,1), east, open\n"),
     "Wall needed for drawbridge (01, 01)"},
    {"DrawbridgeState", maze_with(small_map, "DRAWBRIDGE: (1,1), north, locked\n"),
     "A drawbridge can only be open or closed!"},
    {"RegionBackwards", maze_with(small_map, "REGION: (3,1,1,1), lit, \"ordinary\"\n"),
     "Region start > end!"},
    {"BigVault", maze_with(small_map, "REGION: (1,1,3,1), lit, \"vault\"\n"),
     "Vaults must be exactly 2x2!"},
    {"IrregularOnRock",
     maze_with(small_map, "REGION: (0,0,2,1), lit, \"ordinary\", filled, true\n"),
     "Rock in irregular room (00,00)?!"},
    {"MapTooWide", maze_with(std::string(77, '.') + "\n", ""), "Map too large! (max 76 x 21)"},
    {"TooManyParts", "MAZE: \"m\", ' '\n" + repeated("NOMAP\n", 10),
     "Too many map parts in level (more than 9)!"},
    {"RoomPosition", "LEVEL: \"r\"\nROOM: \"ordinary\", random, (0,3), random, random\n",
     "Room position should be between 1 & 5!"},
    {"SubroomPosition",
     room_head + "NAME: \"a\"\nSUBROOM: \"ordinary\", random, (-1,0), random, \"a\"\n",
     "Invalid subroom position !"},
    {"SecondName", room_head + "NAME: \"a\"\nNAME: \"b\"\n", "This room already has a name!"},
    {"ChanceTwice", typed_room + "CHANCE: 50\nCHANCE: 50\n",
     "This room already assigned a chance!"},
    {"ChanceOrdinary", room_head + "CHANCE: 50\n", "Only typed rooms can have a chance!"},
    {"ChanceHundred", typed_room + "CHANCE: 100\n", "The chance is supposed to be percentile."},
    {"DoorWallRandom", room_head + "DOOR: false, open, random, 3\n",
     "If the door wall is random, so must be its pos!"},
    {"WrongRoom", room_head + "CORRIDOR: (0, north, 1), (1, south, 1)\n", "Wrong room number!"},
    {"NoParent", room_head + "SUBROOM: \"ordinary\", random, random, random, \"nowhere\"\n",
     "Subroom error : parent room 'nowhere' not found!"},
    {"ByteRange", room_head + "DOOR: false, open, north, 300\n", "Number 300 out of range!"},
    {"UnknownMonsterClass", maze_with(small_map, "MONSTER: 'I', random, (1,1)\n"),
     "Unknown monster class!"},
};

TEST(LevelParser, CheckedErrorsAreReportedAndNoLevelIsWritten)
{
    for (const error_case &c : error_cases) {
        SCOPED_TRACE(c.name);
        compiled out = compile_text(c.text);
        EXPECT_TRUE(mentions(out, c.message)) << out.messages;
        // One bad value may set off more than one message, so only a minimum is set here; the
        // closing line below must then show the same count.
        EXPECT_GE(out.errors, 1);
        // A failed check does not end the parse: the rest of the text is still read, and only the
        // output is withheld.
        EXPECT_EQ(out.result, parse_result::done) << out.messages;
        EXPECT_TRUE(out.levels.names.empty());
        EXPECT_TRUE(mentions(out, "test.des : " + std::to_string(out.errors) +
                                      " errors detected. No output created!\n"));
    }
}

// 25 subrooms pass both the limit for one parent and the limit of 20 for the level, and each is
// reported with its own message.
TEST(LevelParser, TooManySubroomsForOneParent)
{
    compiled c =
        compile_text(room_head + "NAME: \"p\"\n" +
                     repeated("SUBROOM: \"ordinary\", random, random, random, \"p\"\n", 25));
    EXPECT_TRUE(mentions(c, "Subroom error: too many subrooms attached to parent room 'p'!"));
    EXPECT_TRUE(mentions(c, "Too many subrooms in level (more than 20)!"));
    EXPECT_TRUE(c.levels.names.empty());
}

// Holds only statements, unlike error_case; the test wraps them in a maze level with small_map.
struct warning_case {
    const char *name;
    std::string statements;
    const char *message;
};

// "newt" belongs to class 'l', so both random and 'd' fail to find it. In small_map (0,0) is a
// wall corner and (0,1) is the door, and the placement check warns about doors as well as rock.
const warning_case warning_cases[] = {
    {"RandomClassNewt", "MONSTER: random, \"newt\", (1,1)\n",
     "Invalid monster name!  Making random monster."},
    {"WrongClassNewt", "MONSTER: 'd', \"newt\", (1,1)\n",
     "Invalid monster name!  Making random monster."},
    {"UnknownObject", "OBJECT: ')', \"xyzzy spoon\", (1,1)\n",
     "Illegal object name!  Making random object."},
    {"UnknownRoomType", "REGION: (1,1,3,1), lit, \"pantry\"\n",
     "Unknown room type!  Making ordinary room..."},
    {"MonsterInWall", "MONSTER: 'l', \"newt\", (0,0)\n", "Monster placed in wall at (00,00)?!"},
    {"GoldOnDoor", "GOLD: 5, (0,1)\n", "Gold placed in wall at (00,01)?!"},
};

TEST(LevelParser, WarningsAreReportedAndTheLevelIsStillWritten)
{
    for (const warning_case &c : warning_cases) {
        SCOPED_TRACE(c.name);
        compiled out = compile_text(maze_with(small_map, c.statements));
        EXPECT_TRUE(mentions(out, std::string("WARNING : ") + c.message)) << out.messages;
        // Warnings are not counted as errors, which is why the level is still written.
        EXPECT_EQ(out.errors, 0);
        EXPECT_EQ(out.levels.names.size(), 1u);
    }
}

TEST(LevelParser, ObjectNamesAndSpeciesAreLookedUp)
{
    compiled c = compile_text(maze_with(small_map,
                                        "OBJECT: random, \"long sword\", (1,1)\n"
                                        "OBJECT: '%', \"corpse\", (1,1), \"no such beast\", 0\n"));
    ASSERT_EQ(c.levels.mazes.size(), 1u) << c.messages;
    // The unknown species is accepted without a message. It shows only in the recorded value,
    // corpsenm_unknown.
    EXPECT_EQ(c.messages, "");
    const auto &objects = c.levels.mazes[0].parts[0].objects;
    // An object is found by name even when its class is random, whereas a monster named under a
    // random class gets a warning.
    EXPECT_GE(objects[0].id, 0);
    EXPECT_EQ(objects[1].corpsenm, sp_lev::corpsenm_unknown);
    // The first row of that name, unless a class narrows the search.
    EXPECT_EQ(get_monster_id("werejackal", 0), 12);
    EXPECT_EQ(get_monster_id("werejackal", '@'), 305);
    EXPECT_EQ(get_monster_id("newt", 'l'), 64);
    // A class narrows the search strictly: with the wrong one the name is not found, and there is
    // no second try by name alone.
    EXPECT_EQ(get_monster_id("newt", 'Z'), -1);
}

TEST(LevelParser, RegionWarningsNeedTheWarningOption)
{
    // A region well inside the map that covers wall squares.
    std::string map = "-------\n|.....|\n|.---.|\n|.....|\n-------\n";
    // The first region lies on the three inner wall squares of row 2. The second is the single
    // floor square (2,1), whose neighbours (1,1) and (3,1) are floor too, so its edge is not rock.
    std::string text = maze_with(
        map, "REGION: (2,2,4,2), lit, \"ordinary\"\nREGION: (2,1,2,1), lit, \"ordinary\"\n");
    // want_warnings is 0 by default, and the same text then prints no warning at all.
    EXPECT_FALSE(mentions(compile_text(text), "WARNING"));
    compiled warned = compile_text(text, 1);
    EXPECT_TRUE(mentions(warned, "WARNING : Rock in room (02,02,04,02)?!"));
    EXPECT_TRUE(mentions(warned, "WARNING : NonRock edge in room (02,01,02,01)?!"));
    EXPECT_EQ(warned.errors, 0);
}

TEST(LevelParser, NonPasswallKeepsThirtyOne)
{
    // 32 statements are one more than the 31 that fit, giving exactly one error. The regions are
    // identical, so repeats count separately.
    compiled c = compile_text(maze_with(small_map, repeated("NON_PASSWALL: (0,0,1,1)\n", 32)));
    EXPECT_EQ(c.errors, 1);
    EXPECT_TRUE(mentions(c, "Too many passwalls in mazepart!"));
}

TEST(LevelParser, MessagesJoinWithLineFeeds)
{
    compiled c =
        compile_text("MAZE: \"m\", ' '\nMESSAGE: \"a\"\nMESSAGE: \"b\"\nHALLUMSG: \"c\"\nNOMAP\n");
    ASSERT_EQ(c.levels.mazes.size(), 1u);
    // The line feed stands only between messages, not after the last. HALLUMSG text is collected
    // apart from it.
    EXPECT_EQ(c.levels.mazes[0].common.message, "a\nb");
    EXPECT_EQ(c.levels.mazes[0].common.hallumsg, "c");
}

// With no map block, coordinates are measured against the level, so (78,20) is accepted. DOOR at
// (5,5) has no map square to match and WALLIFY has nothing to change; neither raises an error.
TEST(LevelParser, NomapPartRangesOverTheLevelAndHasNoSquares)
{
    compiled c =
        compile_text("MAZE: \"m\", random\nNOMAP\nFOUNTAIN: (78,20)\nDOOR: open, (5,5)\nWALLIFY\n");
    ASSERT_EQ(c.levels.mazes.size(), 1u) << c.messages;
    const sp_lev::mazepart &part = c.levels.mazes[0].parts[0];
    EXPECT_EQ(part.xsize, 1);
    // The part still records a size of 1 and a single STONE square, not an empty map.
    EXPECT_EQ(part.map, std::vector<int8_t>{STONE});
    // The word random in place of the filling character is stored as -1.
    EXPECT_EQ(c.levels.mazes[0].filling, -1);
}

TEST(LevelParser, InitMapLevelsSkipTheCoordinateRangeCheck)
{
    // The second part's map is only two squares wide, yet (40,10) is accepted: INIT_MAP turns off
    // the range check for literal coordinates in all parts of the level.
    compiled c = compile_text(
        "MAZE: \"m\", ' '\nINIT_MAP: '.', ' ', true, true, random, random\n"
        "NOMAP\nMONSTER: 'l', \"newt\", (70,19)\nGEOMETRY: left, top\nMAP\n..\nENDMAP\n"
        "OBJECT: random, random, (40,10)\n");
    ASSERT_EQ(c.errors, 0) << c.messages;
    const sp_lev::lev_init &init = c.levels.mazes.at(0).common.init;
    EXPECT_EQ(init.init_present, 1);
    EXPECT_EQ(init.fg, ROOM);
    // The last two INIT_MAP arguments, lit and walled, are both random here and both become -1.
    EXPECT_EQ(init.lit, -1);
    EXPECT_EQ(init.walled, -1);
}

TEST(LevelParser, AnErrorSuppressesEveryLaterLevelOfTheInput)
{
    // "first" is complete before the dot in "bad." is reported, so it is written. "third" is valid
    // in itself but is withheld, because the error count is not reset between levels.
    compiled c = compile_text("MAZE: \"first\", ' '\nNOMAP\nMAZE: \"bad.\", ' '\nNOMAP\n"
                              "MAZE: \"third\", ' '\nNOMAP\n");
    EXPECT_EQ(c.levels.names, std::vector<std::string>{"first"});
    EXPECT_EQ(c.errors, 1);
}

TEST(LevelParser, SyntaxErrorEndsTheParseAtTheCurrentLine)
{
    compiled c = compile_text("MAZE: \"first\", ' '\nNOMAP\n\nMAZE: \"second\" ' '\n");
    EXPECT_EQ(c.result, parse_result::syntax_error);
    EXPECT_EQ(c.levels.names, std::vector<std::string>{"first"});
    EXPECT_TRUE(mentions(c, "test.des: line 4 : syntax error\n")) << c.messages;
}

TEST(LevelParser, CapitalisedErrorsPointAtTheColonLine)
{
    compiled c = compile_text(maze_with(small_map, "FOUNTAIN\n:\n(9,9)\n"));
    // MAZE, GEOMETRY and the map block take lines 1 to 7; the colon is on line 9.
    EXPECT_TRUE(mentions(c, "test.des: line 9 : Coordinates out of map range!")) << c.messages;
}

TEST(LevelParser, TheTwentySixthErrorEndsTheRun)
{
    // Each statement gives one error. The 26th ends the run by an exception that compile_text
    // catches, so the last four are not reported and the count can still be read.
    compiled c = compile_text(maze_with(small_map, repeated("FOUNTAIN: (9,9)\n", 30)));
    EXPECT_TRUE(c.stopped);
    EXPECT_EQ(c.errors, 26);
    EXPECT_TRUE(mentions(c, "Too many errors, good bye!\n"));
}

} // namespace
} // namespace mapsmith

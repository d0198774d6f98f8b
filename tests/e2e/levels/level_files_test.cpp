// The level descriptions of the game: every file compiles with the real mapsmith without a
// warning into exactly the levels the dungeon names, and the compiled levels hold what the
// engine's code relies on (stairs, Medusa's room, the castle's drawbridge and wishing chest,
// the treasury's morgue, the calendar's doors, the towns' temples and shops).
#include "compiled_level.h"
#include "level_table.h"
#include "mapsmith_run.h"

#include "objclass.h"
#include "permonst.h"
#include "terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace level_test {
namespace {

// One compiler run over every description, shared by the tests of this file.
class LevelFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        build_ = std::make_unique<level_build>();
        std::vector<std::string> sources;
        for (const level_file &f : level_files)
            sources.push_back(f.source);
        compiled_ = build_->compile(sources);
    }
    static void TearDownTestSuite() { build_.reset(); }

    void SetUp() override { ASSERT_EQ(compiled_.status, 0) << compiled_.err; }

    static sp_lev::maze_level level(const std::string &name)
    {
        return load_maze_level(build_->output(name));
    }

    static std::unique_ptr<level_build> build_;
    static compile_run compiled_;
};

std::unique_ptr<level_build> LevelFiles::build_;
compile_run LevelFiles::compiled_;

TEST_F(LevelFiles, EveryDescriptionCompilesCleanlyIntoItsLevels)
{
    std::vector<std::string> listed, expected;
    for (const level_file &f : level_files) {
        listed.push_back(f.source);
        for (const std::string &name : f.levels)
            expected.push_back(name + ".lev");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(level_sources(), listed) << "a description file is missing from the table";
    EXPECT_EQ(compiled_.err, "") << "warnings or errors";
    EXPECT_EQ(build_->outputs(), expected);
}

// What a level provides for coming and going: stairs at a square or in an area, and the
// area of its branch (portal or stairs of another dungeon).
struct ways {
    bool up = false, down = false, branch = false;
};

ways ways_of(const sp_lev::maze_level &level)
{
    ways w;
    for (const sp_lev::mazepart &p : level.parts) {
        for (const sp_lev::stair &s : p.stairs)
            (s.up ? w.up : w.down) = true;
        for (const sp_lev::lev_region &lr : p.lregions) {
            w.up |= lr.rtype == sp_lev::lr_up_stairs;
            w.down |= lr.rtype == sp_lev::lr_down_stairs;
            w.branch |= lr.rtype == sp_lev::lr_branch;
        }
    }
    return w;
}

struct ways_case {
    const char *level;
    ways needed;
};

// The ends of each dungeon lack the stairs that would lead out of it; the treasury and the
// calendar are reached only by their portal, which their branch area places.
const ways_case ways_cases[] = {
    {"oracle", {.up = true, .down = true}},    {"bigroom", {.up = true, .down = true}},
    {"medusa-1", {.up = true, .down = true}},  {"medusa-2", {.up = true, .down = true}},
    {"castle", {.up = true}},                  {"minefill", {.up = true, .down = true}},
    {"minetn-1", {.up = true, .down = true}},  {"minetn-2", {.up = true, .down = true}},
    {"minetn-3", {.up = true, .down = true}},  {"minend-1", {.up = true}},
    {"minend-2", {.up = true}},                {"knox", {.branch = true}},
    {"advcal", {.branch = true}},
};

TEST_F(LevelFiles, EveryLevelHasItsWaysInAndOut)
{
    for (const ways_case &c : ways_cases) {
        SCOPED_TRACE(c.level);
        ways w = ways_of(level(c.level));
        EXPECT_EQ(w.up, c.needed.up);
        EXPECT_EQ(w.down, c.needed.down);
        EXPECT_EQ(w.branch, c.needed.branch);
    }
}

// A region becomes one of the level's rooms when it is typed, declared unfilled or irregular.
bool makes_room(const sp_lev::region &r) { return r.rtype != RTYPE_ORDINARY || r.rirreg; }

int room_type(const sp_lev::region &r) { return r.rtype % sp_lev::region_unfilled_offset; }

bool has_monster(const sp_lev::maze_level &level, int species)
{
    for (const sp_lev::mazepart &p : level.parts)
        for (const sp_lev::monster &m : p.monsters)
            if (m.id == species)
                return true;
    return false;
}

std::vector<sp_lev::region> regions_of(const sp_lev::maze_level &level)
{
    std::vector<sp_lev::region> all;
    for (const sp_lev::mazepart &p : level.parts)
        all.insert(all.end(), p.regions.begin(), p.regions.end());
    return all;
}

TEST_F(LevelFiles, MedusaLivesOnALevelWithARoom)
{
    for (const char *name : {"medusa-1", "medusa-2"}) {
        SCOPED_TRACE(name);
        sp_lev::maze_level l = level(name);
        std::vector<sp_lev::region> regions = regions_of(l);
        EXPECT_TRUE(std::any_of(regions.begin(), regions.end(), makes_room));
        EXPECT_TRUE(has_monster(l, PM_MEDUSA));
    }
}

TEST_F(LevelFiles, CastleHasADrawbridgeAndAWishingChest)
{
    sp_lev::maze_level l = level("castle");
    size_t drawbridges = 0;
    bool wishing_in_chest = false;
    for (const sp_lev::mazepart &p : l.parts) {
        drawbridges += p.drawbridges.size();
        int container = -1;
        for (const sp_lev::object &o : p.objects) {
            if (o.containment == sp_lev::is_container)
                container = o.id;
            else if (o.containment == sp_lev::in_container && o.id == WAN_WISHING)
                wishing_in_chest |= container == CHEST;
        }
    }
    EXPECT_EQ(drawbridges, 1u);
    EXPECT_TRUE(wishing_in_chest);
}

TEST_F(LevelFiles, TreasuryHasAMorgueAndCroesus)
{
    sp_lev::maze_level l = level("knox");
    std::vector<sp_lev::region> regions = regions_of(l);
    EXPECT_TRUE(std::any_of(regions.begin(), regions.end(), [](const sp_lev::region &r) {
        return room_type(r) == RTYPE_MORGUE;
    }));
    EXPECT_TRUE(has_monster(l, PM_CROESUS));
}

// The calendar's doors are found column by column over the whole level; each has a floor
// square above and below it for its number and its gift.
TEST_F(LevelFiles, CalendarHasTwentyFourDoorsWithRoomOnBothSides)
{
    sp_lev::maze_level l = level("advcal");
    ASSERT_EQ(l.parts.size(), 1u);
    const sp_lev::mazepart &p = l.parts.front();
    int doors = 0;
    for (int x = 0; x < p.xsize; x++) {
        for (int y = 0; y < p.ysize; y++) {
            if (part_terrain(p, x, y) != DOOR)
                continue;
            doors++;
            SCOPED_TRACE("door at " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(part_terrain(p, x, y - 1), ROOM);
            EXPECT_EQ(part_terrain(p, x, y + 1), ROOM);
        }
    }
    EXPECT_EQ(doors, 24);
}

bool inside(const sp_lev::region &r, int x, int y, int margin)
{
    return x >= r.x1 - margin && x <= r.x2 + margin && y >= r.y1 - margin && y <= r.y2 + margin;
}

// A shop is stocked from its one door, and a temple's priest needs its altar inside.
TEST_F(LevelFiles, TownShopsHaveOneDoorAndTemplesAnAltar)
{
    for (const char *name : {"minetn-1", "minetn-2", "minetn-3"}) {
        SCOPED_TRACE(name);
        sp_lev::maze_level l = level(name);
        int shops = 0, temples = 0;
        for (const sp_lev::mazepart &p : l.parts) {
            for (const sp_lev::region &r : p.regions) {
                if (room_type(r) >= RTYPE_SHOP) {
                    shops++;
                    EXPECT_EQ(std::count_if(p.doors.begin(), p.doors.end(),
                                            [&](const sp_lev::door &d) {
                                                return inside(r, d.x, d.y, 1);
                                            }),
                              1)
                        << "shop at " << int(r.x1) << "," << int(r.y1);
                } else if (room_type(r) == RTYPE_TEMPLE) {
                    temples++;
                    EXPECT_TRUE(std::any_of(p.altars.begin(), p.altars.end(),
                                            [&](const sp_lev::altar &a) {
                                                return inside(r, a.x, a.y, 0);
                                            }));
                }
            }
        }
        EXPECT_GE(shops, 2);
        EXPECT_EQ(temples, 1);
    }
}

} // namespace
} // namespace level_test

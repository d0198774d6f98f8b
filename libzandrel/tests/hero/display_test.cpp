// The display: what the client may learn from a cell, brandings, warnings, the flush rules,
// the dump picture, map memory on fixture levels, wall joining, and the cells a scripted game
// receives after each command and for every species beside the hero.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "beside_hero.h"
#include "debugcmd.h"
#include "display.h"
#include "drawing.h"
#include "level.h"
#include "makemon.h"
#include "map_fixture.h"
#include "mon_death.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "script_client.h"
#include "terrain_query.h"
#include "trap.h"
#include "zandrel.h"

namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Display : public map_fixture {
protected:
    const zd_dbuf_entry &cell(int x, int y)
    {
        recorded_flushes().clear();
        flush_screen_nopos();
        return recorded_flushes().back().cells[y][x];
    }

    // Lays o, made an object of type otyp, alone on (x, y); the test takes it off again.
    void lay(obj &o, int otyp, int x, int y)
    {
        o = zeroobj;
        o.otyp = int16_t(otyp);
        o.ox = xchar(x);
        o.oy = xchar(y);
        o.where = OBJ_FLOOR;
        lev_->objects[x][y] = &o;
    }

    // The hero under water amid a 3 x 3 pool in a lit room, with the water view drawn.
    void hero_under_water()
    {
        room(10, 5, 20, 10, true);
        for (int x = 14; x <= 16; x++)
            for (int y = 6; y <= 8; y++)
                put(x, y, POOL);
        u.uinwater = 1;
        hero_at(15, 7);
        under_water(1);
    }
};

TEST_F(Display, UnidentifiedLookAlikesShareTheirAppearance)
{
    EXPECT_EQ(obfuscate_object(0), 0);
    EXPECT_EQ(obfuscate_object(MAGIC_LAMP + 1), obfuscate_object(OIL_LAMP + 1));
    EXPECT_EQ(obfuscate_object(SAPPHIRE + 1), obfuscate_object(WORTHLESS_BLUE_GLASS + 1));
    EXPECT_EQ(obfuscate_object(LOADSTONE + 1), obfuscate_object(FLINT + 1));
    objects[MAGIC_LAMP].oc_name_known = 1;
    EXPECT_NE(obfuscate_object(MAGIC_LAMP + 1), obfuscate_object(OIL_LAMP + 1));
    EXPECT_EQ(obfuscate_object(MAGIC_LAMP + 1), 1 + objects[MAGIC_LAMP].oc_descr_idx);
}

TEST_F(Display, CellsNeverCarryTheTypeOfAnUnidentifiedObject)
{
    room(10, 5, 20, 10, true);
    obj lamp;
    lay(lamp, MAGIC_LAMP, 12, 6);
    hero_at(15, 7);
    EXPECT_EQ(lev_->locations[12][6].mem_obj, MAGIC_LAMP + 1);  // the memory is the engine's
    EXPECT_EQ(cell(12, 6).obj, obfuscate_object(OIL_LAMP + 1));
    // Learned while the lamp is shown: the next flush shows its own look, as a reload would.
    objects[MAGIC_LAMP].oc_name_known = 1;
    EXPECT_EQ(cell(12, 6).obj, obfuscate_object(MAGIC_LAMP + 1));
    EXPECT_EQ(square_unlike_redraw(), "");
    lev_->objects[12][6] = nullptr;
}

TEST_F(Display, FreshBufferIsAllZero)
{
    const zd_dbuf_entry zero{};
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++)
            ASSERT_EQ(std::memcmp(&cell(x, y), &zero, sizeof zero), 0);
    EXPECT_EQ(recorded_flushes().back().ux, -1);
}

TEST_F(Display, FlushWhileDisabledSendsNothing)
{
    flush_screen_disable();
    flush_screen();
    EXPECT_TRUE(recorded_flushes().empty());
    EXPECT_TRUE(client.calls_to(slot::update_status).empty());
    flush_screen_nopos();
    EXPECT_EQ(recorded_flushes().size(), 1u);
    flush_screen_enable();
}

TEST_F(Display, BrandingsFollowMemoryAndLight)
{
    room(10, 5, 20, 10, false);
    hero_at(15, 7);
    rm &door = lev_->locations[16][7];
    door.mem_door_l = door.mem_door_t = 1;
    door.flags = 0x08;  // locked, not trapped
    door.mem_stepped = 1;
    viz_array[7][16] |= TEMP_LIT;
    EXPECT_EQ(dbuf_branding(lev_, 16, 7), BRANDING_STEPPED | BRANDING_LOCKED |
                                              BRANDING_UNTRAPPED | BRANDING_SEEN |
                                              BRANDING_TEMP_LIT);
    door.waslit = 1;  // remembered lit: never lit by a lamp as well
    EXPECT_EQ(dbuf_branding(lev_, 16, 7) & (BRANDING_LIT | BRANDING_TEMP_LIT), BRANDING_LIT);
}

TEST_F(Display, WarningShowsTheLevelOfTheThreat)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    monst m{};
    m.data = &mons[PM_FLOATING_EYE];
    m.mx = 18;
    m.my = 7;
    for (const auto &[mlevel, shown] : {std::pair{20, 419}, {3, 414}, {9, 416}}) {
        m.m_lev = uint8_t(mlevel);
        display_warning(&m);
        EXPECT_EQ(cell(18, 7).mon, shown);
        EXPECT_EQ(cell(18, 7).monflags, MON_WARNING);
    }
}

TEST_F(Display, DumpShowsTheMarkerOverAMonster)
{
    dbuf_set(3, 2, S_room, 0, 0, 0, true, PM_FLOATING_EYE + 1, 0, 0, 0);
    dbuf_set(4, 2, S_room, 0, 0, 0, false, PM_FLOATING_EYE + 1, 0, 0, 0);
    dbuf_set(5, 2, S_room, 0, 0, 0, false, 0, 0, 0, 0);
    FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    dump_screen(file);
    std::rewind(file);
    char line[96];
    std::string rows[3];
    for (std::string &row : rows) {
        ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
        row = line;
    }
    std::fclose(file);
    EXPECT_EQ(rows[2].size(), 80u);
    EXPECT_EQ(rows[2].substr(3, 3), "Ie.");
}

TEST_F(Display, PoolsHideObjectsFromMemory)
{
    room(10, 5, 20, 10, true);
    put(12, 6, POOL);
    obj rock = zeroobj;
    rock.otyp = ROCK;
    rock.ox = 12;
    rock.oy = 6;
    lev_->objects[12][6] = &rock;
    hero_at(15, 7);
    EXPECT_EQ(lev_->locations[12][6].mem_obj, 0);
    EXPECT_EQ(lev_->locations[12][6].mem_bg, S_pool);
    lev_->objects[12][6] = nullptr;
}

TEST_F(Display, LevelWithoutMemoryShowsWhatIsSeenAndForgetsIt)
{
    room(10, 5, 20, 10, true);
    lev_->flags.hero_memory = 0;
    hero_at(15, 7);
    EXPECT_EQ(cell(18, 8).bg, S_room);  // what is shown now still reaches the buffer
    EXPECT_EQ(lev_->locations[18][8].mem_bg, 0);
    u.uintrinsic[BLINDED] = 5;
    vision_recalc(0);
    EXPECT_EQ(cell(18, 8).bg, 0) << "out of sight the cell reverts to the empty memory";
}

// Each shape's mode comes from which of its neighbours are solid; the map's edge counts as
// solid. The squares around the wall are rock but for those a case opens.
TEST_F(Display, WallShapesTakeTheirModeFromTheSolidNeighbours)
{
    using shape = std::function<int(int, int)>;
    const shape vwall = [this](int x, int y) { return set_wall(lev_, x, y, false); };
    const shape hwall = [this](int x, int y) { return set_wall(lev_, x, y, true); };
    const shape tlcorn = [this](int x, int y) {
        return set_corn(lev_, x - 1, y - 1, x, y - 1, x - 1, y, x + 1, y + 1);
    };
    const shape tuwall = [this](int x, int y) {
        return set_twall(lev_, x, y + 1, x + 1, y - 1, x - 1, y - 1);
    };
    const shape crwall = [this](int x, int y) { return set_crosswall(lev_, x, y); };
    struct offset {
        int dx, dy;
    };
    const struct {
        const char *what;
        const shape &mode;
        int x;
        std::vector<offset> open;
        int expected;
    } cases[] = {
        {"vertical, floor right", vwall, 20, {{1, 0}}, 1},
        {"vertical, floor left", vwall, 20, {{-1, 0}}, 2},
        {"vertical, floor both sides", vwall, 20, {{-1, 0}, {1, 0}}, 0},
        {"vertical, in rock", vwall, 20, {}, 0},
        {"vertical at the map's edge", vwall, 0, {{1, 0}}, 1},
        {"horizontal, floor below", hwall, 20, {{0, 1}}, 1},
        {"horizontal, floor above", hwall, 20, {{0, -1}}, 2},
        {"corner, inside solid", tlcorn, 20, {{-1, -1}}, 2},
        {"corner, only inside open", tlcorn, 20, {{1, 1}}, 1},
        {"corner, inside and one outside open", tlcorn, 20, {{1, 1}, {0, -1}}, 0},
        {"T, none solid", tuwall, 20, {{0, 1}, {1, -1}, {-1, -1}}, 0},
        {"T, the first solid", tuwall, 20, {{1, -1}, {-1, -1}}, 1},
        {"T, the third solid", tuwall, 20, {{0, 1}, {1, -1}}, 3},
        {"T, two solid", tuwall, 20, {{0, 1}}, 0},
        {"cross, none solid", crwall, 20, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0},
        {"cross, top left solid", crwall, 20, {{1, -1}, {1, 1}, {-1, 1}}, 1},
        {"cross, bottom left solid", crwall, 20, {{-1, -1}, {1, -1}, {1, 1}}, 4},
        {"cross, top left and bottom right solid", crwall, 20, {{1, -1}, {-1, 1}}, 5},
        {"cross, top right and bottom left solid", crwall, 20, {{-1, -1}, {1, 1}}, 6},
        {"cross, the top two solid", crwall, 20, {{1, 1}, {-1, 1}}, 0},
    };
    constexpr int y = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int x = std::max(c.x - 1, 0); x <= c.x + 1; x++)
            for (int dy = -1; dy <= 1; dy++)
                put(x, y + dy, STONE);
        for (const offset &o : c.open)
            put(c.x + o.dx, y + o.dy, ROOM);
        EXPECT_EQ(c.mode(c.x, y), c.expected);
    }
}

TEST_F(Display, RoomCornerJoinsOnlyWhenSeenFromInside)
{
    room(10, 5, 20, 10, true);
    set_wall_state(lev_);
    rm &corner = lev_->locations[9][4];
    EXPECT_EQ(corner.flags & 7, 1u);
    EXPECT_EQ(wall_angle(lev_, 9, 4), S_stone);  // never seen
    corner.seenv = 0x04;  // from outside, up and left
    EXPECT_EQ(wall_angle(lev_, 9, 4), S_stone);
    corner.seenv |= 0x10;
    EXPECT_EQ(wall_angle(lev_, 9, 4), S_tlcorn);
}

TEST_F(Display, WallBetweenTwoRoomsShowsFromEitherSide)
{
    room(10, 5, 20, 10, true);
    room(22, 5, 30, 10, true);
    for (int y = 4; y <= 11; y++)
        put(21, y, y == 4 ? TDWALL : y == 11 ? TUWALL : VWALL);
    set_wall_state(lev_);
    rm &wall = lev_->locations[21][7];
    EXPECT_EQ(wall.flags & 7, 0u);
    for (uint8_t side : {uint8_t(0x08), uint8_t(0x80)}) {
        wall.seenv = side;
        EXPECT_EQ(wall_angle(lev_, 21, 7), S_vwall);
    }
    // The T wall on top, seen only from behind (above), stays rock.
    rm &tee = lev_->locations[21][4];
    tee.flags = (tee.flags & ~7u) | 2;
    tee.seenv = 0x40;
    EXPECT_EQ(wall_angle(lev_, 21, 4), S_stone);
}

TEST_F(Display, AClosedSecretDoorShowsAsAPlainWall)
{
    room(10, 5, 20, 10, true);
    rm &door = lev_->locations[21][7];
    door.typ = SDOOR;
    door.flags = D_CLOSED;  // the door state, where a wall would keep its mode
    door.horizontal = 0;
    door.seenv = 0x08;
    EXPECT_EQ(wall_angle(lev_, 21, 7), S_vwall);
    EXPECT_EQ(trouble_log().find("wall_angle"), std::string::npos);
}

// A loaded wall is refused above its highest mode: every mode up to it must draw, seen from
// any directions, without a report.
TEST_F(Display, EveryWallDrawsEachModeUpToItsHighest)
{
    rm &wall = lev_->locations[21][7];
    for (schar typ = VWALL; typ <= TRWALL; typ++) {
        ASSERT_GE(highest_wall_mode(typ), 2) << int(typ);
        wall.typ = typ;
        for (int mode = 0; mode <= highest_wall_mode(typ); mode++)
            for (int seen = 1; seen <= 0xFF; seen++) {
                wall.flags = unsigned(mode);
                wall.seenv = uint8_t(seen);
                wall_angle(lev_, 21, 7);
            }
    }
    EXPECT_EQ(highest_wall_mode(SDOOR), -1);
    EXPECT_EQ(highest_wall_mode(DBWALL), -1);
    EXPECT_EQ(trouble_log().find("wall_angle"), std::string::npos) << trouble_log();
}

// A reload draws only the engulfed view; what is learned meanwhile waits in the memory.
TEST_F(Display, WhatIsMappedWhileEngulfedStaysOffTheView)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    u.uswallow = 1;
    vision_recalc(2);
    swallowed(1);
    trap pit{};
    pit.tx = 12;
    pit.ty = 6;
    pit.ttyp = PIT;
    map_trap(&pit, true, false);
    obj rock = zeroobj;
    rock.otyp = ROCK;
    rock.ox = 13;
    rock.oy = 6;
    map_object(&rock, true, false);
    magic_map_background(18, 9, true);
    map_invisible(11, 9);
    feel_location(14, 7);  // as closing a door beside the engulfer does
    EXPECT_EQ(lev_->locations[12][6].mem_trap, PIT);
    EXPECT_EQ(lev_->locations[13][6].mem_obj, ROCK + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uswallow = 0;
}

// A load starts from no vision at all; the view under water must still be the one play drew.
TEST_F(Display, TheViewUnderWaterIsDrawnAgainAsItWasAfterALoad)
{
    hero_under_water();
    flush_screen_nopos();
    const auto played = recorded_flushes().back().cells;
    ASSERT_TRUE(played[6][14].visible);
    vision_reset();
    doredraw();
    flush_screen_nopos();
    EXPECT_EQ(std::memcmp(&played, &recorded_flushes().back().cells, sizeof played), 0);
    u.uinwater = 0;
}

// Going blind under water leaves only the hero's square of the water view, as it is drawn
// after a load.
TEST_F(Display, BlindnessUnderWaterBlanksTheWaterAround)
{
    hero_under_water();
    u.uintrinsic[BLINDED] = 50;
    vision_recalc(0);
    EXPECT_EQ(cell(14, 6).bg, 0);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uintrinsic[BLINDED] = 0;
    u.uinwater = 0;
}

// The whole-level map shows true looks to a hallucinating hero; a redraw keeps the statue's
// remembered species rather than dreaming a new one over it.
TEST_F(Display, AMappedStatueKeepsItsSpeciesWhenRedrawnWhileHallucinating)
{
    room(10, 5, 20, 10, true);
    put(17, 7, CORR);  // mapping passes over room floor
    obj statue;
    lay(statue, STATUE, 17, 7);
    statue.corpsenm = PM_JACKAL;
    u.uintrinsic[HALLUC] = 50;
    hero_at(15, 7);
    wiz_map(nullptr);
    ASSERT_EQ(lev_->locations[17][7].mem_obj_mn, PM_JACKAL + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uintrinsic[HALLUC] = 0;
    lev_->objects[17][7] = nullptr;
}

// A blind, levitating hero feeling a square reaches only its top: the object remembered on
// the floor stays remembered and drawn, as a redraw draws it.
TEST_F(Display, FeelingFromAboveKeepsTheRememberedFloorDrawn)
{
    room(10, 5, 20, 10, true);
    obj rock;
    lay(rock, ROCK, 16, 7);
    hero_at(15, 7);
    ASSERT_EQ(lev_->locations[16][7].mem_obj, ROCK + 1);
    u.uintrinsic[BLINDED] = 50;
    u.uintrinsic[LEVITATION] = 50;
    vision_recalc(0);
    feel_location(16, 7);
    EXPECT_EQ(cell(16, 7).obj, ROCK + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uintrinsic[BLINDED] = u.uintrinsic[LEVITATION] = 0;
    lev_->objects[16][7] = nullptr;
}

TEST_F(Display, RedrawRebuildsTheSameBufferFromMemory)
{
    room(10, 5, 20, 10, true);
    hero_at(15, 7);
    flush_screen_nopos();
    const auto before = recorded_flushes().back().cells;
    cls();
    doredraw();
    flush_screen_nopos();
    EXPECT_EQ(std::memcmp(&before, &recorded_flushes().back().cells, sizeof before), 0);
    EXPECT_EQ(cell(15, 7).mon, PM_HUMAN + 1);
    EXPECT_TRUE(cell(15, 7).visible);
}

// A whole game through the exported calls: after each command the client is sent the hero's
// cell with the hero on it, and a command that changes nothing sends the same cells again.
TEST(DisplayGame, EachCommandEndsWithAFlushOfTheHerosSquare)
{
    script_client client;
    game_file file{client};
    zd_window_procs procs = script_client::procs();
    procs.win_update_screen = record_update_screen;
    recorded_flushes().clear();
    zd_lib_init(&procs, client.paths());
    game_options opts = tester_options(1, 0, 0, 0);
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    // Redrawing takes no time, so nothing (a pet, say) moves between the last two flushes.
    client.command("wait").command("redraw").command("redraw");
    zd_play_game(file.fd(), FM_PLAY);
    zd_lib_exit();
    ASSERT_GE(recorded_flushes().size(), 4u);
    for (const recorded_flush &f : recorded_flushes()) {
        ASSERT_GE(f.ux, 0);
        const zd_dbuf_entry &hero = f.cells[f.uy][f.ux];
        EXPECT_GT(hero.mon, 0);
        EXPECT_TRUE(hero.visible);
        EXPECT_NE(hero.bg, 0);
    }
    const auto &last = recorded_flushes().back().cells;
    const auto &earlier = recorded_flushes()[recorded_flushes().size() - 2].cells;
    EXPECT_EQ(std::memcmp(&last, &earlier, sizeof last), 0);
}

// Every creature the hero sees is sent as its own species, the hero's quest species included:
// the game keeps its own records of those, apart from the species table.
TEST(DisplayGame, EverySpeciesBesideTheHeroIsSentAsItsOwnTableRow)
{
    script_client client;
    game_file file{client};
    zd_window_procs procs = script_client::procs();
    procs.win_update_screen = record_update_screen;
    zd_lib_init(&procs, client.paths());
    game_options opts =
        tester_options(str2role("Valkyrie"), str2race("human"), 1, 1, "SpeciesSeedVVVVV");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    std::vector<std::string> sent_wrongly, own_records;
    int seen = 0;
    client.on_command_request([&] {
        int x = 0, y = 0;
        ASSERT_TRUE(free_floor_beside_hero(x, y));
        for (int pm = 0; pm < num_species; pm++) {
            monst *m = makemon(&mons[pm], level, x, y, MKMON_EMPTY_HANDED | MKMON_UNCOUNTED);
            if (!m)
                continue;
            // Shape changers take another form at once; disguised ones show something else.
            const bool own_form = std::string(m->data->mname) == mons[pm].mname;
            if (own_form && m->mx == x && m->my == y && !m->m_ap_type &&
                (msensem(&youmonst, m) & visual_senses)) {
                recorded_flushes().clear();
                newsym(x, y);
                flush_screen();
                seen++;
                if (recorded_flushes().back().cells[y][x].mon != pm + 1)
                    sent_wrongly.push_back(mons[pm].mname);
                if (m->data != &mons[pm])
                    own_records.push_back(mons[pm].mname);
            }
            mongone(m);
        }
    });
    zd_play_game(file.fd(), FM_PLAY);
    zd_lib_exit();
    EXPECT_GT(seen, num_species / 2);
    EXPECT_THAT(own_records, UnorderedElementsAre("Norn", "Lord Surtur", "warrior"));
    EXPECT_THAT(sent_wrongly, IsEmpty());
}

}  // namespace

// Searching around the hero: the secret door that is a room's only way out, the luck and
// lenses rule, hidden monsters and traps, and the automatic search of a hero who has it.

#include "detect.h"
#include "detect_fixture.h"
#include "drawing.h"
#include "dungeon.h"
#include "invent.h"
#include "objclass.h"
#include "terrain_query.h"
#include "vision.h"
#include "worn.h"
#include "zandrel.h"

#include <algorithm>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class Search : public detect_fixture {
protected:
    // Searches until the square is no longer of kind hidden, at most limit times; the number
    // of searches it took, or limit + 1 when it stayed hidden.
    int searches_to_find(int x, int y, schar hidden, int limit, int aflag = 0)
    {
        for (int n = 1; n <= limit; n++) {
            EXPECT_EQ(dosearch0(aflag), 1);
            if (lev_->locations[x][y].typ != hidden)
                return n;
        }
        return limit + 1;
    }

    // How many of trials fresh secret doors next to the hero the first search finds.
    int doors_found_at_once(int trials)
    {
        int found = 0;
        for (int i = 0; i < trials; i++) {
            put(21, 7, SDOOR);
            lev_->locations[21][7].flags = 0;
            dosearch0(0);
            found += lev_->locations[21][7].typ == DOOR;
        }
        return found;
    }
};

TEST_F(Search, SecretDoorThatIsTheOnlyExitIsFoundAndSentToTheClient)
{
    // The room's walls are whole but for one secret door; the corridor beyond leads away.
    put(21, 7, SDOOR);
    put(22, 7, CORR);
    hero_at(20, 7);
    doredraw();
    flush_screen();
    EXPECT_EQ(sent(21, 7).bg, S_vwall) << "a secret door looks like the wall";

    const int tries = searches_to_find(21, 7, SDOOR, 200);
    ASSERT_LE(tries, 200);
    const rm &door = lev_->locations[21][7];
    EXPECT_EQ(door.typ, DOOR);
    EXPECT_EQ(door.flags, D_CLOSED);
    flush_screen();
    EXPECT_EQ(sent(21, 7).bg, S_vcdoor);
    EXPECT_EQ(flags.occupation, occ_none) << "finding the door ends a counted search";
}

TEST_F(Search, SecretDoorKeepsItsLockAndTrapAndOpensOnTheRogueLevel)
{
    struct door_case {
        unsigned before;
        bool rogue;
        unsigned after;
    };
    const door_case cases[] = {
        {0x7, false, D_CLOSED},                     // wall-mode bits are dropped
        {D_LOCKED, false, D_LOCKED},                // a locked door is not also closed
        {D_TRAPPED | 0x3, false, D_TRAPPED | D_CLOSED},
        {D_LOCKED | D_TRAPPED, true, D_NODOOR},     // the Rogue level has empty doorways
    };
    for (const door_case &c : cases) {
        SCOPED_TRACE(c.before);
        rm &loc = lev_->locations[21][7];
        loc.typ = SDOOR;
        loc.flags = c.before;
        gamestate.topology.d_rogue_level = c.rogue ? lev_->z : d_level{};
        cvt_sdoor_to_door(lev_, 21, 7);
        EXPECT_EQ(loc.typ, DOOR);
        EXPECT_EQ(loc.flags, c.after);
    }
    gamestate.topology.d_rogue_level = d_level{};
}

// The sight table follows at once, as the one built afresh at a load has it: monsters and a
// blind hero look through the doorway in the turn it was found.
TEST_F(Search, ADoorwayFoundOnTheRogueLevelIsSeenThrough)
{
    put(21, 7, SDOOR);
    put(22, 7, CORR);
    put(23, 7, CORR);
    hero_at(20, 7);
    gamestate.topology.d_rogue_level = lev_->z;
    ASSERT_LE(searches_to_find(21, 7, SDOOR, 200), 200);
    EXPECT_EQ(lev_->locations[21][7].flags, D_NODOOR);
    EXPECT_TRUE(clear_path(20, 7, 23, 7, nullptr));
    gamestate.topology.d_rogue_level = d_level{};
}

TEST_F(Search, LuckAndLensesChangeHowOftenASearchFinds)
{
    // A hero whose luck is bad rarely finds anything; good luck or lenses find far more.
    hero_at(20, 7);
    constexpr int trials = 300;
    u.uluck = -10;
    const int unlucky = doors_found_at_once(trials);
    u.uluck = 0;
    const int plain = doors_found_at_once(trials);
    u.uluck = 10;
    const int lucky = doors_found_at_once(trials);
    u.uluck = 0;
    obj *lenses = mksobj(lev_, LENSES, false, false, rng_main);
    addinv(lenses);
    setworn(lenses, slot_bit(os_tool));
    const int with_lenses = doors_found_at_once(trials);

    EXPECT_LT(unlucky * 3, plain);
    EXPECT_GT(plain, trials / 7 / 2);  // about one in seven
    EXPECT_LT(plain, trials / 7 * 2);
    EXPECT_GT(lucky, plain * 3);
    EXPECT_GT(with_lenses, plain * 5 / 4);  // one in five
}

TEST_F(Search, HiddenMonsterIsSensedAndMarked)
{
    hero_at(15, 7);
    monst *mon = add_monster(PM_JACKAL, 16, 7);
    mon->minvis = mon->perminvis = 1;
    EXPECT_EQ(dosearch0(0), 1);
    EXPECT_THAT(client.messages(), Contains("You sense a monster nearby!"));
    EXPECT_TRUE(lev_->locations[16][7].mem_invis);

    // Once marked, the hero is told the monster is still there.
    client.forget_calls();
    dosearch0(0);
    EXPECT_THAT(client.messages(), Contains("There's still a monster there."));

    // A disguised one is guessed to be a mimic.
    client.forget_calls();
    lev_->locations[16][7].mem_invis = 0;
    mon->m_ap_type = 2;  // disguised as an object
    mon->mappearance = BOULDER;
    dosearch0(0);
    EXPECT_THAT(client.messages(), Contains("You think there's a mimic there."));
}

TEST_F(Search, AutomaticSearchingRevealsNoMonsterAndSaysNothingWhenEngulfed)
{
    hero_at(15, 7);
    monst *mon = add_monster(PM_JACKAL, 16, 7);
    mon->minvis = mon->perminvis = 1;
    for (int i = 0; i < 20; i++)
        dosearch0(1);
    EXPECT_FALSE(lev_->locations[16][7].mem_invis);
    EXPECT_TRUE(client.messages().empty());

    // Automatic searching still finds secret corridors.
    room(30, 5, 34, 9, true);
    put(35, 7, SCORR);
    hero_at(34, 7);
    EXPECT_LE(searches_to_find(35, 7, SCORR, 200, 1), 200);
    EXPECT_EQ(lev_->locations[35][7].typ, CORR);

    u.uswallow = 1;
    dosearch0(1);
    EXPECT_TRUE(client.messages().empty());
    dosearch0(0);
    EXPECT_THAT(client.messages(), Contains("What are you looking for?  The exit?"));
    u.uswallow = 0;
}

TEST_F(Search, TrapsAreFoundButAStatueTrapStopsTheSearch)
{
    hero_at(15, 7);
    u.uluck = 10;
    trap *statue = add_trap(statue_trap, 14, 6);  // the first square searched
    trap *arrow = add_trap(arrow_trap, 16, 8);    // the last
    for (int i = 0; i < 60 && !arrow->tseen; i++)
        dosearch0(0);
    EXPECT_TRUE(arrow->tseen);
    EXPECT_THAT(client.messages(), Contains("You find an arrow trap."));
    EXPECT_FALSE(statue->tseen);
    for (const std::string &m : client.messages())
        EXPECT_THAT(m, Not(HasSubstr("statue")));
}

TEST_F(Search, TrapUnderARememberedObjectIsShownAloneForAMoment)
{
    hero_at(15, 7);
    trap *t = add_trap(bear_trap, 16, 7);
    object_at(ROCK, 16, 7);  // a rock lies on the trap, so the map shows the rock
    const int before = pauses();
    find_trap(t);
    EXPECT_EQ(pauses(), before + 1);
    const recorded_flush &picture = recorded_flushes().back();
    EXPECT_EQ(picture.cells[7][16].trap, bear_trap);
    EXPECT_EQ(picture.cells[7][16].obj, 0);
    EXPECT_EQ(picture.cells[7][14].bg, 0) << "the rest of the map is blank";
    EXPECT_THAT(client.messages(), Contains("You find a bear trap."));
}

TEST_F(Search, RevealingASquareTellsWhetherTheMonsterWasNews)
{
    hero_at(15, 7);
    EXPECT_FALSE(reveal_monster_at(-1, 7, false));
    lev_->locations[17][7].mem_invis = 1;
    EXPECT_FALSE(reveal_monster_at(17, 7, false)) << "an empty square loses its marker";
    EXPECT_FALSE(lev_->locations[17][7].mem_invis);

    monst *seen = add_monster(PM_JACKAL, 16, 7);
    EXPECT_FALSE(reveal_monster_at(16, 7, false)) << "a monster in plain view is no news";

    seen->minvis = seen->perminvis = 1;
    seen->msleeping = 1;
    EXPECT_TRUE(reveal_monster_at(16, 7, true));
    EXPECT_TRUE(lev_->locations[16][7].mem_invis);
    EXPECT_FALSE(seen->msleeping);
    EXPECT_FALSE(reveal_monster_at(16, 7, false)) << "the marker already told of it";
}

}  // namespace

// ---- In play, through the exported calls

namespace {

// Walls up every door of the hero's room but one, which becomes secret, and puts the hero
// beside it; the coordinates of the secret door, or (-1, -1) when the hero is in no room.
coord seal_hero_room()
{
    for (int i = 0; i < level->nroom; i++) {
        const mkroom &r = level->rooms[i];
        if (u.ux < r.lx || u.ux > r.hx || u.uy < r.ly || u.uy > r.hy || r.doorct < 1)
            continue;
        for (int d = r.fdoor; d < r.fdoor + r.doorct; d++) {
            const coord c = level->doors[d];
            rm &loc = level->locations[c.x][c.y];
            const bool horizontal = c.y == r.ly - 1 || c.y == r.hy + 1;
            loc.typ = d == r.fdoor ? SDOOR : horizontal ? HWALL : VWALL;
            loc.horizontal = horizontal;
            loc.flags = 0;
        }
        const coord door = level->doors[r.fdoor];
        const int x = std::clamp<int>(door.x, r.lx, r.hx), y = std::clamp<int>(door.y, r.ly, r.hy);
        if (level->monsters[x][y])
            return {-1, -1};
        u_on_newpos(x, y);
        vision_reset();
        doredraw();
        return door;
    }
    return {-1, -1};
}

TEST(SearchPlay, SearchingFindsTheSecretDoorOfASealedRoom)
{
    script_client client;
    game_file file{client};
    zd_window_procs procs = script_client::procs();
    procs.win_update_screen = record_update_screen;
    recorded_flushes().clear();
    zd_lib_init(&procs, client.paths());
    // A fixed dungeon whose first room has a door and whose monsters leave the hero alone.
    game_options opts = tester_options(1, 0, 0, 0, "SearchSeed000000");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);

    coord door{-1, -1};
    bool hidden_at_first = false, found = false;
    int bg_sent = -1;
    client.on_command_request([&] {
        door = seal_hero_room();
        hidden_at_first = door.x >= 0 && level->locations[door.x][door.y].typ == SDOOR;
    });
    // A counted search goes on while the client asks to continue it, as a player's would.
    zd_cmd_arg counted{};
    counted.argtype = ARG_LIMIT;
    counted.limit = 120;
    client.command("search", counted);
    for (int i = 1; i < counted.limit; i++)
        client.command("repeat");
    client.on_command_request([&] {
        if (door.x < 0)
            return;
        found = level->locations[door.x][door.y].typ == DOOR;
        bg_sent = recorded_flushes().back().cells[door.y][door.x].bg;
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    zd_lib_exit();

    ASSERT_GE(door.x, 0) << "the hero starts in a room with a door";
    EXPECT_TRUE(hidden_at_first);
    EXPECT_TRUE(found);
    EXPECT_TRUE(bg_sent == S_vcdoor || bg_sent == S_hcdoor) << bg_sent;
}

}  // namespace

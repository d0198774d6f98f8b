// Commands that take no time, in a real game: whatever state the hero is in, they leave the
// game's random streams and its saved state as they were.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ball.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "mkobj.h"
#include "mhitu.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "prop_internal.h"
#include "read.h"
#include "rng.h"
#include "timer.h"
#include "save_roundtrip.h"
#include "script_client.h"
#include "you.h"
#include "zandrel.h"

namespace {

void create_game(const script_client &client, const game_file &file)
{
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(1, 0, 0, 0, "ZeroTimeSeedAAAA");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
}

std::string paniclog_of(const script_client &client)
{
    std::ifstream in(client.folder() + "paniclog");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A stunned or confused hero asked for a direction gets a random one; a look at a trap is
// not an act, and must not draw on the game's streams for it.
TEST(ZeroTime, IdentifyingATrapWhileStunnedDrawsNothing)
{
    script_client client;
    game_file file{client};
    create_game(client, file);
    client.on_command_request([] {
        make_stunned(50, false);
        make_confused(50, false);
    });
    client.command("wait");
    for (zd_direction dir : {DIR_E, DIR_W, DIR_N, DIR_S, DIR_NE, DIR_SW})
        client.command_dir("idtrap", dir);
    zd_play_game(file.fd(), FM_PLAY);
    zd_lib_exit();
    EXPECT_EQ(paniclog_of(client), "");
}

// Of two equal lights on the hero's square the display shines only one, the first it finds;
// which one that is must not be part of the saved game. Here the lights change places (as a
// lamp lit again goes to the front) and a command that takes no time keeps that state before
// anything recalculates what is in sight; a redraw then shines the other one.
TEST(ZeroTime, ARedrawChoosingAnotherOfTwoLightsLeavesTheSavedStateAlone)
{
    script_client client;
    game_file file{client};
    create_game(client, file);
    client.on_command_request([] {
        for (int i = 0; i < 2; i++) {
            obj *lamp = addinv(mksobj(level, OIL_LAMP, false, false, rng_main));
            lamp->age = 1000;
            begin_burn(lamp, false);
        }
    });
    client.command("wait").command("interrupt");
    client.on_command_request([] {
        light_source *first = level->lev_lights, *second = first ? first->next : nullptr;
        ASSERT_TRUE(second);
        first->next = second->next;
        second->next = first;
        level->lev_lights = second;
    });
    client.command("enhance");
    std::vector<uint8_t> before, after;
    client.on_command_request([&] { before = save_roundtrip::save_bytes(); });
    client.command("redraw");
    client.on_command_request([&] { after = save_roundtrip::save_bytes(); });
    zd_play_game(file.fd(), FM_PLAY);
    zd_lib_exit();

    EXPECT_EQ(paniclog_of(client), "");
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(before == after);
}

// States in which the display feels, dreams or hides what it draws; a case combines them.
constexpr unsigned blind = 0x1, hallucinating = 0x2, punished = 0x4, levitating = 0x8,
                   engulfed = 0x10, shining = 0x20, mimicked = 0x40;

struct awkward_state {
    const char *name;
    unsigned troubles;
};

void PrintTo(const awkward_state &state, std::ostream *out) { *out << state.name; }

// Calls found(x, y) on each square beside the hero until it returns true.
template <class F> bool for_each_neighbour(F found)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx || dy) && isok_position(u.ux + dx, u.uy + dy) && found(u.ux + dx, u.uy + dy))
                return true;
    return false;
}

bool mimic_beside_hero()
{
    return for_each_neighbour([](int x, int y) {
        const monst *mon = level->monsters[x][y];
        return mon && mon->m_ap_type == M_AP_OBJECT;
    });
}

void enter(unsigned troubles)
{
    u.uhp = u.uhpmax = 500;  // an engulfer's turn must not end the game
    if (troubles & punished)
        punish(nullptr);
    if (troubles & engulfed) {
        monst *cloud = makemon(&mons[PM_FOG_CLOUD], level, u.ux + 1, u.uy, 0);
        const attack engulf{AtEngulf, AdPhys, 1, 1};
        if (cloud)
            gulpmu(cloud, &engulf);
    }
    if (troubles & levitating)
        u.uintrinsic[LEVITATION] = 100;
    // A mimic posing as an object on a bare square: only the disguise fills its object memory.
    if ((troubles & mimicked) && !mimic_beside_hero())
        for_each_neighbour([](int x, int y) {
            if (level->objects[x][y] || level->monsters[x][y])
                return false;
            monst *mimic = makemon(&mons[PM_GIANT_MIMIC], level, x, y, MKMON_EMPTY_HANDED);
            if (!mimic || mimic->mx != x || mimic->my != y)
                return false;
            mimic->m_ap_type = M_AP_OBJECT;
            mimic->mappearance = LARGE_BOX;
            return true;
        });
    if (troubles & hallucinating)
        make_hallucinated(100, false);
    if (troubles & blind)
        make_blinded(100, false);
    // A light that begins while the hero cannot see: the redraw shows it for the first time.
    if (troubles & shining) {
        polymon(PM_FIRE_ELEMENTAL, false);
        new_light_source(level, u.ux, u.uy, 2, LS_MONSTER, &youmonst);  // the form's own light
    }
}

unsigned troubles_now()
{
    return (mimic_beside_hero() ? mimicked : 0) | (hero_blind() ? blind : 0) | (hero_has(HALLUC) ? hallucinating : 0) |
           (is_punished() ? punished : 0) | (hero_has(LEVITATION) ? levitating : 0) |
           (u.uswallow ? engulfed : 0) | (u.umonnum == PM_FIRE_ELEMENTAL ? shining : 0);
}

// A creature other than the hero that she perceives; null when there is none.
const monst *perceived_creature()
{
    for (const monst *mtmp = level->monlist; mtmp; mtmp = mtmp->nmon)
        if (!mtmp->deadmonster && (msensem(&youmonst, mtmp) & ordinary_senses))
            return mtmp;
    return nullptr;
}

// The state is entered at a command request and settled by a turn of waiting; after that,
// each informational command must leave the saved game byte for byte as it was.
class ZeroTimeInState : public ::testing::TestWithParam<awkward_state> {};

TEST_P(ZeroTimeInState, InformationalCommandsLeaveTheSavedStateAlone)
{
    script_client client;
    game_file file{client};
    create_game(client, file);
    const unsigned troubles = GetParam().troubles;
    client.on_command_request([=] { enter(troubles); });
    // The first informational command after an action would end it by an "interrupt", which
    // is an action of its own.
    client.command("wait").command("interrupt");

    std::vector<std::vector<uint8_t>> snapshots;
    std::vector<std::string> commands;
    auto snapshot_before = [&](const std::string &name) {
        client.on_command_request([&, name] {
            EXPECT_EQ(troubles_now(), troubles) << "before " << name;
            snapshots.push_back(save_roundtrip::save_bytes());
            commands.push_back(name);
        });
    };
    for (const char *name : {"redraw", "lookhere", "inventory", "attributes", "overview",
                             "showworn", "countgold", "discoveries", "conduct"}) {
        snapshot_before(name);
        client.command(name);
    }
    snapshot_before("farlook");
    // At a creature, whose name a hallucinating hero makes up.
    client.on_command_request([&client] {
        const monst *seen = perceived_creature();
        client.position(seen ? seen->mx : 1, seen ? seen->my : 1);
    });
    client.command("farlook");
    snapshot_before("idtrap");
    client.command_dir("idtrap", DIR_E);
    snapshot_before("the end");
    zd_play_game(file.fd(), FM_PLAY);
    zd_lib_exit();

    EXPECT_EQ(paniclog_of(client), "");
    ASSERT_EQ(snapshots.size(), commands.size());
    ASSERT_FALSE(snapshots.empty());
    for (size_t i = 1; i < snapshots.size(); i++)
        EXPECT_TRUE(snapshots[i] == snapshots[i - 1]) << "changed by " << commands[i - 1];
}

INSTANTIATE_TEST_SUITE_P(
    Awkward, ZeroTimeInState,
    ::testing::Values(awkward_state{"Blind", blind},
                      awkward_state{"Hallucinating", hallucinating},
                      awkward_state{"Punished", punished},
                      awkward_state{"PunishedHallucinating", punished | hallucinating},
                      awkward_state{"PunishedBlind", punished | blind},
                      awkward_state{"PunishedBlindHallucinating", punished | blind | hallucinating},
                      awkward_state{"LevitatingPunishedBlind", levitating | punished | blind},
                      awkward_state{"BlindShining", blind | shining},
                      awkward_state{"Engulfed", engulfed},
                      awkward_state{"HallucinatingBesideAMimic", hallucinating | mimicked},
                      awkward_state{"EngulfedPunishedBlindHallucinating",
                                    engulfed | punished | blind | hallucinating}),
    [](const ::testing::TestParamInfo<awkward_state> &info) { return info.param.name; });

}  // namespace

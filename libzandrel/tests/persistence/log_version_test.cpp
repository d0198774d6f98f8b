// Game logs of every layout a landed build wrote: each, kept from that build, loads, plays on
// under this build's layout and loads and replays again; one of a later layout is refused
// before anything else happens to it, and stays as it was.

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "level_types.h"
#include "log_internal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "script_client.h"
#include "version_info.h"
#include "zandrel.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

struct kept_log {
    const char *path;
    uint8_t layout;  // the stamp's save layout
    int lit = 0;     // the objects burning in the saved game
};

// The knights' logs are written by saves/writer at the commit each names (the lit lights,
// timers, steed, leash, worms, bill, trap, burial, engraving, cloud and hold of saves/README.md);
// at a83fc15 the writer names the gender and alignment by their table rows, which had no
// lookup by name yet.
const kept_log kept_logs[] = {
    // Before the floor objects' places and the warned doors were saved.
    {ZANDREL_SAVES_DIR "/layout0_archeologist.dirura", 0},
    // The same build's Archeologist left a lit oil lamp on level 1 and saved on level 2: the
    // trial of the later layout fails on a level whose lamp is not yet linked to its light.
    {ZANDREL_SAVES_DIR "/layout0_lit_lamp_archeologist.dirura", 0, 1},
    {ZANDREL_SAVES_DIR "/layout0_a83fc15_knight.dirura", 0, 9},
    // With those two, still under the stamp of layout 0.
    {ZANDREL_SAVES_DIR "/layout0_piles_valkyrie.dirura", 0},
    {ZANDREL_SAVES_DIR "/layout0_piles_cd6185f_knight.dirura", 0, 9},
    {ZANDREL_SAVES_DIR "/layout1_barbarian.dirura", 1},
    {ZANDREL_SAVES_DIR "/layout1_3408f4d_knight.dirura", 1, 9},
    {ZANDREL_SAVES_DIR "/layout1_53f3bcd_knight.dirura", 1, 9},
};

// The turns each kept log is played on.
constexpr uint32_t turns_played_on = 50;

int count_lit(const obj *chain)
{
    int lit = 0;
    for (const obj *o = chain; o; o = o->nobj)
        lit += o->lamplit + count_lit(o->cobj);
    return lit;
}

// The burning objects of the game, each with its light: a lit object without one would be
// refused by the next load.
int lit_objects()
{
    int lit = count_lit(invent);
    for (const struct level *lev : levels) {
        if (!lev)
            continue;
        lit += count_lit(lev->objlist);
        for (const struct monst *m = lev->monlist; m; m = m->nmon)
            lit += count_lit(m->minvent);
    }
    return lit;
}

std::string read_file(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void replace_contents(int fd, const std::string &text)
{
    ASSERT_EQ(ftruncate(fd, 0), 0);
    ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), ssize_t(text.size()));
}

// The snapshot of the "*" line starting at `at`.
std::vector<uint8_t> backup_snapshot(const std::string &log, size_t at)
{
    const size_t end = log.find('\n', at);
    std::vector<uint8_t> snapshot;
    EXPECT_EQ(decode_payload(std::string_view(log).substr(at + 10, end - at - 10), SIZE_MAX,
                             snapshot),
              payload_error::none);
    return snapshot;
}

class GameLogVersion : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    // What the engine showed that only a fault shows: internal errors, and error menus with
    // the error they name.
    std::vector<std::string> faults() const
    {
        std::vector<std::string> shown = client.messages_on(msgc_impossible);
        for (const callback_record *menu : client.calls_to(slot::display_menu)) {
            if (menu->text != "The following error has occurred:" &&
                menu->text != "Viewing interrupted...")
                continue;
            std::string fault = menu->text;
            for (const std::string &item : menu->items)
                if (item.starts_with("Error: "))
                    fault += " " + item;
            shown.push_back(fault);
        }
        return shown;
    }

    script_client client;
    game_file file{client};
};

// Names the log in a test's name and messages by its file alone.
std::string kept_log_name(const kept_log &kept)
{
    const std::string path = kept.path;
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}
void PrintTo(const kept_log &kept, std::ostream *out) { *out << kept_log_name(kept); }

class KeptGameLog : public GameLogVersion, public ::testing::WithParamInterface<kept_log> {};

TEST_P(KeptGameLog, LoadsPlaysOnAndLoadsAndReplaysAgain)
{
    const kept_log &kept = GetParam();
    const std::string old_log = read_file(kept.path);
    ASSERT_FALSE(old_log.empty());
    ASSERT_EQ(backup_snapshot(old_log, old_log.find("\n*") + 1).at(0), kept.layout);
    replace_contents(file.fd(), old_log);
    EXPECT_EQ(zd_get_savegame_status(file.fd(), nullptr), LS_SAVED);

    // Searches until the turns are played: a hero on a fast steed searches more than once a
    // turn.
    uint32_t played_to = 0, until = 0;
    int lit_when_loaded = -1, lit_when_saved = -1;
    std::function<void()> search_on = [&] {
        if (moves < until) {
            client.command("search").on_command_request(search_on);
        } else {
            played_to = moves;
            lit_when_saved = lit_objects();
        }
    };
    client.on_command_request([&] {
        lit_when_loaded = lit_objects();
        until = moves + turns_played_on;
        search_on();
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_THAT(client.texts_of(slot::raw_print), IsEmpty());
    EXPECT_EQ(lit_when_loaded, kept.lit);
    // What the old build wrote is kept, but for line 4's pointer to the newest backup; the
    // game goes on in this build's layout.
    const std::string log = file.contents();
    const size_t after_pointer = old_log.find("\n*") + 10;
    EXPECT_EQ(
        log.compare(after_pointer, old_log.size() - after_pointer, old_log, after_pointer), 0);
    const size_t newest = log.rfind("\n*") + 1;
    if (kept.layout != save_layout) {
        ASSERT_GT(newest, old_log.size());
        EXPECT_EQ(backup_snapshot(log, newest).at(0), save_layout);
    }

    uint32_t loaded_at = 0;
    client.forget_calls();
    client.on_command_request([&] {
        loaded_at = moves;
        lit_when_loaded = lit_objects();
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(loaded_at, played_to);
    EXPECT_EQ(lit_when_loaded, lit_when_saved);

    // The replay goes through every layout's snapshots to the end, a recorded command, which
    // takes a line of the log at least, at each step.
    client.forget_calls();
    client.command_dir("move", DIR_NW);
    const std::string replayed = file.contents();
    for (auto lines = std::count(replayed.begin(), replayed.end(), '\n'); lines >= 0; lines--)
        client.command_dir("move", DIR_E);
    EXPECT_EQ(zd_play_game(file.fd(), FM_REPLAY), REPLAY_FINISHED);
    EXPECT_THAT(faults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryLandedLayout, KeptGameLog, ::testing::ValuesIn(kept_logs),
                         [](const ::testing::TestParamInfo<kept_log> &info) {
                             return kept_log_name(info.param);
                         });

// A log whose snapshot says a later layout is refused with the two versions named, before
// any recovery is offered, and neither a load nor a replay changes a byte of it.
TEST_F(GameLogVersion, LaterLayoutIsRefusedAndLeftAsItWas)
{
    game_options opts = tester_options(1, 0, 0, 0, "LayoutSeedAAAAAA");
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    std::string log = file.contents();
    const size_t line4 = log.find("\n*") + 1, end = log.find('\n', line4);
    std::vector<uint8_t> snapshot = backup_snapshot(log, line4);
    ASSERT_EQ(snapshot.at(0), save_layout);
    snapshot[0] = uint8_t(save_layout + 1);
    log.replace(line4 + 10, end - line4 - 10, encode_payload(snapshot.data(), snapshot.size()));
    replace_contents(file.fd(), log);

    for (zd_followmode mode : {FM_PLAY, FM_REPLAY}) {
        SCOPED_TRACE(mode);
        client.forget_calls();
        EXPECT_EQ(zd_play_game(file.fd(), mode), ERR_RESTORE_FAILED);
        EXPECT_THAT(client.texts_of(slot::raw_print),
                    Contains("binary save is from the wrong version of Zandrel: it was saved by "
                             "version 3.0.4, save layout 2, and this is version 3.0.4, save "
                             "layout 1."));
        EXPECT_TRUE(client.calls_to(slot::display_menu).empty());
        EXPECT_TRUE(file.contents() == log);
    }
}

// A saved game of a later layout is no game this build can load, but its header still names
// it; the load itself refuses it naming both versions (above).
TEST_F(GameLogVersion, LaterLayoutsStatusIsInvalidWithItsSummary)
{
    replace_contents(file.fd(), read_file(ZANDREL_SAVES_DIR "/layout2_later.dirura"));
    zd_game_info info;
    EXPECT_EQ(zd_get_savegame_status(file.fd(), &info), LS_INVALID);
    EXPECT_STREQ(info.name, "Tester");
    EXPECT_STREQ(info.plrole, "Bar");
    EXPECT_STREQ(info.game_state, "Exp:1, 8 turns, on Dungeons:1");
}

}  // namespace

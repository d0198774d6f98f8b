// The quest in a real game through the scripted client: a level-1 Valkyrie in debug mode
// teleports to the quest's home level, is greeted there, summons the leader beside her and
// talks to her; the leader finds her too inexperienced and sends her back through the portal.

#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dungeon.h"
#include "gamestate.h"
#include "permonst.h"
#include "quest_text.h"
#include "role.h"
#include "script_client.h"
#include "trap.h"
#include "zandrel.h"

namespace {

using ::testing::HasSubstr;

// The eight compass directions in zd_direction order, from DIR_W.
constexpr int compass[8][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

std::string trouble_log(const script_client &client)
{
    std::ifstream in(client.folder() + "paniclog");
    return {std::istreambuf_iterator<char>(in), {}};
}

// The identifier of the level-teleport menu entry whose caption contains text: entries are
// numbered from 1 in order, and only the indented lines are entries.
int menu_id_of(const callback_record &menu, const std::string &text)
{
    int id = 0;
    for (const std::string &caption : menu.items) {
        if (caption.rfind("   ", 0) != 0)
            continue;
        id++;
        if (caption.find(text) != std::string::npos)
            return id;
    }
    return 0;
}

// Texts of windows and messages since position `from` of the calls.
std::string shown_since(const script_client &client, size_t from)
{
    std::string all;
    for (size_t i = from; i < client.calls().size(); i++) {
        const callback_record &rec = client.calls()[i];
        if (rec.which == slot::print_message || rec.which == slot::display_buffer)
            all += rec.text + "\n";
    }
    return all;
}

struct leader_meeting {
    bool reached_home = false, greeted_home = false;
    std::string home_texts, chat_texts;
    zd_direction to_leader = DIR_NONE;
    bool met_leader = false, got_quest = true, expelled = true;
    bool back_at_portal = false;
};

TEST(QuestGame, TheLeaderSendsAnInexperiencedValkyrieBackThroughThePortal)
{
    script_client client;
    game_file file{client};
    zd_lib_init(&script_client::procs(), client.paths());
    game_options opts = tester_options(11, 0, 1, 1, "QuestGameSeedQQQ");
    opts.set_enum("mode", MODE_WIZARD);
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK) << trouble_log(client);

    leader_meeting seen;
    std::string leader_name;
    size_t mark = 0;
    // First look at the level-teleport menu (cancelled), then pick the home level from it.
    client.on_command_request([&] {
        mark = client.calls().size();
        client.command("levelteleport").line("?");
        client.on_command_request([&] {
            const auto menus = client.calls_to(slot::display_menu);
            ASSERT_FALSE(menus.empty());
            const int home = menu_id_of(*menus.back(), "-strt");
            ASSERT_NE(home, 0);
            mark = client.calls().size();
            client.command("levelteleport").line("?").menu({home});
            client.on_command_request([&] {
                seen.reached_home = on_level(&u.uz, &gamestate.topology.d_qstart_level);
                seen.greeted_home = u.quest_status.first_start;
                seen.home_texts = shown_since(client, mark);
                leader_name = std::string("peaceful ") + mons[quest_info(MsLeader)].mname;
                zd_cmd_arg what{};
                what.argtype = ARG_STR;
                what.str = leader_name.c_str();
                client.command("genesis", what);
                client.on_command_request([&] {
                    for (int d = 0; d < 8; d++) {
                        const monst *m = level->monsters[u.ux + compass[d][0]][u.uy + compass[d][1]];
                        if (m && m->m_id == u.quest_status.leader_m_id)
                            seen.to_leader = zd_direction(d);
                    }
                    ASSERT_NE(seen.to_leader, DIR_NONE);
                    mark = client.calls().size();
                    client.command_dir("chat", seen.to_leader);
                    client.on_command_request([&] {
                        seen.chat_texts = shown_since(client, mark);
                        seen.met_leader = u.quest_status.met_leader;
                        seen.got_quest = u.quest_status.got_quest;
                        seen.expelled = u.uevent.qexpelled;
                        const branch *quest = dungeon_branch("The Quest");
                        const trap *t = t_at(level, u.ux, u.uy);
                        seen.back_at_portal = on_level(&u.uz, &quest->end1) && t &&
                                              t->ttyp == MAGIC_PORTAL;
                    });
                });
            });
        });
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED) << trouble_log(client);
    zd_lib_exit();

    EXPECT_TRUE(seen.reached_home);
    EXPECT_TRUE(seen.greeted_home);
    EXPECT_THAT(seen.home_texts, HasSubstr("The portal sets you down in deep snow"));
    EXPECT_TRUE(seen.met_leader);
    EXPECT_THAT(seen.chat_texts, HasSubstr("looks up from her loom"));
    EXPECT_THAT(seen.chat_texts, HasSubstr("Your courage is great"));
    EXPECT_FALSE(seen.got_quest);
    EXPECT_FALSE(seen.expelled) << "sent away, not sealed out";
    EXPECT_TRUE(seen.back_at_portal);
    EXPECT_EQ(trouble_log(client), "");
}

}  // namespace

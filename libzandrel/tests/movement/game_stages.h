#pragma once
// A whole game played through the scripted client in stages: each stage runs when the game
// asks for a command, sets up the square around the hero and queues the commands it wants;
// the next stage runs once those are done. Checks inside a stage see the live game.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing.h"
#include "level.h"
#include "objclass.h"
#include "role.h"
#include "teleport.h"
#include "script_client.h"
#include "terrain.h"
#include "zandrel.h"

class game_stages : public ::testing::Test {
protected:
    void TearDown() override { zd_lib_exit(); }

    void start(const char *role, const char *race, const char *gender, const char *align,
               const char *seed)
    {
        zd_lib_init(&script_client::procs(), client.paths());
        game_options opts = tester_options(str2role(role), str2race(race), str2gend(gender),
                                           str2align(align), seed);
        ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
    }

    void stage(std::function<void()> body) { stages_.push_back(std::move(body)); }

    // Plays every stage, then leaves the game saved.
    void play()
    {
        start_stages();
        EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
        EXPECT_EQ(ran_, stages_.size()) << "the game ended before its last stage";
    }

    // Queues the stages without playing: for a game expected to end before the last one.
    void start_stages() { next_stage(); }

    // The texts of the messages, and with windows of the text windows, shown since the
    // call numbered mark of the client's record.
    std::vector<std::string> said_since(size_t mark, bool windows = false) const
    {
        std::vector<std::string> said;
        for (size_t i = mark; i < client.calls().size(); i++) {
            const callback_record &rec = client.calls()[i];
            if (rec.which == slot::print_message || (windows && rec.which == slot::display_buffer))
                said.push_back(rec.text);
        }
        return said;
    }

    // Clears the 5 x 5 block around the hero to lit floor, remembered as floor so that no
    // memory of what stood there holds the hero back; whoever else stood there is sent
    // elsewhere on the level.
    static void clear_around_hero()
    {
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++) {
                const int x = u.ux + dx, y = u.uy + dy;
                if (!isok_position(x, y))
                    continue;
                rm &loc = level->locations[x][y];
                loc.typ = ROOM;
                loc.flags = 0;
                loc.lit = 1;
                loc.mem_bg = S_room;
            }
        for (int dx = -2; dx <= 2; dx++)
            for (int dy = -2; dy <= 2; dy++) {
                const int x = u.ux + dx, y = u.uy + dy;
                if (!isok_position(x, y))
                    continue;
                if (monst *mon = level->monsters[x][y]; mon && mon != u.usteed)
                    rloc(mon, true);
            }
    }

    script_client client;
    game_file file{client};

private:
    void next_stage()
    {
        if (ran_ >= stages_.size())
            return;
        client.on_command_request([this] {
            stages_[ran_++]();
            next_stage();
        });
    }

    std::vector<std::function<void()>> stages_;
    size_t ran_ = 0;
};

#pragma once
// A fixture for level-generation tests: fresh game records, the small dungeon tree of
// support/mklev_tree.h, seeded streams, and the made levels freed afterwards.

#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"
#include "gamestate.h"
#include "level.h"
#include "o_init.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "save.h"
#include "support/mklev_tree.h"

class mklev_fixture : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        init_objlist();
        init_objects();
        build_mklev_tree();
        seed(0);
    }

    void TearDown() override
    {
        if (here_) {
            level = nullptr;
            delete here_;
            here_ = nullptr;
        }
        free_mklev_tree();
        core_fixture::TearDown();
    }

    // Levels made as in play: a game log (corpses and statues take old heroes' names through
    // it) and the hero on a level of their own, apart from the levels the test makes. With
    // the log open an internal error offers the recovery menu instead of going on.
    void begin_play()
    {
        if (here_)
            return;
        open_game_log();
        u.uz = {0, xchar(main_levels)};
        here_ = level = alloc_level(&u.uz);
        u.ux = 1, u.uy = 1;
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
    }

    // Seeds every stream from a seed text made of n.
    static void seed(int n)
    {
        std::string text = "MklevSeed" + std::to_string(n);
        text.resize(16, 'A');
        ASSERT_TRUE(seed_rng_from_base64(text.c_str()));
    }

    static constexpr int main_levels = mklev_tree_main_levels;

private:
    struct level *here_ = nullptr;
};

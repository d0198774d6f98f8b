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
        free_mklev_tree();
        core_fixture::TearDown();
    }

    // Seeds every stream from a seed text made of n.
    static void seed(int n)
    {
        std::string text = "MklevSeed" + std::to_string(n);
        text.resize(16, 'A');
        ASSERT_TRUE(seed_rng_from_base64(text.c_str()));
    }

    static constexpr int main_levels = mklev_tree_main_levels;
};

#pragma once
// A fixture for the object units: a small game of three empty levels (the hero on ledger 1),
// seeded streams and this game's object appearances. Panics are caught as a checkpointed
// call would catch them.

#include <functional>

#include "checkpoint.h"
#include "core_fixture.h"
#include "gamestate.h"
#include "o_init.h"
#include "objclass.h"
#include "rng.h"
#include "save.h"
#include "support/save_roundtrip.h"

class object_fixture : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        restart_game();
    }

    // A fresh game in place of the current one (or of one a panic freed).
    static void restart_game()
    {
        save_roundtrip::start_game(3);
        reseed("ObjectSeedAAAAAA");
        init_objects();
    }

    void TearDown() override
    {
        freedynamicdata();
        level = nullptr;
        core_fixture::TearDown();
    }

    static void reseed(const char *seed) { ASSERT_TRUE(seed_rng_from_base64(seed)); }

    // Whether body ends the game call through a panic; the game data stays for the next
    // restart_game or the teardown to free.
    static bool panics(const std::function<void()> &body)
    {
        checkpoint_scope scope;
        try {
            body();
        } catch (const engine_unwind &) {
            program_state.panicking = 0; // as the next game call starts afresh
            return true;
        }
        return false;
    }
};

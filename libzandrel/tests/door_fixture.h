#pragma once
// A fixture for doors, locks and kicking: the trap fixture's lit room with a game log open for
// the prompts, every object type known by name, and command arguments by direction.

#include "trap_fixture.h"

class door_fixture : public trap_fixture {
protected:
    void SetUp() override
    {
        trap_fixture::SetUp();
        open_game_log();
        for (int otyp = 0; otyp < num_object_types; otyp++)
            objects[otyp].oc_name_known = 1;
    }

    void TearDown() override
    {
        u.utracked[tos_lock] = nullptr;
        trap_fixture::TearDown();
    }

    static zd_cmd_arg toward(zd_direction dir)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        return arg;
    }
};

#pragma once
// A fixture for wands: the fight fixture's lit level and Valkyrie with a game log open (the
// zap command prompts), and helpers that put a wand in the hero's pack and zap it through
// the command with a chosen direction, or with none for the direction prompt to answer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmd.h"
#include "combat_fixture.h"

class zap_fixture : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
    }

    // A wand of the type with the charges, carried; blessed (1), uncursed (0) or cursed (-1).
    static obj *wand(int otyp, int spe, int bless = 0)
    {
        obj *w = carried(otyp);
        w->spe = int8_t(spe);
        w->blessed = bless > 0;
        w->cursed = bless < 0;
        return w;
    }

    // Runs the zap command on the wand, aimed in dir (DIR_NONE: the prompt is asked).
    static int zap(const obj *w, zd_direction dir)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ | (dir != DIR_NONE ? ARG_DIR : 0);
        arg.invlet = w->invlet;
        arg.dir = dir;
        return do_command(get_command_idx("zap"), &arg);
    }

    // The wand skill at the level (P_UNSKILLED .. P_EXPERT).
    static void wand_skill_at(int level) { u.weapon_skills[40].skill = xchar(level); }

    // Whether the type is the hero's open discovery.
    static bool discovered(int otyp) { return objects[otyp].oc_name_known; }
};

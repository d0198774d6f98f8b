#pragma once
// A fixture for the quest's progress: the monster game of makemon_fixture given a three-level
// quest dungeon behind a portal from main level 2, a lawful Valkyrie standing in a lit room of
// the quest's home level beside its portal, and the game's own quest texts (tests that reach a
// question open a game log). Tests compare what the hero is shown with what the pager shows for
// the message numbers expected.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "artifact.h"
#include "calendar.h"
#include "dungeon.h"
#include "game_free.h"
#include "makemon_fixture.h"
#include "quest_text.h"
#include "role.h"
#include "trap.h"
#include "turnloop.h"

class quest_prog_fixture : public makemon_fixture {
protected:
    static constexpr d_level portal_level = {0, 2};
    static constexpr d_level home = {1, 1}, locate = {1, 2}, goal = {1, 3};
    static constexpr int portal_x = 12, portal_y = 6;
    // A message number at or above this is common message number - common_msg.
    static constexpr int common_msg = 1000;

    void SetUp() override
    {
        makemon_fixture::SetUp();
        urole = roles[role_index("Val")];
        u.ualign = {A_LAWFUL, 20};
        u.ualignbase[0] = u.ualignbase[1] = A_LAWFUL;
        u.ulevel = u.ulevelmax = 1;
        u.ubirthday = utc_time();  // the live log dates the quest's milestones
        build_quest_dungeon();
        u.uz = home;
        level = levels[ledger_no(&home)];
        carve_room(room_lx, room_ly, room_hx, room_hy);
        vision_init();
        hero_to(hero_x, hero_y);
        maketrap(level, portal_x, portal_y, MAGIC_PORTAL, rng_main);
        load_qtlist();
    }

    static int role_index(const char *filecode)
    {
        for (int i = 0; i < num_roles; i++)
            if (std::strcmp(roles[i].filecode, filecode) == 0)
                return i;
        ADD_FAILURE() << filecode;
        return 0;
    }

    // The quest as a second dungeon; freedynamicdata frees its levels, branch and list.
    static void build_quest_dungeon()
    {
        n_dgns = 2;
        dungeon &quest = gamestate.dungeons[1];
        quest = dungeon{};
        std::strcpy(quest.dname, "The Quest");
        quest.num_dunlevs = 3;
        quest.entry_lev = 1;
        quest.ledger_start = gamestate.dungeons[0].num_dunlevs;
        quest.depth_start = 5;
        for (const d_level &z : {home, locate, goal}) {
            levels[ledger_no(&z)] = alloc_level(&z);
            auto *special = new s_level{};
            special->dlevel = z;
            special->next = gamestate.sp_levchn;
            gamestate.sp_levchn = special;
        }
        branches = new branch{nullptr, 1, BRANCH_PORTAL, portal_level, home, 0};
        dgn_topology &top = gamestate.topology;
        top.d_quest_dnum = 1;
        top.d_qstart_level = home;
        top.d_qlocate_level = locate;
        top.d_nemesis_level = goal;
    }

    // The texts the hero was shown since the last forget_calls: message lines and windows.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> texts;
        for (const callback_record &rec : client.calls())
            if (rec.which == slot::print_message || rec.which == slot::display_buffer)
                texts.push_back(rec.text);
        return texts;
    }

    // What the pager shows for each message number in turn (common ones from common_msg
    // up). The calls it takes are forgotten.
    std::vector<std::string> pager_texts(const std::vector<int> &numbers)
    {
        client.forget_calls();
        for (int n : numbers) {
            if (n >= common_msg)
                com_pager(n - common_msg);
            else
                qt_pager(n);
        }
        std::vector<std::string> texts = shown();
        client.forget_calls();
        return texts;
    }

    static std::vector<std::string> joined(std::vector<std::string> a,
                                           const std::vector<std::string> &b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The flags of the level change scheduled for the end of the action (0: none).
    static int scheduled_goto() { return turnstate.goto_info.flags; }
    static bool scheduled_to(const d_level &dest)
    {
        return on_level(&turnstate.goto_info.dlevel, &dest);
    }
    static constexpr int goto_by_portal = 0x40 | 0x04, goto_sealed = goto_by_portal | 0x80,
                         goto_plain = 0x40;

    // A free object that is the hero's quest artifact.
    static obj *quest_artifact()
    {
        obj *o = save_roundtrip::new_object(const_artilist[urole.questarti].otyp);
        o->oartifact = static_cast<char>(urole.questarti);
        return o;
    }
};

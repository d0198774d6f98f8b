/*
 * Sets up a small lit stretch of level with the hero on it, then gives tests objects already
 * linked into the chain they ask for. The three placing helpers share one path:
 * save_roundtrip::new_object makes the object, the helper moves it to its destination, and the
 * caller keeps a pointer for later checks. The counting and message helpers then read the chains
 * and the client's recorded messages after the command under test has run.
 */
#pragma once
// A fixture for picking up, dropping and looting: the object game with a game log open (the
// prompts record their answers), the default options, a lit room around the hero with an
// ordinary build, and helpers that put objects in the pack, on the floor or in a container.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "invent.h"
#include "log.h"
#include "mkobj.h"
#include "object_fixture.h"
#include "objchain.h"
#include "options.h"
#include "permonst.h"
#include "terrain.h"
#include "vision.h"

class pickup_fixture : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        log_init(file.fd());
        log_newgame(0);
        initoptions();
        flags.pickup = true;
        flags.verbose = true;
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 16;
        for (int x = 5; x <= 15; x++)
            for (int y = 5; y <= 15; y++) {
                level->locations[x][y].typ = ROOM;
                level->locations[x][y].lit = 1;
            }
        u.ux = u.uy = 10;
        u.umonnum = u.umonster = PM_HUMAN;
        youmonst.data = &mons[PM_HUMAN];
        // Vision comes last because it depends on the terrain, the lighting and the hero's
        // position set above.
        vision_init();
        vision_reset();
        vision_recalc(0);
    }
    void TearDown() override
    {
        log_uninit();
        object_fixture::TearDown();
    }

    static obj *carry(int otyp, char letter, int32_t quan = 1)
    {
        obj *o = save_roundtrip::new_object(otyp, quan);
        o->invlet = letter;
        // A new object starts on the floating chain, so it must be unlinked from there before it
        // can join the pack. Stacks are not merged on this path, and the letter is already set
        // when the pack is reordered.
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        reorder_invent();
        return o;
    }
    static obj *on_floor(int otyp, int32_t quan = 1)
    {
        obj *o = save_roundtrip::new_object(otyp, quan);
        place_object(o, level, u.ux, u.uy);
        return o;
    }
    static obj *inside(obj *container, int otyp, int32_t quan = 1)
    {
        obj *o = add_to_container(container, save_roundtrip::new_object(otyp, quan));
        // A container stores its own weight, which goes stale when something is added.
        container->owt = uint32_t(weight(container));
        return o;
    }
    static int floor_count()
    {
        int n = 0;
        // Objects on one square are linked through nexthere, while pack and container chains use
        // nobj. Both counters count stacks, so a stack of 5 adds 1.
        for (obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
            n++;
        return n;
    }
    static int count_in(const obj *chain)
    {
        int n = 0;
        for (const obj *o = chain; o; o = o->nobj)
            n++;
        return n;
    }
    bool said(const std::string &text) const
    {
        for (const std::string &m : client.messages())
            if (m == text)
                return true;
        return false;
    }
    bool said_starting(const std::string &text) const
    {
        for (const std::string &m : client.messages())
            if (m.rfind(text, 0) == 0)
                return true;
        return false;
    }
    game_file file{client};
};

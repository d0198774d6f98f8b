#pragma once
// A fixture for shops: the monster game of makemon_fixture with a game log open (prompts
// record their answers), its room rebuilt as a lit shop at x 10..14, y 5..8 whose door is in
// the left wall at (9, 6) with a corridor leading to it, and the keeper at the post (10, 6).
// The shop holds no goods; tests put what they need on its floor or in the hero's pack.

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attrib.h"
#include "encumbrance.h"
#include "invent.h"
#include "log.h"
#include "makemon_fixture.h"
#include "move.h"
#include "objclass.h"
#include "objnam.h"
#include "options.h"
#include "shk.h"
#include "teleport.h"
#include "terrain_query.h"

class shk_fixture : public makemon_fixture {
protected:
    static constexpr int shop_lx = 10, shop_hx = 14, shop_ly = 5, shop_hy = 8;
    static constexpr int door_x = 9, door_y = 6;
    static constexpr int post_x = 10, post_y = 6;

    void SetUp() override
    {
        object_fixture::SetUp();
        log_init(file.fd());
        log_newgame(0);
        initoptions();
        prepare_shop_level();
    }

    void TearDown() override
    {
        log_uninit();
        makemon_fixture::TearDown();
    }

    void prepare_shop_level(int row = 0)
    {
        prepare();
        reseed("ShopSeedAAAAAAAA");
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 11;
        carve_shop(row);
        vision_init();
        hero_to(6, door_y);
        shk = level->rooms[0].resident;
    }

    // The shop room, its door and corridor, and its keeper (stocked, then emptied of goods).
    static void carve_shop(int row)
    {
        carve_room(shop_lx, shop_ly, shop_hx, shop_hy);
        for (int x = shop_lx - 1; x <= shop_hx + 1; x++)
            for (int y = shop_ly - 1; y <= shop_hy + 1; y++) {
                rm &loc = level->locations[x][y];
                loc.roomno = 3;
                loc.edge = x < shop_lx || x > shop_hx || y < shop_ly || y > shop_hy;
            }
        rm &door = level->locations[door_x][door_y];
        door.typ = DOOR;
        door.flags = D_ISOPEN;
        for (int x = 4; x < door_x; x++) {
            level->locations[x][door_y].typ = CORR;
            level->locations[x][door_y].lit = 1;
        }
        mkroom &room = level->rooms[0];
        room = mkroom{};
        room.lx = shop_lx;
        room.hx = shop_hx;
        room.ly = shop_ly;
        room.hy = shop_hy;
        room.rtype = schar(RTYPE_SHOP + row);
        room.rlit = 1;
        room.doorct = 1;
        room.fdoor = 0;
        level->rooms[1].hx = -1;
        level->nroom = 1;
        level->doors[0] = {door_x, door_y};
        level->doorindex = 1;
        stock(row);
        clear_goods();
    }

    // Stocks the shop as level generation does.
    static void stock(int row)
    {
        in_mklev = true;
        stock_room(row, level, &level->rooms[0]);
        in_mklev = false;
    }

    // Takes away whatever stocking put on the shop floor, mimics included.
    static void clear_goods()
    {
        for (int x = shop_lx; x <= shop_hx; x++)
            for (int y = shop_ly; y <= shop_hy; y++) {
                while (obj *o = level->objects[x][y]) {
                    obj_extract_self(o);
                    delete_contents(o);
                    dealloc_obj(o);
                }
                monst *m = level->monsters[x][y];
                if (m && !m->isshk)
                    mongone(m);
            }
    }

    // An object of known type, seen up close, whose unit price is exactly base.
    static obj *priced(int otyp, int base, int32_t quan = 1)
    {
        objects[otyp].oc_cost = int16_t(base);
        objects[otyp].oc_name_known = 1;
        obj *o = save_roundtrip::new_object(otyp, quan);
        o->dknown = 1;
        o->known = 1;
        o->bknown = 1;
        return o;
    }

    static obj *on_shop_floor(obj *o, int x = 12, int y = 6)
    {
        place_object(o, level, x, y);
        return o;
    }

    static obj *carry(obj *o, char letter)
    {
        o->invlet = letter;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        reorder_invent();
        return o;
    }

    static obj *carry_gold(int32_t amount)
    {
        return carry(save_roundtrip::new_object(GOLD_PIECE, amount), '$');
    }

    // Walks the hero to (x, y) as movement does, so the room checks run.
    static void step_to(int x, int y)
    {
        u.ux0 = u.ux;
        u.uy0 = u.uy;
        hero_to(x, y);
        check_special_room(false);
    }

    // Walks from the corridor through the door to the square inside it.
    static void enter_shop()
    {
        step_to(door_x - 1, door_y);
        step_to(door_x, door_y);
        step_to(door_x + 2, door_y);
    }

    eshk &bill() { return *ESHK(shk); }

    bool said(const std::string &text) const
    {
        return std::ranges::count(client.messages(), text) > 0;
    }

    monst *shk = nullptr;
    game_file file{client};
};

#pragma once
// A fixture for temples: the shop of shk_fixture (a lit room at x 10..14, y 5..8 with its door
// at (9, 6) and a corridor leading to it, a game log open for prompts) turned into a temple:
// its keeper gone, a lawful shrine at (11, 6) and the priest that level creation gives it.
// The hero, lawful, of level 10 and in good standing, waits in the corridor at (6, 6).

#include <cstring>

#include "god_names.h"
#include "messages.h"
#include "priest.h"
#include "role.h"
#include "shk_fixture.h"
#include "teleport_pos.h"

// The altar of the temple, for tables of cases outside the fixture.
inline constexpr int temple_altar_x = 11, temple_altar_y = 6;

class priest_fixture : public shk_fixture {
protected:
    static constexpr int altar_x = temple_altar_x, altar_y = temple_altar_y;
    static constexpr unsigned shrine_bit = 8, sanctum_bit = 16;
    // The answer to the recovery offer of an internal error: "Attempt to continue".
    static constexpr int attempt_to_continue = 3;

    void SetUp() override
    {
        shk_fixture::SetUp();
        u.ualign.type = A_LAWFUL;
        u.ualign.record = 10;
        u.ulevel = 10;
        mongone(shk);
        level->rooms[0].resident = nullptr;
        shk = nullptr;
        make_temple();
        priest = findpriest(3);
    }

    // The room becomes a temple with an altar of god carrying the given marks, and gets its
    // priest as level creation gives it one (a high priest for a sanctum).
    static void make_temple(aligntyp god = A_LAWFUL, unsigned marks = shrine_bit,
                            bool sanctum = false)
    {
        level->rooms[0].rtype = RTYPE_TEMPLE;
        rm &altar = level->locations[altar_x][altar_y];
        altar.typ = ALTAR;
        altar.flags = altar_mask(god) | marks;
        in_mklev = true;
        priestini(level, &level->rooms[0], altar_x, altar_y, sanctum);
        in_mklev = false;
    }

    // The priest gone and the temple floor bare again, ready for make_temple.
    void clear_temple()
    {
        if (priest)
            mongone(priest);
        priest = nullptr;
        for (int x = shop_lx; x <= shop_hx; x++)
            for (int y = shop_ly; y <= shop_hy; y++)
                level->locations[x][y].typ = ROOM;
    }

    monst *rebuild_temple(aligntyp god = A_LAWFUL, unsigned marks = shrine_bit,
                          bool sanctum = false)
    {
        clear_temple();
        make_temple(god, marks, sanctum);
        priest = findpriest(3);
        return priest;
    }

    static void empty_pack()
    {
        while (invent) {
            obj *o = invent;
            freeinv(o);
            dealloc_obj(o);
        }
    }

    // The hero walks from the corridor through the door into the temple.
    static void enter_temple() { enter_shop(); }

    // The hero stands inside the temple, its rooms worked out without entering anew.
    static void hero_inside(int x, int y)
    {
        hero_to(x, y);
        std::strcpy(u.urooms, in_rooms(level, u.ux, u.uy, 0));
    }

    static void leave_temple()
    {
        hero_to(door_x - 3, door_y);
        check_special_room(false);
    }

    monst *priest = nullptr;
};

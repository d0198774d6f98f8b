#pragma once
// A fixture for the monster turn: the seeded hero of hero_fixture in its lit room, monsters
// put straight onto the level, and the blows they are told to strike.

#include <string>
#include <vector>

#include "hero_fixture.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "objchain.h"
#include "teleport_pos.h"
#include "terrain_query.h"

class monmove_fixture : public hero_fixture {
protected:
    void SetUp() override
    {
        hero_fixture::SetUp();
        // No level of this small game belongs to the Sokoban branch.
        gamestate.topology.d_sokoban_dnum = 7;
        u.uhp = u.uhpmax = 20;
    }

    void TearDown() override
    {
        while (monst *mon = lev_->monlist) {
            lev_->monlist = mon->nmon;
            discard_minvent(mon);
            dealloc_monst(mon);
        }
        for (int x = 0; x < map_cols; x++)
            for (int y = 0; y < map_rows; y++)
                while (obj *o = lev_->objects[x][y]) {
                    obj_extract_self(o);
                    dealloc_obj(o);
                }
        hero_fixture::TearDown();
    }

    // An awake monster of the species on (x, y), hostile unless peaceful is set.
    monst *spawn(int pm, int x, int y, bool peaceful = false)
    {
        monst *mon = newmonst(MX_NONE, 0);
        set_mon_data(mon, &mons[pm], 0);
        mon->m_id = next_id_++;
        mon->m_lev = uint8_t(mons[pm].mlevel);
        mon->mhp = mon->mhpmax = 20;
        mon->mcansee = mon->mcanmove = 1;
        mon->mpeaceful = peaceful;
        mon->dlevel = lev_;
        mon->nmon = lev_->monlist;
        lev_->monlist = mon;
        place_monster(mon, x, y);
        return mon;
    }

    obj *object_at(int otyp, int x, int y)
    {
        return mksobj_at(otyp, lev_, x, y, false, false, rng_main);
    }

    // One action of the monster in a new turn.
    int act(monst *mon)
    {
        moves++;
        return dochugw(mon);
    }

    // A lit room of floor lx..hx, ly..hy of the given type, the level's only listed room,
    // with its squares numbered as room 0.
    mkroom &special_room(int lx, int ly, int hx, int hy, schar rtype)
    {
        room(lx, ly, hx, hy, true);
        mkroom &r = lev_->rooms[0];
        r = mkroom{};
        r.lx = schar(lx), r.hx = schar(hx), r.ly = schar(ly), r.hy = schar(hy);
        r.rtype = rtype;
        lev_->rooms[1].hx = -1;
        lev_->nroom = 1;
        for (int x = lx; x <= hx; x++)
            for (int y = ly; y <= hy; y++)
                lev_->locations[x][y].roomno = 3;
        return r;
    }

    void door_at(int x, int y, unsigned state)
    {
        put(x, y, DOOR);
        lev_->locations[x][y].flags = state;
        vision_reset();
        vision_recalc(0);
    }

    static int distance_to_hero(const monst *mon)
    {
        const int dx = mon->mx - u.ux, dy = mon->my - u.uy;
        return dx * dx + dy * dy;
    }

    // The blows mon struck or missed so far, as the messages tell them: each sentence that
    // begins with its name and goes on with an attack verb.
    int attacks_by(const monst *mon) const
    {
        const std::string name = Monnam(mon);
        int n = 0;
        for (const std::string &line : client.messages())
            for (const char *verb : {" bites", " misses", " just misses", " hits", " kicks", " butts"})
                if (line.rfind(name + verb, 0) == 0) {
                    n++;
                    break;
                }
        return n;
    }

private:
    uint32_t next_id_ = 500;
};

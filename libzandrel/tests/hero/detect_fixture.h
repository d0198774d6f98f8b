#pragma once
// A fixture for detection and searching: the hero in a lit room of an otherwise solid level,
// with helpers that put monsters, traps and objects anywhere and free them afterwards, and
// readers of the cells the client was sent.

#include <gmock/gmock.h>

#include <cstring>

#include "hero_fixture.h"
#include "mkobj.h"
#include "mon.h"
#include "objchain.h"
#include "save.h"

class detect_fixture : public hero_fixture {
protected:
    void SetUp() override
    {
        hero_fixture::SetUp();
        u.uhp = u.uhpmax = 30;
        u.uluck = u.moreluck = 0;
    }

    void TearDown() override
    {
        free_objchn(invent);
        free_objchn(lev_->objlist);
        free_objchn(lev_->buriedobjlist);
        free_monchn(lev_->monlist);
        while (trap *t = lev_->lev_traps) {
            lev_->lev_traps = t->ntrap;
            delete t;
        }
        std::memset(lev_->objects, 0, sizeof lev_->objects);
        std::memset(lev_->monsters, 0, sizeof lev_->monsters);
        hero_fixture::TearDown();
    }

    monst *add_monster(int species, int x, int y)
    {
        monst *mon = newmonst(0, 0);
        mon->data = &mons[species];
        mon->m_id = next_id_++;
        mon->mx = xchar(x);
        mon->my = xchar(y);
        mon->mcansee = mon->mcanmove = 1;
        mon->mhp = mon->mhpmax = 10;
        mon->dlevel = lev_;
        mon->nmon = lev_->monlist;
        lev_->monlist = mon;
        lev_->monsters[x][y] = mon;
        return mon;
    }

    trap *add_trap(int kind, int x, int y)
    {
        trap *t = new trap{};
        t->tx = xchar(x);
        t->ty = xchar(y);
        t->ttyp = uint16_t(kind);
        t->ntrap = lev_->lev_traps;
        lev_->lev_traps = t;
        return t;
    }

    obj *object_at(int otyp, int x, int y)
    {
        return mksobj_at(otyp, lev_, x, y, false, false, rng_main);
    }

    obj *carried_by(monst *mon, int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        add_to_minv(mon, o);
        return o;
    }

    // The cell the client was last sent.
    const zd_dbuf_entry &sent(int x, int y) const { return recorded_flushes().back().cells[y][x]; }

    int pauses() const { return int(client.calls_to(slot::pause).size()); }

    static constexpr int arrow_trap = 1, bear_trap = 5, statue_trap = 20;

private:
    uint32_t next_id_ = 100;
};

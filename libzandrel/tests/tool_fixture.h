#pragma once
// A fixture for applying tools: the pet fixture's hero and room, tools put in the pack, and
// the command arguments that aim them.

#include "invent.h"
#include "mkobj.h"
#include "objchain.h"
#include "objclass.h"
#include "pet_fixture.h"
#include "trap.h"
#include "worn.h"

class tool_fixture : public pet_fixture {
protected:
    void TearDown() override
    {
        while (obj *o = invent) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        while (trap *t = lev_->lev_traps)
            deltrap(lev_, t);
        pet_fixture::TearDown();
    }

    obj *carried(int otyp)
    {
        obj *o = loose(otyp);
        addinv(o);
        return o;
    }

    static zd_cmd_arg dir_arg(zd_direction dir)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_DIR;
        arg.dir = dir;
        return arg;
    }

    static zd_cmd_arg pos_arg(int x, int y)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_POS;
        arg.pos.x = int16_t(x);
        arg.pos.y = int16_t(y);
        return arg;
    }
};

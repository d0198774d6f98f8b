// The stethoscope: free once per action, it reads a monster's or the hero's state, finds
// secret doors and passages, and tells a Healer about corpses and statues.

#include "apply_stethoscope.h"

#include "body_part.h"
#include "cmd.h"
#include "detect.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_change.h"
#include "trap.h"
#include "display.h"
#include "detect_internal.h"

namespace {

// Only a vortex or an air elemental can interfere: one time in ten for a Healer, one in three for
// other roles.
bool engulfer_interferes()
{
    if (!u.uswallow)
        return false;
    const permonst *ptr = u.ustuck->data;
    if (ptr->mlet != McVortex && monsndx(ptr) != PM_AIR_ELEMENTAL)
        return false;
    return !rn2(urole.malenum == PM_HEALER ? 10 : 3);
}

void engulfer_status(bool announce)
{
    if (announce)
        pline(msgc_substitute, "%s interferes.", Monnam(u.ustuck));
    mstatusline(u.ustuck);
}

// The caller's used value passes through and is returned even when the floor or ceiling is out of
// reach, so a second use in the same action costs time here too. its_dead may also raise it to 1.
int listen_vertically(schar dz, int used)
{
    if (u.uinwater) {
        You_hear(msgc_yafm, "faint splashing.");
    } else if (dz > 0 && can_reach_floor()) {
        if (!its_dead(u.ux, u.uy, &used)) {
            if (on_level(&u.uz, &gamestate.topology.d_stronghold_level))
                You_hear(msgc_actionok, "the crackling of hellfire.");
            else
                pline(msgc_yafm, "The %s seems healthy enough.", surface(u.ux, u.uy));
        }
    } else {
        pline(msgc_cancelled1, "You can't reach the %s.",
              dz > 0 ? surface(u.ux, u.uy) : ceiling(u.ux, u.uy));
    }
    return used;
}

void show_square(int x, int y)
{
    if (hero_blind())
        feel_location(x, y);
    else
        newsym(x, y);
}

// A square off the map returns 0 whatever used says. Otherwise a monster is reported first and
// hides any secret door, corpse or statue on its square until the hero listens again without it.
int listen_at(int x, int y, int used)
{
    if (!isok_position(x, y)) {
        You_hear(msgc_yafm, "a faint typing noise.");
        return 0;
    }
    reveal_monster_at(x, y, false);
    if (monst *mon = detection::unburied_monster_at(x, y)) {
        mstatusline(mon);
        return used;
    }
    rm &loc = level->locations[x][y];
    if (loc.typ == SDOOR || loc.typ == SCORR) {
        // Remembered up front because loc refers to the live map square, whose type changes once
        // the door or passage is converted.
        const bool door = loc.typ == SDOOR;
        You_hear(msgc_youdiscover, "a hollow sound.  This must be a secret %s!",
                 door ? "door" : "passage");
        if (door)
            cvt_sdoor_to_door(level, x, y);
        else
            change_terrain(level, x, y, CORR);
        show_square(x, y);
        return used;
    }
    if (!its_dead(x, y, &used))
        pline(msgc_notarget, "You hear nothing special.");
    return used;
}

}  // namespace

bool hand_free_for_tool()
{
    if (youmonst.data->mflags1 & FlNoHands) {
        pline(msgc_cancelled, "You have no hands!");
        return false;
    }
    if (!freehand()) {
        pline(msgc_cancelled, "You have no free %s.", body_part(PART_HAND));
        return false;
    }
    return true;
}

int use_stethoscope(obj *stethoscope, const zd_cmd_arg *arg)
{
    // The counter is narrowed the same way for the comparison and for storing, so values past 127
    // still match: 200 is kept as -56 and compared as -56.
    const uint8_t action = uint8_t(flags.actions);
    const int used = stethoscope->lastused == int32_t(moves) && stethoscope->spe == schar(action);
    // Stamped before the hand check and the direction prompt, so an attempt abandoned there still
    // counts as the free use of this action.
    stethoscope->spe = schar(action);
    stethoscope->lastused = int32_t(moves);
    const bool interferes = engulfer_interferes();
    if (!hand_free_for_tool())
        return 0;
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    if (u.usteed && dz > 0) {
        if (interferes)
            engulfer_status(true);
        else
            mstatusline(u.usteed);
        return used;
    }
    // An engulfed hero hears the engulfer in any direction. Only a self-directed use without
    // interference goes on to the hero's own status.
    if (u.uswallow && (dx || dy || dz || interferes)) {
        engulfer_status(interferes);
        return used;
    }
    if (dz)
        return listen_vertically(dz, used);
    // Half the uses of a cursed stethoscope fail this way, and the heartbeat gives the curse away
    // by setting bknown.
    if (stethoscope->cursed && !rn2(2)) {
        You_hear(stethoscope->bknown ? msgc_failrandom : msgc_failcurse, "your heart beat.");
        stethoscope->bknown = 1;
        return used;
    }
    // Stunning always scrambles the direction, confusion one time in five. This comes before the
    // self test, which therefore judges the direction after scrambling.
    if (hero_has(STUNNED) || (hero_has(CONFUSION) && !rn2(5)))
        confdir(&dx, &dy);
    if (!dx && !dy) {
        ustatusline();
        return used;
    }
    return listen_at(u.ux + dx, u.uy + dy, used);
}

// Under hallucination a corpse speaks to any role and is the one case that sets *resp; in the
// others the caller's value stands. Beyond that, only a Healer learns anything.
bool its_dead(int rx, int ry, int *resp)
{
    if (!can_reach_floor())
        return false;
    const obj *corpse = sobj_at(CORPSE, level, rx, ry);
    if (hero_has(HALLUC) && corpse) {
        You_hear(msgc_yafm, "a voice say, \"It's dead, Jim.\"");
        *resp = 1;
        return true;
    }
    if (urole.malenum != PM_HEALER)
        return false;
    const obj *statue = sobj_at(STATUE, level, rx, ry);
    if (!corpse && !statue)
        return false;
    const obj *top = level->objects[rx][ry];
    // The top object decides when both kinds are present: a statue on top is described, anything
    // else lets the corpse win. With no corpse, the statue found by sobj_at is used even if it
    // lies under other objects.
    if (top->otyp != STATUE && corpse) {
        pline(msgc_yafm, "You determine that %s unfortunate being is dead.",
              rx == u.ux && ry == u.uy ? "this" : "that");
        return true;
    }
    if (top->otyp == STATUE)
        statue = top;
    const trap *t = t_at(level, rx, ry);
    const bool statue_trap = t && t->ttyp == STATUE_TRAP;
    pline(msgc_yafm, "%s appears to be in %s health for a statue.",
          msgupcasefirst(mons[statue->corpsenm].mname),
          statue_trap ? "extraordinary" : "excellent");
    return true;
}

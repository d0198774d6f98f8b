// The "jump" command: who may jump and how far, the escapes from traps that come first, and
// the leap along a straight path. The path itself is hurtling's (walk_path, hurtle_step).

#include "jump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "dothrow.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "hunger.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Reasons for the jumping property that lift the knight's-move rule: everything but the
// role, the race, the polymorphed form and outside causes.
constexpr unsigned free_jump_reasons = 0xf8fbffff;
// The squared distance of a knight's move.
constexpr int knight_move = 5;
// Refusals this far off (squared) are told as a likely mistaken position.
constexpr int far_refusal = 21;

// The form cannot jump at all, or the hero has no reason to jump; null when it may.
const char *ordinary_jump_refusal()
{
    const permonst *form = youmonst.data;
    if ((form->mflags1 & FlNoLimbs) == FlNoLimbs || (form->mflags1 & FlSlithy))
        return "You can't jump; you have no legs!";
    if (!hero_has(JUMPING))
        return "You can't jump very far.";
    return nullptr;
}

// A holding monster may let go; whether the hero is still held.
bool still_held()
{
    monst *holder = u.ustuck;
    const bool conflict = hero_has(CONFLICT);
    if (holder->mtame && !holder->mconf && (!conflict || hero_has(STORMPRONE))) {
        pline(msgc_actionok, "You pull free from %s.", mon_nam(holder));
        unstuck(holder);
        return false;
    }
    pline(msgc_cancelled, "You cannot escape from %s!", mon_nam(holder));
    return true;
}

bool wounded_legs_refuse(char *buf, size_t size)
{
    const bool left = hero_has(LWOUNDED_LEGS), right = hero_has(RWOUNDED_LEGS);
    if (!left && !right)
        return false;
    if (u.usteed) {
        snprintf(buf, size, "%s is in no shape for jumping.", Monnam(u.usteed));
    } else {
        const bool both = left && right;
        const char *leg = body_part(PART_LEG);
        snprintf(buf, size, "Your %s%s %s in no shape for jumping.",
                 both ? "" : left ? "left " : "right ", both ? makeplural(leg) : leg,
                 both ? "are" : "is");
    }
    return true;
}

// Why the hero cannot jump from where it stands; null when it may pick a square. A holder
// has already been told about, so it gives the empty text, and setting *turn_used when it
// let go.
const char *jump_refusal(int magic, bool *turn_used, char *buf, size_t size)
{
    if (!magic)
        if (const char *why = ordinary_jump_refusal())
            return why;
    if (u.uswallow)
        return "You've got to be kidding!";
    if (u.uinwater)
        return "This calls for swimming, not jumping!";
    if (u.ustuck) {
        if (!still_held())
            *turn_used = true;
        return "";
    }
    if (hero_has(LEVITATION) || on_level(&u.uz, &gamestate.topology.d_air_level) ||
        on_level(&u.uz, &gamestate.topology.d_water_level))
        return "You don't have enough traction to jump.";
    if (!magic && near_capacity() > enc_unencumbered)
        return "You are carrying too much to jump!";
    if (!magic && (u.uhunger <= 100 || acurr(A_STR) < 6))
        return "You lack the strength to jump!";
    if (wounded_legs_refuse(buf, size))
        return buf;
    if (u.usteed && u.utrap) {
        snprintf(buf, size, "%s is stuck in a trap.", Monnam(u.usteed));
        return buf;
    }
    if (u.usteed && !u.usteed->mcanmove) {
        snprintf(buf, size, "%s won't move sideways, much less upwards.", Monnam(u.usteed));
        return buf;
    }
    return nullptr;
}

// Whether the chosen square is in reach; tells why not.
bool in_reach(const coord &cc, int magic)
{
    const int dx = cc.x - u.ux, dy = cc.y - u.uy, dist2 = dx * dx + dy * dy;
    const msg_channel channel = dist2 < far_refusal ? msgc_cancelled : msgc_mispaste;
    if (!magic && !u_have_property(JUMPING, free_jump_reasons, false) && dist2 != knight_move) {
        pline(channel, "Illegal move!");
        return false;
    }
    if (dist2 > (magic ? 3 * magic + 6 : 9)) {
        pline(channel, "Too far!");
        return false;
    }
    if (!isok_position(cc.x, cc.y) || !cansee(cc.x, cc.y)) {
        pline(msgc_cancelled, "You cannot see where to land!");
        return false;
    }
    return true;
}

void rip_free_of_bear_trap()
{
    pline(msgc_badidea, "You rip yourself free of the bear trap!  Ouch!");
    const int side = rn2(3) ? LEFT_SIDE : RIGHT_SIDE;
    losehp(rn2(10) + 1, "jumping out of a bear trap");
    set_wounded_legs(side, rn2(1000) + 500);
}

// The trapped hero tries to get free before leaping.
jump_check escape_trap()
{
    switch (u.utraptype) {
    case UTT_BEAR_TRAP:
        rip_free_of_bear_trap();
        break;
    case UTT_PIT:
        pline(msgc_actionok, "You leap from the pit!");
        break;
    case UTT_WEB:
        pline(msgc_actionok, "You tear the web apart as you pull yourself free!");
        if (trap *web = t_at(level, u.ux, u.uy); web && web->ttyp == WEB)
            deltrap(level, web);
        break;
    case UTT_LAVA:
        pline(msgc_actionok, "You pull yourself above the lava!");
        break;
    case UTT_IN_FLOOR:
        pline(msgc_badidea, "You strain your %s, but you're still stuck in the floor.",
              makeplural(body_part(PART_LEG)));
        set_wounded_legs(LEFT_SIDE, rn2(10) + 11);
        set_wounded_legs(RIGHT_SIDE, rn2(10) + 11);
        return jump_turn_used;  // the strain is an action with a lasting effect
    default:
        pline(msgc_cancelled1, "The block of ice holds you fast.");
        return jump_refused;
    }
    u.utrap = 0;
    return jump_allowed;
}

}  // namespace

int dojump(const zd_cmd_arg *arg) { return jump(arg, 0); }

int jump(const zd_cmd_arg *arg, int magic)
{
    coord cc{};
    switch (get_jump_coords(arg, &cc, magic)) {
    case jump_refused:
        return 0;
    case jump_turn_used:
        return 1;
    case jump_allowed:
        break;
    }
    jump_to_coords(&cc);
    return 1;
}

jump_check get_jump_coords(const zd_cmd_arg *arg, coord *cc, int magic)
{
    char buf[128];
    bool turn_used = false;
    if (const char *why = jump_refusal(magic, &turn_used, buf, sizeof buf)) {
        if (*why)
            pline(msgc_cancelled, "%s", why);
        return turn_used ? jump_turn_used : jump_refused;
    }
    pline(msgc_uiprompt, "Where do you want to jump?");
    cc->x = u.ux;
    cc->y = u.uy;
    if (getargpos(arg, cc, false, "the desired position") != 0)
        return jump_refused;
    if (!in_reach(*cc, magic))
        return jump_refused;
    return u.utrap ? escape_trap() : jump_allowed;
}

void jump_to_coords(coord *cc)
{
    coord from{u.ux, u.uy};
    int range = std::max(std::abs(cc->x - u.ux), std::abs(cc->y - u.uy));
    walk_path(&from, cc, hurtle_step, &range);
    sokoban_guilt();
    teleds(cc->x, cc->y, true);
    helpless(1, hr_moving, "jumping around", nullptr);
    morehungry(rn2(25) + 1);
}

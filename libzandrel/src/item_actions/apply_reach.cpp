// The grappling hook and polearms: choosing a square within reach and line of sight, then
// hitting, snagging or being pulled.

#include "apply_reach.h"

#include "cmd.h"
#include "detect_internal.h"
#include "dothrow.h"
#include "dothrow_internal.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "move.h"
#include "objchain.h"
#include "permonst.h"
#include "pickup.h"
#include "prompts.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "vision.h"
#include "weapon.h"
#include "wield.h"
#include "display.h"
#include "menulist.h"

namespace {

int weapon_skill_level(int skill) { return u.weapon_skills[skill].skill; }

// 1 ready to use, 0 not wielded, -1 wielding took the turn (the action goes on later).
int ready(obj *tool, const char *gerund)
{
    // Folds wield_tool's other non-zero results into -1, so both callers need one test: anything
    // but 1 stops them, and -1 is reported as time used.
    const int readied = wield_tool(tool, gerund, occ_prepare);
    return readied == 1 ? 1 : readied ? -1 : 0;
}

bool refuse_when_engulfed()
{
    if (!u.uswallow)
        return false;
    pline(msgc_cancelled, "There's not enough room here to use that.");
    return true;
}

// Whether the square is within reach, saying why not.
bool within_range(const coord &cc, int max_range)
{
    const int d = dist2(u.ux, u.uy, cc.x, cc.y);
    // Both sides are squared distances, so no root is taken: a square 2 across and 1 down is 4 + 1
    // = 5. The split at 21 changes the message channel, not the answer.
    if (d > max_range) {
        pline(d < 21 ? msgc_cancelled : msgc_mispaste, "Too far!");
        return false;
    }
    return true;
}

// Squared distances up to 3 cover the hero's own square and its neighbours (0, 1 or 2), which
// use_pole refuses as too close. The position test runs before couldsee and the monster lookup, so
// neither is given coordinates off the map.
bool hostile_target_at(int x, int y, int max_range)
{
    const int d = dist2(u.ux, u.uy, x, y);
    if (!isok_position(x, y) || d <= 3 || d > max_range || !couldsee(x, y))
        return false;
    const monst *mon = detection::unburied_monster_at(x, y);
    return mon && !mon->mpeaceful;
}

// Scans column by column from low x and takes the first hostile monster, not the nearest. Two
// squares either way is enough, since a corner at 4 + 4 = 8 is the longest reach polearm_range
// gives. With no target it returns the hero's own square, which use_pole turns down if the player
// simply accepts it.
coord default_pole_target(int max_range)
{
    for (int x = u.ux - 2; x <= u.ux + 2; x++)
        for (int y = u.uy - 2; y <= u.uy + 2; y++)
            if (hostile_target_at(x, y, max_range))
                return coord{xchar(x), xchar(y)};
    return coord{u.ux, u.uy};
}

// The square to use the tool on, starting at cc; false when the player cancelled.
bool ask_spot(const zd_cmd_arg *arg, coord *cc)
{
    pline(msgc_uiprompt, "Where do you want to hit?");
    return getargpos(arg, cc, false, "the spot to hit") == 0;
}

int pole_hits(monst *mon, obj *pole, const coord &cc)
{
    if (resolve_uim(flags.interaction_mode, true, cc.x, cc.y) == uia_halt)
        return 0;
    bhitpos = cc;
    check_caitiff(mon);
    // The hit points before and after decide whether the weapon conduct is broken, so a blow that
    // does no damage leaves it intact.
    const int32_t hp_before = mon->mhp;
    thitmonst(mon, pole, nullptr);
    if (mon->mhp < hp_before)
        break_conduct(conduct_weaphit);
    return 1;
}

// The values double as menu identifiers and as results of rn2(5), so they must stay within 0 to 4.
// The menu offers 1 to 3; aim_self can come from the roll alone.
enum grapple_aim { aim_nothing = 0, aim_object = 1, aim_monster = 2, aim_floor = 3, aim_self = 4 };

// A skilled grappler may pick what to aim at; the chosen aim, or 0 for none.
int chosen_aim(const coord &cc)
{
    zd_menulist menu;
    init_menulist(&menu);
    const char *floor = surface(cc.x, cc.y);
    add_menu_item(&menu, aim_object, msgprintf("an object on the %s", floor), 0, false);
    add_menu_item(&menu, aim_monster, "a monster", 0, false);
    add_menu_item(&menu, aim_floor, msgprintf("the %s", floor), 0, false);
    const int *results = nullptr;
    if (display_menu(&menu, "Aim for what?", PICK_ONE, PLHINT_ANYWHERE, &results) <= 0)
        return 0;
    return results[0];
}

// The roll gives the five outcomes equal odds. A chosen aim replaces it half the time at skilled
// and 19 times in 20 above that; otherwise the first roll stands and may still match. Skilled thus
// gets its aim 1/2 + 1/2 * 1/5 = 60% of the time.
int grapple_outcome(const coord &cc, int flail_skill)
{
    int outcome = rn2(5);
    if (flail_skill >= P_SKILLED) {
        const int aim = chosen_aim(cc);
        if (aim && rn2(flail_skill == P_SKILLED ? 2 : 20))
            outcome = aim;
    }
    return outcome;
}

void yanked_toward(const coord &cc)
{
    const int typ = level->locations[cc.x][cc.y].typ;
    if (typ == AIR || typ == CLOUD || is_pool(level, cc.x, cc.y)) {
        pline(msgc_notarget, "The hook slices through the %s.", surface(cc.x, cc.y));
        return;
    }
    pline(msgc_actionok, "You are yanked toward the %s!", surface(cc.x, cc.y));
    // Only the signs of the offset are passed on: a target 2 right and 1 up gives the direction
    // (1, -1). spoteffects must follow the hurtle, because it deals with the square the hero ends
    // on.
    const int dx = cc.x - u.ux, dy = cc.y - u.uy;
    hurtle((dx > 0) - (dx < 0), (dy > 0) - (dy < 0), 1, false);
    spoteffects(true);
}

// The hook catches a monster: pulls a tiny one in, hits a weaker one, or pulls the hero.
void hook_monster(monst *mon, obj *hook, const coord &cc)
{
    const permonst *ptr = mon->data;
    coord near;
    // enexto comes last, so a landing square is looked for only once the one-in-four roll
    // succeeds. If it finds none, the tiny monster is struck like the others below.
    if (ptr->msize == MzTiny && !rn2(4) && enexto(&near, level, u.ux, u.uy, ptr)) {
        pline(msgc_actionok, "You pull in %s!", mon_nam(mon));
        mon->mundetected = 0;
        rloc_to(mon, near.x, near.y, level);
        return;
    }
    // Monsters of medium size or less without FlStrong always take the hit. Larger or strong ones
    // take it three times in four, and in the remaining quarter the hero is the one who moves.
    if ((ptr->msize <= MzMedium && !(ptr->mflags2 & FlStrong)) || rn2(4)) {
        thitmonst(mon, hook, nullptr);
        return;
    }
    yanked_toward(cc);
}

// Finding no object or monster on the square ends in the shared "Nothing happens", as do outcome 0
// and a self-hook at skilled or better.
void grapple(obj *hook, const coord &cc, int flail_skill)
{
    switch (grapple_outcome(cc, flail_skill)) {
    case aim_object:
        if (obj *top = level->objects[cc.x][cc.y]) {
            pline(msgc_occstart, "You snag an object from the %s!", surface(cc.x, cc.y));
            pickup_object(top, 1, false);
            newsym(cc.x, cc.y);
            return;
        }
        break;
    case aim_monster:
        if (monst *mon = detection::unburied_monster_at(cc.x, cc.y)) {
            hook_monster(mon, hook, cc);
            return;
        }
        break;
    case aim_floor: yanked_toward(cc); return;
    case aim_self:
        if (flail_skill < P_SKILLED) {
            pline(msgc_substitute, "You hook yourself!");
            losehp(rn2(10) + 10, killer_msg(DIED, "a grappling hook"));
            return;
        }
        break;
    default: break;
    }
    pline(msgc_failrandom, "Nothing happens.");
}

}  // namespace

// Reads the wielded weapon, so the tool must be in hand before this is called. Reach 4 covers two
// squares straight out, 5 adds the knight's-move squares (4 + 1) and 8 adds the diagonal corners
// (4 + 4).
int polearm_range()
{
    const int level = weapon_skill_level(uwep_skill_type());
    return level == P_SKILLED ? 5 : level == P_EXPERT ? 8 : 4;
}

int use_pole(obj *pole, const zd_cmd_arg *arg)
{
    if (refuse_when_engulfed())
        return 0;
    if (const int r = ready(pole, "preparing to swing your polearm"); r != 1)
        return r ? 1 : 0;
    const int max_range = polearm_range();
    coord cc = default_pole_target(max_range);
    if (!ask_spot(arg, &cc) || !within_range(cc, max_range))
        return 0;
    if (dist2(u.ux, u.uy, cc.x, cc.y) <= 3) {
        pline(msgc_cancelled, "Too close!");
        return 0;
    }
    monst *mon = detection::unburied_monster_at(cc.x, cc.y);
    // An unseen square is still accepted when a monster is there; use_grapple makes no such
    // exception.
    if (!cansee(cc.x, cc.y) && !mon) {
        pline(msgc_cancelled, "You won't hit anything if you can't see that spot.");
        return 0;
    }
    if (!couldsee(cc.x, cc.y)) {
        pline(msgc_cancelled, "You can't reach that spot from here.");
        return 0;
    }
    if (mon)
        return pole_hits(mon, pole, cc);
    if (trap *t = t_at(level, cc.x, cc.y))
        trigger_trap_with_polearm(t, cc, pole);
    else
        pline(msgc_notarget, "Nothing happens.");
    return 1;
}

int use_grapple(obj *hook, const zd_cmd_arg *arg)
{
    if (refuse_when_engulfed())
        return 0;
    if (const int r = ready(hook, "preparing to grapple"); r != 1)
        return r ? 1 : 0;
    coord cc{u.ux, u.uy};
    if (!ask_spot(arg, &cc) || !within_range(cc, polearm_range()))
        return 0;
    if (!cansee(cc.x, cc.y)) {
        pline(msgc_cancelled, "You won't hit anything if you can't see that spot.");
        return 0;
    }
    if (!couldsee(cc.x, cc.y)) {
        pline(msgc_cancelled, "You can't reach that spot from here.");
        return 0;
    }
    grapple(hook, cc, weapon_skill_level(weapon_type(hook)));
    return 1;
}

// The shopkeeper's move each turn: repairing the shop, attacking an angry customer, chasing
// one who left without paying, and otherwise keeping the door.

#include "shk.h"

#include <cstdlib>
#include <cstring>

#include "dig.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_names.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk_internal.h"
#include "terrain.h"
#include "terrain_query.h"
#include "zap.h"

namespace {

// Tells whether an offset lies on a row, column or diagonal: (3,-3) does, (2,1) does not, and
// (0,0) counts as in line.
bool in_line(int dx, int dy) { return !dx || !dy || std::abs(dx) == std::abs(dy); }

// True means the keeper spent its move on mattacku. udist is a squared distance, so 2 covers the
// eight neighbouring squares; a keeper in grid bug form also needs a shared row or column. A
// peaceful keeper attacks only under conflict it fails to resist, or when the hero has STORMPRONE.
bool shk_attacks(monst *shk, int32_t udist)
{
    const bool grid_bug = shk->data == &mons[PM_GRID_BUG];
    if (udist > 2 || (grid_bug && shk->mx != u.ux && shk->my != u.uy))
        return false;
    const bool storm = hero_has_prop(STORMPRONE);
    if (!(!shk->mpeaceful || (conflict_in_force() && !resist(shk, OCLASS_RING, 0, 0)) || storm))
        return false;
    if (hero_has_prop(DISPLACED))
        pline(msgc_notresisted, "Your displaced image doesn't fool %s!", mon_nam(shk));
    mattacku(shk);
    return true;
}

// A following keeper next to the hero; true when it stays where it is.
bool follow_adjacent(monst *shk, eshk &e)
{
    // The keeper was following a customer of another name, so it drops the chase instead of
    // demanding payment.
    if (std::strncmp(e.customer, u.uplname, shk_name_size)) {
        verbalize(msgc_npcvoice, "%s, %s!  I was looking for %.32s.", Hello(shk), u.uplname,
                  e.customer);
        e.following = 0;
        return true;
    }
    // Spaces out the reminders: after one on move 100 the next can come on move 105. Each has a
    // one in nine chance of angering the keeper.
    if (u.followmsg + 4 < int32_t(moves)) {
        verbalize(msgc_npcvoice, "%s, %s!  Didn't you forget to pay?", Hello(shk), u.uplname);
        u.followmsg = int32_t(moves);
        if (!rn2(9)) {
            pline(msgc_npcanger, "%s doesn't like customers who don't pay.", Monnam(shk));
            rile_shk(shk);
        }
    }
    // Sharing a row or column is close enough to stay put; a keeper diagonal to the hero goes on
    // to move.
    return shk->mx == u.ux || shk->my == u.uy || !e.following;
}

// A digging tool lying on the hero's square counts only when the hero is fast; a carried one
// counts at any speed.
bool hero_has_bad_inventory()
{
    if (carrying_type(PICK_AXE) || carrying_type(DWARVISH_MATTOCK))
        return true;
    return hero_has_prop(FAST) && (sobj_at(PICK_AXE, level, u.ux, u.uy) ||
                                       sobj_at(DWARVISH_MATTOCK, level, u.ux, u.uy));
}

}  // namespace

// Picks a goal square and leaves the step to move_special, whose result it returns. 0 means the
// keeper attacked or stays, and -1 that a follower is too far off for this routine.
int shk_move(monst *shk)
{
    eshk &e = shk_ext(shk);
    const bool at_home = inhishop(shk);
    if (at_home)
        remove_damage(shk, false);
    const int32_t udist = distu(shk->mx, shk->my);
    if (shk_attacks(shk, udist))
        return 0;
    xchar gx, gy;
    schar appr = 1;
    bool avoid = false;
    const bool uondoor = u.ux == e.shd.x && u.uy == e.shd.y;
    if (e.following) {
        if (udist <= 2 && follow_adjacent(shk, e))
            return 0;
        // Squared again: two squares straight away (4) is still handled here, a knight's move away
        // (5) is not.
        if (udist > 4 && e.following)
            return -1;
        gx = u.ux;
        gy = u.uy;
    } else {
        gx = e.shk.x;
        gy = e.shk.y;
        const bool at_post = shk->mx == gx && shk->my == gy;
        const int z = holetime();
        // The count is squared to match udist: with holetime at 3, the keeper makes for the hero
        // once udist is 9 or more.
        if (z >= 0 && z * z <= udist) {
            gx = u.ux;
            gy = u.uy;
        } else if (!shk->mpeaceful) {
            if (shk->mcansee && msensem(shk, &youmonst)) {
                gx = u.ux;
                gy = u.uy;
            }
        } else if (!hero_has_prop(INVIS) && !u.usteed) {
            // An invisible or mounted hero skips this branch, so the goal remains the post and
            // avoid stays false.
            const bool bad_inv = uondoor && hero_has_bad_inventory();
            if (uondoor) {
                if (bad_inv && at_post)
                    return 0;
                avoid = !bad_inv;
            } else {
                // Here gx, gy is still the post: a hero in a shop at offset (2,2) from it gives 8
                // and is not avoided, while (3,0) gives 9 and is.
                avoid = *u.ushops && distu(gx, gy) > 8;
            }
            const bool owes = e.billct || e.robbed || e.debit;
            // With a debt and no avoiding, the post stays the goal. Otherwise a keeper within a
            // step of it may idle, or drift without a goal (appr 0) when it stands on it.
            if ((!owes || avoid) && dist2(shk->mx, shk->my, gx, gy) <= 2) {
                if (!bad_inv && !in_line(shk->mx - u.ux, shk->my - u.uy))
                    return 0;
                if (at_post) {
                    gx = gy = 0;
                    appr = 0;
                }
            }
        }
    }
    const int moved = move_special(shk, at_home, appr, uondoor, avoid, shk->mx, shk->my, gx, gy);
    if (moved > 0 && e.bill_inactive)
        after_shk_move(shk);
    return moved;
}

// Reactivates the bill once the keeper is back in its shop. Calling it with an active bill, or
// while the keeper is elsewhere, changes nothing.
void after_shk_move(monst *shk)
{
    eshk &e = shk_ext(shk);
    if (!e.bill_inactive || !inhishop(shk))
        return;
    e.bill_inactive = 0;
    if (on_level(&e.shoplevel, &u.uz) && std::strchr(u.ushops, e.shoproom) == nullptr &&
        *in_rooms(level, u.ux, u.uy, RTYPE_SHOP) == e.shoproom) {
        // The hero already stands in this shop though u.ushops does not list it, so the list is
        // emptied before check_special_room works the rooms out again.
        u.ushops[0] = 0;
        check_special_room(false);
    }
}

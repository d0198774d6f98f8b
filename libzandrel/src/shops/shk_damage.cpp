// Shop damage: recording broken walls, doors and floor, the keeper's demand for payment, its
// repairs while the hero is not in the way, and its reaction to digging in the shop.

#include "shk.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "attrib.h"
#include "ball.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "save.h"
#include "shk_internal.h"
#include "steal_inv.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

namespace {

// Gives 1, 0 or -1: 7 becomes 1 and -3 becomes -1. The alignment penalties below negate it, so an
// alignment type of 0 yields no change.
int sign_of(int v) { return (v > 0) - (v < 0); }

bool passes_walls(const permonst *ptr) { return (ptr->mflags1 & FlWallwalk) != 0; }

// in_rooms gives a string of room numbers, and a wall between two shops lists both. Searching the
// string lets such a square count for either keeper.
bool square_in_shop_of(struct level *lev, coord c, const monst *shk)
{
    return std::strchr(in_rooms(lev, c.x, c.y, RTYPE_SHOP), shk_ext(shk).shoproom) != nullptr;
}

void scold_and_pursue(monst *shk, const char *dmgstr, const char *what)
{
    verbalize(msgc_npcanger, "How dare you %s my %s?", dmgstr, what);
    hot_pursuit(shk);
}

// The keeper's offer to take money for the damage.
void mollify(monst *shk, int32_t cost, const char *dmgstr, const char *what, bool cant_mollify)
{
    eshk &e = shk_ext(shk);
    // No offer is made if the caller forbids it, if gold and credit together fall short, or by a 1
    // in 50 chance. Gold of 60 with a credit of 50 covers a cost of 100.
    if (cant_mollify || hero_gold() + e.credit < cost || !rn2(50)) {
        scold_and_pursue(shk, dmgstr, what);
        return;
    }
    if (hero_has_prop(INVIS))
        pline(msgc_notresisted, "Your invisibility does not fool %s!", shkname(shk));
    const char *insult = msgupcasefirst(cad(true));
    const char *query = msgprintf("\"%s!  You did %ld %s worth of damage!\"  Pay? ", insult,
                                  long(cost), currency(cost));
    // The default answer is no, so dismissing the question angers the keeper just as a refusal
    // does.
    if (yn_function(query, ynchars, 'n') != 'y') {
        verbalize(msgc_npcanger, "Oh, yes!  You'll pay!");
        hot_pursuit(shk);
        adjalign(-sign_of(u.ualign.type));
        return;
    }
    // Credit is used first and gold covers what is left; when credit meets the whole cost no gold
    // changes hands.
    const int32_t rest = check_credit(cost, shk);
    if (rest > 0)
        money2mon(shk, rest);
    pline(msgc_actionok, "Mollified, %s accepts your restitution.", shkname(shk));
    home_shk(shk, false);
    pacify_shk(shk);
}

// Pushes the objects off a repaired square, into the shop. Rocks and boulders go.
void clear_repaired_square(struct level *lev, monst *shk, coord c)
{
    // The nine entries are the 3 by 3 block around the square, with 4 as its centre. Index 5 gives
    // x + 5 % 3 - 1 = x + 1 and y + 5 / 3 - 1 = y, the neighbour one column on.
    bool in_shop[9] = {};
    bool any = false;
    for (int i = 0; i < 9; i++) {
        const int x = c.x + i % 3 - 1, y = c.y + i / 3 - 1;
        if (i == 4 || !isok_position(x, y) || lev->locations[x][y].typ == STONE)
            continue;
        // Both tests are needed: the square must belong to this keeper's room and also count as
        // inside it.
        in_shop[i] = square_in_shop_of(lev, {xchar(x), xchar(y)}, shk) && inside_shop(lev, x, y);
        any = any || in_shop[i];
    }
    obj *ball = u.utracked[tos_ball], *chain = u.utracked[tos_chain];
    // This has to be settled before the loop below, which would otherwise scatter the ball or
    // chain like ordinary goods. Lifting both and placing them again takes them off the square.
    const bool ball_here = !u.uswallow && ((ball && ball->where == OBJ_FLOOR && ball->ox == c.x &&
                                            ball->oy == c.y) ||
                                           (chain && chain->where == OBJ_FLOOR &&
                                            chain->ox == c.x && chain->oy == c.y));
    if (ball_here) {
        verbalize(msgc_npcvoice, "Get your junk out of my wall!");
        unplacebc();
        placebc();
    }
    for (obj *o = lev->objects[c.x][c.y], *next; o; o = next) {
        // The successor is saved first, because removing the object and placing it elsewhere
        // changes its nexthere link.
        next = o->nexthere;
        // Handled ahead of the test for free squares, so rocks and boulders vanish even when other
        // objects have to stay.
        if (o->otyp == ROCK || o->otyp == BOULDER) {
            remove_object(o);
            dealloc_obj(o);
            continue;
        }
        if (!any)
            continue;  // nowhere to put it: it stays
        int i;
        // Draws until a usable neighbour comes up. It ends because any guarantees at least one.
        do
            i = rn2(9);
        while (!in_shop[i]);
        remove_object(o);
        place_object(o, lev, c.x + i % 3 - 1, c.y + i / 3 - 1);
        if (lev == level)
            newsym(c.x + i % 3 - 1, c.y + i / 3 - 1);
    }
}

// The wall comes back where a hole was dug. A door the hole has held since (made by locking
// magic) leaves its state behind: in a wall those bits are its mode and its hardness.
void close_up_wall(struct level *lev, coord c, schar typ)
{
    const rm &loc = lev->locations[c.x][c.y];
    change_terrain(lev, c.x, c.y, typ, loc.typ == DOOR || loc.typ == SDOOR ? 0 : loc.flags);
    set_wall_state_at(lev, c.x, c.y);
}

// Returns 0 if the hero is in the way, 2 when a pit or hole was filled and 3 for other traps.
// remove_damage uses the difference to choose between the floor and the trap message.
int repair_trap(struct level *lev, monst *shk, const damage &dam, trap *t)
{
    const coord c = dam.place;
    if (u.ux == c.x && u.uy == c.y && !hero_has_prop(PASSES_WALLS))
        return 0;
    const int kind = t->ttyp;
    // These two traps exist as objects as well, so the keeper takes the dismantled trap into its
    // own inventory.
    if (kind == BEAR_TRAP || kind == LANDMINE) {
        obj *o = mksobj(lev, kind == BEAR_TRAP ? BEARTRAP : LAND_MINE, true, false, rng_main);
        o->quan = 1;
        mpickobj(shk, o);
    }
    deltrap_freeing_hero(lev, t);
    if (dam.typ == DOOR)
        change_terrain(lev, c.x, c.y, DOOR, D_CLOSED);
    else if (is_wall_terrain(dam.typ))
        close_up_wall(lev, c, dam.typ);
    if (lev == level)
        newsym(c.x, c.y);
    return kind == PIT || kind == SPIKED_PIT || kind == HOLE ? 2 : 3;
}

// A result of 0 keeps the record for a later attempt; anything else lets remove_damage delete it.
// 1 means there is nothing to announce, while 2 and 3 are changes the hero may notice.
int repair_damage(struct level *lev, monst *shk, damage &dam, bool catchup)
{
    const coord c = dam.place;
    // Damage stands for at least five turns: a record from turn 100 can be repaired from turn 105.
    // A keeper who is asleep or out following the hero repairs nothing.
    if (int32_t(moves) - dam.when < 5 || !keeper_awake(shk) || shk_ext(shk).following)
        return 0;
    // Types below ROOM here are walls and doors, which would close on whoever stands there. The
    // hero, the keeper or another monster blocks the work, unless it is buried or can pass through
    // walls.
    if (dam.typ < ROOM) {
        const monst *m = lev->monsters[c.x][c.y];
        if ((u.ux == c.x && u.uy == c.y && !hero_has_prop(PASSES_WALLS) && lev == level) ||
            (shk->mx == c.x && shk->my == c.y) || (m && !m->mburied && !passes_walls(m->data)))
            return 0;
    }
    // A trap comes first because the terrain under it may have to be restored along with its
    // removal.
    if (trap *t = t_at(lev, c.x, c.y))
        return repair_trap(lev, shk, dam, t);
    // Floor damage with no trap left on it needs no more work, so the record can go.
    if (dam.typ >= ROOM)
        return 1;
    rm &loc = lev->locations[c.x][c.y];
    const unsigned state = loc.flags & D_STATE_MASK;
    // Nothing is left to do if the terrain already has its old type. A door must also be neither
    // missing nor broken, since its type alone says nothing of its state.
    if (loc.typ == dam.typ && (dam.typ != DOOR || (state != D_NODOOR && state != D_BROKEN)))
        return 1;
    if (is_wall_terrain(dam.typ))
        close_up_wall(lev, c, dam.typ);
    else
        change_terrain(lev, c.x, c.y, dam.typ);
    if (lev->objects[c.x][c.y])
        clear_repaired_square(lev, shk, c);
    // On a level the hero is not on there is no display to update and nothing to tell, hence 1
    // rather than 2.
    if (catchup)
        return 1;
    if (lev == level) {
        if (dam.typ == DOOR)
            change_terrain(lev, c.x, c.y, DOOR, D_CLOSED);
        newsym(c.x, c.y);
    }
    return 2;
}

// Gathers what the hero saw during one pass of remove_damage, so that many repairs end in a few
// messages. Walls are counted because the wording depends on their number.
struct repairs_seen {
    int walls = 0;
    bool door = false, floor = false, trap = false;
};

// Walls lead and may be joined by the door and the floor; without walls one message is picked, the
// door before the floor and the floor before a trap. If none was seen, the hero senses it inside
// the shop, or elsewhere hears it 1 time in 10.
void report_repairs(const monst *shk, const repairs_seen &seen)
{
    if (seen.walls) {
        const bool one = seen.walls == 1;
        // One gives "a section of wall closes up", two or three give "some sections", and four or
        // more "several sections".
        pline(msgc_monneutral, "Suddenly, %s section%s of wall close%s up!",
              one ? "a" : seen.walls <= 3 ? "some" : "several", one ? "" : "s", one ? "s" : "");
        if (seen.door)
            pline(msgc_monneutral, "The shop door reappears!");
        if (seen.floor)
            pline(msgc_monneutral, "The floor is repaired!");
    } else if (seen.door) {
        pline(msgc_monneutral, "Suddenly, the shop door reappears!");
    } else if (seen.floor) {
        pline(msgc_monneutral, "Suddenly, the floor damage is gone!");
    } else if (seen.trap) {
        pline(msgc_monneutral, "Suddenly, the trap is removed from the floor!");
    } else if (hero_in_shop_of(shk) && inside_shop(level, u.ux, u.uy)) {
        pline(msgc_levelsound, "You feel more claustrophobic than before.");
    } else if (canhear() && !rn2(10)) {
        pline_once(msgc_levelsound, "The dungeon acoustics noticeably change.");
    }
}

// The keeper that answers for this turn's damage, and the record it talks about.
monst *answering_keeper(damage *&about)
{
    // Picks the keeper nearest the hero among those at home whose shops were damaged this turn. It
    // returns null, with about null as well, if there is none.
    monst *chosen = nullptr;
    int ties = 0;
    about = nullptr;
    // Stops at the first older record. That works because add_damage puts new records at the head
    // of the list.
    for (damage *d = level->damagelist; d && d->when == int32_t(moves); d = d->next) {
        if (!d->cost)
            continue;
        for (const char *r = in_rooms(level, d->place.x, d->place.y, RTYPE_SHOP); *r; r++) {
            monst *shk = shop_keeper(level, *r);
            if (!shk)
                continue;
            // For a keeper already chosen, about moves to whichever of its damaged squares lies
            // nearest the hero.
            if (shk == chosen) {
                if (distu(d->place.x, d->place.y) < distu(about->place.x, about->place.y))
                    about = d;
                continue;
            }
            if (!inhishop(shk))
                continue;
            const int32_t dist = distu(shk->mx, shk->my);
            const int32_t best = chosen ? distu(chosen->mx, chosen->my) : INT32_MAX;
            if (dist < best) {
                chosen = shk;
                about = d;
                ties = 1;
            } else if (dist == best && !rn2(++ties)) {
                chosen = shk;
                about = d;
            }
        }
    }
    return chosen;
}

}  // namespace

// Call this while the square still has its undamaged terrain: the type stored here is what
// repair_damage later restores.
void add_damage(xchar x, xchar y, int32_t cost)
{
    if (!level) {
        impossible("add_damage on an undefined level");
        return;
    }
    // A door is recorded if it is the shop's own, the one held in shd; damage to other doors is
    // ignored.
    if (level->locations[x][y].typ == DOOR) {
        bool shop_door = false;
        for (const char *r = in_rooms(level, x, y, RTYPE_SHOP); *r; r++) {
            monst *shk = shop_keeper(level, *r);
            shop_door = shop_door || (shk && shk_ext(shk).shd.x == x && shk_ext(shk).shd.y == y);
        }
        if (!shop_door)
            return;
    }
    // Repeated damage to a square adds to the cost and keeps the first turn and the first terrain
    // type. The type matters: by now the square may hold rubble instead of the wall to be
    // restored.
    for (damage *d = level->damagelist; d; d = d->next)
        if (d->place.x == x && d->place.y == y) {
            d->cost += cost;
            return;
        }
    // Placed at the head, so this turn's records come first, as pay_for_damage and
    // answering_keeper expect.
    level->damagelist = new damage{level->damagelist, int32_t(moves), cost, {x, y},
                                   level->locations[x][y].typ};
    // Sets all eight bits of seenv, so the square counts as seen from every side.
    if (isok_position(x, y) && cansee(x, y))
        level->locations[x][y].seenv = 0xff;
}

void pay_for_damage(const char *dmgstr, bool cant_mollify)
{
    // The newest record is at the head, so if it is not from this turn there is nothing to demand.
    if (!level->damagelist || level->damagelist->when != int32_t(moves))
        return;
    // Sums the whole turn's damage; the one keeper chosen below asks for all of it.
    int32_t cost = 0;
    for (damage *d = level->damagelist; d && d->when == int32_t(moves); d = d->next)
        cost += d->cost;
    damage *about;
    monst *shk = answering_keeper(about);
    if (!cost || !shk)
        return;
    const char *what =
        !std::strcmp(dmgstr, "dig into") || !std::strcmp(dmgstr, "damage") ? "shop" : "door";
    eshk &e = shk_ext(shk);
    std::strncpy(e.customer, u.uplname, shk_name_size);
    // A keeper already angry or in pursuit makes no offer and resumes the chase.
    if (!shk->mpeaceful || e.following) {
        hot_pursuit(shk);
        return;
    }
    if (!inhishop(shk)) {
        if (isok_position(shk->mx, shk->my) && cansee(shk->mx, shk->my))
            scold_and_pursue(shk, dmgstr, what);
        return;
    }
    const coord at = about->place;
    // With the hero outside, what counts is the distance to the damaged square. distu is a squared
    // distance, so 2 is a diagonal neighbour; anyone farther off is chased without an offer.
    if (!*u.ushops) {
        const monst *m = level->monsters[at.x][at.y];
        if (m && !m->mburied) {
            You_hear(msgc_monneutral, "an angry voice:");
            verbalize(msgc_monneutral, "Out of my way, scum!");
            mnearto(shk, at.x, at.y, true);
        }
        if (distu(at.x, at.y) > 2) {
            pline(msgc_npcvoice, "%s shouts:", shkname(shk));
            verbalize(msgc_npcanger, "Who dared %s my %s?", dmgstr, what);
            hot_pursuit(shk);
            return;
        }
        mollify(shk, cost, dmgstr, what, cant_mollify);
        return;
    }
    const int32_t dist = distu(shk->mx, shk->my);
    // The keeper leaps from up to three squares away in either direction. An offset of 3 and 3
    // gives 18 and passes; 4 and 1 gives 17 but fails the second test.
    if (dist > 2 && dist <= 18 && std::max(std::abs(shk->mx - u.ux), std::abs(shk->my - u.uy)) <= 3) {
        pline(msgc_moncombatbad, "%s leaps towards you!", shkname(shk));
        mnexto(shk);
    }
    // Measured again because the leap may have changed the distance, or may not have brought the
    // keeper next to the hero.
    if (distu(shk->mx, shk->my) <= 2)
        mollify(shk, cost, dmgstr, what, cant_mollify);
    else
        scold_and_pursue(shk, dmgstr, what);
}

// Goes through the damage records of the keeper's shop, repairing and deleting those that are
// ready. With croaked set nothing is repaired and the records are just dropped.
void remove_damage(monst *shk, bool croaked)
{
    struct level *lev = levels[ledger_no(&shk_ext(shk).shoplevel)];
    if (!lev)
        return;
    // The shop may lie on a level the hero has left.
    mark_level_changed(ledger_no(&shk_ext(shk).shoplevel));
    repairs_seen seen;
    bool shown = false;
    // link points at the pointer that leads to the current record, so unlinking works the same at
    // the head and further on. It advances when a record stays; after a deletion it already leads
    // to the next one.
    for (damage **link = &lev->damagelist; *link;) {
        damage *d = *link;
        if (!square_in_shop_of(lev, d->place, shk)) {
            link = &d->next;
            continue;
        }
        int result = 1;
        if (croaked) {
            const char *rooms = in_rooms(lev, d->place.x, d->place.y, RTYPE_SHOP);
            // The square belongs to more than one shop, so its record is left for the other keeper
            // to act on.
            if (std::strlen(rooms) > 1) {
                link = &d->next;
                continue;
            }
        } else {
            result = repair_damage(lev, shk, *d, lev != level);
            if (!result) {
                link = &d->next;
                continue;
            }
        }
        // Only squares in view are sorted by kind. Repairs out of sight still set shown, which
        // leads report_repairs to its vaguer messages.
        if (result > 1 && lev == level && cansee(d->place.x, d->place.y)) {
            shown = true;
            // The terrain after the repair decides: a trap removed where a wall closed up counts
            // as a wall. On other terrain, 3 tells a removed trap from a mended floor.
            const schar now = lev->locations[d->place.x][d->place.y].typ;
            if (is_wall_terrain(now))
                seen.walls++;
            else if (now == DOOR)
                seen.door = true;
            else if (result == 3)
                seen.trap = true;
            else
                seen.floor = true;
        } else if (result > 1) {
            shown = true;
        }
        *link = d->next;
        delete d;
    }
    if (shown && !croaked)
        report_repairs(shk, seen);
}

// With fall at 0 the hero is digging and gets a warning; otherwise the hero is about to drop out
// of the shop and the keeper tries to seize the pack.
void shopdig(int fall)
{
    monst *shk = current_shk();
    if (!shk)
        return;
    const int sound = shk->data->msound;
    // Grades the keeper's voice: 0 for asleep, silent or a sound between the two bounds, 1 for
    // sounds up to MsBurble, 2 for MsHumanoid and above. Words are spoken at 2.
    const int speech = !keeper_awake(shk) || sound == MsSilent ? 0
                       : sound <= MsBurble                     ? 1
                       : sound >= MsHumanoid                   ? 2
                                                               : 0;
    const bool home = inhishop(shk);
    if (!fall) {
        if (home && speech == 2) {
            if (u.utraptype == UTT_PIT)
                verbalize(msgc_npcvoice, "Be careful, %s, or you might fall through the floor.",
                          u.ufemale ? "madam" : "sir");
            else
                verbalize(msgc_npcvoice, "%s, do not damage the floor here!",
                          u.ufemale ? "Madam" : "Sir");
        }
        // The knight's penalty applies whether or not the keeper is at home to object.
        if (hero_role_is(PM_KNIGHT)) {
            pline(msgc_alignchaos, "You feel like a common thief.");
            adjalign(-sign_of(u.ualign.type));
        }
        return;
    }
    if (!home) {
        if (hero_role_is(PM_KNIGHT)) {
            pline(msgc_alignchaos, "You feel like a common thief.");
            adjalign(-sign_of(u.ualign.type));
        }
        return;
    }
    const eshk &e = shk_ext(shk);
    // Nothing is seized if the keeper is more than five squares off (25 squared), is asleep, or
    // has neither bill entries nor debit against the hero.
    if (distu(shk->mx, shk->my) > 25 || !keeper_awake(shk) || (!e.billct && !e.debit))
        return;
    const char *grabs = (shk->data->mflags1 & FlNoLimbs) == FlNoLimbs ? "knocks off" : "grabs";
    if (distu(shk->mx, shk->my) <= 2) {
        pline(msgc_itemloss, "%s %s your backpack!", shkname(shk), grabs);
    } else {
        mnexto(shk);
        // If the keeper still could not get beside the hero, the pack is kept and the keeper is
        // angered instead.
        if (distu(shk->mx, shk->my) > 2) {
            if (speech == 2)
                pline(msgc_noconsequence, "%s curses you in anger and frustration!", shkname(shk));
            rile_shk(shk);
            return;
        }
        pline(msgc_itemloss, "%s %s, and %s your backpack!", shkname(shk),
              makeplural(locomotion(shk->data, "leap")), grabs);
    }
    // Being the alternate weapon or in the quiver does not protect an object, while any other worn
    // or wielded slot does. When fighting with two weapons the alternate one is in use and stays
    // as well.
    constexpr int32_t spare_slots = (1 << os_swapwep) | (1 << os_quiver);
    for (obj *o = invent, *next; o; o = next) {
        // Saved before the object leaves the inventory, since its nobj link changes when it joins
        // the keeper's.
        next = o->nobj;
        // The iron ball stays chained to the hero like anything worn.
        if ((o->owornmask & ~spare_slots) || ((o->owornmask & (1 << os_swapwep)) && u.twoweap) ||
            (o->otyp == LEASH && o->leashmon) || o == turnstate.tracked[ttos_wand] ||
            o == u.utracked[tos_ball])
            continue;
        if (o->owornmask)
            remove_worn_item(o, true);
        freeinv(o);
        // Unpaid goods come off the bill as they return to the keeper, so the hero does not go on
        // owing for them.
        subfrombill(o, shk);
        mpickobj(shk, o);
    }
}

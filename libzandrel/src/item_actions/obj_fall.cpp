// Objects falling to other levels: the way down from a square, one object going down
// (thrown, kicked, dropped or fired there), a heap knocked down by an impact or by the hero
// falling through, and the delivery onto the level below.

#include "obj_fall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "attrib.h"
#include "display.h"
#include "dothrow.h"
#include "dungeon.h"
#include "explode.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mklev.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "quest_prog.h"
#include "rng.h"
#include "save.h"
#include "shk.h"
#include "teleport.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "wield.h"
#include "you.h"

const char *gate_str = "";

namespace {

obj *hero_ball() { return u.utracked[tos_ball]; }
obj *hero_chain() { return u.utracked[tos_chain]; }
bool ball_or_chain(const obj *o) { return o == hero_ball() || o == hero_chain(); }

// The room number of the shop holding (x, y), 0 for none.
char shop_at(int x, int y) { return *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP); }

// Whether the hero stands on a costly square of the shop that holds (x, y).
bool hero_in_same_costly_shop(int x, int y)
{
    return costly_spot(u.ux, u.uy) && shop_at(u.ux, u.uy) == shop_at(x, y);
}

// The level a delivery goes to, made (and peopled) the first time.
struct level *level_for_delivery(const d_level &dest)
{
    mark_level_changed(ledger_no(&dest));
    if (struct level *known = levels[ledger_no(&dest)])
        return known;
    reset_rndmonst(-1);
    struct level *made = mklev(&dest);
    reset_rndmonst(-1);
    populate_new_level(made);
    return made;
}

// A falling object on a shop's floor goes on the hero's tab (or the keeper's loss).
void charge_fallen(obj *otmp, int x, int y, bool shop_floor_obj, bool unpaid)
{
    if (unpaid) {
        subfrombill(otmp, shop_keeper(level, *u.ushops));
        stolen_value(otmp, u.ux, u.uy, true, false);
    } else if (shop_floor_obj) {
        stolen_value(otmp, xchar(x), xchar(y), hero_in_same_costly_shop(x, y), false);
    } else {
        return;
    }
    if (otmp->cobj)
        picked_container(otmp);
    if (otmp->oclass != OCLASS_COIN)
        otmp->no_charge = 0;
}

// A fragile object does not survive the fall; true when it broke.
bool breaks_on_the_way(obj *otmp)
{
    if (!breaktest(otmp))
        return false;
    const char *sound;
    if (objects[otmp->otyp].oc_material == MAT_GLASS || otmp->otyp == EXPENSIVE_CAMERA) {
        if (otmp->otyp == MIRROR)
            change_luck(-2);
        sound = "crash";
    } else {
        if (otmp->otyp == EGG && otmp->spe && otmp->corpsenm >= 0)
            change_luck(schar(-std::min<int32_t>(otmp->quan, 5)));
        sound = "splat";
    }
    You_hear(msgc_itemloss, "a muffled %s.", sound);
    obj_extract_self(otmp);
    obfree(otmp, nullptr);
    return true;
}

// The message of an object landing on (x, y): whether it hit others and whether it falls.
void say_landing(obj *otmp, int32_t others, bool falls)
{
    char start[256];
    std::snprintf(start, sizeof start, "The %s", xname(otmp));
    if (others) {
        char hits[512];
        std::snprintf(hits, sizeof hits, "%s %s %s object%s", start, otense(otmp, "hit"),
                      others == 1 ? "another" : "other", others > 1 ? "s" : "");
        if (falls)
            pline(msgc_consequence, "%s and %s %s.", hits, otense(otmp, "fall"), gate_str);
        else
            pline(msgc_consequence, "%s.", hits);
    } else if (falls) {
        pline(msgc_consequence, "%s %s %s.", start, otense(otmp, "fall"), gate_str);
    }
}

// The keeper of the square's shop, and how it stood before the heap fell.
struct keeper_before {
    monst *shk = nullptr;
    int32_t robbed = 0, debit = 0;
    bool angry = false;
};

keeper_before note_keeper(int x, int y)
{
    keeper_before k;
    if (!costly_spot(x, y))
        return k;
    k.shk = shop_keeper(level, shop_at(x, y));
    if (!k.shk)
        return k;
    k.robbed = ESHK(k.shk)->robbed;
    k.debit = ESHK(k.shk)->debit;
    k.angry = !k.shk->mpeaceful;
    return k;
}

void keeper_reacts(const keeper_before &k, int32_t price)
{
    eshk &e = *ESHK(k.shk);
    if (e.robbed > k.robbed) {
        pline(msgc_unpaid, "You removed %ld %s worth of goods!", long(price), currency(price));
        if (cansee(k.shk->mx, k.shk->my)) {
            if (!e.customer[0])
                std::strncpy(e.customer, u.uplname, shk_name_size);
            if (k.angry)
                pline(msgc_npcanger, "%s is infuriated!", Monnam(k.shk));
            else
                pline(msgc_npcanger, "\"%s, you are a thief!\"", u.uplname);
        } else {
            You_hear(msgc_npcanger, "a scream, \"Thief!\"");
        }
        hot_pursuit(k.shk);
        angry_guards(false);
    } else if (e.debit > k.debit) {
        const int32_t owed = e.debit - k.debit;
        pline(msgc_unpaid, "You owe %s %ld %s for goods lost.", Monnam(k.shk), long(owed),
              currency(owed));
    }
}

void say_heap_fell(bool struck, int32_t fallen, int32_t total)
{
    const char *what = fallen == 1 ? "object falls" : "objects fall";
    if (struck) {
        pline(msgc_consequence, "From the impact, %sother %s.",
              fallen == total ? "the " : fallen == 1 ? "an" : "", what);
        return;
    }
    const char *which = fallen == total ? (total == 1 ? "The" : "All the")
                        : fallen == 1   ? "One of the"
                                        : "Some of the";
    if (fallen == 1 && total > 1)
        what = "objects falls";
    pline(msgc_consequence, "%s adjacent %s %s.", which, what, gate_str);
}

// The heap on (x, y) after an impact: missile is the object still lying there that struck
// it (it never falls itself), rock whether the striker was a rock. Only the identity of
// missile is used: it may already have gone on.
void knock_down_heap(const obj *missile, bool rock, bool struck, int x, int y, xchar dlev)
{
    if (!level->objects[x][y])
        return;
    int kind = down_gate(x, y);
    coord dest;
    drop_to(&dest, schar(kind));
    if (dest.y < 0)
        return;
    if (dlev) {
        kind = gate_near_hero;
        dest.y = dlev;
    }
    const keeper_before keeper = note_keeper(x, y);
    const bool hero_costly = hero_in_same_costly_shop(x, y);
    int32_t total = 0, fallen = 0, price = 0;
    obj *next;
    for (obj *o = level->objects[x][y]; o; o = next) {
        next = o->nexthere;
        if (o == missile)
            continue;
        total += o->quan;
        if (ball_or_chain(o))
            continue;
        if (o->otyp == BOULDER ? rock || rn2(30) : rn2(3))
            continue;
        obj_extract_self(o);
        if (costly_spot(x, y)) {
            price += stolen_value(o, xchar(x), xchar(y), hero_costly, true);
            if (o->cobj)
                picked_container(o);
            if (o->oclass != OCLASS_COIN)
                o->no_charge = 0;
        }
        fallen += o->quan;
        deliver_object(o, xchar(dest.x), xchar(dest.y), kind);
    }
    if (!fallen)
        return;
    newsym(x, y);
    if (cansee(x, y))
        say_heap_fell(struck, fallen, total);
    if (keeper.shk && price)
        keeper_reacts(keeper, price);
}

}  // namespace

int down_gate(int x, int y)
{
    gate_str = "";
    if (on_level(&u.uz, &gamestate.topology.d_qstart_level) && !ok_to_quest(false))
        return gate_none;
    const stairway &dn = level->dnstair, &br = level->sstairs, &ladder = level->dnladder;
    if (stairway_exists(dn) && dn.sx == x && dn.sy == y) {
        gate_str = "down the stairs";
        return gate_stairs;
    }
    if (stairway_exists(br) && br.sx == x && br.sy == y && !br.up) {
        gate_str = "down the stairs";
        return gate_branch;
    }
    if (stairway_exists(ladder) && ladder.sx == x && ladder.sy == y) {
        gate_str = "down the ladder";
        return gate_ladder;
    }
    const trap *t = t_at(level, x, y);
    if (t && t->tseen && (t->ttyp == HOLE || t->ttyp == TRAPDOOR)) {
        gate_str = t->ttyp == HOLE ? "through the hole" : "through the trap door";
        return gate_hole;
    }
    return gate_none;
}

void drop_to(coord *cc, schar loc)
{
    cc->x = cc->y = -1;
    switch (loc) {
    case gate_hole:
        if (on_level(&u.uz, &gamestate.topology.d_stronghold_level)) {
            cc->x = gamestate.topology.d_valley_level.dnum;
            cc->y = gamestate.topology.d_valley_level.dlevel;
            return;
        }
        if (In_endgame(&u.uz) || Is_botlevel(&u.uz))
            return;
        [[fallthrough]];
    case gate_stairs:
    case gate_ladder:
        cc->x = u.uz.dnum;
        cc->y = xchar(u.uz.dlevel + 1);
        return;
    case gate_branch:
        cc->x = level->sstairs.tolev.dnum;
        cc->y = level->sstairs.tolev.dlevel;
        return;
    default: return;
    }
}

int deliver_object(obj *otmp, xchar dnum, xchar dlevel, int where)
{
    const d_level dest{dnum, dlevel};
    obj_extract_self(otmp);
    // What falls with the hero travels with him: making his destination here would cost
    // the level its first arrival (and its history line).
    if (where == gate_near_hero && !on_level(&dest, &u.uz)) {
        extract_nobj(otmp, &turnstate.floating_objects, &turnstate.migrating_objs,
                     OBJ_MIGRATING);
        return 0;
    }
    struct level *lev = level_for_delivery(dest);
    int x, y;
    switch (where) {
    case gate_stairs: x = lev->upstair.sx, y = lev->upstair.sy; break;
    case gate_ladder: x = lev->upladder.sx, y = lev->upladder.sy; break;
    case gate_branch: x = lev->sstairs.sx, y = lev->sstairs.sy; break;
    case gate_near_hero: x = u.ux, y = u.uy; break;
    default:
        otmp->ox = otmp->oy = -1;
        rloco_pos(lev, otmp, &x, &y);
        break;
    }
    // A level without the stairway asked for still takes the object somewhere.
    if (x < 0 || x >= map_cols || y < 0 || y >= map_rows)
        rloco_pos(lev, otmp, &x, &y);
    place_object(otmp, lev, x, y);
    // Scattering stacks the object where it comes to rest; stacking it first could merge it
    // away before it is scattered.
    const int range = rn2(2) + 1;
    return int(scatter(x, y, range, 0, otmp));
}

bool ship_object(obj *otmp, xchar x, xchar y, bool shop_floor_obj)
{
    if (!otmp)
        return false;
    const int kind = down_gate(x, y);
    if (kind == gate_none)
        return false;
    coord dest;
    drop_to(&dest, schar(kind));
    if (dest.y < 0)
        return false;
    const bool stays = ball_or_chain(otmp) || (kind != gate_ladder && rn2(3));
    const bool unpaid = otmp->unpaid || count_unpaid(otmp->cobj);
    int32_t others = 0;
    for (const obj *o = level->objects[x][y]; o; o = o->nexthere)
        if (o != otmp)
            others += o->quan;
    if (otmp->otyp == BOULDER && kind == gate_hole) {
        if (others)
            impact_drop(otmp, x, y, 0);
        return false;
    }
    if (cansee(x, y))
        say_landing(otmp, others, !stays);
    if (stays) {
        if (others)
            impact_drop(otmp, x, y, 0);
        return false;
    }
    charge_fallen(otmp, x, y, shop_floor_obj, unpaid);
    unwield_silently(otmp);
    if (breaks_on_the_way(otmp))
        return true;
    if (otmp->otyp == BOULDER)
        otmp->otrapped = 0;
    const bool rock = otmp->otyp == ROCK;
    deliver_object(otmp, xchar(dest.x), xchar(dest.y), kind);
    // The object may have merged into a pile below: only what it was is used from here on.
    if (others) {
        knock_down_heap(nullptr, rock, true, x, y, 0);
        newsym(x, y);
    }
    return true;
}

void impact_drop(obj *missile, int x, int y, xchar dlev)
{
    knock_down_heap(missile, missile && missile->otyp == ROCK, missile != nullptr, x, y, dlev);
}

void deliver_migrating_objects()
{
    while (obj *otmp = turnstate.migrating_objs) {
        obj_extract_self(otmp);
        place_object(otmp, level, u.ux, u.uy);
        stackobj(otmp);
    }
}

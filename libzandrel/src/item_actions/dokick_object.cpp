// Kicking the objects on a square: what cannot be kicked, objects stuck in rock or a doorway,
// boxes that burst or shake, and objects sent flying with the shop billing of what left. Also
// gold meeting a monster and the jolt that breaks a container's fragile contents.

#include "dokick.h"

#include <algorithm>
#include <cstdio>

#include "attrib.h"
#include "body_part.h"
#include "detect.h"
#include "display.h"
#include "do_drop.h"
#include "dokick_internal.h"
#include "dothrow.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light_tool.h"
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
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "trap_disarm.h"
#include "uhitm.h"
#include "vision.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Decides what becomes of a kicked object, and also settles gold that reaches a monster and the
// damage inside a jolted container. kick_top_object turns away what cannot be kicked;
// kick_the_object then works out the reach once and picks an ending: pried loose, broken, left
// with a thump, or sent off by kick_flight. jar_box calls container_impact_dmg and kick_flight
// calls ghitm, both of which are open to other callers too. Objects can be destroyed or change
// owner on the way, so after a helper reports that it finished the kick, the object pointer may no
// longer be valid.
constexpr char art_mjollnir = 3;

bool is_lock_box_type(const obj *o) { return o->otyp == LARGE_BOX || o->otyp == CHEST; }

// Terrain that stops a kicked object at once: solid rock, walls, trees and closed doors.
bool blocks_flight(int x, int y)
{
    if (!in_playing_area(x, y))
        return true;
    const rm &loc = level->locations[x][y];
    return loc.typ <= SCORR || (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)));
}

// How far the kick sends an object, and whether it glides (ice, grease) or flies (air) on
// its own.
struct kick_reach {
    int range;
    bool slides;
    bool flies;
};

kick_reach kick_range(const obj *kicked, int x, int y, int dx, int dy)
{
    // Strength 18 and a weight of 100 give 9 - 2 = 7; a weight of 400 gives 9 - 10 = -1. Zero and
    // negative reaches are allowed, because kick_the_object and jar_box treat everything below 2
    // as too short to fly.
    kick_reach reach{acurrstr() / 2 - int(kicked->owt) / 40, false, false};
    if (martial_kicker())
        reach.range += rn2(3) + 1;
    const schar typ = level->locations[x][y].typ;
    // At most one branch applies, so grease adds nothing to an object in water, on ice or in the
    // air. Water cuts the reach: 7 becomes 7 / 3 + 1 = 3.
    if (is_pool(level, x, y)) {
        reach.range = reach.range / 3 + 1;
    } else if (is_ice(level, x, y)) {
        reach.range += rn2(3) + 1;
        reach.slides = true;
    } else if (typ == AIR || typ == CLOUD) {
        reach.range += rn2(5) + 2;
        reach.flies = true;
    } else if (kicked->greased) {
        reach.range += rn2(3) + 1;
        reach.slides = true;
    }
    // This comes last so that none of the bonuses above can lift the reach over 1, the value that
    // keeps the object from flying.
    if (kicked->oartifact == art_mjollnir || blocks_flight(x + dx, y + dy))
        reach.range = 1;
    return reach;
}

// An object lodged in rock, a wall or a closed doorway; 1 when it came loose, 0 when not.
int pry_loose(obj *kicked, int x, int y)
{
    // The freed object lands on the hero's own square, so that square must be open; a hero inside
    // rock or a closed doorway cannot pry anything out.
    const rm &here = level->locations[u.ux][u.uy];
    const bool own_square_open = here.typ > SCORR &&
                                 !(here.typ == DOOR && (here.flags & (D_CLOSED | D_LOCKED)));
    if ((martial_kicker() || rn2(20) <= acurr(A_DEX)) && own_square_open) {
        if (kick_hero_blind())
            pline(msgc_actionok, "It comes loose.");
        else
            pline(msgc_actionok, "%s %s loose.", distant_name(kicked, xname),
                  otense(kicked, "come"));
        const bool from_shop = costly_spot(x, y) && !(costly_spot(u.ux, u.uy) &&
                                                      *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP) ==
                                                          *u.ushops);
        obj_extract_self(kicked);
        newsym(x, y);
        // Billed before flooreffects, which may use the object up; a true result from that call
        // means there is nothing left to place.
        if (from_shop)
            addtobill(kicked, false, false, false);
        if (!flooreffects(kicked, u.ux, u.uy, "fall")) {
            place_object(kicked, level, u.ux, u.uy);
            stackobj(kicked);
            newsym(u.ux, u.uy);
        }
        return 1;
    }
    if (kick_hero_blind())
        pline(msgc_failrandom, "It doesn't come loose.");
    else
        pline(msgc_failrandom, "%s %sn't come loose.", distant_name(kicked, xname),
              otense(kicked, "do"));
    return 0;
}

// The kick jars a box: its contents rattle, the lock may burst or the lid fly. Whether the
// kick is over.
bool jar_box(obj *box, int x, int y, int range)
{
    if (range < 2)
        pline_implied(msgc_failrandom, "THUD!");
    container_impact_dmg(box, xchar(x), xchar(y));
    if (box->olocked) {
        // The lock gives way one time in five, or three in five for a martial kicker (1/5 + 4/5 *
        // 1/2). By the same sum, an unlocked lid opens one time in three, or two in three.
        if (!rn2(5) || (martial_kicker() && !rn2(2))) {
            pline(msgc_actionok, "You break open the lock!");
            box->olocked = 0;
            box->obroken = 1;
            // A sprung trap can destroy the box, so the kick ends right after it and the box is
            // not touched again.
            if (box->otrapped)
                chest_trap(box, PART_LEG, false);
            return true;
        }
    } else if (!rn2(3) || (martial_kicker() && !rn2(2))) {
        pline(msgc_actionok, "The lid slams open, then falls shut.");
        if (box->otrapped)
            chest_trap(box, PART_LEG, false);
        return true;
    }
    // A false result therefore promises a reach of at least 2 and an unbroken box, which is what
    // lets kick_the_object go on to kick_flight.
    return range < 2 || hero_breaks(box, xchar(x), xchar(y), false);
}

// Charges the hero for an object kicked out of a shop's costly area.
void bill_kicked(obj *kicked, int fromx, int fromy, bool costly, int tox, int toy)
{
    // costly describes the starting square and was taken before the flight. An object that comes
    // down on a costly square is not charged for here.
    if (!costly || costly_spot(tox, toy))
        return;
    monst *keeper = shop_keeper(level, *in_rooms(level, xchar(fromx), xchar(fromy), RTYPE_SHOP));
    if (kicked->oclass == OCLASS_COIN)
        costly_gold(xchar(fromx), xchar(fromy), kicked->quan);
    else
        stolen_value(kicked, xchar(fromx), xchar(fromy), keeper && keeper->mpeaceful, false);
}

int kick_flight(obj *kicked, int x, int y, int dx, int dy, const kick_reach &reach)
{
    // One item of a stack flies and the rest stays on the square, while coins move as a whole
    // heap. From here on, kicked is the split-off item.
    if (kicked->oclass != OCLASS_COIN && kicked->quan > 1)
        kicked = splitobj(kicked, 1);
    if ((reach.slides || reach.flies) && !kick_hero_blind())
        pline(msgc_actionok, "Whee!  %s %s %s the %s.", doname(kicked),
              otense(kicked, reach.flies ? "fly" : "slide"), reach.flies ? "through" : "across",
              kick_on_water_level() ? "bubble" : surface(x, y));
    const bool costly = costly_spot(x, y);
    obj_extract_self(kicked);
    snuff_candle(kicked);
    newsym(x, y);
    bhitpos.x = xchar(x);
    bhitpos.y = xchar(y);
    bool gone = false;
    monst *hit = beam_hit(dx, dy, reach.range, beam_kicked, nullptr, nullptr, kicked, &gone);
    // Broken on bars or fallen off the level: a fall charges for what lay on a shop's floor.
    if (gone)
        return 1;
    if (hit) {
        if (hit->isshk && kicked->where == OBJ_MINVENT && kicked->ocarry == hit)
            return 1;
        notonhead = hit->mx != bhitpos.x || hit->my != bhitpos.y;
        const bool kept = kicked->oclass == OCLASS_COIN ? ghitm(hit, kicked)
                                                        : thitmonst(hit, kicked, nullptr) != 0;
        if (kept)
            return 1;
    }
    bill_kicked(kicked, x, y, costly, bhitpos.x, bhitpos.y);
    if (!flooreffects(kicked, bhitpos.x, bhitpos.y, "fall")) {
        place_object(kicked, level, bhitpos.x, bhitpos.y);
        stackobj(kicked);
        newsym(bhitpos.x, bhitpos.y);
    }
    return 1;
}

// The kick did not move the object: usually that hurts.
int thump_or_ouch(int x, int y, const obj *kicked)
{
    // A martial kicker never hurts the foot here; others do two times in three. The turn is spent
    // either way.
    if (!martial_kicker() && rn2(3))
        return kick_ouch(x, y, kicked);
    return 1;
}

int kick_the_object(obj *kicked, int x, int y, int dx, int dy)
{
    const kick_reach reach = kick_range(kicked, x, y, dx, dy);
    const int range = reach.range;
    const rm &loc = level->locations[x][y];
    if (loc.typ <= SCORR || (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)))) {
        if (pry_loose(kicked, x, y))
            return 1;
        return thump_or_ouch(x, y, kicked);
    }
    if (is_lock_box_type(kicked)) {
        if (jar_box(kicked, x, y, range))
            return 1;
    } else if (hero_breaks(kicked, xchar(x), xchar(y), false)) {
        // Breaking is tried before the reach is looked at, so a fragile object can break even when
        // it is too heavy to fly.
        return 1;
    } else if (range <= 1) {
        pline(msgc_failcurse, "Thump!");
        return thump_or_ouch(x, y, kicked);
    }
    // A heap of 300 coins can still fly while 301 only thump, even if the reach would have been
    // long enough.
    if (kicked->oclass == OCLASS_COIN && kicked->quan > 300) {
        pline(msgc_failcurse, "Thump!");
        return thump_or_ouch(x, y, kicked);
    }
    return kick_flight(kicked, x, y, dx, dy, reach);
}


const char *possessive(const monst *mon)
{
    static constexpr const char *words[] = {"his", "her", "its", "their"};
    const int g = pronoun_gender(mon);
    return words[g >= 0 && g < 4 ? g : 2];
}

// A shopkeeper counts the gold against the hero's debt or credit.
void shopkeeper_takes_gold(monst *keeper, int32_t value)
{
    eshk *shk = ESHK(keeper);
    if (shk->robbed) {
        // With 500 robbed, a gift of 200 leaves 300 and covers it partially; 500 or more clears
        // the account and pacifies the keeper. Anything above the debt is not turned into credit.
        const bool all = value >= shk->robbed;
        shk->robbed = all ? 0 : shk->robbed - value;
        verbalize(msgc_actionok, "The amount %scovers %s recent losses.", all ? "" : "partially ",
                  possessive(keeper));
        if (all)
            make_happy_shk(keeper, false);
    } else if (keeper->mpeaceful) {
        shk->credit += value;
        pline(msgc_actionok, "You have %ld %s in credit.", long(shk->credit),
              currency(shk->credit));
    } else {
        verbalize(msgc_badidea, "Thanks, scum!");
    }
}

// A soldier may be bought off when the gold is worth enough to it.
void mercenary_takes_gold(monst *mon, int pm, int32_t value)
{
    const int32_t goal = pm == PM_SOLDIER     ? 100
                         : pm == PM_SERGEANT  ? 250
                         : pm == PM_LIEUTENANT ? 500
                         : pm == PM_CAPTAIN   ? 750
                                              : 0;
    if (goal && rn2(3)) {
        const int32_t carried = money_cnt(invent);
        // A soldier's goal is 100. With 600 gold still carried, level 5, a roll of 2 and Charisma
        // 10, the gift must exceed 100 + (600 + 10) / 10 = 161. Mercenaries of other kinds than
        // the four listed have a goal of 0 and never get this far.
        if (value > goal + (carried + u.ulevel * rn2(5)) / std::max(1, acurr(A_CHA)))
            msethostility(mon, false, false);
    }
    if (mon->mpeaceful)
        verbalize(msgc_actionok, "That should do.  Now beat it!");
    else
        verbalize(msgc_failrandom, "That's not enough, coward!");
}


void accept_gold(monst *mon, int pm, bool mercenary, obj *gold)
{
    const int32_t value = gold->quan * objects[gold->otyp].oc_cost;
    mon->msleeping = 0;
    mon->meating = 0;
    // One catch in four angers the monster. This comes before the branches below because they read
    // mpeaceful to choose their reply.
    if (!rn2(4))
        setmangry(mon);
    if (cansee(mon->mx, mon->my))
        pline(msgc_actionok, "%s catches the gold.", Monnam(mon));
    if (mon->isshk)
        shopkeeper_takes_gold(mon, value);
    else if (mon->ispriest)
        verbalize(mon->mpeaceful ? msgc_actionok : msgc_badidea, "%s",
                  mon->mpeaceful ? "Thank you for your contribution." : "Thanks, scum!");
    else if (mercenary)
        mercenary_takes_gold(mon, pm, value);
    // The handover comes last because add_to_minv may merge the coins into a stack already
    // carried, so gold must not be used afterwards.
    add_to_minv(mon, gold);
}

}  // namespace

int kick_top_object(int x, int y, int dx, int dy)
{
    obj *kicked = level->objects[x][y];
    if (kicked->otyp == BOULDER || kicked == u.utracked[tos_ball] ||
        kicked == u.utracked[tos_chain])
        return kick_ouch(x, y, kicked);
    // Passing through walls gets the foot into a pit but not into a web. An unseen trap is
    // revealed first, because the message gives it away.
    if (trap *t = t_at(level, x, y);
        t && (((t->ttyp == PIT || t->ttyp == SPIKED_PIT) && !kick_hero_has(PASSES_WALLS)) ||
              t->ttyp == WEB)) {
        if (!t->tseen)
            find_trap(t);
        pline(msgc_cancelled1, "You can't kick something that's in a %s!",
              kick_hero_has(HALLUC) ? "tizzy" : t->ttyp == WEB ? "web" : "pit");
        return 1;
    }
    if (kick_hero_has(FUMBLING) && !rn2(3)) {
        pline(msgc_failrandom, "Your clumsy kick missed.");
        return 1;
    }
    if (kicked->otyp == CORPSE && kicked->corpsenm >= 0 &&
        (kicked->corpsenm == PM_COCKATRICE || kicked->corpsenm == PM_CHICKATRICE) && !which_armor(&youmonst, os_armf)) {
        pline(msgc_badidea, "You kick the %s with your bare %s.", cxname(kicked),
              makeplural(body_part(PART_FOOT)));
        pline(msgc_fatal_predone, "You turn to stone...");
        char killer[128];
        snprintf(killer, sizeof killer, "kicking %s without boots", killer_xname(kicked));
        done(STONING, killer);
        return 1;
    }
    kick_the_object(kicked, x, y, dx, dy);
    // With nothing to stand on, the hero is pushed one square the other way, whatever
    // kick_the_object made of the kick.
    if (kick_on_air_level())
        hurtle(-dx, -dy, 1, true);
    return 1;
}

bool ghitm(monst *mon, obj *gold)
{
    const permonst *p = mon->data;
    const int pm = monsndx(p);
    const bool mercenary = (p->mflags2 & FlMerc) != 0;
    const bool takes_gold = (p->mflags2 & FlGreedy) || mon->isshk || mon->ispriest || mercenary;
    if (!takes_gold) {
        wakeup(mon, false);
    } else if (!mon->mcanmove || mon->msleeping) {
        // A monster that wants gold but is asleep or can't move does not catch it. The harmless
        // hit is reported only if the hero senses the monster; otherwise the ordinary miss message
        // below is used.
        if (msensem(&youmonst, mon)) {
            pline(msgc_yafm, "The %s harmlessly %s %s.", xname(gold), otense(gold, "hit"),
                  mon_nam(mon));
            return false;
        }
    } else {
        accept_gold(mon, pm, mercenary, gold);
        return true;
    }
    miss(xname(gold), mon, &youmonst);
    // False leaves the gold with the caller, which has to put it down, as kick_flight does.
    return false;
}

void container_impact_dmg(obj *container, xchar x, xchar y)
{
    const int otyp = container->otyp;
    if (otyp != LARGE_BOX && otyp != CHEST && otyp != ICE_BOX && otyp != SACK &&
        otyp != OILSKIN_SACK)
        return;
    monst *keeper = shop_keeper(level, *in_rooms(level, x, y, RTYPE_SHOP));
    const bool costly = keeper && costly_spot(x, y);
    const bool inside = costly && *u.ushops == *in_rooms(level, x, y, RTYPE_SHOP);
    int32_t loss = 0;
    for (obj *o = container->cobj, *next; o; o = next) {
        // The successor is saved first, because the loop body may free o.
        next = o->nobj;
        // Ordinary glass breaks about two times in three and an egg one time in three; gems made
        // of glass are left alone.
        const bool glass = objects[o->otyp].oc_material == MAT_GLASS && o->oclass != OCLASS_GEM;
        const char *sound = glass && !obj_resists(o, 33, 100) ? "shatter"
                            : o->otyp == EGG && !rn2(3)       ? "cracking"
                                                              : nullptr;
        if (!sound)
            continue;
        if (o->otyp == MIRROR)
            change_luck(-2);
        if (o->otyp == EGG && o->spe && o->corpsenm >= 0)
            change_luck(-1);
        You_hear(msgc_itemloss, "a muffled %s.", sound);
        if (costly)
            loss += stolen_value(o, x, y, keeper->mpeaceful, true);
        // A jolt breaks at most one item of a stack, so the remainder is weighed again. A last
        // item is taken off the chain before it is freed.
        if (o->quan > 1) {
            o->quan--;
            o->owt = uint32_t(weight(o));
        } else {
            obj_extract_self(o);
            obfree(o, nullptr);
        }
    }
    if (!loss || !costly)
        return;
    if (!inside) {
        pline(msgc_npcanger, "You caused %ld %s worth of damage!", long(loss), currency(loss));
        make_angry_shk(keeper, x, y);
    } else {
        pline(msgc_unpaid, "You owe %s %ld %s for objects destroyed.", mon_nam(keeper),
              long(loss), currency(loss));
    }
}

// The hero in deep water: getting wet, swimming, and the ways out (teleporting, leaving the
// steed, waking, crawling out after shedding gear) before drowning. Lava and levitation are
// in trap_float.

#include "trap.h"

#include "ball.h"
#include "body_part.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "erosion.h"
#include "gamestate.h"
#include "invent.h"
#include "leash.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkmaze.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "region.h"
#include "ride.h"
#include "rng.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

constexpr int dismount_generic = 0;
constexpr int crawl_tries = 100;

bool hero_swims() { return hero_has(SWIMMING); }
bool hero_breathes_water() { return hero_has(MAGICAL_BREATHING); }
bool hero_is_punished() { return u.utracked[tos_ball] != nullptr; }
bool hero_polymorphed() { return u.mtimedone > 0; }

const char *water_killer()
{
    // The water level is tested first and a swallower's stomach next; only then does the hero's
    // square name the water.
    if (on_water_level())
        return "the Plane of Water";
    if (u.uswallow && u.ustuck)
        return msgcat("the ", mbodypart(u.ustuck, part_stomach));
    return a_waterbody(u.ux, u.uy);
}

// The iron golem form rusts, the gremlin form may split.
void form_meets_water()
{
    // rn2(3) is nonzero two times in three, so that is how often a gremlin splits.
    if (u.umonnum == PM_GREMLIN && rn2(3))
        split_mon(&youmonst, nullptr);
    else if (u.umonnum == PM_IRON_GOLEM) {
        pline(msgc_statusbad, "You rust!");
        // The damage runs from 2 to 12. A maximum of 20 with damage 7 drops to 13, while a maximum
        // of 5 stays at 5, so it can't fall to zero or below; the hit points are lost either way.
        const int dam = 2 + rn2(6) + rn2(6);
        if (u.mhmax > dam)
            u.mhmax -= dam;
        losehp(dam, killer_msg(DIED, msgcat("rusted away in ",
                                            on_water_level() ? "water" : water_killer())));
    }
}

void slip_leashes()
{
    int leashed = 0;
    // Dead monsters can still be on the list, so they are passed over. The count only picks the
    // wording: one leash "slips", two "slip".
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && mon->mleashed)
            leashed++;
    if (!leashed)
        return;
    pline(msgc_petwarning, "The leash%s slip%s loose.", leashed > 1 ? "es" : "",
          leashed > 1 ? "" : "s");
    unleash_all();
}

void settle_underwater()
{
    // A swimmer who can't breathe water gets neither message but still goes through the steps
    // below.
    if (hero_breathes_water()) {
        pline_implied(msgc_playerimmune, "But you aren't drowning.");
        if (!on_water_level())
            pline_implied(msgc_consequence, hero_hallucinates() ? "Your keel hits the bottom."
                                                                : "You touch bottom.");
    }
    if (is_punished()) {
        unplacebc();
        placebc();
    }
    // This runs while the hero doesn't yet count as underwater; the full recalculation is asked
    // for only after the flag and the display have changed.
    vision_recalc(2);
    set_hero_underwater(true);
    under_water(1);
    turnstate.vision_full_recalc = true;
}

bool off_the_water() { return !is_pool(level, u.ux, u.uy); }

bool try_teleporting_out()
{
    const bool teleports = hero_has(TELEPORT) || (youmonst.data->mflags1 & FlTeleport);
    // Without teleport control luck decides: at 0 the rolls 0 and 1 pass, two in three; at 1 or
    // more every roll passes; at -2 or less none does.
    if (!teleports || u_helpless(hm_unconscious) ||
        !(hero_has(TELEPORT_CONTROL) || rn2(3) <= u.uluck + u.moreluck + 1))
        return false;
    pline(msgc_consequence, "You attempt a teleport spell.");
    if (level->flags.noteleport) {
        pline(msgc_failcurse, "The attempted teleport spell fails.");
        return false;
    }
    const zd_cmd_arg no_arg{};
    dotele(&no_arg);
    // The teleport may fail or end in water again, so the hero's square gives the answer and not
    // the attempt.
    return off_the_water();
}

// A square next to the hero to crawl to: 100 random tries, then a scan.
bool find_crawl_spot(coord *spot)
{
    // The random tries vary the direction of the crawl; the scan after them makes sure that a free
    // square isn't missed through bad luck.
    for (int i = 0; i < crawl_tries; i++) {
        const int x = u.ux - 1 + rn2(3);
        const int y = u.uy - 1 + rn2(3);
        if (x >= 0 && x < map_cols && y >= 0 && y < map_rows &&
            goodpos(level, x, y, &youmonst, 0)) {
            *spot = {xchar(x), xchar(y)};
            return true;
        }
    }
    for (int x = u.ux - 1; x <= u.ux + 1; x++)
        for (int y = u.uy - 1; y <= u.uy + 1; y++)
            if (x >= 0 && x < map_cols && y >= 0 && y < map_rows &&
                goodpos(level, x, y, &youmonst, 0)) {
                *spot = {xchar(x), xchar(y)};
                return true;
            }
    // On this path spot is not written, so the caller must not read it.
    return false;
}

bool droppable(const obj *o)
{
    // Gear in these slots stays on, cursed or not. A helmet or shield is missing from the list
    // because below it stays only when cursed.
    constexpr int32_t never_shed = slot_bit(os_amul) | slot_bit(os_ringl) | slot_bit(os_ringr) |
                                   slot_bit(os_tool) | slot_bit(os_arm) | slot_bit(os_armc) |
                                   slot_bit(os_armg) | slot_bit(os_armf) | slot_bit(os_armu);
    if (o->owornmask & never_shed)
        return false;
    if (o->otyp == LOADSTONE && o->cursed)
        return false;
    if ((o->owornmask & (slot_bit(os_armh) | slot_bit(os_arms))) && o->cursed)
        return false;
    // A cursed weapon or weapon-tool in hand is stuck to it; any other cursed object held there
    // can be let go.
    const bool welded = (o->owornmask & slot_bit(os_wep)) && o->cursed &&
                        (o->oclass == OCLASS_WEAPON || is_weptool(o));
    return !welded;
}

// The object at position k of the inventory, else the last droppable one before it, else
// the first droppable one after it.
obj *pick_gear_to_drop(int k)
{
    // Take A and C droppable, B not. With k at B, A is remembered and returned when the walk
    // reaches C; were A stuck as well, C itself would be returned.
    obj *before = nullptr;
    int i = 0;
    for (obj *o = invent; o; o = o->nobj, i++) {
        if (i < k && droppable(o))
            before = o;
        else if (i == k && droppable(o))
            return o;
        else if (i > k && droppable(o))
            return before ? before : o;
    }
    // The walk ended with nothing droppable from position k on; the result is null if nothing
    // before it was either.
    return before;
}

// Drops objects until the hero can crawl; whether that worked, and whether anything went.
bool shed_weight(bool *dropped_any)
{
    // A punished hero must get down to no burden at all, others may keep the first level of it.
    const int allowed = hero_is_punished() ? 0 : 1;
    int counted = 0;
    for (obj *o = invent; o; o = o->nobj)
        counted++;
    while (near_capacity() > allowed) {
        // An empty inventory can't be lightened further, and rn2 must not be called with zero.
        if (counted <= 0)
            return false;
        obj *victim = pick_gear_to_drop(rn2(counted));
        if (!victim)
            return false;
        // The victim may be wielded or worn, so its slot is cleared before it leaves the
        // inventory.
        if (victim->owornmask)
            setnotworn(victim);
        dropx(victim);
        *dropped_any = true;
        // The count follows the shrinking inventory, so that the next random position still falls
        // within it.
        counted--;
    }
    return true;
}

bool crawl_out()
{
    coord spot;
    // The square is found before anything is dropped, so a hero with nowhere to go keeps all gear.
    if (u.uswallow || !find_crawl_spot(&spot))
        return false;
    // On the water level the hero gets out under any load, with nothing shed.
    if (on_water_level()) {
        pline(msgc_occstart, "You try to crawl out of the water.");
        pline_implied(msgc_fatalavoid, "Pheew!  That was close.");
        teleds(spot.x, spot.y, true);
        return true;
    }
    bool dropped_any = false;
    const bool light_enough = shed_weight(&dropped_any);
    pline(msgc_occstart, "You try to crawl out of the water.");
    if (dropped_any)
        pline(msgc_itemloss, "You dump some of your gear to lose weight...");
    if (!light_enough) {
        pline(msgc_fatal_predone, "But in vain.");
        return false;
    }
    pline_implied(msgc_fatalavoid, "Pheew!  That was close.");
    teleds(spot.x, spot.y, true);
    return true;
}

bool can_crawl()
{
    // The speed test applies only to a polymorphed hero: a form that can't move can't crawl.
    return !u_helpless(hm_all) && (!hero_polymorphed() || youmonst.data->mmove > 0);
}

void drown_for_good()
{
    set_hero_underwater(true);
    pline(msgc_fatal_predone, "You drown.");
    // The cause is worked out before safe_teleds moves the hero, since it depends on the square
    // and the swallower.
    const char *killer = water_killer();
    done(DROWNING, killer);
    // done comes back only if the hero's life was saved. As long as no dry place is found, each
    // round drowns the hero again.
    while (!safe_teleds(true)) {
        pline(msgc_fatal_predone, "You're still drowning.");
        done(DROWNING, msgcat(killer, " despite being life-saved"));
    }
    // The teleport may already have cleared the flag, in which case there is nothing left to
    // report.
    if (u.uinwater) {
        set_hero_underwater(false);
        pline(msgc_statusheal, "You find yourself back %s.",
              on_water_level() ? "in an air bubble" : "on land");
    }
}

}  // namespace

// False means that the hero stays in the water and copes; true means that he was brought out of
// it, by escape or after being life-saved.
bool drown()
{
    // The hero was in the water already, either stood still or came from another pool square, and
    // can swim or breathe there.
    const bool stays_under =
        u.uinwater && (!u.umoved || is_pool(level, u.ux0, u.uy0)) &&
        (hero_swims() || hero_breathes_water());
    // Four turns in five pass without effect; on the fifth the gear and the hero's form get wet,
    // and the call ends after that.
    if (stays_under && rn2(5))
        return false;
    if (!stays_under && !u.uinwater && !u.uswallow) {
        const bool safe = hero_swims() || hero_breathes_water();
        pline(msgc_statusbad, "You %s into the water%c", on_water_level() ? "plunge" : "fall",
              safe ? '.' : '!');
        if (!hero_swims() && !on_water_level())
            pline_implied(msgc_statusbad, "You sink like %s.",
                          hero_hallucinates() ? "the Titanic" : "a rock");
    }
    water_damage_chain(invent, false);
    form_meets_water();
    if (stays_under)
        return false;
    slip_leashes();
    // Leashes slip even for a hero who can stay, but the ways out below are only for one who
    // can't.
    if (hero_swims() || hero_breathes_water()) {
        settle_underwater();
        return false;
    }
    if (try_teleporting_out())
        return true;
    if (u.usteed) {
        dismount_steed(dismount_generic);
        if (off_the_water())
            return true;
    }
    // Waking comes before can_crawl, which refuses a helpless hero. It comes after the teleport,
    // which an unconscious hero can't try.
    if (u_helpless(hm_unconscious))
        cancel_helplessness(hm_unconscious, "Suddenly you wake up!");
    if (can_crawl() && crawl_out())
        return true;
    drown_for_good();
    return true;
}

// What a beam does to the objects it crosses, and the object services the rest of the engine
// shares with it: the escape chance of special objects, cancelling and draining items,
// breaking boulders and statues, reviving carried corpses and eggs and lighting carried candles.

#include "zap.h"

#include "artifact.h"
#include "attrib.h"
#include "display.h"
#include "dothrow.h"
#include "dungeon.h"
#include "erosion.h"
#include "invent.h"
#include "invent_look.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_eat.h"
#include "mon_names.h"
#include "monst_types.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "read.h"
#include "revive.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "teleport.h"
#include "timer.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zap_internal.h"

#include <cstdio>

namespace {

// The material of an object that shuddered under the polymorph beam on the current pile, of
// which a golem may arise; -1 while none did. Set afresh for every pile.
int poly_zapped = -1;

bool is_box(const obj *o) { return o->otyp == LARGE_BOX || o->otyp == CHEST; }

// A shuddering stack may choose its material for the golem, one chance per unit.
void maybe_seed_golem(const obj *o)
{
    // The first stack to win the roll fixes the material for the pile; later ones no longer roll.
    if (poly_zapped >= 0)
        return;
    // With luck at 0 each unit has 1 chance in 45, with luck 5 only 1 in 50, so good luck makes
    // golems rarer and large stacks make them likelier.
    for (int32_t unit = 0; unit < o->quan; unit++)
        if (rn2(45 + u.uluck + u.moreluck) == 0) {
            poly_zapped = objects[o->otyp].oc_material;
            return;
        }
}

bool is_container_for_probe(int otyp)
{
    switch (otyp) {
    case LARGE_BOX: case CHEST: case ICE_BOX: case SACK: case OILSKIN_SACK:
    case BAG_OF_HOLDING: case BAG_OF_TRICKS: case STATUE:
        return true;
    default:
        return false;
    }
}

// A polymorph beam on one floor object: it changes, or shudders and some of it is lost.
int polymorph_object(obj *o, obj *wand)
{
    if (poly_proof(o) || obj_resists(o, 5, 95))
        return 0;
    if (!flags.mon_moving)
        break_conduct(conduct_polypile);
    if (is_box(o))
        boxlock(o, wand);
    // The object shudders with chance 1 in odds. A wand or a cursed book gives 3, an uncursed book
    // 8 and a blessed one 12. Stacks of five or more halve that, and for 3 the result is 1: rn2(1)
    // is always 0, so such a stack always shudders under a wand.
    int odds = wand->oclass == OCLASS_WAND ? 3 : o->cursed ? 3 : o->blessed ? 12 : 8;
    if (o->quan >= 5)
        odds >>= 1;
    if (rn2(odds)) {
        // The position is kept because o may no longer exist after poly_obj, which can also return
        // null.
        const int x = o->ox, y = o->oy;
        if (obj *made = poly_obj(o, 0)) {
            // A new boulder must be reported to the vision code, or the hero would go on seeing
            // past it.
            if (made->where == OBJ_FLOOR && made->otyp == BOULDER)
                block_point(x, y);
            if (made->where == OBJ_FLOOR && (made->ox != x || made->oy != y))
                impossible("Polymorphed object moved?!?");
        }
        newsym(x, y);
        return 1;
    }
    if (cansee(o->ox, o->oy))
        zap_discover(wand->otyp);
    note_object_shudder();
    maybe_seed_golem(o);
    // A single object is lost whole. A stack loses between 1 and all but one of its units, so 5
    // lose 1 to 4 and something remains for the golem; huge stacks are capped at 30000.
    useupf(o, o->quan == 1 ? 1 : o->quan > 32767 ? rnd(30000) : rnd(o->quan - 1));
    return 1;
}

// Returns 0 only for an object that is no container and was already known; a container counts as a
// hit every time.
int probe_object(obj *o, const obj *wand)
{
    const bool was_known = o->dknown;
    o->dknown = 1;
    zap_discover(wand->otyp);
    if (!is_container_for_probe(o->otyp))
        return was_known ? 0 : 1;
    if (o->cobj) {
        for (obj *c = o->cobj; c; c = c->nobj)
            c->dknown = 1;
        display_cinventory(o);
    } else
        pline(msgc_info, "%s %sempty.", Tobjnam(o, "are"), "");
    return 1;
}

int strike_object(obj *o, const obj *wand)
{
    zap_discover(wand->otyp);
    if (o->otyp == BOULDER) {
        fracture_rock(o);
        return 1;
    }
    if (o->otyp == STATUE) {
        break_statue(o);
        return 1;
    }
    // Everything except boulders and statues returns 0, whether or not it broke. Who is acting
    // decides which routine breaks it, so that the hero answers only for her own zaps.
    if (flags.mon_moving)
        breaks(o, o->ox, o->oy);
    else
        hero_breaks(o, o->ox, o->oy, false);
    return 0;
}

// A worn item's enchantment changed by delta: the bonuses it gives follow it.
void worn_bonus_changes(const obj *o, int delta)
{
    // Both callers store the new enchantment in the object before coming here, so calc_attr_bonus
    // works from the changed value. The two ring totals are running sums and need the difference
    // instead.
    if (!o->owornmask || o->where != OBJ_INVENT)
        return;
    if (o->otyp == RIN_INCREASE_ACCURACY)
        u.uhitinc = schar(u.uhitinc + delta);
    else if (o->otyp == RIN_INCREASE_DAMAGE)
        u.udaminc = schar(u.udaminc + delta);
    calc_attr_bonus();
}

// Cancelling or draining goods the shop still owns: the hero pays for the loss.
void costly_cancel(obj *o)
{
    // Must be called before the object is altered, so that the shop charges for it as it was.
    if (o->no_charge)
        return;
    if (o->where == OBJ_FLOOR && costly_spot(o->ox, o->oy)) {
        const char shop = *in_rooms(level, o->ox, o->oy, RTYPE_SHOP);
        // A hero standing in the same shop gets the goods on her bill; from elsewhere the loss is
        // treated as theft.
        if (costly_spot(u.ux, u.uy) &&
            *in_rooms(level, xchar(u.ux), xchar(u.uy), RTYPE_SHOP) == shop) {
            pline_once(msgc_unpaid, "You cancel it, you pay for it!");
            bill_dummy_object(o);
        } else
            stolen_value(o, o->ox, o->oy, false, false);
        return;
    }
    // For carried goods only unpaid ones cost anything, and only while the keeper is in the shop.
    if (o->where != OBJ_INVENT || !o->unpaid)
        return;
    if (monst *keeper = shop_keeper(level, *u.ushops); keeper && inhishop(keeper)) {
        pline_once(msgc_unpaid, "You cancel an unpaid object, you pay for it!");
        bill_dummy_object(o);
    }
}

// An egg of a species that still lives may hatch again.
void revive_egg(obj *egg)
{
    if (egg->corpsenm != NON_PM && !dead_species(egg->corpsenm, true))
        attach_egg_hatch_timeout(egg);
}

// Tools count only when their oc_subtyp is not zero, which leaves ordinary tools out.
bool weapon_like(const obj *o)
{
    return o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_ARMOR ||
           (o->oclass == OCLASS_TOOL && objects[o->otyp].oc_subtyp != 0);
}

}  // namespace

// Returns the sum of what fhito returned over the pile.
int bhitpile(obj *otmp, beam_object_fn fhito, int tx, int ty)
{
    // The trap is sprung before the pile is walked, so the walk starts from whatever the trap left
    // there.
    if (is_striking_magic(otmp->otyp)) {
        trap *t = t_at(level, tx, ty);
        if (t && t->ttyp == STATUE_TRAP) {
            activate_statue_trap(t, xchar(tx), xchar(ty), true);
            if (otmp->otyp == WAN_STRIKING)
                zap_discover(WAN_STRIKING);
        }
    }
    // Without this reset a shudder in an earlier pile would raise a golem from this one.
    poly_zapped = -1;
    int hits = 0;
    for (obj *o = level->objects[tx][ty], *next; o; o = next) {
        // Taken first because fhito may destroy or move o.
        next = o->nexthere;
        hits += fhito(o, otmp);
    }
    // The pile is read again since the beam may have emptied or changed it. A golem needs at least
    // two units: two stacks, or one of more than one.
    const obj *pile = level->objects[tx][ty];
    if (poly_zapped >= 0 && pile && (pile->nexthere || pile->quan > 1))
        create_polymon(tx, ty, poly_zapped);
    return hits;
}

int bhito(obj *o, obj *otmp)
{
    // While bypasses are in force, a marked object is passed over. The mark is cleared just below,
    // so a stale one does not shield the object later.
    if (o->bypass && flags.bypasses)
        return 0;
    o->bypass = 0;
    if (o->where != OBJ_FLOOR && otmp->otyp != SPE_STONE_TO_FLESH)
        impossible("bhito: obj is not floor or Stone To Flesh spell");
    if (o == u.utracked[tos_ball])
        return 0;
    // The chain reacts to opening magic alone, which frees the hero. It returns 0 even then, so
    // the pile's hit count does not show it.
    if (o == u.utracked[tos_chain]) {
        if (is_opening_magic(otmp->otyp)) {
            unpunish();
            zap_discover(otmp->otyp);
        }
        return 0;
    }
    switch (otmp->otyp) {
    case SPE_HEALING: case SPE_EXTRA_HEALING: case SPE_SLOW_MONSTER: case WAN_NOTHING:
    case WAN_SLOW_MONSTER: case WAN_SPEED_MONSTER:
        return 0;
    case SPE_KNOCK: case SPE_WIZARD_LOCK: case WAN_OPENING: case WAN_LOCKING: {
        if (!is_box(o))
            return 0;
        const int changed = boxlock(o, otmp);
        if (changed)
            zap_discover(otmp->otyp);
        return changed;
    }
    case SPE_FORCE_BOLT: case WAN_STRIKING:
        return strike_object(o, otmp);
    case SPE_DRAIN_LIFE:
        drain_item(o);
        return 1;
    case SPE_TURN_UNDEAD: case WAN_UNDEAD_TURNING:
        if (o->otyp == EGG) {
            revive_egg(o);
            return 1;
        }
        return revive(o) ? 1 : 0;
    case SPE_POLYMORPH: case WAN_POLYMORPH:
        return polymorph_object(o, otmp);
    case WAN_MAKE_INVISIBLE:
        return 1;
    case SPE_TELEPORT_AWAY: case WAN_TELEPORTATION:
        rloco(o);
        return 1;
    case SPE_CANCELLATION: case WAN_CANCELLATION: {
        const int x = o->ox, y = o->oy;
        cancel_item(o);
        newsym(x, y);
        return 1;
    }
    case WAN_PROBING:
        return probe_object(o, otmp);
    case SPE_STONE_TO_FLESH:
        return hito_stone_to_flesh(o) ? 1 : 0;
    default:
        impossible("What an interesting effect (%d)", otmp->otyp);
        return 1;
    }
}

// The chances are percentages, ochance for ordinary objects and achance for artifacts: 0 never
// resists and 100 always does. The four special items and the three Riders' corpses resist without
// a roll, even when both chances are 0.
bool obj_resists(const obj *otmp, int ochance, int achance)
{
    const bool rider_corpse = otmp->otyp == CORPSE && (otmp->corpsenm == PM_DEATH ||
                                                       otmp->corpsenm == PM_PESTILENCE ||
                                                       otmp->corpsenm == PM_FAMINE);
    if (otmp->otyp == AMULET_OF_ZADUZI || otmp->otyp == SPE_BOOK_OF_THE_DEAD ||
        otmp->otyp == CANDELABRUM_OF_INVOCATION || otmp->otyp == BELL_OF_OPENING || rider_corpse)
        return true;
    return rn2(100) < (otmp->oartifact ? achance : ochance);
}

void cancel_item(obj *otmp)
{
    const objclass &oc = objects[otmp->otyp];
    // Noted before anything changes, because other potions may turn into POT_WATER below and would
    // be mistaken for holy or unholy water at the end.
    const bool holy_or_unholy = otmp->otyp == POT_WATER && (otmp->blessed || otmp->cursed);
    const bool cancellable = oc.oc_magic || (otmp->spe && weapon_like(otmp)) ||
                             otmp->otyp == POT_SICKNESS || otmp->otyp == POT_ACID;
    bool charged = false;  // the loss is billed once however much is lost
    // Cancelling can strip charges and then blank the type. Each step calls this just before it
    // alters the object, and only the first call bills.
    const auto charge = [&] {
        if (!charged)
            costly_cancel(otmp);
        charged = true;
    };
    if (cancellable) {
        // Wands go to -1, so even a wand at 0 still changes; other objects go to 0.
        const int8_t cancelled = otmp->oclass == OCLASS_WAND ? -1 : 0;
        if (otmp->spe != cancelled && otmp->otyp != MAGIC_LAMP &&
            otmp->otyp != WAN_CANCELLATION && otmp->otyp != CANDELABRUM_OF_INVOCATION) {
            charge();
            // A worn ring of increase damage at +3 gives a delta of -3, which takes its 3 points
            // back out of u.udaminc.
            const int delta = cancelled - otmp->spe;
            otmp->spe = cancelled;
            worn_bonus_changes(otmp, delta);
        }
        if (otmp->oclass == OCLASS_SCROLL) {
            charge();
            otmp->otyp = SCR_BLANK_PAPER;
            otmp->spe = 0;
        } else if (otmp->oclass == OCLASS_SPELLBOOK && otmp->otyp != SPE_CANCELLATION &&
                   otmp->otyp != SPE_BOOK_OF_THE_DEAD) {
            charge();
            otmp->otyp = SPE_BLANK_PAPER;
        } else if (otmp->oclass == OCLASS_POTION) {
            charge();
            // Sickness and see invisible become fruit juice, other potions water. The test reads
            // the old type before the assignment replaces it.
            otmp->otyp = otmp->otyp == POT_SICKNESS || otmp->otyp == POT_SEE_INVISIBLE
                             ? POT_FRUIT_JUICE
                             : POT_WATER;
            if (otmp->otyp == POT_WATER)
                otmp->oeroded = 0;
        }
    }
    // Water that was blessed or cursed loses value only through the lines below, so it is billed
    // here if nothing above has done so.
    if (holy_or_unholy)
        charge();
    unbless(otmp);
    uncurse(otmp);
}

bool drain_item(obj *otmp)
{
    // An enchantment of 0 or less is refused, so draining never takes an item below zero. The
    // resistance roll of 10 or 90 percent comes last and is made only for items that could be
    // drained.
    if (!(objects[otmp->otyp].oc_charged || weapon_like(otmp)) || otmp->spe <= 0 ||
        defends(AdLevelDrain, otmp) || obj_resists(otmp, 10, 90))
        return false;
    // Billing comes first, at the old enchantment; the worn bonuses follow once spe has changed.
    costly_cancel(otmp);
    otmp->spe--;
    worn_bonus_changes(otmp, -1);
    if (otmp->where == OBJ_INVENT)
        update_inventory();
    return true;
}

void fracture_rock(obj *otmp)
{
    // Tested before the type is overwritten below, since a statue passes through here as well and
    // carries no guilt.
    if (otmp->otyp == BOULDER && !flags.mon_moving)
        sokoban_guilt();
    // Place and level are read while the object still lies there, because it is taken off the
    // floor, changed and put back. An object that is not on the floor is changed where it is.
    const bool on_floor = otmp->where == OBJ_FLOOR;
    const int x = otmp->ox, y = otmp->oy;
    struct level *lev = otmp->olev;
    if (on_floor)
        remove_object(otmp);
    otmp->otyp = ROCK;
    otmp->oclass = OCLASS_GEM;
    // Gives 7 to 66 rocks. The weight is computed after type and quantity are both set.
    otmp->quan = rn2(60) + 7;
    otmp->known = 0;
    otmp->oattached = ATTACHED_NONE;
    otmp->owt = uint32_t(weight(otmp));
    if (on_floor) {
        place_object(otmp, lev, x, y);
        if (lev == level) {
            // Sight is opened only if nothing else on the square blocks it, such as a second
            // boulder.
            if (!does_block(lev, x, y))
                unblock_point(x, y);
            if (cansee(x, y))
                newsym(x, y);
        }
    }
}

bool break_statue(obj *otmp)
{
    trap *t = t_at(level, otmp->ox, otmp->oy);
    // If the trap's statue comes to life there is nothing left to break, and false tells the
    // caller so. otmp must not be used after that.
    if (t && t->ttyp == STATUE_TRAP && activate_statue_trap(t, otmp->ox, otmp->oy, true))
        return false;
    // The contents are moved to the floor first, as the object is about to become a stack of
    // rocks.
    while (obj *item = otmp->cobj) {
        obj_extract_self(item);
        place_object(item, level, otmp->ox, otmp->oy);
    }
    // Bit 0 of spe marks the historic statue, so this has to be read before spe is cleared below.
    if (urole.malenum == PM_ARCHEOLOGIST && !flags.mon_moving && (otmp->spe & 1)) {
        if (cansee(otmp->ox, otmp->oy))
            pline(msgc_alignbad, "You feel guilty about damaging such a historic statue.");
        adjalign(-1);
    }
    otmp->spe = 0;
    fracture_rock(otmp);
    return true;
}

int unturn_dead(monst *mon)
{
    // A reference to the head of the list, so one loop serves both the hero's pack and a
    // monster's.
    obj *&pack = mon == &youmonst ? invent : mon->minvent;
    const bool seen = zap_senses(mon);
    int revived = 0;
    for (obj *o = pack, *next; o; o = next) {
        next = o->nobj;
        if (o->otyp == EGG)
            revive_egg(o);
        if (o->otyp != CORPSE)
            continue;
        char name[128];
        // The name is copied out before revive, which may use up the corpse it describes.
        std::snprintf(name, sizeof name, "%s", corpse_xname(o, false));
        monst *back = revive(o);
        if (!back)
            continue;
        // When the carrier is perceived, only the first revival is announced. When it is not, each
        // creature the hero can perceive afterwards is reported as appearing.
        if (seen && !revived)
            pline(msgc_consequence, "%s %s suddenly comes alive!",
                  mon == &youmonst ? "Your" : s_suffix(Monnam(mon)), name);
        else if (!seen && zap_senses(back))
            pline(msgc_levelwarning, "%s suddenly appears!", Amonnam(back));
        revived++;
    }
    return revived;
}

void set_candles_afire()
{
    for (obj *o = invent; o; o = o->nobj) {
        // Artifact candles are left alone, and so is a single candle already in use.
        if ((o->otyp != TALLOW_CANDLE && o->otyp != WAX_CANDLE) || o->oartifact ||
            (o->quan == 1 && o->in_use))
            continue;
        // The stage comes from the age before lighting shortens it, and is held within 0 to 3.
        // Candles already burning get it too.
        const int stage = candle_erosion_level(o->age);
        o->oeroded = unsigned(stage < 0 ? 0 : stage > 3 ? 3 : stage);
        if (!o->lamplit) {
            // Lighting costs 50 of the candle's age but leaves at least 1: 60 becomes 10, and 51
            // or less becomes 1. It is set before begin_burn, so the burn starts from the reduced
            // age.
            o->age = o->age > 51 ? o->age - 50 : 1;
            begin_burn(o, false);
        }
    }
}

// Dropping: the checks on letting go, dropping one object, placing a free object at the
// hero's position (or into an engulfer), altars, objects leaving their holder, and the
// "drop" and "multidrop" commands. Floor effects and sinks live in do_drop_floor.

#include "do_drop.h"

#include <cstring>
#include <vector>

#include "ball.h"
#include "body_part.h"
#include "display.h"
#include "do_name.h"
#include "dothrow.h"
#include "engrave.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "pickup_internal.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "steal_inv.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// 0x7ff has bits 0 through 10 set, so a single test in canletgo covers the worn slots; the weapon
// slots are not refused there but emptied by leave_weapon_slots.
constexpr int32_t slots_0_to_10 = 0x7ff;

// Only when the hero is in a shop does dropping sell.
struct selling_scope {
    // Remembered at construction, so the destructor closes exactly what was opened even if
    // u.ushops changes while objects are being dropped.
    bool active;
    selling_scope() : active(*u.ushops != 0)
    {
        if (active)
            sellobj_state(1);
    }
    ~selling_scope()
    {
        if (active)
            sellobj_state(0);
    }
    // A copy would run the destructor a second time and end the selling state too early.
    selling_scope(const selling_scope &) = delete;
    selling_scope &operator=(const selling_scope &) = delete;
};

// One object may have several of these bits, so the tests are independent. drop calls this before
// the object leaves the pack, and dropy repeats it for callers that come in without drop.
void leave_weapon_slots(obj *otmp)
{
    if (otmp->owornmask & slot_bit(os_wep))
        setuwep(nullptr);
    if (otmp->owornmask & slot_bit(os_quiver))
        setuqwep(nullptr);
    if (otmp->owornmask & slot_bit(os_swapwep))
        setuswapwep(nullptr);
}

bool on_sink() { return level->locations[u.ux][u.uy].typ == SINK; }

bool on_altar() { return level->locations[u.ux][u.uy].typ == ALTAR; }

// The direction of the stairs or ladder is not looked at, and a hole or trap door counts only once
// seen. A true result merely makes dropx ask ship_object, which decides whether the object really
// leaves.
bool hero_on_way_down()
{
    const int typ = level->locations[u.ux][u.uy].typ;
    if (typ == STAIRS || typ == LADDER)
        return true;
    const trap *t = t_at(level, u.ux, u.uy);
    return t && t->tseen && (t->ttyp == HOLE || t->ttyp == TRAPDOOR);
}

// What a corpse does to the animal that swallows it; true when the corpse is consumed.
bool engulfer_eats_corpse(obj *corpse)
{
    monst *mon = u.ustuck;
    if (!(mon->data->mflags1 & FlAnimal) || corpse->otyp != CORPSE)
        return false;
    // The species indexes mons[] only after the range check below, so a number outside 0 to
    // num_species - 1 never reads the table.
    const int species = corpse->corpsenm;
    if (species == PM_GREEN_SLIME) {
        newcham(mon, &mons[PM_GREEN_SLIME], false, true);
    } else if (species >= 0 && species < num_species && (mons[species].mflags2 & FlWere)) {
        newcham(mon, nullptr, false, true);
    } else if (species == PM_COCKATRICE || species == PM_CHICKATRICE) {
        minstapetrify(mon, true);
        // If the hero is still swallowed after the petrification, the corpse counts as not eaten
        // and dropy hands it to the engulfer; otherwise it is deleted below.
        if (u.uswallow)
            return false;
    } else if (species == PM_WRAITH) {
        grow_up(mon, nullptr);
    } else if (species == PM_NURSE) {
        mon->mhp = mon->mhpmax;
    } else {
        return false;
    }
    delobj(corpse);
    return true;
}

void place_at_hero(obj *otmp)
{
    // The object has to lie on the square before the ball is dropped or a sale is offered. Both
    // come before stackobj, because otmp may no longer exist after a merge.
    place_object(otmp, level, u.ux, u.uy);
    if (otmp == u.utracked[tos_ball])
        drop_ball(u.ux, u.uy, 0, 0);
    else
        sellobj(otmp, u.ux, u.uy);
    // A merge frees the dropped object: what is remembered is the stack it joined.
    obj *stack = stackobj(otmp);
    if (hero_blind() && hero_levitating())
        map_object(stack, false, false);
    newsym(u.ux, u.uy);
}

// The object the command acts on: from the argument or the prompt; null for none.
obj *object_to_drop(const zd_cmd_arg *arg)
{
    // The zero ends the list. A letter given as an argument is checked against the same list as
    // one chosen at the prompt.
    static const char drop_types[] = {GETOBJ_COUNT, GETOBJ_ANYCLASS, 0};
    if (arg && (arg->argtype & ARG_OBJ)) {
        obj *o = invent_with_letter(arg->invlet);
        return o && validate_object(o, drop_types, "drop") ? o : nullptr;
    }
    obj *o = getobj(invent ? drop_types : "", "drop", true);
    // zeroobj stands for choosing nothing and is no real object, so it becomes null and dodrop
    // ends without using time.
    return o == &zeroobj ? nullptr : o;
}

int drop_marked(obj *otmp)
{
    // The mark is set first because drop may merge or free the object, after which it cannot be
    // touched.
    otmp->was_dropped = 1;
    return drop(otmp);
}

int drop_everything()
{
    int n = 0;
    for (obj *o = invent, *next; o; o = next) {
        // The successor is read first, since dropping takes the object off the inventory chain and
        // may free it.
        next = o->nobj;
        n += drop_marked(o);
    }
    return n;
}

// Asks the categories for "multidrop"; false ends the command. *filter becomes the menu's.
bool choose_drop_categories(object_filter *filter, int *dropped)
{
    std::vector<int> picks;
    const int n = query_category("Drop what type of items?", invent,
                                 QC_UNPAID | QC_ALL_TYPES | QC_CHOOSE_ALL | QC_BLESSED |
                                     QC_CURSED | QC_UNCURSED | QC_UNKNOWN_BUC | QC_UNIDENTIFIED,
                                 &picks, PICK_ANY);
    if (n == 0)
        return false;
    *filter = allow_category;
    for (int code : picks) {
        // This drops the whole pack at once, skips the object menu, and passes the count back
        // through *dropped.
        if (code == 'A') {
            *dropped = drop_everything();
            return false;
        }
        // The loop goes on after this choice, so an 'A' later in the picks still takes effect.
        if (code == all_types_choice)
            *filter = allow_all;
        else
            add_valid_menu_class(code);
    }
    return true;
}

int drop_pick(const object_pick &p)
{
    obj *o = p.otmp;
    // The picks were gathered before the first drop, so an object that has left the pack since
    // then is passed over.
    if (o->where != OBJ_INVENT)
        return 0;
    // Picking 3 of a stack of 10 splits off 3 and drops those, leaving 7. A cursed loadstone or a
    // welded stack stays whole, because the drop will be refused and a split would leave two
    // stacks behind.
    if (p.count < o->quan) {
        if (o->otyp == LOADSTONE && o->cursed)
            o->corpsenm = p.count;  // canletgo reports how many were tried
        else if (!welded(o))
            o = splitobj(o, p.count);
    }
    return drop_marked(o);
}

}  // namespace

bool canletgo(const obj *otmp, const char *word)
{
    // With a null or empty word the check is silent and changes nothing: the loadstone's bknown
    // and corpsenm are written only when talking.
    const bool talk = word && *word;
    if (otmp->owornmask & slots_0_to_10) {
        if (talk)
            pline_once(msgc_mispaste, "You cannot %s something you are wearing.", word);
        return false;
    }
    if (otmp->otyp == LOADSTONE && otmp->cursed) {
        if (talk) {
            // Trying teaches the curse; the stored count only lives for this message.
            obj *stone = const_cast<obj *>(otmp);
            // Throwing from a stack of 3 gives "you cannot throw any of the stones!", while a
            // single one gives "the stone!".
            if (!std::strcmp(word, "throw") && stone->quan > 1)
                stone->corpsenm = 1;
            pline(msgc_cancelled, "For some reason, you cannot %s%s the stone%s!", word,
                  stone->corpsenm ? " any of" : "", stone->quan == 1 ? "" : "s");
            stone->corpsenm = 0;
            stone->bknown = 1;
        }
        return false;
    }
    if (otmp->otyp == LEASH && otmp->leashmon != 0) {
        if (talk)
            pline(msgc_cancelled, "The leash is tied around your %s.", body_part(PART_HAND));
        return false;
    }
    if (otmp->owornmask & slot_bit(os_saddle)) {
        if (talk)
            pline(msgc_mispaste, "You cannot %s something you are sitting on.", word);
        return false;
    }
    return true;
}

int drop(obj *otmp)
{
    if (!otmp || !canletgo(otmp, "drop"))
        return 0;
    if ((otmp->owornmask & slot_bit(os_wep)) && welded(otmp)) {
        weldmsg(msgc_cancelled, otmp);
        return 0;
    }
    // The slots are emptied only after every refusal has been passed, so a refused object stays
    // wielded or quivered.
    leave_weapon_slots(otmp);
    // Being engulfed is tested first, since the sink, the altar and the floor belong to the square
    // outside.
    if (u.uswallow) {
        pline(msgc_actionboring, "You drop %s into %s %s.", doname(otmp),
              s_suffix(mon_nam(u.ustuck)), mbodypart(u.ustuck, PART_STOMACH));
        dropx(otmp);
        return 1;
    }
    // This precedes the reach test, so a ring goes down the sink even when the hero cannot reach
    // the floor.
    if ((otmp->oclass == OCLASS_RING || otmp->otyp == MEAT_RING) && on_sink()) {
        dosinkring(otmp);
        return 1;
    }
    if (!can_reach_floor()) {
        pline(msgc_actionboring, "You drop %s.", doname(otmp));
        // hitfloor gets an object already out of the pack; this path does not pass through dropx,
        // so neither the stairs nor the altar come into play.
        freeinv(otmp);
        hitfloor(otmp);
        return 1;
    }
    if (flags.verbose && !on_altar())
        pline(msgc_actionboring, "You drop %s.", doname(otmp));
    dropx(otmp);
    return 1;
}

void dropx(obj *otmp)
{
    // The object must be free before anything else, as flooreffects panics on one that still
    // belongs to a chain.
    freeinv(otmp);
    if (!u.uswallow) {
        // Once ship_object returns true the object has left this square and must not be used
        // again.
        if (hero_on_way_down() && ship_object(otmp, u.ux, u.uy, false))
            return;
        if (on_altar())
            doaltarobj(otmp);
    }
    dropy(otmp);
}

void dropy(obj *otmp)
{
    leave_weapon_slots(otmp);
    if (!u.uswallow) {
        // True means the object was used up, so only a surviving one is placed.
        if (!flooreffects(otmp, u.ux, u.uy, "drop"))
            place_at_hero(otmp);
        return;
    }
    if (otmp == u.utracked[tos_ball]) {
        // The chain lies on the floor beneath the engulfer, and a carried ball let go of
        // falls there beside it, out of the engulfer's reach.
        place_object(otmp, level, u.ux, u.uy);
        return;
    }
    if (!engulfer_eats_corpse(otmp))
        mpickobj(u.ustuck, otmp);
}

void doaltarobj(obj *otmp)
{
    if (hero_blind())
        return;
    break_conduct(conduct_gnostic);
    // Coins take the other branch whatever their flags, so they never flash.
    if ((otmp->blessed || otmp->cursed) && otmp->oclass != OCLASS_COIN) {
        pline(msgc_hint, "There is %s flash as %s %s the altar.",
              an(hcolor(otmp->blessed ? "amber" : "black")), doname(otmp), otense(otmp, "hit"));
        // A hallucinating hero sees a random color and learns nothing from it, whereas the absence
        // of a flash below is informative in either case.
        if (!hero_hallucinating())
            otmp->bknown = 1;
    } else {
        pline(msgc_noconsequence, "%s %s on the altar.", Doname2(otmp), otense(otmp, "land"));
        otmp->bknown = 1;
    }
    int flashes = 0;
    for (obj *o = otmp->cobj; o; o = o->nobj) {
        if (!hero_hallucinating())
            o->bknown = 1;
        // Only the direct contents are looked at, not containers inside them. A box with one
        // blessed, one cursed and one plain item counts 2 and gives "colored flashes".
        flashes += o->blessed || o->cursed;
    }
    if (flashes)
        pline(msgc_hint, "Looking inside %s, you see %s.", the(xname(otmp)),
              flashes == 1 ? "a colored flash" : "colored flashes");
}

void obj_no_longer_held(obj *otmp)
{
    if (!otmp)
        return;
    if (is_container_type(otmp->otyp) || otmp->otyp == STATUE)
        for (obj *o = otmp->cobj; o; o = o->nobj)
            obj_no_longer_held(o);
    // The chance is 1 in 5, and the number is drawn only for a crysknife that is not fixed, so
    // other objects leave the random stream untouched.
    if (otmp->otyp == CRYSKNIFE && !otmp->oerodeproof && !rn2_on_rng(5, rng_crysknife)) {
        otmp->otyp = WORM_TOOTH;
        otmp->oerodeproof = 0;
    }
}

int dodrop(const zd_cmd_arg *arg)
{
    // The scope lasts until the function returns, so the selling state is closed after the drop
    // and also when the prompt is cancelled.
    selling_scope selling;
    obj *otmp = object_to_drop(arg);
    if (!otmp)
        return 0;
    return drop_marked(otmp);
}

int doddrop(const zd_cmd_arg *)
{
    // Clears the classes left from an earlier menu before choose_drop_categories adds its own.
    add_valid_menu_class(0);
    selling_scope selling;
    object_filter filter = allow_all;
    int dropped = 0;
    // A false result ends the command, with dropped at 0 or at the total from 'A'. Other menu
    // styles go straight to the object menu with allow_all.
    if (flags.menu_style == 3 && !choose_drop_categories(&filter, &dropped))
        return dropped;
    std::vector<object_pick> picks;
    query_objlist("What would you like to drop?", invent, QO_LETTERS | QO_SORT, &picks,
                  PICK_ANY, filter);
    for (const object_pick &p : picks)
        dropped += drop_pick(p);
    return dropped;
}

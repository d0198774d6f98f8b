// The inventory chain: letters, sort order, stacks, and the primitives that add, take out and
// use up objects. Dropping and wielding are called here, not done here.

#include "invent.h"

#include <algorithm>
#include <cstring>

#include "artifact.h"
#include "attrib.h"
#include "checkpoint.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "dothrow.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "history.h"
#include "invent_internal.h"
#include "level_types.h"
#include "light.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_eat.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "quest_prog.h"
#include "quest_text.h"
#include "read.h"
#include "shk.h"
#include "timer.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr int letter_count = 52;

// Position 0..51 of a letter, -1 for anything else.
int letter_position(char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 26;
    return -1;
}

// The inverse of letter_position: 0 gives 'a', 26 gives 'A' and 51 gives 'Z'.
char position_letter(int pos) { return char(pos < 26 ? 'a' + pos : 'A' + pos - 26); }

// The letters a class leaves to others, so that commands' usual letters stay free.
const char *avoided_letters(char oclass)
{
    switch (oclass) {
    case OCLASS_FOOD: return "enyNY";
    case OCLASS_POTION: return "qnyNY";
    case OCLASS_SCROLL:
    case OCLASS_SPELLBOOK: return "r";
    case OCLASS_WAND: return "z";
    default: return "";
    }
}

// These classes try the letters that other classes avoid before any others; assigninvlet relies on
// this.
bool prefers_avoided_letters(char oclass)
{
    return oclass == OCLASS_ARMOR || oclass == OCLASS_GEM || oclass == OCLASS_LARGE_STONE ||
           oclass == OCLASS_BALL || oclass == OCLASS_CHAIN;
}

// The letter's sort key: bit 0x20 flipped, compared signed, gives '#', '$', a-z, A-Z.
signed char sort_key(char c) { return static_cast<signed char>(c ^ 0x20); }

// The range test comes before the table lookup, so a corpsenm that names no species cannot index
// outside mons.
bool never_merging_corpse(int species)
{
    return species == PM_DEATH || species == PM_PESTILENCE || species == PM_FAMINE ||
           (species >= 0 && species < num_species && mons[species].mlet == McTroll);
}

// A merged stack has one value of each of these fields for all its items, so a single difference
// keeps the stacks apart.
bool same_state(const obj *a, const obj *b)
{
    return a->unpaid == b->unpaid && a->spe == b->spe && a->cursed == b->cursed &&
           a->blessed == b->blessed && a->no_charge == b->no_charge && a->dknown == b->dknown &&
           a->obroken == b->obroken && a->otrapped == b->otrapped &&
           a->lamplit == b->lamplit && a->greased == b->greased && a->oeroded == b->oeroded &&
           a->oeroded2 == b->oeroded2 && a->bypass == b->bypass;
}

// Rules for particular kinds, asked after mergable has found both types equal. That is why many
// lines look at the type or class of a alone.
bool class_rules_allow(const obj *a, const obj *b)
{
    if ((a->oclass == OCLASS_WEAPON || a->oclass == OCLASS_ARMOR) &&
        (a->oerodeproof != b->oerodeproof || a->rknown != b->rknown))
        return false;
    if (a->oclass == OCLASS_FOOD && a->oeaten != b->oeaten)
        return false;
    if (a->otyp == CORPSE || a->otyp == EGG || a->otyp == TIN) {
        if (a->corpsenm != b->corpsenm)
            return false;
        // An egg with a running timer does not merge, since its timer belongs to that one object.
        if (a->otyp == EGG && (a->timed || b->timed))
            return false;
        if (a->otyp == CORPSE && never_merging_corpse(a->corpsenm))
            return false;
    }
    // Candles merge when their ages fall in the same step of 25: 400 and 424 both give 16 and
    // merge, 399 gives 15 and stays apart from 400.
    if ((a->otyp == TALLOW_CANDLE || a->otyp == WAX_CANDLE) && a->age / 25 != b->age / 25)
        return false;
    // Testing one potion is enough, because same_state has already required equal lamplit values.
    return !(a->otyp == POT_OIL && a->lamplit);
}

bool same_name(obj *a, obj *b)
{
    if (a->onamelth != b->onamelth)
        return false;
    return !a->onamelth || !std::strcmp(obj_name(a), obj_name(b));
}

// The slot a merged worn stack keeps: the weapon, else the alternate weapon, else the quiver;
// 0 when the two masks hold anything else.
int32_t merged_slot(int32_t combined)
{
    constexpr int32_t mergeable_slots =
        slot_bit(os_wep) | slot_bit(os_swapwep) | slot_bit(os_quiver);
    // Any slot outside the three, such as one for armor, makes the merge invalid.
    if (combined & all_slots_mask & ~mergeable_slots)
        return 0;
    // The order of this list is the order of precedence.
    for (objslot slot : {os_wep, os_swapwep, os_quiver})
        if (combined & slot_bit(slot))
            return slot_bit(slot);
    return 0;
}

// Gives the surviving stack otmp a single slot. If otmp was in the quiver and o was wielded, the
// weapon slot wins: otmp leaves the quiver and is then wielded. A strange combination is reported
// and otmp keeps its slots.
void merge_worn_masks(obj *otmp, obj *o)
{
    int32_t combined = otmp->owornmask | o->owornmask;
    int32_t keep = merged_slot(combined);
    if (!keep) {
        impossible("merging strangely worn items (%lx)", static_cast<unsigned long>(combined));
    } else {
        if (otmp->owornmask & ~keep)
            setnotworn(otmp);
        setworn(otmp, keep);
    }
    // Cleared in either case, because o is about to be taken out and freed.
    o->owornmask = 0;
}

// Refills an empty quiver with a thrown weapon or ammunition when the option is set and the object
// was thrown.
void pickup_thrown_to_quiver(obj *o, bool thrown)
{
    if (flags.pickup_thrown && thrown && !which_armor(&youmonst, os_quiver) &&
        (throwing_weapon(o) || is_ammo(o)))
        setuqwep(o);
}

// The objects that delobj refuses to destroy.
bool is_endgame_unique(int otyp)
{
    return otyp == AMULET_OF_ZADUZI || otyp == SPE_BOOK_OF_THE_DEAD ||
           otyp == CANDELABRUM_OF_INVOCATION || otyp == BELL_OF_OPENING;
}

}  // namespace

// Ammunition carries the negated skill of its launcher, hence the minus signs.
bool is_ammo(const obj *o)
{
    if (o->oclass != OCLASS_WEAPON && o->oclass != OCLASS_GEM)
        return false;
    int skill = objects[o->otyp].oc_subtyp;
    return skill == -skill_bow || skill == -skill_sling || skill == -skill_crossbow;
}

bool is_missile(const obj *o)
{
    if (o->oclass != OCLASS_WEAPON && o->oclass != OCLASS_TOOL)
        return false;
    int skill = objects[o->otyp].oc_subtyp;
    return skill == -skill_dart || skill == -skill_shuriken || skill == -skill_boomerang;
}

// A launcher fits when its skill is the exact negative of the ammunition's. Either pointer may be
// null, which gives false.
bool ammo_and_launcher(const obj *ammo, const obj *launcher)
{
    return ammo && launcher && is_ammo(ammo) &&
           objects[launcher->otyp].oc_subtyp == -objects[ammo->otyp].oc_subtyp;
}

// ---- Letters and order

void assigninvlet(obj *otmp)
{
    // Coins share the fixed '$' and take none of the 52 letters.
    if (otmp->oclass == OCLASS_COIN) {
        otmp->invlet = '$';
        return;
    }
    bool used[letter_count] = {};
    for (const obj *o = invent; o; o = o->nobj) {
        if (o == otmp)
            continue;
        if (int pos = letter_position(o->invlet); pos >= 0)
            used[pos] = true;
        // An object keeps its old letter unless another stack already shows it; then it is cleared
        // and a new one is sought.
        if (o->invlet == otmp->invlet)
            otmp->invlet = 0;
    }
    if (letter_position(otmp->invlet) >= 0)
        return;
    if (prefers_avoided_letters(otmp->oclass))
        for (const char *c = "enqryzNY"; *c; c++)
            if (!used[letter_position(*c)]) {
                otmp->invlet = *c;
                return;
            }
    const char *avoided = avoided_letters(otmp->oclass);
    // A stored position outside 0 to 51 is replaced by 0 before it is used as an index.
    int last = u.lastinvnr >= 0 && u.lastinvnr < letter_count ? u.lastinvnr : 0;
    int taken = -1, avoided_free = -1;
    // Searches onward from the letter after the last one given, wrapping from Z to a. A free
    // letter that the class avoids is only remembered. For food with last at 'd' and both 'e' and
    // 'f' free, 'e' is noted and 'f' is taken.
    for (int step = 1; step < letter_count && taken < 0; step++) {
        int pos = (last + step) % letter_count;
        if (used[pos])
            continue;
        if (std::strchr(avoided, position_letter(pos)))
            avoided_free = pos;
        else
            taken = pos;
    }
    // The loop did not visit the last position itself. It is tried here, after any free avoided
    // letter.
    if (taken < 0)
        taken = avoided_free >= 0 ? avoided_free : used[last] ? -1 : last;
    if (taken < 0) {
        // With all 52 letters in use the object gets '#', which several objects may share.
        // hold_another_object treats it as a sign that there was no room.
        otmp->invlet = '#';
        u.lastinvnr = (last + 1) % letter_count;
    } else {
        otmp->invlet = position_letter(taken);
        u.lastinvnr = taken;
    }
}

// Sorts by exchanging neighbours until a pass changes nothing. Working on the link rather than the
// object lets the head of the chain move too. The strict comparison leaves objects with equal
// letters, such as several '#', in their order and lets the loop end.
void reorder_invent()
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (obj **link = &invent; *link && (*link)->nobj; link = &(*link)->nobj) {
            obj *first = *link, *second = first->nobj;
            if (sort_key(second->invlet) < sort_key(first->invlet)) {
                first->nobj = second->nobj;
                second->nobj = first;
                *link = second;
                exchanged = true;
            }
        }
    }
}

// ---- Stacks

bool mergable(obj *otmp, obj *o)
{
    if (otmp == o || otmp->otyp != o->otyp)
        return false;
    // A stack's quantity is a 32-bit field: a merge that would not fit is refused.
    if (int64_t(otmp->quan) + o->quan > INT32_MAX)
        return false;
    // Coins merge whatever their other fields say; the type and the quantity have already been
    // checked.
    if (o->oclass == OCLASS_COIN)
        return true;
    if (!same_state(otmp, o) || !class_rules_allow(otmp, o))
        return false;
    // same_state has made sure that both are unpaid or neither is, so the price needs comparing in
    // the unpaid case alone.
    if (o->unpaid && !same_price(otmp, o))
        return false;
    if (!same_name(otmp, o) || otmp->oxlth || o->oxlth || otmp->oartifact != o->oartifact)
        return false;
    const objclass &type = objects[o->otyp];
    if (otmp->known != o->known && type.oc_uses_known)
        return false;
    return type.oc_merge;
}

// Merges *pobj into *potmp if mergable agrees. On success it returns 1, *pobj has been freed and
// set to null, and the caller must go on with *potmp. On failure it returns 0 and changes nothing.
int merged(obj **potmp, obj **pobj)
{
    obj *otmp = *potmp, *o = *pobj;
    if (!mergable(otmp, o))
        return 0;
    int64_t total = int64_t(otmp->quan) + o->quan;
    // The age becomes the average weighted by quantity: three items of age 100 and one of age 200
    // give 500 / 4 = 125. This must run before quan is raised, as it uses the old quantity. Lit
    // objects keep the age of the surviving stack.
    if (!o->lamplit)
        otmp->age = int32_t((int64_t(otmp->age) * otmp->quan + int64_t(o->age) * o->quan) / total);
    if (o->bknown)
        otmp->bknown = 1;
    otmp->quan = int32_t(total);
    if (otmp->oclass == OCLASS_COIN)
        otmp->owt = uint32_t(weight(otmp));
    else
        otmp->owt = uint32_t(std::min<int64_t>(int64_t(otmp->owt) + o->owt, INT32_MAX));
    if (!otmp->onamelth && o->onamelth)
        *potmp = otmp = oname(otmp, obj_name(o));
    // The slots move first: a wielded stack that left the inventory would lose its slot.
    if (o->owornmask && otmp->where == OBJ_INVENT)
        merge_worn_masks(otmp, o);
    // The object leaves its chain first; its light and timers are then settled, because freeing it
    // earlier would leave them pointing at a dead object.
    obj_extract_self(o);
    if (o->lamplit)
        obj_merge_light_sources(o, otmp);
    obj_stop_timers(o);
    obfree(o, otmp);
    *pobj = nullptr;
    return 1;
}

// Finds the first stack in the list that otmp could join, without merging. Scrolls of scare
// monster are excluded outright.
obj *merge_choice(obj *objlist, obj *otmp)
{
    if (otmp->otyp == SCR_SCARE_MONSTER)
        return nullptr;
    bool restore_no_charge = false;
    if (objlist == invent && otmp->where == OBJ_FLOOR && costly_spot(otmp->ox, otmp->oy)) {
        if (!otmp->no_charge)
            return nullptr;  // the keeper is in the shop: chargeable goods stay apart
        // addinv clears no_charge before it merges, and same_state compares that flag. It is
        // cleared here for the trial so that the answer matches, and set again before returning.
        otmp->no_charge = 0;
        restore_no_charge = true;
    }
    obj *choice = nullptr;
    for (obj *o = objlist; o && !choice; o = o->nobj)
        if (mergable(o, otmp))
            choice = o;
    if (restore_no_charge)
        otmp->no_charge = 1;
    return choice;
}

// Merges a floor object into a matching one on its square. The older object survives and otmp is
// freed, so the caller must use the returned pointer.
obj *stackobj(obj *otmp)
{
    for (obj *o = otmp->olev->objects[otmp->ox][otmp->oy]; o; o = o->nexthere)
        if (o != otmp && merged(&o, &otmp))
            return o;
    return otmp;
}

// There is room for coins, for anything that joins a stack, and otherwise while fewer than 52
// lettered objects are carried. The trial merge changes no quantity.
bool can_hold(obj *otmp)
{
    return otmp->oclass == OCLASS_COIN || merge_choice(invent, otmp) ||
           inv_cnt(true) < letter_count;
}

// ---- Adding and removing

void addinv_stats(obj *otmp)
{
    // Called with the object already in the chain, or with the whole stack it joined.
    if (otmp->otyp == AMULET_OF_ZADUZI)
        historic_event(!otmp->known, true, "gained the Amulet of Zaduzi!");
    else if (is_quest_artifact(otmp))
        artitouch();
    if (confers_luck(otmp))
        set_moreluck();
}

// The counterpart of addinv_stats, which freeinv calls once the object has left the chain. A
// loadstone becomes cursed as it leaves, and a figurine's transformation timer is stopped.
void freeinv_stats(obj *otmp)
{
    if (otmp->otyp == AMULET_OF_ZADUZI)
        historic_event(!otmp->known, true, "lost the Amulet of Zaduzi.");
    else if (otmp->oartifact)
        uninvoke_artifact(otmp);
    if (otmp->otyp == LOADSTONE)
        curse(otmp);
    else if (confers_luck(otmp))
        set_moreluck();
    else if (otmp->otyp == FIGURINE && otmp->timed)
        stop_timer(otmp->olev, FIG_TRANSFORM, otmp);
}

// Handles the effects of exchanging one object for another without touching the chain; the old
// object's effects end before the new one's begin.
void swapinv(obj *oldobj, obj *newobj)
{
    freeinv_stats(oldobj);
    addinv_stats(newobj);
}

// Starts the transformation timer of a cursed figurine whose species is valid and not extinct.
// freeinv_stats stops it again.
void carry_obj_effects(obj *otmp)
{
    if (otmp->otyp != FIGURINE || !otmp->cursed || otmp->corpsenm < 0 ||
        otmp->corpsenm >= num_species)
        return;
    if (!dead_species(otmp->corpsenm, true))
        attach_fig_transform_timeout(otmp);
}

// Takes a free object into the inventory and returns the stack that now holds it. If it merged,
// otmp has been freed, so callers must continue with the result. An object still in some chain
// panics.
obj *addinv(obj *otmp)
{
    if (otmp->where != OBJ_FREE)
        panic("addinv: obj not free");
    // Saved now because the flag is cleared before the quiver is considered.
    bool thrown = otmp->was_thrown;
    // Must precede the merge attempts: same_state compares no_charge, and a leftover value would
    // keep equal stacks apart.
    otmp->no_charge = 0;
    if (otmp->cobj)
        picked_container(otmp);
    otmp->was_thrown = otmp->was_dropped = 0;
    examine_object(otmp);

    obj *result = nullptr;
    for (obj *o = invent; o && !result; o = o->nobj) {
        obj *stack = o;
        if (merged(&stack, &otmp))
            result = stack;
    }
    if (!result) {
        // Only an object that found no stack needs a letter, a place in the chain and a new sort.
        // A merged one takes on the letter of its stack.
        assigninvlet(otmp);
        extract_nobj(otmp, &turnstate.floating_objects, &invent, OBJ_INVENT);
        reorder_invent();
        pickup_thrown_to_quiver(otmp, thrown);
        result = otmp;
    }
    addinv_stats(result);
    carry_obj_effects(result);
    update_inventory();
    return result;
}

// Takes the object out without destroying it; it ends up free on the floating chain and the caller
// must place or free it. It must no longer be wielded or the alternate weapon: either case is
// reported and the slot emptied first.
void freeinv(obj *otmp)
{
    if (otmp->owornmask & slot_bit(os_wep)) {
        impossible("dropping item before unwielding it");
        uwepgone();
    }
    if (otmp->owornmask & slot_bit(os_swapwep)) {
        impossible("dropping item before unreadying it");
        uswapwepgone();
    }
    extract_nobj(otmp, &invent, &turnstate.floating_objects, OBJ_FREE);
    freeinv_stats(otmp);
    update_inventory();
}

// Uses up one item. If it was the last, the object is freed and the pointer must not be used
// again.
void useup(obj *otmp)
{
    if (otmp->quan < 2) {
        useupall(otmp);
        return;
    }
    otmp->in_use = 0;
    otmp->quan--;
    otmp->owt = uint32_t(weight(otmp));
    update_inventory();
}

// The slots are emptied first, as freeinv complains about an object that is still wielded.
void useupall(obj *otmp)
{
    setnotworn(otmp);
    freeinv(otmp);
    obfree(otmp, nullptr);
}

// Uses up part of a stack, or all of it when numused reaches the quantity. In a shop the part is
// charged before it is deleted, since the price needs the object and its position.
void useupf(obj *otmp, int32_t numused)
{
    obj *used = numused < otmp->quan ? splitobj(otmp, numused) : otmp;
    if (used->where == OBJ_FLOOR && costly_spot(used->ox, used->oy)) {
        if (*u.ushops)
            addtobill(used, false, false, false);
        else
            stolen_value(used, used->ox, used->oy, false, false);
    }
    delobj(used);
}

void delobj(obj *otmp)
{
    // Returns without a message and leaves the object where it is, so a caller cannot take its
    // removal for granted.
    if (is_endgame_unique(otmp->otyp))
        return;
    if (otmp->where == OBJ_INVENT && (otmp->owornmask & slot_bit(os_wep))) {
        impossible("Deleting wielded object.");
        uwepgone();
    }
    if (otmp->owornmask)
        setnotworn(otmp);
    // Level and position are read while the object is still in place. The square is redrawn after
    // the removal, and only when it lies on the current level.
    bool on_floor = otmp->where == OBJ_FLOOR && otmp->olev == level;
    int x = otmp->ox, y = otmp->oy;
    obj_extract_self(otmp);
    if (on_floor)
        newsym(x, y);
    obfree(otmp, nullptr);
}

void delallobj(int x, int y)
{
    for (obj *o = level->objects[x][y], *next; o; o = next) {
        // Read before delobj frees o.
        next = o->nexthere;
        // The ball that the hero is chained to must be released before it is deleted. The chain
        // itself is skipped by this loop.
        if (o->otyp == HEAVY_IRON_BALL && o == u.utracked[tos_ball])
            unpunish();
        if (o != u.utracked[tos_chain])
            delobj(o);
    }
}

void consume_obj_charge(obj *otmp, bool maybe_unpaid)
{
    // The shop check comes first, so it sees the charge count before the use.
    if (maybe_unpaid)
        check_unpaid(otmp);
    otmp->spe--;
    if (otmp->known)
        update_inventory();
}

// ---- Giving the hero an object

namespace {

// Prints the message, if there is one, and then drops the object at the hero's feet.
void drop_given(obj *otmp, const char *drop_fmt, const char *drop_arg, msg_channel msgc)
{
    if (drop_fmt)
        pline(msgc, drop_fmt, drop_arg);
    dropy(otmp);
}

// An artifact is touched where the hero stands; false when it stayed there (dropped).
bool artifact_touched(obj *otmp, const char *drop_fmt, const char *drop_arg)
{
    // Touching the artifact can change the hero's form, so the form is kept for comparison
    // afterwards.
    const int form = u.umonnum;
    const int16_t otyp = otmp->otyp;
    const uint32_t proof = otmp->oerodeproof;
    place_object(otmp, level, u.ux, u.uy);
    const bool touched = touch_artifact(otmp, &youmonst);
    remove_object(otmp);
    otmp->otyp = otyp;  // lying on the floor a moment is not leaving a holder
    otmp->oerodeproof = proof;
    if (!touched) {
        dropy(otmp);
        return false;
    }
    // The touch has returned the hero to the natural form: the object is dropped instead of being
    // held.
    if (u.umonnum != form && u.umonnum == u.umonster) {
        drop_given(otmp, drop_fmt, drop_arg, msgc_substitute);
        return false;
    }
    return true;
}

// Fills an empty quiver if the option is set and the object is in no slot. It must be a missile or
// fit the wielded or the alternate launcher.
void autoquiver(obj *otmp)
{
    if (!flags.autoquiver || which_armor(&youmonst, os_quiver) || (otmp->owornmask & all_slots_mask))
        return;
    if (is_missile(otmp) || ammo_and_launcher(otmp, which_armor(&youmonst, os_wep)) ||
        ammo_and_launcher(otmp, which_armor(&youmonst, os_swapwep)))
        setuqwep(otmp);
}

}  // namespace

// Gives the hero a new object or drops it if it cannot be held. The returned object may therefore
// lie on the floor, and it may be a different one from the argument after a merge.
obj *hold_another_object(obj *otmp, const char *drop_fmt, const char *drop_arg,
                         const char *hold_msg)
{
    if (!u_have_property(BLINDED, any_reason, false))
        otmp->dknown = 1;
    if (otmp->oartifact && !artifact_touched(otmp, drop_fmt, drop_arg))
        return otmp;
    // A fumbling hero drops the object before it enters the inventory, so no letter or stack
    // changes.
    if (u_have_property(FUMBLING, any_reason, false)) {
        drop_given(otmp, drop_fmt, drop_arg, msgc_substitute);
        return otmp;
    }
    // Quantity and burden are noted before addinv, which may merge the object and changes the
    // load.
    int32_t given = otmp->quan;
    int oldcap = near_capacity();
    otmp = addinv(otmp);
    int newcap = near_capacity();
    // A burden up to level 2 is accepted, as is one that does not rise: 0 to 2 and 3 to 3 are
    // kept, 0 to 3 and 3 to 4 are dropped. A cursed loadstone stays whatever it weighs.
    bool too_heavy = newcap > std::max(oldcap, 2) && !(otmp->otyp == LOADSTONE && otmp->cursed);
    if (otmp->invlet == '#' || too_heavy) {
        if (drop_fmt)
            pline(msgc_substitute, drop_fmt, drop_arg);
        // Only what was just given goes: a stack it merged into keeps the rest.
        obj *part = given < otmp->quan ? splitobj(otmp, given) : otmp;
        dropx(part);
        return part;
    }
    autoquiver(otmp);
    // The quantity given is passed along, so that after a merge the line can speak of the new
    // items rather than the whole stack.
    if (hold_msg || drop_fmt)
        prinv(hold_msg, otmp, given);
    return otmp;
}

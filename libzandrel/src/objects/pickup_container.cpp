// Containers and looting: the "loot" command, opening a container or the shared magic chest,
// the take-out and put-in menus with the rules of ice boxes, bags of holding, cursed bags,
// shops and the box with the cat, and taking a saddle off a monster.

#include <algorithm>
#include <vector>

#include "artifact.h"
#include "body_part.h"
#include "checkpoint.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "invent_look.h"
#include "level_types.h"
#include "light_tool.h"
#include "makemon.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mon_names.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "pickup_internal.h"
#include "prompts.h"
#include "prop.h"
#include "revive.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timer.h"
#include "trap_disarm.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The container being used; &zeroobj for the magic chest, null when none.
struct container_state {
    // explode_bag sets this to null, which is how menu_loot and the put-in steps learn that the
    // bag, and the object going into it, no longer exist.
    obj *current = nullptr;
};
container_state loot_state;

// Bits 0 to 10 are set, so stash_checks refuses an object whose owornmask has any one of these
// eleven bits.
constexpr int32_t worn_in_slots_0_to_10 = 0x7ff;

// The chest is told apart by address alone. &zeroobj is only a marker, so its fields must not be
// read as those of a real container, and the helpers below ask this first.
bool is_magic_chest(const obj *c) { return c == &zeroobj; }

const char *container_name(obj *c) { return is_magic_chest(c) ? "the magic chest" : the(xname(c)); }

// The magic chest's chain hangs off the hero's own data, not off a cobj, so code that walks a
// container has to start from here.
obj *contents_of(obj *c) { return is_magic_chest(c) ? u.magicchestobjs : c->cobj; }

// Objects whose age an ice box leaves alone: it counts their fuel.
bool age_counts_fuel(const obj *o)
{
    // in_container and out_container both ask this, so an object that skips freeze on the way in
    // also skips thaw on the way out.
    return o->otyp == CANDELABRUM_OF_INVOCATION || o->otyp == POT_OIL ||
           o->otyp == TALLOW_CANDLE || o->otyp == WAX_CANDLE || o->otyp == BRASS_LANTERN ||
           o->otyp == OIL_LAMP;
}

bool in_ice_box(const obj *c) { return !is_magic_chest(c) && c->otyp == ICE_BOX; }

void freeze(obj *o)
{
    // Turns the creation move into an elapsed age, which stands still while the object is stored.
    // Made on move 1000 and stored on move 1500, it holds 500; thawed on move 4000 it becomes
    // 3500, so it is again 500 moves old.
    o->age = int32_t(moves) - o->age;
    if (o->otyp != CORPSE)
        return;
    // Both timers have to stop, or the corpse would go on rotting or revive inside the box. Only a
    // corpse that was waiting to rot gets the mark below; one without a rot timer keeps its
    // oeroded2.
    const bool had_rot_timer = stop_timer(o->olev, ROT_CORPSE, o) != 0;
    stop_timer(o->olev, REVIVE_MON, o);
    if (had_rot_timer)
        o->oeroded2 = 1;  // a frozen corpse never revives
}

void thaw(obj *o)
{
    // The subtraction of freeze is its own inverse. The age is put right before
    // start_corpse_timeout, so the new timers start on a corpse with its true age.
    o->age = int32_t(moves) - o->age;
    if (o->otyp == CORPSE)
        start_corpse_timeout(o);
}

bool is_endgame_item(int otyp)
{
    return otyp == AMULET_OF_ZADUZI || otyp == CANDELABRUM_OF_INVOCATION ||
           otyp == BELL_OF_OPENING || otyp == SPE_BOOK_OF_THE_DEAD;
}

bool too_big_to_fit(const obj *o)
{
    // A statue is judged by the size of the monster it depicts. The range test guards the index
    // into mons, and a statue with a corpsenm outside the table counts as fitting.
    if (o->otyp == STATUE)
        return o->corpsenm >= 0 && o->corpsenm < num_species && mons[o->corpsenm].msize > 2;
    return o->otyp == LARGE_BOX || o->otyp == CHEST || o->otyp == ICE_BOX || o->otyp == BOULDER;
}

// Clears the weapon slots the object fills; false when it stays in one.
bool unwield_for_stashing(obj *o)
{
    // A welded weapon ends the attempt before any slot is cleared.
    if (o->owornmask & slot_bit(os_wep)) {
        if (welded(o)) {
            weldmsg(msgc_cancelled, o);
            return false;
        }
        setuwep(nullptr);
    }
    if (o->owornmask & slot_bit(os_swapwep))
        setuswapwep(nullptr);
    if (o->owornmask & slot_bit(os_quiver))
        setuqwep(nullptr);
    // The mask is read again after the setters, so an object that still fills a weapon slot is
    // refused instead of being stored while wielded.
    return !(o->owornmask & (slot_bit(os_wep) | slot_bit(os_swapwep) | slot_bit(os_quiver)));
}

// A revival or a petrifying touch; true when the whole operation stops.
bool corpse_stops_stashing(obj *o)
{
    // Called once the object is out of the weapon slots, since both outcomes end the whole menu
    // and not just this object.
    if (o->otyp != CORPSE)
        return false;
    if (will_feel_cockatrice(o, true)) {
        feel_cockatrice(o, true, "stashing away");
        return true;
    }
    // The order matters: revive_corpse is tried only when a revival timer is pending. Once it
    // succeeds the corpse must not be used again, which is why the caller gets a stop and not a
    // plain refusal.
    if (o->timed && report_timer(o->olev, REVIVE_MON, o) && revive_corpse(o)) {
        helpless(1, hr_afraid, "startled by a reviving monster", nullptr);
        return true;
    }
    return false;
}

// The refusals of putting o into c: 1 accepted, 0 refused, -1 stop. *explodes is set when a
// nested bag of holding will blow up.
int stash_checks(obj *o, obj *c, bool *explodes)
{
    if (o == u.utracked[tos_ball] || o == u.utracked[tos_chain]) {
        pline(msgc_cancelled, "You must be kidding.");
        return 0;
    }
    if (o == c) {
        pline(msgc_cancelled, "%s", c->otyp == BAG_OF_HOLDING && objects[c->otyp].oc_name_known
                                        ? "Creating an artificial black hole could ruin your whole day!"
                                        : "That would be an interesting topological exercise.");
        return 0;
    }
    // The nesting test starts at depth 0 with the object itself. A result of 1 is only noted here,
    // because the checks below can still refuse the object; in_container sets off the explosion
    // later.
    if (!is_magic_chest(c) && (c->otyp == BAG_OF_HOLDING || c->otyp == BAG_OF_TRICKS)) {
        const int r = mbag_explodes(o, 0);
        if (r == 2)
            return 0;
        *explodes = r == 1;
    }
    if (o->owornmask & worn_in_slots_0_to_10) {
        pline_once(msgc_cancelled, "You cannot %s something you are wearing.",
                   in_ice_box(c) ? "refrigerate" : "stash");
        return 0;
    }
    if (is_endgame_item(o->otyp)) {
        pline(msgc_failcurse, "%s cannot be confined in such trappings.", The(xname(o)));
        return 0;
    }
    if (o->otyp == LEASH && o->leashmon) {
        pline(msgc_cancelled, "%s attached to your pet.", Tobjnam(o, "are"));
        return 0;
    }
    // The refusal gives the curse away, so the stone's curse state becomes known to the hero.
    if (o->otyp == LOADSTONE && o->cursed) {
        o->bknown = 1;
        pline(msgc_failcurse, "The stone%s won't leave your person.", o->quan == 1 ? "" : "s");
        return 0;
    }
    if (!unwield_for_stashing(o))
        return 0;
    if (corpse_stops_stashing(o))
        return -1;
    if (too_big_to_fit(o)) {
        pline(msgc_cancelled, "You cannot fit %s into %s.", the(xname(o)), container_name(c));
        return 0;
    }
    return 1;
}

void sell_to_shop(obj *o, obj *c)
{
    // Only a container that is not carried counts, and only while the hero stands on a costly
    // square. The magic chest belongs to no shop.
    if (is_magic_chest(c) || c->where == OBJ_INVENT || !costly_spot(u.ux, u.uy))
        return;
    // In a container that is free of charge, the hero's own object becomes free of charge too,
    // without an offer. Coins in other containers are passed over here, because in_container deals
    // with them after its message.
    if (c->no_charge && !o->unpaid) {
        o->no_charge = 1;
    } else if (o->oclass != OCLASS_COIN) {
        sellobj_state(1);
        sellobj(o, u.ux, u.uy);
        sellobj_state(0);
    }
}

void use_up_exploded_bag(obj *bag)
{
    // A bag that is not carried must lie on the hero's square. Finding it in neither place means
    // the object chains are inconsistent, hence the panic.
    if (bag->where == OBJ_INVENT) {
        useupall(bag);
        return;
    }
    for (obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
        if (o == bag) {
            delobj(bag);
            return;
        }
    panic("in_container:  bag not found.");
}

int explode_bag(obj *o, obj *bag, bool was_unpaid)
{
    // The name is needed before obfree, and the bill entry below has to be made while the object
    // still exists.
    pline(msgc_substitute, "As you put %s inside, you are blasted by a magical explosion!",
          doname(o));
    if (was_unpaid)
        addtobill(o, false, false, true);
    obfree(o, nullptr);
    delete_contents(bag);
    use_up_exploded_bag(bag);
    // Must be cleared once the bag is gone: menu_loot reads it to avoid touching the freed object,
    // and the put-in loop ends on the -1.
    loot_state.current = nullptr;
    // Six six-sided dice, so between 6 and 36 points of damage.
    losehp(dice(6, 6), "a magical explosion");
    action_interrupted();
    return -1;
}

// Moves one object from the inventory into the current container: 1 stored, 0 refused with the
// menu going on, -1 when the remaining picks must be dropped.
int in_container(obj *o)
{
    obj *c = loot_state.current;
    if (!c) {
        impossible("<in> no current_container?");
        return -1;
    }
    bool explodes = false;
    if (const int r = stash_checks(o, c, &explodes); r <= 0)
        return r;
    // From here on there is no refusal. The object has to be free of the inventory chain, as
    // add_to_magic_chest panics on one that is not.
    freeinv(o);
    snuff_lit(o);
    // Read before sell_to_shop, which may change it; explode_bag bills by the state the object had
    // when the hero put it in.
    const bool was_unpaid = o->unpaid;
    sell_to_shop(o, c);
    if (in_ice_box(c) && !age_counts_fuel(o))
        freeze(o);
    if (explodes)
        return explode_bag(o, c, was_unpaid);
    pline(msgc_actionboring, "You put %s into %s.", doname(o), container_name(c));
    // Coins were left out by sell_to_shop and are offered now, for a container lying on a costly
    // floor square.
    if (o->oclass == OCLASS_COIN && !is_magic_chest(c) && c->where == OBJ_FLOOR &&
        costly_spot(c->ox, c->oy)) {
        sellobj_state(1);
        sellobj(o, c->ox, c->oy);
        sellobj_state(0);
    }
    // add_to_magic_chest may merge the object into a stack already there, so it is not used after
    // this point.
    if (is_magic_chest(c)) {
        add_to_magic_chest(o);
    } else {
        add_to_container(c, o);
        c->owt = uint32_t(weight(c));
    }
    update_inventory();
    return 1;
}

// The reverse of in_container, with the same results: 1 taken out, 0 left inside, -1 stop the
// remaining picks.
int out_container(obj *o)
{
    obj *c = loot_state.current;
    if (!c) {
        impossible("<out> no current_container?");
        return -1;
    }
    // The weight of coins is worked out afresh before lift_object compares it with what the hero
    // can carry.
    if (o->oclass == OCLASS_COIN)
        o->owt = uint32_t(weight(o));
    if (o->oartifact && !touch_artifact(o, &youmonst))
        return 0;
    if (o->otyp == CORPSE && will_feel_cockatrice(o, true)) {
        feel_cockatrice(o, true, "retrieving");
        return -1;
    }
    // lift_object may lower the count. With 10 in the stack and room for 4, count becomes 4,
    // splitobj parts those from the stack, and 6 stay in the container.
    int32_t count = o->quan;
    if (const int r = lift_object(o, c, &count, false); r <= 0)
        return r;
    // Loadstones are never split here, so the whole stack comes out even when the count is
    // smaller.
    if (count < o->quan && o->otyp != LOADSTONE)
        o = splitobj(o, count);
    // Extraction comes first, so that the container's new weight no longer includes the object.
    // Something from the magic chest is assigned to the current level instead, as the chest has no
    // weight to update.
    obj_extract_self(o);
    if (is_magic_chest(c))
        set_obj_level(level, o);
    else
        c->owt = uint32_t(weight(c));
    if (in_ice_box(c) && !age_counts_fuel(o))
        thaw(o);
    // An object that is already unpaid must not be billed twice, and one from a carried container
    // is not picked up from the shop floor.
    if (!o->unpaid && !is_magic_chest(c) && c->where != OBJ_INVENT && costly_spot(c->ox, c->oy))
        addtobill(o, false, false, false);
    if ((o->otyp == PICK_AXE || o->otyp == DWARVISH_MATTOCK) && *u.ushops)
        pick_pick_from_container(o);
    // addinv may merge the object into an inventory stack, so the message uses the object it
    // returns, with the count that came out. The load is measured afterwards to include the new
    // weight.
    obj *held = addinv(o);
    const int cap = near_capacity();
    prinv(cap == enc_burdened  ? "You have a little trouble removing"
          : cap > enc_burdened ? "You have much trouble removing"
                               : nullptr,
          held, count);
    return 1;
}

// ---- The take-out and put-in menus

// Takes out every object, for the "A" choice.
void take_out_everything(obj *c)
{
    // The successor is saved first, because out_container moves the object to another chain and
    // changes its nobj. An object that is refused with 0 is passed over; only -1 ends the walk.
    for (obj *o = contents_of(c), *next; o; o = next) {
        next = o->nobj;
        if (out_container(o) < 0)
            break;
    }
}

// The category choice; false when nothing is to be shown. *filter is the object filter.
bool choose_loot_categories(obj *c, bool put_in, object_filter *filter, bool *took_all)
{
    std::vector<int> picks;
    const int qflags = QC_ALL_TYPES | QC_BLESSED | QC_CURSED | QC_UNCURSED | QC_UNKNOWN_BUC |
                       QC_UNIDENTIFIED | (put_in ? 0 : QC_CHOOSE_ALL);
    const char *prompt = msgprintf("%s what type of objects?", put_in ? "Put in" : "Take out");
    if (!query_category(prompt, put_in ? invent : contents_of(c), qflags, &picks, PICK_ANY))
        return false;
    *filter = allow_category;
    for (int code : picks) {
        if (code == 'A') {
            take_out_everything(c);
            *took_all = true;
            return false;
        }
        if (code == all_types_choice)
            *filter = allow_all;
        else
            add_valid_menu_class(code);
    }
    return true;
}

int menu_loot(int retry, obj *c, bool put_in)
{
    // Categories chosen in an earlier menu would otherwise still be in force for this one.
    add_valid_menu_class(0);
    object_filter filter = allow_all;
    bool took_all = false;
    // A retry of -2 skips the category question even in the full menu style; the filter then stays
    // allow_all.
    if (retry != -2 && flags.menu_style == 3 &&
        !choose_loot_categories(c, put_in, &filter, &took_all))
        return 0;
    std::vector<object_pick> picks;
    const char *prompt = msgprintf("%s what?", put_in ? "Put in" : "Take out");
    if (query_objlist(prompt, put_in ? invent : contents_of(c), QO_SORT | (put_in ? QO_LETTERS : 0),
                      &picks, PICK_ANY, filter) <= 0)
        return 0;
    int handled = 0;
    for (object_pick &p : picks) {
        obj *o = p.otmp;
        // When 3 of 10 are chosen, the new stack of 3 is moved and p.otmp keeps the other 7.
        const bool split = p.count < o->quan;
        if (split)
            o = splitobj(o, p.count);
        const int result = put_in ? in_container(o) : out_container(o);
        // Has to be tested before o->where is read below, because explode_bag has freed the object
        // by then.
        const bool exploded = !loot_state.current;  // o went up with the bag
        // A part that stayed behind joins its stack again, so no two stacks share a letter.
        if (split && result <= 0 && !exploded && o->where == p.otmp->where)
            merged(&p.otmp, &o);
        if (result < 0)
            break;
        // Only 0 or 1 gets here, so the sum is the number of objects moved; callers turn it into
        // whether time passed.
        handled += result;
    }
    return handled;
}

// ---- Opening

int vanish_from_cursed_bag(obj *bag, bool held)
{
    int used = 0;
    int32_t loss = 0;
    const bool shop = in_attended_shop();
    // The successor is saved because a vanishing object is extracted and freed within the loop.
    for (obj *o = bag->cobj, *next; o; o = next) {
        next = o->nobj;
        // Each object has a 1 in 13 chance of vanishing, rolled separately, every time the bag is
        // opened.
        if (rn2(13))
            continue;
        obj_extract_self(o);
        if (o->dknown)
            pline(msgc_itemloss, "%s %s vanished!", Doname2(o), otense(o, "have"));
        else
            pline(msgc_itemloss, "You %s %s disappear!", hero_blind() ? "notice" : "see",
                  doname(o));
        // In a carried bag only unpaid objects are owed for; in a bag on the floor the square
        // decides. The price is added up before stolen_value is called and the object is freed.
        if (shop && ((held && o->unpaid) || (!held && costly_spot(bag->ox, bag->oy)))) {
            loss += o->unpaid ? unpaid_cost(o) : shop_item_cost(o);
            stolen_value(o, u.ux, u.uy, true, true);
        }
        delete_contents(o);
        obfree(o, nullptr);
        used = 1;
    }
    if (loss)
        pline(msgc_unpaid, "You owe %ld %s for lost merchandise.", long(loss), currency(loss));
    return used;
}

// Opens the container; -1 when it cannot be opened, else whether time passed.
int open_container(obj *c, bool held, bool *cat_seen)
{
    if (is_magic_chest(c)) {
        loot_state.current = &zeroobj;
        break_conduct(conduct_containers);
        // The event goes into the history once, however many times the chest is opened.
        if (!historysearch("opened a magic chest.", true))
            historic_event(false, false, "opened a magic chest.");
        return 0;
    }
    if (c->olocked) {
        pline(msgc_cancelled, "%s to be locked.", Tobjnam(c, "seem"));
        if (held)
            pline(msgc_hint, "You must put it down to unlock.");
        return -1;
    }
    // Setting off the trap uses the turn but leaves the container shut. The result -2 tells
    // use_container to report time passed without showing a menu; -1 above means no time.
    if (c->otrapped) {
        if (held)
            pline(msgc_occstart, "You open %s...", the(xname(c)));
        chest_trap(c, PART_HAND, false);
        action_interrupted();
        return -2;
    }
    loot_state.current = c;
    break_conduct(conduct_containers);
    // In a large box an spe of 1 means the cat has not been observed yet. observe_quantum_cat
    // resets it, so this happens once for a box.
    if (c->otyp == LARGE_BOX && c->spe == 1) {
        observe_quantum_cat(c);
        *cat_seen = true;
        return 1;
    }
    return 0;
}

const char *empty_message(obj *c, bool cat_seen)
{
    // "now empty" fits only after the cat was found alive, since a dead one leaves its corpse in
    // the box.
    return msgprintf("%s is %sempty.", is_magic_chest(c) ? "The magic chest" : Yname2(c),
                     cat_seen ? "now " : "");
}

// The full-menu choice of what to do: 'o', 'i', 'b', or 0.
int ask_do_what(obj *c, bool can_take, bool can_put, bool cat_seen)
{
    zd_menulist menu;
    init_menulist(&menu);
    const char *name = container_name(c);
    if (can_take)
        add_menu_item(&menu, 'o', msgprintf("Take something out of %s", name), 'o', false);
    if (can_put)
        add_menu_item(&menu, 'i', msgprintf("Put something into %s", name), 'i', false);
    if (can_take && can_put)
        add_menu_item(&menu, 'b', "Both of the above", 'b', false);
    // With nothing to take out, the title also has to say that the container is empty, as no other
    // message does.
    const char *title = can_take ? "Do what?" : msgcat(empty_message(c, cat_seen), " Do what?");
    const int *results = nullptr;
    if (display_menu(&menu, title, PICK_ONE, PLHINT_CONTAINER, &results) <= 0)
        return 0;
    return results[0];
}

int loot_by_menu(obj *c, bool cat_seen)
{
    // Read after open_container and the losses of a cursed bag, so a cat's corpse counts as
    // contents and vanished objects do not.
    const bool can_take = contents_of(c) != nullptr, can_put = invent != nullptr;
    if (!can_take && !can_put) {
        pline(msgc_info, "%s", empty_message(c, cat_seen));
        pline(msgc_cancelled, "You don't have anything to put in.");
        return 0;
    }
    const int choice = ask_do_what(c, can_take, can_put, cat_seen);
    int used = 0;
    if (choice == 'o' || choice == 'b')
        used |= menu_loot(0, c, false) > 0;
    if ((choice == 'i' || choice == 'b') && loot_state.current)
        used |= menu_loot(0, c, true) > 0;
    return used;
}

int loot_by_questions(obj *c, bool cat_seen)
{
    int used = 0;
    if (contents_of(c)) {
        const char *prefix = "Do you want to take something out of ";
        // The name is shortened step by step until the question fits the prompt line; the pad of 1
        // leaves room for the question mark.
        const char *what = is_magic_chest(c) ? "the magic chest"
                                             : safe_qbuf(prefix, 1, yname(c), ysimple_name(c), "it");
        if (yn_function(msgprintf("%s%s?", prefix, what), "ynq", 'n') == 'y')
            used |= menu_loot(0, c, false) > 0;
    } else {
        pline(msgc_info, "%s", empty_message(c, cat_seen));
    }
    if (!loot_state.current)
        return used;
    if (!invent) {
        pline(msgc_cancelled, "You don't have anything to put in.");
        return used;
    }
    const char answer = yn_function("Do you wish to put something in?", "ynq", 'n');
    if (answer == 'y' || answer == 'm')
        used |= menu_loot(answer == 'm' ? -2 : 0, c, true) > 0;
    return used;
}

}  // namespace

void observe_quantum_cat(obj *box)
{
    box->spe = 0;
    // The hero's square is only the starting value, for when get_obj_location does not fill in the
    // place of the box.
    xchar ox = xchar(u.ux), oy = xchar(u.uy);
    get_obj_location(box, &ox, &oy, 0);
    // An even chance. If makemon cannot place the cat it returns null, and the box holds a dead
    // cat after all.
    monst *cat = rn2(2) ? makemon(&mons[PM_HOUSECAT], level, ox, oy, 0) : nullptr;
    if (cat) {
        msethostility(cat, false, true);
        if (msensem(&youmonst, cat))
            pline(msgc_monneutral, "%s inside the box is still alive!", Monnam(cat));
        else
            pline(msgc_levelsound, "You think something brushed your %s.", body_part(PART_FOOT));
        christen_monst(cat, "Schroedinger's Cat");
    } else {
        obj *corpse = mksobj(level, CORPSE, false, false, rng_main);
        corpse->corpsenm = PM_HOUSECAT;
        // The corpse was made before its species was set, so its weight has to be worked out
        // again.
        corpse->owt = uint32_t(weight(corpse));
        corpse = oname(corpse, "Schroedinger's Cat");
        add_to_container(box, corpse);
        if (hero_hallucinating()) {
            // A hallucinating hero sees a random monster. A proper name is set off by commas, as
            // in "X, inside the box, is dead!", while others get "The" and no commas.
            const int idx = rndmonidx();
            const bool proper = monnam_is_pname(idx);
            pline(msgc_monneutral, "%s%s inside the box%s is dead!",
                  proper ? monnam_for_index(idx) : The(monnam_for_index(idx)), proper ? "," : "",
                  proper ? "," : "");
        } else {
            pline(msgc_monneutral, "The housecat inside the box is dead!");
        }
    }
    // Needed on both paths: the corpse adds weight, and the spe that weight may look at has
    // changed.
    box->owt = uint32_t(weight(box));
}

int use_container(obj *c, bool held)
{
    if (form_has(FlNoHands)) {
        pline(msgc_cancelled, "You have no hands!");
        return 0;
    }
    if (!freehand()) {
        pline(msgc_cancelled, "You have no free %s.", body_part(PART_HAND));
        return 0;
    }
    bool cat_seen = false;
    const int opened = open_container(c, held, &cat_seen);
    // Of the failures, only a sprung trap (-2) counts as time taken.
    if (opened < 0)
        return opened == -2;
    int used = opened;
    // Rolled before the menus are built, so these show only what is left in the bag.
    if (!is_magic_chest(c) && c->cursed &&
        (c->otyp == BAG_OF_HOLDING || c->otyp == BAG_OF_TRICKS))
        used |= vanish_from_cursed_bag(c, held);
    if (!is_magic_chest(c))
        c->owt = uint32_t(weight(c));
    // Time spent on opening, such as finding the cat or losing objects, is kept even when the hero
    // then dismisses the menus.
    if (flags.menu_style == 3)
        return used | loot_by_menu(c, cat_seen);
    return used | loot_by_questions(c, cat_seen);
}

obj *add_to_magic_chest(obj *otmp)
{
    // The object must already be off every other chain, or linking it into the chest would corrupt
    // both.
    if (otmp->where != OBJ_FREE)
        panic("add_to_magic_chest: obj not free (%d,%d,%d)", int(otmp->where), int(otmp->otyp),
              int(otmp->invlet));
    obj_no_longer_held(otmp);
    // A successful merge uses up otmp, so the caller has to go on with the returned stack.
    for (obj *o = u.magicchestobjs; o; o = o->nobj) {
        obj *stack = o;
        if (merged(&stack, &otmp))
            return stack;
    }
    // A free object still sits on the floating chain, so this moves it from there to the chest and
    // marks its new place.
    extract_nobj(otmp, &turnstate.floating_objects, &u.magicchestobjs, OBJ_MAGIC_CHEST);
    return otmp;
}

int mbag_explodes(obj *otmp, int depth)
{
    // Depth 0 is the object itself and depth 1 its direct contents, so a bag of holding inside a
    // plain sack is still refused. Only deeper nesting can reach the roll below.
    if (otmp->otyp == BAG_OF_HOLDING && depth <= 1) {
        pline(msgc_yafm, "You feel too much resistance trying to nest the bags.");
        pline(msgc_hint, "Perhaps you need more padding? But that could be risky...");
        return 2;
    }
    // At depth d the chance is (d + 1) in 2 to the power d: 3 in 4 at depth 2, 4 in 8 at depth 3.
    // The cap of 7 keeps the range at 128 for deeper nesting. As this rolls, call it once for each
    // attempt.
    if (otmp->otyp == BAG_OF_HOLDING && depth >= rn2(1 << std::min(depth, 7)))
        return 1;
    // A charged bag of tricks or wand of cancellation loses its charges instead of blowing up the
    // bag. It returns 0, so the walk goes on with the next object.
    if ((otmp->otyp == BAG_OF_TRICKS || otmp->otyp == WAN_CANCELLATION) && otmp->spe > 0) {
        if (otmp->where == OBJ_CONTAINED)
            pline(msgc_substitute, "As you nest the bags, you see a crazily bright glow.");
        else
            pline(msgc_substitute, "As you put %s inside, it glows crazily bright for a while.",
                  doname(otmp));
        pline(msgc_itemloss, "Then you feel a strange absence of magical power...");
        otmp->spe = 0;
        otmp->known = 1;
        discover_object(otmp->otyp, true, true, false);
        return 0;
    }
    // The first object that refuses or explodes decides for the whole nest, and the rest is not
    // looked at.
    for (obj *o = otmp->cobj; o; o = o->nobj)
        if (const int r = mbag_explodes(o, depth + 1))
            return r;
    return 0;
}

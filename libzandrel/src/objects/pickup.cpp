// Picking up: the "pickup" command, automatic pickup after a step with its rules, the checks
// of lifting against the hero's capacity, and taking an object into the inventory with its
// shop billing. The menus live in pickup_menu; what the square shows in invent_look.

#include "pickup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "artifact.h"
#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "do_name.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_look.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "move.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup_internal.h"
#include "prompts.h"
#include "prop.h"
#include "revive.h"
#include "shk.h"
#include "strutil.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "u_init_kits.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The quantity an object needs to pass n_or_more while "Pick %d of what?" is asked.
struct pickup_state {
    // choose_picks() sets it just before the menu is built. It lives outside the call because the
    // filter n_or_more() receives nothing but the object.
    int32_t val_for_n_or_more = 0;
};
pickup_state pick_state;

bool n_or_more(const obj *otmp)
{
    // The chain is left out whatever its quantity, as pickup_object() would turn it down anyway.
    return otmp != u.utracked[tos_chain] && otmp->quan >= pick_state.val_for_n_or_more;
}

bool in_sokoban() { return u.uz.dnum == gamestate.topology.d_sokoban_dnum; }

bool floating_or_clinging_form()
{
    // Flying counts only for a form that breathes; an eye or a clinging form counts in any case.
    return youmonst.data->mlet == McEye || form_has(FlCling) ||
           (hero_flying() && !form_has(FlBreathless));
}

// ---- dopickup's refusals

// A refusal on water or lava under the hero; true when one was given.
bool refused_by_liquid()
{
    // True for a hero held above the surface, who is refused on water and lava alike whatever form
    // they have.
    const bool above = u_have_property(WWALKING, any_reason, false) || hero_levitating() ||
                       floating_or_clinging_form();
    if (is_pool(level, u.ux, u.uy)) {
        if (above)
            pline(msgc_cancelled, "You cannot dive into the water to pick things up.");
        else if (!u.uinwater)
            pline(msgc_cancelled, "You can't even see the bottom, let alone pick up something.");
        else
            return false;
        return true;
    }
    if (!is_lava(level, u.ux, u.uy))
        return false;
    if (above)
        pline(msgc_cancelled, "You can't reach the bottom to pick things up.");
    else if (u.umonnum != PM_FIRE_ELEMENTAL && u.umonnum != PM_SALAMANDER)
        pline(msgc_cancelled, "You would burn to a crisp trying to pick things up.");
    else
        return false;
    return true;
}

// dopickup() passes the count negated, so a request for five arrives as -5 and no count as 0.
// loot_mon gets the address of this local copy, so any change to it ends with the call.
int pickup_while_engulfed(int count)
{
    if (u.ustuck->minvent)
        return loot_mon(u.ustuck, &count, nullptr);
    if (u.ustuck->data->mflags1 & FlAnimal) {
        pline(msgc_yafm, "You pick up %s tongue.", s_suffix(mon_nam(u.ustuck)));
        pline(msgc_yafm, "But it's kind of slimy, so you drop it.");
    } else {
        pline(msgc_yafm, "You don't %s anything in here to pick up.",
              hero_blind() ? "feel" : "see");
    }
    // An empty engulfer still yields 1, whereas dopickup()'s own refusals yield 0.
    return 1;
}

// ---- Lifting

const char *lift_verb(const obj *container, bool telekinesis)
{
    if (telekinesis)
        return "acquire";
    // zeroobj stands for the magic chest. It is not null either, so it must be tested before the
    // general container case.
    if (container == &zeroobj)
        return "manage";
    return container ? "carry" : "lift";
}

const char *lift_place(obj *container, bool near)
{
    // near matters only without a container; it picks the shorter wording that say_none() needs.
    if (!container)
        return near ? "here" : "lying here";
    if (container == &zeroobj)
        return "in the magic chest";
    return msgcat("in ", the(xname(container)));
}

// What a bag of holding's own weight grows by when w more weight goes in.
int64_t bag_share(const obj *bag, int64_t contents, int64_t w)
{
    // Rounds the reduced weight up. For c = 10 a cursed bag gives 20, a blessed one 13 / 4 = 3 and
    // any other 11 / 2 = 5.
    auto load = [bag](int64_t c) -> int64_t {
        if (bag->cursed)
            return 2 * c;
        return bag->blessed ? (c + 3) / 4 : (c + 1) / 2;
    };
    // Both loads are rounded before subtracting, so the share can differ from rounding w alone:
    // blessed, with contents 10 and w 3, it is 3 - 2 = 1.
    return load(contents) - load(contents - w);
}

// The weight that count items of the object add to the hero's load.
int64_t added_weight(obj *otmp, obj *container, int32_t count)
{
    if (otmp->oclass == OCLASS_COIN) {
        const int64_t carried = money_cnt(invent);
        // Coins weigh one unit per hundred, rounded to the nearest, so the cost depends on what is
        // already carried. With 30 carried, 30 more add 110 / 100 - 80 / 100 = 1, while 10 more
        // add nothing.
        return (carried + count + 50) / 100 - (carried + 50) / 100;
    }
    int64_t w = weight_with_count(otmp, count);
    // Goods on the floor, in the magic chest or in a container the hero does not carry add their
    // full weight; the adjustment is for a container already part of the load.
    if (container && container != &zeroobj && container->where == OBJ_INVENT) {
        if (container->otyp == BAG_OF_HOLDING) {
            const int64_t contents =
                int64_t(container->owt) - objects[BAG_OF_HOLDING].oc_weight;
            w -= bag_share(container, contents, weight_with_count(otmp, otmp->quan));
        } else {
            w -= weight_with_count(otmp, otmp->quan);
        }
    }
    return w;
}

// The largest k <= count whose added weight keeps the load below the limit.
int32_t liftable_count(obj *otmp, obj *container, int32_t count, int64_t limit)
{
    // A binary search, which needs added_weight() not to fall as the count grows. With limit -25
    // and items of weight 10, a count of 5 tries 3 (too much), 1 (fits) and 2 (fits), and returns
    // 2. Zero means that not even one fits.
    int32_t lo = 0, hi = count;  // lo fits, hi is the largest candidate
    while (lo < hi) {
        // Rounding up makes mid greater than lo, so lo = mid always advances and the loop ends.
        // The 64-bit step keeps the + 1 from overflowing for a huge count.
        const int32_t mid = int32_t(lo + (int64_t(hi) - lo + 1) / 2);
        if (limit + added_weight(otmp, container, mid) < 0)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void say_only_some(obj *otmp, obj *container, int32_t k, const char *verb)
{
    // Names the whole stack, not the part that can be lifted, so it must be called before the
    // stack is split.
    pline(msgc_substitute, "You can only %s %s of the %s %s.", verb, k == 1 ? "one" : "some",
          doname(otmp), lift_place(container, false));
}

void say_none(obj *otmp, obj *container, const char *verb)
{
    // "any more" makes sense only to a hero who carries something. Otherwise the message says that
    // the object, or even one of the stack, is too heavy.
    const bool has_stuff = invent || money_cnt(invent);
    pline(msgc_yafm, "There %s %s %s, but %s%s%s%s.", otmp->quan == 1 ? "is" : "are",
          doname(otmp), lift_place(container, true),
          has_stuff ? "you cannot " : (otmp->quan == 1 ? "it " : "even one "),
          has_stuff ? verb : "is too heavy for you to ", has_stuff ? " any more" : verb, "");
}

int ask_about_burden(obj *otmp, int32_t count, int capacity)
{
    // Capacity is the load level after lifting, as calc_capacity() gives it, not a weight.
    const char *prefix = capacity <= 2   ? "You have a little trouble lifting"
                         : capacity == 3 ? "You have much trouble lifting"
                                         : "You have extreme difficulty lifting";
    const char *what = safe_qbuf(prefix, 13, name_with_count(otmp, count, doname),
                                 an(simple_typename(otmp->otyp)), "something");
    // The three answers use the same codes as lift_checks(): 1 lifts, 0 passes over this object,
    // -1 ends the whole pickup. Quitting is the default.
    switch (yn_function(msgprintf("%s %s. Continue?", prefix, what), "ynq", 'q')) {
    case 'y': return 1;
    case 'n': return 0;
    default: return -1;
    }
}

// Returns 1 to go ahead, 0 to leave this object and -1 to stop altogether. It may lower *count to
// what can be carried, so callers must use the count as it stands afterwards.
int lift_checks(obj *otmp, obj *container, int32_t *count, bool telekinesis)
{
    const char *verb = lift_verb(container, telekinesis);
    if (otmp->otyp == BOULDER && in_sokoban()) {
        pline(msgc_cancelled, "You cannot get your %s around this %s.", body_part(PART_HAND),
              xname(otmp));
        return -1;
    }
    // Loadstones, and boulders for a form that throws them, skip the weight and burden checks.
    // They are refused only when 52 slots are used, the hero already carries that type and no
    // stack would take them.
    if (otmp->otyp == LOADSTONE || (otmp->otyp == BOULDER && form_throws_boulders())) {
        if (inv_cnt(true) < 52 || !carrying(otmp->otyp) || merge_choice(invent, otmp))
            return 1;
        pline(msgc_cancelled, "You are carrying too much stuff to pick up %s of those.",
              otmp->quan == 1 ? "another" : "more");
        return -1;
    }
    // The limit is negative while there is room: at -25, an added weight of 24 passes and 25 does
    // not.
    const int64_t limit = max_capacity();
    if (limit + added_weight(otmp, container, *count) >= 0) {
        const int32_t k = liftable_count(otmp, container, *count, limit);
        if (k < 1) {
            say_none(otmp, container, verb);
            *count = 0;
            return -1;
        }
        say_only_some(otmp, container, k, verb);
        *count = k;
    }
    // Tested after the count is reduced, so a stack can be announced as partly liftable and still
    // be refused for want of room.
    if (!can_hold(otmp)) {
        pline(msgc_cancelled, "Your knapsack cannot accommodate any more items.");
        return -1;
    }
    // The sum is kept in 64 bits and capped, because calc_capacity() is handed a 32-bit value and
    // a plain cast could wrap round.
    const int64_t extra = std::min<int64_t>(added_weight(otmp, container, *count), INT32_MAX);
    const int after = calc_capacity(int32_t(extra));
    // Asks only when the new level exceeds both the present one and the player's pickup_burden
    // setting. At present level 1 with setting 0, reaching 1 passes and reaching 2 asks.
    if (after <= std::max<int>(near_capacity(), flags.pickup_burden))
        return 1;
    // Telekinesis asks nothing; it passes over the object instead.
    return telekinesis ? 0 : ask_about_burden(otmp, *count, after);
}

bool is_rider(int mndx) { return mndx == PM_DEATH || mndx == PM_PESTILENCE || mndx == PM_FAMINE; }

// A scroll of scare monster crumbles on its second pickup; true when it did.
bool scare_monster_crumbles(obj *otmp, bool telekinesis)
{
    // Being blessed buys one more pickup: the first takes the blessing, the next sets spe, the one
    // after that turns the scroll to dust.
    if (otmp->blessed) {
        otmp->blessed = 0;
        return false;
    }
    // An unmarked scroll that is not cursed gets its mark in spe. A cursed one fails this test and
    // crumbles the first time.
    if (!otmp->spe && !otmp->cursed) {
        otmp->spe = 1;
        return false;
    }
    pline(msgc_itemloss, "The scroll%s %s to dust as you %s %s up.", otmp->quan == 1 ? "" : "s",
          otense(otmp, "turn"), telekinesis ? "raise" : "pick", otmp->quan == 1 ? "it" : "them");
    // The naming prompt has to come before useupf, which uses up the whole stack the pointer
    // refers to.
    if (!objects[otmp->otyp].oc_name_known && !objects[otmp->otyp].oc_uname)
        docall(otmp);
    useupf(otmp, otmp->quan);
    return true;
}

// ---- Automatic pickup

std::vector<object_pick> automatic_picks(obj *chain, bool square)
{
    std::vector<object_pick> picks;
    // Objects on a square are linked by nexthere, a monster's inventory by nobj; the wrong link
    // would walk into objects that are elsewhere.
    for (obj *o = chain; o; o = square ? o->nexthere : o->nobj) {
        examine_object(o);
        // Something the hero dropped is never taken automatically, even when it was also thrown or
        // a rule would grab it.
        if (o->was_dropped)
            continue;
        if ((o->was_thrown && flags.pickup_thrown) || (flags.ap_rules && autopickup_match(o)))
            picks.push_back({o, o->quan});
    }
    return picks;
}

bool square_stepped_before() { return level->locations[u.ux][u.uy].mem_stepped; }

bool travelling() { return flags.occupation == occ_travel || flags.occupation == occ_autoexplore; }

// The refusals before any pickup from the floor; true when nothing is to be picked.
bool floor_refuses(int what, u_interaction_mode uim)
{
    obj *here = level->objects[u.ux][u.uy];
    // Positive what means automatic pickup. Only then do a no-interaction move, an empty square,
    // water seen from above or lava end the matter quietly with the engraving.
    if (what > 0 && (uim == uim_nointeraction || !here ||
                     (is_pool(level, u.ux, u.uy) && !u.uinwater) || is_lava(level, u.ux, u.uy))) {
        read_engr_at(u.ux, u.uy);
        return true;
    }
    // An unreachable floor stops a requested pickup as well, not just the automatic one.
    if (!can_reach_floor() || in_seen_pit_untrapped()) {
        read_engr_at(u.ux, u.uy);
        return true;
    }
    return false;
}

// The refusals of the hero's state; true when nothing is to be picked.
bool hero_refuses(int what)
{
    if (u_helpless(hm_all)) {
        // Looking replaces picking up here, so a helpless hero still learns what is on the square.
        check_here(false);
        return true;
    }
    const bool cannot = form_has(FlNoTake);
    // Only a requested pickup is told why it fails; the automatic one just shows the square.
    if (what <= 0 && cannot) {
        pline(msgc_cancelled, "You are physically incapable of picking anything up.");
        return true;
    }
    if (what > 0 && (!flags.pickup || cannot)) {
        check_here(false);
        return true;
    }
    return false;
}

std::vector<object_pick> choose_picks(int what, obj *chain, bool square)
{
    std::vector<object_pick> picks;
    const int on_square = square ? QO_SQUARE : 0;
    if (what < 0) {
        // Must be set before the query, which calls n_or_more() for the filter.
        pick_state.val_for_n_or_more = -what;
        query_objlist(msgprintf("Pick %d of what?", -what), chain,
                      on_square | QO_AUTOSELECT | QO_SORT, &picks, PICK_ONE, n_or_more);
        // The menu's own count is overwritten with the number asked for. The filter let through
        // only stacks at least that large, so pickup_object()'s count check holds.
        for (object_pick &p : picks)
            p.count = -what;
    } else if (what == 0) {
        // Without a count the player may choose any number of objects and amounts, with only the
        // chain filtered out.
        query_objlist("Pick up what?", chain,
                      on_square | QO_AUTOSELECT | QO_SORT | QO_FEEL_COCKATRICE, &picks,
                      PICK_ANY, all_but_uchain);
    } else {
        picks = automatic_picks(chain, square);
    }
    return picks;
}

}  // namespace

int dopickup(const zd_cmd_arg *arg)
{
    // A missing or negative limit becomes 0, which leads to the full menu.
    const int count = (arg && (arg->argtype & ARG_LIMIT)) ? std::max(arg->limit, 0) : 0;
    // The count is negated here and in the final call because pickup() reads a positive value as
    // automatic pickup.
    if (u.uswallow)
        return pickup_while_engulfed(-count);
    if (refused_by_liquid())
        return 0;
    // The magic chest is part of the terrain, not an object, so a square with one can have an
    // empty object list.
    if (!level->objects[u.ux][u.uy]) {
        if (level->locations[u.ux][u.uy].typ == MAGIC_CHEST)
            pline(msgc_cancelled, "The magic chest is firmly attached to the floor.");
        else
            pline(msgc_cancelled, "There is nothing here to pick up.");
        return 0;
    }
    if (!can_reach_floor()) {
        if (u.usteed && u.weapon_skills[P_RIDING].skill < P_BASIC)
            pline(msgc_cancelled, "You aren't skilled enough to reach from %s.",
                  y_monnam(u.usteed));
        else
            pline(msgc_cancelled, "You cannot reach the %s.", surface(u.ux, u.uy));
        return 0;
    }
    if (in_seen_pit_untrapped()) {
        pline(msgc_cancelled, "You cannot reach the bottom of the pit.");
        return 0;
    }
    return pickup(-count, uim_standard);
}

// what selects the mode: negative asks for that many of one object, zero opens the menu, positive
// applies the automatic rules. The result tells whether a pickup was tried, even if none
// succeeded.
int pickup(int what, u_interaction_mode uim)
{
    const bool floor = !u.uswallow;
    if (floor && floor_refuses(what, uim))
        return 0;
    if (hero_refuses(what))
        return 0;
    // Inside an engulfer the source is its inventory, and the steps that concern the square are
    // skipped.
    obj *chain = floor ? level->objects[u.ux][u.uy] : u.ustuck->minvent;
    if (floor) {
        // Ends a running move as soon as there are objects here, before anything is chosen.
        if (chain && flags.occupation == occ_move)
            action_completed();
        add_valid_menu_class(0);
    }
    const std::vector<object_pick> picks = choose_picks(what, chain, floor);
    int tried = 0, picked = 0;
    for (const object_pick &p : picks) {
        tried++;
        const int result = pickup_object(p.otmp, p.count, false);
        // A negative result ends the loop and leaves the later choices alone, while zero only
        // moves on to the next object.
        if (result < 0)
            break;
        picked += result > 0;
    }
    if (floor) {
        // Redrawn after a mere attempt too, since a failed one can still change the square, as
        // when a Rider's corpse revives.
        if (tried)
            newsym(u.ux, u.uy);
        if (what > 0)
            check_here(picked > 0);
        // Travel and autoexplore stop on a square not stepped on before, or where automatic pickup
        // tried something; otherwise they run on.
        if (travelling() && (!square_stepped_before() || (what > 0 && tried)))
            action_completed();
    }
    return tried > 0;
}

bool autopickup_match(obj *otmp)
{
    // Patterns see the name with its plural ending removed, so a name such as "2 daggers" is
    // matched as "2 dagger".
    const char *description = makesingular(doname_price(otmp));
    // bknown is tested first, so an object of unknown state matches rules for B_UNKNOWN but not
    // its real state.
    const zd_bucstatus buc = !otmp->bknown ? B_UNKNOWN
                             : otmp->blessed ? B_BLESSED
                             : otmp->cursed  ? B_CURSED
                                             : B_UNCURSED;
    const zd_autopickup_rules *rules = flags.ap_rules;
    for (int i = 0; rules && i < rules->num_rules; i++) {
        const zd_autopickup_rule &r = rules->rules[i];
        // An empty pattern fits any name, as the class 'a' fits any class and B_DONT_CARE any
        // curse state.
        if (r.pattern[0] && !pmatch(r.pattern, description))
            continue;
        if (r.oclass != 'a' && r.oclass != def_oc_syms[size_t(otmp->oclass)])
            continue;
        if (r.buc != B_DONT_CARE && r.buc != buc)
            continue;
        // The first rule that fits decides, whatever its action. A rule that does not grab
        // therefore shields an object from grabbing rules below it, and order in the list matters.
        return r.action == AP_GRAB;
    }
    return false;
}

void check_here(bool picked_some)
{
    int count = 0;
    for (obj *o = level->objects[u.ux][u.uy]; o; o = o->nexthere)
        if (o != u.utracked[tos_chain])
            count++;
    // The chain is not counted, so a square holding nothing else shows its engraving like an empty
    // one.
    if (!count) {
        read_engr_at(u.ux, u.uy);
        return;
    }
    // Keeps travel and autoexplore from showing the same square again each time they cross it.
    if (travelling() && square_stepped_before())
        return;
    if (flags.occupation == occ_move)
        action_completed();
    flush_screen();
    look_here(count, picked_some, false, hero_blind());
}

int lift_object(obj *otmp, obj *container, int32_t *count, bool telekinesis)
{
    const int result = lift_checks(otmp, container, count, telekinesis);
    // scare_monster_crumbles() has set spe before the lift is tried. If a lift from outside a
    // container then fails, the mark is cleared, so the attempt does not bring the scroll nearer
    // to dust.
    if (otmp->otyp == SCR_SCARE_MONSTER && result <= 0 && !container)
        otmp->spe = 0;
    return result;
}

// Returns 1 when the object was dealt with, 0 when it is passed over and -1 when the whole pickup
// must stop. The order matters: touching takes effect before weight is considered, so a corpse too
// heavy to lift can still harm the hero.
int pickup_object(obj *otmp, int32_t count, bool telekinesis)
{
    if (count > otmp->quan) {
        impossible("pickup_object: count %ld > quan %ld?", long(count), long(otmp->quan));
        return 0;
    }
    // Set before the later messages name the object, and only for a hero who can see.
    if (!hero_blind())
        otmp->dknown = 1;
    if (otmp == u.utracked[tos_chain])
        return 0;
    if (otmp->oartifact && !touch_artifact(otmp, &youmonst))
        return 0;
    if (otmp->otyp == CORPSE) {
        if (will_feel_cockatrice(otmp, true)) {
            feel_cockatrice(otmp, true, telekinesis ? "pulling in" : "picking up");
            // Feeling the corpse ends the pickup, so the remaining choices are not tried.
            return -1;
        }
        if (is_rider(otmp->corpsenm)) {
            pline(msgc_levelwarning, "At your %s, the corpse suddenly moves...",
                  telekinesis ? "attempted acquisition" : "touch");
            // The corpse is revived instead of lifted, and otmp is not used again on this path.
            revive_corpse(otmp);
            exercise(A_WIS, false);
            return -1;
        }
    } else if (otmp->otyp == SCR_SCARE_MONSTER && scare_monster_crumbles(otmp, telekinesis)) {
        // The scroll no longer exists, so nothing below may run. The caller counts it as picked
        // up.
        return 1;
    }
    const int result = lift_object(otmp, nullptr, &count, telekinesis);
    if (result <= 0)
        return result;
    // count may have been lowered by the lift checks, and the rest stays behind. Loadstones are
    // not split: the whole stack comes along whatever count was chosen.
    if (count < otmp->quan && otmp->otyp != LOADSTONE)
        otmp = splitobj(otmp, count);
    // From here on the object returned by pick_obj() is used, because otmp may have merged into a
    // stack already carried.
    obj *held = pick_obj(otmp);
    prinv(near_capacity() == enc_burdened ? "You have a little trouble lifting" : nullptr, held,
          count);
    return 1;
}

obj *pick_obj(obj *otmp)
{
    // Place and position are saved before obj_extract_self takes the object off its list; billing
    // and redrawing need them afterwards.
    const bool on_floor = otmp->where == OBJ_FLOOR;
    const xchar ox = otmp->ox, oy = otmp->oy;
    obj_extract_self(otmp);
    // Billing is for objects lifted from a shop's floor. One taken inside an engulfer, and the
    // hero's own ball, are left out.
    if (on_floor && !u.uswallow && otmp != u.utracked[tos_ball] && costly_spot(ox, oy)) {
        addtobill(otmp, true, false, false);
        // The object lay in a shop while the hero stands outside that shop, as can happen when it
        // is pulled from a distance.
        if (!hero_in_shop_of(ox, oy))
            remote_burglary(ox, oy);
    }
    // Cleared only after billing, so the mark does not go with the object into the inventory.
    otmp->no_charge = 0;
    if (on_floor)
        newsym(ox, oy);
    return addinv(otmp);
}

// ---- The hero's state, as this family asks it

bool hero_hallucinating() { return u_have_property(HALLUC, any_reason, false); }

bool hero_levitating() { return u_have_property(LEVITATION, any_reason, false); }

bool hero_flying() { return u_have_property(FLYING, any_reason, false); }

// Given several flags at once, it wants all of them, not just one. It reads the hero's current
// form, which changes with polymorph.
bool form_has(uint32_t flag1) { return (youmonst.data->mflags1 & flag1) == flag1; }

bool form_throws_boulders() { return youmonst.data->mflags2 & FlRockThrow; }

// True at the edge of a known pit: a hero trapped inside can reach its bottom, and one who passes
// through walls is not hindered.
bool in_seen_pit_untrapped()
{
    const trap *t = t_at(level, u.ux, u.uy);
    return t && t->tseen && (t->ttyp == PIT || t->ttyp == SPIKED_PIT) &&
           !(u.utrap && u.utraptype == UTT_PIT) &&
           !u_have_property(PASSES_WALLS, any_reason, false);
}

bool hero_in_shop_of(int x, int y)
{
    const char *rooms = in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP);
    // The test of *rooms comes first because strchr would find the terminator for a zero
    // character, making a spot outside any shop count as the hero's. Only the first shop listed
    // for the spot is compared.
    return *rooms && std::strchr(u.ushops, *rooms);
}

// Lends the object another quantity while the namer runs, so that a prompt can speak of part of a
// stack without splitting it. The real quantity must be back before anyone else looks at the
// object.
const char *name_with_count(obj *otmp, int32_t count, const char *(*namer)(obj *))
{
    const int32_t saved = otmp->quan;
    otmp->quan = count;
    const char *name = namer(otmp);
    otmp->quan = saved;
    return name;
}

// Works out the weight afresh for a supposed count, using the same loan of quan. liftable_count()
// relies on this to try many counts while the stack stays whole.
int32_t weight_with_count(obj *otmp, int32_t count)
{
    const int32_t saved = otmp->quan;
    otmp->quan = count;
    const int32_t w = weight(otmp);
    otmp->quan = saved;
    return w;
}

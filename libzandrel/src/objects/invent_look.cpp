// What lies on the hero's square, in a monster, a container or the ground, as the hero sees
// or feels it; the class inventory; touching cockatrice corpses. While a zero-time command
// runs nothing here changes the game: examining waits for a timed action.

#include "invent_look.h"

#include <cstring>
#include <string>

#include "body_part.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "pickup.h"
#include "pickup_internal.h"
#include "prompts.h"
#include "prop.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "worn.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

void examine_in_timed_action(obj *o)
{
    if (!program_state.in_zero_time_command)
        examine_object(o);
}

// Objects float on these two levels, so groping there does not speak of a surface.
bool on_elemental_plane_of_floating()
{
    return on_level(&u.uz, &gamestate.topology.d_water_level) ||
           on_level(&u.uz, &gamestate.topology.d_air_level);
}

const char *altar_feature(const rm &loc)
{
    // The low three bits hold the alignment, one bit each; higher bits are masked off. Flags of 10
    // give 10 & 7 = 2, a neutral altar. A mask of 0 or with several bits set reads as unaligned.
    const unsigned mask = loc.flags & 7;
    const aligntyp a = mask == 1 ? A_CHAOTIC : mask == 2 ? A_NEUTRAL : mask == 4 ? A_LAWFUL : A_NONE;
    return msgprintf("altar to %s (%s)", align_gname(int8_t(a)),
                     a == A_NONE ? "unaligned" : align_str(a));
}

const char *door_feature(int x, int y, const rm &loc)
{
    // The drawbridge test comes first because a portcullis is also stored as a door square, and
    // its flags should not be read as a door's.
    if (drawbridge_wall_direction(x, y) >= 0)
        return "open drawbridge portcullis";
    if (loc.flags & D_BROKEN)
        return "broken door";
    // D_NODOOR is compared with the whole field, not tested as a bit. Whatever passes this line
    // counts as closed unless D_ISOPEN is set, so a locked door also reads "closed door".
    if (loc.flags == D_NODOOR)
        return "doorway";
    return (loc.flags & D_ISOPEN) ? "open door" : "closed door";
}

const char *stairs_feature(int x, int y, bool ladder)
{
    const stairway &s = level->sstairs;
    // The special staircase is kept apart from the ordinary pair and must be ruled out first.
    // After that, a position that is not the up one is taken to be the down one.
    if (!ladder && s.sx == x && s.sy == y)
        return s.up ? "long staircase up" : "long staircase down";
    const stairway &up = ladder ? level->upladder : level->upstair;
    const bool going_up = up.sx == x && up.sy == y;
    if (ladder)
        return going_up ? "ladder up" : "ladder down";
    return going_up ? "staircase up" : "staircase down";
}

bool water_seen_from_inside(const char *feature)
{
    // A swimmer is not told about the water around them. The comparison is by text, so this string
    // must stay the same as the one dfeature_at returns.
    return feature && u.uinwater && !std::strcmp(feature, "pool of water");
}

bool objects_hidden_here()
{
    // Lava hides objects in every case, water only while the hero is not in it.
    return is_lava(level, u.ux, u.uy) || (is_pool(level, u.ux, u.uy) && !u.uinwater);
}

const char *count_word(int n)
{
    // 4 gives "a few", 5 and 10 give "several", 11 gives "many".
    return n < 5 ? "a few" : n <= 10 ? "several" : "many";
}

void add_text(zd_objlist *list, const char *text)
{
    add_objitem(list, MI_TEXT, 0, text, nullptr, false);
}

// Returns feeling, so that groping takes a turn and looking does not. A nonzero obj_cnt is
// reported as impossible, since autopickup has no business inside a monster.
int look_inside_engulfer(int obj_cnt, bool feeling, const char *verb)
{
    if (obj_cnt)
        impossible("Autopickup inside a monster?");
    const char *stomach = mbodypart(u.ustuck, PART_STOMACH);
    pline(msgc_occstart, "You %s to %s what is lying in %s %s.", feeling ? "try" : "look around",
          verb, s_suffix(mon_nam(u.ustuck)), stomach);
    // Touch is settled before the contents are shown, and the search ends at the first corpse that
    // can be felt.
    for (obj *o = u.ustuck->minvent; o; o = o->nobj)
        if (o->otyp == CORPSE && will_feel_cockatrice(o, false)) {
            feel_cockatrice(o, false, msgcat_many("searching a monster's ", stomach, " for", nullptr));
            break;
        }
    if (u.ustuck->minvent)
        display_minventory(u.ustuck, MINV_ALL | MINV_NOLET,
                           feeling ? "You feel:"
                                   : msgprintf("Contents of %s %s:", s_suffix(mon_nam(u.ustuck)),
                                               stomach));
    else
        pline(msgc_info, "You %s no objects here.", verb);
    return feeling;
}

// Says what groping touches; false when the floor is out of reach.
bool begin_groping()
{
    // The attempt is announced even when the floor then turns out to be out of reach; the caller
    // must stop on false.
    if (on_elemental_plane_of_floating())
        pline(msgc_occstart, "You try to feel what is %s%s.", "floating here", "");
    else if (level->locations[u.ux][u.uy].typ == ALTAR)
        pline(msgc_occstart, "You try to feel what is here.");
    else
        pline(msgc_occstart, "You try to feel what is %s%s.", "lying here on the ",
              surface(u.ux, u.uy));
    if (can_reach_floor())
        return true;
    pline(msgc_cancelled, "You can't reach the floor!");
    return false;
}

// Lists a pile from the top down. A cockatrice corpse the hero would feel ends the listing: its
// name gets "..." and the objects under it stay unlisted.
void show_pile(obj *first, const char *feature_line, const char *title)
{
    zd_objlist list;
    init_objmenulist(&list);
    if (feature_line) {
        add_text(&list, feature_line);
        add_text(&list, "");
    }
    obj *felt = nullptr;
    for (obj *o = first; o; o = o->nexthere) {
        examine_in_timed_action(o);
        if (o->otyp == CORPSE && will_feel_cockatrice(o, false)) {
            add_text(&list, msgcat(doname_price(o), "..."));
            felt = o;
            break;
        }
        add_objitem(&list, MI_NORMAL, int(o->o_id), doname(o), o, false);
    }
    display_objects(&list, title, PICK_NONE, PLHINT_CONTAINER, nullptr);
    // The touch takes effect after the menu, so the player sees what was found before the
    // consequences.
    if (felt)
        feel_cockatrice(felt, false, "feeling around for");
}

void describe_single(obj *o, const char *verb, bool show_weight)
{
    examine_in_timed_action(o);
    // The weight is added when asked for, and then for a known type or an object that has an
    // inventory letter.
    if (show_weight && (objects[o->otyp].oc_name_known || o->invlet))
        pline(msgc_info, "You %s here %s {%d}.", verb, doname_price(o), int(o->owt));
    else
        pline(msgc_info, "You %s here %s.", verb, doname_price(o));
    // As with a pile, the object is named first and touched afterwards.
    if (o->otyp == CORPSE && will_feel_cockatrice(o, false))
        feel_cockatrice(o, false, "feeling around for");
}

// ---- The class inventory

struct class_inventory_state {
    // Holds either an object class or one of the category letters offered by dotypeinv.
    char this_type = 0;
};
// The menu filter receives nothing but the object, so the chosen type has to reach it through this
// variable. It must be set before the query runs.
class_inventory_state typeinv_state;

bool this_type_only(const obj *o) { return o->oclass == typeinv_state.this_type; }

obj *only_unpaid_object()
{
    // Starting from a null cursor makes the search begin at the front of the pack.
    obj *last = nullptr;
    return find_unpaid(invent, &last);
}

void list_unpaid()
{
    const int n = count_unpaid(invent);
    if (!n) {
        pline(msgc_cancelled, "You are not carrying any unpaid objects.");
        return;
    }
    if (n == 1) {
        obj *o = only_unpaid_object();
        // '>' marks an object that is not directly in the pack, such as one inside a carried
        // container.
        const char letter = o->where == OBJ_INVENT ? o->invlet : '>';
        pline(msgc_info, "%s", xprname(o, distant_name(o, full_name), letter, true, 0, 0));
        return;
    }
    zd_menulist menu;
    init_menulist(&menu);
    int32_t total = 0;
    obj *last = nullptr;
    // The cursor in last carries the search on from the object found before, and the loop ends
    // when find_unpaid gives null.
    while (obj *o = find_unpaid(invent, &last)) {
        // The price is read while the object is still marked unpaid, before the mark is lifted for
        // naming.
        const int32_t cost = unpaid_cost(o);
        total += cost;
        o->unpaid = 0;  // the name is shown without its own price mark
        const char *name = distant_name(o, full_name);
        // The mark must be back before the next search, or the object would drop off the bill.
        o->unpaid = 1;
        add_menu_txt(&menu,
                     xprname(o, name, o->where == OBJ_INVENT ? o->invlet : '>', false, cost, 0),
                     MI_NORMAL);
    }
    add_menu_txt(&menu, "", MI_TEXT);
    // Same layout as the priced lines of xprname, so the total stands under the amounts. Two
    // objects at 30 and 70 end in a '*' line with 100.
    add_menu_txt(&menu, msgprintf("%c - %-45s %6ld %s", '*', "Total:", long(total), currency(total)),
                 MI_NORMAL);
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_INVENTORY, nullptr);
}

}  // namespace

// Gives the bare name without an article; feature_here_line adds that. Terrain not worth a mention
// gives nullptr, which callers must test for.
const char *dfeature_at(int x, int y)
{
    const rm &loc = level->locations[x][y];
    switch (loc.typ) {
    case DOOR: return door_feature(x, y, loc);
    case FOUNTAIN: return defexplain[S_fountain];
    case BENCH: return defexplain[S_bench];
    case THRONE: return defexplain[S_throne];
    case SINK: return defexplain[S_sink];
    case GRAVE: return defexplain[S_grave];
    case TREE: return defexplain[S_tree];
    case DRAWBRIDGE_DOWN: return defexplain[S_vodbridge];
    case DRAWBRIDGE_UP: return defexplain[S_vcdbridge];
    case LAVAPOOL: return "molten lava";
    case ICE: return "ice";
    // These three share one text, which water_seen_from_inside compares against.
    case POOL:
    case MOAT:
    case WATER: return "pool of water";
    case PUDDLE: return "pool of shallow water";
    case ALTAR: return altar_feature(loc);
    case STAIRS: return stairs_feature(x, y, false);
    case LADDER: return stairs_feature(x, y, true);
    case IRONBARS: return "set of iron bars";
    default: return nullptr;
    }
}

void update_location(bool all_objects)
{
    // A blind hero who cannot reach the floor can learn nothing of the square, so the client's
    // list is cleared.
    if (hero_blind() && !can_reach_floor()) {
        win_list_items(nullptr, false);
        return;
    }
    zd_objlist list;
    init_objmenulist(&list);
    obj *chain = nullptr;
    // The two chains are linked differently: a monster's inventory through nobj, the floor pile
    // through nexthere. The loop below has to pick the matching link.
    if (u.uswallow) {
        chain = u.ustuck->minvent;
    } else {
        if (const trap *t = t_at(level, u.ux, u.uy); t && t->tseen)
            add_text(&list, msgprintf("There is %s here.", an(trap_name(t->ttyp))));
        if (const char *feature_line = feature_here_line())
            add_text(&list, feature_line);
        if (!objects_hidden_here())
            chain = level->objects[u.ux][u.uy];
    }
    // A blind hero gets five object lines at most, unless the caller asks for all.
    const bool limited = hero_blind() && !all_objects;
    // The blank line separates features from objects, so it is added only when both are present.
    if (chain && list.icount)
        add_text(&list, "");
    int n = 0;
    for (obj *o = chain; o; o = u.uswallow ? o->nobj : o->nexthere, n++) {
        // Skipped objects still advance n, and they are not examined. With 8 objects, 5 are listed
        // and the line after them says "several"; with 12 it says "many".
        if (limited && n >= 5)
            continue;
        examine_in_timed_action(o);
        add_objitem(&list, MI_NORMAL, int(o->o_id), doname_price(o), o, false);
    }
    if (limited && n > 5)
        add_text(&list, msgprintf("There are %s other objects here.", n > 10 ? "many" : "several"));
    win_list_items(&list, false);
}

// Gives nullptr both for a square without a feature and for a swimmer's own water, so callers need
// one test.
const char *feature_here_line()
{
    const char *feature = dfeature_at(u.ux, u.uy);
    return feature && !water_seen_from_inside(feature) ? msgprintf("There is %s here.", an(feature))
                                                       : nullptr;
}

// The result says whether time passed: it equals feeling, except that a grope which cannot reach
// the floor returns 0. A nonzero obj_cnt asks for a short summary in place of the full list.
int look_here(int obj_cnt, bool picked_some, bool show_weight, bool feeling)
{
    const char *verb = feeling ? "feel" : "see";
    // Sight is refused before the client's list is touched, so a blind look changes nothing.
    if (!feeling && hero_blind()) {
        pline(msgc_controlhelp, "You can't see!  (You can feel around with 'grope', typically on ^G.)");
        return 0;
    }
    // Without a count the whole square is being looked over, so even a blind hero's list is not
    // cut to five.
    update_location(obj_cnt == 0);
    if (u.uswallow)
        return look_inside_engulfer(obj_cnt, feeling, verb);
    // The trap line is left out of the short summary. It is checked after the engulfed case, where
    // the floor does not matter.
    if (const trap *t = t_at(level, u.ux, u.uy); !obj_cnt && t && t->tseen)
        pline(msgc_info, "There is %s here.", an(trap_name(t->ttyp)));
    if (feeling && !begin_groping())
        return 0;
    const char *feature_line = feature_here_line();
    obj *first = level->objects[u.ux][u.uy];
    // Objects under lava, or under water seen from above, are treated as if there were none.
    if (!first || objects_hidden_here()) {
        if (feature_line)
            pline(msgc_info, "%s", feature_line);
        read_engr_at(u.ux, u.uy);
        if (!obj_cnt)
            pline(msgc_info, "You %s no objects here.", verb);
        return feeling;
    }
    if (!first->nexthere || obj_cnt) {
        if (feature_line)
            pline(msgc_info, "%s", feature_line);
        read_engr_at(u.ux, u.uy);
        // A lone object is described in full even when a count was passed. With several objects
        // and a count of 6 the line reads "There are several objects here."
        if (!first->nexthere)
            describe_single(first, verb, show_weight);
        else
            pline(msgc_info, "There are %s%s objects here.", count_word(obj_cnt),
                  picked_some ? " more" : "");
        return feeling;
    }
    show_pile(first, feature_line, feeling ? "Things that you feel here:" : "Things that are here:");
    // The engraving is read after the pile menu, while the shorter branches above read it before
    // naming objects.
    read_engr_at(u.ux, u.uy);
    return feeling;
}

int dolook(const zd_cmd_arg *)
{
    // Looking passes feeling as false, so every path through look_here should give 0 here.
    if (look_here(0, false, false, false))
        impossible("dolook wanted to take time");
    return 0;
}

// Costs a turn unless the hero cannot reach the floor. It works without sight, because the
// blindness refusal applies to looking alone.
int dofeel(const zd_cmd_arg *) { return look_here(0, false, false, true); }

int dotypeinv(const zd_cmd_arg *)
{
    // The bill is asked about only inside a shop. With used-up objects on it the command goes on
    // even with an empty pack, as the bill can still be shown.
    const bool billed = *u.ushops && doinvbill(0);
    if (!invent && !billed) {
        pline(msgc_info, "You aren't carrying anything.");
        return 0;
    }
    std::vector<int> picks;
    const int qflags = QC_UNPAID | QC_BLESSED | QC_CURSED | QC_UNCURSED | QC_UNKNOWN_BUC |
                       QC_UNIDENTIFIED | (billed ? QC_BILLED : 0);
    // A zero result means nothing was chosen, so front() below is reached only with a pick.
    if (!query_category("What type of object do you want an inventory of?", invent, qflags,
                        &picks, PICK_ONE))
        return 0;
    typeinv_state.this_type = char(picks.front());
    // 'x' and 'u' are answered from the shop bill and the unpaid marks, each with a listing of its
    // own, before the general object menu.
    if (typeinv_state.this_type == 'x') {
        if (!doinvbill(1))
            pline(msgc_cancelled, "No used-up objects on your shopping bill.");
        return 0;
    }
    if (typeinv_state.this_type == 'u') {
        list_unpaid();
        return 0;
    }
    std::vector<object_pick> none;
    add_valid_menu_class(0);
    add_valid_menu_class(typeinv_state.this_type);
    query_objlist(nullptr, invent, QO_LETTERS | QO_SORT,
                  &none, PICK_NONE, std::strchr("BCUXI", typeinv_state.this_type)
                                        ? allow_category
                                        : this_type_only);
    return 0;
}

// ---- Other holders

void invdisp_nothing(const char *hdr, const char *txt)
{
    // Stands in for an object menu when there is nothing to list, so the player still sees the
    // heading with a line such as "(none)" under it.
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, hdr, MI_HEADING);
    add_menu_txt(&menu, "", MI_TEXT);
    add_menu_txt(&menu, txt, MI_NORMAL);
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_INVENTORY, nullptr);
}

namespace {

// Goes by class, not by what is in use: a spare sword in the monster's pack passes as well.
bool worn_wield_only(const obj *o)
{
    return o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_ARMOR || o->oclass == OCLASS_RING ||
           o->oclass == OCLASS_AMULET || o->oclass == OCLASS_TOOL;
}

struct buried_listing {
    int x = 0, y = 0;
};
// Carries the square to only_here, which as a menu filter is given no coordinates.
buried_listing buried_state;

bool only_here(const obj *o) { return o->ox == buried_state.x && o->oy == buried_state.y; }

}  // namespace

// Returns the object picked, or nullptr when there was nothing to show, nothing was picked, or
// MINV_NOLET ruled picking out. Without MINV_ALL the list is narrowed by worn_wield_only.
obj *display_minventory(monst *mon, int dflags, const char *title)
{
    const bool all = dflags & MINV_ALL;
    const char *heading = title ? title
                                : msgprintf("%s %s:", s_suffix(msgupcasefirst(mon_nam(mon))),
                                            all ? "possessions" : "armament");
    object_filter filter = all ? allow_all : worn_wield_only;
    bool any = false;
    // One object that passes the filter is enough to open the menu, so the scan stops there.
    for (const obj *o = mon->minvent; o && !any; o = o->nobj)
        any = filter(o);
    if (!any) {
        invdisp_nothing(heading, "(none)");
        return nullptr;
    }
    // The object lines are named as the monster's own possessions.
    const permonst *hero_form = youmonst.data;
    // The hero's form is exchanged for the monster's just around the query. No return may come
    // between this line and the one that restores it, or the hero would keep the monster's form.
    youmonst.data = mon->data;
    std::vector<object_pick> picks;
    query_objlist(heading, mon->minvent, 0, &picks, (dflags & MINV_NOLET) ? PICK_NONE : PICK_ONE,
                  filter);
    youmonst.data = hero_form;
    return picks.empty() ? nullptr : picks.front().otmp;
}

obj *display_cinventory(obj *container)
{
    const char *title = msgprintf("Contents of %s:", doname(container));
    // An empty container gets a plain notice and no menu.
    if (!container->cobj) {
        invdisp_nothing(title, "(empty)");
        return nullptr;
    }
    std::vector<object_pick> picks;
    query_objlist(title, container->cobj, 0, &picks, PICK_NONE, allow_all);
    return picks.empty() ? nullptr : picks.front().otmp;
}

// Returns how many objects are buried on the square, whether or not a menu was shown; 0 opens
// none.
int display_binventory(int x, int y, bool as_if_seen)
{
    int n = 0;
    // The buried list covers the whole level, so both this count and the menu filter compare
    // coordinates. dknown is set in this pass so that the menu already names the objects as seen.
    for (obj *o = level->buriedobjlist; o; o = o->nobj)
        if (o->ox == x && o->oy == y) {
            if (as_if_seen)
                o->dknown = 1;
            n++;
        }
    if (n) {
        // The square is stored before the query, whose filter reads it, and cleared again
        // afterwards.
        buried_state = {x, y};
        std::vector<object_pick> picks;
        query_objlist("Things that are buried here:", level->buriedobjlist, 0, &picks,
                      PICK_NONE, only_here);
        buried_state = {};
    }
    return n;
}

// ---- Cockatrice corpses

bool will_feel_cockatrice(const obj *otmp, bool force_touch)
{
    // A pure test that changes nothing, so listings can call it ahead of time to decide where to
    // stop. force_touch replaces the need to be blind, but gloves and stoning resistance still
    // protect.
    if (otmp->otyp != CORPSE || (otmp->corpsenm != PM_COCKATRICE && otmp->corpsenm != PM_CHICKATRICE))
        return false;
    return (hero_blind() || force_touch) && !which_armor(&youmonst, os_armg) &&
           !u_have_property(STONE_RES, any_reason, false);
}

// Does nothing and returns false when the corpse would not be felt, so callers need not test
// first. verbing opens the cause of death, as in "feeling around for" followed by the corpse's
// name.
bool feel_cockatrice(obj *otmp, bool force_touch, const char *verbing)
{
    if (!will_feel_cockatrice(otmp, force_touch))
        return false;
    // Decided before instapetrify runs, because both the message and the result depend on the
    // hero's form at the moment of touching.
    const bool fatal = !poly_when_stoned(youmonst.data);
    if (fatal)
        pline(msgc_fatal_predone, "Touching the %s corpse is a fatal mistake...",
              mons[otmp->corpsenm].mname);
    else
        pline(msgc_statusgood, "You touched the %s corpse with your bare %s.",
              mons[otmp->corpsenm].mname, makeplural(body_part(PART_HAND)));
    // Called in both cases; the form decides which message comes first, not whether this runs.
    instapetrify(msgprintf("%s %s", verbing, killer_xname(otmp)));
    return fatal;
}

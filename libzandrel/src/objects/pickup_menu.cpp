// The object and category menus that picking up, dropping, looting and the inventory
// displays share: the lines sent to the client, the filters, sort orders and the chosen
// categories. While a zero-time command runs the menus only show: examining waits for a
// timed action.

#include "pickup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "checkpoint.h"
#include "display.h"
#include "drawing.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_look.h"
#include "menulist.h"
#include "messages.h"
#include "objclass.h"
#include "objnam.h"
#include "prompts.h"
#include "role.h"
#include "worn.h"

namespace {

// The category codes chosen for the current menu.
struct pickup_menu_state {
    std::string valid_classes;  // at most 20 codes
};
// One state shared by all menus. It keeps its codes until add_valid_menu_class(0) empties it, so a
// new choice has to begin with that call or the previous codes still filter.
pickup_menu_state menu_state;

constexpr size_t max_valid_classes = 20;
// Fourteen low bits of owornmask. Something held only in a higher slot does not count as worn for
// the category menu or for is_worn_by_type().
constexpr int32_t slots_0_to_13 = 0x3fff;
// The otype of the magic chest's line: the large box's appearance number plus one.
constexpr int magic_chest_otype = 183;

// Object classes and letters such as 'u' or 'B' share the one string, each stored as a single
// char.
bool chosen(int code)
{
    return menu_state.valid_classes.find(char(code)) != std::string::npos;
}

bool priest_knows_curses() { return urole.malenum == PM_PRIEST; }

// The unknown case is tested first, so the client is not told a blessing or curse the hero has yet
// to learn.
zd_bucstatus buc_of(const obj *o)
{
    if (!o->bknown)
        return B_UNKNOWN;
    return o->blessed ? B_BLESSED : o->cursed ? B_CURSED : B_UNCURSED;
}

void examine_in_timed_action(obj *o)
{
    if (!program_state.in_zero_time_command)
        examine_object(o);
}

// Position in the player's class order. A class missing from it gets inv_order_length, which sorts
// it after the listed ones and is how in_inv_order() recognises it.
int class_rank(char oclass)
{
    const char *at = static_cast<const char *>(std::memchr(flags.inv_order, oclass, inv_order_length));
    return at ? int(at - flags.inv_order) : inv_order_length;
}

bool in_inv_order(char oclass) { return class_rank(oclass) < inv_order_length; }

// Blessed, uncursed, cursed, then unknown.
int buc_rank(const obj *o)
{
    if (!o->bknown)
        return 3;
    return o->blessed ? 0 : o->cursed ? 2 : 1;
}

// Ordering for std::stable_sort: each key decides only when the earlier ones tie, and two objects
// equal in every key give false both ways, as the sort requires.
bool obj_compare(const obj *a, const obj *b)
{
    if (a->oclass != b->oclass)
        return class_rank(a->oclass) < class_rank(b->oclass);
    if (int c = std::strcmp(cxname2(a), cxname2(b)))
        return c < 0;
    if (a->known != b->known)
        return a->known;
    // Both known flags are equal by now. Enchantments are compared only when known, the higher
    // first, so the order of two unidentified items does not betray which is better.
    if (a->known && a->spe != b->spe)
        return a->spe > b->spe;
    if (buc_rank(a) != buc_rank(b))
        return buc_rank(a) < buc_rank(b);
    // Being proof counts only once the hero knows it, for the same reason.
    const bool a_proof = a->rknown && a->oerodeproof, b_proof = b->rknown && b->oerodeproof;
    if (a_proof != b_proof)
        return a_proof;
    // The worse of the two kinds of erosion decides: levels 1 and 3 rank as 3, behind an item with
    // 2 and 2.
    const unsigned a_eroded = std::max(a->oeroded, a->oeroded2);
    const unsigned b_eroded = std::max(b->oeroded, b->oeroded2);
    if (a_eroded != b_eroded)
        return a_eroded < b_eroded;
    return a->greased > b->greased;
}

// Compares the class alone. The sort is stable, so objects of one class keep the order they have
// in the chain.
bool invo_obj_compare(const obj *a, const obj *b)
{
    return class_rank(a->oclass) < class_rank(b->oclass);
}

struct menu_entries {
    zd_objlist list;
    std::vector<obj *> by_id;  // index = identifier; null for headings and the chest
};

// Follows nexthere for a square and nobj for other chains. With QO_SORT, an object whose class is
// not in inv_order is left out even if the filter allows it.
std::vector<obj *> qualifying(obj *chain, int qflags, object_filter allow)
{
    std::vector<obj *> found;
    const bool square = qflags & QO_SQUARE;
    for (obj *o = chain; o; o = square ? o->nexthere : o->nobj)
        if (allow(o) && (!(qflags & QO_SORT) || in_inv_order(o->oclass)))
            found.push_back(o);
    if (qflags & QO_SORT)
        std::stable_sort(found.begin(), found.end(),
                         (qflags & QO_LETTERS) ? invo_obj_compare : obj_compare);
    return found;
}

// Fills the menu; false when a felt cockatrice corpse ended the query.
bool build_entries(menu_entries &m, const std::vector<obj *> &objs, int qflags)
{
    init_objmenulist(&m.list);
    m.by_id.assign(1, nullptr);
    // Index 0 is a placeholder for the identifier that headings carry, so lines that can be picked
    // start at 1.
    if (qflags & QO_MAGIC_CHEST) {
        if (qflags & QO_SORT)
            add_objitem(&m.list, MI_HEADING, 0, "Furniture", nullptr, false);
        add_objitem(&m.list, MI_NORMAL, 1, "a magic chest", &zeroobj, false);
        // The chest takes identifier 1 and is stored as &zeroobj, which lets query_objlist()
        // return it like an ordinary pick.
        m.by_id.push_back(&zeroobj);
    }
    char last_class = 0;
    for (obj *o : objs) {
        if ((qflags & QO_FEEL_COCKATRICE) && will_feel_cockatrice(o, false)) {
            // The list is freed here, so a caller that gets false must not free it again.
            // look_here() then takes over and the query ends with no picks.
            dealloc_objmenulist(&m.list);
            look_here(0, false, false, false);
            return false;
        }
        // One heading per class relies on the objects being sorted by class, hence the test for
        // QO_SORT.
        if ((qflags & QO_SORT) && o->oclass != last_class) {
            last_class = o->oclass;
            add_objitem(&m.list, MI_HEADING, 0, let_to_name(o->oclass, false), nullptr, false);
        }
        // Examining comes before doname(), so that the caption can show what it revealed.
        examine_in_timed_action(o);
        // The identifier is the index the object is about to get in by_id; adding the line and
        // pushing the object have to stay paired.
        const int id = int(m.by_id.size());
        add_objitem(&m.list, MI_NORMAL, id, doname(o), o, qflags & QO_LETTERS);
        m.by_id.push_back(o);
    }
    return true;
}

}  // namespace

// Code 0 empties the choice instead of adding to it. Codes beyond the twentieth are silently
// dropped.
void add_valid_menu_class(int code)
{
    if (code == 0)
        menu_state.valid_classes.clear();
    else if (menu_state.valid_classes.size() < max_valid_classes)
        menu_state.valid_classes += char(code);
}

bool allow_all(const obj *) { return true; }

bool all_but_uchain(const obj *otmp) { return otmp != u.utracked[tos_chain]; }

// One matching choice is enough, so choices add up: armor together with 'B' allows all armor and
// also each blessed item of another class. Coins are kept out of the B, C, U and X groups.
bool allow_category(const obj *otmp)
{
    if ((chosen('u') && otmp->unpaid) || chosen(otmp->oclass))
        return true;
    // A priest sees blessings and curses without bknown, so for a priest nothing falls under 'X'.
    const bool known = otmp->bknown || priest_knows_curses();
    if (otmp->oclass != OCLASS_COIN && known) {
        if (chosen('B') && otmp->blessed)
            return true;
        if (chosen('C') && otmp->cursed)
            return true;
        if (chosen('U') && !otmp->blessed && !otmp->cursed)
            return true;
    }
    if (chosen('X') && !known && otmp->oclass != OCLASS_COIN)
        return true;
    return chosen('I') && not_fully_identified_core(otmp, true);
}

bool is_worn_by_type(const obj *otmp)
{
    return (otmp->owornmask & slots_0_to_13) && chosen(otmp->oclass);
}

// Relies on the container types being numbered in one unbroken run from the large box to the bag
// of tricks.
bool is_container_type(int otyp) { return otyp >= LARGE_BOX && otyp <= BAG_OF_TRICKS; }

bool Is_container_func(const obj *otmp) { return is_container_type(otmp->otyp); }

void add_objitem(zd_objlist *list, zd_menuitem_role role, int id, const char *caption,
                 obj *otmp, bool use_invlet)
{
    if (list->icount >= list->size && !expand_objmenulist(list))
        panic("Out of memory");
    zd_objitem &item = list->items[list->icount++];
    // Cleared first, because headings and the magic chest return early and leave several fields
    // unset.
    item = zd_objitem{};
    item.id = id;
    item.role = role;
    std::snprintf(item.caption, sizeof item.caption, "%s", caption);
    // Stays at -1 unless the conditions further down let the hero know the weight.
    item.weight = -1;
    if (role == MI_NORMAL && otmp == &zeroobj) {
        item.count = 1;
        item.otype = magic_chest_otype;
        item.buc = B_BLESSED;
        return;
    }
    item.otype = item.oclass = -1;
    if (!otmp)
        return;
    item.group_accel = def_oc_syms[otmp->oclass];
    if (role != MI_NORMAL)
        return;
    item.count = otmp->quan;
    item.accel = use_invlet ? otmp->invlet : 0;
    item.otype = obfuscate_object(otmp->otyp + 1);
    item.oclass = otmp->oclass;
    // The swap weapon slot alone does not mark an item as in use; it does so only while fighting
    // with two weapons. A lit item is marked too, worn or not.
    item.worn = (otmp->owornmask & (all_slots_mask & ~slot_bit(os_swapwep))) ||
                ((otmp->owornmask & slot_bit(os_swapwep)) && u.twoweap) || otmp->lamplit;
    // Looks one container deep: an item in a carried sack counts as carried, but one in a box
    // inside that sack does not.
    const bool carried = otmp->where == OBJ_INVENT ||
                         (otmp->where == OBJ_CONTAINED && otmp->ocontainer->where == OBJ_INVENT);
    if (carried || otmp->invlet || objects[otmp->otyp].oc_name_known)
        item.weight = int(otmp->owt);
    item.buc = buc_of(otmp);
}

// Returns the number of picks appended to *picks. With no candidates the result is 0, or -1 under
// QO_SIGNAL_NONE; an escaped menu gives 0, or -2 under QO_SIGNAL_ESCAPE.
int query_objlist(const char *prompt, obj *chain, int qflags, std::vector<object_pick> *picks,
                  int how, object_filter allow)
{
    const std::vector<obj *> objs = qualifying(chain, qflags, allow);
    const bool square = qflags & QO_SQUARE;
    int n = (qflags & QO_MAGIC_CHEST) ? 1 : 0;
    obj *last = nullptr;
    for (obj *o = chain; o; o = square ? o->nexthere : o->nobj)
        if (allow(o)) {
            n++;
            last = o;
        }
    if (n == 0)
        return (qflags & QO_SIGNAL_NONE) ? -1 : 0;
    // A single candidate is taken as a whole stack. If no object was allowed, the one candidate is
    // the magic chest, with a count of 1.
    if (n == 1 && (qflags & QO_AUTOSELECT)) {
        obj *only = last ? last : &zeroobj;
        picks->push_back({only, last ? last->quan : 1});
        return 1;
    }
    menu_entries m;
    if (!build_entries(m, objs, qflags))
        return 0;
    // Only the placeholder is there: sorting left out every object the filter had allowed, so
    // there is nothing to show.
    if (m.by_id.size() == 1) {
        dealloc_objmenulist(&m.list);
        return 0;
    }
    const zd_objresult *results = nullptr;
    const int chosen_count = display_objects(&m.list, prompt, how, PLHINT_INVENTORY, &results);
    if (chosen_count < 0)
        return (qflags & QO_SIGNAL_ESCAPE) ? -2 : 0;
    int picked = 0;
    for (int i = 0; i < chosen_count; i++) {
        const zd_objresult &r = results[i];
        // Headings and identifiers outside the table are skipped before the table is used.
        if (r.id < 1 || size_t(r.id) >= m.by_id.size() || !m.by_id[size_t(r.id)])
            continue;
        obj *o = m.by_id[size_t(r.id)];
        const int32_t whole = o == &zeroobj ? 1 : o->quan;
        // -1 means no count was typed; any other count below 1 picks nothing, so that it
        // never reaches a split.
        if (r.count != -1 && r.count < 1)
            continue;
        // A typed count is capped at the stack: of 5 items, 3 gives 3, while 9 or -1 gives all 5.
        picks->push_back({o, (r.count == -1 || r.count > whole) ? whole : int32_t(r.count)});
        picked++;
    }
    return picked;
}

const char *safe_qbuf(const char *prompt, unsigned pad, const char *plan_a, const char *plan_b,
                      const char *last_resort)
{
    // Signed arithmetic lets room go negative for a long prompt, and then even an empty text fails
    // the tests. With a prompt of 20 and a pad of 10, room is 39, so up to 38 characters fit.
    const long room = 69L - long(pad) - long(std::strlen(prompt));
    if (long(std::strlen(plan_a)) < room)
        return plan_a;
    if (long(std::strlen(plan_b)) < room)
        return plan_b;
    if (long(std::strlen(last_resort)) < room)
        return last_resort;
    impossible("safe_qbuf: last_resort too large at %u characters.",
               unsigned(std::strlen(last_resort)));
    return "";
}

// ---- The category menu

namespace {

struct category_counts {
    std::vector<char> classes;  // in inv_order
    bool unpaid = false;
    int buc_groups = 0;
};

bool is_counted(const obj *o, int qflags)
{
    return !(qflags & QC_WORN) || (o->owornmask & slots_0_to_13);
}

category_counts count_categories(obj *chain, int qflags)
{
    category_counts c;
    const bool square = qflags & QC_SQUARE;
    // Walking inv_order gives the classes in display order, and stopping at the first match lists
    // a class once however many objects it has.
    for (char oclass : flags.inv_order) {
        if (!oclass)
            continue;
        for (obj *o = chain; o; o = square ? o->nexthere : o->nobj)
            if (o->oclass == oclass && is_counted(o, qflags)) {
                c.classes.push_back(oclass);
                break;
            }
    }
    c.unpaid = (qflags & QC_UNPAID) && count_unpaid(chain);
    // Unidentified items are not among these groups, so they alone do not make query_category()
    // show a menu.
    for (int bit : {QC_BLESSED, QC_CURSED, QC_UNCURSED, QC_UNKNOWN_BUC})
        if ((qflags & bit) && count_buc(chain, bit))
            c.buc_groups++;
    return c;
}

struct extra_category {
    int qflag;  // the flag that asks for it; 0: decided by the caller
    char code;
    const char *caption;
};
// clang-format off
//  flag              code  caption
constexpr extra_category buc_extras[] = {
    {QC_UNIDENTIFIED, 'I', "Unidentified Items"},
    {QC_BLESSED,      'B', "Items known to be Blessed"},
    {QC_CURSED,       'C', "Items known to be Cursed"},
    {QC_UNCURSED,     'U', "Items known to be Uncursed"},
    {QC_UNKNOWN_BUC,  'X', "Items of unknown B/C/U status"},
};
// clang-format on
static_assert(std::size(buc_extras) == 5);

void add_extra(zd_menulist *menu, char code, const char *caption)
{
    add_menu_item(menu, code, caption, code, false);
}

// The class entries from 'a'; false when they run past 't'.
bool add_class_entries(zd_menulist *menu, const category_counts &c, int qflags)
{
    char letter = 'a';
    if ((qflags & QC_ALL_TYPES) && c.classes.size() > 1)
        add_menu_item(menu, all_types_choice,
                      (qflags & QC_WORN) ? "All worn types" : "All types", letter++, false);
    for (char oclass : c.classes) {
        // Letters end at 't' because 'u' stands for unpaid items. With "All types" on 'a', 19
        // classes still fit.
        if (letter > 't') {
            impossible("query_category: too many categories");
            return false;
        }
        add_menu_item(menu, oclass, let_to_name(oclass, false), letter++, false);
        // Patches the entry just added, so it has to follow its add_menu_item() directly.
        menu->items[menu->icount - 1].group_accel = def_oc_syms[size_t(oclass)];
    }
    return true;
}

void add_extra_entries(zd_menulist *menu, obj *chain, const category_counts &c, int qflags)
{
    if (c.unpaid)
        add_extra(menu, 'u', "Unpaid items");
    if (qflags & QC_BILLED)
        add_extra(menu, 'x', "Unpaid items already used up");
    if (qflags & QC_CHOOSE_ALL)
        add_extra(menu, 'A',
                  (qflags & QC_WORN) ? "Auto-select every item being worn"
                                     : "Auto-select every item");
    for (const extra_category &e : buc_extras)
        if ((qflags & e.qflag) && count_buc(chain, e.qflag))
            add_extra(menu, e.code, e.caption);
}

}  // namespace

int query_category(const char *prompt, obj *chain, int qflags, std::vector<int> *picks, int how)
{
    const category_counts c = count_categories(chain, qflags);
    // With one class and nothing to tell its items apart, the class is returned unasked. Three
    // scrolls all known to be uncursed form one group and skip the menu; make one blessed and
    // there are two, so it opens.
    if (c.classes.size() == 1 && !c.unpaid && c.buc_groups < 2 && !(qflags & QC_BILLED)) {
        picks->push_back(c.classes.front());
        return 1;
    }
    zd_menulist menu;
    init_menulist(&menu);
    if (!add_class_entries(&menu, c, qflags)) {
        dealloc_menulist(&menu);
        return 0;
    }
    add_extra_entries(&menu, chain, c, qflags);
    const int *results = nullptr;
    const int n = display_menu(&menu, prompt, how, PLHINT_INVENTORY, &results);
    if (n <= 0)
        return 0;
    picks->insert(picks->end(), results, results + n);
    return n;
}

// Menus and object lists the server shows: reading their items, showing them, and the
// answers of the menus that let the player choose.
#include "json_util.h"
#include "netcmd_handlers.h"
#include "netstate.h"

#include <cstdlib>
#include <memory>

namespace {

// Shared by both item readers, which test the plain integer before casting it to the enum. Both
// ends of the range are included.
bool valid_role(int role) { return role >= MI_TEXT && role <= MI_HEADING; }

// Reads a menu item of exactly its seven members; a bad one is left cleared.
bool json_read_menuitem(json_t *data, zd_menuitem *item)
{
    const char *caption;
    int id, role, accel, group_accel, selected, level;
    *item = {};
    // The "!" rejects an object with extra members. Nothing is written to item until the unpacking
    // and the role check have both passed, so a bad item is never half filled.
    if (json_unpack(data, "{s:s,s:i,s:i,s:i,s:i,s:i,s:i!}", "caption", &caption, "id", &id,
                    "role", &role, "accel", &accel, "group_accel", &group_accel, "selected",
                    &selected, "level", &level) != 0 ||
        !valid_role(role)) {
        print_error("Bad menuitem object encountered");
        return false;
    }
    // The caption is copied into the item's own field and cut to fit, so the item does not depend
    // on the JSON once it has been read.
    copy_cut(item->caption, caption);
    item->id = id;
    item->role = static_cast<zd_menuitem_role>(role);
    item->accel = static_cast<char>(accel);
    item->group_accel = static_cast<char>(group_accel);
    item->selected = static_cast<zd_bool>(selected);
    item->level = static_cast<unsigned int>(level);
    return true;
}

// Reads an object item, an array of exactly its eleven values; a bad one is left cleared.
bool json_read_objitem(json_t *data, zd_objitem *item)
{
    const char *caption;
    int id, role, count, otype, oclass, weight, buc, accel, group_accel, worn;
    *item = {};
    // Values are matched by position, so the order of these arguments is the wire format: caption
    // first, then id, role, count and so on up to worn. An array with more or fewer values fails.
    if (json_unpack(data, "[s,i,i,i,i,i,i,i,i,i,i!]", &caption, &id, &role, &count, &otype,
                    &oclass, &weight, &buc, &accel, &group_accel, &worn) != 0 ||
        !valid_role(role) || buc < B_UNKNOWN || buc > B_DONT_CARE) {
        print_error("Bad objitem JSON object encountered");
        return false;
    }
    copy_cut(item->caption, caption);
    item->id = id;
    item->role = static_cast<zd_menuitem_role>(role);
    item->count = count;
    item->otype = otype;
    item->oclass = oclass;
    item->weight = weight;
    item->buc = static_cast<zd_bucstatus>(buc);
    item->accel = static_cast<char>(accel);
    item->group_accel = static_cast<char>(group_accel);
    item->worn = static_cast<zd_bool>(worn);
    return true;
}

// A freshly allocated list of the array's items (size equal to the count, so the release
// call frees it); false when memory runs out.
template <class List, class Item, class Reader>
bool read_list(json_t *array, List &list, Reader read_item)
{
    const size_t count = json_array_size(array);
    list = {.items = nullptr, .size = 0, .icount = 0};
    // An empty array is a success with null items and both sizes 0. It returns before calloc,
    // whose result for zero records may be null and would look like a lack of memory.
    if (count == 0)
        return true;
    list.items = static_cast<Item *>(calloc(count, sizeof(Item)));
    if (!list.items)
        return false;
    list.size = list.icount = static_cast<int>(count);
    // The reader's result is ignored on purpose of the count: a bad item stays in the list as a
    // zeroed record, so a list of three with one bad item still has icount 3 and the others keep
    // their positions.
    for (size_t i = 0; i < count; i++)
        read_item(json_array_get(array, i), &list.items[i]);
    return true;
}

// Item cannot be deduced from the arguments, so it is named here. The wrapper also has the plain
// signature that show_chooser and read_counted_list take as a function pointer.
bool read_menulist(json_t *array, zd_menulist &list)
{
    return read_list<zd_menulist, zd_menuitem>(array, list, json_read_menuitem);
}

bool read_objlist(json_t *array, zd_objlist &list)
{
    return read_list<zd_objlist, zd_objitem>(array, list, json_read_objitem);
}

// Frees a list the client only looked at, however the call showing it ended.
template <class List> struct list_owner {
    // A reference, not a copy: what gets freed is whatever items points to when the owner goes out
    // of scope. A null pointer from an empty list is fine.
    List &list;
    ~list_owner() { free(list.items); }
};

// Turns an empty title into null for the client. title itself must not be null.
const char *title_or_none(const char *title) { return title[0] ? title : nullptr; }

// Where a menu's continuation stores the answer; none for a menu shown from a display list.
json_unique *answer_place(json_unique &answer, int display_only)
{
    return display_only ? nullptr : &answer;
}

// The client calls this with the chosen ids, and arg is the pointer that answer_place gave. A null
// arg means a menu from a display list, whose choice is dropped.
void cmd_display_menu_inner(const int *results, int nresults, void *arg)
{
    auto *answer = static_cast<json_unique *>(arg);
    if (!answer)
        return;
    json_t *ids = json_array();
    for (int i = 0; i < nresults; i++)
        json_array_append_new(ids, json_integer(results[i]));
    // A count of -1 gives an empty list and howclosed 1, while 0 gives an empty list with
    // howclosed 0. Ids 5 and 7 give results [5,7] and howclosed 0. "o" takes over ids, and reset
    // releases an answer stored earlier.
    answer->reset(json_pack("{s:o,s:i}", "results", ids, "howclosed", nresults == -1 ? 1 : 0));
}

// Works like the menu's continuation, but each pick carries a count beside its id, and the list is
// named "pick_list".
void cmd_display_objects_inner(const zd_objresult *results, int nresults, void *arg)
{
    auto *answer = static_cast<json_unique *>(arg);
    if (!answer)
        return;
    json_t *picks = json_array();
    for (int i = 0; i < nresults; i++)
        json_array_append_new(picks, json_pack("{s:i,s:i}", "id", results[i].id, "count",
                                               results[i].count));
    answer->reset(json_pack("{s:o,s:i}", "pick_list", picks, "howclosed", nresults == -1 ? 1 : 0));
}

// A list handed over to the client, whose items must number icount; false (after the
// command's text) when they do not or memory runs out.
template <class List>
bool read_counted_list(json_t *items, int icount, List &list, bool (*read)(json_t *, List &),
                       const char *name)
{
    // The type test comes first because json_array_size gives 0 for a value that is no array,
    // which would match an icount of 0. A negative icount becomes a huge size_t and so matches no
    // array.
    if (json_is_array(items) && json_array_size(items) == static_cast<size_t>(icount) &&
        read(items, list))
        return true;
    print_errorf("Damaged items array in %s", name);
    return false;
}

// A menu or object list to choose from: read, shown through show, freed, and the answer
// its continuation stored returned.
template <class List, class Show>
json_t *show_chooser(json_t *params, int display_only, const char *name,
                     bool (*read)(json_t *, List &), Show show)
{
    json_t *items;
    int how, plhint;
    const char *title;
    if (json_unpack(params, "{s:o,s:i,s:s,s:i!}", "items", &items, "how", &how, "title", &title,
                    "plhint", &plhint) != 0) {
        print_errorf("Incorrect parameter type in %s", name);
        return nullptr;
    }
    List list;
    // Without the array test, a value of another type would count as size 0 and be shown as an
    // empty menu.
    if (!json_is_array(items) || !read(items, list)) {
        print_errorf("Damaged items array in %s", name);
        return nullptr;
    }
    // From here on the list is freed on leaving the function, after the client's call is over. The
    // client may use the items during the call but must not free them.
    list_owner<List> owner{list};
    json_unique answer;
    // answer is a local of this function, so the continuation has to run before show returns; if
    // the client does not call it, the result is null.
    show(&list, title_or_none(title), how, plhint, answer_place(answer, display_only));
    return answer.release();
}

} // namespace

// Unlike the choosers, this passes the list on for good: it is not freed here after the callback
// has run.
json_t *cmd_outrip(json_t *params, int)
{
    json_t *items;
    int icount, tombstone, gold, year, how;
    const char *name, *killbuf;
    if (json_unpack(params, "{s:o,s:i,s:i,s:i,s:i,s:i,s:s,s:s!}", "items", &items, "icount",
                    &icount, "tombstone", &tombstone, "gold", &gold, "year", &year, "how", &how,
                    "name", &name, "killbuf", &killbuf) != 0) {
        print_error("Incorrect parameter type in cmd_outrip");
        return nullptr;
    }
    zd_menulist list;
    if (!read_counted_list(items, icount, list, read_menulist, "cmd_outrip"))
        return nullptr;
    // With no callback nobody takes the list over, so it has to be freed here.
    if (!client_procs().win_outrip) {
        free(list.items);
        return nullptr;
    }
    client_procs().win_outrip(&list, static_cast<zd_bool>(tombstone), name, gold, killbuf, how,
                              year);
    return nullptr;
}

json_t *cmd_display_menu(json_t *params, int display_only)
{
    return show_chooser<zd_menulist>(params, display_only, "cmd_display_menu", read_menulist,
                                     [](zd_menulist *list, const char *title, int how, int plhint,
                                        json_unique *answer) {
                                         // If the slot is empty, nothing is shown and no answer is
                                         // stored, so the handler returns null.
                                         if (client_procs().win_display_menu)
                                             client_procs().win_display_menu(
                                                 list, title, how, plhint, answer,
                                                 cmd_display_menu_inner);
                                     });
}

json_t *cmd_display_objects(json_t *params, int display_only)
{
    return show_chooser<zd_objlist>(params, display_only, "cmd_display_objects", read_objlist,
                                    [](zd_objlist *list, const char *title, int how, int plhint,
                                       json_unique *answer) {
                                        // The answer pointer travels through the client as an
                                        // untyped argument and comes back to
                                        // cmd_display_objects_inner, which casts it to the same
                                        // type.
                                        if (client_procs().win_display_objects)
                                            client_procs().win_display_objects(
                                                list, title, how, plhint, answer,
                                                cmd_display_objects_inner);
                                    });
}

// Takes the items and their stated count, which must agree, and returns no answer. As in
// cmd_outrip, the client takes over the list when it has the callback.
json_t *cmd_list_items(json_t *params, int)
{
    json_t *items;
    int icount, invent;
    if (json_unpack(params, "{s:o,s:i,s:i!}", "items", &items, "icount", &icount, "invent",
                    &invent) != 0) {
        print_error("Incorrect parameter type in cmd_list_items");
        return nullptr;
    }
    zd_objlist list;
    if (!read_counted_list(items, icount, list, read_objlist, "cmd_list_items"))
        return nullptr;
    // Checked after reading, so damaged items are reported even when the client has no callback;
    // the list just read is then freed here.
    if (!client_procs().win_list_items) {
        free(list.items);
        return nullptr;
    }
    client_procs().win_list_items(&list, static_cast<zd_bool>(invent));
    return nullptr;
}

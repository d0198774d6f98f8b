// Growable menus and object lists: growth, appending, and the release call that
// tells owned lists from borrowed ones.

#include "menulist.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int first_slots = 4;

// A fresh list also has size 0, but its items are null, so it counts as an empty owned list and
// may grow.
template <class List> bool is_borrowed(const List *list) { return list->size == 0 && list->items; }

// A borrowed list may not grow: its items are not ours. Running out of memory ends the
// process, as menus are small and essential.
template <class List> bool make_room(List *list)
{
    if (is_borrowed(list))
        return false;
    if (list->icount < list->size)
        return true;
    // Doubling a size above INT_MAX / 2 would overflow the int.
    if (list->size > INT_MAX / 2)
        abort();
    int slots = list->size <= 1 ? first_slots : list->size * 2;
    // On a fresh list items is null and realloc acts as malloc; slots then run 4, 8, 16. The array
    // may move, so pointers to items taken before an append must not be used after it.
    void *items = realloc(list->items, sizeof(*list->items) * static_cast<size_t>(slots));
    if (!items)
        abort();
    list->items = static_cast<decltype(list->items)>(items);
    list->size = slots;
    return true;
}

template <class List> void release(List *list)
{
    if (is_borrowed(list))
        return;
    // The list ends up as init_menulist or init_objmenulist leaves it: it can be filled again, and
    // a second release merely frees null.
    free(list->items);
    list->items = nullptr;
    list->size = 0;
    list->icount = 0;
}

template <size_t N> void copy_caption(char (&dest)[N], const char *caption)
{
    // The search stops at N - 1 characters, which leaves a place for the NUL and means a longer
    // caption is cut rather than overrunning dest.
    size_t len = strnlen(caption, N - 1);
    memcpy(dest, caption, len);
    dest[len] = '\0';
}

} // namespace

void init_menulist(zd_menulist *ml) { *ml = zd_menulist{.items = nullptr, .size = 0, .icount = 0}; }

void init_objmenulist(zd_objlist *ml)
{
    *ml = zd_objlist{.items = nullptr, .size = 0, .icount = 0};
}

bool expand_menulist(zd_menulist *ml) { return make_room(ml); }

bool expand_objmenulist(zd_objlist *ml) { return make_room(ml); }

void set_menuitem(zd_menuitem *item, int id, zd_menuitem_role role, const char *caption, char accel,
                  zd_bool selected)
{
    item->id = id;
    item->role = role;
    item->level = 0;
    copy_caption(item->caption, caption);
    item->accel = accel;
    item->group_accel = 0;
    item->selected = selected;
}

void add_menu_item(zd_menulist *ml, int id, const char *caption, char accel, zd_bool selected)
{
    // The slot is claimed only once there is room, so a refused append leaves icount unchanged and
    // the list consistent.
    if (expand_menulist(ml))
        set_menuitem(&ml->items[ml->icount++], id, MI_NORMAL, caption, accel, selected);
}

void add_menu_txt(zd_menulist *ml, const char *caption, zd_menuitem_role role)
{
    if (expand_menulist(ml))
        set_menuitem(&ml->items[ml->icount++], 0, role, caption, 0, 0);
}

void dealloc_menulist(zd_menulist *ml) { release(ml); }

void dealloc_objmenulist(zd_objlist *ml) { release(ml); }

void null_menu_callback(const int *, int, void *) {}

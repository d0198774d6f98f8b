// The options menu and its value prompts. Values are set through curses_set_option, so an
// interface option takes effect at once; the files are rewritten when the menu is left.
#include "options_menu.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "autopickup.h"
#include "clientstate.h"
#include "common_options.h"
#include "dialog.h"
#include "getline.h"
#include "keymap_menus.h"
#include "menulist.h"
#include "option_table.h"
#include "options.h"
#include "tiles.h"

namespace {

// The key-map entry stands outside curses_options, so it borrows the first position past its end.
// option_for_id must test for this position before it walks the list, since no list entry answers
// to it.
constexpr int keymap_position = interface_option_count; // the key-map row follows the options

// Lets unique_ptr release the text from zdlib_optvalue_to_string with free() instead of delete.
struct freer {
    void operator()(char *p) const { free(p); }
};

// An option together with its index in the full list it came from. The index survives filtering by
// class and sorting, so a row id built from it finds the same option in a list fetched later. opt
// points into the list and dies with it.
struct option_ref {
    const zd_option_desc *opt;
    int position;
};

std::string value_text(const zd_option_desc *opt)
{
    // keymap_option is recognised by its address and has no value to convert, so this test has to
    // come before the conversion.
    if (opt == &keymap_option || opt->type == OPTTYPE_AUTOPICKUP_RULES)
        return "submenu";
    // A null result becomes empty text, which option_row shows as "[]".
    const std::unique_ptr<char, freer> text(zdlib_optvalue_to_string(opt));
    return text ? text.get() : "";
}

const char *help_text(const zd_option_desc *opt) { return opt->helptxt ? opt->helptxt : ""; }

// Keeps at most width bytes. A negative width counts as 0: without the clamp, a 15-column screen
// would pass 15 - 21 = -6, which turns into a huge size_t and cuts nothing.
std::string cut(const char *text, int width)
{
    return std::string(text, strnlen(text, static_cast<size_t>(std::max(width, 0))));
}

// The options of one class sorted by group and name, under a row per group, indented, and
// closed by an empty row.
void add_option_class(zd_menulist *menu, const std::vector<option_ref> &opts, int list,
                      bool selectable)
{
    std::vector<option_ref> sorted = opts;
    // Equal groups must end up next to each other, because the loop below starts a new heading
    // whenever the group name changes.
    std::sort(sorted.begin(), sorted.end(), [](const option_ref &a, const option_ref &b) {
        const int by_group = strcmp(a.opt->group, b.opt->group);
        return by_group ? by_group < 0 : strcmp(a.opt->name, b.opt->name) < 0;
    });
    const char *group = nullptr;
    for (const option_ref &ref : sorted) {
        // The null group makes the first option open a heading too. Names are compared by content,
        // as equal groups need not share one string.
        if (!group || strcmp(group, ref.opt->group) != 0) {
            group = ref.opt->group;
            add_menu_txt(menu, group, MI_TEXT);
        }
        // The row id packs list and position: position 7 of the game options gives 3 * 1024 + 7 =
        // 3079. List numbers start at 1, so an option's id is at least 1024, which query_new_value
        // relies on.
        const std::string row = option_row(ref.opt, COLS);
        if (selectable)
            add_menu_item(menu, list * option_list_stride + ref.position, row.c_str(), 0, 0);
        else
            add_menu_txt(menu, row.c_str(), MI_TEXT);
        // Refers to the row added just above, whichever branch added it, and so has to follow
        // directly. Level 1 puts it under its group heading.
        menu->items[menu->icount - 1].level = 1;
    }
    add_menu_txt(menu, "", MI_TEXT);
}

std::vector<option_ref> options_of_class(const zd_option_desc *list, zd_optbirth birth)
{
    std::vector<option_ref> refs;
    // A null list gives no rows. i counts every entry, including those of other classes, because
    // option_for_id looks positions up in the whole list.
    for (int i = 0; list && list[i].name; i++)
        if (list[i].birth_option == birth)
            refs.push_back({&list[i], i});
    return refs;
}

void build_options_menu(zd_menulist *menu, const zd_option_desc *game, bool change_birth_opt)
{
    // Before a game all three classes can be changed. During one, the lasting birth options are
    // shown as plain text without an id, and the creation options are left out.
    if (change_birth_opt) {
        add_menu_txt(menu, "Birth options:", MI_HEADING);
        add_option_class(menu, options_of_class(game, zd_birth_lasting), OPTLIST_BIRTH, true);
        add_menu_txt(menu, "Game creation options:", MI_HEADING);
        add_option_class(menu, options_of_class(game, zd_birth_creation), OPTLIST_CREATION, true);
        add_menu_txt(menu, "Game options:", MI_HEADING);
        add_option_class(menu, options_of_class(game, zd_birth_ingame), OPTLIST_GAME, true);
    } else {
        add_menu_txt(menu, "Game options:", MI_HEADING);
        add_option_class(menu, options_of_class(game, zd_birth_ingame), OPTLIST_GAME, true);
        add_menu_txt(menu, "Birth options for this game:", MI_HEADING);
        add_option_class(menu, options_of_class(game, zd_birth_lasting), OPTLIST_BIRTH, false);
    }
    add_menu_txt(menu, "Interface options:", MI_HEADING);
    std::vector<option_ref> ui = options_of_class(curses_options, zd_birth_ingame);
    // Added before sorting, so the key-map row lands in its own group by name.
    ui.push_back({&keymap_option, keymap_position});
    add_option_class(menu, ui, OPTLIST_INTERFACE, true);
}

// A pick-one menu of rows under the help text; the chosen row's number from 1, or 0.
int choose_row(const zd_option_desc *opt, const std::vector<std::string> &rows,
               const std::vector<char> &keys)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, opt->helptxt, MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    // Ids start at 1 because 0 is this function's answer for a cancelled menu. Rows beyond the end
    // of keys get no accelerator of their own.
    for (size_t i = 0; i < rows.size(); i++)
        add_menu_item(&menu, static_cast<int>(i) + 1, rows[i].c_str(), i < keys.size() ? keys[i] : 0, 0);
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, opt->name, PICK_ONE, PLHINT_RIGHT, &chosen, curses_menu_callback);
    return chosen == MENU_CANCELLED ? 0 : chosen;
}

std::string with_set_mark(std::string caption, bool current)
{
    return current ? caption + " (set)" : caption;
}

// The tileset from a menu of the tilesets found; false keeps the current one.
bool ask_tileset(const zd_option_desc *opt, zd_optvalue *value, std::string &text)
{
    const std::vector<tileset_description> tilesets = get_tileset_descriptions();
    std::vector<std::string> rows;
    for (const tileset_description &t : tilesets)
        rows.push_back(t.desc);
    const int row = choose_row(opt, rows, {});
    if (!row)
        return false;
    // The chosen name is copied into the caller's string because value->s must still be valid
    // after the local tileset list is gone.
    text = tilesets[static_cast<size_t>(row) - 1].basename;
    value->s = text.data();
    return true;
}

// Asks for the option's new value; false when the question was cancelled.
bool ask_value(const zd_option_desc *opt, zd_optvalue *value, std::string &text)
{
    char query[512];
    switch (opt->type) {
    case OPTTYPE_BOOL: {
        // Row 1 is true and row 2 is false. A cancelled menu also leaves value->b false, so the
        // caller must go by the returned flag and not by the value.
        const int row = choose_row(opt, {with_set_mark("true", opt->value.b), with_set_mark("false", !opt->value.b)},
                                   {'t', 'f'});
        value->b = row == 1;
        return row != 0;
    }
    case OPTTYPE_INT: {
        snprintf(query, sizeof query, "New value for %s (number from %d to %d)", opt->name,
                 opt->i.min, opt->i.max);
        text = curses_getline_text(query);
        // Text that is no number or is out of range ends like a cancelled prompt: the option keeps
        // its value and no rejection notice appears.
        return parse_option_number(text, opt->i.min, opt->i.max, &value->i);
    }
    case OPTTYPE_ENUM: {
        std::vector<std::string> rows;
        // A choice's id need not equal its index, so the current value is matched by id, while the
        // chosen row is turned back into an index by subtracting 1.
        for (int i = 0; i < opt->e.numchoices; i++)
            rows.push_back(with_set_mark(opt->e.choices[i].caption, opt->e.choices[i].id == opt->value.e));
        const int row = choose_row(opt, rows, {});
        if (row)
            value->e = opt->e.choices[row - 1].id;
        return row != 0;
    }
    case OPTTYPE_STRING:
        if (!strcmp(opt->name, "tileset"))
            return ask_tileset(opt, value, text);
        snprintf(query, sizeof query, "New value for %s (text)", opt->name);
        text = curses_getline_text(query);
        // Cancelling is signalled by special texts. Empty text is not one of them and is passed on
        // as a value.
        if (text == getline_cancel_text || text == getline_server_cancel_text)
            return false;
        value->s = text.data();
        return true;
    default:
        return false;
    }
}

// The option behind a row id, from the interface list or a fresh game list (kept in game).
const zd_option_desc *option_for_id(int id, zd_option_desc *game)
{
    // Undoes the packing of add_option_class: 3079 / 1024 = 3 is the game list, and 3079 % 1024 =
    // 7 is the position.
    const int list = id / option_list_stride, pos = id % option_list_stride;
    const zd_option_desc *opts = list == OPTLIST_INTERFACE ? curses_options : game;
    if (list == OPTLIST_INTERFACE && pos == keymap_position)
        return &keymap_option;
    // Walking to the position instead of indexing keeps a position past the end from reading
    // beyond the list; it yields null.
    for (int i = 0; opts && opts[i].name; i++)
        if (i == pos)
            return &opts[i];
    return nullptr;
}

// These options alter how the whole menu is laid out, so refreshing the one changed row would not
// be enough.
bool menu_shape_option(const char *name) { return !strcmp(name, "optstyle") || !strcmp(name, "menupaging"); }

// The selection hook: true closes the menu to be built again, false keeps it open.
bool query_new_value(win_menu *menu, int index)
{
    zd_menuitem &row = menu->items[index];
    // Ids below the stride belong to no option, so the menu just stays open.
    if (row.id < option_list_stride)
        return false;
    zd_option_desc *game = curses_get_zd_opts();
    const zd_option_desc *opt = option_for_id(row.id, game);
    const bool interface = row.id / option_list_stride == OPTLIST_INTERFACE;
    bool changed = false, keep_open = false;
    zd_optvalue value{};
    std::string text;
    // opt may point into the game list released below, so the name is copied for use after that.
    const std::string name = opt ? opt->name : "";
    // Taken before the value is set, to tell afterwards whether frames were switched on or off.
    const bool frameless = settings.whichframes == FRAME_NONE;
    if (opt == &keymap_option) {
        show_keymap_menu(false);
    } else if (opt && opt->type == OPTTYPE_AUTOPICKUP_RULES) {
        show_autopickup_menu(opt);
    } else if (opt && ask_value(opt, &value, text)) {
        // value.s may point into text, so text has to live until this call returns.
        if (!curses_set_option(name.c_str(), value)) {
            const std::string notice = "new value for " + name + " rejected";
            curses_msgwin(notice.c_str(), krc_notification);
        } else {
            changed = true;
        }
    }
    curses_free_zd_opts(game);
    if (changed) {
        // The list fetched earlier holds the old value, so the row is rebuilt from a new one.
        game = curses_get_zd_opts();
        if ((opt = option_for_id(row.id, interface ? curses_options : game)))
            set_menuitem(&row, row.id, MI_NORMAL, option_row(opt, COLS).c_str(), row.accel, 0);
        row.level = 1;
        curses_free_zd_opts(game);
        // The menu stays open just for an interface option changed during a game, if neither
        // layout nor framing changed. Going from FRAME_ALL to FRAME_MENUS keeps it; going to
        // FRAME_NONE rebuilds it. Submenus, cancelled prompts and refused values rebuild it as
        // well.
        keep_open = interface && game_is_running && !menu_shape_option(name.c_str()) &&
                    frameless == (settings.whichframes == FRAME_NONE);
    }
    return !keep_open;
}

} // namespace

std::string option_row(const zd_option_desc *opt, int cols)
{
    const std::string value = std::string("[").append(value_text(opt)).append("]");
    switch (settings.optstyle) {
    case OPTSTYLE_NAME:
        // Leaves 21 columns for the tab and the value: on 80 columns the name is cut to 59 bytes.
        return cut(opt->name, cols - 21) + "\t" + value;
    case OPTSTYLE_FULL:
        return std::string(opt->name) + "\t" + value + "\t" + help_text(opt);
    default:
        // A help text of fewer than two bytes counts as missing, and the name takes its place.
        return std::string(strlen(help_text(opt)) >= 2 ? opt->helptxt : opt->name) + "\t" + value;
    }
}

bool parse_option_number(const std::string &text, int min, int max, int *value)
{
    if (text.empty() || text == getline_cancel_text || text == getline_server_cancel_text)
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would make
    // a good number fail.
    errno = 0;
    char *end = nullptr;
    // The wide type allows the range check before narrowing: 3000000000 is compared with max as it
    // is and not wrapped to a negative int. Base 0 reads "0x1F" as 31 and "010" as 8.
    const long long number = strtoll(text.c_str(), &end, 0);
    // Refuses overflow, text without digits and anything left after the number, such as "12x".
    if (errno || end == text.c_str() || *end || number < min || number > max)
        return false;
    *value = static_cast<int>(number);
    return true;
}

void display_options(bool change_birth_opt)
{
    // Each turn rebuilds the menu from current values. A row for which query_new_value returned
    // true ends the turn, and cancelling ends the loop.
    for (;;) {
        zd_option_desc *game = curses_get_zd_opts();
        zd_menulist menu;
        init_menulist(&menu);
        build_options_menu(&menu, game, change_birth_opt);
        curses_free_zd_opts(game);
        int chosen = MENU_CANCELLED;
        curses_display_menu_core(&menu, "Set what options?", PICK_ONE, &chosen,
                                 curses_menu_callback, 0, 0, -1, -1, false, query_new_value, true);
        if (chosen == MENU_CANCELLED)
            break;
    }
    write_ui_config();
    // zd_options holds the game options while no game runs, so during a play call just the
    // interface file is written.
    if (!game_is_running)
        write_zd_config();
}

void print_options()
{
    zd_menulist menu;
    init_menulist(&menu);
    zd_option_desc *game = curses_get_zd_opts();
    const struct {
        const char *heading;
        const zd_option_desc *list;
        zd_optbirth birth;
    } sections[] = {{"Birth options:", game, zd_birth_lasting},
                    {"Game creation options:", game, zd_birth_creation},
                    {"Game options:", game, zd_birth_ingame},
                    {"Interface options:", curses_options, zd_birth_ingame}};
    for (size_t s = 0; s < std::size(sections); s++) {
        if (s)
            add_menu_txt(&menu, "", MI_TEXT);
        add_menu_txt(&menu, sections[s].heading, MI_HEADING);
        std::vector<option_ref> opts = options_of_class(sections[s].list, sections[s].birth);
        // The key-map entry is in no list, so it is added by hand to the interface section.
        if (sections[s].list == curses_options)
            opts.push_back({&keymap_option, keymap_position});
        // A help text too long for the screen goes on in the rows below.
        for (const option_ref &ref : opts)
            add_menu_txt(&menu, (std::string(ref.opt->name) + "\t" + help_text(ref.opt)).c_str(),
                         MI_TEXT);
    }
    curses_free_zd_opts(game);
    curses_display_menu(&menu, "Available options:", PICK_NONE, PLHINT_ANYWHERE, nullptr,
                        null_menu_callback);
}

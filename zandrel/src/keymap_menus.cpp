// The key-map menus: the "Keymap" menu, the command lists with their keys, the settings of
// one command and the dialog-from-lines that the reset and mass rebinds use. The effects of
// the mass rebinds are keymap_rebind.cpp.
#include "keymap_menus.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "dialog.h"
#include "keymap.h"
#include "keymap_file.h"
#include "menu.h"
#include "menulist.h"
#include "options.h"
#include "scrivet.h"

namespace {

constexpr size_t max_key_list = 24;
constexpr char key_list_cut[] = " ...";

enum class command_selection { ui, direction, game, debug };

bool is_client(const zd_cmd_desc &cmd) { return cmd.flags & cmdf_client; }
bool is_direction(const zd_cmd_desc &cmd)
{
    return is_client(cmd) && (cmd.flags & cmdf_client_dirs);
}

// Decides whether a command belongs to one of the lists. The client's up and down commands count
// as neither ui nor direction, so they land in the game list among the engine's commands. Internal
// commands are in no list.
bool selected(const zd_cmd_desc &cmd, command_selection which)
{
    if (cmd.flags & CMDF_INTERNAL)
        return false;
    const unsigned code = cmd.flags & cmdf_code_mask;
    const bool ui = is_client(cmd) && !is_direction(cmd);
    const bool direction = is_direction(cmd) && code != DIR_UP && code != DIR_DOWN;
    switch (which) {
    case command_selection::ui:
        return ui;
    case command_selection::direction:
        return direction;
    case command_selection::game:
        return !(cmd.flags & CMDF_DEBUG) && !ui && !direction;
    case command_selection::debug:
        return cmd.flags & CMDF_DEBUG;
    }
    return false;
}

struct listed_command {
    const zd_cmd_desc *cmd;
    int id; // 0 in a read-only list
};

// The client's commands (ids -1 - row) then the engine's (ids 1 + index) of one selection,
// sorted by name when by_name.
std::vector<listed_command> command_rows(command_selection which, bool by_name, bool readonly)
{
    // The sign of an id tells the two lists apart and leaves 0 free for rows that cannot be
    // chosen: the first client command is -1, the last of the 38 is -38, and the first engine
    // command is 1. command_of_id reverses this numbering, so the two must change together.
    std::vector<listed_command> rows;
    const std::span<zd_cmd_desc> client = builtin_commands(), engine = engine_commands();
    for (size_t i = 0; i < client.size(); i++)
        if (selected(client[i], which))
            rows.push_back({&client[i], readonly ? 0 : -1 - static_cast<int>(i)});
    for (size_t i = 0; i < engine.size(); i++)
        if (selected(engine[i], which))
            rows.push_back({&engine[i], readonly ? 0 : 1 + static_cast<int>(i)});
    // The stable sort keeps a client command ahead of an engine command of the same name. Without
    // sorting, the rows stay in the order of the lists.
    if (by_name)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const listed_command &a, const listed_command &b) {
                             return strcmp(a.cmd->name, b.cmd->name) < 0;
                         });
    return rows;
}

void add_command_rows(zd_menulist *menu, command_selection which, bool by_name, bool readonly)
{
    for (const listed_command &row : command_rows(which, by_name, readonly)) {
        char caption[256];
        // The # marks an extended command, and the tabs match the columns of the headings. The
        // precisions hold the caption to 92 characters at most, well inside the buffer.
        snprintf(caption, sizeof caption, "%s%.15s\t%.51s\t%.23s",
                 row.cmd->flags & CMDF_EXT ? "#" : "", row.cmd->name, row.cmd->desc,
                 command_key_list(row.cmd).c_str());
        if (row.id)
            add_menu_item(menu, row.id, caption, 0, false);
        else
            add_menu_txt(menu, caption, MI_TEXT);
    }
}

void add_heading(zd_menulist *menu, const char *text) { add_menu_txt(menu, text, MI_HEADING); }

void build_all_commands(zd_menulist *menu, bool readonly)
{
    add_heading(menu, "");
    add_heading(menu, "UI Command\tDescription\tKey");
    add_command_rows(menu, command_selection::ui, true, readonly);
    add_heading(menu, "");
    add_heading(menu, "Game Command\tDescription\tKey");
    add_command_rows(menu, command_selection::game, true, readonly);
    add_heading(menu, "");
    // Left unsorted so that the directions keep the order of the client's list instead of being
    // scattered by name.
    add_command_rows(menu, command_selection::direction, false, readonly);
    add_heading(menu, "");
    add_heading(menu, "Debug Command\tDescription\tKey");
    add_command_rows(menu, command_selection::debug, true, readonly);
}

void build_one_list(zd_menulist *menu, command_selection which)
{
    add_heading(menu, "Command\tDescription\tKey");
    add_command_rows(menu, which, true, false);
    // Direction commands have no submenu of their own, so they are appended to the game commands
    // here.
    if (which == command_selection::game) {
        add_heading(menu, "");
        add_command_rows(menu, command_selection::direction, false, false);
    }
}

// Declared early because the calls form a circle: binding_menu_loop installs this hook, and the
// hook can open a submenu that runs binding_menu_loop again.
bool set_command_keys(win_menu *menu, int index);

// Shows a binding menu over the whole screen again after every choice, until it is cancelled.
template <typename Build> void binding_menu_loop(const char *title, Build build)
{
    for (;;) {
        // The menu is built afresh on each turn because the hook may just have changed bindings or
        // flags that the captions show.
        zd_menulist menu;
        init_menulist(&menu);
        build(&menu);
        // The hook does the work of a choice, so this value serves only to tell a cancelled menu
        // from a used one.
        int chosen = MENU_CANCELLED;
        curses_display_menu_core(&menu, title, PICK_ONE, &chosen, curses_menu_callback, 0, 0,
                                 COLS, LINES, false, set_command_keys, true);
        if (chosen == MENU_CANCELLED)
            return;
    }
}

void command_list_menu(keymap_action which)
{
    switch (which) {
    case KEYMAP_ACTION_ALL_SUBMENU:
        binding_menu_loop("Rebind keys: All commands",
                          [](zd_menulist *m) { build_all_commands(m, false); });
        break;
    case KEYMAP_ACTION_UI_SUBMENU:
        binding_menu_loop("Rebind keys: UI commands",
                          [](zd_menulist *m) { build_one_list(m, command_selection::ui); });
        break;
    case KEYMAP_ACTION_GAME_SUBMENU:
        binding_menu_loop("Rebind keys: Game commands",
                          [](zd_menulist *m) { build_one_list(m, command_selection::game); });
        break;
    // The hook passes only the four submenu ids, so this case is the debug list.
    default:
        binding_menu_loop("Rebind keys: Debug commands",
                          [](zd_menulist *m) { build_one_list(m, command_selection::debug); });
        break;
    }
}

void reset_dialog()
{
    static const char *const lines[] = {":",
                                        "#Warning: All key bindings will be restored",
                                        "#         to their default settings!",
                                        ":",
                                        "[r]Reset all keybindings",
                                        "[c]Cancel",
                                        nullptr};
    // Anything but r, be it the Cancel row or leaving the menu, keeps the bindings.
    if (simple_dialog("Reset all key bindings", lines) == 'r')
        reset_keymap();
}

// The command a row id of the binding menus stands for, or null.
zd_cmd_desc *command_of_id(int id)
{
    // Undoes the numbering of command_rows: -1 gives client[0] and 1 gives engine[0]. The size
    // checks turn 0 and ids beyond either list into null, so a menu action such as -9999 never
    // indexes the client's 38 commands.
    const std::span<zd_cmd_desc> client = builtin_commands(), engine = engine_commands();
    if (id < 0 && -id <= static_cast<int>(client.size()))
        return &client[static_cast<size_t>(-id - 1)];
    if (id > 0 && id <= static_cast<int>(engine.size()))
        return &engine[static_cast<size_t>(id - 1)];
    return nullptr;
}

// The selection hook of every binding menu: runs what the row stands for.
bool set_command_keys(win_menu *menu, int index)
{
    const int id = menu->items[index].id;
    // The menu actions are negative like the client's command ids, but lie far below them, at
    // -9990 and lower. They are matched first, and what remains is looked up as a command.
    switch (id) {
    case KEYMAP_ACTION_BEGIN:
    case KEYMAP_ACTION_RESET_ALL:
        reset_dialog();
        break;
    case KEYMAP_ACTION_MASSREBIND_VI:
    case KEYMAP_ACTION_MASSREBIND_DIGITS:
    case KEYMAP_ACTION_MASSREBIND_MODIF:
    case KEYMAP_ACTION_MASSREBIND_AXWD:
    case KEYMAP_ACTION_MASSREBIND_DVORAK:
        mass_rebind_dialog(static_cast<keymap_action>(id));
        break;
    case KEYMAP_ACTION_ALL_SUBMENU:
    case KEYMAP_ACTION_DEBUG_SUBMENU:
    case KEYMAP_ACTION_UI_SUBMENU:
    case KEYMAP_ACTION_GAME_SUBMENU:
        command_list_menu(static_cast<keymap_action>(id));
        break;
    default:
        if (zd_cmd_desc *cmd = command_of_id(id))
            command_settings_menu(cmd);
        break;
    }
    return true;
}

void build_keymap_menu(zd_menulist *menu)
{
    // The ids of these rows are cases of the switch in set_command_keys. A new row needs a case
    // there too, or choosing it falls through to command_of_id, finds no command and does nothing.
    add_menu_item(menu, KEYMAP_ACTION_MASSREBIND_AXWD, "Mass rebind: axwd/qecz movement", 0, false);
    add_menu_item(menu, KEYMAP_ACTION_MASSREBIND_VI, "Mass rebind: hjklyubn movement", 0, false);
    add_menu_item(menu, KEYMAP_ACTION_MASSREBIND_DIGITS, "Mass rebind: digits and direction keys",
                  0, false);
    add_menu_item(menu, KEYMAP_ACTION_MASSREBIND_MODIF, "Mass rebind: Ctrl- and Shift-direction",
                  0, false);
    add_menu_item(menu, KEYMAP_ACTION_MASSREBIND_DVORAK,
                  "Mass rebind: Dvorak (uydx/pfkb movement)", 0, false);
    add_heading(menu, "");
    add_menu_item(menu, KEYMAP_ACTION_UI_SUBMENU, "Rebind UI commands", 0, false);
    add_menu_item(menu, KEYMAP_ACTION_GAME_SUBMENU, "Rebind game commands", 0, false);
    add_menu_item(menu, KEYMAP_ACTION_DEBUG_SUBMENU, "Rebind debug commands", 0, false);
    add_menu_item(menu, KEYMAP_ACTION_ALL_SUBMENU, "Rebind all commands", 0, false);
    add_heading(menu, "");
    add_menu_item(menu, KEYMAP_ACTION_RESET_ALL, "Reset all key bindings to built-in defaults", '!',
                  false);
}

void add_new_key(zd_cmd_desc *cmd)
{
    char text[128];
    snprintf(text, sizeof text, "Press the key you want to use for \"%s\"", cmd->name);
    const int key = curses_msgwin(text, krc_keybinding);
    // Escape backs out and so cannot be bound from here. The range test guards the array index
    // below, since the client's own key numbers lie above the map.
    if (key == KEY_ESCAPE || key < 0 || key > max_bindable_key)
        return;
    // A key silenced with "(nothing)" holds a command as well, so it is asked about like any
    // other. Every answer but y leaves the old binding.
    if (const zd_cmd_desc *current = keymap[key]) {
        snprintf(text, sizeof text, "That key is already in use by \"%s\"! Replace?",
                 current->name);
        if (curses_yn_function_internal(text, "yn", 'n') != 'y')
            return;
    }
    keymap[key] = cmd;
}

} // namespace

std::string command_key_list(const zd_cmd_desc *cmd)
{
    std::string list;
    std::vector<size_t> name_ends; // where each name in the list ends
    for (int key = 1; key <= max_bindable_key; key++) {
        // With alt_is_esc set, the keys from 0x1000 to 0x10ff are left out of the list; their
        // bindings stay in the map.
        if (keymap[key] != cmd || (settings.alt_is_esc && key >= alt_bit && key <= alt_bit + 0xff))
            continue;
        const std::string longer = list + (list.empty() ? "" : " ") + friendly_keyname(key);
        // A list of exactly 24 characters is still returned whole. Past that, names are dropped
        // from the end until the rest plus " ..." fits in 23. With names of four characters the
        // ends are 4, 9, 14, 19 and 24; a sixth name would need 29, so 24 is dropped, 19 is kept,
        // and the result has 23 characters. When no name can stay, the result is just "...".
        if (longer.size() > max_key_list) {
            while (!name_ends.empty() && name_ends.back() + strlen(key_list_cut) > max_key_list - 1)
                name_ends.pop_back();
            return name_ends.empty() ? "..." : list.substr(0, name_ends.back()) + key_list_cut;
        }
        list = longer;
        name_ends.push_back(list.size());
    }
    return list;
}

int simple_dialog(const char *title, const char *const *lines)
{
    zd_menulist menu;
    init_menulist(&menu);
    // The array must end with a null pointer, as there is no count.
    for (int i = 0; lines[i]; i++) {
        const char *line = lines[i];
        if (line[0] == '#')
            add_heading(&menu, line + 1);
        else if (strlen(line) > 2 && line[0] == '[' && line[2] == ']')
            add_menu_item(&menu, static_cast<unsigned char>(line[1]), line + 3, line[1], false);
        else
            add_menu_txt(&menu, line[0] == ':' ? line + 1 : line, MI_TEXT);
    }
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title, PICK_ONE, PLHINT_ANYWHERE, &chosen, curses_menu_callback);
    return chosen;
}

void show_keymap_menu(bool readonly)
{
    if (readonly) {
        zd_menulist menu;
        init_menulist(&menu);
        build_all_commands(&menu, true);
        // Nothing can be picked here: the rows were built without ids and no selection hook is
        // given.
        curses_display_menu_core(&menu, "Rebind keys: All commands", PICK_NONE, nullptr,
                                 null_menu_callback, 0, 0, COLS, LINES, false, nullptr, true);
    } else {
        binding_menu_loop("Keymap", build_keymap_menu);
    }
    // Changes made in the menus and submenus live only in memory until this point, where they are
    // saved together.
    write_keymap();
}

void command_settings_menu(zd_cmd_desc *cmd)
{
    // Negative, because the rows that delete a key use the key number itself, from 1 up, as their
    // id.
    enum { ADD_KEY = -1, TOGGLE_EXT = -2 };
    char title[64];
    snprintf(title, sizeof title, "Key bindings for %s", cmd->name);
    for (;;) {
        zd_menulist menu;
        init_menulist(&menu);
        bool any = false;
        for (int key = 1; key <= max_bindable_key; key++)
            if (keymap[key] == cmd) {
                const std::string caption = std::string("delete key ") + friendly_keyname(key);
                add_menu_item(&menu, key, caption.c_str(), 0, false);
                any = true;
            }
        if (any)
            add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, ADD_KEY, "Add a new key", '+', false);
        // Not offered for the client's commands, for which format_keymap_text writes no EXT or
        // NOEXT line.
        if (!is_client(*cmd))
            add_menu_item(&menu, TOGGLE_EXT,
                          cmd->flags & CMDF_EXT ? "Don't use as an extended command"
                                                : "Use as an extended command",
                          0, false);
        int chosen = MENU_CANCELLED;
        curses_display_menu(&menu, title, PICK_ONE, PLHINT_ANYWHERE, &chosen,
                            curses_menu_callback);
        if (chosen == MENU_CANCELLED)
            return;
        if (chosen == ADD_KEY)
            add_new_key(cmd);
        else if (chosen == TOGGLE_EXT)
            cmd->flags ^= CMDF_EXT;
        else if (chosen > 0 && chosen <= max_bindable_key)
            keymap[chosen] = find_command("(nothing)"); // silenced rather than unbound
    }
}

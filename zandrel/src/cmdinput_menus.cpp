// The client commands that run menus: help, the in-game main menu, the save menu, the key
// description and the autopickup toggle, and command keys pressed while a prompt waits.
#include <cstdio>
#include <string>

#include "clientstate.h"
#include "cmdinput.h"
#include "common_options.h"
#include "dialog.h"
#include "getline.h"
#include "keymap.h"
#include "keymap_menus.h"
#include "map.h"
#include "menu.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"
#include "options_menu.h"
#include "scrivet.h"
#include "zandrel_client.h"

namespace {

// The menus' own rows take the ids 1 to 3, so engine commands start well above them: the command
// at index 7 gets id 107, and engine_command_of_id takes the 100 off again. A fixed row numbered
// 100 or more would be mistaken for a command.
constexpr int engine_command_id = 100; // plus the command's index

int pick_one(zd_menulist &menu, const char *title, int hint)
{
    // Preset, so that this is the answer unless the callback stores another one.
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title, PICK_ONE, hint, &chosen, curses_menu_callback);
    return chosen;
}

// The engine command that a menu id from engine_command_id on stands for, or null.
const zd_cmd_desc *engine_command_of_id(int id)
{
    // The pointer returned below outlives this local, so engine_commands must hand out a view of
    // lasting storage, not a container of its own.
    const auto commands = engine_commands();
    const int index = id - engine_command_id;
    // The lower bound sends the menus' own ids to null: id 3 gives index -97.
    return index >= 0 && index < static_cast<int>(commands.size()) ? &commands[index] : nullptr;
}

// The three client topics are carried out here and yield null; an engine command is not run but
// returned, for handle_internal_cmd to pass on to its caller.
const zd_cmd_desc *help_menu()
{
    enum { LIST_COMMANDS = 1, WHATDOES = 2, LIST_OPTIONS = 3 };
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_item(&menu, LIST_COMMANDS, "list of game commands", 0, false);
    add_menu_item(&menu, WHATDOES, "explain what a key does", 0, false);
    add_menu_item(&menu, LIST_OPTIONS, "list of options", 0, false);
    const auto commands = engine_commands();
    // The id is built from the index in the full command list, not from the row's place in the
    // menu, because commands without CMDF_HELP are skipped.
    for (size_t i = 0; i < commands.size(); i++)
        if (commands[i].flags & CMDF_HELP)
            add_menu_item(&menu, engine_command_id + static_cast<int>(i), commands[i].desc, 0,
                          false);
    const int chosen = pick_one(menu, "Help topics:", PLHINT_ANYWHERE);
    if (chosen == LIST_COMMANDS)
        show_keymap_menu(true);
    else if (chosen == WHATDOES)
        show_whatdoes();
    else if (chosen == LIST_OPTIONS)
        print_options();
    return engine_command_of_id(chosen);
}

void toggle_autopickup()
{
    zd_option_desc *options = zdnet_get_options();
    const zd_option_desc *autopickup = options ? zdlib_find_option(options, "autopickup") : nullptr;
    if (!autopickup) {
        curses_msgwin("Error: No autopickup option found.", krc_notification);
    } else {
        // Read once before the option is set, so that the new value and the notice follow from the
        // same old state: true here sends false and reports OFF.
        const bool was_on = autopickup->value.b;
        zd_optvalue value{};
        value.b = !was_on;
        curses_set_option("autopickup", value);
        curses_msgwin(was_on ? "Autopickup now OFF" : "Autopickup now ON", krc_notification);
    }
    zdlib_free_optlist(options);
}

// The message and the follow mode are stored before zdnet_exit_game asks for the restart, so both
// are in place by the time the game is left.
void enter_replay_mode()
{
    ui_flags.gameload_message =
        ui_flags.available_followmode == FM_WATCH
            ? "You are now in replay mode.  To return to watching the game live, use the 'save' "
              "command."
            : "You are now in replay mode.  To return to playing the game live, use the 'save' "
              "command.";
    ui_flags.current_followmode = FM_REPLAY;
    zdnet_exit_game(EXIT_RESTART);
}

// A pick-one menu of rows: "[k]caption" is a choice with key k, numbered from 1 in order;
// other rows are text. The chosen number, or MENU_CANCELLED.
int choose_row(const char *title, const char *const *rows)
{
    zd_menulist menu;
    init_menulist(&menu);
    int id = 1;
    // The rows end at a null pointer. For "[y]Close the game." the key is row[1] and the caption
    // starts at row + 3, so a key must be exactly one character; an empty string becomes a blank
    // text row.
    for (int i = 0; rows[i]; i++) {
        const char *row = rows[i];
        if (row[0] == '[')
            add_menu_item(&menu, id++, row + 3, row[1], false);
        else
            add_menu_txt(&menu, row, MI_TEXT);
    }
    return pick_one(menu, title, PLHINT_URGENT);
}

} // namespace

// On return *cmd is the command still to be sent to the engine, or null when the client has dealt
// with the key itself. The zero-time flag is up while the client's menus are open, which also
// keeps set_frame_cchar from giving their borders the watching colour.
void handle_internal_cmd(const zd_cmd_desc **cmd, zd_cmd_arg *arg, bool include_debug)
{
    const unsigned code = (*cmd)->flags & cmdf_code_mask;
    ui_flags.in_zero_time_command = true;
    // For these commands the code bits hold a direction, not a UICMD value, so they must be taken
    // out before the switch. ARG_DIR is added with |=, which keeps argument kinds already present,
    // and the key turns into the engine's "move", "run" or "go".
    if ((*cmd)->flags & cmdf_client_dirs) {
        arg->argtype |= ARG_DIR;
        arg->dir = static_cast<zd_direction>(code);
        const unsigned kind = (*cmd)->flags & cmdf_client_dirs;
        *cmd = find_command(kind == cmdf_client_move ? "move"
                            : kind == cmdf_client_run ? "run"
                                                      : "go");
        ui_flags.in_zero_time_command = false;
        return;
    }
    const zd_cmd_desc *result = nullptr;
    switch (code) {
    case UICMD_OPTIONS:
        display_options(false);
        redraw_map_at_hero();
        break;
    case UICMD_EXTCMD:
        result = doextcmd(include_debug);
        break;
    // The argument is emptied first, since the command picked from the menu is a different one and
    // must not inherit what was given with the help key.
    case UICMD_HELP:
        *arg = {};
        result = help_menu();
        break;
    case UICMD_MAINMENU:
        *arg = {};
        result = show_mainmenu(false, include_debug);
        break;
    case UICMD_DETACH:
        save_menu();
        break;
    case UICMD_STOP:
        curses_msgwin("Process suspension is disabled on this instance.", krc_notification);
        break;
    case UICMD_PREVMSG:
        doprev_message();
        break;
    case UICMD_WHATDOES:
        show_whatdoes();
        break;
    case UICMD_TOGGLEPICKUP:
        toggle_autopickup();
        break;
    case UICMD_NOTHING:
        break;
    default:
        result = *cmd; // repeatcount and servercancel go out under their own names
        break;
    }
    *cmd = result;
    ui_flags.in_zero_time_command = false;
}

// Client rows are carried out here and give null; a chosen engine command is returned to be sent.
// Inside another command no engine rows are added, as a second command could not be started there,
// so handle_nested_key can drop the result.
const zd_cmd_desc *show_mainmenu(bool inside_another_command, bool include_debug)
{
    enum { OPTIONS = 1, REPLAY = 2, LEAVE = 3 };
    const bool playing = ui_flags.current_followmode == FM_PLAY;
    zd_menulist menu;
    init_menulist(&menu);
    if (!inside_another_command) {
        const auto commands = engine_commands();
        for (size_t i = 0; i < commands.size(); i++) {
            const unsigned flags = commands[i].flags;
            // Outside play a command needs CMDF_NOTIME to be listed, and a debug command needs
            // include_debug as well, whatever the mode.
            if ((flags & CMDF_MAINMENU) && (playing || (flags & CMDF_NOTIME)) &&
                (include_debug || !(flags & CMDF_DEBUG)))
                add_menu_item(&menu, engine_command_id + static_cast<int>(i), commands[i].desc,
                              0, false);
        }
    }
    add_menu_item(&menu, OPTIONS, playing ? "set options" : "set interface options", 0, false);
    if (ui_flags.current_followmode == FM_REPLAY) {
        add_menu_item(&menu, LEAVE, "stop viewing", 0, false);
    } else {
        add_menu_item(&menu, REPLAY, "view a replay of this game", 0, false);
        add_menu_item(&menu, LEAVE, playing ? "save or abandon the game" : "stop viewing", 0,
                      false);
    }
    const int chosen = pick_one(menu, "Main menu", PLHINT_ANYWHERE);
    switch (chosen) {
    case OPTIONS:
        display_options(false);
        redraw_map_at_hero();
        return nullptr;
    case REPLAY:
        enter_replay_mode();
        return nullptr;
    case LEAVE:
        save_menu();
        return nullptr;
    default:
        return engine_command_of_id(chosen);
    }
}

void save_menu()
{
    // When watching or replaying there is nothing to abandon, so the game is left without a
    // question.
    if (ui_flags.current_followmode != FM_PLAY) {
        zdnet_exit_game(EXIT_SAVE);
        return;
    }
    // choose_row counts just the rows that begin with '[': closing is 1, abandoning 2, playing on
    // 3. This holds as long as the save_kept_rows texts don't begin with '[', which would shift
    // the numbers tested below.
    static const char *const stop_rows[] = {
        "[y]Close the game.",
        save_kept_rows[0],
        save_kept_rows[1],
        "",
        "[!]Abandon the game.",
        "You will see your statistics, as if you had died;",
        "the save file will be deleted (although a replay",
        "will be kept). You will not be able to resume the",
        "game, not even from an earlier save file.",
        "",
        "[n]Keep playing.",
        nullptr,
    };
    static const char *const delete_rows[] = {"[y]Yes, delete the save file",
                                              "[n]No, I want to keep playing", nullptr};
    // Deleting takes two answers, 2 here and then 1 in the second menu. Any other outcome, a
    // cancelled menu included, returns to the game.
    const int chosen = choose_row("Do you want to stop playing?", stop_rows);
    if (chosen == 1)
        zdnet_exit_game(EXIT_SAVE);
    else if (chosen == 2 && choose_row("Really delete the save file?", delete_rows) == 1)
        zdnet_exit_game(EXIT_QUIT);
}

void handle_nested_key(int key)
{
    if (key < 0 || key > max_bindable_key)
        return;
    // A prompt may already be open inside a zero-time command, so the old value is put back at the
    // end instead of plain false.
    const bool was_zero_time = ui_flags.in_zero_time_command;
    ui_flags.in_zero_time_command = true;
    if (key_is_bound_to(key, "save"))
        save_menu();
    if (key_is_bound_to(key, "mainmenu"))
        show_mainmenu(true, false);
    ui_flags.in_zero_time_command = was_zero_time;
}

void show_whatdoes()
{
    const int key = curses_msgwin("What command?", krc_keybinding);
    const zd_cmd_desc *cmd = bound_command(key);
    char text[256];
    if (cmd)
        snprintf(text, sizeof text, "'%s': %s - %s", friendly_keyname(key), cmd->name, cmd->desc);
    else
        snprintf(text, sizeof text, "'%s' is not bound to any command.", friendly_keyname(key));
    curses_msgwin(text, krc_notification);
}

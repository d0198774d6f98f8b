// The key wait. Every key of the client passes here, so this is where the screen is kept
// consistent while the player thinks: resizes, hang-ups, hovering and server traffic are
// dealt with before a prompt sees a key.
#include "keywait.h"

#include <cstdlib>
#include <string>

#include "clientstate.h"
#include "cmdinput.h"
#include "dialog.h"
#include "gamewin.h"
#include "hints.h"
#include "keymap.h"
#include "layout.h"
#include "menu.h"
#include "options.h"
#include "screen.h"
#include "zandrel.h"
#include "zandrel_client.h"

namespace {

constexpr int hang_up_limit = 100; // hang-ups outside a game before the client gives up
// Map cells report these plus 79 y + x: the left button, the others, and hovering.
constexpr int first_mouse_key = 0x3eff;
constexpr int first_hover_key = first_mouse_key + 3318;
constexpr int map_cols = 79;

bool is_question_context(keyreq_context context)
{
    switch (context) {
    case krc_getlin:
    case krc_yn:
    case krc_ynq:
    case krc_yn_generic:
    case krc_menu:
    case krc_objmenu:
    case krc_prevmsg:
    case krc_query_key_inventory:
    case krc_query_key_inventory_nullable:
    case krc_query_key_inventory_or_floor:
    case krc_query_key_symbol:
    case krc_query_key_letter_reassignment:
        return true;
    default:
        return false;
    }
}

bool is_position_context(keyreq_context context)
{
    return context == krc_getdir || context == krc_getpos;
}

// Keys that a question or position prompt reads itself rather than running as a command.
bool prompt_key(int key)
{
    if ((key >= 32 && key <= 126) || key == 8 || key == 10 || key == 13 || key == 27)
        return true;
    switch (key) {
    case KEY_HOME: case KEY_DC: case KEY_END: case KEY_PPAGE: case KEY_NPAGE:
    case KEY_ESCAPE: case KEY_UP: case KEY_DOWN: case KEY_RIGHT: case KEY_LEFT:
    case KEY_ENTER: case KEY_BACKSPACE:
    case KEY_UNHOVER: case KEY_RESIZE: case KEY_SIGNAL: case KEY_OTHERFD:
        return true;
    default:
        return key > KEY_MAX || classify_key(key) == 1;
    }
}

void show_load_message()
{
    if (!ui_flags.ingame || ui_flags.gameload_message.empty() || ui_flags.in_zero_time_command)
        return;
    ui_flags.in_zero_time_command = true;
    const std::string message = std::move(ui_flags.gameload_message);
    ui_flags.gameload_message.clear();
    curses_msgwin(message.c_str(), krc_notification);
    ui_flags.in_zero_time_command = false;
}

// A hang-up saves and leaves a game; outside one it cancels the prompt, until so many came
// that the terminal is surely gone. Only the first leaves the game: leaving may show a box
// (the server may be gone too), whose key wait meets the hang-up again, and that one ends
// the process rather than leave the game once more. A game that is left unwinds its play
// call past this wait; the play call's end then ends the process.
int hang_up()
{
    if (ui_flags.done_hup++ == 0)
        zdnet_exit_game(EXIT_SAVE);
    if (ui_flags.ingame || ui_flags.done_hup > hang_up_limit)
        end_after_hang_up();
    return KEY_ESCAPE;
}

// A key from the terminal. Once it is gone no key is waited for: every wait meets the
// hang-up again.
int read_terminal(WINDOW *win) { return ui_flags.done_hup > 0 ? KEY_HANGUP : wgetch(win); }

void track_mouse(int key)
{
    if (key >= first_hover_key) {
        ui_flags.maphoverx = (key - first_hover_key) % map_cols;
        ui_flags.maphovery = (key - first_hover_key) / map_cols;
    } else if (key >= first_mouse_key || key == KEY_UNHOVER) {
        ui_flags.maphoverx = ui_flags.maphovery = -1;
    }
}

enum class key_fate { read_on, returned, nested };

// What the wait does with a key it read (steps after the wake-up and hang-up checks).
key_fate judge_key(int key, keyreq_context context)
{
    track_mouse(key);
    if (key == KEY_OTHERFD) {
        if (ui_flags.connected_to_server)
            zdnet_check_socket_fd();
        return key_fate::read_on;
    }
    if (key == 0 || key == KEY_RESIZE)
        return key_fate::read_on;
    const bool question = is_question_context(context);
    const bool position = is_position_context(context);
    if (key == KEY_UNHOVER || !game_is_running || !(question || position))
        return key_fate::returned;
    if (ui_flags.current_followmode == FM_WATCH && !ui_flags.in_zero_time_command)
        return key_fate::nested;
    // The run and go keys move the cursor farther: they belong to the prompt too.
    if (position && prompt_direction(key) != DIR_NONE)
        return key_fate::returned;
    return prompt_key(key) ? key_fate::returned : key_fate::nested;
}

// One key from the terminal, with wake-ups held back while a zero-time command runs;
// -1 means read again.
int next_key(WINDOW *win)
{
    if (ui_flags.ingame) {
        if (ui_flags.queued_server_cancels > 0 && !ui_flags.in_zero_time_command) {
            ui_flags.queued_server_cancels--;
            return KEY_SIGNAL;
        }
    } else {
        ui_flags.queued_server_cancels = 0;
    }
    const int key = read_terminal(win);
    if (key != KEY_SIGNAL)
        return key == KEY_HANGUP ? hang_up() : key;
    // A wake-up that is not passed on becomes key 0, which the wait reads past.
    if (!ui_flags.ingame)
        return 0;
    if (ui_flags.in_zero_time_command) {
        ui_flags.queued_server_cancels = 1;
        return 0;
    }
    return KEY_SIGNAL;
}

// Lays the screen out again. A popup may replace its windows when it is laid out, so the
// wait goes on reading from the replacement of the window it was reading from. A menu needs
// the room it was opened with: while the screen is smaller, the screen says so instead, and
// nullptr means the player gave up waiting for it to grow.
WINDOW *resize_screen(WINDOW *win, keyreq_context context)
{
    const gamewin *owner = find_gamewin(win);
    const bool inner = owner && owner->win2 == win;
    handle_resize();
    if ((context == krc_menu || context == krc_objmenu) && !wait_for_menu_room())
        return nullptr;
    draw_extrawin(context);
    return owner ? (inner ? owner->win2 : owner->win) : win;
}

} // namespace

void end_after_hang_up()
{
    exit_curses_ui();
    zd_lib_exit();
    exit(1);
}

bool wait_for_screen_room(int cols, int rows)
{
    while (COLS < cols || LINES < rows) {
        show_too_small(cols, rows);
        // Waits for the key: a prompt that gave up at once would be asked again at once.
        const int key = read_terminal(stdscr);
        if (key == KEY_HANGUP) {
            hang_up();
            return false;
        }
        if (key == 'q') {
            if (ui_flags.ingame)
                zdnet_exit_game(EXIT_SAVE);
            return false;
        }
        if (key == KEY_RESIZE)
            handle_resize();
    }
    return true;
}

int zd_wgetch(WINDOW *win, keyreq_context context)
{
    if (loadwin)
        redraw_game_windows();
    draw_extrawin(context);
    show_load_message();
    for (;;) {
        curs_set(ui_flags.want_cursor ? 1 : 0);
        int key = next_key(win);
        // No key before the window's time-out: the caller asked for a wait with a limit.
        if (key == ERR) {
            clear_extrawin();
            return key;
        }
        if (settings.alt_is_esc && (key & KEY_ALT) && (key & ~KEY_ALT) < 256 &&
            (key & ~KEY_ALT) > 0) {
            ungetch(key & ~KEY_ALT);
            key = KEY_ESCAPE;
        }
        if (key == KEY_RESIZE && !(win = resize_screen(win, context))) {
            clear_extrawin();
            return KEY_ESCAPE; // the menu is cancelled as if the player had left it
        }
        const key_fate fate = judge_key(key, context);
        if (fate == key_fate::returned) {
            clear_extrawin();
            return key;
        }
        if (fate == key_fate::nested) {
            clear_extrawin();
            handle_nested_key(key);
            draw_extrawin(context);
        }
    }
}

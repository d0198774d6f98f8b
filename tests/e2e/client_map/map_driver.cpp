// Shows the map, the status lines, or a run of messages with a menu or question after it
// on a real screen from a scripted display buffer and status record, one scenario per run,
// and appends the answers of the position prompt as lines to a file, so that a test in a
// pseudo-terminal can check both.
#include <cstdio>
#include <cstring>
#include <string>

#include "clientstate.h"
#include "dialog.h"
#include "drawing.h"
#include "getpos.h"
#include "keymap.h"
#include "layout.h"
#include "map.h"
#include "menu.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"
#include "screen.h"
#include "sidebar.h"
#include "scrivet.h"
#include "status.h"
#include "tiles.h"

namespace {

FILE *results;

void record(const std::string &line)
{
    fprintf(results, "%s\n", line.c_str());
    fflush(results);
}

int species(const char *name)
{
    for (size_t i = 0; i < default_drawing.monsters.size(); i++)
        if (default_drawing.monsters[i].symname == name)
            return static_cast<int>(i) + 1;
    return 0;
}

// A lit room from (10, 2) to (20, 6) with a staircase, a trap and a jackal on its middle
// row, a corridor leading away, and a cell whose background is outside the table.
void fill_buffer(zd_dbuf_entry (&buf)[21][79])
{
    memset(buf, 0, sizeof buf);
    for (int y = 2; y <= 6; y++) {
        for (int x = 10; x <= 20; x++) {
            const bool edge_row = y == 2 || y == 6, edge_col = x == 10 || x == 20;
            buf[y][x].bg = static_cast<int16_t>(edge_row ? S_hwall : edge_col ? S_vwall : S_room);
            buf[y][x].branding = BRANDING_SEEN | BRANDING_LIT;
        }
    }
    buf[4][12].bg = S_upstair;
    buf[4][14].trap = 1; // the first trap: an arrow trap
    buf[4][16].mon = static_cast<int16_t>(species("jackal"));
    buf[4][20].bg = S_ndoor;
    for (int x = 21; x <= 25; x++)
        buf[4][x].bg = S_corr;
    buf[4][30].bg = 30000;
}

void record_getpos(const zd_getpos_result &r)
{
    record("getpos " + std::to_string(r.howclosed) + " " + std::to_string(r.x) + " " +
           std::to_string(r.y));
}

// The room of fill_buffer on the map, the hero in its north-west corner.
void show_room()
{
    static zd_dbuf_entry buf[21][79];
    fill_buffer(buf);
    player.x = 11;
    player.y = 3;
    curses_update_screen(buf, 11, 3);
}

void map_scenario()
{
    show_room();
    doupdate();
    init_keymap(); // the client's own bindings: the direction keys
    record("map drawn");
    record_getpos(curses_getpos(-1, -1, false, "a monster"));
    record_getpos(curses_getpos(11, 3, false, "a staircase"));
    record_getpos(curses_getpos(11, 3, false, "a far square"));
}

void status_scenario()
{
    zd_player_info p{};
    strcpy(p.plname, "Tester");
    strcpy(p.rank, "Stripling");
    strcpy(p.level_desc, "Dlvl:3");
    strcpy(p.statusitems[0], "Hungry");
    strcpy(p.statusitems[1], "Blind");
    p.nr_items = 2;
    p.hp = 7, p.hpmax = 50, p.en = 5, p.enmax = 10, p.ac = 4, p.level = 3, p.xp = 30;
    p.gold = 42, p.coinsym = '$', p.speed = 12, p.moves = 1234;
    p.st = 18, p.st_extra = 100, p.dx = 14, p.co = 15, p.in = 9, p.wi = 10, p.ch = 11;
    p.align = 1, p.x = 5, p.y = 5;
    curses_update_status(&p);
    doupdate();
    record("status drawn");
    get_map_key(false, false, krc_pause_map);
}

void messages_scenario()
{
    for (int i = 1; i <= 12; i++) {
        const std::string text = "Message " + std::to_string(i) +
                                 " of the long run, with words enough to need a line.";
        curses_print_message(msgc_info, text.c_str());
    }
    draw_messages_prekey(true);
    record("messages shown");
    get_map_key(false, false, krc_pause_map);
}

// The long run of messages, then a menu that would cover them.
void menu_scenario()
{
    for (int i = 1; i <= 12; i++) {
        const std::string text = "Message " + std::to_string(i) +
                                 " of the long run, with words enough to need a line.";
        curses_print_message(msgc_info, text.c_str());
    }
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "The only line", MI_TEXT);
    int chosen[1];
    curses_display_menu(&menu, "A covering menu", PICK_NONE, PLHINT_ANYWHERE, chosen,
                        curses_menu_callback);
    record("menu closed");
}

// A message, then a question in a box below the message window.
void dialog_scenario()
{
    curses_print_message(msgc_info, "Hello there.");
    record(std::string("answer ") + curses_yn_function_internal("Continue?", "yn", 'n'));
}

// A message filling the one-row window, a position prompt, and the reminder of its answer.
void reminder_scenario()
{
    show_room();
    curses_print_message(msgc_info, "A message long enough that no reminder can share its line "
                                    "on the window.");
    record_getpos(curses_getpos(11, 3, false, "a spot"));
    curses_print_message(msgc_reminder, "<position: (11, 3)>");
    draw_messages_prekey(true);
    record("reminder shown");
    get_map_key(false, false, krc_pause_map);
}

// A sale in a shop as the engine reports it: the drop, the keeper's offer in a box, the
// reminder of its answer, the gold and the sale; then the whole message history.
void sale_scenario()
{
    show_room();
    curses_print_message(msgc_actionboring, "You drop a +0 long sword.");
    const char answer = curses_yn_function_game(
        "Ninum offers 10 gold pieces for your long sword.  Sell it?", "ynaq", 'y');
    record(std::string("answer ") + answer);
    curses_print_message(msgc_reminder,
                         "<Ninum offers 10 gold pieces for your long sword.  Sell it? [ynaq]: y>");
    curses_print_message(msgc_actionok, "$ - 10 gold pieces.");
    curses_print_message(msgc_actionok, "You sold a +0 long sword for 10 gold pieces.");
    draw_messages_prekey(true);
    record("sale shown");
    settings.msg_window = PREVMSG_FULL;
    doprev_message();
}

// A few messages, then the message history in the given view. The history newest first is
// laid out again without the room a --More-- needs, so its last line fills the window.
void history_scenario(int view)
{
    settings.msg_window = view;
    for (const char *text : {"Hello.", "You see here a pebble.",
                             "The history keeps this line as wide as the message window "
                             "allows, up to its rim."})
        curses_print_message(msgc_info, text);
    draw_messages_prekey(true);
    record("messages shown");
    doprev_message();
}

// 30 inventory items and 3 floor items beside the map.
void sidebar_scenario()
{
    const auto list = [](int count, const char *what) {
        zd_objlist l;
        init_objmenulist(&l);
        for (int i = 0; i < count; i++) {
            const std::string caption = std::string(what) + " " + std::to_string(i + 1);
            expand_objmenulist(&l);
            zd_objitem &item = l.items[l.icount++];
            item = {};
            snprintf(item.caption, sizeof item.caption, "%s", caption.c_str());
            item.id = i + 1;
            item.role = MI_NORMAL;
            item.count = 1;
            item.weight = 10;
            item.accel = static_cast<char>('a' + i % 26);
        }
        return l;
    };
    zd_objlist inventory = list(30, "pebble");
    curses_list_items(&inventory, true);
    zd_objlist floor = list(3, "leaf");
    curses_list_items(&floor, false);
    doupdate();
    record("sidebar drawn");
    get_map_key(false, false, krc_pause_map);
}

// A fatal message holds the screen until Tab.
void fatal_scenario()
{
    record("before");
    curses_print_message(msgc_fatal, "You die...");
    record("after");
    get_map_key(false, false, krc_pause_map);
}

} // namespace

int main(int argc, char **argv)
{
    initialize_scrivet(&argc, argv);
    if (argc != 4 || !(results = fopen(argv[2], "w"))) {
        fprintf(stderr, "usage: map_driver SCENARIO RESULTFILE DATADIR\n");
        return 2;
    }
    init_options();
    settings.tileset = "textascii";
    settings.status3 = true;
    settings.sidebar = AB_TRUE;
    init_curses_ui((std::string(argv[3]) + "/").c_str());
    load_displaychars(build_drawing_info());
    game_is_running = true;
    create_game_windows();
    const std::string scenario = argv[1];
    if (scenario == "map")
        map_scenario();
    else if (scenario == "status")
        status_scenario();
    else if (scenario == "messages")
        messages_scenario();
    else if (scenario == "fatal")
        fatal_scenario();
    else if (scenario == "dialog")
        dialog_scenario();
    else if (scenario == "menu")
        menu_scenario();
    else if (scenario == "history")
        history_scenario(PREVMSG_FULL);
    else if (scenario == "history_reverse")
        history_scenario(PREVMSG_REVERSE);
    else if (scenario == "reminder")
        reminder_scenario();
    else if (scenario == "sale")
        sale_scenario();
    else if (scenario == "sidebar")
        sidebar_scenario();
    game_is_running = false;
    destroy_game_windows();
    exit_curses_ui();
    fclose(results);
    return 0;
}

// Opens the client's menus and prompts on a real screen, one scenario per run, and appends
// every answer as a line to a file, so that a test in a pseudo-terminal can check both what
// was shown and what was answered.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialog.h"
#include "getline.h"
#include "keymap.h"
#include "menu.h"
#include "menulist.h"
#include "options.h"
#include "screen.h"
#include "scrivet.h"

namespace {

// Opened by main before a scenario starts and closed after the screen is shut down; the record
// functions all write through it.
FILE *results;

// The flush after each line matters: the test reads the file while this program still runs and
// waits at its next prompt.
void record(const std::string &line)
{
    fprintf(results, "%s\n", line.c_str());
    fflush(results);
}

// Menu callback. The count comes first, so a menu finished with nothing picked still leaves a
// line, "ids 0:", that the test can wait for.
void record_ids(const int *ids, int count, void *)
{
    std::string line = "ids " + std::to_string(count) + ":";
    for (int i = 0; i < count; i++)
        line.append(" ").append(std::to_string(ids[i]));
    record(line);
}

// Writes each pick as id, x, count: "2x3" is three of object 2. A pick made without typing a count
// shows as -1, as in "3x-1".
void record_objects(const zd_objresult *picked, int count, void *)
{
    std::string line = "objects " + std::to_string(count) + ":";
    for (int i = 0; i < count; i++) {
        line += ' ';
        line += std::to_string(picked[i].id) + "x" + std::to_string(picked[i].count);
    }
    record(line);
}

// Line input callback. Codes 27 and 28 are written as words, so that a cancelled input can be told
// from typed text in the file.
void record_line(const char *text, void *)
{
    std::string shown;
    for (const char *p = text; *p; p++)
        shown += *p == 27 ? std::string("<esc>") : *p == 28 ? std::string("<cancel>") : std::string(1, *p);
    record("line: " + shown);
}

// 60 numbered rows without letters of their own.
void long_menu()
{
    // The rows are added with accelerator 0, so the letters on the screen are given out by the
    // menu. Ids start at 1 and equal the number in the row's text, which lets the test name a row
    // by its id.
    zd_menulist menu;
    init_menulist(&menu);
    for (int i = 1; i <= 60; i++)
        add_menu_item(&menu, i, ("row number " + std::to_string(i)).c_str(), 0, 0);
    curses_display_menu(&menu, "Pick a row", PICK_ONE, PLHINT_ANYWHERE, nullptr, record_ids);
}

void empty_menu()
{
    zd_menulist menu;
    init_menulist(&menu);
    // No item is added, yet the callback is still expected to run when the menu is finished.
    curses_display_menu(&menu, "Nothing here", PICK_ANY, PLHINT_ANYWHERE, nullptr, record_ids);
}

// 25 rows, 10 to a page, paged by pages.
void paged_menu()
{
    // Set before the menu is opened, as it decides how this one is paged.
    settings.menupaging = MP_PAGES;
    zd_menulist menu;
    init_menulist(&menu);
    // The heading takes a row but has no id: with 24 fruits it makes 25 rows, so the pages hold
    // 10, 10 and 5. The tabs split each row into columns that the menu lines up.
    add_menu_txt(&menu, "Fruit\tcolour", MI_HEADING);
    for (int i = 1; i < 25; i++)
        add_menu_item(&menu, i, ("fruit " + std::to_string(i) + "\tgreen").c_str(), 0, 0);
    curses_display_menu_core(&menu, "Fruit", PICK_ANY, nullptr, record_ids, 0, 0, -1, 14,
                             false, nullptr, true);
}

// Builds one row of the object menu. Id 0 makes it a heading, any other id a normal row; a caption
// too long for its field is cut, and fields not set here stay zero.
zd_objitem object(int id, const char *caption, char accel, char group, int oclass)
{
    zd_objitem item{};
    snprintf(item.caption, sizeof item.caption, "%s", caption);
    item.id = id;
    item.role = id ? MI_NORMAL : MI_HEADING;
    item.oclass = oclass;
    item.weight = -1;
    item.accel = accel;
    item.group_accel = group;
    return item;
}

void object_menu()
{
    zd_objlist list;
    init_objmenulist(&list);
    const zd_objitem rows[] = {object(0, "Weapons", 0, ')', -1),
                               object(1, "an elven dagger", 'a', ')', 1),
                               object(2, "3 darts", 'b', ')', 1),
                               object(0, "Food", 0, '%', -1),
                               object(3, "2 apples", 'c', '%', 2)};
    for (const zd_objitem &row : rows) {
        // Room is made before each write, because the next line stores at icount and only then
        // raises it.
        expand_objmenulist(&list);
        list.items[list.icount++] = row;
    }
    curses_display_objects(&list, "Pick up what?", PICK_ANY, PLHINT_CONTAINER, nullptr,
                           record_objects);
}

// The test types its keys in exactly this order and counts the recorded lines, so adding, removing
// or moving a prompt here shifts the answer numbers there. Several prompts come twice: once to be
// answered, once to be cancelled.
void prompts()
{
    record(std::string("yn: ") + curses_yn_function_game("Really attack?", "ynq", 'n'));
    record(std::string("yn: ") + curses_yn_function_game("Really attack?", "ynq", 'n'));
    const char plain = curses_yn_function_internal("Continue?", "yn", 0);
    // With no default the answer can be the zero character, which would not show as text, so its
    // code is written.
    record("yn code: " + std::to_string(static_cast<int>(plain)));
    zd_query_key_result key = curses_query_key_game("What do you want to drop?", NQKF_INVENTORY_ITEM, 1);
    record("key: " + std::to_string(key.key) + " count " + std::to_string(key.count));
    key = curses_query_key_game("What do you want to drop?", NQKF_INVENTORY_ITEM, 1);
    record("key: " + std::to_string(key.key) + " count " + std::to_string(key.count));
    // Without a question of its own the prompt asks "In what direction?"; the next call brings its
    // own.
    record("dir: " + std::to_string(curses_getdir(nullptr, 0)));
    record("dir: " + std::to_string(curses_getdir("Kick where?", 0)));
    curses_getline("What do you want to call it?", nullptr, record_line);
    curses_getline("What do you want to call it?", nullptr, record_line);
    curses_getline_pw("Password:", nullptr, record_line);
    record("notice: " + std::to_string(curses_msgwin(std::string(100, 'n').c_str(), krc_notification)));
    // The client's own key query keeps its box where the game's prompts would go inline.
    settings.prompt_inline = true;
    key = curses_query_key_internal("Which key?", NQKF_SYMBOL, 1);
    record("own key: " + std::to_string(key.key) + " count " + std::to_string(key.count));
}

// The same three rounds serve both styles: a typed name or a menu. One command is marked debug and
// one is a plain move, to check which are offered.
void extended_commands(bool by_menu)
{
    settings.extmenu = by_menu;
    const zd_cmd_desc commands[] = {
        {"pray", "pray to your god", 0, 0, CMDF_EXT},
        {"pickup", "pick up things", ',', 0, CMDF_EXT},
        {"printdungeon", "print the dungeon", 0, 0, CMDF_EXT | CMDF_DEBUG},
        {"north", "move north", 'k', 0, CMDF_MOVE},
    };
    // The number must match the rows above. The array lives until the loop below is done, so it
    // outlasts each use there.
    set_engine_commands(commands, 4);
    for (int i = 0; i < 3; i++) {
        const zd_cmd_desc *chosen = doextcmd(false);
        // A cancelled or unknown command comes back as null and is recorded as "none".
        record(std::string("command: ") + (chosen ? chosen->name : "none"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    initialize_scrivet(&argc, argv);
    // The argument count is checked after the library call, which gets it by pointer. The file is
    // opened before the screen starts, so the usage line still goes to a plain terminal.
    if (argc != 3 || !(results = fopen(argv[2], "w"))) {
        fprintf(stderr, "usage: menus_driver SCENARIO RESULTFILE\n");
        return 2;
    }
    init_options();
    init_curses_ui("");
    // A name that matches no scenario opens nothing and leaves the result file empty.
    const std::string scenario = argv[1];
    if (scenario == "long")
        long_menu();
    else if (scenario == "empty")
        empty_menu();
    else if (scenario == "paged")
        paged_menu();
    else if (scenario == "objects")
        object_menu();
    else if (scenario == "prompts")
        prompts();
    else if (scenario == "extcmd")
        extended_commands(false);
    else if (scenario == "extmenu")
        extended_commands(true);
    exit_curses_ui();
    fclose(results);
    return 0;
}

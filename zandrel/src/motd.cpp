// The message-of-the-day box the main menu shows before its first display. No server for
// the message exists, so the box only says so, once the player has agreed to see it.
#include "netgame.h"

#include "menu.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"

#include <string>

namespace {

constexpr int motd_width = 73;
constexpr int choice_yes = 1;

void add_motd_lines(zd_menulist *menu)
{
    // At 48 characters this is under motd_width, so wrap_text returns it as a single row; a text
    // over 73 would become several.
    std::string text = "There is no Message of the Day server available.";
    std::string printable;
    // Bytes above 127 fail one of the two bounds whether plain char is signed (negative) or
    // unsigned (over 126).
    for (char c : text)
        if (c >= 32 && c <= 126)
            printable += c;
    for (const std::string &line : wrap_text(motd_width, printable))
        add_menu_txt(menu, line.c_str(), MI_TEXT);
}

void store_motd_setting(int value)
{
    curses_set_option("networkmotd", zd_optvalue{.e = value});
    write_ui_config();
}

} // namespace

// Returns 1 only when a pass begins with the setting at MOTD_FALSE; showing the box or refusing it
// gives 0.
int network_motd()
{
    for (;;) {
        if (settings.show_motd == MOTD_FALSE)
            return 1;
        zd_menulist menu;
        init_menulist(&menu);
        add_motd_lines(&menu);
        if (settings.show_motd == MOTD_TRUE) {
            curses_display_menu(&menu, "Message of the Day", PICK_NONE, PLHINT_ANYWHERE, nullptr,
                                null_menu_callback);
            return 0;
        }
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, choice_yes, "Yes, I'd like announcements and gameplay tips", 'y', 0);
        add_menu_item(&menu, 2, "No, please don't connect to the MotD server", 'n', 0);
        int chosen = MENU_CANCELLED;
        curses_display_menu(&menu, "Message of the Day", PICK_ONE, PLHINT_ANYWHERE, &chosen,
                            curses_menu_callback);
        // Leaving the menu without an answer counts as a refusal too, and is stored like one.
        if (chosen != choice_yes) {
            store_motd_setting(MOTD_FALSE);
            return 0;
        }
        // No return here: the next pass finds MOTD_TRUE and shows the box just agreed to.
        store_motd_setting(MOTD_TRUE);
    }
}

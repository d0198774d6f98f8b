// The main menu's "view replay": finished games of the log folder and current games of the
// save folder, with a row to switch between the two lists.
#include <string>
#include <vector>

#include "dialog.h"
#include "gamedirs.h"
#include "menu.h"
#include "menulist.h"
#include "play.h"
#include "play_files.h"

namespace {

// Shows a menu of finished or current games and replays the one picked. The loop in replay keeps
// two folder records and an index to the one shown; switching flips the index and builds the list
// again. A folder that is missing or turns out empty is marked absent, which takes away the row
// leading to it and ends the loop when neither is left.
constexpr int switch_folder_id = -1;

// switch_caption is the text shown in the other folder's menu for coming here, not in this
// folder's own.
struct replay_folder {
    bool present;
    std::string path;
    const char *title, *switch_caption, *empty_text;
};

} // namespace

void replay()
{
    replay_folder folders[2] = {
        {false, {}, "Pick a completed game to view", "View completed games instead",
         "There are no completed games to replay."},
        {false, {}, "Pick a current game to view", "View current games instead",
         "There are no saved games to replay."},
    };
    folders[0].present = get_gamedir(LOG_DIR, folders[0].path);
    folders[1].present = get_gamedir(SAVE_DIR, folders[1].path);
    if (!folders[0].present && !folders[1].present) {
        curses_msgwin("There are no games to replay.", krc_notification);
        return;
    }
    // Finished games come first; current ones open the menu only when there is no log folder.
    int shown = folders[0].present ? 0 : 1;
    for (;;) {
        // The folder shown is always a present one: the index moves only when the other is
        // present.
        replay_folder &folder = folders[shown];
        replay_folder &other = folders[1 - shown];
        const std::vector<std::string> files = list_gamefiles(folder.path);
        if (files.empty()) {
            curses_msgwin(folder.empty_text, krc_notification);
            // Without this, two empty folders would send the loop back and forth for ever.
            folder.present = false;
            if (!other.present)
                return;
            shown = 1 - shown;
            continue;
        }
        zd_menulist menu;
        init_menulist(&menu);
        if (other.present) {
            // The id is negative, so it cannot meet a file's id, which starts at 1, or the 0 of a
            // row that cannot be chosen.
            add_menu_item(&menu, switch_folder_id, other.switch_caption, '!', false);
            add_menu_txt(&menu, "", MI_TEXT);
        }
        for (size_t i = 0; i < files.size(); i++) {
            zd_game_info gi;
            const zd_log_status status = read_game_summary(files[i], gi);
            // A game of another version is shown but cannot be chosen.
            const int id = from_another_version(status, gi) ? 0 : static_cast<int>(i) + 1;
            add_menu_item(&menu, id, describe_game(status, gi).c_str(), 0, false);
        }
        int chosen = MENU_CANCELLED;
        curses_display_menu(&menu, folder.title, PICK_ONE, PLHINT_ANYWHERE, &chosen,
                            curses_menu_callback);
        if (chosen == switch_folder_id) {
            shown = 1 - shown;
            continue;
        }
        if (chosen >= 1 && chosen <= static_cast<int>(files.size()))
            play_local_file(files[chosen - 1], FM_REPLAY);
        return;
    }
}

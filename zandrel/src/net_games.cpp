// Choosing a game held by the server and playing it as a local game would be played.
#include "net_games.h"

#include "dialog.h"
#include "keyreq.h"
#include "layout.h"
#include "menu.h"
#include "menulist.h"
#include "messages.h"
#include "play.h"
#include "play_files.h"
#include "zandrel_client.h"

namespace {

// These ids share one menu with the server's game ids, so they are negative to stay apart from
// them.
constexpr int switch_done_id = -1;
constexpr int switch_owner_id = -2;

// The history is emptied once the game is over, pending text included, so that the next game
// played in this visit does not start with this one's messages.
void play_chosen(int gameid, zd_followmode mode)
{
    create_game_windows();
    const zd_play_status status = playgame(gameid, mode);
    destroy_game_windows();
    discard_message_history(0);
    game_ended(status, nullptr, true);
}

int pick(zd_menulist &menu, const char *title)
{
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title, PICK_ONE, PLHINT_ANYWHERE, &chosen, curses_menu_callback);
    return chosen;
}

struct browse_view {
    const char *done_switch;  // id -1
    const char *owner_switch; // id -2
    const char *title;
};

// The flags index the table directly: completed false and show_all true give views[0][1], "Pick a
// current game to watch". The switch texts name the list that net_replay moves to, so a change to
// its switching rules needs a change here.
const browse_view &view_of(bool completed, bool show_all)
{
    // clang-format off
    static const browse_view views[2][2] = {
        //  show_all false                                                  show_all true
        {{"Replay a completed game", "View games from other players", "Replay your saved games"},
         {"Replay a completed game", "View your saved games", "Pick a current game to watch"}},
        {{"Replay your unfinished games", "View games from other players", "Your completed games"},
         {"Watch current games", "View your completed games", "Completed games by other players"}},
    };
    // clang-format on
    return views[completed][show_all];
}

} // namespace

void net_loadgame()
{
    int count = 0;
    // A null list means the fetch failed, while a count of 0 means there is nothing to resume.
    // Null is tested first because count also starts at 0.
    const zdnet_game *games = zdnet_list_games(false, false, &count);
    if (!games) {
        curses_msgwin("Failed to retrieve the list of saved games.", krc_notification);
        return;
    }
    if (count == 0) {
        curses_msgwin("No saved games found.", krc_notification);
        return;
    }
    zd_menulist menu;
    init_menulist(&menu);
    for (int i = 0; i < count; i++) {
        if (games[i].status == LS_INVALID || games[i].status == LS_DONE)
            continue;
        // A game being played elsewhere is listed but cannot be chosen.
        const int id = games[i].status == LS_IN_PROGRESS ? 0 : games[i].gameid;
        add_menu_item(&menu, id, describe_game(games[i].status, games[i].i).c_str(), 0, 0);
    }
    const int chosen = pick(menu, "saved games");
    if (chosen == MENU_CANCELLED)
        return;
    play_chosen(chosen, FM_PLAY);
}

void net_replay()
{
    bool completed = false, show_all = true;
    // Each pass fetches the list again, so a switch of list or a game just played is followed by
    // fresh entries.
    for (;;) {
        int count = 0;
        const zdnet_game *games = zdnet_list_games(completed, show_all, &count);
        // A connection lost in the game just left, or in this fetch, ends the browsing rather
        // than showing the lists as empty.
        if (!zdnet_connected())
            return;
        const browse_view &view = view_of(completed, show_all);
        zd_menulist menu;
        init_menulist(&menu);
        if (count == 0)
            add_menu_txt(&menu, "(No games in this list)", MI_TEXT);
        for (int i = 0; games && i < count; i++)
            add_menu_item(&menu, games[i].gameid,
                          describe_game(games[i].status, games[i].i).c_str(), 0, 0);
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, switch_done_id, view.done_switch, '!', 0);
        add_menu_item(&menu, switch_owner_id, view.owner_switch, '#', 0);
        const int chosen = pick(menu, view.title);
        if (chosen == MENU_CANCELLED)
            return;
        if (chosen == switch_done_id) {
            // Going to completed games always starts with the player's own; going back keeps
            // show_all. From the first list (false, true), '!' gives (true, false) and a second
            // '!' gives (false, false), not the first list again.
            if (!completed)
                show_all = false;
            completed = !completed;
        } else if (chosen == switch_owner_id) {
            show_all = !show_all;
        } else {
            // Only the list of everyone's current games is watched live; the player's own
            // unfinished games are replayed here, as completed ones are.
            play_chosen(chosen, !completed && show_all ? FM_WATCH : FM_REPLAY);
        }
    }
}

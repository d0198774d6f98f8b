// The server visit: choosing or adding a server, logging in, and the network menu with the
// account settings. While logged in every game call goes to the server.
#include "netgame.h"

#include "clientstate.h"
#include "dialog.h"
#include "getline.h"
#include "keymap.h"
#include "keyreq.h"
#include "mainmenu.h"
#include "menu.h"
#include "menulist.h"
#include "net_games.h"
#include "options.h"
#include "options_menu.h"
#include "play.h"
#include "scrivet.h"
#include "servers_conf.h"
#include "tiles.h"
#include "topten.h"
#include "version.h"
#include "zandrel.h"
#include "zandrel_client.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The values follow the order in which network_menu adds its rows, starting at 1, because it finds
// the disconnect row at index DISCONNECT - 1.
enum menuids { NEWGAME = 1, LOAD = 2, REPLAY = 3, OPTIONS = 4, TOPTEN = 5, ACCOUNT = 6, DISCONNECT = 7 };

// Servers are listed with ids from 1 upwards, so the two commands take negative ids.
constexpr int add_server_id = -1;
constexpr int delete_server_id = -2;
constexpr size_t caption_size = 256;

using text_answer = std::optional<std::string>;

void notify(const char *text) { curses_msgwin(text, krc_notification); }

// An empty line and Esc both come back as no answer, since getlin_strdup_callback clears the
// optional for either. Callers therefore never receive an empty string and treat its absence as
// giving up.
text_answer ask(const char *query, bool echo = true)
{
    text_answer answer;
    if (echo)
        curses_getline(query, &answer, getlin_strdup_callback);
    else
        curses_getline_pw(query, &answer, getlin_strdup_callback);
    return answer;
}

// The confirmation of a new password: first is cleared when it was not confirmed.
void passwords_match_callback(const char *confirmation, void *arg)
{
    // arg holds the first password on entry and still holds it on a match. The caller learns the
    // outcome only from whether it has been cleared, so it must fill it beforehand.
    auto *first = static_cast<text_answer *>(arg);
    if (!confirmation || !confirmation[0] || confirmation[0] == '\x1b') {
        notify("The password set request was cancelled.");
        first->reset();
    } else if (!*first || **first != confirmation) {
        notify("The passwords didn't match. No new password was set.");
        first->reset();
    }
}

// Asks for an account and checks it against the server: true with it in server.
bool get_username_password(server_info &server)
{
    // The outer loop asks for both name and password, the inner one for the password alone. A
    // failed confirmation uses continue and keeps the name; a wrong password or a failed
    // connection uses break and starts again with the name.
    for (;;) {
        server.username.clear();
        server.password.clear();
        text_answer user = ask("Username (new or existing account):");
        if (!user)
            return false;
        for (;;) {
            text_answer pass = ask("Password: (beware - it is transmitted in plain text)", false);
            if (!pass)
                return false;
            // This is only a trial: the connection is closed at once, and login() opens the
            // lasting one. The final 0 asks for no registration, so an unknown name is reported as
            // such and the account is made later, in login().
            const int result = zdnet_connect(server.hostname.c_str(), server.port, user->c_str(),
                                             pass->c_str(), nullptr, 0);
            zdnet_disconnect();
            if (result == AUTH_FAILED_UNKNOWN_USER) {
                text_answer confirmed = pass;
                curses_getline_pw("Confirm password:", &confirmed, passwords_match_callback);
                if (!confirmed)
                    continue;
            } else if (result == AUTH_FAILED_BAD_PASSWORD) {
                notify("The account exists but this is the wrong password.");
                break;
            } else if (result != AUTH_SUCCESS_NEW) {
                notify("Error: could not establish a connection.");
                break;
            }
            // The fields are filled only here, after the check; every way out with false leaves
            // both empty.
            server.username = *user;
            server.password = *pass;
            return true;
        }
    }
}

// Asks for a new server until one answers; false when the player gives up.
bool new_server_dialog(server_info &server)
{
    for (;;) {
        text_answer host = ask("Hostname or IP address:");
        if (!host)
            return false;
        // The callback also writes -1 for a cancelled or empty line, so a negative port means
        // giving up, while 0 stays free to mean the default port.
        int port = -1;
        curses_getline("Port number (0 = use default):", &port, getlin_positive_int_callback);
        if (port < 0)
            return false;
        // The empty name and password are not meant to log in. Any result but NO_CONNECTION, a
        // refusal included, shows that a server answers there.
        if (zdnet_connect(host->c_str(), port, "", "", nullptr, 0) == NO_CONNECTION) {
            notify("Connection test failed");
            continue;
        }
        zdnet_disconnect();
        server = {.hostname = *host, .username = {}, .password = {}, .port = port};
        // Giving up on the account ends the whole dialog; the host is not asked for again.
        return get_username_password(server);
    }
}

// A host name that itself contains a colon is put in brackets when a port follows, so that the
// port can be told apart: host a:b with port 5 reads "[a:b]:5". With port 0 nothing follows and no
// brackets are needed.
std::string server_caption(const server_info &server)
{
    char caption[caption_size];
    if (server.port == 0)
        snprintf(caption, sizeof caption, "%s on %s", server.username.c_str(),
                 server.hostname.c_str());
    else if (server.hostname.find(':') != std::string::npos)
        snprintf(caption, sizeof caption, "%s on [%s]:%d", server.username.c_str(),
                 server.hostname.c_str(), server.port);
    else
        snprintf(caption, sizeof caption, "%s on %s:%d", server.username.c_str(),
                 server.hostname.c_str(), server.port);
    return caption;
}

// Each id is the index plus one, which keeps 0 unused; server_menu subtracts the one again.
void list_servers(const std::vector<server_info> &servers, zd_menulist *menu)
{
    for (size_t i = 0; i < servers.size(); i++)
        add_menu_item(menu, static_cast<int>(i) + 1, server_caption(servers[i]).c_str(), 0, 0);
}

int pick(zd_menulist &menu, const char *title)
{
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, title, PICK_ONE, PLHINT_ANYWHERE, &chosen, curses_menu_callback);
    return chosen;
}

// The server menu: the index of the chosen server in servers, or -1 when it was left.
int server_menu(std::vector<server_info> &servers)
{
    for (;;) {
        zd_menulist menu;
        init_menulist(&menu);
        list_servers(servers, &menu);
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, add_server_id, "Add server", '!', 0);
        add_menu_item(&menu, delete_server_id, "Delete server", '#', 0);
        const int chosen = pick(menu, "Connect to which server?");
        if (chosen == MENU_CANCELLED)
            return -1;
        if (chosen == add_server_id) {
            server_info added;
            if (new_server_dialog(added)) {
                // The new server goes to the front, which is why 0 is returned as its index. The
                // list is written before any login, so the entry is kept even if that login fails.
                servers.insert(servers.begin(), added);
                write_server_list(servers);
                return 0;
            }
        } else if (chosen == delete_server_id) {
            zd_menulist doomed;
            init_menulist(&doomed);
            list_servers(servers, &doomed);
            const int victim = pick(doomed, "Delete which server?");
            // Only ids given out by list_servers pass this test, so leaving the menu deletes
            // nothing. Id 1 erases the element at begin() + 0.
            if (victim >= 1 && victim <= static_cast<int>(servers.size())) {
                servers.erase(servers.begin() + (victim - 1));
                write_server_list(servers);
            }
        } else if (chosen >= 1 && chosen <= static_cast<int>(servers.size())) {
            return chosen - 1;
        }
    }
}

// Returns true with the connection left open for logged_in. Only a wrong password leads round the
// loop again; the other failures end the attempt.
bool login(server_info &server)
{
    for (;;) {
        const int result = zdnet_connect(server.hostname.c_str(), server.port,
                                         server.username.c_str(), server.password.c_str(),
                                         nullptr, 0);
        if (result == AUTH_SUCCESS_NEW)
            return true;
        if (result == NO_CONNECTION) {
            notify("Connection attempt failed");
            return false;
        }
        if (result == AUTH_FAILED_BAD_PASSWORD) {
            notify("Authentication failed: Wrong password.");
            text_answer pass = ask("Password:", false);
            if (!pass)
                return false;
            // server refers to the entry in the caller's list, so a corrected password is saved
            // when logged_in writes that list at the end of the visit.
            server.password = *pass;
            continue;
        }
        char notice[caption_size];
        // Every result not handled above leads to registration. The second connect differs from
        // the first by its final 1 and by the email, which is null when none was given.
        snprintf(notice, sizeof notice, "The account \"%s\" will be created for you.",
                 server.username.c_str());
        notify(notice);
        text_answer email = ask("(Optional) You may give an email address for password resets:");
        if (zdnet_connect(server.hostname.c_str(), server.port, server.username.c_str(),
                          server.password.c_str(), email ? email->c_str() : nullptr,
                          1) == AUTH_SUCCESS_NEW)
            return true;
        notify("Sorry, the registration failed.");
        return false;
    }
}

void confirm_email_change(const char *text, void *)
{
    if (!text || text[0] == '\x1b')
        return;
    // An empty line is a request to remove the address, unlike Esc, which cancels. The question is
    // put only for that empty line, with 'n' as its default.
    if (!text[0] && curses_yn_function_internal("Remove current email address?", "yn", 'n') != 'y')
        return;
    zdnet_change_email(text);
}

void confirm_set_password(const char *text, void *arg)
{
    if (!text || !text[0] || text[0] == '\x1b')
        return;
    // Filled with the new password first, because passwords_match_callback compares against it and
    // clears it on a mismatch or cancel.
    text_answer confirmed = std::string(text);
    curses_getline_pw("Confirm password:", &confirmed, passwords_match_callback);
    // A nonzero result is taken as success. Only then is the stored password replaced, so that
    // later comparisons and the saved server list use the one now in force.
    if (confirmed && zdnet_change_password(text) != 0)
        static_cast<server_info *>(arg)->password = text;
}

// First of three nested prompts: current password, new password, confirmation. The current one is
// compared with the copy held in server, without asking the server; an empty line or Esc ends the
// chain without a notice.
void change_password_callback(const char *text, void *arg)
{
    auto *server = static_cast<server_info *>(arg);
    if (text && server->password == text)
        curses_getline_pw("New password: (Beware - it is transmitted in plain text)", server,
                          confirm_set_password);
    else if (text && text[0] && text[0] != '\x1b')
        notify("Incorrect password.");
}

void account_menu(server_info &server)
{
    while (zdnet_connected()) {
        zd_menulist menu;
        init_menulist(&menu);
        add_menu_item(&menu, 1, "change email address", 'e', 0);
        add_menu_item(&menu, 2, "change password", 'p', 0);
        add_menu_txt(&menu, "", MI_TEXT);
        add_menu_item(&menu, 3, "back to main menu", 'x', 0);
        int chosen = 3;
        curses_display_menu(&menu, "Account settings:", PICK_ONE, PLHINT_ANYWHERE, &chosen,
                            curses_menu_callback);
        if (chosen == 1)
            curses_getline("What email address do you want to use?", nullptr, confirm_email_change);
        else if (chosen == 2)
            curses_getline_pw("Current password:", &server, change_password_callback);
        else
            return;
    }
}

// The network menu while the connection is open.
void network_menu(server_info &server, const char *const versions[2])
{
    const char *const *banner = zd_get_copyright_banner();
    while (zdnet_connected()) {
        char title[caption_size];
        // The port is part of the caption: two servers on one host differ only by it.
        if (ui_flags.connection_only)
            snprintf(title, sizeof title, "Logged in as %s:", server.username.c_str());
        else
            snprintf(title, sizeof title, "%s:", server_caption(server).c_str());
        zd_menulist menu;
        init_menulist(&menu);
        add_menu_item(&menu, NEWGAME, "new game", 'n', 0);
        add_menu_item(&menu, LOAD, "load game", 'l', 0);
        add_menu_item(&menu, REPLAY, "view a game", 'v', 0);
        add_menu_item(&menu, OPTIONS, "set options", 'o', 0);
        add_menu_item(&menu, TOPTEN, "show score list", 's', 0);
        add_menu_item(&menu, ACCOUNT, "account settings", 'a', 0);
        add_menu_item(&menu, DISCONNECT, "disconnect", 'q', 0);
        // Gives the disconnect row a second key. The index holds only while the rows are added in
        // menuids order with no text row between them: DISCONNECT is 7, so this is items[6].
        menu.items[DISCONNECT - 1].group_accel = 'x';
        int chosen = DISCONNECT;
        {
            // The inner block limits the backdrop's life to the menu, so it is gone before the
            // chosen command draws anything.
            const title_backdrop backdrop(banner, versions, 2);
            curses_display_menu_core(&menu, title, PICK_ONE, &chosen, curses_menu_callback, 0,
                                     title_picture_rows(), COLS, LINES - 3, false, nullptr, true);
        }
        switch (chosen) {
        case NEWGAME:
            rungame(true);
            break;
        case LOAD:
            net_loadgame();
            break;
        case REPLAY:
            net_replay();
            break;
        case OPTIONS:
            display_options(true);
            break;
        case TOPTEN:
            show_topten(nullptr, -1, false, false);
            break;
        case ACCOUNT:
            account_menu(server);
            break;
        default:
            return;
        }
    }
}

// Steps 5 to 8 of the visit, once logged in.
void logged_in(server_info &server, std::vector<server_info> *servers)
{
    ui_flags.username = server.username;
    // The flag, the watched descriptor and the keymap are set up only after this and the
    // descriptor check, so these early exits have nothing to undo but the connection.
    if (!read_zd_config()) {
        zdnet_disconnect();
        notify("The connection to the server was lost.");
        return;
    }
    const int fd = zdnet_get_socket_fd();
    if (fd == -1) {
        notify("The connection to the server was lost.");
        zdnet_disconnect();
        return;
    }
    ui_flags.connected_to_server = true;
    scrivet_watch_fd(fd);
    free_displaychars();
    init_displaychars();
    load_keymap();
    // The fixed part, such as "Client version: 4.", takes 18 of the 31 usable characters, leaving
    // room for two dots and 11 digits; snprintf cuts anything longer.
    char client_version[32], server_version[32];
    snprintf(client_version, sizeof client_version, "Client version: 4.%d.%d.%d",
             client_version_major, client_version_minor, client_version_patch);
    snprintf(server_version, sizeof server_version, "Server version: 4.%d.%d.%d",
             zdnet_server_ver.major, zdnet_server_ver.minor, zdnet_server_ver.patchlevel);
    if (ui_flags.connection_only) {
        read_ui_config();
        read_zd_config();
    }
    const char *const versions[2] = {client_version, server_version};
    network_menu(server, versions);
    // Written after the menu because login or the account settings may have changed the password
    // in server, which is an element of this list. The pointer is null for a connection-only
    // visit, which has no list.
    if (servers)
        write_server_list(*servers);
    // The descriptor stops being watched while its connection is still open; after
    // zdnet_disconnect the number would no longer stand for it.
    scrivet_unwatch_fd(fd);
    ui_flags.connected_to_server = false;
    zdnet_disconnect();
    free_keymap();
}

} // namespace

// arg must point to a text_answer, whose earlier content is replaced or cleared in every case.
void getlin_strdup_callback(const char *line, void *arg)
{
    auto *answer = static_cast<text_answer *>(arg);
    if (!line || !line[0] || line[0] == '\x1b')
        answer->reset();
    else
        *answer = std::string(line);
}

void getlin_positive_int_callback(const char *line, void *arg)
{
    int *number = static_cast<int *>(arg);
    if (!line || !line[0] || line[0] == '\x1b') {
        *number = -1;
        return;
    }
    // Base 0 accepts prefixes: "0x10" gives 16 and "010" gives 8, while text without a number
    // gives 0, the default port. Negative input also becomes 0, which keeps -1 for a cancelled
    // prompt.
    const long value = strtol(line, nullptr, 0);
    // A number too large for a port stays too large, so that the connection test refuses it.
    *number = value < 0 ? 0 : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

void netgame()
{
    // Comes before every other zdnet call of the visit, and zdnet_lib_exit follows on every path,
    // whether or not a login succeeded.
    zdnet_lib_init(&curses_windowprocs);
    if (ui_flags.connection_only) {
        server_info local{.hostname = "::1", .username = {}, .password = {}, .port = 0};
        if (get_username_password(local) && login(local))
            logged_in(local, nullptr);
    } else {
        std::vector<server_info> servers = read_server_list();
        const int chosen = server_menu(servers);
        // The chosen entry is passed by reference and the vector is not resized afterwards, so it
        // stays valid through the visit. A failed login ends the visit instead of returning to the
        // server menu.
        if (chosen >= 0 && login(servers[static_cast<size_t>(chosen)]))
            logged_in(servers[static_cast<size_t>(chosen)], &servers);
    }
    zdnet_lib_exit();
    free_displaychars();
    init_displaychars();
}

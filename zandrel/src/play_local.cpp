// The main menu's new-game and load-game actions: the options a new game starts from, the
// character and the hero's name, the game log file, and the saved-game menu.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "charsel.h"
#include "clientstate.h"
#include "cmdline.h"
#include "common_options.h"
#include "dialog.h"
#include "gamedirs.h"
#include "getline.h"
#include "layout.h"
#include "menu.h"
#include "menulist.h"
#include "messages.h"
#include "options.h"
#include "play.h"
#include "play_files.h"
#include "plat.h"
#include "smallprocs.h"
#include "zandrel.h"
#include "zandrel_client.h"

#include <unistd.h>

namespace {

// Starts or loads a local game and starts a game on a server. rungame first takes a copy of the
// options, settles the character through choose_new_character, and only then creates the log file
// and the game windows. The answers are written back into the copied option list, which is what
// the game is created from. loadgame instead lists the save folder in a menu and plays the file
// picked. Both stop early with a message when their folder or options cannot be had.
constexpr size_t max_name_length = 31;

// The options of a new game: a copy of the game options, freed on every way out.
struct creation_options {
    // Owned by this object. The pointers below point into it, so they are valid no longer than the
    // list.
    zd_option_desc *list = nullptr;
    zd_option_desc *seed, *polyinit, *role, *race, *align, *gender, *name, *mode;
    // A copy would hold the same list, and both destructors would free it.
    creation_options(const creation_options &) = delete;
    creation_options &operator=(const creation_options &) = delete;
    creation_options()
    {
        // The fetched list is freed as soon as it is cloned, so values set later change the clone
        // alone. When there is nothing to clone, every lookup gives null and complete() is false.
        zd_option_desc *current = curses_get_zd_opts();
        list = current ? zdlib_clone_optlist(current) : nullptr;
        curses_free_zd_opts(current);
        auto find = [&](const char *n) { return list ? zdlib_find_option(list, n) : nullptr; };
        seed = find("seed"), polyinit = find("polyinit"), role = find("role");
        race = find("race"), align = find("align"), gender = find("gender");
        name = find("name"), mode = find("mode");
    }
    ~creation_options() { zdlib_free_optlist(list); }
    bool complete() const
    {
        // Must be true before anything else uses the options: the code after it dereferences these
        // pointers without a check.
        return seed && polyinit && role && race && align && gender && name && mode;
    }
};

struct new_character {
    int role, race, gender, align, mode;
    std::string name;
};

// Why a game of this mode cannot enter the score list, or null when it can.
const char *ineligible_reason(int mode, const creation_options &opts)
{
    // A seed text that is null or empty counts as no seed.
    const bool seeded = opts.seed->value.s && opts.seed->value.s[0];
    const bool polyinit = opts.polyinit->value.e != -1;
    switch (mode) {
    case MODE_NORMAL:
    case MODE_CHALLENGE:
        // The seed is named first when both a seed and polyinit are set.
        return seeded ? "set seed" : polyinit ? "polyinit" : nullptr;
    case MODE_EXPLORE:
        return "explore";
    case MODE_WIZARD:
        return "debug";
    default:
        return seeded ? "set seed" : polyinit ? "polyinit" : "[unknown]";
    }
}

// Reads the flat table of allowed combinations, ordered by role, race, gender, then alignment.
// With 5 races, 2 genders and 3 alignments, role 1, race 2, gender 1, alignment 0 is entry
// ((1*5+2)*2+1)*3+0 = 45. Nothing is range-checked here, so the caller must do it. The gender is a
// parameter of its own so that each can be tried against the rest of c.
bool role_data_valid(const zd_roles_info *ri, const new_character &c, int gender)
{
    const int index =
        ((c.role * ri->num_races + c.race) * ri->num_genders + gender) * ri->num_aligns + c.align;
    return ri->matrix[index];
}

std::string name_question(const new_character &c)
{
    const zd_roles_info *ri = zdnet_get_roles();
    std::string q = "You are a ";
    // A value still unset or out of range would index past the name tables, so the question falls
    // back to the plain wording.
    if (!ri || c.role < 0 || c.role >= ri->num_roles || c.race < 0 || c.race >= ri->num_races ||
        c.gender < 0 || c.gender >= ri->num_genders || c.align < 0 || c.align >= ri->num_aligns)
        return q + "hero. What is your name?";
    q += ri->alignnames[c.align];
    // A role with a female name of its own shows the gender through that name, so no gender word
    // is added.
    if (ri->rolenames_f[c.role]) {
        q += std::string(" ") + ri->racenames[c.race] + " " +
             (c.gender ? ri->rolenames_f[c.role] : ri->rolenames_m[c.role]);
    } else {
        // The gender word is added only when every gender is allowed for this role, race and
        // alignment; where just one is possible it would say nothing new.
        bool both = ri->num_genders >= 2;
        for (int g = 0; both && g < ri->num_genders; g++)
            both = role_data_valid(ri, c, g);
        if (both)
            q += std::string(" ") + ri->gendnames[c.gender];
        q += std::string(" ") + ri->racenames[c.race] + " " + ri->rolenames_m[c.role];
    }
    return q + ". What is your name?";
}

// Line-input callback for the hero's name (an optional string): the text typed, empty when
// it is too long; left unset by Escape or a question the server withdrew.
void plname_handler(const char *text, void *arg)
{
    // Only the first characters are compared. Returning here leaves the optional unset, which
    // ask_name takes as a wish to stop.
    if (text[0] == getline_cancel_text[0] || text[0] == getline_server_cancel_text[0])
        return;
    std::optional<std::string> &name = *static_cast<std::optional<std::string> *>(arg);
    // 31 bytes are accepted, 32 are not. The empty string set below makes ask_name put the
    // question again.
    if (strlen(text) > max_name_length) {
        curses_msgwin("That name is too long.", krc_notification);
        name.emplace();
        return;
    }
    name = text;
}

// Asks until a name comes; false when the player pressed Escape.
bool ask_name(const std::string &question, std::string &name)
{
    for (;;) {
        // Made anew for each round, so that an answer from the round before cannot hide an Escape.
        std::optional<std::string> answer;
        curses_getline(question.c_str(), &answer, plname_handler);
        if (!answer)
            return false;
        if (!answer->empty()) {
            name = *answer;
            return true;
        }
    }
}

void set_enum(zd_option_desc *opt, int value)
{
    zd_optvalue v{};
    v.e = value;
    zdlib_copy_option_value(opt, v);
}

void set_text(zd_option_desc *opt, const std::string &value)
{
    zd_optvalue v{};
    v.s = const_cast<char *>(value.c_str()); // copied by the option
    zdlib_copy_option_value(opt, v);
}

// Settles everything a new game starts from; false when the player stopped.
bool choose_new_character(creation_options &opts, new_character &c)
{
    // The command line comes first; each value it leaves at -1, or a mode of 0, is then taken from
    // the options. What is still -1 after that goes on to player_selection.
    c = {cmdline.role, cmdline.race, cmdline.gend, cmdline.align, ui_flags.playmode, {}};
    if (c.role == -1) c.role = opts.role->value.e;
    if (c.race == -1) c.race = opts.race->value.e;
    if (c.align == -1) c.align = opts.align->value.e;
    if (c.gender == -1) c.gender = opts.gender->value.e;
    if (c.mode == 0) c.mode = opts.mode->value.e;
    // The command line's name wins over the option's. A null option becomes an empty string, which
    // leads to the question further down.
    c.name = cmdline.name[0] ? cmdline.name : opts.name->value.s ? opts.name->value.s : "";
    if (const char *reason = ineligible_reason(c.mode, opts)) {
        char query[192];
        snprintf(query, sizeof query,
                 "This game is not eligible for the high score table due to starting in %s "
                 "mode. Continue?",
                 reason);
        // Any answer but 'y' gives up the new game, before a character is chosen.
        if (curses_yn_function_internal(query, "yn", 'y') != 'y')
            return false;
    }
    if (!player_selection(&c.role, &c.race, &c.gender, &c.align, cmdline.random_player))
        return false;
    // Comes after the selection because the question describes the chosen character. In wizard
    // mode no name is asked for and it may stay empty.
    if (c.name.empty() && c.mode != MODE_WIZARD && !ask_name(name_question(c), c.name))
        return false;
    return true;
}

} // namespace

void rungame(bool net)
{
    creation_options opts;
    if (!opts.complete()) {
        curses_raw_print("Creation options not available?");
        return;
    }
    std::string save_folder;
    // Looked up before the player is asked anything; a network game needs no local folder.
    if (!net && !get_gamedir(SAVE_DIR, save_folder)) {
        curses_raw_print("Could not find where to put the logfile for a new game.");
        return;
    }
    new_character c;
    if (!choose_new_character(opts, c))
        return;
    // Stays without a descriptor in a network game, where the server keeps the game.
    new_game_file file;
    if (!net) {
        // Microseconds divided down to whole seconds.
        file = create_game_file(save_folder, c.name, plat_realtime_us() / 1000000);
        if (!file.fd) {
            curses_raw_print("Could not create the logfile.");
            return;
        }
    }
    create_game_windows();
    // From here the copied list carries the player's choices; it must hold them all before either
    // create call below reads it.
    set_enum(opts.role, c.role);
    set_enum(opts.race, c.race);
    set_enum(opts.align, c.align);
    set_enum(opts.gender, c.gender);
    set_enum(opts.mode, c.mode);
    set_text(opts.name, c.name);
    // Holds unless a game is really created, so a refused creation runs through the same clean-up
    // as a played game.
    zd_play_status status = ERR_CREATE_FAILED;
    if (net) {
        const int gameno = zdnet_create_game(opts.list);
        if (gameno > 0) // 0 is a broken connection
            status = playgame(gameno, FM_PLAY);
    } else if (zd_create_game(file.fd.get(), opts.list) == ZDCREATE_OK) {
        status = playgame(file.fd.get(), FM_PLAY);
    }
    // Closed before the file is removed or its path is handed to game_ended.
    file.fd.reset();
    if (!net && status == ERR_CREATE_FAILED)
        unlink(file.path.c_str()); // no game was written: leave no file that looks like one
    destroy_game_windows();
    discard_message_history(0);
    game_ended(status, net ? nullptr : &file.path, net);
}

bool loadgame()
{
    std::string save_folder;
    if (!get_gamedir(SAVE_DIR, save_folder)) {
        curses_raw_print("Could not find or create the save directory.");
        return false;
    }
    const std::vector<std::string> files = list_gamefiles(save_folder);
    if (files.empty()) {
        curses_msgwin("No saved games found.", krc_notification);
        return false;
    }
    zd_menulist menu;
    init_menulist(&menu);
    // Ids are the index plus 1, because 0 marks a row that cannot be chosen: the third file gets
    // id 3 and is found again as files[2].
    for (size_t i = 0; i < files.size(); i++) {
        zd_game_info gi;
        const zd_log_status status = read_game_summary(files[i], gi);
        // A game being played elsewhere, or of another version, is shown but cannot be chosen.
        const bool choosable = status != LS_IN_PROGRESS && !from_another_version(status, gi);
        add_menu_item(&menu, choosable ? static_cast<int>(i) + 1 : 0,
                      describe_game(status, gi).c_str(), 0, false);
    }
    int chosen = MENU_CANCELLED;
    curses_display_menu(&menu, "saved games", PICK_ONE, PLHINT_ANYWHERE, &chosen,
                        curses_menu_callback);
    // Anything that is not the id of a listed file starts no game.
    if (chosen < 1 || chosen > static_cast<int>(files.size()))
        return false;
    // The result is true once a file was picked, however the game then ends.
    play_local_file(files[chosen - 1], FM_PLAY);
    return true;
}

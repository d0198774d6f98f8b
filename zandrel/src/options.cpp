// The interface options and their effects, the client's copy of the game options, and the
// two option files.
#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>

#include "ascii.h"
#include "clientstate.h"
#include "common_options.h"
#include "dialog.h"
#include "gamedirs.h"
#include "impossible.h"
#include "keyreq.h"
#include "layout.h"
#include "map.h"
#include "messages.h"
#include "optfile.h"
#include "option_table.h"
#include "plat.h"
#include "screen.h"
#include "scrivet.h"
#include "zandrel_client.h"

// Holds the client's option state and sends changes through curses_set_option, which picks the
// interface list, the local game list or, during a game, zdnet. An interface value is stored in
// curses_options, mirrored into settings for direct reading, and then put into effect by
// apply_effect where the display has to follow. Option files are replayed line by line through the
// same function, so their values pass the same check. init_options has to run before interface
// options can be set, since their names are looked up in the list it creates.
interface_settings settings;
// The working copy of interface_option_defaults, owned here. It is null before init_options and
// after free_options.
zd_option_desc *curses_options;
// The game options used while no game is running, owned here and replaced as a whole by
// read_zd_config. curses_get_zd_opts may hand out this very pointer, and curses_free_zd_opts
// recognises it by address.
zd_option_desc *zd_options;

// Not a row of interface_option_defaults, so it never enters curses_options and is not written to
// the interface option file.
const zd_option_desc keymap_option = {
    .name = "keymap", .group = "Commands and Confirmations",
    .helptxt = "alter the key to command mapping", .birth_option = zd_birth_ingame,
    .type = OPTTYPE_BOOL, .value = {.b = 0}, .i = {}};

namespace {

// clang-format off
// Where each boolean interface option is mirrored.
const zdlib_boolopt_map boolopt_map[] = {
//   name              member
    {"alt_is_esc",     &settings.alt_is_esc},
    {"darkgray",       &settings.darkgray},
    {"draw_branch",    &settings.dungeoncolor},
    {"draw_detected",  &settings.use_inverse},
    {"draw_rock",      &settings.visible_rock},
    {"draw_stepped",   &settings.floorcolor},
    {"draw_tame",      &settings.hilite_pet},
    {"draw_terrain",   &settings.bgbranding},
    {"extmenu",        &settings.extmenu},
    {"hintswindow",    &settings.extrawin},
    {"invweight",      &settings.invweight},
    {"mouse",          &settings.mouse},
    {"msgcolor",       &settings.msgcolor},
    {"msgnomerge",     &settings.msgnomerge},
    {"prompt_inline",  &settings.prompt_inline},
    {"scores_own",     &settings.end_own},
    {"status3",        &settings.status3},
    {nullptr,          nullptr},
};

// Where each integer or enumerated interface option is mirrored.
struct int_setting {
    const char *name;
    int *member;
};
// The static_assert below adds 17 booleans, 14 rows here and the 2 text options to reach 33. It
// catches a forgotten row but not a misspelled name.
const int_setting int_settings[] = {
//   name              member
    {"animation",      &settings.animation},
    {"border",         &settings.whichframes},
    {"menu_headings",  &settings.menu_headings},
    {"menupaging",     &settings.menupaging},
    {"msgfading",      &settings.msgfading},
    {"msgheight",      &settings.msgheight},
    {"msghistory",     &settings.msghistory},
    {"msg_window",     &settings.msg_window},
    {"networkmotd",    &settings.show_motd},
    {"optstyle",       &settings.optstyle},
    {"palette",        &settings.palette},
    {"scores_top",     &settings.end_top},
    {"scores_around",  &settings.end_around},
    {"sidebar",        &settings.sidebar},
};
// clang-format on
static_assert(std::size(boolopt_map) - 1 + std::size(int_settings) + 2 == interface_option_count);

// zdlib_find_option for a list that may not exist yet.
zd_option_desc *find_in(zd_option_desc *list, const char *name)
{
    return list ? zdlib_find_option(list, name) : nullptr;
}

bool is_option(const char *name, std::initializer_list<std::string_view> names)
{
    // Compares characters, not addresses, because a name may come from a file instead of a
    // literal.
    for (std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

// Copies a stored interface option into `settings`; false for a boolean the map lacks.
bool mirror_setting(const zd_option_desc *opt)
{
    if (opt->type == OPTTYPE_BOOL) {
        zd_bool *member = zdlib_find_boolopt(boolopt_map, opt->name);
        if (!member) {
            curses_impossible("missing boolean option");
            return false;
        }
        *member = opt->value.b;
        return true;
    }
    if (opt->type == OPTTYPE_STRING) {
        // Every text option other than "tileset" lands in settings.comment, so a third one would
        // need its own case here.
        std::string &member = strcmp(opt->name, "tileset") == 0 ? settings.tileset : settings.comment;
        member = opt->value.s ? opt->value.s : "";
        return true;
    }
    for (const int_setting &row : int_settings)
        if (strcmp(row.name, opt->name) == 0)
            *row.member = opt->value.i;
    return true;
}

// Runs after mirror_setting, so the functions called without a value can find the new one in
// settings. Names without a branch need no further action here.
void apply_effect(const char *name, zd_optvalue value)
{
    if (is_option(name, {"status3", "border", "sidebar", "msgheight", "tileset"})) {
        rebuild_ui();
    } else if (strcmp(name, "darkgray") == 0) {
        set_darkgray();
        redraw_map_at_hero();
    } else if (strcmp(name, "mouse") == 0) {
        scrivet_enable_mouse(value.b);
    } else if (strcmp(name, "palette") == 0) {
        setup_palette();
        // The palette is set up in either case; clearing and rebuilding the screen wait until the
        // interface is initialized.
        if (ui_flags.initialized) {
            clear();
            refresh();
            rebuild_ui();
        }
    } else if (strcmp(name, "msghistory") == 0) {
        discard_message_history(value.i);
    }
}

// The option file of that kind: "ZDOskel.conf" or "ZDOUI.conf" in the configuration folder,
// or in connection-only mode named after the account, which is filtered so that it can only
// name a file of that folder. Empty when there is no file to use.
std::string option_file_path(bool game_options)
{
    std::string folder;
    // The file name is appended directly, so the folder text has to end with its separator.
    if (!get_gamedir(CONFIG_DIR, folder))
        return {};
    if (!ui_flags.connection_only)
        return folder + (game_options ? "ZDOskel.conf" : "ZDOUI.conf");
    if (ui_flags.username.empty())
        return {};
    // An account "../bob" becomes "___bob", giving "___bob.ZDOUI.rc" for the interface options.
    std::string account = ui_flags.username.substr(0, 254);
    for (char &c : account)
        if (!ascii_isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    return folder + account + (game_options ? ".ZDOskel.rc" : ".ZDOUI.rc");
}

// The whole content of the file; false when it exists but could not be read completely.
bool read_whole_file(const std::string &path, std::string &content)
{
    content.clear();
    const unique_fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!fd || fstat(fd.get(), &st) != 0)
        return true; // a missing file is nothing to read
    content.resize(static_cast<size_t>(st.st_size));
    const ssize_t got = plat_read_full(fd.get(), content.data(), content.size());
    // The size was taken once by fstat, so a file that shrinks before it is read yields fewer
    // bytes and counts as failed.
    return got == st.st_size;
}

void read_config_file(const std::string &path)
{
    std::string content;
    if (path.empty())
        return;
    // Nothing from a partly read file is applied; the current values stay.
    if (!read_whole_file(path, content)) {
        curses_msgwin("warning: corrupted configuration file", krc_notification);
        return;
    }
    // Lines are applied in file order, so the last of several lines for one name that passes the
    // check wins. Names found in neither list are skipped.
    for (auto &[name, text] : parse_option_file(content)) {
        // During a game this is a separate list for each line. opt may point into it, so it is
        // released only at the end of the pass.
        zd_option_desc *game = curses_get_zd_opts();
        const zd_option_desc *opt = find_in(curses_options, name.c_str());
        if (!opt)
            opt = find_in(game, name.c_str());
        if (opt) {
            const zd_optvalue value = zdlib_string_to_optvalue(opt, text.data());
            curses_set_option(name.c_str(), value);
            // The converted rules are two allocations, and the array is reached through the outer
            // struct, so it is freed first.
            if (opt->type == OPTTYPE_AUTOPICKUP_RULES && value.ar) {
                free(value.ar->rules);
                free(value.ar);
            }
        }
        curses_free_zd_opts(game);
    }
}

void write_config_file(const std::string &path, const zd_option_desc *list)
{
    if (path.empty())
        return;
    if (!plat_rewrite_file(path.c_str(), format_option_file(list), 0600))
        fprintf(stderr, "could not open %s: %s\n", path.c_str(), strerror(errno));
}

} // namespace

void init_options()
{
    zdlib_free_optlist(curses_options);
    curses_options = zdlib_clone_optlist(interface_option_defaults);
    // The clone already holds these values; setting them again fills settings and runs the
    // effects. The file read afterwards then overrides the defaults it names.
    for (const zd_option_desc *opt = interface_option_defaults; opt->name; ++opt)
        curses_set_option(opt->name, opt->value);
    read_ui_config();
}

bool read_zd_config()
{
    zd_option_desc *fetched = zdnet_get_options();
    // The old list is kept until a non-empty one has arrived, so a failed fetch leaves zd_options
    // usable.
    if (!fetched || !fetched->name) {
        zdlib_free_optlist(fetched);
        return false;
    }
    zdlib_free_optlist(zd_options);
    // Assigned before the file is read, because outside a game the file's values are looked up and
    // stored in zd_options.
    zd_options = fetched;
    read_config_file(option_file_path(true));
    return true;
}

void read_ui_config() { read_config_file(option_file_path(false)); }
void write_zd_config() { write_config_file(option_file_path(true), zd_options); }
void write_ui_config() { write_config_file(option_file_path(false), curses_options); }

// For example, "msgheight" with 12 lies within 1 to 40, so it is stored, copied to
// settings.msgheight and followed by rebuild_ui.
bool curses_set_option(const char *name, zd_optvalue value)
{
    zd_option_desc *opt = find_in(curses_options, name);
    const bool interface_option = opt != nullptr;
    if (!interface_option) {
        // Interface names are tried first, so they stay local even during a game. A game option
        // set during a game goes to zdnet and leaves zd_options unchanged.
        if (game_is_running)
            return zdnet_set_option(name, value);
        opt = find_in(zd_options, name);
        if (!opt)
            return false;
    }
    // A refused value returns before anything is stored, so the list, settings and display still
    // agree.
    if (!zdlib_option_value_ok(opt, value))
        return false;
    zdlib_copy_option_value(opt, value);
    if (!interface_option)
        return true;
    mark_mapwin_for_full_refresh();
    if (!mirror_setting(opt))
        return false;
    apply_effect(name, opt->value);
    return true;
}

zd_option_desc *curses_get_zd_opts() { return game_is_running ? zdnet_get_options() : zd_options; }

void curses_free_zd_opts(zd_option_desc *opts)
{
    if (!opts)
        return;
    // The shared list belongs to this file and is never freed here, which lets callers pair every
    // curses_get_zd_opts with this function whether or not a game is running.
    if (opts == zd_options) {
        if (game_is_running)
            curses_impossible("Freeing non-game options during a game!");
        return;
    }
    if (!game_is_running)
        curses_impossible("Freeing game options outside a game!");
    zdlib_free_optlist(opts);
}

void free_options()
{
    zdlib_free_optlist(curses_options);
    zdlib_free_optlist(zd_options);
    // With both pointers null, later lookups find nothing instead of reaching freed lists.
    curses_options = zd_options = nullptr;
}

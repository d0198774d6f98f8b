// The command lists and the default key map: the client's own commands and the bindings
// that a new player starts with.
#include "keymap.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "keymap_file.h"
#include "scrivet.h"
#include "zandrel_client.h"

// Holds the command tables and maps each key code to an entry in one of them. load_keymap copies
// the engine's commands, fills the map with defaults and then calls read_keymap; free_keymap
// empties it all. The map's entries are bare pointers into commandlist and builtin_table, so it
// must be refilled or emptied whenever commandlist changes. Direction commands carry kind and
// direction in their flags, packed by the small helpers below and unpacked by key_to_dir.
const zd_cmd_desc *keymap[keymap_size];

namespace {

// Keeps the low five bits: 'L' is 0x4c and gives 0x0c, that is 12.
constexpr unsigned char ctrl(char c) { return static_cast<unsigned char>(c & 0x1f); }

// The direction shares the flags word with the kind bits, so its value must fit in cmdf_code_mask,
// where key_to_dir reads it back.
constexpr unsigned move_dir(zd_direction d) { return cmdf_client | cmdf_client_move | d; }
constexpr unsigned run_dir(zd_direction d) { return cmdf_client | cmdf_client_run | d; }
constexpr unsigned go_dir(zd_direction d) { return cmdf_client | cmdf_client_go | d; }
constexpr unsigned ui(internal_commands c) { return cmdf_client | c; }

// The flags of the client commands can change (the extended bit), so the table is not const.
// clang-format off
zd_cmd_desc builtin_table[] = {
//   name                   description                                             defkey      altkey      flags
    {"east",               "move, fight or interact to the east",                  'l',        0,          move_dir(DIR_E)},
    {"north",              "move, fight or interact to the north",                 'k',        0,          move_dir(DIR_N)},
    {"north_east",         "move, fight or interact to the northeast",             'u',        0,          move_dir(DIR_NE)},
    {"north_west",         "move, fight or interact to the northwest",             'y',        0,          move_dir(DIR_NW)},
    {"south",              "move, fight or interact to the south",                 'j',        0,          move_dir(DIR_S)},
    {"south_east",         "move, fight or interact to the southeast",             'n',        0,          move_dir(DIR_SE)},
    {"south_west",         "move, fight or interact to the southwest",             'b',        0,          move_dir(DIR_SW)},
    {"west",               "move, fight or interact to the west",                  'h',        0,          move_dir(DIR_W)},
    {"up",                 "climb stairs or ladders",                              '<',        0,          move_dir(DIR_UP)},
    {"down",               "go down stairs or ladders or jump into holes",         '>',        0,          move_dir(DIR_DOWN)},
    {"run_east",           "go east until you run into something",                 'L',        0,          run_dir(DIR_E)},
    {"run_north",          "go north until you run into something",                'K',        0,          run_dir(DIR_N)},
    {"run_north_east",     "go northeast until you run into something",            'U',        0,          run_dir(DIR_NE)},
    {"run_north_west",     "go northwest until you run into something",            'Y',        0,          run_dir(DIR_NW)},
    {"run_south",          "go south until you run into something",                'J',        0,          run_dir(DIR_S)},
    {"run_south_east",     "go southeast until you run into something",            'N',        0,          run_dir(DIR_SE)},
    {"run_south_west",     "go southwest until you run into something",            'B',        0,          run_dir(DIR_SW)},
    {"run_west",           "go west until you run into something",                 'H',        0,          run_dir(DIR_W)},
    {"go_east",            "run east until something interesting is seen",         ctrl('L'),  0,          go_dir(DIR_E)},
    {"go_north",           "run north until something interesting is seen",        ctrl('K'),  0,          go_dir(DIR_N)},
    {"go_north_east",      "run northeast until something interesting is seen",    ctrl('U'),  0,          go_dir(DIR_NE)},
    {"go_north_west",      "run northwest until something interesting is seen",    ctrl('Y'),  0,          go_dir(DIR_NW)},
    {"go_south",           "run south until something interesting is seen",        ctrl('J'),  0,          go_dir(DIR_S)},
    {"go_south_east",      "run southeast until something interesting is seen",    ctrl('N'),  0,          go_dir(DIR_SE)},
    {"go_south_west",      "run southwest until something interesting is seen",    ctrl('B'),  0,          go_dir(DIR_SW)},
    {"go_west",            "run west until something interesting is seen",         ctrl('H'),  0,          go_dir(DIR_W)},
    {"extcommand",         "perform an extended command",                          '#',        0,          ui(UICMD_EXTCMD)},
    {"help",               "show the help menu",                                   '?',        0,          ui(UICMD_HELP)},
    {"mainmenu",           "show the main menu",                                   '!',        ctrl('C'),  ui(UICMD_MAINMENU)},
    {"options",            "show or change option settings",                       'O',        0,          ui(UICMD_OPTIONS)},
    {"prevmsg",            "list previously displayed messages",                   ctrl('P'),  0,          ui(UICMD_PREVMSG)},
    {"save",               "save or abandon the game",                             'S',        0,          ui(UICMD_DETACH)},
    {"stop",               "suspend to shell",                                     ctrl('Z'),  0,          ui(UICMD_STOP)},
    {"togglepickup",       "toggle the autopickup option",                         '@',        0,          ui(UICMD_TOGGLEPICKUP)},
    {"whatdoes",           "describe what a key does",                             '&',        0,          ui(UICMD_WHATDOES)},
    {"repeatcount",        "enter a number of turns to perform a command",         0,          0,          ui(UICMD_REPEATCOUNT)},
    {"(nothing)",          "bind keys to this command to suppress \"Bad command\"", 0,         0,          ui(UICMD_NOTHING)},
    {"servercancel",       "(internal use only) the server already has a command", 0,          0,          ui(UICMD_SERVERCANCEL) | CMDF_INTERNAL},
};
// clang-format on
static_assert(std::size(builtin_table) == 38);

// Commands are named here, not pointed to, because some of them, such as go and inventory, are not
// in builtin_table and can only be found once the engine's list is loaded.
struct fixed_binding {
    int key;
    const char *command;
};
// clang-format off
//   key         command
constexpr fixed_binding fixed_bindings[] = {
    {KEY_UP,     "north"},      {KEY_DOWN,  "south"},      {KEY_LEFT,  "west"},       {KEY_RIGHT, "east"},
    {KEY_A2,     "north"},      {KEY_C2,    "south"},      {KEY_B1,    "west"},       {KEY_B3,    "east"},
    {KEY_A1,     "north_west"}, {KEY_A3,    "north_east"}, {KEY_C1,    "south_west"}, {KEY_C3,    "south_east"},
    {KEY_B2,     "go"},         {KEY_D1,    "inventory"},
    {KEY_HOME,   "north_west"}, {KEY_PPAGE, "north_east"}, {KEY_END,   "south_west"}, {KEY_NPAGE, "south_east"},
    {ctrl('M'),  "(nothing)"},  {' ',       "(nothing)"},
    {'1', "repeatcount"}, {'2', "repeatcount"}, {'3', "repeatcount"}, {'4', "repeatcount"},
    {'5', "repeatcount"}, {'6', "repeatcount"}, {'7', "repeatcount"}, {'8', "repeatcount"},
    {'9', "repeatcount"},
};
// clang-format on
static_assert(std::size(fixed_bindings) == 29);

// Assigning to or clearing this list invalidates pointers into it, both those in keymap and those
// handed out by find_command or engine_commands.
std::vector<zd_cmd_desc> commandlist;

// The first pass overwrites what a key had, the alternative pass only fills keys that are still
// free. So mainmenu takes '!' in any case, but gets ctrl('C') only if nothing else holds it. A key
// of 0 means there is none.
void bind_keys(std::span<const zd_cmd_desc> commands, bool alternative)
{
    for (const zd_cmd_desc &cmd : commands) {
        const int key = alternative ? cmd.altkey : cmd.defkey;
        if (key && (!alternative || !keymap[key]))
            keymap[key] = &cmd;
    }
}

} // namespace

std::span<zd_cmd_desc> engine_commands() { return commandlist; }
std::span<zd_cmd_desc> builtin_commands() { return builtin_table; }

zd_cmd_desc *find_command(std::string_view name)
{
    // The engine's list is searched first, so an engine command hides a client command of the same
    // name.
    for (std::span<zd_cmd_desc> list : {engine_commands(), builtin_commands()})
        for (zd_cmd_desc &cmd : list)
            if (name == std::string_view(cmd.name, strnlen(cmd.name, sizeof cmd.name)))
                return &cmd;
    return nullptr;
}

const zd_cmd_desc *bound_command(int key)
{
    // The range check lets callers pass any key code, negative ones included; such a key counts as
    // unbound.
    return key >= 0 && key <= max_bindable_key ? keymap[key] : nullptr;
}

bool key_is_bound_to(int key, std::string_view name)
{
    const zd_cmd_desc *cmd = bound_command(key);
    // Reads the name up to its terminator, which set_engine_commands guarantees for the engine's
    // entries.
    return cmd && name == cmd->name;
}

void set_engine_commands(const zd_cmd_desc *commands, int count)
{
    // Copies the entries, so the list does not depend on the caller's array. A negative count is
    // taken as 0, and so a null pointer with count 0 gives an empty list.
    commandlist.assign(commands, commands + std::max(count, 0));
    for (zd_cmd_desc &cmd : commandlist) { // the engine's names are outside input
        cmd.name[sizeof cmd.name - 1] = '\0';
        cmd.desc[sizeof cmd.desc - 1] = '\0';
    }
}

// Needs commandlist to be filled. Each step can override or depends on the one before: fixed
// bindings, default keys, alternative keys, then the Alt copies. The copy has to come last because
// it takes over what codes 128 to 255 hold by then: the command on 'a' + 128 = 225 also goes to
// alt_bit + 97.
void init_keymap()
{
    std::fill(std::begin(keymap), std::end(keymap), nullptr);
    // A name that neither list knows gives a null pointer, which simply leaves the key unbound.
    for (const fixed_binding &b : fixed_bindings)
        keymap[b.key] = find_command(b.command);
    // Default keys replace fixed bindings. The client's defaults come after the engine's and win a
    // shared key: an engine command with default 'h' would lose it to west.
    bind_keys(commandlist, false);
    bind_keys(builtin_table, false);
    // Among alternative keys the order works the other way round: a key already taken is left
    // alone, so the engine's commands have first choice here.
    bind_keys(commandlist, true);
    bind_keys(builtin_table, true);
    // Engine commands on Meta keys answer to Alt as well.
    for (int c = 0; c < 128; c++)
        keymap[alt_bit + c] = keymap[c + 128];
}

void load_keymap()
{
    int count = 0;
    const zd_cmd_desc *commands = zdnet_get_commands(&count);
    // When no list is returned the count is forced to 0, so the map is built from the client's own
    // commands alone.
    set_engine_commands(commands, commands ? count : 0);
    // Clears and rebuilds the whole map, so anything read_keymap binds would be wiped if it ran
    // earlier.
    init_keymap();
    read_keymap();
}

void free_keymap()
{
    // From here until the fill below, the map still points at entries that are gone, so nothing
    // may look up a key in between.
    commandlist.clear();
    std::fill(std::begin(keymap), std::end(keymap), nullptr);
    clear_unknown_commands();
}

// Writes range only for a move, run or go command. For DIR_NONE and DIR_SELF it keeps the caller's
// value, so callers that use it preset it, as the direction diagram does with 0.
zd_direction key_to_dir(int key, int &range)
{
    const zd_cmd_desc *cmd = key >= 1 ? bound_command(key) : nullptr;
    if (!cmd)
        return DIR_NONE;
    // Tested by name and before the flags, so that keys for these two commands mean the hero's own
    // square although they are not direction commands.
    if (key_is_bound_to(key, "wait") || key_is_bound_to(key, "search"))
        return DIR_SELF;
    const unsigned kind = cmd->flags & cmdf_client_dirs;
    // The kind bits count only together with cmdf_client; without it the command is not one of the
    // client's directions, whatever its other flags hold.
    if (!(cmd->flags & cmdf_client) || !kind)
        return DIR_NONE;
    // With the default keys 'l' gives 1, ctrl('L') gives 4 and 'L' gives 8, all three with DIR_E.
    range = kind == cmdf_client_move ? 1 : kind == cmdf_client_go ? 4 : 8;
    return static_cast<zd_direction>(cmd->flags & cmdf_code_mask);
}

zd_direction prompt_direction(int key)
{
    // These two come first because the default map binds '5' to repeatcount and KEY_B2 to go, so
    // at a prompt they would not be read as the hero's own square.
    if (key == '5' || key == KEY_B2)
        return DIR_SELF;
    // The range is thrown away, so run and go keys answer a direction prompt as well: 'L' means
    // east just like 'l'.
    int range = 0;
    return key_to_dir(key, range);
}

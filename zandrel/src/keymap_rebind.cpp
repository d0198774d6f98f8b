// The reset to the default key map and the mass rebinds: whole movement layouts bound at
// once, the hjklyubn letters freed or taken back, and the Ctrl- and Shift- forms of the
// direction keys.
#include <cstring>
#include <iterator>
#include <span>
#include <string>

#include "keymap.h"
#include "keymap_menus.h"
#include "menu.h"
#include "scrivet.h"
#include "zandrel_client.h"

namespace {

// Changes many key bindings in one go by writing command descriptors into the shared keymap array.
// mass_rebind_dialog shows the menu of one topic and hands the chosen letter to apply_mass_rebind,
// which runs the matching rebind and returns false for a letter it does not know. The rebinds walk
// fixed tables or the eight directions, and their writes go through bind. remove_vi_directions and
// modifier_rebind look at what the keys are bound to at that moment, so their effect depends on
// the rebinds made before them.
constexpr int ctrl(char c) { return c & 0x1f; }

// The eight direction commands, in the order that the layout letters below follow.
constexpr const char *directions[] = {"north_west", "north", "north_east", "east",
                                      "south_east", "south", "south_west", "west"};
// Position matters: y is north_west, k north, u north_east, l east, n south_east, j south, b
// south_west and h west. Moving one letter without its direction would bind the keys wrongly and
// make remove_vi_directions miss them.
constexpr char vi_letters[] = "ykulnjbh";
// The 9 is the eight letters plus the terminating null; loops here run to 8 over both arrays with
// one index.
static_assert(std::size(directions) == 8 && std::size(vi_letters) == 9);

struct binding {
    int key;
    const char *command;
};

// Replaces whatever the key was bound to. A command name that find_command does not know leaves
// the old binding in place, without any message.
void bind(int key, const char *command)
{
    // Keeps the array index in range, and also drops the 0 that the guess functions return for a
    // key without such a form, so callers may pass their result on unchecked.
    if (key > 0 && key <= max_bindable_key)
        if (const zd_cmd_desc *cmd = find_command(command))
            keymap[key] = cmd;
}

void bind_all(std::span<const binding> bindings)
{
    for (const binding &b : bindings)
        bind(b.key, b.command);
}

// The run and go commands are found by name alone: "north" becomes "run_north" or "go_north", so a
// renamed direction command needs its two companions renamed as well.
std::string run_of(const char *direction) { return std::string("run_") + direction; }
std::string go_of(const char *direction) { return std::string("go_") + direction; }

// Binds eight letters (in the order of directions) to the directions, their capitals to the
// run commands and their control keys to the go commands; with_variants false binds the
// letters alone.
void bind_layout(const char *letters, bool with_variants)
{
    // With "qwedcxza" the step i = 1 binds w to north, W to run_north and key 23 (w & 0x1f) to
    // go_north. The string must hold at least eight characters, since no length is checked.
    for (int i = 0; i < 8; i++) {
        const char letter = letters[i];
        bind(letter, directions[i]);
        if (!with_variants)
            continue;
        // The temporary string lives until the call returns, which is long enough because bind
        // only uses the name to look the command up and stores the descriptor.
        bind(guess_shift_key(letter), run_of(directions[i]).c_str());
        bind(guess_ctrl_key(letter), go_of(directions[i]).c_str());
    }
}

bool bound_to(int key, const std::string &name)
{
    // A key of 0 means that there is no such form, and it counts as bound to nothing rather than
    // being looked up.
    return key > 0 && key_is_bound_to(key, name);
}

// Silences hjklyubn where they are directions, and their Shift and Ctrl forms where those
// are the run or go commands of the same direction; other bindings of those keys stay.
void remove_vi_directions()
{
    for (int i = 0; i < 8; i++) {
        // Each letter is compared with its own direction only. After the Dvorak layout, k is
        // south_west and not north, so it is left alone here.
        const char letter = vi_letters[i];
        const char *direction = directions[i];
        if (bound_to(letter, direction))
            bind(letter, "(nothing)");
        // Both forms are tested for both commands, so it does not matter whether Shift runs and
        // Ctrl goes or the other way round. For k these are K and key 11, each silenced if it is
        // run_north or go_north.
        for (int variant : {guess_shift_key(letter), guess_ctrl_key(letter)})
            if (variant != letter &&
                (bound_to(variant, run_of(direction)) || bound_to(variant, go_of(direction))))
                bind(variant, "(nothing)");
    }
}

// clang-format off
//   key          command
constexpr binding axwd_extras[] = {
    {'~', "save"},        {'s', "search"},      {'S', "autoexplore"}, {'R', "cast"},
    {'v', "swapweapon"},  {'g', "eat"},         {'G', "drink"},       {'y', "(nothing)"},
    {'Y', "chat"},        {'h', "wield"},       {'H', "quiver"},      {'n', "(nothing)"},
    {'N', "name"},        {'u', "apply"},       {'U', "zap"},         {'j', "drop"},
    {'J', "multidrop"},   {'k', "kick"},        {'l', "lookhere"},    {'L', "farlook"},
    {'\'', "engrave"},    {ctrl('I'), "go"},
};
// Gives new keys to commands whose letters the layout takes, and new uses to letters it sets free.
// None of these keys is among the layout's letters, capitals or control keys, so the two steps do
// not undo each other; keep it so when adding a row. ctrl('I') is 9, the Tab key.
constexpr binding dvorak_extras[] = {
    {'~', "save"},        {ctrl('I'), "go"},    {'\'', "invoke"},     {'A', "fight"},
    {'j', "drop"},        {'J', "multidrop"},   {'G', "drink"},       {'h', "history"},
    {'H', "prevmsg"},     {'C', "pay"},         {'t', "fire"},        {'T', "throw"},
    {'N', "name"},        {'n', "(nothing)"},   {'v', "travel"},      {'V', "autoexplore"},
    {'l', "lookhere"},    {'L', "farlook"},     {'S', "swapweapon"},  {'{', "equip"},
    {'_', "sacrifice"},   {':', "(nothing)"},   {';', "(nothing)"},
};
// Only the small letters are listed, so capitals and control keys keep their run and go commands.
// The rows replace any earlier binding, even one that was not a direction.
constexpr binding vi_commands[] = {
    {'h', "help"},        {'j', "jump"},        {'k', "kick"},        {'l', "loot"},
    {'n', "repeatcount"}, {'u', "untrap"},      {'y', "(nothing)"},   {'b', "(nothing)"},
};
// These are the curses codes for keypad positions: A, B and C are the rows from the top, and 1 to
// 3 the columns from the left, so KEY_A1 is the upper left key.
constexpr binding numeric_keypad[] = {
    {KEY_A2, "north"},    {KEY_C2, "south"},    {KEY_B1, "west"},     {KEY_B3, "east"},
    {KEY_A1, "north_west"}, {KEY_A3, "north_east"}, {KEY_C1, "south_west"}, {KEY_C3, "south_east"},
    {KEY_B2, "go"},       {KEY_D1, "inventory"}, {KEY_D3, "wait"},
};
// These are the plain digit characters, so a numeric keypad that sends digits is affected too.
constexpr binding main_keypad[] = {
    {'8', "north"},       {'2', "south"},       {'4', "west"},        {'6', "east"},
    {'7', "north_west"},  {'9', "north_east"},  {'1', "south_west"},  {'3', "south_east"},
    {'5', "go"},          {'0', "inventory"},
};
// The corner keys stand for the diagonals as they lie on a keypad: Home is upper left, Page Up
// upper right, End lower left and Page Down lower right.
constexpr binding cursor_keys[] = {
    {KEY_UP, "north"},    {KEY_DOWN, "south"},  {KEY_LEFT, "west"},   {KEY_RIGHT, "east"},
    {KEY_HOME, "north_west"}, {KEY_PPAGE, "north_east"},
    {KEY_END, "south_west"},  {KEY_NPAGE, "south_east"},
    {KEY_B2, "go"},       {KEY_IC, "inventory"}, {KEY_DC, "wait"},
};
// clang-format on
static_assert(std::size(axwd_extras) == 22 && std::size(dvorak_extras) == 23);
// Adding or removing a row in a checked table means changing its count here as well, or the build
// stops.
static_assert(std::size(numeric_keypad) == 11 && std::size(cursor_keys) == 11);

// Both ends are included, and the range follows the numeric order of the key codes, so every code
// between the two ends is bound, whatever key it belongs to. If first is greater than last,
// nothing happens.
void bind_range(int first, int last, const char *command)
{
    for (int key = first; key <= last; key++)
        bind(key, command);
}

bool vi_rebind(char choice)
{
    switch (choice) {
    case 'v':
    case 'V':
        // Small v binds the eight letters alone; capital V adds the Shift and Ctrl forms. Forms
        // bound earlier survive a small v.
        bind_layout(vi_letters, choice == 'V');
        return true;
    case 'c':
        bind_all(vi_commands);
        return true;
    case 'u':
        remove_vi_directions();
        return true;
    default:
        return false;
    }
}

bool digits_rebind(char choice)
{
    switch (choice) {
    case 'k':
        bind_all(numeric_keypad);
        return true;
    case 'm':
        bind_all(main_keypad);
        return true;
    case 'c':
        bind_all(cursor_keys);
        return true;
    // KEY_B2 stands in both tables with the same command, so the order of the two calls does not
    // matter.
    case 'a':
        bind_all(numeric_keypad);
        bind_all(cursor_keys);
        return true;
    case 'r':
        bind_range('0', '9', "repeatcount");
        return true;
    case 'v':
        bind_range(KEY_D1, KEY_A3, "repeatcount"); // NumIns to NumPgUp, NumDel left alone
        return true;
    default:
        return false;
    }
}

// The direction 45 degrees clockwise of an orthogonal one.
const char *rotated(const char *direction)
{
    // Made a std::string so that == compares the text; comparing the bare pointers would compare
    // addresses.
    const std::string d = direction;
    // The last arm takes everything that is not north, south or west, so a diagonal would also
    // come out as south_east. Callers must pass orthogonal directions only, which modifier_rebind
    // ensures.
    return d == "north" ? "north_east" : d == "south" ? "south_west" : d == "west" ? "north_west"
                                                                               : "south_east";
}

// Relies on the naming: the four diagonals have an underscore, as in "north_west", and the other
// four have none.
bool orthogonal(const char *direction) { return !std::strchr(direction, '_'); }

// Every key bound to a direction gets its Ctrl- (lower-case choices) or Shift- form (capitals)
// bound to the go or run command, to the rotated direction, or to nothing.
bool modifier_rebind(char choice)
{
    // Setting bit 0x20 turns a capital into its small letter: 'G' (0x47) becomes 'g' (0x67). The
    // choice then differs from what exactly when a capital was given, and that selects Shift.
    const char what = static_cast<char>(choice | 0x20);
    if (what != 'g' && what != 'r' && what != 'd' && what != 'u')
        return false;
    const bool shift = choice != what;
    // The keymap changes while it is being scanned, and the order decides clashes: K (75) and k
    // (107) share the control key 11, so if both are directions, the later k wins.
    for (int key = 1; key <= max_bindable_key; key++)
        for (const char *direction : directions) {
            // Skipping diagonals for 'd' also stops a chain: a key that has just been given
            // north_east is not turned again when the loop reaches it.
            if (!bound_to(key, direction) || (what == 'd' && !orthogonal(direction)))
                continue;
            const int variant = shift ? guess_shift_key(key) : guess_ctrl_key(key);
            // A key with no such form, or one that already is the form, is passed over: '8' gives
            // 0, and key 11 is its own Ctrl form. The break leaves only the inner loop, so the
            // scan goes on with the next key.
            if (!variant || variant == key)
                break;
            // For choice 'D' with k bound to north, the variant is K and its new command
            // north_east. For 'u' and 'U' the variant is silenced whatever it was bound to, unlike
            // in remove_vi_directions.
            const std::string target = what == 'g'   ? go_of(direction)
                                       : what == 'r' ? run_of(direction)
                                       : what == 'd' ? std::string(rotated(direction))
                                                     : std::string("(nothing)");
            bind(variant, target.c_str());
            // A key holds one command, so no further direction can match it.
            break;
        }
    return true;
}

// clang-format off
const char *const axwd_lines[] = {
    ":This layout moves with the keys around s on the left of the keyboard:",
    ":  q w e",   ":  a   d",   ":  z x c",
    ":with Shift to run and Ctrl to go; the commands those letters had move elsewhere.",
    ":", "[a]Bind these keys", "[q]Cancel", nullptr};
const char *const dvorak_lines[] = {
    ":This layout moves with the keys of the same places on a Dvorak keyboard:",
    ":  p y f",   ":  u   d",   ":  k x b",
    ":with Shift to run and Ctrl to go; the commands those letters had move elsewhere.",
    ":", "[a]Bind these keys", "[q]Cancle", nullptr};
// The bracketed letters are the choices that vi_rebind tests, and case counts: v and V do
// different things. A new item needs a case there, or choosing it changes nothing.
const char *const vi_lines[] = {
    ":The letters around j move in the directions of their places:",
    ":  y k u",   ":  h   l",   ":  b j n",
    ":Freed from moving, hjklnu can be help, jump, kick, loot, a count and untrap.",
    ":",
    "[v]Bind hjklyubn to direction keys",
    "[V]Bind hjklyubn and Ctrl- and Shift- variants to direction keys",
    "[c]Bind hjklnu to commands, unbind yb",
    "[u]Unbind hjklyubn and Ctrl- and Shift- variants from direction keys",
    "[q]Cancel", nullptr};
const char *const digits_lines[] = {
    ":The digits move in the directions of their places on a keypad:",
    ":  7 8 9",   ":  4   6",   ":  1 2 3",
    ":(5 = farmove, 0 = inventory, . = wait)",
    ":Whether the numeric keypad sends digits depends on the terminal and on NumLock.",
    ":",
    "[k]Bind numeric keypad numbers to directions (terminal-dependent)",
    "[m]Bind main keypad numbers to directions",
    "[c]Bind cursor movement keys to directions",
    "[a]Bind both numeric keypad and cursor movement keys to directions",
    "[r]Bind main keypad numbers to command repeat",
    "[v]Bind numeric keypad numbers to command repeat",
    "[q]Cancel", nullptr};
// Small letters stand for Ctrl and capitals for Shift, which modifier_rebind relies on when it
// reads the modifier from the letter's case.
const char *const modifier_lines[] = {
    ":A direction key with Ctrl or Shift can 'run' (stop when something is in the way)",
    ":or 'go' (stop when something interesting comes into view).",
    ":",
    "[g]Map Ctrl-direction to the 'go' command",
    "[r]Map Ctrl-direction to the 'run' command",
    "[d]Map Ctrl-direction to diagonals (rotate 45 degrees clockwise)",
    "[u]Unmap Ctrl-direction",
    "[G]Map Shift-direction to the 'go' command",
    "[R]Map Shift-direction to the 'run' command",
    "[D]Map Shift-direction to diagonals (rotate 45 degrees clockwise)",
    "[U]Unmap Shift-direction",
    "[q]Cancel", nullptr};
// clang-format on

} // namespace

int guess_ctrl_key(int key)
{
    // The low five bits of a letter are its place in the alphabet in either case, so k and K both
    // give 11.
    if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'))
        return key & 0x1f;
    // Already a control key, so it is its own Ctrl form; callers detect this by comparing the
    // result with the key.
    if (key >= 1 && key <= 26)
        return key;
    // Codes above 255 are special keys, whose Ctrl form is marked by a bit. Setting the bit twice
    // changes nothing, so a marked key returns itself. Digits, punctuation and other characters
    // give 0.
    return key > 255 ? key | 0x2000 : 0;
}

int guess_shift_key(int key)
{
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 'A';
    if (key >= 'A' && key <= 'Z')
        return key;
    // Works as in guess_ctrl_key: a special key that already has the bit returns itself, and
    // digits and punctuation give 0, as their shifted characters depend on the keyboard.
    return key > 255 ? key | 0x800 : 0;
}

void reset_keymap()
{
    // Comes first, so that the flags set below land on the commands after the key map has been set
    // up again.
    init_keymap();
    int count = 0;
    // The flags come from the game library's own list. A null list skips the loop, and a name the
    // client does not find is passed over.
    const zd_cmd_desc *commands = zdnet_get_commands(&count);
    for (int i = 0; commands && i < count; i++)
        if (zd_cmd_desc *cmd = find_command(commands[i].name))
            cmd->flags = commands[i].flags;
}

bool apply_mass_rebind(keymap_action dialog, char choice)
{
    switch (dialog) {
    case KEYMAP_ACTION_MASSREBIND_AXWD:
    case KEYMAP_ACTION_MASSREBIND_DVORAK: {
        if (choice != 'a')
            return false;
        const bool axwd = dialog == KEYMAP_ACTION_MASSREBIND_AXWD;
        // The reset has to precede the other steps, since it would wipe out their bindings. It
        // also means that choosing either layout discards the player's earlier rebinds.
        reset_keymap();
        remove_vi_directions();
        bind_layout(axwd ? "qwedcxza" : "pyfdbxku", true);
        bind_all(axwd ? std::span<const binding>(axwd_extras)
                      : std::span<const binding>(dvorak_extras));
        return true;
    }
    case KEYMAP_ACTION_MASSREBIND_VI:
        return vi_rebind(choice);
    case KEYMAP_ACTION_MASSREBIND_DIGITS:
        return digits_rebind(choice);
    case KEYMAP_ACTION_MASSREBIND_MODIF:
        return modifier_rebind(choice);
    default:
        return false;
    }
}

void mass_rebind_dialog(keymap_action dialog)
{
    struct dialog_text {
        keymap_action dialog;
        const char *title;
        const char *const *lines;
    };
    static const dialog_text dialogs[] = {
        {KEYMAP_ACTION_MASSREBIND_AXWD, "Mass rebind: AXWD", axwd_lines},
        {KEYMAP_ACTION_MASSREBIND_DVORAK, "Mass rebind: Dvorak", dvorak_lines},
        {KEYMAP_ACTION_MASSREBIND_VI, "Mass rebind: hjklyubn", vi_lines},
        {KEYMAP_ACTION_MASSREBIND_DIGITS, "Mass rebind: 123456789", digits_lines},
        {KEYMAP_ACTION_MASSREBIND_MODIF, "Mass rebind: Shift/Ctrl-direction", modifier_lines},
    };
    for (const dialog_text &d : dialogs)
        if (d.dialog == dialog) {
            // The value is tested as an int before it is narrowed to char, so that the cancel
            // value cannot be mistaken for a letter.
            const int chosen = simple_dialog(d.title, d.lines);
            if (chosen != MENU_CANCELLED)
                apply_mass_rebind(dialog, static_cast<char>(chosen));
        }
}

// The hints that name keys: the direction diagram of the keys bound to moving, and the
// commands worth knowing where the hero stands, each with the lowest key bound to it.
#include "hints_compose.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "hints.h"
#include "keymap.h"
#include "scrivet.h"

namespace {

// Builds the hint rows that depend on the key map. direction_diagram collects one key for each
// direction and key class through key_to_dir and lays them out as a small compass for each class,
// with up and down at the right. command_hints takes an ordered list of commands from
// chosen_hints, looks up the lowest key of each and flows the pairs into rows. Both read the
// current bindings on each call, so a changed key map shows at the next draw.
constexpr int key_classes = 3;
constexpr int compass_dirs = 8;
// The three labels of the command prompt are 8 characters wide each; the keys start at this column
// without labels too.
constexpr int diagram_left = 8;

bool shown_key(int key, bool alt_is_esc) { return !(alt_is_esc && (key & alt_bit)); }

std::string key_name(int key) { return friendly_keyname(key); }

// Zero means that no key is bound. The direction itself is the second index, so DIR_W to DIR_SW
// must stay within 0 to 7.
struct diagram_keys {
    int by_class[key_classes][compass_dirs] = {};
    int up = 0, down = 0;
};

// The lowest key of each direction and class that moves one step: the keys are tried from
// the highest down.
diagram_keys bound_direction_keys(bool alt_is_esc)
{
    diagram_keys keys;
    for (int key = max_bindable_key; key >= 1; key--) {
        int range = 0;
        // key_to_dir leaves range at 0 when the key is unbound, means the hero's own square or is
        // no direction. Testing for 1 therefore drops these together with the run and go keys,
        // whose ranges are 8 and 4.
        const zd_direction dir = key_to_dir(key, range);
        if (!shown_key(key, alt_is_esc) || range != 1)
            continue;
        if (dir == DIR_UP)
            keys.up = key;
        else if (dir == DIR_DOWN)
            keys.down = key;
        else if (dir >= DIR_W && dir <= DIR_SW)
            keys.by_class[classify_key(key)][dir] = key;
    }
    return keys;
}

// The diagram's columns, west to east, and in each the directions of its three rows.
constexpr zd_direction diagram_grid[3][3] = {
    {DIR_NW, DIR_W, DIR_SW}, {DIR_N, DIR_NONE, DIR_S}, {DIR_NE, DIR_E, DIR_SE}};

hint_piece key_piece(int x, int key)
{
    return {.x = x, .text = key_name(key), .key = key, .plain = false};
}

// Plain text skips the search for key letters; otherwise the g in " using: " would be underlined
// and clickable because a colon follows it.
hint_piece plain_piece(int x, const char *text)
{
    return {.x = x, .text = text, .key = 0, .plain = true};
}

struct command_hint {
    const char *command;
    const char *label;
};

void add(std::vector<command_hint> &hints, std::initializer_list<command_hint> more)
{
    hints.insert(hints.end(), more);
}

// The order is a ranking: command_hints stops when its rows are full, so the hints added last are
// the first to go. A command may come twice with different labels, as sit does on a trapped throne
// square.
void add_play_hints(std::vector<command_hint> &h, const hint_surroundings &a)
{
    add(h, {{"search", "search/wait"}, {"cast", "cast spell"}});
    if (a.blind)
        add(h, {{"grope", "feel the ground"}});
    if (a.container_here)
        add(h, {{"apply", "open a container"}, {"force", "force a container open"}});
    // The sink is looked at only when there is no fountain, which keeps the drink hint from being
    // listed twice.
    if (a.fountain_here)
        add(h, {{"dip", "dip"}, {"drink", "drink"}});
    else if (a.sink_here)
        add(h, {{"drink", "drink"}});
    if (a.altar_here)
        add(h, {{"offer", "make a sacrifice"}});
    if (a.throne_here)
        add(h, {{"sit", "sit"}});
    if (a.corpse_here)
        add(h, {{"eat", "eat"}});
    if (a.trapped_here)
        add(h, {{"sit", "trigger trap"}});
    if (a.chat_partner_near)
        add(h, {{"chat", "chat"}});
    if (a.trap_near)
        add(h, {{"idtrap", "examine trap"}, {"untrap", "disarm trap"}});
    if (a.locked_door_near)
        add(h, {{"kick", "kick open a door"}, {"open", "unlock a door"}});
    if (a.open_door_near)
        add(h, {{"open", "close a door"}});
    if (a.container_near)
        add(h, {{"kick", "kick open a container"}});
    if (a.shopkeeper_near)
        add(h, {{"pay", "pay for items"}});
    if (!a.blind)
        add(h, {{"lookhere", "describe this square"}});
    add(h, {{"autoexplore", "autoexplore"}, {"pray", "pray for help"},
            {"prevmsg", "review messages"}, {"moveonly", "move without fighting"},
            {"fight", "force an attack"}, {"viridira", "write Viridira"}});
}

void add_follow_hints(std::vector<command_hint> &h, const hint_surroundings &a)
{
    add(h, {{"save", "exit"}});
    if (a.trap_near)
        add(h, {{"idtrap", "examine trap"}});
    add(h, {{"discoveries", "discovered items"}, {"overview", "dungeon overview"},
            {"attributes", "view character"}});
    if (!a.blind)
        add(h, {{"lookhere", "describe this square"}});
    add(h, {{"history", "character history"}});
}

std::vector<command_hint> chosen_hints(const hint_situation &s)
{
    // These lead the list in every mode, so they are the last to be lost in a small window. A mode
    // other than the three tested below gets nothing more.
    std::vector<command_hint> hints = {{"help", "help"}, {"mainmenu", "menu"}};
    if (!s.sidebar)
        add(hints, {{"inventory", "inventory"}});
    if (s.followmode == FM_PLAY)
        add_play_hints(hints, s.around);
    else if (s.followmode == FM_WATCH || s.followmode == FM_REPLAY)
        add_follow_hints(hints, s.around);
    return hints;
}

// The lowest shown key of every bound command, found in one pass over the key map.
std::map<const zd_cmd_desc *, int> lowest_command_keys(bool alt_is_esc)
{
    // Keyed by the address of the command entry, so the lookup works because find_command and the
    // key map point into the same tables. Keys rise and emplace keeps an existing entry, so the
    // first, lowest key stays.
    std::map<const zd_cmd_desc *, int> keys;
    for (int key = 1; key <= max_bindable_key; key++)
        if (const zd_cmd_desc *cmd = bound_command(key); cmd && shown_key(key, alt_is_esc))
            keys.emplace(cmd, key);
    return keys;
}

} // namespace

// Also the first index of by_class, so the results must stay below key_classes. Negative codes
// fall through to 0.
int classify_key(int key)
{
    if (key >= 0 && key < 256)
        return 2;
    if ((key >= KEY_PF1 && key <= KEY_PF4) || key == KEY_NUMTIMES ||
        (key >= KEY_NUMPLUS && key <= KEY_A3))
        return 1;
    return 0;
}

std::vector<hint_row> direction_diagram(bool labelled, bool alt_is_esc)
{
    std::vector<hint_row> rows(3);
    if (labelled) {
        rows[0].push_back(plain_piece(0, "Move or "));
        rows[1].push_back(plain_piece(0, " attack "));
        rows[2].push_back(plain_piece(0, " using: "));
    }
    const diagram_keys keys = bound_direction_keys(alt_is_esc);
    int x = diagram_left;
    // Other named keys, then the numeric keypad, then characters.
    for (int cls = 0; cls < key_classes; cls++) {
        if (cls > 0) {
            rows[1].push_back(plain_piece(x, "or"));
            x += 3;
        }
        // Kept over all three columns of a class, so a column is at least as wide as those before
        // it. With one-character names each column takes 2 places: y at x, k at x + 2, u at x + 4.
        int widest = 0;
        for (const auto &column : diagram_grid) {
            for (int r = 0; r < 3; r++) {
                // The centre of the grid is DIR_NONE, which must not be used as an index; it
                // becomes 0 and is passed over like an unbound direction.
                const int key = column[r] == DIR_NONE ? 0 : keys.by_class[cls][column[r]];
                if (!key)
                    continue;
                rows[static_cast<size_t>(r)].push_back(key_piece(x, key));
                widest = std::max(widest, static_cast<int>(key_name(key).size()));
            }
            x += widest + 1;
        }
    }
    // Together with the blank already added after the last column, this leaves at least four blank
    // columns before the up and down keys.
    x += 3;
    if (keys.up) {
        rows[0].push_back(key_piece(x, keys.up));
        rows[0].push_back(plain_piece(x + static_cast<int>(key_name(keys.up).size()), " up"));
    }
    if (keys.down) {
        rows[2].push_back(key_piece(x, keys.down));
        rows[2].push_back(plain_piece(x + static_cast<int>(key_name(keys.down).size()), " down"));
    }
    return rows;
}

std::vector<hint_row> command_hints(const hint_situation &s, int max_rows)
{
    std::vector<hint_row> rows;
    if (max_rows <= 0)
        return rows;
    const std::map<const zd_cmd_desc *, int> lowest = lowest_command_keys(s.alt_is_esc);
    int x = 0;
    for (const command_hint &hint : chosen_hints(s)) {
        // An unknown command gives a null pointer, which the map does not hold, so it is dropped
        // just like a known command without a shown key.
        const auto found = lowest.find(find_command(hint.command));
        if (found == lowest.end())
            continue;
        const int key = found->second;
        const std::string name = key_name(key);
        const int width = static_cast<int>(name.size() + 1 + strlen(hint.label));
        // With width 40 and x at 30, a hint of 12 would end at 42 and opens a new row, while one
        // of 10 ends at 40 and still fits. The x > 0 test lets a hint wider than the window stand
        // alone instead of opening row after row.
        if (rows.empty() || (x > 0 && x + width > s.width)) {
            // Stops at the first hint that needs a row too many, even if a shorter one later in
            // the list would fit.
            if (static_cast<int>(rows.size()) == max_rows)
                break;
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(key_piece(x, key));
        rows.back().push_back({.x = x + static_cast<int>(name.size()),
                               .text = std::string(":") + hint.label, .key = 0, .plain = true});
        x += width + 2;
    }
    return rows;
}

// Reading and writing the key map file, and the bindings of the commands that only another
// engine knows.
#include "keymap_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ascii.h"
#include "clientstate.h"
#include "dialog.h"
#include "gamedirs.h"
#include "keymap.h"
#include "plat.h"
#include "play_files.h"

#include <fcntl.h>

namespace {

// Commands of another engine that the file binds or marks. Bindings refer to them by index,
// so that the list can grow without leaving stale pointers behind.
struct unknown_state {
    std::vector<zd_cmd_desc> commands;
    // Indexed by key like the main map; -1 marks a key that no unknown command holds.
    std::vector<int> keymap = std::vector<int>(keymap_size, -1);
};
unknown_state unknown;

constexpr size_t max_keymap_file = 1 << 20;

// Finds the entry of that name or appends one, so the key lines and the EXT or NOEXT line of one
// command share an index. Appending can move the entries, so a reference into the list must be
// taken after this call.
int unknown_index(std::string_view name)
{
    // Cut to what an entry can hold before the search; otherwise a longer name would never match
    // its stored form, and each line naming it would add another entry.
    name = name.substr(0, sizeof(zd_cmd_desc::name) - 1);
    for (size_t i = 0; i < unknown.commands.size(); i++)
        if (name == unknown.commands[i].name)
            return static_cast<int>(i);
    // The zeroed entry supplies the terminator that copy does not write, and starts without
    // CMDF_EXT.
    zd_cmd_desc cmd{};
    name.copy(cmd.name, sizeof cmd.name - 1);
    unknown.commands.push_back(cmd);
    return static_cast<int>(unknown.commands.size() - 1);
}

bool starts_with(std::string_view line, std::string_view prefix)
{
    return line.substr(0, prefix.size()) == prefix;
}

// The command name of a line: what follows the first run of blanks, or the whole line.
std::string_view line_command_name(std::string_view line)
{
    size_t i = 0;
    while (i < line.size() && !ascii_isspace(line[i]))
        i++;
    if (i == line.size())
        return line;
    while (i < line.size() && ascii_isspace(line[i]))
        i++;
    return line.substr(i);
}

// The leading hexadecimal key of a key line; 0 when it has none.
long line_key(std::string_view line)
{
    long key = 0;
    for (char c : line) {
        if (!ascii_isxdigit(c))
            break;
        // Clamped at each digit so that a long run of digits cannot overflow: "ffff" goes 15, 255,
        // 4095 and then stops at 15872 (0x3e00), one past the last key.
        key = std::min(key * 16 + (ascii_isdigit(c) ? c - '0' : ascii_tolower(c) - 'a' + 10),
                       static_cast<long>(keymap_size)); // anything beyond the map is ignored
    }
    return key;
}

void append_line(std::string &out, const char *fmt, int key, const char *name)
{
    char line[64];
    const int n = key >= 0 ? snprintf(line, sizeof line, fmt, key, name)
                           : snprintf(line, sizeof line, fmt, name);
    // snprintf returns the length it wanted, which can exceed the buffer, so at most 63 characters
    // are taken.
    out.append(line, static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof line) - 1)));
}

} // namespace

void clear_unknown_commands()
{
    unknown.commands.clear();
    // Has to be reset with the list: an index left here would point past the emptied vector when
    // the file is next formatted.
    std::fill(unknown.keymap.begin(), unknown.keymap.end(), -1);
}

keymap_text_result apply_keymap_text(std::string_view text)
{
    clear_unknown_commands();
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        // Swallows the whole run of line ends, so CR LF pairs and blank lines give no empty line;
        // only a text that begins with line ends does.
        text.remove_prefix(std::min(text.find_first_not_of("\r\n", end), text.size()));
        if (line.empty())
            continue;
        const std::string_view name = line_command_name(line);
        if (starts_with(name, "-"))
            return keymap_text_result::old_format;
        zd_cmd_desc *cmd = find_command(name);
        const int unknown_at = cmd ? -1 : unknown_index(name);
        zd_cmd_desc &target = cmd ? *cmd : unknown.commands[unknown_at];
        // Must be tested before the key is parsed: E is a hexadecimal digit, so line_key would
        // read "EXT" as key 14.
        if (starts_with(line, "EXT")) {
            target.flags |= CMDF_EXT;
        } else if (starts_with(line, "NOEXT")) {
            target.flags &= ~CMDF_EXT;
        } else {
            const long key = line_key(line);
            if (key == 0)
                return keymap_text_result::damaged;
            if (key > max_bindable_key)
                continue;
            if (cmd)
                keymap[key] = cmd;
            else
                unknown.keymap[key] = unknown_at;
        }
    }
    return keymap_text_result::read;
}

std::string format_keymap_text()
{
    std::string out;
    // Starts at 1 because the reader takes key 0 for a damaged line.
    for (int key = 1; key <= max_bindable_key; key++) {
        if (keymap[key])
            append_line(out, "%x %s\n", key, keymap[key]->name);
        else if (unknown.keymap[key] >= 0)
            append_line(out, "%x %s\n", key, unknown.commands[unknown.keymap[key]].name);
    }
    // Unknown commands get their flag line even when no key holds them, which puts them back in
    // the list at the next read. The client's own commands get none.
    for (std::span<zd_cmd_desc> list : {engine_commands(), std::span<zd_cmd_desc>(unknown.commands)})
        for (const zd_cmd_desc &cmd : list)
            append_line(out, cmd.flags & CMDF_EXT ? "EXT %s\n" : "NOEXT %s\n", -1, cmd.name);
    return out;
}

std::string keymap_file_path()
{
    std::string folder;
    if (!get_gamedir(CONFIG_DIR, folder))
        return {};
    if (ui_flags.connection_only)
        return folder + safe_file_name_part(ui_flags.username) + ".keymap";
    return folder + "keymap.conf";
}

int read_keymap()
{
    const std::string path = keymap_file_path();
    if (path.empty())
        return 0;
    const unique_fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return 0;
    std::string text(max_keymap_file, '\0');
    const ssize_t n = plat_read_full(fd.get(), text.data(), text.size());
    // A full buffer may mean a longer file, so 1 MiB or more is refused rather than applied in
    // part. The map stays as it was.
    if (n < 0 || static_cast<size_t>(n) == text.size())
        return 0;
    text.resize(static_cast<size_t>(n));
    switch (apply_keymap_text(text)) {
    case keymap_text_result::read:
        return 1;
    case keymap_text_result::old_format:
        curses_msgwin("keymap.conf has changed format. Your keybindings have reverted to defaults.",
                      krc_notification);
        // Lines ahead of the old one may already have changed the map, so it is rebuilt before it
        // is written in the current format.
        init_keymap();
        write_keymap();
        return 0;
    case keymap_text_result::damaged:
        curses_msgwin("Bad/damaged keymap.conf. Reverting to defaults.", krc_notification);
        // Here only the map is rebuilt; the damaged file is not rewritten at this point.
        init_keymap();
        return 0;
    }
    return 0;
}

void write_keymap()
{
    const std::string path = keymap_file_path();
    if (!path.empty() && !plat_rewrite_file(path.c_str(), format_keymap_text(), 0600))
        fprintf(stderr, "could not write %s: %s\n", path.c_str(), strerror(errno));
}

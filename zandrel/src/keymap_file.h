#pragma once
// The player's key map file "keymap.conf": key lines "%x %s", then "EXT %s" or "NOEXT %s" for
// each engine command, and the bindings of commands this client does not know, kept so that
// a rewrite does not lose them.

#include <string>
#include <string_view>

enum class keymap_text_result { read, old_format, damaged };

// Applies the lines of a key map file over the current map: bindings, extended flags and
// unknown commands. Stops at the first line that shows an old or damaged file.
keymap_text_result apply_keymap_text(std::string_view text);
// The file content for the current map.
std::string format_keymap_text();

// Reads the file over the map: 1 when it was read, 0 when it is missing, unreadable, old or
// damaged (the last two rebuild the defaults and tell the player).
int read_keymap();
// Rewrites the file whole; a failure leaves the old file.
void write_keymap();

// Forgets the commands the file named that neither command list has.
void clear_unknown_commands();
// Where the file is: the configuration folder, with the account's name in connection-only
// mode; empty when the folder cannot be had.
std::string keymap_file_path();

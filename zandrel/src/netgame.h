#pragma once
// The client's way onto a game server: the server list, logging in or registering, and the
// network menu until the connection ends; and the message-of-the-day box.

// The whole server visit from the main menu (or, in connection-only mode, the program).
void netgame();
// Shown once before the main menu's first display: 1 when nothing was shown, else 0.
int network_motd();

// Line-input continuations: a copy of the text (none for an empty or escaped one), and the
// text as a number in decimal, hexadecimal after 0x or octal after 0 (0 for a negative one,
// -1 for an empty or escaped text). arg is a std::optional<std::string> or an int.
void getlin_strdup_callback(const char *line, void *arg);
void getlin_positive_int_callback(const char *line, void *arg);

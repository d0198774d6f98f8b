#pragma once
// What the hero perceives on a map square (the texts behind zd_describe_pos) and the look
// commands built on them: "whatis", "farlook", "idtrap", "license" and "verhistory". None of
// them takes time or changes the saved game.

#include "zandrel_types.h"

inline constexpr int desc_field_size = 256;

// Appends text to a text field of desc_field_size bytes, cutting it to fit.
void append_field(char *field, const char *text);

// The creature text of square (x, y) into buf (desc_field_size bytes); monnum is the display
// buffer's monster value of the square minus 1, and -1 writes nothing. Sets bhitpos to the
// square when a creature stands there.
void describe_mon(int x, int y, int monnum, char *buf);

// Appends new_str to the comma list in buf (desc_field_size bytes) whose end is *end_of_buf,
// with ", " unless buf is empty; false, changing nothing, when it does not fit.
bool append_str_comma(char *buf, char **end_of_buf, const char *new_str);

// Appends new_str to the sentence in buf (desc_field_size bytes) after " in " or " on "
// unless buf is empty, with its indefinite article unless is_plur; false for an empty
// new_str.
bool append_str(char *buf, const char *new_str, bool is_plur, bool is_in);

// Command handlers; each returns 0 (no time).
int do_look(bool quick, const zd_cmd_arg *arg);
int dowhatis(const zd_cmd_arg *arg);
int doquickwhatis(const zd_cmd_arg *arg);
int doidtrap(const zd_cmd_arg *arg);
int dolicense(const zd_cmd_arg *arg);
int doverhistory(const zd_cmd_arg *arg);

// Shows the whole data file fname through the client's win_display_buffer, passing complain
// as its trymove flag. A file that cannot be opened is reported with complain and otherwise
// just redraws the map of a running game.
void display_file(const char *fname, zd_bool complain);

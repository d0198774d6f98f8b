#pragma once
// The end-of-game dump: a plain-text file in the dump folder with the hero's
// final state and every end-of-game list, written by diverting three window
// callbacks into the file.

#include <cstdint>

#include "zandrel_types.h"

// Saves the callback table, creates the dump file and writes its header; the
// file name, or null when no file could be made (then nothing is dumped).
const char *begin_dump(int how);
// With intercept, menus, object lists and the tombstone go into the file;
// without, the saved callback table comes back whole.
void dump_catch_menus(bool intercept);
// Whether menus and lists go into the dump now: what they show is then no message.
bool dump_catches_menus();
// A line of a list written straight into the dump, as a list's own line.
void dump_list_line(const char *text);
// Writes the latest messages and the final summary, restores the callbacks and
// closes.
void end_dump(int how, int32_t gold, const char *killer);

// The diverted callbacks: each writes its list into the open dump file,
// releases the list and answers as a player who chose nothing.
void dump_display_menu(zd_menulist *ml, const char *title, int how, int hint, void *callbackarg,
                       void (*callback)(const int *results, int nresults, void *arg));
void dump_display_objects(zd_objlist *objlist, const char *title, int how, int hint,
                          void *callbackarg,
                          void (*callback)(const zd_objresult *results, int nresults, void *arg));
void dump_outrip(zd_menulist *ml, zd_bool tombstone, const char *plname, int gold,
                 const char *killbuf, int end_how, int year);

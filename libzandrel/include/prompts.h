#pragma once
// The prompts: every question the engine asks during a game. Each is answered from the game
// log while a recorded command replays, otherwise by the client; the answer is recorded in
// the log, shown as a reminder line, and with isarg kept in the last command's argument so
// that "repeat" reuses it. A withdrawn prompt (its ask-again marker) and a watcher's answer
// are asked anew.

#include "dungeon.h"
#include "zandrel_types.h"

// A map square: cc holds the starting point and receives the choice. With force the player
// must choose a square on the map (a cancel is asked again). Returns how the choice ended.
zd_client_response getpos(coord *cc, zd_bool force, const char *goal, zd_bool isarg);
// A direction, with the query s (null: "In what direction?"). 1 with the deltas (possibly
// scrambled by stunning or confusion), 0 when none was given or a grid bug chose a diagonal.
int getdir(const char *s, schar *dx, schar *dy, schar *dz, zd_bool isarg);
// One key; with count, a count the player may type first goes into *count (-1 when none).
char query_key(const char *query, zd_query_key_flags qkflags, int *count);
// A line of text in the per-turn arena; a line starting with the escape character means the
// player escaped.
const char *getlin(const char *query, zd_bool isarg);
// One character answering query from resp (any character when resp is null).
char yn_function(const char *query, const char *resp, char def);
// The answers of a yes/no question.
inline constexpr char ynchars[] = "yn";
// Shows menu (consumed: the caller's list is released) and lets the player choose as how
// (zd_pick_type) says. Returns the number of chosen identifiers, put into *results (in the
// per-turn arena) when results is not null, or -1 when cancelled.
int display_menu(zd_menulist *menu, const char *title, int how, int placement_hint,
                 const int **results);
// The same for an object list; the results are identifiers with counts (-1: none typed).
int display_objects(zd_objlist *objlist, const char *title, int how, int placement_hint,
                    const zd_objresult **results);
// Shows an inventory (is_invent) or floor list without asking anything; the list is handed
// over owned. A null list is shown as an empty one.
void win_list_items(zd_objlist *objlist, zd_bool is_invent);

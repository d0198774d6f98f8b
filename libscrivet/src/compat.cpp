// Curses calls that have nothing to do here: echo and newline modes, keypad and meta
// (keys are always translated and 8-bit), touching and syncing (doupdate compares every
// cell anyway). Each returns OK.
#include "scrivet.h"

// clang-format off
int noecho() { return OK; }
int nonl() { return OK; }
int leaveok(WINDOW *, scrivet_bool) { return OK; }
int keypad(WINDOW *, scrivet_bool) { return OK; }
int meta(WINDOW *, scrivet_bool) { return OK; }
int intrflush(WINDOW *, scrivet_bool) { return OK; }
int qiflush() { return OK; }
int noqiflush() { return OK; }
int notimeout(WINDOW *, scrivet_bool) { return OK; }
int typeahead(int) { return OK; }
int touchwin(WINDOW *) { return OK; }
int untouchwin(WINDOW *) { return OK; }
int touchline(WINDOW *, int, int) { return OK; }
int wtouchln(WINDOW *, int, int, int) { return OK; }
int syncok(WINDOW *, scrivet_bool) { return OK; }
void wsyncup(WINDOW *) {}
void wsyncdown(WINDOW *) {}
// clang-format on

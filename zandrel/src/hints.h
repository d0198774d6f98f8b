#pragma once
// The hints window under the map: what the program waits for, how to move, and the commands
// worth knowing where the hero stands. Keys shown in it are underlined and answer a click.

#include "keyreq.h"
#include "scrivet.h"

// Redraws the hints for a wait in that context (in a game, when no popup covers them).
void draw_extrawin(keyreq_context context);
// Erases the hints after a wait.
void clear_extrawin();

// Writes a hint text, underlining its key letters (see hint_key_letters); a click on one
// answers that letter.
void zd_waddstr(WINDOW *win, const char *text);
// Writes a key's name underlined, answering a click with the key; returns the name's length.
int zd_waddkey(WINDOW *win, int key);

// The key classes the direction diagram groups keys by, and by which a prompt takes keypad
// keys as answers: 2 characters, 1 the numeric keypad, 0 every other named key.
int classify_key(int key);

#pragma once
// The report of a client state that must not occur.

// Three notices: that the state was found, msg, and a suggestion to save and restart.
void curses_impossible(const char *msg);

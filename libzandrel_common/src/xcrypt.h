#pragma once
// The line scrambler of the game's text data files (rumours, oracles, quest texts).
// The same call scrambles and unscrambles; the data packer uses this very function,
// so the scrambled files and the engine always agree.

// Writes the (un)scrambled form of str into buf, which holds strlen(str) + 1 bytes.
// Returns buf.
char *xcrypt(const char *str, char *buf);

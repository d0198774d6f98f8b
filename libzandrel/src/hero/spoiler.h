#pragma once
// The debug-mode reference pages about the game's own tables: seven HTML pages (weapons,
// armour, artifacts, other objects, monsters, playable characters, an index) and a YAML file
// of the species for an outside chat bot, all under the score prefix.

struct attack;

// Writes the HTML pages, then the chat-bot file, and reports on the debug channel.
void makespoilers();
// One attack as plain text ("1d4 bite physical"); null for the end marker of a list.
const char *oneattack(const attack *attk);

#pragma once
// The title screen and main menu of the client.

// What the foot of the title screen shows.
struct title_texts {
    const char *const *banner; // the engine's three lines
    char version[32];
};

title_texts make_title_texts();
// Shows the main menu until the player quits (or the terminal hangs up).
void mainmenu_loop(const title_texts &texts);

#pragma once
// The status window: the hero's bars, attributes and status items, and the main frame's
// colour by the hero's danger.

#include <cstdint>
#include <string>

#include "zandrel_types.h"

// The last status record received; names in it choose tile variants and the score list.
extern zd_player_info player;

// Slot win_update_status; null redraws from the stored record.
void curses_update_status(zd_player_info *pi);
void redraw_status();

// The pieces the status lines are made of, for the window and its tests.
struct bar_colours {
    int text;       // T: the label and the text
    int background; // B: the filled part's background
};
// How many of the bar's 13 characters are filled: 0 to 13.
int bar_fill(int cur, int max);
bar_colours bar_colour(int cur, int max, bool hp);
// The experience still needed for the next level.
int64_t experience_to_next_level(int level, int xp);
// The status item's colour (15 when it has none listed).
int status_item_colour(const char *item);
// The colour of the main frame: from the status items, then the hit points.
int frame_colour(const zd_player_info &pi);

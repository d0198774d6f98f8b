#pragma once
// The screens of a game's end: the score list and the tombstone; and the replay of a local
// game.

#include <array>
#include <string>
#include <vector>

#include "zandrel_types.h"

// The score list: from the main menu (null, -1, 0, false) or around the hero after a game.
void show_topten(const char *player, int top, int around, bool own);

// The menu rows of one score entry on a screen cols wide: one row, or two when the text does
// not fit.
std::vector<std::string> topten_entry_rows(const zd_topten_entry &entry, int cols);
// The heading row of the score list.
std::string topten_heading(int cols);

// Slot win_outrip.
void curses_outrip(zd_menulist *lines, zd_bool tombstone, const char *name, int gold,
                   const char *killer, int how, int year);
constexpr int rip_rows = 15;
// The tombstone picture with name, gold, cause of death and year written in.
std::array<std::string, rip_rows> tombstone_picture(const char *name, int gold,
                                                    const char *killer, int year);

// The main menu's "view replay".
void replay();

#pragma once
// The client's interface state: one record that every part of the client reads and that
// each part updates for the members it owns.

#include <string>

#include "zandrel_types.h"

struct interface_flags {
    // Command line (cmdline.cpp); playmode is reset when the screen starts.
    int playmode;
    int connection_only;
    int no_stop; // read by nothing on this platform
    int done_hup; // hang-up keys seen; only grows
    std::string username; // the account logged in to in connection-only mode

    // Screen layout (layout.cpp).
    int msgheight, mapheight, statusheight, extraheight;
    int mapwidth, sidebarwidth, map_padding;
    bool draw_horizontal_frame_lines, draw_vertical_frame_lines, draw_outer_frame_lines;
    bool asciiborders; // set by the tileset loader
    bool ingame;       // the game windows exist
    bool initialized;  // the screen has been started
    bool want_cursor;

    // The game being played.
    zd_followmode current_followmode;
    zd_followmode available_followmode;
    bool in_zero_time_command;
    bool connected_to_server;
    std::string gameload_message; // shown once at the next key wait
    int queued_server_cancels;

    // The map cell under the mouse, -1 when none.
    int maphoverx, maphovery;
    bool extrawin_populated; // the hints window holds hints
};

extern interface_flags ui_flags;

// Set while a play call is in progress.
extern bool game_is_running;

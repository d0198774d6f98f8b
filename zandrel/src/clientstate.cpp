// The client-wide state records.
#include "clientstate.h"

// Defines the client's two shared state objects with their starting values: nothing initialized,
// no server connection, no game, and a map hover position of -1, -1.
interface_flags ui_flags = {
    .playmode = MODE_NORMAL, .connection_only = 0, .no_stop = 0, .done_hup = 0, .username = {},
    .msgheight = 0, .mapheight = 0, .statusheight = 0, .extraheight = 0,
    .mapwidth = 0, .sidebarwidth = 0, .map_padding = 0,
    .draw_horizontal_frame_lines = false, .draw_vertical_frame_lines = false,
    .draw_outer_frame_lines = false, .asciiborders = false, .ingame = false,
    .initialized = false, .want_cursor = false,
    .current_followmode = FM_PLAY, .available_followmode = FM_PLAY,
    .in_zero_time_command = false, .connected_to_server = false, .gameload_message = {},
    .queued_server_cancels = 0, .maphoverx = -1, .maphovery = -1, .extrawin_populated = false,
};

// A flag of its own, separate from ui_flags.ingame; setting one does not change the other.
bool game_is_running = false;

#pragma once
// The small window callbacks: pause, delay, long text, raw print, load progress and server
// cancel.

#include <string>
#include <string_view>

#include "zandrel_types.h"

void curses_pause(zd_pause_reason reason);
void curses_delay_output();
void curses_display_buffer(const char *text, zd_bool trymove);
void curses_raw_print(const char *text);
void curses_load_progress(int progress);
void curses_server_cancel();

// The line with every tab replaced by spaces up to the next multiple of 8 columns.
std::string expand_tabs(std::string_view line);

#pragma once
// A client callback table for the network library's tests: every call is recorded as a line
// of text, and prompts answer from the fields set by the test.

#include <functional>
#include <string>
#include <vector>

#include "zandrel_types.h"

struct recording_client {
    std::vector<std::string> calls;      // "print_message 3 hello", "raw_print text", ...
    std::vector<std::string> raw_prints; // the library's messages and raw_print commands
    zd_dbuf_entry last_screen[21][79];
    zd_player_info last_status;
    int screen_updates = 0;

    // Answers.
    zd_cmd_and_arg command = {};
    std::vector<int> menu_results; // a single -1 closes the menu without a choice
    std::vector<zd_objresult> object_results;
    int menu_result_count = 0;     // -1: closed without a choice
    zd_query_key_result key = {};
    zd_getpos_result pos = {};
    zd_direction dir = DIR_NONE;
    char yn = 'y';
    std::string line;
    bool answer_prompts = true; // false: continuations are never called

    // Runs inside a callback, for nested calls (once, then cleared).
    std::function<void()> inside_callback;
    // Runs at every raw print, for calls made while the library shows a message.
    std::function<void()> on_raw_print;
};

extern recording_client rec;

// Clears rec and gives the table that feeds it.
zd_window_procs recording_procs();

#pragma once
// How one soak game went, as the child that played it reports it to the run.

#include <string>

#include "game_spec.h"

// In the order the summary lists them.
enum class failure_kind {
    none,
    crash,              // the child died of a signal or a sanitizer report
    hang,               // the child ran out of time
    create_failure,     // zd_create_game refused the character
    panic,              // the engine panicked
    internal_error,     // the engine reported an internal error
    load_failure,       // a load in play mode failed or fell out of step with the log
    load_difference,    // a load showed another screen than the one the bot left
    load_messages,      // across a load, play showed other messages than the replay
    replay_failure,     // the replay did not reach the end of the log
    replay_difference,  // the replay showed other messages, status or map than play
    damaged_log,        // a damaged copy of the log was refused without a word
    wrong_marks,        // a monster the hero perceives was drawn with marks not of its state
};
constexpr int failure_kind_count = 13;

const char *failure_name(failure_kind kind);

struct game_result {
    game_spec spec;
    failure_kind kind = failure_kind::none;
    std::string first_line;  // the failure's first line of error
    std::string character;   // role and race
    int commands = 0;        // commands the bot gave before the game ended
    int turns = 0;
    int damaged_loaded = 0;   // damaged copies of the log that loaded
    int damaged_refused = 0;  // and those refused with a message
};

// One result as lines of text, and back; parsing fails on a damaged record.
std::string result_record(const game_result &result);
bool parse_result_record(const std::string &text, game_result &result);

#pragma once
// What a player saw of a game: the messages of its timed actions and the status and map at
// every point where the engine waited for a new command. Play and replay record one each,
// and the two must agree.

#include <optional>
#include <string>
#include <vector>

#include "zandrel_types.h"

constexpr int map_rows = 21;
constexpr int map_cols = 79;

using map_buffer = zd_dbuf_entry[map_rows][map_cols];

struct checkpoint {
    std::string status;                      // every field of the status record, as text
    std::vector<zd_dbuf_entry> map;          // row by row
    int hero_x = 0;
    int hero_y = 0;
    bool hallucinating = false;              // the status shows hallucination
    // The hero's level keeps no memory, so an unseen-monster marker on it is of the moment:
    // a redraw, and so a load or a replay, draws none.
    bool markers_of_the_moment = false;

    bool operator==(const checkpoint &other) const;
};

checkpoint checkpoint_of(const zd_player_info &status, const map_buffer &map, int hero_x,
                         int hero_y, bool level_keeps_memory = true);

// Where a replay's trace first differs from play's, described.
struct trace_difference {
    std::string text;
    // The messages differ where play had just loaded the game again: the load held back a
    // line the player had not been shown, or showed one again.
    bool at_load = false;
};

class trace {
public:
    void add_message(const std::string &text);
    // Play loaded the game again here: the messages added from now on came after the load.
    void mark_load() { load_starts_.push_back(messages_.size()); }
    // A checkpoint equal to the one before adds nothing: a command that took no time
    // changes nothing the player sees.
    void add_checkpoint(const checkpoint &point);
    const std::vector<checkpoint> &checkpoints() const { return checkpoints_; }
    // Messages and stops in the order they came, one a line, to read beside a kept game.
    const std::string &listing() const { return listing_; }

    // The first place where a replay's trace differs from this one of play, described;
    // nothing when the two agree. The replay may start at the last stop of its first turn,
    // and when the game is over it leaves out what the game's end showed.
    std::optional<trace_difference> first_difference(const trace &replay, bool game_over) const;

private:
    struct message {
        std::string text;
        size_t after_stop;  // how many stops, equal ones included, came before it
        std::string turn;   // the turn of the last stop before it
    };
    std::string turn_at(size_t checkpoint_index) const;
    bool load_starts_at(size_t message_index) const;
    // From the played stop start on, where the replay began.
    std::optional<trace_difference> first_message_difference(const trace &replay, size_t start,
                                                             bool game_over) const;

    std::vector<message> messages_;
    std::vector<checkpoint> checkpoints_;
    std::vector<size_t> last_stop_;  // per checkpoint: the count of stops up to its last one
    std::vector<size_t> load_starts_;  // the index of the first message after each load
    size_t stops_ = 0;
    std::string listing_;
};

// How a checkpoint differs from another, for a failure line; empty when they are equal.
std::string describe_difference(const checkpoint &expected, const checkpoint &found);

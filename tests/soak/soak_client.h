#pragma once
// The soak's callback table: it hands every decision to the bot, records what the player
// sees into a trace, and notes the first sign of a fault (an error menu, an internal-error
// message, an input request during a replay). One client is current at a time.

#include <optional>
#include <string>
#include <vector>

#include "bot.h"
#include "game_result.h"
#include "trace.h"
#include "zandrel_types.h"

// What the client is doing in the current zd_play_game call.
enum class session {
    play,    // the bot plays
    replay,  // the log is replayed from its first turn to its end
    reload,  // the game is loaded in play mode once and left at the first request
};

class soak_client {
public:
    // progress_fd, when not -1, is kept holding the commands given and the turn, so that a
    // game that crashes or hangs can still say how far it got.
    soak_client(bot &player, int command_budget, int progress_fd);
    ~soak_client();
    soak_client(const soak_client &) = delete;
    soak_client &operator=(const soak_client &) = delete;

    static const zd_window_procs &procs();
    static soak_client &current();

    // Starts one zd_play_game call; the trace of a session kind goes on across calls.
    void begin(session kind);

    int commands_given() const { return commands_given_; }
    bool budget_spent() const { return commands_given_ >= command_budget_; }
    // Whether the last play call ended because the bot left to load the game again.
    bool left_to_reload() const { return left_to_reload_; }
    // The turn that play reached.
    int turns() const { return turns_; }
    const trace &play_trace() const { return play_; }
    const trace &replay_trace() const { return replay_; }
    bool replay_ran_away() const { return replay_steps_ > replay_step_limit(); }
    // The first thing that went wrong, and its first line.
    failure_kind trouble_kind() const { return trouble_kind_; }
    const std::string &trouble() const { return trouble_; }
    void note_trouble(failure_kind kind, const std::string &line);
    const std::vector<std::string> &raw_prints() const { return raw_prints_; }

    // ---- Used by the slot functions.
    void request_command(bool completed, bool interrupted, void *callbackarg,
                         void (*callback)(const zd_cmd_and_arg *, void *));
    void message(msg_channel channel, const char *text);
    void status(const zd_player_info &info) { status_ = info; }
    void screen(const zd_dbuf_entry (*map)[map_cols], int hero_x, int hero_y);
    void raw_print(const char *text) { raw_prints_.emplace_back(text ? text : ""); }
    std::optional<std::vector<int>> menu(const char *title,
                                         const std::vector<std::string> &captions,
                                         const std::vector<int> &ids, int how);
    // Whether a prompt may be answered; a replay answers everything from the log.
    bool may_ask(const char *what, const char *query);
    bot &player() { return bot_; }
    map_view view() const;

private:
    checkpoint here() const;
    // Leaves the game to load it again, noting the screen the bot leaves.
    void leave(bool between_actions);
    // At the first request after a load: the screen must be the one the bot left.
    void compare_with_leave_point();
    void send(const bot_command &command, void *callbackarg,
              void (*callback)(const zd_cmd_and_arg *, void *));
    void play_request(bool completed, bool interrupted, void *callbackarg,
                      void (*callback)(const zd_cmd_and_arg *, void *));
    int replay_step_limit() const { return command_budget_ * 20 + 1000; }

    bot &bot_;
    int command_budget_;
    int progress_fd_;
    session kind_ = session::play;
    bool first_request_ = true;
    bool recording_messages_ = false;
    bool left_to_reload_ = false;
    bool left_mid_action_ = false;
    int commands_given_ = 0;
    int replay_steps_ = 0;
    int repeats_since_budget_ = 0;
    int turns_ = 0;
    int down_stair_symbols_[2] = {-1, -1};
    zd_player_info status_{};
    map_buffer map_{};
    int hero_x_ = 0;
    int hero_y_ = 0;
    trace play_;
    trace replay_;
    // The screen where the bot last left the game, until the first request after the load.
    std::optional<checkpoint> leave_point_;
    std::vector<std::string> load_lines_;  // what the load showed before that request
    failure_kind trouble_kind_ = failure_kind::none;
    std::string trouble_;
    std::vector<std::string> raw_prints_;
    soak_client *previous_;
};

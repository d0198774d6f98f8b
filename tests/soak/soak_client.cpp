// The soak client's decisions at each command request, and what it records and notices.

#include "soak_client.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <unistd.h>

#include "grid_check.h"
#include "mark_check.h"
#include "zandrel.h"

namespace {

soak_client *current_client = nullptr;

// Titles of the menus in which the engine reports that it lost track of a game.
constexpr const char *error_menu_titles[] = {"The following error has occurred:",
                                             "Viewing interrupted..."};
// The answers to them that leave the game alone, so that the fault stays where it was found.
constexpr const char *leave_it_captions[] = {"Leave the save file", "Exit to the menu."};
// A game that has spent its commands finishes its last action, but not for ever.
constexpr int repeats_after_budget = 50;

bool starts_with(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace

soak_client::soak_client(bot &player, int command_budget, int progress_fd)
    : bot_(player), command_budget_(command_budget), progress_fd_(progress_fd),
      previous_(current_client)
{
    current_client = this;
}

soak_client::~soak_client() { current_client = previous_; }

soak_client &soak_client::current()
{
    if (!current_client)
        std::abort();  // a slot was called with no game running
    return *current_client;
}

void soak_client::begin(session kind)
{
    kind_ = kind;
    first_request_ = true;
    // A play session after the bot left is a load: what the load shows is part of play.
    recording_messages_ = kind == session::play && leave_point_;
    if (recording_messages_)
        play_.mark_load();
    load_lines_.clear();
    left_to_reload_ = false;
    zd_drawing_info *drawing = zd_get_drawing_info();
    for (int i = 0; drawing && i < drawing->num_bgelements; i++) {
        const char *name = drawing->bgelements[i].symname;
        if (name && !std::strcmp(name, "dnstair"))
            down_stair_symbols_[0] = i;
        else if (name && !std::strcmp(name, "dnladder"))
            down_stair_symbols_[1] = i;
    }
}

void soak_client::note_trouble(failure_kind kind, const std::string &line)
{
    if (trouble_kind_ != failure_kind::none)
        return;
    trouble_kind_ = kind;
    trouble_ = line;
}

checkpoint soak_client::here() const
{
    return checkpoint_of(status_, map_, hero_x_, hero_y_, level_keeps_memory());
}

void soak_client::leave(bool between_actions)
{
    leave_point_ = here();
    left_mid_action_ = !between_actions;
    zd_exit_game(EXIT_SAVE);
}

void soak_client::compare_with_leave_point()
{
    if (!leave_point_)
        return;
    std::string difference = describe_difference(*leave_point_, here());
    // A load replays only what the player has seen and stops where the bot left.
    if (difference.empty() && !load_lines_.empty())
        difference = "the load showed \"" + load_lines_.front() + "\"";
    if (!difference.empty())
        note_trouble(failure_kind::load_difference, difference);
    leave_point_.reset();
}

map_view soak_client::view() const
{
    map_view seen;
    seen.hero_x = hero_x_;
    seen.hero_y = hero_y_;
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++) {
            int bg = map_[y][x].bg;
            if (bg == down_stair_symbols_[0] || bg == down_stair_symbols_[1])
                seen.down_stairs.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
    return seen;
}

void soak_client::send(const bot_command &command, void *callbackarg,
                       void (*callback)(const zd_cmd_and_arg *, void *))
{
    zd_cmd_and_arg cmd{};
    cmd.cmd = command.name.c_str();
    cmd.arg = command.arg;
    callback(&cmd, callbackarg);
}

void soak_client::request_command(bool completed, bool interrupted, void *callbackarg,
                                  void (*callback)(const zd_cmd_and_arg *, void *))
{
    switch (kind_) {
    case session::play:
        play_request(completed, interrupted, callbackarg, callback);
        return;
    case session::replay: {
        // The first request goes to the first turn; every later one steps one command on.
        bot_command step{"move", {}};
        step.arg.argtype = ARG_DIR;
        step.arg.dir = first_request_ ? DIR_NW : DIR_E;
        if (!first_request_)
            replay_.add_checkpoint(here());
        if (!first_request_ && ++replay_steps_ > replay_step_limit()) {
            note_trouble(failure_kind::replay_failure, "the replay does not reach the log's end");
            zd_exit_game(EXIT_SAVE);
        }
        recording_messages_ = !first_request_;
        first_request_ = false;
        send(step, callbackarg, callback);
        return;
    }
    case session::reload:
        compare_with_leave_point();
        zd_exit_game(EXIT_SAVE);
        return;
    }
}

void soak_client::play_request(bool completed, bool interrupted, void *callbackarg,
                               void (*callback)(const zd_cmd_and_arg *, void *))
{
    // Play and replay agree only where the engine waits for a new command; a load in the
    // middle of an action goes on with it.
    bool between_actions = (first_request_ && !left_mid_action_) || completed || interrupted;
    if (first_request_)
        compare_with_leave_point();
    turns_ = status_.moves;
    if (std::optional<std::string> fault = level_grid_fault())
        note_trouble(failure_kind::internal_error, *fault);
    if (between_actions)
        play_.add_checkpoint(here());
    if (std::string marks = wrong_marks({&map_[0][0], std::size(map_) * map_cols});
        !marks.empty())
        note_trouble(failure_kind::wrong_marks, marks);
    if (first_request_) {
        // Every client greets the hero first.
        first_request_ = false;
        recording_messages_ = true;
        send({"welcome", {}}, callbackarg, callback);
        return;
    }
    if (budget_spent() && (between_actions || ++repeats_since_budget_ > repeats_after_budget))
        leave(between_actions);
    bot_command choice{"repeat", {}};
    if (!budget_spent() && between_actions)
        choice = bot_.choose_command(view());
    else if (!budget_spent() && bot_.breaks_off_action())
        choice = bot_.leaves_during_action() ? bot_command{"repeat", {}, true}
                                             : bot_.choose_command(view());
    // A zero-time command during an unfinished action first interrupts it, and what the
    // interrupt shows is in the log but not in play's record. Such choices wait.
    if (bot_.takes_no_time(choice.name) && !completed)
        choice = {"repeat", {}};
    bool zero_time = bot_.takes_no_time(choice.name);
    if (choice.save_and_reload) {
        left_to_reload_ = true;
        leave(between_actions);
    }
    if (choice.name != "repeat")
        commands_given_++;
    if (progress_fd_ >= 0) {
        char line[32];
        int length = std::snprintf(line, sizeof line, "%10d %10d\n", commands_given_, turns());
        (void)!pwrite(progress_fd_, line, static_cast<size_t>(length), 0);
    }
    // What a zero-time command shows is never in the log, so a replay cannot show it.
    recording_messages_ = !zero_time;
    send(choice, callbackarg, callback);
}

void soak_client::message(msg_channel channel, const char *text)
{
    std::string line = text ? text : "";
    if (channel == msgc_impossible || channel == msgc_emergency)
        note_trouble(failure_kind::internal_error, line);
    if (kind_ != session::replay && first_request_ && leave_point_)
        load_lines_.push_back(line);
    if (!recording_messages_)
        return;
    (kind_ == session::replay ? replay_ : play_).add_message(line);
}

void soak_client::screen(const zd_dbuf_entry (*map)[map_cols], int hero_x, int hero_y)
{
    std::memcpy(map_, map, sizeof map_);
    hero_x_ = hero_x;
    hero_y_ = hero_y;
}

std::optional<std::vector<int>> soak_client::menu(const char *title,
                                                  const std::vector<std::string> &captions,
                                                  const std::vector<int> &ids, int how)
{
    for (const char *error_title : error_menu_titles) {
        if (!title || std::strcmp(title, error_title))
            continue;
        std::string error = error_title;
        std::optional<int> leave;
        for (size_t i = 0; i < captions.size(); i++) {
            if (starts_with(captions[i], "Error: "))
                error = captions[i].substr(7);
            for (const char *caption : leave_it_captions)
                if (starts_with(captions[i], caption))
                    leave = ids[i];
        }
        note_trouble(kind_ == session::replay ? failure_kind::replay_failure
                                              : failure_kind::internal_error,
                     error);
        if (leave)
            return std::vector<int>{*leave};
        return std::nullopt;
    }
    if (kind_ != session::play)
        return how == PICK_NONE ? std::optional(std::vector<int>{}) : std::nullopt;
    if (const std::optional<int> quest_level = bot_.quest_level(title, captions, ids))
        return std::vector<int>{*quest_level};
    std::vector<int> selectable;
    for (int id : ids)
        if (id != 0)
            selectable.push_back(id);
    return bot_.menu(selectable, how);
}

bool soak_client::may_ask(const char *what, const char *query)
{
    if (kind_ == session::play)
        return true;
    note_trouble(kind_ == session::replay ? failure_kind::replay_failure
                                          : failure_kind::load_failure,
                 std::string(kind_ == session::replay ? "the replay" : "the load") +
                     " asked for " + what + ": " + (query ? query : ""));
    return false;
}

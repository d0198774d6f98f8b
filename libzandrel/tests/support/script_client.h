#pragma once
// The scripted test client: a zd_window_procs whose every slot records the call with its
// arguments and answers prompts from a script, so that a test can drive a whole game through
// the exported calls. One client is current at a time; the table reaches the current one.
//
//     script_client client;
//     client.command("wait").command("inventory");
//     zd_lib_init(&script_client::procs(), client.paths());
//     zd_play_game(fd, FM_PLAY);
//     EXPECT_THAT(client.messages(), Contains("..."));
//
// When the command script runs out the client leaves the game with zd_exit_game(EXIT_SAVE),
// as a player saving would; other prompts with no scripted answer are cancelled.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zandrel_types.h"

// The slots, in table order.
enum class slot {
    pause, display_buffer, update_status, print_message, request_command, display_menu,
    display_objects, list_items, update_screen, raw_print, query_key, getpos, getdir,
    yn_function, getlin, delay, load_progress, level_changed, outrip, server_cancel,
};

// One recorded callback: the slot, its text argument (message, query, title, line), its
// numeric arguments in order, and the captions of a list it was shown.
struct callback_record {
    slot which;
    std::string text;
    std::vector<int> values;
    std::vector<std::string> items;
};

class script_client {
public:
    script_client();
    ~script_client();
    script_client(const script_client &) = delete;
    script_client &operator=(const script_client &) = delete;

    // The table to hand to zd_lib_init; every slot is filled.
    static const zd_window_procs &procs();
    // Six path prefixes: the build's data folder for data, a fresh temporary folder of this
    // client for everything else.
    const char *const *paths() const { return path_pointers_.data(); }
    const std::string &folder() const { return folder_; }

    // ---- The script: answers are taken in order, each kind from its own queue.
    script_client &command(const std::string &name, zd_cmd_arg arg = {});
    script_client &command_dir(const std::string &name, zd_direction dir);
    // Runs action (for example a nested engine call) when the next command is asked for,
    // then goes on with the rest of the script if the action returns.
    script_client &on_command_request(std::function<void()> action);
    script_client &key(int key, int count = -1);
    script_client &direction(zd_direction dir);
    script_client &position(int x, int y, zd_client_response how = ZDCR_ACCEPTED);
    script_client &yes_no(char answer);
    script_client &line(const std::string &text);
    script_client &menu(std::vector<int> ids);
    script_client &objects(std::vector<zd_objresult> picks);
    // The exit type used once the command script is spent.
    script_client &exit_when_done(int exit_type);
    // Answers "repeat" while the last action is unfinished and not interrupted, as a player's
    // client does, before taking the next scripted command; at most limit times in a row.
    script_client &repeat_unfinished(int limit);

    // ---- What the engine did.
    const std::vector<callback_record> &calls() const { return calls_; }
    std::vector<const callback_record *> calls_to(slot which) const;
    // The text arguments of every call to one slot, in order.
    std::vector<std::string> texts_of(slot which) const;
    // The texts of win_print_message in order, and those on one channel.
    std::vector<std::string> messages() const;
    std::vector<std::string> messages_on(msg_channel msgc) const;
    void forget_calls() { calls_.clear(); }

    // ---- Used by the slot functions.
    static script_client &current();
    void record(callback_record rec) { calls_.push_back(std::move(rec)); }
    struct command_step {
        zd_cmd_and_arg cmd{};
        std::string name;
        std::function<void()> action;
    };
    std::optional<command_step> next_command();
    int exit_type() const { return exit_type_; }
    // Whether to answer "repeat" now; counts the repetitions of one action.
    bool take_repeat(bool completed, bool interrupted);
    std::optional<zd_query_key_result> next_key() { return pop(keys_); }
    std::optional<zd_direction> next_direction() { return pop(directions_); }
    std::optional<zd_getpos_result> next_position() { return pop(positions_); }
    std::optional<char> next_yes_no() { return pop(yes_no_); }
    std::optional<std::string> next_line() { return pop(lines_); }
    std::optional<std::vector<int>> next_menu() { return pop(menus_); }
    std::optional<std::vector<zd_objresult>> next_objects() { return pop(object_picks_); }

private:
    template <typename T>
    static std::optional<T> pop(std::deque<T> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }

    std::deque<command_step> commands_;
    std::deque<zd_query_key_result> keys_;
    std::deque<zd_direction> directions_;
    std::deque<zd_getpos_result> positions_;
    std::deque<char> yes_no_;
    std::deque<std::string> lines_;
    std::deque<std::vector<int>> menus_;
    std::deque<std::vector<zd_objresult>> object_picks_;
    int exit_type_ = EXIT_SAVE;
    int repeat_limit_ = 0;
    int repeats_ = 0;
    std::vector<callback_record> calls_;
    std::string folder_;
    std::vector<std::string> path_texts_;
    std::vector<const char *> path_pointers_;
    script_client *previous_;
};

// A game log file in the client's folder, open for reading and writing; closed when it goes.
class game_file {
public:
    explicit game_file(const script_client &client, const std::string &name = "game.log");
    ~game_file();
    game_file(const game_file &) = delete;
    game_file &operator=(const game_file &) = delete;
    int fd() const { return fd_; }
    std::string contents() const;

private:
    int fd_;
};

// Option settings for zd_create_game; copies are independent.
class game_options {
public:
    game_options &set_int(const char *name, int value);
    game_options &set_enum(const char *name, int value);
    game_options &set_string(const char *name, const char *value);
    // The settings in order, ended by the terminating entry; valid until the next change.
    zd_option_desc *get();

private:
    game_options &add(const char *name, zd_opttype type, zd_optvalue value, int text_index);

    std::vector<zd_option_desc> opts_;
    std::vector<int> text_index_;  // per setting: its string in texts_, or -1
    std::vector<std::string> texts_;
};

// The settings of a character called "Tester"; with a seed the dungeon is fixed.
game_options tester_options(int role, int race, int gender, int align, const char *seed = nullptr);

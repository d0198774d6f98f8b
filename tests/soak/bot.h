#pragma once
// The soak's player: picks commands from the engine's own command list with weights, and
// gives a random valid answer to every prompt, menu, direction and position request,
// cancelling some. Its choices come from its own seeded stream and from what the engine
// shows it, so a game spec always plays the same game.

#include <optional>
#include <string>
#include <vector>

#include "game_spec.h"
#include "soak_random.h"
#include "zandrel_types.h"

// What the bot sees of the map when it chooses.
struct map_view {
    int hero_x = 0;
    int hero_y = 0;
    std::vector<zd_cmdarg_pos> down_stairs;  // seen staircases and ladders down
};

// One choice: a command with its argument, or leaving the game to load it again.
struct bot_command {
    std::string name;
    zd_cmd_arg arg{};
    bool save_and_reload = false;
};

class bot {
public:
    explicit bot(const game_spec &spec);

    // Learns the engine's command list; called once the library has started.
    void learn_commands(const zd_cmd_desc *commands, int count);
    bool takes_no_time(const std::string &name) const;

    bot_command choose_command(const map_view &view);
    // Whether to drop a multi-turn action that the engine would go on with.
    bool breaks_off_action() { return random_.one_in(40); }
    // Breaking off an action, the bot often leaves the game to load it again: the load
    // catches up with the action and must show what the player had not seen of it.
    bool leaves_during_action() { return random_.one_in(4); }

    zd_query_key_result key(const char *query, zd_query_key_flags flags, bool allow_count);
    zd_getpos_result position(int xorig, int yorig, const map_view &view);
    zd_direction direction();
    char yes_no(const char *query, const char *responses, char fallback);
    std::string line(const char *query);
    // The ids picked from the selectable items, or nothing to cancel.
    std::optional<std::vector<int>> menu(const std::vector<int> &selectable, int how);
    // In a game that visits its quest, the level teleport menu's item of the quest's locate
    // or goal level; nothing in any other menu or game.
    std::optional<int> quest_level(const char *title, const std::vector<std::string> &captions,
                                   const std::vector<int> &ids);

private:
    struct weighted {
        std::string name;
        unsigned flags;
        int weight;
    };

    zd_cmd_arg argument_for(const weighted &choice);
    std::string object_wish();
    std::string monster_name();

    flavour kind_;
    soak_random random_;
    std::vector<weighted> commands_;
    int total_weight_ = 0;
    int deaths_refused_ = 0;  // since the last command chosen
    // Some debug games teleport to their own quest's deeper levels, which no other way of
    // the bot reaches; decided from the seed, so that other games play as they did.
    bool visits_quest_ = false;
};

// The soak's player: command weights, the stairs it heads for, and its answers to prompts.

#include "bot.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "objclass.h"
#include "permonst.h"

namespace {

constexpr int escape_key = 27;
constexpr std::string_view escape_line = "\033";
constexpr int default_weight = 1;
// The pseudo-command that leaves the game and loads it again, weighed with the others.
constexpr int save_and_reload_weight = 1;

struct command_weight {
    std::string_view name;
    int weight;
};

// clang-format off
// Commands not named here weigh default_weight. Weight 0 leaves a command out: quitting ends
// the game early, "repeat" is the bot's own answer to an unfinished action, and the debug
// commands that break the game on purpose test error handling, not play.
constexpr command_weight command_weights[] = {
    {"move",        40}, {"run",          4}, {"go",           4}, {"travel",       4},
    {"autoexplore", 10}, {"fight",        3}, {"search",       5}, {"wait",         2},
    {"pickup",       5}, {"drop",         3}, {"multidrop",    1}, {"eat",          3},
    {"drink",        3}, {"read",         3}, {"zap",          3}, {"apply",        4},
    {"wear",         3}, {"takeoff",      2}, {"wield",        3}, {"throw",        3},
    {"fire",         2}, {"kick",         3}, {"open",         3}, {"close",        2},
    {"pray",         1}, {"cast",         2}, {"dip",          2}, {"loot",         2},
    {"quit",         0}, {"repeat",       0}, {"spoilers",     0}, {"desync",       0},
    {"panic",        0}, {"impossible",   0}, {"rewind",       0},
    // Debug games reach deep content fast.
    {"wish",         6}, {"genesis",      6}, {"levelteleport", 3}, {"polyself",    3},
    {"hpset",        2}, {"identify",     1}, {"showmap",      1}, {"detect",       1},
    {"levelchange",  1}, {"levelcide",    1}, {"wizport",      1}, {"togglegen",    1},
    {"monpolycontrol", 1}, {"printdungeon", 1}, {"stats",     1}, {"vision",       1},
};
// clang-format on

int weight_of(std::string_view name)
{
    // A command in no row gets default_weight, so commands the engine adds are played without a
    // change here.
    for (const command_weight &row : command_weights)
        if (row.name == name)
            return row.weight;
    return default_weight;
}

// Each prefix is put directly before an object's name, so all but the empty one end in a space.
constexpr std::array<std::string_view, 6> wish_prefixes = {
    "", "blessed ", "cursed ", "2 ", "+3 ", "uncursed rustproof "};
// Answers for text prompts in which line recognises no keyword.
constexpr std::array<std::string_view, 5> typed_words = {"Elbereth", "x", "hello", "foo bar",
                                                         "Tester"};

// "Die?" is asked only of games that may refuse death.
constexpr const char *game_ending_questions[] = {"Die?", "Climb out of the dungeon anyway?"};
// A hero with nowhere to be saved to (drowning with no dry square in reach, say) is asked
// again after every refusal; past this many in one command the bot lets the game end.
constexpr int deaths_refused_per_command = 20;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The letters a prompt such as "What do you want to eat? [a-cf or ?*]" offers.
std::vector<char> offered_letters(const char *query)
{
    std::vector<char> letters;
    // The last bracket is taken, so an earlier one in the question's text does no harm. A null
    // query offers nothing.
    const char *open = query ? std::strrchr(query, '[') : nullptr;
    if (!open)
        return letters;
    // For "[a-cf or ?*]" this collects a, then b from the dash, then c and f on their own turns,
    // and stops at " or ".
    for (const char *p = open + 1; *p && *p != ']'; p++) {
        if (*p == ' ' && !std::strncmp(p, " or ", 4))
            break;
        // Only the letters strictly between the ends are added here, as the ends are collected as
        // ordinary characters. A dash without a letter on both sides, as in "[-ab]", is itself a
        // key on offer.
        if (*p == '-' && p > open + 1 && is_letter(p[-1]) && is_letter(p[1])) {
            for (char c = static_cast<char>(p[-1] + 1); c < p[1]; c++)
                letters.push_back(c);
            continue;
        }
        if (is_letter(*p) || *p == '-' || *p == '$')
            letters.push_back(*p);
    }
    return letters;
}

bool mentions(const char *query, const char *word) { return query && std::strstr(query, word); }

}  // namespace

// One debug game in this many visits its quest.
constexpr uint64_t quest_visit_games = 3;

// The quest choice comes from the seed's remainder and not from a draw, so it leaves the sequence
// of random_ untouched. A debug game with seed 9 visits the quest, one with seed 10 does not.
bot::bot(const game_spec &spec)
    : kind_(spec.kind),
      random_(bot_seed(spec)),
      visits_quest_(spec.kind == flavour::debug && bot_seed(spec) % quest_visit_games == 0)
{
}

void bot::learn_commands(const zd_cmd_desc *commands, int count)
{
    commands_.clear();
    // The reload's share is counted in the total but has no entry in commands_; choose_command
    // reaches it when a roll runs past every entry.
    total_weight_ = save_and_reload_weight;
    for (int i = 0; commands && i < count; i++) {
        const zd_cmd_desc &desc = commands[i];
        if ((desc.flags & CMDF_INTERNAL) || ((desc.flags & CMDF_DEBUG) && kind_ != flavour::debug))
            continue;
        // Commands of weight 0 are stored as well, so that takes_no_time can still look them up.
        commands_.push_back({desc.name, desc.flags, weight_of(desc.name)});
        total_weight_ += commands_.back().weight;
    }
}

// A name that learn_commands left out counts as taking time.
bool bot::takes_no_time(const std::string &name) const
{
    for (const weighted &choice : commands_)
        if (choice.name == name)
            return choice.flags & CMDF_NOTIME;
    return false;
}

bot_command bot::choose_command(const map_view &view)
{
    // The limit on refused deaths is per command, so the count starts anew with each choice.
    deaths_refused_ = 0;
    // Heading for the stairs keeps a game from staying on its first level.
    int descend_in = kind_ == flavour::plain ? 30 : 5;
    // Without known stairs the test stops before one_in, and an ordinary command follows.
    if (!view.down_stairs.empty() && random_.one_in(descend_in)) {
        bot_command step;
        bool on_stairs = std::any_of(view.down_stairs.begin(), view.down_stairs.end(),
                                     [&](zd_cmdarg_pos p) {
                                         return p.x == view.hero_x && p.y == view.hero_y;
                                     });
        if (on_stairs) {
            step.name = "move";
            step.arg.argtype = ARG_DIR;
            step.arg.dir = DIR_DOWN;
        } else {
            // Travelling only brings the hero to the stairs; going down takes a later choice that
            // lands in this branch again.
            step.name = "travel";
            step.arg.argtype = ARG_POS;
            step.arg.pos = random_.pick(std::span<const zd_cmdarg_pos>(view.down_stairs));
        }
        return step;
    }

    // Each weight takes a stretch of the roll. With move 40, run 4 and the reload 1 the total is
    // 45: roll 42 passes move, leaving 2, which is below 4 and picks run. Roll 44 leaves 0 after
    // both and falls through to the reload. A weight of 0 can never exceed the roll, so it is
    // never picked.
    int roll = random_.below(total_weight_);
    for (const weighted &choice : commands_) {
        if (roll < choice.weight)
            return {choice.name, argument_for(choice)};
        roll -= choice.weight;
    }
    bot_command leave;
    leave.save_and_reload = true;
    return leave;
}

zd_cmd_arg bot::argument_for(const weighted &choice)
{
    zd_cmd_arg arg{};
    if (choice.flags & CMDF_MOVE) {
        arg.argtype = ARG_DIR;
        // Going up or down is tried in one "move" out of 25, and a third of those go up.
        if (choice.name == "move" && random_.one_in(25))
            arg.dir = random_.one_in(3) ? DIR_UP : DIR_DOWN;
        else
            arg.dir = static_cast<zd_direction>(random_.below(DIR_SW + 1));
    } else if ((choice.flags & ARG_LIMIT) && random_.one_in(3)) {
        // Commands that take a limit get one from 1 to 10 a third of the time; otherwise arg stays
        // zeroed.
        arg.argtype = ARG_LIMIT;
        arg.limit = 1 + random_.below(10);
    }
    // Every other argument is asked for, so that the prompts are played too.
    return arg;
}

zd_query_key_result bot::key(const char *query, zd_query_key_flags flags, bool allow_count)
{
    // Starts as a cancelled prompt with no count, so an early return is already a valid answer.
    zd_query_key_result result{escape_key, -1};
    if (allow_count && random_.one_in(8))
        result.count = 1 + random_.below(3);
    if (random_.one_in(10))
        return result;
    switch (flags) {
    case NQKF_SYMBOL:
        // '~' - ' ' is 94, so this gives codes 33 to 126: every printable ASCII character except
        // the space.
        result.key = ' ' + 1 + random_.below('~' - ' ');
        return result;
    case NQKF_LETTER_REASSIGNMENT:
        result.key = 'a' + random_.below(26);
        return result;
    default:
        break;
    }
    std::vector<char> letters = offered_letters(query);
    // '?' and '*' are tried now and then whether or not the prompt offers them. A prompt without a
    // letter list gets a random lower-case letter.
    if (random_.one_in(12))
        result.key = random_.one_in(2) ? '?' : '*';
    else if (!letters.empty())
        result.key = random_.pick(std::span<const char>(letters));
    else
        result.key = 'a' + random_.below(26);
    return result;
}

zd_getpos_result bot::position(int xorig, int yorig, const map_view &view)
{
    zd_getpos_result result{ZDCR_ACCEPTED, static_cast<int16_t>(xorig),
                            static_cast<int16_t>(yorig)};
    // Of 20 equal rolls, 0 to 2 cancel, 3 to 7 point at known stairs, 8 and 9 land within two
    // squares of the hero, 10 keeps the suggested position, and 11 to 19 pick x from 1 to 78 and y
    // from 0 to 20. With no stairs known, 3 to 7 fall into the branch near the hero.
    int roll = random_.below(20);
    if (roll < 3) {
        result.howclosed = ZDCR_CLIENT_CANCEL;
    } else if (roll < 8 && !view.down_stairs.empty()) {
        zd_cmdarg_pos stairs = random_.pick(std::span<const zd_cmdarg_pos>(view.down_stairs));
        result.x = stairs.x;
        result.y = stairs.y;
    } else if (roll < 10) {
        result.x = static_cast<int16_t>(view.hero_x + random_.below(5) - 2);
        result.y = static_cast<int16_t>(view.hero_y + random_.below(5) - 2);
    } else if (roll > 10) {
        result.x = static_cast<int16_t>(1 + random_.below(78));
        result.y = static_cast<int16_t>(random_.below(21));
    }
    return result;
}

zd_direction bot::direction()
{
    if (random_.one_in(12))
        return DIR_NONE;
    return static_cast<zd_direction>(random_.below(DIR_SELF + 1));
}

// The count is raised before it is compared, so with a limit of 20 the 21st ending question within
// one command is the first to be answered 'y'.
char bot::yes_no(const char *query, const char *responses, char fallback)
{
    // Ending the game on purpose teaches the soak little: the hero stays in and alive.
    for (const char *ending : game_ending_questions)
        if (query && !std::strcmp(query, ending))
            return ++deaths_refused_ > deaths_refused_per_command ? 'y' : 'n';
    std::string_view offered = responses ? responses : "";
    // Escape and '#' are never picked from the offered responses: "yn#" leaves y and n. If nothing
    // remains, the prompt's own default is returned.
    std::string choices;
    for (char c : offered)
        if (c != '\033' && c != '#')
            choices += c;
    if (choices.empty())
        return fallback;
    // The search is in offered, not choices, and 'q' is used only where the prompt accepts it.
    if (random_.one_in(10))
        return offered.find('q') != std::string_view::npos ? 'q' : fallback;
    return choices[static_cast<size_t>(random_.below(static_cast<int>(choices.size())))];
}

std::string bot::line(const char *query)
{
    if (random_.one_in(10))
        return std::string(escape_line);
    // The keywords are tested in order and the first match wins: a question that mentions both
    // "monster" and "level" gets a monster's name.
    if (mentions(query, "wish"))
        return object_wish();
    if (mentions(query, "monster"))
        return monster_name();
    if (mentions(query, "level")) {
        // This comes before the general one-in-six chance, so a game that visits its quest answers
        // "?" to at least half of its level teleport questions that reach this point. quest_level
        // then chooses if a menu of destinations appears.
        if (visits_quest_ && mentions(query, "teleport") && random_.one_in(2))
            return "?";
        if (random_.one_in(6))
            return random_.one_in(2) ? "*" : "?";
        return std::to_string(1 + random_.below(60));
    }
    if (mentions(query, "tune")) {
        std::string notes;
        // Five notes, each from A to G.
        for (int i = 0; i < 5; i++)
            notes += static_cast<char>('A' + random_.below(7));
        return notes;
    }
    if (mentions(query, "How much"))
        return std::to_string(random_.below(500));
    return std::string(random_.pick(std::span<const std::string_view>(typed_words)));
}

// An empty list and nullopt are different answers: the first belongs to a menu that takes no
// picks, the second means that nothing was chosen from one that does.
std::optional<std::vector<int>> bot::menu(const std::vector<int> &selectable, int how)
{
    if (how == PICK_NONE)
        return std::vector<int>{};
    if (selectable.empty() || random_.one_in(7))
        return std::nullopt;
    std::vector<int> picks;
    int wanted = how == PICK_ANY ? 1 + random_.below(3) : 1;
    // wanted counts draws, not results. Three draws of 5, 5 and 7 return {5, 7}, so an id never
    // appears twice and at least one is always returned.
    for (int i = 0; i < wanted; i++) {
        int id = random_.pick(std::span<const int>(selectable));
        if (std::find(picks.begin(), picks.end(), id) == picks.end())
            picks.push_back(id);
    }
    return picks;
}

// Returns nullopt for every menu but the level teleporter's, and also when that lists no quest
// level, so the caller needs another answer ready. captions and ids run in parallel, and ids must
// be at least as long.
std::optional<int> bot::quest_level(const char *title, const std::vector<std::string> &captions,
                                    const std::vector<int> &ids)
{
    if (!visits_quest_ || !title || std::strcmp(title, "Level teleport to where:"))
        return std::nullopt;
    std::vector<int> quest_levels;
    // An entry with id 0 is passed over even if its caption matches.
    for (size_t i = 0; i < captions.size(); i++)
        if (ids[i] && (captions[i].find("-loca:") != std::string::npos ||
                       captions[i].find("-goal:") != std::string::npos))
            quest_levels.push_back(ids[i]);
    if (quest_levels.empty())
        return std::nullopt;
    return random_.pick(std::span<const int>(quest_levels));
}

std::string bot::object_wish()
{
    const objdescr *row;
    // Some rows of the table have no name, so the draw repeats until it hits one that does; a null
    // would break the string built below.
    do
        row = &obj_descr[static_cast<size_t>(random_.below(num_object_types))];
    while (!row->oc_name);
    return std::string(random_.pick(std::span<const std::string_view>(wish_prefixes))) +
           row->oc_name;
}

std::string bot::monster_name() { return mons[random_.below(num_species)].mname; }

// zdsoak: plays seeded random games through the engine's exported calls, checks each one
// (no internal error or panic, the log loads again and replays to its end as it was
// played) and prints one table. See README.md beside this file.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "child_runner.h"
#include "damaged_log.h"
#include "summary.h"

namespace {

// Turns the command line into a run_plan, the plan into one flat list of game_spec, and the
// results of run_games into a table and an exit status. Parsing stops at the first argument it
// can't use, before a game has started, and main then prints the usage and returns 2. Otherwise
// the status is 1 when some result has a failure kind and 0 when none has.
constexpr const char usage[] =
    "usage: zdsoak [--plain LIST] [--sturdy LIST] [--debug LIST] [--commands N]\n"
    "              [--debug-commands N] [--damage N] [--sweep STRIDE [--sweep-from BYTE]]\n"
    "              [--jobs N] [--timeout SECONDS] [--keep FOLDER] [-v]\n"
    "LIST is game numbers such as 1-20,25; each flavour and number is one fixed game.\n";

// numbers is indexed by the value of the flavour, in parse_arguments and again in main, so those
// values must stay within 0 to 2.
struct run_plan {
    std::vector<int> numbers[3];  // by flavour
    int commands = 1000;
    int debug_commands = 500;
    int damaged_logs = 0;
    int sweep_stride = 0;  // 0: no sweep
    int sweep_first = 0;
    run_settings settings;
};

// from_chars must use up the whole text, so "", "+3" and "12x" fail, as does a number too large
// for int. "12x" and "-3" have already been stored in value when false comes back, so a caller
// must not go on with it.
bool parse_int(std::string_view text, int &value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && value >= 0;
}

// "1-20,25" into the numbers it names.
bool parse_list(std::string_view text, std::vector<int> &numbers)
{
    // "1-3,5" adds 1, 2 and 3, then 5. An empty part as in "1,,2" fails, but a comma at the end
    // leaves no text and passes. Repeated numbers are kept and play twice.
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        size_t dash = part.find('-');
        int first = 0, last = 0;
        if (!parse_int(part.substr(0, dash), first))
            return false;
        last = first;
        bool range = dash != std::string_view::npos;
        if (range && (!parse_int(part.substr(dash + 1), last) || last < first))
            return false;
        for (int n = first; n <= last; n++)
            numbers.push_back(n);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return true;
}

int *number_option(run_plan &plan, std::string_view name)
{
    if (name == "--commands")
        return &plan.commands;
    if (name == "--debug-commands")
        return &plan.debug_commands;
    if (name == "--damage")
        return &plan.damaged_logs;
    if (name == "--sweep")
        return &plan.sweep_stride;
    if (name == "--sweep-from")
        return &plan.sweep_first;
    if (name == "--jobs")
        return &plan.settings.jobs;
    if (name == "--timeout")
        return &plan.settings.timeout_seconds;
    return nullptr;
}

bool parse_arguments(int argc, char **argv, run_plan &plan)
{
    for (int i = 1; i < argc; i++) {
        std::string_view arg = argv[i];
        if (arg == "-v") {
            plan.settings.verbose = true;
            continue;
        }
        // What is left after -v takes a value, so an option that comes last must fail here, before
        // argv[++i] reads past it.
        if (i + 1 >= argc || arg.substr(0, 2) != "--")
            return false;
        std::string_view value = argv[++i];
        // Lists add up, as parse_list appends: "--plain 1 --plain 4" plays both games. A number
        // option given twice keeps its last value.
        if (std::optional<flavour> kind = flavour_named(arg.substr(2))) {
            if (!parse_list(value, plan.numbers[static_cast<int>(*kind)]))
                return false;
        } else if (arg == "--keep") {
            plan.settings.keep_folder = value;
        } else if (int *target = number_option(plan, arg)) {
            if (!parse_int(value, *target))
                return false;
        } else {
            return false;
        }
    }
    // The sweep takes the place of the random copies.
    if (plan.sweep_stride > 0 && plan.damaged_logs > 0)
        return false;
    // parse_int lets 0 through, so these two get their lower bound here.
    return plan.settings.jobs >= 1 && plan.settings.timeout_seconds >= 1;
}

}  // namespace

int main(int argc, char **argv)
{
    run_plan plan;
    if (!parse_arguments(argc, argv, plan)) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (plan.sweep_stride > 0) {
        set_damage_sweep(plan.sweep_stride, plan.sweep_first);
        plan.damaged_logs = 1;  // each game's log goes through the damage mode once
    }
    std::vector<game_spec> games;
    for (int k = 0; k < 3; k++) {
        flavour kind = static_cast<flavour>(k);
        for (int number : plan.numbers[k])
            games.push_back({kind, number,
                             kind == flavour::debug ? plan.debug_commands : plan.commands,
                             plan.damaged_logs});
    }
    // Options alone name no game; without this test such a run would count as passed.
    if (games.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::vector<game_result> results = run_games(games, plan.settings);
    print_summary(results, argv[0]);
    for (const game_result &result : results)
        if (result.kind != failure_kind::none)
            return 1;
    return 0;
}

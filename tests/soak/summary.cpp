// Printing the end-of-run table.

#include "summary.h"

#include <array>
#include <cstdio>

namespace {

// Sums the results into tallies and prints them as a table by flavour, a count by failure kind and
// a list of the failing games. The results are walked afresh for each section and never changed,
// so the order of games within a flavour or kind is the order of the vector. Everything goes to
// standard output.
constexpr std::array<flavour, 3> all_flavours = {flavour::plain, flavour::sturdy, flavour::debug};

struct tally {
    int games = 0;
    long commands = 0;
    long turns = 0;
    int failures = 0;
    int damaged_loaded = 0;
    int damaged_refused = 0;
};

void add(tally &sum, const game_result &result)
{
    sum.games++;
    sum.commands += result.commands;
    sum.turns += result.turns;
    // The comparison adds 1 for a failed game and 0 for a passed one, so failures never exceeds
    // games.
    sum.failures += result.kind != failure_kind::none;
    sum.damaged_loaded += result.damaged_loaded;
    sum.damaged_refused += result.damaged_refused;
}

// The column widths must match those of the heading in print_summary, or the table no longer lines
// up.
void print_row(const char *name, const tally &sum)
{
    std::printf("  %-8s %7d %10ld %10ld %9d\n", name, sum.games, sum.commands, sum.turns,
                sum.failures);
}

}  // namespace

void print_summary(const std::vector<game_result> &results, const std::string &program)
{
    std::printf("\nSoak summary\n  %-8s %7s %10s %10s %9s\n", "flavour", "games", "commands",
                "turns", "failures");
    tally total;
    for (flavour kind : all_flavours) {
        tally sum;
        for (const game_result &result : results)
            if (result.spec.kind == kind)
                add(sum, result);
        // A flavour without games gets no row, while the "all" row is printed even for an empty
        // run.
        if (sum.games)
            print_row(flavour_name(kind), sum);
    }
    for (const game_result &result : results)
        add(total, result);
    print_row("all", total);
    if (total.damaged_loaded + total.damaged_refused)
        std::printf("\nDamaged logs: %d loaded, %d refused with a message\n",
                    total.damaged_loaded, total.damaged_refused);

    std::printf("\nFailures by kind\n");
    // A kind that did not occur is still listed, with 0.
    for (int k = 1; k < failure_kind_count; k++) {
        int count = 0;
        for (const game_result &result : results)
            count += static_cast<int>(result.kind) == k;
        std::printf("  %-18s %d\n", failure_name(static_cast<failure_kind>(k)), count);
    }

    if (total.failures) {
        std::printf("\nFailing games (kind, flavour, game, commands, character, first line)\n");
        for (int k = 1; k < failure_kind_count; k++)
            for (const game_result &result : results) {
                // The outer loop runs over the kinds, so failing games come out grouped by kind.
                if (static_cast<int>(result.kind) != k)
                    continue;
                const game_spec &spec = result.spec;
                std::printf("  %s | %s %d | %d commands | %s | %s\n", failure_name(result.kind),
                            flavour_name(spec.kind), spec.number, result.commands,
                            result.character.c_str(), result.first_line.c_str());
                // Debug games have a command budget of their own, so the option must fit the
                // flavour: debug game 7 with 500 commands gives "--debug 7 --debug-commands 500".
                // flavour_name must therefore return the option's name without its dashes.
                const char *budget =
                    spec.kind == flavour::debug ? "--debug-commands" : "--commands";
                std::printf("    again: %s --%s %d %s %d --damage %d --keep soak-%s-%d -v\n",
                            program.c_str(), flavour_name(spec.kind), spec.number, budget,
                            spec.commands, spec.damaged_logs, flavour_name(spec.kind),
                            spec.number);
            }
    }
    std::printf("\nsoak: %d passed, %d failed\n", total.games - total.failures, total.failures);
}

#pragma once
// Which game the soak plays: its flavour, its number and how many commands the bot gives it.
// The flavour and the number fix the dungeon's seed, the bot's choices and the date, so the
// same spec always plays the same game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class flavour {
    plain,   // a normal game, played until the hero dies or the commands run out
    sturdy,  // a normal game in which the hero refuses to die, so that it goes deep
    debug,   // a debug-mode game: wishes, created monsters, level teleports, polymorphs
};

const char *flavour_name(flavour kind);
std::optional<flavour> flavour_named(std::string_view name);

struct game_spec {
    flavour kind = flavour::plain;
    int number = 0;
    int commands = 0;
    int damaged_logs = 0;  // damaged copies of the game's log to load after its checks
};

// Sixteen letters that fix the dungeon.
std::string seed_text(const game_spec &spec);
// The seed of the bot's own choices.
uint64_t bot_seed(const game_spec &spec);
// The wall-clock time, in seconds since the epoch, that the game is played at. The engine
// dates a game and its time-of-day effects from the clock, so a game is the same game again
// only at the same time; games spread over a year and the hours of the day.
int64_t game_date(const game_spec &spec);

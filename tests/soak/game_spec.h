#pragma once
// Which game the soak plays: its flavour, its number and how many commands the bot gives it.
// The flavour and the number fix the dungeon's seed and the bot's choices, so the same spec
// always plays the same game.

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
};

// Sixteen letters that fix the dungeon.
std::string seed_text(const game_spec &spec);
// The seed of the bot's own choices.
uint64_t bot_seed(const game_spec &spec);

#pragma once
// Branding numbers and the fixed name tables of tiles that the drawing tables do not name:
// brandings, substitutions, the swallow frame and the effects.

#include <array>

enum zdcurses_brandings {
    zdcurses_genbranding_stepped = 0,
    zdcurses_genbranding_locked = 1,
    zdcurses_genbranding_unlocked = 2,
    zdcurses_genbranding_trapped = 3,
    zdcurses_monbranding_tame = 4,
    zdcurses_monbranding_peaceful = 5,
    zdcurses_monbranding_detected = 6,
    zdcurses_monbranding_ridden = 7,
    zdcurses_branding_count = 8,

    zdcurses_genbranding_first = zdcurses_genbranding_stepped,
    zdcurses_genbranding_last = zdcurses_genbranding_trapped,
    zdcurses_monbranding_first = zdcurses_monbranding_tame,
    zdcurses_monbranding_last = zdcurses_monbranding_ridden,
    zdcurses_no_branding = zdcurses_branding_count,
};

constexpr int num_substitutions = 38;
constexpr int num_swallow_names = 8;
constexpr int num_effect_names = 9;

// The two first tables end with a null entry.
extern const std::array<const char *, zdcurses_branding_count + 1> zdcurses_branding_names;
extern const std::array<const char *, num_substitutions + 1> zdcurses_sub_names;
extern const std::array<const char *, num_swallow_names> zdcurses_swallow_names;
extern const std::array<const char *, num_effect_names> zdcurses_effect_names;

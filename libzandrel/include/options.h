#pragma once
// The engine's option table: building it with its defaults and choices, reporting the current
// values of a running game, and setting one option into the game variable that holds it.
// Also the chain of named fruits and the bounded environment lookup.

#include "zandrel_types.h"

// Pet names and the preferred pet: only game creation sets them, and they live no longer.
struct newgame_options {
    char dogname[63];
    char catname[63];
    char horsename[63];
    char preferred_pet;  // the pettype id: 'c', 'd', 'n', or 0 for no preference
};

inline constexpr int num_engine_options = 46;

// A fresh table with every default; the caller frees it with zdlib_free_optlist.
zd_option_desc *default_options();
// Sets one option; newgame is the creation record, or null outside game creation. False, with
// nothing changed, for a refused name or value.
bool set_option(const char *name, union zd_optvalue value, newgame_options *newgame);
// The engine-side defaults at the start of each game: travel target, monster generation, the
// pack order and the fruit "slime mold".
void initoptions();

// Registers a fruit name and returns its id; the player's own fruit name (passed as
// gamestate.fruits.curname itself) may first be changed so that it cannot pass for an object.
int fruitadd(char *name);
// Frees the fruit chain of gamestate.
void free_fruit_chain();

// The environment variable's value, or null when it is unset or longer than 128 characters.
const char *zd_getenv(const char *name);

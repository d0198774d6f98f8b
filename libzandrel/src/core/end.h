#pragma once
// The end of a game: every cause of death or departure, the chances to survive it, the
// killer texts, the final score with its breakdown, the tombstone summary and the end-of-game
// lists of vanquished and genocided species.

#include <array>
#include <cstdint>

struct monst;
struct obj;
struct zd_menulist;

// Causes of the end (`how`): 0..13 are deaths, 13 genocide; 14 a trick only debug mode
// survives; 15 quitting, 16 leaving the dungeon alive, 17 ascension.
inline constexpr int DIED = 0;
inline constexpr int CHOKING = 1;
inline constexpr int POISONING = 2;
inline constexpr int STARVING = 3;
inline constexpr int DROWNING = 4;
inline constexpr int SUFFOCATION = 5;
inline constexpr int BURNING = 6;
inline constexpr int DISSOLVED = 7;
inline constexpr int CRUSHING = 8;
inline constexpr int STONING = 9;
inline constexpr int TURNED_SLIME = 10;
inline constexpr int EXPLODED = 11;
inline constexpr int DISINTEGRATED = 12;
inline constexpr int GENOCIDED = 13;
inline constexpr int TRICKED = 14;
inline constexpr int QUIT = 15;
inline constexpr int ESCAPED = 16;
inline constexpr int ASCENDED = 17;
inline constexpr int num_end_causes = 18;

// ---- Ending the game (end.cpp, end_game_over.cpp)

// Ends the game for cause how with the killer text (null: the cause's default); returns
// only when the hero was saved.
void done(int how, const char *killer);
// The game-over sequence; never returns.
[[noreturn]] void done_noreturn(int how, const char *killer = nullptr);
// Death by a monster's attack; override (or null) replaces the killer text.
void done_in_by(const monst *killer_mon, const char *override_text);
// Brings the hero back after a death that was survived.
void savelife(int how);

// ---- Killer texts (end_killer.cpp)

// The tombstone verb, the default killer text and its preposition of a cause 0..17.
const char *end_verb(int how);
const char *default_killer(int how);
// "<verb>", or "<verb> <preposition> <killer>" when killer is given; per-turn arena.
const char *killer_msg(int how, const char *killer);
const char *killer_msg_mon(int how, const monst *mon);
const char *killer_msg_obj(int how, const obj *otmp);
// The delayed killers of stoning, sliming, illness and genocide, owned by the hero record.
void set_delayed_killer(int how, const char *text);
const char *delayed_killer(int how);
void clear_delayed_killers();

// ---- The score (end_score.cpp)

// The score for cause how (-1 while the game goes on) with gold carried; with show the
// breakdown is shown as a menu.
int32_t calc_score(int how, bool show, int32_t gold);

// Counts of carried gems and amulets by type: 22 precious gems, one slot for all worthless
// glass, and the twelve amulets. A slot's typ is set by the first object counted into it.
struct valuable_data {
    int32_t count;
    int typ;
};
struct valuables {
    std::array<valuable_data, 23> gems;
    std::array<valuable_data, 12> amulets;
};
// Adds the gems and amulets of the chain and of its containers (artifacts skipped).
void get_valuables(const obj *chain, valuables &counts);
// The artifacts of the chain and of its containers: counted, or listed into menu with
// their worth when menu is not null; the count either way.
int artifact_score(const obj *chain, zd_menulist *menu);

// ---- The tombstone and the lists (end_rip.cpp, end_lists.cpp)

// The end-of-game summary and tombstone, while a game runs.
void display_rip(int how, int32_t gold, const char *killer);
// The contents of the chain's containers, and of the containers inside them.
void container_contents(const obj *chain, bool identified);
// The object and its type become fully known, as the end of the game discloses them.
void identify_for_disclosure(obj *o);
// Each list is shown after an optional question ("ynq", default defquery); the answer.
char list_vanquished(char defquery, bool ask);
char list_genocided(char defquery, bool ask);
int num_vanquished();
int num_genocides();
int num_extinctions();

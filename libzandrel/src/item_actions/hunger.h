#pragma once
// The hero's nutrition: the counter, the per-turn cost, the seven hunger states with their
// messages, fainting and starving, and the nutrition values of food items.

#include <cstdint>

struct obj;

// Hunger states (you::uhs).
enum hunger_state : uint32_t {
    hunger_bloated = 0,
    hunger_normal = 1,
    hunger_hungry = 2,
    hunger_weak = 3,
    hunger_fainting = 4,
    hunger_fainted = 5,
    hunger_starved = 6,
};

// A new or life-saved hero: 900 nutrition, not hungry.
void init_uhunger();
// The nutrition one turn costs; called once a turn by the turn loop.
void gethungry();
// Takes num nutrition away (an action that costs food), then recomputes the state.
void morehungry(int num);
// Adds num nutrition while eating; nutrition that would overflow the counter is halved, and
// passing 1500 ends the meal in progress.
void lesshungry(int num);
// Recomputes the hunger state; incr tells whether nutrition went down (it picks messages).
void newuhs(bool incr);
// The full nutrition of the item, the turns it takes to eat and one bite's nutrition; each
// output may be null.
void nutrition_calculations(const obj *otmp, unsigned *total, int *timetaken, unsigned *perturn);
// base scaled by how much of the item is left to eat, at least 1.
int32_t eaten_stat(int32_t base, const obj *otmp);
// The hero throws up: food poisoning ends and the hero is busy for two turns.
void vomit();

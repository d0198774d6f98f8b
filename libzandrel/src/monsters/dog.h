#pragma once
// Pets: the starting pet and familiars, taming, what a pet makes of an object, abuse and
// wariness (dog.cpp, dog_food.cpp), eating and the objects a pet keeps (dog_eat.cpp), and the
// pet's movement step (dog_move.cpp, dog_step.cpp).

#include <cstdint>

#include "monst_types.h"
#include "zandrel_types.h"

struct newgame_options;
struct obj;

// What an object is to a pet; lower is more attractive.
enum petfood : int {
    PETFOOD_TREAT = 0,       // favourite food, eaten whenever possible
    PETFOOD_CARRION = 1,     // a corpse or egg eaten when hungry
    PETFOOD_ACCEPTABLE = 2,  // other food eaten when hungry
    PETFOOD_PEOPLE = 3,      // food only people eat
    PETFOOD_APPORT = 4,      // not food, but worth carrying
    PETFOOD_POISON = 5,
    PETFOOD_NEUTRAL = 6,
    PETFOOD_TABOO = 7,  // never touched
};

// ---- Creation and taming (dog.cpp)
// The starting pet of a new game next to the hero, or null (none wanted or none placed).
monst *makedog(const newgame_options *ngo);
// The name the starting pet of species pm gets: the option's name, else the role's default.
// The result points into ngo or into static text.
const char *starting_pet_name(int pm, const newgame_options *ngo, char (&buf)[64]);
// A familiar from a figurine (or from the spell when figurine is null) at (x, y); null when
// none came. quietly suppresses the messages.
monst *make_familiar(obj *figurine, xchar x, xchar y, bool quietly);
// Makes a monster whose record holds an edog a fresh pet.
void initedog(monst *mtmp);
// Tames the monster, feeding it food when given. The tame record (which may replace mon:
// the caller uses it from then on), or null when taming failed.
monst *tamedog(monst *mon, obj *food);
// The pet came back from death (was_dead) or from elsewhere: it may turn on the hero.
void wary_dog(monst *mtmp, bool was_dead);
// The hero mistreated the pet.
void abuse_dog(monst *mtmp);
// Whether the pet is tame, has an edog and is starving.
bool pet_starving(monst *mtmp);

// ---- Food classes (dog_food.cpp)
// The food class of obj for the pet. Draws once on the main stream for any object that is
// not the hero's quest artifact.
int dogfood(monst *mon, obj *otmp);

// ---- Eating and the objects a pet keeps (dog_eat.cpp)
// The weapons and tools that make a pet keep an object, worked out for one decision.
struct pet_weapons {
    monst *mon;
    bool uses_weapons;
    obj *wep, *hwep, *rwep, *proj, *pick, *unihorn;
};

// The nutrition the pet gains from obj; with set_meating also the time it takes to eat.
int32_t dog_nutrition_value(monst *mtmp, obj *otmp, bool set_meating);
int32_t dog_nutrition(monst *mtmp, obj *otmp);
// The pet eats obj, which lies on the floor at (x, y): 1 when it lives, 2 when it died.
int dog_eat(monst *mtmp, obj *otmp, int x, int y, bool devour);
// Whether the monster could use the object and the hero is unlikely to miss it.
bool could_use_item(monst *mtmp, obj *otmp);
// Whether the monster (or the hero, as youmonst) could wear the armour.
bool is_better_armor(monst *mtmp, obj *otmp);
void initialize_pet_weapons(monst *mtmp, pet_weapons *pw);
bool pet_wants_object(const pet_weapons *pw, obj *otmp);
// The first object in the pet's inventory it does not want, or null.
obj *DROPPABLES(monst *mtmp);

// ---- Movement (dog_move.cpp, dog_step.cpp)
// The pet's movement step: 0 it did not move (it may have attacked), 1 it moved or acted,
// 2 it died. after: the hero has already moved this turn.
int dog_move(monst *mtmp, int after);
bool could_reach_item(const monst *mon, xchar nx, xchar ny);
// Whether the pet could walk from (mx, my) to (fx, fy) by steps that each get nearer.
bool can_reach_location(const monst *mon, xchar mx, xchar my, xchar fx, xchar fy);

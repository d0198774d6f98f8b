#pragma once
// Erosion of objects by fire, rust, rot and corrosion, and what fire, acid and water do to
// objects and chains of objects: whether the damage takes, what changes and what is said.

struct obj;
struct monst;

enum erode_type : int {
    ERODE_BURN = 0,
    ERODE_RUST = 1,
    ERODE_ROT = 2,
    ERODE_CORRODE = 3,
};

// water_damage results.
enum water_damage_result : int {
    ER_NOTHING = 0,
    ER_GREASED = 1,
    ER_DAMAGED = 2,
    ER_DESTROYED = 3,
};

// One step of erosion; 1 when something happened (a step, grease took it, or a fully eroded
// unpaid object was billed). ostr names the object (null: its cxname).
int erode_obj(obj *otmp, const char *ostr, erode_type type, bool check_grease, bool print);
// Whether the grease was used up protecting the object.
bool grease_protect(obj *otmp, const char *ostr, monst *victim);
int candle_erosion_level(int fuelremaining);
// A fire blow on the hero's (or monst's) armour; true when it landed on the body.
bool burnarmor(monst *victim);
// Fire over a chain (here: the square's pile at x, y); the number of objects destroyed.
int fire_damage(obj *chain, bool force, bool here, int x, int y);
void acid_damage(obj *otmp);
int water_damage(obj *otmp, const char *ostr, bool force);
// The worst water_damage over the chain, a destroyed object counting as damaged.
int water_damage_chain(obj *chain, bool here);

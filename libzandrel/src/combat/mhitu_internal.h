#pragma once
// What one landed monster attack on the hero carries from the prologue through its
// damage-type effect to the common tail, and the hero's forms the attacks look at.

struct attack;
struct monst;

// Which table of effects applies: the hero's magic cancellation blocks the special effect,
// or the attacker is cancelled.
enum class hit_table { uncancelled, blocked, cancelled };

struct hit_context {
    monst *mtmp;
    const attack *mattk;
    int dmg;
    int mc;  // the hero's magic cancellation
    hit_table table;
    bool permdmg = false;  // the death touch: part of the loss is permanent
};

// Whether the hero's form turns to stone whoever touches it (mhitu.cpp).
bool petrifying_form();

// An effect's answer when the damage goes on to the common tail.
inline constexpr int hit_goes_on = -1;

// The effect of the attack's damage type; hit_goes_on or the result of hitmu.
int damage_type_effect(hit_context &c);
// The effect of a physical attack (hugs, weapons, touches).
int physical_effect(hit_context &c);

// ---- The attacks that hold, heal, steal or eat (mhitu_grab.cpp)
int theft(hit_context &c);
int healing(hit_context &c);
int wrap_around(hit_context &c);
int brain_eating(hit_context &c);

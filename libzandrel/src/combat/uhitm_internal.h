#pragma once
// The working values of one hit of the hero, shared by the hit itself and the effects of
// objects that are not weapons.

struct monst;
struct obj;

struct hit_state {
    monst *mon;
    obj *otmp;  // null for bare hands, and once the object has been used up
    int thrown;
    int dieroll;
    int tmp = 0;                       // the damage
    bool valid_weapon_attack = false;  // the hit trains the skill
    bool get_dmg_bonus = true;         // damage bonuses apply; a positive hit does at least 1
    bool hittxt = false;               // a special message already reported the hit
    bool silvermsg = false;
    bool silverobj = false;  // the silver is the object itself
    int silver_rings = 0;
    bool ispoisoned = false;
    bool needpoismsg = false;
    bool poiskilled = false;
    int jousting = 0;  // -1 the lance shatters, 1 a joust
    bool unarmed = false;
    const char *saved_oname = "";
};

// What a hit decided before the damage is applied.
enum class hit_outcome { go_on, survived, died };

// The damage of an object that is not a weapon: a potion or any other object.
hit_outcome object_hit_damage(hit_state &h);
// The object is used up, from the hero's inventory or, when thrown, wherever it lies.
void use_up_hitting_object(hit_state &h);
// The defender is turned to stone by a cockatrice corpse or egg; the hit's result.
hit_outcome petrify_by_touch(hit_state &h);

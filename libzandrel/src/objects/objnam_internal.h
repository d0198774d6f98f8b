#pragma once
// What the object-name units share: the hero's view of one object.

#include "obj_types.h"
#include "objclass.h"


// What the hero knows of an object and its type while it is being named.
struct name_view {
    const obj *o;
    const objclass *t;
    int typ;
    bool nn;      // the type's name is known
    bool known;   // the object's details are known (never for an unnamed unique type)
    bool seen;    // its appearance is seen
    bool bknown;  // its curse state is known
    bool dump;    // the end-of-game dump shows what the hero does not know
    const char *actual;  // the actual name, Japanese for samurai
    const char *dn;      // the current description, or null
    const char *un;      // the player's name for the type, or null
};

name_view view_of(const obj *o);
// The description, or the actual name for a type without one.
inline const char *appearance_of(const name_view &v) { return v.dn ? v.dn : v.actual; }
// xname, made plural for a stack unless ignore_quan.
const char *xname_core(const obj *o, bool ignore_quan);
// "ring", "potion", "scroll", "spellbook", "wand" or "coin" for those classes, else null.
const char *class_word(int oclass);
// A gem's class word: "stone" for stone and silver (with metals_are_stone, every precious
// metal), else "gem".
const char *gem_word(int otyp, bool metals_are_stone);
bool hero_is_priest();
bool hero_is_blind();
// Whether the leading "the " of a text is there, in any case.
bool starts_with_the(const char *text);

#pragma once
// What the engrave command decides about its stylus before writing.

#include "engrave.h"
#include "obj_types.h"

// The plan the stylus makes; the command carries it out.
struct engrave_plan {
    int kind = engr_dust;  // 0: a random kind
    bool write = true;
    bool wand_used = false;
    bool identify_now = false;
    bool identify_after = false;
    bool move_old = false;
    bool delete_old = false;
    bool blinding = false;
    const char *new_text = nullptr;       // replaces the old engraving at once
    const char *after_message = nullptr;  // told once writing is done
};

// What the stylus does to the plan (old is the engraving under the hero, or null): -1 to go
// on, otherwise the command's result.
int plan_stylus(obj *stylus, const engr *old, engrave_plan &plan);

// The stylus's name in messages: the fingers, or its name.
const char *stylus_name(const obj *stylus);

#pragma once
// What picking up, dropping, looting and looking around ask of the hero's state, shared by
// those units only.

#include <cstdint>

#include "obj_types.h"

bool hero_hallucinating();
bool hero_levitating();
bool hero_flying();
// The hero's current form has the body flag (permonst::mflags1).
bool form_has(uint32_t flag1);
bool form_throws_boulders();
// The hero stands in a pit or spiked pit that is seen, without being trapped in it.
bool in_seen_pit_untrapped();
// Whether the hero is in the shop room that holds (x, y).
bool hero_in_shop_of(int x, int y);

// A name of the object as if the stack held count items; the object itself is unchanged.
const char *name_with_count(obj *otmp, int32_t count, const char *(*namer)(obj *));
// The weight count items of the object would have.
int32_t weight_with_count(obj *otmp, int32_t count);

#pragma once
// What the units of reading share: the hero's state as the effects test it, and the handlers
// of seffects, one per scroll (and scroll-like spell).

#include "gamestate.h"
#include "prop.h"
#include "you.h"

struct obj;

// Other units keep helpers of these names of their own, so these live in a namespace.
namespace reading {
inline bool hero_hallucinating() { return hero_has(HALLUC); }
inline bool hero_confused() { return hero_has(CONFUSION); }
// The hero's current and natural forms differ.
inline bool hero_polymorphed() { return u.umonnum != u.umonster; }
inline int sign_of(int n) { return (n > 0) - (n < 0); }
}  // namespace reading

// Effect handlers (seffects): the same contract as seffects.
int scroll_enchant_armor(obj *sobj, bool *known);
int scroll_destroy_armor(obj *sobj, bool *known);
int scroll_enchant_weapon(obj *sobj, bool *known);
int scroll_confuse_monster(obj *sobj, bool *known);
int scroll_scare_monster(obj *sobj, bool *known);
int scroll_remove_curse(obj *sobj, bool *known);
int scroll_create_monster(obj *sobj, bool *known);
int scroll_taming(obj *sobj, bool *known);
int scroll_genocide(obj *sobj, bool *known);
int scroll_light(obj *sobj, bool *known);
int scroll_teleportation(obj *sobj, bool *known);
int scroll_gold_detection(obj *sobj, bool *known);
int scroll_identify(obj *sobj, bool *known);
int scroll_magic_mapping(obj *sobj, bool *known);
int scroll_water(obj *sobj, bool *known);
int scroll_fire(obj *sobj, bool *known);
int scroll_earth(obj *sobj, bool *known);
int scroll_punishment(obj *sobj, bool *known);
int scroll_charging(obj *sobj, bool *known);
int scroll_stinking_cloud(obj *sobj, bool *known);
int scroll_consecration(obj *sobj, bool *known);
int scroll_wishing(obj *sobj, bool *known);
int scroll_blank_paper(obj *sobj, bool *known);
int scroll_detect_food(obj *sobj, bool *known);

// The scroll is used up before its effect goes on (identify, fire, charging): the experience
// of a first reading, then the type is discovered.
void use_up_scroll_first(obj *sobj);

#pragma once
// The unicorn horn: curing a random share of the hero's ailments and lost attribute points,
// or harm from a cursed horn; and the count of troubles a horn cannot reach.

struct obj;

// Applies the horn (null: the unicorn form's own ability, neither cursed nor blessed, which
// is never used up or changed).
void use_unicorn_horn(obj *horn);
// How many of the hero's troubles a unicorn horn cannot fix; without is_horn also the
// status troubles that prayer counts apart.
int unfixable_trouble_count(bool is_horn);

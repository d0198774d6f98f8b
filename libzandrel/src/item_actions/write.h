#pragma once
// Writing with a magic marker: a new scroll on blank paper or a new spellbook in a blank
// book, paid for with the marker's ink.

#include "zandrel_types.h"

struct obj;

// The magic-marker branch of the apply command; pen is the marker, arg may already carry the
// paper's letter and the text to write. 0 when no time was used (no hands, or no paper
// chosen), 1 otherwise.
int dowrite(obj *pen, const zd_cmd_arg *arg);
// The base ink cost of writing the type: 5 per spell level for a spellbook, the scroll's
// table value for a scroll, 0 for a type that cannot be written.
int ink_cost(int otyp);

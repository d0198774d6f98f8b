#pragma once
// The wish parser: turns the text of a wish into an object within the limits the wish allows.
// In debug mode the same text can also make traps and terrain.

#include "obj_types.h"

// The object the text describes: free, on the current level and weighed; `nothing` when the
// player refused ("nothing", "nil", "none"); &zeroobj when the wish was used without an
// object; null when no such object may be had. wishtype 0 is the weakest wish, 1 an ordinary
// one, 2 and 3 better ones; from_user allows the debug-mode terrain words.
obj *readobjnam(const char *text, obj *nothing, bool from_user, int wishtype);
// Whether the wished text names the type name: spaces, hyphens and case ignored, with the
// usual spelling variants; retry_inverted also tries "x of y" as "y x".
bool wishymatch(const char *wished, const char *type_name, bool retry_inverted);

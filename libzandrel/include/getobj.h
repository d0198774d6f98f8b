#pragma once
// The object prompt every object command uses: a judge rates each carried object for the
// command's verb, and the prompt offers the sensible letters, lists, counts and splits.

#include "obj_types.h"

// Flag bytes that may open a class list, before the object classes 1..17.
inline constexpr char GETOBJ_COUNT = 19;     // a count may be given
inline constexpr char GETOBJ_ANYCLASS = 20;  // other classes pass when rated below 2
inline constexpr char GETOBJ_NONE = 21;      // "nothing" may be chosen (zeroobj)
inline constexpr char GETOBJ_FLOOR = 22;     // the none letter is ',' and floor objects count
inline constexpr char GETOBJ_SPLIT = 23;     // a smaller count gets a letter of its own

enum obj_use_status : int {
    OBJECT_USABLE = 0,
    NONSENSIBLE_USE = 1,
    CURRENTLY_NOT_USABLE = 2,
    IMPOSSIBLE_USE = 3,
};

// How sensible it is to do `word` with the object.
obj_use_status object_selection_checks(obj *otmp, const char *word);
// The object chosen for the verb, &zeroobj for "nothing", or null when cancelled or refused.
// With isarg the choice becomes the command's argument for repeating.
obj *getobj(const char *let, const char *word, bool isarg);
// Whether an object named in a command's argument suits the verb ("That is a silly thing to
// %s." when not). A null class list accepts every class.
bool validate_object(obj *otmp, const char *let, const char *word);
void silly_thing(const char *word, const obj *otmp);
// The letter list with runs of three or more consecutive letters as "a-f".
const char *compactify(const char *buf_orig);

#pragma once
// Blowing the tin whistle and the magic whistle; 1 when time was used.

#include "obj_types.h"

int use_whistle(obj *whistle);
int use_magic_whistle(obj *whistle);

#pragma once
// The units that replaced the stand-ins of local games, the play loop, the score list,
// replays and the key map, for the callers that still include this header.

#include "../cmdinput.h"
#include "../keymap.h"
#include "../play.h"
#include "../topten.h"

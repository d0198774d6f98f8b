#pragma once
// Stand-ins for the hero's condition, vision and the map display.

#include "attrib.h"
#include "body_part.h"
#include "display.h"
#include "display_effects.h"
#include "exper.h"
#include "gamestate.h"
#include "light.h"
#include "polyself.h"
#include "look.h"
#include "mon_ability.h"
#include "mon_names.h"
#include "timer.h"
#include "prop.h"
#include "timeout_effects.h"
#include "vision.h"

struct monst;


// A lycanthrope hero in animal form returns to normal; with purify the lycanthropy is cured.


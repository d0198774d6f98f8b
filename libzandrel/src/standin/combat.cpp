// Stand-ins for combat and weapon skills.

#include "combat.h"

#include "gamestate.h"
#include "objclass.h"
#include "messages.h"
#include "mon_names.h"
#include "monsters.h"
#include "objchain.h"
#include "worn.h"
#include "move.h"
#include "objnam.h"
#include "rng.h"




// The "wait" command and the hero's wounded legs.

#include "move.h"

#include "attrib.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "prop.h"
#include "terrain.h"
#include "you.h"
#include "zandrel_types.h"

// Waits through limited_turns as occ_wait. On a BENCH square a hero short of health or energy
// first has both filled to their maximum; one who lacks neither gets no message and no strength
// exercise while hallucinating.
int donull(const zd_cmd_arg *arg)
{
    if ((u.uhp < u.uhpmax || u.uen < u.uenmax) && level->locations[u.ux][u.uy].typ == BENCH) {
        u.uhp = u.uhpmax;
        u.uen = u.uenmax;
        if (u_have_property(HALLUC, any_reason, false)) {
            exercise(A_STR, true);
            pline_once(msgc_statusheal, "Weight training!");
        } else {
            pline_once(msgc_statusheal, "You rest on the bench.");
        }
    }
    limited_turns(arg, occ_wait);
    return 1;
}

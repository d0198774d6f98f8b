// Stand-ins for the generators and the loader that level generation dispatches to.

#include "levels.h"

#include "gamestate.h"
#include "messages.h"
#include "save.h"

void impact_drop(obj *, int, int, xchar) {}

void finish_quest(obj *otmp)
{
    if (otmp)
        u.uevent.qcompleted = 1;
}

// Identifying the hero's possessions.

#include "invent_identify.h"

#include <vector>

#include "artifact.h"
#include "invent.h"
#include "messages.h"
#include "o_init.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup.h"
#include "prompts.h"
#include "timer.h"
#include "worn.h"
#include "you.h"

namespace {

int count_unidentified()
{
    int n = 0;
    for (const obj *o = invent; o; o = o->nobj)
        n += not_fully_identified(o);
    return n;
}

}  // namespace

// The type and artifact are discovered first, then the object's own flags are set. Nothing is
// redrawn here, so callers refresh the inventory themselves.
void fully_identify_obj(obj *otmp)
{
    discover_object(otmp->otyp, true, true, false);
    if (otmp->oartifact)
        discover_artifact(otmp->oartifact);
    otmp->known = otmp->dknown = otmp->bknown = otmp->rknown = 1;
    // An egg with a negative corpsenm has no species to learn.
    if (otmp->otyp == EGG && otmp->corpsenm >= 0)
        learn_egg_type(otmp->corpsenm);
}

void identify_pack(int id_limit)
{
    if (!count_unidentified()) {
        pline(msgc_info, "You have already identified all of your possessions.");
        return;
    }
    // With 0 there is no menu: each object still unidentified is identified and printed in pack
    // order.
    if (!id_limit) {
        for (obj *o = invent; o; o = o->nobj)
            if (not_fully_identified(o)) {
                fully_identify_obj(o);
                prinv(nullptr, o, 0);
            }
        update_inventory();
        return;
    }
    // The menu returns until the limit is used up. With a limit of 3, picking 2 leaves 1, and the
    // menu opens again asking for the "next" one.
    for (bool first = true; id_limit > 0; first = false) {
        std::vector<object_pick> picks;
        const int n = query_objlist(msgprintf("What would you like to identify %s?",
                                              first ? "first" : "next"),
                                    invent, QO_SORT | QO_SIGNAL_ESCAPE, &picks, PICK_ANY,
                                    not_fully_identified);
        // A negative result ends the loop with a message, an empty choice ends it silently.
        if (n < 0)
            pline(msgc_info, "That was all.");
        if (n <= 0)
            break;
        for (const object_pick &pick : picks) {
            if (id_limit <= 0)
                break;  // picks beyond the limit are ignored
            fully_identify_obj(pick.otmp);
            prinv(nullptr, pick.otmp, 0);
            id_limit--;
        }
        // Stops before a further menu would open with nothing left to offer.
        if (!count_unidentified())
            break;
    }
    update_inventory();
}

void identify_ww_source()
{
    // The boots' type becomes known, but the flags of the worn pair itself are not touched.
    const obj *boots = which_armor(&youmonst, os_armf);
    if (boots && boots->otyp == WATER_WALKING_BOOTS)
        discover_object(boots->otyp, true, true, false);
}

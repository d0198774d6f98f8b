// The ball and chain when the hero falls: through a trap door or hole (the ball falls on the
// hero's head) and down stairs (the ball drags the hero, and loose gear follows).

#include "ball.h"

#include "attrib.h"
#include "body_part.h"
#include "do_drop.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "move.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "prop.h"
#include "rng.h"
#include "wield.h"
#include "worn.h"
#include "you.h"

namespace {

// Settles what the ball does to a punished hero who falls. Through a trap door or hole, ballfall
// makes the hero let go of the ball and may drop it on the hero's head. On stairs, drag_down
// decides by dice whether the ball strikes or drags the hero, and a drag goes on to litter, which
// lets loose inventory tumble after.
obj *ball() { return u.utracked[tos_ball]; }
obj *wielded() { return which_armor(&youmonst, os_wep); }

bool metallic(const obj *o)
{
    // An inclusive range test, so it depends on the metals being numbered together from iron to
    // mithril.
    const int material = objects[o->otyp].oc_material;
    return material >= MAT_IRON && material <= MAT_MITHRIL;
}

void ball_drags_downstairs(int damage_die)
{
    pline(msgc_nonmonbad, "The iron ball drags you downstairs!");
    losehp(1 + rn2(damage_die), "dragged downstairs by an iron ball");
}

}  // namespace

void ballfall()
{
    obj *b = ball();
    const bool on_hero_square = b->where == OBJ_FLOOR && b->ox == u.ux && b->oy == u.uy;
    // Settled before the ball is unwielded below, since a wielded ball does not hit. Otherwise a
    // ball not lying on the hero's square hits four times in five.
    const bool gets_hit = !on_hero_square && wielded() != b && rn2(5);
    if (b->where == OBJ_INVENT) {
        pline(msgc_statusbad, "Startled, you drop the iron ball.");
        unwield_silently(b);
        freeinv(b);
    }
    if (!gets_hit)
        return;
    // From 25 to 31 points. A metallic helmet cuts this to 3; any other leaves it whole.
    int damage = 25 + rn2(7);
    const obj *helmet = which_armor(&youmonst, os_armh);
    const bool hard = helmet && metallic(helmet);
    pline(hard ? msgc_playerimmune : helmet ? msgc_notresisted : msgc_nonmonbad,
          "The iron ball falls on your %s.", body_part(PART_HEAD));
    if (hard) {
        pline_implied(msgc_playerimmune, "Fortunately, you are wearing a hard helmet.");
        damage = 3;
    } else if (helmet) {
        pline(msgc_notresisted, "Your %s does not protect you.", xname(helmet));
    }
    losehp(damage, "crunched in the head by an iron ball");
}

void drag_down()
{
    const bool carried = ball()->where == OBJ_INVENT;
    // A carried ball pulls the hero forward if it is wielded or the hands are empty, and one time
    // in three when something else is wielded.
    const bool forward = carried && (wielded() == ball() || !wielded() || !rn2(3));
    if (carried)
        pline_implied(msgc_statusbad, "You lose your grip on the iron ball.");
    if (forward) {
        // Five times in six the hero is dragged, for 1 to 6 points.
        if (rn2(6)) {
            ball_drags_downstairs(6);
            litter();
        }
        return;
    }
    // The chance to be dragged is dragchance in 6: 3 in 6 at first, but 1 in 6 once the ball has
    // struck.
    int dragchance = 3;
    if (rn2(2)) {
        pline(msgc_nonmonbad, "The iron ball smacks into you!");
        losehp(1 + rn2(20), "an iron ball collision");
        exercise(A_STR, false);
        dragchance = 1;
    }
    if (rn2(6) < dragchance) {
        ball_drags_downstairs(3);
        exercise(A_STR, false);
        litter();
    }
}

void litter()
{
    const int capacity = weight_cap();
    for (obj *o = invent, *next; o; o = next) {
        // Fetched first, because dropx takes the object out of the list being walked.
        next = o->nobj;
        if (o == ball() || o->owornmask || !canletgo(o, ""))
            continue;
        // The chance is weight over capacity: an object of weight 100 with a capacity of 1000
        // falls one time in ten.
        if (rn2(capacity) < int(o->owt)) {
            pline(msgc_consequence, "Your %s you down the stairs.", aobjnam(o, "follow"));
            dropx(o);
        }
    }
}

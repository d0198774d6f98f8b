// Corpse revival: the corpse's monster rises from the floor, the hero's pack, a container
// or a monster's pack, with the message that fits the place; the Riders rise again and again.

#include "revive.h"

#include "checkpoint.h"
#include "gamestate.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "teleport.h"
#include "timer.h"
#include "vision.h"
#include "worn.h"
#include "you.h"

#include <cstdio>
#include <string>

namespace {

// Runs a corpse's timer, notes where the corpse lies, lets revive() do the work and then picks a
// message. The timer function first clears a Rider's square, then calls revive_corpse, and sets a
// new timer if nothing came back. The notes must be taken before revive(), which uses the corpse
// up, while sight and wounds are judged afterwards on the monster itself. What passes between the
// two halves is one corpse_place value, so the message code never touches the corpse.
constexpr int corpse_rot_age = 250;
// Bounds, in turns, of the wait before a Rider tries again.
constexpr int rider_min_delay = 3, rider_max_delay = 67;

// Where the corpse was before it came back, taken down before revival uses it up.
struct corpse_place {
    int8_t where;
    bool wielded;
    monst *carrier;       // the monster whose pack held the corpse or its container
    int8_t outer_where;   // where the outermost container lies
    std::string corpse_name;
    std::string container_name;
};

// The names are copied into strings here because the corpse may be gone when the message is
// written. The container's name stays empty unless the corpse lay directly in one.
corpse_place note_place(const obj *corpse)
{
    int outer_where = OBJ_FREE;
    monst *carrier = get_container_location(corpse, &outer_where, nullptr);
    return {corpse->where, corpse->where == OBJ_INVENT && obj_worn_on(corpse, os_wep), carrier,
            int8_t(outer_where), cxname(corpse),
            corpse->where == OBJ_CONTAINED ? xname(corpse->ocontainer) : ""};
}

bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

// A revival from a partly eaten corpse lowers mhp but leaves mhpmax alone, and that gap is what
// this test finds.
const char *hurt_word(const monst *mon) { return mon->mhp < mon->mhpmax ? "bite-covered" : nullptr; }

const char *Name(const monst *mon)
{
    return hurt_word(mon) ? Adjmonnam(mon, hurt_word(mon)) : Monnam(mon);
}

const char *AName(const monst *mon)
{
    return hurt_word(mon) ? Adjmonnam(mon, hurt_word(mon)) : Amonnam(mon);
}

void tell_from_container(const monst *mon, const corpse_place &p)
{
    const bool seen = cansee(mon->mx, mon->my);
    // The hero notices a stir in the pack without seeing it, so this message needs no line of
    // sight; blindness only hides the name.
    if (p.outer_where == OBJ_INVENT) {
        pline(msgc_nonmonbad, "%s %s out of %s in your pack!", hero_blind() ? "Something" : AName(mon),
              locomotion(mon->data, "writhes"), an(p.container_name.c_str()));
    } else if (p.outer_where == OBJ_MINVENT) {
        if (seen && hero_sees(p.carrier)) {
            // The possessive is copied out before AName builds a second name for the same message.
            char carrier[128];
            std::snprintf(carrier, sizeof carrier, "%s", s_suffix(mon_nam(p.carrier)));
            pline(msgc_levelwarning, "%s writhes out of %s %s!", AName(mon), carrier,
                  p.container_name.c_str());
        }
    } else if (seen) {
        pline(msgc_levelwarning, "%s escapes from %s!", AName(mon), an(p.container_name.c_str()));
    }
}

void tell_revival(const monst *mon, const corpse_place &p)
{
    // Sight is tested on the square where the monster stands now, which can differ from the
    // corpse's if that was occupied.
    const bool seen = cansee(mon->mx, mon->my);
    std::string corpse = p.corpse_name;
    if (hurt_word(mon))
        corpse = "bite-covered " + corpse;
    switch (p.where) {
    case OBJ_FLOOR:
        if (seen)
            pline(msgc_levelwarning, "%s rises from the dead!", Name(mon));
        break;
    case OBJ_CONTAINED:
        tell_from_container(mon, p);
        break;
    case OBJ_INVENT:
        if (p.wielded)
            pline(msgc_nonmonbad, "The %s writhes out of your grasp!", corpse.c_str());
        else
            pline(msgc_nonmonbad, "You feel squirming in your backpack!");
        break;
    case OBJ_MINVENT:
        if (!seen)
            break;
        // With the carrier unseen, naming it would give it away, so the monster just seems to
        // appear.
        if (hero_sees(p.carrier))
            pline(msgc_levelwarning, "Startled, %s drops %s as it revives!", mon_nam(p.carrier),
                  an(corpse.c_str()));
        else
            pline(msgc_levelwarning, "%s suddenly appears!", Name(mon));
        break;
    default:
        impossible("revive_corpse: lost corpse @ %d", p.where);
        break;
    }
}

bool is_rider_corpse(const obj *body)
{
    // The species index is checked first, since a negative one would read before the start of
    // mons.
    return body->corpsenm >= 0 && (mons[body->corpsenm].mflags3 & FlDisplaces);
}

// A monster standing on a Rider's corpse is sent away before the Rider rises.
void clear_rider_square(const obj *body)
{
    // ox and oy index the current level here, so the caller must first make sure that the body
    // lies on this level's floor.
    monst *mon = level->monsters[body->ox][body->oy];
    if (!mon || mon->mburied)
        return;
    // Sight and position are taken before the move, because rloc changes both.
    const bool seen_before = hero_sees(mon);
    const int x0 = mon->mx, y0 = mon->my;
    if (!rloc(mon, true, level))
        return;
    const bool seen_after = hero_sees(mon);
    const int dx = mon->mx - x0, dy = mon->my - y0;
    // The squared distance leaves out moves to a neighbouring square: a diagonal step gives 1 + 1
    // = 2 and stays silent, two squares straight give 4 and are told.
    if (seen_before && seen_after && dx * dx + dy * dy > 2)
        pline(msgc_monneutral, "%s teleports.", Monnam(mon));
    else if (seen_before && !seen_after)
        pline(msgc_monneutral, "%s vanishes.", Monnam(mon));
    else if (!seen_before && seen_after)
        pline(msgc_monneutral, "%s appears.", Monnam(mon));
}

}  // namespace

bool revive_corpse(obj *corpse)
{
    const corpse_place place = note_place(corpse);
    monst *mon = revive(corpse);
    if (!mon)
        return false;
    tell_revival(mon, place);
    return true;
}

void revive_mon(void *arg, int32_t)
{
    obj *body = static_cast<obj *>(arg);
    const bool rider = is_rider_corpse(body);
    if (rider && body->where == OBJ_FLOOR && body->olev == level)
        clear_rider_square(body);
    if (revive_corpse(body))
        return;
    if (rider) {
        // In 98 of 99 failures the Rider gets another timer; in the last it gives up and rots like
        // other corpses.
        if (rn2(99)) {
            int when = rider_min_delay;
            // Each further turn is added with a chance of 2 in 3, so the wait is 3 turns in a
            // third of cases, 4 in two ninths, and 67 at most.
            while (when < rider_max_delay && rn2(3))
                when++;
            start_timer(body->olev, when, TIMER_OBJECT, REVIVE_MON, body);
            return;
        }
        pline(msgc_intrgain, "You feel less hassled.");
    }
    // Rotting is counted from the corpse's age, not from this failure: with age 1000 and moves
    // 1030, it is due in 220 turns.
    start_timer(body->olev, body->age + corpse_rot_age - moves, TIMER_OBJECT, ROT_CORPSE, body);
}

// Arming a land mine or a beartrap: where a trap may be set, how many turns it takes, and the
// occupation that finishes it.

#include "apply_trap.h"

#include "attrib.h"
#include "do_drop.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "move.h"
#include "o_init.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "weapon.h"
#include "wield.h"

namespace {

// Sets a land mine or beartrap over several turns on the hero's square. use_trap checks hero and
// square, records object, place and turn count in the hero's tracking fields, and hands set_trap
// over as the occupation. Each set_trap call first confirms that the object is still carried and
// the hero has not moved, then counts down, and at zero turns the object into a trap. Applying the
// same object on the same square resumes the count, while a refusal clears it.
int trap_kind(const obj *o) { return o->otyp == LAND_MINE ? LANDMINE : BEAR_TRAP; }

// The trap's name; while hallucinating any trap's, or the one remembered underfoot.
const char *trap_name(const obj *o, bool use_memory)
{
    if (!hero_has(HALLUC))
        return trapexplain[trap_kind(o) - 1];
    // A remembered trap on the square keeps the hallucinated name steady between messages; without
    // one each call may pick a new name.
    const int remembered = level->locations[u.ux][u.uy].mem_trap;
    if (use_memory && remembered)
        return trapexplain[remembered - 1];
    return trapexplain[rn2(num_trap_symbols)];
}

void stop_tracking()
{
    // The recorded location can stay as it is: a null object matches nothing that is applied, so
    // the next use_trap starts afresh.
    u.utracked[tos_trap] = nullptr;
    u.uoccupation_progress[tos_trap] = 0;
}

int refuse(msg_channel msgc, const char *where)
{
    pline(msgc, "You can't set a trap %s!", where);
    stop_tracking();
    return 0;
}

bool closed_door_here()
{
    const rm &loc = level->locations[u.ux][u.uy];
    // The flags are read as door state only once the type is known to be a door. Open, broken and
    // empty doorways pass.
    return loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
}

// The refusal (0) for the hero's state or square, or -1 when a trap may be set here.
int refusal()
{
    const int typ = level->locations[u.ux][u.uy].typ;
    if (youmonst.data->mflags1 & FlNoHands)
        return refuse(msgc_cancelled, "without hands");
    if (hero_has(STUNNED))
        return refuse(msgc_cancelled, "while stunned");
    // u.ustuck is read only here, where being swallowed guarantees an engulfer.
    if (u.uswallow)
        return refuse(msgc_cancelled, (u.ustuck->data->mflags1 & FlAnimal) ? "while swallowed"
                                                                          : "while engulfed");
    if (u.uinwater)
        return refuse(msgc_cancelled, "underwater");
    if (hero_has(LEVITATION))
        return refuse(msgc_cancelled, "while levitating");
    if (is_pool(level, u.ux, u.uy) || is_puddle(level, u.ux, u.uy))
        return refuse(msgc_mispaste, "in water");
    if (is_lava(level, u.ux, u.uy))
        return refuse(msgc_mispaste, "in lava");
    if (typ == STAIRS || typ == LADDER)
        return refuse(msgc_cancelled, typ == LADDER ? "on the ladder" : "on the stairs");
    // A square holds one trap at most, so an existing one also refuses.
    if (is_furniture_terrain(typ) || typ < POOL || closed_door_here() ||
        t_at(level, u.ux, u.uy))
        return refuse(msgc_mispaste, "here");
    // These levels refuse on every square; the terrain type only picks the wording.
    if (on_air_level() || on_water_level())
        return refuse(msgc_cancelled, typ == AIR     ? "in midair"
                                      : typ == CLOUD ? "in a cloud"
                                                     : "in this place");
    return -1;
}

int setting_turns(const obj *o)
{
    // Blindness doubles the Dexterity part only, and Strength matters only for a beartrap.
    // Dexterity 12, blind, with a beartrap at Strength 10 gives 4 * 2 + 2 = 10 turns.
    const int dex = acurr(A_DEX), str = acurr(A_STR);
    int turns = dex > 17 ? 2 : dex >= 13 ? 3 : dex >= 8 ? 4 : 5;
    if (hero_blind())
        turns *= 2;
    if (o->otyp == BEARTRAP && str <= 17)
        turns += str >= 13 ? 1 : str >= 8 ? 2 : 4;
    return turns;
}

// A rider not skilled at riding may drop the trap; -1 to go on, else the command's result.
int rider_attempt(obj *o)
{
    if (!u.usteed || u.weapon_skills[P_RIDING].skill >= P_BASIC)
        return -1;
    // With neutral Luck this fails on 4 to 9, six times in ten, when fumbling or cursed, and
    // otherwise on 6 to 9, four in ten.
    const bool will_fail = rnl(10) > (hero_has(FUMBLING) || o->cursed ? 3 : 5);
    pline(msgc_uiprompt, "You aren't very skilled at reaching from %s.", mon_nam(u.usteed));
    const char *name = the(trap_name(o, false));
    if (yn_function(msgprintf("Continue your attempt to set %s?", name), ynchars, 'n') != 'y') {
        stop_tracking();
        return 0;
    }
    if (!will_fail)
        return -1;
    // The tracking goes before the object leaves the hero's hands, so a later apply cannot resume
    // this attempt.
    stop_tracking();
    pline(msgc_badidea, "You drop %s!", the(trap_name(o, false)));
    unwield_silently(o);
    dropx(o);
    return 1;
}

bool still_carried(const obj *o)
{
    // The pointer is only compared, never read, so an object that no longer exists is simply not
    // found. Contents of carried containers do not count.
    for (const obj *c = invent; c; c = c->nobj)
        if (c == o)
            return true;
    return false;
}

}  // namespace

int use_trap(obj *otmp)
{
    if (const int r = refusal(); r >= 0)
        return r;
    discover_object(otmp->otyp, true, true, false);
    const coord &spot = u.utracked_location[tl_trap];
    if (otmp != u.utracked[tos_trap] || spot.x != u.ux || spot.y != u.uy) {
        // The tracking is filled in before the rider is asked, because rider_attempt clears it
        // again when the attempt ends there. A resumed setting does not ask again.
        u.utracked[tos_trap] = otmp;
        u.utracked_location[tl_trap] = coord{u.ux, u.uy};
        u.uoccupation_progress[tos_trap] = setting_turns(otmp);
        if (const int r = rider_attempt(otmp); r >= 0)
            return r;
        pline(msgc_occstart, "You begin setting %s %s.", shk_your(otmp), trap_name(otmp, false));
    } else if (turnstate.continue_message) {
        pline(msgc_occstart, "You resume setting %s %s.", shk_your(otmp), trap_name(otmp, true));
    }
    one_occupation_turn(set_trap, "setting the trap", occ_trap);
    return 1;
}

int set_trap()
{
    obj *otmp = u.utracked[tos_trap];
    const coord &spot = u.utracked_location[tl_trap];
    if (!otmp || !still_carried(otmp) || spot.x != u.ux || spot.y != u.uy) {
        stop_tracking();
        return 0;
    }
    // A count of 2 becomes 1 on the first call, which goes on, and 0 on the second, which arms the
    // trap.
    if (--u.uoccupation_progress[tos_trap] > 0)
        return 1;
    trap *made = maketrap(level, u.ux, u.uy, trap_kind(otmp), rng_main);
    // The name and the curse are read now because useup may free the object.
    const char *name = the(trap_name(otmp, true));
    const bool may_go_off = otmp->cursed || hero_has(FUMBLING);
    // The object goes before the trap can go off: nothing the trap does then can reach it.
    useup(otmp);
    stop_tracking();
    if (!made) {
        impossible("Trap setting attempt failed?");
        return 0;
    }
    made->madeby_u = 1;
    feeltrap(made);
    if (*in_rooms(level, u.ux, u.uy, RTYPE_SHOP))
        add_damage(u.ux, u.uy, 0);
    pline(msgc_actionok, "You finish arming %s.", name);
    if (may_go_off && rnl(10) > 5)
        dotrap(made, 0);
    return 0;
}

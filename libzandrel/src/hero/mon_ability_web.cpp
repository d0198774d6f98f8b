// Spinning a web in a spider form: what the web does inside an engulfer, on
// stairs, and over each kind of trap already on the square.

#include "mon_ability.h"

#include "attrib.h"
#include "bury.h"
#include "display.h"
#include "dungeon.h"
#include "gamestate.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"
#include "you.h"

namespace {

// The web spun inside an engulfer; never takes time.
void web_inside(monst *engulfer)
{
    const permonst *ptr = engulfer->data;
    pline(msgc_cancelled, "You release web fluid inside %s.", mon_nam(engulfer));
    // Animals expel the hero and get no further message. Of the rest, only vortices and air
    // elementals go on to the attack lookup, since the web dissolves in all others.
    if (ptr->mflags1 & FlAnimal) {
        expels(engulfer, ptr, true);
        return;
    }
    if (ptr->mlet != McVortex && ptr != &mons[PM_AIR_ELEMENTAL]) {
        pline(msgc_cancelled, "The web dissolves into %s.", mon_nam(engulfer));
        return;
    }
    const attack *engulf = attacktype_fordmg(ptr, AtEngulf, -1);
    if (!engulf) {
        impossible("Swallower has no engulfing attack?");
        return;
    }
    // Each fragment brings its own trailing space because the format has none after it: an
    // electric engulfer gives "The web fries and is swept away!". Other damage types add no
    // fragment.
    const char *fate = engulf->adtyp == AdCold          ? "freezes, shatters and "
                       : engulf->adtyp == AdElectricity ? "fries and "
                       : engulf->adtyp == AdFire        ? "ignites and "
                                                        : "";
    pline(msgc_cancelled, "The web %sis swept away!", fate);
}

// The trap goes first and the redraw second, so that the square is drawn without it.
void remove_webbed_trap(trap *ttmp)
{
    deltrap(level, ttmp);
    newsym(u.ux, u.uy);
}

// The web spun over a trap already on the hero's square.
int web_over(trap *ttmp)
{
    // The result is dospinweb's own: 1 for a turn used, 0 for none. Apart from the thickened web,
    // no case leaves a new web behind; the old trap is removed, kept or set off.
    switch (ttmp->ttyp) {
    case SQUEAKY_BOARD:
        pline(msgc_actionok, "The squeaky board is muffled.");
        remove_webbed_trap(ttmp);
        return 1;
    case ROLLING_BOULDER_TRAP:
        pline(msgc_actionok, "You spin a web, jamming the trigger.");
        remove_webbed_trap(ttmp);
        return 1;
    case PIT:
    case SPIKED_PIT:
        pline(msgc_actionok, "You spin a web, covering up the pit.");
        remove_webbed_trap(ttmp);
        // Objects lying in the pit are buried once the pit itself is gone.
        bury_objs(level, u.ux, u.uy);
        return 1;
    case HOLE:
    case TRAPDOOR:
        // The message reads the trap's type, so it must be printed before the trap is deleted.
        pline(msgc_actionok, "You web over the %s.", ttmp->ttyp == HOLE ? "hole" : "trap door");
        remove_webbed_trap(ttmp);
        return 1;
    case VIBRATING_SQUARE:
    case TELEPORTATION_TRAP:
    case LEVEL_TELEPORTER:
    case MAGIC_PORTAL: pline(msgc_cancelled, "Your webbing vanishes!"); return 0;
    case WEB: pline(msgc_yafm, "You make the web thicker."); return 1;
    case ARROW_TRAP:
    case DART_TRAP:
    case FALLING_ROCK_TRAP:
    case BEAR_TRAP:
    case LANDMINE:
    case SLEEPING_GAS_TRAP:
    case RUST_TRAP:
    case FIRE_TRAP:
    case MAGIC_TRAP:
    case ANTI_MAGIC_FIELD:
    case POLYMORPH_TRAP:
    case STINKING_CLOUD_TRAP:
        pline(msgc_actionok, "You have triggered a trap!");
        // These traps are not covered but go off on the hero, through the ordinary trap code.
        dotrap(ttmp, 0);
        return 1;
    default: impossible("Webbing over trap type %d?", int(ttmp->ttyp)); return 0;
    }
}

}  // namespace

int dospinweb()
{
    if (hero_has(LEVITATION) || on_air_level() || on_water_level() || u.uinwater) {
        pline(msgc_cancelled, "You must be on the ground to spin a web.");
        return 0;
    }
    // Tested after the levitation and water refusals and before anything about the square, because
    // an engulfed hero's web never reaches the ground.
    if (u.uswallow && u.ustuck) {
        web_inside(u.ustuck);
        return 0;
    }
    if (u.utrap) {
        pline(msgc_cancelled, "You cannot spin webs while stuck in a trap.");
        return 0;
    }
    // Dexterity is trained only after all refusals have passed, but before the trap is examined,
    // so a webbing that vanishes over a portal trains it as well.
    exercise(A_DEX, true);
    // An existing trap takes over completely: neither the stairs check nor maketrap runs, so no
    // second trap is made on the square.
    if (trap *ttmp = t_at(level, u.ux, u.uy))
        return web_over(ttmp);
    if (On_stairs(u.ux, u.uy)) {
        const bool ladder = level->locations[u.ux][u.uy].typ == LADDER;
        pline(msgc_cancelled1, "Your web fails to impede access to the %s.",
              ladder ? "ladder" : "stairs");
        // The attempt on stairs or a ladder uses the turn although no web is made.
        return 1;
    }
    // maketrap may return null; the turn is used either way. A new web is marked as the hero's own
    // and is made known to the hero at once.
    if (trap *web = maketrap(level, u.ux, u.uy, WEB, rng_main)) {
        web->madeby_u = 1;
        feeltrap(web);
    }
    return 1;
}

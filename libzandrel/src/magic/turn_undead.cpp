// The "turn" command: the chant, which monsters it reaches, and what each of them does. The
// god's name comes from god_names; casting the spell instead is the spell unit's.

#include "turn_undead.h"

#include "dungeon.h"
#include "gamestate.h"
#include "god_names.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_ability.h"
#include "mon_death.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "spell.h"
#include "turnloop.h"
#include "vision.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

constexpr int turn_undead_ability = -2;
constexpr int level_for_demons = 16;
constexpr int level_without_pause = 30;

// The slot of the learnt spell of turn undead whose book the hero has identified, or -1.
int known_turn_undead_spell()
{
    if (!objects[SPE_TURN_UNDEAD].oc_name_known)
        return -1;
    for (int i = 0; i < max_spells; i++)
        if (spl_book[i].sp_id == SPE_TURN_UNDEAD && spl_book[i].sp_know > 0)
            return i;
    return -1;
}

// Whether the god refuses the chant, said; every monster on the level is then roused.
bool god_refuses()
{
    const uint32_t unholy = FlUndead | FlDemon;
    if ((u.ualign.type != A_CHAOTIC && (youmonst.data->mflags2 & unholy)) || u.ugangr > 6) {
        pline(msgc_failcurse, "For some reason, %s seems to ignore you.", u_gname());
    } else if (In_hell(&u.uz)) {
        pline(msgc_badidea, "Since you are in Zuvizade, %s won't help you.", u_gname());
    } else {
        return false;
    }
    aggravate();
    return true;
}

// Whether the monster hears the chant: alive, on the map, in sight, within range and hostile.
bool within_reach(const monst *mtmp, int range)
{
    if (mtmp->deadmonster || mtmp->mpeaceful || !isok_position(mtmp->mx, mtmp->my))
        return false;
    if (!cansee(mtmp->mx, mtmp->my))
        return false;
    const int dx = mtmp->mx - u.ux, dy = mtmp->my - u.uy;
    return dx * dx + dy * dy <= range * range;
}

bool answers_to_turning(const monst *mtmp)
{
    const uint32_t kind = mtmp->data->mflags2;
    return (kind & FlUndead) || ((kind & FlDemon) && u.ulevel >= level_for_demons);
}

// The experience level needed to destroy (or, for a chaotic hero, tame) the class; 0 for a
// class that can only be put to flight.
int level_to_master(const monst *mtmp)
{
    switch (mtmp->data->mlet) {
    case McZombie: return 6;
    case McMummy: return 8;
    case McWraith: {
        const int species = monsndx(mtmp->data);
        return species == PM_GHOST || species == PM_SHADE ? 14 : 10;
    }
    case McVampire: return 12;
    case McLich: return 16;
    default: return 0;
    }
}

// One monster in reach hears the chant. *faltered tells whether a confused hero's voice has
// already failed this time.
void turn_monster(monst *mtmp, bool *faltered)
{
    mtmp->msleeping = 0;
    if (hero_is_confused()) {
        if (!*faltered)
            pline(msgc_substitute, "Unfortunately, your voice falters.");
        *faltered = true;
        mtmp->mfrozen = 0;
        mtmp->mflee = 0;
        mtmp->mcanmove = 1;
        return;
    }
    if (resist(mtmp, 0, 0, true))
        return;
    const int xlev = level_to_master(mtmp);
    if (xlev == 0 || u.ulevel < xlev || resist(mtmp, 0, 0, false))
        monflee(mtmp, 0, false, true);
    else if (u.ualign.type == A_CHAOTIC)
        msethostility(mtmp, false, true);
    else
        killed(mtmp);
}

}  // namespace

int doturn(const zd_cmd_arg *arg)
{
    if (!supernatural_ability_available(turn_undead_ability)) {
        const int slot = known_turn_undead_spell();
        if (slot >= 0)
            return spelleffects(slot, true, arg);
        pline(msgc_cancelled, "You don't know how to turn undead!");
        return 0;
    }
    break_conduct(conduct_gnostic);
    if (god_refuses())
        return 0;

    pline(msgc_occstart, "Calling upon %s, you chant an arcane formula.", u_gname());
    const int range = 12 + u.ulevel / 5;
    bool faltered = false;
    // The next monster is taken first: the one being turned may die and leave the list.
    for (monst *mtmp = level->monlist, *next; mtmp; mtmp = next) {
        next = mtmp->nmon;
        if (within_reach(mtmp, range) && answers_to_turning(mtmp))
            turn_monster(mtmp, &faltered);
    }

    if (u.ulevel < level_without_pause)
        helpless(5 - u.ulevel / 6, hr_busy, "trying to turn the monsters", nullptr);
    return 1;
}

// Whistles: the tin whistle calls pets (and wakes the neighbourhood); the magic whistle
// brings every pet of the level to the hero's side at once.

#include "apply_whistle.h"

#include "attrib.h"
#include "gamestate.h"
#include "level.h"
#include "messages.h"
#include "mon_react.h"
#include "o_init.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "trap.h"

namespace {

// Blows the two whistles, once the hero's form is found able to: a breathless form that is silent
// or only rattles bones is refused, at no cost in time. The tin whistle wakes the surroundings and
// stamps the current turn on each pet; the magic one moves the pets themselves through
// call_pet_to_hero.
bool cannot_whistle()
{
    const permonst *form = youmonst.data;
    if (!(form->mflags1 & FlBreathless) || (form->msound != MsSilent && form->msound != MsBones))
        return false;
    pline(msgc_cancelled, "You are incapable of blowing the whistle!");
    return true;
}

void call_pet_to_hero(monst *pet)
{
    if (pet->mtrapped) {
        // The pet is released before it moves, so it does not arrive still marked as trapped.
        pet->mtrapped = 0;
        fill_pit(level, pet->mx, pet->my);
    }
    mnexto(pet);
    // The arrival square may hold a trap too; a result of 2 from it costs a point of Luck.
    if (mintrap(pet) == 2)
        change_luck(-1);
}

}  // namespace

int use_whistle(obj *whistle)
{
    if (cannot_whistle())
        return 0;
    pline(msgc_actionok, "You produce a %s whistling sound.", whistle->cursed ? "shrill" : "high");
    discover_object(whistle->otyp, true, true, false);
    wake_nearby(true);
    // Tame minions are passed over.
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && mon->mtame && !mon->isminion && EDOG(mon))
            EDOG(mon)->whistletime = moves;
    return 1;
}

int use_magic_whistle(obj *whistle)
{
    if (cannot_whistle())
        return 0;
    if (whistle->cursed && !rn2(2)) {
        pline(msgc_substitute, "You produce a high-pitched humming noise.");
        wake_nearby(false);
        return 1;
    }
    pline(msgc_actionok, "You produce a %s whistling sound.",
          hero_has(HALLUC) ? "normal" : "strange");
    monst *next;
    for (monst *mon = level->monlist; mon; mon = next) {
        // The successor is saved first, as the move and a trap may alter the pet's place in the
        // list.
        next = mon->nmon;
        if (!mon->deadmonster && mon->mtame)
            call_pet_to_hero(mon);
    }
    discover_object(whistle->otyp, true, true, false);
    return 1;
}

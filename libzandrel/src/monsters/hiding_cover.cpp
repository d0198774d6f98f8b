/*
 * Decides whether a square hides a creature and brings hiders out once it no longer does.
 * gives_cover holds the rule, objects for concealers and water for eels, and uncover_hider_at
 * applies it to both the hero and a monster on the square. It has to be called after the objects
 * or the water are gone, because it reads the square as it then is.
 */
#include "hiding_cover.h"

#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "level.h"
#include "monst_types.h"
#include "permonst.h"
#include "terrain_query.h"
#include "you.h"

namespace {

// Ceiling hiders and mimics need no cover from the square.
bool hides_under_cover(const permonst *form)
{
    return (form->mflags1 & FlConceal) || form->mlet == McEel;
}

bool lost_cover(const permonst *form, const struct level *lev, int x, int y)
{
    return hides_under_cover(form) && !gives_cover(form, lev, x, y);
}

}  // namespace

bool gives_cover(const permonst *form, const struct level *lev, int x, int y)
{
    // A concealer is judged by objects alone, so water does not cover it even if it is of the eel
    // class.
    if (form->mflags1 & FlConceal)
        return lev->objects[x][y] != nullptr;
    return form->mlet == McEel && is_pool(lev, x, y) &&
           !on_level(&lev->z, &gamestate.topology.d_water_level);
}

void uncover_hider_at(struct level *lev, int x, int y)
{
    bool uncovered = false;
    if (lev == level && u.ux == x && u.uy == y && u.uundetected &&
        lost_cover(hero_form(), lev, x, y)) {
        u.uundetected = 0;
        uncovered = true;
    }
    monst *mon = lev->monsters[x][y];
    if (mon && !mon->mburied && mon->mundetected && lost_cover(mon->data, lev, x, y)) {
        mon->mundetected = 0;
        uncovered = true;
    }
    // Redrawn once for both hiders, and only on the hero's current level.
    if (uncovered && lev == level)
        newsym(x, y);
}

// Punishment with a ball and chain and its end, the remove-curse effect on the pack, and the
// taming of one monster by a scroll or spell.

#include "read.h"

#include "read_internal.h"

#include "ball.h"
#include "display.h"
#include "do_drop.h"
#include "dog.h"
#include "dungeon.h"
#include "invent.h"
#include "invent_internal.h"
#include "level_types.h"
#include "messagechannel.h"
#include "mkobj.h"
#include "mon_react.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

using namespace reading;

namespace {

// Chains the hero to an iron ball and frees them again, lifts curses from the pack, and tames or
// angers a single monster. punish and unpunish share the two u.utracked slots for ball and chain:
// a filled ball slot means the hero is already punished. The ball's spe is 1 while it is attached
// and goes back to 0 on release.
constexpr uint32_t ball_weight_cursed = 320, ball_weight_plain = 160;

// Forms that no chain can hold.
bool unchainable(const permonst *form)
{
    return (form->mflags1 & (FlAmorphous | FlUnSolid)) || form->mlet == McVortex ||
           form == &mons[PM_AIR_ELEMENTAL];
}

// What an uncursed remove curse reaches: what is in use, a loadstone and a tied leash.
bool in_use_for_uncurse(const obj *o)
{
    // A loadstone counts even when merely carried, and a leash only while it is tied to a monster.
    if (o->otyp == LOADSTONE || (o->otyp == LEASH && o->leashmon))
        return true;
    // The alternate weapon counts only while fighting with two weapons. This test and the quiver
    // test return at once, so such objects do not reach the slot loop below.
    if (o->owornmask & slot_bit(os_swapwep))
        return u.twoweap;
    if (o->owornmask & slot_bit(os_quiver)) {
        const obj *launcher = which_armor(&youmonst, os_wep);
        // A gem in the quiver counts as ammunition only while a sling is wielded.
        const bool slung = o->oclass == OCLASS_GEM && launcher && launcher->otyp == SLING;
        return (o->oclass == OCLASS_WEAPON && (is_ammo(o) || is_missile(o))) || slung;
    }
    for (int s = 0; s <= os_last_equip; s++)
        if (o->owornmask & slot_bit(objslot(s)))
            return true;
    return false;
}

}  // namespace

void punish(obj *sobj)
{
    pline(msgc_statusbad, "You are being punished for your misbehavior!");
    if (obj *ball = u.utracked[tos_ball]) {
        pline_implied(msgc_statusbad, "Your iron ball gets heavier.");
        // A further punishment adds 160 to the ball's weight, or 320 from a cursed scroll. sobj
        // may be null, which counts as not cursed.
        ball->owt += sobj && sobj->cursed ? ball_weight_cursed : ball_weight_plain;
        return;
    }
    if (unchainable(youmonst.data)) {
        pline_implied(msgc_playerimmune, "A ball and chain appears, then falls away.");
        dropy(mkobj(level, OCLASS_BALL, true, rng_main));
        return;
    }
    // Both slots must be filled before placebc, which takes no arguments.
    u.utracked[tos_chain] = mkobj(level, OCLASS_CHAIN, true, rng_main);
    u.utracked[tos_ball] = mkobj(level, OCLASS_BALL, true, rng_main);
    u.utracked[tos_ball]->spe = 1;
    placebc();
    if (hero_blind())
        set_bc(1);
    newsym(u.ux, u.uy);
}

void unpunish()
{
    obj *chain = u.utracked[tos_chain];
    obj *ball = u.utracked[tos_ball];
    // The slots are emptied before the chain is freed, so they do not keep a dangling pointer. The
    // ball itself survives as an ordinary object.
    u.utracked[tos_chain] = u.utracked[tos_ball] = nullptr;
    if (ball)
        ball->spe = 0;
    if (!chain)
        return;
    const bool on_floor = chain->where == OBJ_FLOOR;
    // The position is copied now because the square is redrawn after the chain has been freed.
    const xchar x = chain->ox, y = chain->oy;
    obj_extract_self(chain);
    dealloc_obj(chain);
    if (on_floor)
        newsym(x, y);
}

void do_uncurse_effect(bool blessed_effect, bool confusable)
{
    const bool muddled = confusable && hero_confused();
    for (obj *o = invent; o; o = o->nobj) {
        if (o->oclass == OCLASS_COIN || !(blessed_effect || in_use_for_uncurse(o)))
            continue;
        // Confusion changes what happens to the chosen objects, not which ones are chosen.
        if (muddled)
            blessorcurse(o, 2, rng_main);
        else
            uncurse(o);
    }
    update_inventory();
}

void maybe_tame(monst *mtmp, obj *sobj)
{
    // The cursed case comes first, so it angers shopkeepers too. Otherwise a shopkeeper is made
    // happy without a resistance roll, and other monsters are tamed only if they fail to resist.
    if (sobj->cursed)
        setmangry(mtmp);
    else if (mtmp->isshk)
        make_happy_shk(mtmp, false);
    else if (!resist(mtmp, sobj->oclass, 0, false))
        tamedog(mtmp, nullptr);
}

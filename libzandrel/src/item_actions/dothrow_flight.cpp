// The flight of one thrown object: slipping, up and down, the range of a sideways throw, the
// hit on the monster in the way, Mjollnir and the boomerang coming back, things falling back
// on the hero's head, and landing.

#include "dothrow.h"

#include <algorithm>
#include <cstring>

#include "artifact.h"
#include "attrib.h"
#include "ball.h"
#include "body_part.h"
#include "boomerang.h"
#include "display.h"
#include "display_effects.h"
#include "do_drop.h"
#include "dokick.h"
#include "dothrow_internal.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_internal.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "light_tool.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "steal_inv.h"
#include "terrain.h"
#include "trap.h"
#include "uhitm.h"
#include "vision.h"
#include "weapon.h"
#include "wield.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Carries one object from the hero's hand to wherever it ends up. throwit first deals with
// slipping, weakness and being engulfed, then picks the downward, upward or sideways path. A
// sideways flight leaves the square it reached in bhitpos, which the hit, return and landing steps
// all read. thrownobj marks the object while it is in the air and is cleared once it has a new
// place. A hit, a breakage or a merge can free the object, so a true result from those steps means
// the pointer must not be used again.
constexpr int art_mjollnir = 3;
constexpr int skill_crossbow = 24;

obj *worn(objslot slot) { return which_armor(&youmonst, slot); }

bool helmet_appearance_is(const obj *helmet, const char *appearance)
{
    // The description is looked up through oc_descr_idx, not through the object type itself; a
    // type without one matches nothing.
    const char *descr = obj_descr[objects[helmet->otyp].oc_descr_idx].oc_descr;
    return descr && !std::strcmp(descr, appearance);
}

obj *punishment_ball() { return u.utracked[tos_ball]; }

// A polymorphed hero has a separate pool of hit points, and the pair below must switch together
// with it.
int hero_hp() { return hero_is_polymorphed() ? u.mh : u.uhp; }
int hero_hpmax() { return hero_is_polymorphed() ? u.mhmax : u.uhpmax; }

bool valkyrie_hammer(const obj *otmp)
{
    return otmp->oartifact == art_mjollnir && urole.malenum == PM_VALKYRIE;
}

// The thrown object is back in hand: in the inventory and wielded again.
void rewield_returned(obj *otmp, bool twoweap)
{
    addinv(otmp);
    encumber_msg();
    setuwep(otmp);
    // Restored last, from the state saved before the throw, once the object is wielded again.
    u.twoweap = twoweap;
}

// Step 2: whether a cursed or greased object slipped; dx, dy may change.
bool slips(obj *otmp, schar &dx, schar &dy, schar dz, bool &impaired)
{
    // Only a sideways throw of a cursed or greased object can slip, one time in 7. The roll stands
    // last, so other throws draw no random number.
    if (!(otmp->cursed || otmp->greased) || (!dx && !dy) || dz || rn2(7))
        return false;
    // A cursed object that is neither greased, matched ammunition nor a throwing weapon flies
    // straight even when the roll came up.
    if (matched_ammo(otmp))
        pline(msgc_substitute, "%s!", Tobjnam(otmp, "misfire"));
    else if (otmp->greased || throwing_weapon(otmp))
        pline(msgc_substitute, "%s as you throw it!", Tobjnam(otmp, "slip"));
    else
        return false;
    // Each axis becomes -1, 0 or 1 independently. One time in 9 both are 0, which throwit turns
    // into a drop.
    dx = schar(rn2(3) - 1);
    dy = schar(rn2(3) - 1);
    // Counts as an impaired throw from here on, so a slipped hammer does not come back to the
    // hand.
    impaired = true;
    return true;
}

// Step 3, for a sideways or upward throw: the hero lacks the strength to let go properly.
bool too_weak(const obj *otmp)
{
    // The object has already left the inventory, so its weight is added back to judge the load.
    if (calc_capacity(int32_t(otmp->owt)) < 2)
        return false;
    const int hp = hero_hp();
    // With 8 of 40 hit points in the hero's own form, an object of weight 20 drops (16 < 20) while
    // one of weight 16 is still thrown (16 < 16 fails).
    return hp <= (hero_is_polymorphed() ? 4 : 9) && hp < hero_hpmax() &&
           2 * hp < int(otmp->owt) && !on_air_level();
}

// Step 8: the range of a sideways throw; urange becomes the recoil of a floating hero.
int throw_range(const obj *otmp, int &urange)
{
    const bool crossbowing = matched_ammo(otmp) && worn(os_wep) &&
                             obj_skill(worn(os_wep)) == skill_crossbow;
    // A crossbow's reach does not depend on strength. Otherwise a strength value of 16 gives 8,
    // and an object of weight 120 loses 120 / 40 = 3 of that, leaving a range of 5.
    urange = crossbowing ? 18 : acurrstr() / 2;
    int range = urange - int(otmp->owt / (otmp->otyp == HEAVY_IRON_BALL ? 100 : 40));
    range = std::max(range, 1);
    // The chained ball flies 5 squares at most, and only 1 while something holds the hero.
    if (otmp == punishment_ball())
        range = u.ustuck ? 1 : std::min(range, 5);
    if (is_ammo(otmp)) {
        if (matched_ammo(otmp))
            range = crossbowing ? 12 : range + 2;
        else if (otmp->oclass == OCLASS_WEAPON)
            range /= 2;
    }
    if (on_air_level() || hero_has(LEVITATION)) {
        // The throw's energy is split between object and hero. From urange 9 and range 7 the
        // recoil is 9 - 7 = 2 and the range 7 - 2 = 5; the second line needs the urange already
        // reduced by the first.
        urange = std::max(1, urange - range);
        range = std::max(1, range - urange);
    }
    // These cases override what was computed above, recoil included in the range; urange itself is
    // left alone.
    if (otmp->otyp == BOULDER)
        range = 20;
    else if (otmp->oartifact == art_mjollnir)
        range = (range + 1) / 2;
    else if (otmp == punishment_ball() && u.utrap && (u.utraptype == 4 || u.utraptype == 5))
        range = 1;
    // Last, so that it beats even the boulder's fixed range.
    if (u.uinwater)
        range = 1;
    return range;
}

void petrified_by(const char *why)
{
    pline(msgc_fatal_predone, "You turn to stone.");
    // done can return if the hero survives the death, so callers must cope with control coming
    // back.
    done(STONING, killer_msg(STONING, why));
}

// An egg, cream pie or venom breaks over the hero's head.
void splash_on_head(obj *otmp, int blinding)
{
    const obj *helmet = worn(os_armh);
    // Copied now because breakobj frees the object before these are needed.
    const int otyp = otmp->otyp, species = otmp->corpsenm;
    breakmsg(otmp, !hero_has(BLINDED));
    breakobj(otmp, u.ux, u.uy, true, true);
    if (otyp == EGG) {
        // The visor stops an egg entirely, petrifying ones included; no other splash asks about
        // it.
        if (helmet && helmet_appearance_is(helmet, "visored helmet")) {
            pline(msgc_noconsequence, "You've got it all over your visor!");
            return;
        }
        // polymon acts as well as answers: it is reached only when the egg would petrify, and a
        // successful change into a golem cancels the stoning.
        const bool stoning = petrifying_species(species) && !hero_has(STONE_RES) &&
                             !(poly_when_stoned(youmonst.data) && polymon(PM_STONE_GOLEM, true));
        pline(stoning ? msgc_consequence : msgc_statusbad, "You've got it all over your %s!",
              body_part(PART_FACE));
        if (stoning) {
            if (helmet)
                pline(msgc_fatal, "Your %s fails to protect you.", xname(helmet));
            petrified_by("elementary physics");
        }
        return;
    }
    if (otyp != CREAM_PIE && otyp != BLINDING_VENOM)
        return;
    pline(msgc_statusbad, "You've got it all over your %s!", body_part(PART_FACE));
    // Zero means that the eyes are protected: the face is still covered, but no blindness follows.
    if (blinding) {
        // Asked before cream_hero, which would make the hero blind and so hide the message.
        if (otyp == BLINDING_VENOM && !hero_has(BLINDED))
            pline_implied(msgc_statusbad, "It blinds you!");
        cream_hero(blinding);
    }
}

// Falling damage of an object that comes back down on the hero's head.
void falls_on_head(obj *otmp)
{
    const obj *helmet = worn(os_armh);
    const bool hard = hard_helmet(helmet);
    int dmg = dmgval(otmp, &youmonst);
    bool artifact_spoke = false;
    // The artifact may raise dmg through the pointer; its result only silences the helmet message
    // below.
    if (otmp->oartifact)
        artifact_spoke = artifact_hit(nullptr, &youmonst, otmp, &dmg, rn2(18) + 2);
    if (!dmg) {
        // Objects without weapon damage hurt by weight: 50 gives 1, 350 gives 3, 1000 is held at
        // 6.
        dmg = std::clamp(int(otmp->owt / 100), 1, 6);
        if (youmonst.data == &mons[PM_SHADE] &&
            objects[otmp->otyp].oc_material != MAT_SILVER)
            dmg = 0;
    }
    // The helmet caps the blow before the hero's damage bonus is added, so a bonus of 4 still
    // makes 5 under a hard helmet. Halving comes last and rounds up: 5 becomes 3.
    if (dmg > 1 && hard)
        dmg = 1;
    if (dmg > 0)
        dmg += u.udaminc;
    // A negative bonus must not turn the blow into healing.
    dmg = std::max(dmg, 0);
    if (hero_has(HALF_PHDAM))
        dmg = (dmg + 1) / 2;
    const bool petrifying = otmp->otyp == CORPSE && petrifying_species(otmp->corpsenm);
    if (hard && dmg < hero_hp()) {
        if (!artifact_spoke)
            pline(msgc_playerimmune, "Fortunately, you are wearing a hard helmet.");
    } else if (helmet) {
        // Any helmet keeps a corpse off the skin, since the touch test below is reached only
        // bareheaded. The complaint is therefore left out for a petrifying corpse, against which
        // the helmet did help.
        if (flags.verbose && !petrifying)
            pline(msgc_notresisted, "Your %s does not protect you.", xname(helmet));
    } else if (otmp->otyp == CORPSE && touched_monster(otmp->corpsenm)) {
        pline(msgc_fatal_predone, "You turn to stone.");
        // The corpse is put down before the death is handled, so it is on the floor whether or not
        // the hero survives.
        dropy(otmp);
        done(STONING, killer_msg(STONING, "elementary physics"));
        return;
    }
    // The object comes to rest before the damage, which can kill. It may be gone afterwards, and
    // dmg no longer depends on it.
    hitfloor(otmp);
    losehp(dmg, killer_msg(DIED, "a falling object"));
}

void throw_upward(obj *otmp, bool impaired, bool twoweap)
{
    // An impaired throw forfeits the return, and the hammer then comes down like any other object.
    if (valkyrie_hammer(otmp) && !impaired) {
        pline(msgc_yafm, "%s the %s and returns to your %s!", Tobjnam(otmp, "hit"),
              ceiling(u.ux, u.uy), body_part(PART_HAND));
        thrownobj = nullptr;
        rewield_returned(otmp, twoweap);
        return;
    }
    // There is no ceiling to hit here, so the object is handled as if it fell at once.
    if (on_air_level() || u.uinwater || on_water_level()) {
        hitfloor(otmp);
        return;
    }
    // One throw in 5 stops short of the ceiling and so cannot break against it.
    const bool almost = !rn2(5);
    if (!almost && breaktest(otmp)) {
        pline(msgc_actionok, "%s hits the %s.", Doname2(otmp), ceiling(u.ux, u.uy));
        breakmsg(otmp, !hero_has(BLINDED));
        breakobj(otmp, u.ux, u.uy, true, true);
        return;
    }
    pline(msgc_badidea, "%s%s hits the %s, then falls back on top of your %s.", Doname2(otmp),
          almost ? " almost" : "", ceiling(u.ux, u.uy), body_part(PART_HEAD));
    if (otmp->oclass == OCLASS_POTION) {
        potionhit(&youmonst, otmp, &youmonst);
    } else if (breaktest(otmp)) {
        // Worked out before splash_on_head, which destroys the object that can_blnd has to
        // inspect.
        const bool blinds = (otmp->otyp == CREAM_PIE || otmp->otyp == BLINDING_VENOM) &&
                            can_blnd(&youmonst, &youmonst, AtWeapon, otmp);
        splash_on_head(otmp, blinds ? rnd(25) : 0);
    } else {
        falls_on_head(otmp);
    }
}

// Step 11.1: Mjollnir flies back to the Valkyrie who threw it.
void hammer_returns(obj *otmp, schar dx, schar dy, bool impaired, bool twoweap)
{
    sho_obj_return_to_u(otmp, dx, dy);
    thrownobj = nullptr;
    // The roll stands before the impairment test, so each return draws exactly one number from
    // this stream. One return in 100 fails even for a clear-headed hero.
    if (!rn2_on_rng(100, rng_mjollnir_return) || impaired) {
        const char *where = hero_has(LEVITATION) ? "beneath" : "at";
        const char *feet = makeplural(body_part(PART_FOOT));
        if (hero_has(BLINDED))
            pline(msgc_substitute, "%s lands %s your %s.", "Something", where, feet);
        else
            pline(msgc_substitute, "%s back to you, landing %s your %s.",
                  Tobjnam(otmp, "return"), where, feet);
        // The hammer may fall on to another level from here; only if it stays is it dropped.
        if (!ship_object(otmp, u.ux, u.uy, false))
            dropy(otmp);
        return;
    }
    pline(msgc_actionok, "%s to your %s!", Tobjnam(otmp, "return"), body_part(PART_HAND));
    if (!rn2_on_rng(50, rng_role_alignment))
        adjalign(1);
    rewield_returned(otmp, twoweap);
    // Redraws the square where the hammer turned back.
    if (cansee(bhitpos.x, bhitpos.y))
        newsym(bhitpos.x, bhitpos.y);
}

// Step 11, from 11.2: the object comes to rest at bhitpos, thrown in direction (dx, dy).
void land(obj *otmp, schar dx, schar dy)
{
    const xchar x = bhitpos.x, y = bhitpos.y;
    // Venom may lie nowhere, so it splashes over water too.
    if ((!no_floor_at(x, y) || is_venom(otmp)) && breaktest(otmp)) {
        // The object is shown for a moment on its last square before it is deleted.
        tmp_sym *sym = tmpsym_initobj(otmp);
        tmpsym_at(sym, x, y);
        windowprocs.win_delay();
        tmpsym_end(sym);
        breakmsg(otmp, cansee(x, y));
        breakobj(otmp, x, y, true, true);
        return;
    }
    // A true result means the terrain has consumed the object.
    if (flooreffects(otmp, x, y, "fall"))
        return;
    obj_no_longer_held(otmp);
    monst *there = level->monsters[x][y];
    if (there && there->isshk && wields_as(otmp, skill_pick)) {
        if (cansee(x, y))
            pline(msgc_substitute, "%s snatches up %s.", Monnam(there), the(xname(otmp)));
        // The bill is settled while the object is still loose, before it enters the shopkeeper's
        // inventory.
        if (*u.ushops)
            check_shop_obj(otmp, x, y, false);
        thrownobj = nullptr;
        mpickobj(there, otmp);
        return;
    }
    snuff_candle(otmp);
    // A monster on the square keeps the object from falling further.
    if (!there && ship_object(otmp, x, y, false))
        return;
    thrownobj = nullptr;
    // stackobj may merge the object away: what is needed of it afterwards is read first
    const bool is_ball = otmp == punishment_ball();
    const bool sheds_light = obj_sheds_light(otmp);
    place_object(otmp, level, x, y);
    // The chained ball goes wherever the hero goes, so it is never billed or sold.
    if (*u.ushops && !is_ball)
        check_shop_obj(otmp, x, y, false);
    stackobj(otmp);
    if (is_ball)
        drop_ball(x, y, dx, dy);
    // The mark goes before the square is drawn, in sight or not, so that the screen shows
    // the memory that a reload draws.
    level->locations[x][y].mem_stepped = 0;
    newsym(x, y);
    // A lamp or candle that has moved changes which squares are lit.
    if (sheds_light)
        turnstate.vision_full_recalc = true;
    if (no_floor_at(x, y))
        return;
    // Only pointers are compared, so otmp is not read until it has been found in the pile;
    // stackobj may have freed it.
    for (obj *o = level->objects[x][y]; o; o = o->nexthere)
        if (o == otmp) {  // not merged into a pile
            container_impact_dmg(otmp, x, y);
            return;
        }
}

// Step 9: the object reached mon; whether it is gone.
bool hits_monster(monst *mon, obj *otmp, obj *appraisestack)
{
    // The shopkeeper took the object during its flight, so there is nothing left to hit with.
    if (mon->isshk && otmp->where == OBJ_MINVENT && otmp->ocarry == mon)
        return true;
    snuff_candle(otmp);
    // A long monster can be struck on a square other than the one its head occupies.
    notonhead = bhitpos.x != mon->mx || bhitpos.y != mon->my;
    const bool gone = thitmonst(mon, otmp, appraisestack);
    // The square is looked up again because the hit may have killed or moved mon. A shopkeeper
    // found there gives chase unless the hero is inside that keeper's shop.
    if (monst *now = level->monsters[bhitpos.x][bhitpos.y];
        now && !now->mburied && now->isshk &&
        !(*u.ushops && std::strchr(in_rooms(level, now->mx, now->my, RTYPE_SHOP), *u.ushops)))
        hot_pursuit(now);
    return gone;
}

// Step 10: the engulfer keeps what hits it, but not the ball chained to the hero: that
// falls back to the hero's square, where it lies while the hero is inside.
void into_engulfer(obj *otmp)
{
    thrownobj = nullptr;
    if (otmp != punishment_ball()) {
        mpickobj(u.ustuck, otmp);
        return;
    }
    place_object(otmp, level, u.ux, u.uy);
    drop_ball(u.ux, u.uy, 0, 0);
}

// Steps 4 and 9 inside an engulfer: whatever leaves the hand, thrown or dropped, hits it.
void hit_engulfer(obj *otmp, obj *appraisestack)
{
    thrownobj = otmp;
    // No flight was traced, so the position the later steps read is set by hand.
    bhitpos = coord{u.ustuck->mx, u.ustuck->my};
    if (hits_monster(u.ustuck, otmp, appraisestack))
        return;
    // The hit may have cost the hero its place inside (a death survived expels it).
    if (u.uswallow)
        into_engulfer(otmp);
    else
        land(otmp, 0, 0);
}

// The object drops out of the throw: onto the engulfer, or at the hero's feet.
void drop_from_throw(obj *otmp, obj *appraisestack)
{
    if (u.uswallow)
        hit_engulfer(otmp, appraisestack);
    else
        hitfloor(otmp);
}

// Step 7: a sideways throw.
void throw_sideways(obj *otmp, schar dx, schar dy, bool impaired, bool twoweap,
                    int32_t wep_mask, obj *appraisestack)
{
    monst *mon = nullptr;
    if (otmp->otyp == BOOMERANG && !u.uinwater) {
        // The recoil comes before the boomerang's flight, which thus starts from the hero's new
        // square; other objects leave first and push the hero afterwards.
        if (on_air_level() || hero_has(LEVITATION))
            hurtle(-dx, -dy, 1, true);
        mon = boomhit(dx, dy);
        // boomhit answers with the hero when the boomerang is caught.
        if (mon == &youmonst) {
            thrownobj = nullptr;
            exercise(A_DEX, true);
            addinv(otmp);
            encumber_msg();
            // Puts the boomerang back into the slot it was thrown from, unless addinv already did.
            if (wep_mask && !(otmp->owornmask & wep_mask)) {
                setworn(otmp, wep_mask);
                u.twoweap = twoweap;
            }
            return;
        }
    } else {
        int urange = 0;
        // Under water urange stays 0, as throw_range is not asked.
        const int range = u.uinwater ? 1 : throw_range(otmp, urange);
        bool destroyed = false;
        mon = beam_hit(dx, dy, range, beam_thrown, nullptr, nullptr, otmp, &destroyed);
        if (on_air_level() || hero_has(LEVITATION))
            hurtle(-dx, -dy, urange, true);
        // The object ended during its flight, so the pointer is dropped without being read.
        if (destroyed) {
            thrownobj = nullptr;
            return;
        }
    }
    if (mon && hits_monster(mon, otmp, appraisestack))
        return;
    if (u.uswallow) {
        into_engulfer(otmp);
        return;
    }
    // Reached after a miss as well as after a hit that left the hammer whole.
    if (valkyrie_hammer(otmp))
        hammer_returns(otmp, dx, dy, impaired, twoweap);
    else
        land(otmp, dx, dy);
}

}  // namespace

bool throw_impaired()
{
    return hero_has(CONFUSION) || hero_has(STUNNED) || hero_has(BLINDED) || hero_has(HALLUC) ||
           hero_has(FUMBLING);
}

bool no_floor_at(int x, int y)
{
    const int typ = level->locations[x][y].typ;
    // The water test is a range and relies on the order of the terrain constants from POOL to
    // DRAWBRIDGE_UP.
    return typ == AIR || typ == CLOUD || (typ >= POOL && typ <= DRAWBRIDGE_UP);
}

void cream_hero(int amount)
{
    u.ucreamed += uint32_t(amount);
    // The mask leaves just the turns remaining, to which the new ones are added: 10 left and 25
    // more make 35.
    make_blinded(int32_t(u.uintrinsic[BLINDED] & intrinsic_timeout_mask) + amount, false);
    // Asked after the change, because the hero may be able to see in spite of it.
    if (hero_has(BLINDED))
        pline(msgc_controlhelp, "Use the command #wipe to clean your %s.", body_part(PART_FACE));
    else
        pline(msgc_statusheal, "Your vision quickly clears.");
}

void throwit(obj *otmp, int32_t wep_mask, bool twoweap, schar dx, schar dy, schar dz,
             obj *appraisestack)
{
    bool impaired = throw_impaired();
    otmp->was_thrown = 1;
    // A slip that still has a direction goes on as an ordinary throw along the new line.
    if (slips(otmp, dx, dy, dz, impaired) && !dx && !dy) {
        drop_from_throw(otmp, appraisestack);
        return;
    }
    // Throwing downward takes no strength, so dz > 0 skips the test.
    if (dz <= 0 && too_weak(otmp)) {
        pline(msgc_substitute, "You have so little stamina, %s drops from your grasp.",
              the(xname(otmp)));
        exercise(A_CON, false);
        drop_from_throw(otmp, appraisestack);
        return;
    }
    // Inside an engulfer the direction no longer matters: everything hits it.
    if (u.uswallow) {
        hit_engulfer(otmp, appraisestack);
        return;
    }
    thrownobj = otmp;
    if (dz > 0)
        hitfloor(otmp);
    else if (dz < 0)
        throw_upward(otmp, impaired, twoweap);
    else
        throw_sideways(otmp, dx, dy, impaired, twoweap, wep_mask, appraisestack);
}

void sho_obj_return_to_u(obj *otmp, schar dx, schar dy)
{
    if ((bhitpos.x == u.ux && bhitpos.y == u.uy) || (!dx && !dy))
        return;
    tmp_sym *sym = tmpsym_initobj(otmp);
    // Starts one square back from where the object stopped. The map edge ends the walk too, in
    // case the line does not pass through the hero's square.
    for (int x = bhitpos.x - dx, y = bhitpos.y - dy;
         isok_position(x, y) && (x != u.ux || y != u.uy); x -= dx, y -= dy) {
        tmpsym_at(sym, x, y);
        windowprocs.win_delay();
    }
    tmpsym_end(sym);
}

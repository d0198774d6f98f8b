// A monster improves itself or a creature it helps: gain level, invisibility, speed,
// polymorph (by item or by a polymorph trap), remove curse, and a bullwhip to disarm the hero;
// which such item a new monster gets, and which items a monster picks up for its uses.

#include "muse.h"

#include "artifact.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "do_drop.h"
#include "do_name.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "growl.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "muse_internal.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "steal_inv.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"
#include "zandrel_types.h"
#include "zap.h"

#include <iterator>

namespace {

// Picks and carries out the ways a monster improves itself or a creature it helps, or whips the
// hero's weapon away. It works in two steps that share one musable: find_misc scans for a
// polymorph trap and then the inventory, and records a use with its item or trap square; use_misc
// reads that record and hands it to the routine for that use. The record holds a bare item pointer
// and coordinates, so it must be used before the inventory or the map changes. The use routines
// return 0 when nothing was done and otherwise 1 or 2. Two further functions decide what a new
// monster is given and what a monster wants to pick up, and their conditions partly mirror those
// of the choosing step.
bool is_fast(const monst *mon) { return mon->mspeed == mspeed_fast; }

// A peaceful user makes nobody invisible unless the hero has SEE_INVIS, so that it does not vanish
// from the hero's view. A creature with a gaze attack qualifies only while mcan is set. The user
// and the creature changed are separate arguments because a wand can be zapped at another monster;
// for self use both are the same.
bool may_turn_invisible(const monst *mon, const monst *user)
{
    return !mon->minvis && !mon->invis_blkd && (!user->mpeaceful || hero_has(SEE_INVIS)) &&
           (!attacktype(mon->data, AtGaze) || mon->mcan);
}

// Shared by the trap, the potion and the self-zap, so all three stop at the same limit: difficulty
// 5 qualifies, 6 does not, and a monster with cham set never does.
bool may_polymorph(const monst *mon) { return !mon->cham && mon->data->difficulty <= 5; }

// Speed counts only if it comes from a source in the mask; a hero who is fast through other bits
// alone is still worth a zap of speed.
bool hero_speed_is_own()
{
    constexpr uint32_t lasting_sources = 0x7040000;
    return (u.uintrinsic[FAST] & lasting_sources) != 0;
}

// Matches what an unblessed scroll can reach in read_remove_curse: worn or wielded items and
// loadstones. A cursed item merely carried does not make the scroll worth reading.
bool carries_curse_to_lift(const monst *mon)
{
    for (const obj *o = mon->minvent; o; o = o->nobj)
        if (o->cursed && (o->otyp == LOADSTONE || o->owornmask))
            return true;
    return false;
}

// The kinds after gain level, best first, each with its item.
// clang-format off
//   item                use
constexpr muse_item misc_items[] = {
    {BULLWHIP,           MUSE_BULLWHIP},
    {WAN_MAKE_INVISIBLE, MUSE_WAN_MAKE_INVISIBLE_SELF},
    {POT_INVISIBILITY,   MUSE_POT_INVISIBILITY},
    {WAN_MAKE_INVISIBLE, MUSE_WAN_MAKE_INVISIBLE},
    {WAN_SPEED_MONSTER,  MUSE_WAN_SPEED_MONSTER_SELF},
    {POT_SPEED,          MUSE_POT_SPEED},
    {WAN_SPEED_MONSTER,  MUSE_WAN_SPEED_MONSTER},
    {WAN_POLYMORPH,      MUSE_WAN_POLYMORPH_SELF},
    {POT_POLYMORPH,      MUSE_POT_POLYMORPH},
    {WAN_POLYMORPH,      MUSE_WAN_POLYMORPH},
    {SCR_REMOVE_CURSE,   MUSE_SCR_REMOVE_CURSE},
};
// clang-format on
static_assert(std::size(misc_items) == 11);

// Tells whether one row of misc_items makes sense now for this item and target. The target may be
// null, the hero or another monster, and each row that needs a target tests for it.
bool misc_qualifies(monst *mon, const obj *o, monuse use, const monst *target)
{
    // Null for the hero as well as for no target, so the rows for helping another monster reject
    // both with one test.
    const monst *target_mon = target && target != &youmonst ? target : nullptr;
    switch (use) {
    case MUSE_BULLWHIP:
        // The whip must already be wielded. A squared distance of 1 means orthogonally adjacent: a
        // hero one step away diagonally is at 1 + 1 = 2 and is out of reach.
        return o == mon->mw && dist2(mon->mx, mon->my, u.ux, u.uy) == 1 &&
               which_armor(&youmonst, os_wep) && !mon->mpeaceful;
    case MUSE_WAN_MAKE_INVISIBLE_SELF:
    case MUSE_POT_INVISIBILITY: return may_turn_invisible(mon, mon);
    case MUSE_WAN_MAKE_INVISIBLE: return target_mon && may_turn_invisible(target_mon, mon);
    case MUSE_WAN_SPEED_MONSTER_SELF:
    case MUSE_POT_SPEED: return !is_fast(mon) && !mon->isgd;
    case MUSE_WAN_SPEED_MONSTER:
        // The hero can be a target for speed only; the invisibility and polymorph rows insist on a
        // monster.
        return target == &youmonst ? !hero_speed_is_own()
                                   : target_mon && !is_fast(target_mon) && !target_mon->isgd;
    case MUSE_WAN_POLYMORPH_SELF:
    case MUSE_POT_POLYMORPH: return may_polymorph(mon);
    case MUSE_WAN_POLYMORPH:
        // Zapping another creature differs from self use: the target must not resist magic, and
        // the difficulty limit of 5 is waived when mprof(mon, 1) is 3.
        return target_mon && !target_mon->cham && !resists_magm(target_mon) &&
               (target_mon->data->difficulty <= 5 || mprof(mon, 1) == 3);
    case MUSE_SCR_REMOVE_CURSE: return carries_curse_to_lift(mon);
    default: return false;
    }
}

// Takes the first suitable trap, scanning column by column, and writes the use and its square into
// m. It leaves m.misc alone, so the caller must have cleared it.
bool find_poly_trap(monst *mon, musable &m)
{
    // The plan needs a step, so monsters that cannot move or are stuck to the hero are ruled out
    // first.
    if (mon->data->mmove == 0 || u.ustuck == mon || !may_polymorph(mon))
        return false;
    for (int x = mon->mx - 1; x <= mon->mx + 1; x++) {
        for (int y = mon->my - 1; y <= mon->my + 1; y++) {
            // The square must be on the map and empty, since step_onto will place the monster
            // there. The occupancy test also passes over the monster's own square.
            if (!isok_position(x, y) || (x == u.ux && y == u.uy) || level->monsters[x][y])
                continue;
            // Grid bugs cannot move diagonally, so a square differing in both coordinates is no
            // use to them.
            if (mon->data == &mons[PM_GRID_BUG] && x != mon->mx && y != mon->my)
                continue;
            const trap *t = t_at(level, x, y);
            if (t && t->ttyp == POLYMORPH_TRAP && !boulder_blocks(mon, x, y) &&
                !onscary(x, y, mon)) {
                m.trapx = xchar(x);
                m.trapy = xchar(y);
                m.has_misc = MUSE_POLY_TRAP;
                return true;
            }
        }
    }
    return false;
}

// Asks for a name only while the type is neither identified nor already named by the player.
void offer_naming(obj *otmp)
{
    if (!objects[otmp->otyp].oc_name_known && !objects[otmp->otyp].oc_uname)
        docall(otmp);
}

// An uncursed potion raises the monster's level. A cursed one lifts it to the level above, or just
// makes it uneasy when there is none to reach.
int quaff_gain_level(monst *mon, obj *potion)
{
    mquaffmsg(mon, potion);
    const bool vis = hero_sees(mon);
    if (!potion->cursed) {
        if (vis) {
            pline(neutral_channel(mon), "%s seems more experienced.", Monnam(mon));
            seen_use(mon, POT_GAIN_LEVEL);
        }
        m_useup(mon, potion);
        // A null result from grow_up is the one case here that returns 1; callers must tell it
        // apart from 2.
        return grow_up(mon, nullptr) ? 2 : 1;
    }
    d_level above;
    // At depth 1 there is nothing above to rise to. The variable above is filled in only when
    // rises is true, and the test below checks rises first so that it never reads it unset.
    const bool rises = Can_rise_up(mon->mx, mon->my, &u.uz) && depth(&u.uz) > 1;
    if (rises)
        get_level(&above, depth(&u.uz) - 1);
    // get_level may answer with the current level, in which case the monster stays and only looks
    // uneasy.
    if (rises && !on_level(&above, &u.uz)) {
        if (vis) {
            pline(neutral_channel(mon), "%s rises up, through the %s!", Monnam(mon),
                  ceiling(mon->mx, mon->my));
            offer_naming(potion);
        }
        // The potion is used up while the monster is still on this level, before migrate_to_level
        // takes it away.
        m_useup(mon, potion);
        migrate_to_level(mon, ledger_no(&above), ARRIVE_RANDOM, nullptr);
        return 2;
    }
    if (vis) {
        pline(neutral_channel(mon), "%s looks uneasy.", Monnam(mon));
        offer_naming(potion);
    }
    m_useup(mon, potion);
    return 2;
}

// The name, the senses and whether the hero saw the monster are all taken before mon_set_minvis,
// because afterwards the hero may no longer be able to see it and the messages could not name it.
int quaff_invisibility(monst *mon, obj *potion)
{
    mquaffmsg(mon, potion);
    const unsigned senses = msensem(&youmonst, mon);
    const bool telepathic = (senses & SENSE_TELEPATHY) != 0;
    const char *name = hero_has(SEE_INVIS) || telepathic ? Monnam(mon) : mon_nam(mon);
    const bool was_seen = hero_sees(mon);
    const bool halluc = hero_has(HALLUC);
    mon_set_minvis(mon);
    // Nothing is said or identified unless the hero saw the monster and it really became
    // invisible. The branches run from the strongest sense to none; hero_perceives is asked anew
    // here, so it reflects the senses left after the change.
    if (was_seen && mon->minvis) {
        const msg_channel ch = neutral_channel(mon);
        if (hero_has(SEE_INVIS))
            pline(ch, "%s %s takes on a %s transparency.", s_suffix(name),
                  mbodypart(mon, PART_BODY), halluc ? "normal" : "strange");
        else if (telepathic)
            pline(ch, "%s disappears, but you can still %s.", name,
                  halluc ? "see its aura" : "sense its thoughts");
        else if (hero_perceives(mon))
            pline(ch, "%s %s %s.", s_suffix(name), mbodypart(mon, PART_BODY),
                  halluc ? "is totally psychedelic" : "seems to lose its definition");
        else
            pline(ch, "Suddenly you cannot see %s.", name);
        discover_object(POT_INVISIBILITY, true, true, false);
    }
    // Saved first because the potion must not be read once m_useup has consumed it.
    const bool cursed = potion->cursed;
    m_useup(mon, potion);
    if (cursed)
        you_aggravate(mon);
    return 2;
}

// Relies on the square that find_poly_trap stored. The message comes before the step, so it
// depends on seeing the monster where it started, and newcham is called here directly with no
// chosen species.
int step_on_poly_trap(monst *mon, const musable &m)
{
    trap *t = t_at(level, m.trapx, m.trapy);
    if (hero_sees(mon)) {
        pline(neutral_channel(mon), "%s deliberately %s onto a polymorph trap!", Monnam(mon),
              makeplural(locomotion(mon->data, "jump")));
        if (t)
            seetrap(t);
    }
    step_onto(mon, m.trapx, m.trapy);
    newcham(mon, nullptr, false, false);
    return 2;
}

// Worn dragon armour decides the new form; otherwise a random species for the current level is
// used.
const permonst *polymorph_species(monst *mon)
{
    if (const obj *armour = which_armor(mon, os_arm)) {
        // The scale mail, scales and dragon species must list their colours in the same order,
        // because the offset carries over: armour three types after GRAY_DRAGON_SCALE_MAIL gives
        // the species three after PM_GRAY_DRAGON.
        if (armour->otyp >= GRAY_DRAGON_SCALE_MAIL && armour->otyp <= YELLOW_DRAGON_SCALE_MAIL)
            return &mons[PM_GRAY_DRAGON + (armour->otyp - GRAY_DRAGON_SCALE_MAIL)];
        if (armour->otyp >= GRAY_DRAGON_SCALES && armour->otyp <= YELLOW_DRAGON_SCALES)
            return &mons[PM_GRAY_DRAGON + (armour->otyp - GRAY_DRAGON_SCALES)];
    }
    return rndmonst(&u.uz, rng_main);
}

int quaff_polymorph(monst *mon, obj *potion)
{
    mquaffmsg(mon, potion);
    if (hero_sees(mon))
        pline(neutral_channel(mon), "%s suddenly mutates!", Monnam(mon));
    // The species is worked out from the armour before newcham starts, while it is still worn. The
    // type is identified afterwards, so that depends on the hero seeing the new form.
    newcham(mon, polymorph_species(mon), false, false);
    seen_use(mon, POT_POLYMORPH);
    m_useup(mon, potion);
    return 2;
}

// A blessed scroll treats the whole inventory except coins and itself; any other treats only worn
// or wielded items and loadstones. When the reader is confused, the chosen items go to
// blessorcurse instead of uncurse.
int read_remove_curse(monst *mon, obj *scroll)
{
    mreadmsg(mon, scroll);
    if (hero_spots(mon)) {
        if (mon->mconf)
            pline(neutral_channel(mon), "You feel as if %s needs some help.", mon_nam(mon));
        else
            pline(neutral_channel(mon), "You feel like someone is helping %s.", mon_nam(mon));
        offer_naming(scroll);
    }
    for (obj *o = mon->minvent; o; o = o->nobj) {
        // Leaving out the scroll keeps its blessed state fixed while the loop depends on it.
        if (o == scroll || o->oclass == OCLASS_COIN)
            continue;
        if (!(scroll->blessed || o->owornmask || o->otyp == LOADSTONE))
            continue;
        if (mon->mconf)
            blessorcurse(o, 2, rng_main);
        else
            uncurse(o);
    }
    m_useup(mon, scroll);
    return 2;
}

// ---- The bullwhip

const char *hero_hands(const obj *weapon)
{
    // The plural is used for a two-handed weapon or tool unless the hero's current form is of size
    // 4 or more.
    const char *hand = body_part(PART_HAND);
    const bool two_handed = (weapon->oclass == OCLASS_WEAPON || weapon->oclass == OCLASS_TOOL) &&
                            objects[weapon->otyp].oc_big && youmonst.data->msize < 4;
    return two_handed ? makeplural(hand) : hand;
}

// The whip catches on a leash in use and ends up with the hero, whatever else the lash would have
// done.
int whip_leash(monst *mon, obj *whip, obj *leash, const char *whip_name)
{
    // The leash stores a monster id, not a pointer. The lookup can fail, and then the text falls
    // back to "your" and nobody yelps.
    monst *leashed = find_mid(level, uint32_t(leash->leashmon), 0);
    pline(msgc_combatgood, "%s becomes entangled in %s leash.", whip_name,
          leashed ? genders[pronoun_gender(leashed)].his : "your");
    if (leashed)
        yelp(leashed);
    // The whip has to leave the monster's inventory and be unwielded before it is offered to the
    // hero, so that it is never in two object chains at once.
    obj_extract_self(whip);
    mon_unwear(mon, whip);
    pline(msgc_combatgood, "%s tugs away from %s.", whip_name,
          hero_sees(mon) ? mon_nam(mon) : "something");
    hold_another_object(whip, "%s untangles and falls away.", whip_name, "You now have ");
    return 2;
}

// Tries to disarm the hero. An iron ball, a leash in use and a welded weapon are settled first, in
// that order of messages, and only then does the roll in where decide the weapon's fate.
int lash_weapon(monst *mon, obj *whip)
{
    obj *weapon = which_armor(&youmonst, os_wep);
    // Four times in five nothing happens and 0 is returned, with no message.
    if (!weapon || rn2(5) != 0)
        return 0;
    const bool vis = hero_sees(mon);
    const char *whip_name = vis ? "The bullwhip" : "A whip";
    // 0 lets the whip slip, 1 drops the weapon on the monster's square, 2 drops it at the hero's
    // feet and 3 lets the monster take it. Each has one chance in four, so a plain weapon is
    // snatched in 1 of 20 calls.
    const int where = rn2(4);
    const char *weapon_name = the(xname(weapon));
    const char *hand = hero_hands(weapon);
    if (weapon->otyp == HEAVY_IRON_BALL) {
        if (vis)
            pline(combat_msgc(mon, &youmonst, cr_immune),
                  "%s tries to wrap a whip around your iron ball.  Fat chance.", Monnam(mon));
        else
            pline(msgc_playerimmune, "A whip fails to wrap around your iron ball.");
        return 2;
    }
    pline(combat_msgc(mon, &youmonst, cr_hit), "%s wraps around %s you're wielding!", whip_name,
          weapon_name);
    const bool leashing = weapon->otyp == LEASH && weapon->leashmon;
    // A welded weapon never leaves the hero's hands, so this must return before uwepgone. A leash
    // in use still catches the whip.
    if (welded(weapon)) {
        pline(combat_msgc(mon, &youmonst, cr_immune), "%s %s your %s%c",
              weapon->quan > 1 || weapon->oartifact == ART_EYES_OF_THE_OVERWORLD ? "They are"
                                                                                 : "It is",
              objects[weapon->otyp].oc_material == MAT_WOODEN ? "grown right into" : "welded to",
              hand, weapon->bknown ? '.' : '!');
        if (leashing)
            return whip_leash(mon, whip, weapon, whip_name);
        pline(msgc_statusheal, "The whip slips free.");
        return 2;
    }
    if (leashing)
        return whip_leash(mon, whip, weapon, whip_name);
    if (where == 0) {
        pline(msgc_statusheal, "The whip slips free.");
        return 2;
    }
    if (vis)
        pline_implied(combat_msgc(mon, &youmonst, cr_hit), "%s flicks a bullwhip towards your %s!",
                      Monnam(mon), hand);
    else
        pline_implied(msgc_moncombatbad, "A whip wraps around %s you're wielding!", weapon_name);
    // The weapon is unwielded and taken out of the hero's inventory before it is placed, dropped
    // or handed over below.
    uwepgone();
    freeinv(weapon);
    // A silver hater will not hold a silver weapon, so a roll of 3 is treated as 2 and the weapon
    // falls to the floor.
    const bool silver_hater =
        hates_silver(mon->data) && objects[weapon->otyp].oc_material == MAT_SILVER;
    if (where == 1) {
        pline(msgc_itemloss, "%s yanks %s from your %s!", Monnam(mon), weapon_name, hand);
        place_object(weapon, level, mon->mx, mon->my);
        stackobj(weapon);
        newsym(mon->mx, mon->my);
    } else if (where == 2 || silver_hater) {
        pline(msgc_itemloss, "%s yanks %s to the %s!", Monnam(mon), weapon_name,
              surface(u.ux, u.uy));
        dropy(weapon);
    } else {
        pline(msgc_itemloss, "%s snatches %s!", Monnam(mon), weapon_name);
        mpickobj(mon, weapon);
    }
    return 2;
}

}  // namespace

// Fills m and returns true when there is something to do. The order matters: general refusals,
// then the trap, then items.
bool find_misc(monst *mon, musable &m)
{
    const monst *target = mfind_target(mon, true);
    m.misc = nullptr;
    m.has_misc = MUSE_NONE;
    const permonst *ptr = mon->data;
    // A squared distance of 36 is six squares in a straight line. A monster that has swallowed the
    // hero does not try.
    if (animal_or_mindless(ptr) || (u.uswallow && u.ustuck == mon) || !hero_believed_near(mon, 36))
        return false;
    // Tested before has_hands, because stepping onto a trap needs no hands.
    if (find_poly_trap(mon, m))
        return true;
    if (!has_hands(ptr))
        return false;
    // A gain-level choice ranks below every other kind, so any later use replaces it.
    const int none = int(std::size(misc_items));
    // Ranks are indexes into misc_items, so one past the end means that no row has been taken yet
    // and every row can still win.
    int chosen = none;
    for (obj *o = mon->minvent; o; o = o->nobj) {
        // Empty wands are dropped here, so use_misc can spend a charge without checking.
        if (o->oclass == OCLASS_WAND && o->spe <= 0)
            continue;
        if (o->otyp == POT_GAIN_LEVEL) {
            // A cursed potion could carry the drinker off the level, so those who keep a post
            // leave it alone.
            if (!o->cursed || !keeps_post(mon)) {
                m.misc = o;
                m.has_misc = MUSE_POT_GAIN_LEVEL;
                chosen = none;
            }
            continue;
        }
        const auto qualifying = [&](monuse use) { return misc_qualifies(mon, o, use, target); };
        // Only a strictly better rank replaces the choice, so the earlier of two equal items
        // stays. With a speed potion chosen (rank 5), an invisibility potion (rank 2) takes over
        // but a polymorph wand (ranks 7 and 9) does not. A wand's self row comes before its row
        // for others: a fast monster fails rank 4 for its speed wand and may still get rank 6.
        if (const muse_item *best = better_use(misc_items, 0, chosen, o->otyp, qualifying)) {
            m.misc = o;
            m.has_misc = best->use;
        }
    }
    return m.has_misc != MUSE_NONE;
}

// Carries out the record left by find_misc. For the trap the item is null, so precheck is given a
// null item in that case.
int use_misc(monst *mon, musable &m)
{
    obj *otmp = m.misc;
    // A nonzero result from precheck ends the use and is passed on, before any charge or item is
    // spent here.
    if (const int r = precheck(mon, otmp, m))
        return r;
    switch (m.has_misc) {
    case MUSE_POT_GAIN_LEVEL: return quaff_gain_level(mon, otmp);
    case MUSE_WAN_MAKE_INVISIBLE:
    case MUSE_WAN_POLYMORPH:
    case MUSE_WAN_SPEED_MONSTER:
        mzapmsg(mon, otmp, false);
        otmp->spe--;
        // The range is 6 to 13 squares.
        mbhit(mon, rn2(8) + 6, otmp);
        return 2;
    case MUSE_WAN_MAKE_INVISIBLE_SELF:
    case MUSE_WAN_POLYMORPH_SELF:
    case MUSE_WAN_SPEED_MONSTER_SELF:
        mzapmsg(mon, otmp, true);
        otmp->spe--;
        // The monster is both zapper and target, so the effect goes through the same routine as a
        // hit on another creature.
        bhitm(mon, mon, otmp);
        return 2;
    case MUSE_POT_INVISIBILITY: return quaff_invisibility(mon, otmp);
    case MUSE_POLY_TRAP: return step_on_poly_trap(mon, m);
    case MUSE_POT_SPEED:
        mquaffmsg(mon, otmp);
        mon_adjust_speed(mon, 1, otmp);
        seen_use(mon, POT_SPEED);
        // The potion is used up last because mon_adjust_speed is still given it as the cause.
        m_useup(mon, otmp);
        return 2;
    case MUSE_BULLWHIP: return lash_weapon(mon, otmp);
    case MUSE_POT_POLYMORPH: return quaff_polymorph(mon, otmp);
    case MUSE_SCR_REMOVE_CURSE: return read_remove_curse(mon, otmp);
    case MUSE_NONE: return 0;
    default: return unknown_use(mon, m.has_misc);
    }
}

// Returns an item type, or 0 for none. All rolls come from the given stream, so adding or
// reordering one changes what later calls on that stream yield.
int rnd_misc_item(monst *mon, enum rng stream)
{
    const permonst *ptr = mon->data;
    if (gets_no_muse_items(ptr))
        return 0;
    // Only weak species roll here: 1 in 30 gets a polymorph item, and 1 in 6 of those is the wand,
    // which makes 1 in 180 for the wand.
    if (ptr->difficulty <= 5 && rn2_on_rng(30, stream) == 0)
        return rn2_on_rng(6, stream) == 0 ? WAN_POLYMORPH : POT_POLYMORPH;
    // The roll comes before the species tests, so it is made even for those that cannot receive
    // the amulet; they go on to the roll below.
    if (rn2_on_rng(40, stream) == 0 && ptr->mlet != McGolem && !(ptr->mflags2 & FlUndead) &&
        ptr->mlet != McVortex && ptr != &mons[PM_MANES])
        return AMULET_OF_LIFE_SAVING;
    switch (rn2_on_rng(3, stream)) {
    case 0:
        // Guards get nothing in this third, in keeping with misc_qualifies, which refuses them
        // speed.
        if (mon->isgd)
            return 0;
        return rn2_on_rng(6, stream) == 0 ? WAN_SPEED_MONSTER : POT_SPEED;
    case 1: return rn2_on_rng(6, stream) == 0 ? WAN_MAKE_INVISIBLE : POT_INVISIBILITY;
    default: return POT_GAIN_LEVEL;
    }
}

// Reveals the monster's position on an otherwise cleared map, waits for the player, then restores
// the display and wakes an unconscious hero.
void you_aggravate(monst *mon)
{
    pline(msgc_youdiscover, "For some reason, %s presence is known to you.",
          s_suffix(noit_mon_nam(mon)));
    cls();
    // Both forms are one above a species index; a hallucinating hero is shown a random one from 1
    // to 413.
    const int shown = hero_has(HALLUC) ? rn2(413) + 1 : monsndx(mon->data) + 1;
    dbuf_set(mon->mx, mon->my, 0, 0, 0, 0, false, shown, 0, 0, 0);
    display_self();
    pline_implied(msgc_info, "You feel aggravated at %s.", noit_mon_nam(mon));
    windowprocs.win_pause(P_MAP);
    doredraw();
    cancel_helplessness(hm_unconscious, "Aggravated, you are jolted into full consciousness.");
    newsym(mon->mx, mon->my);
    // Comes after the redraw and newsym, so that the marker for an unseen monster is not wiped
    // again.
    if (!hero_perceives(mon))
        map_invisible(mon->mx, mon->my);
}

// Decides by species and item whether the monster wants the object; it does not ask whether a use
// is possible at this moment.
bool searches_for_item(monst *mon, obj *otmp)
{
    const permonst *ptr = mon->data;
    if (animal_or_mindless(ptr) || ptr == &mons[PM_GHOST])
        return false;
    const int typ = otmp->otyp;
    const bool gazer = attacktype(ptr, AtGaze);
    // Speed and invisibility items are settled before the class switch, since potion and wand
    // share one condition.
    if (typ == POT_SPEED || typ == WAN_SPEED_MONSTER)
        return !is_fast(mon);
    if (typ == POT_INVISIBILITY || typ == WAN_MAKE_INVISIBLE)
        return !mon->minvis && !mon->invis_blkd && !gazer;
    switch (otmp->oclass) {
    case OCLASS_AMULET:
        // The same species that rnd_misc_item denies this amulet.
        if (typ == AMULET_OF_LIFE_SAVING)
            return ptr->mlet != McGolem && ptr->mlet != McVortex && ptr != &mons[PM_MANES] &&
                   !(ptr->mflags2 & FlUndead);
        return typ == AMULET_OF_REFLECTION;
    case OCLASS_TOOL:
        if (typ == PICK_AXE)
            return (ptr->mflags1 & FlNeedPick) != 0;
        if (typ == UNICORN_HORN)
            return !otmp->cursed && !(ptr->mlet == McUnicorn && (ptr->mflags2 & FlJewels));
        if (typ == FIRE_HORN || typ == FROST_HORN)
            return otmp->spe > 0 && can_blow_horn(ptr);
        return false;
    case OCLASS_FOOD:
        if (typ == CORPSE) {
            const int pm = otmp->corpsenm;
            // A corpse without a species must be refused before its number is used as an index
            // into mons.
            if (pm < 0)
                return false;
            // These are wanted only by a monster wearing gloves, as touching one bare-handed turns
            // it to stone.
            if (pm == PM_COCKATRICE || pm == PM_CHICKATRICE)
                return which_armor(mon, os_armg) != nullptr;
            // Lizards and acidic corpses cure stoning, so a monster already resistant has no need
            // of them. Green slime is shut out despite its acid.
            return !m_has_property(mon, STONE_RES, any_reason, false) &&
                   (pm == PM_LIZARD || ((mons[pm].mflags1 & FlAcid) && pm != PM_GREEN_SLIME));
        }
        return typ == EGG && (otmp->corpsenm == PM_COCKATRICE || otmp->corpsenm == PM_CHICKATRICE);
    case OCLASS_POTION:
        return typ == POT_CONFUSION || typ == POT_PARALYSIS || typ == POT_HEALING ||
               typ == POT_EXTRA_HEALING || typ == POT_GAIN_LEVEL || typ == POT_SLEEPING ||
               typ == POT_FULL_HEALING || typ == POT_POLYMORPH || typ == POT_ACID ||
               (typ == POT_BLINDNESS && !gazer);
    case OCLASS_SCROLL:
        return typ == SCR_REMOVE_CURSE || typ == SCR_CREATE_MONSTER || typ == SCR_TELEPORTATION ||
               typ == SCR_EARTH;
    case OCLASS_WAND:
        if (otmp->spe <= 0)
            return false;
        if (typ == WAN_DIGGING)
            return ptr->mlet != McEye;
        // The same limit as in may_polymorph, written as below 6.
        if (typ == WAN_POLYMORPH)
            return ptr->difficulty < 6;
        return objects[typ].oc_dir == aim_ray || typ == WAN_CREATE_MONSTER || typ == WAN_STRIKING ||
               typ == WAN_TELEPORTATION;
    default: return false;
    }
}

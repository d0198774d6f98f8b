// Monsters attacking at range: a volley of missiles or a polearm thrust, venom spat, a breath
// ray, and the square-by-square flight of a monster's missile.

#include "mthrowu.h"
#include "dothrow_internal.h"

#include <algorithm>
#include <cstdlib>

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display_effects.h"
#include "do_drop.h"
#include "dothrow.h"
#include "dungeon.h"
#include "end.h"
#include "exper.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_internal.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Carries out ranged attacks by monsters, from the decision to attack to the landing of the
// missile. thrwmq, spitmq and breamq each check that the target is lined up with qlined_up, then
// take the direction from the signs of tbx and tby, so that check must come before those are read.
// Thrown items and venom go through m_throw, which moves one object square by square and asks
// ohitmon or reaches_hero whether the flight ends; breath goes to buzz instead. The volley in
// progress is kept in the shared m_shot, and bhitpos follows the missile.
constexpr int skill_dagger = 1;
constexpr int part_eye = 1;  // the body part numbering of the naming tables

// clang-format off
constexpr const char *breathwep[] = {
    "fragments", "fire", "frost", "sleep gas", "a disintegration blast", "lightning",
    "poison gas", "acid", "strange breath #8", "strange breath #9"};
// clang-format on
static_assert(std::size(breathwep) == 10);

bool hero_perceives(const monst *mon) { return msensem(&youmonst, mon) & visual_senses; }

// At distance d below 12 a monster lets fly only 1 time in 12 - d.
bool willing_at(int d) { return d >= 12 || !rn2(12 - d); }

// Rolls how many missiles leave in one attack. The count starts from the thrower's rank, grows by
// one for each fitting species or racial weapon, is capped by the stack, and is then only the
// upper limit of the roll.
int volley_size(const monst *mtmp, const obj *missile)
{
    const obj *launcher = mtmp->mw;
    const int skill = objects[missile->otyp].oc_subtyp;
    // Ammunition has the negated skill of its launcher, so the two add up to 0 exactly when they
    // belong together.
    const bool matched = is_ammo(missile) && launcher &&
                         skill + objects[launcher->otyp].oc_subtyp == 0;
    // Confusion, or a missile that is neither matched ammunition nor a dart, shuriken or dagger,
    // limits the volley to one.
    if (mtmp->mconf || !(matched || skill == -skill_dart || skill == -skill_shuriken ||
                         skill == skill_dagger))
        return 1;
    const permonst *ptr = mtmp->data;
    int count = ptr->mflags2 & FlPrince ? 3 : ptr->mflags2 & FlLord ? 2 : 1;
    const int species = monsndx(ptr);
    if (species == PM_ROGUE && skill == skill_dagger)
        count++;
    if (species == PM_RANGER)
        count++;
    if ((species == PM_SAMURAI || species == PM_NINJA) && missile->otyp == YA && launcher &&
        launcher->otyp == YUMI)
        count++;
    if (((ptr->mflags2 & FlElfKind) && missile->otyp == ELVEN_ARROW && launcher &&
         launcher->otyp == ELVEN_BOW) ||
        ((ptr->mflags2 & FlOrcKind) && missile->otyp == ORCISH_ARROW && launcher &&
         launcher->otyp == ORCISH_BOW))
        count++;
    // An elven lord with an elven bow and elven arrows has 2 + 1 = 3; with two arrows left the cap
    // makes it 2, and the roll gives 1 or 2. The cap also keeps the volley from asking for more
    // items than the stack holds.
    count = int(std::min<int32_t>(count, missile->quan));
    return rn2(count) + 1;
}

// One missile named with its article: "the" for a named one.
const char *one_missile(obj *missile)
{
    return obj_is_pname(missile) ? the(singular(missile, xname)) : an(singular(missile, xname));
}

// The to-hit level of a monster's missile at the hero, with its damage.
int missile_tlev(const monst *mon, const obj *otmp, int &dam)
{
    dam = dmgval(otmp, &youmonst);
    // Closeness helps: 2 at distance 1, 0 at distance 3, and never worse than -4, which is reached
    // at distance 7.
    int hitv = std::max(3 - distmin(u.ux, u.uy, mon->mx, mon->my), -4);
    // An elf with bow ammunition gains 1, and 1 more with an elven bow in hand. An elven arrow
    // adds to the damage, not to the chance to hit.
    if ((mon->data->mflags2 & FlElfKind) && objects[otmp->otyp].oc_subtyp == -skill_bow) {
        hitv++;
        if (mon->mw && mon->mw->otyp == ELVEN_BOW)
            hitv++;
        if (otmp->otyp == ELVEN_ARROW)
            dam++;
    }
    // An unenchanted missile from distance 5 has -2 + 8 + 0 = 6 before the size of the hero's form
    // and the item's own bonus are added.
    int tlev = hitv + 8 + otmp->spe;
    if (youmonst.data->msize > MzMedium)
        tlev++;
    // oc_oc1 is counted for weapons and venom alone; other classes of object get nothing from it.
    if (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_VENOM)
        tlev += objects[otmp->otyp].oc_oc1;
    return tlev;
}

void polearm_thrust(monst *mtmp, obj *weapon, int xdef, int ydef)
{
    const bool at_hero = xdef == u.ux && ydef == u.uy;
    // The reach is a squared distance of 5: two squares straight (4) or a knight's move (5) can be
    // hit, two squares diagonally (8) cannot. Against the hero a clear line is needed too.
    if (dist2(mtmp->mx, mtmp->my, xdef, ydef) > 5 || (at_hero && !couldsee(mtmp->mx, mtmp->my)))
        return;
    const bool seen = hero_perceives(mtmp);
    if (seen)
        pline(msgc_monneutral, "%s thrusts %s.", Monnam(mtmp), one_missile(weapon));
    if (at_hero) {
        int dam = 0;
        // Only the to-hit level is used from this call. The damage in dam is dropped and rolled
        // again for thitu, with a minimum of 1.
        const int tlev = missile_tlev(mtmp, weapon, dam);
        thitu(tlev, std::max(1, dmgval(weapon, &youmonst)), weapon, nullptr);
        action_interrupted();
        return;
    }
    monst *target = level->monsters[xdef][ydef];
    // A buried monster is out of reach, so its square counts as empty.
    if (target && !target->mburied)
        ohitmon(target, weapon, mtmp, 0, false);
    else if (seen)
        pline(combat_msgc(mtmp, nullptr, cr_miss), "But it misses wildly.");
}

void tell_volley(monst *mtmp, obj *missile, int size, bool shooting)
{
    // m_shot.o holds the missile's type only if the hero perceives the thrower; 0 stands for a
    // volley from an unseen source.
    if (!hero_perceives(mtmp)) {
        m_shot.o = 0;
        return;
    }
    m_shot.o = missile->otyp;
    const char *what = size > 1 ? msgprintf("%d %s", size, xname(missile)) : one_missile(missile);
    pline(msgc_monneutral, "%s %s %s!", Monnam(mtmp), shooting ? "shoots" : "throws", what);
}

}  // namespace

void thrwmq(monst *mtmp, int xdef, int ydef)
{
    // A monster without a ready weapon first tries to wield one for ranged use. If mon_wield_item
    // reports that it acted, the attack is over and nothing is thrown.
    if (mtmp->weapon_check == NEED_WEAPON || !mtmp->mw) {
        mtmp->weapon_check = NEED_RANGED_WEAPON;
        if (mon_wield_item(mtmp))
            return;
    }
    obj *missile = select_rwep(mtmp);
    if (!missile)
        return;
    // A polearm is never thrown. It thrusts if it is already in hand; if it was merely selected,
    // the monster does nothing.
    if (wields_as(missile, skill_polearm)) {
        if (missile == mtmp->mw)
            polearm_thrust(mtmp, missile, xdef, ydef);
        return;
    }
    // The line is tested before the roll. At distance 4 the monster throws 1 time in 8; at 11 or
    // more it does so every time.
    if (!qlined_up(mtmp, xdef, ydef, false, false) ||
        !willing_at(distmin(mtmp->mx, mtmp->my, xdef, ydef)))
        return;
    const bool shooting = is_ammo(missile) && mtmp->mw &&
                          objects[missile->otyp].oc_subtyp + objects[mtmp->mw->otyp].oc_subtyp == 0;
    const int size = volley_size(mtmp, missile);
    const schar dx = schar(sgn(tbx)), dy = schar(sgn(tby));
    // The missile is given just enough range to reach the target square.
    const int range = distmin(mtmp->mx, mtmp->my, xdef, ydef);
    m_shot.s = shooting;
    tell_volley(mtmp, missile, size, shooting);
    m_shot.n = size;
    // each shot takes one item of the stack; the thrower may die of what it hits
    for (m_shot.i = 1; m_shot.i <= m_shot.n && mtmp->mhp > 0 && !mtmp->deadmonster; m_shot.i++) {
        // This has to be read before the throw: the last item of the stack is launched as missile
        // itself, and the flight may destroy it, so missile must not be read afterwards.
        const bool last = missile->quan == 1;
        m_throw(mtmp, mtmp->mx, mtmp->my, dx, dy, range, missile, true);
        if (last)
            break;
    }
    // The volley state is shared, so it is cleared to keep a later single missile from being taken
    // for part of this volley.
    m_shot = {};
    action_interrupted();
}

// Returns 1 only when venom was really spat, and 0 when the monster is cancelled, out of line or
// unwilling at this distance.
int spitmq(monst *mtmp, int xdef, int ydef, const attack *mattk)
{
    // Tested before the line to the target, so a cancelled spitter rattles even when it could not
    // have aimed.
    if (mtmp->mcan) {
        pline(combat_msgc(mtmp, nullptr, cr_miss), "A dry rattle comes from %s throat.",
              s_suffix(mon_nam(mtmp)));
        return 0;
    }
    if (!qlined_up(mtmp, xdef, ydef, false, false) ||
        !willing_at(distmin(mtmp->mx, mtmp->my, xdef, ydef)))
        return 0;
    // Acid is the fallback: an unknown damage type is reported, but the monster still spits.
    int otyp = ACID_VENOM;
    switch (mattk->adtyp) {
    case AdBlind:
    case AdStrDrain: otyp = BLINDING_VENOM; break;
    case AdLevelDrain: otyp = VAMPIRE_BLOOD; break;
    case AdAcid: break;
    default: impossible("bad attack type in spitm"); break;
    }
    // The venom is created only after every refusal above, so no stray object is left behind. From
    // here m_throw disposes of it.
    obj *venom = mktemp_sobj(level, otyp);
    const schar dx = schar(sgn(tbx)), dy = schar(sgn(tby));
    if (hero_perceives(mtmp)) {
        pline(combat_msgc(mtmp, nullptr, cr_hit), "%s spits venom!", Monnam(mtmp));
        action_interrupted();
    }
    m_throw(mtmp, mtmp->mx, mtmp->my, dx, dy, distmin(mtmp->mx, mtmp->my, xdef, ydef), venom,
            false);
    return 1;
}

// A result of 1 does not prove that a ray was sent: being out of line or holding back also returns
// 1. Only a cancelled monster, or a target other than the hero closer than 3 squares, returns 0.
int breamq(monst *mtmp, int xdef, int ydef, const attack *mattk)
{
    // The random breath picks a type from 1 to 8, the same range that is accepted below.
    int type = mattk->adtyp == AdRandomBreath ? rn2(8) + 1 : mattk->adtyp;
    const bool at_hero = xdef == u.ux && ydef == u.uy;
    if (!at_hero && distmin(mtmp->mx, mtmp->my, xdef, ydef) < 3)
        return 0;
    if (!qlined_up(mtmp, xdef, ydef, true, false))
        return 1;
    if (mtmp->mcan) {
        if (hero_perceives(mtmp))
            pline(combat_msgc(mtmp, nullptr, cr_miss), "%s coughs.", Monnam(mtmp));
        else
            You_hear(msgc_levelsound, "a cough.");
        return 0;
    }
    if (mtmp->mspec_used && !rn2(3))
        return 1;
    // Tested before the table is read, because type - 1 is the index into breathwep.
    if (type < 1 || type > 8) {
        impossible("Breath weapon %d used", type - 1);
        return 1;
    }
    if (hero_perceives(mtmp)) {
        pline(combat_msgc(mtmp, nullptr, cr_hit), "%s breathes %s!", Monnam(mtmp),
              breathwep[type - 1]);
        action_interrupted();
    }
    // Types 1 to 8 become -20 to -27 for buzz, so type 2 gives -21, and its name in the message
    // above is breathwep[1], "fire".
    buzz(-(19 + type), mattk->damn, mtmp->mx, mtmp->my, sgn(tbx), sgn(tby));
    // One breath in three is followed by a pause of 10 to 29.
    if (!rn2(3))
        mtmp->mspec_used = 10 + rn2(20);
    // Looked at after the ray has passed, so it sees the result. If the target is now asleep, the
    // pause grows by 1 to 20.
    if (type == AdSleep) {
        const monst *target = at_hero ? &youmonst : level->monsters[xdef][ydef];
        if (target && (at_hero ? u_helpless(hm_asleep) : target->msleeping != 0))
            mtmp->mspec_used += rnd(20);
    }
    return 1;
}

namespace {

bool blocks_flight(int x, int y)
{
    // The bounds test comes first and protects the two map reads after it.
    return !in_playing_area(x, y) || level->locations[x][y].typ <= SCORR || closed_door(level, x, y);
}

// Takes one item of the stack (or the whole object) into the air.
obj *launch_one(monst *mon, obj *otmp)
{
    obj *one = otmp;
    // The last item is the object itself, so if it is wielded the monster must let go of it.
    // Otherwise mw would still point at something in flight. With more in the stack, one is split
    // off and the rest stays in place.
    if (otmp->quan == 1) {
        if (mon->mw == otmp) {
            setmnotwielded(mon, otmp);
            mon->mw = nullptr;
        }
    } else {
        one = splitobj(otmp, 1);
    }
    // Fresh venom may belong to no chain and needs no removal; an item from a pack has to leave it
    // before it can fly or land elsewhere.
    if (one->where != OBJ_FREE)
        obj_extract_self(one);
    one->owornmask = 0;
    one->olev = level;
    return one;
}

// Whether a cursed or greased missile slipped; dx, dy may change.
bool slipped(monst *mon, obj *otmp, int &dx, int &dy)
{
    // The 1 in 7 roll is made only for a cursed or greased missile that has a direction at all.
    if (!(otmp->cursed || otmp->greased) || (!dx && !dy) || rn2(7))
        return false;
    if ((msensem(&youmonst, mon) & seen_senses) && flags.verbose) {
        const bool ammo = is_ammo(otmp) && mon->mw;
        if (ammo)
            pline(combat_msgc(mon, nullptr, cr_miss), "%s misfires!", Monnam(mon));
        else
            pline(combat_msgc(mon, nullptr, cr_miss), "%s as %s throws it!",
                  Tobjnam(otmp, "slip"), mon_nam(mon));
    }
    // Each step becomes -1, 0 or 1, so 1 slip in 9 leaves no direction. m_throw tests for that and
    // drops the missile at the thrower's square.
    dx = rn2(3) - 1;
    dy = rn2(3) - 1;
    return true;
}

bool is_graystone(const obj *o)
{
    return o->otyp == LUCKSTONE || o->otyp == LOADSTONE || o->otyp == TOUCHSTONE ||
           o->otyp == FLINT;
}

// A hero in unicorn form catches a gem or glass thrown by mon; false when the hero cannot.
bool hero_catches_gem(monst *mon, obj *otmp)
{
    if (youmonst.data->mlet != McUnicorn || u_helpless(hm_all))
        return false;
    // A real gem is accepted into the pack if it can be held. Anything else that gets here is
    // recognised as junk, identified and dropped.
    if (objects[otmp->otyp].oc_material == MAT_GEMSTONE) {
        pline(msgc_consequence, "You accept %s gift in the spirit in which it was intended.",
              s_suffix(mon_nam(mon)));
        hold_another_object(otmp, "You catch, but drop, %s.", xname(otmp), "You catch:");
        return true;
    }
    pline_implied(msgc_playerimmune, "You catch the %s.", xname(otmp));
    pline(msgc_moncombatgood, "You are not interested in %s junk.", s_suffix(mon_nam(mon)));
    discover_object(otmp->otyp, true, true, false);
    dropy(otmp);
    return true;
}

// The effects of a missile that hit the hero, and its landing.
void missile_hits_hero(obj *otmp)
{
    if (is_shot(otmp) && otmp->otrapped)
        poisoned(xname(otmp), A_STR, killer_msg(POISONING, killer_xname(otmp)), -10);
    // The duration is kept as a number and applied at the very end, after drop_throw has taken
    // otmp, which must not be used any more by then.
    int blinding = 0;
    // Read before anything new takes effect, so the messages depend on whether the hero was
    // already blind.
    const bool blind = hero_has(BLINDED);
    if (can_blnd(nullptr, &youmonst, otmp->otyp == BLINDING_VENOM ? AtSpit : AtWeapon, otmp)) {
        blinding = rnd(25);
        if (otmp->otyp == CREAM_PIE) {
            if (blind)
                pline(msgc_statusbad, "There's something sticky all over your %s.",
                      body_part(PART_FACE));
            else
                pline(msgc_statusbad, "Yecch!  You've been creamed.");
        } else if (otmp->otyp == BLINDING_VENOM) {
            // A one-eyed form needs the singular: "Your eye stings." where others read "Your eyes
            // sting."
            const bool one_eye = youmonst.data == &mons[PM_FLOATING_EYE] ||
                                 youmonst.data == &mons[PM_CYCLOPS];
            if (blind)
                pline(msgc_statusbad, "Your %s sting%s.",
                      one_eye ? body_part(part_eye) : makeplural(body_part(part_eye)),
                      one_eye ? "s" : "");
            else
                pline(msgc_statusbad, "The venom blinds you.");
        }
    }
    if (otmp->otyp == VAMPIRE_BLOOD && !hero_has(DRAIN_RES))
        losexp("vampire blood", false);
    // reaches_hero gives eggs of harmless species a hopeless to-hit level, so an egg that hits is
    // taken to be a petrifying one. The countdown starts at 5.
    if (otmp->otyp == EGG && !hero_has(STONE_RES))
        set_itimeout(&u.uintrinsic[STONED], 5);
    action_interrupted();
    drop_throw(otmp, true, u.ux, u.uy);
    if (blinding)
        cream_hero(blinding);
}

// The missile reaches the hero's square; true when the flight ends.
bool reaches_hero(monst *mon, obj *otmp, int range)
{
    // An archer out of sight gives no warning: the stop names what came.
    action_interrupted_because(
        msgprintf("%s flies at you", hero_has(BLINDED) ? "something" : one_missile(otmp)));
    // A potion ends its flight here with no to-hit roll. Its appearance is noted first, while
    // there is still a potion to look at.
    if (otmp->oclass == OCLASS_POTION) {
        if (!hero_has(BLINDED))
            otmp->dknown = 1;
        potionhit(&youmonst, otmp, mon);
        return true;
    }
    // Rocks and gray stones are in the gem class as well, but are treated as plain missiles and
    // never caught.
    if (otmp->oclass == OCLASS_GEM && otmp->otyp != ROCK && !is_graystone(otmp) &&
        hero_catches_gem(mon, otmp))
        return true;
    // Eggs, pies and blinding venom keep these values: a flat level of 8 and no damage of their
    // own. Other missiles get theirs from missile_tlev, with at least 1 damage.
    int tlev = 8, dam = 0;
    const bool splash = otmp->otyp == EGG || otmp->otyp == CREAM_PIE ||
                        otmp->otyp == BLINDING_VENOM;
    if (otmp->otyp == EGG && !petrifying_species(otmp->corpsenm)) {
        impossible("monster throwing egg type %d", otmp->corpsenm);
        tlev = -1000;
    }
    if (!splash) {
        tlev = missile_tlev(mon, otmp, dam);
        dam = std::max(1, dam);
    }
    if (thitu(tlev, dam, otmp, nullptr)) {
        missile_hits_hero(otmp);
        return true;
    }
    // A miss with no range left lands at the hero's feet. With range to spare the result is false
    // and the missile flies on past the hero.
    if (range <= 0) {
        drop_throw(otmp, false, u.ux, u.uy);
        return true;
    }
    return false;
}

}  // namespace

// Takes one item of otmp and sees it through to its end: it hits something, is dropped, or is
// broken by iron bars. The caller must not count on that item afterwards.
void m_throw(monst *mon, int x, int y, int dx, int dy, int range, obj *otmp, bool verbose)
{
    bhitpos = coord{xchar(x), xchar(y)};
    otmp = launch_one(mon, otmp);
    if (slipped(mon, otmp, dx, dy) && !dx && !dy) {
        drop_throw(otmp, false, bhitpos.x, bhitpos.y);
        return;
    }
    const int fx = x + dx, fy = y + dy;
    // The first square is tested before the flying symbol is created, so this early return has no
    // symbol to clean up. The missile then lands at its starting square.
    if (blocks_flight(fx, fy) ||
        (level->locations[fx][fy].typ == IRONBARS && hits_bars(&otmp, fx, fy, false, 0))) {
        // hits_bars gets the address of otmp and may clear it, so there may be nothing left to
        // drop.
        if (otmp)
            drop_throw(otmp, false, x, y);
        return;
    }
    tmp_sym *sym = tmpsym_initobj(otmp);
    // Range is lowered once here and once per square passed. Thrown from 3 squares away, the
    // missile enters the squares with 2, 1 and 0 left, so it reaches its target with range 0 and
    // goes no further.
    range--;
    for (;;) {
        bhitpos.x = xchar(bhitpos.x + dx);
        bhitpos.y = xchar(bhitpos.y + dy);
        const int bx = bhitpos.x, by = bhitpos.y;
        // A buried monster does not stop the missile; the square is then handled as if it were
        // free.
        if (monst *target = level->monsters[bx][by]; target && !target->mburied) {
            if (ohitmon(target, otmp, mon, range, verbose))
                break;
        } else if (bx == u.ux && by == u.uy) {
            if (reaches_hero(mon, otmp, range)) {
                tmpsym_at(sym, bx, by);
                break;
            }
        } else {
            const int nx = bx + dx, ny = by + dy;
            // The order matters: blocks_flight rejects a next square off the map before its type
            // is read, and hits_bars comes last because it can destroy the missile. A missile that
            // stops lands on the current square, in front of the obstacle.
            const bool stops = range <= 0 || blocks_flight(nx, ny) ||
                               level->locations[bx][by].typ == SINK ||
                               (level->locations[nx][ny].typ == IRONBARS &&
                                hits_bars(&otmp, nx, ny, !rn2(5), 0));
            if (stops) {
                if (otmp)
                    drop_throw(otmp, false, bx, by);
                break;
            }
        }
        tmpsym_at(sym, bx, by);
        windowprocs.win_delay();
        range--;
    }
    // Every way out of the loop is a break, so the symbol is always removed from the display here.
    tmpsym_end(sym);
}

// The beam walker that carries immediate wands and spells (and thrown and kicked objects,
// camera flashes and mirror gazes) square by square, and what a beam does to the creature
// it meets. The effects on objects are in zap_object.cpp.

#include "mon.h"
#include "zap.h"

#include "attrib.h"
#include "combat_msg.h"
#include "dbridge.h"
#include "dig.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "end.h"
#include "gamestate.h"
#include "invent.h"
#include "invent_look.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "polyself.h"
#include "potion.h"
#include "prop.h"
#include "prop_internal.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "sleep_mon.h"
#include "teleport.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "turnloop.h"
#include "uhitm.h"
#include "uhitm_poly.h"
#include "vision.h"
#include "were.h"
#include "worn.h"
#include "you.h"
#include "zap_internal.h"

namespace {

// Walks a beam, missile or flash outwards from the hero and applies wands, spells and potions to a
// creature. beam_hit moves the global bhitpos one square at a time, letting bridge, ice, objects,
// monster, door and terrain react in that order, and leaves bhitpos where the walk ended. For a
// zap it calls fhitm on each creature met, which for wands and spells is bhitm. bhitm fills a
// beam_use, finds the effect in beam_rows and runs it, and after_beam then acts on the flags the
// effect left there: waking, marking an unseen target and discovery.
monst *monster_on(int x, int y)
{
    monst *mon = level->monsters[x][y];
    return mon && !mon->mburied ? mon : nullptr;
}

bool closed_door_at(int x, int y)
{
    // An open, broken or missing door has neither bit and lets the beam through.
    const rm &loc = level->locations[x][y];
    return loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED));
}

// What a zapped beam does to an ice block on the square.
void beam_over_iceblock(int x, int y, int otyp)
{
    // Types not listed leave the ice as it is. The monster inside is still met by the beam
    // afterwards.
    switch (otyp) {
    case WAN_DIGGING: case SPE_DIG:
        remove_iceblock(x, y, "crumbles away.");
        break;
    case SPE_KNOCK: case SPE_TELEPORT_AWAY: case WAN_CANCELLATION: case WAN_TELEPORTATION:
    case WAN_OPENING:
        remove_iceblock(x, y, "vanishes.");
        break;
    case SPE_FORCE_BOLT: case WAN_STRIKING:
        remove_iceblock(x, y, "shatters!");
        break;
    case SPE_DRAIN_LIFE:
        weaken_iceblock(x, y);
        break;
    case SPE_POLYMORPH: case WAN_POLYMORPH:
        poly_iceblock(x, y);
        break;
    default:
        break;
    }
}

bool opens_or_locks_doors(int otyp)
{
    return is_opening_magic(otyp) || is_locking_magic(otyp) || is_striking_magic(otyp);
}

// The creature met by the beam; whether the beam stops there (with *stopper set).
bool beam_meets_monster(monst *mon, int weapon, beam_monster_fn fhitm, obj *otmp, int &range)
{
    // True when the beam struck a long monster's tail rather than its head. probe_monster reads
    // this global later, so it must be set before fhitm runs.
    notonhead = bhitpos.x != mon->mx || bhitpos.y != mon->my;
    const bool in_view = cansee(bhitpos.x, bhitpos.y);
    switch (weapon) {
    case beam_flash:
        // A flash ends at the first monster the hero could see, which beam_hit returns to its
        // caller. An invisible one that she cannot see is dealt with here, and the flash travels
        // on.
        if (!mon->minvis || (msensem(&youmonst, mon) & SENSE_SEE_INVIS))
            return true;
        flash_hits_mon(mon, otmp);
        return false;
    case beam_zapped:
        fhitm(&youmonst, mon, otmp);
        // The step onto the square has cost 1 already, so a creature costs 4 in all. With a range
        // of 6 the beam can pass through two creatures on adjoining squares: 6 falls to 2, then to
        // -2.
        range -= 3;
        return false;
    default:
        // A missile stops at any creature here. If the hero sees the square but not its occupant,
        // the hit gives it away and a marker is left. A gaze passes such a creature by.
        if (!in_view || zap_senses(mon))
            return true;
        if (weapon == beam_gaze)
            return false;
        map_invisible(bhitpos.x, bhitpos.y);
        return true;
    }
}

// A thrown or kicked object at (x, y), reached from (x - ddx, y - ddy): whether its flight
// ends there, with result set to a shopkeeper that caught it.
bool flying_object_stops(obj *otmp, int x, int y, int ddx, int ddy, bool first_step,
                         bool *obj_destroyed, monst *&result)
{
    // Runs before bhitpos is advanced, so a caught object or one stopped by bars ends on the
    // square in front.
    if (is_pick(otmp) && *in_rooms(level, xchar(x), xchar(y), 16) &&
        (result = shkcatch(otmp, xchar(x), xchar(y))))
        return true;
    if (level->locations[x][y].typ != IRONBARS)
        return false;
    const bool always = !first_step && rn2(5) == 0;
    // hits_bars takes the address because it may destroy the object, in which case the pointer
    // comes back null. That is how the caller's flag is worked out.
    obj *flying = otmp;
    if (!hits_bars(&flying, x - ddx, y - ddy, always, 1))
        return false;
    bhitpos.x = xchar(x - ddx);
    bhitpos.y = xchar(y - ddy);
    if (obj_destroyed)
        *obj_destroyed = flying == nullptr;
    return true;
}

// Where a thrown or kicked object comes to rest on the way: a kicked one in water, lava or a
// sink, a thrown one on a sink.
bool object_lands(int weapon, int x, int y)
{
    const int typ = level->locations[x][y].typ;
    if (typ == SINK)
        return true;
    return weapon == beam_kicked && (is_pool(level, x, y) || is_lava(level, x, y));
}

// A zapped beam at a door; whether it broke a shop's door, which the shopkeeper bills. The
// door's breaking has recorded the damage already: recording it here too would bill it twice.
bool beam_at_door(obj *otmp, int x, int y)
{
    // The type is tested first because doorlock does the work on the door and does not just ask
    // about it.
    if (!opens_or_locks_doors(otmp->otyp) || !doorlock(otmp, x, y))
        return false;
    if (cansee(x, y) || otmp->otyp == WAN_STRIKING)
        zap_discover(otmp->otyp);
    // Read after doorlock, so the state is the one the beam left behind. A door that was only
    // opened or locked costs nothing.
    return (level->locations[x][y].flags & D_STATE_MASK) == D_BROKEN &&
           *in_rooms(level, xchar(x), xchar(y), RTYPE_SHOP);
}

// A thrown heavy iron ball stops at a boulder, and the hero's own ball where its chain would
// not let the hero follow, or over a hole or pit in Sokoban.
bool thrown_ball_stops(const obj *ball, int x, int y, int ddx, int ddy)
{
    if (ball->otyp != HEAVY_IRON_BALL)
        return false;
    // This applies to any heavy iron ball. The tests below it concern only the one that is chained
    // to the hero.
    if (const obj *boulder = sobj_at(BOULDER, level, x, y)) {
        if (cansee(x, y))
            pline(msgc_yafm, "%s hits %s.", The(distant_name(ball, xname)), an(xname(boulder)));
        return true;
    }
    if (ball != u.utracked[tos_ball])
        return false;
    test_move_cache cache;
    init_test_move_cache(&cache);
    // Asks whether the hero could take the same step as the ball, without moving anyone. If not,
    // the chain would pull the ball up short.
    if (!test_move(x - ddx, y - ddy, ddx, ddy, 0, TEST_MOVE_ONLY, &cache)) {
        if (cansee(x, y))
            pline(msgc_yafm, "%s jerks to an abrupt halt.", The(distant_name(ball, xname)));
        return true;
    }
    const trap *t = t_at(level, x, y);
    return t && dlev_in_sokoban(&u.uz) &&
           (t->ttyp == PIT || t->ttyp == SPIKED_PIT || t->ttyp == HOLE || t->ttyp == TRAPDOOR);
}

}  // namespace

bool zap_drawbridge(int x, int y, int otyp, drawbridge_zap how)
{
    // sx and sy are moved to the bridge itself while x and y stay on the square zapped. Both are
    // needed: the bridge may be seen from either, and the square decides what a beam touches.
    int sx = x, sy = y;
    if (!find_drawbridge(&sx, &sy))
        return false;
    const bool beam = how == drawbridge_zap::beam;
    // Taken before the bridge changes, as the change can alter what is in view.
    const bool seen = cansee(x, y) || cansee(sx, sy);
    if (is_striking_magic(otyp)) {
        // A beam passing over the open span of a raised bridge leaves it standing. It destroys the
        // bridge from its other squares, and a zap up or down does so from any of them.
        if (!beam || level->locations[x][y].typ != DRAWBRIDGE_UP)
            destroy_drawbridge(sx, sy);
        return true;
    }
    if (is_locking_magic(otyp)) {
        // Noted before closing, which changes the terrain type. A beam counts as noticed only if
        // the bridge was down and in view. A zap up or down returns true regardless, telling
        // zap_updown that the bridge took it.
        const bool lowered = level->locations[sx][sy].typ == DRAWBRIDGE_DOWN;
        close_drawbridge(sx, sy);
        return !beam || (lowered && seen);
    }
    // Opening works only from the wall square of the bridge. Elsewhere the result is false, and
    // the caller may try other effects.
    if (is_opening_magic(otyp) && is_db_wall(x, y)) {
        open_drawbridge(sx, sy);
        return !beam || seen;
    }
    return false;
}

monst *beam_hit(int ddx, int ddy, int range, int weapon, beam_monster_fn fhitm,
                beam_object_fn fhito, obj *otmp, bool *obj_destroyed)
{
    // Kept to recognise monsters that come into being during the walk, such as a corpse revived by
    // this very beam.
    const uint32_t start_ident = flags.ident;
    if (obj_destroyed)
        *obj_destroyed = false;
    bhitpos.x = u.ux;
    bhitpos.y = u.uy;
    // A kicked object starts on the square next to the hero, so that step is taken off its range
    // in advance.
    if (weapon == beam_kicked) {
        bhitpos.x = xchar(bhitpos.x + ddx);
        bhitpos.y = xchar(bhitpos.y + ddy);
        range--;
    }
    // Stays null for a zap and a gaze, which draw nothing. The drawing code below is guarded by
    // it.
    tmp_sym *tsym = nullptr;
    if (weapon == beam_thrown || weapon == beam_kicked)
        tsym = tmpsym_initobj(otmp);
    else if (weapon == beam_flash)
        tsym = tmpsym_init(DISP_BEAM, zapdir_to_effect(ddx, ddy, 0));
    monst *result = nullptr;
    bool shop_door_broken = false;
    // The range is tested and then lowered, so a range of 1 still gives one full step. The body
    // may take off more, which can end the walk early.
    for (bool first_step = true; range-- > 0; first_step = false) {
        const int x = bhitpos.x + ddx, y = bhitpos.y + ddy;
        if (!in_playing_area(x, y))
            break;
        if ((weapon == beam_thrown || weapon == beam_kicked) &&
            flying_object_stops(otmp, x, y, ddx, ddy, first_step, obj_destroyed, result))
            break;
        bhitpos.x = xchar(x);
        bhitpos.y = xchar(y);
        // Read before the beam changes anything, so the later tests of typ see the terrain the
        // beam entered. closed_door_at reads the door afresh instead, so a door the beam has just
        // broken no longer stops it.
        const int typ = level->locations[x][y].typ;
        if (weapon == beam_zapped) {
            if (zap_drawbridge(x, y, otmp->otyp, drawbridge_zap::beam))
                zap_discover(otmp->otyp);
            if (monst *frozen = monster_on(x, y); frozen && frozen->miceblk)
                beam_over_iceblock(x, y, otmp->otyp);
        }
        // One extra point of range is lost when any object reacted, however many there were.
        if (fhito && bhitpile(otmp, fhito, x, y))
            range--;
        // Looked up again rather than reusing the frozen monster, because the ice and object
        // effects may have changed who stands here.
        monst *mon = monster_on(x, y);
        // The subtraction is unsigned. With a starting ident of 500, a new monster numbered 501
        // gives 1 and is passed by, while an older one numbered 480 wraps round to a huge value
        // and is met.
        if (mon && mon->m_id - start_ident >= 100u) {
            if (beam_meets_monster(mon, weapon, fhitm, otmp, range)) {
                result = mon;
                break;
            }
        } else if (!mon && weapon == beam_zapped && otmp->otyp == WAN_PROBING &&
                   level->locations[x][y].mem_invis) {
            // The probe found nobody, so the remembered marker of an unseen monster is wrong and
            // is removed.
            level->locations[x][y].mem_invis = 0;
            newsym(x, y);
        }
        if (weapon == beam_zapped && (typ == DOOR || typ == SDOOR) && beam_at_door(otmp, x, y))
            shop_door_broken = true;
        if (weapon == beam_kicked && !fhito) {
            // Kicked coins stop at the first square that holds objects. Anything else may fall off
            // the level here, and the caller must then not touch it, hence the flag.
            if (otmp->oclass == OCLASS_COIN && level->objects[x][y])
                break;
            if (ship_object(otmp, xchar(x), xchar(y), costly_spot(x, y))) {
                if (obj_destroyed)
                    *obj_destroyed = true;
                break;
            }
        }
        if (typ < POOL || closed_door_at(x, y)) {
            // Solid terrain and closed doors push the end point back one square, so that a missile
            // comes to rest where it can lie.
            bhitpos.x = xchar(x - ddx);
            bhitpos.y = xchar(y - ddy);
            break;
        }
        if (tsym) {
            // A marker of an unseen monster is dropped once the hero has watched the missile cross
            // the square.
            if (level->locations[x][y].mem_invis && cansee(x, y)) {
                level->locations[x][y].mem_invis = 0;
                newsym(x, y);
            }
            tmpsym_at(tsym, x, y);
            windowprocs.win_delay();
            if (weapon != beam_flash && object_lands(weapon, x, y))
                break;
        }
        // Not asked on the last square, where the ball stops anyway.
        if (weapon == beam_thrown && range > 0 && thrown_ball_stops(otmp, x, y, ddx, ddy))
            break;
    }
    // Each way out of the loop is a break that leads here. A return from inside it would leave the
    // drawn symbol open and the door unpaid.
    if (tsym)
        tmpsym_end(tsym);
    // Billed once after the walk, even if several shop doors were broken.
    if (shop_door_broken)
        pay_for_damage("destroy", false);
    return result;
}

// ---- The beam's effects on a creature

namespace {

// The record of one hit, passed by reference so that an effect can report back. Effects change
// only identified, reveal and wake; the rest is fixed by bhitm.
struct beam_use {
    monst *user;
    monst *target;
    obj *otmp;
    int level;             // wand level, 0 for spells
    const char *word;      // "wand" or "spell"
    bool doubled;          // a Knight carrying the quest artifact
    bool hero_target;
    bool tseen;
    // Starts true when the hero senses both user and target. An effect that shows nothing telling
    // must clear it, or after_beam reveals the type.
    bool identified;
    bool reveal;           // the effect gives the unseen target away
    bool wake = true;      // the target is woken and provoked afterwards
};

void reel(beam_use &b)
{
    monst *mon = b.target;
    if (b.tseen) {
        const msg_channel msgc = mon->mtame ? msgc_petcombatbad : msgc_monneutral;
        // The old state picks the message, so it is tested before mstun is set.
        if (mon->mstun)
            pline(msgc, "%s struggles to keep %s balance.", Monnam(mon),
                  genders[pronoun_gender(mon)].his);
        else
            pline(msgc, "%s reels...", Monnam(mon));
    }
    mon->mstun = 1;
    monflee(mon, 0, false, true);
}

void beam_striking(beam_use &b)
{
    monst *mon = b.target;
    const bool immune =
        b.hero_target ? hero_has_prop(ANTIMAGIC) : resists_magm(mon);
    if (immune) {
        if (b.tseen) {
            shieldeff(b.hero_target ? u.ux : mon->mx, b.hero_target ? u.uy : mon->my);
            pline(b.hero_target ? msgc_playerimmune : msgc_monneutral, "Boing!");
        }
        // Resisted magic does not name the wand, but the target is still woken, as wake stays
        // true.
        b.identified = false;
        return;
    }
    b.reveal = true;
    int damage;
    if (b.level == 0 && !(b.user == &youmonst && u.uswallow)) {
        // Armour decides whether a spell hits: with an armour class of 4 the roll must be below
        // 13, or 65 in 100, and at -9 or lower it never hits. There is no roll when the hero casts
        // from inside an engulfer.
        if (rn2(20) >= find_mac(mon) + 9) {
            miss(b.word, mon, b.user);
            return;
        }
        damage = dice(2, 12);
    } else if (b.level == 0) {
        damage = dice(2, 12);
    } else {
        rn2(12);  // two dice drawn and set aside, as the wand always hits
        rn2(12);
        // The level is the number of dice, except that level 5 rolls 8. Level 3 does 3 to 36
        // points, level 5 8 to 96.
        damage = dice(b.level == 5 ? 8 : b.level, 12);
    }
    // Doubled before the spell bonus is added, so the bonus itself counts once.
    if (b.doubled)
        damage *= 2;
    if (b.otmp->otyp == SPE_FORCE_BOLT)
        damage += spell_damage_bonus();
    // Printed before the damage is applied, as resist may kill the monster.
    if (b.tseen)
        hit(b.word, mon, exclam(damage), b.user);
    if (b.hero_target)
        losehp(damage, "a force bolt");
    else
        resist(mon, b.otmp->oclass, damage, true);
}

void beam_slow(beam_use &b)
{
    monst *mon = b.target;
    b.identified = false;
    if (b.hero_target) {
        // The hero makes no resistance roll, and without extra speed there is nothing to lose.
        if (hero_has_prop(FAST))
            u_slow_down();
        return;
    }
    if (resist(mon, b.otmp->oclass, 0, false))
        return;
    mon_adjust_speed(mon, -1, b.otmp);
    m_dowear(mon, false);
    // Slowing a whirling engulfer breaks it up and frees the hero. This is the one outcome that
    // shows what the wand is.
    if (u.uswallow && mon == u.ustuck &&
        (mon->data->mlet == McVortex || mon->data == &mons[PM_AIR_ELEMENTAL])) {
        if (b.user == &youmonst)
            pline(msgc_statusheal, "You disrupt %s!", mon_nam(mon));
        else
            pline(mon->mtame ? msgc_petcombatbad : msgc_monneutral, "%s is disrupted!",
                  Monnam(mon));
        pline_implied(msgc_statusheal, "A huge hole opens up...");
        expels(mon, mon->data, true);
        b.identified = true;
    }
}

void beam_undead_turning(beam_use &b)
{
    monst *mon = b.target;
    const bool undead = (mon->data->mflags2 & FlUndead) != 0;
    b.identified = false;
    // From level 2 the beam also revives what the target carries. A living target is left asleep
    // if nothing came back and is roused if something did. Below level 2, and for the spell at
    // level 0, only the undead are affected.
    if (b.level >= 2) {
        const int revived = unturn_dead(mon);
        if (revived && !undead)
            return;
        if (!revived && !undead) {
            b.wake = false;
            return;
        }
    } else if (!undead) {
        b.wake = false;
        return;
    }
    flags.bypasses = true;
    b.reveal = true;
    if (b.hero_target) {
        if (b.level < 3) {
            pline(msgc_statusbad, hero_has_prop(STUNNED) ? "You struggle to keep your balance."
                                                           : "You reel...");
            // A dexterity below 12 gives 6 to 24 turns of stun, otherwise 4 to 16. Half spell
            // damage halves this rounding up, so 7 becomes 4. The result is added to any stun
            // still running.
            int turns = acurr(A_DEX) < 12 ? dice(6, 4) : dice(4, 4);
            if (hero_has_prop(HALF_SPDAM))
                turns = (turns + 1) / 2;
            make_stunned(int32_t(u.uintrinsic[STUNNED] & intrinsic_timeout_mask) + turns,
                         false);
        } else if (u.umonnum != u.umonster)
            rehumanize(0, nullptr);
        else
            done(0, "destroyed by a turn undead effect");
        return;
    }
    // Below level 3 a failed resistance means reeling. From level 3 it means destruction, and even
    // a successful one still leaves the monster reeling.
    if (b.level < 3) {
        if (!resist(mon, b.otmp->oclass, 0, false))
            reel(b);
        return;
    }
    if (resist(mon, b.otmp->oclass, 0, false)) {
        reel(b);
        return;
    }
    mon->mhp = -1;
    if (b.user == &youmonst)
        killed(mon);
    else
        monkilled(b.user, mon, "", 242);
}

void beam_teleport(beam_use &b)
{
    monst *mon = b.target;
    // A wand of level 4 or 5 overrides the restriction, but not for someone teleporting
    // themselves. Spells have level 0 and always obey it.
    if ((b.level < 4 || b.user == mon) && tele_restrict(mon)) {
        b.reveal = true;
        return;
    }
    // On a level that forbids teleporting only the override gets this far, so the direct placement
    // calls are used instead of the ordinary ones.
    if (!level->flags.noteleport) {
        if (b.hero_target)
            tele();
        else
            u_teleport_mon(mon, true);
    } else if (b.hero_target)
        safe_teleds(false);
    else
        rloc(mon, true);
}

void beam_make_invisible(beam_use &b)
{
    monst *mon = b.target;
    b.identified = false;
    if (b.hero_target) {
        zapyourself(b.otmp, false);
        return;
    }
    // The hero's view is compared before and after. The type is learnt only if the target was not
    // known to be invisible earlier and is now, which needs a hero who can sense such a monster.
    const bool was_visible = !(msensem(&youmonst, mon) & SENSE_KNOWN_INVISIBLE);
    // A strong wand makes an invisible monster visible again. perminvis is cleared in any case,
    // but minvis stays set while something it wears keeps it invisible.
    if (b.level >= 3 && mon->minvis) {
        mon->perminvis = 0;
        if (!mworn_extrinsic(mon, INVIS))
            mon->minvis = 0;
        newsym(mon->mx, mon->my);
    } else
        mon_set_minvis(mon);
    if (was_visible && (msensem(&youmonst, mon) & SENSE_KNOWN_INVISIBLE)) {
        pline(msgc_actionok, "%s turns transparent!", Monnam(mon));
        b.identified = true;
    }
}

void beam_polymorph(beam_use &b)
{
    monst *mon = b.target;
    b.identified = false;
    if (b.hero_target) {
        // Magic resistance protects the hero from others but not from her own zap. Unchanging
        // protects her from both.
        if (hero_has_prop(UNCHANGING) ||
            (b.user != &youmonst && hero_has_prop(ANTIMAGIC))) {
            if (b.tseen) {
                shieldeff(u.ux, u.uy);
                pline(msgc_playerimmune, "You feel momentarily different.");
            }
        } else
            polyself(false);
        return;
    }
    if (resists_magm(mon)) {
        shieldeff(mon->mx, mon->my);
        pline(msgc_monneutral, "%s looks momentarily different.", Monnam(mon));
        return;
    }
    if (resist(mon, b.otmp->oclass, 0, false))
        return;
    const int before = mon->data == nullptr ? 0 : monsndx(mon->data);
    // A shapeshifter never risks the shock. Any other monster has one chance in 25 of dying
    // instead of changing.
    if (mon->cham || rn2(25)) {
        // The type is learnt only if the species differs afterwards and the hero can trust her
        // eyes.
        if (newcham(mon, nullptr, b.otmp->oclass != OCLASS_POTION, false) &&
            !hero_hallu() && monsndx(mon->data) != before)
            b.identified = true;
        return;
    }
    if (b.tseen)
        pline(combat_msgc(&youmonst, mon, cr_kill), "%s shudders!", Monnam(mon));
    // Marked while the monster still holds its things, since its death scatters them. bypasses
    // tells the rest of the game that such marks are set.
    for (obj *o = mon->minvent; o; o = o->nobj)
        o->bypass = 1;
    flags.bypasses = true;
    if (b.user == &youmonst)
        xkilled(mon, 3);
    else
        monkilled(b.user, mon, "", -242);
}

void beam_cancel(beam_use &b)
{
    b.identified = false;
    cancel_monst(b.target, b.otmp, &youmonst, true, false);
}

void beam_probe(beam_use &b)
{
    b.wake = false;
    probe_monster(b.target);
}

void beam_light(beam_use &b)
{
    b.identified = flash_hits_mon(b.target, b.otmp) != 0;
    b.reveal = b.identified;
}

void beam_speed(beam_use &b)
{
    b.identified = false;
    if (b.hero_target) {
        zapyourself(b.otmp, false);
        return;
    }
    mon_adjust_speed(b.target, 1, b.otmp);
    m_dowear(b.target, false);
}

void beam_open(beam_use &b)
{
    monst *mon = b.target;
    b.wake = false;
    // Opening matters only to a creature that has swallowed the hero, and it lets her out. Others
    // are neither affected nor woken.
    if (u.uswallow && mon == u.ustuck) {
        if (mon->data->mflags1 & FlAnimal)
            pline(msgc_statusheal, hero_blind() ? "You feel a sudden rush of air!"
                                                : "%s opens its mouth!",
                  Monnam(mon));
        expels(mon, mon->data, true);
    }
}

// Gives types without an effect on creatures a row in the table, so that bhitm does not report
// them as impossible.
void beam_nothing(beam_use &b) { b.wake = false; }

// Only a broken wand of sleep reaches a creature as a beam.
void beam_sleep(beam_use &b)
{
    b.reveal = true;
    // The charges left set the length: a wand with 4 rolls 5 dice, for 5 to 60 turns.
    if (!b.hero_target && sleep_monst(b.target, dice(b.otmp->spe + 1, 12), OCLASS_WAND))
        slept_monst(b.target);
}

// A disguised mimic keeps its disguise: one posing as the strange object takes a proper one.
void show_healed(monst *mon, int otyp)
{
    if (mon->m_ap_type == M_AP_OBJECT && mon->mappearance == STRANGE_OBJECT)
        set_mimic_sym(mon, level, rng_main);
    else if (mon->m_ap_type)
        mimic_hit_msg(mon, otyp);
    else
        pline(msgc_actionok, "%s looks%s better.", Monnam(mon),
              otyp == SPE_EXTRA_HEALING ? " much" : "");
}

void beam_healing(beam_use &b)
{
    monst *mon = b.target;
    const bool extra = b.otmp->otyp == SPE_EXTRA_HEALING;
    b.wake = false;
    b.reveal = true;
    if (b.hero_target) {
        healup(dice(6, extra ? 8 : 4), 0, false, extra);
        return;
    }
    // Healing harms Pestilence, with 3 to 12 points or 3 to 24 for the stronger spell. This counts
    // as an attack, so wake is set again.
    if (mon->data == &mons[PM_PESTILENCE]) {
        resist(mon, b.otmp->oclass, dice(3, extra ? 8 : 4), true);
        b.wake = true;
        return;
    }
    // Adds 6 to 24 points, or 6 to 48 for the stronger spell, but never beyond the maximum.
    mon->mhp += dice(6, extra ? 8 : 4);
    if (mon->mhp > mon->mhpmax)
        mon->mhp = mon->mhpmax;
    if (mon->mblinded) {
        mon->mblinded = 0;
        mon->mcansee = 1;
    }
    if (b.tseen)
        show_healed(mon, b.otmp->otyp);
    if (b.user != &youmonst)
        return;
    // Only the hero's own healing touches her alignment, and healing a hostile monster does not. A
    // chaotic hero other than a Healer loses a point for a peaceful one.
    const bool healer = urole.malenum == PM_HEALER;
    if (mon->mtame)
        adjalign(healer || u.ualign.type == A_LAWFUL ? 1 : 0);
    else if (mon->mpeaceful)
        adjalign(healer ? 1 : u.ualign.type > 0 ? 1 : u.ualign.type < 0 ? -1 : 0);
}

void beam_drain_life(beam_use &b)
{
    monst *mon = b.target;
    b.identified = false;
    // Rolled before the hero is let off, so the random sequence moves on either way.
    int damage = rnd(8) * (b.doubled ? 2 : 1);
    if (b.hero_target)
        return;
    if (resists_drli(mon)) {
        shieldeff(mon->mx, mon->my);
        return;
    }
    damage += spell_damage_bonus();
    // resist applies the damage and may kill, so the monster must be checked before it is used
    // again.
    if (resist(mon, b.otmp->oclass, damage, false) || monster_gone(mon))
        return;
    mon->mhpmax -= damage;
    mon->mhp -= damage;
    // A monster at level 0 has no level left to give and dies, which keeps m_lev from dropping
    // below 0.
    if (mon->mhpmax < 1 || mon->mhp < 1 || mon->m_lev == 0) {
        xkilled(mon, 1);
        return;
    }
    mon->m_lev--;
    if (b.tseen)
        pline(combat_msgc(&youmonst, mon, cr_hit), "%s suddenly seems weaker!", Monnam(mon));
}

// Only a stone golem has stone to turn to flesh.
void beam_stone_to_flesh(beam_use &b)
{
    monst *mon = b.target;
    if (b.hero_target || mon->data != &mons[PM_STONE_GOLEM]) {
        b.wake = false;
        return;
    }
    // Taken before the change, since afterwards the monster would be named as a flesh golem.
    const char *name = Monnam(mon);
    if (newcham(mon, &mons[PM_FLESH_GOLEM], false, false)) {
        if (b.tseen)
            pline(msgc_consequence, "%s turns to flesh!", name);
    } else if (b.tseen)
        pline(msgc_noconsequence, "%s looks rather fleshy for a moment.", name);
}

using beam_effect = void (*)(beam_use &);

// A row links one object type to its effect. Wand, spell and potion of the same kind share a
// function, which tells them apart by level or otyp where that matters.
struct beam_row {
    int otyp;
    beam_effect effect;
};

// clang-format off
//   type                 effect
constexpr beam_row beam_rows[] = {
    {WAN_STRIKING,        beam_striking},
    {SPE_FORCE_BOLT,      beam_striking},
    {WAN_SLOW_MONSTER,    beam_slow},
    {SPE_SLOW_MONSTER,    beam_slow},
    {WAN_SPEED_MONSTER,   beam_speed},
    {WAN_UNDEAD_TURNING,  beam_undead_turning},
    {SPE_TURN_UNDEAD,     beam_undead_turning},
    {WAN_POLYMORPH,       beam_polymorph},
    {SPE_POLYMORPH,       beam_polymorph},
    {POT_POLYMORPH,       beam_polymorph},
    {WAN_TELEPORTATION,   beam_teleport},
    {SPE_TELEPORT_AWAY,   beam_teleport},
    {WAN_MAKE_INVISIBLE,  beam_make_invisible},
    {WAN_CANCELLATION,    beam_cancel},
    {SPE_CANCELLATION,    beam_cancel},
    {WAN_PROBING,         beam_probe},
    {WAN_LIGHT,           beam_light},
    {WAN_OPENING,         beam_open},
    {SPE_KNOCK,           beam_open},
    {WAN_LOCKING,         beam_nothing},
    {SPE_WIZARD_LOCK,     beam_nothing},
    {WAN_NOTHING,         beam_nothing},
    {SPE_HEALING,         beam_healing},
    {SPE_EXTRA_HEALING,   beam_healing},
    {SPE_DRAIN_LIFE,      beam_drain_life},
    {WAN_SLEEP,           beam_sleep},
    {SPE_STONE_TO_FLESH,  beam_stone_to_flesh},
};
// clang-format on
static_assert(std::size(beam_rows) == 27);

// The first matching row wins, so a type should appear once. Null means that the type has no
// business hitting a creature.
beam_effect effect_of(int otyp)
{
    for (const beam_row &row : beam_rows)
        if (row.otyp == otyp)
            return row.effect;
    return nullptr;
}

void after_beam(beam_use &b)
{
    monst *mon = b.target;
    // The effect may have killed the target, so the dead flag is checked before anything is done
    // to it. Only the hero's own beam provokes a reaction; another user's just ends the sleep.
    if (!b.hero_target && !mon->deadmonster && b.wake) {
        if (b.user == &youmonst) {
            wakeup(mon, false);
            m_respond(mon);
        } else
            mon->msleeping = 0;
    }
    // A mimic that died in disguise must be shown for what it was.
    if (!b.hero_target && mon->deadmonster && mon->m_ap_type)
        seemimic(mon);
    if (!b.hero_target && b.reveal && !mon->deadmonster && cansee(mon->mx, mon->my) &&
        !zap_senses(mon))
        map_invisible(mon->mx, mon->my);
    // Spells are left out, so casting one never makes its book known here.
    if (b.identified &&
        (b.otmp->oclass == OCLASS_WAND || b.otmp->oclass == OCLASS_POTION))
        zap_discover(b.otmp->otyp);
}

}  // namespace

int bhitm(monst *user, monst *mtmp, obj *otmp)
{
    // Potions and spells get level 0, so the effects treat them alike and as weaker than a wand in
    // skilled hands. The names must keep the order of the fields in beam_use.
    beam_use b{.user = user, .target = mtmp, .otmp = otmp,
               .level = otmp->oclass == OCLASS_WAND ? getwandlevel(user, otmp) : 0,
               .word = otmp->oclass == OCLASS_WAND ? "wand" : "spell",
               .doubled = user == &youmonst && urole.malenum == PM_KNIGHT &&
                          carrying_questart() != nullptr,
               .hero_target = mtmp == &youmonst, .tseen = zap_senses(mtmp),
               .identified = false, .reveal = false};
    b.identified = b.tseen && zap_senses(user);
    if (b.hero_target) {
        // Comes before the effect and after_beam, so an invulnerable hero learns nothing about the
        // type either.
        if (u.uinvulnerable) {
            pline(combat_msgc(user, &youmonst, cr_miss), "You're unaffected.");
            return 0;
        }
        action_interrupted();
    }
    const beam_effect effect = effect_of(otmp->otyp);
    if (!effect) {
        impossible("What an interesting effect (%d)", otmp->otyp);
        return 0;
    }
    effect(b);
    after_beam(b);
    return 0;
}

void probe_monster(monst *mtmp)
{
    mstatusline(mtmp);
    // A hit on the tail shows the status line but not the inventory.
    if (notonhead)
        return;
    if (!mtmp->minvent) {
        pline(msgc_info, "%s is not carrying anything.", noit_Monnam(mtmp));
        return;
    }
    // Marked as seen before the list is shown, so that it can describe the objects as looked at.
    for (obj *o = mtmp->minvent; o; o = o->nobj)
        o->dknown = 1;
    display_minventory(mtmp, 2, nullptr);
}

int cancel_monst(monst *mdef, obj *otmp, monst *magr, bool allow_cancel_kill, bool self_cancel)
{
    const bool hero = mdef == &youmonst;
    // The hero resists only what others do to her, and without a roll. A monster gets its ordinary
    // resistance roll with no damage. A result of 0 means nothing at all was changed.
    if (hero ? (magr != &youmonst && hero_has_prop(ANTIMAGIC))
             : resist(mdef, otmp->oclass, 0, false))
        return 0;
    if (self_cancel) {
        // Carried items lose their magic only when the caller asks for it; beam_cancel does not.
        for (obj *o = hero ? invent : mdef->minvent; o; o = o->nobj)
            cancel_item(o);
    }
    if (!hero) {
        mdef->mcan = 1;
        if (mdef->data->mflags2 & FlWere)
            were_change(mdef);
        // A clay golem lives by the writing on its head, so losing it can kill. The message comes
        // first, while the golem can still be named.
        if (mdef->data == &mons[PM_CLAY_GOLEM]) {
            if (zap_senses(mdef))
                pline(combat_msgc(magr, mdef, allow_cancel_kill ? cr_kill : cr_hit),
                      "Some writing vanishes from %s head!", s_suffix(mon_nam(mdef)));
            if (allow_cancel_kill) {
                if (magr == &youmonst)
                    killed(mdef);
                else
                    monkilled(magr, mdef, "", 241);
            }
        }
        return 1;
    }
    // In her own form the hero has nothing more to lose. Otherwise she returns to it, unless
    // Unchanging holds her in place; the result is 1 in each case, as the magic did take effect.
    if (u.umonnum == u.umonster)
        return 1;
    if (u.umonnum == PM_CLAY_GOLEM && !hero_blind())
        pline(msgc_statusbad, "Some writing vanishes from your head!");
    if (hero_has_prop(UNCHANGING))
        pline(msgc_noconsequence, "Your amulet grows hot for a moment, then cools.");
    else
        rehumanize(0, nullptr);
    return 1;
}

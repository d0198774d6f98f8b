// Mechanisms the polymorphed hero's attacks share with monsters and tools: spinning a web
// at a creature, encasing a monster in ice, a demon summoned to help, and a flash of light.

#include "mon.h"
#include "uhitm_poly.h"

#include <algorithm>

#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dog.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level_types.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "minion.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_change.h"
#include "trap.h"
#include "vision.h"
#include "zap.h"

namespace {

// Slows and traps creatures with webbing, freezes monsters in ice, calls a demon to the hero's
// side and applies light flashes. Each of the four public functions works alone, changes the
// monster record directly and prints its own messages, gated in many places by what the hero
// senses. The web code tells the hero from other victims because the hero's trap state lives in u.
// The ice code first lets a trap on the square decide the outcome, and the flash code stops
// touching its target once the monster is gone.
bool hero_sees(const monst *mon) { return (msensem(&youmonst, mon) & seen_senses) != 0; }

bool is_pm(const monst *mon, int pm) { return mon->data == &mons[pm]; }

bool web_proof(const permonst *ptr)
{
    // Either flag is enough: a body that is amorphous or merely unsolid slips through. The result
    // spares the victim the slowing as well as the trapping, since do_web_attack returns before
    // both.
    return ptr == &mons[PM_CAVE_SPIDER] || ptr == &mons[PM_GIANT_SPIDER] ||
           (ptr->mflags1 & (FlAmorphous | FlUnSolid)) || ptr->mlet == McVortex ||
           ptr == &mons[PM_AIR_ELEMENTAL];
}

// The victim is stuck in the web on its square; whether that is new.
bool stick_in_web(monst *mdef, bool hero)
{
    if (hero) {
        // A hero already held by a web is left alone, so the count below is not restarted and the
        // caller prints no second message about sticking.
        if (u.utrap && u.utraptype == UTT_WEB)
            return false;
        // The hold lasts as long as the slowing is strong, and do_web_attack raises mslowed before
        // calling here: 30 gives a utrap of 30. The floor of 1 matters because a utrap of 0 would
        // mean not trapped.
        u.utrap = std::max(1u, uint32_t(mdef->mslowed));
        u.utraptype = UTT_WEB;
        return true;
    }
    if (mdef->mtrapped)
        return false;
    mdef->mtrapped = 1;
    return true;
}

const char *name_or_you(const monst *mon) { return mon == &youmonst ? "you" : mon_nam(mon); }

// How a pass through the ice trap on the monster's square ends; -1 when it is encased.
int ice_on_trap(monst *mdef, trap *t, bool seen)
{
    const char *name = Monnam(mdef);
    const msg_channel encased = mdef->mtame ? msgc_petneutral : msgc_monneutral;
    switch (t->ttyp) {
    case FIRE_TRAP: case MAGIC_TRAP:
        if (seen) {
            pline(msgc_monneutral, "%s is momentarily encased in a block of ice.", name);
            pline(msgc_levelsound, "The ice melts away from %s.", mon_nam(mdef));
        }
        return 0;
    case PIT: case SPIKED_PIT: case HOLE: case TRAPDOOR: {
        change_terrain(level, mdef->mx, mdef->my, ICE, 8);
        if (seen)
            pline(msgc_levelsound, "The %s below %s is filled in with ice.",
                  t->ttyp == HOLE ? "hole" : t->ttyp == TRAPDOOR ? "trap door" : "pit",
                  mon_nam(mdef));
        // The message above reads t->ttyp, so the trap may be removed only after it is printed.
        deltrap_freeing_hero(level, t);  // the rider of a steed held there goes free
        // With the trap gone, -1 sends do_iceblock on to encase the monster as on open floor.
        return -1;
    }
    case VIBRATING_SQUARE: case TELEPORTATION_TRAP: case LEVEL_TELEPORTER: case MAGIC_PORTAL:
        if (seen) {
            pline(encased, "%s is momentarily encased in a block of ice.", name);
            pline(t->tseen ? msgc_levelsound : msgc_discoverportal, "%s",
                  t->ttyp == VIBRATING_SQUARE ? "The block of ice vibrates strangely and shatters."
                                              : "The block of ice suddenly disappears!");
        }
        // The trap is revealed even when the monster was not seen, but only after the message,
        // whose channel depends on whether the trap was known before.
        seetrap(t);
        return 0;
    case POLYMORPH_TRAP:
        if (seen)
            pline(msgc_monneutral, "%s is momentarily encased in a block of ice.", name);
        // The monster is marked as held before poly_iceblock works on its square; the 0 returned
        // then keeps do_iceblock from setting miceblk itself.
        mdef->mtrapped = 1;
        seetrap(t);
        poly_iceblock(mdef->mx, mdef->my);
        return 0;
    default:
        return -1;
    }
}

}  // namespace

void do_web_attack(struct level *lev, monst *magr, monst *mdef, int webstrength, bool mentioned)
{
    if (mdef != &youmonst && web_proof(mdef->data))
        return;
    if (mdef == &youmonst && web_proof(youmonst.data))
        return;
    const bool hero = mdef == &youmonst;
    const xchar x = hero ? u.ux : mdef->mx, y = hero ? u.uy : mdef->my;
    bool slower = false, stuck = false;
    // Slowing builds up by twice the web's strength to a ceiling of 150: 140 with strength 10
    // would be 160 and becomes 150. A victim at the ceiling no longer counts as slowed, which the
    // messages below rely on.
    if (mdef->mslowed < 150) {
        mdef->mslowed = uint8_t(std::min(150, mdef->mslowed + 2 * webstrength));
        slower = true;
    }
    trap *t = t_at(lev, x, y);
    const schar typ = lev->locations[x][y].typ;
    // A new web needs a trap-free room or corridor square. A trap of another kind stays as it is,
    // and the victim there is slowed but not stuck. The new web is stored in t so that the display
    // step below finds it.
    if (!t && (typ == ROOM || typ == CORR || typ == SCORR)) {
        t = maketrap(lev, x, y, WEB, rng_main);
        stuck = t && stick_in_web(mdef, hero);
    } else if (t && t->ttyp == WEB) {
        stuck = stick_in_web(mdef, hero);
    }
    const bool watched = hero || magr == &youmonst || hero_sees(mdef) || hero_sees(magr);
    if (t && t->ttyp == WEB && (hero || hero_sees(mdef))) {
        t->tseen = 1;
        newsym(x, y);
    }
    if ((slower || stuck) && watched) {
        const msg_channel msgc = combat_msgc(magr, mdef, cr_hit);
        // A caller that has already described the spinning sets mentioned, which drops this
        // sentence but keeps the one about sticking.
        if (!mentioned)
            pline(msgc, "%s %s spinnerets around %s.",
                  magr == &youmonst ? "You move" : M_verbs(magr, "move"),
                  magr == &youmonst ? "your" : genders[pronoun_gender(magr)].his,
                  name_or_you(mdef));
        if (stuck)
            pline(msgc, "The web sticks %s to the %s.", name_or_you(mdef), surface(x, y));
    }
    // Getting here takes a victim already at the slowing ceiling and a square with no web on it,
    // so the attack changed nothing.
    if (!slower && !stuck && !(t && t->ttyp == WEB)) {
        const bool above = !hero && (is_pm(mdef, PM_LURKER_ABOVE) ||
                                     (mdef->data->mflags1 & FlCling));
        pline(msgc_combatimmune, "%s webbing does not adhere to the %s.",
              magr == &youmonst ? "Your" : s_suffix(Monnam(magr)),
              above ? ceiling(x, y) : surface(x, y));
    }
}

// Returns the damage left for the caller: twice dmg for a fiery monster, which is never encased (6
// becomes 12), and 0 in every other case.
int do_iceblock(monst *mdef, int dmg)
{
    if (fiery(mdef->data))
        return 2 * dmg;
    const bool seen = hero_sees(mdef);
    if ((mdef->data->mflags1 & FlWallwalk) && seen)
        pline(msgc_combatimmune, "A block of ice surrounds %s but cannot contain %s.",
              mon_nam(mdef), genders[pronoun_gender(mdef)].him);
    if (trap *t = t_at(level, mdef->mx, mdef->my); t && ice_on_trap(mdef, t, seen) >= 0)
        return 0;
    mdef->miceblk = 1;
    mdef->mtrapped = 1;
    if (seen)
        pline(msgc_monneutral, "%s is encased in a block of ice.", Monnam(mdef));
    newsym(mdef->mx, mdef->my);
    return 0;
}

monst *demonpet()
{
    pline(msgc_youdiscover, "Some hell-p has arrived!");
    const permonst *form = youmonst.data;
    int pm = u.umonnum;
    // A hero in demon form gets a demon of the same kind five times in six; otherwise ndemon picks
    // one for the place and alignment. A negative answer falls back to the hero's own form.
    if (!rn2(6) || !(form->mflags2 & FlDemon)) {
        pm = ndemon(&u.uz, u.ualign.type);
        if (pm < 0)
            pm = u.umonnum;
    }
    monst *demon = makemon(&mons[pm], level, u.ux, u.uy, 0x3800);
    // Creation can fail, in which case nothing is tamed and the caller receives null.
    if (demon)
        tamedog(demon, nullptr);
    return demon;
}

// Returns 1 when the hero saw the flash wake or blind the monster, and 0 otherwise, even if it
// took effect unseen.
int flash_hits_mon(monst *mtmp, obj *otmp)
{
    int result = 0;
    // Waking uses up the flash: a sleeper is neither blinded nor hurt by it.
    if (mtmp->msleeping) {
        mtmp->msleeping = 0;
        if (hero_sees(mtmp)) {
            pline(msgc_consequence, "The flash awakens %s.", mon_nam(mtmp));
            result = 1;
        }
        return result;
    }
    if (is_pm(mtmp, PM_YELLOW_LIGHT) || is_pm(mtmp, PM_BLACK_LIGHT) || resists_blnd(mtmp))
        return 0;
    xchar lx = u.ux, ly = u.uy;
    // A source lying on the floor shines from its own square; any other is taken to be at the
    // hero's position.
    if (otmp->where == OBJ_FLOOR) {
        lx = otmp->ox;
        ly = otmp->oy;
    }
    const int d2 = std::max(1, dist2(lx, ly, mtmp->mx, mtmp->my));
    if (hero_sees(mtmp)) {
        pline(msgc_combatgood, "%s is blinded by the flash!", Monnam(mtmp));
        result = 1;
    }
    if (is_pm(mtmp, PM_GREMLIN)) {
        // Only a wand of light can kill here. Any other source rolls below the gremlin's hit
        // points: with 3 left it does 0 to 2, and with 1 left it does 0.
        const int amt = otmp->otyp == WAN_LIGHT ? dice(otmp->spe + 1, 4)
                                                : rn2(std::max(1, std::min(int(mtmp->mhp), 4)));
        pline(msgc_combatgood, "%s %s!", Monnam(mtmp),
              amt > mtmp->mhp / 2 ? "wails in agony" : "cries out in pain");
        mtmp->mhp -= amt;
        if (mtmp->mhp <= 0) {
            if (flags.mon_moving)
                monkilled(nullptr, mtmp, nullptr, AdBlind);
            else
                killed(mtmp);
        } else if (cansee(mtmp->mx, mtmp->my) && !(msensem(&youmonst, mtmp) & ordinary_senses)) {
            map_invisible(mtmp->mx, mtmp->my);
        }
    }
    // The gremlin may have just died, so its record must not be angered, scared or blinded after
    // this point.
    if (monster_gone(mtmp))
        return result;
    if (!flags.mon_moving)
        setmangry(mtmp);
    if (d2 <= 8) {
        if (!mtmp->isshk && rn2(4))
            monflee(mtmp, rn2(4) ? rnd(100) : 0, false, true);
        mtmp->mcansee = 0;
        // Blindness shortens with squared distance: at 5 it lasts 1 to 11 and at 9 only 1 to 6. At
        // 2 or less the counter is 0 while mcansee is off, so no duration is stored.
        mtmp->mblinded = d2 <= 2 ? 0 : uint8_t(rnd(1 + 50 / d2));
    } else {
        mtmp->mcansee = 0;
        mtmp->mblinded = uint8_t(rnd(1 + 50 / d2));
    }
    return result;
}

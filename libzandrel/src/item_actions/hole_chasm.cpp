// The chasms of the "pits" attack: how many open and where, what they do to the hero, to
// monsters and to boulders, and the attacker's disappointment on ground that will not open.

#include "hole.h"

#include "combat_msg.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_tele.h"
#include "messages.h"
#include "mkobj.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "move.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"
#include "hole_internal.h"

namespace {

// Carries out an attack that opens chasms under a defender and around it. do_pit_attack draws how
// many, records both positions and puts the first chasm under the defender and the rest on random
// squares nearby. For each one, open_chasm settles the kind, makes the trap, drops in any boulder
// and then passes whoever stands there to pit_under_player or pit_under_monster. Ground that must
// not be opened, or a failed search for a square, ends the attack through no_pit_message, while
// chasms already opened stay.
constexpr int max_chasms = 10, max_refused_squares = 25, max_chasm_offset = 9;

// The squares are copied once at the start, so later chasms stay centred on the original spot even
// if the defender falls to another level. The hero's position comes from u, not from the monster
// record.
struct pit_attack {
    struct level *lev;
    monst *mdef, *magr;
    xchar dx, dy;  // the defender's square
    xchar ax, ay;  // the attacker's
    bool by_hero() const { return magr == &youmonst; }
};

// Clinging creatures are spared just like flying ones.
bool unaffected_by_chasm(const permonst *pm) { return pm->mflags1 & (FlFly | FlCling); }

// "" at nobody, " below you" at the hero, " below <monster>" at a monster.
const char *below_whom(int x, int y, const monst *mon, bool name_monster)
{
    if (x == u.ux && y == u.uy)
        return " below you";
    if (mon && name_monster)
        return msgcat(" below ", mon_nam(mon));
    return "";
}

// A random square near the defender, drawn as offsets growing by halves.
int chasm_offset()
{
    int k = 1;
    // Each further step needs another 0 from the draw. Draws of 0, 0, 1 leave k at 3 and an offset
    // of 2; the sign is a separate draw. Offset 0 comes up half the time and 9 is the largest.
    while (k - 1 < max_chasm_offset && !rn2_on_rng(2, rng_main))
        k++;
    return rn2_on_rng(2, rng_main) ? -(k - 1) : k - 1;
}

bool chasm_ground(int typ)
{
    return typ == DOOR || typ == CORR || typ == ROOM || typ == SCORR || typ == GRAVE || typ == ICE;
}

bool pick_chasm_square(const pit_attack &a, int &x, int &y)
{
    // The limit on tries keeps the search from running forever where hardly any ground can open. x
    // and y are written only on success.
    for (int refused = 0; refused < max_refused_squares; refused++) {
        const int cx = a.dx + chasm_offset();
        const int cy = a.dy + chasm_offset();
        // The map bounds are checked first because the terrain lookup at the end of the condition
        // indexes the array with these values. The squares of both fighters are refused, so extra
        // chasms open beside them.
        if (isok_position(cx, cy) && !(cx == a.ax && cy == a.ay) && !(cx == a.dx && cy == a.dy) &&
            !(a.by_hero() && cx == u.ux && cy == u.uy) &&
            chasm_ground(a.lev->locations[cx][cy].typ)) {
            x = cx, y = cy;
            return true;
        }
    }
    return false;
}

// The kind of a new chasm, or 0 when none opens; false when the whole attack must end.
bool choose_chasm(const pit_attack &a, int x, int y, monst *mon, int &typ, bool &widened)
{
    trap *t = t_at(a.lev, x, y);
    typ = 0;
    widened = false;
    // A pit struck again always deepens into a hole.
    if (t && (t->ttyp == PIT || t->ttyp == SPIKED_PIT)) {
        typ = HOLE;
        widened = true;
        return true;
    }
    // The only case that returns false: these two must not be replaced by a chasm.
    if (t && (t->ttyp == MAGIC_PORTAL || t->ttyp == VIBRATING_SQUARE))
        return false;
    if (t && t->ttyp == HOLE) {
        // An existing hole widens one time in six. Otherwise typ stays 0 and the hole is left
        // alone, with a message if the square is in view.
        if (rn2_on_rng(6, rng_main) == 3) {
            typ = HOLE;
            widened = true;
        } else if (cansee(x, y)) {
            const bool at_hero = x == u.ux && y == u.uy;
            pline(a.by_hero() ? msgc_consequence : at_hero ? msgc_nonmonbad : msgc_nonmongood,
                  "The chasm%s seems to grow larger.", below_whom(x, y, mon, true));
        }
        return true;
    }
    const int r = rn2_on_rng(6, rng_main);
    // Of six equal draws, two give a spiked pit, one a hole and three a plain pit.
    typ = r == 1 || r == 2 ? SPIKED_PIT : r == 3 ? HOLE : PIT;
    // The new chasm replaces the bear trap, so the trap is left as an object and a monster held in
    // it is let go.
    if (t && t->ttyp == BEAR_TRAP) {
        mksobj_at(BEARTRAP, a.lev, x, y, true, false, rng_main);
        if (mon)
            mon->mtrapped = 0;
    }
    return true;
}

void boulder_into_chasm(int x, int y, monst *mon)
{
    obj *boulder = sobj_at(BOULDER, level, x, y);
    if (!boulder)
        return;
    if (cansee(x, y))
        pline(msgc_nonmongood, "KADOOM! The boulder falls into a chasm%s!",
              below_whom(x, y, mon, false));
    // The boulder lands on the chasm the monster would be caught in, so the monster is no longer
    // held.
    if (mon)
        mon->mtrapped = 0;
    // The boulder is taken off the floor before flooreffects gets it. Only when that call returns
    // false does it still exist as a loose object and go back on the square.
    obj_extract_self(boulder);
    if (!flooreffects(boulder, x, y, "fall"))
        place_object(boulder, level, x, y);
}

// One chasm at (x, y); false when the ground there ends the attack.
bool open_chasm(const pit_attack &a, int x, int y)
{
    monst *mon = a.lev->monsters[x][y];
    // A buried monster lies below the surface and is treated as absent, so it is neither woken nor
    // dropped.
    if (mon && mon->mburied)
        mon = nullptr;
    if (mon)
        mon->msleeping = 0;
    int typ;
    bool widened;
    if (!choose_chasm(a, x, y, mon, typ, widened))
        return false;
    if (!typ)
        return true;
    if (trap *t = maketrap(a.lev, x, y, typ, rng_main)) {
        if (cansee(x, y))
            seetrap(t);
        t->madeby_u = a.by_hero();
    }
    boulder_into_chasm(x, y, mon);
    // The trap is looked up again because the boulder may have changed it or removed it, or
    // maketrap may have made none. The monster is checked for death for the same reason.
    if (trap *t = t_at(a.lev, x, y)) {
        if (mon && !mon->deadmonster)
            pit_under_monster(mon, t->ttyp, a.by_hero());
        else if (x == u.ux && y == u.uy && !u.utrap)
            pit_under_player(t->ttyp);
        else if (cansee(x, y))
            pline(msgc_nonmongood, "A chasm %s in the %s.", widened ? "widens" : "opens",
                  surface(x, y));
    }
    newsym(x, y);
    return true;
}

// Kills by the hero go through xkilled and others through mondead. The message comes first, while
// the monster can still be named.
void destroyed_in_chasm(monst *mtmp, bool blameplayer, bool seen)
{
    if (blameplayer) {
        const msg_channel msgc = combat_msgc(&youmonst, mtmp, cr_kill);
        if (!seen)
            pline(msgc, "It is destroyed!");
        else
            pline(msgc, "You destroy %s!",
                  mtmp->mtame ? msgcat("poor ", mon_nam(mtmp)) : mon_nam(mtmp));
        xkilled(mtmp, 0);
        return;
    }
    const msg_channel msgc = mtmp->mtame ? msgc_petfatal : msgc_monneutral;
    if (!seen)
        pline(msgc, "It is destroyed!");
    else
        pline(msgc, "%s is destroyed", Monnam(mtmp));
    mondead(mtmp);
}

}  // namespace

void no_pit_message(monst *magr, monst *mdef)
{
    const bool at_hero = mdef == &youmonst;
    if (magr == &youmonst) {
        const int x = at_hero ? u.ux : mdef->mx, y = at_hero ? u.uy : mdef->my;
        pline(msgc_yafm, "The %s near %s is inhospitable, the epitome of hardness.", surface(x, y),
              at_hero ? "you" : mon_nam(mdef));
        return;
    }
    const int tx = at_hero ? u.ux : mdef->mx, ty = at_hero ? u.uy : mdef->my;
    const char *verb;
    // A sighted attacker with a clear line looks at its target. Failing that, a mindless one
    // capitulates, and any other can only think about it.
    if (magr->mcansee && clear_path(magr->mx, magr->my, tx, ty, nullptr))
        verb = "looks piteously at";
    else if (magr->data->mflags1 & FlMindless)
        verb = "capitulates to";
    else
        verb = "thinks piteously about";
    pline(at_hero ? msgc_playerimmune : msgc_monneutral, "%s %s %s.", Monnam(magr), verb,
          at_hero ? "you" : mon_nam(mdef));
}

void pit_under_player(int typ)
{
    if (hero_has(LEVITATION) || hero_has(FLYING) || unaffected_by_chasm(youmonst.data)) {
        pline(msgc_noconsequence, "A chasm opens up under you!");
        pline_implied(msgc_noconsequence, "You don't fall in!");
        return;
    }
    pline(msgc_nonmonbad, "You fall into a chasm!");
    // Falling through a hole skips the trapping, the damage and the touch check below, which apply
    // to pits alone.
    if (typ == HOLE) {
        fall_through(true);
        return;
    }
    // Holds the hero for 2 to 7 and costs 1 to 6 hit points. Vision is recalculated because the
    // view from inside a pit is different.
    u.utrap = rn2_on_rng(6, rng_main) + 2;
    u.utraptype = UTT_PIT;
    turnstate.vision_full_recalc = true;
    losehp(rn2_on_rng(6, rng_main) + 1, "fell into a chasm");
    selftouch("Falling, you", "falling into a chasm while wielding");
}

void pit_under_monster(monst *mtmp, int typ, bool blameplayer)
{
    // Lets a caller pass the hero's own monster record; it is sent on before any monster field is
    // touched.
    if (mtmp == &youmonst) {
        pit_under_player(typ);
        return;
    }
    const msg_channel msgc = blameplayer ? combat_msgc(&youmonst, mtmp, cr_hit) : msgc_monneutral;
    if (unaffected_by_chasm(mtmp->data))
        return;
    mtmp->mtrapped = 1;
    // Perception is fixed before the fall, so later messages still match what the hero noticed
    // when the monster dropped.
    const bool seen = (msensem(&youmonst, mtmp) & seen_senses) != 0;
    if (seen)
        pline(msgc, "%s falls into a chasm!", Monnam(mtmp));
    else if (mtmp->data->mflags1 & FlHumanoid)
        You_hear(msgc_levelsound, "a scream!");
    if (typ == HOLE) {
        // Needs the trap to be on the monster's square already, which open_chasm ensures by making
        // it first.
        mlevel_tele_trap(mtmp, t_at(level, mtmp->mx, mtmp->my), true, seen);
        return;
    }
    mselftouch(mtmp, "Falling, ", blameplayer);
    // The touch check can kill the monster, for instance when it falls while wielding something
    // that petrifies, so its hit points must not be used afterwards.
    if (monster_gone(mtmp))
        return;
    mtmp->mhp -= rn2_on_rng(6, rng_main) + 1;
    if (mtmp->mhp <= 0)
        destroyed_in_chasm(mtmp, blameplayer, seen);
}

void do_pit_attack(struct level *lev, monst *mdef, monst *magr)
{
    int chasms = 1;
    // One chasm half the time, two a quarter of the time, three an eighth, and never more than
    // ten.
    while (chasms < max_chasms && !rn2_on_rng(2, rng_main))
        chasms++;
    if (!can_dig_down(lev)) {
        no_pit_message(magr, mdef);
        return;
    }
    const bool def_hero = mdef == &youmonst, att_hero = magr == &youmonst;
    const pit_attack a{lev,
                       mdef,
                       magr,
                       def_hero ? u.ux : mdef->mx,
                       def_hero ? u.uy : mdef->my,
                       att_hero ? u.ux : magr->mx,
                       att_hero ? u.uy : magr->my};
    for (int i = 0; i < chasms; i++) {
        int x = a.dx, y = a.dy;
        // The first chasm skips the search and its terrain test and always goes under the
        // defender.
        if (i && !pick_chasm_square(a, x, y)) {
            no_pit_message(magr, mdef);
            return;
        }
        if (!open_chasm(a, x, y)) {
            no_pit_message(magr, mdef);
            return;
        }
    }
}

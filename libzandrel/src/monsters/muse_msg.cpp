// What every monster item use shares: the messages of zapping, reading and drinking, the
// checks before a use (a ghost or djinni in the bottle, a wand exploding in unskilled hands)
// and the small questions the choosing code asks of a species.

#include "mon.h"
#include "muse.h"

#include "combat_msg.h"
#include "dig.h"
#include "display.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "explode.h"
#include "gamestate.h"
#include "hole.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "muse_internal.h"
#include "o_init.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion_internal.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "trap.h"
#include "turnloop.h"
#include "vision.h"
#include "worm.h"
#include "zap.h"

#include <cstring>

namespace {

constexpr int bottle_creature_limit = 120;

// The odds fall as count grows: 1 in 13 at 0, 1 in 33 at 10, and none from 120 on. The limit is
// tested first, so no random number is drawn once it is reached.
bool bottle_holds_creature(int32_t count)
{
    return count < bottle_creature_limit && rn2(2 * count + 13) == 0;
}

const char *hallucinated_name()
{
    const int idx = rndmonidx();
    const char *name = monnam_for_index(idx);
    if (monnam_is_pname(idx))
        return name;
    // The index is compared with num_real_monnam first because the names beyond it have no entry
    // in mons, and reading one would run past the table.
    if (idx < num_real_monnam && (mons[idx].geno & G_UNIQ))
        return the(name);
    return an(name);
}

// cc is the square bottle_creature found. makemon may still refuse the ghost; the potion is
// already used up by then, so the bottle is simply called empty.
void ghost_comes_out(monst *mon, bool vis, const coord &cc)
{
    if (!makemon(&mons[PM_GHOST], level, cc.x, cc.y, 0)) {
        if (vis && hero_has(SEE_INVIS))
            pline(msgc_noconsequence, "The potion turns out to be empty.");
        return;
    }
    if (!vis || !hero_has(SEE_INVIS))
        return;
    if (hero_has(HALLUC))
        pline(msgc_monneutral, "As %s opens the bottle, %s emerges!", mon_nam(mon),
              hallucinated_name());
    else
        pline(msgc_monneutral, "As %s opens the bottle, an enormous ghost emerges!", mon_nam(mon));
    pline_implied(combat_msgc(nullptr, mon, cr_hit),
                  "%s is frightened to death, and unable to move.", Monnam(mon));
    mon->mcanmove = 0;
    mon->mfrozen = 3;
}

// The djinni is made first and its mood is rolled afterwards: half the time it stays and is made
// peaceful, otherwise mongone removes it again. bottle_creature reports 2 either way.
void djinni_comes_out(bool vis, const coord &cc)
{
    monst *djinni = makemon(&mons[PM_DJINNI], level, cc.x, cc.y, 0);
    if (!djinni) {
        if (vis)
            pline(msgc_noconsequence, "The potion turns out to be empty.");
        return;
    }
    if (vis) {
        pline(msgc_monneutral, "In a cloud of smoke, %s emerges!", a_monnam(djinni));
        if (canhear())
            pline(msgc_npcvoice, "%s speaks.", Monnam(djinni));
    } else if (canhear()) {
        pline(msgc_npcvoice, "%s speaks.", "Something");
    }
    if (rn2(2)) {
        verbalize(msgc_monneutral, "You freed me!");
        msethostility(djinni, false, true);
    } else {
        verbalize(msgc_monneutral, "It is about time.");
        // Told before mongone, while the djinni can still be named.
        if (vis)
            pline(msgc_monneutral, "%s vanishes.", Monnam(djinni));
        mongone(djinni);
    }
}

// A creature in the bottle: 2 when it came out (the potion is gone), 0 when there is no
// room for it, -1 when the bottle holds none.
int bottle_creature(monst *mon, obj *potion, bool vis)
{
    // The appearance decides, not the kind, so whichever potion looks milky or smoky in this game
    // may hold a creature. The two looks exclude each other, so at most one roll is made.
    const char *look = appearance_of(potion->otyp);
    const bool ghost = !strcmp(look, "milky") && bottle_holds_creature(flags.ghost_count);
    const bool djinni =
        !ghost && !strcmp(look, "smoky") && bottle_holds_creature(flags.djinni_count);
    if (!ghost && !djinni)
        return -1;
    coord cc;
    // The square is looked for before anything is drunk: with no room the potion stays in the
    // pack, and precheck lets the monster use it in the ordinary way.
    if (!enexto(&cc, level, mon->mx, mon->my, &mons[ghost ? PM_GHOST : PM_DJINNI]))
        return 0;
    // The message names the potion, so it has to come before m_useup takes it away.
    mquaffmsg(mon, potion);
    m_useup(mon, potion);
    if (ghost)
        ghost_comes_out(mon, vis, cc);
    else
        djinni_comes_out(vis, cc);
    return 2;
}

// type and kind go to explode as they stand, while per_charge is multiplied by the charges left:
// fire with 5 charges gives 5 * 8 = 40, lightning 5 * 16 = 80.
struct explosion_row {
    int otyp, type, per_charge, kind;
};
// clang-format off
//                                         wand               type per   kind
constexpr explosion_row elemental_explosions[] = {
    {WAN_MAGIC_MISSILE, 0, 4,  expl_magical},
    {WAN_FIRE,          1, 8,  expl_fiery},
    {WAN_COLD,          2, 8,  expl_frosty},
    {WAN_DEATH,         4, 16, expl_magical},
    {WAN_LIGHTNING,     5, 16, expl_magical},
};
// clang-format on

// The nine squares of the direction tables, the centre last.
constexpr schar around_x[] = {-1, -1, 0, 1, 1, 1, 0, -1, 0};
// Read in step with around_x: index 1 is (-1, -1), index 8 is (0, 0). With the centre last, the
// zapping monster's own square is dealt with after its neighbours.
constexpr schar around_y[] = {0, -1, -1, -1, 0, 1, 1, 1, 0};

// Digging only digs: where the ground refuses, no one standing there is touched by it.
void dig_here(monst *mon, obj *wand, int x, int y)
{
    if (!dig_check(mon, msgc_noconsequence, x, y))
        return;
    const schar typ = level->locations[x][y].typ;
    if ((is_wall_terrain(typ) || typ == DOOR) && inside_shop(level, xchar(x), xchar(y)))
        add_damage(xchar(x), xchar(y), 0);
    // A hole needs a roll above 2, so fewer than 4 charges give a pit; 4 charges give a hole 1
    // time in 4, 8 charges 5 times in 8. The charges are tested first because rn2 needs a positive
    // range.
    const bool hole = wand->spe > 0 && rn2(wand->spe) > 2 && can_dig_down(level);
    digactualhole(x, y, mon, hole ? HOLE : PIT);
}

// The other wands work on whoever stands on the square, and some on the objects there.
void wand_bursts_on(monst *mon, obj *wand, int x, int y)
{
    const int otyp = wand->otyp;
    const bool hits_objects = otyp == WAN_STRIKING || otyp == WAN_UNDEAD_TURNING ||
                              otyp == WAN_POLYMORPH || otyp == WAN_CANCELLATION ||
                              otyp == WAN_TELEPORTATION;
    if (x == u.ux && y == u.uy) {
        // The objects under the hero are handled before the hero is zapped, since this wand may
        // carry the hero elsewhere.
        if (otyp == WAN_TELEPORTATION)
            bhitpile(wand, bhito, x, y);
        if (const int dmg = zapyourself(wand, false))
            losehp(dmg, killer_msg(DIED, "a wand's explosion"));
    } else if (monst *victim = level->monsters[x][y]) {
        // On the centre square the victim is the zapping monster itself, if it still stands there.
        bhitm(mon, victim, wand);
    }
    if (hits_objects)
        bhitpile(wand, bhito, x, y);
}

// Five kinds of wand burst as one elemental explosion; the others give a magical one and then
// their own effect on the nine squares. Returns 1 when the monster is gone and 2 when it lives.
// The wand is destroyed in both cases, so the caller must not touch it afterwards.
int wand_explodes(monst *mon, obj *wand, musable &m, bool vis)
{
    if (canhear()) {
        if (vis)
            pline(combat_msgc(nullptr, mon, cr_hit), "%s zaps %s, which suddenly explodes!",
                  Monnam(mon), an(xname(wand)));
        else
            You_hear(msgc_levelsound, "a zap and an explosion in the distance.");
    }
    // Out of the pack first: a monster killed by the blast drops what it carries.
    obj_extract_self(wand);
    wand->ox = mon->mx;
    wand->oy = mon->my;
    bool elemental = false;
    for (const explosion_row &row : elemental_explosions) {
        if (row.otyp == wand->otyp) {
            explode(mon->mx, mon->my, row.type, wand->spe * row.per_charge, OCLASS_WAND, row.kind,
                    nullptr, 0);
            elemental = true;
        }
    }
    if (!elemental) {
        // The damage is rolled evenly from 1 to 8 per charge, so 5 charges give 1 to 40. For
        // striking the upper end is itself rolled, as 6d6 with 5 charges. If dmg is 0, rn2 has no
        // range to draw from and the blast does 1 point.
        int dmg = wand->spe * 8;
        if (wand->otyp == WAN_STRIKING) {
            if (hero_sees(mon))
                pline(mon->mtame ? msgc_petcombatbad : msgc_monneutral,
                      "A wall of force smashes down around %s!", mon_nam(mon));
            dmg = dice(wand->spe + 1, 6);
        }
        explode(mon->mx, mon->my, 0, dmg > 0 ? rn2(dmg) + 1 : 1, OCLASS_WAND, expl_magical, nullptr,
                0);
        const int cx = mon->mx, cy = mon->my;
        for (size_t i = 0; i < std::size(around_x); i++) {
            const int x = cx + around_x[i], y = cy + around_y[i];
            if (!isok_position(x, y))
                continue;
            // Digging and creating do not strike whoever stands on the square. Creating makes one
            // random creature for each square that lies on the map, at most nine, and calls them
            // all at the centre.
            if (wand->otyp == WAN_DIGGING)
                dig_here(mon, wand, x, y);
            else if (wand->otyp == WAN_CREATE_MONSTER)
                makemon(nullptr, level, cx, cy, MKMON_CREATE_EFFECT | MKMON_RNG_ALL_LEVEL);
            else
                wand_bursts_on(mon, wand, x, y);
        }
    }
    // No monster zaps a wand of light, so no light comes of this: litroom lights only the
    // hero's surroundings, and refuses a monster's light.
    dealloc_obj(wand);
    // The choice still points at the wand just freed, so it is wiped before the caller can follow
    // it.
    m = musable{};
    return monster_gone(mon) ? 1 : 2;
}

}  // namespace

bool hero_believed_near(const monst *mon, int maxdist)
{
    // Distances are squared: a maxdist of 2 means a neighbouring square, diagonals included. A
    // believed position off the map gives false whatever the limit.
    return isok_position(mon->mux, mon->muy) &&
           dist2(mon->mx, mon->my, mon->mux, mon->muy) <= maxdist;
}

bool gets_no_muse_items(const permonst *ptr)
{
    return animal_or_mindless(ptr) || attacktype(ptr, AtExplode) || ptr == &mons[PM_GHOST] ||
           ptr == &mons[PM_SHADE] || ptr->mlet == McKop;
}

bool can_blow_horn(const permonst *ptr)
{
    return !((ptr->mflags1 & FlBreathless) || ptr->msound == MsSilent || ptr->msound == MsBones);
}

bool boulder_blocks(const monst *mon, int x, int y)
{
    const permonst *ptr = mon->data;
    if (ptr->msize == MzTiny || (ptr->mflags1 & FlWallwalk) || (ptr->mflags2 & FlRockThrow))
        return false;
    return sobj_at(BOULDER, level, x, y) != nullptr;
}

// The less health is left, the longer the flight: 3 at full health, 18 at half, and 10 of 40 hit
// points give 33 - 7 = 26, as the division drops the fraction. The max guards against dividing by
// zero. A monster already fleeing is left as it is, so repeated calls do not lengthen the flight.
void muse_flee(monst *mon)
{
    if (mon->mflee || mon->iswiz || mon->data == &mons[PM_WIZARD_OF_ZADUZI])
        return;
    monflee(mon, 33 + (-30 * mon->mhp) / std::max<int32_t>(1, mon->mhpmax), false, false);
}

msg_channel neutral_channel(const monst *mon)
{
    return mon->mtame ? msgc_petneutral : msgc_monneutral;
}

void seen_use(const monst *mon, int otyp)
{
    if (hero_sees(mon))
        discover_object(otyp, true, true, false);
}

// The old square is emptied before it is redrawn, or the monster would still show there, and a
// worm's tail follows once the head is in place. Nothing here tests that the new square is free;
// that is up to the caller.
void step_onto(monst *mon, int x, int y)
{
    level->monsters[mon->mx][mon->my] = nullptr;
    newsym(mon->mx, mon->my);
    place_monster(mon, x, y);
    if (mon->wormno)
        worm_move(mon);
    newsym(x, y);
}

int unknown_use(const monst *mon, int use)
{
    impossible("%s wanted to perform action %d?", Monnam(mon), use);
    return 0;
}

void mzapmsg(monst *mon, obj *wand, bool self)
{
    if (!hero_sees(mon)) {
        // The distance is squared: 169 is 13 * 13, so a zap up to 13 squares away in a straight
        // line counts as nearby.
        You_hear(msgc_levelsound, "a %s zap.",
                 dist2(u.ux, u.uy, mon->mx, mon->my) > 169 ? "distant" : "nearby");
    } else if (self) {
        pline(combat_msgc(mon, nullptr, cr_hit), "%s zaps %sself with %s!", Monnam(mon),
              genders[pronoun_gender(mon)].him, doname(wand));
    } else {
        pline(combat_msgc(mon, nullptr, cr_hit), "%s zaps %s!", Monnam(mon), an(xname(wand)));
        action_interrupted();
    }
}

void mreadmsg(monst *mon, obj *scroll)
{
    const bool vis = hero_sees(mon);
    if (!vis && !canhear())
        return;
    // Set even when the reading is only heard, because the message then names the scroll as well.
    scroll->dknown = 1;
    if (vis) {
        pline(combat_msgc(mon, nullptr, cr_hit), "%s reads %s!", Monnam(mon),
              singular(scroll, full_name));
    } else {
        // Hearing it read tells nothing of the scroll's curse, even to a priest.
        You_hear(combat_msgc(mon, nullptr, cr_hit), "%s reading %s.",
                 x_monnam(mon, MNAM_ART_A, nullptr,
                          MNAM_NO_SOMETHING | MNAM_NO_INVISIBLE | MNAM_NO_SADDLE, false),
                 an(singular(scroll, xname)));
    }
    if (mon->mconf)
        pline(msgc_substitute, "Being confused, %s mispronounces the magic words...",
              vis ? mon_nam(mon) : genders[pronoun_gender(mon)].he);
}

void mquaffmsg(monst *mon, obj *potion)
{
    if (hero_sees(mon)) {
        potion->dknown = 1;
        pline(combat_msgc(mon, nullptr, cr_hit), "%s drinks %s!", Monnam(mon),
              singular(potion, full_name));
    } else {
        You_hear(msgc_levelsound, "a chugging sound.");
    }
}

// Called before an item is used. 0 means go ahead, 1 that the monster is gone, 2 that its action
// is spent. On 1 or 2 the item may no longer exist, so the caller must return at once.
int precheck(monst *mon, obj *otmp, musable &m)
{
    if (!otmp)
        return 0;
    const bool vis = cansee(mon->mx, mon->my);
    if (otmp->oclass == OCLASS_POTION) {
        const int r = bottle_creature(mon, otmp, vis);
        // A bottle without a creature (-1) and one whose creature has no room (0) both become 0,
        // and the potion is used as usual.
        return r < 0 ? 0 : r;
    }
    if (otmp->oclass == OCLASS_WAND && getwandlevel(mon, otmp) == 0)
        return wand_explodes(mon, otmp, m, vis);
    return 0;
}

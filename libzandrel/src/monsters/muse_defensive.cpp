// A monster in trouble escapes or heals: stairs, ladders, trap doors and teleport traps,
// teleportation and digging, healing potions, summoned help, a bugle, a unicorn horn and a
// lizard corpse; and which of these a new monster is given.

#include "muse.h"

#include "apply_trap.h"
#include "combat_msg.h"
#include "display.h"
#include "do_name.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "level.h"
#include "level_tele.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove.h"
#include "monst_types.h"
#include "mthrowu.h"
#include "muse_internal.h"
#include "music.h"
#include "o_init.h"
#include "obj_types.h"
#include "objnam.h"
#include "permonst.h"
#include "rng.h"
#include "shk.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "worm.h"
#include "zap.h"

#include <algorithm>

namespace {

// Lets a monster in trouble pick one way out and then carry it out. find_defensive fills a musable
// with a use and, where one is needed, an item or a trap square; use_defensive dispatches on that
// use and reports 0 or 2, or the result of precheck. Ailments are looked at first, then low hit
// points, and for these the terrain and a bugle come before the rest of the inventory. A failed
// teleport is remembered in the monster's mtrapseen, which later choices consult. The constant is
// that memory's bit, trap types being numbered from 1.
constexpr uint32_t teleport_trap_seen = 1u << (TELEPORTATION_TRAP - 1);

bool held_by_hero(const monst *mon) { return u.ustuck == mon; }

bool immobile(const monst *mon) { return mon->data->mmove == 0; }

bool knows_no_teleport(const monst *mon)
{
    // The bit alone proves nothing, as it stands for the trap type and not for a level. It counts
    // only together with the level's own noteleport flag, so a monster without it may still waste
    // one attempt here.
    return level->flags.noteleport && (mon->mtrapseen & teleport_trap_seen);
}

bool is_corpse_of(const obj *otmp, int pm) { return otmp->otyp == CORPSE && otmp->corpsenm == pm; }

obj *best_healing(const monst *mon, monuse *use)
{
    // Strongest first, so the first potion found is the best one carried. use is written only on
    // success, which leaves the caller's choice alone when there is none.
    for (auto [otyp, kind] : {std::pair{POT_FULL_HEALING, MUSE_POT_FULL_HEALING},
                              std::pair{POT_EXTRA_HEALING, MUSE_POT_EXTRA_HEALING},
                              std::pair{POT_HEALING, MUSE_POT_HEALING}}) {
        if (obj *potion = m_carrying(mon, otyp)) {
            *use = kind;
            return potion;
        }
    }
    return nullptr;
}

bool choose_healing(monst *mon, musable &m)
{
    // On failure the item is overwritten with null while has_defense keeps its value, so call this
    // when nothing else has been chosen yet.
    m.defensive = best_healing(mon, &m.has_defense);
    return m.defensive != nullptr;
}

// Blindness, confusion and stunning come first.
bool cures_ailment(monst *mon, musable &m)
{
    const permonst *ptr = mon->data;
    if (!mon->mcansee || mon->mconf || mon->mstun) {
        // A unicorn uses its own horn, so m.defensive stays null and unicorn_horn later tells the
        // two cases apart by that.
        if (ptr->mlet == McUnicorn && (ptr->mflags2 & FlJewels)) {
            m.has_defense = MUSE_UNICORN_HORN;
            return true;
        }
        if (has_hands(ptr)) {
            for (obj *o = mon->minvent; o; o = o->nobj) {
                if (o->otyp == UNICORN_HORN && !o->cursed) {
                    m.defensive = o;
                    m.has_defense = MUSE_UNICORN_HORN;
                    return true;
                }
            }
        }
    }
    // A lizard corpse is taken for confusion alone, and having hands is not asked for.
    if (mon->mconf) {
        for (obj *o = mon->minvent; o; o = o->nobj) {
            if (is_corpse_of(o, PM_LIZARD)) {
                m.defensive = o;
                m.has_defense = MUSE_LIZARD_CORPSE;
                return true;
            }
        }
    }
    // Potions are a last resort against blindness, not against confusion or stunning. Pestilence
    // is left out here; look_in_inventory gives it potions of sickness instead.
    return !mon->mcansee && has_hands(ptr) && ptr != &mons[PM_PESTILENCE] && choose_healing(mon, m);
}

bool badly_hurt(const monst *mon)
{
    // The limit is a fifth, a quarter or a third of the maximum as the hero gains levels. With a
    // maximum of 60 and a hero of level 5, 11 hit points count as badly hurt (55 < 60) but 12 do
    // not. Nine or fewer always count, unless the monster is at its maximum.
    const int f = u.ulevel < 10 ? 5 : u.ulevel < 14 ? 4 : 3;
    return mon->mhp < mon->mhpmax && (mon->mhp <= 9 || mon->mhp * f < mon->mhpmax);
}

void look_for_escape_trap(monst *mon, musable &m)
{
    const int x = mon->mx, y = mon->my;
    // Scans the monster's own square and its eight neighbours. A hole or trap door beats a
    // teleport trap wherever each one lies, and among equals the last one scanned wins.
    for (int xx = x - 1; xx <= x + 1; xx++) {
        for (int yy = y - 1; yy <= y + 1; yy++) {
            if (!isok_position(xx, yy) || (xx == u.ux && yy == u.uy))
                continue;
            // Grid bugs cannot move diagonally, so a trap on a corner square is out of their
            // reach.
            if (mon->data == &mons[PM_GRID_BUG] && xx != x && yy != y)
                continue;
            if (level->monsters[xx][yy] && level->monsters[xx][yy] != mon)
                continue;
            const trap *t = t_at(level, xx, yy);
            if (!t || boulder_blocks(mon, xx, yy) || onscary(xx, yy, mon))
                continue;
            // A hole that this monster cannot use fails the next test too and ends in the
            // continue, so trapx and trapy change only along with the choice.
            if ((t->ttyp == HOLE || t->ttyp == TRAPDOOR) && !floats(mon) && !keeps_post(mon) &&
                can_fall_thru(level)) {
                m.has_defense = MUSE_TRAPDOOR;
            } else if (t->ttyp == TELEPORTATION_TRAP && m.has_defense != MUSE_TRAPDOOR) {
                m.has_defense = MUSE_TELEPORT_TRAP;
            } else {
                continue;
            }
            m.trapx = xchar(xx);
            m.trapy = xchar(yy);
        }
    }
}

// Stairs, ladders and traps at hand.
void look_at_terrain(monst *mon, musable &m)
{
    const int x = mon->mx, y = mon->my;
    const schar typ = level->locations[x][y].typ;
    // A monster stuck to the hero or unable to move cannot take stairs, ladders or a neighbouring
    // trap.
    const bool mobile = !held_by_hero(mon) && !immobile(mon);
    if (typ == STAIRS && mobile) {
        // Floating monsters cannot go down by stairs or ladder but may go up. The up stairs of
        // ledger level 1 are not chosen, as they lead out of the dungeon.
        if (x == level->dnstair.sx && y == level->dnstair.sy && !floats(mon))
            m.has_defense = MUSE_DOWNSTAIRS;
        if (x == level->upstair.sx && y == level->upstair.sy && ledger_no(&u.uz) != 1)
            m.has_defense = MUSE_UPSTAIRS;
    } else if (typ == LADDER && mobile) {
        if (x == level->upladder.sx && y == level->upladder.sy)
            m.has_defense = MUSE_UP_LADDER;
        if (x == level->dnladder.sx && y == level->dnladder.sy && !floats(mon))
            m.has_defense = MUSE_DN_LADDER;
    } else if (x == level->sstairs.sx && y == level->sstairs.sy) {
        m.has_defense = MUSE_SSTAIRS;
    } else if (mobile) {
        look_for_escape_trap(mon, m);
    }
}

bool calls_mercenaries(monst *mon, musable &m)
{
    if (!(mon->data->mflags2 & FlMerc))
        return false;
    obj *bugle = m_carrying(mon, BUGLE);
    if (!bugle)
        return false;
    // Looks through the 7 by 7 square around the monster for a mercenary who is asleep or cannot
    // move, since the call is pointless when all are up. Guards do not count. A match replaces any
    // choice made from the terrain, and without one that choice stays.
    for (int x = mon->mx - 3; x <= mon->mx + 3; x++) {
        for (int y = mon->my - 3; y <= mon->my + 3; y++) {
            if (!isok_position(x, y))
                continue;
            const monst *other = level->monsters[x][y];
            if (other && (other->data->mflags2 & FlMerc) && other->data != &mons[PM_GUARD] &&
                (other->msleeping || !other->mcanmove)) {
                m.defensive = bugle;
                m.has_defense = MUSE_BUGLE;
                return true;
            }
        }
    }
    return false;
}

bool may_dig_escape(const monst *mon, const trap *t)
{
    const int x = mon->mx, y = mon->my;
    const rm &here = level->locations[x][y];
    // The square must hold no trap that a hole could not replace (the caller passes null for the
    // replaceable ones), and the level must have a floor that can be opened with somewhere below
    // to fall to.
    return !held_by_hero(mon) && !t && !keeps_post(mon) && !floats(mon) &&
           !dlev_in_sokoban(&u.uz) && !(here.flags & wall_nondiggable) && !Is_botlevel(&u.uz) &&
           !In_endgame(&u.uz) && !is_ice(level, x, y) && !is_pool(level, x, y) &&
           !is_lava(level, x, y) && !(mon->data == &mons[PM_VLAD_THE_IMPALER] && In_V_tower(&u.uz));
}

// The inventory, in order; an item found replaces the choice only where the order says.
void look_in_inventory(monst *mon, musable &m, const monst *target)
{
    const trap *t = t_at(level, mon->mx, mon->my);
    // Pits, webs and bear traps do not stand in the way of digging a hole, so they count as no
    // trap at all.
    if (t && (t->ttyp == BEAR_TRAP || t->ttyp == PIT || t->ttyp == SPIKED_PIT || t->ttyp == WEB))
        t = nullptr;
    const bool pestilence = mon->data == &mons[PM_PESTILENCE];
    auto choose = [&](obj *o, monuse use) {
        m.defensive = o;
        m.has_defense = use;
    };
    // The uses are ranked from digging down to the scroll of create monster, and each check below
    // skips the rest of the ranking once something at least that good is held. A later item can
    // therefore only improve the choice. With a healing potion, a create monster scroll and a
    // charged wand of digging in that order, the potion is taken first, the scroll cannot replace
    // it, and the wand does if the loop gets that far.
    for (obj *o = mon->minvent; o; o = o->nobj) {
        // Once something is chosen, each further item has one chance in three of ending the
        // search, so a monster may miss its best item. In the example above the wand is reached 4
        // times in 9.
        if (m.has_defense && rn2(3) == 0)
            break;
        if (m.has_defense == MUSE_WAN_DIGGING)
            break;
        const bool charged = o->oclass == OCLASS_WAND && o->spe > 0;
        if (o->otyp == WAN_DIGGING && charged && may_dig_escape(mon, t))
            choose(o, MUSE_WAN_DIGGING);
        if (m.has_defense == MUSE_WAN_TELEPORTATION_SELF || m.has_defense == MUSE_WAN_TELEPORTATION)
            continue;
        const bool amulet = mon_has_amulet(mon);
        // A carrier of the Amulet turns the wand on its target instead of itself, and without a
        // target does not consider the wand.
        if (o->otyp == WAN_TELEPORTATION && charged && !knows_no_teleport(mon) &&
            !(amulet && !target)) {
            choose(o, amulet ? MUSE_WAN_TELEPORTATION : MUSE_WAN_TELEPORTATION_SELF);
        }
        if (m.has_defense == MUSE_SCR_TELEPORTATION)
            continue;
        // Reading takes sight and eyes. A cursed scroll would send its reader to another level, so
        // shopkeepers in their shop, guards and priests pass it over.
        if (o->otyp == SCR_TELEPORTATION && mon->mcansee && !(mon->data->mflags1 & FlNoEyes) &&
            !(o->cursed && ((mon->isshk && inhishop(mon)) || mon->isgd || mon->ispriest)) &&
            !knows_no_teleport(mon))
            choose(o, MUSE_SCR_TELEPORTATION);
        if (pestilence) {
            if (m.has_defense == MUSE_POT_FULL_HEALING)
                continue;
            // Sickness heals Pestilence, and it is recorded as full healing so that the same use
            // code serves both; quaff_healing tells them apart by object type.
            if (o->otyp == POT_SICKNESS)
                choose(o, MUSE_POT_FULL_HEALING);
            if (m.has_defense == MUSE_WAN_CREATE_MONSTER)
                continue;
            if (o->otyp == WAN_CREATE_MONSTER && charged)
                choose(o, MUSE_WAN_CREATE_MONSTER);
        } else {
            if (m.has_defense == MUSE_POT_FULL_HEALING)
                continue;
            if (o->otyp == POT_FULL_HEALING)
                choose(o, MUSE_POT_FULL_HEALING);
            if (m.has_defense == MUSE_POT_EXTRA_HEALING)
                continue;
            if (o->otyp == POT_EXTRA_HEALING)
                choose(o, MUSE_POT_EXTRA_HEALING);
            if (m.has_defense == MUSE_WAN_CREATE_MONSTER)
                continue;
            if (o->otyp == WAN_CREATE_MONSTER && charged)
                choose(o, MUSE_WAN_CREATE_MONSTER);
            if (m.has_defense == MUSE_POT_HEALING)
                continue;
            if (o->otyp == POT_HEALING)
                choose(o, MUSE_POT_HEALING);
        }
        if (m.has_defense == MUSE_SCR_CREATE_MONSTER)
            continue;
        if (o->otyp == SCR_CREATE_MONSTER)
            choose(o, MUSE_SCR_CREATE_MONSTER);
    }
}

// ---- Using the choice

void learn_no_teleport(monst *mon)
{
    if (level->flags.noteleport)
        mon->mtrapseen |= teleport_trap_seen;
}

// otyp (when not 0) is the item that sent it, known once it is seen to work.
void mteleport(monst *mon, int otyp)
{
    // The attempt fails here, yet the item still becomes known and the monster learns not to try
    // again on this level.
    if (tele_restrict(mon)) {
        if (otyp)
            seen_use(mon, otyp);
        learn_no_teleport(mon);
        return;
    }
    // On the Wizard's Tower levels one teleport in three does nothing, and the item is then not
    // made known.
    if (On_W_tower_level(&u.uz) && rn2(3) == 0) {
        if (hero_sees(mon))
            pline(msgc_monneutral, "%s seems disoriented for a moment.", Monnam(mon));
        return;
    }
    if (otyp)
        seen_use(mon, otyp);
    rloc(mon, false);
}

void cure_blindness(monst *mon)
{
    if (mon->mcansee)
        return;
    mon->mcansee = 1;
    mon->mblinded = 0;
    if (hero_sees(mon))
        pline(combat_msgc(mon, nullptr, cr_hit), "%s can see again.", Monnam(mon));
}

int quaff_healing(monst *mon, obj *potion, monuse use)
{
    mquaffmsg(mon, potion);
    // Kept because the potion may be gone after m_useup, which therefore comes last.
    const int otyp = potion->otyp;
    const char *looks = "looks better";
    if (use == MUSE_POT_HEALING) {
        // bcsign is 1, 0 or -1, so a blessed potion rolls 8d4, an uncursed one 6d4 and a cursed
        // one 4d4. Healing stops at the maximum.
        mon->mhp = std::min(mon->mhpmax, mon->mhp + dice(6 + 2 * bcsign(potion), 4));
        if (!potion->cursed)
            cure_blindness(mon);
    } else if (use == MUSE_POT_EXTRA_HEALING) {
        mon->mhp += dice(6 + 2 * bcsign(potion), 8);
        // Healing past the maximum raises the maximum itself, and both values end up equal. From
        // 10 of 30 with a roll of 27, 37 exceeds 30, so an unblessed potion leaves 32 of 32.
        if (mon->mhp > mon->mhpmax)
            mon->mhp = mon->mhpmax += potion->blessed ? 5 : 2;
        cure_blindness(mon);
        looks = "looks much better";
    } else {
        // A potion of sickness loses its blessing first and does not restore sight. The maximum
        // stays the same for either potion.
        if (otyp == POT_SICKNESS)
            unbless(potion);
        mon->mhp = mon->mhpmax;
        if (otyp != POT_SICKNESS)
            cure_blindness(mon);
        looks = "looks completely healed";
    }
    if (hero_sees(mon))
        pline(combat_msgc(mon, nullptr, cr_hit), "%s %s.", Monnam(mon), looks);
    seen_use(mon, otyp);
    m_useup(mon, potion);
    return 2;
}

int read_teleportation(monst *mon, obj *scroll)
{
    // A monster that keeps its post loses its move, but the scroll is neither read nor used up.
    if (keeps_post(mon))
        return 2;
    muse_flee(mon);
    mreadmsg(mon, scroll);
    // Curse, sight and type are all read before m_useup, because the scroll may no longer exist
    // afterwards. A cursed scroll or a confused reader means a trip to another level.
    const bool far = scroll->cursed || mon->mconf;
    const bool vis = hero_sees(mon);
    const int otyp = scroll->otyp;
    m_useup(mon, scroll);
    if (!far) {
        mteleport(mon, otyp);
        return 2;
    }
    // Neither the Amulet's carrier nor a monster in the endgame can change level this way. The
    // scroll is spent all the same but not made known, as also when the random level turns out to
    // be this one.
    if (mon_has_amulet(mon) || In_endgame(&u.uz)) {
        if (vis)
            pline(msgc_monneutral, "%s seems very disoriented for a moment.", Monnam(mon));
        return 2;
    }
    const int nlev = random_teleport_level();
    if (nlev == depth(&u.uz)) {
        if (vis)
            pline(msgc_monneutral, "%s shudders for a moment.", Monnam(mon));
        return 2;
    }
    d_level to;
    get_level(&to, nlev);
    seen_use(mon, otyp);
    migrate_to_level(mon, ledger_no(&to), ARRIVE_RANDOM, nullptr);
    return 2;
}

int zap_digging(monst *mon, obj *wand)
{
    muse_flee(mon);
    mzapmsg(mon, wand, false);
    // The charge is spent and the wand made known before the ground is tested, so a ray that fails
    // still costs both the charge and the move.
    wand->spe--;
    seen_use(mon, WAN_DIGGING);
    const bool vis = hero_sees(mon);
    const int x = mon->mx, y = mon->my;
    const schar typ = level->locations[x][y].typ;
    // Stairs and other furniture, drawbridges and the branch staircase must survive, so no hole is
    // dug there.
    if (typ == DRAWBRIDGE_UP || is_furniture_terrain(typ) || typ == DRAWBRIDGE_DOWN ||
        drawbridge_wall_direction(x, y) >= 0 ||
        (x == level->sstairs.sx && y == level->sstairs.sy)) {
        if (vis)
            pline(msgc_monneutral, "The digging ray is ineffective.");
        return 2;
    }
    if (!can_dig_down(level)) {
        if (vis)
            pline(msgc_monneutral, "The %s here is too hard to dig in.", surface(x, y));
        return 2;
    }
    trap *hole = maketrap(level, x, y, HOLE, rng_main);
    if (!hole)
        return 2;
    seetrap(hole);
    if (vis) {
        pline(msgc_monneutral, "%s has made a hole in the %s.", Monnam(mon), surface(x, y));
        pline(msgc_monneutral, "%s %s through...", Monnam(mon),
              (mon->data->mflags1 & FlFly) ? "dives" : "falls");
    } else {
        You_hear(msgc_levelsound, "something crash through the %s.", surface(x, y));
    }
    // The hole is made and described first, because the monster is gone from this level after the
    // call.
    migrate_to_level(mon, ledger_no(&u.uz) + 1, ARRIVE_RANDOM, nullptr);
    return 2;
}

int use_trap(monst *mon, const musable &m)
{
    trap *t = t_at(level, m.trapx, m.trapy);
    const bool trapdoor = m.has_defense == MUSE_TRAPDOOR;
    // Both tests come before anything has happened, so returning 0 leaves the monster its move.
    if (trapdoor && Is_botlevel(&u.uz))
        return 0;
    if (!t)
        return 0;
    muse_flee(mon);
    if (cansee(m.trapx, m.trapy)) {
        // makeplural adds the ending the verb needs after a single subject, turning "jump" into
        // "jumps".
        const char *jumps = makeplural(locomotion(mon->data, "jump"));
        if (trapdoor)
            pline(msgc_monneutral, "%s %s into a %s!", Monnam(mon), jumps,
                  t->ttyp == TRAPDOOR ? "trap door" : "hole");
        else
            pline(msgc_monneutral, "%s %s onto a teleport trap!", Monnam(mon), jumps);
        // The hero sees the monster jump there, so a hidden corridor square becomes an open one
        // before the trap is shown.
        if (level->locations[m.trapx][m.trapy].typ == SCORR)
            change_terrain(level, m.trapx, m.trapy, CORR);
        seetrap(t);
    }
    // The monster has to stand on the trap's square first. Then it is moved on directly; the 0
    // says that no item was involved that could become known.
    step_onto(mon, m.trapx, m.trapy);
    if (trapdoor)
        migrate_to_level(mon, ledger_no(&u.uz) + 1, ARRIVE_RANDOM, nullptr);
    else
        mteleport(mon, 0);
    return 2;
}

int climb(monst *mon, monuse use)
{
    const bool vis = hero_sees(mon);
    const xchar here = ledger_no(&u.uz);
    if (use == MUSE_UPSTAIRS && here == 1) {
        if (mon_has_special(mon))
            return 0;
        if (vis)
            pline(msgc_monneutral, "%s escapes the dungeon!", Monnam(mon));
        mongone(mon);
        return 2;
    }
    muse_flee(mon);
    struct way {
        monuse use;
        const char *msg;
        int dlev, arrive;
    };
    // dlev is added to the current ledger number, and arrive is the opposite end of the same way:
    // a monster that goes up the stairs comes out on the down stairs of the level above.
    static constexpr way ways[] = {
        {MUSE_UPSTAIRS, "%s escapes upstairs!", -1, ARRIVE_DNSTAIR},
        {MUSE_DOWNSTAIRS, "%s escapes downstairs!", 1, ARRIVE_UPSTAIR},
        {MUSE_UP_LADDER, "%s escapes up the ladder!", -1, ARRIVE_DNLADDER},
        {MUSE_DN_LADDER, "%s escapes down the ladder!", 1, ARRIVE_UPLADDER},
    };
    for (const way &w : ways) {
        if (w.use != use)
            continue;
        if (vis)
            pline(msgc_monneutral, w.msg, Monnam(mon));
        migrate_to_level(mon, xchar(here + w.dlev), xchar(w.arrive), nullptr);
    }
    return 2;
}

int branch_stairs(monst *mon)
{
    muse_flee(mon);
    const bool up = level->sstairs.up;
    if (hero_sees(mon))
        pline(msgc_monneutral, up ? "%s escapes upstairs!" : "%s escapes downstairs!", Monnam(mon));
    const int arrive = up && In_hell(&u.uz) ? ARRIVE_RANDOM : ARRIVE_SSTAIRS;
    // The target comes from the staircase itself and not from the ledger number plus or minus one,
    // since a branch leads into another dungeon.
    migrate_to_level(mon, ledger_no(&level->sstairs.tolev), xchar(arrive), nullptr);
    return 2;
}

const permonst *summoned_species(const monst *mon)
{
    // Null leaves the species to makemon. Over water it must be a swimmer: a giant eel if the hero
    // is under water, otherwise a crocodile.
    if (!is_pool(level, mon->mx, mon->my))
        return nullptr;
    return &mons[u.uinwater ? PM_GIANT_EEL : PM_CROCODILE];
}

// n creatures next to the monster; whether the hero perceives any of them.
bool summon_around(monst *mon, int n, const permonst *species)
{
    constexpr unsigned perceived = 0x3003ff;
    bool known = false;
    for (int i = 0; i < n; i++) {
        const permonst *pm = species ? species : summoned_species(mon);
        coord cc;
        // No free square for one creature means none for the next, so the loop stops; a creature
        // that makemon fails to create is merely skipped.
        if (!enexto(&cc, level, mon->mx, mon->my, pm))
            break;
        monst *made = makemon(pm, level, cc.x, cc.y, MKMON_CREATE_EFFECT | MKMON_RNG_SPECIES_LEVEL);
        if (made && (msensem(&youmonst, made) & perceived))
            known = true;
    }
    return known;
}

int zap_create_monster(monst *mon, obj *wand)
{
    int n = getwandlevel(mon, wand);
    // One zap in 23, and every zap at wand level 5, adds 1 to 7 creatures, so level 5 makes 6 to
    // 12.
    if (rn2(23) == 0 || n == 5)
        n += rn2(7) + 1;
    mzapmsg(mon, wand, false);
    wand->spe--;
    if (summon_around(mon, n, nullptr))
        discover_object(WAN_CREATE_MONSTER, true, true, false);
    return 2;
}

int read_create_monster(monst *mon, obj *scroll)
{
    // Normally one creature, and one time in 73 from 2 to 5. Confusion or a curse adds 12, but not
    // both: a confused reader of a cursed scroll gets 13 to 17 acid blobs, not 25 or more.
    int c = rn2(73) == 0 ? rn2(4) + 2 : 1;
    const permonst *species = nullptr;
    if (mon->mconf) {
        c += 12;
        species = &mons[PM_ACID_BLOB];
    } else if (scroll->cursed) {
        c += 12;
    }
    mreadmsg(mon, scroll);
    if (summon_around(mon, c, species))
        discover_object(SCR_CREATE_MONSTER, true, true, false);
    else if (!objects[SCR_CREATE_MONSTER].oc_name_known && !objects[SCR_CREATE_MONSTER].oc_uname)
        docall(scroll);
    m_useup(mon, scroll);
    return 2;
}

int unicorn_horn(monst *mon, obj *horn)
{
    if (hero_sees(mon)) {
        if (horn)
            pline(msgc_monneutral, "%s uses a unicorn horn!", Monnam(mon));
        else
            pline(msgc_monneutral, "The tip of %s's horn glows!", mon_nam(mon));
    }
    // One use cures blindness, or else confusion and stunning together. A monster that is both
    // blind and confused needs two moves, and the horn is not used up.
    if (!mon->mcansee) {
        cure_blindness(mon);
    } else if (mon->mconf || mon->mstun) {
        mon->mconf = mon->mstun = 0;
        if (hero_sees(mon))
            pline(msgc_monneutral, "%s seems steadier now.", Monnam(mon));
    } else {
        impossible("No need for unicorn horn?");
    }
    return 2;
}

}  // namespace

bool find_defensive(monst *mon, musable &m)
{
    const monst *target = mfind_target(mon, false);
    if (animal_or_mindless(mon->data))
        return false;
    // A monster that has swallowed the hero does not try to escape.
    if (u.uswallow && u.ustuck == mon)
        return false;
    if (!hero_believed_near(mon, 25))
        return false;
    // The refusals above return before this reset and leave m with whatever it held, so callers
    // must go by the result and not by has_defense.
    m.defensive = nullptr;
    m.has_defense = MUSE_NONE;
    // Ailments are treated whatever the monster's hit points, and for peaceful monsters as well.
    if (cures_ailment(mon, m))
        return true;
    if (!badly_hurt(mon))
        return false;
    // A peaceful monster drinks a healing potion if it can but does not flee, dig or summon help.
    if (mon->mpeaceful)
        return has_hands(mon->data) && choose_healing(mon, m);
    look_at_terrain(mon, m);
    // Without hands only the terrain is left, as everything below needs an item to be handled.
    if (!has_hands(mon->data))
        return m.has_defense != MUSE_NONE;
    // The result is not needed, since a bugle call shows in m. Any choice by now, from terrain or
    // bugle, ends the search before the inventory is looked through.
    calls_mercenaries(mon, m);
    if (m.has_defense != MUSE_NONE)
        return true;
    look_in_inventory(mon, m, target);
    return m.has_defense != MUSE_NONE;
}

int use_defensive(monst *mon, musable &m)
{
    obj *otmp = m.defensive;
    // The precheck comes before the item is examined or used; any result but 0 means that the move
    // is over or the monster dead.
    if (const int r = precheck(mon, otmp, m))
        return r;
    if (otmp && hero_sees(mon))
        examine_object(otmp);
    switch (m.has_defense) {
    case MUSE_UNICORN_HORN: return unicorn_horn(mon, otmp);
    case MUSE_BUGLE:
        if (hero_sees(mon))
            pline(msgc_monneutral, "%s plays %s!", Monnam(mon), doname(otmp));
        else
            You_hear(msgc_levelwarning, "a bugle playing reveille!");
        awaken_soldiers(mon);
        return 2;
    case MUSE_WAN_TELEPORTATION_SELF:
        // These monsters stay where they are: the move is lost, but no charge is spent.
        if ((mon->isshk && inhishop(mon)) || mon->isgd || mon->ispriest)
            return 2;
        muse_flee(mon);
        mzapmsg(mon, otmp, true);
        otmp->spe--;
        mteleport(mon, otmp->otyp);
        return 2;
    case MUSE_WAN_TELEPORTATION:
        mzapmsg(mon, otmp, false);
        otmp->spe--;
        // The beam reaches 6 to 13 squares. The zapper is not moved itself but still learns if the
        // level forbids teleporting.
        mbhit(mon, rn2(8) + 6, otmp);
        learn_no_teleport(mon);
        return 2;
    case MUSE_SCR_TELEPORTATION: return read_teleportation(mon, otmp);
    case MUSE_WAN_DIGGING: return zap_digging(mon, otmp);
    case MUSE_WAN_CREATE_MONSTER: return zap_create_monster(mon, otmp);
    case MUSE_SCR_CREATE_MONSTER: return read_create_monster(mon, otmp);
    case MUSE_TRAPDOOR:
    case MUSE_TELEPORT_TRAP: return use_trap(mon, m);
    case MUSE_UPSTAIRS:
    case MUSE_DOWNSTAIRS:
    case MUSE_UP_LADDER:
    case MUSE_DN_LADDER: return climb(mon, m.has_defense);
    case MUSE_SSTAIRS: return branch_stairs(mon);
    case MUSE_POT_HEALING:
    case MUSE_POT_EXTRA_HEALING:
    case MUSE_POT_FULL_HEALING: return quaff_healing(mon, otmp, m.has_defense);
    case MUSE_LIZARD_CORPSE: mon_consume_unstone(mon, otmp, false, false); return 2;
    default: return unknown_use(mon, m.has_defense);
    }
}

int rnd_defensive_item(monst *mon, enum rng stream)
{
    const permonst *ptr = mon->data;
    if (gets_no_muse_items(ptr))
        return 0;
    const int d = ptr->difficulty;
    // A monster not yet placed on a level has no dlevel, and the current level then stands in for
    // it.
    const struct level *lev = mon->dlevel ? mon->dlevel : level;
    // Stronger species draw from a longer table: 8 entries up to difficulty 3, 9 up to 6, 10 up to
    // 8 and 11 above that. At difficulty 7, r runs from 0 to 9, so entry 10 is out of reach.
    const int size = 8 + (d > 3) + (d > 6) + (d > 8);
    int r = rn2_on_rng(size, stream);
    // On a level without teleporting these two entries get one new draw, which may land on them
    // again. Entries 0 and 1 also give the teleportation scroll but are not drawn anew.
    if ((r == 6 || r == 9) && lev->flags.noteleport)
        r = rn2_on_rng(size, stream);
    switch (r) {
    case 6:
    case 9:
        if (rn2_on_rng(3, stream) == 0)
            return WAN_TELEPORTATION;
        return SCR_TELEPORTATION;
    case 0:
    case 1: return SCR_TELEPORTATION;
    case 8:
    case 10:
        if (rn2_on_rng(3, stream) == 0)
            return WAN_CREATE_MONSTER;
        return SCR_CREATE_MONSTER;
    case 2: return SCR_CREATE_MONSTER;
    case 3: return POT_HEALING;
    case 4: return POT_EXTRA_HEALING;
    case 5: return ptr == &mons[PM_PESTILENCE] ? POT_SICKNESS : POT_FULL_HEALING;
    // Entry 7 is the wand of digging, which is of no use to a monster that floats or keeps its
    // post, so those get nothing.
    default: return floats(mon) || keeps_post(mon) ? 0 : WAN_DIGGING;
    }
}

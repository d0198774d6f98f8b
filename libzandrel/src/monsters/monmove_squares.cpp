// The squares a monster could step to, each with the permissions that apply there, the rule
// of which creatures attack which, and the door and terrain questions of the movement step.

#include "monmove.h"

#include "combat_msg.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messages.h"
#include "mon_names.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "objclass.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "terrain_query.h"
#include "trap.h"
#include "weapon.h"
#include "you.h"

namespace {

// Trap kinds the fear rules name.
constexpr int trap_squeaky_board = 4, trap_bear = 5, trap_sleeping_gas = 8, trap_rust = 9,
              trap_fire = 10, trap_first_pit = 11, trap_last_hole = 14, trap_web = 19,
              trap_magic = 20, trap_never_feared = 24, trap_first_invalid = 25;

// Relies on the order of the terrain codes: everything from STONE to SCORR must be something that
// has to be dug or phased through.
bool is_solid(int typ) { return typ >= STONE && typ <= SCORR; }

bool has_real_door(const struct level *lev, int x, int y)
{
    const rm &loc = lev->locations[x][y];
    if (loc.typ != DOOR)
        return false;
    // An empty or broken doorway has DOOR terrain too but does not count, which is what lets
    // monsters pass it diagonally.
    const unsigned state = loc.flags & D_STATE_MASK;
    return state != D_NODOOR && state != D_BROKEN;
}

// What the monster can get through by force in this call, kept apart because a pick opens rock and
// an axe opens trees.
struct dig_ability {
    bool rock, trees, doors;
};

dig_ability digging_of(const monst *mon, uint32_t request)
{
    if (request & SQ_DIG) {
        // A natural digger needs no tool and gets through all three.
        if (!(mon->data->mflags1 & FlNeedPick))
            return {true, true, true};
        // A cursed tool in hand cannot be swapped for another, so only the wielded weapon counts
        // here and the pack is ignored.
        if (mon->mw && mon->mw->cursed && mon->weapon_check == 0) {
            const int skill = weapon_type(mon->mw);
            const bool rock = skill == skill_of_type(PICK_AXE), trees = skill == skill_of_type(AXE);
            return {rock, trees, rock || trees};
        }
        // The mattock and the battle-axe take two hands and are of no use to a monster wearing a
        // shield.
        const bool shield = worn_in_slot(mon, os_arms) != nullptr;
        const bool rock = carries_type(mon, PICK_AXE) || (carries_type(mon, DWARVISH_MATTOCK) && !shield);
        const bool trees = carries_type(mon, AXE) || (carries_type(mon, BATTLE_AXE) && !shield);
        return {rock, trees, rock || trees || (request & (SQ_BUST_DOOR | SQ_WALL))};
    }
    // Without digging, a door still yields to a monster that may break doors or pass walls; rock
    // and trees do not.
    return {false, false, (request & (SQ_BUST_DOOR | SQ_WALL)) != 0};
}

// What stays fixed for one call of mfndpos.
struct step_context {
    monst *mon;
    uint32_t request;
    dig_ability dig;
    bool want_water, water_ok, lava_ok;
};

bool wet_for(const monst *mon, int x, int y)
{
    // A puddle is as good as deep water to anything smaller than large.
    return is_pool(level, x, y) ||
           (is_puddle(level, x, y) && mon->data->msize < MzLarge);
}

bool rock_passable(const step_context &c, int x, int y)
{
    const int typ = level->locations[x][y].typ;
    // Phasing is tried first and needs no tool. may_passwall and may_dig can still refuse a
    // particular square, so the request alone is never enough.
    if ((c.request & SQ_WALL) && may_passwall(level, xchar(x), xchar(y)))
        return true;
    // On an arboreal level plain stone counts as trees, so there it takes an axe and not a pick.
    const bool tree_like = typ == TREE || (typ == STONE && level->flags.arboreal);
    return (tree_like ? c.dig.trees : c.dig.rock) && may_dig(level, xchar(x), xchar(y));
}

bool door_refuses(const step_context &c, int x, int y)
{
    const rm &loc = level->locations[x][y];
    // Amorphous monsters flow under a door and those able to force one ignore its state. For the
    // rest closed and locked are separate permissions: the right to open does not help with a
    // lock.
    if (loc.typ != DOOR || (c.mon->data->mflags1 & FlAmorphous) || c.dig.doors)
        return false;
    const unsigned state = loc.flags & D_STATE_MASK;
    return (state == D_CLOSED && !(c.request & SQ_OPEN_DOOR)) ||
           (state == D_LOCKED && !(c.request & SQ_UNLOCK_DOOR));
}

bool diagonal_refused(const monst *mon, int x, int y)
{
    if (x == mon->mx || y == mon->my)
        return false;
    if (mon->data == &mons[PM_GRID_BUG])
        return true;
    // A door blocks diagonal steps both into and out of its square, so both ends are checked.
    if (has_real_door(level, x, y) || has_real_door(level, mon->mx, mon->my))
        return true;
    // On the rogue level even an empty or broken doorway refuses the diagonal.
    return on_rogue_level() && (level->locations[x][y].typ == DOOR ||
                                level->locations[mon->mx][mon->my].typ == DOOR);
}

bool liquid_refuses(const step_context &c, int x, int y)
{
    const int idx = monsndx(c.mon->data);
    // For a creature that wants water, a dry square is a mismatch that water_ok cannot excuse, so
    // it stays in the water. For a land creature the mismatch is a wet square, which swimmers,
    // flyers and clingers are excused.
    if (wet_for(c.mon, x, y) != c.want_water && !(wet_for(c.mon, x, y) && c.water_ok))
        return true;
    if (is_lava(level, x, y) && !c.lava_ok)
        return true;
    // These species avoid puddles as well, even where the water rule above let them through.
    return is_puddle(level, x, y) && (idx == PM_IRON_GOLEM || idx == PM_BABY_LONG_WORM ||
                                       idx == PM_LONG_WORM || idx == PM_LONG_WORM_TAIL);
}

bool squeeze_refused(const monst *mon, int x, int y)
{
    if (x == mon->mx || y == mon->my)
        return false;
    // The step is tight only when both squares flanking the diagonal are blocked; one open side is
    // enough to pass.
    if (!bad_rock(mon->data, mon->mx, xchar(y)) || !bad_rock(mon->data, xchar(x), mon->my))
        return false;
    // Size can be overcome by oozing, but a load above 600 stops any monster, a small one
    // included.
    return (mon->data->msize > MzMedium && !can_ooze(mon)) || curr_mon_load(mon) > 600;
}

// Whether a trap of the kind frightens the monster; unknown kinds are reported and feared.
bool fears_trap_kind(const monst *mon, int kind)
{
    const permonst *ptr = mon->data;
    const bool flies = ptr->mflags1 & FlFly, clings = ptr->mflags1 & FlCling;
    if (kind == 0 || kind >= trap_first_invalid) {
        impossible("A monster looked at a very strange trap of type %d.", kind);
        return true;
    }
    // Each test below answers for its own kind and returns, so only a kind that none of them names
    // reaches the final true.
    if (kind == trap_magic || kind == trap_never_feared)
        return false;
    if (kind == trap_rust)
        return ptr == &mons[PM_IRON_GOLEM];
    // Flying, clinging and floating eyes protect against pits and holes, except in Sokoban, where
    // everything fears them.
    if (kind >= trap_first_pit && kind <= trap_last_hole)
        return !(flies || clings || ptr->mlet == McEye) || in_sokoban();
    if (kind == trap_sleeping_gas)
        return !(m_has_property(mon, SLEEP_RES, any_reason, false) ||
                 (ptr->mflags1 & FlMindless) || ptr == &mons[PM_SUCCUBUS] ||
                 ptr == &mons[PM_INCUBUS]);
    if (kind == trap_squeaky_board)
        return !flies;
    if (kind == trap_bear)
        return !(ptr->msize < MzMedium || flies || (ptr->mflags1 & FlAmorphous));
    if (kind == trap_fire)
        return !m_has_property(mon, FIRE_RES, any_reason, false);
    if (kind == trap_web)
        return !(ptr == &mons[PM_GIANT_SPIDER] || ptr == &mons[PM_CAVE_SPIDER] ||
                 (ptr->mflags1 & FlAmorphous));
    return true;
}

bool fears_trap_at(const monst *mon, int x, int y)
{
    const trap *ttmp = t_at(level, x, y);
    if (!ttmp)
        return false;
    const int kind = ttmp->ttyp;
    if (!fears_trap_kind(mon, kind))
        return false;
    // Bit kind - 1 of mtrapseen records a kind the monster has met, so kind 11 is bit 10. The
    // range test keeps the shift within the 32 bits.
    const bool seen_kind = kind >= 1 && kind <= 32 && (mon->mtrapseen & (1u << (kind - 1)));
    // A monster walks into a trap of a kind it has not met, because it does not know to avoid it;
    // pm_leader avoids the ones it would fear from the start.
    return seen_kind || mon->data == &pm_leader;
}

bool hero_visible_to(const monst *mon) { return msensem(mon, &youmonst) & visual_senses; }

// The permission word of one neighbour; false when the monster may not go there.
bool judge_square(const step_context &c, int x, int y, uint32_t *info, int *crowd)
{
    // The tests follow one pattern: a condition found on the square refuses it unless the request
    // allows it, and if allowed its bit is put in the result, so that the caller can tell what the
    // step involves. Garlic and being in line work the other way round: there the request bit is
    // what forbids.
    monst *mon = c.mon;
    const uint32_t req = c.request;
    const int typ = level->locations[x][y].typ;
    *info = 0;
    if (is_solid(typ) && !rock_passable(c, x, y))
        return false;
    if (typ == IRONBARS && !(req & SQ_BARS))
        return false;
    if (door_refuses(c, x, y) || diagonal_refused(mon, x, y) || liquid_refuses(c, x, y))
        return false;
    const bool believed = x == mon->mux && y == mon->muy;
    // The monster takes the image for the hero, so whatever scares it on the hero's real square
    // also guards the square where the image seems to stand.
    const bool displaced_image = believed && (mon->mux != u.ux || mon->muy != u.uy);
    const bool scary = (level->objects[x][y] && onscary(x, y, mon)) ||
                       (displaced_image && onscary(u.ux, u.uy, mon));
    if (scary) {
        if (!(req & SQ_SCARY))
            return false;
        *info |= SQ_SCARY;
    }
    // Buried monsters do not occupy the square. A monster is counted in the crowd before the
    // permission test, so neighbours that may not be attacked still hem the mover in.
    if (const monst *there = level->monsters[x][y]; there && !there->mburied) {
        ++*crowd;
        // The permission is widened for this one pair only. A tame occupant needs both SQ_MONSTER
        // and SQ_PET.
        const uint32_t allowed = req | mm_aggression(mon, there);
        if (!(allowed & SQ_MONSTER) || (there->mtame && !(allowed & SQ_PET)))
            return false;
        *info |= SQ_MONSTER | (there->mtame ? SQ_PET : 0);
    }
    // Only entering the sanctuary is restricted; a monster already inside moves about in it
    // freely.
    if (in_your_sanctuary(mon, xchar(x), xchar(y)) &&
        !in_your_sanctuary(mon, mon->mx, mon->my)) {
        if (!(req & SQ_SANCTUARY))
            return false;
        *info |= SQ_SANCTUARY;
    }
    // While another monster has the hero swallowed, the believed square is treated as an ordinary
    // one.
    const bool engulfed_by_other = u.uswallow && u.ustuck != mon;
    if (believed && !engulfed_by_other) {
        if (!(req & SQ_HERO))
            return false;
        *info |= SQ_HERO;
    }
    if (sobj_at(CLOVE_OF_GARLIC, level, x, y)) {
        if (req & SQ_NO_GARLIC)
            return false;
        *info |= SQ_NO_GARLIC;
    }
    if (sobj_at(BOULDER, level, x, y)) {
        if (!(req & SQ_BOULDER))
            return false;
        *info |= SQ_BOULDER;
    }
    if (online2(x, y, u.ux, u.uy)) {
        // Only a monster that can see the hero keeps out of line. For others the square stays open
        // and is merely marked.
        if ((req & SQ_NOT_IN_LINE) && mon->mcansee && hero_visible_to(mon))
            return false;
        *info |= SQ_NOT_IN_LINE;
    }
    if (squeeze_refused(mon, x, y))
        return false;
    if (fears_trap_at(mon, x, y)) {
        if (!(req & SQ_TRAPS))
            return false;
        *info |= SQ_TRAPS;
    }
    return true;
}

int scan_neighbours(const step_context &c, coord *positions, uint32_t *infos)
{
    int count = 0, crowd = 0;
    const monst *mon = c.mon;
    for (int x = mon->mx - 1; x <= mon->mx + 1; x++)
        for (int y = mon->my - 1; y <= mon->my + 1; y++) {
            // The monster's own square is left out, so at most 8 entries are written. Both arrays
            // must have room for them.
            if (!in_playing_area(x, y) || (x == mon->mx && y == mon->my))
                continue;
            uint32_t info;
            if (!judge_square(c, x, y, &info, &crowd))
                continue;
            positions[count] = {xchar(x), xchar(y)};
            infos[count++] = info;
        }
    // Up to 5 occupied neighbours leave the list as it is; from 6 on the empty squares are
    // dropped.
    if (crowd < 6)
        return count;
    // Hemmed in, it only attacks.
    int kept = 0;
    // The list is packed in place. kept never runs ahead of i, so no entry is overwritten before
    // it has been read.
    for (int i = 0; i < count; i++)
        if (infos[i] & (SQ_HERO | SQ_MONSTER)) {
            positions[kept] = positions[i];
            infos[kept++] = infos[i];
        }
    return kept;
}

bool stoning_resistant(const monst *mon)
{
    return m_has_property(mon, STONE_RES, any_reason, false) != 0;
}

bool is_cockatrice(const permonst *ptr)
{
    return ptr == &mons[PM_COCKATRICE] || ptr == &mons[PM_CHICKATRICE];
}

// A pet's courage: its level scaled by its health, nothing at a third of its hit points.
int32_t courage(const monst *mon)
{
    // A level 5 pet with 20 of 20 hit points has courage 20 * 8 / 20 = 8, with 10 it has 4, with 7
    // it has 2. With 6 it has none, since 6 * 3 = 18 is not above 20. The early return also covers
    // a maximum of zero, which would otherwise divide by zero below.
    if (mon->mhpmax <= 0 || int64_t(mon->mhp) * 3 <= mon->mhpmax)
        return 0;
    return int32_t(int64_t(mon->mhp) * (mon->m_lev + 3) / mon->mhpmax);
}

// Reasons that keep any attacker off the defender, unless conflict is in force.
bool refuses_attack(const monst *magr, const monst *mdef)
{
    // The floating eye and the cube are attacked on 1 call in 10, so the answer for the same pair
    // can differ from one call to the next. A caller that needs a steady answer has to keep the
    // first one.
    const permonst *pa = magr->data, *pd = mdef->data;
    if (pd == &mons[PM_FLOATING_EYE] && magr->mcansee && !(pa->mflags1 & FlNoEyes) &&
        rn2(10) != 0)
        return true;
    if (pd == &mons[PM_GELATINOUS_CUBE] && rn2(10) != 0)
        return true;
    // An attack that could kill the attacker through the defender's passive damage is refused
    // outright.
    if (max_passive_dmg(mdef, magr) >= magr->mhp)
        return true;
    // Both directions are checked: an attacker that could be turned to stone holds back, and so
    // does a cockatrice facing a defender that could be.
    if ((is_cockatrice(pd) && !stoning_resistant(magr)) ||
        (is_cockatrice(pa) && !stoning_resistant(mdef)))
        return true;
    if (magr->mtame) {
        if (mdef->mpeaceful && (pd->msound == MsLeader || pd->msound == MsGuardian))
            return true;
        // A healthy level 5 pet has courage 8 and takes on defenders up to level 8; at half health
        // the limit falls to level 4.
        if (mdef->m_lev > courage(magr))
            return true;
    }
    return mdef->mtame && courage(mdef) < magr->m_lev;
}

bool race_pair(const permonst *a, const permonst *b, uint32_t ra, uint32_t rb)
{
    return (a->mflagsr & ra) && (b->mflagsr & rb);
}

bool is_bat(const permonst *ptr)
{
    return ptr == &mons[PM_BAT] || ptr == &mons[PM_GIANT_BAT] || ptr == &mons[PM_VAMPIRE_BAT];
}

bool natural_enemies(const monst *magr, const monst *mdef)
{
    // The relation is not symmetric. Elves and orcs, or angels and demons, are listed in both
    // directions, but a spider attacks insects without the reverse holding, so magr and mdef must
    // not be swapped.
    const permonst *pa = magr->data, *pd = mdef->data;
    const bool guard_a = pa->msound == MsGuardian, guard_d = pd->msound == MsGuardian;
    const bool demon_a = pa->mflags2 & FlDemon, demon_d = pd->mflags2 & FlDemon;
    // Cats and dogs fight only when both are domestic, and not when both are the hero's pets.
    const bool domestic = (pa->mflags2 & FlDomestic) && (pd->mflags2 & FlDomestic);
    const bool canines_felines = (pa->mlet == McDog && pd->mlet == McFeline) ||
                                 (pa->mlet == McFeline && pd->mlet == McDog);
    const bool insect = pd->mlet == McAnt || pd->mlet == McXan;
    return (pa == &mons[PM_PURPLE_WORM] && pd == &mons[PM_SHRIEKER]) ||
           (magr->mtame && !mdef->mpeaceful) || (!magr->mpeaceful && mdef->mtame) ||
           (guard_a && !mdef->mpeaceful) || (guard_d && !magr->mpeaceful) ||
           race_pair(pa, pd, FlElf, FlOrc) || race_pair(pa, pd, FlOrc, FlElf) ||
           (pa->mlet == McAngel && demon_d) || (demon_a && pd->mlet == McAngel) ||
           (domestic && canines_felines && !(magr->mtame && mdef->mtame)) ||
           (pa->mlet == McSpider && insect) ||
           (is_bat(pa) && insect && (pd->mflags1 & FlFly)) ||
           (pa == &mons[PM_WOODCHUCK] && pd == &mons[PM_ORACLE]) ||
           (pa == &mons[PM_RAVEN] && pd == &mons[PM_FLOATING_EYE]);
}

}  // namespace

int mfndpos(monst *mon, coord *positions, uint32_t *infos, uint32_t request)
{
    const permonst *ptr = mon->data;
    const bool flies_or_clings = ptr->mflags1 & (FlFly | FlCling);
    // A confused monster forgets to keep out of line and may blunder into traps, the hero,
    // monsters and pets.
    if (mon->mconf)
        request = (request & ~SQ_NOT_IN_LINE) | SQ_ALL_TARGETS;
    // A blind monster cannot notice what is scary, so such squares do not stop it.
    if (!mon->mcansee)
        request |= SQ_SCARY;
    // Built after the changes to request, because the digging ability and the later tests must see
    // the final permissions.
    step_context c{.mon = mon,
                   .request = request,
                   .dig = digging_of(mon, request),
                   .want_water = ptr->mlet == McEel,
                   .water_ok = flies_or_clings || (ptr->mflags1 & FlSwim),
                   .lava_ok = flies_or_clings || ptr == &mons[PM_SALAMANDER] ||
                              ptr == &mons[PM_FIRE_ELEMENTAL]};
    int count = scan_neighbours(c, positions, infos);
    // A water dweller with nowhere to go stays put while it is in water. Stranded on land it gets
    // a second pass in which dry squares are allowed too, so that it can crawl on; that pass
    // overwrites the arrays from the start.
    if (count == 0 && c.want_water) {
        if (wet_for(mon, mon->mx, mon->my))
            return 0;
        c.want_water = false;
        c.water_ok = true;
        count = scan_neighbours(c, positions, infos);
    }
    return count;
}

uint32_t mm_aggression(const monst *magr, const monst *mdef)
{
    constexpr uint32_t attacks = SQ_MONSTER | SQ_PET;
    // The hero is handled first, on either side, so none of the species rules or random refusals
    // below apply. The hero counts as an aggressor only toward non-peaceful monsters and once
    // conduct_killer is above zero.
    if (magr == &youmonst)
        return !mdef->mpeaceful && u.uconduct[conduct_killer] ? SQ_ALL_TARGETS : 0;
    if (mdef == &youmonst)
        return magr->mpeaceful ? 0 : SQ_ALL_TARGETS;
    // Conflict lifts the refusals only; the pair must still be natural enemies for an attack to
    // follow.
    if (!conflict_in_force() && refuses_attack(magr, mdef))
        return 0;
    return natural_enemies(magr, mdef) ? attacks : 0;
}

bool accessible(const struct level *lev, int x, int y)
{
    if (!isok_position(x, y))
        return false;
    const rm &loc = lev->locations[x][y];
    // A raised drawbridge is judged by what lies beneath it: ice and floor can be stood on,
    // anything else cannot.
    if (loc.typ == DRAWBRIDGE_UP) {
        const unsigned under = loc.flags & DB_UNDER;
        return under == DB_ICE || under == DB_FLOOR;
    }
    // Relies on the order of the terrain codes, with everything that can be stood on at DOOR or
    // above.
    return loc.typ >= DOOR && !closed_door(lev, x, y);
}

bool closed_door(const struct level *lev, int x, int y)
{
    // A position off the map is not a closed door. The test also protects the array access, as
    // callers may pass any coordinates.
    if (!isok_position(x, y) || lev->locations[x][y].typ != DOOR)
        return false;
    const unsigned state = lev->locations[x][y].flags & D_STATE_MASK;
    return state == D_CLOSED || state == D_LOCKED;
}

bool itsstuck(monst *mon)
{
    // A swallowed hero holds nothing, so u.ustuck then names the swallower and the answer is
    // false.
    if (!sticks(youmonst.data) || mon != u.ustuck || u.uswallow)
        return false;
    pline(combat_msgc(&youmonst, mon, cr_hit), "%s cannot escape from you!", Monnam(mon));
    return true;
}

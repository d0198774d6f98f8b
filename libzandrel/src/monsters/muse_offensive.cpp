// A monster attacks with what it carries: ray and beam wands, fire and frost horns, thrown
// potions and the scroll of earth; the beam's walk; and which attack item a new monster gets.

#include "mon.h"
#include "muse.h"

#include "checkpoint.h"
#include "combat_msg.h"
#include "dbridge.h"
#include "display.h"
#include "do_drop.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "lock.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mondata.h"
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
#include "polyself.h"
#include "priest.h"
#include "read.h"
#include "reflect.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "terrain.h"
#include "terrain_query.h"
#include "vision.h"
#include "weapon.h"
#include "worn.h"
#include "zap.h"

#include <algorithm>
#include <iterator>

namespace {

// The attack kinds with their items, best first; a later object replaces the choice only
// with an earlier kind.
constexpr int rays_and_horns = 8;  // the first eight kinds, passed over against a reflector
// clang-format off
//   item                 use
constexpr muse_item offense_items[] = {
    {WAN_DEATH,           MUSE_WAN_DEATH},
    {WAN_SLEEP,           MUSE_WAN_SLEEP},
    {WAN_FIRE,            MUSE_WAN_FIRE},
    {FIRE_HORN,           MUSE_FIRE_HORN},
    {WAN_COLD,            MUSE_WAN_COLD},
    {FROST_HORN,          MUSE_FROST_HORN},
    {WAN_LIGHTNING,       MUSE_WAN_LIGHTNING},
    {WAN_MAGIC_MISSILE,   MUSE_WAN_MAGIC_MISSILE},
    {WAN_STRIKING,        MUSE_WAN_STRIKING},
    {WAN_UNDEAD_TURNING,  MUSE_WAN_UNDEAD_TURNING},
    {WAN_SLOW_MONSTER,    MUSE_WAN_SLOW_MONSTER},
    {POT_PARALYSIS,       MUSE_POT_PARALYSIS},
    {POT_BLINDNESS,       MUSE_POT_BLINDNESS},
    {POT_CONFUSION,       MUSE_POT_CONFUSION},
    {POT_SLEEPING,        MUSE_POT_SLEEPING},
    {POT_ACID,            MUSE_POT_ACID},
    {SCR_EARTH,           MUSE_SCR_EARTH},
};
// clang-format on
static_assert(std::size(offense_items) == 17);

// A hero held in one of these ways is not worth a sleep ray or a paralysis potion; qualifies tests
// both against this mask.
constexpr int hero_immobile = hm_asleep | hm_fainted | hm_paralyzed;

// The reader's own square is hit too unless the scroll is blessed, so it wants a hard helmet, a
// body stones pass through, or confusion; failing these it still dares 1 time in 10. The hero must
// be believed on a neighbouring square (squared distance at most 2), since the stones reach no
// further.
bool may_read_earth(monst *mon)
{
    const bool protected_reader = hard_helmet(which_armor(mon, os_armh)) || mon->mconf ||
                                  earth_passes_through(mon->data) || rn2(10) == 0;
    return protected_reader && isok_position(mon->mux, mon->muy) &&
           !(u.uswallow && u.ustuck == mon) && dist2(mon->mx, mon->my, mon->mux, mon->muy) <= 2 &&
           mon->mcansee && !(mon->data->mflags1 & FlNoEyes) &&
           !on_level(&u.uz, &gamestate.topology.d_rogue_level) &&
           (!In_endgame(&u.uz) || on_earth_level());
}

// Whether the object qualifies for its kind against the target.
bool qualifies(monst *mon, const obj *o, monuse use, const monst *target)
{
    const bool at_hero = target == &youmonst;
    switch (use) {
    case MUSE_WAN_SLEEP: return at_hero ? !u_helpless(hero_immobile) : target->mcanmove != 0;
    // find_offensive drops empty wands by their class, which does not cover horns, so their
    // charges are tested here.
    case MUSE_FIRE_HORN:
    case MUSE_FROST_HORN: return o->spe > 0 && can_blow_horn(mon->data);
    case MUSE_WAN_UNDEAD_TURNING: return (target->data->mflags2 & FlUndead) != 0;
    case MUSE_WAN_SLOW_MONSTER: return at_hero || target->mspeed != mspeed_slow;
    case MUSE_POT_PARALYSIS: return !u_helpless(hero_immobile);
    // A monster that attacks by gaze needs its target to see, so it does not throw blindness.
    case MUSE_POT_BLINDNESS: return !attacktype(mon->data, AtGaze);
    case MUSE_SCR_EARTH: return may_read_earth(mon);
    default: return true;
    }
}

// Bare means no weapon and no armour in the slots listed; body armour that is the hero's own skin
// does not count as worn. find_offensive uses this to hold back monsters with a healing touch from
// attacking such a hero.
bool hero_is_bare()
{
    const obj *armour = which_armor(&youmonst, os_arm);
    for (objslot s : {os_wep, os_armu, os_armh, os_arms, os_armg, os_armc, os_armf})
        if (which_armor(&youmonst, s))
            return false;
    return !armour || armour == uskin();
}

// ---- The scroll of earth

void stones_hit_monster(monst *reader, monst *victim, obj *stones, int x, int y)
{
    const obj *helmet = which_armor(victim, os_armh);
    if (cansee(x, y)) {
        if (!hard_helmet(helmet))
            pline(combat_msgc(reader, victim, cr_hit), "%s is hit by %s!", Monnam(victim),
                  doname(stones));
        // The hero sees the square but not the victim, so the spot is marked as holding something
        // unseen.
        if (!hero_perceives(victim))
            map_invisible(x, y);
    }
    // The whole stack strikes: 3 stones worth 4 each do 12. A hard helmet then cuts the total, not
    // each stone, to at most 2.
    int dmg = dmgval(stones, victim) * stones->quan;
    if (hard_helmet(helmet)) {
        if (hero_spots(victim))
            pline(combat_msgc(reader, victim, cr_resist), "A %s bounces off %s hard %s.",
                  xname(stones), s_suffix(mon_nam(victim)), helmet_simple_name(helmet));
        else
            You_hear(msgc_levelsound, "a clanging sound.");
        dmg = std::min(dmg, 2);
    } else if (helmet && hero_spots(victim)) {
        pline_implied(combat_msgc(reader, victim, cr_hit), "%s's %s does not protect %s.",
                      Monnam(victim), xname(helmet), genders[pronoun_gender(victim)].him);
    }
    victim->mhp -= dmg;
    if (victim->mhp <= 0) {
        pline(combat_msgc(reader, victim, cr_kill), "%s is killed.", Monnam(victim));
        // mondied gives the hero no credit for the kill. The victim may be the reader itself,
        // which is why read_earth asks monster_gone at its end.
        mondied(victim);
    }
}

void stones_hit_hero(monst *reader, bool confused)
{
    obj *stones = earth_missile(confused);
    if (!stones)
        return;
    int dmg = 0;
    if (hero_has(HALLUC)) {
        pline(msgc_playerimmune, "You are already stoned.");
    } else if (!earth_passes_through(youmonst.data) && !hero_has(PASSES_WALLS)) {
        pline(combat_msgc(reader, &youmonst, cr_hit), "You are hit by %s!", doname(stones));
        dmg = dmgval(stones, &youmonst) * stones->quan;
        if (const obj *helmet = which_armor(&youmonst, os_armh)) {
            if (is_metallic(helmet)) {
                pline(msgc_playerimmune, "Fortunately, you are wearing a hard %s.",
                      helmet_simple_name(helmet));
                dmg = std::min(dmg, 2);
            } else {
                pline_implied(msgc_notresisted, "Your %s does not protect you.", xname(helmet));
            }
        }
    }
    // The stones land before the damage is dealt, so they lie on the square even if the hero dies
    // of it.
    earth_missile_lands(stones, u.ux, u.uy);
    if (dmg)
        losehp(dmg, killer_msg(DIED, "scroll of earth"));
}

int read_earth(monst *mon, obj *scroll)
{
    // Copied out because the blessing, curse and confusion are needed after the scroll is used up,
    // and the position after the reader may have died.
    const bool confused = mon->mconf, blessed = scroll->blessed, cursed = scroll->cursed;
    const int mx = mon->mx, my = mon->my;
    mreadmsg(mon, scroll);
    if (hero_perceives(mon)) {
        pline(msgc_youdiscover, "The %s rumbles %s %s!", ceiling(mx, my),
              blessed ? "around" : "above", mon_nam(mon));
        seen_use(mon, SCR_EARTH);
    } else if (cansee(mx, my)) {
        pline(msgc_youdiscover, "The %s rumbles in the middle of nowhere!", ceiling(mx, my));
        map_invisible(mx, my);
    }
    for (int x = mx - 1; x <= mx + 1; x++) {
        for (int y = my - 1; y <= my + 1; y++) {
            const bool own = x == mx && y == my;
            // The curse state picks the squares: a blessed scroll spares the reader's own, a
            // cursed one hits nothing else, and an ordinary one covers all nine. Squares where
            // earth cannot fall are passed over in each case.
            if (!earth_can_fall_at(x, y) || (own ? blessed : cursed))
                continue;
            obj *stones = earth_missile(confused);
            if (!stones)
                continue;
            monst *victim = level->monsters[x][y];
            if (victim && !victim->mburied && !earth_passes_through(victim->data))
                stones_hit_monster(mon, victim, stones, x, y);
            earth_missile_lands(stones, x, y);
        }
    }
    m_useup(mon, scroll);
    // The loop strikes those it finds in level->monsters; the hero is struck here, and only from a
    // neighbouring square. A cursed scroll does not reach that far.
    if (distmin(u.ux, u.uy, mx, my) == 1 && !cursed)
        stones_hit_hero(mon, confused);
    return monster_gone(mon) ? 1 : 2;
}

// Relies on the ray wands standing together in the object list: magic missile gives -30, the kind
// after it -31, and so on. The horns in use_offensive pass -31 and -32 from the same range.
int ray_type(int otyp) { return -(30 + (otyp - WAN_MAGIC_MISSILE)); }

}  // namespace

bool find_offensive(monst *mon, musable &m)
{
    const monst *target = mfind_target(mon, false);
    // Cleared before the first return, so a failed search leaves no earlier choice behind.
    m.offensive = nullptr;
    m.has_offense = MUSE_NONE;
    if (!target)
        return false;
    // Against a target that reflects, rays and horns are passed over half the time. A monster for
    // which mprof gives 2 or more uses them regardless.
    bool reflect_skip = false;
    if ((target == &youmonst && hero_has(REFLECTING)) ||
        (target != &youmonst && mon_reflects(const_cast<monst *>(target), mon, false, nullptr)))
        reflect_skip = rn2(2) != 0;
    if (mprof(mon, 1) >= 2)
        reflect_skip = false;
    const permonst *ptr = mon->data;
    if (ptr->mflags1 & (FlAnimal | FlMindless | FlNoHands))
        return false;
    if (target == &youmonst) {
        if (u.uswallow || in_your_sanctuary(mon, 0, 0))
            return false;
        if (dmgtype(ptr, AdHeal) && hero_is_bare())
            return false;
    }
    // One past the last table index stands for nothing chosen yet, so the first kind that
    // qualifies beats it.
    int chosen = int(std::size(offense_items));
    for (obj *o = mon->minvent; o; o = o->nobj) {
        if (o->oclass == OCLASS_WAND && o->spe <= 0)
            continue;
        const auto qualifying = [&](monuse use) { return qualifies(mon, o, use, target); };
        // With reflect_skip the search starts at index 8, wand of striking, and the eight rays and
        // horns before it are not considered.
        if (const muse_item *best = better_use(offense_items, reflect_skip ? rays_and_horns : 0,
                                               chosen, o->otyp, qualifying)) {
            m.offensive = o;
            m.has_offense = best->use;
        }
    }
    return m.has_offense != MUSE_NONE;
}

int use_offensive(monst *mon, musable &m)
{
    obj *otmp = m.offensive;
    const bool potion = otmp && otmp->oclass == OCLASS_POTION;
    const int w = otmp && otmp->oclass == OCLASS_WAND ? getwandlevel(mon, otmp) : 0;
    // A potion is thrown here, not opened, so no creature can come out and precheck is left out.
    // For the rest a nonzero result ends the use at once, because the wand may have been destroyed
    // and m wiped.
    if (!potion) {
        if (const int r = precheck(mon, otmp, m))
            return r;
    }
    if (otmp && hero_sees(mon))
        examine_object(otmp);
    // Only the signs of the shared offsets tbx and tby matter here: (4, -4) becomes the step (1,
    // -1). They must still describe the target that find_offensive chose.
    const int dx = sgn(tbx), dy = sgn(tby);
    switch (m.has_offense) {
    case MUSE_WAN_DEATH:
    case MUSE_WAN_SLEEP:
    case MUSE_WAN_FIRE:
    case MUSE_WAN_COLD:
    case MUSE_WAN_LIGHTNING:
    case MUSE_WAN_MAGIC_MISSILE:
        mzapmsg(mon, otmp, false);
        otmp->spe--;
        // Identified after mzapmsg, so the message still names the wand as the hero knew it until
        // now.
        seen_use(mon, otmp->otyp);
        // A ray gets 3 dice at wand level 1 and 6 otherwise. It can bounce back and kill the one
        // who zapped it, hence the monster_gone test after it.
        buzz(ray_type(otmp->otyp), w == 1 ? 3 : 6, mon->mx, mon->my, dx, dy, w);
        return monster_gone(mon) ? 1 : 2;
    case MUSE_WAN_STRIKING:
    case MUSE_WAN_UNDEAD_TURNING:
    case MUSE_WAN_SLOW_MONSTER:
    case MUSE_WAN_TELEPORTATION:
        mzapmsg(mon, otmp, false);
        otmp->spe--;
        seen_use(mon, otmp->otyp);
        // The beam's range is 6 to 13.
        mbhit(mon, rn2(8) + 6, otmp);
        return 2;
    case MUSE_FIRE_HORN:
    case MUSE_FROST_HORN:
        if (hero_sees(mon)) {
            // Unlike the wands, the horn is identified before the message, which therefore names
            // its true kind.
            discover_object(otmp->otyp, true, true, false);
            pline(combat_msgc(mon, nullptr, cr_hit), "%s plays a %s!", Monnam(mon), xname(otmp));
        } else {
            You_hear(msgc_levelsound, "a horn being played.");
        }
        otmp->spe--;
        // A horn's ray is rolled at 6 to 11 dice, where a wand's number is fixed by its level.
        buzz(m.has_offense == MUSE_FROST_HORN ? -32 : -31, rn2(6) + 6, mon->mx, mon->my, dx, dy, 0);
        return monster_gone(mon) ? 1 : 2;
    case MUSE_POT_PARALYSIS:
    case MUSE_POT_BLINDNESS:
    case MUSE_POT_CONFUSION:
    case MUSE_POT_SLEEPING:
    case MUSE_POT_ACID:
        if (u.uswallow && mon == u.ustuck)
            panic("Monster throws potion while engulfing you!");
        if (cansee(mon->mx, mon->my)) {
            otmp->dknown = 1;
            pline(combat_msgc(mon, nullptr, cr_hit), "%s hurls %s!", Monnam(mon),
                  singular(otmp, full_name));
        }
        // The range is the longer of the two offsets, so a target at (3, -3) is thrown at over 3
        // squares.
        m_throw(mon, mon->mx, mon->my, dx, dy, distmin(0, 0, tbx, tby), otmp, true);
        return 2;
    case MUSE_SCR_EARTH: return read_earth(mon, otmp);
    case MUSE_NONE: return 0;
    default: return unknown_use(mon, m.has_offense);
    }
}

// Walks the beam square by square, with bhitpos, shared with other code, marking where it is. A
// square costs 1 of the range, a pile that reacts 1 more, and a creature 3 more. With range 6 and
// a creature on the first square, 2 is left and the beam covers two further squares.
void mbhit(monst *mon, int range, obj *wand)
{
    bhitpos.x = mon->mx;
    bhitpos.y = mon->my;
    const int dx = sgn(tbx), dy = sgn(tby);
    while (range > 0) {
        const int x = bhitpos.x + dx, y = bhitpos.y + dy;
        range--;
        if (!isok_position(x, y))
            return;
        bhitpos.x = xchar(x);
        bhitpos.y = xchar(y);
        // find_drawbridge changes the coordinates it is given, so it gets copies and the beam
        // keeps its own square.
        int bx = x, by = y;
        if (wand->otyp == WAN_STRIKING && find_drawbridge(&bx, &by))
            destroy_drawbridge(bx, by);
        bool affected = false;
        // The next object is fetched before bhito, which may destroy or move the current one. The
        // |= makes sure each object is hit, even after one has reacted.
        for (obj *o = level->objects[x][y], *next; o; o = next) {
            next = o->nexthere;
            affected |= bhito(o, wand) != 0;
        }
        if (affected)
            range--;
        if (x == u.ux && y == u.uy) {
            bhitm(mon, &youmonst, wand);
            range -= 3;
        } else if (monst *victim = level->monsters[x][y]; victim && !victim->mburied) {
            // Marked before the hit, while the unseen victim is still on the square.
            if (cansee(x, y) && !hero_perceives(victim))
                map_invisible(x, y);
            bhitm(mon, victim, wand);
            range -= 3;
        }
        rm &loc = level->locations[x][y];
        // doorlock acts on the door, so it stands last and is reached only with one of the three
        // wands that work on doors.
        if ((loc.typ == DOOR || loc.typ == SDOOR) &&
            (wand->otyp == WAN_STRIKING || wand->otyp == WAN_OPENING ||
             wand->otyp == WAN_LOCKING) &&
            doorlock(wand, x, y)) {
            discover_object(wand->otyp, true, true, false);
            if ((loc.flags & D_STATE_MASK) == D_BROKEN && inside_shop(level, xchar(x), xchar(y)))
                add_damage(xchar(x), xchar(y), 0);
        }
        // Tested after doorlock through the reference loc, so a door the beam has just broken or
        // opened no longer stops it. The <= relies on solid terrain coming first in the terrain
        // order. On a stop bhitpos steps back to the last square the beam could enter.
        if (loc.typ <= SCORR || (loc.typ == DOOR && (loc.flags & (D_CLOSED | D_LOCKED)))) {
            bhitpos.x = xchar(x - dx);
            bhitpos.y = xchar(y - dy);
            return;
        }
    }
}

// Picks the attack item for a new monster, or 0 for a species that gets none. The draws come from
// the stream passed in, so the caller decides which random sequence they use up.
int rnd_offensive_item(monst *mon, enum rng stream)
{
    const permonst *ptr = mon->data;
    if (gets_no_muse_items(ptr))
        return 0;
    const int d = ptr->difficulty;
    // The size cuts off the end of the list below: up to difficulty 3 the cases run 0 to 7, up to
    // 6 they run 0 to 8, and above that 0 to 12. Sleep, fire, cold and lightning therefore need
    // difficulty 7, and the separate 1 in 35 chance of death needs 8.
    const int size = d <= 3 ? 8 : d <= 6 ? 9 : 13;
    if (d > 7 && rn2_on_rng(35, stream) == 0)
        return WAN_DEATH;
    switch (rn2_on_rng(size, stream)) {
    // Earth is given only to a monster the stones would hardly hurt; the others get striking,
    // which doubles its share.
    case 0: {
        const obj *helmet = which_armor(mon, os_armh);
        if (hard_helmet(helmet) || (ptr->mflags1 & (FlAmorphous | FlWallwalk | FlUnSolid)))
            return SCR_EARTH;
        return WAN_STRIKING;
    }
    case 1: return WAN_STRIKING;
    case 2: return POT_ACID;
    case 3: return POT_CONFUSION;
    case 4: return POT_BLINDNESS;
    case 5: return POT_SLEEPING;
    case 6: return POT_PARALYSIS;
    case 7:
    case 8: return WAN_MAGIC_MISSILE;
    case 9: return WAN_SLEEP;
    case 10: return WAN_FIRE;
    case 11: return WAN_COLD;
    default: return WAN_LIGHTNING;
    }
}

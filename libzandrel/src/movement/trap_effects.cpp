// The routines that only trap effects use: falling through the floor, a trap's blow at a
// monster, land-mine blasts and the steed's part in the hero's traps.

#include "trap.h"

#include <algorithm>

#include "attrib.h"
#include "combat_msg.h"
#include "dbridge.h"
#include "display.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "explode.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "leash.h"
#include "level_types.h"
#include "lock.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_cham.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "move.h"
#include "obj_fall.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "region.h"
#include "ride.h"
#include "rng.h"
#include "shk.h"
#include "sp_lev_format.h"
#include "steal_inv.h"
#include "terrain.h"
#include "terrain_change.h"
#include "terrain_query.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon.h"
#include "worn.h"
#include "you.h"
#include "zap.h"

namespace {

// Passed to dismount_steed both when the steed's new form cannot be ridden and when a trap has
// killed the steed.
constexpr int dismount_polymorph = 3;
// Handed to monkilled in place of 0 when the caller of thitm wants no corpse.
constexpr int no_corpse_kind = -242;

// Returns the line that explains why the hero stays up, or null when nothing holds him. The first
// match wins, so a huge hero who also levitates is told that he doesn't fall in, not that he
// doesn't fit.
const char *no_fall_reason(xchar newlevel, xchar bottom)
{
    // The last clause bars the bottom of Gehennom until the invocation is done: with bottom 20, a
    // fall that would end on 20 is refused while one that ends on 19 goes ahead.
    if (hero_levitates() || u.ustuck || !can_fall_thru(level) || hero_flies() ||
        (youmonst.data->mflags1 & FlCling) ||
        (In_hell(&u.uz) && !u.uevent.invoked && newlevel == bottom))
        return "You don't fall in.";
    if (youmonst.data->msize >= MzHuge)
        return "You don't fit through.";
    if (!next_to_u())
        return "You are jerked back by your pet!";
    return nullptr;
}

// Level numbers here count within the current dungeon, not from the surface. The caller also needs
// the bottom used, because no_fall_reason compares the two.
xchar fall_destination(xchar *bottom_out)
{
    xchar bottom = dunlevs_in_dungeon(&u.uz);
    const d_level &locate = gamestate.topology.d_qlocate_level;
    // Until the hero has been as deep as the quest's locate level, no fall in the quest may carry
    // him past it.
    if (In_quest(&u.uz) && gamestate.dungeons[u.uz.dnum].dunlev_ureached < locate.dlevel)
        bottom = locate.dlevel;
    xchar newlevel = dunlev(&u.uz);
    // One draw per level fallen, also for the last one.
    for (;;) {
        newlevel++;
        // A fall ends at each level with 3 chances in 4. From level 3 with bottom 6, the hero
        // lands on 4 in 3/4 of cases, on 5 in 3/16, and on 6 in the remaining 1/16, where the
        // bottom stops him whatever was drawn.
        const bool stop = rn2_on_rng(4, rng_trapdoor_result) != 0;
        if (newlevel >= bottom || stop)
            break;
    }
    *bottom_out = bottom;
    return newlevel;
}

// A corpse matches only through the monster record saved with it; one without such a record is
// never taken for the steed's, even if the species is the same.
bool is_corpse_of(obj *corpse, uint32_t m_id)
{
    const monst *traits = get_mtraits(corpse, false);
    return traits && traits->m_id == m_id;
}

}  // namespace

// With td the hero is on a trap door or hole; without it an opening has just been made under him,
// which closes again if he stays and behind him if he falls. The level change itself is left to
// schedule_goto.
void fall_through(bool td)
{
    const bool sokoban = in_sokoban(&u.uz);
    // A blind hero floating above the opening can't notice it, so he gets no message and the trap
    // stays unknown.
    if (hero_is_blind() && hero_levitates() && !sokoban)
        return;
    xchar bottom = 0;
    // Drawn before the reasons for staying are checked, since one of them depends on the
    // destination. The random draws are therefore spent even if the hero does not fall.
    const xchar newlevel = fall_destination(&bottom);
    if (td) {
        trap *ttmp = t_at(level, u.ux, u.uy);
        if (ttmp)
            feeltrap(ttmp);
        // In Sokoban dotrap has already told of the air currents, so this message is left out.
        if (!sokoban && ttmp)
            pline(msgc_statusbad, ttmp->ttyp == TRAPDOOR ? "A trap door opens up under you!"
                                                         : "There's a gaping hole under you!");
    } else {
        pline(msgc_statusbad, "The %s opens up under you!", surface(u.ux, u.uy));
    }
    // Sokoban waives every reason for staying up, levitation, size and a holding monster included,
    // as long as the level has something below to fall to.
    const char *reason = sokoban && can_fall_thru(level) ? nullptr : no_fall_reason(newlevel, bottom);
    if (reason) {
        pline(msgc_noconsequence, "%s", reason);
        impact_drop(nullptr, u.ux, u.uy, 0);
        if (!td)
            pline(msgc_consequence, "The opening under you closes up.");
        return;
    }
    // in_rooms yields a string of rooms, so a nonzero first character means that the square is in
    // a shop. shopdig has to run while the hero is still there.
    if (*in_rooms(level, u.ux, u.uy, RTYPE_SHOP))
        shopdig(1);
    d_level dest = {u.uz.dnum, newlevel};
    // The stronghold's holes lead to the valley, in another dungeon, so the drawn level is
    // discarded.
    if (on_level(&u.uz, &gamestate.topology.d_stronghold_level))
        dest = gamestate.topology.d_valley_level;
    const char *post_msg =
        td ? nullptr : msgprintf("The hole in the %s above you closes up.", ceiling(u.ux, u.uy));
    schedule_goto(&dest, false, true, 0, nullptr, post_msg);
}

// Returns true only if the monster died. A nonzero d_override makes the blow certain and sets its
// damage. The missile, if there is one, is used up here or laid on the floor, so the caller must
// not touch it afterwards.
bool thitm(int tlev, monst *mon, obj *missile, int d_override, bool nocorpse)
{
    const int to_beat = tlev + find_mac(mon) + (missile ? missile->spe : 0);
    const bool strike = d_override || rnd(20) >= to_beat;
    const bool in_sight = cansee(mon->mx, mon->my);
    if (!strike) {
        if (missile) {
            if (in_sight)
                pline(combat_msgc(nullptr, mon, cr_miss), "%s is almost hit by %s!",
                      Monnam(mon), doname(missile));
            place_object(missile, mon->dlevel, mon->mx, mon->my);
            stackobj(missile);
        }
        return false;
    }
    int damage = 1;
    if (missile && in_sight)
        pline(combat_msgc(nullptr, mon, cr_hit), "%s is hit by %s!", Monnam(mon),
              doname(missile));
    // A fixed damage comes first, then the missile's own, raised to at least 1 so that a hit
    // always hurts. A blow with neither does 1.
    if (d_override)
        damage = d_override;
    else if (missile)
        damage = std::max(1, dmgval(missile, mon));
    if (missile) {
        // With a fixed damage the missile survives the hit and drops on the square; after an
        // ordinary hit it is destroyed.
        if (d_override) {
            place_object(missile, mon->dlevel, mon->mx, mon->my);
            stackobj(missile);
        } else {
            obfree(missile, nullptr);
        }
    }
    mon->mhp -= damage;
    if (mon->mhp > 0)
        return false;
    // Copied before the kill so that the square where the monster stood can be redrawn afterwards.
    const xchar x = mon->mx, y = mon->my;
    monkilled(nullptr, mon, "", nocorpse ? no_corpse_kind : 0);
    if (mon->deadmonster && mon->dlevel == level)
        newsym(x, y);
    // Read back after monkilled instead of assumed, so a monster that is saved from death counts
    // as not killed.
    return mon->deadmonster;
}

// The mine becomes a pit or is deleted, so callers must look the trap up again instead of keeping
// ttmp.
void blow_up_landmine(trap *ttmp)
{
    // Copied first because ttmp may be gone by the time the drawbridge is dealt with.
    const xchar x = ttmp->tx, y = ttmp->ty;
    scatter(x, y, 4, 0x1 | 0x2 | 0x4, nullptr);
    del_engr_at(level, x, y);
    wake_nearto(x, y, 400);
    const rm &loc = level->locations[x][y];
    if (loc.typ == DOOR && !artifact_door(level, x, y))
        change_terrain(level, x, y, DOOR, D_BROKEN);
    // Covers the lowered span, the raised one and the portcullis square.
    const bool bridge = loc.typ == DRAWBRIDGE_DOWN || drawbridge_wall_direction(x, y) >= 0 ||
                        loc.typ == DRAWBRIDGE_UP;
    if (bridge || on_water_level() || on_air_level()) {
        deltrap(level, ttmp);
    } else {
        // The same trap record is reused as a pit. Clearing madeby_u makes a_your call it "a" pit
        // and no longer "your" pit.
        ttmp->ttyp = PIT;
        ttmp->madeby_u = 0;
        seetrap(ttmp);
    }
    // find_drawbridge may change these to the bridge's own square, which is why they are separate
    // from x and y.
    int bx = x, by = y;
    if (bridge && find_drawbridge(&bx, &by))
        destroy_drawbridge(bx, by);
}

// Returns 0 if the steed plays no part, 1 if it took the effect or shrugged it off and lives, and
// 2 if it died and the hero was thrown off. projectile_trap takes any nonzero answer to mean that
// the hero was spared.
int steedintrap(trap *ttmp, obj *missile)
{
    monst *steed = u.usteed;
    if (!steed || !ttmp)
        return 0;
    // A ridden steed's own position may be stale, and thitm uses it for visibility, for dropping
    // the missile and for redrawing.
    steed->mx = u.ux;
    steed->my = u.uy;
    bool killed = false;
    switch (ttmp->ttyp) {
    case ARROW_TRAP:
    case DART_TRAP:
        if (!missile) {
            impossible(ttmp->ttyp == ARROW_TRAP ? "steed hit by non-existant arrow?"
                                                : "steed hit by non-existant dart?");
            return 0;
        }
        // The levels 8 and 7 match arrow_kind and dart_kind, which are used against the hero.
        killed = thitm(ttmp->ttyp == ARROW_TRAP ? 8 : 7, steed, missile, 0, false);
        break;
    case LANDMINE: killed = thitm(0, steed, nullptr, rnd(16), false); break;
    case SLEEPING_GAS_TRAP:
        // A steed that is already asleep or helpless is left as it is, so its remaining time isn't
        // rolled anew.
        if (!(steed->mintrinsics & MR_SLEEP) && !(steed->data->mflags1 & (FlMindless | FlBreathless)) &&
            steed->data != &mons[PM_SUCCUBUS] && steed->data != &mons[PM_INCUBUS] &&
            steed->mcanmove && !steed->msleeping) {
            steed->mcanmove = 0;
            steed->mfrozen = uint8_t(rnd(25));
            if (!hero_is_blind())
                pline(msgc_petwarning, "%s suddenly falls asleep!", Monnam(steed));
        }
        return 1;
    case PIT:
    case SPIKED_PIT:
        // A steed already at zero hit points counts as killed without a second blow. Both dice
        // give at least 1, so the override is nonzero and the fall never misses.
        killed = steed->mhp <= 0 ||
                 thitm(0, steed, nullptr, ttmp->ttyp == PIT ? rnd(6) : rnd(10), false);
        break;
    case POLYMORPH_TRAP:
        if (resists_magm(steed))
            return 0;
        if (!resist(steed, OCLASS_WAND, 0, 0)) {
            newcham(steed, nullptr, false, false);
            // Tested after newcham, so it is the new form that must take a saddle and a rider.
            if (can_saddle(steed) && can_ride(steed))
                pline(msgc_consequence, "You have to adjust yourself in the saddle on %s.",
                      x_monnam(steed, MNAM_ART_A, nullptr, MNAM_NO_SADDLE, false));
            else
                dismount_steed(dismount_polymorph);
        }
        return 1;
    case STINKING_CLOUD_TRAP:
        stinking_cloud_at(u.ux, u.uy);
        return 0;
    default: return 0;
    }
    if (!killed)
        return 1;
    dismount_steed(dismount_polymorph);
    return 2;
}

// Searches the chain and, through cobj, the contents of containers for the dead steed's corpse.
// True means that the corpse was found; the saddle is moved beside it only if the corpse lies on
// the floor, and otherwise stays where it is.
bool keep_saddle_with_steedcorpse(uint32_t steed_mid, obj *objchn, obj *saddle)
{
    if (!saddle)
        return false;
    for (obj *o = objchn; o; o = o->nobj) {
        if (o->otyp == CORPSE && is_corpse_of(o, steed_mid)) {
            if (o->where == OBJ_FLOOR) {
                obj_extract_self(saddle);
                place_object(saddle, level, o->ox, o->oy);
                stackobj(saddle);
            }
            return true;
        }
        if (o->cobj && keep_saddle_with_steedcorpse(steed_mid, o->cobj, saddle))
            return true;
    }
    return false;
}

void b_trapped(const char *item, int bodypart)
{
    const int lvl = level_difficulty(&u.uz);
    // Difficulty 3 gives 1 to 8, 10 gives 1 to 12, and 20 gives 1 to 17. The max keeps the
    // argument of rn2 positive should the difficulty fall below -4.
    const int dmg = 1 + (lvl < 5 ? rn2(std::max(1, lvl + 5)) : rn2(lvl / 2 + 7));
    pline(msgc_substitute, "KABOOM!!  %s was booby-trapped!", The(item));
    wake_nearby(false);
    losehp(dmg, killer_msg(DIED, "an explosion"));
    exercise(A_STR, false);
    // The body part matters only as zero or nonzero: nonzero abuses constitution as well as
    // strength.
    if (bodypart)
        exercise(A_CON, false);
    // Added to the time left, so a blast prolongs a stun instead of replacing it: 5 turns left and
    // 8 damage make 13.
    make_stunned(int32_t(u.uintrinsic[STUNNED] & intrinsic_timeout_mask) + dmg, true);
}

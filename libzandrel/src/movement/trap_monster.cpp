// What a trap does to a monster on its square: getting loose while held, avoiding known
// kinds, the hero's own traps angering monsters, and the effect of each kind through a table
// of handlers. The more violent kinds are in trap_monster_hazards.

#include "trap.h"

#include <cstdlib>
#include <iterator>

#include "attrib.h"
#include "body_part.h"
#include "combat_msg.h"
#include "display.h"
#include "display_effects.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "level_tele.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "region.h"
#include "rng.h"
#include "role.h"
#include "teleport.h"
#include "terrain.h"
#include "trap_hero_internal.h"
#include "trap_internal.h"
#include "trap_monster_internal.h"
#include "vision.h"
#include "worm.h"
#include "zap.h"

namespace {

// Works out what a trap does to the monster standing on it. mintrap gathers the situation into one
// mon_trap_ctx; a monster already held goes to struggle, and any other passes avoids, then
// hero_trap_blame if the hero made the trap, then the handler for the trap's kind. Handlers report
// the outcome as an int: 2 for a monster killed by the trap, otherwise usually held(), which reads
// mtrapped at that moment, so a handler sets the flag before it returns. The context is shared and
// changes on the way: avoids fills in forced, and delete_mon_trap clears c.t, after which a
// handler may use the monster but not the trap.
int held(const mon_trap_ctx &c) { return c.mon->mtrapped; }

bool flies(const monst *mon) { return mon->data->mflags1 & FlFly; }

// True means the trap is spent and already deleted, so c.t is null and the caller must return at
// once. That takes a trap that has fired before, is known to the hero and draws 0 out of 15. The
// draw comes last in the condition, so a fresh or unknown trap uses no random number.
bool in_projectile_trap_empty(mon_trap_ctx &c)
{
    if (!c.t->once || !c.t->tseen || rn2(15))
        return false;
    // The message has to come before the deletion, because a_your reads the trap.
    if (c.in_view && c.sensed)
        pline(trap_msgc(c, cr_miss), "%s triggers %s trap but nothing happens.", Monnam(c.mon),
              a_your(c.t));
    delete_mon_trap(c);
    return true;
}

int shoot_monster(mon_trap_ctx &c, int otyp, int tlev)
{
    if (in_projectile_trap_empty(c))
        return held(c);
    // From now on the trap counts as having fired, which is what lets in_projectile_trap_empty
    // find it empty on a later visit.
    c.t->once = 1;
    if (otyp == ARROW && In_hell(&c.lev->z) && !rn2(3))
        otyp = SILVER_ARROW;
    obj *missile = mksobj(c.lev, otyp, true, false, rng_main);
    // One missile flies, whatever quantity mksobj gave the object, and the weight is worked out
    // again to match.
    missile->quan = 1;
    missile->owt = uint32_t(weight(missile));
    // The dart's poison roll: objects carry no poison mark, but the draw keeps the stream.
    if (otyp == DART)
        (void)rn2(6);
    if (c.sensed)
        seetrap(c.t);
    // A nonzero result from thitm means the monster died, reported as 2. Otherwise the missile
    // leaves the held state as it was.
    return thitm(tlev, c.mon, missile, 0, false) ? 2 : held(c);
}

int mon_arrow(mon_trap_ctx &c) { return shoot_monster(c, ARROW, 8); }

int mon_dart(mon_trap_ctx &c) { return shoot_monster(c, DART, 7); }

int mon_falling_rock(mon_trap_ctx &c)
{
    // Follows the same rule as in_projectile_trap_empty, written out here because the message
    // differs.
    if (c.t->once && c.t->tseen && !rn2(15)) {
        if (c.in_view && c.sensed)
            pline(trap_msgc(c, cr_miss), "A trap door above %s opens, but nothing falls out!",
                  mon_nam(c.mon));
        delete_mon_trap(c);
        return held(c);
    }
    c.t->once = 1;
    obj *rock = mksobj(c.lev, ROCK, true, false, rng_main);
    rock->quan = 1;
    rock->owt = uint32_t(weight(rock));
    if (c.sensed)
        seetrap(c.t);
    // The damage is 2 plus two draws of 0 to 5, so 2 to 12 spread like two six-sided dice: draws
    // of 3 and 4 give 9.
    return thitm(0, c.mon, rock, 2 + rn2(6) + rn2(6), false) ? 2 : held(c);
}

int mon_squeaky_board(mon_trap_ctx &c)
{
    if (flies(c.mon))
        return held(c);
    if (c.sensed) {
        pline(trap_msgc(c, cr_hit), "A board beneath %s squeaks loudly.", mon_nam(c.mon));
        seetrap(c.t);
    } else {
        You_hear(msgc_levelsound, "a distant squeak.");
    }
    // The noise wakes the neighbourhood whether or not the hero noticed the monster.
    wake_nearto(c.mon->mx, c.mon->my, 40);
    return held(c);
}

int mon_bear_trap(mon_trap_ctx &c)
{
    const permonst *ptr = c.mon->data;
    // Small, flying and trap-passing monsters do not set the trap off, and the hero learns nothing
    // from them.
    if (ptr->msize <= MzSmall || flies(c.mon) || passes_through_traps(ptr))
        return held(c);
    c.mon->mtrapped = 1;
    if (c.sensed) {
        pline(trap_msgc(c, cr_hit), "%s is caught in %s bear trap!", Monnam(c.mon), a_your(c.t));
        seetrap(c.t);
    } else if (ptr == &mons[PM_OWLBEAR] || ptr == &mons[PM_BUGBEAR]) {
        You_hear(msgc_levelsound, "the roaring of an angry bear!");
    }
    return 1;
}

int mon_sleeping_gas(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    if (mon_resists_sleep(mon) || (mon->data->mflags1 & FlBreathless))
        return held(c);
    // A monster already asleep or unable to move is left alone, so the gas neither restarts nor
    // lengthens its helplessness. Otherwise it is frozen for 1 to 25.
    if (mon->mcanmove && !mon->msleeping) {
        mon->mcanmove = 0;
        mon->mfrozen = uint8_t(rnd(25));
        if (c.sensed) {
            pline(trap_msgc(c, cr_hit), "%s suddenly falls asleep!", Monnam(mon));
            seetrap(c.t);
        }
    }
    return held(c);
}

int mon_vibrating_square(mon_trap_ctx &c)
{
    if (!c.in_view || hero_is_blind())
        return held(c);
    // Chosen before seetrap runs below, since the first sighting and later ones use different
    // channels.
    const msg_channel channel = !c.t->tseen ? msgc_discoverportal : msgc_monneutral;
    if (c.sensed)
        pline(c.t->tseen && c.mon->mtame ? msgc_petneutral : channel,
              "You see a %s vibration beneath %s %s.",
              hero_hallucinates() ? "normal" : "strange", s_suffix(mon_nam(c.mon)),
              makeplural(mbodypart(c.mon, part_foot)));
    else
        pline(channel, "You see the ground vibrate in the distance.");
    seetrap(c.t);
    return held(c);
}

int mon_teleportation(mon_trap_ctx &c)
{
    mtele_trap(c.mon, c.t, c.sensed);
    return held(c);
}

int mon_level_teleporter(mon_trap_ctx &c)
{
    const int result = mlevel_tele_trap(c.mon, c.t, c.forced, c.sensed);
    // Any nonzero result of the level change is passed on as it is; zero falls back to the held
    // state.
    return result ? result : held(c);
}

int mon_nothing(mon_trap_ctx &c) { return held(c); }

// In 20 of 21 cases nothing happens; on a draw of 0 the monster suffers the whole fire trap,
// including its result.
int mon_magic_trap(mon_trap_ctx &c) { return rn2(21) ? held(c) : mon_fire_trap(c); }

int mon_polymorph(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    if (resists_magm(mon)) {
        shieldeff(mon->mx, mon->my);
        return held(c);
    }
    if (!resist(mon, OCLASS_WAND, 0, 0)) {
        newcham(mon, nullptr, false, false);
        const int reach = rn2(rn2(35) + 1) + 1;
        const int lev_depth = In_endgame(&u.uz) ? 55 : depth(&u.uz);
        if (reach >= lev_depth) {
            delete_mon_trap(c);
            return held(c);
        }
        if (c.sensed)
            seetrap(c.t);
    }
    return held(c);
}

int mon_stinking_cloud(mon_trap_ctx &c)
{
    const bool halluc = hero_hallucinates();
    if (!c.sensed)
        pline(msgc_levelsound, halluc ? "Is someone fixing breakfast?"
                                      : "You catch a whiff of rotten eggs.");
    else if (halluc)
        pline(msgc_levelsound, "%s cuts the cheese.", Monnam(c.mon));
    else
        pline(msgc_levelsound, "A cloud of foul-smelling gas billows up around %s!",
              mon_nam(c.mon));
    stinking_cloud_at(c.mon->mx, c.mon->my);
    return held(c);
}

// mintrap picks a row by its position and does not read ttyp; the key is there so that the order
// can be checked at compile time.
struct mon_trap_row {
    int ttyp;
    mon_trap_handler handler;
};

// clang-format off
constexpr mon_trap_row mon_trap_rows[] = {
//   kind                   handler
    {ARROW_TRAP,            mon_arrow},
    {DART_TRAP,             mon_dart},
    {FALLING_ROCK_TRAP,     mon_falling_rock},
    {SQUEAKY_BOARD,         mon_squeaky_board},
    {BEAR_TRAP,             mon_bear_trap},
    {LANDMINE,              mon_land_mine},
    {ROLLING_BOULDER_TRAP,  mon_rolling_boulder},
    {SLEEPING_GAS_TRAP,     mon_sleeping_gas},
    {RUST_TRAP,             mon_rust_trap},
    {FIRE_TRAP,             mon_fire_trap},
    {PIT,                   mon_pit},
    {SPIKED_PIT,            mon_pit},
    {HOLE,                  mon_hole},
    {TRAPDOOR,              mon_hole},
    {VIBRATING_SQUARE,      mon_vibrating_square},
    {TELEPORTATION_TRAP,    mon_teleportation},
    {LEVEL_TELEPORTER,      mon_level_teleporter},
    {MAGIC_PORTAL,          mon_level_teleporter},
    {WEB,                   mon_web},
    {STATUE_TRAP,           mon_nothing},
    {MAGIC_TRAP,            mon_magic_trap},
    {ANTI_MAGIC_FIELD,      mon_nothing},
    {POLYMORPH_TRAP,        mon_polymorph},
    {STINKING_CLOUD_TRAP,   mon_stinking_cloud},
};
// clang-format on
static_assert(std::size(mon_trap_rows) == max_trap_kind);

// The handler is looked up at index kind - 1, so a row out of place would give one trap the effect
// of another. A new kind needs its row at the matching position.
static_assert(rows_in_kind_order(mon_trap_rows));

// A held monster's turn: a chance to get loose, or to eat its way out.
int struggle(mon_trap_ctx &c)
{
    monst *mon = c.mon;
    trap *t = c.t;
    const int tt = t->ttyp;
    // Seeing a monster stuck in one of these kinds gives the trap away to the hero.
    if (!t->tseen && c.in_view && c.seen &&
        (tt == BEAR_TRAP || tt == PIT || tt == SPIKED_PIT || tt == HOLE || tt == WEB))
        seetrap(t);
    // One turn in 40 offers a way out. It succeeds at once unless a boulder lies on a pit's
    // square; then half the tries fail, which makes it 1 in 80, and a success lets the boulder
    // fill the pit.
    if (!rn2(40)) {
        const bool pit = tt == PIT || tt == SPIKED_PIT;
        if (!sobj_at(BOULDER, c.lev, mon->mx, mon->my) || !pit) {
            mon->mtrapped = 0;
            return 0;
        }
        if (!rn2(2)) {
            mon->mtrapped = 0;
            if (c.seen)
                pline(trap_msgc(c, cr_miss), "%s pulls free...", Monnam(mon));
            fill_pit(c.lev, mon->mx, mon->my);
        }
        return held(c);
    }
    // Reached on the 39 turns in 40 without a chance to get loose; metal eaters can then deal with
    // the trap itself.
    if (!(mon->data->mflags1 & FlMetallivore))
        return held(c);
    if (tt == BEAR_TRAP) {
        if (c.seen)
            pline(trap_msgc(c, cr_miss), "%s eats %s bear trap!", Monnam(mon), a_your(t));
        // The local t is dangling after this call, so the message that names the trap is printed
        // first.
        delete_mon_trap(c);
        mon->meating = 5;
        mon->mtrapped = 0;
        return 0;
    }
    // Poisoned spikes are eaten by poison-resistant monsters alone. The trap becomes a plain pit,
    // so the meal happens once, and the monster stays held in it.
    if (tt == SPIKED_PIT && (!spikes_are_poisoned(c.lev, t) || (mon->mintrinsics & MR_POISON))) {
        if (c.seen)
            pline(trap_msgc(c, cr_miss), "%s munches on some spikes!", Monnam(mon));
        t->ttyp = PIT;
        mon->meating = 5;
    }
    return held(c);
}

bool avoids(mon_trap_ctx &c)
{
    const int tt = c.t->ttyp;
    // Kind 1 uses bit 0, so kind 5 gives 1 << 4, or 16. The kind must already be known to lie in
    // range, which mintrap checks before calling.
    const uint32_t bit = 1u << (tt - 1);
    // Besides deciding the answer here, this flag is read later by the pit, hole and level
    // teleporter handlers. It is set for the hero's steed, and in Sokoban for pits and holes the
    // hero did not make.
    c.forced = c.mon == u.usteed ||
               ((tt == PIT || tt == HOLE) && in_sokoban(&c.lev->z) && !c.t->madeby_u);
    if (!c.forced) {
        const bool wary = (c.mon->mtrapseen & bit) ||
                          (tt == HOLE && !(c.mon->data->mflags1 & FlMindless));
        // A wary monster steps aside three times in four. A forced one skips the draw altogether.
        if (wary && rn2(4))
            return true;
    }
    // The kind is remembered before its effect is worked out, so even a monster that comes through
    // unharmed is wary next time.
    c.mon->mtrapseen |= bit;
    return false;
}

// The hero's own trap may anger its victim, or please the hero's god.
void hero_trap_blame(const mon_trap_ctx &c)
{
    const int tt = c.t->ttyp;
    const bool role_trap = urole.malenum == PM_RANGER ||
                           (urole.malenum == PM_CAVEMAN && (tt == PIT || tt == SPIKED_PIT));
    if (!c.mon->mpeaceful && role_trap) {
        // The chance of a reward is 1 in |record| + 1: certain at 0, and 1 in 11 at either 10 or
        // -10. The 64-bit arithmetic keeps abs and the + 1 from overflowing, and the cap makes the
        // result fit an int again.
        const int64_t record = std::abs(int64_t(u.ualign.record));
        const int odds = int(std::min<int64_t>(record + 1, INT32_MAX));
        if (!rn2_on_rng(odds, rng_role_alignment)) {
            adjalign(1);
            return;
        }
    }
    // Reached by peaceful victims, by other roles and when the alignment draw fails; a nonzero
    // luck-adjusted draw angers the monster.
    if (rnl(5))
        setmangry(c.mon);
}

}  // namespace

msg_channel trap_msgc(const mon_trap_ctx &c, combatresult cr)
{
    return combat_msgc(c.culprit, c.mon, cr);
}

void delete_mon_trap(mon_trap_ctx &c)
{
    // The position is copied first because the trap cannot be read once deltrap has run.
    const xchar x = c.t->tx, y = c.t->ty;
    deltrap(c.lev, c.t);
    c.t = nullptr;
    if (c.lev == level)
        newsym(x, y);
}

bool is_long_worm(const monst *mon)
{
    if (mon->data != &mons[PM_LONG_WORM])
        return false;
    int segments = 0;
    walk_wsegs(mon, [&segments](xchar, xchar) { segments++; });
    // A count of 5 is not enough; 6 is.
    return segments > 5;
}

bool mon_resists_sleep(const monst *mon)
{
    return (mon->mintrinsics & MR_SLEEP) || (mon->data->mflags1 & FlMindless) ||
           mon->data == &mons[PM_SUCCUBUS] || mon->data == &mons[PM_INCUBUS];
}

// Returns 0 when the monster is free to carry on, 1 when it is held and 2 when the trap killed it.
// The land mine handler calls this again for the trap its blast leaves behind, so it must stay
// usable from inside a handler.
int mintrap(monst *mtmp)
{
    struct level *lev = mtmp->dlevel;
    trap *t = t_at(lev, mtmp->mx, mtmp->my);
    if (!t) {
        // With no trap here the monster may still be stuck in ice, and breaks out one time in
        // five; both flags are cleared together.
        if (mtmp->miceblk && !rn2(5)) {
            mtmp->mtrapped = 0;
            mtmp->miceblk = 0;
            return 0;
        }
        return mtmp->mtrapped;
    }
    const unsigned senses = msensem(&youmonst, mtmp);
    mon_trap_ctx c{t,
                   mtmp,
                   lev,
                   t->madeby_u ? &youmonst : nullptr,
                   (senses & seen_senses) != 0,
                   false,
                   lev == level && cansee(mtmp->mx, mtmp->my),
                   false};
    // The hero feels what happens to the steed even when unable to see it.
    c.sensed = c.seen || mtmp == u.usteed;
    if (mtmp->mtrapped)
        return struggle(c);
    if (mtmp->miceblk) {
        if (rn2(5))
            return mtmp->mtrapped;
        mtmp->miceblk = 0;
        return 0;
    }
    const int tt = t->ttyp;
    // Must come before avoids and the table, which use the kind as a shift count and as an index.
    if (tt < 1 || tt > max_trap_kind) {
        impossible("Some monster encountered a strange trap of type %d.", tt);
        return mtmp->mtrapped;
    }
    if (avoids(c))
        return 0;
    // Blame is settled before the handler runs, since the handler may kill the monster or delete
    // the trap.
    if (t->madeby_u)
        hero_trap_blame(c);
    return mon_trap_rows[tt - 1].handler(c);
}

// The monster turn: one action of one monster, decided in a fixed order of phases (waiting,
// waking, fleeing, goals, item use, talk, wielding, ranged attacks, moving, melee), and
// stopping the hero's long action when a hostile monster comes into view. Attacks, spells and
// item use belong to the combat and item-use units.

#include "monmove.h"

#include "cmd.h"
#include "combat_msg.h"
#include "dig.h"
#include "display.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "engrave.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "mcastu.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitm.h"
#include "mhitu.h"
#include "minion.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "move.h"
#include "mthrowu.h"
#include "muse.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "quest_prog.h"
#include "quest_talk.h"
#include "rng.h"
#include "teleport.h"
#include "turnloop.h"
#include "vision.h"
#include "weapon.h"
#include "weapon_mon.h"
#include "wizard.h"
#include "worm.h"
#include "you.h"
#include "zandrel_types.h"
#include "zap.h"

namespace {

// The senses by which a creature is perceived from afar rather than seen.
constexpr unsigned remote_senses = 0x3e8;
constexpr int how_died_psychic = 32;

bool hallucinating() { return hero_has_property(HALLUC); }

void redraw_if_hallucinating(const monst *mon)
{
    // A monster off the map has no square to redraw, so its position is checked before newsym is
    // called.
    if (hallucinating() && isok_position(mon->mx, mon->my))
        newsym(mon->mx, mon->my);
}

// Some phases treat conflict as hostility only when the monster fails to resist it.
bool acts_hostile(monst *mon, bool resist_conflict)
{
    // A hostile monster, or any monster while the hero has STORMPRONE, is settled here without
    // looking at conflict.
    if (!mon->mpeaceful || hero_has_property(STORMPRONE))
        return true;
    // resist is called only when conflict is in force and the caller asked for it. Without that
    // request, conflict alone makes a peaceful monster count as hostile.
    return conflict_in_force() && !(resist_conflict && resist(mon, OCLASS_RING, 0, 0));
}

bool has_telepathic_brain(const permonst *ptr)
{
    // Species are compared by address, so ptr must point into the mons array itself; a copy of a
    // row would never match.
    return ptr == &mons[PM_MIND_FLAYER] || ptr == &mons[PM_MASTER_MIND_FLAYER] ||
           ptr == &mons[PM_FLOATING_EYE];
}

// A died result of mattackq: 1 on an empty square, 2 on a creature's.
bool attacker_died(int attack_result) { return attack_result == 1 || attack_result == 2; }

// Where the monster stands relative to the hero. distfleeck fills this in before_moving, and
// move_phase refreshes it after the step, so later phases judge by the new position.
struct turn_flags {
    bool inrange, nearby, scared;
};

// The hero's part of a psychic blast.
void blast_hero(monst *flayer)
{
    // A peaceful flayer spares the hero unless conflict overcomes its resistance or the hero has
    // STORMPRONE.
    if (flayer->mpeaceful &&
        !(conflict_in_force() && !resist(flayer, OCLASS_RING, 0, 0)) &&
        !hero_has_property(STORMPRONE)) {
        pline(msgc_petneutral, "Soothing psychic energy surrounds you.");
        return;
    }
    const bool remote = msensem(&youmonst, flayer) & remote_senses;
    const bool telepathic = hero_has_property(TELEPAT);
    // Remote sensing means a certain hit. A hero who is only telepathic is hit half the time
    // outright and in a tenth of the remaining cases, 55% in all; anyone else is hit one time in
    // ten.
    if (!remote && (!telepathic || rn2(2) != 0) && rn2(10) != 0) {
        pline(combat_msgc(flayer, &youmonst, cr_miss),
              "A wave of psychic energy washes around you.");
        return;
    }
    pline(combat_msgc(flayer, &youmonst, cr_hit), "A wave of psychic energy locks on to your %s!",
          remote ? "telepathy" : telepathic ? "latent telepathy" : "mind");
    // Damage is 1 to 15. Halving rounds up, so 15 becomes 8 and 1 stays 1, and a hit always costs
    // at least one point.
    int dmg = rnd(15);
    if (hero_has_property(HALF_SPDAM))
        dmg = (dmg + 1) / 2;
    if (u.uinvulnerable)
        pline(msgc_playerimmune, "The blast doesn't harm you.");
    else
        losehp(dmg, "a psychic blast");
}

void blast_monsters(monst *flayer)
{
    // The link to the next monster is read after the body has run, so a victim's record must still
    // be readable once monkilled returns.
    for (monst *victim = level->monlist; victim; victim = victim->nmon) {
        // Only monsters on the other side are struck: a peaceful flayer hits hostile ones and a
        // hostile flayer peaceful ones. Mindless, dead and off-map monsters are passed over.
        if (victim == flayer || victim->deadmonster || (victim->data->mflags1 & FlMindless) ||
            victim->mpeaceful == flayer->mpeaceful || !isok_position(victim->mx, victim->my))
            continue;
        // A telepathic victim that can't see is always hit. One that can see is hit half the time,
        // then gets the common one in ten chance below, which makes 55%.
        bool hit = has_telepathic_brain(victim->data) && (rn2(2) == 0 || !victim->mcansee);
        if (!hit)
            hit = rn2(10) == 0;
        if (!hit)
            continue;
        if (cansee(victim->mx, victim->my))
            pline(msgc_monneutral, "%s looks overwhelmed.", Monnam(victim));
        victim->mhp -= rnd(15);
        // A victim that survives is woken by the blow.
        if (victim->mhp <= 0)
            monkilled(flayer, victim, "", how_died_psychic);
        else
            victim->msleeping = 0;
    }
}

void psychic_blast(monst *flayer)
{
    if (hero_spots(flayer))
        pline_implied(combat_msgc(flayer, nullptr, cr_hit), "%s concentrates.", Monnam(flayer));
    // dist2 is a squared distance, so 144 means 12 squares in a straight line. Beyond that the
    // blast ends here for other monsters too, even those right beside the flayer.
    if (dist2(flayer->mx, flayer->my, u.ux, u.uy) > 144) {
        pline(msgc_levelwarning, "You sense a faint wave of psychic energy.");
        return;
    }
    blast_hero(flayer);
    blast_monsters(flayer);
}

// Phase 14: a peaceful demon asks for its bribe; true ends the turn with result.
bool bribing_demon(monst *mon, const turn_flags &t, int *result)
{
    if (!t.nearby || mon->data->msound != MsBribe || !mon->mpeaceful || mon->mtame ||
        u.uswallow)
        return false;
    *result = 0;
    // A demon facing a helpless hero neither talks nor acts; its turn ends with result 0.
    if (u_helpless(hm_all))
        return true;
    // mux and muy hold the square where the monster believes the hero to be. Only a correct guess
    // leads to the talk, and demon_talk's answer decides whether the turn ends.
    if (mon->mux == u.ux && mon->muy == u.uy) {
        *result = 1;
        return demon_talk(mon);
    }
    if (!isok_position(mon->mux, mon->muy))
        return false;
    pline(msgc_npcvoice, "%s whispers at thin air.",
          cansee(mon->mux, mon->muy) ? Monnam(mon) : "It");
    // After a wrong guess, a hero who is not in demon form makes the demon visible and hostile,
    // while one in demon form has it relocate if teleporting is allowed. Either way the function
    // returns false and the later phases still run.
    if (!(youmonst.data->mflags2 & FlDemon)) {
        mon->minvis = mon->perminvis = 0;
        pline(msgc_npcanger, "%s gets angry!", Amonnam(mon));
        msethostility(mon, true, false);
    } else if (!tele_restrict(mon)) {
        rloc(mon, true);
    }
    return false;
}

// Phase 15: the watch warns a hero digging or forcing a lock in town.
void watch_on_duty(monst *mon)
{
    const permonst *ptr = mon->data;
    if (!mon->mpeaceful || (ptr != &mons[PM_WATCHMAN] && ptr != &mons[PM_WATCH_CAPTAIN]))
        return;
    // The guard must see the hero, and even then reacts only one time in three.
    if (!in_town(u.ux, u.uy) || !mon->mcansee || !(msensem(mon, &youmonst) & visual_senses) ||
        rn2(3) != 0)
        return;
    // Forcing a lock is told apart from other lock work by the tracked object being zeroobj.
    const bool forcing = flags.occupation == occ_lock && u.utracked[tos_lock] == &zeroobj;
    // The warning concerns the square being worked on, which can only be worked out from a
    // direction stored with the last command.
    if ((!is_digging() && !forcing) || !(flags.last_arg.argtype & ARG_DIR))
        return;
    schar dx, dy, dz;
    if (!dir_to_delta(flags.last_arg.dir, &dx, &dy, &dz))
        return;
    const int x = u.ux + dx, y = u.uy + dy;
    if (isok_position(x, y))
        watch_warn(mon, x, y, false);
}

// The class test comes first, so weapon_type is asked only about weapons and tools. Any item that
// shares the pick-axe's skill counts, not just the pick-axe.
bool wields_digging_weapon(const monst *mon)
{
    return mon->mw && (mon->mw->oclass == OCLASS_WEAPON || mon->mw->oclass == OCLASS_TOOL) &&
           weapon_type(mon->mw) == skill_of_type(PICK_AXE);
}

// Phase 17: it readies a hand-to-hand weapon; true when that took its turn.
bool wield_for_melee(monst *mon, const turn_flags &t)
{
    // Conflict counts here without a resistance check. A squared distance of 8 covers two squares
    // in any direction: two diagonal steps give 8, three straight ones give 9. A scared monster
    // that holds a digging tool keeps it.
    if (!acts_hostile(mon, false) || !t.inrange ||
        !(engulfs_hero(mon) || dist2(mon->mx, mon->my, mon->mux, mon->muy) <= 8) ||
        !attacktype(mon->data, AtWeapon) || (t.scared && wields_digging_weapon(mon)) ||
        mon->weapon_check != 1)
        return false;
    // A trapped monster that can't reach the hero but has something to throw or shoot does not
    // swap it for a melee weapon.
    if (mon->mtrapped && !t.nearby && select_rwep(mon))
        return false;
    // The state is set before the attempt, and mon_wield_item's answer decides whether the turn is
    // used up.
    mon->weapon_check = 3;
    return mon_wield_item(mon) != 0;
}

// Phase 18: an attack from afar; true ends the turn with result.
bool ranged_attack(monst *mon, int *result)
{
    const permonst *ptr = mon->data;
    bool offensive = false;
    musable m;
    const bool innate = mon->mspec_used == 0 && (attacktype(ptr, AtBreath) ||
                                                  attacktype(ptr, AtGaze) ||
                                                  attacktype(ptr, AtSpit));
    // The order matters: find_offensive runs only if neither an innate attack nor a ranged weapon
    // is available. So offensive is true, and m worth using, only when the item is the sole
    // choice.
    const bool ready = innate || (attacktype(ptr, AtWeapon) && select_rwep(mon)) ||
                       (offensive = find_offensive(mon, m));
    // A monster whose last recorded move is the current one doesn't also attack from afar.
    if (!ready || mon->mlstmv == moves)
        return false;
    const monst *target = mfind_target(mon, false);
    if (!target)
        return false;
    // Against the hero the aim is the believed position, which may be wrong; against another
    // monster it is the real one.
    const int tx = target == &youmonst ? mon->mux : target->mx;
    const int ty = target == &youmonst ? mon->muy : target->my;
    // An adjacent target is left to the melee phase.
    if (monnear(mon, tx, ty))
        return false;
    if (offensive)
        *result = use_offensive(mon, m) == 1;
    else
        *result = attacker_died(mattackq(mon, tx, ty));
    return true;
}

// Phase 19: whether the monster moves rather than standing to fight.
bool wants_to_move(monst *mon, const turn_flags &t)
{
    const permonst *ptr = mon->data;
    // From here down, each test can only add a reason to move, and its dice are rolled only if the
    // earlier ones failed. A hostile, sighted, invisible wanderer beside the hero, without
    // conflict, stands still with chance 2/3 * 3/4 = 1/2.
    if (!t.nearby || mon->mflee || t.scared || mon->mconf || mon->mstun)
        return true;
    if (mon->minvis && rn2(3) == 0)
        return true;
    // With no money on the hero, a leprechaun that already carries some always moves off, and one
    // without does so half the time.
    if (ptr == &mons[PM_LEPRECHAUN] && !money_cnt(invent) &&
        (money_cnt(mon->minvent) || rn2(2) == 0))
        return true;
    if ((ptr->mflags2 & FlWander) && rn2(4) == 0)
        return true;
    if (conflict_in_force() && !mon->iswiz)
        return true;
    if (!mon->mcansee && rn2(4) == 0)
        return true;
    return mon->mpeaceful && !hero_has_property(STORMPRONE);
}

// Tries a spell at up to 7 squares (7 * 7 = 49) while mspec_used is zero. Attacks are tried in
// order until one cast succeeds, so at most one takes effect.
void cast_undirected(monst *mon)
{
    if (dist2(mon->mx, mon->my, u.ux, u.uy) > 49 || mon->mspec_used)
        return;
    for (const attack &a : mon->data->mattk)
        if (a.aatyp == AtCast && (a.adtyp == AdClerical || a.adtyp == AdSpell) &&
            castmu(mon, &a, 0))
            return;
}

// Phase 20: the step; true ends the turn with result, else the step's result is in *tmp.
bool move_phase(monst *mon, turn_flags &t, int *tmp, int *result)
{
    // The spell comes before the step, so its range is measured from the square the monster is
    // leaving.
    cast_undirected(mon);
    *tmp = m_move(mon, 0);
    if (*tmp == mm_died) {
        *result = 1;
        return true;
    }
    distfleeck(mon, &t.inrange, &t.nearby, &t.scared);
    // A completed step uses up the turn without melee. The exception is a monster that has
    // engulfed the hero, which attacks at once if it is awake and able to move.
    if (*tmp == mm_moved) {
        const bool engulfing = mon->mcanmove && !mon->msleeping && engulfs_hero(mon);
        *result = engulfing && mattacku(mon) ? 1 : 0;
        return true;
    }
    // A guard that died or left the map during its move is reported like a death, so that no later
    // phase acts on it.
    if (mon->isgd && (mon->deadmonster || !isok_position(mon->mx, mon->my))) {
        *result = 1;
        return true;
    }
    redraw_if_hallucinating(mon);
    return false;
}

// Phase 22: melee; true when the monster died in it.
bool melee(monst *mon, const turn_flags &t, int tmp)
{
    // mm_busy means the step phase already used the monster's action. When no step was tried, tmp
    // is mm_stayed and the attack can go ahead.
    if (!t.nearby || noattacks(mon->data) || u.uhp <= 0 || t.scared || tmp == mm_busy)
        return false;
    // An engulfer strikes at the hero's real square, since it needs no guess; others strike where
    // they believe the hero to be.
    const int tx = engulfs_hero(mon) ? u.ux : mon->mux;
    const int ty = engulfs_hero(mon) ? u.uy : mon->muy;
    // monster_gone is asked as well because the record can end without mattackq reporting a death.
    if (isok_position(tx, ty) && (attacker_died(mattackq(mon, tx, ty)) || monster_gone(mon)))
        return true;
    return mon->data == &mons[PM_LONG_WORM] && wormhitu(mon) != 0;
}

// Phases 1 to 10; true ends the turn with result.
bool before_goals(monst *mon, int *result)
{
    *result = 0;
    mon->mstrategy &= ~MSTRAT_TURN_SCRATCH;
    // Seeing the hero or being wounded ends this kind of waiting. It is cleared before the wait
    // test below, so the monster can act in the same turn.
    if ((mon->mstrategy & MSTRAT_WAIT_HERO) &&
        ((msensem(mon, &youmonst) & visual_senses) || mon->mhp < mon->mhpmax))
        mon->mstrategy &= ~MSTRAT_WAIT_HERO;
    quest_stat_check(mon);
    if (!mon->mcanmove || (mon->mstrategy & MSTRAT_WAIT_MASK)) {
        redraw_if_hallucinating(mon);
        // A monster waiting for the hero to come close still speaks when adjacent, provided it is
        // awake and able to move, but does nothing else.
        if (mon->mcanmove && (mon->mstrategy & MSTRAT_WAIT_CLOSE) && !mon->msleeping &&
            monnear(mon, u.ux, u.uy))
            quest_talk(mon);
        return true;
    }
    if (mon->msleeping && !disturb(mon)) {
        redraw_if_hallucinating(mon);
        return true;
    }
    wipe_engr_at(level, mon->mx, mon->my, 1);
    // Confusion wears off with a chance of 1 in 50 per turn and stunning with 1 in 10. Turns spent
    // waiting, asleep or unable to move return earlier and don't count.
    if (mon->mconf && rn2(50) == 0)
        mon->mconf = 0;
    if (mon->mstun && rn2(10) == 0)
        mon->mstun = 0;
    const permonst *ptr = mon->data;
    // A fleeing teleporter has a 1 in 40 chance to jump away, which takes the whole turn.
    if (mon->mflee && rn2(40) == 0 && (ptr->mflags1 & FlTeleport) && !mon->iswiz &&
        !level->flags.noteleport) {
        rloc(mon, true);
        return true;
    }
    if ((ptr->msound == MsShriek && distmin(mon->mx, mon->my, u.ux, u.uy) <= 1) ||
        (ptr == &mons[PM_MEDUSA] && couldsee(mon->mx, mon->my))) {
        m_respond(mon);
        // The response can kill the monster that makes it, so death is checked before anything
        // else touches the record.
        if (mon->deadmonster) {
            *result = 1;
            return true;
        }
    }
    // Courage returns by this path only at full health and with no flee timer running, one time in
    // 25.
    if (mon->mflee && !mon->mfleetim && mon->mhp == mon->mhpmax && rn2(25) == 0)
        mon->mflee = 0;
    // Letting go of the hero takes the monster's whole turn.
    if (u.ustuck == mon && mon->mpeaceful && !mon->mconf && !hero_has_property(CONFLICT) &&
        !hero_has_property(STORMPRONE)) {
        release_hero(mon);
        return true;
    }
    return false;
}

// Phases 11 to 18; true ends the turn with result.
bool before_moving(monst *mon, turn_flags &t, int *result)
{
    *result = 0;
    strategy(mon, false);
    // tactics returns 0 to let the turn go on. Any other value ends it, and 2 is the one passed on
    // as a death.
    if (mon->data->mflags3 & FlWantsAll) {
        if (const int r = tactics(mon)) {
            *result = r == 2;
            return true;
        }
    }
    // This must come before the bribe, wielding and movement phases, which read these flags; until
    // now they are all false.
    distfleeck(mon, &t.inrange, &t.nearby, &t.scared);
    musable m;
    // A miscellaneous item is looked for only when no defensive one was found. If a defensive item
    // was found but its use returned 0, the turn goes on without trying the other kind.
    const bool used_item = find_defensive(mon, m) ? use_defensive(mon, m) != 0
                           : find_misc(mon, m)    ? use_misc(mon, m) != 0
                                                  : false;
    // Result 1 here covers a turn spent on an item as well as a death, so dochugw then skips its
    // interruption check.
    if (used_item) {
        *result = 1;
        return true;
    }
    if (bribing_demon(mon, t, result))
        return true;
    watch_on_duty(mon);
    const permonst *ptr = mon->data;
    // The blast has a 1 in 20 chance per turn and does not end it, so the flayer can still wield,
    // shoot, move or fight.
    if ((ptr == &mons[PM_MIND_FLAYER] || ptr == &mons[PM_MASTER_MIND_FLAYER]) && rn2(20) == 0)
        psychic_blast(mon);
    if (wield_for_melee(mon, t))
        return true;
    return ranged_attack(mon, result);
}

void after_fighting(monst *mon, const turn_flags &t)
{
    if (mon->mcanmove && !mon->msleeping && t.nearby)
        quest_talk(mon);
    // Cursing at the hero needs a hostile, visible monster in range with a clear line, and then
    // happens one time in five.
    if (t.inrange && mon->data->msound == MsCuss && !mon->mpeaceful &&
        couldsee(mon->mx, mon->my) && !mon->minvis && rn2(5) == 0)
        cuss(mon);
}

// The phases in order; 1 when the monster died.
int take_turn(monst *mon)
{
    int result;
    turn_flags t{};
    // The short circuit keeps before_moving from running once before_goals has ended the turn.
    // Each stage writes result before take_turn can return it.
    if (before_goals(mon, &result) || before_moving(mon, t, &result))
        return result;
    int tmp = mm_stayed;
    // A peaceful monster facing a hero with STORMPRONE skips movement altogether and goes straight
    // to melee.
    const bool storm_peaceful = mon->mpeaceful && hero_has_property(STORMPRONE);
    const bool moving = !storm_peaceful && wants_to_move(mon, t);
    if (moving && move_phase(mon, t, &tmp, &result))
        return result;
    // Here conflict has to overcome the monster's resistance, unlike in the wielding phase. A
    // peaceful monster may thus ready a weapon and then not strike.
    if ((storm_peaceful || acts_hostile(mon, true)) && melee(mon, t, tmp))
        return 1;
    after_fighting(mon, t);
    return 0;
}

}  // namespace

// Runs one monster's turn. After a return of 1 the caller must not assume that the monster is
// still alive or on the map.
int dochug(monst *mon)
{
    // A record parked off the map has no square to act from.
    if (!isok_position(mon->mx, mon->my))
        return 0;
    // A phase that ended the record without its death (the hero, moved by its attack or its
    // wand, tames it on a magic trap) ends the turn as a death does.
    return take_turn(mon) || monster_gone(mon) ? 1 : 0;
}

int dochugw(monst *mon)
{
    // Position and perception are noted before the turn, because afterwards the old state can no
    // longer be read from the monster.
    const int x = mon->mx, y = mon->my;
    const bool was_perceived = msensem(&youmonst, mon) & ordinary_senses;
    const int r = dochug(mon);
    // Peaceful monsters don't interrupt the hero, except under hallucination.
    if (r || hero_is_confused() || (mon->mpeaceful && !hallucinating()))
        return r;
    // The limit is squared: 13 squares straight gives 169 and counts as near, one more square
    // sideways gives 170 and does not.
    if (!isok_position(mon->mx, mon->my) || dist2(mon->mx, mon->my, u.ux, u.uy) >= 170)
        return r;
    // A monster that was already perceived, near and in line before its turn is not news. One that
    // was perceived from farther off or behind an obstacle can still interrupt.
    if (was_perceived && isok_position(x, y) && couldsee(x, y) && dist2(x, y, u.ux, u.uy) < 170)
        return r;
    const unsigned senses = msensem(&youmonst, mon);
    const bool noticed = (senses & seen_senses) ||
                         ((senses & remote_senses) && couldsee(mon->mx, mon->my));
    // A monster that can't move, has no attacks or is kept off by the hero's square poses no
    // immediate threat, so the hero's action goes on.
    if (noticed && mon->mcanmove && !noattacks(mon->data) && !onscary(u.ux, u.uy, mon))
        action_interrupted_by(mon);
    return r;
}

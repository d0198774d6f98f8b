// Leashes: applying one to a pet, freeing leashes and pets, the pull of a leash as the hero
// walks away from a pet, and bringing leashed pets along before a level change.

#include "leash.h"

#include "cmd.h"
#include "dungeon.h"
#include "gamestate.h"
#include "growl.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_death.h"
#include "mon_goal.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "vision.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Ties leashes in the hero's inventory to monsters on the current level. The link is held twice,
// as the monster's id in leashmon and as the mleashed flag on the monster, and both sides have to
// change together. use_leash makes or undoes the link by hand, check_leash strains it when the
// hero has moved, and next_to_u gathers the leashed monsters or reports that the hero is held
// back. The helpers find the other side by walking invent or level->monlist.
constexpr int max_leashed = 2;

const char *his(const monst *mon)
{
    static constexpr const char *words[] = {"his", "her", "its"};
    return words[pronoun_gender(mon)];
}

// A leashmon of 0 means the leash is not tied to anything.
bool is_tied_leash(const obj *o) { return o->otyp == LEASH && o->leashmon != 0; }

monst *living_monster_with_id(uint32_t id)
{
    for (monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster && m->m_id == id)
            return m;
    return nullptr;
}

// The creature a leash is aimed at, or null after saying why there is none.
monst *leash_target(const zd_cmd_arg *arg, bool *perceived)
{
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return nullptr;
    if (!dx && !dy) {
        // With no sideways direction, only pointing down while riding picks a target, the steed.
        if (u.usteed && dz > 0) {
            *perceived = true;
            return u.usteed;
        }
        pline(msgc_cancelled, "Leash yourself?  Very funny...");
        return nullptr;
    }
    const int x = u.ux + dx, y = u.uy + dy;
    if (!isok_position(x, y))
        return nullptr;
    monst *mtmp = level->monsters[x][y];
    if (!mtmp || mtmp->mburied) {
        pline(msgc_mispaste, "There is no creature there.");
        return nullptr;
    }
    *perceived = msensem(&youmonst, mtmp) & ordinary_senses;
    // The map square can hold a monster whose own position is elsewhere, as with a long tail. An
    // unseen invisible one is reported as absent, so that the message does not give it away.
    if (cansee(x, y) && (mtmp->mx != x || mtmp->my != y)) {
        if (mtmp->minvis && !hero_has_property(SEE_INVIS))
            pline(msgc_mispaste, "There is no creature there.");
        else
            pline(msgc_cancelled, "You can't leash a monster by its tail!");
        return nullptr;
    }
    return mtmp;
}

int remove_leash(obj *leash, monst *mtmp, bool perceived)
{
    if (uint32_t(leash->leashmon) != mtmp->m_id) {
        pline(msgc_cancelled, "This leash is not attached to that creature.");
        return 0;
    }
    if (leash->cursed) {
        // The channel depends on whether the curse was known before this attempt, so bknown is set
        // afterwards. The failed try still uses the turn.
        pline(leash->bknown ? msgc_cancelled1 : msgc_failcurse, "The leash would not come off!");
        leash->bknown = 1;
        return 1;
    }
    mtmp->mleashed = 0;
    leash->leashmon = 0;
    pline(msgc_actionok, "You remove the leash from %s%s.", perceived ? "your " : "",
          l_monnam(mtmp));
    return 1;
}

int tie_leash(obj *leash, monst *mtmp, bool perceived)
{
    if (mtmp->mleashed) {
        pline(msgc_cancelled, "This %s is already leashed.",
              perceived ? l_monnam(mtmp) : "monster");
        return 0;
    }
    pline(msgc_actionok, "You slip the leash around %s%s.", perceived ? "your " : "",
          l_monnam(mtmp));
    mtmp->mleashed = 1;
    leash->leashmon = int32_t(mtmp->m_id);
    // Being leashed wakes the pet.
    mtmp->msleeping = 0;
    return 1;
}

void complain_on_pull(monst *mtmp)
{
    pline(msgc_petwarning, "You pull on the leash.");
    if (mtmp->data->msound == MsSilent)
        return;
    switch (rn2(3)) {
    case 0: growl(mtmp); break;
    case 1: yelp(mtmp); break;
    default: whimper(mtmp); break;
    }
}

// A cursed leash chokes a breathing pet that the hero drags along.
void choke(monst *mtmp)
{
    // Within 5 squares the pet loses 1 or 2 hit points and may survive. Farther away, or when the
    // loss leaves it at 0 or less, it goes on to the death below.
    if (!um_dist(mtmp->mx, mtmp->my, 5)) {
        mtmp->mhp -= rn2(2) + 1;
        if (mtmp->mhp > 0) {
            pline(msgc_petfatal, "%s chokes on the leash!", Monnam(mtmp));
            // At tameness 5 the drop happens four times in five. At tameness 1, rn2(1) is 0, so
            // choking alone never brings a pet down to 0.
            if (mtmp->mtame > 0 && rn2(mtmp->mtame))
                mtmp->mtame--;
            return;
        }
    }
    pline(msgc_petfatal, "Your leash chokes %s to death!", mon_nam(mtmp));
    // Copied before xkilled, so that the old values can be put back if the pet turns out to have
    // survived.
    const int32_t kills = u.uconduct[conduct_killer];
    const int32_t first_kill = u.uconduct_time[conduct_killer];
    xkilled(mtmp, 0);
    // Life saving kept it alive: nothing was killed after all.
    if (!mtmp->deadmonster) {
        u.uconduct[conduct_killer] = kills;
        u.uconduct_time[conduct_killer] = first_kill;
    }
}

void pull_leash(obj *leash, monst *mtmp)
{
    if (!leash->cursed || (mtmp->data->mflags1 & FlBreathless)) {
        // check_leash pulls only beyond 3 squares, so at 4 or 5 the pet complains and from 6 on
        // the leash snaps.
        if (!um_dist(mtmp->mx, mtmp->my, 5)) {
            complain_on_pull(mtmp);
            return;
        }
        pline(msgc_petfatal, "%s leash snaps loose!", s_suffix(Monnam(mtmp)));
        m_unleash(mtmp, false);
        return;
    }
    choke(mtmp);
}

// The pet could not be brought alongside: a cursed leash holds the hero back.
bool let_go_of(monst *mtmp)
{
    for (obj *o = invent; o; o = o->nobj) {
        if (o->otyp != LEASH || uint32_t(o->leashmon) != mtmp->m_id)
            continue;
        if (o->cursed)
            return false;
        // number_leashed has to run before leashmon is cleared, so that this leash is still
        // counted when choosing between "a" and "the".
        pline(msgc_petfatal, "You feel %s leash go slack.",
              number_leashed() > 1 ? "a" : "the");
        mtmp->mleashed = 0;
        o->leashmon = 0;
    }
    return true;
}

}  // namespace

int use_leash(obj *leash, const zd_cmd_arg *arg)
{
    // The limit applies only to a leash not yet tied, so a tied one can still be removed when two
    // are in use.
    if (!leash->leashmon && number_leashed() >= max_leashed) {
        pline(msgc_cancelled, "You cannot leash any more pets.");
        return 0;
    }
    bool perceived = false;
    monst *mtmp = leash_target(arg, &perceived);
    if (!mtmp)
        return 0;
    // For a creature the hero cannot perceive, the answer is the same as for an empty square.
    if (!mtmp->mtame) {
        if (perceived)
            pline(msgc_cancelled, "%s %s leashed!", Monnam(mtmp),
                  leash->leashmon ? "is not" : "cannot be");
        else
            pline(msgc_mispaste, "There is no creature there.");
        return 0;
    }
    if (leash->leashmon)
        return remove_leash(leash, mtmp, perceived);
    return tie_leash(leash, mtmp, perceived);
}

bool um_dist(xchar x, xchar y, xchar n)
{
    // The area is a square, not a circle: it is enough to be more than n away on one axis. From
    // (10,10), a monster at (14,11) is beyond 3 but not beyond 5.
    return std::abs(u.ux - x) > n || std::abs(u.uy - y) > n;
}

int number_leashed()
{
    int n = 0;
    for (const obj *o = invent; o; o = o->nobj)
        n += is_tied_leash(o);
    return n;
}

void o_unleash(obj *leash)
{
    // The leash still has to hold the id during this walk, so it is cleared only afterwards.
    for (monst *m = level->monlist; m; m = m->nmon)
        if (m->m_id == uint32_t(leash->leashmon))
            m->mleashed = 0;
    leash->leashmon = 0;
}

void m_unleash(monst *mtmp, bool feedback)
{
    if (feedback) {
        if (msensem(&youmonst, mtmp) & seen_senses)
            pline(msgc_petfatal, "%s pulls free of %s leash!", Monnam(mtmp), his(mtmp));
        else
            pline(msgc_petfatal, "Your leash falls slack.");
    }
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == LEASH && uint32_t(o->leashmon) == mtmp->m_id)
            o->leashmon = 0;
    mtmp->mleashed = 0;
}

void break_loose(monst *mtmp)
{
    pline(msgc_petwarning, "%s breaks loose of %s leash!", Monnam(mtmp), his(mtmp));
    // The message has just been given, so m_unleash is told to stay silent.
    m_unleash(mtmp, false);
}

void unleash_all()
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == LEASH)
            o->leashmon = 0;
    for (monst *m = level->monlist; m; m = m->nmon)
        m->mleashed = 0;
}

obj *get_mleash(const monst *mtmp)
{
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == LEASH && uint32_t(o->leashmon) == mtmp->m_id)
            return o;
    return nullptr;
}

bool next_to_u()
{
    for (monst *m = level->monlist; m; m = m->nmon) {
        // dist2 is a squared distance, so up to 2 covers the eight neighbouring squares, diagonals
        // included.
        if (m->deadmonster || !m->mleashed || dist2(m->mx, m->my, u.ux, u.uy) <= 2)
            continue;
        mnexto(m);
        // The distance is measured again because mnexto may not have found room. Only then is the
        // leash released, and a cursed one makes the whole check fail. Pets moved earlier in the
        // walk stay where they were put.
        if (dist2(m->mx, m->my, u.ux, u.uy) > 2 && !let_go_of(m))
            return false;
    }
    // A steed carrying the Amulet also gives false, even when no leash is in use.
    return !(u.usteed && mon_has_amulet(u.usteed));
}

void check_leash(xchar x, xchar y)
{
    for (obj *o = invent; o; o = o->nobj) {
        if (!is_tied_leash(o))
            continue;
        // Dead monsters are skipped in this search, so a leash that still names one is reported
        // and untied.
        monst *mtmp = living_monster_with_id(uint32_t(o->leashmon));
        if (!mtmp) {
            impossible("leash in use isn't attached to anything?");
            o->leashmon = 0;
            continue;
        }
        // The leash pulls only if the hero is now farther from the pet than (x, y) is, so coming
        // closer never strains it. With the pet at (7,5), a hero at (11,5) and (x, y) at (10,5),
        // 16 exceeds 9 and 4 squares exceed 3, so it pulls.
        if (dist2(u.ux, u.uy, mtmp->mx, mtmp->my) > dist2(x, y, mtmp->mx, mtmp->my) &&
            um_dist(mtmp->mx, mtmp->my, 3))
            pull_leash(o, mtmp);
    }
}

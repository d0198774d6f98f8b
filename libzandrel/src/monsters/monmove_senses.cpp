// What a monster makes of the hero before it acts: waking, fright and fleeing, the squares
// that scare it, and where it believes the hero is; with the small per-turn helpers of the
// monster turn (healing, letting go of the hero, an exploding door).

#include "monmove.h"

#include <array>
#include <string_view>

#include "ascii.h"
#include "attrib.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "mathutil.h"
#include "messagechannel.h"
#include "messages.h"
#include "mhitu.h"
#include "mon.h"
#include "mon_death.h"
#include "mon_names.h"
#include "mon_react.h"
#include "mondata.h"
#include "monmove_internal.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "vision.h"
#include "weapon.h"

namespace {

// Works out what a monster knows and feels about the hero, and stores the answer in the monster
// itself. disturb decides whether a sleeper wakes; set_apparxy then writes the believed position
// into mux and muy, choosing between the true square, a displaced image and the unknown position.
// distfleeck reads that belief to judge range and nearness, so it needs an up-to-date one. When
// onscary or a sanctuary frightens the monster, distfleeck passes on to monflee, which sets the
// flee flag and timer and makes the monster let go of the hero.
constexpr int stealth_skill = 42;
// The senses by which a creature is perceived from afar rather than seen.
constexpr unsigned remote_senses = 0x3e8;

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (ascii_tolower(static_cast<unsigned char>(a[i])) !=
            ascii_tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Only one of the three forms in full scares: a worn-down fragment of one is just letters.
bool scaring_engraving(int x, int y)
{
    static constexpr std::array<std::string_view, 3> forms = {
        "Viridira", "Viridira Gilthoniel", "A Viridira Gilthoniel"};
    const engr *ep = engr_at(level, x, y);
    // A square without an engraving is given the text "x", which matches none of the forms.
    const std::string_view engraved = ep ? ep->engr_txt : "x";
    for (std::string_view form : forms)
        if (equal_ignoring_case(engraved, form))
            return true;
    return false;
}

bool never_scared(const permonst *ptr)
{
    return ptr == &mons[PM_WIZARD_OF_ZADUZI] ||
           ((ptr->mflags2 & FlMinion) && ptr->maligntyp > 0) || ptr == &mons[PM_ANGEL] ||
           ptr == &mons[PM_DEATH] || ptr == &mons[PM_PESTILENCE] || ptr == &mons[PM_FAMINE];
}

bool ignores_engravings(const monst *mon)
{
    const permonst *ptr = mon->data;
    return mon->mpeaceful || mon->isshk || mon->isgd || ptr == &mons[PM_WATCHMAN] ||
           ptr == &mons[PM_WATCH_CAPTAIN] || ptr == &pm_nemesis ||
           ptr == &mons[PM_MINOTAUR] || ptr->mflagsr == FlElf;
}

// The alertness a of the waking rule, before the hero's distance and stealth.
int base_alertness(const monst *mon)
{
    const permonst *ptr = mon->data;
    int a;
    if (ptr->mlet == McNymph) {
        a = 1;
    } else {
        a = ptr == &mons[PM_JABBERWOCK] || ptr == &mons[PM_LEPRECHAUN] ? 1
            : ptr == &mons[PM_ETTIN]                                    ? 4
                                                                        : 2;
        // Dogs, elves and humans return here with 3 and skip the random bonus below.
        if (ptr->mlet == McDog || ptr->mlet == McElf || ptr->mlet == McHuman)
            return a + 1;
    }
    // One time in seven the sleeper is a little more alert, unless m_ap_type is 1 or 2.
    const bool disguised_as_thing = mon->m_ap_type == 1 || mon->m_ap_type == 2;
    if (rn2(7) == 0 && !disguised_as_thing)
        a++;
    return a;
}

// A square near the hero where a displaced image may seem to stand.
bool plausible_image_square(const monst *mon, int x, int y)
{
    // The monster cannot believe the hero to be on its own square, and the square must be in the
    // hero's line of sight.
    if (!isok_position(x, y) || (x == mon->mx && y == mon->my) || !couldsee(x, y))
        return false;
    if (x == u.ux && y == u.uy)
        return true;
    return accessible(level, x, y) || (mon->data->mflags1 & FlWallwalk) ||
           (closed_door(level, x, y) && can_ooze(mon));
}

void guess_displaced_image(monst *mon, bool los)
{
    // With a line of sight the guess falls in the 5 by 5 block around the hero, without one in the
    // 3 by 3 block.
    const int r = los ? 2 : 1;
    for (int tries = 0; tries < 200; tries++) {
        const int x = u.ux - r + rn2(2 * r + 1);
        const int y = u.uy - r + rn2(2 * r + 1);
        if (plausible_image_square(mon, x, y)) {
            mon->mux = xchar(x);
            mon->muy = xchar(y);
            return;
        }
    }
    // The number of tries is bounded, so a cramped place cannot loop forever; the fallback is the
    // hero's true square.
    mon->mux = u.ux;
    mon->muy = u.uy;
}

void believe_hero_at(monst *mon, int x, int y)
{
    mon->mux = xchar(x);
    mon->muy = xchar(y);
}

void lose_hero(monst *mon) { believe_hero_at(mon, mu_unknown_x, mu_unknown_y); }

// Rules 2 and 3 of set_apparxy; false when neither applies.
bool apparxy_of_companion(monst *mon)
{
    if (!mon->mtame && u.ustuck != mon)
        return false;
    // A monster that has swallowed the hero or is being ridden has no square to aim at, so its
    // goal is set to unknown.
    if (engulfs_hero(mon) || mon == u.usteed)
        lose_hero(mon);
    else
        believe_hero_at(mon, u.ux, u.uy);
    return true;
}

}  // namespace

int disturb(monst *mon)
{
    const permonst *ptr = mon->data;
    // Sleep resistant and mindless monsters and the two demons wake at once, whatever the distance
    // or stealth.
    if ((mon->mintrinsics & MR_SLEEP) || (ptr->mflags1 & FlMindless) ||
        ptr == &mons[PM_SUCCUBUS] || ptr == &mons[PM_INCUBUS]) {
        mon->msleeping = 0;
        return 1;
    }
    int a = base_alertness(mon);
    if (hero_has_property(AGGRAVATE_MONSTER))
        a++;
    if (conflict_in_force())
        a++;
    int s = get_stealth(&youmonst);
    const int d = dist2(mon->mx, mon->my, u.ux, u.uy);
    // A tracker gains more the closer the hero is: 9 at squared distance 1, 2 at distance 4,
    // nothing from 10 on. Distance 0 is caught to avoid a division by zero. Trackers also skip the
    // invisibility rule that follows.
    if (ptr->mflags3 & FlScentTracker)
        a += d > 0 ? 9 / d : 9;
    else if (hero_has_property(INVIS) && !hero_has_property(SEE_INVIS) && !(ptr->mflags1 & FlSeeInvis))
        s = 2 * s + 2;
    // Waking needs a line of sight. With a = 2 and s = 0, a squared distance of 4 gives 4 / 5 = 0
    // and the monster wakes for certain; 5 gives 1 and an even chance; 10 gives 2, which rn2(2)
    // cannot reach. The product is taken in 64 bits so that a large stealth value does not
    // overflow.
    if (isok_position(mon->mx, mon->my) && couldsee(mon->mx, mon->my) &&
        rn2(a) >= int64_t(d) * (s + 1) / 5) {
        mon->msleeping = 0;
        return 1;
    }
    // Staying unnoticed trains the hero's stealth.
    use_skill(stealth_skill, 1);
    return 0;
}

void monflee(monst *mon, int fleetime, bool first, bool fleemsg)
{
    if (mon->deadmonster)
        return;
    // This comes before the test of first, so the hero is let go even when the monster is already
    // fleeing and nothing else changes.
    if (u.ustuck == mon)
        release_hero(mon);
    const bool was_fleeing = mon->mflee;
    if (first && was_fleeing)
        return;
    // A zero timer together with mflee means fleeing without limit. That is why a timed fright
    // leaves an unlimited one alone, while one already running is extended by the new time.
    if (fleetime == 0) {
        mon->mfleetim = 0;
    } else if (!was_fleeing || mon->mfleetim) {
        // The sum is raised from 1 to 2 and capped at 127: 100 more on top of 60 gives 127, not
        // 160.
        int timer = fleetime + mon->mfleetim;
        if (timer == 1)
            timer = 2;
        mon->mfleetim = uint8_t(timer > 127 ? 127 : timer);
    }
    // The old state is needed here: a monster that was already fleeing is not announced again.
    if (fleemsg && !was_fleeing && hero_spots(mon) && mon->mcanmove) {
        const msg_channel msgc = mon->mtame ? msgc_petneutral : msgc_monneutral;
        if (mon->data->mlet == McMimic)
            pline(msgc, "%s mimics a chicken for a moment!", Monnam(mon));
        else
            pline(msgc, "%s turns to flee!", Monnam(mon));
    }
    mon->mflee = 1;
}

void distfleeck(monst *mon, bool *inrange, bool *nearby, bool *scared)
{
    *inrange = *nearby = *scared = false;
    // From inside the monster the hero is in reach whatever mux and muy say.
    if (engulfs_hero(mon)) {
        *inrange = *nearby = true;
    } else if (isok_position(mon->mux, mon->muy) &&
               dist2(mon->mx, mon->my, mon->mux, mon->muy) <= 144) {
        *inrange = true;
        *nearby = monnear(mon, mon->mux, mon->muy);
    }
    if (!*nearby)
        return;
    // A monster that sees the displaced image tests the image's square for scary things; one that
    // is blind or fooled by invisibility tests the hero's real square.
    const bool fooled = hero_has_property(INVIS) && !(mon->data->mflags1 & FlSeeInvis);
    const bool sees_image = mon->mcansee && hero_has_property(DISPLACED) && !fooled;
    const int sx = sees_image ? mon->mux : u.ux, sy = sees_image ? mon->muy : u.uy;
    *scared = (isok_position(sx, sy) && onscary(sx, sy, mon)) ||
              (!mon->mpeaceful && in_your_sanctuary(mon, u.ux, u.uy));
    if (*scared) {
        // The fright lasts 1 to 10 turns, but one time in seven it is drawn from 1 to 100. Since
        // first is passed as true, a flight already under way is not prolonged.
        const int range = rn2(7) == 0 ? 100 : 10;
        monflee(mon, 1 + rn2(range), true, true);
    }
}

bool onscary(int x, int y, const monst *mon)
{
    const permonst *ptr = mon->data;
    if (!isok_position(x, y) || never_scared(ptr))
        return false;
    // STORMPRONE cancels the protection of the hero's own square only; other squares still scare.
    if (x == u.ux && y == u.uy && hero_has_property(STORMPRONE))
        return false;
    // The altar is tested before sight, so it also stops a blind vampire. The scroll and the
    // engraving have to be seen.
    if (level->locations[x][y].typ == ALTAR && ptr->mlet == McVampire)
        return true;
    if (!mon->mcansee)
        return false;
    // The scroll comes before the exemptions below, so it also scares shopkeepers, minotaurs and
    // others that ignore engravings.
    if (sobj_at(SCR_SCARE_MONSTER, level, x, y))
        return true;
    if (ignores_engravings(mon) || !flags.viridira_enabled || conflict_in_force())
        return false;
    return scaring_engraving(x, y);
}

void set_apparxy(monst *mon)
{
    if (mon->dlevel != level)
        return lose_hero(mon);
    if (apparxy_of_companion(mon))
        return;
    const int gap = distmin(mon->mx, mon->my, u.ux, u.uy);
    // A correct belief about an adjacent hero is kept, so the random rules below cannot make the
    // monster lose a hero beside it.
    if (mon->mux == u.ux && mon->muy == u.uy && gap <= 1)
        return;
    const bool los = isok_position(mon->mx, mon->my) && couldsee(mon->mx, mon->my);
    const int d = dist2(mon->mx, mon->my, u.ux, u.uy);
    // On such a level a hostile monster loses the hero beyond 12 squares in line of sight, or
    // beyond 6 without it; the limits are squared distances.
    if (level->flags.shortsighted && !mon->mpeaceful && d > (los ? 144 : 36))
        return lose_hero(mon);
    const unsigned senses = msensem(mon, &youmonst);
    // With a clear line but no sense that works, it still guesses right 1 time in 3 when adjacent
    // and 1 in 11 farther off.
    if (los && !senses) {
        if (rn2(gap <= 1 ? 3 : 11) == 0)
            believe_hero_at(mon, u.ux, u.uy);
        else
            lose_hero(mon);
        return;
    }
    // Without a line of sight, SENSE_DISGUISE alone does not locate the hero.
    if (!los && !(senses & ~SENSE_DISGUISE))
        return lose_hero(mon);
    // Displacement deceives 3 times in 4, and only at a distance from a monster that has none of
    // the remote senses.
    if (hero_has_property(DISPLACED) && !(senses & remote_senses) && gap > 1 && rn2(4) != 0)
        return guess_displaced_image(mon, los);
    believe_hero_at(mon, u.ux, u.uy);
}

void mon_regen(monst *mon, bool digest)
{
    // One point comes back every eighth move, or on every call for a species with FlRegen.
    if (mon->mhp < mon->mhpmax && (moves % 8 == 0 || (mon->data->mflags1 & FlRegen)))
        mon->mhp++;
    if (mon->mspec_used > 0)
        mon->mspec_used--;
    if (digest && mon->meating > 0)
        mon->meating--;
}

void release_hero(monst *mon)
{
    if (u.ustuck != mon)
        return;
    if (u.uswallow) {
        // A swallowed hero has to be expelled. Otherwise, if the hero's own form is the sticky
        // one, it is the hero who does the holding, and the bond stays.
        expels(mon, mon->data, true);
    } else if (!sticks(youmonst.data)) {
        unstuck(mon);
        pline(msgc_statusheal, "You get released!");
    }
}

int mb_trapped(monst *mon)
{
    if (cansee(mon->mx, mon->my))
        pline(msgc_levelsound, "KABOOM!!  You see a door explode.");
    else
        You_hear(msgc_levelsound, "a distant explosion.");
    wake_nearto(mon->mx, mon->my, 7 * 7);
    mon->mstun = 1;
    mon->mhp -= rnd(15);
    // A death may be averted inside mondied, so the result is read from deadmonster and not from
    // the hit points.
    if (mon->mhp <= 0) {
        mondied(mon);
        return mon->deadmonster ? 1 : 0;
    }
    return 0;
}

// What the map shows of monsters as the hero's senses and views change: the screen after a
// step, a new ability or a mark must be what a redraw, and so a load or a replay, draws.

#include <gtest/gtest.h>

#include "attrib.h"
#include "debugcmd.h"
#include "detect_fixture.h"
#include "display_effects.h"
#include "end.h"
#include "light.h"
#include "mon_death.h"
#include "polyself.h"
#include "prop_internal.h"
#include "teleport.h"
#include "teleport_pos.h"
#include "turnloop.h"
#include "worm.h"
#include "worn.h"

namespace {

class DisplayMonsters : public detect_fixture {
protected:
    void SetUp() override
    {
        detect_fixture::SetUp();
        room(10, 5, 30, 10, false);
    }

    // The hero steps to (x, y) and its turn ends.
    void step_to(int x, int y)
    {
        const int from_x = u.ux, from_y = u.uy;
        u.ux = xchar(x);
        u.uy = xchar(y);
        newsym(from_x, from_y);
        vision_recalc(0);
        pre_move_tasks(true, false, false);
    }

    // The hero at (15, 7), inside a fog cloud.
    void engulfed_by_fog_cloud()
    {
        hero_at(15, 7);
        u.ustuck = add_monster(PM_FOG_CLOUD, 15, 7);
        u.uswallow = 1;
        swallowed(1);
    }

    const zd_dbuf_entry &shown(int x, int y)
    {
        flush_screen_nopos();
        return sent(x, y);
    }
};

TEST_F(DisplayMonsters, AMonsterSmeltAMomentAgoLeavesTheMapWhenTheHeroStepsAway)
{
    u.umonnum = PM_JACKAL;  // a scent tracker
    youmonst.data = &mons[PM_JACKAL];
    hero_at(15, 7);
    monst *newt = add_monster(PM_NEWT, 17, 7);
    newsym(newt->mx, newt->my);
    flush_screen();
    ASSERT_EQ(sent(17, 7).mon, PM_NEWT + 1);
    ASSERT_EQ(sent(17, 7).monflags, MON_DETECTED);

    step_to(13, 7);
    EXPECT_EQ(dbuf_get_mon(17, 7), 0);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// X-ray vision reaches a blind hero: a monster it shows stays on the square the hero feels.
TEST_F(DisplayMonsters, ABlindHeroWithXrayFeelingASquareKeepsTheMonsterThere)
{
    hero_at(15, 7);
    u.uintrinsic[BLINDED] = 50;
    u.uintrinsic[XRAY_VISION] |= reason_bit(os_outside);
    vision_recalc(0);
    monst *lynx = add_monster(PM_LYNX, 16, 8);
    newsym(lynx->mx, lynx->my);
    ASSERT_EQ(shown(16, 8).mon, PM_LYNX + 1);

    feel_location(16, 8);
    EXPECT_EQ(shown(16, 8).mon, PM_LYNX + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// Touch adds nothing to what another sense shows: the square of a monster a blind hero feels
// keeps what a redraw draws there, a warning as a warning, and a monster known by telepathy
// with the detected mark.
TEST_F(DisplayMonsters, ABlindHeroFeelingAMonstersSquareKeepsWhatARedrawShows)
{
    struct sense_case {
        youprop sense;
        int monflags;
    };
    const sense_case cases[] = {{WARNING, MON_WARNING}, {TELEPAT, MON_DETECTED}};
    for (const sense_case &c : cases) {
        SCOPED_TRACE(c.sense);
        hero_at(15, 7);
        u.uintrinsic[BLINDED] = 50;
        u.uintrinsic[c.sense] = reason_bit(os_outside);
        vision_recalc(0);
        monst *ogre = add_monster(PM_OGRE, 16, 8);
        newsym(ogre->mx, ogre->my);
        ASSERT_EQ(shown(16, 8).monflags, c.monflags);

        feel_location(16, 8);
        EXPECT_EQ(shown(16, 8).monflags, c.monflags);
        EXPECT_EQ(square_unlike_redraw(), "");
        u.uintrinsic[c.sense] = 0;
        mongone(ogre);
        newsym(16, 8);
    }
}

// A blind hero's scent reaches the squares it could see; a teleport draws the monsters before
// sight from the new square is known.
TEST_F(DisplayMonsters, ABlindScentTrackerTeleportedBesideAMonsterSmellsItAtOnce)
{
    u.umonnum = PM_JACKAL;
    youmonst.data = &mons[PM_JACKAL];
    u.uintrinsic[BLINDED] = 50;
    room(40, 5, 50, 10, false);
    hero_at(45, 7);
    monst *newt = add_monster(PM_NEWT, 17, 7);
    newsym(newt->mx, newt->my);
    ASSERT_EQ(dbuf_get_mon(17, 7), 0);

    teleds(15, 7, false);
    EXPECT_EQ(shown(17, 7).mon, PM_NEWT + 1);
    EXPECT_EQ(shown(17, 7).monflags, MON_DETECTED);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(DisplayMonsters, ASylphThatGainsInfravisionSeesWarmMonstersInTheDarkAtOnce)
{
    become("Healer", "sylph");
    // A hero in its own form has its role's species, which has no infravision of its own.
    u.umonnum = u.umonster = urole.malenum;
    youmonst.data = &mons[u.umonnum];
    u.ulevel = 4;
    hero_at(15, 7);
    monst *leocrotta = add_monster(PM_LEOCROTTA, 18, 7);
    newsym(leocrotta->mx, leocrotta->my);
    ASSERT_EQ(dbuf_get_mon(18, 7), 0);

    u.ulevel = 5;
    adjabil(4, 5);
    EXPECT_EQ(dbuf_get_mon(18, 7), PM_LEOCROTTA + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// Sensed out of sight, a disguise shows nothing of its own, and the square shows its memory
// rather than the disguise seen a moment ago.
TEST_F(DisplayMonsters, ADisguiseLeavingSightLeavesTheMapAsARedrawDrawsIt)
{
    u.uintrinsic[INFRAVISION] = 1;  // senses the disguised human in the dark
    hero_at(15, 7);
    monst *human = add_monster(PM_HUMAN, 16, 7);
    human->m_ap_type = M_AP_MONSTER;
    human->mappearance = PM_JACKAL;
    newsym(human->mx, human->my);
    ASSERT_EQ(dbuf_get_mon(16, 7), PM_JACKAL + 1);

    step_to(13, 7);
    ASSERT_FALSE(cansee(16, 7));
    EXPECT_EQ(dbuf_get_mon(16, 7), 0);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// The black light's form hallucinates: taking it and leaving it redraws the engulfer.
TEST_F(DisplayMonsters, AFormThatBeginsOrEndsAHallucinationRedrawsTheEngulfer)
{
    engulfed_by_fog_cloud();
    const int32_t true_look = swallow_to_effect(PM_FOG_CLOUD, 0);
    ASSERT_EQ(shown(14, 6).effect, true_look);

    ASSERT_EQ(polymon(PM_BLACK_LIGHT, false), 1);
    ASSERT_TRUE(hero_has(HALLUC));
    EXPECT_NE(shown(14, 6).effect, true_look);

    doredraw();  // as a load draws the dream
    rehumanize(DIED, nullptr);
    ASSERT_FALSE(hero_has(HALLUC));
    EXPECT_EQ(shown(14, 6).effect, true_look);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// The debug map is drawn with clear sight, which must not stay on the monsters in view.
TEST_F(DisplayMonsters, TheDebugMapLeavesAHallucinatingHeroNoTellOfItsPet)
{
    hero_at(15, 7);
    lev_->locations[16][7].typ = CORR;  // the map draws anew all but room floor
    monst *dog = add_monster(PM_LARGE_DOG, 16, 7);
    dog->mtame = 10;
    dog->mpeaceful = 1;
    u.uintrinsic[HALLUC] = 50;
    newsym(dog->mx, dog->my);
    ASSERT_NE(shown(16, 7).mon, 0);
    ASSERT_EQ(shown(16, 7).monflags, 0);

    wiz_map(nullptr);
    EXPECT_NE(shown(16, 7).mon, 0);
    EXPECT_EQ(shown(16, 7).monflags, 0);
}

TEST_F(DisplayMonsters, AnUnseenMonsterMarkedWhileEngulfedWaitsInMemory)
{
    engulfed_by_fog_cloud();

    map_invisible(25, 7);
    EXPECT_TRUE(lev_->locations[25][7].mem_invis);
    EXPECT_FALSE(shown(25, 7).invis);
    EXPECT_EQ(square_unlike_redraw(), "");

    u.uswallow = 0;
    u.ustuck = nullptr;
    lev_->monsters[15][7] = nullptr;
    doredraw();
    EXPECT_TRUE(shown(25, 7).invis);
}

// A warning stands on the monster's head: the squares of an invisible long worm's body show
// the floor the hero sees there, as a redraw draws them, and not the body seen before.
TEST_F(DisplayMonsters, AWarnedHeroSeesTheFloorUnderAnInvisibleWormsBody)
{
    room(10, 5, 30, 10, true);
    hero_at(15, 7);
    u.uintrinsic[WARNING] = 1;
    monst *worm = add_monster(PM_LONG_WORM, 16, 9);
    worm->wormno = uint8_t(get_wormno(lev_));
    initworm(worm, 0);
    for (int step = 0; step < 2; step++) {  // a body on (16, 9) and (17, 9), the head east
        lev_->wgrowtime[worm->wormno] = 0;
        lev_->monsters[worm->mx][worm->my] = nullptr;
        place_monster(worm, worm->mx + 1, worm->my);
        worm_move(worm);
    }
    see_monsters(false);
    ASSERT_EQ(shown(17, 9).mon, PM_LONG_WORM_TAIL + 1);

    mon_set_minvis(worm);
    see_monsters(false);
    ASSERT_EQ(shown(18, 9).monflags, MON_WARNING);
    for (int x : {16, 17}) {
        EXPECT_EQ(shown(x, 9).mon, 0) << x;
        EXPECT_TRUE(shown(x, 9).visible) << x;
    }
    EXPECT_EQ(square_unlike_redraw(), "");
    wormgone(worm);
    free_worm(lev_);
}

// A monster's light goes with it when it is put elsewhere off its own step (beside the hero it
// expels, by a teleport): before the hero acts again the squares it lit are dark, as a load or
// a replay, which work sight out afresh, find them.
TEST_F(DisplayMonsters, ALightMovedWithItsMonsterIsSeenWhereItShinesNow)
{
    for (bool carried_lamp : {false, true}) {
        SCOPED_TRACE(carried_lamp ? "a gnome with a lit lamp" : "a fire elemental");
        hero_at(15, 7);
        monst *mon = add_monster(carried_lamp ? PM_GNOME : PM_FIRE_ELEMENTAL, 16, 7);
        void *source = mon;
        if (carried_lamp) {
            obj *lamp = carried_by(mon, OIL_LAMP);
            lamp->lamplit = 1;
            source = lamp;
        }
        new_light_source(lev_, mon->mx, mon->my, 2, carried_lamp ? LS_OBJECT : LS_MONSTER,
                         source);
        vision_recalc(0);
        ASSERT_TRUE(bits(17, 9) & IN_SIGHT);

        rloc_to(mon, 28, 9, lev_);
        pre_move_tasks(false, false, false);
        EXPECT_FALSE(bits(17, 9) & IN_SIGHT);
        EXPECT_TRUE(bits(27, 9) & IN_SIGHT);
        mongone(mon);
        EXPECT_EQ(lev_->lev_lights, nullptr);
    }
}

}  // namespace

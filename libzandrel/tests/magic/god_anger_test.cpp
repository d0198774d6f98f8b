// Angry gods: the graded punishments and their roll, the bookkeeping of anger, divine lightning
// and disintegration, and the desecration of altars.

#include "god_anger.h"

#include "prayer_fixture.h"

#include "do_wear.h"
#include "mhitu.h"
#include "messages.h"
#include "mon.h"
#include "objchain.h"
#include "terrain.h"
#include "turnloop.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Provokes the gods under controlled conditions and checks their words and the harm they do. Tests
// of angrygods set u.ugangr and fix the draw on rng_god_anger so that one known punishment
// follows, while others call god_zaps_you or altar_wrath directly. Outcomes are read from the
// client's messages through said and from the hero's fields, worn items and engulfed state.
// TempleGod extends the same setup with a temple, a shrine and a priest for ghod_hitsu.
class GodAnger : public prayer_fixture {
protected:
    void SetUp() override
    {
        prayer_fixture::SetUp();
        // Fixes the pronoun, since one expected line is "Destroy her, my servants!"
        u.ufemale = 1;
    }

    // Sets both halves of the engulfed state on a monster that already exists and returns it, so
    // the call can wrap monster_east. It leaves u.uswldtim alone; a test that runs the engulfing
    // attack sets that itself.
    static monst *engulfed_by(monst *mon)
    {
        u.uswallow = 1;
        u.ustuck = mon;
        return mon;
    }
};

TEST_F(GodAnger, AnotherGodsWaningAngerNeverGoesBelowZero)
{
    // Another god's upset lowers the hero's own god's anger, but here it is already 0 and has to
    // stay there. The later calls take it from 0 to 1 and back.
    gods_upset(A_CHAOTIC);
    EXPECT_EQ(u.ugangr, 0);
    gods_upset(u.ualign.type);
    EXPECT_EQ(u.ugangr, 1);
    gods_upset(A_CHAOTIC);
    EXPECT_EQ(u.ugangr, 0);
}

TEST_F(GodAnger, NoAngerGivesOnlyTheMildestPunishment)
{
    u.ublessed = 3;
    // No draw is fixed because with no anger each call gives the same mild result, one message a
    // time.
    for (int i = 0; i < 5; i++)
        angrygods(u.ualign.type);
    EXPECT_EQ(client.messages().size(), 5u);
    EXPECT_TRUE(said(msgprintf("You feel that %s is displeased.", u_gname())));
    EXPECT_EQ(u.ublessed, 0) << "divine protection is lost";
    EXPECT_GT(u.ublesscnt, 0);
}

TEST_F(GodAnger, ATeachingGodTakesWisdomAndALevel)
{
    u.ugangr = 5;  // 15: the roll's largest range
    // Each pair is a range and the value wanted from it, so this makes the draw out of 15 come out
    // as 2. It depends on the anger of 5 set above, which gives that range.
    seed_draws(rng_god_anger, {{15, 2}});
    // Starting above level 1 leaves a level to take: 3 falls to 2.
    u.ulevel = 3;
    angrygods(u.ualign.type);
    EXPECT_TRUE(said("\"Thou art arrogant, mortal.\""));
    EXPECT_TRUE(said("Thou must relearn thy lessons!"));
    EXPECT_EQ(u.acurr.a[A_WIS], 9);
    EXPECT_EQ(u.ulevel, 2);
}

TEST_F(GodAnger, AnUnpunishedHeroIsPunished)
{
    u.ugangr = 5;
    seed_draws(rng_god_anger, {{15, 6}});
    angrygods(u.ualign.type);
    EXPECT_TRUE(said("Thou hast angered me."));
    EXPECT_NE(u.utracked[tos_ball], nullptr);
}

TEST_F(GodAnger, AMinionIsSentWithScornFromAnotherGodsAltar)
{
    u.ugangr = 5;
    // The hero stands on an altar of a god other than the angry one, which brings the line about
    // scorn.
    altar_of(A_CHAOTIC);
    seed_draws(rng_god_anger, {{15, 7}});
    angrygods(u.ualign.type);
    EXPECT_TRUE(said("Thou durst scorn me?"));
    EXPECT_TRUE(said("\"Then die, mortal!\""));
}

TEST_F(GodAnger, TheWorstAngerSendsTheBolt)
{
    survives_the_bolt();
    u.ugangr = 5;
    seed_draws(rng_god_anger, {{15, 12}});
    angrygods(u.ualign.type);
    EXPECT_TRUE(said("Suddenly, a bolt of lightning strikes you!"));
    EXPECT_TRUE(said("It seems not to affect you."));
    EXPECT_TRUE(said("You bask in its black glow for a minute..."));
    EXPECT_TRUE(said("I believe it not!"));
    // Full hit points show that neither the lightning nor the beam that follows did damage.
    EXPECT_EQ(u.uhp, u.uhpmax);
}

TEST_F(GodAnger, TheBeamSparesOnlyProtectiveArmourAndMinionsGuardTheSanctum)
{
    survives_the_bolt();
    obj *shield = carried(SHIELD_OF_REFLECTION, os_arms);
    carried(ELVEN_CLOAK, os_armc);
    // The high altar stands away from the hero: its presence on the level, not the hero's square,
    // brings the last two messages.
    level->locations[3][3].typ = ALTAR;
    level->locations[3][3].flags = altar_mask(A_LAWFUL) | high_altar;
    god_zaps_you(A_LAWFUL);
    EXPECT_TRUE(said("reflects from your"));
    EXPECT_TRUE(said("A wide-angle disintegration beam hits you!"));
    EXPECT_EQ(which_armor(&youmonst, os_arms), shield) << "the shield gives reflection";
    EXPECT_EQ(which_armor(&youmonst, os_armc), nullptr);
    EXPECT_TRUE(said("Thou cannot escape my wrath, mortal!"));
    EXPECT_TRUE(said("Destroy her, my servants!"));
}

TEST_F(GodAnger, WithoutACloakTheBodyArmourAndThenTheShirtGo)
{
    survives_the_bolt();
    // With no cloak in the way, one beam destroys the body armour and then the shirt beneath it.
    carried(LEATHER_ARMOR, os_arm);
    carried(T_SHIRT, os_armu);
    god_zaps_you(A_NEUTRAL);
    EXPECT_EQ(which_armor(&youmonst, os_arm), nullptr);
    EXPECT_EQ(which_armor(&youmonst, os_armu), nullptr);
    EXPECT_FALSE(said("Thou cannot escape")) << "no sanctum on this level";
}

TEST_F(GodAnger, AnEngulferTakesTheBoltInsteadOfTheHero)
{
    monst *worm = engulfed_by(monster_east(PM_PURPLE_WORM, 40));
    const int32_t hp = u.uhp;  // the kill may raise the hero's level, and hit points with it
    god_zaps_you(A_NEUTRAL);
    EXPECT_TRUE(said("Suddenly a bolt of lightning comes down at you from the heavens!"));
    EXPECT_TRUE(said("is hit by it, and fries to a crisp!"));
    EXPECT_FALSE(said("disintegration beam hits you")) << "the hero was out of the way";
    EXPECT_GE(u.uhp, hp);
    EXPECT_FALSE(u.uswallow);
    // The worm may be gone by now, so its pointer is compared but not followed.
    EXPECT_NE(level->monsters[u.ux + 1][u.uy], worm);
}

TEST_F(GodAnger, AnEngulferKilledByThePrayerOfAHeroWhoRefusedToDieLetsGo)
{
    // The engulfer's blow kills the praying hero, who refuses to die and so ends the prayer:
    // the angry answer's bolt kills the engulfer before its attack is over.
    flags.explore = 1;
    // Answers the question about dying with no, so the hero lives on and the prayer can finish
    // inside the attack.
    client.yes_no('n');
    monst *cloud = engulfed_by(monster_east(PM_FOG_CLOUD, 40));
    u.uswldtim = 5;
    // With one hit point, even the lowest roll of the 1d6 engulfing attack kills.
    u.uhp = 1;
    u.ugangr = 5;
    seed_draws(rng_god_anger, {{15, 12}});
    helpless(3, hr_praying, "praying", nullptr);
    // The prayer's outcome is set to anger in advance, so its end leads to angrygods, where the
    // anger of 5 and the fixed roll of 12 give the bolt.
    turnstate.pray = prayer_info{u.ualign.type, ptr_invalid, pty_anger};
    const attack engulf{AtEngulf, AdPhys, 1, 6};
    // The engulfer dies inside its own attack. The result 2 tells the caller so, and cloud must
    // not be used afterwards.
    EXPECT_EQ(gulpmu(cloud, &engulf), 2);
    EXPECT_TRUE(said("is hit by it, and fries to a crisp!"));
    EXPECT_FALSE(u.uswallow);
    EXPECT_THAT(trouble_log(), Not(HasSubstr("defunct")));
}

TEST_F(GodAnger, AnEngulferThatResistsBothShieldsTheHero)
{
    monst *vortex = engulfed_by(monster_east(PM_ENERGY_VORTEX, 40));
    // Gives this one monster its species' resistances as its own, so it withstands both strikes,
    // survives and keeps the hero inside.
    vortex->mintrinsics = vortex->data->mresists;
    const int32_t hp = u.uhp;
    god_zaps_you(A_NEUTRAL);
    EXPECT_TRUE(said("is hit by it, but seems unaffected."));
    EXPECT_TRUE(said("blocks a wide-angle disintegration beam!"));
    EXPECT_EQ(u.uhp, hp);
    EXPECT_TRUE(u.uswallow);
}

TEST_F(GodAnger, DesecrationAngersTheAltarsGod)
{
    altar_of(u.ualign.type);
    altar_wrath(u.ux, u.uy);
    EXPECT_TRUE(said("How darest thou desecrate my altar!"));
    EXPECT_EQ(u.acurr.a[A_WIS], 9);

    // Puts a different god's altar under the hero. The hero's own god took wisdom; this one takes
    // luck instead.
    altar_of(A_LAWFUL);
    altar_wrath(u.ux, u.uy);
    EXPECT_TRUE(said(msgprintf("A voice (could it be %s?) whispers:", align_gname(A_LAWFUL))));
    EXPECT_TRUE(said("Thou shalt pay, infidel!"));
    EXPECT_EQ(u.uluck, -1);
}

// Builds the temple by hand, so its parts have to agree: the room bounds, the hero's room entry,
// the altar's shrine flag and the priest's record of its shrine.
class TempleGod : public GodAnger {
protected:
    // A temple around the hero with its priest and a lawful shrine north of the hero.
    void SetUp() override
    {
        GodAnger::SetUp();
        mkroom &temple = level->rooms[0];
        temple.lx = temple.ly = 5;
        temple.hx = temple.hy = 15;
        temple.rtype = RTYPE_TEMPLE;
        level->nroom = 1;
        // 3 is how u.urooms names rooms[0]; 0 there means the hero is in no room.
        u.urooms[0] = 3;
        level->locations[10][7].typ = ALTAR;
        level->locations[10][7].flags = altar_mask(A_LAWFUL) | shrine;
        // The priest needs the MX_EPRI extra data, because EPRI is written through below.
        priest = newmonst(MX_EPRI, 0);
        priest->data = &mons[PM_ALIGNED_PRIEST];
        priest->mhp = priest->mhpmax = 30;
        priest->ispriest = 1;
        priest->dlevel = level;
        // The old head of the list is linked before monlist is replaced; the other order would
        // lose the monsters already there.
        priest->nmon = level->monlist;
        level->monlist = priest;
        place_monster(priest, 12, 12);
        EPRI(priest)->shralign = A_LAWFUL;
        // Must match the altar's square above, since that is where the shrine is looked for.
        EPRI(priest)->shrpos = coord{10, 7};
        // Shock resistance keeps the lightning from ending the test.
        u.uintrinsic[SHOCK_RES] |= reason_bit(os_outside);
    }

    // The god may speak any one of three lines, so a test accepts whichever came.
    bool god_spoke() const
    {
        return said("\"Thou shalt suffer!\"") || said("\"How darest thou harm my servant!\"") ||
               said("\"Thou dost profane my shrine!\"");
    }

    monst *priest = nullptr;
};

TEST_F(TempleGod, TheShrinesGodStrikesFromTheAltar)
{
    ghod_hitsu(priest);
    EXPECT_TRUE(god_spoke());
}

TEST_F(TempleGod, NoShrineOrNoTempleMeansNoLightning)
{
    u.urooms[0] = 0;
    ghod_hitsu(priest);
    EXPECT_FALSE(god_spoke());

    // The hero is put back in the temple first, so that in the second half the missing shrine flag
    // alone can stop the lightning.
    u.urooms[0] = 3;
    level->locations[10][7].flags = altar_mask(A_LAWFUL);
    ghod_hitsu(priest);
    EXPECT_FALSE(god_spoke());
}

}  // namespace

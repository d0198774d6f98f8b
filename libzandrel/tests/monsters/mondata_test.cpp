// Species and creature predicates on real species rows: name lookup with plurals and
// articles, growth stages, passive damage, gender, identity and movement words.

#include <gtest/gtest.h>

#include "game_free.h"
#include "gamestate.h"
#include "memfile_fixture.h"
#include "mon.h"
#include "mondata.h"
#include "role.h"
#include "save.h"
#include "save_roundtrip.h"

namespace {

class MonData : public memfile_fixture {
protected:
    // The base fixture comes up first, as the game is started on top of it. TearDown runs the
    // other way round: the game's dynamic data is freed while the fixture still stands.
    void SetUp() override
    {
        memfile_fixture::SetUp();
        save_roundtrip::start_game();
    }
    void TearDown() override
    {
        freedynamicdata();
        memfile_fixture::TearDown();
    }
};

// A row whose mndx is NON_PM holds text that must not resolve to any species.
struct name_case {
    const char *text;
    int mndx;
};

// A name may be followed by further words, as in "energy vortices swirl" or "jackal's corpse", but
// it must end where a word ends, so "jackalx" finds nothing. Capitals are forgiven in the name
// itself and not in the article: "Jackals" resolves while "A wolves" does not. "werewolves" must
// not stop at the wolf, and "master of thieves" must survive the handling of plurals, since its
// plural is part of the name.
TEST_F(MonData, NamesResolveThroughArticlesPluralsAndAlternates)
{
    const name_case cases[] = {
        {"a wolves", PM_WOLF},          {"werewolves", PM_WEREWOLF},
        {"human zombies", PM_HUMAN_ZOMBIE}, {"energy vortices swirl", PM_ENERGY_VORTEX},
        {"grey unicorn", PM_GRAY_UNICORN}, {"master of thieves", PM_MASTER_OF_THIEVES},
        {"Jackals", PM_JACKAL},         {"jackal's corpse", PM_JACKAL},
        {"an imp", PM_IMP},             {"mumakil", PM_MUMAK},
        {"jackalx", NON_PM},            {"A wolves", NON_PM},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(name_to_mon(c.text), c.mndx);
    }
}

// The two directions are not inverses. little_to_big climbs a single stage, from lich to demilich,
// while big_to_little drops to the lowest stage at once, from master lich past demilich to lich. A
// species that does not grow comes back unchanged, as the jackal does.
TEST_F(MonData, GrowthStagesStepOnceUpAndAllTheWayDown)
{
    EXPECT_EQ(big_to_little(PM_MASTER_LICH), PM_LICH);
    EXPECT_EQ(little_to_big(PM_LICH), PM_DEMILICH);
    EXPECT_EQ(big_to_little(PM_ANCIENT_RED_DRAGON), PM_BABY_RED_DRAGON);
    EXPECT_EQ(little_to_big(PM_BABY_YELLOW_DRAGON), PM_YOUNG_YELLOW_DRAGON);
    EXPECT_EQ(big_to_little(PM_ORC_CAPTAIN), PM_ORC);
    EXPECT_EQ(little_to_big(PM_JACKAL), PM_JACKAL);
    EXPECT_EQ(big_to_little(PM_KOP_KAPTAIN), PM_KEYSTONE_KOP);
}

// The expected worst case is dice times sides, once for each of the attacker's two blows: 2d4 fire
// gives 2 * 4 * 2 = 16. Where the dice count is 0 the defender's level + 1 stands in for it. A
// resisted type gives 0, and so does stunning, which costs no hit points.
TEST_F(MonData, PassiveDamageCountsOnlyHurtfulUnresistedTypes)
{
    // Copies of the species row, because the attack slots are rewritten below and the shared table
    // must keep its values for other tests.
    permonst defender = mons[PM_JACKAL], attacker = mons[PM_JACKAL];
    attacker.mattk[0] = {AtBite, AdPhys, 1, 2};
    attacker.mattk[1] = {AtClaw, AdPhys, 1, 2};
    attacker.mattk[2] = {};
    monst *mdef = newmonst(MX_NONE, 0), *magr = newmonst(MX_NONE, 0);
    // The monsters point at the local rows, so they may not be used after this function ends; both
    // are released at its end.
    mdef->data = &defender;
    magr->data = &attacker;
    struct passive_case {
        uint8_t adtyp, damn, damd;
        uint16_t resists;
        int expected;
    };
    const passive_case cases[] = {
        {AdFire, 2, 4, 0, 2 * 4 * 2},          {AdFire, 2, 4, MR_FIRE, 0},
        {AdPhys, 0, 6, 0, (defender.mlevel + 1) * 6 * 2}, {AdStun, 2, 4, 0, 0},
        {AdAcid, 1, 8, MR_FIRE, 16},
    };
    for (const passive_case &c : cases) {
        defender.mattk[0] = {AtNone, c.adtyp, c.damn, c.damd};
        defender.mattk[1] = {};
        // The resistances belong to the attacker, who is the one hurt by a passive attack. The
        // acid row gives it MR_FIRE to show that an unrelated resistance changes nothing: 1 * 8 *
        // 2 = 16.
        magr->mintrinsics = c.resists;
        EXPECT_EQ(max_passive_dmg(mdef, magr), c.expected) << int(c.adtyp);
    }
    dealloc_monst(mdef);
    dealloc_monst(magr);
}

// Rows that live outside the mons table still need an index: the quest leader's row answers with
// the role's leader number and the hero's row with the hero's own species. Any other pointer
// panics rather than yielding a number.
TEST_F(MonData, IdentityOfTableQuestAndHeroRows)
{
    EXPECT_EQ(monsndx(&mons[PM_GRID_BUG]), PM_GRID_BUG);
    EXPECT_EQ(monsndx(&pm_leader), urole.ldrnum);
    EXPECT_EQ(monsndx(&pm_you_female), u.umonnum);
    // Static, so that the lambda below can name it without a capture.
    static const permonst stray{};
    EXPECT_TRUE(panics_with([] { monsndx(&stray); }, "monsndx - could not index monster"));
}

// gender reads the monster's own flag and answers 1 here, while pronoun_gender also asks whether
// the hero can perceive the monster and answers 2 when not.
TEST_F(MonData, UnseenCreaturesHaveNoPronounGender)
{
    monst *mon = newmonst(MX_NONE, 0);
    set_mon_data(mon, &mons[PM_WOOD_NYMPH], 0);
    mon->female = 1;
    mon->mx = 1, mon->my = 1;
    EXPECT_EQ(gender(mon), 1);
    EXPECT_EQ(pronoun_gender(mon), 2);
    dealloc_monst(mon);
}

// The last argument of set_mon_data decides what happens to the resistances: 1 adds those of the
// new species to the old, -1 leaves them as they are, and 0 replaces them. MR_STONE therefore
// lasts through the first two changes and is gone after the third.
TEST_F(MonData, FormChangeReplacesOrAddsResistances)
{
    monst *mon = newmonst(MX_NONE, 0);
    mon->mintrinsics = MR_STONE;
    set_mon_data(mon, &mons[PM_RED_DRAGON], 1);
    EXPECT_EQ(mon->mintrinsics, MR_STONE | mons[PM_RED_DRAGON].mresists);
    set_mon_data(mon, &mons[PM_JACKAL], -1);
    EXPECT_EQ(mon->mintrinsics, MR_STONE | mons[PM_RED_DRAGON].mresists);
    set_mon_data(mon, &mons[PM_JACKAL], 0);
    EXPECT_EQ(mon->mintrinsics, mons[PM_JACKAL].mresists);
    dealloc_monst(mon);
}

TEST_F(MonData, SpeciesPredicatesOnTableRows)
{
    EXPECT_EQ(num_horns(&mons[PM_KI_RIN]), 1);
    EXPECT_EQ(num_horns(&mons[PM_MINOTAUR]), 2);
    EXPECT_EQ(num_horns(&mons[PM_JACKAL]), 0);
    EXPECT_FALSE(hates_silver(&mons[PM_LEPRECHAUN]));
    EXPECT_TRUE(hates_silver(&mons[PM_IMP]));
    EXPECT_TRUE(hates_silver(&mons[PM_WEREWOLF]));
    EXPECT_TRUE(passes_bars(&mons[PM_FOG_CLOUD]));
    // Spitting, breath, gaze, weapons and spells reach from afar; a passive gaze does not.
    for (int pm : {PM_COBRA, PM_RED_DRAGON, PM_MEDUSA, PM_SOLDIER, PM_KOBOLD_SHAMAN})
        EXPECT_TRUE(ranged_attk(&mons[pm])) << mons[pm].mname;
    for (int pm : {PM_JACKAL, PM_FLOATING_EYE})
        EXPECT_FALSE(ranged_attk(&mons[pm])) << mons[pm].mname;
    // With 1 genus maps a quest follower to its role, with 0 to its race; a species that belongs
    // to neither is returned as it came.
    EXPECT_EQ(genus(PM_STUDENT, 1), PM_ARCHEOLOGIST);
    EXPECT_EQ(genus(PM_STUDENT, 0), PM_HUMAN);
    EXPECT_EQ(genus(PM_GRID_BUG, 0), PM_GRID_BUG);
    // The attack may be null when the creature alone decides the wording. With a fiery hug the
    // attack decides it instead.
    EXPECT_STREQ(on_fire(&mons[PM_ICE_VORTEX], nullptr), "melting");
    const attack hug{AtHug, AdFire, 1, 1};
    EXPECT_STREQ(on_fire(&mons[PM_JACKAL], &hug), "being roasted");
    EXPECT_STREQ(locomotion(&mons[PM_JACKAL], "run"), "run");
    // A floater's verb replaces the given one but takes over its capital, so "Run" becomes
    // "Float"; a walker gets its own word back.
    EXPECT_STREQ(locomotion(&mons[PM_FLOATING_EYE], "Run"), "Float");
    EXPECT_STREQ(stagger(&mons[PM_FLOATING_EYE], "stagger"), "wobble");
    // A null species is answered with false and a line in the trouble log, not with a crash.
    EXPECT_FALSE(breakarm(nullptr, &objects[0]));
    EXPECT_NE(trouble_log().find("breakarm called with invalid permonst pointer"),
              std::string::npos);
}

}  // namespace

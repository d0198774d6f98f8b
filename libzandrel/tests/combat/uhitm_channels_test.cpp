// The channels of combat messages: the attitude table for hits and misses, kills of pets
// and of the hero, immunity, unsensed peaceful monsters and monsters on other levels.

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "combat_msg.h"

namespace {

// Three jackals of one species stand around the hero, so the attitude flags and the role in the
// fight, not the kind of monster, decide the channel. The table test feeds attacker, defender and
// outcome to combat_msgc and compares the channel it returns. The other two tests change one
// condition each, the hero's sight or a monster's level, and check that it overrides what the
// table would give.
class CombatChannels : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        hostile = monster_at(PM_JACKAL, u.ux + 1, u.uy);
        peaceful = monster_at(PM_JACKAL, u.ux - 1, u.uy);
        peaceful->mpeaceful = 1;
        pet = monster_at(PM_JACKAL, u.ux, u.uy + 1);
        // A pet carries both flags here: mtame on top of mpeaceful.
        pet->mpeaceful = 1;
        pet->mtame = 10;
        // Run after the jackals are placed, so that the hero's view takes them in; the attitude
        // test starts from a peaceful jackal that the hero can sense.
        vision_recalc(0);
    }
    monst *hostile = nullptr, *peaceful = nullptr, *pet = nullptr;
};

TEST_F(CombatChannels, OutcomesByWhoFoughtWhom)
{
    struct channel_case {
        const char *what;
        const monst *magr, *mdef;
        combatresult cr;
        msg_channel msgc;
    };
    // A null attacker stands for a trap and a null defender for an attack at nothing. The same
    // outcome changes channel with the side: cr_miss is msgc_moncombatgood when a hostile misses
    // the hero, but msgc_failrandom when the hero misses a hostile. cr_kill and cr_kill0 also part
    // ways for a dying pet, msgc_petfatal against msgc_petwarning.
    const channel_case cases[] = {
        {"hostile hits the hero", hostile, &youmonst, cr_hit, msgc_moncombatbad},
        {"hostile misses the hero", hostile, &youmonst, cr_miss, msgc_moncombatgood},
        {"hero hits a hostile", &youmonst, hostile, cr_hit, msgc_combatgood},
        {"hero misses a hostile", &youmonst, hostile, cr_miss, msgc_failrandom},
        {"hero resisted by a pet", &youmonst, pet, cr_resist, msgc_badidea},
        {"pet hits a hostile", pet, hostile, cr_hit, msgc_petcombatgood},
        {"pet misses a hostile", pet, hostile, cr_miss, msgc_petcombatbad},
        {"peaceful hits the hero", peaceful, &youmonst, cr_hit, msgc_moncombatbad},
        {"a trap hits the hero", nullptr, &youmonst, cr_hit, msgc_nonmonbad},
        {"a trap misses a pet", nullptr, pet, cr_miss, msgc_nonmongood},
        {"pet killed", hostile, pet, cr_kill, msgc_petfatal},
        {"pet killed, second kind", hostile, pet, cr_kill0, msgc_petwarning},
        {"hero killed", hostile, &youmonst, cr_kill, msgc_fatal_predone},
        {"hero kills", &youmonst, hostile, cr_kill, msgc_kill},
        {"pet kills", pet, hostile, cr_kill0, msgc_petkill},
        {"hostile kills a peaceful", hostile, peaceful, cr_kill, msgc_moncombatbad},
        {"hero's attack is immune", &youmonst, hostile, cr_immune, msgc_combatimmune},
        {"hero's attack at nothing", &youmonst, nullptr, cr_immune, msgc_yafm},
        {"the hero is immune", hostile, &youmonst, cr_immune, msgc_playerimmune},
        {"immune between monsters counts as a miss", hostile, peaceful, cr_immune,
         msgc_moncombatgood},
    };
    for (const channel_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(combat_msgc(c.magr, c.mdef, c.cr), c.msgc);
    }
}

TEST_F(CombatChannels, AnUnsensedPeacefulMonsterCountsAsHostile)
{
    EXPECT_EQ(monster_known_attitude(peaceful), matt_knownpeaceful);
    u.uintrinsic[BLINDED] = 100;
    // Proves that blindness left no ordinary sense of the jackal; without this, a wrong attitude
    // below could come from a hero who still perceives it.
    ASSERT_EQ(msensem(&youmonst, peaceful) & ordinary_senses, 0u);
    EXPECT_EQ(monster_known_attitude(peaceful), matt_hostile);
    EXPECT_EQ(combat_msgc(peaceful, hostile, cr_hit), msgc_monneutral);
    EXPECT_EQ(monster_known_attitude(&youmonst), matt_player);
    EXPECT_EQ(monster_known_attitude(nullptr), matt_notarget);
}

TEST_F(CombatChannels, AMonsterOnAnotherLevelIsOffLevelWhateverTheOutcome)
{
    pet->dlevel = levels[2];
    for (combatresult cr : {cr_miss, cr_hit, cr_immune, cr_kill})
        EXPECT_EQ(combat_msgc(pet, hostile, cr), msgc_offlevel);
    // Being off level counts on the defender's side too, and beats even a kill by the hero.
    EXPECT_EQ(combat_msgc(&youmonst, pet, cr_kill), msgc_offlevel);
    pet->dlevel = level;
}

}  // namespace

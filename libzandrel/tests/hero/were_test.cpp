// Lycanthropes changing form, calling their kind, and the hero's lycanthropy.

#include <gmock/gmock.h>

#include "flag.h"
#include "monmove_fixture.h"
#include "monst_types.h"
#include "prop.h"
#include "were.h"

using ::testing::Contains;
using ::testing::HasSubstr;

using Were = monmove_fixture;

// The human form gets 200 calls because one call that changed nothing would prove little if the
// change is left to chance. The animal form gets a single call, so under protection its return to
// human shape must happen at once.
TEST_F(Were, ProtectionKeepsTheHumanFormAndBringsTheAnimalBack)
{
    u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = reason_bit(os_outside);
    monst *man = spawn(PM_HUMAN_WEREWOLF, 17, 7);
    for (int i = 0; i < 200; i++)
        were_change(man);
    EXPECT_EQ(monsndx(man->data), PM_HUMAN_WEREWOLF);
    monst *wolf = spawn(PM_WEREWOLF, 18, 7);
    were_change(wolf);
    EXPECT_EQ(monsndx(wolf->data), PM_HUMAN_WEREWOLF);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("changes into a human.")));
    u.uintrinsic[PROT_FROM_SHAPE_CHANGERS] = 0;
}

TEST_F(Were, AChangeOfFormWakesAndHealsAQuarterOfTheWounds)
{
    monst *rat = spawn(PM_WERERAT, 17, 7);
    rat->msleeping = 1;
    rat->mhp = 4;
    rat->mhpmax = 20;
    // Calls the change directly, so nothing here depends on whether were_change would have chosen
    // to make it.
    new_were(rat);
    EXPECT_EQ(monsndx(rat->data), PM_HUMAN_WERERAT);
    EXPECT_FALSE(rat->msleeping);
    // A quarter of the missing points comes back: 4 + (20 - 4) / 4 = 8.
    EXPECT_EQ(rat->mhp, 8);
}

TEST_F(Were, OnlyTheHerosCalledAnimalsAreTame)
{
    int seen = 0;
    const char *kind = nullptr;
    monst *jackal_man = spawn(PM_HUMAN_WEREJACKAL, 17, 7);
    const int called = were_summon(jackal_man, &seen, &kind);
    EXPECT_GE(called, 1);
    EXPECT_STREQ(kind, "jackal");
    // The caller itself is a PM_HUMAN_WEREJACKAL, so the check passes over it and looks only at
    // plain jackals.
    for (monst *m = lev_->monlist; m; m = m->nmon) {
        if (monsndx(m->data) == PM_JACKAL) {
            EXPECT_EQ(m->mtame, 0);
        }
    }

    youmonst.data = &mons[PM_WEREWOLF];
    u.umonnum = PM_WEREWOLF;
    const int mine = were_summon(&youmonst, &seen, &kind);
    EXPECT_STREQ(kind, "wolf");
    int tame = 0;
    for (monst *m = lev_->monlist; m; m = m->nmon)
        tame += m->mtame > 0;
    // The animals of the first call were found untame, so a count over the whole level still
    // matches the hero's call alone.
    EXPECT_EQ(tame, mine);
    u.umonnum = u.umonster;
    youmonst.data = &mons[u.umonster];
}

TEST_F(Were, ControlLetsTheHeroRefuseTheChange)
{
    open_game_log();
    u.ulycn = PM_WEREWOLF;
    u.uintrinsic[POLYMORPH_CONTROL] = reason_bit(os_outside);
    // The answer is queued first because the question is asked inside you_were.
    client.yes_no('n');
    you_were();
    EXPECT_EQ(u.umonnum, u.umonster);
    EXPECT_THAT(client.texts_of(slot::yn_function),
                Contains("Do you want to change into a wolf? "));
    you_unwere(true);
    EXPECT_EQ(u.ulycn, -1);
    EXPECT_THAT(client.messages(), Contains("You feel purified."));
}

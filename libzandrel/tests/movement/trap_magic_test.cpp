// The magic trap that tames the monster whose own attack dropped the hero onto it: the
// attacker's turn ends with its old record, and the new pet stands where it stood.

#include <gtest/gtest.h>

#include "do_wear.h"
#include "invent.h"
#include "mon_death.h"
#include "trap_fixture.h"
#include "worn.h"

namespace {

class MagicTrap : public trap_fixture {
protected:
    static bool wears_boots() { return which_armor(&youmonst, os_armf) != nullptr; }

    void put_on_boots()
    {
        obj *boots = mksobj(lev_, LEVITATION_BOOTS, false, false, rng_main);
        boots->cursed = 0;
        addinv(boots);
        setequip(os_armf, boots, em_silent);
    }

    monst *pet() const
    {
        for (monst *mon = lev_->monlist; mon; mon = mon->nmon)
            if (!mon->deadmonster && mon->mtame)
                return mon;
        return nullptr;
    }

    static int boots_in(const obj *chain)
    {
        int n = 0;
        for (const obj *o = chain; o; o = o->nobj)
            n += o->otyp == LEVITATION_BOOTS;
        return n;
    }
};

TEST_F(MagicTrap, TamingTheThiefWhoseTheftDroppedTheHeroEndsItsTurn)
{
    at_depth(2);  // one trap in two tames the hero's neighbours
    monst *thief = nullptr;
    for (int i = 0; i < 200 && !pet(); i++) {
        if (!t_at(lev_, u.ux, u.uy))
            maketrap(lev_, u.ux, u.uy, MAGIC_TRAP, rng_main);
        if (!wears_boots())
            put_on_boots();
        // A fresh monkey each turn, next to the hero: the last one ran off with its loot.
        if (thief && !thief->deadmonster)
            mongone(thief);
        thief = spawn(PM_MONKEY, u.ux + 1, u.uy);
        act(thief);
    }
    monst *tamed = pet();
    ASSERT_NE(tamed, nullptr);
    EXPECT_TRUE(thief->deadmonster);  // the old record, kept until the monsters have moved
    EXPECT_EQ(lev_->monsters[tamed->mx][tamed->my], tamed);
    // The boots came off as the hero fell, but the theft ended with the thief's record.
    EXPECT_FALSE(wears_boots());
    EXPECT_EQ(boots_in(invent), 1);
    EXPECT_EQ(boots_in(tamed->minvent), 0);
    dmonsfree(lev_);
    for (monst *mon = lev_->monlist; mon; mon = mon->nmon)
        EXPECT_EQ(lev_->monsters[mon->mx][mon->my], mon);
}

}  // namespace

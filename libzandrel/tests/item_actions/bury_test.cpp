// Burying a square's objects, unearthing them, and the rot timers.

#include <gmock/gmock.h>

#include "bury.h"
#include "engrave.h"
#include "flag.h"
#include "invent.h"
#include "objclass.h"
#include "timer.h"
#include "trap_fixture.h"

using ::testing::Contains;

// Objects are laid on a square, buried or unearthed, and then looked up on the level's buried
// chain. Rot is read from the timers as turns remaining, so the tests need not wait for it.
class Burying : public trap_fixture {
protected:
    void TearDown() override
    {
        while (obj *o = lev_->buriedobjlist) {
            // Unlinking the object before freeing it moves the chain's head on, which is also what
            // ends the loop.
            obj_extract_self(o);
            dealloc_obj(o);
        }
        free_engravings(lev_);
        trap_fixture::TearDown();
    }
    bool buried(const obj *o) const
    {
        for (const obj *b = lev_->buriedobjlist; b; b = b->nobj)
            if (b == o)
                return true;
        return false;
    }
    int32_t rots_in(const obj *o) const
    {
        // The timer gives the turn on which it is due, or 0 for no timer. Due on turn 300 with
        // moves at 1, for example, becomes 299 turns left.
        const int32_t due = report_timer(lev_, ROT_ORGANIC, o);
        return due ? due - int32_t(moves) : 0;
    }
};

TEST_F(Burying, APileGoesUnderAndTheEngravingWithIt)
{
    obj *scroll = object_at(SCR_LIGHT, 12, 6);
    object_at(ROCK, 12, 6);
    obj *dagger = object_at(DAGGER, 12, 6);
    make_engr_at(lev_, 12, 6, "Elbereth", 0, engr_engrave);
    bury_objs(lev_, 12, 6);
    EXPECT_EQ(lev_->objects[12][6], nullptr);
    EXPECT_EQ(engr_at(lev_, 12, 6), nullptr);
    EXPECT_TRUE(buried(scroll));
    EXPECT_TRUE(buried(dagger));
    int on_chain = 0;
    for (const obj *b = lev_->buriedobjlist; b; b = b->nobj)
        on_chain++;
    EXPECT_EQ(on_chain, 2);  // the rock simply went
    // The scroll gets a rot timer of 251 to 500 turns, while the dagger, which does not rot,
    // reports 0.
    EXPECT_GE(rots_in(scroll), 251);
    EXPECT_LE(rots_in(scroll), 500);
    EXPECT_EQ(rots_in(dagger), 0);
}

TEST_F(Burying, IceKeepsRocksAndPaperButRotsPotions)
{
    put(12, 6, ICE);
    obj *rock = object_at(ROCK, 12, 6);
    obj *scroll = object_at(SCR_LIGHT, 12, 6);
    obj *potion = object_at(POT_WATER, 12, 6);
    bury_objs(lev_, 12, 6);
    // Ice changes two outcomes from the ordinary floor: the rock is kept on the buried chain and
    // the scroll gets no timer.
    EXPECT_TRUE(buried(rock));
    EXPECT_EQ(rots_in(scroll), 0);
    EXPECT_GE(rots_in(potion), 1);
    EXPECT_LE(rots_in(potion), 250);
}

TEST_F(Burying, UnearthedObjectsStopRotting)
{
    obj *scroll = object_at(SCR_LIGHT, 12, 6);
    bury_objs(lev_, 12, 6);
    // A running timer is required first; otherwise the zero after unearthing would prove nothing.
    ASSERT_GT(rots_in(scroll), 0);
    unearth_objs(lev_, 12, 6);
    EXPECT_EQ(lev_->objects[12][6], scroll);
    EXPECT_EQ(rots_in(scroll), 0);
    EXPECT_FALSE(buried(scroll));
}

TEST_F(Burying, ARottingBoxBuriesWhatItHeld)
{
    obj *sack = object_at(SACK, 12, 6);
    obj *gem = mksobj(lev_, RUBY, false, false, rng_main);
    add_to_container(sack, gem);
    bury_objs(lev_, 12, 6);
    ASSERT_TRUE(buried(sack));
    // The rot handler is called directly instead of waiting for its timer. The gem had no place of
    // its own inside the sack, so it must take over the square 12, 6.
    rot_organic(sack, 0);
    EXPECT_TRUE(buried(gem));
    EXPECT_EQ(gem->ox, 12);
    EXPECT_EQ(gem->oy, 6);
}

TEST_F(Burying, ACarriedCorpseRotsAwayWithAWord)
{
    flags.verbose = true;
    obj *corpse = mksobj(lev_, CORPSE, false, false, rng_main);
    // The species is set before the corpse joins the pack, and the message later names it as a
    // jackal.
    corpse->corpsenm = PM_JACKAL;
    addinv(corpse);
    rot_corpse(corpse, 0);
    EXPECT_EQ(invent, nullptr);
    EXPECT_THAT(client.messages(), Contains("Your jackal corpse rots away."));
}

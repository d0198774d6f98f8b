// Containers: putting in and taking out again, the magic chest shared by every chest square,
// nesting bags of holding, draining charged wands, the ice box, and the loot command.

#include <string>

#include "level_types.h"
#include "map_fixture.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "pickup.h"
#include "pickup_fixture.h"
#include "potion.h"
#include "shk.h"
#include "terrain.h"
#include "timer.h"
#include "wield.h"
#include "worn.h"

namespace {

using ::testing::HasSubstr;

class Container : public pickup_fixture {};

TEST_F(Container, PutInAndTakeOutAgain)
{
    obj *sack = on_floor(SACK);
    obj *arrows = carry(ARROW, 'a', 10);
    carry(DAGGER, 'b');
    // Taken while the sack is empty, so that the same figure can prove below that the weight rises
    // with the contents and returns when they leave.
    const uint32_t empty_weight = sack->owt;
    // Empty: only the question about putting in; then both objects, 4 of the arrows.
    client.yes_no('y');
    // A pair is the number of a menu entry and how many to move, with -1 for the whole stack: 4 of
    // the 10 arrows and the dagger go in.
    client.objects({{1, 4}, {2, -1}});
    EXPECT_EQ(use_container(sack, false), 1);
    EXPECT_EQ(count_in(sack->cobj), 2);
    EXPECT_EQ(arrows->quan, 6);
    // Stacks are counted here, not pieces: the 6 arrows left behind are one object, and the dagger
    // is gone from the pack.
    EXPECT_EQ(count_in(invent), 1);
    EXPECT_GT(sack->owt, empty_weight);
    EXPECT_TRUE(said("The bag is empty."));
    EXPECT_TRUE(said("You put 4 arrows into the bag."));

    // Full: take everything out, put nothing in.
    client.yes_no('y').yes_no('n');
    // The numbers now refer to the sack's contents. The 4 arrows merge with the 6 still carried,
    // which makes 10 again, so the pack ends with two objects and not three.
    client.objects({{1, -1}, {2, -1}});
    EXPECT_EQ(use_container(sack, false), 1);
    EXPECT_EQ(sack->cobj, nullptr);
    EXPECT_EQ(sack->owt, empty_weight);
    EXPECT_EQ(arrows->quan, 10) << "the arrows came back into their stack";
    EXPECT_EQ(count_in(invent), 2);
}

TEST_F(Container, MenuCountsBelowOneAreSkipped)
{
    obj *sack = on_floor(SACK);
    obj *arrows = carry(ARROW, 'a', 10);
    client.yes_no('y');
    client.objects({{1, 0}});
    // A count of 0 moves nothing, and the result is then 0, where the calls that moved something
    // give 1.
    EXPECT_EQ(use_container(sack, false), 0);
    EXPECT_EQ(arrows->quan, 10);
    EXPECT_EQ(sack->cobj, nullptr);
}

TEST_F(Container, MagicChestIsTheSameOnEverySquare)
{
    // The chest is terrain with no object of its own, so use_container gets &zeroobj for it, and
    // the contents hang on the hero's u.magicchestobjs list. That is why the second square, three
    // columns east, can give back what went in at the first.
    level->locations[u.ux][u.uy].typ = MAGIC_CHEST;
    level->locations[u.ux + 3][u.uy].typ = MAGIC_CHEST;
    obj *dagger = carry(DAGGER, 'a');
    client.yes_no('y');
    client.objects({{1, -1}});
    EXPECT_EQ(use_container(&zeroobj, false), 1);
    EXPECT_EQ(u.magicchestobjs, dagger);
    EXPECT_EQ(dagger->where, OBJ_MAGIC_CHEST);
    EXPECT_TRUE(said("You put a dagger into the magic chest."));

    u.ux += 3;
    client.yes_no('y');  // take something out
    client.objects({{1, -1}});
    EXPECT_EQ(use_container(&zeroobj, false), 1);
    EXPECT_EQ(dagger->where, OBJ_INVENT);
    EXPECT_EQ(u.magicchestobjs, nullptr);
    // The one queued answer went to the question about taking out, so the question about putting
    // in comes last, and the dagger stays in the pack.
    EXPECT_THAT(client.texts_of(slot::yn_function).back(),
                HasSubstr("Do you wish to put something in?"));
}

TEST_F(Container, BagOfHoldingRefusesAnotherAndExplodesWhenNested)
{
    obj *outer = carry(BAG_OF_HOLDING, 'a');
    obj *inner = carry(BAG_OF_HOLDING, 'b');
    // A bag of holding put in directly, at depth 0, gives 2, a refusal with a message. The result
    // 1, counted in the loop below, is an explosion.
    EXPECT_EQ(mbag_explodes(inner, 0), 2);
    EXPECT_TRUE(said("You feel too much resistance trying to nest the bags."));
    EXPECT_TRUE(said("Perhaps you need more padding? But that could be risky..."));
    (void)outer;

    // A bag of holding two sacks deep explodes when 2 >= rn2(4): three times in four.
    obj *sack = carry(SACK, 'c');
    obj *middle = inside(sack, SACK);
    inside(middle, BAG_OF_HOLDING);
    // rn2(4) gives 0 to 3, and 2 is at least as great as three of those, so 200 draws should give
    // about 150 explosions. The bounds lie 30 either side, nearly five standard deviations. The
    // call judges without destroying anything, so the same sack can be asked again.
    int explosions = 0;
    for (int i = 0; i < 200; i++)
        explosions += mbag_explodes(sack, 0) == 1;
    EXPECT_GT(explosions, 120);
    EXPECT_LT(explosions, 180);
}

TEST_F(Container, NestedBagBlowsUpWithEverythingInIt)
{
    obj *bag = on_floor(BAG_OF_HOLDING);
    // With something already in the bag, both questions are asked, out and then in, as the answers
    // queued in the loop expect.
    inside(bag, DAGGER);
    obj *sack = carry(SACK, 'a');
    inside(inside(sack, SACK), BAG_OF_HOLDING);
    u.uhp = u.uhpmax = 100;
    // Three times in four it blows up; until it does, the sack is taken back out.
    const char *blast = "As you put a bag inside, you are blasted by a magical explosion!";
    // All 20 attempts fail with a chance of one in 4 to the 20th, so the limit merely keeps a
    // broken blast from looping for ever.
    for (int attempt = 0; attempt < 20 && !said(blast); attempt++) {
        client.yes_no('n').yes_no('y');  // nothing out, something in
        client.objects({{1, -1}});
        use_container(bag, false);
        if (!said(blast)) {
            ASSERT_EQ(sack->where, OBJ_CONTAINED);
            obj_extract_self(sack);
            addinv(sack);
            // The stored weight is computed again from what is left, the dagger, so that the next
            // attempt starts from a consistent bag.
            bag->owt = uint32_t(weight(bag));
        }
    }
    EXPECT_TRUE(said(blast));
    EXPECT_EQ(level->objects[u.ux][u.uy], nullptr) << "the bag and its contents are gone";
    EXPECT_EQ(invent, nullptr);
    EXPECT_LT(u.uhp, 100);
    // The blast may take from 1 to 36 hit points, which a hero with 100 survives.
    EXPECT_GE(u.uhp, 100 - 36);
}

TEST_F(Container, ChargedWandOfCancellationIsDrained)
{
    obj *bag = on_floor(BAG_OF_HOLDING);
    obj *wand = carry(WAN_CANCELLATION, 'a');
    wand->spe = 5;
    client.yes_no('y');
    client.objects({{1, -1}});
    EXPECT_EQ(use_container(bag, false), 1);
    EXPECT_EQ(wand->where, OBJ_CONTAINED);
    // The bag takes the wand without exploding because its 5 charges are drained on the way in.
    EXPECT_EQ(wand->spe, 0);
    EXPECT_TRUE(wand->known);
    EXPECT_TRUE(said("Then you feel a strange absence of magical power..."));
}

TEST_F(Container, IceBoxKeepsTheCorpsesAge)
{
    moves = 1000;
    obj *box = on_floor(ICE_BOX);
    obj *corpse = save_roundtrip::new_object(CORPSE);
    corpse->corpsenm = PM_HOUSECAT;
    corpse->age = 950;  // died 50 turns ago
    // The corpse is made by hand, so its level is set before the rot timer starts; the timer is
    // later looked up through olev.
    corpse->olev = level;
    addinv(corpse);
    start_corpse_timeout(corpse);
    client.yes_no('y');
    client.objects({{1, -1}});
    use_container(box, false);
    ASSERT_EQ(corpse->where, OBJ_CONTAINED);
    EXPECT_EQ(corpse->age, 50) << "inside, age holds the time already passed";
    // No rot timer runs while the corpse is in the box; taking it out starts one again.
    EXPECT_EQ(report_timer(corpse->olev, ROT_CORPSE, corpse), 0);

    moves = 5000;
    client.yes_no('y').yes_no('n');
    client.objects({{1, -1}});
    use_container(box, false);
    ASSERT_EQ(corpse->where, OBJ_INVENT);
    // Outside the box, age is the turn the corpse dates from: 1000 - 950 = 50 turns passed going
    // in, and 5000 - 50 = 4950 coming out. The 4000 turns in the box do not count.
    EXPECT_EQ(corpse->age, 4950) << "out again it is as old as when it went in";
    EXPECT_NE(report_timer(corpse->olev, ROT_CORPSE, corpse), 0);
}

// The cat that lives is made hostile like any monster and then calmed: it is drawn peaceful at
// once, as a redraw draws it.
TEST_F(Container, TheQuantumCatThatLivesIsDrawnPeacefulAtOnce)
{
    obj *box = on_floor(LARGE_BOX);
    doredraw();
    const monst *cat = nullptr;
    for (int i = 0; i < 20 && !cat; i++) {
        // Whether the cat lives is a matter of chance, so the box is marked afresh for another try
        // until a housecat appears on the level.
        box->spe = 1;
        observe_quantum_cat(box);
        for (const monst *mon = level->monlist; mon; mon = mon->nmon)
            if (mon->data == &mons[PM_HOUSECAT])
                cat = mon;
    }
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(said("The housecat inside the box is still alive!"));
    EXPECT_TRUE(cat->mpeaceful);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Container, LockedAndBitingContainersWhenLooting)
{
    obj *chest = on_floor(CHEST);
    chest->olocked = 1;
    EXPECT_EQ(doloot(nullptr), 0);
    EXPECT_TRUE(said("Hmmm, it seems to be locked."));

    // The chest leaves the floor before it is freed, so that no list still points to it and the
    // next doloot meets just the bag.
    obj_extract_self(chest);
    obfree(chest, nullptr);
    on_floor(BAG_OF_TRICKS);
    u.uhp = u.uhpmax = 50;
    EXPECT_EQ(doloot(nullptr), 1);
    EXPECT_TRUE(said("It develops a huge set of teeth and bites you!"));
    EXPECT_LT(u.uhp, 50);
    EXPECT_GE(u.uhp, 40);
}

// A confused hero with no container here drops coins; the whole stack may be in a weapon slot.
TEST_F(Container, ConfusedLootingDropsTheCoinsOutOfTheirWeaponSlot)
{
    struct slot_case {
        objslot slot;
        void (*ready)(obj *);
    };
    for (const slot_case c : {slot_case{os_wep, setuwep}, slot_case{os_quiver, setuqwep},
                              slot_case{os_swapwep, setuswapwep}}) {
        SCOPED_TRACE(int(c.slot));
        obj *gold = carry(GOLD_PIECE, '$');
        c.ready(gold);
        make_confused(10, false);
        doloot(nullptr);
        EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
        EXPECT_EQ(gold->where, OBJ_FLOOR);
        // Both ends of the link must be cut: the mask on the coins and the hero's slot. A slot
        // still pointing to the coins would dangle once they are freed below.
        EXPECT_EQ(gold->owornmask, 0u);
        EXPECT_EQ(which_armor(&youmonst, c.slot), nullptr);
        EXPECT_TRUE(said("Ok, now there is loot here."));
        obj_extract_self(gold);
        obfree(gold, nullptr);
    }
}

TEST_F(Container, NothingToLootHere)
{
    EXPECT_EQ(doloot(nullptr), 0);
    EXPECT_TRUE(said("You don't find anything here to loot."));
}

}  // namespace

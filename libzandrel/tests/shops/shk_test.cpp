// Shopping through the engine's own calls: walking in is greeted, picking up bills with the
// price talk, paying takes the gold, dropping sells, and walking out owing angers the keeper.

#include "shk_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ball.h"
#include "do_drop.h"
#include "map_fixture.h"
#include "objchain.h"
#include "pickup.h"
#include "read.h"
#include "shk_internal.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class shk_shopping : public shk_fixture {
protected:
    // Enters the shop and picks up a long sword priced 15.
    obj *sword_on_the_bill()
    {
        enter_shop();
        obj *sword = on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy);
        pickup_object(sword, 1, false);
        return sword;
    }
};

TEST_F(shk_shopping, StockingPutsTheKeeperAtThePostNextToTheDoor)
{
    ASSERT_NE(shk, nullptr);
    EXPECT_EQ(shk->mx, post_x);
    EXPECT_EQ(shk->my, post_y);
    EXPECT_TRUE(shk->isshk && shk->mpeaceful);
    const eshk &e = bill();
    // The keeper knows rooms[0] as room number 3.
    EXPECT_EQ(e.shoproom, 3);
    EXPECT_EQ(e.shoptype, RTYPE_SHOP);
    EXPECT_EQ(e.shd.x, door_x);
    EXPECT_EQ(e.shk.x, post_x);
    const int32_t gold = money_cnt(shk->minvent);
    // The bounds fit 1000 plus 30 times a roll of 1 to 100.
    EXPECT_GE(gold, 1030);
    EXPECT_LE(gold, 4000);
    EXPECT_NE(e.shknam[0], 0);
}

TEST_F(shk_shopping, StockingLeavesTheColumnByTheDoorEmpty)
{
    // A fresh shop with its goods left in place.
    carve_room(shop_lx, shop_ly, shop_hx, shop_hy);
    mongone(shk);
    level->rooms[0].resident = nullptr;
    stock(0);
    for (int y = shop_ly; y <= shop_hy; y++)
        EXPECT_EQ(level->objects[shop_lx][y], nullptr) << y;
    // A square counts once whether it holds goods or a monster, so a monster in place of goods is
    // no gap. The total must be every square outside the first column.
    int stocked = 0;
    for (int x = shop_lx + 1; x <= shop_hx; x++)
        for (int y = shop_ly; y <= shop_hy; y++)
            stocked += level->objects[x][y] || level->monsters[x][y];
    EXPECT_EQ(stocked, (shop_hx - shop_lx) * (shop_hy - shop_ly + 1));
}

TEST_F(shk_shopping, EnteringIsGreetedAndAgainOnReturn)
{
    enter_shop();
    const std::string name = bill().shknam;
    EXPECT_THAT(client.messages(),
                Contains(HasSubstr(", Tester!  Welcome to " + name + "'s general store!\"")));
    EXPECT_EQ(bill().visitct, 1);
    // Leaving takes two steps, onto the door and past it, so that the next entry is a second
    // visit.
    step_to(door_x, door_y);
    step_to(door_x - 1, door_y);
    client.forget_calls();
    enter_shop();
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Welcome again to")));
}

TEST_F(shk_shopping, APickAxeInTheDoorwayIsAskedToStayOutside)
{
    carry(save_roundtrip::new_object(PICK_AXE), 'p');
    // A second pick-axe brings out the plural wording.
    carry(save_roundtrip::new_object(PICK_AXE), 'q');
    step_to(door_x - 1, door_y);
    step_to(door_x, door_y);
    EXPECT_TRUE(said("\"Will you please leave your pick-axes outside?\""));
}

TEST_F(shk_shopping, AnUntendedShopIsCalledDesertedOnce)
{
    // With the keeper moved away, walking in gives the notice. It must not come again after the
    // reload in the middle of the walk, and the shop must not be listed in u.ushops.
    rloc_to(shk, 4, door_y, level);
    step_to(door_x - 1, door_y);
    step_to(door_x, door_y);
    step_to(door_x + 1, door_y);
    reload();
    step_to(door_x + 2, door_y);
    int deserted = 0;
    for (const std::string &m : client.messages())
        deserted += m == "This shop appears to be deserted.";
    EXPECT_EQ(deserted, 1);
    EXPECT_EQ(u.ushops[0], 0);
}

// The hero stands in the doorway with a pick-axe, so the keeper's own move must leave it on its
// post; the 0 means that it did not move.
TEST_F(shk_shopping, AKeeperAtItsPostHoldsTheDoorAgainstAPickAxe)
{
    carry(save_roundtrip::new_object(PICK_AXE), 'p');
    step_to(door_x - 1, door_y);
    step_to(door_x, door_y);
    EXPECT_EQ(shk_move(shk), 0);
    EXPECT_EQ(shk->mx, post_x);
    EXPECT_EQ(shk->my, post_y);
}

// A keeper calmed by a way that leaves its surcharge behind is settled after every turn, so
// the price talk of a command that takes no time changes nothing saved.
TEST_F(shk_shopping, ATurnBringsTheSurchargeIntoLineWithTheTemper)
{
    enter_shop();
    rile_shk(shk);
    // Set directly instead of through pacify_shk, so that the surcharge is left behind for
    // settle_keepers_tempers to clear.
    shk->mpeaceful = 1;
    ASSERT_TRUE(shk_ext(shk).surcharge);
    settle_keepers_tempers(level);
    EXPECT_FALSE(shk_ext(shk).surcharge);
}

// The keeper's turns fall at T, T + 3 and T + 5. The first reminds, the second is too early, and
// the third comes five turns after the first, so the counts are 1 and then 2. The reload after the
// first turn checks that the time of the last reminder is kept.
TEST_F(shk_shopping, AFollowingKeeperRemindsAtMostOnceInFiveTurns)
{
    enter_shop();
    hot_pursuit(shk);
    pacify_shk(shk);
    auto reminders = [this] {
        int n = 0;
        for (const std::string &m : client.messages())
            n += m.find("Didn't you forget to pay?") != std::string::npos;
        return n;
    };
    // A reminder may rile the keeper; it is calmed each time so that it only talks.
    auto keeper_turn = [this] {
        shk_move(shk);
        pacify_shk(shk);
    };
    step_to(post_x + 1, post_y);  // orthogonally next to the keeper
    keeper_turn();
    reload();
    moves += 3;
    keeper_turn();
    EXPECT_EQ(reminders(), 1);
    moves += 2;
    keeper_turn();
    EXPECT_EQ(reminders(), 2);
}

TEST_F(shk_shopping, PickingUpBillsTheItemWithItsPrice)
{
    enter_shop();
    obj *sword = on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy);
    client.forget_calls();
    ASSERT_EQ(pickup_object(sword, 1, false), 1);
    EXPECT_TRUE(sword->unpaid);
    ASSERT_EQ(bill().billct, 1);
    EXPECT_EQ(bill().bill[0].price, 15);
    EXPECT_THAT(client.messages(), Contains(StartsWith("\"For you, ")));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("; only 15 for this long sword.\"")));
    // The bill line, the spoken price and unpaid_cost must all agree on 15.
    EXPECT_EQ(unpaid_cost(sword), 15);
}

TEST_F(shk_shopping, PayingTakesTheGoldAndClearsTheBill)
{
    carry_gold(100);
    obj *sword = sword_on_the_bill();
    // The keeper's starting gold varies, so it is measured before paying and compared by
    // difference; the hero's 100 less 15 leaves 85.
    const int32_t keeper_gold = money_cnt(shk->minvent);
    client.forget_calls();
    EXPECT_EQ(dopay(nullptr), 1);
    EXPECT_FALSE(sword->unpaid);
    EXPECT_EQ(bill().billct, 0);
    EXPECT_EQ(money_cnt(invent), 85);
    EXPECT_EQ(money_cnt(shk->minvent), keeper_gold + 15);
    EXPECT_THAT(client.messages(), Contains("You bought a +0 long sword for 15 gold pieces."));
}

// Credit that covers the whole price moves no gold at all, whether the hero has some or not.
TEST_F(shk_shopping, CreditCoveringThePriceMovesNoGold)
{
    for (const int32_t gold : {0, 10}) {
        SCOPED_TRACE(gold);
        if (gold)
            carry_gold(gold);
        // Set again in each pass, since a payment leaves 20 - 15 = 5. The 10 gold of the second
        // pass is less than the price and must stay untouched.
        shk_ext(shk).credit = 20;
        const obj *sword = sword_on_the_bill();
        const int32_t keeper_gold = money_cnt(shk->minvent);
        EXPECT_EQ(dopay(nullptr), 1);
        EXPECT_FALSE(sword->unpaid);
        EXPECT_TRUE(said("The price is deducted from your credit."));
        EXPECT_EQ(shk_ext(shk).credit, 5);
        EXPECT_EQ(money_cnt(invent), gold);
        EXPECT_EQ(money_cnt(shk->minvent), keeper_gold);
    }
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(shk_shopping, PayingWithNothingOwedSaysSo)
{
    enter_shop();
    EXPECT_EQ(dopay(nullptr), 1);
    EXPECT_TRUE(said("You do not owe " + std::string(bill().shknam) + " anything."));
}

TEST_F(shk_shopping, PayingTooLittleForTheOnlyLineTakesNoTime)
{
    carry_gold(5);
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    // The 0 means that no time passes, unlike the 1 of a completed payment.
    EXPECT_EQ(dopay(nullptr), 0);
    EXPECT_TRUE(said("You don't have enough money to buy the item you picked."));
    EXPECT_EQ(money_cnt(invent), 5);
}

TEST_F(shk_shopping, DroppingSellsForGold)
{
    enter_shop();
    obj *sword = carry(priced(LONG_SWORD, 20), 'a');
    client.yes_no('y');
    // In state 1 the drop asks the hero before selling. It goes back to 0 afterwards so that later
    // drops are ordinary ones.
    sellobj_state(1);
    drop(sword);
    sellobj_state(0);
    // The offer is half the base price, 20 / 2.
    EXPECT_EQ(money_cnt(invent), 10);
    EXPECT_TRUE(sword->no_charge == 0);
    EXPECT_THAT(client.texts_of(slot::yn_function),
                Contains(HasSubstr("offers 10 gold pieces for your long sword.  Sell it?")));
    // The reminder of the answer comes before what the answer did.
    const std::vector<std::string> said_in_order = client.messages();
    const auto reminder =
        std::find_if(said_in_order.begin(), said_in_order.end(), [](const std::string &m) {
            return m.starts_with("<") && m.find("Sell it? [ynaq]: y>") != std::string::npos;
        });
    const auto sale = std::find(said_in_order.begin(), said_in_order.end(),
                                "You sold a +0 long sword for 10 gold pieces.");
    // The sale is checked first because a missing one would be end(), which a found reminder
    // always precedes. A missing reminder is itself end() and so fails the comparison that
    // follows.
    ASSERT_NE(sale, said_in_order.end());
    EXPECT_LT(reminder, sale);
}

TEST_F(shk_shopping, RefusingASaleMarksTheItemAsTheHeros)
{
    enter_shop();
    obj *sword = carry(priced(LONG_SWORD, 20), 'a');
    client.yes_no('n');
    sellobj_state(1);
    drop(sword);
    sellobj_state(0);
    EXPECT_EQ(money_cnt(invent), 0);
    // The refused sword lies in the shop free of charge, so its cost there is 0 and not the base
    // price.
    EXPECT_TRUE(sword->no_charge);
    EXPECT_EQ(shop_item_cost(sword), 0);
}

// A client's answer that the question does not list is its default, a sale.
TEST_F(shk_shopping, AnUnlistedAnswerToTheOfferSells)
{
    enter_shop();
    carry(priced(LONG_SWORD, 20), 'a');
    client.yes_no('Y');
    sellobj_state(1);
    // The sword is the only thing carried, so the head of invent is the sword.
    drop(invent);
    sellobj_state(0);
    EXPECT_EQ(money_cnt(invent), 10);
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(shk_shopping, AKeeperWithoutGoldGivesCredit)
{
    enter_shop();
    obj *gold = nullptr;
    for (obj *o = shk->minvent; o; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            gold = o;
    ASSERT_NE(gold, nullptr);
    // The gold leaves the keeper's chain before it is freed, so that minvent does not lead to a
    // dead object.
    obj_extract_self(gold);
    dealloc_obj(gold);
    drop(carry(priced(LONG_SWORD, 20), 'a'));  // an ordinary drop takes credit at once
    // The offer of 10, half of 20, is credited at nine tenths, which is 9.
    EXPECT_EQ(bill().credit, 9);
}

TEST_F(shk_shopping, DroppedGoldPaysDebtThenBecomesCredit)
{
    enter_shop();
    bill().debit = 30;
    // Of the 50 dropped, 30 goes to the debt first and the remaining 20 becomes credit.
    drop(carry_gold(50));
    EXPECT_TRUE(said("Your debt is paid off."));
    EXPECT_TRUE(said("20 zorkmids are added to your credit."));
    EXPECT_EQ(bill().debit, 0);
    EXPECT_EQ(bill().credit, 20);
}

TEST_F(shk_shopping, TheKeeperBlocksTheDoorWhileTheHeroOwes)
{
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    EXPECT_TRUE(block_door(door_x, door_y));
    EXPECT_THAT(client.messages(), Contains(HasSubstr(" blocks your way!")));
    // Clearing the bill is enough to free the door; the hero has not moved.
    setpaid(shk);
    EXPECT_FALSE(block_door(door_x, door_y));
}

TEST_F(shk_shopping, LeavingWithUnpaidGoodsAngersTheKeeper)
{
    enter_shop();
    obj *sword = on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy);
    pickup_object(sword, 1, false);
    // The doorway brings only a warning and the keeper stays peaceful. The theft happens on the
    // next step, when the 15 owed moves into robbed and the sword stops being unpaid.
    step_to(door_x, door_y);
    EXPECT_THAT(client.messages(), Contains("\"Tester!  Please pay before leaving.\""));
    EXPECT_TRUE(shk->mpeaceful);
    step_to(door_x - 1, door_y);
    EXPECT_TRUE(said("You escaped the shop without paying!"));
    EXPECT_TRUE(said("You stole 15 zorkmids worth of merchandise."));
    EXPECT_FALSE(shk->mpeaceful);
    EXPECT_TRUE(bill().following);
    EXPECT_EQ(bill().robbed, 15);
    EXPECT_FALSE(sword->unpaid);
    // The Kops come for a thief just out of the door: n Kops and n / 3 + 1 sergeants, with
    // n the depth plus 1 to 5.
    int kops = 0, sergeants = 0;
    for (const monst *m = level->monlist; m; m = m->nmon) {
        kops += m->data == &mons[PM_KEYSTONE_KOP];
        sergeants += m->data == &mons[PM_KOP_SERGEANT];
    }
    EXPECT_TRUE(said("An alarm sounds!"));
    EXPECT_GE(kops, depth(&u.uz) + 1);
    EXPECT_LE(kops, depth(&u.uz) + 5);
    EXPECT_EQ(sergeants, kops / 3 + 1);
}

TEST_F(shk_shopping, TheGoldCountInAShopItsKeeperLeftLooksAtNoBill)
{
    // The thief walks back in while the keeper chases it outside: the bill is inactive.
    sword_on_the_bill();
    step_to(door_x, door_y);
    step_to(door_x - 1, door_y);
    ASSERT_TRUE(bill().following);
    // The keeper is put outside so that the hero walks into an untended shop; the credit of 4
    // gives the report something to say.
    rloc_to(shk, 5, door_y, level);
    bill().credit = 4;
    enter_shop();
    ASSERT_TRUE(bill().bill_inactive);
    client.forget_calls();
    shopper_financial_report();
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    EXPECT_THAT(client.messages(), Contains(StartsWith("You have 4 zorkmids credit at ")));
    EXPECT_FALSE(std::ranges::any_of(client.messages(),
                                     [](const std::string &m) { return m.starts_with("You owe"); }));
}

TEST_F(shk_shopping, CreditCoveringTheBillIsUsedOnLeaving)
{
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    // Exactly the 15 on the bill, the least credit that can cover it.
    bill().credit = 15;
    step_to(door_x, door_y);
    step_to(door_x - 1, door_y);
    EXPECT_TRUE(said("Your credit of 15 zorkmids is used to cover your shopping bill."));
    EXPECT_TRUE(shk->mpeaceful);
    EXPECT_EQ(bill().robbed, 0);
}

TEST_F(shk_shopping, QuittingItemizedBillingAfterPayingTheDebtIsThanked)
{
    carry_gold(100);
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    pickup_object(on_shop_floor(priced(DAGGER, 4), u.ux, u.uy), 1, false);
    // The debt of 10 is paid before the question about single items, which is answered with q. So
    // the gold drops from 100 to 90 and both items stay on the bill.
    bill().debit = 10;
    client.yes_no('q');
    EXPECT_EQ(dopay(nullptr), 1);
    EXPECT_TRUE(said("You pay that debt."));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Thank you for shopping in")));
    EXPECT_EQ(bill().billct, 2);
    EXPECT_EQ(money_cnt(invent), 90);
}

TEST_F(shk_shopping, ChattingAboutTheBillGivesItsTotal)
{
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    bill().debit = 5;
    shk_chat(shk);
    // The total adds the debt of 5 to the 15 for the sword.
    EXPECT_TRUE(said(std::string(bill().shknam) + " says that your bill comes to 20 zorkmids."));
}

TEST_F(shk_shopping, FallingThroughTheFloorOwingCostsThePack)
{
    enter_shop();
    // The hero stands next to the keeper so that it can reach the pack when shopdig(1) plays the
    // fall.
    step_to(post_x + 1, post_y);
    obj *sword = on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy);
    pickup_object(sword, 1, false);
    shopdig(1);
    EXPECT_THAT(client.messages(), Contains(HasSubstr(" your backpack!")));
    EXPECT_EQ(invent, nullptr);
    // The pack passes into the keeper's own inventory, and the sword is no longer on the bill.
    EXPECT_EQ(sword->where, OBJ_MINVENT);
    EXPECT_FALSE(sword->unpaid);
}

TEST_F(shk_shopping, AKeeperGrabbingThePackLeavesTheChainedBall)
{
    enter_shop();
    step_to(post_x + 1, post_y);
    punish(nullptr);
    // The ball is moved from the floor into the pack by hand, which gives the keeper one object
    // that it must leave. The hero has to stay punished, with the ball as the only thing still
    // carried.
    obj *ball = u.utracked[tos_ball];
    obj_extract_self(ball);
    addinv(ball);
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    shopdig(1);
    EXPECT_THAT(client.messages(), Contains(HasSubstr(" your backpack!")));
    EXPECT_EQ(invent, ball);
    EXPECT_EQ(ball->nobj, nullptr);
    EXPECT_TRUE(is_punished());
}

TEST_F(shk_shopping, AngerSurchargeComesAndGoesOnce)
{
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 100), u.ux, u.uy), 1, false);
    rile_shk(shk);
    rile_shk(shk);
    // A third of 100, rounded up, is 34. The second rile_shk must add nothing more, and one
    // pacify_shk must bring the price back to exactly 100.
    EXPECT_EQ(bill().bill[0].price, 134);
    pacify_shk(shk);
    EXPECT_EQ(bill().bill[0].price, 100);
}

// The keeper's temper is part of its look: a change shows at once, as a redraw shows it.
TEST_F(shk_shopping, TheKeepersTemperShowsAtOnce)
{
    enter_shop();
    doredraw();  // the screen as a load draws it, the keeper peaceful
    ASSERT_TRUE(cansee(shk->mx, shk->my));
    rile_shk(shk);
    // An empty string means that no square differs from a full redraw, so rile_shk and pacify_shk
    // must each bring the keeper's square up to date.
    EXPECT_EQ(square_unlike_redraw(), "");
    pacify_shk(shk);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(shk_shopping, AngryWithCreditAboveEverythingOwedKeepsNoGrudge)
{
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 10), u.ux, u.uy), 1, false);
    // The credit far exceeds the 10 on the bill, so nothing is recorded as robbed and the bill is
    // emptied; the keeper turns angry all the same.
    bill().credit = 500;
    make_angry_shk(shk, shk->mx, shk->my);
    EXPECT_EQ(bill().robbed, 0);
    EXPECT_FALSE(shk->mpeaceful);
    EXPECT_EQ(bill().billct, 0);
}

TEST_F(shk_shopping, DeathOutsideTheShopCostsOnlyTheDebt)
{
    carry_gold(300);
    // No theft is played here, so the sum robbed and the customer's name are filled in by hand. Of
    // the 300 gold, 100 goes to the keeper and 200 stays.
    bill().robbed = 100;
    std::strcpy(bill().customer, "Tester");
    EXPECT_FALSE(paybill(1));
    EXPECT_EQ(money_cnt(invent), 200);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("takes the 100 zorkmids you owed ")));
}

TEST_F(shk_shopping, DeathInsideTheShopOwingCostsEverything)
{
    carry_gold(300);
    enter_shop();
    pickup_object(on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy), 1, false);
    // Inside the shop with an unpaid item the keeper takes all 300 gold and not just the 15 owed.
    // The result is true here, but false for the debt settled outside.
    EXPECT_TRUE(paybill(1));
    EXPECT_EQ(money_cnt(invent), 0);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("all your possessions.")));
}

}  // namespace

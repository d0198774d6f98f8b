// The bill's bookkeeping: the full bill, stacks used up in part, goods taken without
// consent, gold picked up, usage fees (none for the hero's own things), freeing billed
// objects, unpaid eggs that hatch, the used-up count, the bill of a keeper who dies away
// from the hero, goods carried off while their keeper is away, and a deserted shop walked
// out of.

#include "shk_fixture.h"

#include "do_drop.h"
#include "migrate.h"
#include "mon_names.h"
#include "mon_death.h"
#include "objchain.h"
#include "pickup.h"
#include "save_reuse.h"
#include "shk_internal.h"
#include "teleport.h"
#include "timer.h"
#include "zap.h"

namespace {

using ::testing::Contains;

class shk_bill : public shk_fixture {
protected:
    void SetUp() override
    {
        shk_fixture::SetUp();
        enter_shop();
        client.forget_calls();
    }

    // A billed object in the hero's pack.
    obj *bought(int otyp, int base, int32_t quan = 1)
    {
        obj *o = on_shop_floor(priced(otyp, base, quan), u.ux, u.uy);
        EXPECT_EQ(pickup_object(o, quan, false), 1);
        return o;
    }
};

TEST_F(shk_bill, AFullBillGivesTheItemAway)
{
    bill().billct = max_bill_entries;
    obj *o = on_shop_floor(priced(DAGGER, 4), u.ux, u.uy);
    addtobill(o, false, false, false);
    EXPECT_TRUE(said("You got that for free!"));
    EXPECT_FALSE(o->unpaid);
    EXPECT_EQ(bill().billct, max_bill_entries);
}

TEST_F(shk_bill, PickingUpYourOwnItemAgainSaysNothing)
{
    obj *sword = on_shop_floor(priced(LONG_SWORD, 15), u.ux, u.uy);
    sword->no_charge = 1;  // the hero's, left on the floor without selling it
    addtobill(sword, true, false, false);
    EXPECT_FALSE(sword->no_charge);
    EXPECT_FALSE(sword->unpaid);
    EXPECT_EQ(bill().billct, 0);
    EXPECT_TRUE(client.messages().empty()) << client.messages().front();
}

TEST_F(shk_bill, ReturningPartOfAUsedStackKeepsTheUsedPartBilled)
{
    obj *arrows = bought(ARROW, 2, 5);
    ASSERT_NE(arrows, nullptr);
    arrows->quan = 3;  // two were shot and lost
    sub_one_frombill(arrows, shk);
    EXPECT_FALSE(arrows->unpaid);
    ASSERT_EQ(bill().billct, 1);
    const bill_x &entry = bill().bill[0];
    EXPECT_TRUE(entry.useup);
    EXPECT_EQ(entry.bquan, 2);
    ASSERT_NE(level->billobjs, nullptr);
    EXPECT_EQ(level->billobjs->o_id, entry.bo_id);
    EXPECT_EQ(level->billobjs->quan, 2);
    EXPECT_EQ(doinvbill(0), 1);
}

TEST_F(shk_bill, SplittingAStackBillsEachPartAtTheSamePrice)
{
    obj *arrows = bought(ARROW, 2, 5);
    obj *part = splitobj(arrows, 2);
    EXPECT_EQ(bill().billct, 2);
    EXPECT_TRUE(part->unpaid);
    EXPECT_TRUE(same_price(arrows, part));
    EXPECT_EQ(unpaid_cost(arrows) + unpaid_cost(part), 10);
}

TEST_F(shk_bill, GoodsTakenWithPartCreditAddTheRestToTheDebt)
{
    bill().credit = 15;
    obj *darts = on_shop_floor(priced(DART, 10, 4), 12, 7);
    EXPECT_EQ(stolen_value(darts, 12, 7, true, false), 25);
    EXPECT_EQ(bill().debit, 25);
    EXPECT_EQ(bill().credit, 0);
    EXPECT_TRUE(said("You still owe " + std::string(bill().shknam) + " 25 zorkmids for them!"));
}

TEST_F(shk_bill, GoodsTakenFromAnAngryKeeperAreARobbery)
{
    obj *dagger = on_shop_floor(priced(DAGGER, 4), 12, 7);
    EXPECT_EQ(stolen_value(dagger, 12, 7, false, false), 4);
    EXPECT_EQ(bill().robbed, 4);
    EXPECT_FALSE(shk->mpeaceful);
    EXPECT_TRUE(bill().following);
}

TEST_F(shk_bill, GoldPickedUpBeyondCreditBecomesALoan)
{
    bill().credit = 20;
    costly_gold(12, 6, 30);
    EXPECT_TRUE(said("Your credit is erased."));
    EXPECT_TRUE(said("You owe " + std::string(bill().shknam) + " 10 zorkmids."));
    EXPECT_EQ(bill().debit, 10);
    EXPECT_EQ(bill().loan, 10);
    costly_gold(12, 6, 5);
    EXPECT_TRUE(said("Your debt increases by 5 zorkmids."));
}

struct fee_case {
    int otyp, base, spe;
    int32_t fee;
};
// clang-format off
constexpr fee_case fee_cases[] = {
//   object            base spe  fee
    {WAN_STRIKING,      200,  5,  50},
    {WAN_STRIKING,      200,  1, 200},
    {WAN_STRIKING,      200,  0,   0},
    {MAGIC_MARKER,       50, 30,  25},
    {CRYSTAL_BALL,       60,  3,   6},
    {SPE_LIGHT,         100,  0,  80},
};
// clang-format on

// The hero walks out while the keeper chases it outside the shop, so the bill stands: a
// dagger and arrows in the pack, for the test to carry or drop, and an apple eaten in the
// shop, whose used-up copy lies on the shop level's bill-object list.
class a_keeper_who_dies_away : public shk_bill {
protected:
    void SetUp() override
    {
        shk_bill::SetUp();
        dagger = bought(DAGGER, 4);
        arrows = bought(ARROW, 2, 5);
        useup(bought(APPLE, 7));
        ASSERT_NE(level->billobjs, nullptr);
        hot_pursuit(shk);
        rloc_to(shk, 5, door_y, level);
        step_to(door_x, door_y);
        step_to(door_x - 1, door_y);
        ASSERT_EQ(bill().billct, 3) << "the keeper was not there to stop the hero";
        // A room below the shop level to go down to.
        struct level *shop_level = level;
        level = levels[2];
        carve_room(room_lx, room_ly, room_hx, room_hy);
        level = shop_level;
    }

    // The hero moves to (x, y) of another level as a level change does, with the monsters
    // beside it that follow.
    static void go_to(int ledger, int x, int y)
    {
        keepdogs(false);
        level = levels[ledger];
        u.uz = level->z;
        for (obj *o = invent; o; o = o->nobj)
            set_obj_level(level, o);
        hero_to(x, y);
        losedogs();
    }

    static bool any_unpaid(const obj *chain)
    {
        for (const obj *o = chain; o; o = o->nobj)
            if (o->unpaid || any_unpaid(o->cobj))
                return true;
        return false;
    }

    void expect_nothing_of_the_bill_left()
    {
        EXPECT_EQ(bill().billct, 0);
        EXPECT_FALSE(any_unpaid(invent));
        for (int ledger = 1; ledger <= 3; ledger++) {
            SCOPED_TRACE(ledger);
            const struct level *lev = levels[ledger];
            EXPECT_FALSE(any_unpaid(lev->objlist));
            EXPECT_EQ(lev->billobjs, nullptr);
        }
    }

    // The keeper dies: nothing of its bill is left on any level, and the other level, which
    // it touched, is saved again at the next turn boundary rather than copied from the last.
    void kill_the_keeper(int other_ledger)
    {
        flags.save_encoding = saveenc_levelrel;
        start_level_marks();
        mondead(shk);
        expect_nothing_of_the_bill_left();
        level_spans saved;
        for (level_span &span : saved)
            span.begin = 0;
        EXPECT_FALSE(levels_left_alone(saved)[size_t(other_ledger)]);
        EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    }

    obj *dagger = nullptr, *arrows = nullptr;
};

TEST_F(a_keeper_who_dies_away, FromItsLevelLeavesNothingOfItsBill)
{
    dropx(arrows);
    rloc_to(shk, door_x - 2, door_y, level);
    go_to(2, hero_x, hero_y);
    ASSERT_EQ(shk->dlevel, level) << "the keeper follows the hero down";
    kill_the_keeper(1);
}

TEST_F(a_keeper_who_dies_away, OnItsLevelWhileTheHeroIsOutsideLeavesNothingOfItsBill)
{
    dropx(dagger);
    go_to(2, hero_x, hero_y);
    dropx(arrows);
    go_to(1, door_x - 1, door_y);
    ASSERT_EQ(shk->dlevel, level) << "the keeper stayed behind";
    kill_the_keeper(2);
}

// The hero takes the arrows down and comes back to pay once the keeper is home again.
TEST_F(a_keeper_who_dies_away, InItsShopLeavesNothingOfItsBillOnTheLevelBelow)
{
    dropx(dagger);
    go_to(2, hero_x, hero_y);
    dropx(arrows);
    go_to(1, door_x - 1, door_y);
    rloc_to(shk, post_x, post_y, level);
    enter_shop();
    ASSERT_TRUE(inhishop(shk));
    ASSERT_FALSE(bill().bill_inactive);
    kill_the_keeper(2);
}

// The keeper stays behind, chasing the hero outside its shop: the goods the hero carries off
// are still on its bill, which every lookup finds wherever the keeper and the goods are.
class goods_carried_off_unpaid : public a_keeper_who_dies_away {
protected:
    // The inventory shown, each unpaid line with its price.
    void look_at_the_goods()
    {
        display_inventory(nullptr, false);
        EXPECT_EQ(unpaid_cost(dagger), bill().bill[0].price);
        EXPECT_THAT(doname(arrows), ::testing::HasSubstr("(unpaid, "));
    }

    // The keeper comes home and calms down, and the hero, back in the shop, pays for
    // everything at once.
    void pay_at_home()
    {
        carry_gold(500);
        rloc_to(shk, post_x, post_y, level);
        after_shk_move(shk);
        make_happy_shk(shk, true);
        if (!inside_shop(level, u.ux, u.uy))
            enter_shop();
        ASSERT_TRUE(hero_in_shop_of(shk));
        ASSERT_FALSE(bill().bill_inactive);
        client.yes_no('n');
        EXPECT_EQ(dopay(nullptr), 1);
        EXPECT_EQ(bill().billct, 0);
        EXPECT_EQ(money_cnt(invent), 500 - 21);
        expect_nothing_of_the_bill_left();
    }

    // The angry keeper who meets the hero outside takes the bill as stolen and is compensated.
    void pay_outside_as_robbery()
    {
        carry_gold(500);
        rloc_to(shk, door_x - 2, door_y, level);
        const int32_t owed = shop_debt(shk);
        EXPECT_EQ(dopay(nullptr), 1);
        EXPECT_EQ(money_cnt(invent), 500 - owed);
        EXPECT_TRUE(shk->mpeaceful);
        EXPECT_EQ(bill().robbed, 0);
        expect_nothing_of_the_bill_left();
    }

    void TearDown() override
    {
        EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
        a_keeper_who_dies_away::TearDown();
    }
};

// Used up on the other level, the dagger stays on the bill as a used-up object.
TEST_F(goods_carried_off_unpaid, OnAnotherLevelKeepTheirPriceUntilPaidFor)
{
    go_to(2, hero_x, hero_y);
    ASSERT_NE(shk->dlevel, level) << "the keeper stayed behind";
    look_at_the_goods();
    useup(dagger);
    dagger = nullptr;
    ASSERT_EQ(bill().billct, 3);
    go_to(1, door_x - 1, door_y);
    pay_at_home();
}

TEST_F(goods_carried_off_unpaid, BackInTheShopWhileTheKeeperIsAwayKeepTheirPrice)
{
    enter_shop();
    ASSERT_TRUE(bill().bill_inactive) << "the keeper is still away";
    look_at_the_goods();
    pay_at_home();
}

// Angered, the keeper takes the whole bill as stolen: the goods left on the other level and
// the dagger used up there are no longer on it.
TEST_F(goods_carried_off_unpaid, AreAllStolenWhenTheKeeperGetsAngry)
{
    go_to(2, hero_x, hero_y);
    useup(dagger);
    dropx(arrows);
    go_to(1, door_x - 1, door_y);
    const int32_t owed = shop_debt(shk);
    make_angry_shk(shk, 0, 0);
    EXPECT_EQ(bill().robbed, owed);
    expect_nothing_of_the_bill_left();
}

// Another keeper neither takes them off their bill nor bills them again.
TEST_F(goods_carried_off_unpaid, DroppedAndPickedUpInAnotherShopStayOnTheirBill)
{
    struct level *shop_level = level;
    level = levels[2];
    carve_shop(0);
    monst *other = level->rooms[0].resident;
    ASSERT_NE(other, nullptr);
    level = shop_level;
    go_to(2, door_x - 1, door_y);
    enter_shop();
    ASSERT_TRUE(hero_in_shop_of(other));
    dropx(arrows);
    EXPECT_TRUE(arrows->unpaid);
    ASSERT_EQ(pickup_object(arrows, arrows->quan, false), 1);
    EXPECT_TRUE(arrows->unpaid);
    EXPECT_EQ(shk_ext(other).billct, 0);
    EXPECT_EQ(bill().billct, 3);
    look_at_the_goods();
    dropx(arrows);
    go_to(1, door_x - 1, door_y);
    kill_the_keeper(2);
}

TEST_F(goods_carried_off_unpaid, PaidForOutsideTheShopAsARobbery) { pay_outside_as_robbery(); }

// The hero looks into the shop while the keeper is still away and walks out again: out of
// the shop, the bill is the keeper's to deal with again wherever they meet.
class a_deserted_shop_walked_out_of : public goods_carried_off_unpaid {
protected:
    void walk_in_and_out()
    {
        enter_shop();
        ASSERT_TRUE(bill().bill_inactive) << "the keeper is still away";
        step_to(door_x, door_y);
        step_to(door_x - 1, door_y);
        ASSERT_FALSE(bill().bill_inactive);
        ASSERT_EQ(bill().billct, 3);
    }
};

// Leaving the level from inside the shop, through a hole or by teleport, is leaving it too.
TEST_F(a_deserted_shop_walked_out_of, IsLeftAlsoByLeavingTheLevel)
{
    enter_shop();
    ASSERT_TRUE(bill().bill_inactive);
    check_special_room(true);
    EXPECT_FALSE(bill().bill_inactive);
}

TEST_F(a_deserted_shop_walked_out_of, LeavesTheKeeperToBePaidOutside)
{
    walk_in_and_out();
    pay_outside_as_robbery();
}

// A peaceful keeper following the hero reminds it to pay until it loses patience.
TEST_F(a_deserted_shop_walked_out_of, LeavesTheKeeperToGetAngryAtTheHero)
{
    pacify_shk(shk);
    walk_in_and_out();
    rloc_to(shk, door_x - 2, door_y, level);
    const int32_t first_price = bill().bill[0].price;
    for (int reminder = 0; reminder < 50 && shk->mpeaceful; reminder++) {
        moves += 5;
        shk_move(shk);
    }
    EXPECT_TRUE(said(std::string(Monnam(shk)) + " doesn't like customers who don't pay."));
    EXPECT_FALSE(shk->mpeaceful);
    EXPECT_EQ(bill().bill[0].price, first_price + (first_price + 2) / 3) << "the surcharge";
}

TEST_F(a_deserted_shop_walked_out_of, LeavesTheKeeperToBeSatisfied)
{
    walk_in_and_out();
    make_happy_shk(shk, true);
    EXPECT_TRUE(shk->mpeaceful);
    EXPECT_FALSE(bill().following);
    EXPECT_FALSE(bill().surcharge);
    EXPECT_TRUE(inhishop(shk)) << "the keeper went home";
    EXPECT_EQ(bill().billct, 3) << "the goods are still to be paid for";
}

TEST_F(goods_carried_off_unpaid, SplitOnAnotherLevelAreBilledInBothParts)
{
    go_to(2, hero_x, hero_y);
    obj *part = splitobj(arrows, 2);
    EXPECT_EQ(bill().billct, 4);
    EXPECT_TRUE(part->unpaid);
    EXPECT_EQ(unpaid_cost(arrows) + unpaid_cost(part), 5 * bill().bill[1].price);
    look_at_the_goods();
    dropx(part);
    go_to(1, door_x - 1, door_y);
    kill_the_keeper(2);
}

TEST_F(shk_bill, UsageFeesFollowTheFeeTable)
{
    for (const fee_case &c : fee_cases) {
        SCOPED_TRACE(c.otyp);
        obj *o = bought(c.otyp, c.base);
        ASSERT_NE(o, nullptr);
        o->spe = schar(c.spe);
        bill().debit = 0;
        check_unpaid(o);
        EXPECT_EQ(bill().debit, c.fee);
    }
}

// Only the shop's goods carry a fee: the hero's own wand zapped in the shop costs nothing.
TEST_F(shk_bill, ZappingTheHerosOwnWandCostsNothing)
{
    obj *wand = carry(priced(WAN_LIGHT, 100), 'w');
    wand->spe = 5;
    zd_cmd_arg arg{};
    arg.argtype = ARG_OBJ;
    arg.invlet = 'w';
    EXPECT_EQ(dozap(&arg), 1);
    EXPECT_EQ(wand->spe, 4);
    EXPECT_EQ(bill().debit, 0);
    step_to(door_x, door_y);
    step_to(door_x - 1, door_y);
    EXPECT_TRUE(shk->mpeaceful) << "the hero owes nothing";
}

TEST_F(shk_bill, FreeingABilledObjectKeepsItOnTheBill)
{
    obj *dagger = bought(DAGGER, 4);
    freeinv(dagger);
    obfree(dagger, nullptr);
    ASSERT_EQ(bill().billct, 1);
    EXPECT_TRUE(bill().bill[0].useup);
    EXPECT_EQ(level->billobjs, dagger);
    EXPECT_EQ(dagger->where, OBJ_ONBILL);
    setpaid(shk);
    EXPECT_EQ(level->billobjs, nullptr);
}

TEST_F(shk_bill, UnpaidEggsThatAllHatchInThePackStayOnTheBillThroughASave)
{
    obj *egg = bought(EGG, 9);
    egg->corpsenm = PM_GARTER_SNAKE;
    const uint32_t egg_id = egg->o_id;
    hatch_egg(egg, int32_t(moves));
    ASSERT_TRUE(said("You see a garter snake slither out of your pack!"));
    ASSERT_NE(level->billobjs, nullptr);
    ASSERT_EQ(level->billobjs->quan, 1);
    reload();
    ASSERT_EQ(bill().billct, 1);
    EXPECT_TRUE(bill().bill[0].useup);
    EXPECT_EQ(bill().bill[0].bquan, 1);
    ASSERT_NE(level->billobjs, nullptr);
    EXPECT_EQ(level->billobjs->o_id, egg_id);
    EXPECT_EQ(level->billobjs->quan, 1);
}

TEST_F(shk_bill, ListingUsedUpGoodsLeavesTheirPriceMarks)
{
    obj *dagger = bought(DAGGER, 4);
    obj *arrows = bought(ARROW, 2, 5);
    freeinv(dagger);
    obfree(dagger, nullptr);
    arrows->quan = 3;  // two were shot and lost, the rest still unpaid
    ASSERT_EQ(doinvbill(0), 2);
    EXPECT_EQ(doinvbill(1), 0);
    EXPECT_FALSE(dagger->unpaid);
    EXPECT_TRUE(arrows->unpaid);
}

TEST_F(shk_bill, UsedUpCountIncludesTheDebitLine)
{
    EXPECT_EQ(doinvbill(0), 0);
    bill().debit = 7;
    EXPECT_EQ(doinvbill(0), 1);
}

TEST_F(shk_bill, ADroppedContainersContentsStayPricedOnlyWhenSold)
{
    // Contents sold with the container stay the shop's; otherwise they are the hero's.
    obj *sack = priced(SACK, 2);
    obj *sword = priced(LONG_SWORD, 15);
    add_to_container(sack, sword);
    shk_ext(shk).shoptype = RTYPE_SHOP + 4;  // a weapons outlet buys the sword
    dropped_container(sack, shk, true);
    EXPECT_FALSE(sword->no_charge);
    dropped_container(sack, shk, false);
    EXPECT_TRUE(sword->no_charge);
    obj_extract_self(sword);
    dealloc_obj(sword);
    dealloc_obj(sack);
}

}  // namespace

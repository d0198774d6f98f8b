// Shop prices: the asking price under Charisma, gullibility, unknown types and anger; the
// offer for goods the hero sells; the worthless cases; the price quote.

#include "shk_fixture.h"

#include "worn.h"

namespace {

// A table row: the other fields set up the hero, the sword and the keeper, and price is what
// get_cost must then return. For an unknown type an o_id that is a multiple of 4 adds a third, so
// 10 becomes 13.
struct ask_case {
    const char *what;
    int base, cha;
    bool type_known, gullible, angry;
    uint32_t o_id;
    int32_t price;
};

// clang-format off
constexpr ask_case ask_cases[] = {
//   what                          base cha  known  gull   angry  o_id  price
    {"plain base",                  100, 11, true,  false, false,  9,   100},
    {"charisma 18",                 100, 18, true,  false, false,  9,    67},
    {"charisma 19",                 100, 19, true,  false, false,  9,    50},
    {"charisma 16",                 100, 16, true,  false, false,  9,    75},
    {"charisma 9",                   30,  9, true,  false, false,  9,    40},
    {"charisma 7",                   30,  7, true,  false, false,  9,    45},
    {"charisma 5",                   30,  5, true,  false, false,  9,    60},
    {"unknown id multiple of 4",     10, 11, false, false, false,  8,    13},
    {"unknown id not multiple",      10, 11, false, false, false,  9,    10},
    {"gullible, cha 19, id 4n",      10, 19, false, true,  false, 12,     9},
    {"angry keeper on 9",             9, 11, true,  false, true,   9,    12},
    {"angry keeper on 1",             1, 11, true,  false, true,   9,     2},
    {"worthless becomes 5",           0, 11, true,  false, false,  9,     5},
};
// clang-format on

class shk_price : public shk_fixture {};

// Fractions round to the nearest unit but anger rounds up: 100 at Charisma 18 is two thirds, 67,
// while 1 from an angry keeper becomes 2. Changes stack: in the gullible row 10 times 4/3 for the
// id, 4/3 for the shirt and 1/2 for Charisma 19 is 8.9, so 9.
TEST_F(shk_price, AskingPriceFollowsTheHeroAndTheKeeper)
{
    for (const ask_case &c : ask_cases) {
        SCOPED_TRACE(c.what);
        u.acurr.a[A_CHA] = schar(c.cha);
        obj *o = priced(LONG_SWORD, c.base);
        objects[LONG_SWORD].oc_name_known = c.type_known;
        o->o_id = c.o_id;
        obj *shirt = nullptr;
        // A worn Hawaiian shirt is what makes the hero gullible.
        if (c.gullible) {
            shirt = carry(save_roundtrip::new_object(HAWAIIAN_SHIRT), 's');
            setworn(shirt, slot_bit(os_armu));
        }
        // The flag is set directly, without riling the keeper, and cleared after the call so that
        // the next row starts with a calm one.
        ESHK(shk)->surcharge = c.angry;
        EXPECT_EQ(get_cost(o, shk), c.price);
        ESHK(shk)->surcharge = 0;
        if (shirt) {
            // The shirt comes off and leaves the inventory before it is freed, so that neither the
            // worn state nor the chain keeps a dead object.
            setnotworn(shirt);
            freeinv(shirt);
            dealloc_obj(shirt);
        }
        dealloc_obj(o);
    }
}

TEST_F(shk_price, WorthlessGoodsCostSomethingButFetchNothing)
{
    obj *wand = priced(WAN_STRIKING, 150);
    wand->spe = -1;
    obj *ration = priced(FOOD_RATION, 45);
    ration->oeaten = 100;
    obj *water = priced(POT_WATER, 100);
    // Each object is worthless for its own reason: a wand at -1 charges, a partly eaten ration,
    // plain water. The base price set above no longer counts: the hero is offered 0, yet the
    // asking price is lifted to 5.
    for (obj *o : {wand, ration, water}) {
        SCOPED_TRACE(xname(o));
        EXPECT_EQ(getprice(o, true), 0);
        EXPECT_EQ(set_cost(o, shk), 0);
        EXPECT_EQ(get_cost(o, shk), 5);
        dealloc_obj(o);
    }
}

TEST_F(shk_price, OfferIsHalfOrAThirdAndKnownTypesAreNeverDiscounted)
{
    // Two swords at 15 each make the 30 that both offers divide.
    obj *sword = priced(LONG_SWORD, 15, 2);
    EXPECT_EQ(set_cost(sword, shk), 15);  // 30 / 2
    obj *shirt = carry(save_roundtrip::new_object(HAWAIIAN_SHIRT), 's');
    setworn(shirt, slot_bit(os_armu));
    EXPECT_EQ(set_cost(sword, shk), 10);  // 30 / 3 for a gullible hero
    dealloc_obj(sword);
}

TEST_F(shk_price, GlassIsPricedAsTheSameRealGemThroughoutAGame)
{
    obj *glass = save_roundtrip::new_object(WORTHLESS_RED_GLASS);
    const int32_t first = get_cost(glass, nullptr);
    EXPECT_TRUE(first == get_cost(save_roundtrip::new_object(RUBY), nullptr) ||
                first == get_cost(save_roundtrip::new_object(JASPER), nullptr));
    // Asking again must not choose the gem anew.
    EXPECT_EQ(get_cost(glass, nullptr), first);
    // Another start time may flip the test to the other gem; one of these two must differ.
    const int64_t birthday = u.ubirthday;
    bool changed = false;
    // Tries up to 1031 start times, 1, 98, 195 and so on, and stops at the first that changes the
    // price.
    for (int64_t b = 1; b < 100000 && !changed; b += 97) {
        u.ubirthday = b;
        changed = get_cost(glass, nullptr) != first;
    }
    u.ubirthday = birthday;
    EXPECT_TRUE(changed);
}

TEST_F(shk_price, QuoteOfOneItemIsOneLineAndOfSeveralAMenu)
{
    enter_shop();
    step_to(12, 6);
    obj *sword = on_shop_floor(priced(LONG_SWORD, 15), 12, 6);
    client.forget_calls();
    price_quote(level->objects[12][6]);
    ASSERT_THAT(client.messages(), ::testing::SizeIs(1));
    EXPECT_THAT(client.messages()[0], ::testing::StartsWith("A +0 long sword, price 15 zorkmids"));
    // The same sword now costs nothing, and a second object on the square turns the quote from a
    // message into a menu.
    sword->no_charge = 1;
    on_shop_floor(priced(DAGGER, 4), 12, 6);
    client.forget_calls();
    price_quote(level->objects[12][6]);
    EXPECT_TRUE(client.messages().empty());
    const auto menus = client.calls_to(slot::display_menu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_THAT(menus[0]->items, ::testing::Contains("a +0 long sword, no charge"));
    EXPECT_THAT(menus[0]->items, ::testing::Contains("a +0 dagger, 4 zorkmids"));
}

}  // namespace

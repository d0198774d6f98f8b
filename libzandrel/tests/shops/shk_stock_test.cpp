// The shop-type table's rules, what each kind of shop buys, stock draws and keeper names.

#include "shk_fixture.h"

#include <set>
#include <string>

namespace {

// The row chances must add up to 100, and so must the stock chances inside each row. The entry
// after the last row has a null name as the end mark.
TEST(ShopTypes, TableKeepsItsRules)
{
    int chance = 0;
    for (int row = 0; row < num_shop_types; row++) {
        const shclass &type = shtypes[row];
        SCOPED_TRACE(type.name);
        ASSERT_NE(type.name, nullptr);
        chance += type.prob;
        EXPECT_EQ(type.shdist, 1);
        int stock = 0;
        for (const shop_item_prob &entry : type.iprobs)
            stock += entry.iprob;
        EXPECT_EQ(stock, 100);
    }
    EXPECT_EQ(chance, 100);
    EXPECT_EQ(shtypes[num_shop_types].name, nullptr);
    // Both rows point at one name list, so the count of different names in the next test leaves
    // row 9 out.
    EXPECT_EQ(shtypes[2].shknms, shtypes[9].shknms);
}

TEST(ShopTypes, NameListsHaveTheirSizesAndNoRepeats)
{
    // One size for each row, in table order. They add up to 368; without the 26 names that row 9
    // repeats, that leaves the 342 expected below.
    constexpr int sizes[] = {45, 30, 26, 30, 31, 32, 32, 31, 53, 26, 32};
    std::set<std::string> everyone;
    for (int row = 0; row < num_shop_types; row++) {
        SCOPED_TRACE(shtypes[row].name);
        std::set<std::string> mine;
        int n = 0;
        for (const char *const *name = shtypes[row].shknms; *name; name++, n++) {
            // A leading underscore is dropped before the length and repeat checks.
            const std::string plain = **name == '_' ? *name + 1 : *name;
            // Strictly less, so that the terminating null also fits.
            EXPECT_LT(plain.size(), size_t(shk_name_size));
            mine.insert(plain);
            if (row != 9)
                everyone.insert(plain);
        }
        EXPECT_EQ(n, sizes[row]);
        EXPECT_EQ(mine.size(), size_t(n));
    }
    EXPECT_EQ(everyone.size(), 342u);
    EXPECT_FALSE(everyone.count("Lucrezia") || everyone.count("Dirk"));
}

class shk_stock : public shk_fixture {};

// The row indexes shtypes, and buys is the expected answer. Row 5 takes booze but not healing,
// since it stocks chosen potions and not the whole class.
struct sale_case {
    int row, otyp;
    bool buys;
};
// clang-format off
constexpr sale_case sale_cases[] = {
//   row  object          buys
    {4,   LONG_SWORD,     true},
    {4,   PLATE_MAIL,     true},
    {7,   ELVEN_CLOAK,    true},
    {7,   ORCISH_CLOAK,   false},
    {0,   WAN_STRIKING,   true},
    {5,   WAN_STRIKING,   false},
    {5,   POT_BOOZE,      true},
    {5,   POT_HEALING,    false},
};
// clang-format on

TEST_F(shk_stock, SaleableFollowsTheStockEntries)
{
    for (const sale_case &c : sale_cases) {
        SCOPED_TRACE(std::string(shtypes[c.row].name) + " / " + std::to_string(c.otyp));
        // The keeper holds its kind of shop as a room type, hence RTYPE_SHOP plus the row.
        bill().shoptype = int16_t(RTYPE_SHOP + c.row);
        obj *o = save_roundtrip::new_object(c.otyp);
        EXPECT_EQ(saleable(shk, o), c.buys);
        dealloc_obj(o);
    }
}

TEST_F(shk_stock, StockDrawsComeFromTheRowsEntries)
{
    std::set<int> seen;
    for (int i = 0; i < 300; i++)
        seen.insert(get_shop_item(5, rng_main));
    // A positive entry is an object class, a negative one a single object type. In 300 draws all
    // five must turn up, and nothing else may.
    EXPECT_EQ(seen, (std::set<int>{OCLASS_FOOD, -POT_FRUIT_JUICE, -POT_BOOZE, -POT_WATER, -ICE_BOX}));
}

TEST_F(shk_stock, TwoShopsOfOneKindOnALevelHaveDifferentKeepers)
{
    const std::string first = bill().shknam;
    // A second general store: the same room made again, the first keeper kept on the level.
    level->rooms[0].resident = nullptr;
    rloc_to(shk, 4, door_y, level);
    stock(0);
    monst *second = level->rooms[0].resident;
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, shk);
    EXPECT_NE(first, std::string(ESHK(second)->shknam));
}

TEST_F(shk_stock, TheStartTimeChoosesTheName)
{
    std::set<std::string> names;
    for (int64_t birthday : {int64_t(0), int64_t(257) * 3, int64_t(257) * 7, int64_t(257) * 11}) {
        u.ubirthday = birthday;
        // The old keeper is removed first, so that a different name comes from the start time and
        // not from the old name being taken.
        mongone(shk);
        level->rooms[0].resident = nullptr;
        stock(0);
        shk = level->rooms[0].resident;
        ASSERT_NE(shk, nullptr);
        names.insert(bill().shknam);
        clear_goods();
    }
    EXPECT_GT(names.size(), 1u);
}

}  // namespace

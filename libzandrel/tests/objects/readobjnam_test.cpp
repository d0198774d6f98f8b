// The wish parser: a table of wish texts and the objects they must give, the random limits
// of counts and enchantments, the forbidden and unknown wishes, and hostile input (huge
// numbers, very long texts).

#include <cstring>
#include <functional>
#include <string>

#include "level_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "pickup_fixture.h"
#include "readobjnam.h"
#include "shk.h"
#include "terrain.h"

namespace {

// Sends wish texts through readobjnam and judges what comes back. Four results must be told apart
// by pointer: a real object, null when the text names nothing that can be had, &zeroobj when a
// debug wish changed the terrain instead, and the fixture's own nothing_ for a declined wish.
// wish() notes each result in made_, and TearDown releases the loose ones before the base fixture
// ends the game. Luck and debug mode are shared game state that a test sets before it wishes.
class Wish : public pickup_fixture {
protected:
    void TearDown() override
    {
        // made_ can hold null, the shared zeroobj and the member nothing_, none of which may go to
        // obfree. The OBJ_FREE test passes over an object that has since been placed in some list.
        for (obj *o : made_)
            if (o && o != &zeroobj && o != &nothing_ && o->where == OBJ_FREE)
                obfree(o, nullptr);
        pickup_fixture::TearDown();
    }
    // The address of nothing_ goes in as the answer to a declined wish, so a refusal can be
    // recognised by pointer. A wishtype of 0 is the weakest wish, and 3 is the one that still
    // yields a magic lamp.
    obj *wish(const char *text, int wishtype = 1)
    {
        obj *o = readobjnam(text, &nothing_, true, wishtype);
        made_.push_back(o);
        return o;
    }
    obj nothing_{};
    std::vector<obj *> made_;
};

struct wish_case {
    const char *text;
    // A negative value skips the comparison of types, for texts that several types satisfy; check
    // then has to do the judging.
    int otyp;
    std::function<bool(const obj *)> check;  // null: the type alone
};

// Beside a type of -1 this leaves just the loop's own demands: a real object that is still
// OBJ_FREE.
bool any(const obj *) { return true; }

TEST_F(Wish, TextsGiveTheirObjects)
{
    const int16_t heavy_ball = int16_t(objects[HEAVY_IRON_BALL].oc_weight);
    // Where a random draw decides how much is granted, the check accepts both ends: +2 arrows may
    // arrive with spe 2 or 0, a wand asked for as (0:3) with -1 or 0. The draws themselves are
    // measured in CountsAndEnchantmentsFollowTheirDraws.
    const wish_case cases[] = {
        {"3 blessed +2 silver arrows", SILVER_ARROW,
         [](const obj *o) { return o->quan == 3 && o->blessed && (o->spe == 2 || o->spe == 0); }},
        {"blessed +5 long sword", LONG_SWORD, [](const obj *o) { return o->spe == 5 || o->spe == 0; }},
        {"wand of wishing (0:3)", WAN_WISHING,
         [](const obj *o) { return o->recharged == 1 && (o->spe == -1 || o->spe == 0); }},
        {"Amulet of Zaduzi", FAKE_AMULET_OF_ZADUZI, nullptr},
        {"the Book of the Dead", SPE_BLANK_PAPER, nullptr},
        {"very heavy iron ball", HEAVY_IRON_BALL,
         [heavy_ball](const obj *o) { return int(o->owt) == heavy_ball + 160; }},
        {"x - dagger", DAGGER, [](const obj *o) { return o->invlet == 'x'; }},
        {"$ - dagger", DAGGER, [](const obj *o) { return o->invlet == 0; }},
        {"red dragon scale mail", RED_DRAGON_SCALE_MAIL, nullptr},
        {"silver dragon scales", SILVER_DRAGON_SCALES, nullptr},
        {"2 potions of holy water", POT_WATER, [](const obj *o) { return o->blessed && !o->cursed; }},
        {"potion of unholy water", POT_WATER, [](const obj *o) { return o->cursed; }},
        {"elvish dagger", ELVEN_DAGGER, nullptr},
        {"runed dagger", ELVEN_DAGGER, nullptr},
        {"pickax", PICK_AXE, nullptr},
        {"scroll of enchant armour", SCR_ENCHANT_ARMOR, nullptr},
        {"unlabeled scroll", SCR_BLANK_PAPER, nullptr},
        {"tin of spinach", TIN, [](const obj *o) { return o->spe == 1; }},
        {"red glass", WORTHLESS_RED_GLASS, nullptr},
        {"very rusty long sword", LONG_SWORD, [](const obj *o) { return o->oeroded == 2; }},
        {"thoroughly corroded dagger", DAGGER, [](const obj *o) { return o->oeroded2 == 3; }},
        {"fireproof leather cloak", LEATHER_CLOAK, [](const obj *o) { return o->oerodeproof; }},
        {"cursed ring of adornment", RIN_ADORNMENT, [](const obj *o) { return o->cursed; }},
        {"100 gold pieces", GOLD_PIECE, [](const obj *o) { return o->quan == 100; }},
        {"3 candles", -1, [](const obj *o) {
             return (o->otyp == TALLOW_CANDLE || o->otyp == WAX_CANDLE) && o->quan == 3; }},
        {"lit oil lamp", OIL_LAMP, [](const obj *o) { return o->lamplit; }},
        {"magic lamp", OIL_LAMP, nullptr},
        {"   ARROW  ", ARROW, any},
        {"gray stone", -1, [](const obj *o) { return o->otyp >= LUCKSTONE && o->otyp <= FLINT; }},
        {"glass", -1, [](const obj *o) {
             // The range test relies on the worthless glass types being numbered in one run from
             // white to violet, as the gray stone row does for luckstone to flint.
             return o->otyp >= WORTHLESS_WHITE_GLASS && o->otyp <= WORTHLESS_VIOLET_GLASS; }},
        {"wand", -1, [](const obj *o) { return o->oclass == OCLASS_WAND; }},
        {")", -1, [](const obj *o) { return o->oclass == OCLASS_WEAPON; }},
        {"", -1, any},
    };
    for (const wish_case &c : cases) {
        SCOPED_TRACE(c.text);
        const obj *o = wish(c.text);
        // These checks are fatal because the lines below read through o: null would crash, and the
        // two marker objects would be judged as if the wish had made them. A failure ends the
        // whole table, and the trace names the text it stopped at.
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o, &zeroobj);
        ASSERT_NE(o, &nothing_);
        EXPECT_EQ(o->where, OBJ_FREE);
        if (c.otyp >= 0) {
            EXPECT_EQ(o->otyp, c.otyp);
        }
        if (c.check) {
            EXPECT_TRUE(c.check(o));
        }
    }
}

TEST_F(Wish, RefusalsForbiddenAndUnknownWishes)
{
    for (const char *refusal : {"nothing", "NIL", "None"})
        EXPECT_EQ(wish(refusal), &nothing_) << refusal;
    for (const char *none : {"scroll of wishing", "broken glass", "flurbleglorp"})
        EXPECT_EQ(wish(none), nullptr) << none;
    // The class word is enough to get an object even if the rest means nothing, whereas
    // "flurbleglorp" has no class to fall back on and gives null.
    obj *wand = wish("wand of xyzzy");
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->oclass, OCLASS_WAND) << "an unknown name within a class: any of the class";
    EXPECT_EQ(wish("magic lamp", 3)->otyp, MAGIC_LAMP) << "only the best wish keeps the djinni";
}

TEST_F(Wish, HostileNumbersAndTextsAreHarmless)
{
    // The count has more digits than a 64-bit integer can hold. Gold ends at its ceiling of 5000,
    // while the 100 pieces in the table pass unchanged.
    obj *gold = wish("99999999999999999999999 gold pieces");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->quan, 5000);

    obj *arrows = wish("99999999999999999999 arrows");
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->otyp, ARROW);
    // Only an upper bound is tested, since the size of a freshly created stack is not fixed.
    EXPECT_LT(arrows->quan, 100) << "an impossible count leaves the created stack";

    // The enchantment and both numbers in the brackets are each too big for 32 bits, and the name
    // between them must still be recognised.
    obj *sword = wish("+99999999999999 long sword (99999999999:99999999999)");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->otyp, LONG_SWORD);
    EXPECT_EQ(sword->spe, 0) << "far beyond what a wish grants";

    // Here length is the danger: 100000 letters that name nothing must end in null, and a
    // 5000-letter name after "named" must not hide the dagger before it. How much of that name is
    // kept is left open.
    const std::string huge(100000, 'a');
    EXPECT_EQ(wish(huge.c_str()), nullptr);
    const std::string long_name = "dagger named " + std::string(5000, 'z');
    obj *named = wish(long_name.c_str());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->otyp, DAGGER);
    EXPECT_NE(wish(nullptr), nullptr) << "no text: some object";
}

TEST_F(Wish, CountsAndEnchantmentsFollowTheirDraws)
{
    // Sixty wishes sample the draws. rn2(6) gives 0 to 5, so a count of 25 stays out of reach; +5
    // at one in five should come about 12 times against 48 zeros. Missing it in all sixty has a
    // chance of 0.8^60, under one in half a million.
    int twenty_five = 0, plus_five = 0, zero = 0;
    for (int i = 0; i < 60; i++) {
        twenty_five += wish("25 arrows")->quan == 25;
        // Kept in a variable so that both counters judge the same sword; a second call would wish
        // again and draw anew.
        const int spe = wish("+5 long sword")->spe;
        plus_five += spe == 5;
        zero += spe == 0;
    }
    EXPECT_EQ(twenty_five, 0) << "rn2(6) never reaches 25";
    EXPECT_GT(plus_five, 0);
    EXPECT_GT(zero, plus_five) << "+5 needs rn2(5) + 1 >= 5: one time in five";

    // Luck changes only after the sampling above, which needs it untouched. The -5 can show only
    // when the +5 is granted, hence up to 40 tries; the curse on the dagger is expected at the
    // first.
    u.uluck = -3;
    bool negative = false;
    for (int i = 0; i < 40 && !negative; i++)
        negative = wish("blessed +5 long sword")->spe == -5;
    EXPECT_TRUE(negative) << "bad luck turns a granted +5 into -5";
    EXPECT_TRUE(wish("blessed dagger")->cursed) << "and a blessing into a curse";
}

TEST_F(Wish, WeakestWishGivesNoEnchantmentOrBlessing)
{
    // At the default strength "blessed" is honoured, as the silver arrows in the table show;
    // strength 0 drops both it and the +3.
    obj *o = wish("blessed +3 dagger", 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->spe, 0);
    EXPECT_FALSE(o->blessed);
}

TEST_F(Wish, DebugModeMakesTerrainAndTypesByNumber)
{
    flags.debug = true;
    // A terrain wish has no object to hand over, so it returns &zeroobj and alters the square
    // under the hero. The altar then replaces the sink on that same square.
    EXPECT_EQ(wish("sink"), &zeroobj);
    EXPECT_EQ(level->locations[u.ux][u.uy].typ, SINK);
    EXPECT_TRUE(said("A sink."));
    EXPECT_EQ(wish("lawful altar"), &zeroobj);
    EXPECT_EQ(level->locations[u.ux][u.uy].typ, ALTAR);
    EXPECT_TRUE(said("A lawful altar."));
    obj *o = wish("otyp #1");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->otyp, ARROW);
    // The same text gives the fake amulet in the table above, where debug mode is off; the +9
    // below likewise escapes the usual draw.
    EXPECT_EQ(wish("Amulet of Zaduzi")->otyp, AMULET_OF_ZADUZI);
    EXPECT_EQ(wish("+9 dagger")->spe, 9);
    flags.debug = false;
}

// Venom exists only in flight; a debug wish makes one as a spit does, uninitialised.
TEST_F(Wish, DebugModeMakesVenomWithoutAComplaint)
{
    flags.debug = true;
    for (const char *text : {"blinding venom", "acid venom"}) {
        SCOPED_TRACE(text);
        obj *o = wish(text);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->oclass, OCLASS_VENOM);
    }
    // A complaint would go to the log and leave the returned object looking normal, so the class
    // check alone could not reveal it.
    EXPECT_EQ(trouble_log().find("venom object"), std::string::npos) << trouble_log();
    flags.debug = false;
}

TEST_F(Wish, WishymatchVariants)
{
    // Case and hyphens do not matter, and elven and elvish match in either direction. The last
    // argument lets "X of Y" match "Y X"; with false the same pair of texts fails.
    EXPECT_TRUE(wishymatch("Long-Sword", "long sword", false));
    EXPECT_TRUE(wishymatch("detection of food", "food detection", true));
    EXPECT_FALSE(wishymatch("detection of food", "food detection", false));
    EXPECT_TRUE(wishymatch("elven dagger", "elvish dagger", false));
    EXPECT_TRUE(wishymatch("elvish dagger", "elven dagger", false));
    EXPECT_TRUE(wishymatch("dwarvish helm", "dwarven helm", false));
    EXPECT_FALSE(wishymatch("dagger", "long sword", true));
}

}  // namespace

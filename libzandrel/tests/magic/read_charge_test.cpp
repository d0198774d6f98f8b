// Recharging by its tables (wands, tools, rings and their limits), what the charging prompt
// offers, the species that cannot be created, an effect-less scroll type, and punishment
// through a save.

#include <string>

#include <gmock/gmock.h>

#include "invent.h"
#include "object_fixture.h"
#include "objchain.h"
#include "permonst.h"
#include "read.h"

namespace {

using ::testing::HasSubstr;

// Recharges hand-made objects by direct calls and checks the charges, the count of rechargings and
// the messages. The carry helper puts an object straight into the inventory with its curse state
// cleared, so the outcome depends on the charge level a test passes unless it sets more. Messages
// are searched by part, over all those since the last forget_calls. The later tests use the same
// inventory for the charging prompt, a scroll effect that does not exist and a punishment that is
// saved and restored.
class Recharge : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        // Enough hit points to live through an exploding wand.
        u.uhp = u.uhpmax = 60;
    }
    // Moves the new object from the floating list to the inventory by hand, without the merging
    // and lettering of a normal pickup. Every object therefore gets the letter a, and a test can
    // find the inventory empty once its only object is used up.
    static obj *carry(int otyp, int spe)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->spe = int8_t(spe);
        o->recharged = 0;
        o->blessed = o->cursed = 0;
        o->invlet = 'a';
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }
    bool said_part(const std::string &part) const
    {
        for (const std::string &m : client.messages())
            if (m.find(part) != std::string::npos)
                return true;
        return false;
    }
};

struct charge_case {
    const char *name;
    int otyp, spe, recharged, level;
    // Bounds, because some chargings draw a random number. Equal bounds demand one exact result.
    int lo, hi;           // the charges afterwards
    const char *message;  // part of the message; null for none
};
// The state of the charging magic, not of the object that is charged.
constexpr int cursed = -1, uncursed = 0, blessed = 1;
// clang-format off
constexpr charge_case charge_cases[] = {
//   name                        otyp              spe rchg level     lo   hi   message
    {"blessed nodir wand",       WAN_LIGHT,         0, 0, blessed,   11,  15,  " wand glows"},
    {"blessed aimed wand",       WAN_STRIKING,      0, 0, blessed,    4,   8,  " wand glows"},
    {"uncursed nodir wand",      WAN_LIGHT,         0, 0, uncursed,   1,  15,  " wand glows"},
    {"full wand gains one",      WAN_STRIKING,     20, 0, uncursed,  21,  21,  "blue"},
    {"uncursed marker",          MAGIC_MARKER,     10, 0, uncursed,  50,  50,  "white"},
    {"blessed marker",           MAGIC_MARKER,     40, 0, blessed,   75,  75,  "blue"},
    {"dried-out marker",         MAGIC_MARKER,      1, 1, uncursed,   1,   1,  "permanently dried out"},
    {"bell of opening capped",   BELL_OF_OPENING,   4, 0, blessed,    5,   5,  nullptr},
    {"full crystal ball",        CRYSTAL_BALL,     30, 0, uncursed,  30,  30,  "Nothing happens."},
    {"horn of plenty",           HORN_OF_PLENTY,   48, 0, uncursed,  49,  50,  "briefly"},
    {"cursed magic flute",       MAGIC_FLUTE,      10, 0, cursed,     0,   0,  "vibrates briefly"},
};
// clang-format on

TEST_F(Recharge, ChargesFollowTheTables)
{
    for (const charge_case &c : charge_cases) {
        SCOPED_TRACE(c.name);
        client.forget_calls();
        obj *o = carry(c.otyp, c.spe);
        o->recharged = unsigned(c.recharged);
        recharge(o, c.level);
        // The wand with 20 charges must end at exactly 21 and the horn with 48 at 49 or 50, while
        // the bell with 4 stops at its limit of 5.
        EXPECT_GE(o->spe, c.lo);
        EXPECT_LE(o->spe, c.hi);
        // A row with a null message demands complete silence, not just the lack of a certain text.
        if (c.message)
            EXPECT_TRUE(said_part(c.message)) << "message part: " << c.message;
        else
            EXPECT_TRUE(client.messages().empty());
        // Empties the inventory for the next row, whose object takes the same letter.
        useupall(o);
    }
}

TEST_F(Recharge, LampsTakeFuel)
{
    obj *lamp = carry(OIL_LAMP, 0);
    // An oil lamp keeps its fuel in age. 1000 + 750 would be 1750, so the limit of 1500 applies.
    lamp->age = 1000;
    recharge(lamp, uncursed);
    EXPECT_EQ(lamp->age, 1500) << "750 more, at most 1500";
    lamp->age = 10;
    // From 10 an uncursed charging would reach only 760. The blessed one fills the lamp and also
    // raises spe to 1.
    recharge(lamp, blessed);
    EXPECT_EQ(lamp->age, 1500);
    EXPECT_EQ(lamp->spe, 1);
}

TEST_F(Recharge, CursedChargingOfABlessedWandStillCounts)
{
    obj *wand = carry(WAN_STRIKING, 5);
    // The blessing protects the charges from being stripped, so the 5 stay. The attempt is still
    // added to recharged and so brings a later explosion nearer.
    wand->blessed = 1;
    recharge(wand, cursed);
    EXPECT_EQ(wand->spe, 5);
    EXPECT_EQ(wand->recharged, 1u);
    EXPECT_FALSE(wand->known) << "a cursed charging does not reveal the charges";
    EXPECT_TRUE(said_part("Nothing happens."));
}

TEST_F(Recharge, SeventhRechargeAlwaysExplodes)
{
    obj *wand = carry(WAN_STRIKING, 2);
    // Seven rechargings are already behind it, and at that count even a blessed charging cannot
    // prevent the explosion.
    wand->recharged = 7;
    recharge(wand, blessed);
    // The wand was the only object carried, so an empty list proves it is gone. Its pointer must
    // not be used from here on.
    EXPECT_EQ(invent, nullptr) << "the wand is used up";
    EXPECT_LT(u.uhp, 60);
    EXPECT_TRUE(said_part("vibrates violently, and explodes!"));
}

TEST_F(Recharge, WishingWandsAndUnchargedRingsRefuse)
{
    obj *wand = carry(WAN_WISHING, 0);
    recharge(wand, blessed);
    EXPECT_EQ(wand->spe, 0);
    // The refusal comes before the counting, unlike the cursed charging above, which is counted
    // although nothing happens.
    EXPECT_EQ(wand->recharged, 0u);
    EXPECT_TRUE(said_part("Ixnay on the wishing for more wishes."));
    obj *ring = carry(RIN_TELEPORTATION, 0);
    recharge(ring, blessed);
    EXPECT_TRUE(said_part("You have a feeling of loss."));
}

TEST_F(Recharge, PromptOffersOnlyChargeableObjects)
{
    obj *wand = carry(WAN_STRIKING, 0);
    obj *dagger = carry(DAGGER, 0);
    obj *lamp = carry(MAGIC_LAMP, 0);
    obj *ring = carry(RIN_PROTECTION, 0);
    ring->known = ring->dknown = 0;
    // Knowledge of the ring's type would also give it away, so it is cleared in the shared object
    // table as well as on the ring.
    objects[RIN_PROTECTION].oc_name_known = 0;
    EXPECT_TRUE(is_chargeable(wand));
    EXPECT_FALSE(is_chargeable(dagger));
    EXPECT_TRUE(is_chargeable(lamp));
    EXPECT_FALSE(is_chargeable(ring)) << "an unseen ring does not show it takes charges";
    // Knowing this one ring's charges is enough, even though its type is still unknown.
    ring->known = 1;
    EXPECT_TRUE(is_chargeable(ring));
}

// Needs no fixture, as the function is given only a species number and a flag. The number is
// replaced in place and the result tells whether it was. Revival spares the shopkeeper but not the
// guard, who becomes a zombie even then.
TEST(CantCreate, SubstitutesOrdinarySpecies)
{
    struct cant_case {
        int in;
        bool revival;
        int out;
        bool changed;
    };
    constexpr cant_case cases[] = {
        {PM_SHOPKEEPER, false, PM_HUMAN_ZOMBIE, true}, {PM_SHOPKEEPER, true, PM_SHOPKEEPER, false},
        {PM_GUARD, true, PM_HUMAN_ZOMBIE, true},       {PM_LONG_WORM_TAIL, false, PM_LONG_WORM, true},
        {PM_NEWT, false, PM_NEWT, false},
    };
    for (const cant_case &c : cases) {
        SCOPED_TRACE(c.in);
        // A copy for the function to overwrite, since the table is constant.
        int mtype = c.in;
        EXPECT_EQ(cant_create(&mtype, c.revival), c.changed);
        EXPECT_EQ(mtype, c.out);
    }
}

TEST_F(Recharge, UnknownScrollEffectIsAnInternalError)
{
    // A dagger is no scroll, so no effect matches it. The call reports this in the log, returns 0
    // and lets the game go on.
    obj *dagger = carry(DAGGER, 0);
    bool known = false;
    EXPECT_EQ(seffects(dagger, &known), 0);
    EXPECT_THAT(trouble_log(), HasSubstr("What weird effect is this?"));
}

TEST_F(Recharge, PunishmentSurvivesASaveRoundTrip)
{
    // A fixed place, so that the position of the restored chain can be compared with a known
    // number.
    u.ux = 10, u.uy = 10;
    punish(nullptr);
    // Values other than 0, so that fields lost in the save would show.
    u.bc_felt = 0x3;
    u.bglyph = 7;
    // The pair holds the two saved states, which must be equal: writing the restored game again
    // gives the same result.
    const auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    // The ball and chain are looked up again through the hero, because restoring makes new objects
    // and a pointer from before would be stale.
    ASSERT_NE(u.utracked[tos_ball], nullptr);
    ASSERT_NE(u.utracked[tos_chain], nullptr);
    EXPECT_EQ(u.utracked[tos_ball]->spe, 1);
    EXPECT_EQ(u.utracked[tos_chain]->ox, 10);
    EXPECT_EQ(u.bc_felt, 0x3);
    EXPECT_EQ(u.bglyph, 7);
    // Shows that the restored ball and chain are properly linked, since ending the punishment has
    // to find and remove them.
    unpunish();
    EXPECT_EQ(u.utracked[tos_ball], nullptr);
}

}  // namespace

// Equipment slots of the hero: moving slot bits, two-weapon combat ending, the first holder
// of a slot, blocking by worn items, monster armour class and clearing bypass marks.

#include <gtest/gtest.h>

#include "gamestate.h"
#include "invent.h"
#include "object_fixture.h"
#include "objchain.h"
#include "prop.h"
#include "worn.h"

namespace {

using save_roundtrip::new_object;

// Checks the hero's equipment as slot bits on objects: setworn and setnotworn move the bits, and
// which_armor, mworn_extrinsic and mworn_blocked answer from them. carry() moves a new object from
// the floating list into the inventory, where those lookups can find it; the list named there must
// be the one the object is on. Two-weapon combat is switched on by hand to see which slot changes
// end it. The last tests turn to a monster's armour class and to bypass marks.
class Worn : public object_fixture {
protected:
    static obj *carry(int otyp, char letter)
    {
        obj *o = new_object(otyp);
        o->invlet = letter;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }
};

TEST_F(Worn, SlotsMoveBetweenObjectsAndEmpty)
{
    obj *arrows = carry(ARROW, 'a');
    obj *dagger = carry(DAGGER, 'b');
    setworn(arrows, slot_bit(os_quiver));
    setworn(dagger, slot_bit(os_wep));
    EXPECT_EQ(which_armor(&youmonst, os_quiver), arrows);
    EXPECT_TRUE(obj_worn_on(dagger, os_wep));
    // Null empties just the slot named in the mask, so the dagger keeps its bit.
    setworn(nullptr, slot_bit(os_quiver));
    EXPECT_EQ(which_armor_oc(&youmonst, os_quiver), nullptr) << "an empty slot has no type";
    EXPECT_EQ(arrows->owornmask, 0);
    EXPECT_EQ(dagger->owornmask, slot_bit(os_wep)) << "other slots stay";

    u.twoweap = true;
    // Putting the arrows in hand pushes the dagger out, so its mask falls to 0, and changing the
    // weapon ends two-weapon combat.
    setworn(arrows, slot_bit(os_wep));
    EXPECT_FALSE(u.twoweap);
    EXPECT_EQ(dagger->owornmask, 0);
    EXPECT_EQ(which_armor_oc(&youmonst, os_wep), &objects[ARROW]);
}

TEST_F(Worn, NotWornClearsEveryBitAndEndsTwoWeapon)
{
    obj *sword = carry(LONG_SWORD, 'a');
    // The second weapon's slot is used here, to show that losing either hand's weapon ends the
    // two-weapon style.
    setworn(sword, slot_bit(os_swapwep));
    u.twoweap = true;
    setnotworn(sword);
    EXPECT_EQ(sword->owornmask, 0);
    EXPECT_FALSE(u.twoweap);
    EXPECT_FALSE(is_worn(sword));
}

TEST_F(Worn, MummyWrappingBlocksInvisibility)
{
    obj *cloak = carry(CLOAK_OF_INVISIBILITY, 'a');
    setworn(cloak, slot_bit(os_armc));
    EXPECT_EQ(mworn_extrinsic(&youmonst, INVIS), uint32_t(slot_bit(os_armc)));
    EXPECT_FALSE(mworn_blocked(&youmonst, INVIS));
    // The bit is cleared by hand to free the cloak slot for the wrapping. A ring then has to
    // supply the invisibility, and while the wrapping blocks it the ring's slot is not reported
    // either.
    cloak->owornmask = 0;
    setworn(carry(MUMMY_WRAPPING, 'b'), slot_bit(os_armc));
    obj *ring = carry(RIN_INVISIBILITY, 'c');
    setworn(ring, slot_bit(os_ringl));
    EXPECT_TRUE(mworn_blocked(&youmonst, INVIS));
    EXPECT_EQ(mworn_extrinsic(&youmonst, INVIS), 0u);
}

// Resisting hallucination, the hero is kept from it by anything carried but the two items that
// block something else where they are worn.
TEST_F(Worn, HallucinationIsBlockedByWhatTheResistantHeroCarries)
{
    u.uintrinsic[HALLUC_RES] = reason_bit(os_outside);
    EXPECT_FALSE(mworn_blocked(&youmonst, HALLUC)) << "nothing carried";
    obj *wrapping = carry(MUMMY_WRAPPING, 'a');
    setworn(wrapping, slot_bit(os_armc));
    EXPECT_FALSE(mworn_blocked(&youmonst, HALLUC)) << "a worn mummy wrapping blocks only invisibility";
    carry(APPLE, 'b');
    EXPECT_TRUE(mworn_blocked(&youmonst, HALLUC)) << "a plain carried item";
    // The apple is still carried, so the change in the answer comes from the lost resistance
    // alone.
    u.uintrinsic[HALLUC_RES] = 0;
    EXPECT_FALSE(mworn_blocked(&youmonst, HALLUC));
}

TEST_F(Worn, WeakPetGetsBetterArmourClass)
{
    monst mon{};
    mon.data = &mons[PM_JACKAL];
    mon.mhpmax = 9;
    mon.mhp = 9;
    mon.mtame = 10;
    int healthy = find_mac(&mon);
    // Only the hit points change, from 9 to 3 of 9, so the difference of 20 comes from the pet's
    // weakness. Lower armour class is better.
    mon.mhp = 3;
    EXPECT_EQ(find_mac(&mon), healthy - 20);
}

TEST_F(Worn, ClearingBypassesReachesInventoryAndContents)
{
    obj *bag = carry(SACK, 'a');
    // The gem lies inside the sack and the rock on the floor, so clearing must look into
    // containers and beyond the inventory. Marking any of them also raises flags.bypasses, which
    // has to drop along with the marks.
    obj *gem = new_object(RUBY);
    add_to_container(bag, gem);
    obj *floor = new_object(ROCK);
    place_object(floor, level, 3, 3);
    for (obj *o : {bag, gem, floor})
        bypass_obj(o);
    EXPECT_TRUE(flags.bypasses);
    clear_bypasses();
    EXPECT_FALSE(flags.bypasses);
    EXPECT_FALSE(bag->bypass);
    EXPECT_FALSE(gem->bypass);
    EXPECT_FALSE(floor->bypass);
}

}  // namespace

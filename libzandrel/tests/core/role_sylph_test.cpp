// The sylph rules: feeling the ground barefoot on ordinary terrain, and drawing from the
// surroundings only in natural form, dressed in cloth or wood and not weak with hunger.

#include <gtest/gtest.h>

#include "hero_fixture.h"
#include "objchain.h"
#include "save_roundtrip.h"
#include "terrain.h"
#include "worn.h"

namespace {

class Sylph : public hero_fixture {
protected:
    void SetUp() override
    {
        hero_fixture::SetUp();
        become("Healer", "sylph");
        u.uhs = 1;
    }

    void TearDown() override
    {
        while (obj *o = invent) {
            setnotworn(o);
            obj_extract_self(o);
            dealloc_obj(o);
        }
        hero_fixture::TearDown();
    }

    static obj *wear(int otyp, objslot slot)
    {
        obj *o = save_roundtrip::new_object(otyp);
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        setworn(o, slot_bit(slot));
        return o;
    }

    static bool draws(bool healing = false)
    {
        return can_draw_from_environment(&youmonst, healing);
    }
};

TEST_F(Sylph, GroundIsFeltOnlyBarefootAndOnOrdinaryTerrain)
{
    EXPECT_TRUE(can_feel_ground(&youmonst));
    for (int typ : {LAVAPOOL, THRONE, ALTAR, ICE, DRAWBRIDGE_DOWN, AIR}) {
        lev_->locations[u.ux][u.uy].typ = schar(typ);
        EXPECT_FALSE(can_feel_ground(&youmonst)) << "terrain " << typ;
    }
    lev_->locations[u.ux][u.uy].typ = ROOM;
    wear(LOW_BOOTS, os_armf);
    EXPECT_FALSE(can_feel_ground(&youmonst));
}

TEST_F(Sylph, OnlyClothAndWoodLetTheSylphDraw)
{
    EXPECT_TRUE(draws());
    wear(ROBE, os_armc);
    wear(ELVEN_SHIELD, os_arms);
    EXPECT_TRUE(draws()) << "cloth cloak and wooden shield";
    obj *helmet = wear(ORCISH_HELM, os_armh);
    EXPECT_FALSE(draws()) << "an iron helmet";
    setnotworn(helmet);
    EXPECT_TRUE(draws());
}

TEST_F(Sylph, HungerOrAnotherFormStopsTheDraw)
{
    u.uhs = 3;  // weak
    EXPECT_FALSE(draws());
    u.uhs = 2;
    EXPECT_TRUE(draws());

    u.umonnum = PM_GNOME;  // polymorphed: no longer a sylph in natural form
    EXPECT_FALSE(draws());
    u.umonnum = u.umonster;

    become("Healer", "human");
    EXPECT_FALSE(draws());
}

}  // namespace

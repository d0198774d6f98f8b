// The hero's change of form: what a new form breaks, sheds and drops, the
// return to the own form, system shock, sex, the controlled choice and the
// cures and limits of a form.

#include <string>

#include "do_drop.h"
#include "end.h"
#include "equip_fixture.h"
#include "invent.h"
#include "level.h"
#include "light.h"
#include "move.h"
#include "polyself.h"
#include "prop.h"
#include "were.h"
#include "terrain.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Stands the hero on open floor with round numbers for level, hit points and attributes, on top of
// the equipment helpers of the base class. The tests compare against these values: 40 hit points
// left untouched, for instance, or a level that moves by at most 2.
class Polyself : public equip_fixture {
protected:
    void SetUp() override
    {
        equip_fixture::SetUp();
        for (int x = 5; x <= 15; x++)
            for (int y = 5; y <= 15; y++)
                level->locations[x][y].typ = ROOM;
        u.ulevel = u.ulevelmax = 10;
        u.uhp = u.uhpmax = 40;
        // Current and maximum values are set together, so no attribute starts out below its
        // maximum.
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 16;
        // Drops what the setup made the client record, so a test sees its own messages and nothing
        // else.
        client.forget_calls();
    }

    static bool on_floor(const obj *o)
    {
        // The location kind is checked first, since the coordinates say where an object lies only
        // if it is on the floor.
        return o->where == OBJ_FLOOR && o->ox == u.ux && o->oy == u.uy;
    }
    static bool carried(const obj *target)
    {
        for (const obj *o = invent; o; o = o->nobj)
            if (o == target)
                return true;
        return false;
    }
};

TEST_F(Polyself, AHugeFormBurstsItsArmourButAnArtifactCloakOnlyFallsOff)
{
    obj *suit = carry(PLATE_MAIL, 'a', os_arm);
    // The suit is expected to be destroyed, so its pointer cannot be used afterwards. The saved id
    // lets the loop at the end look for it in the inventory without touching it.
    const uint32_t suit_id = suit->o_id;
    obj *cloak = carry(ELVEN_CLOAK, 'b', os_armc);
    cloak->oartifact = 1;
    ASSERT_EQ(polymon(PM_RED_DRAGON, true), 1);
    EXPECT_EQ(u.umonnum, PM_RED_DRAGON);
    EXPECT_THAT(client.messages(), Contains("You break out of your armor!"));
    EXPECT_THAT(client.messages(), Contains(HasSubstr("falls off!")));
    EXPECT_TRUE(on_floor(cloak)) << "an artifact cloak is never torn";
    EXPECT_EQ(worn(os_armc), nullptr);
    for (const obj *o = invent; o; o = o->nobj)
        EXPECT_NE(o->o_id, suit_id) << "the body armour is destroyed";
}

TEST_F(Polyself, DragonScaleMailMergesAndStaysOnAsTheDragonsSkin)
{
    obj *suit = carry(GREEN_DRAGON_SCALE_MAIL, 'a', os_arm);
    // The form is not named here: the armour worn decides it, green scale mail giving a green
    // dragon. The same object is then both the body armour and the skin.
    polyself(false);
    EXPECT_EQ(u.umonnum, PM_GREEN_DRAGON);
    EXPECT_THAT(client.messages(), Contains("You merge with your scaly armor."));
    EXPECT_EQ(worn(os_arm), suit);
    EXPECT_EQ(uskin(), suit);
    EXPECT_THAT(client.messages(), Not(Contains("You break out of your armor!")));
}

TEST_F(Polyself, AHandlessFormDropsItsWeaponAndGloves)
{
    obj *sword = carry(LONG_SWORD, 'a');
    setuwep(sword);
    ASSERT_EQ(polymon(PM_JACKAL, true), 1);
    EXPECT_THAT(client.messages(), Contains("You find you must drop your sword!"));
    EXPECT_TRUE(on_floor(sword));
    EXPECT_EQ(worn(os_wep), nullptr);

    // The return to the own form gives the second half a clean start. With gloves on as well, one
    // message covers both items, where the bare weapon was named by itself.
    rehumanize(0, nullptr);
    obj *axe = carry(AXE, 'b');
    setuwep(axe);
    obj *gloves = carry(LEATHER_GLOVES, 'c', os_armg);
    client.forget_calls();
    ASSERT_EQ(polymon(PM_JACKAL, true), 1);
    EXPECT_THAT(client.messages(), Contains("You drop your gloves and weapon!"));
    EXPECT_TRUE(on_floor(gloves));
    EXPECT_TRUE(on_floor(axe));
}

TEST_F(Polyself, HornsPierceASoftHatAndPushOffAMetalHelmet)
{
    obj *hat = carry(FEDORA, 'a', os_armh);
    ASSERT_EQ(polymon(PM_MINOTAUR, true), 1);
    EXPECT_THAT(client.messages(), Contains("Your horns pierce through your fedora."));
    EXPECT_EQ(worn(os_armh), hat);

    rehumanize(0, nullptr);
    // The pierced hat is still worn after the return, so it has to be taken off by hand before the
    // helmet can go into the same slot.
    setequip(os_armh, nullptr, em_silent);
    obj *helmet = carry(HELMET, 'b', os_armh);
    client.forget_calls();
    ASSERT_EQ(polymon(PM_MINOTAUR, true), 1);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Your helmet falls to the")));
    EXPECT_TRUE(on_floor(helmet));
}

TEST_F(Polyself, TheFormRunsOutOfHitPointsAndTheHeroReturns)
{
    ASSERT_EQ(polymon(PM_JACKAL, true), 1);
    ASSERT_GT(u.mh, 0);
    client.forget_calls();
    // Three points more than the form has left. The excess must not spill over into the own hit
    // points, which stay at 40.
    losehp(u.mh + 3, "a test");
    EXPECT_EQ(u.umonnum, u.umonster);
    EXPECT_EQ(u.mh, 0);
    EXPECT_EQ(u.mtimedone, 0);
    EXPECT_EQ(u.uhp, 40) << "the own form's hit points are untouched";
    EXPECT_THAT(client.messages(), Contains(std::string("You return to ") + urace.adj + " form!"));
    EXPECT_EQ(youmonst.data, &mons[u.umonster]);
}

TEST_F(Polyself, TheMonsterFormKeepsTheOwnAttributesAndSexAside)
{
    u.ufemale = 0;
    // A value unlike the fixture's 16, so that getting 12 back proves that this test's own
    // strength was put aside and restored.
    u.acurr.a[A_STR] = u.amax.a[A_STR] = 12;
    ASSERT_EQ(polymon(PM_SUCCUBUS, true), 1);
    EXPECT_TRUE(u.ufemale);
    EXPECT_THAT(client.messages(), Contains("You turn into a succubus!"));
    // The second form is taken straight from the first. The own strength and sex must therefore
    // survive two changes: after the ogre the hero is again male with strength 12, not left with
    // what the succubus had.
    ASSERT_EQ(polymon(PM_OGRE, true), 1);
    EXPECT_EQ(u.acurr.a[A_STR], 118) << "a strong form";
    rehumanize(0, nullptr);
    EXPECT_FALSE(u.ufemale);
    EXPECT_EQ(u.acurr.a[A_STR], 12);
}

TEST_F(Polyself, SystemShockHurtsAndLeavesTheFormUnchanged)
{
    u.acurr.a[A_CON] = u.amax.a[A_CON] = 3;
    bool shocked = false;
    // Shock depends on a random draw, so up to twenty tries are made, stopping at the first one.
    // An attempt without shock leaves the hero in some form, which is undone before the next.
    for (int attempt = 0; attempt < 20 && !shocked; attempt++) {
        if (u.umonnum != u.umonster)
            rehumanize(0, nullptr);
        // Starting from 100 each time turns the range of the damage into fixed bounds: a loss of 1
        // to 30 leaves 99 to 70.
        u.uhp = u.uhpmax = 100;
        client.forget_calls();
        polyself(false);
        // The list is tested for being empty before its first message is read.
        shocked = !client.messages().empty() && client.messages()[0] == "You shudder for a moment.";
        if (shocked) {
            EXPECT_EQ(u.umonnum, u.umonster);
            EXPECT_GE(u.uhp, 70);
            EXPECT_LE(u.uhp, 99);
        }
    }
    EXPECT_TRUE(shocked) << "constitution 3 is below most of the draws";

    // The other end of the scale: with constitution 25, none of the ten attempts may bring on a
    // shock.
    u.acurr.a[A_CON] = u.amax.a[A_CON] = 25;
    for (int attempt = 0; attempt < 10; attempt++) {
        if (u.umonnum != u.umonster)
            rehumanize(0, nullptr);
        client.forget_calls();
        polyself(false);
        EXPECT_THAT(client.messages(), Not(Contains("You shudder for a moment.")));
    }
}

TEST_F(Polyself, ALycanthropeTakesItsAnimalFormWithoutSystemShock)
{
    u.ulycn = PM_WEREWOLF;
    // The same low constitution that makes shock likely in the test above, so its absence here
    // means something.
    u.acurr.a[A_CON] = u.amax.a[A_CON] = 3;
    polyself(false);
    EXPECT_EQ(u.umonnum, PM_WEREWOLF);
    EXPECT_THAT(client.messages(), Not(Contains("You shudder for a moment.")));
    polyself(false);
    EXPECT_EQ(u.umonnum, u.umonster) << "from the animal form back to a new man";
    u.ulycn = NON_PM;
}

TEST_F(Polyself, ChangingSexInAFormOfFixedSexChangesOnlyTheOwnSex)
{
    u.ufemale = 0;
    change_sex();
    EXPECT_TRUE(u.ufemale);
    // A role without a separate female species has NON_PM there, and its hero keeps the male
    // species number although the sex has changed.
    EXPECT_EQ(u.umonster, urole.femalenum != NON_PM ? urole.femalenum : urole.malenum);
    EXPECT_EQ(youmonst.data, &mons[u.umonster]);

    // The own sex is female at this point, but this form forces u.ufemale to false. The own one
    // waits in u.mfemale, so change_sex turns that from true to false and leaves the form as it
    // was.
    ASSERT_EQ(polymon(PM_KOP_SERGEANT, true), 1);
    ASSERT_FALSE(u.ufemale) << "a male-only form";
    change_sex();
    EXPECT_FALSE(u.ufemale);
    EXPECT_FALSE(u.mfemale);
    EXPECT_EQ(u.umonnum, PM_KOP_SERGEANT);

    // Here the form does change, because each sex of this demon is a species of its own.
    ASSERT_EQ(polymon(PM_SUCCUBUS, true), 1);
    change_sex();
    EXPECT_EQ(u.umonnum, PM_INCUBUS) << "the demons of seduction swap";
    EXPECT_FALSE(u.ufemale);
}

TEST_F(Polyself, AGenocidedFormIsRefusedAndNothingChanges)
{
    mvitals[PM_JACKAL].mvflags |= MV_GENOCIDED;
    // The second argument decides whether the refusal is told: false gives no message, true gives
    // the one below. Both calls return 0, and neither counts against the polymorph conduct.
    EXPECT_EQ(polymon(PM_JACKAL, false), 0);
    EXPECT_THAT(client.messages(), IsEmpty());
    EXPECT_EQ(polymon(PM_JACKAL, true), 0);
    EXPECT_THAT(client.messages(), Contains("You feel rather jackal-ish."));
    EXPECT_EQ(u.umonnum, u.umonster);
    EXPECT_EQ(u.uconduct[conduct_polyself], 0);
}

TEST_F(Polyself, AFormAboveTheHerosLevelLastsProportionallyLess)
{
    u.ulevel = 3;
    const int form_level = mons[PM_OGRE].mlevel;
    // The shortening applies to a form above the hero's level, so the test is meaningless unless
    // this holds.
    ASSERT_GT(form_level, 3);
    ASSERT_EQ(polymon(PM_OGRE, true), 1);
    // The duration is a draw from 500 to 999, scaled by hero level over form level in whole
    // numbers. For a form of level 5, say, the bounds would be 1500 / 5 = 300 and 2997 / 5 = 599.
    EXPECT_GE(u.mtimedone, 3 * 500 / form_level);
    EXPECT_LE(u.mtimedone, 3 * 999 / form_level);
}

TEST_F(Polyself, SomeFormsCureSlime)
{
    struct slime_case {
        int form;
        bool told;
    };
    // Both forms end the sliming, but the burning message belongs to the fire vortex alone; a
    // green slime loses the condition without being told so.
    constexpr slime_case cases[] = {{PM_FIRE_VORTEX, true}, {PM_GREEN_SLIME, false}};
    for (const slime_case &c : cases) {
        SCOPED_TRACE(mons[c.form].mname);
        if (u.umonnum != u.umonster)
            rehumanize(0, nullptr);
        u.uintrinsic[SLIMED] = 5;
        client.forget_calls();
        ASSERT_EQ(polymon(c.form, true), 1);
        EXPECT_EQ(u.uintrinsic[SLIMED], 0u);
        // The whole condition is compared with told, so one check covers both rows. The test for
        // an empty list comes first because reading element 0 of an empty one is undefined.
        EXPECT_EQ(!client.messages_on(msgc_statusheal).empty() &&
                      client.messages_on(msgc_statusheal)[0] == "The slime burns away!",
                  c.told);
    }
}

TEST_F(Polyself, AStoneGolemFormIsTheEscapeFromACockatricesTouch)
{
    EXPECT_EQ(touched_monster(PM_COCKATRICE), 1) << "the own form turns to stone";
    EXPECT_EQ(touched_monster(PM_JACKAL), 0);
    // As a flesh golem, the hero survives the touch that was fatal before: the call returns 0 and
    // the form has become a stone golem.
    ASSERT_EQ(polymon(PM_FLESH_GOLEM, true), 1);
    EXPECT_EQ(touched_monster(PM_COCKATRICE), 0);
    EXPECT_EQ(u.umonnum, PM_STONE_GOLEM);
}

TEST_F(Polyself, GolemFormsHealFromTheirElement)
{
    ASSERT_EQ(polymon(PM_IRON_GOLEM, true), 1);
    u.mh = 10;
    ugolemeffects(AdFire, 12);
    // Healing by 12 from 10 gives 22, unless the form's maximum is lower and cuts it off.
    EXPECT_EQ(u.mh, std::min(22, u.mhmax));
    EXPECT_THAT(client.messages(), Contains("Strangely, you feel better than before."));
    const int mh = u.mh;
    ugolemeffects(AdElectricity, 12);
    EXPECT_EQ(u.mh, mh) << "electricity heals only flesh";
}

// Adds control over polymorph, so polyself asks for a form and the tests answer through scripted
// lines.
class PolyselfControlled : public Polyself {
protected:
    void SetUp() override
    {
        Polyself::SetUp();
        open_game_log();
        u.uintrinsic[POLYMORPH_CONTROL] = reason_bit(os_outside);
    }
};

TEST_F(PolyselfControlled, FiveRefusalsEndTheAskingAndAnUnknownNameGivesARandomForm)
{
    // Five answers that are all turned down. Medusa is a known creature that may not be chosen,
    // the others are unknown names, and so two different refusals appear before the asking ends.
    client.line("dragonfly king").line("Medusa").line("xyzzy").line("plugh").line("grue");
    polyself(false);
    EXPECT_EQ(client.texts_of(slot::getlin).size(), 5u);
    EXPECT_THAT(client.messages(), Contains("You cannot polymorph into that."));
    EXPECT_THAT(client.messages(), Contains("That's enough tries!"));
    EXPECT_THAT(client.messages(), Contains("I've never heard of such monsters."));
}

TEST_F(PolyselfControlled, NamingTheOwnRaceMakesANewMan)
{
    const int level_before = u.ulevel;
    // The race's own word is the answer, so the outcome is a fresh own form and not a monster. The
    // level may shift by up to two either way.
    client.line(urace.noun);
    polyself(false);
    EXPECT_EQ(u.umonnum, u.umonster);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You feel like a new ")));
    EXPECT_LE(std::abs(u.ulevel - level_before), 2);
}

// Leaving a monster form for a new own one changes the senses the hero sees with.
TEST_F(PolyselfControlled, ANewManMadeFromAMonsterFormLooksAroundAnew)
{
    ASSERT_EQ(polymon(PM_JACKAL, true), 1);
    // Cleared after polymon, so that a true value at the end can come only from the polyself call
    // that follows.
    turnstate.vision_full_recalc = false;
    client.line(urace.noun);
    polyself(false);
    ASSERT_EQ(u.umonnum, u.umonster);
    EXPECT_TRUE(turnstate.vision_full_recalc);
}

}  // namespace

namespace {

// Counts the light sources tied to the hero, recognised by their type and by the address of
// youmonst. A count and not a yes or no, so that a light added twice would show up as 2.
int hero_lights()
{
    int n = 0;
    for (const light_source *ls = level->lev_lights; ls; ls = ls->next)
        n += ls->type == LS_MONSTER && ls->id == &youmonst;
    return n;
}

// However the hero comes to a shining form and leaves it, the light comes and goes with it.
TEST_F(PolyselfControlled, AShiningFormsLightComesAndGoesWithTheForm)
{
    // The shared ending of both halves: back to the own form, no light left behind, and no
    // internal complaint raised on the way.
    auto returns_dark = [this] {
        rehumanize(0, nullptr);
        EXPECT_EQ(u.umonnum, u.umonster);
        EXPECT_EQ(hero_lights(), 0);
        EXPECT_THAT(client.messages_on(msgc_impossible), IsEmpty());
    };

    ASSERT_EQ(polymon(PM_YELLOW_LIGHT, true), 1);
    EXPECT_EQ(hero_lights(), 1) << "taken outside a polymorph, the form still shines";
    returns_dark();

    client.line("fire elemental");
    polyself(true);
    ASSERT_EQ(u.umonnum, PM_FIRE_ELEMENTAL);
    EXPECT_EQ(hero_lights(), 1);
    // The werewolf form is taken directly from the shining one, with no return to the own form in
    // between, so the light has to go as part of that change. returns_dark then starts from a form
    // without light and must still find nothing amiss.
    u.ulycn = PM_WEREWOLF;
    client.yes_no('y');
    you_were();  // as unholy vapours bring it on
    ASSERT_EQ(u.umonnum, PM_WEREWOLF);
    EXPECT_EQ(hero_lights(), 0) << "the wolf gives no light";
    returns_dark();
}

}  // namespace

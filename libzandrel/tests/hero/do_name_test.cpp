// Names in creature and object records, the random names and colours, and the naming
// commands answered through the scripted client.

#include <gmock/gmock.h>

#include <cstring>
#include <set>
#include <string>

#include "do_name.h"
#include "flag.h"
#include "invent.h"
#include "monmove_fixture.h"
#include "monst_types.h"
#include "o_init.h"
#include "objclass.h"
#include "save.h"
#include "timer.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Exercises the naming of creatures and objects on a fixture level, partly by calling the naming
// functions directly and partly through the commands, whose prompts are answered in order from
// lines, menus and positions queued on the scripted client beforehand. Giving a name can replace
// the whole record, so a pointer taken before the call may be stale afterwards. The tests
// therefore go on with the returned pointer, or find the record again through the level's monster
// grid or the inventory letter. Names given to object types live in the shared objects table,
// apart from any single object.
class Naming : public monmove_fixture {
protected:
    obj *carried(int otyp)
    {
        obj *o = mksobj(lev_, otyp, false, false, rng_main);
        o->dknown = 1;
        // Callers keep what addinv returns rather than o, since the inventory decides which record
        // finally holds the item.
        return addinv(o);
    }
    // Unlinks each object from the inventory before freeing it, so the loop always reads a valid
    // new head. This and freenames come before the base teardown, while the game state is still
    // there.
    void TearDown() override
    {
        while (obj *o = invent) {
            freeinv(o);
            dealloc_obj(o);
        }
        freenames();
        monmove_fixture::TearDown();
    }
    // The object now carrying the letter: naming may have replaced the record.
    static obj *by_letter(char invlet)
    {
        for (obj *o = invent; o; o = o->nobj)
            if (o->invlet == invlet)
                return o;
        return nullptr;
    }
    const zd_cmd_arg none_{};
    // Identifies the object by letter instead of by pointer, so the argument stays usable after
    // naming has replaced the record.
    zd_cmd_arg letter(const obj *o)
    {
        zd_cmd_arg arg{};
        arg.argtype = ARG_OBJ;
        arg.invlet = o->invlet;
        return arg;
    }
};

TEST_F(Naming, ACreatureKeepsAtMostSixtyTwoCharactersAndItsRecordWhileTheLengthStays)
{
    monst *jackal = spawn(PM_JACKAL, 17, 7);
    const std::string long_name(70, 'a');
    // Only the first 62 of the 70 characters are kept.
    monst *named = christen_monst(jackal, long_name.c_str());
    EXPECT_EQ(lev_->monsters[17][7], named);
    EXPECT_EQ(std::string(monst_name(named)), std::string(62, 'a'));
    // 62 characters replace 62, so the text is overwritten in place and the same record must come
    // back.
    EXPECT_EQ(christen_monst(named, std::string(62, 'b').c_str()), named);
    EXPECT_EQ(std::string(monst_name(named)), std::string(62, 'b'));

    // Going from 62 characters to 3 changes the length, so the record may move; the level's grid
    // has to point at whichever one was returned.
    monst *renamed = christen_monst(named, "Rex");
    EXPECT_STREQ(monst_name(renamed), "Rex");
    EXPECT_EQ(lev_->monsters[17][7], renamed);
    monst *unnamed = christen_monst(renamed, "");
    EXPECT_EQ(unnamed->mnamelth, 0);
    // Clearing a name that is already empty leaves the length at 0, so this too keeps the record.
    EXPECT_EQ(christen_monst(unnamed, ""), unnamed);
}

TEST_F(Naming, ANewObjectRecordTakesOverTimersAndTrackedSlots)
{
    obj *figurine = carried(FIGURINE);
    start_timer(lev_, 50, TIMER_OBJECT, FIG_TRANSFORM, figurine);
    u.utracked[0] = figurine;
    obj *named = oname(figurine, "Tiny");
    // The name grows from nothing to four letters, which needs a new record; from here on figurine
    // must not be used.
    ASSERT_NE(named, figurine);
    EXPECT_STREQ(obj_name(named), "Tiny");
    EXPECT_EQ(invent, named);
    EXPECT_EQ(u.utracked[0], named);
    // The timer is reported as an absolute turn, so a timer moved to the new record still reads
    // moves + 50 and has not been restarted or lost.
    EXPECT_EQ(report_timer(lev_, FIG_TRANSFORM, named), int32_t(moves + 50));
    obj *cleared = oname(named, "");
    EXPECT_EQ(cleared->onamelth, 0);
    EXPECT_EQ(report_timer(lev_, FIG_TRANSFORM, cleared), int32_t(moves + 50));
    // The slot must not outlast the object, which TearDown frees.
    u.utracked[0] = nullptr;
}

TEST_F(Naming, EveryWatchmanOfALevelGetsHisOwnNameUntilTheyRunOut)
{
    std::set<std::string> names;
    for (int i = 0; i < 133; i++) {
        // Gives each watchman a square of his own, 70 to a row: i = 69 lands on (70, 1), i = 70 on
        // (1, 2) and the last, i = 132, on (63, 2).
        monst *watchman = namewatchman(spawn(PM_WATCHMAN, 1 + i % 70, 1 + i / 70), lev_);
        ASSERT_NE(monst_name(watchman), nullptr);
        names.insert(monst_name(watchman));
    }
    // The set drops duplicates, so 133 entries mean that no name was given twice.
    EXPECT_EQ(names.size(), 133u);
    monst *last = namewatchman(spawn(PM_WATCHMAN, 30, 15), lev_);
    EXPECT_EQ(last->mnamelth, 0);
}

TEST_F(Naming, ARandomColourDrawsOnTheMainStreamEvenWhileHallucinating)
{
    seed_rng_from_base64("ColourTestSeed00");
    const std::string sober = rndcolor();
    // The next draw serves as a fingerprint of how far rndcolor advanced the main stream.
    const int next_sober = rn2(1000);
    EXPECT_THAT(c_obj_colors, Contains(sober));
    EXPECT_STREQ(hcolor("black"), "black");

    seed_rng_from_base64("ColourTestSeed00");
    u.uintrinsic[HALLUC] = 100;
    rndcolor();
    // With the same seed, an equal draw here shows that hallucination took the same steps on the
    // main stream as the sober call did.
    EXPECT_EQ(rn2(1000), next_sober);
    u.uintrinsic[HALLUC] = 0;
}

TEST_F(Naming, HeroicWeaponNamesUseTheWeaponsWordAndSkipStacks)
{
    obj *daggers = mksobj(lev_, DAGGER, false, false, rng_main);
    daggers->quan = 5;
    EXPECT_EQ(oname_random_weapon(daggers, rng_main), daggers);
    EXPECT_EQ(daggers->onamelth, 0);
    dealloc_obj(daggers);

    // Names allowed to lack the weapon's own word; any other name given to a two-handed sword must
    // contain "Claymore".
    const std::set<std::string> without_base_word = {
        "Due Process", "Puddingbane", "Vladsbane", "Newtsbane", "Monster Slayer",
        "Aggressive Negotiation", "Orphan Maker"};
    int named = 0;
    for (int i = 0; i < 100; i++) {
        obj *sword = mksobj(lev_, TWO_HANDED_SWORD, false, false, rng_main);
        // Naming may hand back a new record, so the result replaces sword and is the one freed
        // below.
        sword = oname_random_weapon(sword, rng_main);
        if (const char *name = obj_name(sword)) {
            named++;
            EXPECT_TRUE(std::strstr(name, "Claymore") || without_base_word.count(name)) << name;
        }
        dealloc_obj(sword);
    }
    // Naming is left to chance: 71 to 99 of the 100 swords may get a name, so at least one has to
    // stay unnamed.
    EXPECT_GT(named, 70);
    EXPECT_LT(named, 100);
}

TEST_F(Naming, CallingATypeStoresTheNameAndDiscoversItUntilTheNameIsRemoved)
{
    open_game_log();
    obj *scroll = carried(SCR_LIGHT);
    client.line("  fire    hazard ");
    zd_cmd_arg arg = letter(scroll);
    do_tname(&arg);
    ASSERT_NE(objects[SCR_LIGHT].oc_uname, nullptr);
    // Spaces at both ends are dropped and the run of four between the words shrinks to one.
    EXPECT_STREQ(objects[SCR_LIGHT].oc_uname, "fire hazard");
    EXPECT_THAT(client.texts_of(slot::getlin), Contains(HasSubstr("Call a scroll")));

    // A lone space is trimmed to nothing, which removes the name, leaving a null pointer rather
    // than an empty string.
    client.line(" ");
    do_tname(&arg);
    EXPECT_EQ(objects[SCR_LIGHT].oc_uname, nullptr);
}

TEST_F(Naming, TheNamingMenuOffersTheRecentlyBrokenTypeOnlyAfterItBroke)
{
    open_game_log();
    client.menu({});
    do_naming(&none_);
    obj *potion = carried(POT_WATER);
    // Calling the potion's type also records it as the recently broken one, which the second menu
    // depends on.
    docall(potion);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("from the item naming menu.)")));
    EXPECT_EQ(flags.recently_broken_otyp, POT_WATER);
    // Choice 6 leads to the prompt for the recently broken type, and the queued line then names
    // POT_WATER.
    client.menu({6}).line("wet");
    do_naming(&none_);
    EXPECT_STREQ(objects[POT_WATER].oc_uname, "wet");
    const auto menus = client.calls_to(slot::display_menu);
    // One menu per do_naming call; the assertion also guards the two indexes below.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_THAT(menus[0]->items, Not(Contains(HasSubstr("recently broken"))));
    EXPECT_THAT(menus[1]->items, Contains(HasSubstr("(recently broken)")));
}

TEST_F(Naming, CreaturesAreNamedOnlyWhenTheHeroCanTellThemApart)
{
    open_game_log();
    spawn(PM_JACKAL, 17, 7);
    client.position(17, 7).line("Fido");
    do_mname(&none_);
    // Read again from the grid, because the naming may have replaced the jackal's record.
    ASSERT_NE(monst_name(lev_->monsters[17][7]), nullptr);
    EXPECT_STREQ(monst_name(lev_->monsters[17][7]), "Fido");

    client.position(u.ux, u.uy);
    do_mname(&none_);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("creature is called")));

    client.position(18, 8);
    do_mname(&none_);
    EXPECT_THAT(client.messages(), Contains("I see no monster there."));

    u.uintrinsic[HALLUC] = 100;
    do_mname(&none_);
    EXPECT_THAT(client.messages(), Contains("You would never recognize it anyway."));
    u.uintrinsic[HALLUC] = 0;
}

TEST_F(Naming, NamingAfterAnArtifactMakesItOrSlips)
{
    open_game_log();
    obj *dagger = carried(ELVEN_DAGGER);
    client.line("sting");
    zd_cmd_arg arg = letter(dagger);
    do_oname(&arg);
    // The record behind dagger may be gone, so the object is looked up by its letter. The typed
    // "sting" comes back in the artifact's own spelling.
    obj *named = by_letter(arg.invlet);
    ASSERT_NE(named, nullptr);
    ASSERT_NE(obj_name(named), nullptr);
    EXPECT_STREQ(obj_name(named), "Sting");
    EXPECT_NE(named->oartifact, 0);

    obj *sword = carried(LONG_SWORD);
    client.line("Excalibur");
    arg = letter(sword);
    do_oname(&arg);
    EXPECT_THAT(client.messages(), Contains("While engraving your hand slips."));
    obj *slipped = by_letter(arg.invlet);
    ASSERT_NE(slipped, nullptr);
    ASSERT_NE(obj_name(slipped), nullptr);
    const std::string name = obj_name(slipped);
    // Nine characters, as in "Excalibur", keep the index into the literal in range in the loop
    // below.
    ASSERT_EQ(name.size(), 9u);
    int differences = 0;
    for (size_t i = 0; i < name.size(); i++)
        differences += name[i] != "Excalibur"[i];
    // The slip changes exactly one letter, so the sword ends up with a near miss of the name and
    // does not become the artifact.
    EXPECT_EQ(differences, 1) << name;
    EXPECT_EQ(slipped->oartifact, 0);
    // The message quotes the altered name, not the one typed.
    EXPECT_THAT(client.messages(), Contains("You engrave: \"" + name + "\"."));
}

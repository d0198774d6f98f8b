// The special abilities of the hero's monster forms through the "monster"
// command, and the body part words of every kind of body.

#include <gmock/gmock.h>

#include "body_part.h"
#include "gamestate.h"
#include "level.h"
#include "mon_ability.h"
#include "monmove_fixture.h"
#include "polyself.h"
#include "prop.h"
#include "trap.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A value-initialised command argument, for tests that call domonability or dobreathe directly; a
// direction, where one is needed, comes from the scripted client instead.
const zd_cmd_arg no_arg{};

// One expectation: the word that mbodypart must give for a body part of a species. The word
// depends on both, so a species can have several rows: the long worm's body is plainly "body", but
// its head is an "anterior segment".
struct part_case {
    int species;
    int part;
    const char *word;
};
// clang-format off
constexpr part_case part_cases[] = {
    {PM_RED_DRAGON,   PART_HAND,    "foreclaw"},   {PM_RED_DRAGON,   PART_HIDE,   "scales"},
    {PM_JACKAL,       PART_HAND,    "paw"},        {PM_JELLYFISH,    PART_ARM,    "tentacle"},
    {PM_FLOATING_EYE, PART_EYE,     "cornea"},     {PM_FLOATING_EYE, PART_HAND,   "tentacle"},
    {PM_MUMAK,        PART_NOSE,    "trunk"},      {PM_GHOST,        PART_HAND,   "ghostly hand"},
    {PM_YELLOW_LIGHT, PART_HANDED,  "rayed"},      {PM_YELLOW_LIGHT, PART_BLOOD,  "beam"},
    {PM_OWLBEAR,      PART_HAND,    "wingtip"},    {PM_IRON_GOLEM,   PART_BLOOD,  "metal"},
    {PM_FLESH_GOLEM,  PART_BLOOD,   "blood"},      {PM_WHITE_UNICORN, PART_FOOT,  "rear hoof"},
    {PM_RAVEN,        PART_NOSE,    "bill"},       {PM_COBRA,        PART_TOE,    "rear scale"},
    {PM_HILL_ORC,     PART_HAND,    "hand"},       {PM_GREEN_SLIME,  PART_FINGER, "pseudopod extension"},
    {PM_FIRE_VORTEX,  PART_BODY,    "vortex"},     {PM_LONG_WORM,    PART_BODY,   "body"},
    {PM_LONG_WORM,    PART_HEAD,    "anterior segment"},
};
// clang-format on

class BodyPart : public monmove_fixture {};

TEST_F(BodyPart, EachKindOfBodyHasItsWords)
{
    for (const part_case &c : part_cases) {
        SCOPED_TRACE(std::string(mons[c.species].mname) + " part " + std::to_string(c.part));
        monst *mon = spawn(c.species, 17, 7);
        EXPECT_STREQ(mbodypart(mon, c.part), c.word);
    }
}

TEST_F(BodyPart, TheHeroInTheOwnFormIsAskedAsTheRace)
{
    EXPECT_STREQ(body_part(PART_HAND), "hand");
    // The form is changed by writing u.umonnum and then calling set_uasmon, the same pair that
    // become() uses below. The last two lines of the test undo it by hand, because BodyPart has no
    // TearDown of its own that would.
    u.umonnum = PM_JACKAL;
    set_uasmon();
    EXPECT_STREQ(body_part(PART_HAND), "paw");
    u.umonnum = u.umonster;
    set_uasmon();
}

// Gives the hero energy and experience for the abilities and lets a test take a form through
// become(). TearDown puts the own form back, so a test that changes form need not clean up after
// itself, although other hero fields it sets are still its own business.
class MonAbility : public monmove_fixture {
protected:
    void SetUp() override
    {
        monmove_fixture::SetUp();
        // Fifty points pay for two breaths or two gazes and leave 20, which is what both of those
        // tests check at the end.
        u.uen = u.uenmax = 50;
        u.ulevel = 10;
    }

    void TearDown() override
    {
        // This runs before the base class tears down, while the hero's state can still be used.
        // Tests that stayed in the own form skip it.
        if (u.umonnum != u.umonster) {
            u.umonnum = u.umonster;
            u.mh = u.mhmax = 0;
            set_uasmon();
        }
        monmove_fixture::TearDown();
    }

    // Sets the form directly instead of going through polymon, so a test starts with a known
    // species and 30 hit points for the form. set_uasmon has to come last, after u.umonnum holds
    // the new species.
    static void become(int mndx)
    {
        u.umonnum = mndx;
        u.mh = u.mhmax = 30;
        set_uasmon();
    }
};

TEST_F(MonAbility, EachFormHasTheAbilityOfItsFirstRule)
{
    struct ability_case {
        int species;
        const char *description;
        bool directed;
    };
    constexpr ability_case cases[] = {
        {PM_RED_DRAGON, "breathe fire", true},       {PM_COBRA, "spit venom", true},
        {PM_WATER_NYMPH, "remove iron ball", false}, {PM_UMBER_HULK, "gaze", false},
        {PM_WEREWOLF, "summon allies", false},       {PM_GIANT_SPIDER, "spin web", false},
        {PM_MIND_FLAYER, "mind blast", false},       {PM_GREMLIN, "multiply", false},
        {PM_WHITE_UNICORN, "activate horn", false},  {PM_SHRIEKER, "shriek", false},
    };
    for (const ability_case &c : cases) {
        SCOPED_TRACE(mons[c.species].mname);
        polyform_ability pa{};
        // The test stops here if a form has no ability, since the fields of pa checked next would
        // still be the empty ones from its initialisation.
        ASSERT_TRUE(has_polyform_ability(&mons[c.species], &pa));
        EXPECT_STREQ(pa.description, c.description);
        EXPECT_EQ(pa.directed, c.directed);
    }
    // A null pointer is accepted when the caller wants just the yes or no. The description
    // function has no separate result, so it reports the lack of an ability as a null string.
    EXPECT_FALSE(has_polyform_ability(&mons[PM_VAMPIRE_BAT], nullptr));
    EXPECT_EQ(polyform_ability_description(&mons[PM_JACKAL]), nullptr);
}

TEST_F(MonAbility, WithoutAnAbilityTheCommandTakesNoTime)
{
    EXPECT_EQ(domonability(&no_arg), 0);
    become(PM_VAMPIRE_BAT);
    EXPECT_EQ(domonability(&no_arg), 0);
    // ElementsAre wants exactly these two messages in this order: the first from the own form, the
    // second from the bat form.
    EXPECT_THAT(client.messages(),
                ElementsAre("You don't have a special ability in your normal form!",
                            "Any special ability you may have is purely reflexive."));
}

TEST_F(MonAbility, BreathingCostsEnergyEvenWhenTheDirectionIsCancelled)
{
    open_game_log();
    become(PM_RED_DRAGON);
    u.uintrinsic[STRANGLED] = 5;
    EXPECT_EQ(domonability(&no_arg), 0);
    EXPECT_EQ(u.uen, 50) << "refused before the energy is spent";
    EXPECT_THAT(client.messages(), Contains("You can't breathe.  Sorry."));
    u.uintrinsic[STRANGLED] = 0;

    // A cancelled direction takes no time but is still charged: 50 - 15 leaves 35. The breath that
    // is really aimed then takes a turn and brings 35 down to 20.
    client.direction(DIR_NONE);
    EXPECT_EQ(domonability(&no_arg), 0);
    EXPECT_EQ(u.uen, 35);

    monst *target = spawn(PM_JACKAL, 18, 7);
    target->mhp = target->mhpmax = 200;
    client.direction(DIR_E);
    EXPECT_EQ(domonability(&no_arg), 1);
    EXPECT_EQ(u.uen, 20);
    // Ten is less than the 15 a breath costs, so the refusal comes from the energy check and no
    // time passes.
    u.uen = 10;
    EXPECT_EQ(dobreathe(&no_arg), 0);
    EXPECT_THAT(client.messages(), Contains("You don't have enough energy to breathe!"));
}

TEST_F(MonAbility, AConfusedGazeAngersAndConfusesAPeacefulCreature)
{
    become(PM_UMBER_HULK);
    monst *peaceful = spawn(PM_HILL_ORC, 18, 7, true);
    EXPECT_EQ(dogaze(), 1);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("You avoid gazing at")));
    EXPECT_TRUE(peaceful->mpeaceful);
    EXPECT_FALSE(peaceful->mconf);

    // Confusion is the one thing changed between the two gazes, so it alone accounts for the
    // different treatment of the same peaceful orc. Both gazes take a turn, and together they use
    // 30 of the 50 energy.
    u.uintrinsic[CONFUSION] = 5;
    EXPECT_EQ(dogaze(), 1);
    EXPECT_FALSE(peaceful->mpeaceful);
    EXPECT_TRUE(peaceful->mconf);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Your gaze confuses")));
    EXPECT_EQ(u.uen, 20);
}

TEST_F(MonAbility, TheMindBlastAlwaysFindsABlindFloatingEyeAndSparesThePeaceful)
{
    become(PM_MIND_FLAYER);
    monst *eye = spawn(PM_FLOATING_EYE, 18, 7);
    // The eye is both blind and asleep, and must still be hit. Its 100 hit points make damage
    // visible as a drop below 100, while the peaceful orc, given the same number, must keep them
    // all.
    eye->mcansee = 0;
    eye->msleeping = 1;
    eye->mhp = eye->mhpmax = 100;
    monst *friendly = spawn(PM_HILL_ORC, 12, 7, true);
    friendly->mhp = friendly->mhpmax = 100;
    EXPECT_EQ(domindblast(), 1);
    EXPECT_LT(eye->mhp, 100);
    EXPECT_EQ(friendly->mhp, 100);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("telepathy.")));
    // Nine points are too few for a blast, so the command is refused and takes no time.
    u.uen = 9;
    EXPECT_EQ(domindblast(), 0);
}

TEST_F(MonAbility, WebsOverTrapsTakeTimeByTheKindOfTrap)
{
    become(PM_GIANT_SPIDER);
    EXPECT_EQ(dospinweb(), 1);
    trap *web = t_at(lev_, u.ux, u.uy);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ttyp, WEB);
    EXPECT_TRUE(web->madeby_u);
    EXPECT_EQ(dospinweb(), 1);
    EXPECT_THAT(client.messages(), Contains("You make the web thicker."));

    // The web pointer must not be used after deltrap, so the later checks ask t_at for whatever
    // trap is on the square now.
    deltrap(lev_, web);
    maketrap(lev_, u.ux, u.uy, MAGIC_PORTAL, rng_main);
    EXPECT_EQ(dospinweb(), 0);
    EXPECT_THAT(client.messages(), Contains("Your webbing vanishes!"));

    deltrap(lev_, t_at(lev_, u.ux, u.uy));
    // The board is the opposite case to the portal: spinning takes a turn and leaves no trap at
    // all on the square, neither board nor web.
    maketrap(lev_, u.ux, u.uy, SQUEAKY_BOARD, rng_main);
    EXPECT_EQ(dospinweb(), 1);
    EXPECT_EQ(t_at(lev_, u.ux, u.uy), nullptr);

    // A hero who is held in a trap is turned away without losing a turn, even though the square
    // itself is now free for a web.
    u.utrap = 3;
    EXPECT_EQ(dospinweb(), 0);
    EXPECT_THAT(client.messages(), Contains("You cannot spin webs while stuck in a trap."));
    u.utrap = 0;
}

TEST_F(MonAbility, HidingIsRefusedTwice)
{
    become(PM_TRAPPER);
    // Guards the premise: without the hiding flag on the species, a refusal could have another
    // cause than already being hidden.
    ASSERT_TRUE(mons[PM_TRAPPER].mflags1 & FlHide);
    EXPECT_EQ(dohide(), 1);
    EXPECT_TRUE(u.uundetected);
    EXPECT_EQ(dohide(), 0);
    EXPECT_THAT(client.messages(), Contains("You are already hiding."));
    u.uundetected = 0;
}

TEST_F(MonAbility, AShriekWakesTheLevel)
{
    become(PM_SHRIEKER);
    monst *sleeper = spawn(PM_HILL_ORC, 12, 7);
    sleeper->msleeping = 1;
    EXPECT_EQ(doshriek(), 1);
    EXPECT_FALSE(sleeper->msleeping);
    // Buried, the hero still spends the turn on the shriek, but the orc, put back to sleep first,
    // stays asleep.
    u.uburied = 1;
    sleeper->msleeping = 1;
    EXPECT_EQ(doshriek(), 1);
    EXPECT_TRUE(sleeper->msleeping);
    EXPECT_THAT(client.messages(),
                Contains("Unfortunately sound does not carry well through rock."));
    u.uburied = 0;
}

}  // namespace

// Creature noises: the answer of each sound kind, pets' moods, the noises of hurt pets, and
// what a hallucinating or sleeping hero hears.

#include <string>
#include <vector>

#include "growl.h"
#include "invent.h"
#include "mon_noise.h"
#include "tool_fixture.h"
#include "trap.h"
#include "turnloop.h"
#include "wield.h"
#include "worn.h"

namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Converting to microseconds before multiplying keeps the product, about 1.5 * 10^15, out of plain
// int arithmetic, where it would not fit in 32 bits.
constexpr microseconds noon = microseconds(1514808000) * 1000000;  // 2018-01-01 12:00 UTC
constexpr microseconds late = noon + microseconds(11) * 3600 * 1000000;  // 23:00

// Tests place a creature near the hero, set the state that should shape its answer, and compare
// what hear returns. Noises that are not answers, such as growl and yelp, are called directly and
// read from the client.
class MonNoise : public tool_fixture {
protected:
    void SetUp() override
    {
        tool_fixture::SetUp();
        // Some answers depend on the hour, so every test starts at noon; those about howling set
        // the time to late themselves.
        flags.turntime = noon;
    }

    // The answer of mon next to the hero: its result and every line shown.
    struct answer {
        int result;
        std::vector<std::string> lines;
    };
    // Clears the client before the call, so lines holds this answer only and a test can call it
    // again and again on one creature as its state changes.
    answer hear(monst *mon)
    {
        client.forget_calls();
        const int result = domonnoise(mon);
        return {result, client.messages()};
    }

    static void hallucinate() { u.uintrinsic[HALLUC] = 100; }
};

// The result and the line are checked apart because they do not always go together: a peaceful
// cockatrice gives 0 and shows nothing, while a peaceful dingo gives 1 and also shows nothing.
struct sound_case {
    int pm;
    int sound;
    bool peaceful;
    int result;
    const char *line;  // null: nothing is shown
};

// clang-format off
const sound_case sound_cases[] = {
//   species            sound          peaceful result line
    {PM_JACKAL,         MsBark,        false,   1, "The jackal growls."},
    {PM_JACKAL,         MsBark,        true,    1, "The jackal barks."},
    {PM_DINGO,          MsBark,        true,    1, nullptr},
    {PM_KITTEN,         MsMew,         false,   1, "The kitten growls!"},
    {PM_MUMAK,          MsRoar,        false,   1, "The mumak roars!"},
    {PM_MUMAK,          MsRoar,        true,    1, "The mumak snarls."},
    {PM_JAGUAR,         MsGrowl,       false,   1, "The jaguar growls!"},
    {PM_SEWER_RAT,      MsSqueak,      false,   1, "The sewer rat squeaks."},
    {PM_RAVEN,          MsSquawk,      false,   1, "\"Nevermore!\""},
    {PM_RAVEN,          MsSquawk,      true,    1, "The raven squawks."},
    {PM_COCKATRICE,     MsHiss,        false,   1, "The cockatrice hisses!"},
    {PM_COCKATRICE,     MsHiss,        true,    0, nullptr},
    {PM_KILLER_BEE,     MsBuzz,        false,   1, "The killer bee buzzes angrily."},
    {PM_KILLER_BEE,     MsBuzz,        true,    1, "The killer bee drones."},
    {PM_GARGOYLE,       MsGrunt,       false,   1, "The gargoyle grunts."},
    {PM_HORSE,          MsNeigh,       false,   1, "The horse neighs."},
    {PM_SHADE,          MsWail,        false,   1, "The shade wails mournfully."},
    {PM_WUMPUS,         MsBurble,      false,   1, "The wumpus burbles."},
    {PM_SHRIEKER,       MsShriek,      false,   1, "The shrieker shrieks."},
    {PM_LICH,           MsMumble,      false,   1, "The lich mumbles incomprehensibly."},
    {PM_DOPPELGANGER,   MsImitate,     false,   1, "The doppelganger imitates you."},
    {PM_ARCHEOLOGIST,   MsHumanoid,    false,   0, nullptr},
    {PM_HUMAN,          MsHumanoid,    true,    1, "The human discusses dungeon exploration."},
    {PM_WOODLAND_ELF,   MsHumanoid,    true,    1, "The Woodland-elf curses orcs."},
    {PM_DWARF,          MsHumanoid,    true,    1, "The dwarf talks about mining."},
    {PM_KEYSTONE_KOP,   MsArrest,      true,    1, "\"Just the facts, Sir.\""},
    {PM_GUARD,          MsGuard,       false,   1, "\"Please follow me.\""},
    {PM_DJINNI,         MsDjinni,      false,   1, "\"This will teach you not to disturb me!\""},
    {PM_DJINNI,         MsDjinni,      true,    1, "\"I'm free!\""},
    {PM_WATER_DEMON,    MsDjinni,      true,    1, "The water demon gurgles."},
    {PM_NURSE,          MsNurse,       false,   1, "\"Relax, this won't hurt a bit.\""},
    {PM_IMP,            MsCuss,        true,    1, nullptr},
    {PM_PESTILENCE,     MsRider,       false,   1, "\"Who do you think you are, War?\""},
    {PM_NAZGUL,         MsSpell,       false,   1, "The Nazgul seems to mutter a cantrip."},
    {PM_HUMAN_WEREWOLF, MsWere,        false,   1,
     "The werewolf whispers inaudibly.  All you can make out is \"moon\"."},
    {PM_LIBRARIAN,      MsLibrarian,   false,   1,
     "\"You are banned!  What are you doing on Library property?\""},
};
// clang-format on

TEST_F(MonNoise, EachSoundKindAnswersWithItsOwnLine)
{
    for (const sound_case &c : sound_cases) {
        SCOPED_TRACE(mons[c.pm].mname);
        // The rows are meant to cover sound kinds, so a species that had been given another sound
        // would exercise the wrong branch; the test stops here instead of reporting a puzzling
        // line.
        ASSERT_EQ(mons[c.pm].msound, c.sound) << "the species table changed";
        monst *mon = spawn(c.pm, 16, 7, c.peaceful);
        const answer a = hear(mon);
        EXPECT_EQ(a.result, c.result);
        if (c.line) {
            EXPECT_THAT(a.lines, ElementsAre(c.line));
        } else {
            EXPECT_THAT(a.lines, IsEmpty());
        }
        // Every row uses the same square, so the creature must be gone before the next is spawned.
        discard(mon);
    }
}

TEST_F(MonNoise, APeacefulSoldierGrumblesAboutDuty)
{
    monst *watchman = spawn(PM_WATCHMAN, 16, 7, true);
    // The complaint is picked at random; AnyOf inside ElementsAre asks for exactly one line,
    // whichever of the three it is.
    EXPECT_THAT(hear(watchman).lines,
                ElementsAre(AnyOf("\"What lousy pay we're getting here!\"", "\"The food's not fit for Orcs!\"",
                                  "\"My feet hurt, I've been on them all day!\"")));
}

TEST_F(MonNoise, NothingIsHeardByASleepingHero)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    helpless(5, hr_asleep, "sleeping", nullptr);
    // Makes sure the hero really is deaf to the world here, or the silence below would prove
    // nothing about hearing.
    ASSERT_FALSE(canhear());
    const answer a = hear(jackal);
    EXPECT_EQ(a.result, 0);
    EXPECT_THAT(a.lines, IsEmpty());
    growl(jackal);
    // hear cleared the client before its call, so this covers both the answer and the growl.
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(MonNoise, AnUnsensedSpeakerIsRememberedAsUnseen)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    jackal->minvis = jackal->perminvis = 1;
    // If the hero could sense the jackal by ordinary means there would be no reason to mark its
    // square, so the precondition is asserted first.
    ASSERT_FALSE(msensem(&youmonst, jackal) & ordinary_senses);
    hear(jackal);
    // The mark goes on the map square the speaker stands on, not on the monster.
    EXPECT_TRUE(lev_->locations[16][7].mem_invis);
}

TEST_F(MonNoise, AHallucinatingHeroHearsABogusVerb)
{
    // The leading space makes the suffix test below match a whole verb, not the tail of a longer
    // word.
    static const char *const heard[] = {" beeps!", " boings!", " sings!", " belches!", " creaks!", " coughs!",
                                        " rattles!", " ululates!", " pops!", " jingles!", " sniffles!",
                                        " tinkles!", " eeps!"};
    hallucinate();
    monst *dog = pet(PM_DOG, 16, 7);
    for (int i = 0; i < 20; i++)
        growl(dog);
    const std::vector<std::string> lines = client.messages_on(msgc_petwarning);
    // One line for each of the twenty growls; the count is asserted so that the loop below cannot
    // pass on an empty list.
    ASSERT_EQ(lines.size(), 20u);
    for (const std::string &line : lines) {
        bool bogus = false;
        for (const std::string verb : heard)
            bogus |= line.size() > verb.size() && line.ends_with(verb);
        EXPECT_TRUE(bogus) << line;
    }
}

TEST_F(MonNoise, HurtPetsYelpWhimperAndGrowlByKind)
{
    // clang-format off
    const struct { int pm; void (*noise)(monst *); const char *line; } cases[] = {
    //   species      noise    line
        {PM_DOG,      growl,   "The dog growls!"},
        {PM_KITTEN,   growl,   "The kitten hisses!"},
        {PM_DOG,      yelp,    "The dog yelps!"},
        {PM_KITTEN,   yelp,    "The kitten yowls!"},
        {PM_DOG,      whimper, "The dog whines."},
        {PM_KITTEN,   whimper, "The kitten whimpers."},
        {PM_PONY,     yelp,    nullptr},
        {PM_PONY,     whimper, nullptr},
    };
    // clang-format on
    for (const auto &c : cases) {
        // Rows without a line are labelled by the species name instead, as there is no text to
        // trace.
        SCOPED_TRACE(c.line ? c.line : mons[c.pm].mname);
        client.forget_calls();
        monst *mon = pet(c.pm, 16, 7);
        c.noise(mon);
        if (c.line) {
            // A spoken row is checked on the pet warning channel, a silent one on all messages, so
            // a noise sent to another channel would not slip through as silence.
            EXPECT_THAT(client.messages_on(msgc_petwarning), ElementsAre(c.line));
        } else {
            EXPECT_THAT(client.messages(), IsEmpty());
        }
        discard(mon);
    }
}

TEST_F(MonNoise, APetsNoiseWakesMonstersByItsLevel)
{
    monst *dog = pet(PM_DOG, 16, 7);  // level 4: a growl carries to squared distance 72
    // Eight columns away is squared distance 64, within 72; nine columns is 81, beyond it. The
    // pair encloses the limit from both sides.
    monst *near = spawn(PM_JACKAL, 16 + 8, 7);
    monst *far = spawn(PM_JACKAL, 16 + 9, 7);
    near->msleeping = far->msleeping = 1;
    growl(dog);
    EXPECT_FALSE(near->msleeping);
    EXPECT_TRUE(far->msleeping);
}

TEST_F(MonNoise, ALevelZeroCreaturesNoiseWakesNobody)
{
    monst *jackal = spawn(PM_JACKAL, 16, 7);
    // Three columns and two rows away is squared distance 13, near enough to be woken if a radius
    // of zero were taken to mean no limit.
    monst *sleeper = spawn(PM_JACKAL, 19, 9);
    sleeper->msleeping = 1;
    growl(jackal);
    // The growl itself is still shown; only the waking is left out.
    EXPECT_THAT(client.messages(), ElementsAre("The jackal growls!"));
    EXPECT_TRUE(sleeper->msleeping) << "a radius of nothing is not the whole level";
}

TEST_F(MonNoise, ASleepingOrHeldCreatureMakesNoNoise)
{
    monst *dog = pet(PM_DOG, 16, 7);
    dog->msleeping = 1;
    growl(dog);
    beg(dog);
    // Awake again, so that mcanmove alone has to silence the yelp.
    dog->msleeping = 0;
    dog->mcanmove = 0;
    yelp(dog);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(MonNoise, GrowlWordsBySound)
{
    // clang-format off
    const struct { int pm; const char *word; } cases[] = {
        {PM_GIANT_ANT, "commotion"}, {PM_DOG, "growl"},   {PM_JAGUAR, "growl"}, {PM_KITTEN, "hiss"},
        {PM_COCKATRICE, "hiss"},     {PM_MUMAK, "roar"},  {PM_SEWER_RAT, "squeal"},
        {PM_RAVEN, "screech"},       {PM_KILLER_BEE, "buzz"}, {PM_HORSE, "neigh"}, {PM_SHADE, "wail"},
        {PM_GARGOYLE, "scream"},     {PM_HUMAN, "scream"},
    };
    // clang-format on
    for (const auto &c : cases) {
        monst *mon = spawn(c.pm, 16, 7);
        // Compares the text, not the pointers. These are bare words without an ending: the
        // kitten's \"hiss\" here is the \"hisses!\" of its growl above.
        EXPECT_STREQ(growl_sound(mon), c.word) << mons[c.pm].mname;
        discard(mon);
    }
}

// ---- Pets' moods

TEST_F(MonNoise, ADogsAnswerFollowsItsMood)
{
    monst *dog = pet(PM_DOG, 16, 7);
    // hungrytime is a turn number, so it is set relative to moves. 500 turns ahead is the middle
    // mood, neither hungry nor full.
    EDOG(dog)->hungrytime = moves + 500;
    EXPECT_THAT(hear(dog).lines, ElementsAre("The dog barks."));
    // 1001 turns ahead counts as well fed, which turns the bark into a yip.
    EDOG(dog)->hungrytime = moves + 1001;
    EXPECT_THAT(hear(dog).lines, ElementsAre("The dog yips."));
    make_hungry(dog);
    EXPECT_THAT(hear(dog).lines, ElementsAre("The dog whines."));
    // Hunger is taken away again, so that the whine below can only come from the low tameness.
    EDOG(dog)->hungrytime = moves + 500;
    dog->mtame = 4;
    EXPECT_THAT(hear(dog).lines, ElementsAre("The dog whines.")) << "barely tame";
    // Both the moon phase and the hour are set for the howl. The tameness of 4 still stands, so
    // this also shows that the howl goes before the whine.
    flags.moonphase = 4;
    flags.turntime = late;
    EXPECT_THAT(hear(dog).lines, ElementsAre("The dog howls.")) << "a full-moon night";
}

TEST_F(MonNoise, AContentDingoIsSilentButAnswers)
{
    monst *dingo = pet(PM_DINGO, 16, 7);
    // The same middle mood that makes a dog bark. The dingo shows nothing, yet the result of 1
    // still reports that it was addressed.
    EDOG(dingo)->hungrytime = moves + 500;
    const answer a = hear(dingo);
    EXPECT_EQ(a.result, 1);
    EXPECT_THAT(a.lines, IsEmpty());
}

TEST_F(MonNoise, ACatsAnswerFollowsItsMood)
{
    monst *kitten = pet(PM_KITTEN, 16, 7);
    EDOG(kitten)->hungrytime = moves + 500;
    EXPECT_THAT(hear(kitten).lines, ElementsAre("The kitten mews."));
    // As with the dog, a far-off hungrytime means a full pet: 500 turns gives a mew, 2000 a purr.
    EDOG(kitten)->hungrytime = moves + 2000;
    EXPECT_THAT(hear(kitten).lines, ElementsAre("The kitten purrs."));
    make_hungry(kitten);
    EXPECT_THAT(hear(kitten).lines, ElementsAre("The kitten meows."));
    // The kitten is still hungry from the step before, so the yowl shows that fleeing outranks
    // hunger.
    kitten->mflee = 1;
    EXPECT_THAT(hear(kitten).lines, ElementsAre("The kitten yowls."));
}

TEST_F(MonNoise, ATameCreatureWithoutAPetRecordIsNeitherHungryNorFull)
{
    monst *kitten = spawn(PM_KITTEN, 16, 7);  // tame, as a minion is, but with no pet record
    kitten->mtame = 10;
    kitten->mpeaceful = 1;
    // The mood is normally read from hungrytime in the pet record. With none to read, the creature
    // has to fall back to the middle mood, the same mew as a kitten with 500 turns to go.
    ASSERT_EQ(EDOG(kitten), nullptr);
    EXPECT_THAT(hear(kitten).lines, ElementsAre("The kitten mews."));
}

TEST_F(MonNoise, AHungryPetBegs)
{
    monst *dog = pet(PM_DOG, 16, 7);
    make_hungry(dog);
    beg(dog);
    EXPECT_THAT(client.messages(), ElementsAre("The dog whines."));
    client.forget_calls();
    // The dog still stands on its own square, so the dwarf goes on another. It speaks in words
    // where the dog makes a sound.
    monst *dwarf = pet(PM_DWARF, 14, 7);
    beg(dwarf);
    EXPECT_THAT(client.messages_on(msgc_petwarning), ElementsAre("\"I'm hungry.\""));
}

// ---- Speakers

TEST_F(MonNoise, EverydayTalkPutsTroubleFirst)
{
    // The troubles are added from the least urgent to the most urgent and none is taken away, so
    // each new answer also proves that its cause outranks all those set before it. Reordering the
    // steps would lose that.
    monst *human = spawn(PM_HUMAN, 16, 7, true);
    human->mhp = 9;  // below half
    EXPECT_THAT(hear(human).lines, ElementsAre("The human asks for a potion of healing."));
    // A real trap is laid under the human as well as setting mtrapped, because the complaint must
    // also reveal that trap to the hero.
    trap *web = maketrap(lev_, 16, 7, WEB, rng_main);
    ASSERT_TRUE(web);
    human->mtrapped = 1;
    EXPECT_THAT(hear(human).lines, ElementsAre("\"I'm trapped!\""));
    EXPECT_TRUE(web->tseen);
    human->mcansee = 0;
    EXPECT_THAT(hear(human).lines, ElementsAre("\"I can't see!\""));
    human->mconf = 1;
    EXPECT_THAT(hear(human).lines, ElementsAre(AnyOf("\"Huh?\"", "\"What?\"", "\"Eh?\"")));
    // 9 hit points brought a request for a potion, which confusion, blindness and the trap all
    // outranked; 4 brings a moan that goes before every one of them.
    human->mhp = 4;
    EXPECT_THAT(hear(human).lines, ElementsAre("The human moans."));
    human->mflee = 1;
    EXPECT_THAT(hear(human).lines, ElementsAre("The human wants nothing to do with you."));
}

TEST_F(MonNoise, TheHobbitTalksOfTheRingUntilHurt)
{
    monst *hobbit = spawn(PM_HOBBIT, 16, 7, true);
    EXPECT_THAT(hear(hobbit).lines, ElementsAre("The hobbit asks you about the One Ring."));
    // Hurt, but not badly enough for the plea for healing that the human made at 9, so the
    // ordinary complaint comes through.
    hobbit->mhp = 10;
    EXPECT_THAT(hear(hobbit).lines, ElementsAre("The hobbit complains about unpleasant dungeon conditions."));
}

TEST_F(MonNoise, AnotherRolesGuardianTalksAsAnAdventurer)
{
    // The student must belong to a role other than the hero's, and must have the guardian sound,
    // or the talk below would not come from the fallback being tested.
    ASSERT_NE(urole.guardnum, PM_STUDENT);
    ASSERT_EQ(mons[PM_STUDENT].msound, MsGuardian);
    monst *student = spawn(PM_STUDENT, 16, 7, true);
    const answer a = hear(student);
    EXPECT_EQ(a.result, 1);
    EXPECT_THAT(a.lines, ElementsAre("The student describes a recent article in \"Spelunker Today\" magazine."))
        << "an archeologist's talk";
}

TEST_F(MonNoise, ALeaderOrNemesisOfAnotherQuestTalksAsAHumanoid)
{
    for (int pm : {int(PM_ORION), int(PM_MINION_OF_HUHETOTL)}) {
        ASSERT_NE(pm, urole.ldrnum);
        ASSERT_NE(pm, urole.neminum);
        monst *stranger = spawn(pm, 16, 7, true);
        const answer a = hear(stranger);
        EXPECT_EQ(a.result, 1) << mons[pm].mname;
        // Only the number of lines is checked, as the two strangers need not say the same thing.
        EXPECT_EQ(a.lines.size(), 1u) << mons[pm].mname;
        mongone(stranger);
    }
    // Nothing may have been logged as trouble while the strangers were sent down the humanoid
    // path.
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(MonNoise, AVampireBaitsItsPrey)
{
    monst *vampire = spawn(PM_VAMPIRE, 16, 7);
    // The bait is chosen at random, so it is asked for ten times to give both lines a chance to
    // appear.
    for (int i = 0; i < 10; i++) {
        EXPECT_THAT(hear(vampire).lines, ElementsAre(AnyOf("\"I vant to suck your blood!\"",
                                                           "\"I vill come after a man without regret!\"")));
    }
    vampire->mpeaceful = 1;
    EXPECT_THAT(hear(vampire).lines, ElementsAre("\"I only drink... potions.\""));
}

TEST_F(MonNoise, TheNurseAsksForTheWeaponFirst)
{
    monst *nurse = spawn(PM_NURSE, 16, 7);
    obj *shirt = carried(HAWAIIAN_SHIRT);
    setworn(shirt, int32_t(reason_bit(os_armu)));
    EXPECT_THAT(hear(nurse).lines, ElementsAre("\"Take off your shirt, please.\""));
    // The shirt stays on, so the answer that follows shows that the weapon is asked about before
    // it.
    setuwep(carried(LONG_SWORD));
    EXPECT_THAT(hear(nurse).lines, ElementsAre("\"Put that weapon away before you hurt someone!\""));
}

TEST_F(MonNoise, AWerewolfHowlsAtTheFullMoonMostlyByNight)
{
    flags.moonphase = 4;
    monst *were = spawn(PM_HUMAN_WEREWOLF, 16, 7);
    // Counts the howls in 260 answers at the given time. at(0) throws if an answer shows no line,
    // so silence fails the test instead of being counted as no howl.
    auto howls = [&](microseconds when) {
        flags.turntime = when;
        int n = 0;
        for (int i = 0; i < 260; i++)
            n += hear(were).lines.at(0) == "The werewolf throws back his head and lets out a blood curdling howl!";
        return n;
    };
    // The moon phase is the same in both runs, leaving the hour as the only difference.
    const int by_night = howls(late), by_day = howls(noon);
    // The howl is random, hence the wide bounds: more than 220 of 260 by night, and from 1 to 44
    // by day.
    EXPECT_GT(by_night, 220);
    EXPECT_LT(by_day, 45);
    EXPECT_GT(by_day, 0);
}

TEST_F(MonNoise, AHowlingWerewolfWakesMonstersWithinEleven)
{
    flags.moonphase = 4;
    flags.turntime = late;
    monst *were = spawn(PM_HUMAN_WEREWOLF, 10, 7);
    // Ten columns away is squared distance 100 and twelve is 144, on either side of the 121 that
    // eleven squares give.
    monst *near = spawn(PM_JACKAL, 20, 7);
    monst *far = spawn(PM_JACKAL, 22, 7);
    near->msleeping = far->msleeping = 1;
    // Even by night an answer is not always a howl, so the werewolf is heard up to twenty times,
    // stopping once the nearer jackal wakes.
    for (int i = 0; i < 20 && near->msleeping; i++)
        hear(were);
    EXPECT_FALSE(near->msleeping);
    EXPECT_TRUE(far->msleeping);
}

TEST_F(MonNoise, TheLibrarianHushesWithAtLeastThreeLetters)
{
    monst *librarian = spawn(PM_LIBRARIAN, 16, 7, true);
    int hushes = 0;
    for (int i = 0; i < 100; i++) {
        const std::string line = hear(librarian).lines.at(0);
        // With position 0, rfind looks at the start of the line only; other things the librarian
        // says are passed over.
        if (line.rfind("\"Sh", 0) != 0)
            continue;
        hushes++;
        // The shortest match is \"Shh\", three letters. The optional groups add one, two and five
        // more, so with all of them the hush is an S and ten h's.
        EXPECT_THAT(line, ::testing::MatchesRegex("\"Shh(h)?(hh)?(hhhhh)?[.!]\"")) << line;
    }
    // Without enough hushes the pattern above would hardly have been tried, so more than ten in a
    // hundred are required.
    EXPECT_GT(hushes, 10);
}

TEST_F(MonNoise, ASkeletonsRattleFreezesTheHero)
{
    monst *skeleton = spawn(PM_SKELETON, 16, 7);
    EXPECT_EQ(domonnoise(skeleton), 1);
    EXPECT_THAT(client.messages(), ElementsAre("The skeleton rattles noisily.", "You freeze for a moment."));
    // The freeze must be a real state of the hero and not just the second message.
    EXPECT_TRUE(u_helpless(hm_all));
}

}  // namespace

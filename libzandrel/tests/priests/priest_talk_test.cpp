// Talking to a temple priest: donations and their rewards by size, alms for a penniless hero,
// and the priest's anger at a hero it will not talk to.

#include "priest_fixture.h"

#include <functional>

#include "minion.h"
#include "mon_names.h"
#include "prop.h"

namespace {

using ::testing::ElementsAre;

// The table tests run all their cases in one fixture, so their loops put back by hand what an
// earlier case changed: gold, standing, intrinsics or the whole temple. A case that touches
// further state needs its own reset there.
class PriestTalk : public priest_fixture {
protected:
    // The priest carries exactly amount gold.
    void priest_gold(int32_t amount)
    {
        // The next pointer is read before the coin is unlinked and freed, because o can't be used
        // after that.
        for (obj *o = priest->minvent, *next; o; o = next) {
            next = o->nobj;
            if (o->oclass == OCLASS_COIN) {
                obj_extract_self(o);
                dealloc_obj(o);
            }
        }
        // For zero the priest is left with no coin object at all.
        if (amount)
            mkmonmoney(priest, amount, rng_main);
    }

    std::vector<std::string> lines() const { return client.messages(); }

    // The lines spoken aloud, in order.
    static std::vector<std::string> spoken(const std::vector<std::string> &all)
    {
        // A line counts as speech when its first character is a double quote, so the request for a
        // contribution, which starts with the priest's name, drops out.
        std::vector<std::string> words;
        for (const std::string &line : all)
            if (!line.empty() && line.front() == '"')
                words.push_back(line);
        return words;
    }

    std::string asks() const
    {
        return std::string(Monnam(priest)) + " asks you for a contribution for the temple.";
    }
};

// before runs after the loop's resets and can override them; after checks the state once the talk
// is over. The offer is text because it answers a prompt.
struct donation_case {
    const char *name;
    int32_t carried;
    const char *offer;
    std::function<void()> before;
    std::vector<std::string> answer;  // what follows the gift's own line
    std::function<void()> after;
};

// The hero is of level 10, so 1999 and 2000 lie on either side of a step in the rewards, and 4000
// and 6000 earn the next two. What the hero keeps matters too: 6000 - 1999 = 4001 is more than
// twice the gift (3998) and makes a cheapskate, while 5997 - 1999 = 3998 is exactly twice and
// earns thanks.
const donation_case donation_cases[] = {
    {"nothing", 500, "0", [] {}, {"\"Thou shalt regret thine action!\""},
     [] { EXPECT_EQ(u.ualign.record, 9); }},
    {"cheap, keeping more than twice", 6000, "1999", [] {}, {"\"Cheapskate.\""},
     [] { EXPECT_EQ(money_cnt(invent), 4001); }},
    {"cheap, keeping exactly twice", 5997, "1999", [] {},
     {"\"I thank thee for thy contribution.\""}, [] {}},
    {"pious and not rich", 2000, "2000", [] { u.ualign.record = -5; },
     {"\"Thou art indeed a pious individual.\"", "\"I bestow upon thee a blessing.\""},
     [] {
         EXPECT_EQ(u.ualign.record, -4);
         // The mask compares the low 24 bits alone, so a flag set higher up can't satisfy the
         // check.
         EXPECT_GE(u.uintrinsic[CLAIRVOYANT] & 0xffffff, 500u);
     }},
    {"pious and rich", 10000, "2000", [] {}, {"\"Thou art indeed a pious individual.\""},
     [] { EXPECT_EQ(u.uintrinsic[CLAIRVOYANT], 0u); }},
    {"devout, first protection", 4000, "4000", [] { u.ublessed = 0; },
     {"\"Thy devotion has been rewarded.\""},
     [] {
         EXPECT_GE(u.ublessed, 2);
         EXPECT_LE(u.ublessed, 4);
         EXPECT_TRUE(u.uintrinsic[PROTECTION] & 0x4000000);
     }},
    {"devout, more protection", 4000, "4000",
     [] {
         u.ublessed = 5;
         u.uintrinsic[PROTECTION] |= 0x4000000;
     },
     {"\"Thy devotion has been rewarded.\""}, [] { EXPECT_EQ(u.ublessed, 6); }},
    {"protected enough", 4000, "4000", [] { u.ublessed = 20; },
     {"\"Thy selfless generosity is deeply appreciated.\""},
     [] {
         EXPECT_EQ(u.ublessed, 20);
         EXPECT_EQ(u.ualign.record, 12);
     }},
    {"generous", 6000, "6000", [] {}, {"\"Thy selfless generosity is deeply appreciated.\""},
     [] { EXPECT_EQ(u.ualign.record, 12); }},
    {"generous sinner, long uncleansed", 6000, "6000",
     [] {
         u.ualign.record = -1;
         // 5001 turns since the last cleansing is just long enough: the record goes from -1 to 0
         // and the turn is stamped. At 5000 turns, in the next case, the gift adds 2 instead and
         // gives 1.
         u.ucleansed = int32_t(moves) - 5001;
     },
     {"\"Thy selfless generosity is deeply appreciated.\""},
     [] {
         EXPECT_EQ(u.ualign.record, 0);
         EXPECT_EQ(u.ucleansed, int32_t(moves));
     }},
    {"generous sinner, lately cleansed", 6000, "6000",
     [] {
         u.ualign.record = -1;
         u.ucleansed = int32_t(moves) - 5000;
     },
     {"\"Thy selfless generosity is deeply appreciated.\""},
     [] { EXPECT_EQ(u.ualign.record, 1); }},
};

TEST_F(PriestTalk, ADonationIsRewardedBySizeAgainstTheHerosLevel)
{
    for (const donation_case &c : donation_cases) {
        SCOPED_TRACE(c.name);
        // Gold left from the previous case would change how much the hero keeps, and with it the
        // reward.
        empty_pack();
        u.ualign.record = 10;
        u.ublessed = 0;
        u.ucleansed = 0;
        u.uintrinsic[PROTECTION] = 0;
        u.uintrinsic[CLAIRVOYANT] = 0;
        c.before();
        carry_gold(c.carried);
        client.forget_calls();
        client.line(c.offer);
        priest_talk(priest);
        const std::vector<std::string> said_lines = lines();
        // An assertion, not an expectation, since front() on an empty vector is undefined.
        ASSERT_FALSE(said_lines.empty());
        EXPECT_EQ(said_lines.front(), asks());
        // The whole list is compared, so a missing, extra or reordered spoken line fails the case.
        EXPECT_EQ(spoken(said_lines), c.answer) << testing::PrintToString(said_lines);
        EXPECT_TRUE(priest->mpeaceful);
        c.after();
    }
}

// given is also the hero's whole purse afterwards, since the pack is empty before the talk.
struct alms_case {
    const char *name;
    int32_t priest_has;
    int32_t record;
    const char *line;  // after the priest's name
    int32_t given;
};

const alms_case alms_cases[] = {
    {"a coin or two", 10, 10, " gives you two bits for an ale.", 2},
    {"the last coin", 1, 10, " gives you one bit for an ale.", 1},
    {"a poor priest", 0, 10, " preaches the virtues of poverty.", 0},
    {"a sinner", 10, -1, " is not interested.", 0},
};

TEST_F(PriestTalk, APennilessHeroIsGivenAlmsWhenWorthy)
{
    for (const alms_case &c : alms_cases) {
        SCOPED_TRACE(c.name);
        // The two coins given in the first case would otherwise leave the hero of the next one no
        // longer penniless.
        empty_pack();
        u.ualign.record = c.record;
        priest_gold(c.priest_has);
        client.forget_calls();
        priest_talk(priest);
        ASSERT_FALSE(lines().empty());
        EXPECT_EQ(lines().front(), std::string(Monnam(priest)) + c.line);
        EXPECT_EQ(money_cnt(invent), c.given);
    }
}

TEST_F(PriestTalk, AnotherGodsPriestIsNotInterestedInAPennilessHero)
{
    // The hero stays in good standing and the priest has coins to give, so the god served is what
    // decides the refusal. The rebuild also points priest at the new priest, which the next lines
    // use.
    ASSERT_NE(rebuild_temple(A_CHAOTIC), nullptr);
    priest_gold(10);
    priest_talk(priest);
    EXPECT_THAT(lines(), ElementsAre(std::string(Monnam(priest)) + " is not interested."));
    EXPECT_EQ(u.uconduct[conduct_gnostic], 1u);
}

struct refusal_case {
    const char *name;
    void (*setup)(monst *);
    const char *first;  // the first line, after the priest's name when it starts with a space
};

// Each setup spoils one condition for talking. A null first line leaves the wording unchecked, and
// the case then rests on the anger and the untouched gold.
const refusal_case refusal_cases[] = {
    {"fleeing", [](monst *m) { m->mflee = 1; }, " doesn't want anything to do with you!"},
    {"asleep", [](monst *m) { m->msleeping = 1; }, " breaks out of his reverie!"},
    {"no shrine",
     [](monst *) { level->locations[11][6].flags = altar_mask(A_LAWFUL); },
     "\"Begone!  Thou desecratest this holy place with thy presence.\""},
    {"outside the temple",
     [](monst *m) {
         // The old square is cleared by hand, or the map would show the priest on two squares.
         level->monsters[m->mx][m->my] = nullptr;
         place_monster(m, 5, 6);
     },
     nullptr},
};

TEST_F(PriestTalk, APriestThatWillNotTalkTurnsHostile)
{
    for (const refusal_case &c : refusal_cases) {
        SCOPED_TRACE(c.name);
        // A fresh temple undoes the last case: a hostile, woken or displaced priest, or an altar
        // without its shrine mark.
        ASSERT_NE(rebuild_temple(), nullptr);
        // The sleeper's line says "his", so the priest has to be male.
        priest->female = 0;
        carry_gold(100);
        c.setup(priest);
        client.forget_calls();
        priest_talk(priest);
        const std::vector<std::string> said_lines = lines();
        ASSERT_FALSE(said_lines.empty());
        if (c.first && c.first[0] == ' ') {
            EXPECT_EQ(said_lines.front(), std::string(Monnam(priest)) + c.first);
        } else if (c.first) {
            EXPECT_EQ(said_lines.front(), c.first);
        }
        EXPECT_FALSE(priest->mpeaceful);
        EXPECT_EQ(money_cnt(invent), 100) << "no gold changes hands";
        // Without this the next case would start with 200 gold and fail the check for 100.
        empty_pack();
    }
}

}  // namespace

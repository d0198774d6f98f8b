// Creature names: the formatter's rules through its wrappers on a lit fixture room, the
// killer's name, possessives, and the made-up names of hallucination.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "map_fixture.h"
#include "mon.h"
#include "mon_names.h"
#include "mon_names_table.h"

namespace {

// Puts the hero in a lit room and lets tests place creatures straight into the level's monster
// grid, with no generation involved. The fixture owns what it creates and frees it in TearDown.
// The builders are public because the table's lambdas call them through a MonsterNames reference,
// which C++ does not allow for protected members, even from a derived test class.
class MonsterNames : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(10, 5, 30, 12, true);
        hero_at(12, 8);
    }

    void TearDown() override
    {
        // The grid is emptied before the creatures are freed, so the base class's TearDown cannot
        // come across a dangling pointer in it.
        for (auto &column : lev_->monsters)
            for (monst *&m : column)
                m = nullptr;
        for (monst *m : owned_)
            dealloc_monst(m);
        map_fixture::TearDown();
    }

public:
    // A creature of species pm at (x, y), with a given name and an extension when asked.
    monst *creature(int pm, int x, int y, const char *name = nullptr, int extyp = MX_NONE)
    {
        // The length counts the closing zero byte, so "Fido" asks for 5 and the memcpy below
        // copies the terminator too. Without a name it is 0 and nothing is copied.
        int namelen = name ? int(std::strlen(name)) + 1 : 0;
        monst *m = newmonst(extyp, namelen);
        m->data = &mons[pm];
        m->dlevel = lev_;
        m->mx = xchar(x);
        m->my = xchar(y);
        m->mcansee = m->mcanmove = 1;
        if (name)
            std::memcpy(monst_name(m), name, size_t(namelen));
        // Several creatures may be put on the same square one after another, as the table test
        // does with (20, 8). The grid then points at the latest, while owned_ keeps the earlier
        // ones for TearDown.
        lev_->monsters[x][y] = m;
        owned_.push_back(m);
        return m;
    }

    monst *shopkeeper(const char *name)
    {
        // The shopkeeper extension has to be asked for at creation, because ESHK(m) is where the
        // shop name is then written.
        monst *m = creature(PM_SHOPKEEPER, 20, 8, nullptr, MX_ESHK);
        std::strcpy(ESHK(m)->shknam, name);
        m->isshk = 1;
        return m;
    }

    // A creature out of every sense: in the rock beyond the room's walls.
    monst *unseen(int pm) { return creature(pm, 60, 15); }

private:
    std::vector<monst *> owned_;
};

using namer = std::function<const char *(const monst *)>;

// One row pairs a maker with a naming function. The maker builds a fresh creature whenever a row
// is run, so rows can share one without seeing each other's changes.
struct naming_case {
    const char *what;
    std::function<monst *(MonsterNames &)> make;
    namer name;
    const char *expected;
};

// The definite article with an adjective, shared by the rows that show where the adjective goes:
// before "Fido", but inside "Mirelle the poor Valkyrie".
const char *poor_the(const monst *m) { return x_monnam(m, MNAM_ART_THE, "poor", 0, false); }

TEST_F(MonsterNames, EachRuleOfTheFormatter)
{
    auto newt = [](MonsterNames &f) { return f.creature(PM_NEWT, 20, 8); };
    auto fido = [](MonsterNames &f) {
        return f.creature(PM_DOG, 20, 8, "Fido");
    };
    auto pony = [](MonsterNames &f) {
        monst *m = f.creature(PM_PONY, 20, 8);
        m->mtame = 10;
        // Just the bit in the worn mask is set; no saddle object is made, and the name is expected
        // to mention the saddle all the same.
        m->misc_worn_check = int32_t(reason_bit(os_saddle));
        return m;
    };
    auto medusa = [](MonsterNames &f) { return f.creature(PM_MEDUSA, 20, 8); };
    auto oracle = [](MonsterNames &f) { return f.creature(PM_ORACLE, 20, 8); };
    auto goblin_unseen = [](MonsterNames &f) { return f.unseen(PM_GOBLIN); };
    auto pet_unseen = [](MonsterNames &f) {
        monst *m = f.unseen(PM_JACKAL);
        m->mtame = 5;
        return m;
    };
    auto pelmo = [](MonsterNames &f) { return f.shopkeeper("Pelmo"); };
    auto pelmo_invisible = [](MonsterNames &f) {
        monst *m = f.shopkeeper("Pelmo");
        m->minvis = 1;
        return m;
    };
    auto pelmo_jackal = [](MonsterNames &f) {
        monst *m = f.shopkeeper("Pelmo");
        // The species is swapped after the shopkeeper is complete, so the shop name and the isshk
        // flag stay while the body is a jackal's.
        m->data = &mons[PM_JACKAL];
        return m;
    };
    auto mirelle = [](MonsterNames &f) {
        return f.creature(PM_VALKYRIE, 20, 8, "Mirelle the Valkyrie");
    };
    auto ghost = [](MonsterNames &f) {
        return f.creature(PM_GHOST, 20, 8, "Bonzo");
    };
    // Rows with the same maker show what the wrapper adds. The unsensed goblin is "something" to
    // mon_nam but "the goblin" to noit_mon_nam, and y_monnam says "something" for it while an
    // equally unsensed pet is still "your jackal".
    const naming_case cases[] = {
        {"unnamed newt, a_monnam", newt, a_monnam, "a newt"},
        {"unnamed newt, Adjmonnam", newt, [](const monst *m) { return Adjmonnam(m, "poor"); },
         "The poor newt"},
        {"tame saddled pony, y_monnam", pony, y_monnam, "your saddled pony"},
        {"Fido, mon_nam", fido, mon_nam, "Fido"},
        {"Fido, l_monnam", fido, l_monnam, "dog called Fido"},
        {"Fido with an adjective", fido, poor_the, "the poor Fido"},
        {"Medusa, a_monnam", medusa, a_monnam, "Medusa"},
        {"Medusa with an adjective", medusa,
         [](const monst *m) { return x_monnam(m, MNAM_ART_THE, "invisible", 0, false); },
         "the invisible Medusa"},
        {"unique without a personal name", oracle, a_monnam, "the Oracle"},
        {"unsensed goblin", goblin_unseen, mon_nam, "something"},
        {"unsensed goblin, noit_mon_nam", goblin_unseen, noit_mon_nam, "the goblin"},
        {"unsensed pet, y_monnam", pet_unseen, y_monnam, "your jackal"},
        {"unsensed hostile, y_monnam", goblin_unseen, y_monnam, "something"},
        {"shopkeeper, mon_nam", pelmo, mon_nam, "Pelmo"},
        {"shopkeeper, a_monnam", pelmo, a_monnam, "Pelmo"},
        {"invisible shopkeeper", pelmo_invisible, mon_nam, "Pelmo the invisible shopkeeper"},
        {"shopkeeper in another form", pelmo_jackal, mon_nam, "Pelmo the jackal"},
        {"angry shopkeeper", pelmo, [](const monst *m) { return Adjmonnam(m, "angry"); },
         "The angry Pelmo"},
        {"player monster named X the Role", mirelle, mon_nam, "Mirelle the Valkyrie"},
        {"player monster with an adjective", mirelle, poor_the, "Mirelle the poor Valkyrie"},
        {"named ghost", ghost, mon_nam, "Bonzo's ghost"},
        {"newt verbs", newt, [](const monst *m) { return M_verbs(m, "bite"); },
         "The newt bites"},
    };
    for (const naming_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The creature is built and named in one expression, and the returned string is compared
        // at once, before another call can produce a new one.
        EXPECT_STREQ(c.name(c.make(*this)), c.expected);
    }
}

TEST_F(MonsterNames, SteedAndEngulferAreNeverSomething)
{
    monst *steed = unseen(PM_PONY);
    monst *engulfer = unseen(PM_JACKAL);
    u.uintrinsic[BLINDED] = 10;
    // The control case: blind and with the pony out of reach, the hero has no name for it. The
    // fields set next make it the steed and the jackal the engulfer, and nothing about the hero's
    // senses changes.
    EXPECT_STREQ(mon_nam(steed), "something");
    u.usteed = steed;
    u.uswallow = 1;
    u.ustuck = engulfer;
    EXPECT_STREQ(mon_nam(steed), "the pony");
    EXPECT_STREQ(mon_nam(engulfer), "the jackal");
    // These pointers must go before TearDown frees the creatures they refer to.
    u.usteed = u.ustuck = nullptr;
    u.uswallow = 0;
}

TEST_F(MonsterNames, SaddleShowsOnlyToASeeingSaneHeroAndNeverWithAName)
{
    monst *pony = creature(PM_PONY, 20, 8);
    pony->misc_worn_check = int32_t(reason_bit(os_saddle));
    EXPECT_STREQ(mon_nam(pony), "the saddled pony");
    u.uintrinsic[SEE_INVIS] = 0;
    monst *named = creature(PM_PONY, 21, 8, "Dobbin");
    named->misc_worn_check = pony->misc_worn_check;
    // The name replaces the whole description, saddle included. With the last argument true, the
    // species is described and the name follows after "called", so the saddle shows again.
    EXPECT_STREQ(a_monnam(named), "Dobbin");
    EXPECT_STREQ(x_monnam(named, MNAM_ART_NONE, nullptr, 0, true), "saddled pony called Dobbin");
}

TEST_F(MonsterNames, HallucinationNamesARandomCreatureUnlessSuppressedOrOver)
{
    monst *fido = creature(PM_DOG, 20, 8, "Fido");
    u.uintrinsic[HALLUC] = 100;
    // The set holds copies of twenty names. More than one distinct entry shows that the name is
    // drawn anew from call to call and not fixed once for the creature.
    std::set<std::string> shown;
    for (int i = 0; i < 20; i++)
        shown.insert(mon_nam(fido));
    EXPECT_FALSE(shown.count("Fido"));
    EXPECT_GT(shown.size(), 1u);
    EXPECT_STREQ(m_monnam(fido), "Fido");
    // The hero still hallucinates here; it is the end of the game that brings the real name back.
    // The flag is global, so it is cleared again for the tests that follow.
    program_state.gameover = 1;
    EXPECT_STREQ(mon_nam(fido), "Fido");
    program_state.gameover = 0;
}

TEST_F(MonsterNames, KillerNames)
{
    // The ant is both invisible and out of sight, yet a killer is named in full and not as
    // "something".
    monst *ant = unseen(PM_SOLDIER_ANT);
    ant->minvis = 1;
    EXPECT_STREQ(k_monnam(ant), "an invisible soldier ant");
    // The killer's wording is separate from that of the other wrappers: mon_nam calls the same
    // creature "Bonzo's ghost", and a shopkeeper gets a title and a trade here.
    EXPECT_STREQ(k_monnam(creature(PM_GHOST, 20, 8, "Bonzo")), "the ghost of Bonzo");
    EXPECT_STREQ(k_monnam(creature(PM_GHOST, 21, 8)), "a ghost");
    EXPECT_STREQ(k_monnam(shopkeeper("Pelmo")), "Mr. Pelmo, the shopkeeper");
    EXPECT_STREQ(k_monnam(creature(PM_JACKAL, 22, 8, "Rex")), "a jackal called \"Rex\"");
    EXPECT_STREQ(k_monnam(creature(PM_MEDUSA, 23, 8)), "Medusa");
    EXPECT_STREQ(k_monnam(creature(PM_ORACLE, 24, 8)), "the Oracle");
}

TEST(Possessive, SuffixRules)
{
    struct suffix_case {
        const char *in, *out;
    };
    // "It" and "you" are matched as whole words whatever their case, so "YOU" gains a small "r"
    // but "item" gets the usual suffix. The bare apostrophe is for a final small "s": "Asmodeus"
    // takes it, "BOSS" does not.
    constexpr suffix_case cases[] = {
        {"Asmodeus", "Asmodeus'"}, {"It", "Its"}, {"you", "your"}, {"YOU", "YOUr"},
        {"", "'s"},                {"dog", "dog's"}, {"BOSS", "BOSS's"}, {"item", "item's"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_STREQ(s_suffix(c.in), c.out);
    }
    abort_turnstate();
}

TEST(HallucinatoryNames, TableHasItsSizeAndMix)
{
    int pnames = 0;
    std::set<std::string> names;
    for (const bogus_monnam &row : bogusmons) {
        pnames += row.pname;
        // insert reports false in second when the name is already there, so a duplicate row fails
        // with its name.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_NE(std::strlen(row.name), 0u);
    }
    EXPECT_EQ(pnames, 13);
    // No made-up name may also be a real species, or the two halves of the table could not be told
    // apart by name.
    for (int pm = 0; pm < num_species; pm++)
        EXPECT_FALSE(names.count(mons[pm].mname)) << mons[pm].mname;
    // Real species and made-up names share one index range: species come first, and the made-up
    // ones start at num_real_monnam.
    EXPECT_STREQ(monnam_for_index(num_real_monnam), "jumbo shrimp");
    EXPECT_STREQ(monnam_for_index(PM_NEWT), "newt");
    EXPECT_TRUE(monnam_is_pname(PM_MEDUSA));
}

TEST(HallucinatoryNames, RandomIndexNeverPicksAPersonalOrUngeneratedSpecies)
{
    bool saw_bogus = false, saw_real = false;
    for (int i = 0; i < 2000; i++) {
        int idx = rndmonidx();
        // The range is asserted, not just expected, because idx is used as an index into mons
        // below.
        ASSERT_GE(idx, 0);
        ASSERT_LT(idx, num_monnam_index);
        if (idx < num_real_monnam) {
            saw_real = true;
            EXPECT_FALSE(mons[idx].mflags2 & FlProperName) << idx;
            EXPECT_FALSE(mons[idx].geno & G_NOGEN) << idx;
        } else {
            saw_bogus = true;
        }
    }
    // Both kinds must turn up in the 2000 draws; otherwise the checks in one of the branches might
    // never have run.
    EXPECT_TRUE(saw_real && saw_bogus);
}

}  // namespace

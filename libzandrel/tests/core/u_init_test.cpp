// Hero creation end to end: every role's starting kit as game creation hands it out, the
// rules every starting inventory keeps, and the same seed giving the same hero.

#include <bit>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamestate.h"
#include "objclass.h"
#include "permonst.h"
#include "role.h"
#include "script_client.h"
#include "u_init_kits.h"
#include "worn.h"
#include "zandrel.h"

namespace {

// The first gender the role and race allow: a Valkyrie, say, is always female.
int gender_for(int role, int race)
{
    int gender = 0;
    while (!validgend(role, race, gender))
        gender++;
    return gender;
}

struct carried {
    int otyp, quan, spe;
    bool cursed, blessed;
    int32_t worn;
    bool operator==(const carried &) const = default;
};

struct hero_snapshot {
    std::vector<carried> invent;
    std::vector<int> skill_maxima;  // by skill number
    int uen, uac, form, hunger;
    bool oil_known;
    bool operator==(const hero_snapshot &) const = default;
};

void PrintTo(const hero_snapshot &h, std::ostream *os)
{
    *os << "energy " << h.uen << ", AC " << h.uac << ", form " << h.form << ", hunger " << h.hunger
        << ", objects:";
    for (const carried &o : h.invent)
        *os << " " << o.quan << "x" << o.otyp << (o.spe >= 0 ? "+" : "") << o.spe;
}

class HeroInit : public ::testing::Test {
protected:
    void SetUp() override { zd_lib_init(&script_client::procs(), client.paths()); }
    void TearDown() override { zd_lib_exit(); }

    // Creates a game for the hero and reads its record once play begins.
    hero_snapshot create(int role, int race, int align, const char *seed)
    {
        game_options opts = tester_options(role, race, gender_for(role, race), align, seed);
        game_file file(client);
        EXPECT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);
        hero_snapshot snap{};
        client.on_command_request([&snap] {
            for (obj *o = invent; o; o = o->nobj)
                snap.invent.push_back({o->otyp, o->quan, o->spe, bool(o->cursed),
                                       bool(o->blessed), o->owornmask});
            for (const skills &sk : u.weapon_skills)
                snap.skill_maxima.push_back(sk.max_skill);
            snap.uen = u.uen;
            snap.uac = u.uac;
            snap.form = youmonst.data ? int(youmonst.data - mons) : -1;
            snap.hunger = u.uhunger;
            snap.oil_known = objects[POT_OIL].oc_name_known;
        });
        zd_play_game(file.fd(), FM_PLAY);
        return snap;
    }

    // Calls check(role, race, align) for every role and race a hero may be.
    template <typename Check>
    static void every_role_and_race(Check check)
    {
        for (int role = 0; role < num_roles; role++)
            for (int race = 0; race < num_races; race++) {
                if (!validrace(role, race))
                    continue;
                SCOPED_TRACE(std::string(roles[role].name.m) + " " + races[race].noun);
                int align = 0;
                while (!validalign(role, race, align))
                    align++;
                check(role, race, align);
            }
    }

    static const carried *find(const hero_snapshot &snap, int otyp)
    {
        for (const carried &c : snap.invent)
            if (c.otyp == otyp)
                return &c;
        return nullptr;
    }

    script_client client;
};

// A telling object of each role's own list, in role order.
struct role_case {
    int role;
    int16_t telling_otyp;
};
constexpr role_case role_cases[] = {
    {0, BULLWHIP},  {1, RING_MAIL},   {2, CLUB},        {3, SCALPEL},   {4, LANCE},
    {5, ROBE},      {6, MACE},        {7, SHORT_SWORD}, {8, BOW}, {9, KATANA},
    {10, HAWAIIAN_SHIRT}, {11, SMALL_SHIELD}, {12, QUARTERSTAFF},
};
static_assert(std::size(role_cases) == num_roles);

TEST_F(HeroInit, EveryRoleGetsItsKitAndItsForm)
{
    for (const role_case &c : role_cases) {
        SCOPED_TRACE(roles[c.role].name.m);
        int align = 0;
        while (!(roles[c.role].allow & aligns[align].allow))
            align++;
        hero_snapshot snap = create(c.role, 0, align, "AAAAAAAAAAAAAAAA");
        ASSERT_FALSE(snap.invent.empty());
        EXPECT_NE(find(snap, c.telling_otyp), nullptr);
        EXPECT_EQ(snap.form, roles[c.role].malenum);
        EXPECT_EQ(snap.uac, 10);
        EXPECT_EQ(snap.hunger, 900);
        EXPECT_TRUE(snap.oil_known);
        for (const carried &o : snap.invent)
            EXPECT_FALSE(o.cursed) << "object type " << o.otyp;
    }
}

// A race widens a skill by some levels up to a limit, never past it: the weapon skills end
// at master, the last level the to-hit and damage tables know. Every role and race.
TEST_F(HeroInit, ARaceWidensAWeaponSkillNoFurtherThanMaster)
{
    every_role_and_race([this](int role, int race, int align) {
        hero_snapshot snap = create(role, race, align, "AAAAAAAAAAAAAAAA");
        ASSERT_EQ(snap.skill_maxima.size(), size_t(num_skills));
        for (int skill = P_DAGGER; skill <= P_UNICORN_HORN; skill++)
            EXPECT_LE(snap.skill_maxima[skill], int(P_MASTER)) << "skill " << skill;
        if (races[race].malenum == PM_SCURRIER && roles[role].malenum == PM_RANGER) {
            EXPECT_EQ(snap.skill_maxima[P_DART], int(P_MASTER)) << "an expert's darts";
        }
    });
}

TEST_F(HeroInit, ValkyrieWandOfColdHasFourToThirteenCharges)
{
    const char *seeds[] = {"AAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBB", "CCCCCCCCCCCCCCCC"};
    for (const char *seed : seeds) {
        SCOPED_TRACE(seed);
        hero_snapshot snap = create(11, 0, 1, seed);
        const carried *wand = find(snap, WAN_COLD);
        ASSERT_NE(wand, nullptr);
        EXPECT_GE(wand->spe, 4);
        EXPECT_LE(wand->spe, 13);
        EXPECT_TRUE(find(snap, SPEAR) || find(snap, WAR_HAMMER) || find(snap, SILVER_SPEAR));
    }
}

TEST_F(HeroInit, KnightWieldsSwordAndWearsArmour)
{
    hero_snapshot snap = create(4, 0, 0, "AAAAAAAAAAAAAAAA");
    const carried *sword = find(snap, LONG_SWORD);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->spe, 1);
    EXPECT_TRUE(sword->worn & slot_bit(os_wep));
    const carried *apples = find(snap, APPLE);
    ASSERT_NE(apples, nullptr);
    EXPECT_EQ(apples->quan, 10);
}

// A small form cannot wear a suit. The refusal comes before the new level's vision exists,
// and must not start it.
TEST_F(HeroInit, SmallHeroCarriesTheTooLargeSuitUnworn)
{
    constexpr int archeologist = 0, gnome = 3, scurrier = 7;
    for (int race : {gnome, scurrier}) {
        SCOPED_TRACE(races[race].noun);
        int align = 0;
        while (!validalign(archeologist, race, align))
            align++;
        hero_snapshot snap = create(archeologist, race, align, "AAAAAAAAAAAAAAAA");
        const carried *jacket = find(snap, LEATHER_JACKET);
        ASSERT_NE(jacket, nullptr);
        EXPECT_EQ(jacket->worn, 0);
    }
}

// Racial substitution can turn two lines of a kit into one stack (a scurrier Ranger's dagger
// and good arrows both become +2 darts): the merged stack keeps the one slot it had.
TEST_F(HeroInit, NoStartingStackHoldsTwoWeaponSlots)
{
    constexpr int32_t readied =
        slot_bit(os_wep) | slot_bit(os_quiver) | slot_bit(os_swapwep);
    every_role_and_race([this](int role, int race, int align) {
        hero_snapshot snap = create(role, race, align, "AAAAAAAAAAAAAAAA");
        for (const carried &o : snap.invent)
            EXPECT_LE(std::popcount(uint32_t(o.worn & readied)), 1) << "object type " << o.otyp;
    });
}

TEST_F(HeroInit, SameSeedGivesSameHero)
{
    hero_snapshot first = create(10, 0, 1, "ZZZZZZZZZZZZZZZZ");
    hero_snapshot again = create(10, 0, 1, "ZZZZZZZZZZZZZZZZ");
    EXPECT_EQ(first, again);
}

}  // namespace

// Monster creation: reproducible populations, squares (the hero's, occupied, none at all),
// species rules, hit points, starting kits, birth limits, growth and cloning.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "artifact.h"
#include "do_wear.h"
#include "drawing.h"
#include "invent.h"
#include "makemon_fixture.h"
#include "mklev.h"
#include "mklev_fixture.h"
#include "teleport_pos.h"
#include "wield.h"
#include "worm.h"
#include "worn.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Makemon : public makemon_fixture {};

// ---- A generated level's population

class MakemonLevel : public mklev_fixture {
protected:
    // Every living monster of the level with its square, hit points and gear, in list order.
    static std::string population(const struct level *lev)
    {
        std::ostringstream out;
        for (const monst *m = lev->monlist; m; m = m->nmon) {
            // The casts make coordinates and level print as numbers, since a char-sized type would
            // go into the stream as a character.
            out << m->data->mname << '@' << int(m->mx) << ',' << int(m->my) << " hp"
                << m->mhpmax << " lv" << int(m->m_lev) << (m->msleeping ? " z" : "");
            // Gear is written as type and quantity in inventory order, so a change in the order of
            // creation shows as well as a change in content.
            for (const obj *o = m->minvent; o; o = o->nobj)
                out << ' ' << o->otyp << 'x' << o->quan;
            out << '\n';
        }
        return out.str();
    }
};

TEST_F(MakemonLevel, ASeededLevelIsPopulatedIdenticallyTwice)
{
    const d_level z = {0, 8};
    seed(11);
    const std::string first = population(mklev(&z));
    // The first level has to be released before the second mklev, so that the same place can be
    // built again from nothing.
    freelev(ledger_no(&z));
    seed(11);
    const std::string second = population(mklev(&z));
    // Two empty populations would be equal too, so the comparison below means something only if
    // the first one holds monsters.
    EXPECT_NE(first, "") << "the level should hold monsters";
    EXPECT_EQ(first, second);
}

// ---- Streams

struct stream_case {
    const char *what;
    // The species flags choose the stream. Together with MKMON_CREATE_EFFECT, the all-level flag
    // stands for the hero, the species-level flag for a monster, and both together for a trap.
    int mmflags;
    rng species_stream;
};

// The species are the draws of the stream the flags name, as rndmonst would make them there;
// the stats come from another stream, so nothing else draws on it.
TEST_F(Makemon, RandomSpeciesComeFromTheStreamTheFlagsName)
{
    const rng level_stream = rng_for_level(&level->z);
    const stream_case cases[] = {
        {"level stream", MKMON_RNG_SPECIES_LEVEL, level_stream},
        {"hero's create-monster stream", MKMON_CREATE_EFFECT | MKMON_RNG_ALL_LEVEL,
         rng_u_create_monster},
        {"monster's create-monster stream", MKMON_CREATE_EFFECT | MKMON_RNG_SPECIES_LEVEL,
         rng_m_create_monster},
        {"trap's create-monster stream",
         MKMON_CREATE_EFFECT | MKMON_RNG_ALL_LEVEL | MKMON_RNG_SPECIES_LEVEL,
         rng_t_create_monster},
    };
    constexpr int count = 6;
    for (const stream_case &c : cases) {
        SCOPED_TRACE(c.what);
        u.ulevel = 14;  // a wide choice of species
        std::vector<const permonst *> expected;
        // A blank record that carries nothing but the species, which is all goodpos needs here to
        // judge the square.
        monst probe{};
        // Works out beforehand what makemon should choose. A species that cannot stand on the
        // square is thrown away and another drawn, just as creation does; without the same
        // discards the two sequences would drift apart after the first rejection.
        for (int n = 0; n < count; n++) {
            do
                probe.data = rndmonst(&level->z, c.species_stream);
            while (!goodpos(level, 11 + n, 9, &probe, 0));
            expected.push_back(probe.data);
        }
        // Restarting takes the streams back to where they stood before the expected draws. The
        // hero's level is lost with the old game and must be set again, since it affects which
        // species can be drawn.
        restart_game();
        prepare();
        u.ulevel = 14;
        for (int n = 0; n < count; n++) {
            // Each monster has its own column, 11 to 16, so the ones already placed do not block
            // the next and the squares match those tested above.
            monst *mon = makemon(nullptr, level, 11 + n, 9, c.mmflags | MKMON_EMPTY_HANDED);
            ASSERT_NE(mon, nullptr);
            EXPECT_EQ(mon->data, expected[size_t(n)]) << n;
        }
        // The next case also needs untouched streams, as its expected draws start right at the top
        // of the loop.
        restart_game();
        prepare();
    }
}

TEST_F(Makemon, LevelStreamStatsOutsideLevelCreationAreReported)
{
    // The misuse is reported but not refused: the newt is still made.
    ASSERT_NE(makemon(&mons[PM_NEWT], level, 12, 6, MKMON_RNG_ALL_LEVEL), nullptr);
    EXPECT_THAT(trouble_log(), HasSubstr("Using level gen RNG for monster stats but !in_mklev"));
    in_mklev = true;
    // The log still holds the report from the first call, so the second is judged by whether the
    // log grows, not by whether it is empty.
    const std::string before = trouble_log();
    ASSERT_NE(makemon(&mons[PM_NEWT], level, 13, 6, MKMON_RNG_ALL_LEVEL), nullptr);
    EXPECT_EQ(trouble_log(), before);
}

// ---- Squares

TEST_F(Makemon, ARequestForTheHerosSquareUsesTheNearestFreeSquare)
{
    monst *mon = make(PM_JACKAL, hero_x, hero_y);
    ASSERT_NE(mon, nullptr);
    EXPECT_FALSE(mon->mx == hero_x && mon->my == hero_y);
    // The larger of the two distances counts, so a diagonal neighbour is at distance 1 like any
    // other adjacent square.
    EXPECT_LE(std::max(std::abs(mon->mx - hero_x), std::abs(mon->my - hero_y)), 1);
    EXPECT_EQ(level->monsters[mon->mx][mon->my], mon);

    in_mklev = true;
    // While a level is being created, a free square three columns from the hero is used exactly as
    // asked.
    monst *during_creation = make(PM_JACKAL, hero_x + 3, hero_y);
    ASSERT_NE(during_creation, nullptr);
    EXPECT_EQ(during_creation->mx, hero_x + 3);
}

TEST_F(Makemon, AnOccupiedSquareFailsUnlessNearbyIsAllowed)
{
    monst *first = make(PM_NEWT, 12, 6);
    ASSERT_NE(first, nullptr);
    // An exact request for a taken square returns null; it neither moves the newcomer nor pushes
    // out the first newt. The nearby flag in the next call is what allows another square.
    EXPECT_EQ(make(PM_NEWT, 12, 6), nullptr);
    monst *second = make(PM_NEWT, 12, 6, MKMON_EMPTY_HANDED | MKMON_NEARBY_OK);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(level->monsters[12][6], first);
}

TEST_F(Makemon, AFullLevelGivesUpInsteadOfLooping)
{
    // Every floor square taken: nothing can be placed, with or without a species.
    for (int x = room_lx; x <= room_hx; x++)
        for (int y = room_ly; y <= room_hy; y++)
            if (x != hero_x || y != hero_y) {
                // The hero's square is left out because a request for it would be turned to a
                // neighbouring one, and that would upset the count of one newt per square.
                ASSERT_NE(make(PM_NEWT, x, y), nullptr);
            }
    // Counted once the room is full, so the last check also shows that a failed creation leaves no
    // stray record on the list.
    const int before = count_on_list(level);
    // The random species needs its own call: a search that kept drawing new species in the hope
    // that one would fit could run for ever on a full level.
    EXPECT_EQ(makemon(nullptr, level, mu_unknown_x, mu_unknown_y, 0), nullptr);
    EXPECT_EQ(makemon(&mons[PM_NEWT], level, mu_unknown_x, mu_unknown_y, 0), nullptr);
    EXPECT_EQ(count_on_list(level), before);
}

TEST_F(Makemon, TheOnlyFreeSquareIsFoundByTheRandomSearch)
{
    for (int x = room_lx; x <= room_hx; x++)
        for (int y = room_ly; y <= room_hy; y++)
            if ((x != hero_x || y != hero_y) && (x != room_hx || y != room_hy)) {
                ASSERT_NE(make(PM_NEWT, x, y), nullptr);
            }
    // Two squares hold no monster, the hero's and the far corner, and the first is not allowed.
    // The search must end at the corner, however seldom a random pick would hit it.
    monst *mon = makemon(&mons[PM_NEWT], level, mu_unknown_x, mu_unknown_y, MKMON_EMPTY_HANDED);
    ASSERT_NE(mon, nullptr);
    EXPECT_EQ(mon->mx, room_hx);
    EXPECT_EQ(mon->my, room_hy);
}

TEST_F(Makemon, AGenocidedSpeciesIsNotCreated)
{
    mvitals[PM_JACKAL].mvflags |= MV_GENOCIDED;
    EXPECT_EQ(make(PM_JACKAL, 12, 6), nullptr);
    EXPECT_EQ(level->monsters[12][6], nullptr);
}

// A shape-changer that takes a long worm's form grows its body in the change and no other:
// a second would stay on the level, owned by no worm, and vanish at the next load.
TEST_F(Makemon, AShapeChangerInALongWormsFormGrowsOneBody)
{
    // The only form left to draw; a doppelganger can still be made, never drawn.
    for (int pm = 0; pm < num_species; pm++)
        if (pm != PM_LONG_WORM)
            mvitals[pm].mvflags |= pm == PM_DOPPELGANGER ? MV_EXTINCT : MV_GENOCIDED;
    u.ulevel = 20;  // strong enough to meet long worms
    // A draw may find no form at all, and the doppelganger stays itself: another is made.
    monst *mon = nullptr;
    // Stops as soon as the worm's form comes up. The previous doppelganger is removed first,
    // because an exact request for 12,6 fails while it stands there.
    for (int tries = 0; tries < 20 && !(mon && mon->data == &mons[PM_LONG_WORM]); tries++) {
        if (mon)
            mongone(mon);
        mon = make(PM_DOPPELGANGER, 12, 6);
        ASSERT_NE(mon, nullptr);
    }
    ASSERT_EQ(mon->data, &mons[PM_LONG_WORM]);
    // Number 0 means no worm, so a changed monster must have been given a real slot. For the same
    // reason the loop below starts at 1.
    ASSERT_NE(mon->wormno, 0);
    for (int wnum = 1; wnum < max_worms; wnum++)
        EXPECT_EQ(level->wheads[wnum] != nullptr, wnum == mon->wormno) << "worm " << wnum;
    // Counts the squares that point to this monster. With 4 body segments it should be 5, the head
    // included; a second body grown in the change would make the numbers differ.
    int squares = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            squares += level->monsters[x][y] == mon;
    EXPECT_EQ(squares, 1 + count_wsegs(mon));
}

// ---- The record

struct hp_case {
    int mndx;
    // Equal bounds ask for an exact value, as for the golems and Demogorgon.
    int low, high;  // the hit points a fresh one may have
};

TEST_F(Makemon, HitPointsFollowTheSpeciesRules)
{
    // Above a certain level, a species' listed level encodes its hit points as 2 x (level - 6).
    // The real level is then a quarter of that: 200 hit points, for instance, would mean level 50.
    const int demogorgon_hp = 2 * mons[PM_DEMOGORGON].mlevel - 12;
    const hp_case cases[] = {
        {PM_STRAW_GOLEM, 20, 20},
        {PM_IRON_GOLEM, 80, 80},
        {PM_DEATH, 30, 60},
        {PM_DEMOGORGON, demogorgon_hp, demogorgon_hp},
        {PM_NEWT, 1, 4},
    };
    // Each species gets a column and its five specimens the rows below room_ly, so no request
    // meets a taken square.
    int x = room_lx;
    for (const hp_case &c : cases) {
        SCOPED_TRACE(mons[c.mndx].mname);
        for (int n = 0; n < 5; n++) {
            monst *mon = make(c.mndx, x, room_ly + n);
            ASSERT_NE(mon, nullptr);
            EXPECT_EQ(mon->mhp, mon->mhpmax);
            EXPECT_GE(mon->mhpmax, c.low);
            EXPECT_LE(mon->mhpmax, c.high);
        }
        x++;
    }
    // Demogorgon is the fourth row of the table, hence the column room_lx + 3. Moving rows in the
    // table means changing this offset.
    const monst *demon = level->monsters[room_lx + 3][room_ly];
    ASSERT_NE(demon, nullptr);
    EXPECT_EQ(demon->m_lev, demogorgon_hp / 4);
}

TEST_F(Makemon, ANewRecordIsCountedAndPlacedWithAFreshIdentity)
{
    monst *a = make(PM_JACKAL, 12, 6);
    monst *b = make(PM_JACKAL, 13, 6);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->m_id, b->m_id);
    EXPECT_GT(a->m_id, 1u);
    // Both jackals are counted as births. The third, made with the uncounted flag, leaves the
    // number at 2.
    EXPECT_EQ(mvitals[PM_JACKAL].born, 2);
    EXPECT_EQ(a->dlevel, level);
    EXPECT_TRUE(a->mcansee && a->mcanmove);
    make(PM_JACKAL, 14, 6, MKMON_EMPTY_HANDED | MKMON_UNCOUNTED);
    EXPECT_EQ(mvitals[PM_JACKAL].born, 2);
}

TEST_F(Makemon, HostileFlagAndSpeciesAttitudeDecidePeacefulness)
{
    // The explicit flag wins over the species: a shopkeeper, peaceful by nature, comes out
    // hostile.
    EXPECT_FALSE(make(PM_SHOPKEEPER, 12, 6, MKMON_EMPTY_HANDED | MKMON_HOSTILE)->mpeaceful);
    EXPECT_TRUE(make(PM_SHOPKEEPER, 13, 6)->mpeaceful);
    EXPECT_FALSE(make(PM_JACKAL, 14, 6)->mpeaceful);
}

struct malign_case {
    int mndx;
    bool peaceful;
    // Negative values make the kill a loss of alignment, positive ones a gain, which is why each
    // species changes sign with its attitude.
    int malign;
};

TEST_F(Makemon, KillAlignmentFollowsAttitudeAndAlignment)
{
    // Makes the dwarf share the hero's alignment. For a species value of 4 the peaceful dwarf
    // would give -3 x 4 = -12 and the hostile one 4; values below 3 count as 3.
    u.ualign.type = A_LAWFUL;
    // Jackal (chaotic, always hostile), shopkeeper (always peaceful, unaligned 0),
    // dwarf (lawful like the hero).
    const malign_case cases[] = {
        {PM_JACKAL, false, std::max(5, std::abs(int(mons[PM_JACKAL].maligntyp)))},
        {PM_SHOPKEEPER, true, -15},
        {PM_SHOPKEEPER, false, 15},
        {PM_DWARF, true, -3 * std::max(3, int(mons[PM_DWARF].maligntyp))},
        {PM_DWARF, false, std::max(3, int(mons[PM_DWARF].maligntyp))},
    };
    int x = room_lx;
    for (const malign_case &c : cases) {
        SCOPED_TRACE(testing::Message() << mons[c.mndx].mname << " peaceful " << c.peaceful);
        monst *mon = make(c.mndx, x++, 6);
        ASSERT_NE(mon, nullptr);
        // The attitude is forced after creation, and the stored value depends on it, so set_malign
        // has to be called again before the check.
        mon->mpeaceful = c.peaceful;
        set_malign(mon);
        EXPECT_EQ(mon->malign, c.malign);
    }
}

TEST_F(Makemon, AClassWhollyOutOfTheHerosDepthGivesNothing)
{
    u.ulevel = 1;  // every lich's level exceeds 5 x 1 + 3
    EXPECT_EQ(mkclass(&level->z, McLich, 0, rng_main), nullptr);
    // The same call with a class the hero can meet gives a species, so the null above comes from
    // the depth limit.
    const permonst *dog = mkclass(&level->z, McDog, 0, rng_main);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->mlet, McDog);
}

TEST_F(Makemon, AdjustedLevelsStayWithinTheSpeciesBounds)
{
    // A demon prince's level comes from its fixed hit points, so the depth and the hero's level do
    // not move it.
    EXPECT_EQ(adj_lev(&level->z, &mons[PM_DEMOGORGON]), 50);
    EXPECT_EQ(adj_lev(&level->z, &mons[PM_NEWT]), 0);
    const int dwarf = adj_lev(&level->z, &mons[PM_DWARF]);
    EXPECT_GE(dwarf, 0);
    // The upper bound is one and a half times the species level in whole numbers: a level of 2
    // would allow 3.
    EXPECT_LE(dwarf, 3 * mons[PM_DWARF].mlevel / 2);
    in_mklev = true;
    EXPECT_EQ(adj_lev(&level->z, &mons[PM_WIZARD_OF_ZADUZI]), 30);
    in_mklev = false;
    // Forty deaths raise the level from 30, but it stops at 49 and does not reach 30 + 40 = 70.
    mvitals[PM_WIZARD_OF_ZADUZI].died = 40;
    EXPECT_EQ(adj_lev(&level->z, &mons[PM_WIZARD_OF_ZADUZI]), 49);
}

// ---- Starting kits

TEST_F(Makemon, StartingKitsOfSpeciesWithFixedGear)
{
    // Flags of 0 are passed on purpose: the fixture's make gives empty hands by default, which
    // would suppress the kit.
    const std::vector<int> vlad = carried_types(make(PM_VLAD_THE_IMPALER, 12, 6, 0));
    EXPECT_THAT(vlad, Contains(int(CANDELABRUM_OF_INVOCATION)));
    const obj *candelabrum = level->monsters[12][6]->minvent;
    while (candelabrum->otyp != CANDELABRUM_OF_INVOCATION)
        candelabrum = candelabrum->nobj;
    // The candelabrum starts with no candles in it, neither blessed nor cursed, and unlit.
    EXPECT_EQ(candelabrum->spe, 0);
    EXPECT_FALSE(candelabrum->blessed || candelabrum->cursed || candelabrum->lamplit);

    EXPECT_THAT(carried_types(make(PM_CROESUS, 13, 6, 0)), Contains(int(TWO_HANDED_SWORD)));
    const std::vector<int> keeper = carried_types(make(PM_SHOPKEEPER, 14, 6, 0));
    EXPECT_THAT(keeper, Contains(int(SKELETON_KEY)));
    EXPECT_THAT(keeper, Contains(int(WAN_STRIKING)));

    monst *nazgul = make(PM_NAZGUL, 15, 6, 0);
    // The walk may run off the end of the inventory, so null is tested on each step and again
    // before the ring is used.
    const obj *ring = nazgul->minvent;
    while (ring && ring->otyp != RIN_INVISIBILITY)
        ring = ring->nobj;
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->cursed);
    EXPECT_THAT(carried_types(nazgul), Contains(int(LONG_SWORD)));

    EXPECT_THAT(carried_types(make(PM_ETTIN, 16, 6, 0)), Contains(int(PICK_AXE)));
}

TEST_F(Makemon, EmptyHandedAndRogueLevelMonstersCarryNothing)
{
    EXPECT_THAT(carried_types(make(PM_SHOPKEEPER, 12, 6, MKMON_EMPTY_HANDED)), IsEmpty());
    // Declares the current level to be the rogue level. A full row of dwarves follows, as a single
    // one might carry nothing by chance on an ordinary level too.
    gamestate.topology.d_rogue_level = level->z;
    for (int x = room_lx; x <= room_hx; x++)
        EXPECT_THAT(carried_types(make(PM_DWARF, x, 9, 0)), IsEmpty());
}

TEST_F(Makemon, DwarvesAreArmedFromTheirOwnTable)
{
    static const std::vector<int> dwarvish = {
        DWARVISH_CLOAK, IRON_SHOES,           PICK_AXE,           DAGGER,
        DWARVISH_SPEAR, DWARVISH_ROUNDSHIELD, DWARVISH_IRON_HELM, DWARVISH_SHORT_SWORD,
        AXE,            DWARVISH_MATTOCK,     DWARVISH_MITHRIL_COAT};
    bool any_weapon = false;
    for (int x = room_lx; x <= room_hx; x++) {
        // The flag replaces the default of empty hands, so these dwarves do get their kit.
        for (int otyp : carried_types(make(PM_DWARF, x, 9, MKMON_NO_WAIT))) {
            if (objects[otyp].oc_class == OCLASS_WEAPON)
                any_weapon = true;
            // Only the dwarvish table, a random defensive or misc item, or gold may appear.
            if (std::find(dwarvish.begin(), dwarvish.end(), otyp) == dwarvish.end()) {
                EXPECT_NE(objects[otyp].oc_class, OCLASS_WEAPON) << otyp;
            }
        }
    }
    // If no dwarf had been armed, the checks in the loop would have passed without testing a
    // weapon.
    EXPECT_TRUE(any_weapon);
}

TEST_F(Makemon, MongetsOfNothingGivesNothing)
{
    monst *mon = make(PM_DWARF, 12, 6);
    // STRANGE_OBJECT stands for no item: the return is 0 and nothing is added. The empty inventory
    // afterwards relies on the dwarf having been made without a kit.
    EXPECT_EQ(mongets(mon, STRANGE_OBJECT, rng_main), 0);
    EXPECT_EQ(mon->minvent, nullptr);
}

TEST_F(Makemon, APrincesWeaponIsRaisedToPlusOne)
{
    monst *prince = make(PM_DEMOGORGON, 12, 6);
    // mongets returns the enchantment of what it gave. That is random, so ten daggers are tried,
    // and not one may fall below +1.
    for (int n = 0; n < 10; n++)
        EXPECT_GE(mongets(prince, DAGGER, rng_main), 1);
    for (const obj *o = prince->minvent; o; o = o->nobj)
        EXPECT_FALSE(o->blessed) << "a demon's gear is never blessed";
}

TEST_F(Makemon, ABribingPrinceWaitsUnlessTheHeroWieldsExcalibur)
{
    // Finds the first demon prince that takes bribes instead of naming one; other princes would
    // not show the difference, as they do not wait to be paid.
    int prince = NON_PM;
    for (int pm = PM_JUIBLEX; pm <= PM_DEMOGORGON && prince == NON_PM; pm++)
        if ((mons[pm].mflags2 & FlPrince) && mons[pm].msound == MsBribe)
            prince = pm;
    ASSERT_NE(prince, NON_PM);
    obj *excalibur = mksobj(level, LONG_SWORD, false, false, rng_main);
    // The sword is made plain and then marked as the artifact, so that no random creation is
    // involved.
    excalibur->oartifact = ART_EXCALIBUR;
    addinv(excalibur);
    // Only wanting to wield it (the wish to equip) is not wielding it.
    equip_wish(os_wep) = excalibur;
    EXPECT_TRUE(make(prince, 12, 6)->mpeaceful);
    // The wish is withdrawn before the sword is really wielded, so the second prince reacts to the
    // wielded weapon alone.
    equip_wish(os_wep) = nullptr;
    setuwep(excalibur);
    EXPECT_FALSE(make(prince, 13, 6)->mpeaceful);
    setuwep(nullptr);
}

// ---- Births, growth, cloning

TEST_F(Makemon, BirthLimitsMakeSpeciesExtinct)
{
    EXPECT_EQ(mbirth_limit(PM_NAZGUL), 9);
    EXPECT_EQ(mbirth_limit(PM_ERINYS), 3);
    EXPECT_EQ(mbirth_limit(PM_JACKAL), 120);

    // A unique species may be born once.
    EXPECT_TRUE(propagate(PM_MEDUSA, true, false));
    EXPECT_FALSE(propagate(PM_MEDUSA, true, false));

    // 119 births leave the jackal one short of its limit of 120. The next one still succeeds and
    // sets the extinct flag, and the one after that is refused.
    for (int n = 0; n < 119; n++)
        ASSERT_TRUE(propagate(PM_JACKAL, true, false));
    EXPECT_FALSE(mvitals[PM_JACKAL].mvflags & MV_EXTINCT);
    EXPECT_TRUE(propagate(PM_JACKAL, true, false));
    EXPECT_TRUE(mvitals[PM_JACKAL].mvflags & MV_EXTINCT);
    EXPECT_FALSE(propagate(PM_JACKAL, true, false));

    // Never-generated species reach the limit without dying out.
    for (int n = 0; n < 9; n++)
        propagate(PM_NAZGUL, true, false);
    // Nine births reach the Nazgul's limit. Further ones are refused by the count alone, while the
    // extinct flag stays clear.
    EXPECT_FALSE(mvitals[PM_NAZGUL].mvflags & MV_EXTINCT);
    EXPECT_FALSE(propagate(PM_NAZGUL, true, false));
}

TEST_F(Makemon, AnExtinctSpeciesIsNeverChosenAtRandom)
{
    mvitals[PM_NEWT].mvflags |= MV_EXTINCT;
    // One draw proves little about a random choice, so the class is sampled 200 times.
    for (int n = 0; n < 200; n++) {
        const permonst *ptr = mkclass(&level->z, McLizard, 0, rng_main);
        ASSERT_NE(ptr, &mons[PM_NEWT]);
    }
}

TEST_F(Makemon, GrowingWithoutAVictimGainsALevelAndUpToEightHitPoints)
{
    monst *newt = make(PM_NEWT, 12, 6);
    const int hpmax = newt->mhpmax;
    EXPECT_EQ(grow_up(newt, nullptr), &mons[PM_NEWT]);
    EXPECT_EQ(newt->m_lev, 1);
    // The gain in hit points is random, so the test checks the range 1 to 8 and not a value. The
    // level, starting at 0, rises by exactly one.
    EXPECT_GE(newt->mhpmax - hpmax, 1);
    EXPECT_LE(newt->mhpmax - hpmax, 8);
}

TEST_F(Makemon, GrowingUpChangesSpeciesOrKillsWhenTheAdultIsGenocided)
{
    monst *kitten = make(PM_KITTEN, 12, 6);
    // Several steps may be needed before the kitten's level reaches that of the adult. The
    // assertion inside the loop stops the test if growing kills it.
    while (kitten->data == &mons[PM_KITTEN])
        ASSERT_NE(grow_up(kitten, nullptr), nullptr);
    EXPECT_EQ(kitten->data, &mons[PM_HOUSECAT]);

    mvitals[PM_HOUSECAT].mvflags |= MV_GENOCIDED;
    monst *doomed = make(PM_KITTEN, 13, 6);
    const permonst *result = &mons[PM_KITTEN];
    // The loop watches the returned species and not the monster's own, because death is reported
    // by a null return.
    while (result == &mons[PM_KITTEN])
        result = grow_up(doomed, nullptr);
    EXPECT_EQ(result, nullptr);
    // The dead kitten's record can still be read, since dead monsters stay on the list until they
    // are cleared out; its square is empty at once.
    EXPECT_TRUE(doomed->deadmonster);
    EXPECT_EQ(level->monsters[13][6], nullptr);
}

TEST_F(Makemon, CloningSplitsTheHitPoints)
{
    monst *parent = make(PM_BROWN_PUDDING, 12, 6);
    // An odd number shows the rounding: the clone gets 3 / 2 = 1 and the parent keeps 3 - 1 = 2.
    // The maximum is copied, not split.
    parent->mhp = 3;
    monst *clone = clone_mon(parent, 0, 0);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(parent->mhp, 2);
    EXPECT_EQ(clone->mhp, 1);
    EXPECT_EQ(clone->mhpmax, parent->mhpmax);
    EXPECT_NE(clone->m_id, parent->m_id);
    EXPECT_EQ(level->monsters[clone->mx][clone->my], clone);
    EXPECT_LE(std::max(std::abs(clone->mx - 12), std::abs(clone->my - 6)), 1);

    // One hit point cannot be shared, as half of it rounds down to 0, so cloning is refused.
    parent->mhp = 1;
    EXPECT_EQ(clone_mon(parent, 0, 0), nullptr);
}

TEST_F(Makemon, AShopkeepersCloneIsNoShopkeeperAndHasNoExtension)
{
    monst *keeper = make(PM_SHOPKEEPER, 12, 6);
    // The flag is set by hand, since a shopkeeper made outside a shop does not have it. The clone
    // must lose both the flag and the extension, or it would act as keeper of a shop it does not
    // own.
    keeper->isshk = 1;
    keeper->mhp = 10;
    monst *clone = clone_mon(keeper, 0, 0);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->isshk);
    EXPECT_EQ(clone->mxtyp, MX_NONE);
    EXPECT_EQ(ESHK(clone), nullptr);
}

TEST_F(Makemon, AMinionsCloneKeepsACopyOfItsExtension)
{
    monst *angel = make(PM_ANGEL, 12, 6, MKMON_EMPTY_HANDED | MKMON_MINION_EXT);
    ASSERT_NE(EMIN(angel), nullptr);
    angel->isminion = 1;
    // Given a known value before cloning, so the last check shows that the contents came across
    // and not just an extension of the same type.
    EMIN(angel)->min_align = A_LAWFUL;
    angel->mhp = 20;
    monst *clone = clone_mon(angel, 0, 0);
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(EMIN(clone), nullptr);
    EXPECT_EQ(EMIN(clone)->min_align, A_LAWFUL);
}

// ---- Disguises and the bag of tricks

TEST_F(Makemon, AMimicTakesTheLookOfWhatItStandsOnOrNextTo)
{
    place_object(save_roundtrip::new_object(LONG_SWORD), level, 12, 6);
    monst *on_sword = make(PM_SMALL_MIMIC, 12, 6);
    // Type 2 means that mappearance holds an object type; type 1, used for the door below, means
    // that it holds a map symbol.
    EXPECT_EQ(on_sword->m_ap_type, 2);
    EXPECT_EQ(on_sword->mappearance, uint32_t(LONG_SWORD));

    level->locations[room_lx][8].typ = DOOR;  // its left neighbour is a vertical wall
    monst *in_door = make(PM_SMALL_MIMIC, room_lx, 8);
    // The look is chosen again explicitly, now that the mimic stands in the doorway.
    set_mimic_sym(in_door, level, rng_main);
    EXPECT_EQ(in_door->m_ap_type, 1);
    EXPECT_EQ(in_door->mappearance, uint32_t(S_vcdoor));
}

TEST_F(Makemon, AMimicPosingAsARandomBoulderBlocksSightAsALoadWould)
{
    level->locations[17][7].roomno = 3;  // the first room's number: an ordinary room
    monst *mimic = make(PM_SMALL_MIMIC, 17, 7);
    // A sample of the rock class is now and then a boulder.
    for (int tries = 0; tries < 2000 && mimic->mappearance != BOULDER; tries++)
        set_mimic_sym(mimic, level, rng_main);
    ASSERT_EQ(mimic->m_ap_type, 2);
    ASSERT_EQ(mimic->mappearance, uint32_t(BOULDER));
    // Sight is computed from the current look of the squares, so it has to be refreshed after each
    // change of disguise and before couldsee is asked.
    vision_recalc(0);
    EXPECT_FALSE(couldsee(19, 7)) << "the square behind the boulder is hidden";

    // Another look opens the square again.
    while (mimic->mappearance == BOULDER)
        set_mimic_sym(mimic, level, rng_main);
    vision_recalc(0);
    EXPECT_TRUE(couldsee(19, 7));
}

TEST_F(Makemon, AnEmptyBagOfTricksSaysSoDifferentlyOnceKnown)
{
    obj *bag = save_roundtrip::new_object(BAG_OF_TRICKS);
    bag->spe = 0;
    // The first use teaches the hero that the bag is empty, so the second gives the same text on a
    // different message channel. The order of the two calls is what the test relies on.
    bagotricks(bag);
    bagotricks(bag);
    EXPECT_THAT(client.messages_on(msgc_failcurse), Contains("You feel an absence of magical power."));
    EXPECT_THAT(client.messages_on(msgc_cancelled1), Contains("You feel an absence of magical power."));
    dealloc_obj(bag);
}

TEST_F(Makemon, CreatingCrittersPutsThemAroundTheHero)
{
    const int before = count_on_list(level);
    EXPECT_TRUE(create_critters(3, &mons[PM_NEWT]));
    // The three newts are counted over the whole level, since their squares are not known
    // beforehand; the last check makes sure that none shares the hero's.
    EXPECT_EQ(count_on_list(level), before + 3);
    EXPECT_EQ(level->monsters[hero_x][hero_y], nullptr);
}

}  // namespace

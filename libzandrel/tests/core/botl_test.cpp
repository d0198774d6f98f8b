// The status report: the status words and their order, rank titles, the location label, the
// record's fields for a hero in chosen states.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "botl.h"
#include "core_fixture.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "o_init.h"
#include "objchain.h"
#include "objclass.h"
#include "role.h"
#include "save_roundtrip.h"
#include "worn.h"

namespace {

using ::testing::ElementsAre;

// Tests the status report at two depths. The word tests fill a status_conditions by hand and pass
// it to status_words, with no game behind it. The Status tests set fields of the hero, or put
// objects in the inventory, and read back the whole record from make_player_info, so they also
// cover how game state becomes conditions. Objects move from the floating chain to the inventory
// and are unworn, unlinked and freed before the test ends.
std::vector<std::string> words_of(const status_conditions &c)
{
    char out[max_status_words][status_word_size];
    int n = status_words(c, out);
    // Only the first n rows were written, so the rest must not be read. Each row is a terminated
    // string.
    return std::vector<std::string>(out, out + n);
}

status_conditions calm()
{
    // Zeroing is not enough for a hero without words: hunger 0 means "Bloated" and trap 0 means
    // "Beartrap". Normal hunger is 1 and no trap is -1; for the other fields zero is the quiet
    // value.
    status_conditions c{};
    c.hunger = 1;
    c.trap = -1;
    return c;
}

TEST(StatusWords, CalmHeroHasNone) { EXPECT_TRUE(words_of(calm()).empty()); }

TEST(StatusWords, EveryWordInItsPlace)
{
    status_conditions c{};
    c.hunger = 3;
    c.confused = c.food_poisoned = c.ill = c.blind = c.greasy = c.lame = true;
    c.stunned = c.hallucinating = c.strangled = c.slimed = c.stoned = c.held = true;
    c.encumbrance = 2;
    // Both are set, yet just "Lev" is expected: levitation hides flying. The result is 18 words,
    // which the output array must have room for.
    c.levitating = c.flying = true;
    c.wielded = wield_pole;
    c.slowed = true;
    c.trap = 5;
    EXPECT_THAT(words_of(c),
                ElementsAre("Weak", "Conf", "FoodPois", "Ill", "Blind", "Greasy", "Lame", "Stun",
                            "Hallu", "Strangle", "Slime", "Petrify", "Held", "Stressed", "Lev",
                            "Pole", "Slow", "IceB"));
}

TEST(StatusWords, TablesAndChoicesGiveTheirWords)
{
    struct word_case { int hunger, encumbrance, trap; wield_word wield; bool fly; const char *word; };
    // Each row departs from the calm hero in one field, so one word is expected. Hunger 0 and 6
    // and trap 0 lie at the ends of their tables.
    const word_case cases[] = {
        {0, 0, -1, wield_weapon, false, "Bloated"},   {6, 0, -1, wield_weapon, false, "Starved"},
        {1, 5, -1, wield_weapon, false, "Overloaded"}, {1, 0, 0, wield_weapon, false, "Beartrap"},
        {1, 0, 4, wield_weapon, false, "Infloor"},    {1, 0, -1, wield_dig, false, "Dig"},
        {1, 0, -1, wield_ranged, false, "Ranged"},    {1, 0, -1, wield_trice, false, "Trice"},
        {1, 0, -1, wield_unarmed, false, "Unarmed"},  {1, 0, -1, wield_nonweapon, false, "NonWeap"},
        {1, 0, -1, wield_weapon, true, "Fly"},
    };
    for (const word_case &w : cases) {
        SCOPED_TRACE(w.word);
        status_conditions c = calm();
        c.hunger = w.hunger;
        c.encumbrance = w.encumbrance;
        c.trap = w.trap;
        c.wielded = w.wield;
        c.flying = w.fly;
        EXPECT_THAT(words_of(c), ElementsAre(w.word));
    }
    // States outside the tables give no word rather than a read past them.
    status_conditions odd = calm();
    odd.hunger = 9;
    odd.encumbrance = -1;
    // Trap 5 is the last one with a word, so 6 is the first value past the table.
    odd.trap = 6;
    odd.wielded = static_cast<wield_word>(40);
    EXPECT_TRUE(words_of(odd).empty());
}

// Makes a barbarian with attributes of 10 and a blank level, enough for a full record. Tests
// change u and then call info(), which builds a fresh record each time.
class Status : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        u.initrole = 1;  // a neutral human barbarian
        u.initrace = 0;
        u.initalign = 1;
        role_init();
        u.umonster = u.umonnum = PM_BARBARIAN;
        std::strcpy(u.uplname, "Conan");
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = 10;
        // A level must exist for the full record.
        level = the_level.get();
    }
    void TearDown() override
    {
        // The level belongs to the_level, so the global pointer is cleared before the base
        // teardown runs and before the fixture frees it.
        level = nullptr;
        core_fixture::TearDown();
    }
    zd_player_info info()
    {
        zd_player_info pi;
        // The record starts as garbage, so a field that make_player_info neither fills nor clears
        // shows up as a wrong value and not as a lucky zero.
        std::memset(&pi, 0x5a, sizeof pi);
        // Tests change u.umonnum between calls; the form's data has to follow before the record is
        // made.
        youmonst.data = &mons[u.umonnum];
        make_player_info(&pi);
        return pi;
    }
    // The word struct is needed because the global variable level hides the type of the same name.
    std::unique_ptr<struct level> the_level = std::make_unique<struct level>();
};

TEST_F(Status, RankTitlesByLevel)
{
    struct rank_case { int lev; int monnum; bool female; const char *title; };
    // The rows sit on both sides of rank changes: 2 and 3, 5 and 6, 29 and 30. Either species of a
    // role finds its titles, and the female flag picks the form; a title without a female form,
    // such as "Pillager", serves both.
    const rank_case cases[] = {
        {1, PM_BARBARIAN, false, "Plunderer"}, {2, PM_BARBARIAN, true, "Plunderess"},
        {3, PM_BARBARIAN, false, "Pillager"},  {3, PM_BARBARIAN, true, "Pillager"},
        {5, PM_WIZARD, false, "Conjurer"},     {6, PM_WIZARD, false, "Thaumaturge"},
        {29, PM_CAVEWOMAN, true, "Cave Queen"}, {30, PM_CAVEMAN, false, "Cave God"},
        {31, PM_CAVEMAN, true, "Cave God"},    {14, PM_ARCHEOLOGIST, true, "Excavator"},
        {1, PM_GIANT_ANT, false, "Plunderer"},  // no role of that species: the hero's own
    };
    for (const rank_case &c : cases)
        EXPECT_STREQ(rank_of(c.lev, c.monnum, c.female), c.title) << c.lev << " " << c.monnum;
}

TEST_F(Status, TitlesNameTheirRole)
{
    int rank = -1, length = -1;
    // Case is ignored, and the length covers the title alone: "evoker" is 6, without the name
    // after it.
    EXPECT_EQ(title_to_mon("evoker Gandalf", &rank, &length), PM_WIZARD);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(length, 6);
    EXPECT_EQ(title_to_mon("Cave Girl", &rank, nullptr), PM_CAVEWOMAN);
    // "High Priest" begins the text too; the longer title is the one meant.
    EXPECT_EQ(title_to_mon("High Priestess of Moloch", &rank, &length), PM_PRIESTESS);
    EXPECT_EQ(rank, 8);
    EXPECT_EQ(length, 14);
    // Both result pointers may be null, and text without a title gives NON_PM.
    EXPECT_EQ(title_to_mon("Nobody", nullptr, nullptr), NON_PM);

    max_rank_sz();
    // The longest title is measured within the hero's own role: "Chieftainess" has 12 letters,
    // while the "High Priestess" above has 14.
    EXPECT_EQ(mrank_sz, static_cast<int>(std::strlen("Chieftainess")));
}

TEST_F(Status, LocationLabels)
{
    dgn_topology &top = gamestate.topology;
    top.d_quest_dnum = 3;
    top.d_mines_dnum = 2;
    top.d_sokoban_dnum = 4;
    top.d_tower_dnum = 5;
    top.d_astral_level = {6, 5};
    top.d_valley_level = {1, 1};
    top.d_knox_level = {7, 1};
    std::strcpy(gamestate.dungeons[7].dname, "Vive Vivudi");
    // Level 1 of this dungeon is also the valley, so that level must be recognised before the
    // hellish flag gives the general name.
    gamestate.dungeons[1].flags.hellish = 1;
    gamestate.dungeons[1].depth_start = 26;
    gamestate.dungeons[2].depth_start = 3;
    gamestate.dungeons[0].depth_start = 1;
    gamestate.dungeons[4].depth_start = 6;
    gamestate.dungeons[5].depth_start = 40;

    struct label_case { d_level where; const char *label; int special; };
    // The number is the depth, first level's depth + level - 1: the second Mines level gives 3 + 2
    // - 1 = 4. The quest shows its own level number instead, so {3, 5} is "Home:5" though no
    // starting depth is set for it. Of these places, the main dungeon alone returns 0.
    const label_case cases[] = {
        {{0, 4}, "Dungeons:4", 0}, {{2, 2}, "Mines:4", 1},      {{3, 5}, "Home:5", 1},
        {{6, 5}, "Astral Plane", 1}, {{6, 2}, "End Game", 1},    {{4, 1}, "Sokoban:6", 1},
        {{1, 1}, "Valley:26", 1},  {{1, 3}, "Zuvizade:28", 1},  {{5, 2}, "Tower:41", 1},
        {{7, 1}, "Vive Vivudi", 1},
    };
    for (const label_case &c : cases) {
        u.uz = c.where;
        char buf[79];
        EXPECT_EQ(describe_level(buf), c.special) << c.label;
        EXPECT_STREQ(buf, c.label);
    }
}

TEST_F(Status, StrengthHitPointsAndForm)
{
    struct strength_case { int value, st, extra; };
    // Strength is one stored number: up to 18 as it is, 19 to 118 as 18 with an extra of 1 to 100,
    // and from 119 on less 100, so 125 shows as 25.
    const strength_case strengths[] = {{18, 18, 0}, {19, 18, 1}, {118, 18, 100}, {119, 19, 0},
                                       {125, 25, 0}, {3, 3, 0}};
    for (const strength_case &c : strengths) {
        u.acurr.a[A_STR] = static_cast<schar>(c.value);
        zd_player_info pi = info();
        EXPECT_EQ(pi.st, c.st) << c.value;
        EXPECT_EQ(pi.st_extra, c.extra) << c.value;
    }

    // Hit points below zero are reported as 0, while the stored value stays -3.
    u.uhp = -3;
    u.uhpmax = 12;
    u.ulevel = 3;
    zd_player_info pi = info();
    EXPECT_EQ(pi.hp, 0);
    EXPECT_EQ(pi.hpmax, 12);
    EXPECT_STREQ(pi.rank, "Pillager");
    EXPECT_EQ(pi.level, 3);

    // Once the current form differs from the hero's own species, the record takes hit points from
    // mh and mhmax, the level from the species, and the species' name in place of a rank. monnum
    // keeps the original species.
    u.umonnum = PM_GIANT_BEETLE;
    u.mh = 20;
    u.mhmax = 25;
    pi = info();
    EXPECT_STREQ(pi.rank, "Giant Beetle");
    EXPECT_EQ(pi.level, mons[PM_GIANT_BEETLE].mlevel);
    EXPECT_EQ(pi.hp, 20);
    EXPECT_EQ(pi.cur_monnum, PM_GIANT_BEETLE);
    EXPECT_EQ(pi.monnum, PM_BARBARIAN);
}

TEST_F(Status, AttributesAreTheCurrentValuesTheGameUses)
{
    init_objlist();
    youmonst.data = &mons[u.umonnum];
    struct worn_case { int otyp; objslot slot; int st, in, wi; };
    // The stored attributes stay at 10; the record must show what the worn object makes of them,
    // 25 for the gauntlets and 6 for the cap.
    const worn_case cases[] = {
        {GAUNTLETS_OF_POWER, os_armg, 25, 10, 10},
        {DUNCE_CAP, os_armh, 10, 6, 6},
    };
    for (const worn_case &c : cases) {
        SCOPED_TRACE(objects[c.otyp].oc_name_idx);
        obj *worn = save_roundtrip::new_object(c.otyp);
        // new_object leaves the object on the floating chain, so it is moved to the inventory
        // before being worn.
        extract_nobj(worn, &turnstate.floating_objects, &invent, OBJ_INVENT);
        setworn(worn, slot_bit(c.slot));
        const zd_player_info pi = info();
        EXPECT_EQ(pi.st, c.st);
        EXPECT_EQ(pi.in, c.in);
        EXPECT_EQ(pi.wi, c.wi);
        // Taken off before it is unlinked and freed, so no slot points at a freed object and the
        // next case starts from bare attributes.
        setworn(nullptr, slot_bit(c.slot));
        obj_extract_self(worn);
        dealloc_obj(worn);
    }

    u.umonnum = PM_WATER_NYMPH;
    // The form can raise an attribute too: the stored Charisma is still 10.
    EXPECT_EQ(info().ch, 18);
}

TEST_F(Status, RecordIsClearedAndComplete)
{
    u.ufemale = 1;
    u.ux = 10;
    u.uy = 7;
    u.uz = {0, 2};
    u.uexp = 33;
    u.uen = 4;
    u.uenmax = 6;
    u.uac = 6;
    u.ualign.type = A_NEUTRAL;
    u.uintrinsic[28] = 5;  // confused for five turns
    u.uhs = 2;
    moves = 77;
    zd_player_info pi = info();
    EXPECT_STREQ(pi.plname, "Conan");
    EXPECT_EQ(pi.x, 10);
    EXPECT_EQ(pi.y, 7);
    EXPECT_EQ(pi.z, 2);
    EXPECT_STREQ(pi.rank, "Plunderess");
    EXPECT_STREQ(pi.rolename, "Barbarian");
    EXPECT_STREQ(pi.gendername, "female");
    EXPECT_STREQ(pi.racename, "human");
    EXPECT_EQ(pi.nr_items, 3);
    EXPECT_STREQ(pi.statusitems[0], "Hungry");
    EXPECT_STREQ(pi.statusitems[1], "Conf");
    EXPECT_STREQ(pi.statusitems[2], "Unarmed");
    // The entry after the last word must be empty, although the record was full of garbage
    // beforehand.
    EXPECT_EQ(pi.statusitems[3][0], '\0');
    EXPECT_EQ(pi.xp, 33);
    EXPECT_EQ(pi.moves, 77);
    EXPECT_EQ(pi.en, 4);
    EXPECT_EQ(pi.enmax, 6);
    EXPECT_EQ(pi.ac, 6);
    EXPECT_EQ(pi.coinsym, '$');
    EXPECT_EQ(pi.max_rank_sz, static_cast<int>(std::strlen("Chieftainess")));

    // Before the first level exists only four fields are filled.
    level = nullptr;
    pi = info();
    EXPECT_STREQ(pi.plname, "Conan");
    EXPECT_EQ(pi.moves, 77);
    EXPECT_EQ(pi.align, A_NEUTRAL);
    EXPECT_EQ(pi.rank[0], '\0');
    // u.uexp is still 33, so the zero shows that the record was cleared and then left without this
    // field.
    EXPECT_EQ(pi.xp, 0);
}

TEST_F(Status, TheSensesOfTheFormShowAsConditions)
{
    u.uhs = 1;                   // not hungry
    u.umonnum = PM_BLACK_LIGHT;  // eyeless, floating, and hallucinating through its form
    const zd_player_info pi = info();
    std::vector<std::string> words(pi.statusitems, pi.statusitems + pi.nr_items);
    EXPECT_THAT(words, ElementsAre("Blind", "Hallu", "Lev", "Unarmed"));
}

TEST_F(Status, ArmourClassIsTheOneWornNow)
{
    init_objlist();
    u.uac = 10;
    // Nothing is worn yet, so the record shows the plain 10. The mail's enchantment is set to 0
    // below so that it takes off exactly 7, giving 3.
    EXPECT_EQ(info().ac, 10);
    obj *mail = save_roundtrip::new_object(PLATE_MAIL);
    extract_nobj(mail, &turnstate.floating_objects, &invent, OBJ_INVENT);
    mail->spe = 0;
    setworn(mail, slot_bit(os_arm));
    EXPECT_EQ(info().ac, 3);
    setworn(nullptr, slot_bit(os_arm));
    obj_extract_self(mail);
    dealloc_obj(mail);
}

TEST_F(Status, SpeedAndBurdenFollowTheLoad)
{
    init_objlist();
    zd_player_info pi = info();
    EXPECT_EQ(pi.speed, urace.basespeed);
    EXPECT_THAT(std::vector<std::string>(pi.statusitems, pi.statusitems + pi.nr_items),
                ::testing::Not(::testing::Contains("Burdened")));

    obj *boulder = save_roundtrip::new_object(BOULDER);
    extract_nobj(boulder, &turnstate.floating_objects, &invent, OBJ_INVENT);
    // The weight is overwritten to be one past the capacity. The boulder is the sole object
    // carried, so the load equals this number whatever a boulder normally weighs.
    boulder->owt = uint32_t(weight_cap() + 1);  // just burdened
    pi = info();
    EXPECT_THAT(std::vector<std::string>(pi.statusitems, pi.statusitems + pi.nr_items),
                ::testing::Contains("Burdened"));
    // The first burden step leaves three quarters of the speed, multiplied before dividing in
    // whole numbers: 12 would give 9.
    EXPECT_EQ(pi.speed, urace.basespeed * 3 / 4);
    obj_extract_self(boulder);
    dealloc_obj(boulder);
}

TEST_F(Status, WieldedObjectGivesItsWord)
{
    init_objlist();
    struct wield_case {
        int otyp;
        int corpsenm;
        const char *word;  // null: no word
    };
    // clang-format off
    const wield_case cases[] = {
        // object        corpse            word
        {LONG_SWORD,     0,                nullptr},
        {PICK_AXE,       0,                "Dig"},
        {DWARVISH_MATTOCK, 0,              "Dig"},
        {HALBERD,        0,                "Pole"},
        {BOW,            0,                "Ranged"},
        {ARROW,          0,                "NonWeap"},
        {DART,           0,                "NonWeap"},
        {APPLE,          0,                "NonWeap"},
        {CORPSE,         PM_COCKATRICE,    "Trice"},
        {CORPSE,         PM_JACKAL,        "NonWeap"},
    };
    // clang-format on
    auto words = [this] {
        zd_player_info pi = info();
        return std::vector<std::string>(pi.statusitems, pi.statusitems + pi.nr_items);
    };
    // The empty hand is checked before the loop, while nothing has been wielded yet.
    EXPECT_THAT(words(), ::testing::Contains("Unarmed"));
    for (const wield_case &c : cases) {
        SCOPED_TRACE(c.otyp);
        obj *o = save_roundtrip::new_object(c.otyp);
        o->corpsenm = int16_t(c.corpsenm);
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        setworn(o, slot_bit(os_wep));
        const std::vector<std::string> got = words();
        // Each of the six words is counted: once if it is the expected one, otherwise not at all.
        // For the long sword the word is null, so the && stops before strcmp and the count must be
        // 0 for all six. Other words, such as one for hunger, do not disturb the check.
        for (const char *w : {"Dig", "Pole", "Ranged", "Trice", "Unarmed", "NonWeap"})
            EXPECT_EQ(std::count(got.begin(), got.end(), w), c.word && !std::strcmp(w, c.word))
                << w;
        // The slot is emptied first, so the next object is wielded by a bare hand and the freed
        // one is no longer referred to.
        setnotworn(o);
        obj_extract_self(o);
        dealloc_obj(o);
    }
}

}  // namespace

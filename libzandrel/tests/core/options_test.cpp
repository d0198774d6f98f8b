// Engine options: the table's rows, choices and defaults, round trips through the game
// variables, every refusal, the pack order, fruit names and the bounded environment lookup;
// and the options changed from inside a running game.

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common_options.h"
#include "core_fixture.h"
#include "gamestate.h"
#include "options.h"
#include "role.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// Takes ownership of a list from default_options or zd_get_options and frees it when the scope
// ends, so an ASSERT that returns early leaves nothing allocated. Copying is deleted because two
// owners would free the same list twice.
struct optlist_owner {
    explicit optlist_owner(zd_option_desc *l) : list(l) {}
    ~optlist_owner() { zdlib_free_optlist(list); }
    optlist_owner(const optlist_owner &) = delete;
    optlist_owner &operator=(const optlist_owner &) = delete;
    // The name has to be one the list holds. A miss is reported with the name, which tells a
    // caller's loop or table row apart from its neighbours.
    const zd_option_desc &operator[](const char *name) const
    {
        const zd_option_desc *opt = zdlib_const_find_option(list, name);
        EXPECT_NE(opt, nullptr) << name;
        return *opt;
    }
    zd_option_desc *list;
};

// The value is cast, not reduced to 0 or 1, so b(2) arrives as 2. RefusalsChangeNothing depends on
// that to offer a switch a value out of range.
zd_optvalue b(int v) { return zd_optvalue{.b = static_cast<zd_bool>(v)}; }
zd_optvalue e(int v) { return zd_optvalue{.e = v}; }
// Stores the pointer, not the text, so the string must outlive the call that reads it. The const
// is cast away because the union member is a plain char pointer.
zd_optvalue s(const char *v) { return zd_optvalue{.s = const_cast<char *>(v)}; }

class Options : public core_fixture {
protected:
    // The game must be marked as not running here: the tests go on to set birth options such as
    // name and role, and those are refused while a game runs.
    void SetUp() override
    {
        core_fixture::SetUp();
        program_state.game_running = 0;
        initoptions();
    }
    // The copied pickup rules are two blocks, the array and the struct that points to it. The
    // array goes first because its address is held in the struct, and the pointer is cleared so
    // that nothing later finds freed memory.
    void TearDown() override
    {
        free_fruit_chain();
        if (flags.ap_rules) {
            std::free(flags.ap_rules->rules);
            std::free(flags.ap_rules);
            flags.ap_rules = nullptr;
        }
        program_state.game_running = 0;
        core_fixture::TearDown();
    }
    // With a game marked as running, zd_get_options reports the values held in the game variables,
    // which is what a caller wants to see after a set. The mark is taken back at once, so the next
    // zd_set_option of this birth option is not refused. The returned string is built before the
    // list is freed.
    std::string pack_order()
    {
        program_state.game_running = 1;
        optlist_owner now(zd_get_options());
        program_state.game_running = 0;
        return now["packorder"].value.s;
    }
    // The creation record handed to set_option as its third argument. It starts zeroed, so the pet
    // names are empty until a test sets them.
    newgame_options ngo{};
};

TEST_F(Options, TableHasEveryOptionWithItsChoices)
{
    optlist_owner opts(default_options());
    // The table ends with a row whose name is null. With 46 rows before it, the last real one has
    // index 45.
    int count = 0;
    while (opts.list[count].name)
        count++;
    EXPECT_EQ(count, 46);
    EXPECT_STREQ(opts.list[0].name, "autodig");
    EXPECT_STREQ(opts.list[45].name, "pettype");

    // The default is compared with the chosen id, not with a position in the list: disclose has 4
    // choices and yet a default of 121.
    struct enum_case { const char *name; int numchoices, def; zd_optbirth birth; };
    const enum_case enums[] = {
        {"disclose", 4, 121, zd_birth_ingame},   {"menustyle", 2, 3, zd_birth_ingame},
        {"movecommand", 9, 6, zd_birth_ingame},  {"pickup_burden", 6, 2, zd_birth_ingame},
        {"mode", 4, 0, zd_birth_lasting},        {"timezone", 105, 0, zd_birth_lasting},
        {"polyinit", 304, -1, zd_birth_lasting}, {"align", 5, -1, zd_birth_creation},
        {"gender", 4, -1, zd_birth_creation},    {"race", 10, -1, zd_birth_creation},
        {"role", 15, -1, zd_birth_creation},     {"pettype", 4, 0, zd_birth_creation},
    };
    for (const enum_case &c : enums) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opts[c.name].type, OPTTYPE_ENUM);
        EXPECT_EQ(opts[c.name].e.numchoices, c.numchoices);
        EXPECT_EQ(opts[c.name].value.e, c.def);
        EXPECT_EQ(opts[c.name].birth_option, c.birth);
    }
    struct string_case { const char *name; int maxlen; };
    // The limit is the longest text that is accepted, not the longest that is kept. A name of 32
    // characters passes and one of 33 is refused, but 31 of the 32 are stored.
    const string_case strings[] = {{"name", 32}, {"seed", 16}, {"fruit", 32}, {"packorder", 18},
                                   {"catname", 63}, {"dogname", 63}, {"horsename", 63}};
    for (const string_case &c : strings)
        EXPECT_EQ(opts[c.name].s.maxlen, c.maxlen) << c.name;

    // The table offers "melon", while initoptions has already registered "slime mold" in the game
    // state, so these are two separate defaults.
    EXPECT_STREQ(opts["fruit"].value.s, "melon");
    EXPECT_STREQ(opts["packorder"].value.s, "$\")[%?+!=/(*`0_");
    // This one is an ASSERT because the lines below follow the pointer.
    ASSERT_NE(opts["autopickup_rules"].value.ar, nullptr);
    EXPECT_EQ(opts["autopickup_rules"].value.ar->num_rules, 6);
    EXPECT_STREQ(opts["autopickup_rules"].value.ar->rules[0].pattern, "*zorkmid*");
    EXPECT_EQ(opts["autopickup_rules"].value.ar->rules[5].oclass, '!');
    EXPECT_EQ(opts["autopickup_rules"].a.numclasses, 16);
    EXPECT_EQ(opts["autopickup"].value.b, 1);
    EXPECT_EQ(opts["permablind"].value.b, 0);
}

TEST_F(Options, BuiltChoiceListsFollowTheirTables)
{
    optlist_owner opts(default_options());
    const zd_listitem *tz = opts["timezone"].e.choices;
    struct tz_case { int index, id; const char *caption; };
    // The id is the offset in seconds. UTC stands first, then the zones rise from -43200 (12
    // hours) in steps of 900: index 48 is -43200 + 47 * 900 = -900. Zero is not repeated, so index
    // 49 is 900, and index 104 is 900 + 55 * 900 = 50400, or 14 hours.
    const tz_case zones[] = {{0, 0, "UTC"},          {1, -43200, "UTC-1200"}, {2, -42300, "UTC-1145"},
                             {48, -900, "UTC-0015"}, {49, 900, "UTC+0015"},  {104, 50400, "UTC+1400"}};
    for (const tz_case &c : zones) {
        EXPECT_EQ(tz[c.index].id, c.id);
        EXPECT_STREQ(tz[c.index].caption, c.caption);
    }
    const zd_listitem *roles_list = opts["role"].e.choices;
    EXPECT_STREQ(roles_list[2].caption, "Caveman");
    // Two extra entries with negative ids follow the 13 roles at index 0 to 12, which makes the 15
    // choices counted above.
    EXPECT_EQ(roles_list[13].id, -1);
    EXPECT_EQ(roles_list[14].id, -2);
    EXPECT_STREQ(opts["race"].e.choices[6].caption, "sylph");

    const zd_option_desc &poly = opts["polyinit"];
    EXPECT_EQ(poly.e.choices[0].id, -1);
    EXPECT_EQ(poly.e.choices[303].id, 356);
    // Starts at 1 because choice 0 has id -1 and would index in front of mons. Species marked
    // FlNoPoly are left out of the list, so index and id drift apart: index 303 holds species 356.
    for (int i = 1; i < poly.e.numchoices; i++) {
        int mnum = poly.e.choices[i].id;
        EXPECT_FALSE(mons[mnum].mflags2 & FlNoPoly) << mnum;
        EXPECT_STREQ(poly.e.choices[i].caption, mons[mnum].mname);
    }
}

struct round_trip {
    const char *name;
    zd_optvalue value;
};

TEST_F(Options, SetValuesComeBackFromTheRunningGame)
{
    // The enum values differ from the defaults checked in the table test, so a setting that was
    // accepted but not stored would show up. They are passed in while no game runs, since many of
    // them are birth options.
    const round_trip trips[] = {
        {"autopickup", b(0)},   {"message_abbrev", b(1)}, {"reincarnation", b(0)},
        {"disclose", e(43)},    {"menustyle", e(2)},      {"movecommand", e(8)},
        {"pickup_burden", e(5)}, {"timezone", e(-900)},   {"polyinit", e(356)},
        {"mode", e(2)},         {"align", e(2)},          {"gender", e(1)},
        {"race", e(5)},         {"role", e(12)},          {"name", s("Ada")},
        {"seed", s("ABCDEFGHIJKLMNOP")}, {"fruit", s("kumquat")},
    };
    for (const round_trip &t : trips)
        EXPECT_TRUE(set_option(t.name, t.value, &ngo)) << t.name;
    // From here the list is filled from the game variables rather than from the defaults, which is
    // what makes this a round trip.
    program_state.game_running = 1;
    optlist_owner now(zd_get_options());
    for (const round_trip &t : trips) {
        SCOPED_TRACE(t.name);
        if (now[t.name].type == OPTTYPE_STRING)
            EXPECT_STREQ(now[t.name].value.s, t.value.s);
        else if (now[t.name].type == OPTTYPE_BOOL)
            EXPECT_EQ(now[t.name].value.b, t.value.b);
        else
            EXPECT_EQ(now[t.name].value.e, t.value.e);
    }
    // The single mode option is spread over three flags: 2 turns on explore and leaves the other
    // two off.
    EXPECT_TRUE(flags.explore);
    EXPECT_FALSE(flags.debug || flags.challenge);
    // Some options live under another name in the game: autopickup is flags.pickup and role is
    // u.initrole.
    EXPECT_EQ(flags.pickup, 0);
    EXPECT_EQ(u.initrole, 12);
    // Pet settings are not kept once a game exists.
    EXPECT_STREQ(now["dogname"].value.s, "");
    EXPECT_EQ(now["pettype"].value.e, 0);
}

TEST_F(Options, PetSettingsGoOnlyToTheCreationRecord)
{
    EXPECT_TRUE(set_option("dogname", s("Rex"), &ngo));
    // All 63 characters are within the option's limit, but the record keeps 62 of them. The
    // temporary string lives until the whole statement ends, so the pointer is good during the
    // call.
    EXPECT_TRUE(set_option("catname", s(std::string(63, 'c').c_str()), &ngo));
    EXPECT_TRUE(set_option("pettype", e('d'), &ngo));
    EXPECT_STREQ(ngo.dogname, "Rex");
    EXPECT_EQ(std::strlen(ngo.catname), 62u);
    EXPECT_EQ(ngo.preferred_pet, 'd');
    // Without a game being created they are refused rather than a fatal error.
    for (const char *name : {"catname", "dogname", "horsename"})
        EXPECT_FALSE(zd_set_option(name, s("Felix"))) << name;
    EXPECT_FALSE(zd_set_option("pettype", e('c')));
    // A refusal is an ordinary answer, so it must not leave an entry in the trouble log.
    EXPECT_EQ(trouble_log(), "");
}

TEST_F(Options, RefusalsChangeNothing)
{
    // Puts a known name in place for the check at the end. The null record is fine here because
    // name is not a pet setting.
    ASSERT_TRUE(set_option("name", s("Before"), nullptr));
    const std::string too_long(33, 'n');
    // Several of these sit right beside a good value: role 13 follows the last role id 12,
    // timezone 901 follows 900, polyinit 357 follows 356, and the seed has 17 characters where 16
    // fit. The value 1 for menustyle is below the default 3 but is not the id of a choice.
    const round_trip bad[] = {
        {"nosuchoption", b(1)}, {"autopickup", b(2)}, {"menustyle", e(1)}, {"role", e(13)},
        {"timezone", e(901)},   {"polyinit", e(357)}, {"name", s(too_long.c_str())},
        {"name", s(nullptr)},   {"seed", s("ABCDEFGHIJKLMNOPQ")},
    };
    for (const round_trip &t : bad)
        EXPECT_FALSE(zd_set_option(t.name, t.value)) << t.name;
    EXPECT_FALSE(zd_set_option(nullptr, b(1)));

    // Birth options are refused while a game runs; options for play are not.
    program_state.game_running = 1;
    EXPECT_FALSE(zd_set_option("name", s("During")));
    EXPECT_FALSE(zd_set_option("autowear", b(0)));
    EXPECT_FALSE(zd_set_option("bones", b(0)));
    EXPECT_TRUE(zd_set_option("verbose", b(0)));
    program_state.game_running = 0;

    // Nothing is set while watching or replaying.
    program_state.followmode = FM_REPLAY;
    // The value differs from the 0 set just before, so the check of flags.verbose below shows that
    // the refused call stored nothing.
    EXPECT_FALSE(zd_set_option("verbose", b(1)));
    program_state.followmode = FM_PLAY;

    EXPECT_STREQ(u.uplname, "Before");
    EXPECT_EQ(flags.verbose, 0);
    EXPECT_TRUE(flags.bones_enabled == 0 || flags.bones_enabled == 1);
    // Still 0, although role 13 was offered above.
    EXPECT_EQ(u.initrole, 0);
}

TEST_F(Options, NameOfThirtyTwoIsKeptAsThirtyOne)
{
    const std::string name(32, 'q');
    // The limit and the storage differ by one: 32 characters are accepted and the last is dropped
    // without a refusal.
    EXPECT_TRUE(zd_set_option("name", s(name.c_str())));
    EXPECT_EQ(std::string(u.uplname), name.substr(0, 31));
}

TEST_F(Options, PackOrderPutsNamedClassesFirst)
{
    EXPECT_EQ(pack_order(), "$\")[%?+!=/(*`0_");
    // Named classes move to the front in the order given and the rest keep their order: "%$" takes
    // both signs out of the old order and puts them before the quote mark.
    EXPECT_TRUE(zd_set_option("packorder", s("%$")));
    EXPECT_EQ(pack_order(), "%$\")[?+!=/(*`0_");
    // Refused are a class named twice and a character that is not in the default order. The order
    // must stay as it was before the call, with no part of the bad text taken over.
    for (const char *bad : {"%%", "%x", ".", "]", "!!?"}) {
        EXPECT_FALSE(zd_set_option("packorder", s(bad))) << bad;
        EXPECT_EQ(pack_order(), "%$\")[?+!=/(*`0_") << bad;
    }
    // An empty order is accepted and names no class, so the present order stays; it does not bring
    // back the default one.
    EXPECT_TRUE(zd_set_option("packorder", s("")));
    EXPECT_EQ(pack_order(), "%$\")[?+!=/(*`0_");
}

TEST_F(Options, AutopickupRulesAreCopied)
{
    // The rule and its list are locals of the test, so the engine may not keep pointers to them.
    // Changing the pattern after the call shows whether the text was copied as well as the struct.
    zd_autopickup_rule rule = {"*gem*", '*', B_DONT_CARE, AP_GRAB};
    zd_autopickup_rules rules = {&rule, 1};
    EXPECT_TRUE(zd_set_option("autopickup_rules", zd_optvalue{.ar = &rules}));
    ASSERT_NE(flags.ap_rules, nullptr);
    EXPECT_NE(flags.ap_rules, &rules);
    std::strcpy(rule.pattern, "changed");
    EXPECT_STREQ(flags.ap_rules->rules[0].pattern, "*gem*");
    // A null rule list is a valid value and removes the stored rules.
    EXPECT_TRUE(zd_set_option("autopickup_rules", zd_optvalue{.ar = nullptr}));
    EXPECT_EQ(flags.ap_rules, nullptr);
}

TEST_F(Options, FruitNamesThatLookLikeObjectsAreCandied)
{
    struct fruit_case { const char *name, *kept; };
    // The ending of a name does not decide alone: "newt corpse" is candied and "squid corpse" is
    // not. The last row shows the cut: 31 characters plus the 8 of "candied " make 39, of which 31
    // are kept.
    const fruit_case cases[] = {
        {"tin of spinach", "candied tin of spinach"}, {"12", "candied 12"},
        {"apple", "candied apple"},                   {"slime mold", "slime mold"},
        {"melon", "melon"},                           {"3 wishes", "candied 3 wishes"},
        {"cursed plum", "candied cursed plum"},       {"empty tin", "candied empty tin"},
        {"newt corpse", "candied newt corpse"},       {"tin of newt", "candied tin of newt"},
        {"lichen egg", "candied lichen egg"},         {"squid corpse", "squid corpse"},
        {"cursed fruit of the long valley", "candied cursed fruit of the lon"},
    };
    for (const fruit_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::strcpy(gamestate.fruits.curname, c.name);
        // The current name itself is passed in, because the candied form is written back into that
        // buffer.
        int id = fruitadd(gamestate.fruits.curname);
        EXPECT_STREQ(gamestate.fruits.curname, c.kept);
        EXPECT_EQ(gamestate.fruits.current, id);
    }
}

TEST_F(Options, FruitIdsAreSharedByNameAndCapped)
{
    // initoptions registered "slime mold" as fruit 1.
    ASSERT_NE(gamestate.fruits.chain, nullptr);
    EXPECT_EQ(gamestate.fruits.chain->fid, 1);
    EXPECT_STREQ(gamestate.fruits.curname, "slime mold");
    char name[32];
    std::strcpy(name, "pear-ish");
    int first = fruitadd(name);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(fruitadd(name), first);
    // Ids 1 and 2 are taken by "slime mold" and "pear-ish", so these 125 new names fill the chain
    // up to id 127.
    for (int i = 3; i <= 127; i++) {
        std::snprintf(name, sizeof name, "fruit %d", i);
        EXPECT_EQ(fruitadd(name), i);
    }
    int chain_length = 0;
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        chain_length++;
    EXPECT_EQ(chain_length, 127);

    // A new name on a full chain shares an id and adds nothing. Set as an option during play it
    // must not draw on a game stream: that draw would not be in the game log.
    objects = reinterpret_cast<objclass *>(1);
    // Copies the state of the generators byte by byte, so a draw from any stream held there shows
    // up in the comparison.
    const std::vector<unsigned char> before(std::begin(flags.rngstate), std::end(flags.rngstate));
    EXPECT_TRUE(zd_set_option("fruit", s("durian")));
    // The value 1 made the pointer non-null without a table behind it, so it is taken back
    // straight after the call, before other code can follow it.
    objects = nullptr;
    EXPECT_EQ(std::vector<unsigned char>(std::begin(flags.rngstate), std::end(flags.rngstate)),
              before);
    EXPECT_GE(gamestate.fruits.current, 1);
    EXPECT_LE(gamestate.fruits.current, 127);
    std::strcpy(name, "durian");
    int drawn = fruitadd(name);  // inside a command the id is drawn
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 127);
    chain_length = 0;
    for (fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        chain_length++;
    EXPECT_EQ(chain_length, 127);
}

TEST_F(Options, EnvironmentValuesOverLimitCountAsUnset)
{
    // The limit is inclusive: 128 characters are returned, and with 129 the variable counts as
    // unset instead of being cut.
    setenv("ZD_OPTIONS_TEST", std::string(128, 'v').c_str(), 1);
    EXPECT_NE(zd_getenv("ZD_OPTIONS_TEST"), nullptr);
    setenv("ZD_OPTIONS_TEST", std::string(129, 'v').c_str(), 1);
    EXPECT_EQ(zd_getenv("ZD_OPTIONS_TEST"), nullptr);
    // Also keeps the variable from reaching tests that run later in the same process.
    unsetenv("ZD_OPTIONS_TEST");
    EXPECT_EQ(zd_getenv("ZD_OPTIONS_TEST"), nullptr);
}

TEST(OptionsInGame, PlayChangesOnlyPlayOptions)
{
    script_client client;
    zd_lib_init(&script_client::procs(), client.paths());
    game_file file(client);
    game_options opts;
    opts.set_string("name", "Hilda").set_enum("role", 11).set_enum("race", 0)
        .set_enum("gender", 1).set_enum("align", 1);
    ASSERT_EQ(zd_create_game(file.fd(), opts.get()), ZDCREATE_OK);

    // Each starts at a value that differs from the expected one, so the test fails if the callback
    // does not run.
    zd_bool role_set = 1, pet_set = 1, sortpack_set = 0;
    int sortpack_seen = -1;
    // Runs while the engine waits for a command, so a real game is in progress and no flag has to
    // be set by hand.
    client.on_command_request([&] {
        role_set = zd_set_option("role", zd_optvalue{.e = 3});
        pet_set = zd_set_option("dogname", zd_optvalue{.s = const_cast<char *>("Rex")});
        sortpack_set = zd_set_option("sortpack", zd_optvalue{.b = 0});
        zd_option_desc *now = zd_get_options();
        sortpack_seen = zdlib_find_option(now, "sortpack")->value.b;
        zdlib_free_optlist(now);
    });
    EXPECT_EQ(zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    EXPECT_EQ(role_set, 0);
    EXPECT_EQ(pet_set, 0);
    EXPECT_EQ(sortpack_set, 1);
    EXPECT_EQ(sortpack_seen, 0);
    // This test has no fixture to free the fruits that the game registered, so it does so itself
    // before the library is shut down.
    free_fruit_chain();
    zd_lib_exit();
}

}  // namespace

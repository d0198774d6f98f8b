// The requests the calls send and how the replies become the engine's records, including
// replies that lack their shape.
#include "net_fixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common_options.h"
#include "zandrel.h"

namespace {

using Requests = NetTest;
using Replies = NetTest;
using Options = NetTest;

// One table drives both sides of an exchange: the test server reads name and reply, the test runs
// call and compares args. The reply holds only the inner value, because serve() wraps it in an
// object keyed by the request's name.
struct exchange_case {
    const char *name;            // the request
    std::function<void()> call;  // the call that sends it
    const char *args;            // its arguments
    const char *reply;           // the reply's value
};

// Answers each case's request with its reply, recording the arguments.
void serve(test_server &s, const std::vector<exchange_case> &cases, std::vector<json_ref> &args)
{
    // Requests are awaited strictly in table order, so the calls must be run in that same order.
    for (const exchange_case &c : cases) {
        // One entry is pushed for each case, so args[i] belongs to cases[i] even where two cases
        // share a request name.
        args.push_back(s.expect(c.name));
        // For the first list_games case this sends {'list_games': {'games': []}}.
        s.send(("{'" + std::string(c.name) + "': " + c.reply + "}").c_str());
    }
}

// The replies here are just enough to let each call return. What is checked is the arguments the
// server recorded, and the calls' results are ignored.
TEST_F(Requests, EachCallSendsItsArguments)
{
    char buf[64];
    zd_desc_buf desc;
    // in stays 0, yet the first describe_pos case expects is_in to be 1. The flag tells whether a
    // pointer was passed, not what it points at, and the nullptr case gives 0.
    int count, in = 0;
    // describe_pos and get_topten appear twice to cover a null pointer argument as well as a real
    // one: a null player name goes out as an empty string. The object command's letter travels as
    // its character code, so 'b' is 98.
    const std::vector<exchange_case> cases = {
        {"list_games", [&] { zdnet_list_games(1, 0, &count); },
         "{'limit': 0, 'completed': true, 'show_all': false}", "{'games': []}"},
        {"play_game", [] { zdnet_play_game(12, FM_WATCH); }, "{'gameid': 12, 'followmode': 1}",
         "{'return': 0}"},
        {"get_commands", [&] { zdnet_get_commands(&count); }, "{}", "{'cmdlist': []}"},
        {"get_obj_commands", [&] { zdnet_get_object_commands(&count, 'b'); }, "{'invlet': 98}",
         "{'cmdlist': []}"},
        {"describe_pos", [&] { zdnet_describe_pos(3, 4, &desc, &in); },
         "{'x': 3, 'y': 4, 'is_in': 1}", "{}"},
        {"describe_pos", [&] { zdnet_describe_pos(3, 4, &desc, nullptr); },
         "{'x': 3, 'y': 4, 'is_in': 0}", "{}"},
        {"get_pl_prompt", [&] { zdnet_build_plselection_prompt(buf, 64, 0, 1, 2, 3); },
         "{'role': 0, 'race': 1, 'gend': 2, 'align': 3}", "{'prompt': ''}"},
        {"get_root_pl_prompt", [&] { zdnet_root_plselection_prompt(buf, 64, 4, -1, -1, 1); },
         "{'role': 4, 'race': -1, 'gend': -1, 'align': 1}", "{'prompt': ''}"},
        {"get_topten", [&] { zdnet_get_topten(&count, buf, nullptr, 5, 2, 1); },
         "{'player': '', 'top': 5, 'around': 2, 'own': 1}", "{'toplist': [], 'msg': ''}"},
        {"get_topten", [&] { zdnet_get_topten(&count, buf, "Zed", -1, 0, 0); },
         "{'player': 'Zed', 'top': -1, 'around': 0, 'own': 0}", "{'toplist': [], 'msg': ''}"},
        {"set_email", [] { zdnet_change_email(""); }, "{'email': ''}", "{'return': 1}"},
        {"get_roles", [] { zdnet_get_roles(); }, "{}", "{}"},
        {"get_drawing_info", [] { zdnet_get_drawing_info(); }, "{}", "{}"},
    };
    std::vector<json_ref> args;
    // The server's script has to be in place before the first call, since the calls need its
    // replies to return.
    login_then([&](test_server &s) { serve(s, cases, args); });
    for (const exchange_case &c : cases)
        c.call();
    // The script fills args, so they are read only after the server has finished.
    server.finish();
    // This must stop the test when it fails: with fewer recorded arguments than cases, args[i]
    // below would run past the end.
    ASSERT_EQ(args.size(), cases.size());
    for (size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(same_json(args[i].get(), cases[i].args)) << dump(args[i].get());
    }
}

// Builds one option of each of the five known types and compares the whole request, so a changed
// key, number or nesting in any of them shows up.
TEST_F(Requests, GameOptionsAreSentWithTheirValuesAndLimits)
{
    // Used twice: as the choices of the enum option and, cut to its first entry, as the object
    // classes of the autopickup option.
    zd_listitem choices[] = {{1, "one"}, {2, "two"}};
    // The expected text below has 'buc': 2 and 'action': 1 for these enumerators. Their numeric
    // values are thus part of what the server sees, and renumbering them breaks the exchange.
    zd_autopickup_rule rule = {.pattern = "*gem*", .oclass = 7, .buc = B_UNCURSED,
                               .action = AP_LEAVE};
    zd_autopickup_rules rules = {.rules = &rule, .num_rules = 1};
    char name_text[] = "Zed";
    // Six slots for five options: the zeroed last one has a null name, which ends the list, as
    // zdnet_create_game is given no count.
    zd_option_desc options[6] = {};
    // A bool has no limits to send, so its 'desc' is expected to be an empty object.
    options[0] = {.name = "autodig", .group = "g", .helptxt = "h", .birth_option = zd_birth_ingame,
                  .type = OPTTYPE_BOOL, .value = {.b = 1}, .i = {}};
    // max is named before min because C++ requires designated initializers to follow the order of
    // declaration.
    options[1] = {.name = "count", .group = "g", .helptxt = "h", .birth_option = zd_birth_lasting,
                  .type = OPTTYPE_INT, .value = {.i = 5}, .i = {.max = 9, .min = 1}};
    options[2] = {.name = "pick", .group = "g", .helptxt = "h", .birth_option = zd_birth_creation,
                  .type = OPTTYPE_ENUM, .value = {.e = 2}, .e = {.choices = choices, .numchoices = 2}};
    // A string's only limit is its length, sent as the bare number 30 rather than as an object.
    options[3] = {.name = "name", .group = "g", .helptxt = "h", .birth_option = zd_birth_ingame,
                  .type = OPTTYPE_STRING, .value = {.s = name_text}, .s = {.maxlen = 30}};
    options[4] = {.name = "rules", .group = "g", .helptxt = "h", .birth_option = zd_birth_ingame,
                  .type = OPTTYPE_AUTOPICKUP_RULES, .value = {.ar = &rules},
                  .a = {.classes = choices, .numclasses = 1}};
    // A type this library does not know, which the server is told about in its error form.
    zd_option_desc unknown = options[0];
    unknown.name = "future";
    unknown.type = static_cast<zd_opttype>(7);
    // The known option comes first, which puts the unknown one at index 1, where the check below
    // looks for it. The empty third entry ends the list.
    zd_option_desc with_unknown[3] = {options[3], unknown, {}};

    json_ref sent, sent_unknown;
    login_then([&](test_server &s) {
        sent = s.expect("create_game");
        // The extra 'note' must not stop the call from taking 17 as its result. Not every reply is
        // treated so loosely: get_commands refuses one with an extra member.
        s.send("{'create_game': {'return': 17, 'note': 'at least'}}");
        sent_unknown = s.expect("create_game");
        s.send("{'create_game': {'return': -1}}");
    });
    EXPECT_EQ(zdnet_create_game(options), 17);
    EXPECT_EQ(zdnet_create_game(with_unknown), ZDCREATE_INVALID);
    server.finish();
    const char *h = "'group': 'g', 'helptxt': 'h'";
    // The 'birth' numbers follow the birth_option values above: ingame is 0, lasting is 1 and
    // creation is 2.
    const std::string expected =
        std::string("{'options': [") + "{'name': 'autodig', " + h +
        ", 'type': 0, 'value': 1, 'desc': {}, 'birth': 0}, {'name': 'count', " + h +
        ", 'type': 1, 'value': 5, 'desc': {'max': 9, 'min': 1}, 'birth': 1}, {'name': 'pick', " +
        h +
        ", 'type': 2, 'value': 2, 'desc': [{'id': 1, 'txt': 'one'}, {'id': 2, 'txt': 'two'}], "
        "'birth': 2}, {'name': 'name', " + h +
        ", 'type': 3, 'value': 'Zed', 'desc': 30, 'birth': 0}, {'name': 'rules', " + h +
        ", 'type': 4, 'value': [{'pattern': '*gem*', 'oclass': 7, 'buc': 2, 'action': 1}], "
        "'desc': [{'id': 1, 'txt': 'one'}], 'birth': 0}]}";
    EXPECT_TRUE(same_json(sent.get(), expected.c_str())) << dump(sent.get());
    // Both Jansson getters return borrowed references, so future stays valid only while
    // sent_unknown holds the request, and it must not be released here.
    json_t *future = json_array_get(json_object_get(sent_unknown.get(), "options"), 1);
    EXPECT_TRUE(same_json(json_object_get(future, "value"), "'<error>'")) << dump(future);
    EXPECT_TRUE(same_json(json_object_get(future, "desc"), "'<error: no description for option>'"))
        << dump(future);
}

TEST_F(Replies, CommandListsAreCutToTheirFields)
{
    // Both strings are longer than the fields they are copied to, 25 characters against 19 and 100
    // against 79, so the cut is really exercised.
    const std::string long_name(25, 'n'), long_desc(100, 'd');
    const std::string reply = "{'get_commands': {'cmdlist': [{'name': '" + long_name +
                              "', 'desc': '" + long_desc +
                              "', 'def': 355, 'alt': 0, 'flags': 1024}, {'name': 'x'}]}}";
    login_then([&](test_server &s) {
        s.expect("get_commands");
        s.send(reply.c_str());
    });
    int count = 0;
    const zd_cmd_desc *cmds = zdnet_get_commands(&count);
    ASSERT_NE(cmds, nullptr);
    // The malformed second entry still counts, so entries keep the positions they had in the
    // reply.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::string(cmds[0].name), long_name.substr(0, 19));
    EXPECT_EQ(std::string(cmds[0].desc), long_desc.substr(0, 79));
    // 355 is 256 + 99, so keeping only the low byte leaves 99.
    EXPECT_EQ(cmds[0].defkey, 99) << "the low byte";
    // 1024 does not fit in a byte, which shows that the flags are not narrowed as the key is.
    EXPECT_EQ(cmds[0].flags, 1024u);
    EXPECT_STREQ(cmds[1].name, "") << "an entry of the wrong shape stays cleared";
    EXPECT_EQ(cmds[1].flags, 0u);
}

TEST_F(Replies, GameListsKeepBadEntriesEmpty)
{
    login_then([](test_server &s) {
        s.expect("list_games");
        // The first game has a member too many and is still read. The second lacks most of its
        // members.
        s.send("{'list_games': {'games': [{'gameid': 4, 'status': 0, 'playmode': 2, "
               "'plname': 'Zed', 'plrole': 'Wizard', 'plrace': 'elf', 'plgend': 'male', "
               "'plalign': 'chaotic', 'game_state': 'on dlvl 3', 'extra': 1}, "
               "{'gameid': 5, 'plname': 'Half'}]}}");
    });
    int count = 0;
    const zdnet_game *games = zdnet_list_games(0, 1, &count);
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(games[0].gameid, 4);
    EXPECT_EQ(games[0].i.playmode, MODE_EXPLORE);
    EXPECT_STREQ(games[0].i.plrole, "Wizard");
    EXPECT_STREQ(games[0].i.game_state, "on dlvl 3");
    // The reply did give 'Half' as this game's name. A bad entry is dropped whole rather than
    // filled with the members that could be read.
    EXPECT_STREQ(games[1].i.name, "");
    EXPECT_TRUE(printed("Invalid game info object."));
}

// A drawing reply with two entries in every counted table; changes replaces members.
std::string drawing_reply(const std::string &changes = "")
{
    // Makes a list of n definitions: table(2) is [['sym0', 46, 7], ['sym1', 46, 7]]. The numbered
    // names let a test tell which entry ended up where, and 46 is the code of '.', checked later
    // as ch.
    auto table = [](int n) {
        std::string t = "[";
        for (int i = 0; i < n; i++)
            t += std::string(i ? "," : "") + "['sym" + std::to_string(i) + "', 46, 7]";
        return t + "]";
    };
    std::string members = "'num_bgelements': 2, 'num_traps': 2, 'num_objects': 2, "
                          "'num_monsters': 2, 'num_warnings': 2, 'num_expltypes': 2, "
                          "'num_zaptypes': 2, 'num_effects': 2, 'feature_offset': 1";
    for (const char *name : {"bgelements", "traps", "objects", "monsters", "warnings",
                             "expltypes", "zaptypes", "effects"})
        members += std::string(", '") + name + "': " + table(2);
    // These four have a fixed length and no count member of their own, so their sizes are spelled
    // out here.
    members += ", 'explsyms': " + table(9) + ", 'zapsyms': " + table(4) +
               ", 'swallowsyms': " + table(8) + ", 'invis': " + table(1);
    json_ref reply = js(("{" + members + "}").c_str());
    json_ref change = js(("{" + changes + "}").c_str());
    // Members named in changes overwrite the valid ones and the rest stay. A member changed to
    // null remains in the reply as a JSON null; it is not removed.
    json_object_update(reply.get(), change.get());
    char *text = json_dumps(reply.get(), JSON_COMPACT);
    std::string result = std::string("{\"get_drawing_info\":") + text + "}";
    // json_dumps allocates the text and leaves it to the caller to free, so it is copied into
    // result first.
    free(text);
    return result;
}

TEST_F(Replies, DrawingTablesMatchTheirCounts)
{
    // The first two replies are accepted and the last four refused. The refused ones have, in
    // order, no object list, a count of 3 for two monsters, one swallow symbol instead of eight,
    // and a negative count. The checks below rely on this order.
    const std::vector<std::string> replies = {
        drawing_reply(),
        drawing_reply("'traps': null, 'zapsyms': 0, 'objects': [['odd'], ['x', 1, 2]]"),
        drawing_reply("'objects': null"),
        drawing_reply("'num_monsters': 3"),
        drawing_reply("'swallowsyms': [['s', 1, 1]]"),
        drawing_reply("'num_effects': -1"),
    };
    login_then([&](test_server &s) {
        for (const std::string &reply : replies) {
            s.expect("get_drawing_info");
            // Adding the character '\0' puts a real NUL byte into the string. A "\0" literal would
            // add nothing, as it is read as an empty string.
            s.send_raw(reply + '\0');
        }
    });
    // Each call takes the next reply in the list, so adding or removing a call shifts every later
    // check.
    const zd_drawing_info *info = zdnet_get_drawing_info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->num_monsters, 2);
    EXPECT_STREQ(info->monsters[1].symname, "sym1");
    EXPECT_EQ(info->monsters[1].ch, '.');
    EXPECT_EQ(info->bg_feature_offset, 1);
    EXPECT_STREQ(info->explsyms[8].symname, "sym8");

    info = zdnet_get_drawing_info();
    ASSERT_NE(info, nullptr) << "traps and zapsyms may be missing";
    // The reply still says 'num_traps': 2, but the count is brought down to 0 along with the null
    // table, so a loop over the count does not touch it.
    EXPECT_EQ(info->num_traps, 0);
    EXPECT_STREQ(info->zapsyms[3].symname, "") << "the fixed table is still there, blank";
    EXPECT_STREQ(info->objects[0].symname, "") << "a bad definition is blank";
    EXPECT_STREQ(info->objects[1].symname, "x");

    // The first two replies have been used up, so refused 0 to 3 stands for replies 2 to 5.
    for (int refused = 0; refused < 4; refused++)
        EXPECT_EQ(zdnet_get_drawing_info(), nullptr) << replies[static_cast<size_t>(refused) + 2];
    EXPECT_TRUE(printed("Incorrect return object in zdnet_get_drawing_info"));
}

// The counts are fixed at 2 roles, 2 races, 1 gender and 1 alignment, so a fitting matrix has 2 *
// 2 * 1 * 1 = 4 entries and a fitting race list has 2. The extra 'more' member must not cause a
// refusal.
std::string roles_reply(const std::string &races, const std::string &matrix)
{
    return "{'get_roles': {'num_roles': 2, 'num_races': 2, 'num_genders': 1, 'num_aligns': 1, "
           "'rolenames_m': ['Knight', 'Monk'], 'rolenames_f': [null, 'Nun'], 'racenames': " +
           races + ", 'gendnames': ['male'], 'alignnames': ['lawful'], 'matrix': " + matrix +
           ", 'more': 1}}";
}

TEST_F(Replies, RoleTablesMustHoldWhatTheCountsSay)
{
    login_then([](test_server &s) {
        // Only the first reply fits the counts. The second has one race for a count of two, and
        // the third has three matrix entries where four are needed.
        for (const std::string &reply : {roles_reply("['human', 'elf']", "[1, 0, 257, 1]"),
                                         roles_reply("['human']", "[1, 0, 1, 1]"),
                                         roles_reply("['human', 'elf']", "[1, 0, 1]")}) {
            s.expect("get_roles");
            s.send(reply.c_str());
        }
    });
    const zd_roles_info *roles = zdnet_get_roles();
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(roles->num_roles, 2);
    EXPECT_STREQ(roles->rolenames_m[1], "Monk");
    // A null in the list becomes a null pointer, not an empty string, so users of the female names
    // must check for it.
    EXPECT_EQ(roles->rolenames_f[0], nullptr);
    EXPECT_STREQ(roles->rolenames_f[1], "Nun");
    EXPECT_STREQ(roles->racenames[1], "elf");
    // 257 is 256 + 1, so the entry keeps 1.
    EXPECT_EQ(roles->matrix[2], 1) << "the low byte";
    EXPECT_EQ(zdnet_get_roles(), nullptr) << "a race name short";
    EXPECT_EQ(zdnet_get_roles(), nullptr) << "a matrix too short for the counts";
    EXPECT_TRUE(printed("Incorrect return object in zdnet_get_roles"));
}

TEST_F(Replies, ScoresPromptsAndDescriptionsAreCopiedIntoTheirFields)
{
    const std::string long_death(300, 'd');
    const std::string score = "{'rank': 1, 'points': 900, 'maxlvl': 5, 'hp': 0, 'maxhp': 30, "
                              "'deaths': 1, 'ver_major': 4, 'ver_minor': 3, 'patchlevel': 0, "
                              "'deathdate': 20261227, 'birthdate': 20261226, 'moves': 1234, "
                              "'end_how': 0, 'plrole': 'Valkyrie', 'plrace': 'human', "
                              "'plgend': 'female', 'plalign': 'neutral', 'name': 'Zed', "
                              "'death': '" + long_death + "', 'entrytxt': 'text', 'highlight': 1}";
    login_then([&](test_server &s) {
        s.expect("get_topten");
        // The second score holds nothing but a rank. The checks expect 0 there, not 2, so not even
        // that one member is taken over.
        s.send(("{'get_topten': {'toplist': [" + score + ", {'rank': 2}], 'msg': 'Top'}}").c_str());
        s.expect("get_pl_prompt");
        s.send("{'get_pl_prompt': {'prompt': 'Pick a role for your character'}}");
        s.expect("describe_pos");
        s.send("{'describe_pos': {'bgdesc': 'floor', 'trapdesc': '', 'objdesc': 'a gem', "
               "'mondesc': 'a newt', 'invisdesc': '', 'effectdesc': '', 'objcount': 2, "
               "'feature_described': true, 'in': true}}");
        s.expect("describe_pos");
        s.send("{'describe_pos': {'bgdesc': 'floor'}}");
    });
    int count = 0;
    // Filled beforehand so that finding "Top" later proves the call wrote the message.
    char status[256] = "unset";
    const zd_topten_entry *scores = zdnet_get_topten(&count, status, "Zed", 10, 1, 0);
    ASSERT_NE(scores, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(scores[0].points, 900);
    EXPECT_STREQ(scores[0].plrole, "Valkyrie");
    EXPECT_EQ(std::string(scores[0].death), long_death.substr(0, 255));
    EXPECT_EQ(scores[0].highlight, 1);
    EXPECT_EQ(scores[1].rank, 0) << "an entry of the wrong shape stays cleared";
    EXPECT_EQ(scores[2].rank, 0) << "one cleared entry ends the list";
    EXPECT_STREQ(status, "Top");

    char prompt[10];
    // Success is reported by returning the caller's own buffer. A malformed reply gives null
    // instead, as the malformed cases below check.
    EXPECT_EQ(zdnet_build_plselection_prompt(prompt, sizeof prompt, 0, 0, 0, 0), prompt);
    EXPECT_STREQ(prompt, "Pick a ro") << "cut to the buffer less its terminator";

    zd_desc_buf desc;
    int in = 0;
    zdnet_describe_pos(1, 2, &desc, &in);
    EXPECT_STREQ(desc.bgdesc, "floor");
    EXPECT_STREQ(desc.mondesc, "a newt");
    EXPECT_EQ(desc.objcount, 2);
    EXPECT_EQ(desc.feature_described, 1);
    EXPECT_EQ(in, 1);
    // The buffer still holds the first description, so the checks show that the call clears it.
    // The 'floor' in the short reply is not used either.
    zdnet_describe_pos(1, 2, &desc, &in);
    EXPECT_STREQ(desc.bgdesc, "") << "a bad reply leaves the buffer describing nothing";
    EXPECT_EQ(desc.objcount, -1);
}

// A malformed reply to each call: the call's text and its failure value.
struct malformed_case {
    const char *name;
    const char *reply;
    std::function<bool()> failed; // makes the call; true when it gave its failure value
    // The single line the call must print, or null when it must print nothing.
    const char *text;
};

// Failure looks different from call to call: a null pointer, a zero, an error code or an empty
// list. Each case therefore carries its own test of the result.
TEST_F(Replies, MalformedRepliesGiveTheFailureValueAndTheCallsText)
{
    int count = 0;
    char buf[32];
    const std::vector<malformed_case> cases = {
        {"list_games", "{'games': 5}", [&] { return !zdnet_list_games(0, 0, &count) && !count; },
         "Incorrect return object in zdnet_list_games"},
        {"play_game", "{'return': 'x'}",
         [] { return zdnet_play_game(1, FM_PLAY) == ERR_NETWORK_ERROR; },
         "Incorrect return object in zdnet_play_game"},
        {"create_game", "{'result': 3}", [] { return zdnet_create_game(nullptr) == ZDCREATE_FAIL; },
         "Incorrect return object in zdnet_create_game"},
        {"get_commands", "{'cmdlist': [], 'x': 1}", [&] { return !zdnet_get_commands(&count); },
         "Incorrect return object in zdnet_get_commands"},
        {"get_obj_commands", "{}", [&] { return !zdnet_get_object_commands(&count, 'a'); },
         "Incorrect return object in zdnet_get_object_commands"},
        {"get_options", "{'options': {}}",
         [] {
             // This call fails with a list that is not null but has no named entry. The name is
             // read before the list is freed.
             zd_option_desc *list = zdnet_get_options();
             bool empty = list && !list[0].name;
             zdlib_free_optlist(list);
             return empty;
         },
         "Incorrect return object in zdnet_get_options"},
        {"get_roles", "{'num_roles': 1}", [] { return !zdnet_get_roles(); },
         "Incorrect return object in zdnet_get_roles"},
        {"get_pl_prompt", "{'prompt': 3}",
         [&] { return !zdnet_build_plselection_prompt(buf, 32, 0, 0, 0, 0); },
         "Incorrect return object in zdnet_build_plselection_prompt"},
        {"get_root_pl_prompt", "{'prompt': 'x', 'y': 1}",
         [&] { return !zdnet_root_plselection_prompt(buf, 32, 0, 0, 0, 0); },
         "Incorrect return object in zdnet_root_plselection_prompt"},
        {"get_topten", "{'toplist': []}",
         [&] { return !zdnet_get_topten(&count, buf, nullptr, 1, 1, 0) && !count; },
         "Incorrect return object in zdnet_get_topten"},
        {"set_password", "{'ok': 1}", [] { return zdnet_change_password("x") == 0; }, nullptr},
    };
    login_then([&](test_server &s) {
        for (const malformed_case &c : cases) {
            s.expect(c.name);
            s.send(("{'" + std::string(c.name) + "': " + c.reply + "}").c_str());
        }
    });
    for (const malformed_case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the comparison below sees only what this call printed.
        rec.raw_prints.clear();
        // Starts at a value other than 0, so the cases that test !count prove the call reset it.
        count = 7;
        EXPECT_TRUE(c.failed());
        if (c.text) {
            // Comparing the whole vector also catches a second message, which a search for the
            // text would miss.
            EXPECT_EQ(rec.raw_prints, std::vector<std::string>{c.text});
        } else {
            EXPECT_TRUE(rec.raw_prints.empty());
        }
    }
    EXPECT_TRUE(zdnet_connected()) << "bad replies leave the connection up";
}

TEST_F(Replies, AChangedPasswordIsUsedToReconnect)
{
    json_ref relogin;
    login_then([&](test_server &s) {
        s.expect("set_password");
        s.send("{'set_password': {'return': 1}}");
        // This request gets no reply; the script goes on to accept a new connection. The get_roles
        // after the login is the same call's request sent again, so the one zdnet_get_roles()
        // below accounts for both.
        s.expect("get_roles");
        s.accept();
        relogin = s.expect("auth");
        s.send("{'auth': {'return': 3}}");
        s.expect("get_roles");
        // An empty object is no valid role table, but the result of the call is ignored. Only the
        // login's arguments matter here.
        s.send("{'get_roles': {}}");
    });
    EXPECT_EQ(zdnet_change_password("a-much-longer-new-password"), 1);
    zdnet_get_roles();
    server.finish();
    EXPECT_TRUE(same_json(relogin.get(),
                          "{'username': 'user', 'password': 'a-much-longer-new-password'}"))
        << dump(relogin.get());
}

TEST_F(Options, OptionListsAreReadWithTheirValues)
{
    login_then([](test_server &s) {
        s.expect("get_options");
        // Of these six options, 'broken' has a max but no min and 'future' has type 9, so both are
        // dropped. 'rules' is empty but valid and stays.
        s.send("{'get_options': {'options': ["
               "{'name': 'pick', 'group': 'g', 'helptxt': 'h', 'type': 2, 'value': 2, "
               "'desc': [{'id': 1, 'txt': 'one'}, {'id': 2, 'txt': 'two'}], 'birth': 1}, "
               "{'name': 'broken', 'group': 'g', 'helptxt': 'h', 'type': 1, 'value': 2, "
               "'desc': {'max': 3}, 'birth': 0}, "
               "{'name': 'future', 'group': 'g', 'helptxt': 'h', 'type': 9, 'value': 0, "
               "'desc': 0, 'birth': 0}, "
               "{'name': 'rules', 'group': 'g', 'helptxt': 'h', 'type': 4, 'value': [], "
               "'desc': [], 'birth': 0}, "
               "{'name': 'more', 'group': 'g', 'helptxt': 'h', 'type': 4, "
               "'value': [{'pattern': '" + std::string(50, 'p') + "', 'oclass': 3, 'buc': 1, "
               "'action': 0}], 'desc': [{'id': 3, 'txt': 'rings'}], 'birth': 0}, "
               "{'name': 'name', 'group': 'g', 'helptxt': 'h', 'type': 3, 'value': 'Zed', "
               "'desc': 30, 'birth': 0}]}}");
        s.expect("get_options");
        s.send("{'get_options': {'options': []}}");
    });
    zd_option_desc *options = zdnet_get_options();
    ASSERT_NE(options, nullptr);
    std::vector<std::string> names;
    // The list carries no count; it ends at the entry whose name is null.
    for (const zd_option_desc *o = options; o->name; o++)
        names.emplace_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"pick", "rules", "more", "name"}))
        << "damaged and unreadable options are left out";
    // Indexes refer to the options that were kept, so 'rules' is options[1] although it came
    // fourth in the reply.
    EXPECT_EQ(options[0].value.e, 2);
    ASSERT_EQ(options[0].e.numchoices, 2);
    EXPECT_STREQ(options[0].e.choices[1].caption, "two");
    EXPECT_EQ(options[1].value.ar, nullptr) << "an empty rule set is none";
    ASSERT_NE(options[2].value.ar, nullptr);
    // The pattern was sent with 50 characters, of which 39 are kept.
    EXPECT_EQ(strlen(options[2].value.ar->rules[0].pattern), 39u);
    EXPECT_EQ(options[2].value.ar->rules[0].buc, B_BLESSED);
    EXPECT_STREQ(options[3].value.s, "Zed");
    EXPECT_EQ(options[3].s.maxlen, 30);
    zdlib_free_optlist(options);
    // One message for each of the two dropped options, and none for the empty rule set.
    EXPECT_EQ(std::count(rec.raw_prints.begin(), rec.raw_prints.end(),
                         "Broken option description."),
              2);

    // An empty list is still allocated and has to be freed. It looks the same to the caller as the
    // result of a malformed reply.
    options = zdnet_get_options();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options[0].name, nullptr);
    zdlib_free_optlist(options);
}

// zdnet_set_option() first asks for the server's options and sends set_option only when the name
// is among them. Three calls therefore need three get_options replies but only two set_option
// replies.
TEST_F(Options, SetOptionSendsOnlyWhatTheServerKnows)
{
    // The server describes autodig as a number here, which is why the tests pass .i and expect a
    // bare 4 to be sent.
    const char *server_options =
        "{'get_options': {'options': [{'name': 'autodig', 'group': 'g', 'helptxt': 'h', "
        "'type': 1, 'value': 0, 'desc': {'max': 9, 'min': 0}, 'birth': 0}]}}";
    json_ref sent;
    login_then([&](test_server &s) {
        s.expect("get_options");
        s.send(server_options);
        s.expect("get_options");
        s.send(server_options);
        sent = s.expect("set_option");
        s.send("{'set_option': {'return': 1, 'option': {}}}");
        s.expect("get_options");
        s.send(server_options);
        s.expect("set_option");
        // This reply has a return value but no 'option' member, and the call it answers must give
        // 0.
        s.send("{'set_option': {'return': 0}}");
    });
    // The local call is made first to learn what the library itself answers for this name. The
    // network call must then give the same result, whatever it is.
    const zd_bool local = zd_set_option("unknown_to_the_server", zd_optvalue{.i = 4});
    EXPECT_EQ(zdnet_set_option("unknown_to_the_server", zd_optvalue{.i = 4}), local);
    EXPECT_EQ(zdnet_set_option("autodig", zd_optvalue{.i = 4}), 1);
    EXPECT_EQ(zdnet_set_option("autodig", zd_optvalue{.i = 4}), 0);
    EXPECT_TRUE(printed("Bad response in zdnet_set_option"));
    server.finish();
    EXPECT_TRUE(same_json(sent.get(), "{'name': 'autodig', 'value': 4}")) << dump(sent.get());
    // The two get_options in a row are the proof that the unknown name was never sent: its call
    // ended after the first list, and the second belongs to autodig.
    const std::vector<std::string> names = {"auth", "get_options", "get_options", "set_option",
                                            "get_options", "set_option"};
    EXPECT_EQ(server.received_names(), names);
}

} // namespace

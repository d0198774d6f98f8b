// The server's commands while a request waits: the client's callbacks they call, the answers
// they send back, the kept map and status, display lists, and the error command.
#include "net_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ServerCommand = NetTest;
using DisplayList = NetTest;
using KeptScreen = NetTest;
using ServerError = NetTest;
using Nesting = NetTest;

// The reply named after the request ends the exchange, and its "return" of 1 is what
// zdnet_play_game gives back in the tests that send it.
const char *play_reply = "{'play_game': {'return': 1}}";

// One row is one round trip inside a waiting request: the command goes to the client, the matching
// callback is recorded as call, and what the callback gave comes back as answer. The texts in call
// follow the recorder's own format, where an empty title reads "(none)".
struct prompt_case {
    const char *command; // the server's message
    const char *call;    // what the client was asked
    const char *answer;  // the answer's value, sent under the command's name
};

// clang-format off
const prompt_case prompt_cases[] = {
    {"{'request_command': {'debug': false, 'completed': true, 'interrupted': true, 'x': 1}}",
     "request_command 011", "{'command': 'fire', 'arg': {'d': 4, 'invlet': 98, 'limit': 3}}"},
    {"{'display_menu': {'items': [{'caption': 'one', 'id': 1, 'role': 1, 'accel': 97, "
     "'group_accel': 0, 'selected': 0, 'level': 0}], 'how': 3, 'title': '', 'plhint': 2}}",
     "display_menu (none) 3 2 [1:one]", "{'results': [1, 7], 'howclosed': 0}"},
    {"{'display_objects': {'items': [['a dagger', 5, 1, 1, 30, 6, 10, 2, 97, 0, 1]], 'how': 1, "
     "'title': 'Pick', 'plhint': 0}}",
     "display_objects Pick 1 0 [5:a dagger]", "{'pick_list': [{'id': 5, 'count': 1}, "
     "{'id': 7, 'count': 2}], 'howclosed': 0}"},
    {"{'query_key': {'query': 'What?', 'flags': 3, 'allow_count': true}}",
     "query_key What? 3 1", "{'return': 120, 'count': 12}"},
    {"{'getpos': {'goal': 'a spot', 'force': 1, 'x': 10, 'y': 5}}",
     "getpos 10 5 1 a spot", "{'return': 3, 'x': 11, 'y': 6}"},
    {"{'getdir': {'query': 'Where?', 'restricted': 0}}", "getdir Where? 0", "{'return': 9}"},
    {"{'yn': {'query': 'Really?', 'set': 'ynq', 'def': 110}}", "yn Really? ynq n",
     "{'return': 113}"},
    {"{'getline': {'query': 'Name?'}}", "getlin Name?", "{'line': 'Zed'}"},
};
// clang-format on

TEST_F(ServerCommand, PromptsAreAnsweredUnderTheirOwnNames)
{
    // Every argument is filled in, but argtype names only the direction, the object letter and the
    // limit. The expected answer therefore holds d 4, invlet 98 (the letter b) and limit 3; pos,
    // str and spelllet must stay out of it.
    rec.command = {.cmd = "fire",
                   .arg = {.argtype = ARG_DIR | ARG_OBJ | ARG_LIMIT, .dir = DIR_E,
                           .pos = {.x = 9, .y = 9}, .invlet = 'b', .str = "unsent",
                           .spelllet = 'z', .limit = 3}};
    rec.menu_results = {1, 7};
    rec.object_results = {{5, 1}, {7, 2}};
    // Both result lists above hold two entries, which matches this count. A count of 0 or more
    // goes with 'howclosed' 0 in the answers; the next test covers a negative one.
    rec.menu_result_count = 2;
    rec.key = {.key = 'x', .count = 12};
    // The answers carry these values as plain numbers: ZDCR_MOREINFO arrives as 'return' 3,
    // DIR_DOWN as 9, and the characters x and q as 120 and 113.
    rec.pos = {.howclosed = ZDCR_MOREINFO, .x = 11, .y = 6};
    rec.dir = DIR_DOWN;
    rec.yn = 'q';
    rec.line = "Zed";
    // The answers are only collected during the conversation and are compared after
    // server.finish(), when the whole exchange is over.
    std::vector<json_ref> answers;
    login_then([&](test_server &s) {
        s.expect("play_game");
        // All eight prompts are served within a single play_game request. Each answer becomes the
        // message the exchange sends next, while the name it waits for stays play_game, so only
        // play_reply at the end completes the call.
        for (const prompt_case &c : prompt_cases) {
            s.send(c.command);
            std::string name;
            answers.push_back(s.receive(name));
            EXPECT_EQ(name, json_object_iter_key(json_object_iter(js(c.command).get())));
        }
        s.send(play_reply);
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), 1);
    server.finish();
    // The size is asserted before the loop because the loop uses the same index for the answers
    // and for the table.
    ASSERT_EQ(answers.size(), std::size(prompt_cases));
    for (size_t i = 0; i < answers.size(); i++) {
        SCOPED_TRACE(prompt_cases[i].command);
        EXPECT_TRUE(called(prompt_cases[i].call));
        EXPECT_TRUE(same_json(answers[i].get(), prompt_cases[i].answer)) << dump(answers[i].get());
    }
    // Error texts would show up as raw prints, so an empty list means that no command was reported
    // as malformed.
    EXPECT_TRUE(rec.raw_prints.empty());
}

TEST_F(ServerCommand, AMenuClosedWithoutAChoiceSaysSo)
{
    // A negative count stands for a menu that was dismissed. It must reach the server as an empty
    // result list with 'howclosed' 1, not as a missing answer, which would end the connection.
    rec.menu_result_count = -1;
    json_ref answer;
    login_then([&](test_server &s) {
        // The waiting request is get_commands here, which shows that prompts are served during
        // other requests than play_game too.
        s.expect("get_commands");
        s.send("{'display_menu': {'items': [], 'how': 1, 'title': 'T', 'plhint': 0}}");
        answer = s.expect("display_menu");
        s.send("{'get_commands': {'cmdlist': []}}");
    });
    // The count starts at -1, so the 0 checked below was written from the reply. An empty command
    // list is still a success and gives a non-null result.
    int count = -1;
    EXPECT_NE(zdnet_get_commands(&count), nullptr);
    EXPECT_EQ(count, 0);
    server.finish();
    EXPECT_TRUE(same_json(answer.get(), "{'results': [], 'howclosed': 1}")) << dump(answer.get());
}

TEST_F(ServerCommand, APromptWithoutAnswerOrAnUnknownCommandEndsTheConnection)
{
    // Three ways to end up without an answer: the client gives none to getline, the command name
    // is unknown, and getdir has a number where its query text belongs. In each case handle_netcmd
    // returns nothing for a command that needs an answer, and as no server_error allowed a retry,
    // the exchange gives up.
    rec.answer_prompts = false;
    for (const char *command : {"{'getline': {'query': 'Name?'}}", "{'bogus': {}}",
                                "{'getdir': {'query': 5, 'restricted': 0}}"}) {
        SCOPED_TRACE(command);
        login_then([&](test_server &s) {
            s.expect("play_game");
            s.send(command);
            // The server must see the client hang up; a new login attempt here would mean that the
            // unanswered command had been retried.
            s.client_closes(5000);
        });
        EXPECT_EQ(zdnet_play_game(3, FM_PLAY), ERR_NETWORK_ERROR);
        EXPECT_FALSE(zdnet_connected());
        server.finish();
        // The failed call leaves the connection marked broken, so the login is ended before the
        // next round makes a new one.
        zdnet_disconnect();
    }
    EXPECT_TRUE(printed("Unknown command 'bogus' received from server (expecting 'play_game')"));
    EXPECT_TRUE(printed("Incorrect parameter type in cmd_getdir"));
}

// Neither command has an answer, yet that is no failure: the exchange reads on in the same
// request. If the client sent something back or gave up instead, the play reply that follows would
// not be taken as the result.
TEST_F(ServerCommand, CommandsThatOnlyShowNeedNoAnswer)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send("{'print_message': {'channel': 4, 'msg': 'hello'}}");
        s.send("{'level_changed': 2}");
        s.send(play_reply);
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), 1);
    EXPECT_TRUE(called("print_message 4 hello"));
    EXPECT_TRUE(called("level_changed 2"));
}

// Each entry sent alone in a display list, with what the client then saw.
struct display_case {
    const char *entry;
    const char *seen; // a call, or a message through raw_print
};

// clang-format off
const display_case display_cases[] = {
    {"{'raw_print': 'plain text'}", "raw_print plain text"},
    {"{'pause': 1}", "pause 1"},
    {"{'display_buffer': {'buf': 'long text', 'trymove': 257}}", "display_buffer long text 1"},
    {"{'delay_output': null}", "delay"},
    {"{'list_items': {'items': [['a ring', 2, 1, 1, 3, 9, 3, 4, 99, 0, 0]], 'icount': 1, "
     "'invent': 1}}", "list_items 1 [a ring w3]"},
    {"{'outrip': {'items': [], 'icount': 0, 'tombstone': 1, 'gold': 12, 'year': 2026, 'how': 0, "
     "'name': 'Zed', 'killbuf': 'a newt'}}", "outrip 0 1 Zed 12 a newt 0 2026"},
    {"{'display_menu': {'items': [], 'how': 0, 'title': 'Info', 'plhint': 4}}",
     "display_menu Info 0 4"},
    {"{}", "raw_print Odd: Empty display list entry."},
    {"{'nonsense': 1}", "raw_print Unknown display list entry type."},
    {"{'getline': {'query': 'Name?'}}",
     "raw_print cmd_getline called when a return value was not expected."},
    {"{'yn': {'query': 'Q', 'set': 'yn', 'def': 110}}",
     "raw_print cmd_yn_function called when a return value was not expected."},
    {"{'getdir': {'query': 'Q', 'restricted': 0}}",
     "raw_print cmd_getdir called when a return value was not expected."},
    {"{'getpos': {'goal': 'Q', 'force': 0, 'x': 1, 'y': 1}}",
     "raw_print cmd_getpos called when a return value was not expected."},
    {"{'query_key': {'query': 'Q', 'flags': 0, 'allow_count': false}}",
     "raw_print cmd_query_key called when a return value was not expected."},
    {"{'raw_print': 5}", "raw_print Incorrect parameter type in cmd_raw_print"},
    {"{'pause': 'x'}", "raw_print Incorrect parameter type in cmd_pause"},
    {"{'display_buffer': {'buf': 'x'}}", "raw_print Incorrect parameters in cmd_display_buffer"},
    {"{'print_message': {'channel': 1, 'msg': 'x', 'more': 1}}",
     "raw_print Incorrect parameters in cmd_print_message"},
    {"{'level_changed': []}", "raw_print Incorrect parameter type in cmd_level_changed"},
    {"{'outrip': {'items': []}}", "raw_print Incorrect parameter type in cmd_outrip"},
    {"{'outrip': {'items': [], 'icount': 1, 'tombstone': 1, 'gold': 12, 'year': 2026, "
     "'how': 0, 'name': 'Zed', 'killbuf': 'a newt'}}", "raw_print Damaged items array in cmd_outrip"},
    {"{'display_menu': {'items': 3, 'how': 0, 'title': '', 'plhint': 0}}",
     "raw_print Damaged items array in cmd_display_menu"},
    {"{'display_menu': {'how': 0}}", "raw_print Incorrect parameter type in cmd_display_menu"},
    {"{'list_items': {'items': [], 'icount': 2, 'invent': 0}}",
     "raw_print Damaged items array in cmd_list_items"},
    {"{'list_items': {'items': []}}", "raw_print Incorrect parameter type in cmd_list_items"},
    {"{'list_items': {'items': [['short', 1]], 'icount': 1, 'invent': 0}}",
     "raw_print Bad objitem JSON object encountered"},
    {"{'display_menu': {'items': [{'caption': 'x', 'id': 1}], 'how': 0, 'title': '', "
     "'plhint': 0}}", "raw_print Bad menuitem object encountered"},
    {"{'display_objects': {'items': [], 'how': 0}}",
     "raw_print Incorrect parameter type in cmd_display_objects"},
};
// clang-format on

TEST_F(DisplayList, EachEntryRunsItsCommandOrIsReported)
{
    // The list starts as the opening bracket alone, so a size above 1 means that an entry is
    // already there and a comma is needed.
    std::string list = "[";
    for (const display_case &c : display_cases)
        list += std::string(list.size() > 1 ? "," : "") + c.entry;
    list += "]";
    // The display list travels in the same message as the reply. The exchange runs the "display"
    // member before it looks at the reply, so every callback is recorded by the time the call
    // returns, and broken entries must not keep the result 1 from coming through.
    const std::string message = "{'display': " + list + ", 'play_game': {'return': 1}}";
    login_then([&](test_server &s) {
        s.expect("play_game");
        s.send(message.c_str());
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), 1);
    for (const display_case &c : display_cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_TRUE(called(c.seen));
    }
    // rfind with position 0 matches only at the start of the text, so this finds a recorded getlin
    // call but not the raw_print line that merely mentions cmd_getline.
    for (const std::string &call : rec.calls)
        EXPECT_NE(call.rfind("getlin", 0), 0u) << "a prompt in a display list asks nothing";
}

TEST_F(DisplayList, OnlyTheFirstCommandOfAnEntryRuns)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send("{'display': [{'print_message': {'channel': 2, 'msg': 'first'}, "
               "'raw_print': 'second'}], 'play_game': {'return': 1}}");
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), 1);
    // The whole call list is compared, not searched: the warning must come before the command, and
    // the text 'second' must not appear at all.
    const std::vector<std::string> expected = {
        "raw_print Unsupported: more than one command in a single display list entry.",
        "print_message 2 first"};
    EXPECT_EQ(rec.calls, expected);
}

// A list of count items, each given by make_item(i).
std::string list_of(const std::function<std::string(int)> &make_item, int count)
{
    // Builds JSON array text with commas only between items: a count of 3 with all_kept gives
    // [1,1,1], and a count of 0 gives [].
    std::string text = "[";
    for (int i = 0; i < count; i++) {
        if (i)
            text += ',';
        text += make_item(i);
    }
    return text + "]";
}

// A change sent for the map: 79 columns, each given by make_column(x).
std::string map_change(const std::function<std::string(int)> &make_column, int columns = 79)
{
    // The column count is a parameter only so that a test can send a map of the wrong width, such
    // as 78.
    return list_of(make_column, columns);
}

std::string screen_command(const std::string &dbuf)
{
    // The position is fixed at 4 and 5, which the recorder later shows as "update_screen 4 5".
    return "{'update_screen': {'ux': 4, 'uy': 5, 'dbuf': " + dbuf + "}}";
}

// The ten values fill one map cell in a fixed order: the checks below find the first in effect,
// the second in bg, the eighth in branding and the last in visible. The ninth, 257, does not fit
// in a byte and must be stored as 257 - 256 = 1 in invis.
const std::string cell = "[1, 2, 3, 4, 5, 6, 7, 8, 257, 1]";

// A column of 21 rows, each given by make_row(y).
std::string column(const std::function<std::string(int)> &make_row, int rows = 21)
{
    return list_of(make_row, rows);
}

// In a map change 1 leaves a column or a cell as it is, 0 clears it, and an array gives new
// content. This function serves for both levels, as a column maker and as a row maker.
std::string all_kept(int) { return "1"; }

// Columns 0 and 3 with one written cell at row 5 and row 6 cleared.
std::string column_with_cell(int x)
{
    // Other columns are sent as a bare 1, which keeps the whole column without listing its rows.
    if (x != 0 && x != 3)
        return "1";
    return column([](int y) { return y == 5 ? cell : y == 6 ? std::string("0") : "1"; });
}

TEST_F(KeptScreen, ChangesApplyToTheKeptMap)
{
    // Six updates, each wrong in a different place, from a single row up to the parameters
    // themselves. Each must be reported and not shown. Six error texts are looked for once all of
    // them have been sent.
    const std::vector<std::string> failing = {
        // A short column fails the update, but column 0, cleared before it, stays cleared.
        screen_command(map_change([](int x) {
            return x == 0 ? std::string("0") : x == 3 ? column(all_kept, 20) : "1";
        })),
        screen_command(map_change([](int x) { return std::string(x == 7 ? "2" : "1"); })),
        screen_command(map_change([](int x) {
            // Only row 0 holds 2, which is neither 0, 1 nor an array, so the fault lies in a
            // single element while the column has its full 21 rows.
            return x == 9 ? column([](int y) { return std::string(y ? "1" : "2"); }) : "1";
        })),
        screen_command(map_change(all_kept, 78)),
        screen_command("'x'"),
        "{'update_screen': {'ux': 4, 'dbuf': 0}}",
    };
    // The order matters, because each update works on the map left by the ones before it. There
    // are ten in all: clear, write, keep, the six failing ones and the one with a misshapen cell.
    // The test makes one zdnet_play_game call for each.
    std::vector<std::string> commands = {
        screen_command("0"),
        screen_command(map_change(column_with_cell)),
        screen_command(map_change(all_kept)),
    };
    commands.insert(commands.end(), failing.begin(), failing.end());
    // A cell of the wrong shape is reported and left alone; the update is still shown.
    commands.push_back(screen_command(map_change([](int x) {
        // Column 3, row 5 gets two values instead of ten. That cell was written by the second
        // update, so a cell left alone can be told from a cleared one.
        return x == 3 ? column([](int y) { return std::string(y == 5 ? "[1, 1]" : "1"); }) : "1";
    })));
    login_then([&](test_server &s) {
        for (const std::string &command : commands) {
            s.expect("play_game");
            // Each update shares a message with the play reply, so its effect is complete when the
            // matching zdnet_play_game call returns.
            s.send(("{'display': [" + command + "], 'play_game': {'return': 1}}").c_str());
        }
    });
    zdnet_play_game(3, FM_PLAY);
    EXPECT_EQ(rec.screen_updates, 1) << "cleared and shown";
    EXPECT_EQ(rec.last_screen[0][0].bg, 0);

    zdnet_play_game(3, FM_PLAY);
    EXPECT_EQ(rec.screen_updates, 2);
    // The kept screen is indexed by row and then column, while a change is sent by column and then
    // row: [5][3] is the cell at x 3, y 5.
    const zd_dbuf_entry &written = rec.last_screen[5][3];
    EXPECT_EQ(written.effect, 1);
    EXPECT_EQ(written.bg, 2);
    EXPECT_EQ(written.branding, 8);
    EXPECT_EQ(written.invis, 1) << "stored by its low byte";
    EXPECT_EQ(written.visible, 1);
    // Column 0 gets the same cell as column 3. Its 2 here is the starting point for the last check
    // of this test, where the failed update has turned it into 0.
    EXPECT_EQ(rec.last_screen[5][0].bg, 2);
    EXPECT_TRUE(called("update_screen 4 5"));

    zdnet_play_game(3, FM_PLAY);
    EXPECT_EQ(rec.screen_updates, 3) << "nothing changed, shown again";
    EXPECT_EQ(rec.last_screen[5][3].bg, 2);

    for (size_t i = 0; i < failing.size(); i++)
        zdnet_play_game(3, FM_PLAY);
    EXPECT_EQ(rec.screen_updates, 3) << "no failed update is shown";
    for (const char *text :
         {"Wrong column data type in cmd_update_screen", "Strange column value in cmd_update_screen",
          "Strange element value in cmd_update_screen",
          "Wrong number of columns in cmd_update_screen", "Incorrect parameter in cmd_update_screen",
          "Incorrect parameters in cmd_update_screen"})
        EXPECT_TRUE(printed(text)) << text;

    zdnet_play_game(3, FM_PLAY);
    EXPECT_EQ(rec.screen_updates, 4);
    EXPECT_TRUE(printed("Strange element data in cmd_update_screen"));
    // Still the value from the second update: neither the failing updates nor the misshapen cell
    // touched it.
    EXPECT_EQ(rec.last_screen[5][3].bg, 2);
    EXPECT_EQ(rec.last_screen[5][0].bg, 0) << "the failed update's first column was applied";
}

TEST_F(KeptScreen, StatusChangesMergeIntoTheKeptRecord)
{
    // Thirty items are more than the 24 the record keeps, and each text is longer than one entry
    // holds. Both limits are checked below: the last kept item is number 23, cut after 11
    // characters to "item23-long".
    std::string thirty_items = "[";
    for (int i = 0; i < 30; i++)
        thirty_items += (i ? ",'" : "'") + std::string("item") + std::to_string(i) + "-long-text'";
    thirty_items += "]";
    login_then([&](test_server &s) {
        s.expect("play_game");
        // Two updates arrive in one list. The second names only hp and a plname of the wrong kind,
        // so hp goes from 12 to 7 while hpmax stays 20 and the name stays Zed.
        s.send(("{'display': [{'update_status': {'plname': 'Zed', 'hp': 12, 'hpmax': 20, "
                "'coinsym': 292, 'speed': 99, 'nr_items': 3, 'statusitems': " + thirty_items +
                "}}, {'update_status': {'hp': 7, 'plname': 5}}], 'play_game': {'return': 1}}")
                   .c_str());
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), 1);
    const zd_player_info &p = rec.last_status;
    EXPECT_STREQ(p.plname, "Zed") << "a member of the wrong kind changes nothing";
    EXPECT_EQ(p.hp, 7);
    EXPECT_EQ(p.hpmax, 20);
    // The sent 292 is reduced to its low byte: 292 - 256 = 36, the dollar sign.
    EXPECT_EQ(p.coinsym, '$');
    EXPECT_EQ(p.speed, 99) << "the status lines show it";
    // The message claims 3 items but carries 30, so 24 can only come from counting the array up to
    // the record's limit.
    EXPECT_EQ(p.nr_items, 24) << "counted from the items, not read";
    EXPECT_STREQ(p.statusitems[23], "item23-long");
}

TEST_F(ServerError, ARetryableErrorReconnectsAndResendsQuietly)
{
    login_then([](test_server &s) {
        s.expect("get_commands");
        s.send("{'server_error': {'error': false, 'message': 'try again'}}");
        // Once by the error command, once more by the retry that follows it.
        for (int i = 0; i < 2; i++) {
            s.accept();
            s.login();
        }
        // No command answer replaced the message being sent, so after the second login the client
        // sends its original request again under the same name.
        s.expect("get_commands");
        s.send("{'get_commands': {'cmdlist': [{'name': 'wait', 'desc': 'rest', 'def': 115, "
               "'alt': 0, 'flags': 8192}]}}");
    });
    int count = 0;
    const zd_cmd_desc *cmds = zdnet_get_commands(&count);
    ASSERT_NE(cmds, nullptr);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(cmds[0].name, "wait");
    // With 'error' false the server's text 'try again' is not shown, and the reconnections print
    // nothing either.
    EXPECT_TRUE(rec.raw_prints.empty());
}

TEST_F(ServerError, AFatalErrorIsShownAndEndsTheConnection)
{
    login_then([](test_server &s) {
        s.expect("get_commands");
        s.send("{'server_error': {'error': true, 'message': 'the game is gone'}}");
        // The error command reconnects here too, but only once: with 'error' true the exchange may
        // not retry, so there is no second login and the client closes the new connection.
        s.accept();
        s.login();
        s.client_closes(5000);
    });
    int count = 0;
    EXPECT_EQ(zdnet_get_commands(&count), nullptr);
    EXPECT_TRUE(printed("Server reports error: the game is gone"));
    EXPECT_FALSE(zdnet_connected());
}

TEST_F(ServerError, AFailedReconnectionEndsTheLogin)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send("{'server_error': {'error': false, 'message': 'moved'}}");
        s.accept();
        // The saved login is refused on the new connection, so the attempt fails and the
        // connection counts as broken; the waiting play_game then fails instead of being sent
        // again.
        s.login(AUTH_FAILED_BAD_PASSWORD);
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), ERR_NETWORK_ERROR);
    EXPECT_TRUE(printed("Connection to server could not be re-established."));
    EXPECT_FALSE(zdnet_active()) << "the connection was ended";
    // The client tries the server's game again; its id is no descriptor of a local game log.
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), ERR_NETWORK_ERROR);
    // Once the client has disconnected, play is local again.
    zdnet_disconnect();
    // The result tells the two paths apart: ERR_BAD_ARGS is the local engine's answer to -1, while
    // the calls above, still bound to the server, gave ERR_NETWORK_ERROR.
    EXPECT_EQ(zdnet_play_game(-1, FM_PLAY), ERR_BAD_ARGS);
}

TEST_F(Nesting, AFailureInANestedCallReturnsFromTheOutermost)
{
    // Set only after the nested call, so it stays false when connection_lost unwinds through the
    // callback. If the nested call returned an ordinary failure instead, the callback would go on
    // and the flag would be true.
    bool nested_returned = false;
    rec.inside_callback = [&] {
        int count = 0;
        zdnet_get_commands(&count);
        nested_returned = true;
    };
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send("{'request_command': {'debug': false, 'completed': true, 'interrupted': false}}");
        // This request comes from inside the request_command callback, while play_game still
        // waits. Its failed new login must therefore end both calls, and only the outer one
        // returns, with its own failure value.
        s.expect("get_commands");
        s.accept();
        s.login(AUTH_FAILED_BAD_PASSWORD);
    });
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), ERR_NETWORK_ERROR);
    EXPECT_FALSE(nested_returned);
    server.finish();
    zdnet_disconnect();

    // After a new login the next call has its own checkpoint again.
    login_then([](test_server &s) {
        // This request is the outermost call, so its failure must be caught there and come back as
        // null. A leftover of the earlier failure would show here as an exception that leaves the
        // call or as a wrong result.
        s.expect("get_roles");
        s.drop();
        s.accept();
        s.login(AUTH_FAILED_BAD_PASSWORD);
    });
    EXPECT_EQ(zdnet_get_roles(), nullptr);
    EXPECT_FALSE(zdnet_connected());
}

TEST_F(Nesting, APlayReplyBeforeTheExitReplyEndsThePlayRequest)
{
    // Stays false because the play reply reaches the nested exit_game exchange. That exchange did
    // not set the checkpoint, so it throws play_game_over, which leaves the callback and is caught
    // by the waiting play_game exchange; that one returns the stored reply.
    bool exit_returned = false;
    rec.inside_callback = [&] {
        zdnet_exit_game(EXIT_SAVE);
        exit_returned = true;
    };
    rec.command.cmd = "save";
    json_ref exit_request;
    login_then([&](test_server &s) {
        s.expect("play_game");
        s.send("{'request_command': {'debug': false, 'completed': true, 'interrupted': false}}");
        exit_request = s.expect("exit_game");
        s.send("{'play_game': {'return': 0}}");
        // The next message must be a new request. The "save" command set above is never sent as
        // the answer to request_command, because the callback was left before it could return one.
        s.expect("get_commands");
        s.send("{'get_commands': {'cmdlist': []}}");
    });
    // The 'return' of 0 in the reply that arrived during exit_game becomes the result of the outer
    // call.
    EXPECT_EQ(zdnet_play_game(3, FM_PLAY), GAME_DETACHED);
    EXPECT_FALSE(exit_returned);
    // An ordinary request must work afterwards on the same connection, without a new login.
    int count = -1;
    EXPECT_NE(zdnet_get_commands(&count), nullptr) << "the depth is back to nothing";
    server.finish();
    EXPECT_TRUE(same_json(exit_request.get(), "{'exit_type': 0}")) << dump(exit_request.get());
    EXPECT_TRUE(zdnet_exit_game(EXIT_SAVE)) << "no game in progress: true, nothing sent";
}

} // namespace

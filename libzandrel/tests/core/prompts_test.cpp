// The prompts through the scripted client: answers recorded in the game log and replayed
// from it without the client, the ask-again markers, a watcher's answers, and the answers
// from outside that must be checked before the engine acts on them.

#include <gmock/gmock.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>

#include "checkpoint.h"
#include "core_fixture.h"
#include "menulist.h"
#include "messages.h"
#include "prompts.h"
#include "log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test gets a new log that holds just its header, kept in header_ so that its length marks
// where answers begin. answer_lines cuts the header off to show what was recorded, and rewind_log
// points the reader at the same place so that those records are read back.
class Prompts : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        log_init(file.fd());
        log_newgame(0);
        header_ = file.contents();
    }
    void TearDown() override
    {
        log_uninit();
        core_fixture::TearDown();
    }

    // The lines written after the log's header, less the time line after each answer.
    std::vector<std::string> answer_lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(file.contents().substr(header_.size()));
        // Blank lines are kept, so a stray one shows up as a mismatch in the tests.
        for (std::string line; std::getline(in, line);)
            if (line.empty() || line[0] != '+')
                lines.push_back(line);
        return lines;
    }
    void append_to_log(const std::string &line) const
    {
        ASSERT_EQ(pwrite(file.fd(), line.data(), line.size(), lseek(file.fd(), 0, SEEK_END)),
                  static_cast<ssize_t>(line.size()));
    }
    // Reads the log again from its first answer, as replaying the turn that holds them does.
    void rewind_log(zd_followmode mode)
    {
        program_state.followmode = mode;
        program_state.end_of_gamestate_location = static_cast<int32_t>(header_.size());
        program_state.input_was_just_replayed = false;
    }

    game_file file{client};

private:
    std::string header_;
};

// Identifiers 1 and 26 cannot be mistaken for positions in the list: picking "last" must give 26,
// not 1 or 2. The tests build a new menu for each display call instead of showing one twice.
zd_menulist two_item_menu()
{
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_item(&menu, 1, "first", 'a', 0);
    add_menu_item(&menu, 26, "last", 'z', 0);
    return menu;
}

zd_objlist two_object_list()
{
    zd_objlist list;
    init_objmenulist(&list);
    for (int id : {1, 2}) {
        // Room has to be made before items[icount] is written; clearing the entry then leaves the
        // fields not set here at zero.
        expand_objmenulist(&list);
        zd_objitem &item = list.items[list.icount++];
        item = zd_objitem{};
        std::snprintf(item.caption, sizeof item.caption, "object %d", id);
        item.id = id;
        item.role = MI_NORMAL;
        // A stack of 3 and a single object let the tests see a count being limited.
        item.count = id == 1 ? 3 : 1;
        item.accel = static_cast<char>('a' + id - 1);
    }
    return list;
}

// What every prompt answered in one pass; compared between playing and replaying.
struct prompt_answers {
    int dir_result;
    schar dx, dy, dz;
    zd_client_response pos_result;
    coord pos;
    char key;
    int count;
    char yes_no;
    std::string line;
    int menu_count;
    int menu_pick;
    int objects_count;
    zd_objresult object_pick;
};

// The scripted answers and the log records are consumed in the order of these calls, so moving one
// means changing the expected lines too. Both menus need a pick in the script, because the first
// entry of each result is read whatever the count.
prompt_answers ask_every_prompt()
{
    prompt_answers a{};
    a.dir_result = getdir(nullptr, &a.dx, &a.dy, &a.dz, false);
    a.pos = {3, 3};
    a.pos_result = getpos(&a.pos, false, "a spot", false);
    a.key = query_key("Which key?", NQKF_SYMBOL, &a.count);
    a.yes_no = yn_function("Really?", "yn", 'n');
    a.line = getlin("Say what?", false);
    zd_menulist menu = two_item_menu();
    const int *ids = nullptr;
    a.menu_count = display_menu(&menu, "Pick one", PICK_ONE, PLHINT_ANYWHERE, &ids);
    a.menu_pick = ids[0];
    zd_objlist objects = two_object_list();
    const zd_objresult *picks = nullptr;
    a.objects_count = display_objects(&objects, "Pick some", PICK_ANY, PLHINT_ANYWHERE, &picks);
    a.object_pick = picks[0];
    return a;
}

TEST_F(Prompts, AnswersAreRecordedAndReplayedWithoutTheClient)
{
    client.direction(DIR_E).position(5, 7).key('x', 4).yes_no('y').line("hello");
    client.menu({26}).objects({{1, 2}});
    prompt_answers live = ask_every_prompt();
    EXPECT_EQ(live.dir_result, 1);
    EXPECT_EQ(live.dx, 1);
    EXPECT_EQ(live.pos.x, 5);
    EXPECT_EQ(live.count, 4);
    EXPECT_EQ(live.line, "hello");
    EXPECT_EQ(live.menu_pick, 26);
    // K120 is the code of 'x', followed by its count. The L text is base64 of "hello" with its
    // closing NUL. Menu and object identifiers appear in hexadecimal, four higher than in the
    // list: 26 becomes 30, written 1e, and 1 becomes 5.
    EXPECT_THAT(answer_lines(),
                ElementsAre("D4", "P5,7.", "K120,4", "Yy", "LaGVsbG8A", "M1e", "O5,2"));
    std::vector<std::string> reminders = client.messages_on(msgc_reminder);
    EXPECT_THAT(reminders, ElementsAre("<In what direction?: east>", "<position: (5, 7)>",
                                       "<Which key?: 4 x>", "<Really? [yn]: y>",
                                       "<Say what?: hello>", "<Pick one: last>", "<Pick some: a>"));

    std::string log_before = file.contents();
    client.forget_calls();
    rewind_log(FM_REPLAY);
    prompt_answers replayed = ask_every_prompt();
    EXPECT_EQ(replayed.dir_result, 1);
    EXPECT_EQ(replayed.dx, live.dx);
    EXPECT_EQ(replayed.dy, live.dy);
    EXPECT_EQ(replayed.pos_result, live.pos_result);
    EXPECT_EQ(replayed.pos.x, 5);
    EXPECT_EQ(replayed.pos.y, 7);
    EXPECT_EQ(replayed.key, 'x');
    EXPECT_EQ(replayed.count, 4);
    EXPECT_EQ(replayed.yes_no, 'y');
    EXPECT_EQ(replayed.line, "hello");
    EXPECT_EQ(replayed.menu_pick, 26);
    EXPECT_EQ(replayed.object_pick.count, 2);
    EXPECT_EQ(client.messages_on(msgc_reminder), reminders);
    for (slot asked : {slot::getdir, slot::getpos, slot::query_key, slot::yn_function,
                       slot::getlin, slot::display_menu, slot::display_objects})
        EXPECT_THAT(client.calls_to(asked), IsEmpty());
    EXPECT_EQ(file.contents(), log_before);  // replaying writes nothing
}

TEST_F(Prompts, CancelsAreRecordedInTheirOwnForm)
{
    coord cc = {2, 2};
    EXPECT_EQ(getpos(&cc, false, "a spot", false), ZDCR_CLIENT_CANCEL);
    zd_menulist menu = two_item_menu();
    EXPECT_EQ(display_menu(&menu, nullptr, PICK_LETTER, PLHINT_ANYWHERE, nullptr), -1);
    zd_objlist objects = two_object_list();
    EXPECT_EQ(display_objects(&objects, nullptr, PICK_ANY, PLHINT_ANYWHERE, nullptr), -1);
    char key = query_key("Which key?", NQKF_SYMBOL, nullptr);
    EXPECT_EQ(key, 27);
    EXPECT_THAT(answer_lines(), ElementsAre("P!", "M!", "O!", "K27"));
    EXPECT_THAT(client.messages_on(msgc_reminder),
                ElementsAre("<position: (cancelled)>", "<Untitled menu: cancelled>",
                            "<List of objects: cancelled>", "<Which key?: \x1b>"));
}

// The script pairs a withdrawn answer with a real one for each prompt. For keys, yes/no and text
// the withdrawal is character 28, \x1c in the string. Two client calls but one log line per prompt
// show that the withdrawn answer is dropped before recording.
TEST_F(Prompts, WithdrawnPromptsAreAskedAgain)
{
    client.direction(DIR_SERVERCANCEL).direction(DIR_N);
    client.position(1, 1, ZDCR_SERVER_CANCEL).position(4, 4);
    client.key(28).key('k').yes_no(28).yes_no('n').line("\x1c").line("again");
    schar dx, dy, dz;
    EXPECT_EQ(getdir(nullptr, &dx, &dy, &dz, false), 1);
    coord cc = {0, 0};
    EXPECT_EQ(getpos(&cc, false, "a spot", false), ZDCR_ACCEPTED);
    EXPECT_EQ(query_key("Which key?", NQKF_SYMBOL, nullptr), 'k');
    EXPECT_EQ(yn_function("Really?", "yn", 'y'), 'n');
    EXPECT_STREQ(getlin("Say what?", false), "again");
    for (slot asked : {slot::getdir, slot::getpos, slot::query_key, slot::yn_function,
                       slot::getlin})
        EXPECT_EQ(client.calls_to(asked).size(), 2u);
    EXPECT_THAT(answer_lines(), ElementsAre("D2", "P4,4.", "K107", "Yn", "LYWdhaW4A"));
}

// Kept outside the stub's arguments because the slot is a plain function pointer and cannot carry
// a counter; the test resets it before use.
int menu_calls;
void withdrawn_then_answered_menu(zd_menulist *, const char *, int, int, void *arg,
                                  void (*callback)(const int *, int, void *))
{
    const int pick = 1;
    // A count of -2 withdraws the menu on the first call, and the second call reports one pick.
    // pick is a local, so the callback must take what it needs before this function returns.
    callback(&pick, ++menu_calls == 1 ? -2 : 1, arg);
}

TEST_F(Prompts, WithdrawnMenuIsAskedAgain)
{
    menu_calls = 0;
    windowprocs.win_display_menu = withdrawn_then_answered_menu;
    zd_menulist menu = two_item_menu();
    const int *ids;
    EXPECT_EQ(display_menu(&menu, "Pick", PICK_ONE, PLHINT_ANYWHERE, &ids), 1);
    EXPECT_EQ(menu_calls, 2);
    EXPECT_EQ(ids[0], 1);
}

// A watcher's client answers east; meanwhile the player's answer (south) reaches the log.
int watched_log_fd;
zd_direction watcher_getdir(const char *, zd_bool)
{
    // The player's answer and the time line that follows every answer.
    const char player_answer[] = "D6\n+0\n";
    // Six bytes leave out the array's terminating NUL, which does not belong in the log.
    EXPECT_EQ(pwrite(watched_log_fd, player_answer, 6, lseek(watched_log_fd, 0, SEEK_END)), 6);
    return DIR_E;
}

TEST_F(Prompts, WatcherAnswersAreDiscarded)
{
    // When watching, the log decides: the stub's own return value is thrown away and the record it
    // appended is read instead, so the step is 0,1 for south and not 1,0 for east.
    program_state.followmode = FM_WATCH;
    watched_log_fd = file.fd();
    windowprocs.win_getdir = watcher_getdir;
    schar dx, dy, dz;
    EXPECT_EQ(getdir(nullptr, &dx, &dy, &dz, false), 1);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 1);
    EXPECT_THAT(answer_lines(), ElementsAre("D6"));  // the watcher records nothing
}

TEST_F(Prompts, ClientAnswersOutsideTheirRangeAreNotTaken)
{
    // Off the map, then forced past a cancel, then a good square.
    client.position(79, 3).position(2, 21).position(1, 1, ZDCR_CLIENT_CANCEL).position(6, 2);
    coord cc = {0, 0};
    EXPECT_EQ(getpos(&cc, true, "a spot", false), ZDCR_ACCEPTED);
    EXPECT_EQ(client.calls_to(slot::getpos).size(), 4u);
    EXPECT_EQ(cc.x, 6);

    // Unlike an off-map square, an unknown direction is not asked again: getdir returns 0 and
    // records D-1.
    client.direction(static_cast<zd_direction>(12));
    schar dx = 9, dy = 9, dz = 9;
    EXPECT_EQ(getdir(nullptr, &dx, &dy, &dz, false), 0);

    // Identifier 9 is not in the list; counts are kept within 0 and the item's count.
    client.objects({{1, 10}, {9, 1}, {2, -7}});
    zd_objlist objects = two_object_list();
    const zd_objresult *picks;
    // 10 of object 1 becomes 3, identifier 9 is dropped, and -7 of object 2 becomes 0 but stays in
    // the result, leaving two picks. The log receives the corrected values, O5,3:6,0.
    ASSERT_EQ(display_objects(&objects, "Take", PICK_ANY, PLHINT_ANYWHERE, &picks), 2);
    EXPECT_EQ(picks[0].count, 3);
    EXPECT_EQ(picks[1].count, 0);
    client.menu({5, 1});
    zd_menulist menu = two_item_menu();
    const int *ids;
    // Identifier 5 is not in the menu and drops out. The record M5 stands for identifier 1, stored
    // four higher, not for the refused 5.
    ASSERT_EQ(display_menu(&menu, "Pick", PICK_ANY, PLHINT_ANYWHERE, &ids), 1);
    EXPECT_EQ(ids[0], 1);

    // A yes/no answer not in the list is the default; with no list any key is taken.
    client.yes_no('Y').yes_no('\033').yes_no('x');
    // The log holds the answer handed back, not the key pressed: the escape given to the second
    // query is recorded as Yn.
    EXPECT_EQ(yn_function("Sell it?", "ynaq", 'y'), 'y');
    EXPECT_EQ(yn_function("Really?", "yn", 'n'), 'n');
    EXPECT_EQ(yn_function("Any key", nullptr, 0), 'x');
    EXPECT_THAT(answer_lines(), ElementsAre("P6,2.", "D-1", "O5,3:6,0", "M5", "Yy", "Yn", "Yx"));
}

TEST_F(Prompts, AnswerThatDoesNotFitTheLogEndsTheCall)
{
    struct bad_line {
        const char *line;
        char prompt;  // the record letter of the prompt that reads it
    };
    // In order: a position without its closing full stop, a square off the map, a number that is
    // no direction, and a letter not among the choices "ynaq".
    constexpr bad_line cases[] = {
        {"P5,7\n", 'P'}, {"P80,1.\n", 'P'}, {"D11\n", 'D'}, {"Yx\n", 'Y'}};
    for (bad_line c : cases) {
        SCOPED_TRACE(c.line);
        // Starts the log over for each case. rewind_log begins reading at the header length
        // measured in SetUp, so the new header must be equally long.
        log_newgame(0);
        append_to_log(c.line);
        rewind_log(FM_PLAY);
        // A result of -1 means that the prompt came back normally. A refused record leaves through
        // the checkpoint instead, and the second function passes its status on.
        int status = run_checkpointed(
            [&] {
                coord cc = {0, 0};
                schar dx, dy, dz;
                if (c.prompt == 'P')
                    getpos(&cc, false, "a spot", false);
                else if (c.prompt == 'D')
                    getdir(nullptr, &dx, &dy, &dz, false);
                else
                    yn_function("Sell it?", "ynaq", 'y');
                return -1;
            },
            [](int unwound) { return unwound; });
        EXPECT_EQ(status, ERR_RECOVER_REFUSED);
        EXPECT_THAT(client.calls_to(slot::getpos), IsEmpty());
        EXPECT_THAT(client.calls_to(slot::yn_function), IsEmpty());
    }
}

// Of the 200 characters the client receives 108: the first 105 and three dots. The cut is reported
// in the trouble log, but the answer still counts.
TEST_F(Prompts, LongYesNoQueryIsCut)
{
    std::string query(200, 'q');
    client.yes_no('y');
    EXPECT_EQ(yn_function(query.c_str(), "yn", 'n'), 'y');
    const std::string &asked = client.calls_to(slot::yn_function).at(0)->text;
    EXPECT_EQ(asked.size(), 108u);
    EXPECT_EQ(asked.substr(105), "...");
    EXPECT_THAT(trouble_log(), HasSubstr("Query truncated: "));
}

// With PICK_LETTER the reminder names the item by its accelerator, z, where PICK_ONE shows the
// caption, "last". An empty answer is treated as a cancel, giving -1 and M!.
TEST_F(Prompts, LetterMenuShowsTheChosenLetter)
{
    client.menu({26});
    zd_menulist menu = two_item_menu();
    EXPECT_EQ(display_menu(&menu, "Letter", PICK_LETTER, PLHINT_ANYWHERE, nullptr), 1);
    client.menu({});
    menu = two_item_menu();
    EXPECT_EQ(display_menu(&menu, "Letter", PICK_LETTER, PLHINT_ANYWHERE, nullptr), -1);
    EXPECT_THAT(client.messages_on(msgc_reminder),
                ElementsAre("<Letter: z>", "<Letter: cancelled>"));
    EXPECT_THAT(answer_lines(), ElementsAre("M1e", "M!"));
}

TEST_F(Prompts, TitleEndingInAColonIsNotDoubledInTheReminder)
{
    zd_menulist menu = two_item_menu();  // nothing scripted: the client cancels
    EXPECT_EQ(display_menu(&menu, "Dungeon overview:", PICK_ONE, PLHINT_ANYWHERE, nullptr), -1);
    // Scripted after the first display, which would otherwise use up this answer instead of
    // cancelling.
    client.menu({26});
    menu = two_item_menu();
    EXPECT_EQ(display_menu(&menu, "Letter:", PICK_LETTER, PLHINT_ANYWHERE, nullptr), 1);
    EXPECT_THAT(client.messages_on(msgc_reminder),
                ElementsAre("<Dungeon overview: cancelled>", "<Letter: z>"));
}

// The prompts are called with their last argument true and store their answers in flags.last_arg.
// Each kind adds its own bit to argtype, so position, direction and text are held side by side.
TEST_F(Prompts, AnswersCompleteTheLastArgumentOutsideZeroTimeCommands)
{
    client.position(4, 5).direction(DIR_NW).line("engraved");
    coord cc = {0, 0};
    getpos(&cc, false, "a spot", true);
    schar dx, dy, dz;
    getdir(nullptr, &dx, &dy, &dz, true);
    getlin("What?", true);
    EXPECT_EQ(flags.last_arg.argtype, unsigned{ARG_POS | ARG_DIR | ARG_STR});
    EXPECT_EQ(flags.last_arg.pos.x, 4);
    EXPECT_EQ(flags.last_arg.dir, DIR_NW);
    EXPECT_STREQ(flags.last_arg.str, "engraved");

    // An escape during a zero-time command leaves the stored text alone. The same escape outside
    // one removes ARG_STR, while the position and direction bits stay.
    program_state.in_zero_time_command = true;
    client.line("\x1b");
    getlin("What?", true);
    program_state.in_zero_time_command = false;
    EXPECT_STREQ(flags.last_arg.str, "engraved");
    client.line("\x1b");
    getlin("What?", true);
    EXPECT_EQ(flags.last_arg.argtype, unsigned{ARG_POS | ARG_DIR});
    EXPECT_EQ(answer_lines().back(), "LGwA=");  // the escape and its NUL
}

TEST_F(Prompts, ListWithoutSlotIsReleasedHere)
{
    // With no slot to take the list, win_list_items has to free it itself.
    windowprocs.win_list_items = nullptr;
    zd_objlist list = two_object_list();
    win_list_items(&list, true);
    EXPECT_EQ(list.items, nullptr);  // released: no leak under the sanitizer
    windowprocs = script_client::procs();
    win_list_items(nullptr, false);
    ASSERT_EQ(client.calls_to(slot::list_items).size(), 1u);
    EXPECT_THAT(client.calls_to(slot::list_items)[0]->items, IsEmpty());
}

}  // namespace

// The decisions of the menus, prompts and line editor that need no screen: scrolling,
// letters, window sizes, validators, editing, completion and option values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog.h"
#include "getline.h"
#include "menu.h"
#include "options.h"
#include "options_menu.h"
#include "scrivet.h"

namespace {

// Drives the decision code of the menus, prompts, line editor and option list directly and checks
// what it returns and writes. The geometry tests fill a win_scrollable, pass it to the scroll or
// layout calls and read back its offset or sizes; those calls depend on the globals LINES, COLS
// and settings, which SetUp puts back before each such test. The prompt tests feed single keys to
// validators, whose state lives in the argument struct. The editor tests send keys one by one
// through getline_edit_key, with a hook when completion is wanted. The option tests choose
// settings.optstyle themselves before asking for a row.
class MenuGeometry : public testing::Test {
protected:
    // Tests below overwrite COLS and the paging and frame settings, so the starting values have to
    // be set again before each one. LINES and COLS are assigned by hand because no curses screen
    // is started here.
    void SetUp() override
    {
        LINES = 24;
        COLS = 80;
        settings.whichframes = FRAME_ALL;
        settings.menupaging = MP_LINES;
    }
    // The offset starts at 0 through the value initialisation. With 25 rows and 10 visible, the
    // furthest offset by lines is 25 - 10 = 15, while pages start at 0, 10 and 20.
    static win_scrollable rows(int linecount, int innerheight)
    {
        win_scrollable s{};
        s.linecount = s.maxlinecount = linecount;
        s.innerheight = innerheight;
        return s;
    }
};

TEST_F(MenuGeometry, SpaceFinishesOnlyOnTheLastPage)
{
    win_scrollable s = rows(25, 10);
    bool done = false;
    EXPECT_TRUE(scroll_using_key(&s, ' ', &done));
    EXPECT_EQ(s.offset, 10);
    EXPECT_TRUE(scroll_using_key(&s, '>', &done));
    EXPECT_EQ(s.offset, 15) << "by lines the last page ends on the last row";
    EXPECT_FALSE(done);
    EXPECT_TRUE(scroll_using_key(&s, '>', &done));
    EXPECT_FALSE(done) << "> on the last page does nothing";
    EXPECT_EQ(s.offset, 15);
    // The return value tells that the key was handled, and done tells that the menu is over; the
    // two are separate. Space scrolled at offset 0, but at 15 nothing is left to show, so it
    // finishes.
    EXPECT_TRUE(scroll_using_key(&s, ' ', &done));
    EXPECT_TRUE(done);
}

TEST_F(MenuGeometry, ScrollKeysByLinesAndByPages)
{
    struct scroll_case {
        int paging, start, key, offset;
    };
    // Paging back by lines subtracts the inner height and stops at 0: 12 becomes 2, and 5 becomes
    // 0. By pages the end is offset 20, a last page of 5 rows, and a single-row key leaves the
    // offset alone because it would break the page boundary.
    const scroll_case cases[] = {
        {MP_LINES, 0, KEY_END, 15},  {MP_PAGES, 0, KEY_END, 20}, {MP_PAGES, 0, '|', 20},
        {MP_LINES, 12, '<', 2},      {MP_LINES, 5, KEY_PPAGE, 0}, {MP_LINES, 7, '^', 0},
        {MP_LINES, 3, KEY_UP, 2},    {MP_PAGES, 10, KEY_UP, 10}, {MP_LINES, 15, KEY_DOWN, 15},
        {MP_LINES, 14, KEY_DOWN, 15}, {MP_PAGES, 0, KEY_NPAGE, 10},
    };
    for (const scroll_case &c : cases) {
        SCOPED_TRACE(testing::Message() << "paging " << c.paging << " key " << c.key);
        settings.menupaging = c.paging;
        win_scrollable s = rows(25, 10);
        s.offset = c.start;
        bool done = false;
        EXPECT_TRUE(scroll_using_key(&s, c.key, &done));
        EXPECT_EQ(s.offset, c.offset);
        EXPECT_FALSE(done);
    }
    win_scrollable s = rows(25, 10);
    bool done = false;
    // A key that does not scroll returns false, which leaves it to the caller. Carriage return
    // finishes even from the first page, where space would still scroll.
    EXPECT_FALSE(scroll_using_key(&s, 'a', &done));
    EXPECT_TRUE(scroll_using_key(&s, 13, &done) && done);
}

TEST_F(MenuGeometry, OnscreenRowByLinesClampsAndByPagesRoundsDown)
{
    win_scrollable s = rows(25, 10);
    // Row 23 cannot become the top row by lines, since the offset stops at 15; rows 15 to 24 then
    // show it. By pages the offset is 23 / 10 * 10 = 20.
    scroll_onscreen(&s, 23);
    EXPECT_EQ(s.offset, 15);
    settings.menupaging = MP_PAGES;
    scroll_onscreen(&s, 23);
    EXPECT_EQ(s.offset, 20);
}

TEST_F(MenuGeometry, LayoutFitsTheAreaAndTheTitle)
{
    win_scrollable s{};
    s.title = "A title longer than the rows";
    s.maxlinecount = 40;
    s.wanted_width = 10;
    // An end of -1 stands for the screen edge. The 40 rows plus 3 lines of frame and title exceed
    // 24, so 24 - 3 = 21 rows remain visible. The title's 28 characters outweigh the wanted 10,
    // and the frame adds 4 columns.
    s.x2 = s.y2 = -1;
    layout_scrollable(&s);
    EXPECT_EQ(s.frameheight, 3);
    EXPECT_EQ(s.height, 24);
    EXPECT_EQ(s.innerheight, 21);
    EXPECT_EQ(s.innerwidth, 28);
    EXPECT_EQ(s.width, 32);

    // The same struct is laid out a second time, so the sizes left by the first layout must not
    // carry over. The area from 5 to 15 gives a height of 10, so y2 is exclusive, and the width
    // stops at 80 with 2 columns kept beside the text.
    settings.whichframes = FRAME_NONE;
    settings.menupaging = MP_PAGES;
    s.title = "";
    s.wanted_width = 200;
    s.y1 = 5;
    s.y2 = 15;
    layout_scrollable(&s);
    EXPECT_EQ(s.frameheight, 1) << "no frame, no title, a page line";
    EXPECT_EQ(s.height, 10);
    EXPECT_EQ(s.innerwidth, 78);
    EXPECT_EQ(s.width, 80);
}

// An area narrower than the menu, as the 20-column sidebar of a 100-column screen, still
// gets the whole menu; only the screen limits its width.
TEST_F(MenuGeometry, MenuWiderThanItsAreaIsLaidOutWhole)
{
    COLS = 100;
    win_scrollable s{};
    s.title = "Do what?";
    s.maxlinecount = 6;
    s.wanted_width = 30;
    s.x1 = 80;
    s.x2 = -1;
    layout_scrollable(&s);
    EXPECT_EQ(s.innerwidth, 30);
    EXPECT_EQ(s.width, 34);

    s.wanted_width = 200;
    layout_scrollable(&s);
    EXPECT_EQ(s.width, 100);
}

TEST(MenuLetters, CycleThroughBothAlphabetsAndKeepGivenOnes)
{
    // Value initialisation leaves accel at 0, which marks a row without a letter. After the three
    // special rows 59 remain, more than the 52 letters, so the sequence has to wrap: index 3 is
    // 'a', 3 + 26 = 29 is 'A' and 3 + 52 = 55 is 'a' again. A row with its own key uses up no
    // letter.
    std::vector<zd_menuitem> items(62);
    for (size_t i = 0; i < items.size(); i++) {
        items[i].id = static_cast<int>(i) + 1;
        items[i].role = MI_NORMAL;
    }
    items[0].id = 0;         // not selectable
    items[1].role = MI_TEXT; // a text row
    items[2].accel = '?';    // keeps its own
    assign_menu_accelerators(items.data(), static_cast<int>(items.size()));
    EXPECT_EQ(items[0].accel, 0);
    EXPECT_EQ(items[1].accel, 0);
    EXPECT_EQ(items[2].accel, '?');
    EXPECT_EQ(items[3].accel, 'a');
    EXPECT_EQ(items[28].accel, 'z');
    EXPECT_EQ(items[29].accel, 'A');
    EXPECT_EQ(items[54].accel, 'Z');
    EXPECT_EQ(items[55].accel, 'a') << "after Z the letters start again";
}

TEST(MenuAnswers, CallbackCopiesIdsOrMarksACancel)
{
    // The 7s show which slots were written: two ids must leave the third slot untouched.
    int chosen[3] = {7, 7, 7};
    const int ids[] = {4, 9};
    curses_menu_callback(ids, 2, chosen);
    EXPECT_EQ(chosen[0], 4);
    EXPECT_EQ(chosen[1], 9);
    EXPECT_EQ(chosen[2], 7);
    // A null list comes with these counts, so the cancel mark has to be written without reading
    // any id.
    for (int count : {0, -1, -2}) {
        curses_menu_callback(nullptr, count, chosen);
        EXPECT_EQ(chosen[0], MENU_CANCELLED) << count;
    }
}

TEST(Prompts, YesNoShowsTheVisibleAnswersAndTheDefault)
{
    EXPECT_EQ(yn_prompt_text("Really quit?", "ynq", 'n'), "Really quit? [ynq] (n) ");
    // Choices after the escape character are accepted but not shown, and a default of 0 drops the
    // parenthesised part. The literal is split because "\x1ba" would be read as one longer hex
    // escape.
    EXPECT_EQ(yn_prompt_text("Pick", "yn\x1b" "a", 0), "Pick [yn] ");
}

TEST(Prompts, YesNoValidator)
{
    struct yn_case {
        const char *resp;
        char def;
        int key, answer;
    };
    // Escape answers 'q' if that is offered, else 'n', else -2. Space and return also give -2,
    // even with no default, so the value says that a default is wanted without naming it. A
    // refused key gives -1. The 'y' + 256 case fails if the key is narrowed to a char before the
    // lookup, as it would then match 'y'.
    const yn_case cases[] = {
        {"ynq", 'n', 27, 'q'},    {"ynq", 'n', KEY_ESCAPE, 'q'}, {"yn", 'y', 27, 'n'},
        {"ab", 'a', 27, -2},      {"ynq", 'n', ' ', -2},         {"yn", 0, '\r', -2},
        {"ynq", 'n', 'x', -1},    {"ynq", 'n', 'y', 'y'},        {"yn\x1b" "a", 0, 'a', 'a'},
        {"ynq", 'n', KEY_SIGNAL, 28}, {"ynq", 'n', 'y' + 256, -1},
    };
    for (const yn_case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.resp << " key " << c.key);
        yn_args args{c.resp, c.def};
        EXPECT_EQ(yn_validator(c.key, &args), c.answer);
    }
}

TEST(Prompts, QueryKeyCountsDigitsAndSaturates)
{
    // A count of -1 means that no digit came yet, so the first digit must replace it instead of
    // being appended: -1, then 1, then 12. Digits return -1 to keep the prompt waiting.
    query_key_args args{true, -1};
    EXPECT_EQ(query_key_validator('1', &args), -1);
    EXPECT_EQ(query_key_validator('2', &args), -1);
    EXPECT_EQ(args.count, 12);
    EXPECT_EQ(query_key_validator('a', &args), 'a');
    EXPECT_EQ(query_key_validator(27, &args), 27);
    EXPECT_EQ(query_key_validator(KEY_SIGNAL, &args), 28);
    EXPECT_EQ(query_key_validator(200, &args), -1);

    // Nine nines still fit an int; the tenth would overflow it, so the count stays at the largest
    // int from there on.
    query_key_args big{true, -1};
    for (char c : std::string("99999999999"))
        query_key_validator(c, &big);
    EXPECT_EQ(big.count, 2147483647);

    // With counts off a digit is an ordinary answer and the count is left alone.
    query_key_args no_count{false, -1};
    EXPECT_EQ(query_key_validator('3', &no_count), '3');
    EXPECT_EQ(no_count.count, -1);
}

win_getline editor(const std::string &text)
{
    return {.buf = text, .query = "", .pos = text.size()};
}

TEST(LineEditor, EditingKeys)
{
    bool completed = false;
    win_getline s = editor("abc");
    // A null hook means plain editing without completion. The key counts as handled although there
    // is nothing to delete.
    EXPECT_TRUE(getline_edit_key(&s, KEY_DC, nullptr, nullptr, &completed));
    EXPECT_EQ(s.buf, "abc") << "Del at the end changes nothing";
    getline_edit_key(&s, KEY_END, nullptr, nullptr, &completed);
    EXPECT_EQ(s.pos, 3u);
    getline_edit_key(&s, KEY_LEFT, nullptr, nullptr, &completed);
    getline_edit_key(&s, KEY_LEFT, nullptr, nullptr, &completed);
    // Two steps left put the cursor at 1, so X lands after the a. Backspace then removes the X
    // before the cursor, and Del removes the b under it, leaving "ac".
    getline_edit_key(&s, 'X', nullptr, nullptr, &completed);
    EXPECT_EQ(s.buf, "aXbc");
    getline_edit_key(&s, KEY_BACKSPACE, nullptr, nullptr, &completed);
    getline_edit_key(&s, KEY_DC, nullptr, nullptr, &completed);
    EXPECT_EQ(s.buf, "ac");
    getline_edit_key(&s, KEY_HOME, nullptr, nullptr, &completed);
    EXPECT_FALSE(getline_edit_key(&s, 8, nullptr, nullptr, &completed));
    // The position is unsigned, so a step left from 0 has to be stopped or it would wrap to a huge
    // value.
    getline_edit_key(&s, KEY_LEFT, nullptr, nullptr, &completed);
    EXPECT_EQ(s.pos, 0u);
    EXPECT_FALSE(getline_edit_key(&s, KEY_F6, nullptr, nullptr, &completed));
}

TEST(LineEditor, AtMost254CharactersAreTypedAtTheEnd)
{
    bool completed = false;
    win_getline s = editor("");
    for (int i = 0; i < 300; i++)
        getline_edit_key(&s, 'x', nullptr, nullptr, &completed);
    EXPECT_EQ(s.buf.size(), 254u);
}

// The two arrays are parallel: an index names a command and its description. The capital in "Quit"
// is there for the case test.
const char *const commands[] = {"pray", "printdungeon", "pickup", "Quit"};
const char *const descs[] = {"pray", "print the dungeon", "pick up", "quit"};

// completed is passed by reference because it must survive from one key to the next: it tells the
// editor that the text after the cursor is a suggestion to drop before the new key is inserted.
void type(win_getline &s, const std::string &keys, extcmd_hook_args &args, bool &completed)
{
    for (char c : keys)
        getline_edit_key(&s, c, ext_cmd_getlin_hook, &args, &completed);
}

TEST(ExtendedCommands, CompletionNeedsOneMatchAndRedoesOnEachKey)
{
    extcmd_hook_args normal{commands, descs, 1};
    // Without printdungeon, "pr" has a single match. A lone "p" still fits both pray and pickup,
    // so completion starts at the second letter.
    const char *const without_debug[] = {"pray", "pickup", "Quit"};
    normal.namelist = without_debug;
    normal.listlen = 3;
    bool completed = false;
    win_getline s = editor("");
    type(s, "pr", normal, completed);
    EXPECT_EQ(s.buf, "pray");
    EXPECT_EQ(s.pos, 2u) << "the rest shows as a suggestion after the cursor";
    type(s, "a", normal, completed);
    EXPECT_EQ(s.buf, "pray") << "the tail was dropped and completed again";
    EXPECT_EQ(s.pos, 3u);
    type(s, "x", normal, completed);
    EXPECT_EQ(s.buf, "prax") << "no match leaves the typed text";

    win_getline q = editor("");
    // The flag describes the text of one editor, so a new line starts with it cleared.
    completed = false;
    type(q, "q", normal, completed);
    EXPECT_EQ(q.buf, "Quit") << "case is ignored";

    extcmd_hook_args debug{commands, descs, 4};
    win_getline d = editor("");
    completed = false;
    type(d, "pr", debug, completed);
    EXPECT_EQ(d.buf, "pr") << "pray and printdungeon both match";
}

TEST(ExtendedCommands, MenuRowsMergeFrom18Choices)
{
    std::vector<std::string> names, descriptions;
    for (char c = 'a'; c < 'a' + 17; c++) {
        names.push_back(std::string(1, c) + "one");
        descriptions.push_back("d");
    }
    // The names are captured by reference, so the two inserted below are seen by the calls that
    // follow. The pointers are collected anew on each call because the insertion can move the
    // strings.
    const auto rows_for = [&](int count) {
        std::vector<const char *> n, d;
        for (int i = 0; i < count; i++) {
            n.push_back(names[static_cast<size_t>(i)].c_str());
            d.push_back(descriptions[static_cast<size_t>(i)].c_str());
        }
        extcmd_hook_args args{n.data(), d.data(), count};
        return extcmd_menu_rows(args, "", 1);
    };
    // This makes 19 names under 17 first letters, three of them with a. The first 17 names stay
    // unmerged, which gives the second row the key 'a' as well; all 19 merge into 17 rows.
    names.insert(names.begin() + 1, {"atwo", "athree"});
    descriptions.insert(descriptions.begin() + 1, {"d", "d"});

    const std::vector<extcmd_menu_row> few = rows_for(17);
    EXPECT_EQ(few.size(), 17u) << "17 choices: one row each";
    EXPECT_EQ(few[1].key, 'a');
    EXPECT_EQ(few[0].caption, "aone [d]        ") << "padded to the description plus 15";

    const std::vector<extcmd_menu_row> many = rows_for(19);
    ASSERT_EQ(many.size(), 17u);
    EXPECT_EQ(many[0].caption, "aone or atwo or athree");
    EXPECT_EQ(many[1].key, 'b');
    EXPECT_EQ(many[1].caption.substr(0, 8), "bone [d]");
}

TEST(OptionValues, NumbersInThreeBasesWithinTheRange)
{
    struct number_case {
        const char *text;
        bool ok;
        int value;
    };
    // A prefix picks the base: 0x1f is 31 and 010 is octal 8. The limits 1 and 40 are inclusive at
    // the top, as 40 passes and 41 fails; trailing text, empty input and overflow are refused.
    const number_case cases[] = {{"12", true, 12},  {"0x1f", true, 31}, {"010", true, 8},
                                 {"40", true, 40},  {"41", false, 0},   {"0", false, 0},
                                 {"", false, 0},    {"12a", false, 0},  {"abc", false, 0},
                                 {"\x1b", false, 0}, {"99999999999999999999", false, 0}};
    for (const number_case &c : cases) {
        SCOPED_TRACE(c.text);
        int value = -7;
        EXPECT_EQ(parse_option_number(c.text, 1, 40, &value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(OptionValues, RowCaptionFollowsTheStyle)
{
    const zd_option_desc opt = {.name = "msgheight", .group = "Screen Layout",
                                .helptxt = "number of message lines viewable at once",
                                .birth_option = zd_birth_ingame, .type = OPTTYPE_INT,
                                .value = {.i = 8}, .i = {.max = 40, .min = 1}};
    settings.optstyle = OPTSTYLE_DESC;
    EXPECT_EQ(option_row(&opt, 30), "number of message lines viewable at once\t[8]")
        << "the menu wraps the description for the screen";
    settings.optstyle = OPTSTYLE_NAME;
    // 28 - 21 leaves 7 characters, hence "msgheig". At a width of 30 the limit is 9, exactly the
    // length of the name, so the full style below shows it uncut.
    EXPECT_EQ(option_row(&opt, 28), "msgheig\t[8]") << "the name is cut to the screen less 21";
    settings.optstyle = OPTSTYLE_FULL;
    EXPECT_EQ(option_row(&opt, 30), "msgheight\t[8]\tnumber of message lines viewable at once");
    const zd_option_desc terse = {.name = "x", .group = "g", .helptxt = "", .birth_option = zd_birth_ingame,
                                  .type = OPTTYPE_BOOL, .value = {.b = 1}, .i = {}};
    // The full style keeps its last tab even without a help text, so the row still has three
    // columns.
    EXPECT_EQ(option_row(&terse, 80), "x\t[true]\t");
    settings.optstyle = OPTSTYLE_DESC;
    EXPECT_EQ(option_row(&terse, 80), "x\t[true]") << "the name stands for a missing help text";
}

} // namespace

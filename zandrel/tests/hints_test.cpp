// The hints window's rows with the engine's commands under the default key map: the texts of
// each kind of wait, the hover line, the direction diagram, the command hints chosen by what
// lies around the hero, the follow modes, and which keys the texts mark as clickable.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "gamewin.h"
#include "hints.h"
#include "hints_compose.h"
#include "keymap.h"
#include "zandrel.h"

namespace {

// A row as it reads on the screen.
std::string shown(const hint_row &row)
{
    std::string line;
    for (const hint_piece &piece : row) {
        // Fills the gap up to the piece's column, and also keeps replace from throwing because it
        // would start beyond the end. Pieces "ab" at 0 and "cd" at 4 give "ab  cd".
        if (line.size() < static_cast<size_t>(piece.x))
            line.resize(static_cast<size_t>(piece.x), ' ');
        // Overwrites what already stands there and lengthens the line where the text runs past its
        // end. Pieces that overlap would therefore show as damaged text in the comparisons.
        line.replace(static_cast<size_t>(piece.x), piece.text.size(), piece.text);
    }
    return line;
}

std::vector<std::string> shown(const std::vector<hint_row> &rows)
{
    std::vector<std::string> lines;
    for (const hint_row &row : rows)
        lines.push_back(shown(row));
    return lines;
}

// The key pieces of the rows, as key and name, in reading order.
std::vector<std::pair<int, std::string>> keys_of(const std::vector<hint_row> &rows)
{
    std::vector<std::pair<int, std::string>> keys;
    for (const hint_row &row : rows)
        for (const hint_piece &piece : row)
            if (piece.key)
                keys.emplace_back(piece.key, piece.text);
    return keys;
}

// Looks at one row at a time, so a text broken across two rows is not found.
bool mentions(const std::vector<hint_row> &rows, const std::string &text)
{
    for (const std::string &line : shown(rows))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

class Hints : public testing::Test {
protected:
    void SetUp() override
    {
        int count = 0;
        const zd_cmd_desc *commands = zd_get_commands(&count);
        // The engine's commands have to be known before init_keymap, which binds the default keys
        // to them.
        set_engine_commands(commands, count);
        init_keymap();
    }
    void TearDown() override { free_keymap(); }

    // The plain starting situation: normal play, 80 columns, no sidebar, no hover text and nothing
    // around the hero. Tests change single fields of the copy, so what they check can be traced to
    // that one change.
    static hint_situation waiting(keyreq_context context, int rows)
    {
        return {.context = context, .rows = rows, .width = 80, .sidebar = false,
                .followmode = FM_PLAY, .zero_time = false, .alt_is_esc = false,
                .hovering = false, .hover = {}, .around = {}};
    }
};

struct context_case {
    keyreq_context context;
    // The texts without the empty rows above them. There may be no more of them than the four rows
    // of the window.
    std::vector<std::string> lines;
};

TEST_F(Hints, EachWaitExplainsItselfAtTheFootOfTheWindow)
{
    // clang-format off
    const std::string pick = "Please specify an item. You can type its inventory letter, if you know it.";
    const std::string list = "Press '?' for a list of sensible options, or '*' to select something else.";
    const context_case cases[] = {
        {krc_yn, {"Press 'y' for Yes or 'n' for No."}},
        {krc_ynq, {"Press 'y' for Yes or 'n' for No. Press 'q' to cancel."}},
        {krc_getlin, {"Enter text at the prompt, then press Return. Edit with Left/Right/BkSp/Delete."}},
        {krc_more, {"Press Space to see the remaining messages, or ESC to skip messages this turn."}},
        {krc_prevmsg, {"Scroll the list of messages with '<' and'>'. Press Return when finished."}},
        {krc_menu, {"Scroll the menu with '<' and '>'. Press Return when finished or ESC to cancel.",
                    "^:scroll to top   |:scroll to end   .:select all   -:select none"}},
        {krc_query_key_inventory, {pick, list}},
        {krc_query_key_inventory_or_floor, {pick, "To use an item on the floor, press ','.", list}},
        {krc_query_key_inventory_nullable,
         {pick, "You can also choose 'no item' by pressing '-'.", list}},
        {krc_query_key_letter_reassignment,
         {"Please type the letter (\"a\"-\"z\" or \"A\"-\"Z\") that you would like to use."}},
        {krc_notification, {}},
        {krc_keybinding, {}},
    };
    // clang-format on
    constexpr int rows = 4;
    for (const context_case &c : cases) {
        SCOPED_TRACE(c.context);
        // The texts stand at the foot of the window, so the empty rows come first: one line in
        // four rows gives three empty strings and then the text. More than four lines would make
        // this unsigned subtraction wrap round to a huge size.
        std::vector<std::string> expected(rows - c.lines.size());
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(shown(compose_hints(waiting(c.context, rows))), expected);
    }
}

TEST_F(Hints, TwoRowsShowTheFirstTwoCountLines)
{
    // When the text has more lines than there are rows, the first lines are kept and not the last.
    EXPECT_EQ(shown(compose_hints(waiting(krc_count, 2))),
              (std::vector<std::string>{
                  "Type a count to specify how many turns to perform a command for.",
                  "For some commands, like \"throw\", this instead limits how many items to "
                  "use."}));
    // No rows at all must give an empty list, not a list with an empty row.
    EXPECT_EQ(shown(compose_hints(waiting(krc_count, 0))), std::vector<std::string>{});
}

TEST_F(Hints, DirectionPromptsAddTheDiagramWhenThreeRowsAreLeft)
{
    // One text line and the three diagram lines just fill four rows. With three rows two are left,
    // so the diagram is left out whole and the text moves down to the last row.
    const std::vector<hint_row> roomy = compose_hints(waiting(krc_getdir, 4));
    EXPECT_EQ(shown(roomy[0]), "Press a direction key or ESC to cancel.");
    EXPECT_FALSE(keys_of(roomy).empty());
    const std::vector<hint_row> tight = compose_hints(waiting(krc_getdir, 3));
    EXPECT_TRUE(keys_of(tight).empty());
    EXPECT_EQ(shown(tight[2]), "Press a direction key or ESC to cancel.");
    // Three position lines in five rows leave no room for it.
    EXPECT_TRUE(keys_of(compose_hints(waiting(krc_getpos, 5))).empty());
    // Three position lines and three diagram lines need exactly six rows.
    EXPECT_FALSE(keys_of(compose_hints(waiting(krc_getpos, 6))).empty());
}

TEST_F(Hints, DiagramShowsTheLowestKeyOfEachClassInColumns)
{
    // The cells of a column are padded to its widest name, which keeps the three rows aligned.
    // Arrow keys, keypad and letters form separate groups joined by "or" in the middle row.
    EXPECT_EQ(shown(direction_diagram(true, false)),
              (std::vector<std::string>{
                  "Move or Home Up   PgUp     NumHome NumUp   NumPgUp     y k u    < up",
                  " attack Left      Right or NumLeft         NumRight or h   l",
                  " using: End  Down PgDn     NumEnd  NumDown NumPgDn     b j n    > down"}));
    // Without the attack wording the label becomes eight spaces, the width of "Move or ", so the
    // keys keep their columns.
    EXPECT_EQ(shown(direction_diagram(false, false))[0].rfind("        Home Up", 0), 0u);
}

TEST_F(Hints, UnboundKeypadLeavesBlankColumnsBetweenTheTwoOr)
{
    // Takes the whole keypad class out of the map. The arrow keys and the letters are in other
    // classes and stay bound.
    for (int key = 256; key <= max_bindable_key; key++)
        if (classify_key(key) == 1)
            keymap[key] = nullptr;
    const std::string middle = shown(direction_diagram(true, false))[1];
    // The three keypad columns shrink to no width, but the single spaces around them remain: four
    // spaces between the first "or" and the second.
    EXPECT_EQ(middle, " attack Left      Right or    or h   l");
}

TEST_F(Hints, CommandHintsStartWithHelpMenuAndInventory)
{
    const std::vector<hint_row> rows = command_hints(waiting(krc_get_command, 3), 3);
    const auto keys = keys_of(rows);
    // The loop below reads five entries, so a shorter list must end the test here.
    ASSERT_GE(keys.size(), 5u);
    // The hints come in a fixed order of importance, so these are the ones that remain when there
    // is little room.
    const int first_keys[] = {'?', 3, 'i', 's', 'Z'}; // 3, Ctrl-C: the lowest mainmenu key
    for (size_t i = 0; i < std::size(first_keys); i++)
        EXPECT_EQ(keys[i].first, first_keys[i]) << i;
    EXPECT_EQ(shown(rows[0]).rfind("?:help  Ctrl-C:menu  i:inventory  s:search/wait  "
                                   "Shift-z:cast spell", 0),
              0u) << shown(rows[0]);

    hint_situation with_sidebar = waiting(krc_get_command, 3);
    with_sidebar.sidebar = true;
    // With the sidebar on, the inventory hint gives up its place to other commands.
    EXPECT_FALSE(mentions(command_hints(with_sidebar, 3), "inventory"));
}

TEST_F(Hints, CommandHintsFollowWhatLiesAroundTheHero)
{
    struct surroundings_case {
        // A pointer to member lets one loop switch on any single fact of the surroundings by name.
        bool hint_surroundings::*what; // the one fact that holds; null for none
        std::vector<std::string> shown, hidden;
    };
    // The first row is the baseline with no fact set. A fountain offers both dip and drink, a sink
    // just drink, and blindness replaces the hint for looking with the one for feeling.
    const surroundings_case cases[] = {
        {nullptr, {"describe this square"}, {"feel the ground", "kick open a door", "drink"}},
        {&hint_surroundings::locked_door_near, {"kick open a door", "unlock a door"}, {}},
        {&hint_surroundings::fountain_here, {":dip", ":drink"}, {}},
        {&hint_surroundings::sink_here, {":drink"}, {":dip"}},
        {&hint_surroundings::blind, {"feel the ground"}, {"describe this square"}},
        {&hint_surroundings::trap_near, {"examine trap", "disarm trap"}, {}},
        {&hint_surroundings::chat_partner_near, {":chat"}, {}},
        {&hint_surroundings::shopkeeper_near, {"pay for items"}, {}},
        {&hint_surroundings::container_here, {"open a container", "force a container open"}, {}},
    };
    for (const surroundings_case &c : cases) {
        // Built afresh for each row, so the facts do not add up from one case to the next.
        hint_situation s = waiting(krc_get_command, 8);
        s.width = 200; // everything fits
        if (c.what)
            s.around.*c.what = true;
        // Takes the first text as the label, so each row needs at least one entry in shown.
        SCOPED_TRACE(c.shown.front());
        const std::vector<hint_row> rows = command_hints(s, 8);
        for (const std::string &text : c.shown)
            EXPECT_TRUE(mentions(rows, text)) << text;
        for (const std::string &text : c.hidden)
            EXPECT_FALSE(mentions(rows, text)) << text;
    }
}

TEST_F(Hints, CommandHintsWrapAtTheMapWidthAndStopWithoutRows)
{
    hint_situation s = waiting(krc_get_command, 5);
    // At 30 columns the hints do not all fit into two rows. The list stops at the row limit, and a
    // hint that would cross the edge moves to the next row or is dropped.
    s.width = 30;
    const std::vector<hint_row> rows = command_hints(s, 2);
    ASSERT_EQ(rows.size(), 2u);
    for (const hint_row &row : rows)
        EXPECT_LE(shown(row).size(), 30u) << shown(row);
    EXPECT_EQ(command_hints(s, 0).size(), 0u);
}

TEST_F(Hints, CommandPromptPutsDiagramAndHintsAtTheBottomBelowTheHoverLine)
{
    hint_situation s = waiting(krc_get_command, 9);
    s.hovering = true;
    s.hover = "a newt; the floor of a room";
    const std::vector<std::string> lines = shown(compose_hints(s));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], s.hover);
    // Hover, spare rows, the diagram, one blank row, then the hints.
    size_t diagram = 0;
    // If the diagram is missing, the index ends at 9 and the check below fails before any row past
    // the end is read.
    while (diagram < lines.size() && lines[diagram].rfind("Move or ", 0) != 0)
        diagram++;
    ASSERT_LT(diagram + 4, lines.size());
    EXPECT_EQ(lines[diagram + 3], "");
    EXPECT_EQ(lines[diagram + 4].rfind("?:help", 0), 0u);
    // The hints reach the very last row, so the spare rows lie between the hover line and the
    // diagram.
    EXPECT_EQ(lines.back().empty(), false);
}

TEST_F(Hints, FollowModesSayWhatTheKeysDo)
{
    hint_situation s = waiting(krc_get_command, 3);
    // A replay cannot act for the hero, so the hints for game commands and the attack diagram give
    // way to moving through the history.
    s.followmode = FM_REPLAY;
    std::vector<hint_row> rows = compose_hints(s);
    EXPECT_TRUE(mentions(rows, "Use the movement keys to move through the history of the game."));
    EXPECT_TRUE(mentions(rows, "exit"));
    EXPECT_FALSE(mentions(rows, "search/wait"));
    EXPECT_FALSE(mentions(rows, "Move or"));

    s.followmode = FM_WATCH;
    // While watching, the notice takes the place of the prompt's own text, because the question is
    // not the watcher's to answer.
    s.context = krc_yn;
    rows = compose_hints(s);
    EXPECT_TRUE(mentions(rows, "You are viewing this game, and cannot use input that changes "
                               "the game state."));
    EXPECT_FALSE(mentions(rows, "Press 'y'"));

    s.zero_time = true; // an inventory look while watching explains the prompt itself
    EXPECT_TRUE(mentions(compose_hints(s), "Press 'y' for Yes or 'n' for No."));
}

TEST_F(Hints, AltKeysAreNotShownWhileAltIsEscape)
{
    // Bind an Alt key below every other key of a command that has none.
    zd_cmd_desc *history = find_command("history");
    ASSERT_NE(history, nullptr);
    keymap[alt_bit | 'a'] = history;
    hint_situation s = waiting(krc_get_command, 5);
    // Watching with a zero-time command in progress brings up the hints for commands that do not
    // change the game, and the history is one of them.
    s.followmode = FM_WATCH;
    s.zero_time = true;
    s.width = 200;
    EXPECT_TRUE(mentions(command_hints(s, 5), "character history"));
    // Alt-a is the command's one usable key here. While Alt stands for Escape it could not be
    // typed, so the whole hint goes away rather than showing a key that does not work.
    s.alt_is_esc = true;
    EXPECT_FALSE(mentions(command_hints(s, 5), "character history"));
}

TEST(HoverLine, MonsterThenBackgroundAsFarAsTheyFit)
{
    // Zeroed first, so that the fields not filled below read as empty strings.
    zd_desc_buf desc{};
    strcpy(desc.mondesc, "peaceful priest of Mitra");
    strcpy(desc.bgdesc, "altar");
    strcpy(desc.objdesc, "a very long description of the many objects lying here in a heap");
    // The monster takes 24 characters. With the separator and the 64 of the object the line would
    // be 90, over the limit of 80; "; altar" makes it 31 and fits. A part that is too long is
    // skipped, and the later ones are still tried.
    EXPECT_EQ(hover_description(desc, 80), "peaceful priest of Mitra; altar")
        << "the object does not fit and is skipped";
    // "; altar" would need 31 columns, so the monster stands alone, with no separator left at its
    // end.
    EXPECT_EQ(hover_description(desc, 26), "peaceful priest of Mitra");
    // With enough room the order is monster, object, background, 97 characters in all.
    EXPECT_EQ(hover_description(desc, 200),
              "peaceful priest of Mitra; a very long description of the many objects lying here "
              "in a heap; altar");
}

TEST(HintText, QuotedLettersAndLettersBeforeAColonAreKeys)
{
    struct letters_case {
        const char *text;
        // Must be exactly as long as text, because the marks are compared as a whole, spaces
        // included.
        const char *keys; // 'x' under each key letter
    };
    // A quoted letter counts without a space before the quote, as in "and'>'", but an opening
    // quote with no partner marks nothing. The rule for colons looks at the one character before
    // it, so in "here:" the last 'e' is marked although it just ends a word.
    const letters_case cases[] = {
        {"Press 'y' for Yes", "       x         "},
        {"with '<' and'>'.", "      x      x  "},
        {"^:top   .:all", "x       x    "},
        {"a 'lone quote", "             "},
        {"No keys here: none", "           x      "},
    };
    for (const letters_case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<bool> keys = hint_key_letters(c.text);
        std::string marks;
        for (bool key : keys)
            marks += key ? 'x' : ' ';
        EXPECT_EQ(marks, c.keys);
    }
}

TEST(HintKeys, ClassesOfKeys)
{
    struct class_case {
        int key, cls;
    };
    // Characters up to 0xff are class 2, the keypad and PF keys class 1, and the rest class 0,
    // among them arrows, function keys and Alt combinations. The direction diagram sorts its keys
    // into groups by these classes.
    const class_case cases[] = {{'a', 2},         {0xff, 2},      {KEY_PF1, 1},  {KEY_PF4, 1},
                                {KEY_NUMTIMES, 1}, {KEY_BTAB, 0},  {875, 0},      {KEY_NUMPLUS, 1},
                                {KEY_A3, 1},       {KEY_UP, 0},    {KEY_F7, 0}, {alt_bit | 'a', 0}};
    for (const class_case &c : cases)
        EXPECT_EQ(classify_key(c.key), c.cls) << c.key;
}

TEST(HintWindow, PopupOverThePanelIsSeen)
{
    // Covers rows 30 to 34 and columns 0 to 79. The first menu window ends at row 19 and stays
    // clear of it; the second spans rows 27 to 36 and columns 70 to 89, so they share rows 30 to
    // 34 and columns 70 to 79.
    WINDOW *panel = newwin(5, 80, 30, 0);
    // popup_overlaps is given just the panel, so it finds the menu through the game windows
    // registered by this call.
    gamewin *menu = alloc_gamewin(0, false);
    menu->win = newwin(10, 20, 10, 10);
    EXPECT_FALSE(popup_overlaps(panel));
    delwin(menu->win);
    menu->win = newwin(10, 20, 27, 70); // its last rows and columns reach the panel
    EXPECT_TRUE(popup_overlaps(panel));
    delete_gamewin(menu);
    // A deleted game window no longer counts, although the panel has not moved.
    EXPECT_FALSE(popup_overlaps(panel));
    delwin(panel);
}

} // namespace

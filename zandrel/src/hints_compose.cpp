// The hints window's rows: the hover line on top, then what the wait is for, pushed to the
// bottom of the window so that the text stays put while the hover line comes and goes.
#include "hints_compose.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {

// Turns a hint_situation into exactly as many rows as the window has, without drawing.
// compose_hints sets aside the top row while the mouse hovers, then asks one of three builders for
// a block: follow_mode, command_prompt or explanation. Each builder is told how many rows are free
// and fits its text, the direction diagram and the command hints into them. The block is then
// placed against the bottom edge. hint_key_letters marks the clickable letters later, when the
// text is written, so the wording of a hint decides what can be clicked.
constexpr int diagram_rows = 3;

// With key 0 and plain false the row is written by zd_waddstr, so quotes and colons in the text
// mark clickable letters.
hint_row text_row(const char *text) { return {{.x = 0, .text = text, .key = 0, .plain = false}}; }

void add_lines(std::vector<hint_row> &block, std::initializer_list<const char *> lines)
{
    for (const char *line : lines)
        block.push_back(text_row(line));
}

// The explanation of a wait, before the direction diagram some contexts add.
std::vector<hint_row> context_lines(keyreq_context context)
{
    std::vector<hint_row> lines;
    switch (context) {
    case krc_getdir:
    case krc_get_movecmd_direction:
        add_lines(lines, {"Press a direction key or ESC to cancel."});
        break;
    case krc_getlin:
        add_lines(lines, {"Enter text at the prompt, then press Return. Edit with "
                          "Left/Right/BkSp/Delete."});
        break;
    case krc_yn:
        add_lines(lines, {"Press 'y' for Yes or 'n' for No."});
        break;
    case krc_ynq:
        add_lines(lines, {"Press 'y' for Yes or 'n' for No. Press 'q' to cancel."});
        break;
    case krc_yn_generic:
        add_lines(lines, {"Please press one of the keys listed."});
        break;
    case krc_count:
        add_lines(lines, {"Type a count to specify how many turns to perform a command for.",
                          "For some commands, like \"throw\", this instead limits how many "
                          "items to use.",
                          "If you were trying to move using the numeric keypad, turn off "
                          "NumLock."});
        break;
    case krc_interrupt_long_action:
        add_lines(lines, {"To interrupt the command, press any key or click on the map."});
        break;
    case krc_getpos:
        // The confirming keys in the first line stay unmarked: they are not quoted, and the colon
        // there follows a blank.
        add_lines(lines, {"Move the cursor with the direction keys. When done, confirm with "
                          ". , : or ;",
                          "Press the letter of a dungeon symbol to select it or m/M to move "
                          "to a monster.",
                          "Alternatively, you can click on the map to select a location."});
        break;
    case krc_menu:
    case krc_objmenu:
        // The second line relies on the colon rule: ^, |, . and - each stand right before a colon
        // and so become clickable, while < and > in the first line are marked by their quotes.
        add_lines(lines, {"Scroll the menu with '<' and '>'. Press Return when finished or ESC "
                          "to cancel.",
                          "^:scroll to top   |:scroll to end   .:select all   -:select none"});
        break;
    case krc_prevmsg:
        add_lines(lines, {"Scroll the list of messages with '<' and'>'. Press Return when "
                          "finished."});
        break;
    case krc_more:
        add_lines(lines, {"Press Space to see the remaining messages, or ESC to skip messages "
                          "this turn."});
        break;
    case krc_moretab:
        add_lines(lines, {"This is an important message. Press Tab to dismiss it."});
        break;
    case krc_pause_map:
        add_lines(lines, {"When you finish looking at the map, press any key or click on it "
                          "to continue."});
        break;
    case krc_query_key_inventory:
    case krc_query_key_inventory_nullable:
    case krc_query_key_inventory_or_floor:
        add_lines(lines, {"Please specify an item. You can type its inventory letter, if you "
                          "know it."});
        // The optional line goes between the two general ones. explanation cuts from the end, so
        // with two free rows these two contexts keep the optional line and lose the one about '?'
        // and '*'.
        if (context == krc_query_key_inventory_or_floor)
            add_lines(lines, {"To use an item on the floor, press ','."});
        if (context == krc_query_key_inventory_nullable)
            add_lines(lines, {"You can also choose 'no item' by pressing '-'."});
        add_lines(lines, {"Press '?' for a list of sensible options, or '*' to select something "
                          "else."});
        break;
    case krc_query_key_symbol:
        add_lines(lines, {"Please type an object or monster symbol."});
        break;
    case krc_query_key_letter_reassignment:
        add_lines(lines, {"Please type the letter (\"a\"-\"z\" or \"A\"-\"Z\") that you would "
                          "like to use."});
        break;
    // These contexts give an empty block. krc_get_command does not come this way from
    // compose_hints, which sends it to command_prompt or follow_mode.
    case krc_get_command:
    case krc_notification:
    case krc_keybinding:
        break;
    }
    return lines;
}

bool has_diagram_after_lines(keyreq_context context)
{
    return context == krc_getdir || context == krc_get_movecmd_direction ||
           context == krc_getpos;
}

// The explanation of a wait in the rows available: its lines as far as they fit, then the
// diagram when three rows are still free.
std::vector<hint_row> explanation(const hint_situation &s, int available)
{
    std::vector<hint_row> block = context_lines(s.context);
    // Cuts the last lines first, so the most important line of a context belongs at the front. The
    // max keeps a negative count from becoming a huge size_t.
    if (static_cast<int>(block.size()) > available)
        block.resize(static_cast<size_t>(std::max(available, 0)));
    // krc_getdir has one line and so needs 4 free rows for the diagram; krc_getpos has three lines
    // and needs 6. With fewer rows the text stands alone, as the diagram is not shown in part.
    if (has_diagram_after_lines(s.context) &&
        available - static_cast<int>(block.size()) >= diagram_rows) {
        const std::vector<hint_row> diagram = direction_diagram(false, s.alt_is_esc);
        block.insert(block.end(), diagram.begin(), diagram.end());
    }
    return block;
}

// The command prompt: the labelled diagram when more than two rows are free, then the
// command hints, with one blank row between them when a row is to spare.
std::vector<hint_row> command_prompt(const hint_situation &s, int available)
{
    std::vector<hint_row> block;
    if (available > 2)
        block = direction_diagram(true, s.alt_is_esc);
    // The hints get what the diagram leaves. With 6 rows free, the diagram takes 3; two rows of
    // hints make 5, so a blank row fits between, while three rows of hints fill all 6 and no blank
    // is added. With exactly 3 free, command_hints is asked for 0 rows and returns none.
    const std::vector<hint_row> hints =
        command_hints(s, available - static_cast<int>(block.size()));
    if (!block.empty() && !hints.empty() &&
        static_cast<int>(block.size() + hints.size()) < available)
        block.emplace_back();
    block.insert(block.end(), hints.begin(), hints.end());
    return block;
}

// While a zero-time command runs, its prompts get the ordinary hints even in a replay or a watched
// game.
bool following(const hint_situation &s)
{
    return (s.followmode == FM_REPLAY || s.followmode == FM_WATCH) && !s.zero_time;
}

std::vector<hint_row> follow_mode(const hint_situation &s, int available)
{
    std::vector<hint_row> block;
    if (available <= 0)
        return block;
    block.push_back(text_row(s.followmode == FM_REPLAY
                                 ? "Use the movement keys to move through the history of the game."
                                 : "You are viewing this game, and cannot use input that changes "
                                   "the game state."));
    // The notice has used one row, hence available - 1. In other contexts the notice stands alone,
    // and the text from context_lines is not shown.
    if (s.context == krc_get_command) {
        const std::vector<hint_row> hints = command_hints(s, available - 1);
        block.insert(block.end(), hints.begin(), hints.end());
    }
    return block;
}

} // namespace

std::vector<hint_row> compose_hints(const hint_situation &s)
{
    // A negative height counts as 0, and the early return below keeps rows[0] from being touched
    // in an empty vector.
    std::vector<hint_row> rows(static_cast<size_t>(std::max(s.rows, 0)));
    if (rows.empty())
        return rows;
    int first = 0;
    if (s.hovering) {
        if (!s.hover.empty())
            rows[0] = {{.x = 0, .text = s.hover, .key = 0, .plain = true}};
        // The top row is set aside even when the hover text is empty, so the space for the block
        // depends on the mouse being over the map and not on what it points at. In a window of one
        // row this leaves 0 rows for the block.
        first = 1;
    }
    const int available = s.rows - first;
    const std::vector<hint_row> block = following(s) ? follow_mode(s, available)
                                        : s.context == krc_get_command
                                            ? command_prompt(s, available)
                                            : explanation(s, available);
    // Leftover rows go above the block, below the hover line.
    const size_t start = static_cast<size_t>(s.rows) - std::min(block.size(), size_t(available));
    // With 5 rows, hovering and a block of 2, available is 4 and start is 3: rows 3 and 4 are
    // filled, 1 and 2 stay blank. A block longer than available starts right below the hover line
    // and loses its end, so it can't overwrite that line.
    for (size_t i = 0; i < block.size() && start + i < rows.size(); i++)
        rows[start + i] = block[i];
    return rows;
}

std::string hover_description(const zd_desc_buf &desc, int width)
{
    const std::array<const char *, 6> texts = {desc.effectdesc, desc.invisdesc, desc.mondesc,
                                               desc.objdesc,    desc.trapdesc,  desc.bgdesc};
    std::string line;
    for (const char *text : texts) {
        // The pointers no longer carry the size of their arrays, so the size of bgdesc bounds the
        // read for all six; the other fields must not be smaller than that.
        const size_t length = strnlen(text, sizeof desc.bgdesc);
        if (length == 0)
            continue;
        const size_t separator = line.empty() ? 0 : 2;
        // A text that doesn't fit is left out whole, and shorter ones after it still get their
        // chance. With width 20 the limit is 19: after a text of 12, one of 10 would need 24 and
        // is skipped, but one of 5 makes 12 + 2 + 5 = 19 and is added.
        if (static_cast<int>(line.size() + separator + length) > width - 1)
            continue;
        if (separator)
            line += "; ";
        line.append(text, length);
    }
    return line;
}

std::vector<bool> hint_key_letters(std::string_view text)
{
    std::vector<bool> marked(text.size(), false);
    for (size_t i = 0; i < text.size(); i++) {
        // An apostrophe counts as a quote too. One without a partner ends the scan, so nothing
        // after it is marked, not even a letter before a colon.
        if (text[i] == '\'') {
            const size_t close = text.find('\'', i + 1);
            if (close == std::string_view::npos)
                break;
            // Marks from behind the opening quote up to, but not including, the closing one: in
            // "'y' for Yes" only index 1 is marked, and '' marks nothing.
            std::fill(marked.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      marked.begin() + static_cast<std::ptrdiff_t>(close), true);
            // Continues behind the closing quote, which would otherwise be taken as the opening of
            // the next pair.
            i = close;
        } else if (text[i] != ' ' && i + 1 < text.size() && text[i + 1] == ':') {
            marked[i] = true;
        }
    }
    return marked;
}

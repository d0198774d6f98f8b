// Recording and comparing what a player saw.

#include "trace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {

// Turns screens into checkpoints, strings them into a trace with the messages between them, and
// finds the first place where a replay's trace departs from play's. While recording,
// add_checkpoint merges a stop that looks like the one before, and add_message ties a message to
// the stops counted so far. first_difference then finds the played checkpoint where the replay
// began, compares the messages from there, and last walks both lists of checkpoints in step. Cells
// are compared through the cell_fields table, so a field missing from it is never checked.
struct cell_field {
    const char *name;
    int (*value)(const zd_dbuf_entry &);
    // A hallucinating hero sees a new random look here at every redraw, and a replay redraws
    // at each of its stops: while both saw hallucinations, only this part of the field is
    // compared (none: the whole field).
    int (*kept_while_hallucinating)(const zd_dbuf_entry &) = nullptr;
};

// clang-format off
constexpr cell_field cell_fields[] = {
    // An effect's kind is in its high bits; an engulfer's species under them is dreamt.
    {"effect",   [](const zd_dbuf_entry &c) { return int(c.effect); },
                 [](const zd_dbuf_entry &c) { return int(c.effect >> 16); }},
    {"bg",       [](const zd_dbuf_entry &c) { return int(c.bg); }},
    {"trap",     [](const zd_dbuf_entry &c) { return int(c.trap); }},
    {"obj",      [](const zd_dbuf_entry &c) { return int(c.obj); }},
    {"obj_mn",   [](const zd_dbuf_entry &c) { return int(c.obj_mn); }},
    {"mon",      [](const zd_dbuf_entry &c) { return int(c.mon); },
                 [](const zd_dbuf_entry &c) { return int(c.mon != 0); }},
    {"monflags", [](const zd_dbuf_entry &c) { return int(c.monflags); }},
    {"branding", [](const zd_dbuf_entry &c) { return int(c.branding); }},
    {"invis",    [](const zd_dbuf_entry &c) { return int(c.invis); }},
    {"visible",  [](const zd_dbuf_entry &c) { return int(c.visible); }},
};
// clang-format on

bool same_field(const cell_field &field, const zd_dbuf_entry &a, const zd_dbuf_entry &b,
                bool hallucinating)
{
    // With both hallucinating, mon 12 and mon 40 count as the same because both are nonzero, while
    // 12 and 0 still differ.
    if (hallucinating && field.kept_while_hallucinating)
        return field.kept_while_hallucinating(a) == field.kept_while_hallucinating(b);
    return field.value(a) == field.value(b);
}

// The cell found as it is compared with the one expected: a marker of the moment the expected
// screen showed is not asked of it.
zd_dbuf_entry as_compared(const checkpoint &expected, const zd_dbuf_entry &was,
                          zd_dbuf_entry is)
{
    // Only a marker the expected screen had is excused: invis 1 then 0 passes, but 0 then 1
    // remains a difference.
    if (expected.markers_of_the_moment && was.invis)
        is.invis = was.invis;
    return is;
}

// The fields of found that differ from expected, as "bg 3 (was 4)"; empty when none does.
std::string cell_difference(const zd_dbuf_entry &expected, const zd_dbuf_entry &found,
                            bool hallucinating)
{
    std::string text;
    for (const cell_field &field : cell_fields) {
        // The text shows the full values even when same_field compared only a part of them.
        int was = field.value(expected), is = field.value(found);
        if (!same_field(field, expected, found, hallucinating))
            text += std::string(text.empty() ? "" : ", ") + field.name + " " + std::to_string(is) +
                    " (was " + std::to_string(was) + ")";
    }
    return text;
}

// The turn must stay first and be followed by a space: turn_at and describe_difference cut the
// text at its first space to get "T:<turn>". snprintf shortens a line that would not fit the
// buffer.
std::string status_text(const zd_player_info &pi)
{
    char line[512];
    std::snprintf(line, sizeof line,
                  "T:%d %s at %d,%d,%d [%s] HP:%d(%d) Pw:%d(%d) AC:%d Xp:%d/%d $%d S:%d "
                  "St:%d/%d Dx:%d Co:%d In:%d Wi:%d Ch:%d sp:%d form:%d/%d",
                  pi.moves, pi.rank, pi.x, pi.y, pi.z, pi.level_desc, pi.hp, pi.hpmax, pi.en,
                  pi.enmax, pi.ac, pi.level, pi.xp, pi.gold, pi.score, pi.st, pi.st_extra, pi.dx,
                  pi.co, pi.in, pi.wi, pi.ch, pi.speed, pi.monnum, pi.cur_monnum);
    std::string text = line;
    // strnlen stops at 12 characters, so an item that fills its field without a terminator is not
    // read past its end. The bound of 24 holds whatever nr_items says.
    for (int i = 0; i < pi.nr_items && i < 24; i++)
        text.append(" ").append(pi.statusitems[i], strnlen(pi.statusitems[i], 12));
    return text;
}

bool shows_hallucination(const zd_player_info &pi)
{
    // strncmp takes in the terminator of "Hallu", so the item must be exactly that word and not
    // merely begin with it.
    for (int i = 0; i < pi.nr_items && i < 24; i++)
        if (!std::strncmp(pi.statusitems[i], "Hallu", 12))
            return true;
    return false;
}

}  // namespace

checkpoint checkpoint_of(const zd_player_info &status, const map_buffer &map, int hero_x,
                         int hero_y, bool level_keeps_memory)
{
    checkpoint point;
    point.status = status_text(status);
    point.hallucinating = shows_hallucination(status);
    point.markers_of_the_moment = !level_keeps_memory;
    // Cell x,y lands at index y * map_cols + x, which describe_difference undoes: index 163 is 2 *
    // 79 + 5, reported as 5,2.
    for (int y = 0; y < map_rows; y++)
        point.map.insert(point.map.end(), map[y], map[y] + map_cols);
    point.hero_x = hero_x;
    point.hero_y = hero_y;
    return point;
}

// Reports one difference only, looking at status, then hero, then map, so a changed status hides
// what the map shows. Markers are excused one way, from expected to found, which makes the order
// of the arguments matter.
std::string describe_difference(const checkpoint &expected, const checkpoint &found)
{
    if (expected.status != found.status)
        return "status \"" + found.status + "\", was \"" + expected.status + "\"";
    if (expected.hero_x != found.hero_x || expected.hero_y != found.hero_y)
        return "hero at " + std::to_string(found.hero_x) + "," + std::to_string(found.hero_y) +
               ", was " + std::to_string(expected.hero_x) + "," + std::to_string(expected.hero_y);
    for (size_t i = 0; i < expected.map.size() && i < found.map.size(); i++) {
        std::string cell = cell_difference(expected.map[i],
                                           as_compared(expected, expected.map[i], found.map[i]),
                                           expected.hallucinating && found.hallucinating);
        if (!cell.empty())
            return "map at " + std::to_string(i % map_cols) + "," + std::to_string(i / map_cols) +
                   ": " + cell + " at " + expected.status.substr(0, expected.status.find(' '));
    }
    return {};
}

bool checkpoint::operator==(const checkpoint &other) const
{
    if (status != other.status || hero_x != other.hero_x || hero_y != other.hero_y ||
        map.size() != other.map.size())
        return false;
    // One hallucinating screen is not enough: if the other sees true shapes, the fields are
    // compared in full.
    const bool both_hallucinating = hallucinating && other.hallucinating;
    for (size_t i = 0; i < map.size(); i++) {
        // Equal both ways: a marker of the moment either shows is not asked of the other.
        const zd_dbuf_entry mine = as_compared(other, other.map[i], map[i]);
        const zd_dbuf_entry theirs = as_compared(*this, map[i], other.map[i]);
        for (const cell_field &field : cell_fields)
            if (!same_field(field, mine, theirs, both_hallucinating))
                return false;
    }
    return true;
}

void trace::add_message(const std::string &text)
{
    // turn_at limits the index to the last checkpoint, so passing the size gives the turn of the
    // latest screen, or "the start" before there is one.
    messages_.push_back({text, stops_, turn_at(checkpoints_.size())});
    listing_ += "  " + text + "\n";
}

void trace::add_checkpoint(const checkpoint &point)
{
    // Merged stops count too. Screens A, A, B give stops_ 3, two checkpoints and last_stop_ {2,
    // 3}; a message between the two As has after_stop 1 and so still lies before the last stop of
    // A.
    stops_++;
    if (!checkpoints_.empty() && checkpoints_.back() == point) {
        last_stop_.back() = stops_;
        return;
    }
    checkpoints_.push_back(point);
    last_stop_.push_back(stops_);
    listing_ += point.status + "\n";
}

std::string trace::turn_at(size_t checkpoint_index) const
{
    if (checkpoints_.empty())
        return "the start";
    // The test for an empty list must come first, since size() - 1 would wrap around at zero.
    const checkpoint &point = checkpoints_[std::min(checkpoint_index, checkpoints_.size() - 1)];
    // "T:<turn> ...": the status text opens with the turn.
    return point.status.substr(0, point.status.find(' '));
}

bool trace::load_starts_at(size_t message_index) const
{
    return std::find(load_starts_.begin(), load_starts_.end(), message_index) !=
           load_starts_.end();
}

std::optional<trace_difference> trace::first_message_difference(const trace &replay,
                                                                size_t start,
                                                                bool game_over) const
{
    std::vector<size_t> played;  // indices into messages_
    // Drops what play showed before the replay began. If the last stop of the starting checkpoint
    // is number 4, a message with after_stop 3 is left out and one with 4 is kept.
    for (size_t i = 0; i < messages_.size(); i++)
        if (messages_[i].after_stop >= last_stop_[start])
            played.push_back(i);
    for (size_t i = 0; i < played.size() || i < replay.messages_.size(); i++) {
        // Once play's messages run out, the index is one past the last. That can still be a load
        // start, as mark_load stores the same number when no message followed the load.
        const size_t index = i < played.size() ? played[i] : messages_.size();
        const bool at_load = load_starts_at(index);
        if (i >= played.size())
            return trace_difference{"extra message \"" + replay.messages_[i].text + "\"", at_load};
        const message &shown = messages_[index];
        std::string after = " after " + shown.turn;
        // A replay stops where the hero's game ended: the end of a game is not replayed.
        if (i >= replay.messages_.size() && game_over && shown.after_stop == stops_)
            break;
        // Comes after the break above, which lets the replay omit only messages later than play's
        // last stop, and only when the game is over. A gap anywhere else is a difference.
        if (i >= replay.messages_.size())
            return trace_difference{"missing message \"" + shown.text + "\"" + after, at_load};
        if (shown.text != replay.messages_[i].text)
            return trace_difference{"message \"" + replay.messages_[i].text + "\", was \"" +
                                        shown.text + "\"" + after,
                                    at_load};
    }
    return std::nullopt;
}

std::optional<trace_difference> trace::first_difference(const trace &replay, bool game_over) const
{
    // A replay without a checkpoint agrees only with a play that has none either. Past this point
    // replay.checkpoints_[0] exists.
    if (replay.checkpoints_.empty())
        return checkpoints_.empty() ? std::nullopt
                                    : std::optional(trace_difference{"the replay showed nothing"});
    // A replay goes to its first turn as the log stores it: the last stop of that turn.
    std::string first_turn = replay.turn_at(0);
    size_t start = checkpoints_.size();
    // Runs on after a match so that the last one wins: with turns 1, 5, 5, 6 in play and a replay
    // starting at 5, start is 2. If it keeps the value size(), the turn was not found.
    for (size_t i = 0; i < checkpoints_.size(); i++)
        if (turn_at(i) == first_turn)
            start = i;
    if (start == checkpoints_.size())
        return trace_difference{"the replay starts at " + replay.checkpoints_[0].status +
                                ", never seen in play"};
    // Messages go first, so a differing message is reported even when a screen differed earlier in
    // the game.
    if (std::optional<trace_difference> messages =
            first_message_difference(replay, start, game_over))
        return messages;
    // Runs until both lists are used up, so a replay that is longer or shorter than play is caught
    // as well as one that differs.
    for (size_t i = 0; start + i < checkpoints_.size() || i < replay.checkpoints_.size(); i++) {
        if (start + i >= checkpoints_.size())
            return trace_difference{"extra stop at \"" + replay.checkpoints_[i].status + "\""};
        if (i >= replay.checkpoints_.size())
            return trace_difference{"ends early, before \"" + checkpoints_[start + i].status +
                                    "\""};
        const checkpoint &played = checkpoints_[start + i];
        const checkpoint &replayed = replay.checkpoints_[i];
        // A stop of the same status but another map shows as a stop too many: name the map.
        if (i > 0 && played.status != replayed.status &&
            replayed.status == checkpoints_[start + i - 1].status)
            return trace_difference{"a stop too many: " +
                                    describe_difference(checkpoints_[start + i - 1], replayed)};
        // The mirror case. Play has two screens of turn 5 and then turn 6, while the replay has
        // only one of turn 5: play's second screen meets turn 6, but its status equals that of the
        // replay's previous stop. That stop is the one compared, so the line names the map cell
        // and not just the turn.
        if (i > 0 && played.status != replayed.status &&
            played.status == replay.checkpoints_[i - 1].status)
            return trace_difference{"a stop missing: " +
                                    describe_difference(played, replay.checkpoints_[i - 1])};
        std::string difference = describe_difference(played, replayed);
        if (!difference.empty())
            return trace_difference{difference};
    }
    return std::nullopt;
}

// The single-answer prompts: a map square, a direction, a key, a line of text and a yes/no
// question. Menus and object lists are in prompts_menu.cpp.

#include "prompts.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "cmd.h"
#include "display.h"
#include "dungeon.h"
#include "files.h"
#include "gamestate.h"
#include "log.h"
#include "messagechannel.h"
#include "messages.h"
#include "prompts_loop.h"
#include "terrain.h"
#include "zandrel_types.h"

namespace {

// The answer of a key, yes/no or text prompt that the server withdrew.
constexpr char ask_again_char = 28;
constexpr char escape_char = 27;

// The character that records how a position was accepted, by zd_client_response.
constexpr char position_answer_chars[] = {'.', '!', ',', ':', ';'};
static_assert(std::size(position_answer_chars) == ZDCR_MOREINFO_CONTINUE + 1);

// Reminder names of the directions, indexed by direction + 1.
constexpr const char *direction_names[] = {
    "no direction", "west", "northwest", "north", "northeast", "east",
    "southeast",    "south", "southwest", "up",   "down",      "self",
};
static_assert(std::size(direction_names) == DIR_SELF + 2);

bool on_map(int x, int y) { return x >= 0 && x < map_cols && y >= 0 && y < map_rows; }

zd_client_response response_of_char(char c)
{
    for (int i = 0; i < static_cast<int>(std::size(position_answer_chars)); i++)
        if (i != ZDCR_CLIENT_CANCEL && position_answer_chars[i] == c)
            return static_cast<zd_client_response>(i);
    return ZDCR_CLIENT_CANCEL;
}

// A position the client may return: one of the answers it can give, on the map unless it
// cancelled; with force, a cancel does not count.
bool client_position_fits(const zd_getpos_result &answer, zd_bool force)
{
    if (answer.howclosed < ZDCR_ACCEPTED || answer.howclosed > ZDCR_MOREINFO_CONTINUE)
        return false;
    if (answer.howclosed == ZDCR_CLIENT_CANCEL)
        return !force;
    return on_map(answer.x, answer.y);
}

// The position answer from the log; anything else in its place, a cancel of a forced prompt
// included, puts the log out of step.
zd_getpos_result replayed_position(zd_bool force)
{
    if (!force && log_replay_input(0, "P!"))
        return {ZDCR_CLIENT_CANCEL, -1, -1};
    int x, y;
    char how[2];
    if (!log_replay_input(3, "P%d,%d%1[.,:;]", &x, &y, how) || !on_map(x, y))
        log_replay_no_more_options();
    return {response_of_char(how[0]), static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

zd_getpos_result ask_position(const coord *cc, zd_bool force, const char *goal)
{
    for (;;) {
        if (log_want_replay('P'))
            return replayed_position(force);
        flush_screen();
        zd_getpos_result answer = windowprocs.win_getpos(cc->x, cc->y, force, goal);
        if (!prompt_answer_discarded() && client_position_fits(answer, force))
            return answer;
    }
}

zd_direction ask_direction(const char *query)
{
    for (;;) {
        if (log_want_replay('D')) {
            int dir;
            if (!log_replay_input(1, "D%d", &dir) || (dir != DIR_NONE && !valid_direction(dir)))
                log_replay_no_more_options();
            return static_cast<zd_direction>(dir);
        }
        zd_direction dir = windowprocs.win_getdir(query, hero_is_grid_bug());
        if (prompt_answer_discarded() || dir == DIR_SERVERCANCEL)
            continue;
        // Anything outside the direction tables is no direction.
        return valid_direction(dir) ? dir : DIR_NONE;
    }
}

zd_query_key_result ask_key(const char *query, zd_query_key_flags qkflags, bool want_count)
{
    for (;;) {
        if (log_want_replay('K')) {
            zd_query_key_result answer{0, -1};
            bool read = want_count ? log_replay_input(2, "K%d,%d", &answer.key, &answer.count)
                                   : log_replay_input(1, "K%d", &answer.key);
            if (!read || answer.count < -1)
                log_replay_no_more_options();
            return answer;
        }
        zd_query_key_result answer = windowprocs.win_query_key(query, qkflags, want_count);
        if (prompt_answer_discarded() || answer.key == ask_again_char)
            continue;
        if (!want_count || answer.count < -1)
            answer.count = -1;
        return answer;
    }
}

const char *ask_line(const char *query)
{
    for (;;) {
        if (log_want_replay('L')) {
            const char *line = log_replay_line();
            if (!line)
                log_replay_no_more_options();
            return line;
        }
        // A client that never calls back leaves the marker: the question is asked again.
        const char *line = msgkitten("", ask_again_char);
        windowprocs.win_getlin(query, &line, msg_getlin_callback);
        if (!line)
            line = msgkitten("", escape_char);
        if (!prompt_answer_discarded() && line[0] != ask_again_char)
            return line;
    }
}

// With no answer list any key answers.
bool answer_allowed(char answer, const char *resp)
{
    return !resp || (answer && std::strchr(resp, answer));
}

// Recover-and-quit answers every question with 'q', listed or not.
constexpr char recover_quit_answer = 'q';

char ask_yes_no(const char *query, const char *resp, char def)
{
    for (;;) {
        if (log_want_replay('Y')) {
            char answer;
            if (!log_replay_input(1, "Y%c", &answer) ||
                (!answer_allowed(answer, resp) && answer != recover_quit_answer))
                log_replay_no_more_options();
            return answer;
        }
        if (program_state.followmode == FM_RECOVERQUIT)
            return recover_quit_answer;
        char answer = windowprocs.win_yn_function(query, resp, def);
        if (prompt_answer_discarded() || answer == ask_again_char)
            continue;
        // The callers act on the listed answers alone: anything else is the default.
        return answer_allowed(answer, resp) ? answer : def;
    }
}

// The query cut to what fits the client's prompt line beside resp; the cut is noted in the
// trouble log.
const char *fitted_query(const char *query, const char *resp)
{
    int resp_length = resp ? static_cast<int>(std::strlen(resp)) : 0;
    int limit = resp ? 114 - resp_length : 119;
    if (static_cast<int>(std::strlen(query)) <= limit)
        return query;
    paniclog("Query truncated: ", query);
    int kept = resp ? 124 - resp_length - 14 : 124 - 9;
    return msgcat(msgchop(query, kept - 3), "...");
}

bool is_quit_key(int key) { return key == ' ' || key == '\r' || key == '\n' || key == escape_char; }

}  // namespace

zd_client_response getpos(coord *cc, zd_bool force, const char *goal, zd_bool isarg)
{
    zd_getpos_result answer = ask_position(cc, force, goal);
    bool cancelled = answer.howclosed == ZDCR_CLIENT_CANCEL;
    if (cancelled) {
        log_record_input("P!");
        log_time_line();
        pline(msgc_reminder, "<position: (cancelled)>");
    } else {
        log_record_input("P%d,%d%c", answer.x, answer.y, position_answer_chars[answer.howclosed]);
        log_time_line();
        pline(msgc_reminder, "<position: (%d, %d)>", answer.x, answer.y);
    }
    // A replayed cancel carries no position, and an off-map one is never stored.
    if (on_map(answer.x, answer.y)) {
        cc->x = static_cast<xchar>(answer.x);
        cc->y = static_cast<xchar>(answer.y);
    }
    if (answer_is_argument(isarg)) {
        if (cancelled) {
            flags.last_arg.argtype &= ~ARG_POS;
        } else {
            flags.last_arg.argtype |= ARG_POS;
            flags.last_arg.pos = {answer.x, answer.y};
        }
    }
    return answer.howclosed;
}

int getdir(const char *s, schar *dx, schar *dy, schar *dz, zd_bool isarg)
{
    const char *query = s ? s : "In what direction?";
    zd_direction dir = ask_direction(query);
    log_record_input("D%d", static_cast<int>(dir));
    log_time_line();
    pline(msgc_reminder, "<%s: %s>", query, direction_names[dir + 1]);

    bool argument = answer_is_argument(isarg);
    if (argument)
        flags.last_arg.argtype &= ~ARG_DIR;
    *dz = 0;
    if (!dir_to_delta(dir, dx, dy, dz))
        return 0;
    if (*dx && *dy && hero_is_grid_bug()) {
        *dx = *dy = 0;
        return 0;
    }
    if (argument) {
        flags.last_arg.argtype |= ARG_DIR;
        flags.last_arg.dir = dir;
    }
    set_intended_direction(dx, dy, *dz);
    return 1;
}

char query_key(const char *query, zd_query_key_flags qkflags, int *count)
{
    zd_query_key_result answer = ask_key(query, qkflags, count != nullptr);
    char key = static_cast<char>(answer.key);
    if (count)
        log_record_input("K%d,%d", answer.key, answer.count);
    else
        log_record_input("K%d", answer.key);
    log_time_line();
    if (count && answer.count >= 0)
        pline(msgc_reminder, "<%s: %d %c>", query, answer.count, key);
    else if (count && is_quit_key(answer.key))
        pline(msgc_reminder, "<%s: cancelled>", query);
    else
        pline(msgc_reminder, "<%s: %c>", query, key);
    if (count)
        *count = answer.count;
    return key;
}

const char *getlin(const char *query, zd_bool isarg)
{
    const char *line = ask_line(query);
    bool escaped = line[0] == escape_char;
    log_record_line(line);
    log_time_line();
    pline(msgc_reminder, "<%s: %s>", query, escaped ? "(escaped)" : line);
    if (answer_is_argument(isarg)) {
        if (escaped) {
            flags.last_arg.argtype &= ~ARG_STR;
        } else {
            std::free(flags.last_str_buf);
            flags.last_str_buf = strdup(line);
            if (!flags.last_str_buf)
                std::abort();
            flags.last_arg.argtype |= ARG_STR;
            flags.last_arg.str = flags.last_str_buf;
        }
    }
    return line;
}

char yn_function(const char *query, const char *resp, char def)
{
    query = fitted_query(query, resp);
    char answer = ask_yes_no(query, resp, def);
    log_record_input("Y%c", answer);
    log_time_line();
    pline(msgc_reminder, "<%s [%s]: %c>", query, resp ? resp : "", answer);
    return answer;
}

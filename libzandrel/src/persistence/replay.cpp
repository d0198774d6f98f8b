// Moving through a game log in replay and watch modes: navigation by direction and the
// go-to-turn prompt. The synchronisation itself belongs to the game log.

#include "replay.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "ascii.h"
#include "gamestate.h"
#include "messages.h"
#include "playgame.h"
#include "log.h"

namespace {

constexpr int turn_jump = 50;
constexpr int goto_turn_prompts = 10;
constexpr char ask_again_marker = 28;
constexpr char escape_key = 27;

// Signed 64-bit arithmetic lets the result drop below zero before it is clamped: at turn 30, going
// back 50 gives -20, which becomes turn 1.
int64_t turns_back(int64_t count) { return std::max<int64_t>(int64_t{moves} - count, 1); }

void step_forward_turns()
{
    // If the sync leaves the turn counter unchanged, one recorded command is replayed instead, so
    // the request can still advance within the turn.
    uint32_t before = moves;
    log_sync(int64_t{moves} + turn_jump, TLU_TURNS, false);
    if (moves == before)
        replay_recorded_command();
}

}  // namespace

void navigate_replay(int dir)
{
    switch (dir) {
    case DIR_W:
    case DIR_N:
        // The target is one byte before the current snapshot's location, so the sync looks for an
        // earlier one; it never drops below 1.
        log_sync(std::max<int64_t>(program_state.binary_save_location - 1, 1), TLU_BYTES, false);
        break;
    case DIR_NW:
        log_sync(1, TLU_TURNS, false);
        break;
    case DIR_NE:
        log_sync(turns_back(turn_jump), TLU_TURNS, false);
        break;
    case DIR_E:
    case DIR_S:
        replay_recorded_command();
        break;
    case DIR_SE:
        step_forward_turns();
        break;
    case DIR_SW:
        log_sync(0, TLU_EOF, false);
        break;
    default:
        // Nothing has moved, so the redraw is skipped.
        pline(msgc_mispaste, "That direction has no meaning while replaying.");
        return;
    }
    redraw_game();
}

uint32_t parse_goto_turn(const char *answer)
{
    const char *end = answer;
    while (ascii_isdigit(static_cast<unsigned char>(*end)))
        end++;
    uint32_t turn = 0;
    // With no digits, or a number above 4294967295, from_chars reports an error and the result is
    // 0; "120x" gives 120.
    auto [stop, ec] = std::from_chars(answer, end, turn);
    if (ec != std::errc{} || stop != end)
        return 0;
    return turn;
}

void goto_turn_prompt()
{
    // After ten answers that name no turn, the prompt gives up without moving.
    for (int prompt = 0; prompt < goto_turn_prompts; prompt++) {
        const char *query = prompt ? "To what turn would you like to go to? [type a number above 0]"
                                   : "To what turn would you like to go to?";
        // If the callback leaves answer untouched, this is neither escape nor a digit, so the loop
        // asks again.
        static constexpr char no_answer[] = {ask_again_marker, '\0'};
        const char *answer = no_answer;
        windowprocs.win_getlin(query, &answer, msg_getlin_callback);
        if (answer[0] == escape_key && !answer[1])
            return;
        if (uint32_t turn = parse_goto_turn(answer)) {
            log_sync(turn, TLU_TURNS, false);
            redraw_game();
            return;
        }
    }
}

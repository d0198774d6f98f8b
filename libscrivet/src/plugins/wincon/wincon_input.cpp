// The key wait of the console back end: a redraw, then a hang-up, a size change or one
// key decoded from the terminal's bytes, waiting at most the time-out. The decoding of
// key sequences is wincon_keys'; the terminal and its signals are wincon_screen's.
#include "wincon.h"

#include "plat.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

#include <poll.h>
#include <unistd.h>

namespace {

// How long the rest of a key sequence may take to arrive; after that an Escape that
// began it was the Escape key alone.
constexpr int sequence_wait_ms = 40;

struct input_state {
    std::array<unsigned char, 256> pending{}; // bytes read and not yet decoded
    size_t count = 0;
    bool hung_up = false; // the input is gone: every later wait says so
};
input_state input;

enum class wait_result { input, wakeup, timeout };

// Waits until the terminal sends something or a signal wakes us, at most timeout_ms
// (negative: no limit).
wait_result wait_for_input(int timeout_ms)
{
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wincon_wake_fd(), POLLIN, 0}};
    const int ready = plat_poll(fds, 2, timeout_ms);
    if (ready > 0 && fds[1].revents != 0)
        return wait_result::wakeup;
    // An error of poll itself is an input we cannot read: the read reports it.
    if (ready != 0)
        return wait_result::input;
    return wait_result::timeout;
}

// Reads what the terminal has sent. The end of the input, a terminal that hung up (EIO)
// or any other failure is a hang-up: reading again would only fail again at once.
void read_more()
{
    if (input.count == input.pending.size())
        return;
    const ssize_t got = plat_read_some(STDIN_FILENO, input.pending.data() + input.count,
                                       input.pending.size() - input.count);
    if (got > 0)
        input.count += static_cast<size_t>(got);
    else if (got == 0 || errno != EAGAIN)
        input.hung_up = true;
}

// Decodes the first pending key, giving a cut-off sequence a moment to arrive whole.
int take_pending_key()
{
    const auto pending = [] {
        return std::span<const unsigned char>(input.pending.data(), input.count);
    };
    wincon_decoded key = wincon_decode_key(pending(), input.count == input.pending.size());
    while (key.length == 0 && !input.hung_up &&
           wait_for_input(sequence_wait_ms) == wait_result::input) {
        const size_t before = input.count;
        read_more();
        if (input.count == before)
            break;
        key = wincon_decode_key(pending(), input.count == input.pending.size());
    }
    if (key.length == 0)
        key = wincon_decode_key(pending(), true);
    std::copy(input.pending.begin() + key.length, input.pending.begin() + input.count,
              input.pending.begin());
    input.count -= key.length;
    return key.key;
}

// A hang-up signal or a new terminal size, as the key value to return; 0 for neither.
int take_events()
{
    const int signals = wincon_take_signals();
    if (signals & wincon_signal_hangup) {
        input.hung_up = true;
        return KEY_BIAS + KEY_HANGUP;
    }
    if (signals & wincon_signal_continued) {
        wincon_draw_invalidate();
        wincon_redraw();
    }
    wincon_size size{};
    if (!wincon_poll_size_change(size))
        return 0;
    scrivet_rhook_setsize(size.h, size.w);
    // Drawn cells are kept for exactly the screen the library has, which stays as it was
    // when it could not take the new size.
    wincon_draw_restart({LINES, COLS});
    return KEY_BIAS + KEY_RESIZE;
}

int milliseconds_left(int64_t deadline_us)
{
    if (deadline_us < 0)
        return -1;
    const int64_t left_us = std::max<int64_t>(deadline_us - plat_monotonic_us(), 0);
    return static_cast<int>((left_us + 999) / 1000);
}

} // namespace

int wincon_hook_getkeyorcodepoint(int timeout_ms)
{
    wincon_redraw();
    const int64_t deadline_us =
        timeout_ms < 0 ? -1 : plat_monotonic_us() + int64_t{timeout_ms} * 1000;
    for (;;) {
        if (const int event = take_events(); event != 0)
            return event;
        // Keys that came before the input went are still given.
        if (input.count > 0)
            return take_pending_key();
        if (input.hung_up)
            return KEY_BIAS + KEY_HANGUP;
        switch (wait_for_input(milliseconds_left(deadline_us))) {
        case wait_result::timeout:
            return KEY_BIAS + KEY_NOKEY;
        case wait_result::input:
            read_more();
            break;
        case wait_result::wakeup:
            break;
        }
    }
}

// The console has no mouse and no wake-ups: nothing arrives through these.
void wincon_hook_activatemouse(int) {}
void wincon_hook_signal_getch() {}
void wincon_hook_watch_fd(int, int) {}

// The terminal of the console back end: raw mode and the alternate screen from init to
// exit, the signals that resize, hang up, stop and continue, and the terminal's size.
// Writing cells is wincon_draw's; reading keys wincon_input's.
#include "wincon.h"

#include "plat.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Alternate screen, application keypad (keypad keys send ESC O p to ESC O y).
constexpr std::string_view enter_sequence = "\x1b[?1049h\x1b=";
// Plain colours, the terminal's own cursor shape, cursor shown, numeric keypad, the
// normal screen back.
constexpr std::string_view leave_sequence = "\x1b[0m\x1b[0 q\x1b[?25h\x1b>\x1b[?1049l";

constexpr wincon_size fallback_size{24, 80};
// A size beyond this is no real terminal's; the cell arrays are kept within reason.
constexpr int largest_side = 10000;

struct handled_signal {
    int number;
    void (*handler)(int);
};

struct terminal_state {
    bool active = false;         // between init and exit
    bool have_saved = false;     // stdin is a terminal whose modes were saved
    bool signal_keys = false;    // raw(): Ctrl-C, Ctrl-Z and Ctrl-\ arrive as keys
    bool exit_hook_set = false;
    termios saved{};
    termios raw{};
    std::array<int, 2> wake_pipe{-1, -1};
    wincon_size reported{0, 0};  // the size the library was last given
    volatile sig_atomic_t hangup = 0;
    volatile sig_atomic_t continued = 0;
};
terminal_state term;

// Everything below up to the handler table runs in signal handlers too: only
// async-signal-safe calls, errno kept.

void write_sequence(std::string_view text)
{
    const int saved_errno = errno;
    plat_write_full(STDOUT_FILENO, text.data(), text.size());
    errno = saved_errno;
}

void wake_key_wait()
{
    const int saved_errno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(term.wake_pipe[1], &byte, 1);
    errno = saved_errno;
}

void give_terminal_back()
{
    write_sequence(leave_sequence);
    if (term.have_saved)
        tcsetattr(STDIN_FILENO, TCSADRAIN, &term.saved);
}

void take_terminal()
{
    if (term.have_saved)
        tcsetattr(STDIN_FILENO, TCSANOW, &term.raw);
    write_sequence(enter_sequence);
}

void on_resize(int) { wake_key_wait(); }

void on_hangup(int)
{
    term.hangup = 1;
    wake_key_wait();
}

// Ctrl-Z with signals on: the shell gets the terminal as it was, and on continuing the
// game gets it back, fully redrawn.
void on_stop(int number)
{
    give_terminal_back();
    signal(number, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, number);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(number);
    // Here only once continued.
    struct sigaction again {};
    again.sa_handler = on_stop;
    sigaction(number, &again, nullptr);
    take_terminal();
    term.continued = 1;
    wake_key_wait();
}

// Ctrl-C with signals on, or a request to end: the terminal first, then the default.
void on_end(int number)
{
    give_terminal_back();
    signal(number, SIG_DFL);
    raise(number);
}

// clang-format off
//   signal    handler
constexpr handled_signal handled_signals[] = {
    {SIGWINCH, on_resize},
    {SIGHUP,   on_hangup},
    {SIGTSTP,  on_stop},
    {SIGINT,   on_end},
    {SIGTERM,  on_end},
    {SIGQUIT,  on_end},
};
// clang-format on
static_assert(std::size(handled_signals) == 6);

// The dispositions found at init, for the signals whose handler is ours.
struct handler_state {
    std::array<struct sigaction, std::size(handled_signals)> previous{};
    std::array<bool, std::size(handled_signals)> installed{};
};
handler_state handlers;

// Handlers go only where the program left the default, so its own stay in charge.
void install_handlers()
{
    for (size_t i = 0; i < std::size(handled_signals); ++i) {
        struct sigaction ours {};
        ours.sa_handler = handled_signals[i].handler;
        sigemptyset(&ours.sa_mask);
        ours.sa_flags = SA_RESTART;
        struct sigaction &previous = handlers.previous[i];
        handlers.installed[i] = sigaction(handled_signals[i].number, nullptr, &previous) == 0 &&
                            previous.sa_handler == SIG_DFL &&
                            sigaction(handled_signals[i].number, &ours, nullptr) == 0;
    }
}

void remove_handlers()
{
    for (size_t i = 0; i < std::size(handled_signals); ++i)
        if (handlers.installed[i])
            sigaction(handled_signals[i].number, &handlers.previous[i], nullptr);
    handlers = handler_state{};
}

bool make_wake_pipe()
{
    if (term.wake_pipe[0] >= 0)
        return true;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    term.wake_pipe = {fds[0], fds[1]};
    return true;
}

// Input bytes as they come: no line editing, no echo, no translation of Enter or
// flow-control keys; the signal keys as raw() asked.
void set_raw_modes()
{
    term.raw = term.saved;
    term.raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | INPCK);
    term.raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    if (term.signal_keys)
        term.raw.c_lflag &= ~ISIG;
    else
        term.raw.c_lflag |= ISIG;
    term.raw.c_cc[VMIN] = 1;
    term.raw.c_cc[VTIME] = 0;
}

int side_from_environment(const char *name)
{
    const char *text = std::getenv(name);
    int value = 0;
    if (text == nullptr)
        return 0;
    const char *end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc{} && stop == end && value > 0 && value <= largest_side ? value
                                                                                      : 0;
}

wincon_size terminal_size()
{
    for (const int fd : {STDOUT_FILENO, STDIN_FILENO}) {
        winsize ws{};
        if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
            return {std::min<int>(ws.ws_row, largest_side), std::min<int>(ws.ws_col, largest_side)};
    }
    const int lines = side_from_environment("LINES"), cols = side_from_environment("COLUMNS");
    return lines > 0 && cols > 0 ? wincon_size{lines, cols} : fallback_size;
}

// A program that ends without endwin still leaves the terminal as it found it.
void exit_hook_at_exit() { wincon_hook_exit(); }

} // namespace

void wincon_hook_init(int *h, int *w, const char *)
{
    // The title has nowhere to go: the terminal's own belongs to the terminal.
    if (!term.active) {
        make_wake_pipe();
        term.have_saved = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &term.saved) == 0;
        if (term.have_saved)
            set_raw_modes();
        install_handlers();
        take_terminal();
        term.active = true;
    }
    if (!term.exit_hook_set)
        term.exit_hook_set = std::atexit(exit_hook_at_exit) == 0;
    term.reported = terminal_size();
    *h = term.reported.h;
    *w = term.reported.w;
    wincon_draw_restart(term.reported);
}

void wincon_hook_exit()
{
    if (!term.active)
        return;
    remove_handlers();
    give_terminal_back();
    term.active = false;
}

void wincon_hook_rawsignals(int raw)
{
    term.signal_keys = raw != 0;
    if (term.have_saved) {
        set_raw_modes();
        if (term.active)
            tcsetattr(STDIN_FILENO, TCSANOW, &term.raw);
    }
}

int wincon_wake_fd() { return term.wake_pipe[0]; }

int wincon_take_signals()
{
    char drained[64];
    while (term.wake_pipe[0] >= 0 && read(term.wake_pipe[0], drained, sizeof drained) > 0) {
    }
    int seen = 0;
    if (term.hangup)
        seen |= wincon_signal_hangup;
    if (term.continued)
        seen |= wincon_signal_continued;
    term.continued = 0;
    return seen;
}

bool wincon_poll_size_change(wincon_size &size)
{
    size = terminal_size();
    if (size == term.reported)
        return false;
    term.reported = size;
    return true;
}

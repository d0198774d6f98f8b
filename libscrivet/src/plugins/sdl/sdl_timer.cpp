// Wake-ups and watched descriptors. A timer on SDL's timer thread turns requested wake-ups
// and readable watched descriptors into user events, which end a key wait. The watched set
// is a plain array polled with poll(), so a descriptor of any number can be watched.
#include "sdl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include <poll.h>

namespace {

constexpr Uint32 timer_interval_ms = 10;
constexpr int max_watched_fds = 64;

struct timer_state {
    std::atomic<int> getch_signal_count{0}; // wake-ups not yet posted
    // Held while the set or the running wait changes, and by the timer from its check of a
    // running wait to its post.
    std::mutex watched_lock;
    bool in_getkeyorcodepoint = false;
    std::array<int, max_watched_fds> monitored_fds{};
    int monitored_fds_count = 0;
    SDL_TimerID timerid = 0;
};
timer_state timer;

bool user_event_queued()
{
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) > 0;
}

// Called with the watched set held.
bool watched_fd_readable()
{
    const int count = timer.monitored_fds_count;
    std::array<pollfd, max_watched_fds> fds{};
    for (int i = 0; i < count; i++)
        fds[i] = {timer.monitored_fds[i], POLLIN, 0};
    if (count == 0 || poll(fds.data(), static_cast<nfds_t>(count), 0) <= 0)
        return false;
    return std::any_of(fds.begin(), fds.begin() + count, [](const pollfd &p) {
        return (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    });
}

Uint32 timer_callback(Uint32 interval, void *)
{
    int pending = timer.getch_signal_count.load();
    while (pending > 0) {
        if (timer.getch_signal_count.compare_exchange_weak(pending, pending - 1)) {
            sdl_post_user_event(KEY_SIGNAL);
            pending--;
        }
    }
    // Under the lock a wait cannot end between the check and the post, which would leave
    // a stale event for the next wait.
    std::lock_guard<std::mutex> hold(timer.watched_lock);
    if (!user_event_queued() && timer.in_getkeyorcodepoint && watched_fd_readable())
        sdl_post_user_event(KEY_OTHERFD);
    return interval;
}

void remove_timer() { SDL_RemoveTimer(timer.timerid); }

} // namespace

void sdl_start_timer()
{
    std::atexit(remove_timer);
    {
        std::lock_guard<std::mutex> hold(timer.watched_lock);
        timer.monitored_fds_count = 0;
    }
    timer.timerid = SDL_AddTimer(timer_interval_ms, timer_callback, nullptr);
}

void sdl_post_user_event(int code)
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = code;
    SDL_PushEvent(&event);
}

void sdl_begin_key_wait()
{
    std::lock_guard<std::mutex> hold(timer.watched_lock);
    timer.in_getkeyorcodepoint = true;
}

void drain_userevents()
{
    {
        std::lock_guard<std::mutex> hold(timer.watched_lock);
        timer.in_getkeyorcodepoint = false;
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT) > 0)
        if (event.user.code == KEY_SIGNAL)
            timer.getch_signal_count++;
}

void sdl_hook_signal_getch() { timer.getch_signal_count++; }

void sdl_hook_watch_fd(int fd, int watch)
{
    std::lock_guard<std::mutex> hold(timer.watched_lock);
    int *const begin = timer.monitored_fds.data();
    int *const end = begin + timer.monitored_fds_count;
    int *const found = std::find(begin, end, fd);
    if (watch) {
        if (found == end && timer.monitored_fds_count < max_watched_fds)
            timer.monitored_fds[timer.monitored_fds_count++] = fd;
    } else if (found != end) {
        std::copy(found + 1, end, found);
        timer.monitored_fds_count--;
    }
}

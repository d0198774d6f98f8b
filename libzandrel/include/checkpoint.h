#pragma once
// The checkpoint through which code at any depth leaves the current engine interface call,
// and the fatal-error path. Only the outermost call that takes part catches the unwind.

#include <string>
#include <vector>

#include "zandrel_types.h"

// Thrown only by terminate(); deliberately not a std::exception, so that no handler for
// standard exceptions can swallow it.
struct engine_unwind {
    int status;  // a zd_play_status
};

// Frees all game data and closes the data archive (unless a panic is in progress), then
// unwinds to the outermost checkpoint with status. With no checkpoint armed the process is
// aborted: every road into game code goes through a checkpointed call.
[[noreturn]] void terminate(int status);

// Frees all game data and closes the data archive; what terminate() does before it unwinds,
// and what a creation that gives up without unwinding does itself.
void release_game_data();
// Whether release_game_data is freeing the game: an internal error found then is logged, and
// the freeing goes on.
bool releasing_game_data();

// Fatal internal error at `line` of the source file `file`, its path in the source tree;
// never returns.
[[noreturn]] void panic_core(const char *file, int line, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));

// Called before an internal error is reported; nothing to do on this platform.
void nonfatal_dump_core();

// The engine is built with its source folder mapped away, so __FILE__ is the path in the
// source tree (libzandrel/src/<subsystem>/<unit>.cpp).
#define panic(...) panic_core(__FILE__, __LINE__, __VA_ARGS__)

// What a panic throws, in place of ending the game, while a survivable_read_scope lives.
struct unreadable_input {
    std::string reason;  // the panic's message
};

// For reading a file from outside whose damage the game survives by not using it (a bones
// file): while one lives, a panic, an impossible() (unless a trial holds it, below) or a
// record magic that does not match throws unreadable_input for the reader to catch.
class survivable_read_scope {
public:
    survivable_read_scope();
    ~survivable_read_scope();
    survivable_read_scope(const survivable_read_scope &) = delete;
    survivable_read_scope &operator=(const survivable_read_scope &) = delete;
};

// Whether a survivable_read_scope lives: a fault found now is damage of what is being read.
bool in_survivable_read();

// An impossible() held back while a file is read on trial: where it was called, and what it
// said.
struct held_report {
    const char *file;
    int line;
    std::string message;
};

// For reading a file in a layout it may not be in. As in a survivable read, a panic or a
// record magic that does not match throws unreadable_input, which ends the trial; an
// impossible(), which an ordinary load reports and goes on from, is held in `reports`
// instead, for the reader to make once the trial has read the file whole.
class layout_trial_scope {
public:
    explicit layout_trial_scope(std::vector<held_report> &reports);
    ~layout_trial_scope();
    layout_trial_scope(const layout_trial_scope &) = delete;
    layout_trial_scope &operator=(const layout_trial_scope &) = delete;

private:
    survivable_read_scope survivable_;
    std::vector<held_report> *outer_;  // the reports of an enclosing trial, if any
};

// Where an impossible() is held now, or null outside a trial.
std::vector<held_report> *held_reports();
// Makes each report as impossible() would have when it was held.
void make_held_reports(const std::vector<held_report> &reports);

// Counts the nesting of checkpointed calls for as long as it lives.
class checkpoint_scope {
public:
    checkpoint_scope();
    ~checkpoint_scope();
    checkpoint_scope(const checkpoint_scope &) = delete;
    checkpoint_scope &operator=(const checkpoint_scope &) = delete;
    // Whether this is the outermost checkpointed call, the one that catches the unwind.
    bool outermost() const { return outermost_; }

private:
    bool outermost_;
};

namespace checkpoint_detail {
// A panic for an exception that is not the engine's own; reached after its handler ended.
[[noreturn]] void panic_on_stray_exception(const std::string &what);
std::string describe_current_exception();
}

// Runs body as a checkpointed call. Only when this call is the outermost one does it catch
// the unwind and turn its status into the call's result with on_unwind(status); a nested
// call lets the unwind pass to the outermost. Any other exception reaching the outermost call
// becomes a panic, so that nothing but a result ever crosses the C interface.
template <typename Body, typename OnUnwind>
auto run_checkpointed(Body &&body, OnUnwind &&on_unwind) -> decltype(body())
{
    checkpoint_scope scope;
    if (!scope.outermost())
        return body();
    try {
        std::string stray;
        try {
            return body();
        } catch (const engine_unwind &) {
            throw;
        } catch (...) {
            stray = checkpoint_detail::describe_current_exception();
        }
        checkpoint_detail::panic_on_stray_exception(stray);
    } catch (const engine_unwind &unwind) {
        return on_unwind(unwind.status);
    }
}

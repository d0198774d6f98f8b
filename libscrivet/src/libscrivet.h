#pragma once
// The hook list and the dispatch helpers: the only code that calls back-end slots.

#include "scrivet_hooks.h"

#include <optional>
#include <type_traits>

// Which used back ends a call goes to.
enum class hook_audience { every, input, others };

constexpr bool hook_in_audience(const scrivet_hooks &hooks, hook_audience audience)
{
    switch (audience) {
    case hook_audience::input:
        return hooks.hook_type == scrivet_hook_type_input;
    case hook_audience::others:
        return hooks.hook_type != scrivet_hook_type_input;
    case hook_audience::every:
        break;
    }
    return true;
}

// Calls the slot of every used back end of the audience that fills it, newest first.
template <typename R, typename... P, typename... A>
void hooks_call_every(hook_audience audience, R (*scrivet_hooks::*slot)(P...), A... args)
{
    for (scrivet_hooks *hooks = scrivet_hook_list; hooks != nullptr; hooks = hooks->next_hook)
        if (hooks->used && hook_in_audience(*hooks, audience) && hooks->*slot != nullptr)
            (hooks->*slot)(args...);
}

// Calls the slot of the first used back end that fills it. For a void slot the result
// tells whether one did; otherwise it is the slot's result, empty when none did.
template <typename R, typename... P, typename... A>
auto hooks_call_first(R (*scrivet_hooks::*slot)(P...), A... args)
{
    for (scrivet_hooks *hooks = scrivet_hook_list; hooks != nullptr; hooks = hooks->next_hook) {
        if (!hooks->used || hooks->*slot == nullptr)
            continue;
        if constexpr (std::is_void_v<R>) {
            (hooks->*slot)(args...);
            return true;
        } else {
            return std::optional<R>((hooks->*slot)(args...));
        }
    }
    if constexpr (std::is_void_v<R>)
        return false;
    else
        return std::optional<R>();
}

// Marks a registered table used after checking the slots its kind must fill; a missing
// one ends the process with status 5, naming the back end and the slot.
void hooks_mark_used(scrivet_hooks *table);
// Records that the back end has been chosen; initscr refuses to run before.
void hooks_finish_choice();
bool hooks_choice_made();

// Runs init on every used back end, input back ends first; the input back end stores
// the screen size.
void hooks_init_every(int *h, int *w, const char *title);
// One key wait: the last used input back end's value (a hang-up without one), also
// handed to every other used back end.
int hooks_wait_key(int timeout_ms);

// A fatal start-up error: restores the terminal, prints the message and exits with 5.
[[noreturn]] void scrivet_fatal(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Returns the library to its state at load: no screen, no pairs, no back end used (the
// registered tables stay). A process that starts the library more than once (the
// tests) calls it in between.
void scrivet_reset();

// The core unit: the registered hook tables, the check of a chosen table, the dispatch
// of calls to the used back ends and the fatal start-up error. Choosing a back end and
// loading plug-ins are left to the loader.
#include "libscrivet.h"

#include "color.h"
#include "getch.h"
#include "screen.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>

// Keeps the linked list of back-end tables and decides through each table's used flag which of
// them take part. hooks_mark_used checks a table and sets the flag, hooks_finish_choice records
// that choosing is over, and from then on starting, key waits and the fatal exit reach only
// flagged tables. scrivet_reset clears the flags and the choice again but leaves the list itself
// alone, so the same tables can be marked anew.
scrivet_hooks *scrivet_hook_list = nullptr;

namespace {

// Held in a struct so that scrivet_reset can restore the defaults by assigning a fresh one.
struct hooks_state {
    bool choice_made = false;
};
hooks_state hooks;

using slot_filled = bool (*)(const scrivet_hooks &);

// One requirement on a table. An input back end is checked for 14 slots, the 8 common ones and 6
// of its own; another kind for 10.
struct mandatory_slot {
    const char *name;
    hook_audience kinds; // the kinds of back end that must fill it
    slot_filled filled;
};

// clang-format off
//   name                    kinds                    filled
constexpr mandatory_slot mandatory_slots[] = {
    {"init",                 hook_audience::every,  [](const scrivet_hooks &h) { return h.init != nullptr; }},
    {"exit",                 hook_audience::every,  [](const scrivet_hooks &h) { return h.exit != nullptr; }},
    {"beep",                 hook_audience::every,  [](const scrivet_hooks &h) { return h.beep != nullptr; }},
    {"setcursorsize",        hook_audience::every,  [](const scrivet_hooks &h) { return h.setcursorsize != nullptr; }},
    {"positioncursor",       hook_audience::every,  [](const scrivet_hooks &h) { return h.positioncursor != nullptr; }},
    {"update",               hook_audience::every,  [](const scrivet_hooks &h) { return h.update != nullptr; }},
    {"fullredraw",           hook_audience::every,  [](const scrivet_hooks &h) { return h.fullredraw != nullptr; }},
    {"flush",                hook_audience::every,  [](const scrivet_hooks &h) { return h.flush != nullptr; }},
    {"delay",                hook_audience::input,  [](const scrivet_hooks &h) { return h.delay != nullptr; }},
    {"rawsignals",           hook_audience::input,  [](const scrivet_hooks &h) { return h.rawsignals != nullptr; }},
    {"activatemouse",        hook_audience::input,  [](const scrivet_hooks &h) { return h.activatemouse != nullptr; }},
    {"getkeyorcodepoint",    hook_audience::input,  [](const scrivet_hooks &h) { return h.getkeyorcodepoint != nullptr; }},
    {"signal_getch",         hook_audience::input,  [](const scrivet_hooks &h) { return h.signal_getch != nullptr; }},
    {"watch_fd",             hook_audience::input,  [](const scrivet_hooks &h) { return h.watch_fd != nullptr; }},
    {"recordkeyorcodepoint", hook_audience::others, [](const scrivet_hooks &h) { return h.recordkeyorcodepoint != nullptr; }},
    {"resized",              hook_audience::others, [](const scrivet_hooks &h) { return h.resized != nullptr; }},
};
// clang-format on
static_assert(std::size(mandatory_slots) == 16);

} // namespace

void hooks_mark_used(scrivet_hooks *table)
{
    // Runs before the flag is set, and scrivet_fatal does not return, so a table with a gap is
    // never marked used. If several slots are missing, the first in mandatory_slots order is
    // named.
    for (const mandatory_slot &slot : mandatory_slots)
        if (hook_in_audience(*table, slot.kinds) && !slot.filled(*table))
            scrivet_fatal("Error initializing rendering library: plugin '%s' lacks the "
                          "mandatory hook '%s'\n",
                          table->hook_name != nullptr ? table->hook_name : "", slot.name);
    table->used = 1;
}

void hooks_finish_choice() { hooks.choice_made = true; }

bool hooks_choice_made() { return hooks.choice_made; }

void hooks_init_every(int *h, int *w, const char *title)
{
    // Both passes get the same pointers, so the size stored in this one is there for the other
    // back ends to read.
    hooks_call_every(hook_audience::input, &scrivet_hooks::init, h, w, title);
    hooks_call_every(hook_audience::others, &scrivet_hooks::init, h, w, title);
}

int hooks_wait_key(int timeout_ms)
{
    // Stays in place when no input back end is used, so callers see a hang-up rather than wait for
    // a key that cannot come.
    int key = KEY_BIAS + KEY_HANGUP;
    // Calls the slot without a null test, relying on the check in hooks_mark_used. With several
    // input back ends each one waits in turn, and a later value replaces the earlier.
    for (scrivet_hooks *table = scrivet_hook_list; table != nullptr; table = table->next_hook)
        if (table->used && table->hook_type == scrivet_hook_type_input)
            key = table->getkeyorcodepoint(timeout_ms);
    hooks_call_every(hook_audience::others, &scrivet_hooks::recordkeyorcodepoint, key);
    return key;
}

void scrivet_fatal(const char *fmt, ...)
{
    // Only a started screen has a terminal to give back; the back ends' exit restores it.
    if (stdscr != nullptr)
        hooks_call_every(hook_audience::every, &scrivet_hooks::exit);
    // Printed after the exit hooks, so that the message lands on the restored terminal.
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::exit(5);
}

void scrivet_reset()
{
    // Closing comes before the loop that clears the flags, because the dispatch helpers skip
    // unused tables and would no longer reach the back ends.
    screen_close();
    colors_reset();
    getch_reset();
    for (scrivet_hooks *table = scrivet_hook_list; table != nullptr; table = table->next_hook)
        table->used = 0;
    hooks = hooks_state{};
}

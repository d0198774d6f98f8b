// The checkpoint protocol: nesting of checkpointed calls, terminate() and the fatal-error
// path. What a call returns after an unwind is decided by the call itself.

#include "checkpoint.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include "dlb.h"
#include "files.h"
#include "game_free.h"
#include "gamestate.h"
#include "log.h"
#include "messages.h"
#include "save.h"

namespace {

struct checkpoint_state {
    int depth = 0;             // checkpointed calls now running
    int survivable_reads = 0;  // survivable_read_scope objects alive
    bool releasing = false;    // release_game_data is freeing the game
    std::vector<held_report> *trial_reports = nullptr;  // those of the innermost trial
};
checkpoint_state checkpoint;

}  // namespace

checkpoint_scope::checkpoint_scope() : outermost_(checkpoint.depth++ == 0) {}

checkpoint_scope::~checkpoint_scope() { --checkpoint.depth; }

survivable_read_scope::survivable_read_scope() { ++checkpoint.survivable_reads; }

survivable_read_scope::~survivable_read_scope() { --checkpoint.survivable_reads; }

bool in_survivable_read() { return checkpoint.survivable_reads > 0; }

layout_trial_scope::layout_trial_scope(std::vector<held_report> &reports)
    : outer_(std::exchange(checkpoint.trial_reports, &reports))
{
}

layout_trial_scope::~layout_trial_scope() { checkpoint.trial_reports = outer_; }

std::vector<held_report> *held_reports() { return checkpoint.trial_reports; }

void make_held_reports(const std::vector<held_report> &reports)
{
    for (const held_report &report : reports)
        impossible_core(report.file, report.line, "%s", report.message.c_str());
}

void release_game_data()
{
    struct releasing_scope {
        releasing_scope() { checkpoint.releasing = true; }
        ~releasing_scope() { checkpoint.releasing = false; }
    } releasing;
    freedynamicdata();
    dlb_cleanup();
}

bool releasing_game_data() { return checkpoint.releasing; }

void terminate(int status)
{
    // Inside the call, where a failed write of the line can still panic.
    finish_pending_backup();
    // During a panic the game data may be inconsistent: leave it alone.
    if (!program_state.panicking)
        release_game_data();
    if (checkpoint.depth == 0)
        std::abort();
    throw engine_unwind{status};
}

void nonfatal_dump_core() {}

void panic_core(const char *file, int line, const char *fmt, ...)
{
    if (in_survivable_read()) {
        char message[512];
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(message, sizeof message, fmt, args);
        va_end(args);
        throw unreadable_input{message};
    }
    if (program_state.panicking++)
        terminate(GAME_DETACHED);

    va_list args;
    va_start(args, fmt);
    const char *message = xmvasprintf(&turnstate.message_chain, fmt, args);
    va_end(args);
    if (!message)
        message = fmt;

    paniclog("panic", message);
    log_recover_noreturn(get_log_start_of_turn_offset(), message, file, line);
}

namespace checkpoint_detail {

std::string describe_current_exception()
{
    try {
        throw;
    } catch (const std::bad_alloc &) {
        return "out of memory";
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void panic_on_stray_exception(const std::string &what)
{
    panic("unexpected exception: %s", what.c_str());
}

}  // namespace checkpoint_detail

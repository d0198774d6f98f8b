// Writing the spoiler files: each is opened under the score prefix, locked, emptied only once
// the lock is held (so a file another process is writing is never clobbered), written and
// checked; the page start every HTML page shares; and the order of the pages.

#include "spoiler.h"

#include "spoiler_internal.h"

#include "calendar.h"
#include "files.h"
#include "messages.h"

#include <fcntl.h>
#include <unistd.h>
#include <iterator>

namespace {

// Produces the spoiler files from start to end. makespoilers runs makehtmlspoilers, which takes
// the rows of html_pages in order, opens each file, writes the shared header, calls the row's
// writer and closes the file, and then it calls makepinobotyaml. A spoiler_file carries the
// outcome of opening, and its stream may be used only in the ready state. Each ready file must go
// through close_spoiler_file, which both releases the lock and tells whether the text arrived.
constexpr const char *variant_name = "Zandrel Oskel";

// name goes into the page title and is empty for the index; failure is used only in the message
// about a file that did not open.
struct html_page {
    const char *file, *name;
    void (*write)(FILE *);
    const char *failure;
};

// clang-format off
//   file                     page name              writer                what failed to be written
constexpr html_page html_pages[] = {
    {"weapon-spoiler.html",   "Weapons",             write_weapon_page,    "weapon spoiler"},
    {"armor-spoiler.html",    "Armor",               write_armor_page,     "armor spoiler"},
    {"artifact-spoiler.html", "Artifacts",           write_artifact_page,  "artifact spoiler"},
    {"objects-spoiler.html",  "Objects",             write_objects_page,   "object spoiler"},
    {"monster-spoiler.html",  "Monsters",            write_monster_page,   "monster spoiler"},
    {"players.html",          "Playable Characters", write_players_page,   "players spoiler"},
    {"index.html",            "",                    write_index_page,     "spoiler index"},
};
static_assert(std::size(html_pages) == 7);
// clang-format on

// Writes every page; false when one was skipped or came out incomplete.
bool makehtmlspoilers()
{
    bool all_written = true;
    for (const html_page &page : html_pages) {
        spoiler_file out = open_spoiler_file(page.file);
        // A file that cannot be opened ends the whole run and leaves the pages already written in
        // place. A locked or incomplete one costs only that page.
        if (out.state == spoiler_file::unopened) {
            pline(msgc_debug, "Failed to write %s.  Is it writable?", page.failure);
            return false;
        }
        if (out.state == spoiler_file::locked) {
            pline(msgc_debug, "%s is in use elsewhere; it was not written.", page.file);
            all_written = false;
            continue;
        }
        fputs(htmlheader(page.name), out.stream);
        page.write(out.stream);
        if (!close_spoiler_file(out)) {
            pline(msgc_debug, "Writing %s failed; it is incomplete.", page.file);
            all_written = false;
        }
    }
    return all_written;
}

}  // namespace

spoiler_file open_spoiler_file(const char *name)
{
    const int fd = open_datafile(name, O_WRONLY | O_CREAT, SCOREPREFIX);
    if (fd < 0)
        return {spoiler_file::unopened, nullptr};
    // No stream owns the descriptor yet, so each failure from here on must close it by hand.
    if (!change_fd_lock(fd, false, LT_WRITE, 10)) {
        close(fd);
        return {spoiler_file::locked, nullptr};
    }
    // If emptying fails, fdopen is not tried, and both failures share the cleanup below.
    FILE *stream = ftruncate(fd, 0) == 0 ? fdopen(fd, "w") : nullptr;
    if (!stream) {
        change_fd_lock(fd, false, LT_NONE, 0);
        close(fd);
        return {spoiler_file::unopened, nullptr};
    }
    return {spoiler_file::ready, stream};
}

bool close_spoiler_file(const spoiler_file &out)
{
    // The flush comes before the unlock so that buffered text reaches the file while the lock
    // still holds. ferror also catches writes that failed earlier.
    bool ok = fflush(out.stream) == 0 && !ferror(out.stream);
    change_fd_lock(fileno(out.stream), false, LT_NONE, 0);
    // fclose stands on the left of the && so that it runs even after an error; it closes the
    // descriptor as well.
    ok = fclose(out.stream) == 0 && ok;
    return ok;
}

const char *htmlheader(const char *spoilername)
{
    // Gives the version as 4.3.0.4.
    const char *version = msgprintf("4.%d.%d.%d", 3, 0, 4);
    return msgprintf(
        "<html><head><title>%s %s Spoiler</title>\n"
        "<!-- Generated Automatically by the ZD4 Spoiler Creator -->\n"
        "<!-- Mark-up and class names written for this game by its own team -->\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"spoilers.css\" />\n"
        "</head><body><p>This spoiler pertains to <span class=\"variant\">%s</span>    "
        "<span class=\"zdversion\">version <span class=\"versionnumber\">%s</span>.</span>\n"
        "   <span class=\"generated\">Generated <span class=\"gendate\">%d</span>.</span></p>",
        variant_name, spoilername, variant_name, version, int(yyyymmdd(utc_time())));
}

void makespoilers()
{
    // The success message needs every page to be complete, but the chat-bot file is attempted
    // either way.
    if (makehtmlspoilers())
        pline(msgc_debug, "Spoiler HTML files generated.");
    makepinobotyaml();
}

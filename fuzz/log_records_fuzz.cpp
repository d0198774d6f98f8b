// The game log reader on an arbitrary log file: the three header lines, then every snapshot
// line after them ("*" whole states, "~" diffs against the state before) decoded and applied
// in turn, as following a game's log does.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine_harness.h"
#include "gamestate.h"
#include "log_internal.h"
#include "memfile.h"

namespace {

// Applies one snapshot line over the current binary save, the previous state set aside as
// the diff's base.
void apply_snapshot_line(const std::string &line, int64_t start)
{
    memfile previous = take_snapshot_line(line, start);
    mfree(&previous);
}

void read_log(int fd)
{
    log_header header = read_log_header(fd);
    if (header.status == LS_INVALID)
        return;
    int64_t pos = header.line3_end;
    std::string line;
    for (;;) {
        int64_t start = pos;
        if (lgetline(fd, pos, line) != line_read::ok)
            break;
        if (!line.empty() && (line[0] == '*' || line[0] == '~'))
            apply_snapshot_line(line, start);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int fd = memfd_create("fuzz-log", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == ssize_t(size)) {
        fuzz_engine::prepare();
        fuzz_engine::run_guarded([&] { read_log(fd); });
        fuzz_engine::run_guarded([] {
            mfree(&program_state.binary_save);
            program_state.binary_save_allocated = false;
        });
    }
    close(fd);
    return 0;
}

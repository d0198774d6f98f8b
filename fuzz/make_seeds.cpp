// Writes the seed inputs that only a running engine can make into the corpus folders given
// under the folder of argv[1]: a whole game snapshot, a game log holding its header and a
// snapshot line, a snapshot payload, and a snapshot diff against a base file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calendar.h"
#include "engine_harness.h"
#include "log.h"
#include "log_internal.h"
#include "memfile.h"
#include "save_roundtrip.h"

namespace {

namespace fs = std::filesystem;

void write_seed(const fs::path &root, const char *target, const std::string &bytes)
{
    fs::create_directories(root / target);
    std::ofstream(root / target / "engine_seed", std::ios::binary) << bytes;
}

std::string text_of(const std::vector<uint8_t> &bytes) { return {bytes.begin(), bytes.end()}; }

// The whole log file of a new game with one backup save in it.
std::string game_log()
{
    int fd = memfd_create("seed-log", 0);
    fuzz_engine::run_guarded([&] {
        log_init(fd);
        log_newgame(utc_time());
        log_backup_save();
        log_uninit();
    });
    std::string text;
    char buf[4096];
    for (off_t at = 0;;) {
        ssize_t got = pread(fd, buf, sizeof buf, at);
        if (got <= 0)
            break;
        text.append(buf, size_t(got));
        at += got;
    }
    close(fd);
    return text;
}

// Two bytes of base length, the base, then the diff that turns it into a changed copy.
std::string diff_seed()
{
    std::vector<uint8_t> old_bytes(300), new_bytes(300);
    for (size_t i = 0; i < old_bytes.size(); i++) {
        old_bytes[i] = uint8_t(i * 7);
        new_bytes[i] = uint8_t(i % 40 == 0 ? i : i * 7);
    }
    memfile base, next;
    mnew(&base, nullptr);
    mwrite(&base, old_bytes.data(), old_bytes.size());
    mnew(&next, &base);
    mwrite(&next, new_bytes.data(), new_bytes.size());
    mdiffflush(&next, true);
    std::string seed{char(old_bytes.size() & 0xff), char(old_bytes.size() >> 8)};
    seed.append(old_bytes.begin(), old_bytes.end());
    seed.append(reinterpret_cast<const char *>(next.diffbuf.get()), size_t(next.diffpos));
    mfree(&next);
    mfree(&base);
    return seed;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    fs::path root = argv[1];
    fuzz_engine::prepare();
    std::vector<uint8_t> snapshot;
    fuzz_engine::run_guarded([&] {
        save_roundtrip::start_game(2);
        snapshot = save_roundtrip::save_bytes();
    });
    if (snapshot.empty()) {
        std::fprintf(stderr, "%s: no snapshot was made\n", argv[0]);
        return 1;
    }
    write_seed(root, "save_restore", text_of(snapshot));
    write_seed(root, "log_payload", "\xff" + encode_payload(snapshot.data(), snapshot.size()));
    write_seed(root, "log_records", game_log());
    write_seed(root, "memfile_diff", diff_seed());
    return 0;
}

// The damage mode on game logs: each copy gets one damage, is replayed, then loaded in play
// and left at the first command request.

#include "damaged_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "bot.h"
#include "soak_client.h"
#include "soak_random.h"
#include "zandrel.h"

namespace {

constexpr const char *damaged_log_file = "damaged.log";
// Each copy's outcome, a line each, with what the engine said of a refused one.
constexpr const char *damage_trace_file = "damage.trace";

std::string read_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A byte changed at a random place, or, one copy in four, the log cut there.
std::string damaged(std::string log, soak_random &random)
{
    const auto at = static_cast<size_t>(random.below(static_cast<int>(log.size())));
    if (random.one_in(4))
        log.resize(at);
    else
        log[at] = static_cast<char>(log[at] ^ (1 + random.below(255)));
    return log;
}

// What the engine said when it gave up on a copy: the fault it reported, what it printed, or
// the status by which it refuses a file, which a client shows in words of its own.
std::string refusal(const soak_client &client, zd_play_status status)
{
    if (!client.trouble().empty())
        return client.trouble();
    if (!client.raw_prints().empty())
        return client.raw_prints().front();
    switch (status) {
    case ERR_BAD_FILE:
        return "not a game log";
    case ERR_RESTORE_FAILED:
        return "the game requires manual recovery";
    default:
        return {};
    }
}

bool accepted(zd_play_status status)
{
    return status == REPLAY_FINISHED || status == GAME_OVER || status == GAME_ALREADY_OVER ||
           status == GAME_DETACHED;
}

struct copy_outcome {
    bool loaded = true;
    std::string said;  // what the engine said of a refused copy; empty: nothing
};

// Replays the copy, then loads it in play; the first call that fails refuses it.
copy_outcome load_one(const game_spec &spec, const std::string &path)
{
    bot player(spec);
    soak_client client(player, 0, -1);
    for (auto [mode, kind] : {std::pair{FM_REPLAY, session::replay},
                              std::pair{FM_PLAY, session::reload}}) {
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return {false, "the copy could not be opened"};
        client.begin(kind);
        const zd_play_status status = zd_play_game(fd, mode);
        close(fd);
        if (!accepted(status) || client.trouble_kind() != failure_kind::none)
            return {false, refusal(client, status)};
    }
    return {};
}

}  // namespace

void load_damaged_logs(const game_spec &spec, const std::string &folder, int copies,
                       game_result &result)
{
    const std::string log = read_bytes(folder + "game.log");
    if (log.empty())
        return;
    soak_random random(bot_seed(spec) ^ 0x64616d616765ULL);
    const std::string path = folder + damaged_log_file;
    std::ofstream outcomes(folder + damage_trace_file);
    for (int i = 0; i < copies; i++) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged(log, random);
        const copy_outcome outcome = load_one(spec, path);
        outcomes << "copy " << i << ": " << (outcome.loaded ? "loaded" : "refused: " + outcome.said)
                 << std::endl;
        if (!outcome.loaded && outcome.said.empty()) {
            result.kind = failure_kind::damaged_log;
            result.first_line = "damaged copy " + std::to_string(i) + " ended without a word";
            return;
        }
        (outcome.loaded ? result.damaged_loaded : result.damaged_refused)++;
    }
    unlink(path.c_str());
}

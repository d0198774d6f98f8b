// The damage mode on game logs: each copy gets one damage, is replayed, then loaded in play
// and left at the first command request. The sweep's copies are played on and loaded again.

#include "damaged_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "bot.h"
#include "soak_client.h"
#include "soak_random.h"
#include "zandrel.h"

namespace {

constexpr const char *damaged_log_file = "damaged.log";
// Each copy's outcome, a line each, with what the engine said of a refused one.
constexpr const char *damage_trace_file = "damage.trace";
// The masks a swept byte is changed with: two bits apart, and the top bit alone.
constexpr uint8_t sweep_masks[] = {0x11, 0x80};
// The commands the bot plays in a swept copy that loaded, before it leaves the game.
constexpr int sweep_commands = 5;
// The restarts of one call that a copy is given.
constexpr int max_restarts = 3;

struct sweep_settings {
    int stride = 0;  // 0: random copies
    int first = 0;
};
sweep_settings sweep;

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

// Whether a fault the engine reported of a copy names damage of the file, which the engine
// finds and refuses; any other is a fault of the engine's own.
bool names_damage(std::string_view said)
{
    constexpr std::string_view damage_reports[] = {
        "Damaged game record",
        "Could not find a point to restore to",
        "Save file ends with a partial line",
        "No save diff in binary save location",
        "No time line in save file",
        "Invalid command '",  // "... replayed from save file"
        "Trying to recover from corrupted backup save",
        "Error reading game data.",  // a snapshot read past its end
    };
    for (std::string_view report : damage_reports)
        if (said.substr(0, report.size()) == report)
            return true;
    return false;
}

struct copy_outcome {
    bool loaded = true;
    std::string said;     // what the engine said of a refused copy; empty: nothing
    bool harmed = false;  // a swept copy that showed a fault of the engine's own
};

struct call_result {
    zd_play_status status;
    bool refused;
    std::string said;
    bool fault_of_its_own;  // the engine showed a fault that names no damage of the file
};

// One call of the engine on the copy. A restart the engine asks for (after a desync or a
// recovery) is followed, as a client does, but not for ever.
call_result run_call(soak_client &client, const std::string &path, zd_followmode mode,
                     session kind)
{
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return {ERR_BAD_ARGS, true, "the copy could not be opened", false};
    zd_play_status status = RESTART_PLAY;
    for (int tries = 0; status == RESTART_PLAY && tries < max_restarts; tries++) {
        client.begin(kind);
        status = zd_play_game(fd, mode);
    }
    close(fd);
    const bool troubled = client.trouble_kind() != failure_kind::none;
    if (accepted(status) && !troubled)
        return {status, false, {}, false};
    return {status, true, refusal(client, status), troubled && !names_damage(client.trouble())};
}

// Replays the copy, then loads it in play; the first call that fails refuses it.
copy_outcome load_one(const game_spec &spec, const std::string &path)
{
    bot player(spec);
    soak_client client(player, 0, -1);
    for (auto [mode, kind] : {std::pair{FM_REPLAY, session::replay},
                              std::pair{FM_PLAY, session::reload}}) {
        const call_result call = run_call(client, path, mode, kind);
        if (call.refused)
            return {false, call.said};
    }
    return {};
}

// Replays the swept copy, then loads it, plays on, leaves and loads it again. A replay that
// stops at the damage leaves a game that play may still load; a game that was played on and
// left must load again.
copy_outcome sweep_one(const game_spec &spec, const std::string &path)
{
    bot player(spec);
    int count = 0;
    zd_cmd_desc *commands = zd_get_commands(&count);
    player.learn_commands(commands, count);
    {
        soak_client replayer(player, 0, -1);
        const call_result replay = run_call(replayer, path, FM_REPLAY, session::replay);
        if (replay.fault_of_its_own)
            return {false, "replay: " + replay.said, true};
    }
    soak_client client(player, sweep_commands, -1);
    const call_result play = run_call(client, path, FM_PLAY, session::play);
    if (play.refused)
        return {false, play.said, play.fault_of_its_own};
    if (play.status == GAME_OVER)
        return {};  // the hero died playing on: nothing is left to load
    const call_result reload = run_call(client, path, FM_PLAY, session::reload);
    if (reload.refused)
        return {false, "loading again: " + reload.said, true};
    return {};
}

size_t file_size(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<size_t>(in.tellg()) : 0;
}

// Whether every line the trouble log gained after its first `from` bytes, each "<version>
// <date>: <type> <why>", is a panic that names damage of the file.
bool trouble_log_names_only_damage(const std::string &path, size_t from)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(": ");
        std::string_view entry(line);
        if (colon != std::string::npos)
            entry.remove_prefix(colon + 2);
        constexpr std::string_view panic = "panic ";
        if (entry.substr(0, panic.size()) != panic || !names_damage(entry.substr(panic.size())))
            return false;
    }
    return true;
}

void note(std::ofstream &outcomes, const copy_outcome &outcome)
{
    outcomes << (outcome.loaded ? "loaded" : "refused: " + outcome.said) << std::endl;
}

void sweep_log(const game_spec &spec, const std::string &folder, const std::string &log,
               game_result &result)
{
    const std::string path = folder + damaged_log_file;
    const std::string trouble_log = folder + "paniclog";
    std::ofstream outcomes(folder + damage_trace_file);
    for (size_t at = size_t(sweep.first); at < log.size(); at += size_t(sweep.stride))
        for (uint8_t mask : sweep_masks) {
            char name[48];
            std::snprintf(name, sizeof name, "byte %zu ^ 0x%02x", at, mask);
            // Written first, so that a copy that ends the child is known by its line.
            outcomes << name << ": " << std::flush;
            std::string copy = log;
            copy[at] = static_cast<char>(copy[at] ^ mask);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << copy;
            const size_t trouble_before = file_size(trouble_log);
            copy_outcome outcome = sweep_one(spec, path);
            if (!outcome.loaded && outcome.said.empty())
                outcome.harmed = true, outcome.said = "refused without a word";
            if (!trouble_log_names_only_damage(trouble_log, trouble_before))
                outcome.harmed = true, outcome.said += " (the trouble log has a fault)";
            note(outcomes, outcome);
            if (outcome.harmed) {
                result.kind = failure_kind::damaged_log;
                result.first_line = std::string(name) + ": " + outcome.said;
                return;
            }
            (outcome.loaded ? result.damaged_loaded : result.damaged_refused)++;
        }
    unlink(path.c_str());
}

}  // namespace

void set_damage_sweep(int stride, int first)
{
    sweep.stride = stride;
    sweep.first = first;
}

void load_damaged_logs(const game_spec &spec, const std::string &folder, int copies,
                       game_result &result)
{
    const std::string log = read_bytes(folder + "game.log");
    if (log.empty())
        return;
    if (sweep.stride > 0) {
        sweep_log(spec, folder, log, result);
        return;
    }
    soak_random random(bot_seed(spec) ^ 0x64616d616765ULL);
    const std::string path = folder + damaged_log_file;
    std::ofstream outcomes(folder + damage_trace_file);
    for (int i = 0; i < copies; i++) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged(log, random);
        const copy_outcome outcome = load_one(spec, path);
        outcomes << "copy " << i << ": ";
        note(outcomes, outcome);
        if (!outcome.loaded && outcome.said.empty()) {
            result.kind = failure_kind::damaged_log;
            result.first_line = "damaged copy " + std::to_string(i) + " ended without a word";
            return;
        }
        (outcome.loaded ? result.damaged_loaded : result.damaged_refused)++;
    }
    unlink(path.c_str());
}

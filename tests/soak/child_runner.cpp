// The children of a soak run: each plays one game in a folder of its own, writes its result
// there and exits; the parent waits for it with a time limit and reads what it left.

#include "child_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "one_game.h"

namespace {

using clock_type = std::chrono::steady_clock;

// The parent sleeps this long between rounds of checks, so it notices a finished or overdue game
// up to about this much late.
constexpr auto poll_interval = std::chrono::milliseconds(20);
constexpr const char *result_file = "result";
constexpr const char *error_file = "stderr";

struct running_game {
    // Place of the game in both the list of games and the results, so results keep the order of
    // the specs whichever child ends first.
    size_t index;
    pid_t pid;
    // Ends with a slash, as make_folder returns it, so file names are appended to it directly.
    std::string folder;
    clock_type::time_point deadline;
};

// A file that can't be opened reads as empty text, which for a child's result means that its
// record doesn't parse.
std::string read_file(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string make_folder(const run_settings &settings, const game_spec &spec)
{
    std::filesystem::path base = settings.keep_folder.empty()
                                     ? std::filesystem::temp_directory_path()
                                     : std::filesystem::path(settings.keep_folder);
    std::filesystem::create_directories(base);
    std::string pattern = (base / (std::string(flavour_name(spec.kind)) + "-" +
                                   std::to_string(spec.number) + "-XXXXXX"))
                              .string();
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real folder
    // afterwards. The empty string returned on failure tells run_games not to fork.
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern + "/";
}

[[noreturn]] void child_main(const game_spec &spec, const std::string &folder)
{
    int err = open((folder + error_file).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) {
        // Both streams go to the file that crash_line searches later, which also keeps the
        // children's output out of the parent's progress lines.
        dup2(err, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        close(err);
    }
    game_result result = play_one_game(spec, folder);
    // The temporary stream closes at the end of this statement, so the record is complete before
    // the exit handlers run. If they then end the child with a failing status, collect sees both.
    std::ofstream((folder + result_file).c_str()) << result_record(result);
    // A normal exit, so that the leak check runs.
    std::exit(0);
}

// The first line of the sanitizer's report, or how the child ended.
std::string crash_line(const std::string &folder, int wait_status)
{
    std::istringstream errors(read_file(folder + error_file));
    std::string line;
    // The leading run of equals signs, digits and spaces is dropped: "==123==ERROR: x" becomes
    // "ERROR: x", so the line doesn't vary with the process id.
    while (std::getline(errors, line))
        if (line.find("ERROR: ") != std::string::npos ||
            line.find("runtime error: ") != std::string::npos)
            return line.substr(line.find_first_not_of("= 0123456789"));
    if (WIFSIGNALED(wait_status))
        return std::string("killed by signal ") + strsignal(WTERMSIG(wait_status));
    return "exit status " + std::to_string(WEXITSTATUS(wait_status));
}

game_result collect(const game_spec &spec, const running_game &child, int wait_status,
                    bool timed_out)
{
    game_result result;
    bool parsed = parse_result_record(read_file(child.folder + result_file), result);
    // The record carries no spec, so the parent fills it in.
    result.spec = spec;
    // Without a whole record, the counts and the character come from the separate files in the
    // child's folder.
    if (!parsed) {
        std::istringstream progress(read_file(child.folder + progress_file));
        progress >> result.commands >> result.turns;
        result.character = read_file(child.folder + character_file);
    }
    // The time limit outranks the record: a child that wrote its result and then hung while
    // exiting still counts as a hang.
    if (timed_out) {
        result.kind = failure_kind::hang;
        result.first_line = "no end after the time limit";
    } else if (!parsed || !WIFEXITED(wait_status) || WEXITSTATUS(wait_status) != 0) {
        // A failure the child recorded itself is more precise than its exit status and is kept. A
        // recorded "none" with exit status 1 becomes a crash.
        if (result.kind == failure_kind::none || !parsed) {
            result.kind = failure_kind::crash;
            result.first_line = crash_line(child.folder, wait_status);
        }
    }
    return result;
}

void report_progress(const game_result &result)
{
    std::printf("%-6s %5d  %-24s %5d commands %6d turns  %s%s%s\n", flavour_name(result.spec.kind),
                result.spec.number, result.character.c_str(), result.commands, result.turns,
                failure_name(result.kind), result.first_line.empty() ? "" : ": ",
                result.first_line.c_str());
    std::fflush(stdout);
}

}  // namespace

std::vector<game_result> run_games(const std::vector<game_spec> &games,
                                   const run_settings &settings)
{
    std::vector<game_result> results(games.size());
    std::vector<running_game> running;
    size_t next = 0;
    // Each round fills the free places, sleeps, then collects what ended. settings.jobs must be at
    // least 1, or no game would ever start and the loop would not end.
    while (next < games.size() || !running.empty()) {
        while (next < games.size() && static_cast<int>(running.size()) < settings.jobs) {
            std::string folder = make_folder(settings, games[next]);
            // Text still buffered at the fork would be copied into the child and written a second
            // time when it exits.
            std::fflush(stdout);
            pid_t pid = folder.empty() ? -1 : fork();
            if (pid == 0)
                child_main(games[next], folder);
            if (pid < 0) {
                results[next].spec = games[next];
                results[next].kind = failure_kind::crash;
                results[next].first_line = "could not start the game's process";
            } else {
                auto deadline = clock_type::now() + std::chrono::seconds(settings.timeout_seconds);
                running.push_back({next, pid, folder, deadline});
            }
            next++;
        }
        std::this_thread::sleep_for(poll_interval);
        for (auto it = running.begin(); it != running.end();) {
            int wait_status = 0;
            bool timed_out = false;
            pid_t done = waitpid(it->pid, &wait_status, WNOHANG);
            // The deadline counts only for a child that is still running; one that ended late but
            // before this check is collected normally.
            if (done == 0 && clock_type::now() > it->deadline) {
                kill(it->pid, SIGKILL);
                // This wait blocks until the killed child is gone, which reaps it and means its
                // files no longer change when collect reads them.
                waitpid(it->pid, &wait_status, 0);
                timed_out = true;
            } else if (done == 0) {
                ++it;
                continue;
            }
            // Must come before the folder is removed, since collect reads the child's files.
            results[it->index] = collect(games[it->index], *it, wait_status, timed_out);
            if (settings.verbose)
                report_progress(results[it->index]);
            if (settings.keep_folder.empty()) {
                // With an error code, a folder that can't be removed doesn't throw and end the
                // whole run.
                std::error_code ignored;
                std::filesystem::remove_all(it->folder, ignored);
            }
            it = running.erase(it);
        }
    }
    return results;
}

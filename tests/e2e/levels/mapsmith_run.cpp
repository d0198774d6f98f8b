// The compiler runs of the level tests: fork, exec mapsmith, collect its output.
#include "mapsmith_run.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace level_test {

namespace fs = std::filesystem;

namespace {

// The names of the files in `dir` with the extension `ext`, sorted.
std::vector<std::string> files_with_extension(const fs::path &dir, const char *ext)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ext)
            names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, and the tests compare these lists element by
    // element.
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_file(const fs::path &path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

level_build::level_build()
{
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/levels_e2e_XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot make a scratch folder");
    dir_ = pattern;
}

level_build::~level_build()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

compile_run level_build::compile(const std::vector<std::string> &sources) const
{
    std::vector<std::string> args{MAPSMITH_PROGRAM, "-o", dir_.string() + "/", "-w"};
    for (const std::string &s : sources)
        args.push_back(std::string(LEVEL_SOURCES) + "/" + s);
    fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Status 126 marks a failed redirection and 127 below a failed exec. _exit ends the child
        // without flushing stdio buffers copied from the parent.
        if (out_fd < 0 || err_fd < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0)
            _exit(126);
        execv(MAPSMITH_PROGRAM, argv.data());
        _exit(127);
    }
    compile_run run;
    int status = 0;
    // If fork or waitpid fails, or a signal ends the child, run.status keeps its -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    // Read after the wait, when the child has finished writing. If the child never opened its
    // files, both texts are empty and the removals below just return false.
    run.out = read_file(out);
    run.err = read_file(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

std::string level_build::output(const std::string &level_name) const
{
    // Only forms the path; a level that was not compiled shows up when load_maze_level cannot open
    // it.
    return (dir_ / (level_name + ".lev")).string();
}

std::vector<std::string> level_build::outputs() const
{
    return files_with_extension(dir_, ".lev");
}

std::vector<std::string> level_sources() { return files_with_extension(LEVEL_SOURCES, ".des"); }

} // namespace level_test

// Starting and stopping the test game server.
#include "game_server.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the server as a child on two pipes: it reports its port on standard output, and the test
// holds its standard input open until it should stop. The constructor and restart() share
// launch(), which overwrites pid_, so kill() has to come before restart().
game_server::game_server(const std::vector<std::string> &extra) : extra_(extra)
{
    char tmpl[] = "/tmp/playserver_XXXXXX";
    scratch_ = mkdtemp(tmpl);
    launch();
}

void game_server::launch()
{
    int to_server[2], from_server[2];
    // The dup2 copies survive execv but these descriptors do not; a server holding the write end
    // of its own input would never see it close.
    if (pipe2(to_server, O_CLOEXEC) != 0 || pipe2(from_server, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipes for the server";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // kill() signals the whole group through the negative pid, so this must not be the test's
        // own group.
        setpgid(0, 0);
        dup2(to_server[0], STDIN_FILENO);
        dup2(from_server[1], STDOUT_FILENO);
        std::vector<std::string> args = {PLAYSERVER_PROGRAM, scratch_, ZDOSKEL_DATADIR};
        args.insert(args.end(), extra_.begin(), extra_.end());
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(to_server[0]);
    close(from_server[1]);
    input_ = to_server[1];
    FILE *out = fdopen(from_server[0], "r");
    if (!out || fscanf(out, "port %d", &port_) != 1)
        ADD_FAILURE() << "the server printed no port";
    if (out)
        fclose(out);
}

void game_server::kill()
{
    ::kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Tells the destructor that no child is left to wait for.
    pid_ = -1;
}

void game_server::restart()
{
    if (input_ >= 0)
        close(input_);
    input_ = -1;
    launch();
}

game_server::~game_server()
{
    // Closing the input comes first, or waitpid would wait for a server that has no reason to
    // stop.
    if (input_ >= 0)
        close(input_);
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server failed";
    }
    EXPECT_EQ(system(("rm -rf '" + scratch_ + "'").c_str()), 0);
}

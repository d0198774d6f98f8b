#pragma once
// The test game server as a process of the test: started on a scratch folder of its own, on
// the loopback port it picked, in a process group of its own, and stopped (its input closed,
// then waited for) when the test is done with it. A killed server can be started again on
// what it kept.

#include <string>
#include <vector>

#include <sys/types.h>

class game_server {
public:
    // extra: more arguments, such as a planned fault.
    explicit game_server(const std::vector<std::string> &extra = {});
    ~game_server();
    game_server(const game_server &) = delete;
    game_server &operator=(const game_server &) = delete;

    // Kills the server with every connection it serves at once, as a crash would; nothing
    // answers on its port afterwards.
    void kill();
    // Starts a killed server again on the same scratch folder, as after a crash; it listens
    // on a port picked anew.
    void restart();

    int port() const { return port_; }
    const std::string &scratch() const { return scratch_; }

private:
    void launch();

    std::vector<std::string> extra_;
    pid_t pid_ = -1;
    int input_ = -1;
    int port_ = 0;
    std::string scratch_;
};

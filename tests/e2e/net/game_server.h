#pragma once
// The test game server as a process of the test: started on a scratch folder of its own, on
// the loopback port it picked, and stopped (its input closed, then waited for) when the test
// is done with it.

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

    int port() const { return port_; }
    const std::string &scratch() const { return scratch_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int port_ = 0;
    std::string scratch_;
};

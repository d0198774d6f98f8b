// A game server for the tests of network play: it serves the remote-play protocol on a free
// loopback port, which it prints, and plays every game with the real engine, one process per
// connection. It keeps accounts and games in the scratch folder it is given, and stops when
// its standard input closes (the test that started it has ended) or its time is up.
//
//   playserver SCRATCH DATA [--fault close|garbage|stall|sequence N]
//
// With --fault, the Nth command request of a connection's games is replaced once by that
// fault: the connection closes, garbage is sent, the server stalls, or a reply comes to a
// request that was never made. The game is saved all the same.
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "forward.h"
#include "session.h"
#include "store.h"
#include "zandrel.h"

// The option reader shared with the client library reports broken descriptions here.
void print_error(const char *msg) { fprintf(stderr, "playserver: %s\n", msg); }

namespace {

constexpr auto server_lifetime = std::chrono::minutes(10);
constexpr unsigned connection_lifetime_s = 300;
constexpr int poll_ms = 200;

struct fault_name {
    const char *name;
    fault_kind kind;
};
constexpr fault_name fault_names[] = {{"close", fault_kind::close},
                                      {"garbage", fault_kind::garbage},
                                      {"stall", fault_kind::stall},
                                      {"sequence", fault_kind::sequence}};

int listen_on_loopback(int &port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        listen(fd, 8) != 0 || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length)) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// The child's side of a connection: an engine of its own for one session.
[[noreturn]] void serve_child(int conn, const std::string &scratch, const std::string &data,
                              const fault_plan &fault)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(connection_lifetime_s);
    const std::array<const char *, PREFIX_COUNT> paths = {
        scratch.c_str(), data.c_str(), scratch.c_str(),
        scratch.c_str(), scratch.c_str(), scratch.c_str()};
    zd_lib_init(&forwarding_procs, paths.data());
    serve_connection(conn, fault);
    zd_lib_exit();
    exit(0);
}

bool stop_requested()
{
    pollfd in = {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    if (poll(&in, 1, 0) <= 0)
        return false;
    char byte;
    return read(STDIN_FILENO, &byte, 1) <= 0;
}

bool parse_fault(int argc, char **argv, fault_plan &fault)
{
    if (argc == 3)
        return true;
    if (argc != 6 || std::strcmp(argv[3], "--fault") != 0)
        return false;
    for (const fault_name &f : fault_names)
        if (std::strcmp(argv[4], f.name) == 0)
            fault.kind = f.kind;
    fault.at_request = std::atoi(argv[5]);
    return fault.kind != fault_kind::none && fault.at_request > 0;
}

std::string with_slash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

int main(int argc, char **argv)
{
    fault_plan fault;
    if (argc < 3 || !parse_fault(argc, argv, fault)) {
        fprintf(stderr,
                "usage: playserver SCRATCH DATA [--fault close|garbage|stall|sequence N]\n");
        return 2;
    }
    const std::string scratch = with_slash(argv[1]), data = with_slash(argv[2]);
    fault.flag = scratch + "fault-shown";
    store_init(scratch);
    int port = 0;
    const int listener = listen_on_loopback(port);
    if (listener < 0) {
        perror("playserver: listen");
        return 1;
    }
    printf("port %d\n", port);
    fflush(stdout);

    std::vector<pid_t> children;
    const auto end = std::chrono::steady_clock::now() + server_lifetime;
    while (std::chrono::steady_clock::now() < end && !stop_requested()) {
        for (pid_t ended; (ended = waitpid(-1, nullptr, WNOHANG)) > 0;)
            std::erase(children, ended);
        pollfd p = {.fd = listener, .events = POLLIN, .revents = 0};
        if (poll(&p, 1, poll_ms) <= 0)
            continue;
        const int conn = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0)
            continue;
        const pid_t child = fork();
        if (child == 0) {
            close(listener);
            serve_child(conn, scratch, data, fault);
        }
        close(conn);
        if (child > 0)
            children.push_back(child);
    }
    close(listener);
    for (pid_t child : children)
        kill(child, SIGTERM);
    while (wait(nullptr) > 0) {
    }
    return 0;
}

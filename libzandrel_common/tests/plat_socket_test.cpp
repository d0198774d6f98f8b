/*
 * Runs the socket helpers against real sockets inside one process. The connection tests start a
 * loopback listener, serve it from an echo thread and compare what comes back, or provoke a
 * failure and read the message left in the caller's buffer. The waiting tests use connected Unix
 * socket pairs instead, where one end is written or closed and the other is watched. Sockets are
 * owned by unique_fd, so resetting one is how a test makes a peer disappear.
 */
#include "plat.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening loopback socket on a port the kernel picks; -1 when the family is unavailable.
struct listener {
    unique_fd sock;
    int port = 0;

    explicit listener(int family)
    {
        sock.reset(socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // Zeroed, so the port stays 0 and bind lets the kernel choose a free one.
        sockaddr_storage address{};
        socklen_t length;
        if (family == AF_INET6) {
            auto *v6 = reinterpret_cast<sockaddr_in6 *>(&address);
            v6->sin6_family = AF_INET6;
            v6->sin6_addr = in6addr_loopback;
            length = sizeof *v6;
        } else {
            auto *v4 = reinterpret_cast<sockaddr_in *>(&address);
            v4->sin_family = AF_INET;
            v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *v4;
        }
        auto *any = reinterpret_cast<sockaddr *>(&address);
        // The steps run in order and stop at the first failure. getsockname then overwrites the
        // address with the bound one, which is where the chosen port is read from. On failure the
        // port stays 0.
        if (!sock || bind(sock.get(), any, length) != 0 || listen(sock.get(), 4) != 0 ||
            getsockname(sock.get(), any, &length) != 0) {
            sock.reset();
            return;
        }
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(any)->sin6_port
                                        : reinterpret_cast<sockaddr_in *>(any)->sin_port);
    }
};

// Accepts one connection and sends back everything it receives until the peer stops sending.
void echo_one(int listening)
{
    unique_fd peer(accept4(listening, nullptr, nullptr, SOCK_CLOEXEC));
    char buf[4096];
    ssize_t n;
    // Ends at end of stream or on a read error. Returning closes peer, which is what gives the
    // client its own end of stream.
    while ((n = plat_read_some(peer.get(), buf, sizeof buf)) > 0)
        if (!plat_send_all(peer.get(), buf, static_cast<size_t>(n)))
            return;
}

// Connects to the echo server and checks that a long message comes back whole.
void expect_echo(const char *host, int family)
{
    listener server(family);
    // Skips before the thread starts, so there is nothing to join. It returns from this helper
    // only; the calling test goes on.
    if (!server.sock)
        GTEST_SKIP() << "no loopback for this address family";
    std::thread echo(echo_one, server.sock.get());
    // Filled beforehand, so the empty string checked below shows that a successful connect clears
    // the message.
    char message[120] = "stale";
    unique_fd client(connect_server(host, server.port, family == AF_INET, message, sizeof message));
    ASSERT_TRUE(client) << message;
    EXPECT_STREQ(message, "");

    std::string sent(200000, '\0');
    // The pattern repeats every 251 bytes, which does not divide the echo buffer's 4096:
    // successive blocks start 80 values apart, so a lost or swapped block changes the text.
    for (size_t i = 0; i < sent.size(); i++)
        sent[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(plat_send_all(client.get(), sent.data(), sent.size()));
    // Tells the echo loop that no more data will come. Without it the server would keep waiting to
    // read and the client would never see the stream end.
    shutdown(client.get(), SHUT_WR);
    // One byte larger than the message, so plat_read_full has to run into the end of the stream
    // and return 200000. A surplus byte would be counted rather than missed.
    std::string got(sent.size() + 1, '\0');
    EXPECT_EQ(plat_read_full(client.get(), got.data(), got.size()),
              static_cast<ssize_t>(sent.size()));
    got.resize(sent.size());
    // Compared as a plain bool, so a mismatch does not print both 200000-byte strings.
    EXPECT_TRUE(got == sent);
    echo.join();
}

TEST(PlatConnect, EchoOverIpv4ByAddressAndByName)
{
    expect_echo("127.0.0.1", AF_INET);
    expect_echo("localhost", AF_INET);
}

TEST(PlatConnect, EchoOverIpv6) { expect_echo("::1", AF_INET6); }

// Returns a port the kernel has just handed out, which makes a refusal there likely without fixing
// a number.
int closed_port()
{
    listener gone(AF_INET);
    return gone.port; // the socket closes here, so nothing listens on the port any more
}

// One failing call and the text its message must begin with. The table built from it is const
// rather than constexpr because closed_port() opens a socket at run time.
struct failure_case {
    const char *host;
    int port;
    int want_v4;
    const char *message_start;
};

// clang-format off
//  host                     port           want_v4  message_start
const failure_case failure_cases[] = {
    {"127.0.0.1",            closed_port(), 1,       "could not connect: Connection refused\n"},
    {"no-such-host.invalid", 53440,         1,       "could not parse hostname: "},
    {"127.0.0.1",            53440,         0,       "could not parse hostname: "},
    {"127.0.0.1",            0,             1,       "could not parse hostname: "},
    {"127.0.0.1",            70000,         1,       "could not parse hostname: "},
    {"127.0.0.1",            -1,            1,       "could not parse hostname: "},
};
// clang-format on
static_assert(std::size(failure_cases) == 6);

TEST(PlatConnect, FailuresExplainThemselves)
{
    for (const failure_case &c : failure_cases) {
        SCOPED_TRACE(std::string(c.host) + " port " + std::to_string(c.port));
        char message[120] = "";
        EXPECT_EQ(connect_server(c.host, c.port, c.want_v4, message, sizeof message), -1);
        // Only the beginning is compared, since the reason after "could not parse hostname: "
        // comes from the resolver and its wording varies.
        EXPECT_EQ(strncmp(message, c.message_start, strlen(c.message_start)), 0) << message;
        // The bound is 26 characters. The refused connection has another prefix, but its
        // 38-character message passes the same test.
        EXPECT_GT(strlen(message), strlen("could not parse hostname: ")) << "a reason follows";
    }
}

TEST(PlatConnect, MessageIsCutToTheBuffer)
{
    char message[12];
    memset(message, '#', sizeof message);
    // The call is told 10 of the 12 bytes: "could not" takes nine and the terminator the tenth, so
    // message[10] must still hold its '#'.
    EXPECT_EQ(connect_server("no-such-host.invalid", 1, 1, message, 10), -1);
    EXPECT_STREQ(message, "could not");
    EXPECT_EQ(message[10], '#') << "nothing is written past msglen";
}

TEST(PlatConnect, LookupCopiesTheFirstAddressOfTheFamily)
{
    sockaddr_storage address;
    // Starts at a value other than 0, so the check below shows that success stores 0.
    int code = -1;
    ASSERT_EQ(parse_ip_addr("127.0.0.1", 53440, 1, &address, &code), 1);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(address.ss_family, AF_INET);
    auto *v4 = reinterpret_cast<sockaddr_in *>(&address);
    EXPECT_EQ(ntohs(v4->sin_port), 53440);
    EXPECT_EQ(ntohl(v4->sin_addr.s_addr), INADDR_LOOPBACK);

    // 65536 is one past the highest port, so the lookup fails with a service error although the
    // address itself is fine.
    EXPECT_EQ(parse_ip_addr("127.0.0.1", 65536, 1, &address, &code), 0);
    EXPECT_EQ(code, EAI_SERVICE);
}

// Two connected stream sockets. If socketpair fails, both members stay empty, which the tests
// check before use.
struct socket_pair {
    unique_fd ours, theirs;
    socket_pair()
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0) {
            ours.reset(fds[0]);
            theirs.reset(fds[1]);
        }
    }
};

TEST(PlatSocketWait, TimesOutThenReportsEachReadableSocket)
{
    socket_pair a, b;
    ASSERT_TRUE(a.ours && b.ours);
    // The leading -1 stands for an absent socket; it must be passed over and neither fail the wait
    // nor be counted.
    const std::array<int, 3> watched = {-1, a.ours.get(), b.ours.get()};

    int64_t start = plat_monotonic_us();
    EXPECT_EQ(plat_wait_readable(watched, 50), 0);
    // The timeout is in milliseconds: 50 of them are 50000 microseconds on this clock.
    EXPECT_GE(plat_monotonic_us() - start, 50000);

    ASSERT_TRUE(plat_send_all(b.theirs.get(), "x", 1));
    // A timeout of -1 waits without limit, but the byte is already there. The result is the number
    // of readable sockets, not an index.
    EXPECT_EQ(plat_wait_readable(watched, -1), 1);
    a.theirs.reset(); // an ended stream is readable too: the read sees its end
    // The byte sent to b was never read, so b counts again next to the ended a. A timeout of 0
    // looks once without waiting.
    EXPECT_EQ(plat_wait_readable(watched, 0), 2);
}

TEST(PlatSocketWait, PeerGoneOnlyAfterItClosedAndNothingIsLeft)
{
    socket_pair pair;
    ASSERT_TRUE(pair.ours);
    EXPECT_FALSE(plat_peer_gone(pair.ours.get()));
    ASSERT_TRUE(plat_send_all(pair.theirs.get(), "y", 1));
    pair.theirs.reset();
    EXPECT_FALSE(plat_peer_gone(pair.ours.get())) << "a byte is still waiting to be read";
    char byte = 0;
    ASSERT_EQ(plat_read_some(pair.ours.get(), &byte, 1), 1) << "peeking consumed nothing";
    EXPECT_EQ(byte, 'y');
    // Same socket and same closed peer as before; only reading the last byte has changed the
    // answer.
    EXPECT_TRUE(plat_peer_gone(pair.ours.get()));
}

} // namespace

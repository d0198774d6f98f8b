// The connection: logging in, framing of the server's messages, reconnection and giving up,
// and data that arrives outside a request.
#include "net_fixture.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

using Login = NetTest;
using Framing = NetTest;
using Reconnect = NetTest;

// Checks the library's connection from both ends: the body makes zdnet_ calls on the test's thread
// while a script on the server's thread plays the other side. The two are kept in step by the
// messages themselves, or by a counter in OutsideRequest. Results are read from return values,
// from the lines in rec and from what the server received. Locals that a script writes are read
// after server.finish(), which joins its thread. The aliases give groups of tests their own suite
// names over one fixture.
const char *play_reply = "{'play_game': {'return': 1}}";

// The body's progress, which the server script follows: the fixture's, so that it outlives
// the script however the body ends, and waited for a bounded time only.
class OutsideRequest : public NetTest {
protected:
    bool reached(int wanted) const
    {
        // Gives the body about ten seconds, in steps of a millisecond. A step already passed
        // counts as reached, so step must only grow.
        for (int ms = 0; ms < 10000 && step < wanted; ms++)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return step >= wanted;
    }
    // Atomic because the body writes it while the script reads it on another thread.
    std::atomic<int> step = 0;
};

TEST_F(Login, RefusedLoginLeavesNoOpenSocket)
{
    for (int result : {AUTH_FAILED_UNKNOWN_USER, AUTH_FAILED_BAD_PASSWORD}) {
        SCOPED_TRACE(result);
        json_ref request;
        server.run([&](test_server &s) {
            if (!s.accept())
                return;
            request = s.expect("auth");
            s.send(json_ref(json_pack("{s:{s:i}}", "auth", "return", result)));
            // Keeps the server's end open until the client has closed its own, so the close is the
            // client's doing; the result is not needed.
            s.client_closes(5000);
        });
        EXPECT_EQ(zdnet_connect("127.0.0.1", server.port(), "user", "secret", nullptr, 0), result);
        EXPECT_FALSE(zdnet_connected());
        EXPECT_FALSE(zdnet_active());
        EXPECT_EQ(zdnet_get_socket_fd(), -1);
        // Joins the script, which makes request readable here and lets the next round call run()
        // again.
        server.finish();
        EXPECT_TRUE(same_json(request.get(), "{'username': 'user', 'password': 'secret'}"))
            << dump(request.get());
    }
}

TEST_F(Login, AcceptedLoginKeepsTheVersionUntilTheGoodbye)
{
    json_ref registration;
    bool shutdown_sent = false;
    server.run([&](test_server &s) {
        if (!s.accept())
            return;
        registration = s.expect("register");
        // The fourth version number and the unknown motd must not spoil the login; the first three
        // numbers are checked below.
        s.send("{'register': {'return': 3, 'version': [4, 7, 9, 1], 'motd': 'hi'}}");
        shutdown_sent = s.expect("shutdown") != nullptr;
        s.send("{'shutdown': {}}");
    });
    // With a last argument of 1 the login goes out as "register" and carries the e-mail address;
    // the other tests pass 0 and a null address and send "auth".
    ASSERT_EQ(zdnet_connect("127.0.0.1", server.port(), "new", "pw", "a@b.c", 1),
              AUTH_SUCCESS_NEW);
    EXPECT_TRUE(zdnet_active());
    EXPECT_TRUE(zdnet_connected());
    EXPECT_GE(zdnet_get_socket_fd(), 0);
    EXPECT_EQ(zdnet_server_ver.major, 4);
    EXPECT_EQ(zdnet_server_ver.minor, 7);
    EXPECT_EQ(zdnet_server_ver.patchlevel, 9);
    // Disconnecting says goodbye with "shutdown", which the script answers, and resets the version
    // to 0.
    zdnet_disconnect();
    server.finish();
    EXPECT_TRUE(shutdown_sent);
    EXPECT_TRUE(same_json(registration.get(),
                          "{'username': 'new', 'password': 'pw', 'email': 'a@b.c'}"))
        << dump(registration.get());
    EXPECT_FALSE(zdnet_active());
    EXPECT_FALSE(zdnet_connected());
    EXPECT_EQ(zdnet_server_ver.major, 0);
}

TEST_F(Login, AReplyWithoutAnIntegerReturnIsNoConnection)
{
    // A return of the wrong type, a missing one, and no reply at all: for the empty text the
    // script just closes the connection.
    for (const char *reply : {"{'auth': {'return': 'yes'}}", "{'auth': {}}", ""}) {
        SCOPED_TRACE(reply);
        server.run([&](test_server &s) {
            if (!s.accept() || !s.expect("auth"))
                return;
            if (reply[0])
                s.send(reply);
            s.drop();
        });
        EXPECT_EQ(zdnet_connect("127.0.0.1", server.port(), "user", "pw", nullptr, 0),
                  NO_CONNECTION);
        EXPECT_FALSE(zdnet_connected());
        server.finish();
    }
}

TEST_F(Login, UnreachableServersAreReportedForBothFamilies)
{
    // A port nobody listens on: the listener is closed before the attempt.
    int port;
    {
        test_server closed;
        port = closed.port();
    }
    EXPECT_EQ(zdnet_connect("127.0.0.1", port, "user", "pw", nullptr, 0), NO_CONNECTION);
    ASSERT_EQ(rec.raw_prints.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the rest of the line, the system's reason, is left open.
    EXPECT_EQ(rec.raw_prints[0].rfind("IPv6: could not parse hostname: ", 0), 0u);
    EXPECT_EQ(rec.raw_prints[1].rfind("IPv4: could not connect: ", 0), 0u);

    rec.raw_prints.clear();
    // Names under .invalid are reserved and do not resolve, so here both families fail at the
    // name.
    EXPECT_EQ(zdnet_connect("no-such-host.invalid", 7, "user", "hunter2", nullptr, 0),
              NO_CONNECTION);
    ASSERT_EQ(rec.raw_prints.size(), 2u);
    EXPECT_EQ(rec.raw_prints[0].rfind("IPv6: could not parse hostname: ", 0), 0u);
    EXPECT_EQ(rec.raw_prints[1].rfind("IPv4: could not parse hostname: ", 0), 0u);
    // What the client is told of a failed login never holds the password.
    for (const std::string &shown : rec.raw_prints)
        EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
}

TEST_F(Login, AFailedNewConnectionClosesTheOldOne)
{
    int unused_port;
    {
        test_server closed;
        unused_port = closed.port();
    }
    bool closed_by_client = false;
    // client_closes() is true only when no data comes first, so the old connection must end
    // without a goodbye message.
    login_then([&](test_server &s) { closed_by_client = s.client_closes(5000); });
    EXPECT_EQ(zdnet_connect("127.0.0.1", unused_port, "user", "pw", nullptr, 0), NO_CONNECTION);
    server.finish();
    EXPECT_TRUE(closed_by_client);
    EXPECT_FALSE(zdnet_connected());
    EXPECT_FALSE(zdnet_active());
}

TEST_F(Login, PortZeroMeansTheDefaultPort)
{
    // The other tests let the system choose a port; this one needs the library's default, which
    // another program may hold, hence the skip.
    test_server default_server(false, 53440);
    if (!default_server.listening())
        GTEST_SKIP() << "port 53440 is in use";
    default_server.run([](test_server &s) {
        if (s.accept())
            s.login();
    });
    EXPECT_EQ(zdnet_connect("127.0.0.1", 0, "user", "pw", nullptr, 0), AUTH_SUCCESS_NEW);
    default_server.finish();
}

TEST_F(Framing, RepliesInOneWriteOrSplitOverManyAreAssembled)
{
    login_then([](test_server &s) {
        // Two replies in one write: the second waits in the buffer for the second request.
        s.expect("play_game");
        // Each NUL is added as a char of its own, since one inside a literal would end the text
        // there.
        s.send_raw(std::string("{\"play_game\":{\"return\":1}}") + '\0' +
                   "{\"play_game\":{\"return\":2}}" + '\0');
        s.expect("play_game");
        s.expect("play_game");
        const std::string reply = std::string("{\"play_game\":{\"return\":5}}") + '\0';
        // The 26 characters and the NUL go out in 27 writes with pauses between them, so the
        // client has to put the reply together from pieces.
        for (char c : reply) {
            s.send_raw(std::string(1, c));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 2);
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 5);
    EXPECT_TRUE(rec.raw_prints.empty());
}

TEST_F(Framing, TextThatIsNotAMessageIsSkippedQuietly)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        // Three kinds of text to skip: one that is no JSON, one that is JSON but no object, and an
        // object with a repeated key. The reply behind them still answers the request.
        s.send_raw(std::string("garbage") + '\0' + "[1,2]" + '\0' + "{\"a\":1,\"a\":2}" + '\0');
        s.send(play_reply);
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
    EXPECT_TRUE(rec.raw_prints.empty());
}

TEST_F(Framing, AnEmptyTextIsABrokenResponse)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        // The reply behind the empty text is discarded with it.
        s.send_raw(std::string(1, '\0') + "{\"play_game\":{\"return\":1}}" + '\0');
    });
    // Unlike the texts skipped in the test above, a NUL with nothing before it ends the request
    // with an error.
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), ERR_NETWORK_ERROR);
    EXPECT_TRUE(printed("Broken response received from server"));
    EXPECT_TRUE(printed("Empty return object."));
    EXPECT_TRUE(printed("Incorrect return object in zdnet_play_game"));
    EXPECT_TRUE(zdnet_connected()) << "a bad reply leaves the connection up";
}

TEST_F(Framing, AMessageLargerThanTheBufferIsRefused)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        // 17 MiB without a NUL is more than the client's buffer takes, so the first call fails
        // while the text is still arriving.
        s.send_raw("{\"play_game\":\"" + std::string(17 * 1024 * 1024, 'x'));
        // This NUL ends the oversized text; without it the next reply would count as part of that
        // text.
        s.send_raw(std::string("\"}") + '\0');
        s.expect("play_game");
        s.send(play_reply);
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), ERR_NETWORK_ERROR);
    EXPECT_TRUE(printed("The server is sending messages too quickly."));
    // The rest of the oversized message is dropped as text that is not a message.
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
}

TEST_F(Framing, AStreamLongerThanTheBufferLosesNoMessage)
{
    // 40 messages of a little over half a megabyte make about 20 MiB, more than the single message
    // refused in the test above. Being constexpr, the number can be used in the script without a
    // capture.
    constexpr int messages = 40;
    login_then([](test_server &s) {
        s.expect("play_game");
        // Half-megabyte messages: a partial one is nearly always left at the buffer's end.
        const std::string text(512 * 1024 + 7, 'm');
        std::string stream;
        for (int i = 0; i < messages; i++)
            stream += "{\"display\":[{\"print_message\":{\"channel\":1,\"msg\":\"" + text +
                      "\"}}],\"load_progress\":{\"progress\":" + std::to_string(i) + "}}" + '\0';
        stream += std::string("{\"play_game\":{\"return\":1}}") + '\0';
        s.send_raw(stream);
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
    EXPECT_FALSE(printed("The server is sending messages too quickly."));
    EXPECT_TRUE(called("load_progress 0"));
    EXPECT_TRUE(called("load_progress " + std::to_string(messages - 1)));
    // The exact count shows that no message was lost and none was delivered twice.
    EXPECT_EQ(std::count_if(rec.calls.begin(), rec.calls.end(),
                            [](const std::string &c) { return c.rfind("print_message", 0) == 0; }),
              messages);
}

TEST_F(Framing, CancelAndProgressDuringARequestOnlyReachTheClient)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send("{'server_cancel': {}}");
        s.send("{'load_progress': {'progress': 5000}}");
        // The extra member makes the client ignore this one, so the expected list holds a single
        // load_progress.
        s.send("{'load_progress': {'progress': 5000, 'extra': 1}}");
        s.send(play_reply);
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
    // Comparing the whole list also checks the order, and that the play reply itself caused no
    // call.
    const std::vector<std::string> expected = {"server_cancel", "load_progress 5000"};
    EXPECT_EQ(rec.calls, expected);
}

TEST_F(Framing, ExtraMembersAndABadDisplayListAreReported)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        // Neither fault costs the reply: the display list is reported and passed over, the surplus
        // member is reported, and the call still returns 1.
        s.send("{'display': 5, 'play_game': {'return': 1}, 'other': 2}");
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
    EXPECT_TRUE(printed("New display list doesn't have the right data type."));
    EXPECT_TRUE(printed("Too many JSON objects in response data."));
}

TEST_F(Reconnect, ADroppedConnectionIsReestablishedAndTheRequestResent)
{
    json_ref second_login;
    login_then([&](test_server &s) {
        s.expect("get_roles");
        // accept() closes the current connection before it waits, and that is the drop the client
        // notices with its request unanswered.
        s.accept();
        second_login = s.expect("auth");
        // A login without a version is accepted as well.
        s.send("{'auth': {'return': 3}}");
        s.expect("get_roles");
        s.send("{'get_roles': {}}");
    });
    // The empty object answers the resent request but is no list of roles, so the call gives null
    // and the message checked below.
    EXPECT_EQ(zdnet_get_roles(), nullptr);
    server.finish();
    const std::vector<std::string> names = {"auth", "get_roles", "auth", "get_roles"};
    EXPECT_EQ(server.received_names(), names);
    EXPECT_TRUE(same_json(second_login.get(), "{'username': 'user', 'password': 'pw'}"))
        << "the saved login is used: " << dump(second_login.get());
    EXPECT_TRUE(printed("Incorrect return object in zdnet_get_roles"));
}

TEST_F(Reconnect, ASilentServerIsTreatedAsAFailedReceive)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        // Nothing is said for longer than the client waits.
        s.accept(true);
        s.login();
        s.expect("play_game");
        s.send(play_reply);
    });
    // A steady clock, so that a change of the system time cannot alter the measured wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1) << "nothing had come back: the request is resent";
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(Reconnect, AReconnectionWhileAGameIsPlayedRestartsIt)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send("{'request_command': {'debug': false, 'completed': true, 'interrupted': false}}");
        s.expect("request_command");
        s.accept();
        s.login();
        // The client does not send the play request again: it enters the game anew.
        s.client_closes(500);
    });
    // Set before the call, because the callback answers the server's request_command from it at
    // once.
    rec.command.cmd = "wait";
    // The server had already answered the play request with a command, so it is not resent as in
    // the test above; the caller is told to start over.
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), RESTART_PLAY);
    EXPECT_TRUE(zdnet_connected());
    server.finish();
    const std::vector<std::string> names = {"auth", "play_game", "request_command", "auth"};
    EXPECT_EQ(server.received_names(), names);
}

TEST_F(Reconnect, TheFourthFailureBreaksTheConnection)
{
    login_then([](test_server &s) {
        for (int attempt = 0; attempt < 4; attempt++) {
            s.expect("get_commands");
            // The fourth round ends without another accept. The login's connection and the three
            // accepted here make the four counted below.
            if (attempt == 3)
                break;
            s.accept();
            s.login();
        }
        s.drop();
    });
    int count = 5;
    EXPECT_EQ(zdnet_get_commands(&count), nullptr);
    // A failed call also sets the count to 0, so the caller does not walk a null list with the old
    // 5.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(zdnet_connected());
    EXPECT_TRUE(zdnet_active()) << "the login stays, broken";
    server.finish();
    EXPECT_EQ(server.connections(), 4);

    // From now on every remote call fails at once, without a word to the server.
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), ERR_NETWORK_ERROR);
    zd_option_desc *options = zdnet_get_options();
    ASSERT_NE(options, nullptr);
    // Even on failure the options are a list the caller frees, ended at once by an entry without a
    // name.
    EXPECT_EQ(options[0].name, nullptr);
    free(options);
    EXPECT_FALSE(zdnet_set_option("autodig", zd_optvalue{.b = 1}));
    EXPECT_EQ(server.connections(), 4);
}

// A server gone between two games: the login cannot be re-established, and the server's game
// id the client plays again with is never handed to the local engine as a game log.
TEST_F(Reconnect, ALoginLostBeforeARequestIsGivenUp)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        s.send(play_reply);
        // Closes the connection once the first game is over, then turns down the client's attempt
        // to log in again.
        s.accept();
        s.login(AUTH_FAILED_BAD_PASSWORD);
    });
    // An open file that is no game log, whose descriptor is the server's game id.
    std::unique_ptr<FILE, decltype(&fclose)> file(tmpfile(), fclose);
    // Flushed so that the text is really in the file behind the descriptor and not just in stdio's
    // buffer.
    ASSERT_TRUE(file && fputs("no game log\n", file.get()) >= 0 && fflush(file.get()) == 0);
    const int gameid = fileno(file.get());
    EXPECT_EQ(zdnet_play_game(gameid, FM_PLAY), 1);
    pollfd closed = {.fd = zdnet_get_socket_fd(), .events = POLLIN, .revents = 0};
    // Waits until the close has reached the client's socket, so the next call starts on a
    // connection already lost.
    ASSERT_EQ(poll(&closed, 1, 10000), 1) << "the server closed the connection";

    // The first round makes the one attempt to log in again; the later ones must fail without
    // another connection.
    for (int attempt = 0; attempt < 3; attempt++)
        EXPECT_EQ(zdnet_play_game(gameid, FM_PLAY), ERR_NETWORK_ERROR) << attempt;
    EXPECT_EQ(server.connections(), 2) << "one attempt to log in again";
    EXPECT_FALSE(zdnet_connected());
    EXPECT_FALSE(printed("Incorrect return object in zdnet_play_game"));
}

// The client answers a message shown while the connection is re-established with a remote
// call of its own, as a box whose key wait meets a hang-up does: that call fails at once,
// without an attempt to reconnect inside the first, and the first fails as it would alone.
TEST_F(Reconnect, ACallMadeWhileReconnectingFailsAtOnce)
{
    int nested_calls = 0;
    bool nested_returned = false;
    const zd_cmd_desc *nested_result = nullptr;
    rec.on_raw_print = [&] {
        // The hook stays set for later prints, so the counter limits the nested call to the first
        // one.
        if (nested_calls++ > 0)
            return;
        int count = 5;
        nested_result = zdnet_get_commands(&count);
        nested_returned = true;
    };
    login_then([](test_server &s) {
        s.expect("get_commands");
        // The listener goes first: after the drop the client tries to reconnect at once and must
        // find nobody listening.
        s.refuse();
        s.drop();
    });
    int count = 5;
    EXPECT_EQ(zdnet_get_commands(&count), nullptr);
    EXPECT_TRUE(nested_returned);
    EXPECT_EQ(nested_result, nullptr);
    // The two lines of the one attempt, for each address family.
    EXPECT_EQ(rec.raw_prints.size(), 2u);
    EXPECT_FALSE(zdnet_connected());
    server.finish();
    // A single get_commands arrived, so the nested call sent nothing.
    const std::vector<std::string> names = {"auth", "get_commands"};
    EXPECT_EQ(server.received_names(), names);
}

TEST_F(Reconnect, WhatAGivenUpConnectionLeftUnreadIsNeverRead)
{
    login_then([](test_server &s) {
        s.expect("play_game");
        // Both texts go out in one write, so the reply with 5 may already be in the client's
        // buffer when the unknown command ends the connection.
        s.send_raw(std::string("{\"bogus\":{}}") + '\0' + "{\"play_game\":{\"return\":5}}" + '\0');
        s.client_closes(5000);
        s.accept();
        s.login();
        s.expect("play_game");
        s.send(play_reply);
    });
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), ERR_NETWORK_ERROR) << "an unknown command ends it";
    ASSERT_EQ(zdnet_connect("127.0.0.1", server.port(), "user", "pw", nullptr, 0),
              AUTH_SUCCESS_NEW);
    // A result of 5 would mean that the old connection's leftover had answered the new request.
    EXPECT_EQ(zdnet_play_game(7, FM_PLAY), 1);
}

TEST_F(OutsideRequest, CancelReachesTheClientAndAnythingElseIsOutOfSequence)
{
    login_then([this](test_server &s) {
        s.send("{'server_cancel': {}}");
        // Holds the reply back until the first check is done; sent earlier, it could be read
        // together with the cancel.
        if (!reached(1))
            return;
        s.send(play_reply);
        reached(2);
    });
    zdnet_check_socket_fd();
    EXPECT_EQ(rec.calls, std::vector<std::string>{"server_cancel"});
    // Only now may the script send a reply that no request asked for, which the second check
    // reports without giving up the connection.
    step = 1;
    zdnet_check_socket_fd();
    EXPECT_TRUE(printed("Server sent a JSON object out of sequence"));
    EXPECT_TRUE(zdnet_connected());
    step = 2;
}

} // namespace

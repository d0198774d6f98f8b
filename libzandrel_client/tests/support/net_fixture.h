#pragma once
// The fixture of the remote-play tests: the recording client handed to the library, a
// loopback server, and helpers to log in and to look for what the client was shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "recording_client.h"
#include "test_server.h"
#include "zandrel_client.h"

class NetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        procs_ = recording_procs();
        zdnet_lib_init(&procs_);
    }

    void TearDown() override
    {
        server.finish();
        zdnet_disconnect();
        zdnet_lib_exit();
    }

    // Starts script on the server after it accepted the client and its login, then logs in.
    void login_then(std::function<void(test_server &)> script)
    {
        server.run([script = std::move(script)](test_server &s) {
            if (!s.accept())
                return;
            s.login();
            script(s);
        });
        ASSERT_EQ(zdnet_connect("127.0.0.1", server.port(), "user", "pw", nullptr, 0),
                  AUTH_SUCCESS_NEW);
    }

    static bool printed(const std::string &text)
    {
        return std::find(rec.raw_prints.begin(), rec.raw_prints.end(), text) !=
               rec.raw_prints.end();
    }

    static bool called(const std::string &call)
    {
        return std::find(rec.calls.begin(), rec.calls.end(), call) != rec.calls.end();
    }

    // Whether value equals the JSON text (single quotes for double ones).
    static bool same_json(const json_t *value, const char *text)
    {
        json_ref expected = js(text);
        return value && expected && json_equal(value, expected.get());
    }

    static std::string dump(const json_t *value)
    {
        if (!value)
            return "(none)";
        char *text = json_dumps(value, JSON_COMPACT | JSON_SORT_KEYS | JSON_ENCODE_ANY);
        std::string copy = text ? text : "";
        free(text);
        return copy;
    }

    test_server server;

private:
    zd_window_procs procs_{};
};

// The answers of the server dialogs' line questions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "netgame.h"

namespace {

// Hands typed text straight to the dialog callbacks and checks what each stores through its
// pointer, with no dialog opened.
TEST(ServerDialog, PortNumbersAreReadInTheirBase)
{
    struct row {
        const char *typed;
        int port;
    };
    // The prefix picks the base, so 010 is octal 8. Negative numbers become 0, huge ones stop at
    // the largest int, and -1 means no answer.
    for (row r : {row{"3444", 3444}, row{"0x1f", 31}, row{"010", 8}, row{"0", 0}, row{"-5", 0},
                  row{"", -1}, row{"\x1b", -1}, row{"99999999999", 2147483647}}) {
        SCOPED_TRACE(r.typed);
        // No row expects this value, so a callback that stored nothing would fail.
        int port = 12345;
        getlin_positive_int_callback(r.typed, &port);
        EXPECT_EQ(port, r.port);
    }
}

TEST(ServerDialog, EmptyOrEscapedTextsAreNoAnswer)
{
    std::optional<std::string> answer = "old";
    getlin_strdup_callback("host.example", &answer);
    EXPECT_EQ(answer, "host.example");
    // A leading escape cancels even when text follows it.
    for (const char *typed : {"", "\x1b", "\x1bhost"}) {
        getlin_strdup_callback(typed, &answer);
        EXPECT_FALSE(answer) << typed;
    }
}

} // namespace

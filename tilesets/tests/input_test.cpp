// Reading an input whole: the bytes after those already read, handed over at once, and the
// errors of an input with nothing in it or that cannot be read.
#include "input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A stream holding text, read from its start.
FILE *stream_of(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

TEST(Input, SlurpHandsTheHeaderAndTheRestOverWhole)
{
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        std::string got;
        const auto consume = [&](const std::string &data) {
            got = data;
            return accepted;
        };
        EXPECT_EQ(slurp_file(stream_of("rest of it"), "head ", "in.txt", consume), accepted);
        EXPECT_EQ(got, "head rest of it");
    }
    std::string got;
    EXPECT_TRUE(slurp_file(stream_of("all"), "", "in.txt", [&](const std::string &data) {
        got = data;
        return true;
    }));
    EXPECT_EQ(got, "all") << "nothing read before";
}

TEST(Input, SlurpRefusesAnEmptyOrUnreadableInputWithoutHandingItOver)
{
    bool called = false;
    const auto consume = [&](const std::string &) { return called = true; };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(slurp_file(stream_of(""), "", "empty.txt", consume));
    // A folder opens for reading but cannot be read.
    EXPECT_FALSE(slurp_file(std::fopen("/", "rb"), "", "/", consume));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: empty input file\n/: Is a directory\n");
    EXPECT_FALSE(called);
}

}  // namespace

// The engine tests' main: each program runs in a scratch folder of its own, removed when the
// tests end. Unit tests that end a game without a client's folders write the score files, the
// dump and the trouble log beside the program's working folder; here they land in the scratch.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::string scratch = (std::filesystem::temp_directory_path() / "zdtestXXXXXX").string();
    if (!mkdtemp(scratch.data())) {
        std::perror("cannot make the tests' scratch folder");
        return 1;
    }
    std::error_code failed;
    std::filesystem::current_path(scratch, failed);
    if (failed) {
        std::fprintf(stderr, "cannot enter %s: %s\n", scratch.c_str(), failed.message().c_str());
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    std::filesystem::current_path(std::filesystem::temp_directory_path(), failed);
    std::filesystem::remove_all(scratch, failed);
    return result;
}

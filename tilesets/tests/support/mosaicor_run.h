#pragma once
// Running mosaicor as a program in a fresh folder, for the tests that drive it on real files.
// MOSAICOR_PATH names the program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

inline std::string slurp(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void spit(const std::filesystem::path &path, const std::string &content)
{
    std::ofstream(path, std::ios::binary) << content;
}

struct run_result {
    int status;
    std::string out;
    std::string err;
};

// Each test gets a folder of its own, removed afterwards.
class MosaicorFolder : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/mosaicor_e2e.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs mosaicor in the test folder with the arguments, capturing both streams.
    run_result run(const std::vector<std::string> &args)
    {
        std::string command = "cd '" + dir.string() + "' && '" MOSAICOR_PATH "'";
        for (const auto &a : args)
            command += " '" + a + "'";
        command += " >stdout.txt 2>stderr.txt";
        int status = std::system(command.c_str());
        run_result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "stdout.txt"),
                     slurp(dir / "stderr.txt")};
        std::filesystem::remove(dir / "stdout.txt");
        std::filesystem::remove(dir / "stderr.txt");
        return r;
    }

    std::filesystem::path dir;
};

// End-to-end tests of the level compiler: the real mapsmith program run on the description
// files in mapsmith/, with its output files, messages and exit status checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the compiler as a child process and compares what it leaves behind: exit status, both
// output streams and level files. The fixture gives each test a new folder; run() makes it the
// child's working directory, catches the streams in hidden files there and deletes those after
// reading them, so files() lists only what the test or the program put there. Expected level
// contents are put together from maze_head and bytes(), then compared with the file at fixed
// offsets or as a whole.
struct run_result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string fixture(const std::string &name) { return std::string(MAPSMITH_FIXTURES) + "/" + name; }

// Binary mode and stream-buffer iterators keep every byte, blanks and line ends included. A file
// that cannot be opened reads as an empty string.
std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test runs the program in a folder of its own.
class MapsmithProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so the pattern must be a writable array.
        char pattern[] = "/tmp/mapsmith_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs mapsmith with `args` in the test folder, standard input read from `input`.
    run_result run(const std::vector<std::string> &args, const std::string &input = "/dev/null")
    {
        // Both paths start from the absolute dir_, so they mean the same file in the child after
        // its chdir and in the parent.
        fs::path out = dir_ / ".stdout", err = dir_ / ".stderr";
        pid_t pid = fork();
        if (pid == 0) {
            std::vector<char *> argv{const_cast<char *>(MAPSMITH_PROGRAM)};
            for (const std::string &a : args)
                argv.push_back(const_cast<char *>(a.c_str()));
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            // The codes 126 and 127 tell a failed start from the program's own status. _exit skips
            // the exit handlers and stream buffers copied from the test process, which would
            // otherwise run or be written twice.
            if (chdir(dir_.c_str()) != 0)
                _exit(126);
            dup2(open(input.c_str(), O_RDONLY), 0);
            dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
            execv(MAPSMITH_PROGRAM, argv.data());
            _exit(127);
        }
        run_result result;
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code and is reported as -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = read_file(out);
        result.err = read_file(err);
        fs::remove(out);
        fs::remove(err);
        return result;
    }

    // The files the run left in the test folder.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::recursive_directory_iterator(dir_))
            if (entry.is_regular_file())
                names.push_back(fs::relative(entry.path(), dir_).string());
        // Directory iteration has no fixed order; sorting lets the tests compare with a plain
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// Takes ints because a value such as 0x9d in a braced list of char would be a narrowing error
// where char is signed. The cast keeps the low byte, so -1 gives 0xff, and zero bytes are kept,
// where a string built from a plain literal would end at the first one.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// The stamp as the level file format gives it (3.0.4, feature set 0, entity count
// 0x211b419d, little-endian) and the kind byte of a maze level.
std::string maze_head_bytes()
{
    return bytes({0x00, 0x04, 0x00, 0x03, 0, 0, 0, 0, 0x9d, 0x41, 0x1b, 0x21, 2});
}
const std::string maze_head = maze_head_bytes();

TEST_F(MapsmithProgram, WritesUnderThePrefixAndAnnouncesIt)
{
    fs::create_directory(dir_ / "out");
    run_result r = run({"-o", "out/", fixture("castle.des")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Wrote 'out/castle.lev'.\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(files(), std::vector<std::string>{"out/castle.lev"});
    std::string lev = read_file(dir_ / "out/castle.lev");
    // The last field read below ends at 57 + 7 = 64, and substr throws when its start lies past
    // the end.
    ASSERT_GE(lev.size(), 64u);
    // Three stamps of four bytes and the kind byte make 13.
    EXPECT_EQ(lev.substr(0, 13), maze_head);
    EXPECT_EQ(lev.substr(22, 4), bytes({1, 0, 0, 0})); // noteleport
    // The message is stored after its length: 0x1e is 30, so 1 + 30 = 31 bytes, and the next field
    // starts at 26 + 31 = 57. The hex escape ends at the Y, which is no hex digit.
    EXPECT_EQ(lev.substr(26, 31), "\x1eYou hear the rattle of chains.");
    // No hallucination message, random filling, one part of 9 x 7 centred.
    EXPECT_EQ(lev.substr(57, 7), bytes({0, -1, 1, 3, 3, 9, 7}));
}

TEST_F(MapsmithProgram, StandardInputCompilesWithExactBytes)
{
    run_result r = run({}, fixture("tiny.des"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Wrote 'tiny.lev'.\n");
    // The pieces add up to 13 + 15 + 7 + 13 + 3 + 5 = 56 bytes, the size that
    // RewritingAFileReplacesAllOfIt expects of the same level.
    std::string expected = maze_head + std::string(9 + 4 + 2, '\0') + bytes({0, 1, 1, 1, 1, 1, 0}) +
                           std::string(13, '\0') + bytes({1, 3, 4}) + std::string(5, '\0');
    EXPECT_EQ(read_file(dir_ / "tiny.lev"), expected);
}

TEST_F(MapsmithProgram, PrefixLosesOneTrailingBlank)
{
    // No shell is involved, so the blank reaches the program as part of the argument.
    run_result r = run({"-o", "lev ", fixture("tiny.des")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Wrote 'levtiny.lev'.\n");
    EXPECT_TRUE(fs::exists(dir_ / "levtiny.lev"));
}

TEST_F(MapsmithProgram, OptionWithoutAFileIsTakenAsTwoFileNames)
{
    run_result r = run({"-o", "prefix"});
    EXPECT_EQ(r.status, 1);
    // Both names are reported, so the first failed open does not end the run.
    EXPECT_EQ(r.err, "Can't open \"-o\" for input.\n-o: No such file or directory\n"
                     "Can't open \"prefix\" for input.\nprefix: No such file or directory\n");
    EXPECT_TRUE(files().empty());
}

TEST_F(MapsmithProgram, AFolderIsAnUnreadableInput)
{
    fs::create_directory(dir_ / "levels");
    run_result r = run({"levels", fixture("tiny.des")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Can't open \"levels\" for input.\nlevels: Is a directory\n");
    EXPECT_EQ(r.out, "Wrote 'tiny.lev'.\n") << "the next input is still compiled";
}

TEST_F(MapsmithProgram, WarningOptionHoldsForTheFilesAfterIt)
{
    std::string second = (dir_ / "second.des").string();
    fs::copy_file(fixture("regions.des"), second);
    run_result r = run({fixture("regions.des"), "-w", second});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string first = fixture("regions.des");
    // The wall warning appears for both files, with or without -w; the two room warnings appear
    // only for the file named after the option.
    EXPECT_EQ(r.err, first + ": line 12 : WARNING : Monster placed in wall at (00,00)?!\n" +
                         second + ": line 11 : WARNING : Rock in room (02,02,04,02)?!\n" + second +
                         ": line 11 : WARNING : NonRock edge in room (02,02,04,02)?!\n" + second +
                         ": line 12 : WARNING : Monster placed in wall at (00,00)?!\n");
    // The output is named after the level, not the description file: second.des also writes
    // regions.lev, over the first one.
    EXPECT_EQ(r.out, "Wrote 'regions.lev'.\nWrote 'regions.lev'.\n");
}

TEST_F(MapsmithProgram, ErrorSuppressesTheLaterLevelsOfItsFileOnly)
{
    run_result r = run({fixture("suppressed.des"), fixture("tiny.des")});
    EXPECT_EQ(r.status, 1);
    std::string name = fixture("suppressed.des");
    // One error brings two notices, one for each level held back, and the count stays at 1. The
    // next file starts afresh and is written.
    EXPECT_EQ(r.err, name + ": line 4 : Unknown trap type!\n" + name +
                         " : 1 errors detected. No output created!\n" + name +
                         " : 1 errors detected. No output created!\n");
    EXPECT_EQ(r.out, "Wrote 'tiny.lev'.\n");
    EXPECT_EQ(files(), std::vector<std::string>{"tiny.lev"});
}

TEST_F(MapsmithProgram, SyntaxErrorNamesTheLineAndKeepsEarlierLevels)
{
    run_result r = run({fixture("syntax.des")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, fixture("syntax.des") + ": line 4 : syntax error\n");
    EXPECT_EQ(files(), std::vector<std::string>{"good.lev"});
}

TEST_F(MapsmithProgram, TwentySixthErrorEndsTheRun)
{
    run_result r = run({fixture("many_errors.des"), fixture("tiny.des")});
    EXPECT_EQ(r.status, 1);
    std::string name = fixture("many_errors.des");
    std::string expected;
    for (int line = 3; line <= 28; line++)
        expected += name + ": line " + std::to_string(line) + " : Coordinates out of map range!\n";
    EXPECT_EQ(r.err, expected + "Too many errors, good bye!\n");
    EXPECT_TRUE(files().empty()); // the run ended before the second file
}

TEST_F(MapsmithProgram, RewritingAFileReplacesAllOfIt)
{
    // Longer than the new level: if the old contents were not cut off, the size would stay at 500.
    // The unnamed stream is closed at the end of the statement, before the program runs.
    std::ofstream(dir_ / "tiny.lev") << std::string(500, 'x');
    run_result r = run({fixture("tiny.des")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs::file_size(dir_ / "tiny.lev"), 56u);
}

TEST_F(MapsmithProgram, UnwritableOutputEndsTheRunWithoutAFile)
{
    run_result r = run({"-o", "missing/", fixture("tiny.des"), fixture("castle.des")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(fixture("tiny.des") + ": line 3 : Can't write output file!!\n"),
              std::string::npos)
        << r.err;
    // castle.des comes second and would be announced here if the run had gone on after the failed
    // write.
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(files().empty());
}

} // namespace

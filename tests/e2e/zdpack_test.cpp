// End-to-end tests of the data packer: the real zdpack program packs and scrambles files, and
// the engine's own data file layer reads the results back; the dungeon compiler's output of
// the game's description feeds the level check, and the data build's archive is opened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dlb.h"
#include "gamestate.h"
#include "xcrypt.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the child gets
// the environment of the test.
extern char **environ;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string read_file(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path &p, const std::string &text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// Takes one line without its newline. Each line is decoded by a call of its own, and the result is
// as long as the input.
std::string descrambled(const std::string &line)
{
    std::string plain(line.size(), '\0');
    xcrypt(line.c_str(), plain.data());
    return plain;
}

// The newline is dropped but a CR stays, so a CR left in a packed file would show in the
// comparisons. A newline at the very end adds no empty line.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct run_result {
    int status = -1;
    std::string err;
};

// Each test gets its own scratch folder, which is both the working folder of the programs it runs
// and the place where the engine's file layer looks for data.
class Zdpack : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "zdpack_e2e_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr) << std::strerror(errno);
        dir_ = tmpl;
        // A member and not a local, because fqn_prefix stores pointers into its buffer that are
        // used until TearDown.
        prefix_ = dir_.string() + "/";
        fqn_prefix[DATAPREFIX] = prefix_.data();
        fqn_prefix[TROUBLEPREFIX] = prefix_.data();
    }
    void TearDown() override
    {
        // The file layer is shut down while its prefixes are still set. They are cleared next,
        // since prefix_ dies with the fixture and the global table does not.
        dlb_cleanup();
        fqn_prefix[DATAPREFIX] = fqn_prefix[TROUBLEPREFIX] = nullptr;
        fs::remove_all(dir_);
    }

    // Runs program with the arguments inside the scratch folder.
    run_result run(const char *program, const std::vector<std::string> &args)
    {
        fs::path err = dir_ / ".stderr";
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // O_TRUNC empties the file for each run, so a test that runs several programs sees only
        // the last one's errors.
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child changes folder before the program starts, so relative names in the arguments
        // refer to the scratch folder while the test's own working folder stays as it is.
        posix_spawn_file_actions_addchdir_np(&fa, dir_.c_str());
        std::vector<std::string> argv_text = {program};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        // The pointers refer to the strings in argv_text, so they are collected only once that
        // vector is complete: growing it later could move the strings. The list must end with a
        // null pointer.
        std::vector<char *> argv;
        for (std::string &a : argv_text)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid;
        run_result r;
        int rc = posix_spawn(&pid, program, &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        // posix_spawn returns the error number itself and does not report through errno. Without a
        // child there is nothing to wait for, and the status stays -1.
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(rc);
            return r;
        }
        int wstatus = 0;
        // Waiting first makes sure that the error file is complete when it is read.
        waitpid(pid, &wstatus, 0);
        r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        r.err = read_file(err);
        return r;
    }
    run_result zdpack(const std::vector<std::string> &args) { return run(ZDPACK_PROGRAM, args); }

    // The member's bytes as the engine reads them from zddat in the scratch folder.
    std::string member(const char *name)
    {
        EXPECT_TRUE(dlb_init());
        unique_dlb file(dlb_fopen(name, "rb"));
        EXPECT_NE(file, nullptr) << name;
        std::string bytes;
        // The buffer is small on purpose of the reading loop: the 3000-byte member takes 428 full
        // reads and one of 4 bytes, so reads that continue within a member are covered too.
        char chunk[7];
        // A member that did not open skips the loop and gives an empty string. The expectation
        // above is what tells it from a member that is really empty.
        for (int got; file && (got = dlb_fread(chunk, 1, sizeof chunk, file.get())) > 0;)
            bytes.append(chunk, got);
        return bytes;
    }

    fs::path dir_;
    std::string prefix_;
};

TEST_F(Zdpack, ArchiveHoldsEveryFileUnderItsNameForTheEngine)
{
    // The explicit length is needed because the first byte is NUL. The bytes would show any text
    // conversion or stop at a NUL on the way.
    const std::string binary("\0\x01\xff\r\n\x7f", 6);
    fs::create_directory(dir_ / "levels");
    write_file(dir_ / "levels" / "oracle.lev", binary);
    write_file(dir_ / "levels" / "minefill.lev", std::string(3000, 'm'));
    write_file(dir_ / "history", "line one\nline two\n");
    write_file(dir_ / "empty", "");
    run_result r = zdpack({"archive", "-o", "zddat", "-d", "levels", "history", "empty"});
    ASSERT_EQ(r.status, 0) << r.err;

    const std::string archive = read_file(dir_ / "zddat");
    // The first line holds the number of members, 4, and ends with the size of the whole archive.
    // The 38 equals the lengths of the names with one more for each: 11 + 13 + 8 + 6.
    EXPECT_EQ(lines_of(archive)[0], "1 4 38 0 " + std::to_string(archive.size()));
    // The file was packed as oracle.lev: the lookup ignores case, and the folder given with -d is
    // not part of the name.
    EXPECT_EQ(member("ORACLE.LEV"), binary);
    EXPECT_EQ(member("minefill.lev"), std::string(3000, 'm'));
    EXPECT_EQ(member("history"), "line one\nline two\n");
    EXPECT_EQ(member("empty"), "");
}

TEST_F(Zdpack, RefusesNamesTheEngineCouldNotTellApartAndWritesNothing)
{
    fs::create_directory(dir_ / "a");
    write_file(dir_ / "a" / "Rumors", "x");
    write_file(dir_ / "rumors", "y");
    // Without their folder and without regard to case, a/Rumors and rumors are the same name, so a
    // lookup could reach only one of them.
    run_result r = zdpack({"archive", "-o", "zddat", "-d", "a", "rumors"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("zdpack: member name \"rumors\" given twice"));
    EXPECT_FALSE(fs::exists(dir_ / "zddat"));

    r = zdpack({"archive", "-o", "zddat", "missing"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("zdpack: cannot read missing"));
    EXPECT_FALSE(fs::exists(dir_ / "zddat"));
}

TEST_F(Zdpack, RumorsFileHoldsTheTrueSectionSizeAndScrambledLines)
{
    write_file(dir_ / "true.txt", "# a comment\nThey say that the Oracle knows.\n\nOnions!\r\n");
    write_file(dir_ / "false.txt", "Nobody reads these.\n");
    run_result r = zdpack({"rumors", "-o", "rumors", "true.txt", "false.txt"});
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<std::string> lines = lines_of(read_file(dir_ / "rumors"));
    // Two lines come before the rumors, then two true ones and one false one. The comment and the
    // blank line of true.txt are left out.
    ASSERT_EQ(lines.size(), 5u);
    unsigned true_size = 0;
    ASSERT_EQ(std::sscanf(lines[1].c_str(), "%6x", &true_size), 1);
    // The size is written in hexadecimal and counts the newline after each rumor: 31 + 1 and 7 + 1
    // make 40, written as 28. The CR after "Onions!" is not counted, as it is removed in packing.
    EXPECT_EQ(true_size, lines[2].size() + 1 + lines[3].size() + 1);
    EXPECT_NE(lines[2], "They say that the Oracle knows.") << "not scrambled";
    EXPECT_EQ(descrambled(lines[2]), "They say that the Oracle knows.");
    EXPECT_EQ(descrambled(lines[3]), "Onions!");
    EXPECT_EQ(descrambled(lines[4]), "Nobody reads these.");

    // One character more than the limit of 255.
    write_file(dir_ / "long.txt", std::string(256, 'a') + "\n");
    r = zdpack({"rumors", "-o", "rumors2", "long.txt", "false.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("longer than 255"));
}

TEST_F(Zdpack, OraclePositionsPointAtEachPassage)
{
    write_file(dir_ / "oracles.txt",
               "Thou art a cheapskate.\n-----\nFirst passage,\ntwo lines.\n-----\nSecond.\n");
    run_result r = zdpack({"oracles", "-o", "oracles", "oracles.txt"});
    ASSERT_EQ(r.status, 0) << r.err;

    const std::string file = read_file(dir_ / "oracles");
    std::vector<std::string> lines = lines_of(file);
    ASSERT_GE(lines.size(), 5u);
    // The second line gives the number of passages, in decimal, and one line with a hexadecimal
    // position follows for each.
    EXPECT_EQ(std::atoi(lines[1].c_str()), 3);
    const std::vector<std::vector<std::string>> passages = {
        {"Thou art a cheapskate."}, {"First passage,", "two lines."}, {"Second."}};
    for (size_t p = 0; p < passages.size(); p++) {
        SCOPED_TRACE(p);
        unsigned position = 0;
        ASSERT_EQ(std::sscanf(lines[2 + p].c_str(), "%5x", &position), 1);
        // The position counts from the start of the file. The body runs on to the end of the file,
        // through later passages, so only its first lines are compared.
        std::vector<std::string> body = lines_of(file.substr(position));
        // There must be at least one line more than the passage has, because the terminator is
        // read from there below.
        ASSERT_GT(body.size(), passages[p].size());
        for (size_t l = 0; l < passages[p].size(); l++)
            EXPECT_EQ(descrambled(body[l]), passages[p][l]);
        // The terminator is stored unscrambled. For the second passage, with two lines, it is
        // body[2].
        EXPECT_EQ(body[passages[p].size()], "---");
    }
}

TEST_F(Zdpack, LevelCheckNamesEveryMissingLevelOfTheGamesDungeon)
{
    fs::copy_file(DUNGEON_DESCRIPTION, dir_ / "dungeon.pdf");
    // The compiler runs in the scratch folder and leaves its output there as "dungeon", the file
    // that check-levels reads next.
    run_result r = run(DELVESMITH_PROGRAM, {"dungeon.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    fs::create_directory(dir_ / "levels");

    r = zdpack({"check-levels", "dungeon", "levels", "minefill.lev"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("zdpack: level files missing: "));
    EXPECT_THAT(r.err, HasSubstr("minefill.lev"));
    EXPECT_THAT(r.err, Not(HasSubstr("rogue.lev")));
    // Vlad's Tower has no special levels: its three levels are made from its prototype.
    EXPECT_THAT(r.err, HasSubstr("tower1.lev, tower2.lev, tower3.lev"));
    EXPECT_THAT(r.err, Not(HasSubstr("tower4.lev")));
    // The space in front limits the match to a whole name in the list, so a longer name that ends
    // in tower.lev would not count.
    EXPECT_THAT(r.err, Not(HasSubstr(" tower.lev")));

    r = zdpack({"check-levels", "-w", "dungeon", "levels", "minefill.lev"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.err, HasSubstr("zdpack: warning: level files missing: "));

    // Supplying every file named makes the check pass.
    std::string missing = r.err.substr(r.err.find(": ", 16) + 2);
    // The search from index 16 passed the colons after "zdpack" (6) and "warning" (15), so missing
    // begins with the first file name. The newline that ends the report has to go, or it would
    // become part of the last name.
    missing.pop_back();
    // For the last name find returns npos, which min turns into the length of the list; start then
    // lies past the end and the loop stops.
    for (size_t start = 0; start < missing.size();) {
        size_t end = std::min(missing.find(", ", start), missing.size());
        // Empty files are enough, as the check asks only whether a level file is there.
        write_file(dir_ / "levels" / missing.substr(start, end - start), "");
        start = end + 2;
    }
    r = zdpack({"check-levels", "dungeon", "levels", "minefill.lev"});
    EXPECT_EQ(r.status, 0) << r.err;

    // A header counting one dungeon whose record is cut short.
    write_file(dir_ / "short", std::string(12, '\0') + std::string("\x01\0\0\0", 4) + "abc");
    // The file has 19 bytes: 12 zeros, the count 1 with its lowest byte first, and three bytes of
    // the record.
    r = zdpack({"check-levels", "short", "levels"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("truncated"));
}

#ifdef ZANDREL_BUILD_DATADIR
TEST_F(Zdpack, DataBuildLeavesAnArchiveWithTheDungeon)
{
    // Static, because TearDown still runs dlb_cleanup with the prefix pointing here after the test
    // body has ended. It replaces the scratch folder that SetUp had set.
    static std::string data = std::string(ZANDREL_BUILD_DATADIR) + "/";
    fqn_prefix[DATAPREFIX] = data.data();
    ASSERT_TRUE(dlb_init()) << data << "zddat does not open";
    unique_dlb dungeon(dlb_fopen("dungeon", "rb"));
    ASSERT_NE(dungeon, nullptr);
    char stamp[12];
    // Asking for one item of 12 bytes gives 1 only when all 12 could be read.
    EXPECT_EQ(dlb_fread(stamp, 12, 1, dungeon.get()), 1);
}
#endif

}  // namespace

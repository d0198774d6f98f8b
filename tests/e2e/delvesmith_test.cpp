// End-to-end tests of the dungeon compiler: the real delvesmith program runs on description
// files (fixtures, generated files and the game's own description) and its output bytes,
// messages and exit status are checked. Offsets are those of the compiled file layout.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Declared at global scope because inside the unnamed namespace the same line would declare a
// different variable with internal linkage, not the C library's environment that posix_spawn has
// to be given.
extern char **environ;

namespace {

namespace fs = std::filesystem;

// Sizes of the stored records, in bytes. They must agree with the offsets in the *_at readers
// below: a dungeon is two 24-byte names, two 16-bit and five 32-bit fields, the bones byte and 3
// bytes of padding, 24 + 24 + 4 + 20 + 1 + 3 = 76. A wrong size shifts every later record in
// read_compiled.
constexpr std::size_t header_size = 16;
constexpr std::size_t dungeon_size = 76;
constexpr std::size_t level_size = 48;
constexpr std::size_t branch_size = 40;

// Returns an empty string both for an empty file and for one that can't be opened, so a test that
// cares about the difference has to ask fs::exists as well. Binary mode keeps CR LF and zero bytes
// as they are on disk.
std::string read_file(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is flushed and closed when it goes out of scope, so the content is complete on disk
// before a following run() starts the program. An existing file is replaced.
void write_file(const fs::path &p, const std::string &text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A status of -1 means that the program did not start or did not exit normally. Real exit codes
// lie in 0..255, so a crash can't be mistaken for the 0 or 1 that the tests expect.
struct run_result {
    int status = -1;
    std::string err;
    std::string out;
};

// A scratch folder per test, removed afterwards; the program runs inside it.
class Delvesmith : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, hence a writable local string whose
        // buffer is then read back as the folder name. The unique name lets several tests run at
        // the same time without sharing files.
        std::string tmpl = (fs::temp_directory_path() / "delvesmith_e2e_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr) << std::strerror(errno);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs delvesmith with the arguments; stdin comes from `input` when it is given.
    run_result run(const std::vector<std::string> &args, const std::string *input = nullptr)
    {
        // The three stream files live in the scratch folder under dotted names, apart from the
        // names the tests use for descriptions and outputs. The output ones are opened with
        // O_TRUNC, so a second run in the same test doesn't see the text of the first.
        fs::path in = dir_ / ".stdin", out = dir_ / ".stdout", err = dir_ / ".stderr";
        // Without an input the program gets an empty file as stdin, so it reads end of file at
        // once and can't wait on the terminal of the test runner.
        write_file(in, input ? *input : "");
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child changes folder after its streams are open. Relative arguments such as
        // "small.pdf" or "out/" then resolve in the scratch folder, while the test process keeps
        // its own working directory, which is why output() has to prefix dir_.
        posix_spawn_file_actions_addchdir_np(&fa, dir_.c_str());
        std::vector<std::string> argv_text = {DELVESMITH_PROGRAM};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        // posix_spawn wants an array of writable char pointers ended by a null pointer. These
        // point into the strings of argv_text, so that vector must be complete before the loop and
        // must outlive the spawn; adding to it later could move the strings and leave the pointers
        // dangling.
        std::vector<char *> argv;
        for (std::string &a : argv_text)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid;
        run_result r;
        // The error comes back as the return value and not through errno, so rc is what strerror
        // gets below. On failure pid is not usable, and the function returns before the wait with
        // status still -1.
        int rc = posix_spawn(&pid, DELVESMITH_PROGRAM, &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) {
            ADD_FAILURE() << "cannot start delvesmith: " << std::strerror(rc);
            return r;
        }
        int wstatus = 0;
        // The wait has to come before the two reads, since the output files are complete only once
        // the child has ended. There is no time limit, so a program that hangs also hangs the
        // test.
        waitpid(pid, &wstatus, 0);
        r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        r.err = read_file(err);
        r.out = read_file(out);
        return r;
    }

    // Writes `text` as <stem>.pdf in the scratch folder and compiles it.
    run_result compile(const std::string &stem, const std::string &text)
    {
        write_file(dir_ / (stem + ".pdf"), text);
        return run({stem + ".pdf"});
    }

    std::string output(const std::string &name) { return read_file(dir_ / name); }

    fs::path dir_;
};

// Field readers over a compiled file; each fails the test instead of reading past its end.
int32_t le32(const std::string &b, std::size_t at)
{
    if (at + 4 > b.size()) {
        // The ASSERT macros work only in functions returning void, so the readers record a
        // non-fatal failure and hand back a neutral value. The caller goes on, and the test still
        // fails at its end.
        ADD_FAILURE() << "read past the end at " << at;
        return 0;
    }
    uint32_t v = 0;
    // Little-endian: the loop starts at the highest byte and shifts it up. The bytes 9d 41 1b 21
    // become 0x21, 0x211b, 0x211b41 and finally 0x211b419d. The cast to uint8_t stops a byte of
    // 0x80 or more from being sign-extended over the bits gathered so far.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return static_cast<int32_t>(v);
}

int16_t le16(const std::string &b, std::size_t at)
{
    if (at + 2 > b.size()) {
        ADD_FAILURE() << "read past the end at " << at;
        return 0;
    }
    // The shift binds tighter than the |, so the second byte becomes the high half. The final cast
    // restores the sign: fe ff gives 0xfffe, which is -2, as for the relative base of "second" in
    // the small fixture.
    return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// A 24-byte name field: the text, then zero bytes to the end of the field.
std::string name_at(const std::string &b, std::size_t at)
{
    if (at + 24 > b.size()) {
        ADD_FAILURE() << "name past the end at " << at;
        return {};
    }
    // The name ends at the first zero byte, and everything behind it must be zero too, so leftover
    // memory in the field fails the test even when the name itself is right. A field with no zero
    // byte comes back as all 24 characters.
    std::string field = b.substr(at, 24);
    std::string name = field.substr(0, field.find('\0'));
    EXPECT_EQ(field.find_first_not_of('\0', name.size()), std::string::npos)
        << "bytes after the name \"" << name << "\" at " << at << " are not zero";
    return name;
}

char byte_at(const std::string &b, std::size_t at)
{
    if (at >= b.size()) {
        ADD_FAILURE() << "read past the end at " << at;
        return 0;
    }
    return b[at];
}

bool zero_bytes(const std::string &b, std::size_t at, std::size_t n)
{
    // The search runs to the end of the file and gives npos when only zeros follow; npos is the
    // largest size_t, so the comparison holds then too. The size check comes first because a range
    // reaching past the end would otherwise pass as zero.
    return at + n <= b.size() && b.find_first_not_of('\0', at) >= at + n;
}

// The members stand in the order of the stored fields because dungeon_at fills them by position.
// Reordering them here alone still compiles but swaps values silently; the same goes for level_rec
// with level_at and branch_rec with branch_at.
struct dungeon_rec {
    std::string name, proto;
    int base, rand, flags, chance, levels, branches, entry;
    char bones;
};
struct level_rec {
    std::string name;
    int base, rand, chance, rndlevs, chain, flags;
    char bones;
};
struct branch_rec {
    std::string name;
    int base, rand, chain, type, up;
};

dungeon_rec dungeon_at(const std::string &b, std::size_t at)
{
    EXPECT_TRUE(zero_bytes(b, at + 73, 3)) << "padding of the dungeon record at " << at;
    return {name_at(b, at),      name_at(b, at + 24), le16(b, at + 48), le16(b, at + 50),
            le32(b, at + 52),    le32(b, at + 56),    le32(b, at + 60), le32(b, at + 64),
            le32(b, at + 68),    byte_at(b, at + 72)};
}

// The fields end with the bones byte at offset 44, and the 3 bytes up to 48 are padding, checked
// so that the output stays the same from run to run. A branch record ends on a full 32-bit field
// at 40 bytes and so has none.
level_rec level_at(const std::string &b, std::size_t at)
{
    EXPECT_TRUE(zero_bytes(b, at + 45, 3)) << "padding of the level record at " << at;
    return {name_at(b, at),   le16(b, at + 24), le16(b, at + 26), le32(b, at + 28),
            le32(b, at + 32), le32(b, at + 36), le32(b, at + 40), byte_at(b, at + 44)};
}

branch_rec branch_at(const std::string &b, std::size_t at)
{
    return {name_at(b, at),   le16(b, at + 24), le16(b, at + 26),
            le32(b, at + 28), le32(b, at + 32), le32(b, at + 36)};
}

// A whole compiled file read back record by record, following the counts.
struct compiled {
    std::vector<dungeon_rec> dungeons;
    std::vector<level_rec> levels;
    std::vector<branch_rec> branches;
    std::vector<int> level_owner, branch_owner; // dungeon index of each record
};

// Walks the file in its stored order: the header, then for each dungeon its record, its levels and
// its branches. The checks are non-fatal, so a damaged file still gives a partial result, and
// callers assert the vector sizes before indexing where a short result is possible.
compiled read_compiled(const std::string &b)
{
    compiled c;
    // The stamp as the dungeon file format gives it.
    EXPECT_EQ(b.substr(0, 4), std::string("\x00\x04\x00\x03", 4));
    EXPECT_EQ(le32(b, 4), 0);
    EXPECT_EQ(le32(b, 8), 0x211b419d);
    int count = le32(b, 12);
    std::size_t at = header_size;
    // The loop stops at the end of the data as well as at the count, so a count that is too high
    // doesn't read on and on; the size check after the loop then reports it. A file too short to
    // hold a count yields 0 here and no dungeons.
    for (int d = 0; d < count && at < b.size(); ++d) {
        c.dungeons.push_back(dungeon_at(b, at));
        at += dungeon_size;
        // The position advances together with the index. In the small fixture the first dungeon
        // sits at 16, its levels at 92, 140 and 188, its branch at 236, and the next dungeon at
        // 276.
        for (int i = 0; i < c.dungeons.back().levels; ++i, at += level_size) {
            c.levels.push_back(level_at(b, at));
            c.level_owner.push_back(d);
        }
        for (int i = 0; i < c.dungeons.back().branches; ++i, at += branch_size) {
            c.branches.push_back(branch_at(b, at));
            c.branch_owner.push_back(d);
        }
    }
    EXPECT_EQ(c.dungeons.size(), static_cast<std::size_t>(count));
    // Catches both leftover bytes and counts that disagree with what was stored, such as a dropped
    // level that is still counted: the walk then ends somewhere other than the file size.
    EXPECT_EQ(at, b.size()) << "the records do not fill the file exactly";
    return c;
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Uses literal offsets instead of read_compiled, so the layout is pinned independently of the
// walking code that the other tests rely on.
TEST_F(Delvesmith, SmallFixtureIsWrittenFieldByField)
{
    fs::copy_file(fs::path(DELVESMITH_FIXTURES) / "small.pdf", dir_ / "small.pdf");
    run_result r = run({"small.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string b = output("small");
    // Comes to 612 bytes: three dungeons, six levels and two branches after the header. Fatal on
    // purpose, because the offsets used below make sense only for exactly this set of records.
    ASSERT_EQ(b.size(), 16u + 3 * 76 + 6 * 48 + 2 * 40);

    EXPECT_EQ(le32(b, 12), 3);
    dungeon_rec top = dungeon_at(b, 16);
    EXPECT_EQ(top.name, "Top");
    EXPECT_EQ(top.proto, "topfill");
    EXPECT_EQ(top.base, 10);
    EXPECT_EQ(top.rand, 2);
    EXPECT_EQ(top.flags, 64 | 4 | 8);
    EXPECT_EQ(top.chance, 0);
    EXPECT_EQ(top.levels, 3);
    EXPECT_EQ(top.branches, 1);
    EXPECT_EQ(top.entry, -1);
    EXPECT_EQ(top.bones, 'T');

    level_rec first = level_at(b, 92);
    EXPECT_EQ(first.name, "first");
    EXPECT_EQ(first.base, 2);
    EXPECT_EQ(first.rand, 3);
    EXPECT_EQ(first.chance, 75);
    EXPECT_EQ(first.rndlevs, 0);
    EXPECT_EQ(first.chain, -1);
    EXPECT_EQ(first.flags, 1 | 16) << "town is accepted for a level";
    EXPECT_EQ(first.bones, 'F');

    level_rec second = level_at(b, 140);
    EXPECT_EQ(second.name, "second");
    EXPECT_EQ(second.base, -2);
    EXPECT_EQ(second.rand, 1);
    EXPECT_EQ(second.chance, 100);
    EXPECT_EQ(second.rndlevs, 4);
    EXPECT_EQ(second.bones, '\0');

    level_rec third = level_at(b, 188);
    EXPECT_EQ(third.chain, 1);
    EXPECT_EQ(third.bones, '3');

    branch_rec below = branch_at(b, 236);
    EXPECT_EQ(below.name, "Below");
    EXPECT_EQ(below.base, 5);
    EXPECT_EQ(below.rand, 2);
    EXPECT_EQ(below.chain, -1);
    EXPECT_EQ(below.type, 3);
    EXPECT_EQ(below.up, 1);

    dungeon_rec second_dungeon = dungeon_at(b, 276);
    EXPECT_EQ(second_dungeon.name, "Below");
    EXPECT_EQ(second_dungeon.proto, "");
    EXPECT_EQ(second_dungeon.chance, 60);
    EXPECT_EQ(second_dungeon.entry, 0);
    EXPECT_EQ(second_dungeon.bones, '\0');

    // Chains count level records from the start of the file, not of the dungeon.
    EXPECT_EQ(level_at(b, 352).chain, -1);
    // The first dungeon holds level records 0 to 2, so 3 is the first level of "Below". Counted
    // within the dungeon it would have been 0.
    EXPECT_EQ(level_at(b, 400).chain, 3);
    level_rec down3 = level_at(b, 448);
    EXPECT_EQ(down3.chain, 3);
    EXPECT_EQ(down3.base, -2) << "a relative base may be negative";
    EXPECT_EQ(down3.chance, 50);
    EXPECT_EQ(down3.rndlevs, 2);

    branch_rec plain = branch_at(b, 496);
    EXPECT_EQ(plain.name, "Third");
    EXPECT_EQ(plain.type, 0);
    EXPECT_EQ(plain.up, 0);

    dungeon_rec last = dungeon_at(b, 536);
    EXPECT_EQ(last.name, "Third");
    EXPECT_EQ(last.levels, 0);
    EXPECT_EQ(last.branches, 0);
}

// No arguments at all selects the filter mode, stdin to stdout. The size is the 16-byte header
// plus one 76-byte dungeon record.
TEST_F(Delvesmith, OneDungeonGivesTheSmallestFile)
{
    std::string text = "DUNGEON: \"Only\" \"none\" (1, 0)\n";
    run_result r = run({}, &text);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.size(), 92u) << "standard input compiles to standard output";
    compiled c = read_compiled(r.out);
    ASSERT_EQ(c.dungeons.size(), 1u);
    EXPECT_EQ(c.dungeons[0].chance, 0);
    EXPECT_EQ(c.dungeons[0].bones, '\0');
}

TEST_F(Delvesmith, ErrorsAreReportedByLineAndTheFileIsStillWritten)
{
    fs::copy_file(fs::path(DELVESMITH_FIXTURES) / "errors.pdf", dir_ / "errors.pdf");
    run_result r = run({"errors.pdf"});
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> expected = {
        "errors.pdf : line 2 : Entry defined outside of dungeon.",
        "errors.pdf : line 3 : Level defined outside of dungeon.",
        "errors.pdf : line 4 : Bones marker must be a single char, or \"none\"!",
        "errors.pdf : line 4 : Invalid dungeon depth specified.",
        "errors.pdf : line 5 : Illegal description - ignoring!",
        "errors.pdf : line 6 : Illegal alignment - ignoring!",
        "errors.pdf : line 7 : Level description defined before any level.",
        "errors.pdf : line 10 : Level cannot chain from a probabilistic level.",
        "errors.pdf : line 11 : Can't locate the specified chain level.",
        "errors.pdf : line 11 : Invalid level chain reference.",
        "errors.pdf : line 12 : A level cannot chain to itself!",
        "errors.pdf : line 13 : Duplicate level name.",
        "errors.pdf : line 14 : Rel base out of dlevel range - zeroing!",
        "errors.pdf : line 15 : Illegal description - ignoring!",
        "errors.pdf : line 16 : Illegal alignment - ignoring!",
        "errors.pdf : line 17 : Duplicate dungeon name.",
        "errors.pdf : line 18 : Invalid dungeon depth specified.",
        "errors.pdf : line 19 : Reverse branching not allowed.",
        "errors.pdf : line 20 : Can't locate the specified chain level.",
        "errors.pdf : line 20 : Invaild branch chain reference.",
        "errors.pdf : line 22 : Branch cannot chain from a probabilistic level.",
        "errors.pdf : line 23 : Name too long (limit: 23 characters).",
        "errors.pdf : line 24 : WARNING : Chance out of range (0..100).",
        "errors.pdf : line 25 : Name too long (limit: 14 characters).",
    };
    EXPECT_EQ(lines_of(r.err), expected);

    compiled c = read_compiled(output("errors"));
    ASSERT_EQ(c.dungeons.size(), 5u) << "a wrong dungeon statement still stores its record";
    EXPECT_EQ(c.dungeons[0].bones, '\0');
    EXPECT_EQ(c.dungeons[0].flags, 0);
    EXPECT_EQ(c.dungeons[0].entry, 0);
    // Dropped levels leave no record and no count: a, b and f stay.
    ASSERT_EQ(c.dungeons[0].levels, 3);
    EXPECT_EQ(c.levels[0].name, "a");
    EXPECT_EQ(c.levels[0].flags, 0);
    EXPECT_EQ(c.levels[2].name, "f");
    EXPECT_EQ(c.levels[2].chain, 1);
    EXPECT_EQ(c.levels[2].base, 0);
    EXPECT_EQ(c.dungeons[2].levels, 1);
    EXPECT_EQ(c.dungeons[2].branches, 0);
    EXPECT_EQ(c.branches.size(), 0u);
    // Cut to 23 characters, including the trailing space, which leaves room for a zero byte in the
    // 24-byte field. The level name at the end of this test is cut to 14 in the same way, by the
    // smaller limit that applies there.
    EXPECT_EQ(c.dungeons[3].name, "A dungeon name that is ");
    // An out-of-range chance is kept as written, unlike the bad base above, which is stored as
    // zero. It is worded as a warning but stands among the errors of a run that ends with status
    // 1.
    EXPECT_EQ(c.dungeons[4].chance, 150);
    EXPECT_EQ(c.levels[4].name, "somewhat_long_");
}

struct position_case {
    const char *pos;
    const char *error; // empty when accepted
    int base, rand;    // as stored
};

// Each case compiles one level in a dungeon of depth 10 and checks the message, the status and the
// stored pair. The limit is not that depth: (30, 2) reaches 32 and passes, (30, 3) reaches 33 and
// is refused. A refused position zeroes both numbers, even when only the range was wrong.
TEST_F(Delvesmith, AbsolutePositionsAreCheckedAgainstTheLevelRange)
{
    const position_case cases[] = {
        {"(-1, 1)", "Abs range out of dlevel range - zeroing!", 0, 0},
        {"(-1, 0)", "", -1, 0},
        {"(30, 2)", "", 30, 2},
        {"(30, 3)", "Abs range out of dlevel range - zeroing!", 0, 0},
        {"(33, 0)", "Abs base out of dlevel range - zeroing!", 0, 0},
        {"(-33, 0)", "Abs base out of dlevel range - zeroing!", 0, 0},
        {"(5, -1)", "", 5, -1},
        {"(5, -2)", "Abs range out of dlevel range - zeroing!", 0, 0},
        {"(1, 99999999999)", "Abs range out of dlevel range - zeroing!", 0, 0},
    };
    for (const position_case &c : cases) {
        SCOPED_TRACE(c.pos);
        run_result r = compile("pos", "DUNGEON: \"D\" \"none\" (10, 0)\nLEVEL: \"l\" \"none\" @ " +
                                          std::string(c.pos) + "\n");
        // An empty error text means the position is accepted, so the first character alone decides
        // both the expected message and the expected status. The level stands on the second line
        // of the generated text, hence the fixed line number.
        std::string expected_err =
            *c.error ? "pos.pdf : line 2 : " + std::string(c.error) + "\n" : "";
        EXPECT_EQ(r.err, expected_err);
        EXPECT_EQ(r.status, *c.error ? 1 : 0);
        compiled out = read_compiled(output("pos"));
        ASSERT_EQ(out.levels.size(), 1u);
        EXPECT_EQ(out.levels[0].base, c.base);
        EXPECT_EQ(out.levels[0].rand, c.rand);
    }
}

struct syntax_case {
    const char *name;
    const char *text;
    int line;
};

TEST_F(Delvesmith, SyntaxErrorStopsTheParseAndLeavesTheOutputEmpty)
{
    const syntax_case cases[] = {
        {"keyword followed by letters", "DUNGEONS: \"x\" \"none\" (1, 0)\n", 1},
        {"comment not at line start", "DUNGEON: \"x\" \"none\" (1, 0)\n  # note\n", 2},
        {"line break inside a string counts",
         "DUNGEON: \"two\nlines\" \"none\" (1, 0)\n\nLEVEL \"l\"\n", 4},
        {"comment and CR LF lines count", "# one\r\n# two\r\n\r\nDUNGEON \"x\"\r\n", 4},
        {"lone carriage return", "DUNGEON: \"x\" \"none\" (1, 0)\r", 1},
        {"unterminated string", "DUNGEON: \"x\" \"none (1, 0)\n", 1},
        // The offending token is the end of the input, after the last line break.
        {"random level without a count",
         "DUNGEON: \"x\" \"none\" (1, 0)\nRNDLEVEL: \"a\" \"none\" @ (1, 0)\n", 3},
        {"missing position", "DUNGEON: \"x\" \"none\"\nLEVEL: \"a\" \"none\" @ (1, 0)\n", 2},
    };
    for (const syntax_case &c : cases) {
        SCOPED_TRACE(c.name);
        // Old content is planted under the output name before the compile, so the check for an
        // empty file proves that the program truncated it. The separate existence check is needed
        // because output() gives "" for a missing file as well.
        write_file(dir_ / "syn", "stale bytes of an earlier run");
        run_result r = compile("syn", c.text);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "syn.pdf : line " + std::to_string(c.line) + " : syntax error\n");
        EXPECT_TRUE(fs::exists(dir_ / "syn"));
        EXPECT_EQ(output("syn"), "");
    }
}

// Comments and blank space alone are valid input and differ from a description with statements but
// no dungeon, which is fatal in the limits test. Not even the 16-byte header comes out.
TEST_F(Delvesmith, EmptyDescriptionWritesNothingAndSucceeds)
{
    run_result r = compile("empty", "# only a comment\n\n   \t\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(output("empty"), "");
}

// Repeats one statement n times with the numbers 0 to n - 1, which keeps the names distinct so
// that no duplicate-name error gets in the way of the limit under test. The format must take
// exactly one int, and a line must fit in 127 characters, since snprintf cuts longer ones and
// loses the line break.
std::string many(const char *format, int n)
{
    std::string text;
    char line[128];
    for (int i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, format, i);
        text += line;
    }
    return text;
}

struct limit_case {
    const char *name;
    std::string text;
    std::string last_err;
};

TEST_F(Delvesmith, LimitsEndTheRunBeforeLaterFiles)
{
    const std::string dungeon = "DUNGEON: \"D\" \"none\" (10, 0)\n";
    const limit_case cases[] = {
        {"15 dungeons is the engine's limit", many("DUNGEON: \"d%d\" \"none\" (1, 0)\n", 16),
         "To increase the limit edit MAXDUNGEON in global.h"},
        {"50 levels", dungeon + many("LEVEL: \"l%d\" \"none\" @ (1, 0)\n", 51),
         "l.pdf : line 52 : FATAL - Too many special levels defined."},
        {"32 branches", dungeon + many("BRANCH: \"b%d\" @ (1, 0)\n", 33),
         "l.pdf : line 34 : FATAL - Too many special levels defined."},
        {"25 errors", dungeon + many("LEVEL: \"l%d\" \"xx\" @ (1, 0)\n", 26),
         "Too many errors, good bye!"},
        {"no dungeon", "ENTRY: 1\n", "l.pdf : line 1 : FATAL - no dungeons were defined."},
    };
    write_file(dir_ / "after.pdf", dungeon);
    for (const limit_case &c : cases) {
        SCOPED_TRACE(c.name);
        write_file(dir_ / "l.pdf", c.text);
        // after.pdf is valid and comes second, so its missing output shows that a fatal error ends
        // the whole run and not just the current file. Ordinary errors behave differently, as
        // BadNamesAreReportedAndTheOtherFilesStillCompiled shows.
        run_result r = run({"l.pdf", "after.pdf"});
        EXPECT_EQ(r.status, 1);
        std::vector<std::string> lines = lines_of(r.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.last_err);
        EXPECT_EQ(output("l"), "");
        EXPECT_FALSE(fs::exists(dir_ / "after")) << "the run went on after a fatal error";
    }
    // The other side of the boundary: exactly 15 dungeons pass. The 16-dungeon run is repeated to
    // check its first message, because the loop above compares only the last line, which for this
    // limit is the hint on raising it.
    run_result r = compile("fifteen", many("DUNGEON: \"d%d\" \"none\" (1, 0)\n", 15));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(compile("sixteen", many("DUNGEON: \"d%d\" \"none\" (1, 0)\n", 16)).err)
                  .front(),
              "FATAL - Too many dungeons (limit: 15).");
}

// The two files share the level name "x" but differ in dungeon and base, so state carried over
// from the first would show as a duplicate name, an extra dungeon or a wrong base in the second.
TEST_F(Delvesmith, EachInputHasItsOwnStateAndOutput)
{
    fs::create_directories(dir_ / "src");
    // The output path is the prefix joined to the input path without its ending, here out/src/a.
    // The folder is made beforehand because the program does not create it: a missing prefix
    // folder is an error in the next test.
    fs::create_directories(dir_ / "out" / "src");
    write_file(dir_ / "src" / "a.pdf",
               "DUNGEON: \"A\" \"a\" (3, 0)\nLEVEL: \"x\" \"none\" @ (1, 0)\n");
    write_file(dir_ / "src" / "b.pdf",
               "DUNGEON: \"B\" \"b\" (4, 0)\nLEVEL: \"x\" \"none\" @ (2, 0)\n");
    run_result r = run({"-o", "out/", "src/a.pdf", "src/b.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    compiled a = read_compiled(output("out/src/a"));
    compiled b = read_compiled(output("out/src/b"));
    ASSERT_EQ(a.dungeons.size(), 1u);
    ASSERT_EQ(b.dungeons.size(), 1u) << "the second file starts from an empty state";
    EXPECT_EQ(b.dungeons[0].name, "B");
    ASSERT_EQ(b.levels.size(), 1u) << "a level of the first file is no duplicate in the second";
    EXPECT_EQ(b.levels[0].base, 2);
}

TEST_F(Delvesmith, BadNamesAreReportedAndTheOtherFilesStillCompiled)
{
    write_file(dir_ / "good.pdf", "DUNGEON: \"G\" \"none\" (1, 0)\n");
    write_file(dir_ / "wrong.txt", "DUNGEON: \"G\" \"none\" (1, 0)\n");
    // The good file comes last, so its 92 bytes prove that the run continued past both bad names,
    // while the status still records that something failed.
    run_result r = run({"wrong.txt", "missing.pdf", "good.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.err), (std::vector<std::string>{
                                   "Error - file name \"wrong.txt\" in wrong format.",
                                   "Can't open missing.pdf for input.",
                                   "missing.pdf: No such file or directory",
                               }));
    EXPECT_EQ(output("good").size(), 92u);

    // A lone "-o" is a file name; with too few arguments the prefix is not taken either.
    r = run({"-o", "good.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.err).front(), "Error - file name \"-o\" in wrong format.");

    // With three arguments "-o" does take the prefix. It is glued on as plain text, "nowhere/" and
    // "good", and the missing folder is reported under the output name with the system's reason on
    // the next line.
    r = run({"-o", "nowhere/", "good.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.err), (std::vector<std::string>{
                                   "Can't open nowhere/good for output.",
                                   "nowhere/good: No such file or directory",
                               }));
}

TEST_F(Delvesmith, OutputNeverLeavesThePrefixFolder)
{
    fs::create_directories(dir_ / "src" / "deep");
    std::string text = "DUNGEON: \"G\" \"none\" (1, 0)\n";
    write_file(dir_ / "src" / "a.pdf", text);
    write_file(dir_ / "src" / "deep" / "b.pdf", text);
    // Has to exist for the last case as well: the path out/src/deep/../a is resolved by the system
    // step by step, and opening it fails if deep is missing, even though the file ends up in
    // out/src.
    fs::create_directories(dir_ / "out" / "src" / "deep");
    // Under the prefix the first name would become out/src/../../a, which is a file "a" in the
    // scratch folder itself, beside out/. It is refused by name, and the run goes on to the second
    // file.
    run_result r = run({"-o", "out/", "src/../../a.pdf", "src/deep/b.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.err), (std::vector<std::string>{
                                   "Error - output for \"src/../../a.pdf\" would leave the "
                                   "output folder.",
                               }));
    EXPECT_FALSE(fs::exists(dir_ / "a")) << "nothing written outside out/";
    EXPECT_EQ(output("out/src/deep/b").size(), 92u) << "the other file is still compiled";

    // The prefix has no slash and the name starts with one, so the joined path is out/../escape.
    // Looking at the input name alone, as an absolute path, would not show that it climbs out of
    // the folder.
    r = run({"-o", "out", "/../escape.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(dir_ / "escape"));
    // Climbing back down inside the folder is allowed.
    r = run({"-o", "out/", "src/deep/../a.pdf"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(output("out/src/a").size(), 92u);
}

// With no file name to quote, messages use "(stdin)" in its place. The wrong bones marker doesn't
// suppress the output here either: a full one-dungeon file still goes to stdout, separate from the
// message on stderr.
TEST_F(Delvesmith, StandardInputErrorsNameStdin)
{
    std::string text = "DUNGEON: \"x\" \"ab\" (1, 0)\n";
    run_result r = run({}, &text);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "(stdin) : line 1 : Bones marker must be a single char, or \"none\"!\n");
    EXPECT_EQ(r.out.size(), 92u);
}

// The game's own description: it must compile cleanly and give the engine every dungeon
// and level it looks up by name, level file names the level compiler accepts, a branch
// into every dungeon but the first, and a tree small enough for 8-bit ledger numbers.
TEST_F(Delvesmith, GameDescriptionCompilesAndMeetsTheEngineNeeds)
{
    fs::copy_file(DUNGEON_DESCRIPTION, dir_ / "dungeon.pdf");
    run_result r = run({"dungeon.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    compiled c = read_compiled(output("dungeon"));

    // These are the same limits that LimitsEndTheRunBeforeLaterFiles exercises, checked here on
    // the real data.
    EXPECT_LE(c.dungeons.size(), 15u);
    EXPECT_LE(c.levels.size(), 50u);
    EXPECT_LE(c.branches.size(), 32u);

    std::set<std::string> dungeon_names, level_names;
    for (const dungeon_rec &d : c.dungeons)
        dungeon_names.insert(d.name);
    for (const level_rec &l : c.levels)
        level_names.insert(l.name);
    for (const char *name : {"The Quest", "Sokoban", "The Radodev Irevi", "Vlad's Tower",
                             "Vive Vivudi", "Advent Calendar"})
        EXPECT_TRUE(dungeon_names.count(name)) << "missing dungeon " << name;
    for (const char *name :
         {"advcal", "air", "asmodeus", "astral", "baalz", "bigroom", "castle", "earth",
          "fakewiz1", "fire", "juiblex", "knox", "medusa", "oracle", "orcus", "rogue",
          "sanctum", "valley", "water", "wizard1", "wizard2", "wizard3", "x-strt", "x-loca",
          "x-goal", "dummy"})
        EXPECT_TRUE(level_names.count(name)) << "missing level " << name;

    // The level compiler names levels in at most 8 characters, and the engine adds "-<n>"
    // for a level with alternatives and the level number to a filler base name.
    for (const level_rec &l : c.levels) {
        // A level with 4 alternatives gets a suffix like "-4", 1 + 1 characters, which leaves 6
        // for its own name. Without alternatives nothing is added and all 8 are available.
        std::size_t suffix = l.rndlevs > 0 ? 1 + std::to_string(l.rndlevs).size() : 0;
        EXPECT_LE(l.name.size() + suffix, 8u) << "level file name of " << l.name;
    }
    for (const dungeon_rec &d : c.dungeons) {
        if (!d.proto.empty()) {
            // Sized for the number base + rand, which is at least as long as any level number the
            // dungeon can reach. The small fixture's "topfill" with (10, 2) would fail here: 7
            // characters plus the two of "12" make 9. An empty proto has no filler files and is
            // skipped.
            EXPECT_LE(d.proto.size() + std::to_string(d.base + d.rand).size(), 8u) << d.proto;
        }
    }

    // Every dungeon after the first is entered by one branch of an earlier dungeon.
    for (std::size_t d = 1; d < c.dungeons.size(); ++d) {
        int into = 0;
        for (std::size_t b = 0; b < c.branches.size(); ++b) {
            if (c.branches[b].name == c.dungeons[d].name) {
                ++into;
                EXPECT_LT(c.branch_owner[b], static_cast<int>(d)) << c.dungeons[d].name;
            }
        }
        EXPECT_EQ(into, 1) << "branches into " << c.dungeons[d].name;
    }
    for (const branch_rec &b : c.branches)
        EXPECT_TRUE(dungeon_names.count(b.name)) << "branch to unknown dungeon " << b.name;

    // The engine draws base + rn2(rand) levels and keeps at most 32 per dungeon.
    int most_levels = 0;
    // rn2(n) gives 0 to n - 1, so (10, 2) yields at most 11 levels and a rand of 0 yields just the
    // base. The sum takes every dungeon at its largest and must stay within 127, the highest value
    // of a signed 8-bit number.
    for (const dungeon_rec &d : c.dungeons)
        most_levels += std::min(32, d.base + (d.rand > 0 ? d.rand - 1 : 0));
    EXPECT_LE(most_levels, 127);

    // The valley is level 1 of a hellish dungeon, which the engine finds by that flag.
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        if (c.levels[i].name == "valley") {
            EXPECT_EQ(c.levels[i].base, 1);
            EXPECT_TRUE(c.dungeons[c.level_owner[i]].flags & 2);
        }
    }
}

} // namespace

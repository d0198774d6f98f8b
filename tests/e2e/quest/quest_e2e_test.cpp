// End-to-end tests of the quest text compiler: the real "zdpack quest" and "zdpack
// check-quest" on real sources, the file's layout read back byte by byte, the exact
// diagnostics for broken sources, and the game's own texts as the data build packs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "dlb.h"
#include "gamestate.h"
#include "xcrypt.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The file is read in binary, so NUL and CR bytes arrive unchanged. A file that cannot be opened
// gives an empty string, not an error, so a caller that must tell the two apart has to check for
// the file itself.
std::string read_file(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path &p, const std::string &text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// Reads four bytes with the lowest first, whatever the byte order of the machine: the loop starts
// at the highest byte, at + 3, and shifts it up. Bytes 12 00 00 00 (hex) give 18. The cast to
// unsigned char keeps a byte above 0x7f from being sign-extended into the others, and at() throws
// when the file is too short.
int32_t int32_at(const std::string &bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--)
        v = v << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<int32_t>(v);
}

// A status of -1 means that the command did not end by an ordinary exit, so it can match neither
// of the statuses 0 and 1 that the tests expect.
struct run_result {
    int status = -1;
    std::string err;
};

class QuestCompiler : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "quest_e2e_XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer it is given, so tmpl has to be a
        // writable string, and dir_ takes the name only after the folder exists.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr) << std::strerror(errno);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // zdpack with the arguments (paths in the scratch folder unless absolute).
    run_result zdpack(const std::string &args)
    {
        fs::path err = dir_ / "stderr";
        // The arguments go to the shell as they are, so callers quote paths themselves. The
        // redirection belongs to zdpack alone, and its file is given by full path.
        std::string command = "cd '" + dir_.string() + "' && '" ZDPACK_PROGRAM "' " + args +
                              " 2> '" + err.string() + "'";
        int status = std::system(command.c_str());
        // std::system returns a wait status and not the exit code: an exit with 1 usually arrives
        // as 256, which WEXITSTATUS turns back into 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(err)};
    }
    // The game's sources in the data build's order, by name.
    static std::string game_sources()
    {
        std::vector<std::string> names;
        for (const fs::directory_entry &e : fs::directory_iterator(QUEST_GAME_SOURCES))
            if (e.path().extension() == ".txt")
                names.push_back(e.path().string());
        // A directory is listed in no particular order. Sorting fixes the order of the classes in
        // the output, which the byte comparison with the packed quest.dat depends on.
        std::sort(names.begin(), names.end());
        std::string list;
        // Each name gets a space in front, so the list can be appended directly to a command.
        for (const std::string &name : names)
            list += " '" + name + "'";
        return list;
    }

    fs::path dir_;
};

// The common class "-" is not in the list: check-quest looks at it without being asked, as its
// report on thin.txt shows.
constexpr const char all_roles[] = " Arc Bar Cav Hea Kni Mon Pri Rog Ran Sam Tou Val Wiz";

TEST_F(QuestCompiler, WritesClassesTablesAndScrambledLinesAtTheirOffsets)
{
    ASSERT_EQ(zdpack("quest -o quest.dat '" QUEST_SOURCES "/pager.txt'").status, 0);
    const std::string file = read_file(dir_ / "quest.dat");
    // The file starts with the number of classes, then come the class codes at three bytes each,
    // then one four-byte table offset per class. With two classes the codes are at 4 and 7 and the
    // offsets at 10 and 14, so the first table starts at 4 + 2 * 3 + 2 * 4 = 18.
    ASSERT_EQ(int32_at(file, 0), 2);
    // The length is passed explicitly because the string would otherwise end before its NUL, and
    // the padding after a short code would go untested.
    EXPECT_EQ(file.substr(4, 2), std::string("-\0", 2));
    EXPECT_EQ(file.substr(7, 3), "Arc");
    const int32_t common = int32_at(file, 10), role = int32_at(file, 14);
    EXPECT_EQ(common, 18);
    // A table is a four-byte count followed by records of 16 bytes.
    ASSERT_EQ(int32_at(file, common), 4);
    ASSERT_EQ(int32_at(file, role), 2);

    // The common class's fourth message: three lines, delivered as lines.
    const size_t record = common + 4 + 3 * 16;
    // With the table at 18, the fourth record starts at 18 + 4 + 48 = 70. It holds the message
    // number at 0, the delivery letter at 4 with three zero bytes after it, the text's offset at 8
    // and its size at 12.
    EXPECT_EQ(int32_at(file, record), 4);
    EXPECT_EQ(file[record + 4], 'p');
    EXPECT_EQ(file.substr(record + 5, 3), std::string(3, '\0'));
    // The text's offset counts from the start of the file, not from its table.
    const std::string text = file.substr(int32_at(file, record + 8), int32_at(file, record + 12));
    EXPECT_EQ(text.size(), std::string("One.\nTwo.\nThree.\n").size());
    EXPECT_NE(text.substr(0, 4), "One.") << "not scrambled";
    std::string plain(text.size(), '\0');
    // One call restores all three lines, so the passage is scrambled as a whole, with its
    // newlines, and keeps its length of 17 bytes.
    xcrypt(text.c_str(), plain.data());
    EXPECT_EQ(plain, "One.\nTwo.\nThree.\n");

    // The role's window message, whose delivery is not 'p'.
    const size_t window = role + 4 + 16;
    // This is the second record of the role's table, one record of 16 bytes after the count.
    EXPECT_EQ(int32_at(file, window), 7);
    EXPECT_NE(file[window + 4], 'p');
}

struct broken_case {
    const char *source;  // bad.txt
    int line;            // where the diagnostic points; 0 for none
    const char *what;
};
// clang-format off
//                                  source                                            line  what
const broken_case broken_cases[] = {{"stray text\n",                                      1, "text outside a message"},
                                    {"@message 1 lines\nx\n",                            1, "message outside a class"},
                                    {"@class -\n@message 0 lines\nx\n",                  2, "bad message number \"0\""},
                                    {"@class -\n@message 2x lines\nx\n",                2, "bad message number \"2x\""},
                                    {"@class -\n@message 99999999999 lines\nx\n",        2,
                                     "bad message number \"99999999999\""},
                                    {"@class -\n@message 3 scroll\nx\n",                 2,
                                     "unknown delivery \"scroll\" (lines or window)"},
                                    {"@class -\n@message 3\nx\n",                        2,
                                     "@message expects a number and lines or window"},
                                    {"@class -\n@message 3 lines\n\n\n@message 4 lines\nx\n", 2,
                                     "message 3 has no text"},
                                    {"@class -\n@message 5 lines\nx\n@message 5 window\ny\n", 4,
                                     "message 5 given twice in class - (first at bad.txt:2)"},
                                    {"@class Arch\n",                                    1,
                                     "class code \"Arch\" is longer than 3 characters"},
                                    {"@class Arc\n@message 1 lines\nx\n@class Arc\n",    4,
                                     "class Arc given twice"},
                                    {"@class -\n@message 1 lines\nbell\x07here\n",       3,
                                     "control character in a text line"},
                                    {"@clas -\n",                                        1, "unknown directive @clas"},
                                    {"# only a comment\n",                               0, "no quest text classes"}};
// clang-format on

TEST_F(QuestCompiler, BrokenSourcesGiveExactDiagnosticsAndNoFile)
{
    // The cases share one scratch folder, so a quest.dat written by one of them would also fail
    // the cases after it.
    for (const broken_case &c : broken_cases) {
        SCOPED_TRACE(c.source);
        write_file(dir_ / "bad.txt", c.source);
        run_result r = zdpack("quest -o quest.dat bad.txt");
        EXPECT_EQ(r.status, 1);
        std::string where = c.line ? "bad.txt:" + std::to_string(c.line) + ": " : "";
        // The whole error output is compared, so a second diagnostic or any additional line fails
        // the case.
        EXPECT_EQ(r.err, "zdpack: " + where + c.what + "\n");
        EXPECT_FALSE(fs::exists(dir_ / "quest.dat"));
    }
}

TEST_F(QuestCompiler, LimitsOfLinesAndClassesAreEnforced)
{
    write_file(dir_ / "long.txt", "@class -\n@message 1 lines\n" + std::string(79, 'a') + "\n" +
                                      std::string(80, 'b') + "\n");
    run_result r = zdpack("quest -o quest.dat long.txt");
    EXPECT_EQ(r.err, "zdpack: long.txt:4: line longer than 79 characters\n");

    std::string many;
    for (int i = 0; i < 17; i++)
        many += "@class " + std::to_string(100 + i) + "\n@message 1 lines\nx\n";
    write_file(dir_ / "many.txt", many);
    r = zdpack("quest -o quest.dat many.txt");
    EXPECT_EQ(r.err, "zdpack: many.txt:49: more than 16 classes\n");
    EXPECT_FALSE(fs::exists(dir_ / "quest.dat"));
}

TEST_F(QuestCompiler, CheckNamesEveryMissingMessageAndClass)
{
    // Messages 1 and 60 of the common class and message 1 of Arc are present and must stay out of
    // the report. Wiz is absent altogether, so it is reported as a class and not by its messages.
    write_file(dir_ / "thin.txt", "@class -\n@message 1 lines\nx\n@message 60 lines\ny\n"
                                  "@class Arc\n@message 1 lines\nz\n");
    ASSERT_EQ(zdpack("quest -o quest.dat thin.txt").status, 0);
    run_result r = zdpack("check-quest quest.dat Arc Wiz");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "zdpack: quest texts missing: class - lacks messages 2 3 4 5 10 11 12 13 14 15 16 "
              "17 18 19 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49; class Arc "
              "lacks messages 2 3 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 22 25 26 27 28 29 "
              "30 31 32 33 34 35 36 40 41 50 51 52 53 60 61 62 63 64 65 66 67 68 69 70 80 81 82 "
              "90 91; class Wiz missing\n");
    // With -w the same gaps become a warning and the exit status is 0.
    r = zdpack("check-quest -w quest.dat Arc");
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.err, HasSubstr("zdpack: warning: quest texts missing: class - lacks"));

    std::string damaged = read_file(dir_ / "quest.dat");
    // Two classes put the common table at offset 18, so this changes the low byte of its count
    // from 2 to 127, far more records than the file holds. The -w option excuses missing texts but
    // not a damaged table.
    damaged[18] = '\x7f';  // the common table's count
    write_file(dir_ / "damaged.dat", damaged);
    r = zdpack("check-quest -w damaged.dat Arc");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zdpack: the quest text file's table of class - is damaged\n");
}

TEST_F(QuestCompiler, GameTextsAreCompleteAndPackedAsTheDataBuildsQuestDat)
{
    ASSERT_EQ(zdpack("quest -o quest.dat" + game_sources()).status, 0);
    run_result r = zdpack(std::string("check-quest quest.dat") + all_roles);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    std::string prefix = ZANDREL_BUILD_DATADIR;
    // fqn_prefix keeps a bare pointer into prefix, so it is set back to null below, before the
    // string goes out of scope.
    fqn_prefix[DATAPREFIX] = prefix.data();
    ASSERT_TRUE(dlb_init());
    std::string packed;
    {
        // The inner block closes the member before dlb_cleanup shuts the archive it is read from.
        unique_dlb member(dlb_fopen("quest.dat", "rb"));
        ASSERT_NE(member, nullptr);
        char chunk[512];
        for (int got; (got = dlb_fread(chunk, 1, sizeof chunk, member.get())) > 0;)
            packed.append(chunk, got);
    }
    dlb_cleanup();
    fqn_prefix[DATAPREFIX] = nullptr;
    // Equality needs the same sources in the same order, not just the same texts.
    EXPECT_EQ(packed, read_file(dir_ / "quest.dat"));
}

}  // namespace

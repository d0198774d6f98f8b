// The option files: reading applies what is valid, writing gives the same values back, and
// both files live in the per-user configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "common_options.h"
#include "options.h"

namespace {

// Runs the option code against real files in a throwaway configuration folder. A test writes a
// file, calls init_options to load it into the shared settings, then compares the settings or the
// file written back; game options need read_zd_config after that. XDG_CONFIG_HOME has to name the
// temporary folder before any of these calls, which is why SetUp sets it.
class OptionFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char tmpl[] = "/tmp/zdoskel_options_XXXXXX";
        root_ = mkdtemp(tmpl);
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        folder_ = root_ + "/ZandrelOskel/";
    }
    void TearDown() override
    {
        free_options();
        std::string cmd = "rm -rf '" + root_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    void write(const char *name, const std::string &text)
    {
        std::string mkdir = "mkdir -p '" + folder_ + "'";
        ASSERT_EQ(system(mkdir.c_str()), 0);
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the test loads it.
        std::ofstream(folder_ + name) << text;
    }
    std::string read(const char *name)
    {
        std::ostringstream text;
        text << std::ifstream(folder_ + name).rdbuf();
        return text.str();
    }

    std::string root_, folder_;
};

TEST_F(OptionFiles, ReadingAppliesOnlyValidValues)
{
    // Mixes spellings that must work (blanks around the equals sign, a trailing comment, CRLF,
    // TRUE and 1 as booleans, captions with and without quotes) with values that must be dropped
    // without stopping the lines after them.
    write("ZDOUI.conf", "  msgheight =  12   # twelve rows\n"
                        "darkgray=0\r\n"
                        "mouse=TRUE\n"
                        "alt_is_esc=1\n"
                        "animation=\"animate slowly\"\n"
                        "palette=alternative 1\n"
                        "sidebar=\"aut\"\n"
                        "scores_top=0\n"
                        "msghistory=19\n"
                        "tileset=\"my#tiles\"\n"
                        "no equals sign here\n"
                        "unknown_option=3\n");
    init_options();
    EXPECT_EQ(settings.msgheight, 12);
    EXPECT_FALSE(settings.darkgray);
    EXPECT_TRUE(settings.mouse);
    EXPECT_TRUE(settings.alt_is_esc);
    EXPECT_EQ(settings.animation, ANIM_SLOW);
    EXPECT_EQ(settings.palette, PALETTE_ALT1);
    EXPECT_EQ(settings.sidebar, AB_AUTO) << "a shortened caption is no caption";
    // The file calls this option scores_top, and 0 is a valid value for it.
    EXPECT_EQ(settings.end_top, 0);
    EXPECT_EQ(settings.msghistory, 256) << "below the range";
    // Cutting at the '#' also loses the closing quote, and the opening one then stays in the
    // value.
    EXPECT_EQ(settings.tileset, "\"my") << "a '#' starts a comment, even inside quotes";
}

TEST_F(OptionFiles, OutOfRangeHeightsAreIgnored)
{
    for (const char *line : {"msgheight=0\n", "msgheight=41\n", "msgheight=twelve\n"}) {
        SCOPED_TRACE(line);
        write("ZDOUI.conf", line);
        init_options();
        EXPECT_EQ(settings.msgheight, 8);
    }
}

TEST_F(OptionFiles, WrittenInterfaceFileReadsBackTheSame)
{
    write("ZDOUI.conf", "msgheight=12\nanimation=\"animate slowly\"\ndarkgray=false\n");
    init_options();
    char comment[] = "a#b\nc";
    // Written raw, the '#' would start a comment and the line break would end the line, so both
    // have to reach the file as '?'.
    ASSERT_TRUE(curses_set_option("comment", zd_optvalue{.s = comment}));
    write_ui_config();

    const std::string text = read("ZDOUI.conf");
    // rfind from position 0 can match there and nowhere else, which makes this a prefix check.
    EXPECT_EQ(text.rfind("# note: this file is rewritten whenever options are\n"
                         "# changed and a game is not running\nalt_is_esc=false\n", 0), 0u);
    for (const char *line : {"\nmsgheight=12\n", "\nanimation=\"animate slowly\"\n",
                             "\ndarkgray=false\n", "\ntileset=\"textunicode\"\n",
                             "\ncomment=\"a?b?c\"\n", "\npalette=\"scrivet default\"\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("keymap"), std::string::npos);
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    // Two header lines and 33 option lines; a further saved interface option changes this number.
    EXPECT_EQ(lines, 2 + 33);

    // Changes the value in memory, so the 12 expected below has to come from the file.
    settings.msgheight = 1;
    init_options();
    EXPECT_EQ(settings.msgheight, 12);
    EXPECT_EQ(settings.animation, ANIM_SLOW);
    EXPECT_FALSE(settings.darkgray);
    EXPECT_EQ(settings.comment, "a?b?c");
}

TEST_F(OptionFiles, GameOptionsComeFromTheEngineAndTheirFile)
{
    write("ZDOskel.conf", "autodig=true\nfruit=\"kumquat\"\nmenustyle=\"no such style\"\n");
    init_options();
    // Game options sit in the engine's list, so they take this separate load and are looked up by
    // name instead of read from settings.
    ASSERT_TRUE(read_zd_config());
    const zd_option_desc *autodig = zdlib_find_option(zd_options, "autodig");
    const zd_option_desc *fruit = zdlib_find_option(zd_options, "fruit");
    ASSERT_TRUE(autodig && fruit);
    EXPECT_EQ(autodig->value.b, 1);
    EXPECT_STREQ(fruit->value.s, "kumquat");

    write_zd_config();
    const std::string text = read("ZDOskel.conf");
    EXPECT_NE(text.find("\nautodig=true\n"), std::string::npos);
    EXPECT_NE(text.find("\nfruit=\"kumquat\"\n"), std::string::npos);
    EXPECT_EQ(text.find("msgheight"), std::string::npos) << "interface options stay out";
}

} // namespace

// Rumours and the Oracle: the shipped files in their layouts, the truth of a
// drawn rumour, the cookie exclusion, damaged or empty files refused cleanly,
// passages shown once a game, the oracle save record, and the consultation's
// prices.

#include "rumors.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dlb.h"
#include "encumbrance.h"
#include "invent.h"
#include "makemon.h"
#include "monst_types.h"
#include "object_fixture.h"
#include "permonst.h"
#include "prefix_fixture.h"
#include "prop.h"
#include "wield.h"
#include "worn.h"
#include "xcrypt.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// The output gets its full length first because xcrypt() writes through the raw pointer and cannot
// grow the string. The newline is added afterwards, unscrambled, so that lines can still be told
// apart.
std::string scrambled(const std::string &line)
{
    std::string out(line.size(), '\0');
    xcrypt(line.c_str(), out.data());
    return out + "\n";
}

// Only the true section has its size written, as six hex digits; the false section is whatever
// follows it. The single truth "Truly so." takes 9 characters and a newline, so the size line
// reads "00000a".
std::string rumors_file(const std::vector<std::string> &truths,
                        const std::vector<std::string> &falsehoods)
{
    std::string true_section, false_section;
    for (const std::string &line : truths)
        true_section += scrambled(line);
    for (const std::string &line : falsehoods)
        false_section += scrambled(line);
    char size[16];
    std::snprintf(size, sizeof size, "%06zx\n", true_section.size());
    return "# rumors\n" + std::string(size) + true_section + false_section;
}

// An oracles file with its positions; count_text replaces the true count when
// given.
std::string oracles_file(const std::vector<std::vector<std::string>> &passages,
                         const char *count_text = nullptr, int position_shift = 0)
{
    std::string head = "# oracles\n";
    char line[16];
    std::snprintf(line, sizeof line, "%05zu\n", passages.size());
    head += count_text ? count_text : line;
    // The first passage starts after the header and one six-byte position line per passage. For
    // three_passages that is 10 + 6 + 18 = 34, written in hex as "00022"; the first passage takes
    // 27 bytes, so the next position is 61, or "0003d". The count, by contrast, is decimal.
    size_t position = head.size() + 6 * passages.size();
    std::string positions, body;
    for (const auto &passage : passages) {
        // The shift changes only the written positions, never the layout, so any nonzero shift
        // makes the table disagree with the body.
        std::snprintf(line, sizeof line, "%05zx\n", position + position_shift);
        positions += line;
        std::string text;
        for (const std::string &l : passage)
            text += scrambled(l);
        text += "---\n";
        body += text;
        position += text.size();
    }
    return head + positions + body;
}

class Rumors : public object_fixture {
protected:
    void SetUp() override
    {
        object_fixture::SetUp();
        data_ = client.folder() + "/";
        // The prefix points into data_ itself, so data_ must not be changed or destroyed while the
        // prefix is set.
        fqn_prefix[DATAPREFIX] = data_.data();
        fqn_prefix[SCOREPREFIX] = data_.data(); // the live log of a first consultation
        u.ubirthday = utc_time();
    }
    void TearDown() override
    {
        // The archive is closed and the prefixes cleared before the base class tears down, so that
        // no prefix still points into data_ when the string goes away.
        dlb_cleanup();
        fqn_prefix[DATAPREFIX] = nullptr;
        fqn_prefix[SCOREPREFIX] = nullptr;
        object_fixture::TearDown();
    }
    // Passages are menus, and menus go through the game log.
    void use_archive(const std::string &rumors, const std::string &oracles)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before dlb_init() opens it.
        std::ofstream(data_ + "zddat", std::ios::binary)
            << data_archive_of({{"rumors", rumors}, {"oracles", oracles}});
        dlb_cleanup();
        free_oracles(); // the positions read from the last archive are forgotten
                        // with it
        ASSERT_TRUE(dlb_init());
    }
    void use_shipped_data()
    {
        // Only the data prefix moves to the shipped files. SCOREPREFIX stays on the test's own
        // folder, so the log is not written beside the shipped data.
        fqn_prefix[DATAPREFIX] = const_cast<char *>(client.paths()[DATAPREFIX]);
        dlb_cleanup();
        ASSERT_TRUE(dlb_init());
    }
    // Gathers the lines of every menu since the last call, then forgets all recorded calls,
    // messages included. A test that needs both must therefore look at the messages first.
    std::vector<std::string> passages_shown()
    {
        std::vector<std::string> lines;
        for (const callback_record *menu : client.calls_to(slot::display_menu))
            lines.insert(lines.end(), menu->items.begin(), menu->items.end());
        client.forget_calls();
        return lines;
    }

    std::string data_;
};

// The first passage is the special one, shown only by outoracle(true); the other two are the
// ordinary ones that outoracle(false) draws from.
const std::vector<std::vector<std::string>> three_passages = {
    {"Thou art a cheapskate."}, {"First passage,", "two lines."}, {"Second passage."}};

TEST_F(Rumors, ShippedFilesHoldEnoughTextsInTheirLayouts)
{
    use_shipped_data();
    open_game_log();
    std::set<std::string> truths, falsehoods;
    // With truth 0 either section may be drawn, and truth reports which one it was. The many draws
    // are there to reach enough different lines for the counts below.
    for (int i = 0; i < 3000; i++) {
        int truth = 0;
        std::string text = getrumor(0, false, &truth, rng_main);
        ASSERT_FALSE(text.empty());
        ASSERT_LE(text.size(), 255u);
        (truth > 0 ? truths : falsehoods).insert(text);
    }
    EXPECT_GE(truths.size() + falsehoods.size(), 150u);
    EXPECT_GE(falsehoods.size(), 60u);
    for (const std::string &t : truths)
        EXPECT_EQ(falsehoods.count(t), 0u) << t;

    std::set<std::string> passages;
    // Shown passages do not come back, so 25 calls use up the ordinary ones as long as the shipped
    // file holds no more than that, which the last check of this test requires.
    for (int i = 0; i < 25; i++)
        outoracle(false);
    for (const std::string &line : passages_shown())
        if (!line.empty() && line != "The Oracle meditates for a moment and then intones:")
            passages.insert(line);
    EXPECT_GE(passages.size(), 20u * 2); // every passage has lines of its own
    EXPECT_FALSE(oracle_major_possible()); // every ordinary passage has been shown
}

TEST_F(Rumors, TruthChoosesTheSectionAndCookieLinesAreAvoided)
{
    use_archive(rumors_file({"A true fortune.", "Truly so."}, {"A false pity.", "Not so."}),
                oracles_file(three_passages));
    for (int i = 0; i < 40; i++) {
        int truth = 0;
        EXPECT_THAT(std::string(getrumor(1, false, &truth, rng_main)),
                    testing::AnyOf("A true fortune.", "Truly so."));
        EXPECT_EQ(truth, 1);
        // With cookie lines excluded, one line is left in each section, so the random draw has a
        // certain result. "fortune" and "pity" are the words that rule a line out.
        EXPECT_STREQ(getrumor(1, true, &truth, rng_main), "Truly so.");
        EXPECT_STREQ(getrumor(-1, true, &truth, rng_main), "Not so.");
        EXPECT_EQ(truth, -1);
    }
}

TEST_F(Rumors, OnlyCookieLinesGiveTheFiftyFirstDrawAndAnInternalError)
{
    use_archive(rumors_file({"FORTUNE favours you."}, {"Pity the fool."}),
                oracles_file(three_passages));
    // Starts at a value getrumor() does not report, so the 0 below shows that truth was really
    // written. Every line is ruled out here, so the search gives up, returns the last line drawn
    // and logs the failure.
    int truth = 5;
    EXPECT_STREQ(getrumor(1, true, &truth, rng_main), "FORTUNE favours you.");
    EXPECT_EQ(truth, 0);
    EXPECT_THAT(trouble_log(), HasSubstr("Can't find non-cookie rumor?"));
}

TEST_F(Rumors, BlindHeroCannotReadTheCookieAndNoRumourIsDrawn)
{
    use_archive(rumors_file({"Truly so."}, {"Not so."}), oracles_file(three_passages));
    u.uintrinsic[BLINDED] = 100;
    // A copy of the state of all random streams. Comparing it afterwards shows that the blind
    // hero's cookie used up no random number, which would have changed later play.
    unsigned char streams[sizeof flags.rngstate];
    std::memcpy(streams, flags.rngstate, sizeof streams);
    outrumor(1, rumor_by_cookie);
    EXPECT_THAT(client.messages(),
                ElementsAre("This cookie has a scrap of paper inside.",
                            "What a pity that you cannot read it!"));
    EXPECT_EQ(std::memcmp(streams, flags.rngstate, sizeof streams), 0);
    u.uintrinsic[BLINDED] = 0;
    client.forget_calls();
    outrumor(1, rumor_by_paper);
    EXPECT_THAT(client.messages(), ElementsAre("It reads:", "Truly so."));
}

TEST_F(Rumors, EmptyOrDamagedRumourFileIsRefusedAndStaysRefused)
{
    // Each file breaks one rule. In the first, the true section takes up the rest of the file and
    // leaves no false lines; in the last, the size claims 65535 bytes where only 7 follow.
    const std::string damaged[] = {
        rumors_file({"Truly so."}, {}), // no false rumour to draw from
        "# rumors\n000000\n", // no true rumour
        "# rumors\nzzzzzz\nabc\n", // no size
        "# rumors\n00ffff\n" + scrambled("Short."), // the size runs past the end
    };
    for (const std::string &file : damaged) {
        SCOPED_TRACE(file);
        use_archive(file, oracles_file(three_passages));
        // The error text comes back once; later calls return an empty string, because the refusal
        // is remembered until use_archive() sets up the next file. A null truth pointer is
        // accepted.
        EXPECT_STREQ(getrumor(0, false, nullptr, rng_main), "Error reading \"rumors\".");
        EXPECT_STREQ(getrumor(0, false, nullptr, rng_main), "");
        client.forget_calls();
        outrumor(0, 3);
        EXPECT_THAT(client.messages(), ElementsAre("Zandrel rumors file closed for renovation."));
    }
}

TEST_F(Rumors, DamagedOraclesFileIsRefusedCleanly)
{
    // The counts are negative, larger than the three positions present, and not a decimal number.
    // A shift of 5000 points far beyond the 111-byte file; one of -40 takes the first position,
    // 34, below zero, and the second, 61, back to 21, inside the position table.
    const std::string damaged[] = {
        oracles_file(three_passages, "-0003\n"),    oracles_file(three_passages, "00009\n"),
        oracles_file(three_passages, "abcde\n"),    oracles_file(three_passages, nullptr, 5000),
        oracles_file(three_passages, nullptr, -40),
    };
    for (const std::string &file : damaged) {
        SCOPED_TRACE(file.substr(0, 20));
        use_archive(rumors_file({"Truly so."}, {"Not so."}), file);
        outoracle(false);
        // Checked before passages_shown(), which would forget this message.
        EXPECT_THAT(client.messages(), Contains("Error reading \"oracles\"."));
        EXPECT_THAT(passages_shown(), IsEmpty());
        EXPECT_FALSE(oracle_major_possible());
        outoracle(true);
        EXPECT_THAT(passages_shown(), IsEmpty());
    }
}

TEST_F(Rumors, EachPassageIsShownOnceAndTheCheapskatesAlways)
{
    use_archive(rumors_file({"Truly so."}, {"Not so."}), oracles_file(three_passages));
    open_game_log();
    EXPECT_TRUE(oracle_major_possible()); // not read yet
    // Two calls use up both ordinary passages in whichever order they are drawn, so the checks
    // below do not depend on the random stream.
    outoracle(false);
    outoracle(false);
    std::vector<std::string> shown = passages_shown();
    EXPECT_THAT(shown, Contains("First passage,"));
    EXPECT_THAT(shown, Contains("two lines."));
    EXPECT_THAT(shown, Contains("Second passage."));
    EXPECT_THAT(shown, Not(Contains("---")));
    EXPECT_FALSE(oracle_major_possible());
    outoracle(false);
    EXPECT_THAT(passages_shown(), IsEmpty());
    // The special passage is not used up: it still comes when no ordinary one is left, under its
    // own introduction and a blank line.
    outoracle(true);
    EXPECT_THAT(passages_shown(),
                ElementsAre("The Oracle scornfully takes all your money and says:", "",
                            "Thou art a cheapskate."));
}

std::vector<uint8_t> saved_oracles()
{
    memfile mf;
    mnew(&mf, nullptr);
    save_oracles(&mf);
    // After writing, mf.pos is the number of bytes written. They are copied out before mfree()
    // releases the buffer.
    std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
    mfree(&mf);
    return bytes;
}

TEST_F(Rumors, OracleStateRoundTripsThroughTheSave)
{
    use_archive(rumors_file({"Truly so."}, {"Not so."}), oracles_file(three_passages));
    open_game_log();
    outoracle(false);
    const std::vector<uint8_t> first = saved_oracles();
    // Drops the state in memory so that everything checked below must come from the saved bytes.
    free_oracles();
    memfile mf;
    mnew(&mf, nullptr);
    mwrite(&mf, first.data(), first.size());
    // Writing left the position at the end; restore_oracles() must read from the start.
    mf.pos = 0;
    restore_oracles(&mf);
    mfree(&mf);
    EXPECT_EQ(saved_oracles(), first);
    EXPECT_TRUE(oracle_major_possible()); // the special one and one ordinary passage left
    // One ordinary passage is left, so this call must show it. Had the restore lost track, the
    // first passage could come again and the other would stay unseen.
    outoracle(false);
    EXPECT_FALSE(oracle_major_possible());
    // The restored state still knows which passage was shown: the other one comes
    // now.
    EXPECT_THAT(passages_shown(), testing::IsSupersetOf({"First passage,", "Second passage."}));
}

class Consultation : public Rumors {
protected:
    void SetUp() override
    {
        // The base setup comes first because use_archive() writes into the folder it prepares, and
        // the oracle is made last, in the finished game.
        Rumors::SetUp();
        use_archive(rumors_file({"Truly so."}, {"Not so."}), oracles_file(three_passages));
        open_game_log();
        oracle_ = makemon_for_test();
    }
    monst *makemon_for_test()
    {
        // The oracle stands just east of the hero. makemon() may give null, so each test that uses
        // oracle_ checks it before going on.
        monst *m = makemon(&mons[PM_ORACLE], level, u.ux + 1, u.uy, 0);
        if (m)
            m->mpeaceful = 1;
        return m;
    }
    void give_gold(int32_t amount)
    {
        obj *gold = save_roundtrip::new_object(GOLD_PIECE, amount);
        addinv(gold);
    }
    monst *oracle_;
};

TEST_F(Consultation, PayingWithAllTheWieldedGoldEmptiesTheHand)
{
    ASSERT_NE(oracle_, nullptr);
    give_gold(50);
    obj *gold = carrying(GOLD_PIECE);
    setuwep(gold);
    // The first offer is refused and the minor consultation accepted. Its price of 50 is the whole
    // stack, so the wielded object itself passes to the oracle and must first leave the hand: no
    // worn bits on it, and no weapon in the slot.
    client.yes_no('n').yes_no('y');
    EXPECT_EQ(doconsult(oracle_), 1);
    EXPECT_THAT(client.messages_on(msgc_impossible), IsEmpty());
    EXPECT_EQ(gold->where, OBJ_MINVENT);
    EXPECT_EQ(gold->owornmask, 0u);
    EXPECT_EQ(which_armor(&youmonst, os_wep), nullptr);
}

TEST_F(Consultation, PricesFollowTheHerosLevel)
{
    ASSERT_NE(oracle_, nullptr);
    // Enough for every price in both rounds, since all offers are refused and nothing is spent.
    give_gold(1000);
    struct price_case {
        int level;
        const char *query;
    };
    const price_case cases[] = {
        {1, "\"Then dost thou desire a major one?\" (200 zorkmids)"},
        {10, "\"Then dost thou desire a major one?\" (430 zorkmids)"},
    };
    for (const price_case &c : cases) {
        SCOPED_TRACE(c.level);
        free_oracles();
        u.ulevel = c.level;
        client.forget_calls();
        // One refusal for each question: the price by level (20 at level 1, 200 at level 10), the
        // fixed 50, and the major one. Refusing them all returns 0.
        client.yes_no('n').yes_no('n').yes_no('n');
        EXPECT_EQ(doconsult(oracle_), 0);
        EXPECT_THAT(client.texts_of(slot::yn_function),
                    ElementsAre(HasSubstr(std::to_string(20 * c.level) + " zorkmids"),
                                "\"Wilt thou settle for a minor consultation?\" (50 zorkmids)",
                                c.query));
    }
}

TEST_F(Consultation, MinorConsultationTellsATrueRumourForFifty)
{
    ASSERT_NE(oracle_, nullptr);
    give_gold(60);
    client.yes_no('n').yes_no('y');
    EXPECT_EQ(doconsult(oracle_), 1);
    // 60 less the fixed price of 50 leaves 10.
    EXPECT_EQ(money_cnt(invent), 10);
    EXPECT_TRUE(u.uevent.minor_oracle);
    EXPECT_THAT(client.messages(), Contains(HasSubstr("Truly so.")));
    // Without an oracle there is a message and a result of 0, and nobody is asked or paid.
    EXPECT_EQ(doconsult(nullptr), 0);
    EXPECT_THAT(client.messages(), Contains("There is no one here to consult."));
}

} // namespace

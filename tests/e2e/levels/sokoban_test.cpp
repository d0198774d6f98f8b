// The Sokoban levels are solvable: each compiled level is read back and searched from the
// hero's arrival square to the way up. The solver itself is checked on small drawn puzzles.
#include "compiled_level.h"
#include "mapsmith_run.h"
#include "sokoban_solver.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace level_test {
namespace {

// Two parameterised suites share one solver: small drawn puzzles with a known answer, and levels
// compiled from the description files. A drawn case goes from text to puzzle to search. The level
// suite compiles the four description files once, then each test loads the output of its own level
// and turns it into a puzzle. Searches stop at state_limit, so an unsolved result proves that no
// plan exists only while gave_up is false.
constexpr long state_limit = 2'000'000;

struct drawn_case {
    const char *name;
    std::vector<std::string> rows;
    bool solvable;
};

// In one_boulder_for_two_holes the boulder at column 2 can fill the hole at column 5, but the one
// at column 6 still bars the hero from the goal at column 7. In boulder_stuck_in_corner every push
// would need the hero, or the boulder, to enter a wall.
const drawn_case drawn_cases[] = {
    {"push_into_hole", {"#######", "#@.0.^>", "#######"}, true},
    {"boulder_stuck_in_corner", {"######", "#0...#", "#.@.^>", "######"}, false},
    {"one_boulder_for_two_holes", {"########", "#@0..^^>", "########"}, false},
    // The boulder goes down, across and down again before it reaches the hole.
    {"detour_to_the_hole", {"#######", "#@....#", "#.#0..#", "#.....#", "####^##", "####>##"},
     true},
    {"hero_walks_through_a_door", {"#######", "#@+.0^>", "#######"}, true},
    {"door_stops_the_boulder", {"#######", "#@0+^.>", "#######"}, false},
    {"two_boulders_in_order",
     {"#########", "#@......#", "#..0.0..#", "###.#####", "###^#####", "###^#####", "###>#####"},
     true},
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the bytes of the struct.
void PrintTo(const drawn_case &c, std::ostream *os) { *os << c.name; }

class SokobanSolver : public ::testing::TestWithParam<drawn_case> {};

TEST_P(SokobanSolver, DecidesDrawnPuzzles)
{
    const drawn_case &c = GetParam();
    solve_result r = solve_sokoban(puzzle_of_text(c.rows), state_limit);
    // Checked apart from solved: a search cut short also reports false there, and would pass for a
    // correct answer on the unsolvable cases.
    EXPECT_FALSE(r.gave_up);
    EXPECT_EQ(r.solved, c.solvable) << r.states << " states";
}

INSTANTIATE_TEST_SUITE_P(Drawn, SokobanSolver, ::testing::ValuesIn(drawn_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each description file holds two variants of one Sokoban level.
struct sokoban_level {
    const char *source;
    const char *name;
    bool top; // the prize level, whose goal is the treasure zoo
};

const sokoban_level sokoban_levels[] = {
    {"soko1.des", "soko1-1", true},  {"soko1.des", "soko1-2", true},
    {"soko2.des", "soko2-1", false}, {"soko2.des", "soko2-2", false},
    {"soko3.des", "soko3-1", false}, {"soko3.des", "soko3-2", false},
    {"soko4.des", "soko4-1", false}, {"soko4.des", "soko4-2", false},
};

void PrintTo(const sokoban_level &c, std::ostream *os) { *os << c.name; }

class SokobanLevel : public ::testing::TestWithParam<sokoban_level> {
protected:
    // Runs once before the first test of the suite. The compile status is asserted in each test,
    // so a failed compile fails every level with the compiler's message.
    static void SetUpTestSuite()
    {
        build_ = std::make_unique<level_build>();
        compiled_ = build_->compile({"soko1.des", "soko2.des", "soko3.des", "soko4.des"});
    }
    // The tests fetch their files through build_, so it has to live until the last of them is
    // done.
    static void TearDownTestSuite() { build_.reset(); }

    static std::unique_ptr<level_build> build_;
    static compile_run compiled_;
};

std::unique_ptr<level_build> SokobanLevel::build_;
compile_run SokobanLevel::compiled_;

TEST_P(SokobanLevel, CanBeSolvedFromItsStart)
{
    ASSERT_EQ(compiled_.status, 0) << compiled_.err;
    const sokoban_level &c = GetParam();
    sp_lev::maze_level level = load_maze_level(build_->output(c.name));
    sokoban_puzzle puzzle = puzzle_of_level(level);
    solve_result r = solve_sokoban(puzzle, state_limit);
    EXPECT_TRUE(r.solved) << (r.gave_up ? "search gave up" : "no plan exists") << " after "
                          << r.states << " states";
    RecordProperty("pushes", r.pushes);
}

TEST_P(SokobanLevel, KeepsTheBranchRules)
{
    ASSERT_EQ(compiled_.status, 0) << compiled_.err;
    const sokoban_level &c = GetParam();
    sp_lev::maze_level level = load_maze_level(build_->output(c.name));
    // The holes need a floor one can fall through: a hard floor would make them rock traps.
    EXPECT_EQ(level.common.flags & (sp_lev::noteleport | sp_lev::hardfloor),
              uint32_t{sp_lev::noteleport});
    // Stops here on any other count, since part.front() below needs a part to exist.
    ASSERT_EQ(level.parts.size(), 1u);
    sokoban_puzzle puzzle = puzzle_of_level(level);
    size_t holes = static_cast<size_t>(
        std::count(puzzle.squares.begin(), puzzle.squares.end(), square::hole));
    EXPECT_GT(holes, 0u);
    EXPECT_GT(puzzle.boulders.size(), holes) << "a fair level leaves a spare boulder";
    const sp_lev::mazepart &part = level.parts.front();
    bool has_up_stairs = std::any_of(part.stairs.begin(), part.stairs.end(),
                                     [](const sp_lev::stair &s) { return s.up; });
    // An equality checks both directions: a top level must have no up stairs, and any other level
    // must have them.
    EXPECT_EQ(has_up_stairs, !c.top);
}

INSTANTIATE_TEST_SUITE_P(Levels, SokobanLevel, ::testing::ValuesIn(sokoban_levels),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so soko1-1 becomes soko1_1.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace level_test

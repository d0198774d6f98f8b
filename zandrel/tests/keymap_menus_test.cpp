// The key-map menus' effects: the Ctrl- and Shift- forms of keys, the mass rebinds, the reset
// and the key lists of the command menus.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "keymap.h"
#include "keymap_menus.h"
#include "scrivet.h"
#include "test_commands.h"

namespace {

constexpr int ctrl(char c) { return c & 0x1f; }

class KeymapMenus : public testing::Test {
protected:
    void SetUp() override { load_test_commands(); }
    void TearDown() override { free_keymap(); }

    static std::string bound(int key)
    {
        // Keeps two cases apart: a key with no entry gives "(unbound)", while "(nothing)" is the
        // name of a real command that a key can be bound to.
        const zd_cmd_desc *cmd = bound_command(key);
        return cmd ? cmd->name : "(unbound)";
    }
};

TEST(GuessModifierKey, LettersNamedKeysAndOthers)
{
    struct guess_case {
        int key, ctrl, shift;
    };
    // 0 means that there is no such form. 'a' is 0x61, and its low five bits give 1. The code 5 is
    // already a Ctrl key, so it is returned unchanged and has no Shift form. Special keys get a
    // modifier bit instead: 0x2000 for Ctrl and 0x800 for Shift.
    constexpr guess_case cases[] = {
        {'a', 1, 'A'},  {'z', 26, 'Z'}, {'K', 11, 'K'}, {5, 5, 0},
        {'1', 0, 0},    {'~', 0, 0},    {KEY_UP, KEY_UP | 0x2000, KEY_UP | 0x800},
    };
    for (const guess_case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(guess_ctrl_key(c.key), c.ctrl);
        EXPECT_EQ(guess_shift_key(c.key), c.shift);
    }
}

TEST_F(KeymapMenus, CtrlChoicesChangeOnlyCtrlFormsAndShiftChoicesOnlyShiftForms)
{
    // The choices in this test build on one another with no reset between them, so the order of
    // the blocks matters.
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_MODIF, 'g'));
    EXPECT_EQ(bound(ctrl('K')), "go_north");
    EXPECT_EQ(bound(KEY_UP | 0x2000), "go_north"); // the arrow keys are directions too
    EXPECT_EQ(bound('K'), "run_north");

    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_MODIF, 'd'));
    // The straight directions turn 45 degrees clockwise: north to north-east, south to south-west,
    // west to north-west and east to south-east.
    EXPECT_EQ(bound(ctrl('K')), "north_east");
    EXPECT_EQ(bound(ctrl('J')), "south_west");
    EXPECT_EQ(bound(ctrl('H')), "north_west");
    EXPECT_EQ(bound(ctrl('L')), "south_east");
    EXPECT_EQ(bound(ctrl('Y')), "go_north_west") << "diagonals are not rotated";

    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_MODIF, 'U'));
    EXPECT_EQ(bound('K'), "(nothing)");
    EXPECT_EQ(bound('Y'), "(nothing)");
    // Still the result of 'd' above, which shows that unbinding the Shift forms left the Ctrl
    // forms alone.
    EXPECT_EQ(bound(ctrl('K')), "north_east");
    // A letter that is not among the choices is refused with false.
    EXPECT_FALSE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_MODIF, 'q'));
}

TEST_F(KeymapMenus, HjklyubnAreFreedOrBoundToCommands)
{
    keymap[ctrl('K')] = find_command("apply"); // not the go command of its letter: kept
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_VI, 'u'));
    // Samples of the plain, Shift and Ctrl forms. Ctrl-K is missing because its binding was
    // changed above, and it is checked on its own.
    for (int key : std::initializer_list<int>{'h', 'j', 'k', 'l', 'y', 'u', 'b', 'n', 'H', 'N',
                                              ctrl('H'), ctrl('N')}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(bound(key), "(nothing)");
    }
    EXPECT_EQ(bound(ctrl('K')), "apply");

    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_VI, 'c'));
    EXPECT_EQ(bound('h'), "help");
    EXPECT_EQ(bound('n'), "repeatcount");
    EXPECT_EQ(bound('k'), "(nothing)") << "no kick command here: the key stays as it was";

    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_VI, 'V'));
    EXPECT_EQ(bound('h'), "west");
    EXPECT_EQ(bound('N'), "run_south_east");
    // Freeing the keys spared the foreign binding on Ctrl-K, but restoring the directions
    // overwrites it.
    EXPECT_EQ(bound(ctrl('K')), "go_north");
}

TEST_F(KeymapMenus, LayoutsStartFromTheDefaults)
{
    // A change made beforehand that must leave no trace in the layout.
    keymap[int{'a'}] = find_command("search");
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_AXWD, 'a'));
    EXPECT_EQ(bound('w'), "north");
    EXPECT_EQ(bound('a'), "west");
    EXPECT_EQ(bound('W'), "run_north");
    EXPECT_EQ(bound(ctrl('W')), "go_north");
    EXPECT_EQ(bound('s'), "search");
    // The layout needs 'a' for west, and 'u' carries apply, the default command of 'a'. Had the
    // map not been reset first, the search bound above would have been in its place.
    EXPECT_EQ(bound('u'), "apply");
    EXPECT_EQ(bound('k'), "(nothing)");
    EXPECT_EQ(bound(KEY_UP), "north");

    // Applied on top of the first layout, to show that this one starts from the defaults as well.
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_DVORAK, 'a'));
    EXPECT_EQ(bound('y'), "north");
    EXPECT_EQ(bound('w'), "(unbound)") << "the AXWD layout is gone";
    EXPECT_EQ(bound(ctrl('I')), "go");
    EXPECT_FALSE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_DVORAK, 'q'));
}

TEST_F(KeymapMenus, DigitChoicesBindKeypadsAndCounts)
{
    // 'm' and 'r' act on the digit characters, 'v' and 'a' on the keypad codes. '0' and KEY_D3
    // name no direction, so they get a command: inventory or repeatcount for one, repeatcount or
    // wait for the other.
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_DIGITS, 'm'));
    EXPECT_EQ(bound('8'), "north");
    EXPECT_EQ(bound('0'), "inventory");
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_DIGITS, 'r'));
    EXPECT_EQ(bound('0'), "repeatcount");
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_DIGITS, 'v'));
    EXPECT_EQ(bound(KEY_A2), "repeatcount");
    EXPECT_EQ(bound(KEY_D1), "repeatcount");
    ASSERT_TRUE(apply_mass_rebind(KEYMAP_ACTION_MASSREBIND_DIGITS, 'a'));
    EXPECT_EQ(bound(KEY_A2), "north");
    EXPECT_EQ(bound(KEY_D3), "wait");
    EXPECT_EQ(bound(KEY_DC), "wait");
}

TEST_F(KeymapMenus, ResetRestoresBindingsAndTheEnginesExtendedFlags)
{
    keymap[int{'a'}] = find_command("(nothing)");
    // The flag lives in the command itself and not in the map, so resetting the bindings alone
    // would not bring it back.
    find_command("adjust")->flags &= ~CMDF_EXT;
    reset_keymap();
    EXPECT_EQ(bound('a'), "apply");
    EXPECT_TRUE(find_command("adjust")->flags & CMDF_EXT);
}

TEST_F(KeymapMenus, KeyListsFitIn24CharactersAndEndInAnEllipsis)
{
    EXPECT_EQ(command_key_list(find_command("repeatcount")), "1 2 3 4 5 6 7 8 9");
    // Keys are listed in the order of their codes, so 'R' comes before 'T'.
    EXPECT_EQ(command_key_list(find_command("takeoff")), "Shift-r Shift-t");
    const zd_cmd_desc *apply = find_command("apply");
    for (int key = 'a'; key <= 'z'; key++)
        keymap[key] = apply;
    // Ten letters with their spaces take 19 characters, and " ..." makes 23. An eleventh key would
    // bring it to 25, over the limit of 24.
    EXPECT_EQ(command_key_list(apply), "a b c d e f g h i j ...");
}

} // namespace

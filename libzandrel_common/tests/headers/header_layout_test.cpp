// Checks the interface headers against the values and layouts that the engine, the client,
// the network library, game logs and the protocol rely on, and that C and C++ users of the
// headers see the same records.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "common_options.h"
#include "layout_probe.h"
#include "zandrel.h"
#include "zandrel_client.h"

namespace {

// Both numbers are long long so that enumerators and constants of different types, negative ones
// included, fit one table and compare without sign trouble.
struct stated_value {
    const char *name;
    long long actual;
    long long expected;
};

// The # operator takes its argument unexpanded, so a failure shows the constant's name even where
// that name is itself a macro, while the cast uses its value.
#define STATED(name, expected) {#name, static_cast<long long>(name), expected}

// clang-format off
//   enumerator or constant                  stated value
const stated_value stated_values[] = {
    STATED(msgc_emergency,                   0),
    STATED(msgc_debug,                       3),
    STATED(msgc_interrupted,                 24),
    STATED(msgc_failcurse,                   40),
    STATED(msgc_cancelled,                   44),
    STATED(msgc_nospoil,                     50),
    STATED(msgc_uiprompt,                    72),
    STATED(msgc_mail,                        77),
    STATED(DIR_SERVERCANCEL,                 -2),
    STATED(DIR_NONE,                         -1),
    STATED(DIR_SELF,                         10),
    STATED(ZDCR_SERVER_CANCEL,               5),
    STATED(NQKF_LETTER_REASSIGNMENT,         4),
    STATED(PICK_ANY,                         3),
    STATED(PLHINT_INVENTORY,                 7),
    STATED(GAME_CREATED,                     13),
    STATED(ERR_NETWORK_ERROR,                11),
    STATED(FM_RECOVERQUIT,                   3),
    STATED(EXIT_RESTART,                     3),
    STATED(ZDCREATE_INVALID,                 -1),
    STATED(ZDCREATE_FAIL,                    -2),
    STATED(LS_CRASHED,                       -2),
    STATED(LS_IN_PROGRESS,                   2),
    STATED(MODE_SETSEED,                     4),
    STATED(DUMPPREFIX,                       5),
    STATED(PREFIX_COUNT,                     6),
    STATED(B_DONT_CARE,                      4),
    STATED(OPTTYPE_AUTOPICKUP_RULES,         4),
    STATED(zd_birth_creation,                2),
    STATED(AP_LEAVE,                         1),
    STATED(MI_HEADING,                       2),
    STATED(ARG_LIMIT,                        0x20),
    STATED(CMDF_EXT,                         0x400),
    STATED(CMDF_INTERNAL,                    0x8000),
    STATED(CMDF_MAINMENU,                    0x10000),
    STATED(E_MISC,                           3),
    STATED(MON_PEACEFUL,                     0x10),
    STATED(BRANDING_TEMP_LIT,                0x80),
    STATED(AUTH_SUCCESS_NEW,                 3),
};
// clang-format on

#undef STATED

}  // namespace

TEST(HeaderLayout, EnumeratorsHaveTheirStatedValues) {
    // EXPECT lets the loop carry on after a mismatch, so one run reports each constant that moved,
    // with its name from the trace.
    for (const auto &v : stated_values) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.actual, v.expected);
    }
}

TEST(HeaderLayout, StatedWidthsHold) {
    // A truth value is one signed byte on every side of a library boundary.
    EXPECT_EQ(sizeof(zd_bool), 1u);
    // The size alone would not tell a signed byte from bool or an unsigned char; this check does.
    EXPECT_TRUE(std::is_signed_v<zd_bool>);
    EXPECT_EQ(sizeof(zd_optvalue), 8u);

    // The map cell: a 32-bit effect, seven 16-bit fields, two one-byte flags.
    EXPECT_EQ(sizeof(zd_dbuf_entry::effect), 4u);
    EXPECT_EQ(sizeof(zd_dbuf_entry::branding), 2u);
    // The fields before invis take 4 + 14 = 18 bytes. Adding, dropping or widening one of them, or
    // padding between them, moves this offset.
    EXPECT_EQ(offsetof(zd_dbuf_entry, invis), 4u + 7u * 2u);

    EXPECT_EQ(sizeof(zd_cmdarg_pos::x), 2u);
    EXPECT_EQ(sizeof(zd_getpos_result::x), 2u);
    // For array members sizeof gives the bytes of the whole array, so these lines fix the buffer
    // capacities and not a pointer size.
    EXPECT_EQ(sizeof(zd_autopickup_rule::pattern), 40u);
    EXPECT_EQ(sizeof(zd_menuitem::caption), 256u);
    EXPECT_EQ(sizeof(zd_cmd_desc::name), 20u);
    EXPECT_EQ(sizeof(zd_cmd_desc::desc), 80u);
    EXPECT_EQ(sizeof(zd_player_info::statusitems), 24u * 12u);
    EXPECT_EQ(sizeof(zd_game_info::game_state), 79u);
}

TEST(HeaderLayout, CallbackSlotsKeepTheirOrder) {
    // 20 pointer slots with no padding, so slot n sits at n pointers from the start.
    constexpr size_t slot = sizeof(void (*)(void));
    // With 8-byte pointers the table is 160 bytes. An added or removed slot changes this total,
    // and the offsets below show where the order shifted: win_request_command, for instance, must
    // stay 32 bytes in.
    EXPECT_EQ(sizeof(zd_window_procs), 20 * slot);
    EXPECT_EQ(offsetof(zd_window_procs, win_pause), 0 * slot);
    EXPECT_EQ(offsetof(zd_window_procs, win_request_command), 4 * slot);
    EXPECT_EQ(offsetof(zd_window_procs, win_update_screen), 8 * slot);
    EXPECT_EQ(offsetof(zd_window_procs, win_getlin), 14 * slot);
    EXPECT_EQ(offsetof(zd_window_procs, win_outrip), 18 * slot);
    EXPECT_EQ(offsetof(zd_window_procs, win_server_cancel), 19 * slot);
}

TEST(HeaderLayout, CAndCxxSeeTheSameRecords) {
// layout_rows.h is expanded here with C++ operators and in layout_probe.c with C ones, so a single
// list yields both tables. Both sets of macros must fill name, size and place in the same order,
// or the comparison below means nothing.
#define LAYOUT_TYPE(type) {#type, sizeof(type), alignof(type)},
// sizeof(type::field) is valid only in C++; the C side reaches the field through a null pointer
// that is never evaluated.
#define LAYOUT_FIELD(type, field) \
    {#type "." #field, sizeof(type::field), offsetof(type, field)},
    const layout_row cxx_rows[] = {
#include "layout_rows.h"
    };
#undef LAYOUT_TYPE
#undef LAYOUT_FIELD

    // An assertion, because the loop indexes both tables by the C count and would run past a
    // shorter C++ table.
    ASSERT_EQ(c_layout_row_count, std::size(cxx_rows));
    for (size_t n = 0; n < c_layout_row_count; ++n) {
        const layout_row &c = c_layout_rows[n];
        const layout_row &cxx = cxx_rows[n];
        SCOPED_TRACE(cxx.what);
        // Comparing as string_view checks the characters; two const char pointers would be
        // compared by address, and these come from separate translation units. Matching names also
        // show that the two rows describe the same item.
        EXPECT_EQ(std::string_view(c.what), std::string_view(cxx.what));
        EXPECT_EQ(c.size, cxx.size);
        // For a type row this compares alignment, for a field row its offset.
        EXPECT_EQ(c.place, cxx.place);
    }
}

#pragma once
// The layout of the quest text file "quest.dat": the data packer writes it and the engine's
// quest text loader reads it. All integers are 32-bit signed little-endian, offsets count from
// the start of the file, and every field is written and read byte by byte.
//
//   int32 n                          number of text classes, 1..max_classes
//   n x 3 bytes                      class identifiers: a role's file code, or '-' and a NUL
//   n x int32                        offset of each class's message table
// and at each table's offset:
//   int32 count, then count records of record_size bytes:
//   int32 msgnum, byte delivery, 3 padding bytes, int32 text offset, int32 text size
//
// Each text line is at most max_line bytes scrambled with xcrypt, followed by a newline.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace quest_format {

inline constexpr int32_t max_classes = 16;
inline constexpr std::size_t class_id_size = 3;
inline constexpr std::size_t int_size = 4;
inline constexpr std::size_t record_size = 16;
inline constexpr std::size_t max_line = 79;

// Offsets within a message record.
inline constexpr std::size_t record_msgnum = 0;
inline constexpr std::size_t record_delivery = 4;
inline constexpr std::size_t record_offset = 8;
inline constexpr std::size_t record_text_size = 12;

// The delivery byte: 'p' shows each line as a message; any other value shows a text window,
// which the packer writes as 'w'.
inline constexpr char delivery_lines = 'p';
inline constexpr char delivery_window = 'w';

// The identifier of the messages shared by every role; the third byte is not examined.
inline constexpr char common_class[] = "-";

// The message numbers the game delivers, as ranges of first and last number: every one must
// exist in the common class and in each role's class, or the game reports an internal error.
struct number_range {
    int32_t first, last;
};
// clang-format off
//                                                first last
inline constexpr number_range common_messages[] = {{1,   5},    // introduction, quest calls, no bell
                                                   {10,  19},   // a lawful minion's taunts
                                                   {30,  49},   // other monsters' taunts
                                                   {60,  60}};  // a converted hero banished
inline constexpr number_range role_messages[] = {{1,  3},   // arriving home
                                                 {5,  16},  // guardians, meeting the leader
                                                 {18, 22},  // the leader's judgement
                                                 {25, 36},  // encouragement, the locate level
                                                 {40, 41},  // the goal level
                                                 {50, 53},  // the nemesis's greetings
                                                 {60, 70},  // its taunts, the artifact found
                                                 {80, 82},  // the nemesis dead, the handing over
                                                 {90, 91}}; // later talks with the leader
// clang-format on
static_assert(std::size(common_messages) == 4 && std::size(role_messages) == 9);

}  // namespace quest_format

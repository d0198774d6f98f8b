#pragma once
// Reading the index of "quest.dat" (its class list and message tables) with every count,
// offset and size checked against the file's length; shared by the engine's loader and the
// data build's completeness check, each supplying its own way of reading bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "quest_format.h"

namespace quest_index {

struct text_class {
    std::array<char, quest_format::class_id_size> id;
    int32_t table;  // offset of its message table
};

struct message_record {
    int32_t msgnum;
    char delivery;
    int32_t offset;  // of its first text line
    int32_t size;    // bytes of its text lines as stored, newlines included
};

// Reads up to want bytes at pos into buf; the number read (fewer at the end of the file).
using read_fn = std::function<size_t(int32_t pos, char *buf, size_t want)>;

enum class status {
    ok,
    short_read,  // the file ends inside the class list
    bad_count,   // a class or record count the file cannot hold
    bad_offset,  // a table or text that lies outside the file
};

struct result {
    status what = status::ok;
    size_t expected = 0, got = 0;  // of a short read
};

// The class list at the start of the file.
result read_classes(const read_fn &read, std::vector<text_class> &classes);
// The message table at offset; the records' texts lie within the file.
result read_table(const read_fn &read, int32_t file_size, int32_t offset,
                  std::vector<message_record> &records);

// Whether the class holds the messages every role shares, or the role's of that file code.
bool is_common_class(const text_class &c);
bool is_role_class(const text_class &c, const char *filecode);

}  // namespace quest_index

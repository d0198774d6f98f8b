// The index of "quest.dat": the class list and the message tables, read field by field and
// refused whole when a count, offset or size does not fit the file.
#include "quest_index.h"

#include <cstring>

namespace quest_index {

namespace {

namespace qf = quest_format;

// Builds the value from the highest byte down, whatever the byte order of the machine: 2C 01 00 00
// (hex) gives 0x12C, or 300. The cast to unsigned char keeps bytes of 0x80 and above from being
// sign-extended into the rest.
int32_t int32_at(const char *bytes)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--)
        v = v << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int32_t>(v);
}

// Reads exactly want bytes at pos; a short read is reported with what was expected and got.
result read_exactly(const read_fn &read, int32_t pos, char *buf, size_t want)
{
    size_t got = read(pos, buf, want);
    if (got == want)
        return {};
    return {status::short_read, want, got};
}

// True when the whole range lies inside the file. With a file of 100 bytes, offset 96 and size 4
// fit but size 5 does not; an empty range at offset 100 is accepted.
bool within(int64_t offset, int64_t size, int32_t file_size)
{
    return offset >= 0 && size >= 0 && offset <= file_size && size <= file_size - offset;
}

}  // namespace

// The list is filled only after all three reads succeed, so a failure leaves it empty. Table
// offsets are stored unchecked here; read_table tests them when they are used.
result read_classes(const read_fn &read, std::vector<text_class> &classes)
{
    classes.clear();
    char word[qf::int_size];
    if (result r = read_exactly(read, 0, word, sizeof word); r.what != status::ok)
        return r;
    const int32_t n = int32_at(word);
    // The count is limited before it sizes any buffer or offset.
    if (n <= 0 || n > qf::max_classes)
        return {status::bad_count};
    std::vector<char> ids(n * qf::class_id_size), offsets(n * qf::int_size);
    const auto ids_at = static_cast<int32_t>(qf::int_size);
    // The offsets follow the identifiers without padding: for 3 classes the identifiers start at 4
    // and take 9 bytes, so the offsets start at 13.
    const auto offsets_at = static_cast<int32_t>(ids_at + ids.size());
    if (result r = read_exactly(read, ids_at, ids.data(), ids.size()); r.what != status::ok)
        return r;
    if (result r = read_exactly(read, offsets_at, offsets.data(), offsets.size());
        r.what != status::ok)
        return r;
    for (int32_t i = 0; i < n; i++) {
        text_class c{};
        std::memcpy(c.id.data(), &ids[i * qf::class_id_size], qf::class_id_size);
        c.table = int32_at(&offsets[i * qf::int_size]);
        classes.push_back(c);
    }
    return {};
}

// Every failure leaves records empty, so a caller never sees part of a table.
result read_table(const read_fn &read, int32_t file_size, int32_t offset,
                  std::vector<message_record> &records)
{
    records.clear();
    if (!within(offset, qf::int_size, file_size))
        return {status::bad_offset};
    char word[qf::int_size];
    if (result r = read_exactly(read, offset, word, sizeof word); r.what != status::ok)
        return r;
    const int32_t count = int32_at(word);
    const int64_t first = int64_t{offset} + int64_t{qf::int_size};
    // Dividing the remaining bytes by the record size limits the count before anything is
    // allocated. In a file of 100 bytes with the table at 40, records start at 44, and the 56
    // bytes left hold at most 3.
    if (count < 0 || int64_t{count} > (file_size - first) / int64_t{qf::record_size})
        return {status::bad_count};
    std::vector<char> bytes(count * qf::record_size);
    if (result r = read_exactly(read, static_cast<int32_t>(first), bytes.data(), bytes.size());
        r.what != status::ok)
        return r;
    for (int32_t i = 0; i < count; i++) {
        const char *rec = &bytes[i * qf::record_size];
        message_record m{int32_at(rec + qf::record_msgnum), rec[qf::record_delivery],
                         int32_at(rec + qf::record_offset), int32_at(rec + qf::record_text_size)};
        // One record whose text lies outside the file rejects the table, including the records
        // already accepted.
        if (!within(m.offset, m.size, file_size)) {
            records.clear();
            return {status::bad_offset};
        }
        records.push_back(m);
    }
    return {};
}

bool is_common_class(const text_class &c)
{
    return c.id[0] == qf::common_class[0] && c.id[1] == '\0';
}

bool is_role_class(const text_class &c, const char *filecode)
{
    // The identifier has no terminator when the code fills all three bytes, so the comparison must
    // stop at class_id_size.
    return std::strncmp(c.id.data(), filecode, qf::class_id_size) == 0;
}

}  // namespace quest_index

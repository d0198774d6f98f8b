// Writing the data archive: a header line "1 <entries> <name space> 0 <total size>", one line
// "n<name> <offset>" per member, then the members' bytes in the same order.
#include "zdpack.h"

#include <cstdint>
#include <set>

#include "ascii.h"

namespace {

constexpr int64_t archive_limit = INT32_MAX;  // the reader's sizes and offsets are 32-bit

void check_names(const std::vector<archive_member> &members)
{
    std::set<std::string> seen;
    for (const archive_member &m : members) {
        if (m.name.empty())
            throw zdpack_error("a member has no name");
        std::string folded;
        for (char c : m.name) {
            if (ascii_isspace(static_cast<unsigned char>(c)))
                throw zdpack_error("member name \"" + m.name + "\" holds a blank");
            folded += static_cast<char>(ascii_tolower(static_cast<unsigned char>(c)));
        }
        // The engine finds members regardless of case: two such names would hide one.
        if (!seen.insert(folded).second)
            throw zdpack_error("member name \"" + m.name + "\" given twice");
    }
}

// Header and directory for a guessed total size.
std::string directory_text(const std::vector<archive_member> &members, int64_t total)
{
    int64_t names = 0;
    for (const archive_member &m : members)
        names += static_cast<int64_t>(m.name.size()) + 1;
    std::string header = "1 " + std::to_string(members.size()) + " " + std::to_string(names) +
                         " 0 " + std::to_string(total) + "\n";
    // Offsets count from the start of the file, so they depend on the directory's own length:
    // widen them until it stays put.
    for (int64_t start = 0;;) {
        std::string text = header;
        int64_t at = start;
        for (const archive_member &m : members) {
            text += "n" + m.name + " " + std::to_string(at) + "\n";
            at += static_cast<int64_t>(m.bytes.size());
        }
        if (static_cast<int64_t>(text.size()) == start)
            return text;
        start = static_cast<int64_t>(text.size());
    }
}

}  // namespace

std::string build_archive(const std::vector<archive_member> &members)
{
    check_names(members);
    int64_t data = 0;
    for (const archive_member &m : members)
        data += static_cast<int64_t>(m.bytes.size());
    // The total size is part of the header: grow the guess until it holds.
    int64_t total = data;
    std::string text;
    for (;;) {
        text = directory_text(members, total);
        int64_t actual = static_cast<int64_t>(text.size()) + data;
        if (actual == total)
            break;
        total = actual;
    }
    if (total >= archive_limit)
        throw zdpack_error("the archive would reach 2 GiB");
    for (const archive_member &m : members)
        text += m.bytes;
    return text;
}

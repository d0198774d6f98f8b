// The compiled dungeon file: records encoded field by field in little-endian order at the
// offsets of dungeon_format.h, and the temporary-file-and-rename output.

#include "writer.h"

#include "dungeon_format.h"
#include "version_info.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace delvesmith {
namespace {

// One fixed-size record being filled; bytes not written stay zero (padding, name tails).
template <std::size_t N> struct record_bytes {
    uint8_t bytes[N] = {};

    // Shifting instead of copying memory makes the result independent of the host's byte order:
    // 0x01020304 is stored as 04 03 02 01. The caller must keep at + 3 below N, as nothing is
    // checked here.
    void put32(std::size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void put_i32(std::size_t at, int32_t v) { put32(at, static_cast<uint32_t>(v)); }
    void put_i16(std::size_t at, int16_t v)
    {
        // The shift works on the unsigned value, so negatives come out in two's complement: -2
        // becomes 0xFFFE and is stored as FE FF.
        auto u = static_cast<uint16_t>(v);
        bytes[at] = static_cast<uint8_t>(u);
        bytes[at + 1] = static_cast<uint8_t>(u >> 8);
    }
    void put_name(std::size_t at, const char (&name)[dungeon_name_size])
    {
        // The last byte always stays NUL, whatever the field holds.
        std::memcpy(bytes + at, name, strnlen(name, dungeon_name_size - 1));
    }
    // The record formats name just the offset of the base; the rand always follows two bytes
    // later.
    void put_couple(std::size_t at, couple c)
    {
        put_i16(at, c.base);
        put_i16(at + 2, c.rand);
    }
    void append_to(std::vector<uint8_t> &out) const { out.insert(out.end(), bytes, bytes + N); }
};

void append_dungeon(std::vector<uint8_t> &out, const tmpdungeon &d)
{
    namespace f = dungeon_file::dungeon_record;
    record_bytes<f::size> r;
    r.put_name(f::name, d.name);
    r.put_name(f::protoname, d.protoname);
    r.put_couple(f::lev_base, d.lev);
    r.put_i32(f::flags, d.flags);
    r.put_i32(f::chance, d.chance);
    r.put_i32(f::levels, d.levels);
    r.put_i32(f::branches, d.branches);
    r.put_i32(f::entry_lev, d.entry_lev);
    r.bytes[f::boneschar] = static_cast<uint8_t>(d.boneschar);
    r.append_to(out);
}

void append_level(std::vector<uint8_t> &out, const tmplevel &l)
{
    namespace f = dungeon_file::level_record;
    record_bytes<f::size> r;
    r.put_name(f::name, l.name);
    r.put_couple(f::lev_base, l.lev);
    r.put_i32(f::chance, l.chance);
    r.put_i32(f::rndlevs, l.rndlevs);
    r.put_i32(f::chain, l.chain);
    r.put_i32(f::flags, l.flags);
    r.bytes[f::boneschar] = static_cast<uint8_t>(l.boneschar);
    r.append_to(out);
}

void append_branch(std::vector<uint8_t> &out, const tmpbranch &b)
{
    namespace f = dungeon_file::branch_record;
    record_bytes<f::size> r;
    r.put_name(f::name, b.name);
    r.put_couple(f::lev_base, b.lev);
    r.put_i32(f::chain, b.chain);
    r.put_i32(f::type, b.type);
    r.put_i32(f::up, b.up);
    r.append_to(out);
}

// New files get the usual permissions, as open(..., 0666) would under the current umask.
mode_t default_file_mode()
{
    // umask() can be read only by setting it, so it is set to 0 and put back at once. The mask
    // belongs to the whole process, so files created by another thread in between would miss it. A
    // mask of 022 gives mode 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::vector<uint8_t> encode_dungeon_file(const description &records)
{
    record_bytes<dungeon_file::header_size> header;
    header.put32(0, data_file_version.incarnation);
    header.put32(4, data_file_version.feature_set);
    header.put32(8, data_file_version.entity_count);
    header.put_i32(dungeon_file::count_offset, static_cast<int32_t>(records.dungeons.size()));
    std::vector<uint8_t> out(std::begin(header.bytes), std::end(header.bytes));

    std::size_t next_level = 0;
    std::size_t next_branch = 0;
    // Two running indexes walk the shared lists, and the counts in the dungeon records decide how
    // far. Dungeons with 2 and 3 levels take indexes 0-1 and 2-4. A count larger than its list
    // makes at() throw instead of reading past the end.
    for (const tmpdungeon &d : records.dungeons) {
        append_dungeon(out, d);
        for (int32_t i = 0; i < d.levels; ++i)
            append_level(out, records.levels.at(next_level++));
        for (int32_t i = 0; i < d.branches; ++i)
            append_branch(out, records.branches.at(next_branch++));
    }
    return out;
}

output_file::~output_file()
{
    // A descriptor still held here means that commit() was not reached, so the temporary file is
    // removed. Standard output is left open.
    if (fd_ >= 0 && !path_.empty()) {
        close(fd_);
        unlink(temp_path_.c_str());
    }
}

bool output_file::open()
{
    if (path_.empty()) {
        fd_ = STDOUT_FILENO;
        return true;
    }
    // Sharing the target's directory keeps the later rename within one file system. mkstemp writes
    // the chosen name over the X characters, so temp_path_ then holds the real name.
    temp_path_ = path_ + ".XXXXXX";
    fd_ = mkstemp(temp_path_.data());
    return fd_ >= 0;
}

bool output_file::write(std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        // write() may take fewer bytes than asked, so the loop goes on with the rest. An
        // interrupted call is repeated with the same bytes.
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

bool output_file::commit()
{
    if (path_.empty())
        return true;
    int fd = fd_;
    // The descriptor is given up first, so the destructor will neither close it again nor unlink a
    // file that was renamed.
    fd_ = -1;
    // mkstemp creates the file readable by its owner alone, so the usual mode has to be set before
    // the rename.
    bool ok = fchmod(fd, default_file_mode()) == 0;
    // close() stands on the left so that it runs even when fchmod failed. Its own failure counts
    // too, since it can report a late write error.
    ok = close(fd) == 0 && ok;
    if (ok && rename(temp_path_.c_str(), path_.c_str()) == 0)
        return true;
    // unlink() may change errno, and the caller needs the cause of the first failure.
    int saved = errno;
    unlink(temp_path_.c_str());
    errno = saved;
    return false;
}

} // namespace delvesmith

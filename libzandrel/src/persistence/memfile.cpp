// Memory files: the buffer, its growth, little-endian integer I/O, record magics and writing a
// file out. Tags and comparison are in memfile_tags.cpp, the diff in memfile_diff*.cpp.

#include "memfile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "checkpoint.h"
#include "memfile_diff.h"
#include "plat.h"
#include "zandrel_types.h"

namespace {

constexpr int32_t memfile_block = 4096;

// Reallocates bytes (allocated holds its size) to the multiple of 4096 above needed, always
// strictly more than needed, and to at least half as much again as they held: a save written
// from empty is then copied a few times rather than once per 4096 bytes. The new bytes are
// left as the allocator gave them.
void grow(memfile_bytes &bytes, int32_t &allocated, int64_t needed)
{
    if (needed > memfile_max_size)
        panic("memory file grows past %d bytes", memfile_max_size);
    const int64_t wanted = std::max(needed, std::min(allocated + int64_t(allocated / 2),
                                                     int64_t(memfile_max_size)));
    auto grown = int32_t(wanted / memfile_block * memfile_block + memfile_block);
    auto *mem = static_cast<uint8_t *>(std::realloc(bytes.get(), size_t(grown)));
    if (!mem)
        throw std::bad_alloc();
    (void)bytes.release();
    bytes.reset(mem);
    allocated = grown;
}

// Makes room for num bytes at offset `at` and counts them as data. Every byte below data_end
// is defined, so that no byte of a save ever depends on what the allocator left there: a gap
// before `at` is zeroed, and so is the region itself unless the caller fills it.
uint8_t *make_room(memfile *mf, int32_t at, size_t num, bool caller_fills)
{
    if (at < 0 || num > size_t(memfile_max_size))
        panic("memory file region of %zu bytes at %d", num, at);
    int64_t end = at + int64_t(num);
    if (end > mf->len)
        grow(mf->buf, mf->len, end);
    if (end > mf->data_end) {
        int64_t zero_to = caller_fills ? at : end;
        if (zero_to > mf->data_end)
            std::memset(mf->buf.get() + mf->data_end, 0, size_t(zero_to - mf->data_end));
        mf->data_end = int32_t(end);
    }
    return mf->buf.get() + at;
}

// A fresh allocation of `allocated` bytes holding the first `used` ones of bytes; null stays null.
memfile_bytes copy_of(const memfile_bytes &bytes, int32_t allocated, int32_t used)
{
    if (!bytes)
        return nullptr;
    auto *mem = static_cast<uint8_t *>(std::malloc(size_t(allocated)));
    if (!mem)
        throw std::bad_alloc();
    std::memcpy(mem, bytes.get(), size_t(used));
    return memfile_bytes(mem);
}

// Whether the num bytes just written at pos go on with a run of bytes equal to the base: the
// case of most writes of a turn's save, which needs none of the diff encoder's work.
bool extends_copy_run(const memfile *mf, size_t num)
{
    const int32_t from = mf->relativepos;
    return !mf->pending_edits && !mf->pending_seeks && from >= 0 &&
           int64_t(from) + int64_t(num) <= mdiff_base_size(mf->relativeto) &&
           std::memcmp(mf->buf.get() + mf->pos, mf->relativeto->buf.get() + from, num) == 0;
}

// Copies num bytes to pos and moves past them, classifying them for the diff when there is a
// base. Integers are written a field at a time all through a save, so this is inlined for
// them with its sizes fixed.
inline void put_bytes(memfile *mf, const void *buf, size_t num)
{
    std::memcpy(make_room(mf, mf->pos, num, true), buf, num);
    if (!mf->relativeto) {
        mf->pos += int32_t(num);
    } else if (extends_copy_run(mf, num)) {
        mf->pending_copies += int32_t(num);
        mf->pos += int32_t(num);
        mf->relativepos += int32_t(num);
    } else {
        mdiff_classify(mf, num);
    }
}

template <typename T>
void write_le(memfile *mf, T value)
{
    uint8_t bytes[sizeof(T)];
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); i++)
        bytes[i] = uint8_t(bits >> (8 * i));
    put_bytes(mf, bytes, sizeof bytes);
}

// The fixed-size copy of the common case, with mread() for a field that runs past the data.
template <typename T>
T read_le(memfile *mf)
{
    uint8_t bytes[sizeof(T)];
    if (mf->pos >= 0 && int64_t(mf->pos) + int64_t(sizeof bytes) <= mf->data_end) {
        std::memcpy(bytes, mf->buf.get() + mf->pos, sizeof bytes);
        mf->pos += int32_t(sizeof bytes);
    } else {
        mread(mf, bytes, sizeof bytes);
    }
    std::make_unsigned_t<T> bits = 0;
    for (size_t i = 0; i < sizeof(T); i++)
        bits |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
    return static_cast<T>(bits);
}

// The four zero bytes a magic gets when it would start a memory file; both sides apply it.
bool magic_needs_padding(const memfile *mf) { return mf->pos < 4; }

}  // namespace

void memfile_reserve(memfile_bytes &bytes, int32_t &allocated, int64_t needed)
{
    if (needed <= allocated)
        return;
    const int32_t old_size = allocated;
    grow(bytes, allocated, needed);
    std::memset(bytes.get() + old_size, 0, size_t(allocated - old_size));
}

void mnew(memfile *mf, const memfile *relativeto)
{
    *mf = memfile{};
    mf->relativeto = relativeto;
    // A file written against a base ends up about as long: one allocation instead of a
    // reallocation every 4096 bytes.
    if (relativeto && mdiff_base_size(relativeto) > 0)
        grow(mf->buf, mf->len, mdiff_base_size(relativeto));
    if (relativeto)
        mf->tag_list.reserve(relativeto->tag_list.size());
    mf->mdiff_command_mru = mdiff_fresh_mru();
    memfile_reserve(mf->diffbuf, mf->difflen, sizeof mdiff_header);
    std::memcpy(mf->diffbuf.get(), mdiff_header, sizeof mdiff_header);
    mf->diffpos = sizeof mdiff_header;
}

void mreserve(memfile *mf, int32_t len)
{
    if (len > mf->len)
        grow(mf->buf, mf->len, len);
}

void mfree(memfile *mf)
{
    mf->buf.reset();
    mf->diffbuf.reset();
    mf->tags = memfile_empty_buckets();
    mf->tag_list.clear();
    mf->tag_list.shrink_to_fit();
    mf->crc_runs.clear();
    mf->distinct_tag_keys = false;
    mf->copied_tag_runs.clear();
}

void mclone(memfile *to, const memfile *from)
{
    memfile copy;
    copy.buf = copy_of(from->buf, from->len, from->data_end);
    copy.len = from->len;
    copy.pos = from->pos;
    copy.data_end = from->data_end;
    copy.relativeto = from->relativeto;
    copy.diffbuf = copy_of(from->diffbuf, from->difflen, from->diffpos);
    copy.difflen = from->difflen;
    copy.diffpos = from->diffpos;
    copy.diffcrc = from->diffcrc;
    copy.relativepos = from->relativepos;
    copy.pending_copies = from->pending_copies;
    copy.pending_edits = from->pending_edits;
    copy.pending_seeks = from->pending_seeks;
    copy.mdiff_command_mru = from->mdiff_command_mru;
    copy.coord_relative_to = from->coord_relative_to;
    copy.mon_coord_hint = from->mon_coord_hint;
    copy.tags = from->tags;
    copy.tag_list = from->tag_list;
    copy.crc_runs = from->crc_runs;
    copy.distinct_tag_keys = from->distinct_tag_keys;
    copy.copied_tag_runs = from->copied_tag_runs;
    *to = std::move(copy);
}

void mwrite(memfile *mf, const void *buf, size_t num)
{
    if (num == 0)
        return;
    put_bytes(mf, buf, num);
}

void mwrite_from_base(memfile *mf, int32_t at, size_t num)
{
    const memfile *base = mf->relativeto;
    if (!base || at < 0 || int64_t(at) + int64_t(num) > mdiff_base_size(base))
        panic("memory file copy of %zu bytes from base position %d", num, at);
    if (num == 0)
        return;
    const uint8_t *from = base->buf.get() + at;
    if (at != mf->relativepos || mf->pending_edits || mf->pending_seeks) {
        put_bytes(mf, from, num);
        return;
    }
    std::memcpy(make_room(mf, mf->pos, num, true), from, num);
    mf->pending_copies += int32_t(num);
    mf->pos += int32_t(num);
    mf->relativepos += int32_t(num);
}

void mwrite8(memfile *mf, int8_t value) { write_le(mf, value); }
void mwrite16(memfile *mf, int16_t value) { write_le(mf, value); }
void mwrite32(memfile *mf, int32_t value) { write_le(mf, value); }
void mwrite64(memfile *mf, int64_t value) { write_le(mf, value); }

void mread(memfile *mf, void *buf, size_t len)
{
    // Bounded by the data, not the allocation: a truncated snapshot fails here instead of
    // reading the zeroes beyond it.
    size_t avail = mf->pos < mf->data_end ? size_t(mf->data_end - mf->pos) : 0;
    size_t got = len < avail ? len : avail;
    if (got)
        std::memcpy(buf, mf->buf.get() + mf->pos, got);
    mf->pos += int32_t(got);
    if (got < len)
        panic("Error reading game data.");
}

int8_t mread8(memfile *mf) { return read_le<int8_t>(mf); }
int16_t mread16(memfile *mf) { return read_le<int16_t>(mf); }
int32_t mread32(memfile *mf) { return read_le<int32_t>(mf); }
int64_t mread64(memfile *mf) { return read_le<int64_t>(mf); }

uint8_t *mmmap(memfile *mf, int32_t len, int32_t off)
{
    if (len < 0)
        panic("memory file region of %d bytes at %d", len, off);
    uint8_t *at = make_room(mf, off, size_t(len), false);
    if (mf->pos < off + len)
        mf->pos = off + len;
    return at;
}

void mfmagic_set(memfile *mf, uint32_t magic)
{
    if (magic_needs_padding(mf))
        mwrite32(mf, 0);
    mwrite32(mf, int32_t(magic));
}

void mfmagic_check(memfile *mf, uint32_t magic)
{
    if (magic_needs_padding(mf))
        (void)mread32(mf);
    if (uint32_t(mread32(mf)) == magic)
        return;
    if (in_survivable_read())
        throw unreadable_input{"record magic does not match"};
    terminate(ERR_RESTORE_FAILED);
}

bool store_mf(int fd, memfile *mf)
{
    if (mf->pos > mf->data_end)
        panic("memory file position %d beyond its data (%d)", mf->pos, mf->data_end);
    bool written = mf->pos <= 0 || plat_write_full(fd, mf->buf.get(), size_t(mf->pos));
    mfree(mf);
    mnew(mf, nullptr);
    return written;
}

void mhint_mon_coordinates(memfile *mf) { mf->mon_coord_hint = mf->pos; }

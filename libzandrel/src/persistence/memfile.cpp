// Memory files: the buffer, its growth, little-endian integer I/O, record magics and writing a
// file out. Tags and comparison are in memfile_tags.cpp, the diff in memfile_diff*.cpp.

#include "memfile.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "checkpoint.h"
#include "memfile_diff.h"
#include "plat.h"
#include "zandrel_types.h"

namespace {

constexpr int32_t memfile_block = 4096;

// Makes room for num bytes at offset `at` and counts them as data.
uint8_t *make_room(memfile *mf, int32_t at, size_t num)
{
    if (at < 0 || num > size_t(memfile_max_size))
        panic("memory file region of %zu bytes at %d", num, at);
    int64_t end = at + int64_t(num);
    memfile_reserve(mf->buf, mf->len, end);
    if (end > mf->data_end)
        mf->data_end = int32_t(end);
    return mf->buf.get() + at;
}

template <typename T>
void write_le(memfile *mf, T value)
{
    uint8_t bytes[sizeof(T)];
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); i++)
        bytes[i] = uint8_t(bits >> (8 * i));
    mwrite(mf, bytes, sizeof bytes);
}

template <typename T>
T read_le(memfile *mf)
{
    uint8_t bytes[sizeof(T)];
    mread(mf, bytes, sizeof bytes);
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
    if (needed > memfile_max_size)
        panic("memory file grows past %d bytes", memfile_max_size);
    // Always strictly more than needed: the next multiple of 4096 above it.
    auto grown = int32_t(needed / memfile_block * memfile_block + memfile_block);
    auto *mem = static_cast<uint8_t *>(std::realloc(bytes.get(), size_t(grown)));
    if (!mem)
        throw std::bad_alloc();
    (void)bytes.release();
    bytes.reset(mem);
    // Zero-filled, so that no byte of a save ever depends on what the allocator left there.
    std::memset(mem + allocated, 0, size_t(grown - allocated));
    allocated = grown;
}

void mnew(memfile *mf, const memfile *relativeto)
{
    *mf = memfile{};
    mf->relativeto = relativeto;
    mf->mdiff_command_mru = mdiff_fresh_mru();
    memfile_reserve(mf->diffbuf, mf->difflen, sizeof mdiff_header);
    std::memcpy(mf->diffbuf.get(), mdiff_header, sizeof mdiff_header);
    mf->diffpos = sizeof mdiff_header;
}

void mfree(memfile *mf)
{
    mf->buf.reset();
    mf->diffbuf.reset();
    mf->tags = memfile_empty_buckets();
    mf->tag_list.clear();
    mf->tag_list.shrink_to_fit();
}

void mwrite(memfile *mf, const void *buf, size_t num)
{
    if (num == 0)
        return;
    std::memcpy(make_room(mf, mf->pos, num), buf, num);
    if (mf->relativeto)
        mdiff_classify(mf, num);
    else
        mf->pos += int32_t(num);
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
    uint8_t *at = make_room(mf, off, size_t(len));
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
    if (uint32_t(mread32(mf)) != magic)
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

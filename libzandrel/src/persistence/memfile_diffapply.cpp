// The binary diff decoder: rebuilds a snapshot from its base and a diff, in the bit-packed
// format this engine writes and the two byte-oriented formats of older game logs. Every count
// and every position is checked against the data actually present before it is used.

#include <cstring>

#include "checkpoint.h"
#include "memfile_diff.h"

namespace {

// No legitimate snapshot is this many times larger than its base and diff together; the
// slack keeps tiny inputs workable. It stops a forged stream from copying without end.
constexpr int64_t output_growth_factor = 64;
constexpr int64_t output_slack = int64_t(1) << 20;

int64_t sign_extend(uint64_t value, int bits)
{
    uint64_t sign = uint64_t(1) << (bits - 1);
    return int64_t((value ^ sign) - sign);
}

uint32_t read_be(const uint8_t *p, int bytes)
{
    uint32_t word = 0;
    for (int i = 0; i < bytes; i++)
        word = word << 8 | p[i];
    return word;
}

// Reads bit fields most significant bit first, never past the end of the data.
class bit_reader {
public:
    bit_reader(const uint8_t *data, size_t size, size_t start) : data_(data), size_(size)
    {
        bitpos_ = uint64_t(start) * 8;
    }
    bool has(uint64_t bits) const { return bits <= uint64_t(size_) * 8 - bitpos_; }
    // The caller has checked has(bits); bits is at most 64.
    uint64_t get(int bits)
    {
        uint64_t value = 0;
        while (bits > 0) {
            int room = 8 - int(bitpos_ % 8);
            int take = room < bits ? room : bits;
            uint64_t byte = data_[bitpos_ / 8];
            value = value << take | ((byte >> (room - take)) & ((1u << take) - 1));
            bitpos_ += uint64_t(take);
            bits -= take;
        }
        return value;
    }
    int left_in_byte() const { return int((8 - bitpos_ % 8) % 8); }
    size_t byte_pos() const { return size_t(bitpos_ / 8); }
    void skip_bytes(size_t n) { bitpos_ += uint64_t(n) * 8; }

private:
    const uint8_t *data_;
    size_t size_;
    uint64_t bitpos_;
};

class diff_decoder {
public:
    // With expected set, the output is compared with expected's bytes instead of written to
    // out, which then only counts it, and expected's checksum stands for the output's.
    diff_decoder(const void *diff, int32_t difflen, const memfile *base, memfile *out,
                 mdiff_errfunction errfunction, const memfile *expected)
        : diff_(static_cast<const uint8_t *>(diff)), size_(difflen > 0 ? size_t(difflen) : 0),
          base_(base), base_size_(mdiff_base_size(base)), out_(out), err_(errfunction),
          expected_(expected)
    {
        int64_t limit = output_growth_factor * (base_size_ + int64_t(size_)) + output_slack;
        output_limit_ = limit < memfile_max_size ? limit : memfile_max_size;
    }

    void decode()
    {
        if (size_ >= 2 && diff_[0] == mdiff_header[0] && diff_[1] == mdiff_header[1])
            decode_packed();
        else if (size_ >= 2 && diff_[0] == 0x01 && diff_[1] == 0x40)
            decode_words();
        else
            decode_oldest();
    }

    // Whether the output so far is expected's bytes.
    bool matches() const { return matches_ && out_->pos == expected_->pos; }

private:
    // The error function must not return; if it does, the fault is still not ignored.
    [[noreturn]] void fail(const char *message) const
    {
        err_(message, diff_);
        panic("diff error function returned: %s", message);
    }

    void append(const void *bytes, int64_t n)
    {
        if (n > output_limit_ - out_->pos)
            fail("diff produced output that is too large");
        if (!expected_) {
            mwrite(out_, bytes, size_t(n));
            return;
        }
        matches_ = matches_ && n <= expected_->pos - out_->pos &&
                   std::memcmp(expected_->buf.get() + out_->pos, bytes, size_t(n)) == 0;
        out_->pos += int32_t(n);
    }

    void copy(int64_t count, const char *before_start, const char *after_end)
    {
        if (count == 0)
            return;
        if (base_pos_ < 0)
            fail(before_start);
        if (count > base_size_ - base_pos_)
            fail(after_end);
        append(base_->buf.get() + base_pos_, count);
        base_pos_ += count;
    }

    // count literal bytes at diff offset `at`; returns the offset after them.
    size_t literals(size_t at, int64_t count, const char *ends_early)
    {
        if (count < 0 || uint64_t(count) > size_ - at)
            fail(ends_early);
        append(diff_ + at, count);
        base_pos_ += count;
        return at + size_t(count);
    }

    void seek_back(int64_t by)
    {
        if (__builtin_sub_overflow(base_pos_, by, &base_pos_))
            fail("diff seeks out of range");
    }

    // n base bytes from the base position, each plus its step.
    void adjust(int n, const int8_t steps[2])
    {
        if (base_pos_ < 0)
            fail("diff adjustment before the start of file");
        if (n > base_size_ - base_pos_)
            fail("diff adjustment after the end of file");
        uint8_t bytes[2];
        for (int i = 0; i < n; i++)
            bytes[i] = uint8_t(base_->buf[size_t(base_pos_) + size_t(i)] + steps[i]);
        append(bytes, n);
        base_pos_ += n;
    }

    // Literal bytes of the bit-packed stream: they start at the byte after the command.
    void packed_literals(bit_reader &in, int64_t count)
    {
        literals(in.byte_pos(), count, "diff ends during edit/copyedit data");
        in.skip_bytes(size_t(count));
    }

    mdiff_command read_command(bit_reader &in);
    void read_args(bit_reader &in, mdiff_command cmd, int widenings, int64_t &arg1, uint64_t &arg2);
    bool apply_packed(bit_reader &in, mdiff_command cmd, int64_t arg1, uint64_t arg2);
    void decode_packed();
    void decode_words();
    void decode_oldest();

    const uint8_t *diff_;
    size_t size_;
    const memfile *base_;
    int64_t base_size_;
    memfile *out_;
    mdiff_errfunction err_;
    const memfile *expected_;
    bool matches_ = true;
    int64_t output_limit_;
    int64_t base_pos_ = 0;
};

// The code of one command: n one-bits, a zero, then n + 1 bits of position.
mdiff_command diff_decoder::read_command(bit_reader &in)
{
    int ones = 0;
    for (;;) {
        if (!in.has(1))
            fail("diff ends in command header");
        if (in.get(1) == 0)
            break;
        ones++;
    }
    if (!in.has(uint64_t(ones) + 1))
        fail("diff ends in command header");
    // Three or more ones already mean a position of 14 or above.
    if (ones > 2)
        fail("diff contains unknown command");
    int p = (1 << (ones + 1)) - 2 + int(in.get(ones + 1));
    if (p >= mdiff_command_count)
        fail("diff contains unknown command");
    mdiff_command cmd = out_->mdiff_command_mru[p];
    mdiff_mru_to_front(out_, p);
    return cmd;
}

void diff_decoder::read_args(bit_reader &in, mdiff_command cmd, int widenings, int64_t &arg1,
                             uint64_t &arg2)
{
    const mdiff_command_size size = mdiff_command_sizes[cmd];
    if (!in.has(uint64_t(size.arg2)))
        fail("diff ends in command header");
    arg2 = in.get(size.arg2);
    // arg1 takes the rest of the byte, then whole bytes until it has its base width plus
    // 8 bits per prefix.
    const int need = (size.arg1 < 0 ? -size.arg1 : size.arg1) + 8 * widenings;
    int gathered = in.left_in_byte();
    uint64_t value = in.get(gathered);
    while (gathered < need) {
        if (!in.has(8))
            fail("diff ends inside flexible argument");
        value = value << 8 | in.get(8);
        gathered += 8;
    }
    arg1 = size.arg1 < 0 ? sign_extend(value, gathered) : int64_t(value);
}

// Applies one command of the bit-packed stream; false once the stream has ended.
bool diff_decoder::apply_packed(bit_reader &in, mdiff_command cmd, int64_t arg1, uint64_t arg2)
{
    constexpr const char *before = "diff copies from before the start of file";
    constexpr const char *after = "diff copies from after the end of file";
    static constexpr uint8_t zeros[10] = {};
    switch (cmd) {
    case mdiff_copyedit:
    case mdiff_copyedit1:
        copy(arg1, before, after);
        packed_literals(in, mdiff_literal_count({cmd, arg1, arg2}));
        return true;
    case mdiff_copy:
        copy(arg1, before, after);
        out_->coord_relative_to = out_->pos;
        return true;
    case mdiff_edit:
        packed_literals(in, arg1 + 1);
        return true;
    case mdiff_seek:
        seek_back(arg1);
        return true;
    case mdiff_coord: {
        int64_t into_stride = (out_->pos - out_->coord_relative_to) % mdiff_coord_stride;
        int64_t fill = into_stride ? mdiff_coord_stride - into_stride : 0;
        copy(arg1 * mdiff_coord_stride + fill, before, after);
        const mdiff_direction dir = mdiff_directions[arg2];
        const int8_t steps[2] = {dir.dx, dir.dy};
        adjust(dir.dy == 0 ? 1 : 2, steps);
        return true;
    }
    case mdiff_erase:
        copy(arg1, before, after);
        append(zeros, int64_t(arg2) + 3);
        base_pos_ += int64_t(arg2) + 3;
        return true;
    case mdiff_increment: {
        copy(arg1, before, after);
        const int8_t plus_one[2] = {1, 0};
        adjust(1, plus_one);
        return true;
    }
    case mdiff_eof:
        copy(arg1, before, after);
        return false;
    case mdiff_eof_crc32: {
        copy(arg1, before, after);
        if (arg2 != (expected_ ? expected_->diffcrc : mdiff_crc(out_)))
            fail("diff produced output with wrong checksum");
        return false;
    }
    case mdiff_rle:
        fail("TODO: mdiff_rle unimplemented");
    case mdiff_wider:
    case mdiff_command_count:
        break;
    }
    panic("bad mdiff_command %d", int(cmd));
}

void diff_decoder::decode_packed()
{
    bit_reader in(diff_, size_, sizeof mdiff_header);
    for (;;) {
        int widenings = 0;
        mdiff_command cmd = read_command(in);
        for (; cmd == mdiff_wider; cmd = read_command(in))
            if (++widenings > mdiff_max_widenings)
                fail("diff contains too many wider prefixes");
        int64_t arg1 = 0;
        uint64_t arg2 = 0;
        read_args(in, cmd, widenings, arg1, arg2);
        if (!apply_packed(in, cmd, arg1, arg2))
            return;
    }
}

// Big-endian words after 0x01 0x40; the top bits of the first byte choose the kind.
void diff_decoder::decode_words()
{
    constexpr const char *past_eof = "new-style binary diff reads past EOF";
    size_t at = 2;
    for (;;) {
        if (size_ - at < 2)
            fail("new-style binary diff ends unexpectedly: parsing 2 bytes");
        const uint8_t lead = diff_[at];
        int64_t copy_count = 0, edit_count = 0;
        if (lead < 0x80 || lead >= 0xE0) {
            const uint32_t word = read_be(diff_ + at, 2);
            at += 2;
            if (word == 0)
                return;
            if (lead >= 0xE0) {
                seek_back(sign_extend(word & 0x1FFF, 13));
                continue;
            }
            edit_count = ((word >> 13) & 0x3) + 1;
            copy_count = word & 0x1FFF;
        } else {
            if (size_ - at < 4)
                fail("new-style binary diff ends unexpectedly: parsing 4 bytes");
            const uint32_t word = read_be(diff_ + at, 4);
            at += 4;
            if (lead >= 0xC0) {
                seek_back(sign_extend(word & 0x1FFFFFFF, 29));
                continue;
            }
            if (lead < 0xA0) {
                edit_count = (word >> 25) & 0xF;
                copy_count = word & 0x1FFFFFF;
            } else {
                edit_count = word & 0x1FFFFFFF;
            }
        }
        // This format has no text for a copy from before the start of the base.
        copy(copy_count, past_eof, past_eof);
        at = literals(at, edit_count, "new-style binary diff ends unexpectedly: edit data");
    }
}

// Little-endian words from byte 0; the top two bits choose seek, edit or copy.
void diff_decoder::decode_oldest()
{
    constexpr const char *ends_early = "binary diff ends unexpectedly\n";
    size_t at = 0;
    for (;;) {
        if (size_ - at < 2)
            fail(ends_early);
        const uint32_t word = uint32_t(diff_[at]) | uint32_t(diff_[at + 1]) << 8;
        at += 2;
        if (word == 0)
            return;
        const uint32_t count = word & 0x3FFF;
        switch (word >> 14) {
        case 0:
            seek_back(sign_extend(count, 14));
            if (base_pos_ < 0)
                fail("binary diff seeks past start of file\n");
            break;
        case 1:
            fail("unknown command in binary diff\n");
        case 2:
            at = literals(at, count, ends_early);
            break;
        default:
            copy(count, "binary diff reads past EOF\n", "binary diff reads past EOF\n");
            break;
        }
    }
}

}  // namespace

void mdiffapply(const void *diff, int32_t difflen, const memfile *diff_base, memfile *new_memfile,
                mdiff_errfunction errfunction)
{
    diff_decoder(diff, difflen, diff_base, new_memfile, errfunction, nullptr).decode();
}

bool mdiff_decodes_to(const void *diff, int32_t difflen, const memfile *diff_base,
                      const memfile *expected, mdiff_errfunction errfunction)
{
    memfile counted;
    mnew(&counted, nullptr);
    diff_decoder decoder(diff, difflen, diff_base, &counted, errfunction, expected);
    decoder.decode();
    return decoder.matches();
}

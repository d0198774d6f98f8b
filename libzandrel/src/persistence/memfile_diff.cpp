// The binary diff encoder: bytes written to a memory file with a base are classified as
// copies or edits, and each run is turned into the cheapest pair of bit-packed commands. The
// decoder is memfile_diffapply.cpp.

#include "memfile_diff.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "checkpoint.h"
#include "crc32.h"

namespace {

constexpr mdiff_command_instance no_command = {mdiff_command_count, 0, 0};

// A command needs a following end command when it ends a stream; this is its least width.
constexpr int eof_allowance = 7;

struct bit_code {
    uint32_t bits;
    int count;
};

// The code of MRU position p: k-1 one-bits, a zero, and p - (2^k - 2) in k bits.
bit_code position_code(int p)
{
    int k = 1;
    while (p >= (1 << (k + 1)) - 2)
        k++;
    uint32_t ones = (1u << (k - 1)) - 1;
    return {ones << (k + 1) | uint32_t(p - ((1 << k) - 2)), 2 * k};
}

void append_code(bit_code &to, bit_code code)
{
    to.bits = to.bits << code.count | code.bits;
    to.count += code.count;
}

bool arg1_fits(int64_t arg1, bool is_signed, int bits)
{
    if (is_signed) {
        uint64_t magnitude = arg1 < 0 ? 0 - uint64_t(arg1) : uint64_t(arg1);
        return magnitude >> (bits - 1) == 0;
    }
    return arg1 >= 0 && uint64_t(arg1) >> bits == 0;
}

// Writes bit fields most significant bit first into zeroed bytes.
class bit_packer {
public:
    explicit bit_packer(uint8_t *out) : out_(out) {}

    void put(uint64_t value, int count)
    {
        while (count > 0) {
            int room = 8 - bitpos_ % 8;
            int take = std::min(room, count);
            auto field = uint8_t((value >> (count - take)) & ((1u << take) - 1));
            out_[bitpos_ / 8] |= uint8_t(field << (room - take));
            bitpos_ += take;
            count -= take;
        }
    }

private:
    uint8_t *out_;
    int bitpos_ = 0;
};

// One run handed to the encoder: c copied bytes then e edited ones, ending at the new file's
// position P. B, the base bytes under the edits, is null unless they all lie inside the base.
struct diff_run {
    int32_t P, c, e;
    const uint8_t *N;
    const uint8_t *B;
};

diff_run pending_run(const memfile *mf)
{
    diff_run run = {.P = mf->pos,
                    .c = mf->pending_copies,
                    .e = mf->pending_edits,
                    .N = mf->buf.get() + (mf->pos - mf->pending_edits),
                    .B = nullptr};
    int32_t base_start = mf->relativepos - run.e;
    if (mf->relativeto && base_start >= 0 && mf->relativepos <= mdiff_base_size(mf->relativeto))
        run.B = mf->relativeto->buf.get() + base_start;
    return run;
}

struct coord_move {
    int direction = -1;  // none
    int32_t q = 0;       // where the pair starts in the new file
    int32_t a = 0;       // its length in bytes
};

int direction_of(int dx, int dy)
{
    for (int d = 0; d < int(std::size(mdiff_directions)); d++)
        if (mdiff_directions[d].dx == dx && mdiff_directions[d].dy == dy)
            return d;
    return -1;
}

// Whether the run looks like a coordinate pair that moved one square.
coord_move find_coord_move(const memfile *mf, const diff_run &run)
{
    if (!run.B || (run.e != 1 && run.e != 2))
        return {};
    auto step = [&](int i) { return int(int8_t(run.N[i] - run.B[i])); };
    int dx = 0, dy = 0, a = 2;
    bool x_alone = run.P - 1 == mf->mon_coord_hint ||
                   (run.P - 1 - mf->coord_relative_to) % mdiff_coord_stride == 0;
    if (run.e == 2 && run.N[1] != run.B[1]) {
        dx = step(0);
        dy = step(1);
    } else if (run.e == 1 && x_alone) {
        dx = step(0);
        a = 1;
    } else if (run.e == 1 && run.c > 0) {
        // The edited byte is the y of a pair whose x is the last copied byte.
        dy = step(0);
    } else {
        return {};
    }
    int direction = direction_of(dx, dy);
    if (direction < 0)
        return {};
    return {.direction = direction, .q = run.P - a, .a = a};
}

// The candidate pairs for a run, cheapest first-found wins (the order is part of the format's
// behaviour: equal costs keep the earlier pair).
void choose_run_commands(const memfile *mf, bool eof, uint32_t crc, mdiff_command_instance best[2])
{
    const diff_run run = pending_run(mf);
    const int32_t c = run.c, e = run.e;
    const int m0 = eof ? eof_allowance : 0;
    int bestlen = INT_MAX;
    auto check = [&](int widthmod, mdiff_command cmd1, int64_t arg11, uint64_t arg21,
                     mdiff_command cmd2 = mdiff_command_count, int64_t arg12 = 0,
                     uint64_t arg22 = 0) {
        mdiff_checklen(mf, best, &bestlen, widthmod, cmd1, arg11, arg21, cmd2, arg12, arg22);
    };
    // A negative argument wraps to a huge unsigned arg2 and so never fits.
    check(e + m0, mdiff_copyedit, c, uint64_t(e - 1));
    check(e + m0, mdiff_copy, c, 0, mdiff_edit, e - 1);
    if (eof && e == 0)
        check(0, mdiff_eof_crc32, c, crc);
    if (std::all_of(run.N, run.N + e, [](uint8_t b) { return b == 0; }))
        check(m0, mdiff_erase, c, uint64_t(e - 3));

    coord_move move = find_coord_move(mf, run);
    if (move.direction >= 0) {
        const int h = run.P - move.a == mf->mon_coord_hint ? 2 : 0;
        const int32_t b = move.q - (run.P - c - e);
        const int32_t whole = b / mdiff_coord_stride, rest = b % mdiff_coord_stride;
        const auto dir = uint64_t(move.direction);
        if ((move.q - mf->coord_relative_to) % mdiff_coord_stride == 0)
            check(m0 - h, mdiff_coord, whole, dir);
        if (rest != 0)
            check(m0 - h, mdiff_copy, rest, 0, mdiff_coord, whole, dir);
        if (whole > 0)
            check(m0 - h, mdiff_copy, rest + mdiff_coord_stride, 0, mdiff_coord, whole - 1, dir);
    }
    if (e == 1 && run.B && uint8_t(run.N[0] - run.B[0]) == 1)
        check(m0, mdiff_increment, c, 0);
    if (e == 1)
        check(m0, mdiff_copyedit1, c, 0);
}

}  // namespace

int mdiff_mru_position(const memfile *mf, mdiff_command cmd)
{
    for (int p = 0; p < mdiff_command_count; p++)
        if (mf->mdiff_command_mru[p] == cmd)
            return p;
    return -1;
}

void mdiff_mru_to_front(memfile *mf, int p)
{
    auto &mru = mf->mdiff_command_mru;
    std::rotate(mru.begin(), mru.begin() + p, mru.begin() + p + 1);
}

namespace {

// Whether the checksum made from known runs is checked against one over every byte. A wrong
// one would be written into the log unnoticed, since the writer's own check of the diff takes
// the checksum as given; the tests and the soak run with the check.
#ifdef NDEBUG
constexpr bool check_known_crcs = false;
#else
constexpr bool check_known_crcs = true;
#endif

bool run_before(const memfile_crc_run &run, int32_t at) { return run.begin < at; }

// The run of mf noted for exactly [begin, end), or null.
const memfile_crc_run *known_run(const memfile &mf, int32_t begin, int32_t end)
{
    auto run = std::lower_bound(mf.crc_runs.begin(), mf.crc_runs.end(), begin, run_before);
    return run != mf.crc_runs.end() && run->begin == begin && run->end == end ? &*run : nullptr;
}

}  // namespace

uint32_t mdiff_crc(const memfile *mf)
{
    const uint8_t *bytes = mf->buf.get();
    uint32_t crc = 0;
    int32_t at = 0;
    // Runs mostly follow one another with nothing between: an empty part is not joined, for
    // each join by length costs as much as the checksum of a few hundred bytes.
    auto join_bytes = [&crc, &at, bytes](int32_t to) {
        if (to <= at)
            return;
        const uint32_t part = crc32_of(bytes + at, size_t(to - at));
        crc = at == 0 ? part : crc32_joined(crc, part, size_t(to - at));
        at = to;
    };
    for (const memfile_crc_run &run : mf->crc_runs) {
        if (run.end > mf->pos)
            break;
        join_bytes(run.begin);
        if (run.end > at)
            crc = at == 0 ? run.crc : crc32_joined_by(crc, run.crc, run.join_operator);
        at = run.end;
    }
    join_bytes(mf->pos);
    if (check_known_crcs && !mf->crc_runs.empty() && crc != crc32_of(bytes, size_t(mf->pos)))
        panic("memory file checksum from its known runs is wrong");
    return crc;
}

void mcrc_note_run(memfile *mf, int32_t begin, int32_t end)
{
    if (begin < 0 || end < begin || end > mf->pos)
        panic("checksum run %d to %d of a memory file of %d bytes", begin, end, mf->pos);
    if (known_run(*mf, begin, end))
        return;
    auto after = std::lower_bound(mf->crc_runs.begin(), mf->crc_runs.end(), begin, run_before);
    const auto length = size_t(end - begin);
    mf->crc_runs.insert(after, {begin, end, crc32_of(mf->buf.get() + begin, length),
                                crc32_join_operator(length)});
}

void mcrc_copy_run(memfile *mf, int32_t at, const memfile &from, int32_t begin, int32_t end)
{
    const memfile_crc_run *run = known_run(from, begin, end);
    if (!run)
        return;
    if (!mf->crc_runs.empty() && mf->crc_runs.back().end > at)
        panic("checksum run at %d copied behind one that ends at %d", at, mf->crc_runs.back().end);
    mf->crc_runs.push_back({at, at + (end - begin), run->crc, run->join_operator});
}

int64_t mdiff_literal_count(const mdiff_command_instance &mdci)
{
    switch (mdci.command) {
    case mdiff_copyedit:
        return int64_t(mdci.arg2) + 1;
    case mdiff_edit:
        return mdci.arg1 + 1;
    case mdiff_copyedit1:
        return 1;
    default:
        return 0;
    }
}

uint32_t mdiffcmd_mru(const memfile *mf, mdiff_command cmd, int widenings, int *usedbits)
{
    int p = mdiff_mru_position(mf, cmd);
    if (p < 0)
        panic("bad mdiff_command %d", int(cmd));
    bit_code code = {0, 0};
    if (widenings > 0) {
        // The first prefix moves wider to the front, where the others find it.
        int wider = mdiff_mru_position(mf, mdiff_wider);
        append_code(code, position_code(wider));
        for (int i = 1; i < widenings; i++)
            append_code(code, position_code(0));
        if (p < wider)
            p++;
    }
    append_code(code, position_code(p));
    *usedbits = code.count;
    return code.bits;
}

int mdiffcmd_width(const memfile *mf, const mdiff_command_instance *mdci, int *widenings)
{
    const mdiff_command cmd = mdci->command;
    if (cmd == mdiff_command_count || (cmd == mdiff_copy && mdci->arg1 == 0) ||
        (cmd == mdiff_seek && mdci->arg1 == 0) || (cmd == mdiff_edit && mdci->arg1 == -1))
        return 0;
    if (cmd < 0 || cmd >= mdiff_command_count)
        panic("bad mdiff_command %d", int(cmd));
    const mdiff_command_size size = mdiff_command_sizes[cmd];
    if (mdci->arg2 >> size.arg2 != 0)
        return -1;
    const int base_bits = size.arg1 < 0 ? -size.arg1 : size.arg1;
    for (int w = 0; w <= mdiff_max_widenings; w++) {
        int usedbits = 0;
        mdiffcmd_mru(mf, cmd, w, &usedbits);
        usedbits += size.arg2;
        int a = base_bits + 8 * w;
        a += (8 - (usedbits + a) % 8) % 8;
        if (arg1_fits(mdci->arg1, size.arg1 < 0, a)) {
            *widenings = w;
            return (usedbits + a) / 8;
        }
    }
    return -1;
}

void mdiff_checklen(const memfile *mf, mdiff_command_instance best[2], int *bestlen, int widthmod,
                    mdiff_command cmd1, int64_t arg11, uint64_t arg21, mdiff_command cmd2,
                    int64_t arg12, uint64_t arg22)
{
    const mdiff_command_instance pair[2] = {{cmd1, arg11, arg21}, {cmd2, arg12, arg22}};
    int widenings = 0;
    int width1 = mdiffcmd_width(mf, &pair[0], &widenings);
    int width2 = mdiffcmd_width(mf, &pair[1], &widenings);
    if (width1 < 0 || width2 < 0)
        return;
    if (width1 + width2 + widthmod < *bestlen) {
        *bestlen = width1 + width2 + widthmod;
        best[0] = pair[0];
        best[1] = pair[1];
    }
}

void mdiffwritecmd(memfile *mf, const mdiff_command_instance *mdci)
{
    int widenings = 0;
    const int width = mdiffcmd_width(mf, mdci, &widenings);
    if (width == 0)
        return;
    if (width < 0)
        panic("arg2 too large in mdiffwritecmd");
    const int64_t literals = mdiff_literal_count(*mdci);
    if (literals > mf->pos)
        panic("mdiffwritecmd: %lld literal bytes in a file of %d", (long long)literals, mf->pos);

    int codebits = 0;
    const uint32_t code = mdiffcmd_mru(mf, mdci->command, widenings, &codebits);
    if (widenings > 0)
        mdiff_mru_to_front(mf, mdiff_mru_position(mf, mdiff_wider));
    mdiff_mru_to_front(mf, mdiff_mru_position(mf, mdci->command));

    const int arg2_bits = mdiff_command_sizes[mdci->command].arg2;
    memfile_reserve(mf->diffbuf, mf->difflen, int64_t(mf->diffpos) + width + literals);
    uint8_t *out = mf->diffbuf.get() + mf->diffpos;
    std::memset(out, 0, size_t(width));
    bit_packer packer(out);
    packer.put(code, codebits);
    packer.put(mdci->arg2, arg2_bits);
    // A signed argument goes in two's complement at the width it was given.
    packer.put(uint64_t(mdci->arg1), width * 8 - codebits - arg2_bits);
    if (literals > 0)
        std::memcpy(out + width, mf->buf.get() + (mf->pos - literals), size_t(literals));
    mf->diffpos += width + int32_t(literals);
}

void mdiffflush(memfile *mf, bool eof)
{
    const int32_t P = mf->pos, c = mf->pending_copies, e = mf->pending_edits;
    const uint32_t crc = eof ? mdiff_crc(mf) : 0;
    if (eof)
        mf->diffcrc = crc;
    mdiff_command_instance best[2] = {no_command, no_command};
    if (mf->pending_seeks)
        best[0] = {mdiff_seek, mf->pending_seeks, 0};
    else
        choose_run_commands(mf, eof, crc, best);

    mdiffwritecmd(mf, &best[0]);
    mdiffwritecmd(mf, &best[1]);
    if (eof && best[0].command != mdiff_eof_crc32 && best[1].command != mdiff_eof_crc32) {
        const mdiff_command_instance end = {mdiff_eof_crc32, 0, crc};
        mdiffwritecmd(mf, &end);
    }
    // The decoder moves its anchor after every copy; the encoder's must follow.
    if (best[0].command == mdiff_copy && best[0].arg1 != 0)
        mf->coord_relative_to = P - e - c + int32_t(best[0].arg1);
    mf->pending_copies = mf->pending_edits = mf->pending_seeks = 0;
}

namespace {

// The length of the common prefix of a and b. Most long writes are wholly equal to the base,
// which memcmp settles fastest; otherwise the first difference is found eight bytes at a time.
size_t equal_prefix(const uint8_t *a, const uint8_t *b, size_t n)
{
    if (n >= 32 && std::memcmp(a, b, n) == 0)
        return n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            uint64_t d = x ^ y;
            int bit = std::endian::native == std::endian::little ? std::countr_zero(d)
                                                                 : std::countl_zero(d);
            return i + size_t(bit / 8);
        }
    }
    while (i < n && a[i] == b[i])
        i++;
    return i;
}

size_t differing_prefix(const uint8_t *a, const uint8_t *b, size_t n)
{
    size_t i = 0;
    while (i < n && a[i] != b[i])
        i++;
    return i;
}

}  // namespace

void mdiff_classify(memfile *mf, size_t num)
{
    const memfile *base = mf->relativeto;
    const int32_t base_size = mdiff_base_size(base);
    while (num > 0) {
        const int32_t R = mf->relativepos;
        const uint8_t *mine = mf->buf.get() + mf->pos;
        size_t in_base = R >= 0 && R < base_size ? std::min(num, size_t(base_size - R)) : 0;
        const uint8_t *theirs = in_base ? base->buf.get() + R : nullptr;
        size_t run = in_base ? equal_prefix(mine, theirs, in_base) : 0;
        if (run > 0) {
            if (mf->pending_edits || mf->pending_seeks)
                mdiffflush(mf, false);
            mf->pending_copies += int32_t(run);
        } else {
            run = in_base ? differing_prefix(mine, theirs, in_base) : num;
            if (mf->pending_seeks)
                mdiffflush(mf, false);
            mf->pending_edits += int32_t(run);
        }
        mf->pos += int32_t(run);
        mf->relativepos += int32_t(run);
        num -= run;
    }
}

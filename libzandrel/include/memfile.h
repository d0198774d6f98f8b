#pragma once
// Memory files: the growable byte buffers that every saved form of the game is built in, with
// little-endian integer I/O, record magics, save tags, comparison, and the binary diff that
// is built on the side while a snapshot is written against the previous one. What each record
// holds belongs to the code that owns the record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// ---- Save tags: what a tagged position holds. The writer of the record picks the tag data.

enum memfile_tagtype : int32_t {
    MTAG_START = 0,
    MTAG_WATERLEVEL = 1,
    MTAG_DUNGEONSTRUCT = 2,
    MTAG_BRANCH = 3,
    MTAG_DUNGEON = 4,
    MTAG_REGION = 5,
    MTAG_YOU = 6,
    MTAG_VERSION = 7,
    MTAG_WORMS = 8,
    MTAG_ROOMS = 9,
    MTAG_HISTORY = 10,
    MTAG_ORACLES = 11,
    MTAG_TIMER = 12,
    MTAG_TIMERS = 13,
    MTAG_LIGHT = 14,
    MTAG_LIGHTS = 15,
    MTAG_OBJ = 16,
    MTAG_TRACK = 17,
    MTAG_OCLASSES = 18,
    MTAG_RNDMONST = 19,
    MTAG_MON = 20,
    MTAG_STEAL = 21,
    MTAG_ARTIFACT = 22,
    MTAG_RNGSTATE = 23,
    MTAG_LEVEL = 24,
    MTAG_LEVELS = 25,
    MTAG_MVITALS = 26,
    MTAG_GAMESTATE = 27,
    MTAG_DAMAGE = 28,
    MTAG_DAMAGEVALUE = 29,
    MTAG_TRAP = 30,
    MTAG_FRUIT = 31,
    MTAG_ENGRAVING = 32,
    MTAG_FLAGS = 33,
    MTAG_STAIRWAYS = 34,
    MTAG_LFLAGS = 35,
    MTAG_LOCATIONS = 36,
    MTAG_OPTION = 37,
    MTAG_OPTIONS = 38,
    MTAG_AUTOPICKUP_RULE = 39,
    MTAG_AUTOPICKUP_RULES = 40,
    MTAG_DUNGEON_TOPOLOGY = 41,
    MTAG_SPELLBOOK = 42,
};

inline constexpr int memfile_tagtype_count = 43;

// ---- Record magics: 32-bit values whose little-endian bytes spell the record's name.

// A three-letter name ends in its terminator: the zero byte.
template <size_t N>
constexpr uint32_t mfmagic_of(const char (&name)[N])
{
    static_assert(N == 4 || N == 5, "a record name has three or four letters");
    uint32_t magic = 0;
    for (size_t i = 0; i < 4; i++)
        magic |= uint32_t(uint8_t(name[i])) << (8 * i);
    return magic;
}

inline constexpr uint32_t mfmagic_stat = mfmagic_of("STAT");  // the whole saved game state
inline constexpr uint32_t mfmagic_levl = mfmagic_of("LEVL");  // one level
inline constexpr uint32_t mfmagic_trps = mfmagic_of("TRPS");  // a level's trap list
inline constexpr uint32_t mfmagic_frch = mfmagic_of("FRCH");  // the fruit chain
inline constexpr uint32_t mfmagic_ochn = mfmagic_of("OCHN");  // an object chain
inline constexpr uint32_t mfmagic_mchn = mfmagic_of("MCHN");  // a monster chain
inline constexpr uint32_t mfmagic_obj = mfmagic_of("OBJ");    // one object
inline constexpr uint32_t mfmagic_ocll = mfmagic_of("OCLL");  // object names and discoveries
inline constexpr uint32_t mfmagic_dgn = mfmagic_of("DGN");    // the dungeon tree
inline constexpr uint32_t mfmagic_rdbt = mfmagic_of("RDBT");  // a level's rooms
inline constexpr uint32_t mfmagic_hist = mfmagic_of("HIST");  // game history
inline constexpr uint32_t mfmagic_mon = mfmagic_of("MON");    // one monster
inline constexpr uint32_t mfmagic_regi = mfmagic_of("REGI");  // a level's regions
inline constexpr uint32_t mfmagic_engr = mfmagic_of("ENGR");  // a level's engravings

// ---- Diff commands, in the order of their values in the stream

enum mdiff_command : int32_t {
    mdiff_copyedit = 0,
    mdiff_copy = 1,
    mdiff_edit = 2,
    mdiff_seek = 3,
    mdiff_wider = 4,
    mdiff_eof = 5,
    mdiff_coord = 6,
    mdiff_erase = 7,
    mdiff_increment = 8,
    mdiff_copyedit1 = 9,
    mdiff_eof_crc32 = 10,
    mdiff_rle = 11,
    mdiff_command_count = 12,  // the absent command; never written
};

struct mdiff_command_instance {
    mdiff_command command;
    int64_t arg1;
    uint64_t arg2;
};

// ---- The memory file

inline constexpr int memfile_bucket_count = 1009;
// No memory file grows past this, so that every position fits in 32 bits with room to
// round an allocation up.
inline constexpr int32_t memfile_max_size = 0x7FFFE000;

struct memfile_tag {
    int32_t next;  // index in memfile::tag_list of the next tag of the same bucket; -1 ends
    int32_t tagdata;
    memfile_tagtype tagtype;
    int32_t pos;  // the file position at which the tag was set
};

// Bytes [begin, end) of a memory file, whose CRC-32 is known.
struct memfile_crc_run {
    int32_t begin;
    int32_t end;
    uint32_t crc;
    uint32_t join_operator;  // joins crc to the checksum of the bytes before (crc32_joined_by)
};

struct memfile_byte_free {
    void operator()(uint8_t *bytes) const { std::free(bytes); }
};
using memfile_bytes = std::unique_ptr<uint8_t[], memfile_byte_free>;

constexpr std::array<int32_t, memfile_bucket_count> memfile_empty_buckets()
{
    std::array<int32_t, memfile_bucket_count> buckets{};
    buckets.fill(-1);
    return buckets;
}

// Owns its buffers, so a memory file alive when a game call unwinds is released with it.
// Move-only.
struct memfile {
    memfile_bytes buf;
    int32_t len = 0;       // bytes allocated in buf, a multiple of 4096
    int32_t pos = 0;       // where the next write or read happens; a written file's length
    int32_t data_end = 0;  // bytes written or mapped: reads stop here, not at len
    const memfile *relativeto = nullptr;  // the base file writes are compared with; not owned
    memfile_bytes diffbuf;                // the diff being built
    int32_t difflen = 0;                  // bytes allocated in diffbuf
    int32_t diffpos = 0;                  // bytes of diff written so far
    uint32_t diffcrc = 0;                 // the checksum that ended the diff, once it is ended
    int32_t relativepos = 0;              // the base position that corresponds to pos
    int32_t pending_copies = 0;           // bytes equal to the base not yet encoded
    int32_t pending_edits = 0;            // bytes different from the base not yet encoded
    int32_t pending_seeks = 0;            // base jump not yet encoded
    std::array<mdiff_command, mdiff_command_count> mdiff_command_mru{};
    int32_t coord_relative_to = 0;  // anchor of the coordinate stride
    int32_t mon_coord_hint = -2;    // position of the last announced coordinate pair
    // Head of each bucket's chain of tags (indexes into tag_list), newest first; -1 is empty.
    std::array<int32_t, memfile_bucket_count> tags = memfile_empty_buckets();
    std::vector<memfile_tag> tag_list;  // every tag in the order set; the last is the newest
    // Whether no two tags share their type and data, so that each is the newest of its kind
    // and a run of them copied into the next snapshot needs no look-up to show it makes the
    // diff seek nowhere. Known for a snapshot of a turn boundary; entering a tag forgets it.
    bool distinct_tag_keys = false;
    // The tag_list entries [first, end) copied in runs against the base (mtag_copied_run),
    // each of them the newest of its kind in the base.
    std::vector<std::pair<int32_t, int32_t>> copied_tag_runs;
    // Runs of written bytes whose CRC-32 is known, in order and apart: a snapshot made mostly
    // of records copied from the last one takes its checksum from theirs.
    std::vector<memfile_crc_run> crc_runs;
};

// Makes mf an empty memory file comparing its writes with relativeto (null for a plain
// file). Whatever mf held is released. The diff starts with its header either way.
void mnew(memfile *mf, const memfile *relativeto);
// Releases the buffers and tags of mf; mnew() must be called before it is used again.
void mfree(memfile *mf);
// Makes to an independent copy of from: data, diff, tags in the same order, all state.
void mclone(memfile *to, const memfile *from);

// Writes num bytes at the current position and advances it, growing the buffer; with a base
// file every byte is also classified for the diff.
void mwrite(memfile *mf, const void *buf, size_t num);
void mwrite8(memfile *mf, int8_t value);
void mwrite16(memfile *mf, int16_t value);
void mwrite32(memfile *mf, int32_t value);
void mwrite64(memfile *mf, int64_t value);
// Writes num bytes of mf's base from its position `at`, as mwrite() would; bytes that go on
// from where the write stands in the base are a copy without being compared.
void mwrite_from_base(memfile *mf, int32_t at, size_t num);

// A record's little-endian fields gathered on the stack and written with one mwrite(), which
// costs far less than a write per field; the bytes written are the same.
template <size_t capacity>
class mrecord {
public:
    template <typename T>
    mrecord &put(T value)
    {
        static_assert(std::is_integral_v<T>);
        if (used_ + sizeof(T) > capacity)
            std::abort();  // a record outgrowing its declared size is a programming error
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); i++)
            bytes_[used_ + i] = uint8_t(bits >> (8 * i));
        used_ += sizeof(T);
        return *this;
    }
    void write(memfile *mf) const { mwrite(mf, bytes_.data(), used_); }

private:
    std::array<uint8_t, capacity> bytes_{};
    size_t used_ = 0;
};

// The reading twin of mrecord: a record of known size read with one mread() and taken apart
// field by field.
template <size_t size>
class mrecord_in {
public:
    explicit mrecord_in(memfile *mf) { mread(mf, bytes_.data(), size); }
    template <typename T>
    T get()
    {
        static_assert(std::is_integral_v<T>);
        if (used_ + sizeof(T) > size)
            std::abort();  // reading past the declared size is a programming error
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); i++)
            bits |= static_cast<std::make_unsigned_t<T>>(bytes_[used_ + i]) << (8 * i);
        used_ += sizeof(T);
        return static_cast<T>(bits);
    }

private:
    std::array<uint8_t, size> bytes_{};
    size_t used_ = 0;
};

// Reads len bytes from the current position and advances it. Reading past the data written
// copies what remains and panics "Error reading game data.".
void mread(memfile *mf, void *buf, size_t len);
int8_t mread8(memfile *mf);
int16_t mread16(memfile *mf);
int32_t mread32(memfile *mf);
int64_t mread64(memfile *mf);

// Makes room for len bytes at offset off, counts them as data, moves pos up to off + len if
// it was lower and returns buf + off for the caller to fill. Bytes not filled read as zero.
uint8_t *mmmap(memfile *mf, int32_t len, int32_t off);

// Records a tag for the current position; with a base file the diff jumps to the base's copy
// of the same tagged record.
void mtag(memfile *mf, int32_t tagdata, memfile_tagtype tagtype);
// For bytes of `from` about to be written to mf as one run, moved by shift, that stand where
// the diff stands in mf's base (`from` itself) or that have no base to compare with: enters
// from's tags [first, end) at their moved positions, as mtag() at each would, and returns true;
// returns false with nothing entered when one of them would make the diff seek.
bool mtag_copied_run(memfile *mf, const memfile &from, size_t first, size_t end, int32_t shift);
// The bucket of a tag: (tagtype + 619 * tagdata) mod 1009 in 32-bit arithmetic, never negative.
// Inline: every tag of every snapshot is entered in its bucket.
inline int32_t mtag_bucket(int32_t tagdata, memfile_tagtype tagtype)
{
    // The product wraps in 32 bits, as the stored diffs of earlier saves expect.
    auto sum = int32_t(uint32_t(tagtype) + 619u * uint32_t(tagdata));
    int32_t bucket = sum % memfile_bucket_count;
    return bucket < 0 ? bucket + memfile_bucket_count : bucket;
}
// Sets distinct_tag_keys of mf, written against its base and complete, by looking up only the
// tags not copied in runs: the copied ones are the newest of their kinds in the base, so they
// share no kind among themselves.
void mtag_note_distinct_keys(memfile *mf);

// Writes a record's magic, preceded by four zero bytes when pos is below 4.
void mfmagic_set(memfile *mf, uint32_t magic);
// Reads and compares a record's magic by the same rule; a mismatch ends the game call with
// ERR_RESTORE_FAILED.
void mfmagic_check(memfile *mf, uint32_t magic);

// True when both files hold the same bytes up to equal positions. With difference_reason set,
// it receives a description of the first difference, valid until the end of the turn.
bool mequal(const memfile *mf1, const memfile *mf2, const char **difference_reason);

// Writes bytes 0 to pos of mf to fd, then leaves mf empty without a base. False when a write
// failed: the file then holds only part of the data and must not be used.
[[nodiscard]] bool store_mf(int fd, memfile *mf);

// Announces that a monster's coordinate pair is written next.
void mhint_mon_coordinates(memfile *mf);

// ---- The binary diff (encoder in memfile_diff.cpp, decoder in memfile_diffapply.cpp)

// Encodes the pending run; with eof also ends the stream with the CRC-32 of the new file, which
// is kept in diffcrc. The diff is then bytes 0 to diffpos of diffbuf.
void mdiffflush(memfile *mf, bool eof);
// Appends one command, its literal bytes taken from the last bytes written to mf. A command
// of width 0 is not written.
void mdiffwritecmd(memfile *mf, const mdiff_command_instance *mdci);
// The command's size in bytes, with the wider prefixes it needs in *widenings; 0 for a
// command that is not written, -1 when an argument does not fit.
int mdiffcmd_width(const memfile *mf, const mdiff_command_instance *mdci, int *widenings);
// The code bits of cmd after `widenings` wider prefixes (prefixes included), their count in
// *usedbits.
uint32_t mdiffcmd_mru(const memfile *mf, mdiff_command cmd, int widenings, int *usedbits);
// Makes (cmd1, cmd2) the best pair when its width plus widthmod is strictly below *bestlen;
// a pair that does not fit is skipped.
void mdiff_checklen(const memfile *mf, mdiff_command_instance best[2], int *bestlen, int widthmod,
                    mdiff_command cmd1, int64_t arg11, uint64_t arg21, mdiff_command cmd2,
                    int64_t arg12, uint64_t arg22);

// Called with a description of what is wrong with a diff and the diff itself; must not return.
using mdiff_errfunction = void (*)(const char *message, const void *diff);

// Decodes difflen bytes of diff against diff_base into new_memfile, which the caller has just
// made empty with mnew() and no base. Any fault of the stream calls errfunction.
void mdiffapply(const void *diff, int32_t difflen, const memfile *diff_base, memfile *new_memfile,
                mdiff_errfunction errfunction);
// Whether the diff decodes against diff_base to expected's bytes, compared as they are decoded
// rather than written out. The stream's checksum is compared with expected's diffcrc, which
// stands for the output's. Any fault of the stream calls errfunction.
bool mdiff_decodes_to(const void *diff, int32_t difflen, const memfile *diff_base,
                      const memfile *expected, mdiff_errfunction errfunction);

// Notes the CRC-32 of bytes [begin, end) of mf, which lie apart from every run noted, unless
// that run is noted already.
void mcrc_note_run(memfile *mf, int32_t begin, int32_t end);
// Bytes [begin, end) of `from` have just been written to mf at `at`: a CRC-32 from knows for
// exactly those bytes becomes mf's for them.
void mcrc_copy_run(memfile *mf, int32_t at, const memfile &from, int32_t begin, int32_t end);

// Makes room for len bytes in mf's buffer without counting them as data, for a file about to be
// written that long.
void mreserve(memfile *mf, int32_t len);

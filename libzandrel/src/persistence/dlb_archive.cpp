// The data archive "zddat": reading and checking its header and directory, and reading its
// members. The file is outside input: every count, offset and size is checked before use, and
// a malformed archive is refused whole.
#include "dlb_archive.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "ascii.h"
#include "files.h"
#include "strutil.h"

namespace {

// Opens the archive, checks its header and directory, and serves reads of its members through the
// lib_dlb_procs table. Parsing goes from the header to the directory lines to the member sizes,
// and fills a separate record that replaces the caller's only on success. Open handles on one
// archive share a single stream: each handle keeps its own mark, while the library's fmark
// remembers where the stream stands, so a read seeks only when the two disagree. Character and
// line reads both end in lib_dlb_fread, which keeps them inside the member.
constexpr const char archive_name[] = "zddat";
constexpr int32_t archive_revision = 1;
constexpr size_t max_line = 1024;      // longer header or directory lines are refused
constexpr int32_t min_entry_line = 5;  // handling code, a name, a blank, a digit, a line feed

constexpr int library_count = 4;  // only the first is used, for "zddat"
dlb_library dlb_libs[library_count];

// One line of fp without its line feed; false at the end of the file or past max_line.
bool read_line(FILE *fp, std::string &line)
{
    line.clear();
    for (int c; (c = std::getc(fp)) != EOF;) {
        if (c == '\n')
            return true;
        // A line of exactly max_line characters passes; one more is refused, so a file without
        // line feeds cannot grow the string without bound.
        if (line.size() >= max_line)
            return false;
        line += static_cast<char>(c);
    }
    return false;
}

void skip_blanks(std::string_view &text)
{
    while (!text.empty() && ascii_isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
}

// A decimal number as scanf's "%ld" reads it, within 32 bits.
bool take_number(std::string_view &text, int32_t &value)
{
    // from_chars takes neither leading blanks nor a plus sign, so both are removed first. A value
    // beyond 32 bits comes back as an error, not cut short.
    skip_blanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

std::string_view take_word(std::string_view &text)
{
    skip_blanks(text);
    size_t length = 0;
    while (length < text.size() && !ascii_isspace(static_cast<unsigned char>(text[length])))
        length++;
    std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

bool only_blanks_left(std::string_view text)
{
    skip_blanks(text);
    return text.empty();
}

struct archive_header {
    int32_t rev, nentries, strsize, unused, total_size;
};

bool read_header(FILE *fp, int64_t file_size, archive_header &h)
{
    std::string line;
    if (!read_line(fp, line))
        return false;
    std::string_view rest = line;
    if (!take_number(rest, h.rev) || !take_number(rest, h.nentries) ||
        !take_number(rest, h.strsize) || !take_number(rest, h.unused) ||
        !take_number(rest, h.total_size) || !only_blanks_left(rest))
        return false;
    // The recorded total must equal the real file size, which catches a truncated or extended
    // archive. The other bounds limit what parse_library allocates from these counts: a file of
    // 1000 bytes can claim at most 200 entries and 1000 bytes of names.
    return h.rev == archive_revision && h.total_size == file_size && h.nentries >= 0 &&
           h.nentries <= h.total_size / min_entry_line && h.strsize >= 0 &&
           h.strsize <= h.total_size;
}

// Reads the directory lines ("%c%s %ld"), storing the names one after another.
bool read_directory(FILE *fp, dlb_library &lib)
{
    std::string line;
    size_t used = 0;
    for (dlb_directory &entry : lib.dir) {
        if (!read_line(fp, line) || line.empty())
            return false;
        // The handling code stands directly before the name: "ahelp 120" gives code 'a', name
        // "help" and offset 120, and takes 5 bytes of sspace with the NUL.
        entry.handling = line[0];
        std::string_view rest = std::string_view(line).substr(1);
        std::string_view name = take_word(rest);
        if (name.empty() || used + name.size() + 1 > lib.sspace.size() ||
            !take_number(rest, entry.foffset) || !only_blanks_left(rest))
            return false;
        std::memcpy(&lib.sspace[used], name.data(), name.size());
        lib.sspace[used + name.size()] = '\0';
        // The pointer stays valid because sspace got its full size before this loop and does not
        // grow afterwards.
        entry.fname = &lib.sspace[used];
        used += name.size() + 1;
    }
    return true;
}

// Members follow the directory in the order of their offsets; each runs to the next one.
bool compute_sizes(dlb_library &lib, int64_t directory_end, int32_t total_size)
{
    // With the directory ending at 100, offsets 100 and 250 and a total of 400, both members get
    // 150 bytes. Equal offsets are allowed and give an empty member.
    int64_t previous = directory_end;
    for (size_t i = 0; i < lib.dir.size(); i++) {
        dlb_directory &entry = lib.dir[i];
        if (entry.foffset < previous || entry.foffset > total_size)
            return false;
        previous = entry.foffset;
        int32_t end = i + 1 < lib.dir.size() ? lib.dir[i + 1].foffset : total_size;
        entry.fsize = end - entry.foffset;  // a negative size is refused by the next round
    }
    return true;
}

int64_t size_of(FILE *fp)
{
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

bool parse_library(FILE *fp, dlb_library &lib)
{
    // The size must fit int32_t, since offsets, sizes and marks are kept in that type. Anything
    // but a regular file yields -1 and is refused.
    int64_t file_size = size_of(fp);
    archive_header h{};
    if (file_size < 0 || file_size > INT32_MAX || !read_header(fp, file_size, h))
        return false;
    lib.dir.assign(static_cast<size_t>(h.nentries), dlb_directory{});
    lib.sspace.assign(static_cast<size_t>(h.strsize), '\0');
    if (!read_directory(fp, lib))
        return false;
    // The stream now stands just behind the last directory line, the lowest offset a member may
    // have.
    long directory_end = std::ftell(fp);
    if (directory_end < 0 || !compute_sizes(lib, directory_end, h.total_size))
        return false;
    lib.nentries = h.nentries;
    lib.rev = h.rev;
    lib.strsize = h.strsize;
    // Back to the start, to agree with the fmark of 0 that open_library records.
    return std::fseek(fp, 0, SEEK_SET) == 0;
}

bool lib_dlb_init()
{
    FILE *fp = fopen_datafile(archive_name, "rb", DATAPREFIX);
    return fp && open_library(fp, &dlb_libs[0]);
}

void lib_dlb_cleanup()
{
    for (dlb_library &lib : dlb_libs)
        if (lib.fdata)
            close_library(&lib);
}

// Takes the first matching entry in directory order and ignores the mode. The stream is not moved
// here; the first read seeks to the member.
bool lib_dlb_fopen(dlb *dp, const char *name, const char *)
{
    for (dlb_library &lib : dlb_libs) {
        if (!lib.fdata)
            continue;
        for (const dlb_directory &entry : lib.dir) {
            if (fuzzymatch(name, entry.fname, "", true)) {
                dp->lib = &lib;
                dp->start = entry.foffset;
                dp->size = entry.fsize;
                dp->mark = 0;
                return true;
            }
        }
    }
    return false;
}

// There is nothing to release: the stream belongs to the library and may be serving other handles.
int lib_dlb_fclose(dlb *) { return 0; }

int lib_dlb_fread(char *buf, int size, int quan, dlb *dp)
{
    dlb_library &lib = *dp->lib;
    if (!lib.fdata)
        return 0;
    // Only whole items that fit in the rest of the member are read: with 10 bytes left, a request
    // for 10 items of 4 becomes 2 items, and the last 2 bytes stay unread. The division needs a
    // size above zero, which dlb_fread ensures.
    int64_t left = dp->size - dp->mark;
    if (static_cast<int64_t>(size) * quan > left)
        quan = static_cast<int>(left / size);
    if (quan <= 0)
        return 0;
    int32_t wanted = dp->start + dp->mark;
    // Another handle may have moved the shared stream since this one's last read. An fmark of -1
    // matches no wanted offset and so forces a seek.
    if (lib.fmark != wanted) {
        if (std::fseek(lib.fdata, wanted, SEEK_SET) != 0) {
            lib.fmark = -1;
            return 0;
        }
        lib.fmark = wanted;
    }
    size_t got = std::fread(buf, static_cast<size_t>(size), static_cast<size_t>(quan), lib.fdata);
    int32_t advanced = static_cast<int32_t>(got) * size;
    dp->mark += advanced;
    // A short read leaves the stream between items: its position is no longer known.
    lib.fmark = got == static_cast<size_t>(quan) ? lib.fmark + advanced : -1;
    return static_cast<int>(got);
}

int lib_dlb_fseek(dlb *dp, int32_t pos, int whence)
{
    int64_t target;
    switch (whence) {
    case SEEK_SET:
        target = pos;
        break;
    case SEEK_CUR:
        target = static_cast<int64_t>(dp->mark) + pos;
        break;
    case SEEK_END:
        target = static_cast<int64_t>(dp->size) + pos;
        break;
    default:
        return -1;
    }
    // A target outside the member is clamped, not refused: seeking to -5 gives 0, and past the end
    // gives size.
    dp->mark = static_cast<int32_t>(target < 0 ? 0 : target > dp->size ? dp->size : target);
    return 0;
}

int lib_dlb_fgetc(dlb *dp)
{
    // Unsigned, so that a byte of 255 is returned as 255 and not taken for the -1 that means the
    // end.
    unsigned char byte;
    return lib_dlb_fread(reinterpret_cast<char *>(&byte), 1, 1, dp) == 1 ? byte : -1;
}

char *lib_dlb_fgets(char *buf, int len, dlb *dp)
{
    if (len <= 0)
        return buf;
    // Only a read that starts at the end gives null; a last line without a line feed is still
    // returned.
    if (dp->mark >= dp->size)
        return nullptr;
    int stored = 0;
    while (stored < len - 1) {
        int c = lib_dlb_fgetc(dp);
        if (c < 0)
            break;
        buf[stored++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buf[stored] = '\0';
    fold_line_end(buf);
    return buf;
}

int32_t lib_dlb_ftell(dlb *dp) { return dp->mark; }

}  // namespace

const dlb_procs lib_dlb_procs = {
    .dlb_init_proc = lib_dlb_init,
    .dlb_cleanup_proc = lib_dlb_cleanup,
    .dlb_fopen_proc = lib_dlb_fopen,
    .dlb_fclose_proc = lib_dlb_fclose,
    .dlb_fread_proc = lib_dlb_fread,
    .dlb_fseek_proc = lib_dlb_fseek,
    .dlb_fgets_proc = lib_dlb_fgets,
    .dlb_fgetc_proc = lib_dlb_fgetc,
    .dlb_ftell_proc = lib_dlb_ftell,
};

bool open_library(FILE *fp, dlb_library *lp)
{
    // Parsed apart from lp, so that a refused archive leaves it untouched. Moving the vectors
    // hands over their buffers, which keeps the fname pointers into sspace valid.
    dlb_library parsed;
    if (!parse_library(fp, parsed)) {
        std::fclose(fp);
        return false;
    }
    parsed.fdata = fp;
    parsed.fmark = 0;
    *lp = std::move(parsed);
    return true;
}

void close_library(dlb_library *lp)
{
    // The record must be open, as fclose needs a stream; lib_dlb_cleanup tests fdata for this. The
    // cleared record then reads as unused.
    std::fclose(lp->fdata);
    *lp = dlb_library{};
}

void fold_line_end(char *buf)
{
    // "abc\r\n" becomes "abc\n". Writing cr[1] stays within the string, as at worst it falls on
    // the terminating NUL.
    if (char *cr = std::strchr(buf, '\r')) {
        cr[0] = '\n';
        cr[1] = '\0';
    }
}

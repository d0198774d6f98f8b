// Finding, reading and describing tileset files: a tile table of its own or the zdTb chunk of
// a compiled tile sheet. The lookups through the loaded table are in tiles.cpp.
#include "tiles.h"

#include "ascii.h"
#include "clientstate.h"
#include "gamedirs.h"
#include "options.h"
#include "smallprocs.h"
#include "textcell.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dirent.h>

// Joined to file names as it stands, so a folder must end with its separator. While it is empty,
// load_tile_file loads and describes nothing.
std::string tileprefix;
// The references are cleared at the start of a load and is_cchar is set only by one that succeeds.
// After a failure is_cchar may therefore still describe the previous table, and readers have to
// check refs or the load's result as well.
loaded_tile_table tiletable;

namespace {

// Must stay in lower case: has_tileset_extension lowers only the file name's letters before
// comparing.
constexpr std::string_view tileset_extension = ".zd4ct";
constexpr std::string_view png_signature{"\x89PNG\r\n\x1a\n", 8};
// Larger files are no tilesets: the biggest sheet of every tile is a few megabytes.
constexpr long max_tileset_file = 256L << 20;

// unique_ptr calls its deleter only for a non-null pointer, so fclose never gets null here.
struct file_closer {
    void operator()(FILE *f) const { fclose(f); }
};
using unique_file = std::unique_ptr<FILE, file_closer>;

// The caller guarantees four bytes. PNG stores numbers with the high byte first: 00 00 01 02 gives
// 258. The casts come before the shifts because a plain byte would be promoted to a signed int,
// where a high byte of 0x80 or more reaches the sign bit.
uint32_t read_be32(std::span<const uint8_t> at)
{
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
           static_cast<uint32_t>(at[2]) << 8 | at[3];
}

// The candidate paths of a tileset, in the order they are tried: the per-user folder (not
// for connection-only play), then the data folder.
std::vector<std::string> tileset_paths(const std::string &file)
{
    std::vector<std::string> paths;
    std::string userdir;
    if (!ui_flags.connection_only && get_gamedir(TILESET_DIR, userdir))
        paths.push_back(userdir + file);
    // Added unconditionally and last, so the list is never empty and open_tileset can use front()
    // and back().
    paths.push_back(tileprefix + file);
    return paths;
}

// Opens the first candidate; reports the failure when none opens.
unique_file open_tileset(const std::string &file, std::string &opened)
{
    const std::vector<std::string> paths = tileset_paths(file);
    for (const std::string &path : paths) {
        if (FILE *f = fopen(path.c_str(), "rb")) {
            opened = path;
            return unique_file(f);
        }
    }
    // Saved before the string work below, which may change errno. It holds the reason of the last
    // candidate, the one in the data folder.
    const int error = errno;
    // With a single candidate the message names the bare file and then its full path, instead of
    // the same path twice.
    const std::string first = paths.size() > 1 ? paths.front() : file;
    char text[2048];
    snprintf(text, sizeof text, "Warning: could not open tileset file '%s' or '%s'\n%s",
             first.c_str(), paths.back().c_str(), strerror(error));
    curses_raw_print(text);
    return nullptr;
}

// The size is taken by seeking to the end, so the file must be seekable. An empty file counts as
// read and is left to read_tileset_file to judge.
bool read_whole_file(FILE *f, std::vector<uint8_t> &data)
{
    if (fseek(f, 0, SEEK_END) != 0)
        return false;
    const long size = ftell(f);
    if (size < 0 || size > max_tileset_file || fseek(f, 0, SEEK_SET) != 0)
        return false;
    data.resize(static_cast<size_t>(size));
    return fread(data.data(), 1, data.size(), f) == data.size();
}

// The zdTb chunk's data within a PNG file, or the status that says why there is none.
tileset_file_status find_table_chunk(std::span<const uint8_t> file, std::span<const uint8_t> &table)
{
    // The caller has matched the signature, so at starts within the file. It never passes the end
    // afterwards, which keeps the unsigned subtraction file.size() - at from wrapping.
    size_t at = png_signature.size();
    while (file.size() - at >= 8) {
        // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum. The length
        // is held in 64 bits so that adding 4 to the largest 32-bit value cannot wrap to a small
        // number.
        const uint64_t length = read_be32(file.subspan(at));
        const std::string_view type(reinterpret_cast<const char *>(file.data() + at + 4), 4);
        at += 8;
        if (type == "zdTb") {
            // A chunk that claims more than the file holds is damage, not a short table.
            if (length > file.size() - at)
                return tileset_file_status::corrupted;
            // A view into file, not a copy: it is valid only as long as the file's bytes are.
            table = file.subspan(at, static_cast<size_t>(length));
            return tileset_file_status::ok;
        }
        if (length + 4 > file.size() - at)
            break;
        // Steps over the data and the checksum. A first chunk with 13 data bytes moves at from 8
        // to 16 past its head, then to 33, where the next chunk starts.
        at += static_cast<size_t>(length) + 4;
    }
    return tileset_file_status::just_an_image;
}

bool is_ascii_cell(uint32_t cell)
{
    // A cell without a character (0) counts as ASCII, since it needs no glyph beyond that range.
    const uint32_t ch = cell_char(cell);
    return ch == 0 || (ch >= 0x20 && ch <= 0x7E);
}

bool has_tileset_extension(const std::string &name)
{
    // A name that is nothing but the extension is refused too, so the base name left after cutting
    // is never empty.
    if (name.size() <= tileset_extension.size())
        return false;
    const size_t start = name.size() - tileset_extension.size();
    for (size_t i = 0; i < tileset_extension.size(); i++)
        if (ascii_tolower(name[start + i]) != tileset_extension[i])
            return false;
    return true;
}

// The tilesets in one folder, appended with their descriptions.
void list_tilesets(const std::string &folder, std::vector<tileset_description> &found)
{
    // A folder that cannot be opened adds no entries and is not reported.
    std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        // Linux names are case-sensitive: the name keeps its case so that it opens again.
        if (!has_tileset_extension(name))
            continue;
        // load_tile_file appends the extension itself, so it must be cut off here.
        name.resize(std::min(name.size() - tileset_extension.size(), size_t{255}));
        tileset_description d{.basename = name, .desc = {}};
        // Passing a description leaves the loaded table alone. The name is looked up again through
        // tileset_paths, so a name present in both folders is described from the per-user file
        // even while the data folder is listed. Files that fail are reported and left out.
        if (load_tile_file(name.c_str(), &d.desc))
            found.push_back(std::move(d));
    }
}

} // namespace

const char *tileset_file_warning(tileset_file_status status)
{
    switch (status) {
    case tileset_file_status::just_an_image:
        return "Warning: 'tileset file' is just an image, not a tileset.\n";
    case tileset_file_status::corrupted:
        return "Warning: tileset file is corrupted.\n";
    case tileset_file_status::wrong_format:
        return "Warning: tileset file is in the wrong format.\n";
    case tileset_file_status::too_short:
        return "Warning: tileset file is too short.\n";
    case tileset_file_status::ok:
        break;
    }
    return "";
}

// A file without the PNG signature is taken as a plain table from its first byte. Sizes are
// checked before each memcmp, so short files are never read past their end.
tileset_file_status read_tileset_file(std::span<const uint8_t> file, tile_table_header &header,
                                      std::vector<tile> &refs)
{
    std::span<const uint8_t> table = file;
    if (file.size() >= png_signature.size() &&
        memcmp(file.data(), png_signature.data(), png_signature.size()) == 0) {
        const tileset_file_status chunk = find_table_chunk(file, table);
        if (chunk != tileset_file_status::ok)
            return chunk;
    }
    if (table.size() < tile_table_magic.size())
        return tileset_file_status::corrupted;
    if (memcmp(table.data(), tile_table_magic.data(), tile_table_magic.size()) != 0)
        return tileset_file_status::wrong_format;
    switch (read_tile_table(table, header, refs)) {
    case tile_table_status::ok:
        return tileset_file_status::ok;
    case tile_table_status::too_short:
        return tileset_file_status::too_short;
    case tile_table_status::bad_header:
        return tileset_file_status::wrong_format;
    case tile_table_status::partial_reference:
        // A partial reference at the end would be read past the table.
        return tileset_file_status::corrupted;
    }
    // Reached only for a status outside the listed ones; the switch has no default, which lets the
    // compiler warn about a new enumerator.
    return tileset_file_status::corrupted;
}

std::string describe_tileset(const tile_table_header &header)
{
    std::string desc = header.name.substr(0, tile_table_name_size);
    // The name field may be padded with zero bytes; the string ends at the first of them, so the
    // kind follows the visible name directly.
    desc.resize(strnlen(desc.c_str(), desc.size()));
    char kind[48];
    if (header.width || header.height)
        snprintf(kind, sizeof kind, " (graphical, %d x %d)", header.width, header.height);
    else
        snprintf(kind, sizeof kind, " (text-based)");
    desc += kind;
    if (desc.size() > 127)
        desc.resize(127);
    return desc;
}

// The joined string is a temporary that lives until the call returns. The name must not be null.
void set_font_file(const char *name) { set_faketerm_font_file((tileprefix + name).c_str()); }

bool load_tile_file(const char *tilebase, std::string *description)
{
    // Cleared before the first check, so every failing return below leaves no table behind.
    if (!description)
        tiletable.refs.clear();
    else
        description->clear();
    // The base name comes from an option file: a folder in it would open files elsewhere.
    if (tileprefix.empty() || !tilebase || strchr(tilebase, '/'))
        return false;
    std::string path;
    const unique_file f = open_tileset(std::string(tilebase) + std::string(tileset_extension), path);
    if (!f)
        return false;
    std::vector<uint8_t> data;
    tile_table_header header;
    std::vector<tile> refs;
    // Stays in force when read_whole_file fails, so an unreadable or oversized file is reported as
    // corrupted.
    tileset_file_status status = tileset_file_status::corrupted;
    if (read_whole_file(f.get(), data))
        status = read_tileset_file(data, header, refs);
    if (status != tileset_file_status::ok) {
        curses_raw_print(tileset_file_warning(status));
        return false;
    }
    if (description) {
        *description = describe_tileset(header);
        return true;
    }
    tiletable.is_cchar = header.width == 0 || header.height == 0;
    // Before the interface is initialized only the table is kept and the window side is not told.
    // Note that the height is passed before the width.
    if (ui_flags.initialized) {
        if (tiletable.is_cchar)
            set_tiles_tile_file(nullptr, 0, 0);
        else
            set_tiles_tile_file(path.c_str(), header.height, header.width);
    }
    tiletable.refs = std::move(refs);
    return true;
}

void setup_tiles()
{
    const bool loaded = load_tile_file(settings.tileset.c_str(), nullptr);
    // Frames turn to ASCII only for a loaded text table whose cells are all ASCII; one cell
    // outside the range is enough to prevent it. Testing loaded first matters because is_cchar can
    // be left from an earlier table.
    ui_flags.asciiborders =
        loaded && tiletable.is_cchar &&
        std::all_of(tiletable.refs.begin(), tiletable.refs.end(),
                    [](const tile &t) { return is_ascii_cell(t.image_index); });
}

// Both tests are needed: after a failed load is_cchar may still say graphical, but the references
// are gone.
bool tileset_is_graphical() { return !tiletable.is_cchar && !tiletable.refs.empty(); }

std::vector<tileset_description> get_tileset_descriptions()
{
    std::vector<tileset_description> found;
    std::string userdir;
    // The per-user folder is listed first. The stable sort keeps that order among equal names, so
    // the per-user entry is the one that survives below.
    if (!ui_flags.connection_only && get_gamedir(TILESET_DIR, userdir))
        list_tilesets(userdir, found);
    if (!tileprefix.empty())
        list_tilesets(tileprefix, found);
    std::stable_sort(found.begin(), found.end(),
                     [](const tileset_description &a, const tileset_description &b) {
                         return a.basename < b.basename;
                     });
    // std::unique drops only neighbouring duplicates and keeps the first of each run, so it has to
    // follow the sort.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const tileset_description &a, const tileset_description &b) {
                                return a.basename == b.basename;
                            }),
                found.end());
    return found;
}

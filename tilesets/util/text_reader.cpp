// The text tileset reader: the byte check, the line kinds, palette and header lines, and the
// storing of each tile line's references.
#include "text_reader.h"

#include "ascii.h"
#include "diag.h"
#include "text_reader_parts.h"
#include "textcell.h"

#include <cmath>
#include <string>

namespace {

constexpr std::string_view palette_opener = " = (";
// Clamping in read_palette_values goes to one above this, so 256 stands for every value that is
// too large.
constexpr int max_channel_value = 255;

// Splits the text into lines; false after printing an error for a stray byte or a missing
// final line feed. Bytes above 0x7E are allowed only in the run right after a "'".
bool split_lines(const uint8_t *data, size_t size, std::vector<std::string_view> &lines,
                 std::string &text)
{
    // The lines are views into text, not copies, so text must outlive them and must not be resized
    // afterwards. Turning tabs into blanks in place leaves the views valid.
    text.assign(reinterpret_cast<const char *>(data), size);
    int line = 1;
    size_t start = 0;
    bool in_quoted_run = false;
    for (size_t i = 0; i < size; i++) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A quoted character can take several bytes. In 27 C3 A9 27 the C3 is allowed because it
        // follows the quote, the A9 because it continues the run, and the closing quote ends the
        // run. The same bytes elsewhere reach the error below.
        bool quoted = byte > 0x7E && (in_quoted_run || (i > 0 && text[i - 1] == '\''));
        in_quoted_run = quoted;
        if (byte == '\n') {
            lines.emplace_back(text.data() + start, i - start);
            start = i + 1;
            line++;
        } else if (byte == '\t') {
            text[i] = ' ';
        } else if (!quoted && !ascii_isprint(byte)) {
            diag_line_error(line, "Error: Invalid byte '\\x%02X' in text file\n", byte);
            return false;
        }
    }
    // A line is stored only when its line feed is met, so text after the last one would be lost
    // silently. Empty input is refused here as well.
    if (size == 0 || text[size - 1] != '\n') {
        diag_line_error(line, "Error: text file does not end with a newline\n");
        return false;
    }
    return true;
}

// Reads the key as a base-64 number, most significant character first: "B" is 2 and "AC" is 1 * 64
// + 3 = 67. The characters must have passed palette_key_width, because a -1 digit would spoil the
// index made from the result.
int key_value(std::string_view key)
{
    int value = 0;
    for (char c : key)
        value = value * 64 + palette_key_to_int(c);
    return value;
}

// The key width of a palette line, 0 when the line is not one.
int palette_key_width(std::string_view text)
{
    // Width 1 is tried first. "AC = (" fails it, since "C = " follows the "A", and matches at
    // width 2. The size test has to come first to keep text[width - 1] and the start of the substr
    // inside the line.
    for (int width = 1; width <= 2; width++) {
        if (text.size() < static_cast<size_t>(width) + palette_opener.size())
            return 0;
        if (palette_key_to_int(text[width - 1]) < 0)
            return 0;
        if (text.substr(width, palette_opener.size()) == palette_opener)
            return width;
    }
    return 0;
}

// The decimal values between "(" and ")" of a palette line.
bool read_palette_values(int line, std::string_view text, std::vector<int> &values)
{
    int value = 0;
    bool digits = false;
    for (size_t i = 0;; i++) {
        if (i == text.size()) {
            diag_line_error(line, "Error: missing ')' in palette\n");
            return false;
        }
        char c = text[i];
        if (ascii_isdigit(static_cast<unsigned char>(c))) {
            // Saturates, so a long digit string is still "above 255" and never overflows.
            value = std::min(value * 10 + (c - '0'), max_channel_value + 1);
            digits = true;
            continue;
        }
        if (c == ' ')
            continue;
        if (c != ',' && c != ')') {
            diag_line_error(line, "Error: unexpected '%c' in palette\n", c);
            return false;
        }
        // A comma closes a value even without digits, which then counts as 0, while ")" adds a
        // value only after digits. So "(,5)" gives 0 and 5, "(5,)" gives 5 alone, and "()" gives
        // none, which read_palette_line refuses.
        if (digits || c == ',') {
            if (values.size() == 4) {
                diag_line_error(line, "Error: images are limited to 4 channels\n");
                return false;
            }
            if (value > max_channel_value) {
                diag_line_error(line, "Error: channel value above 255\n");
                return false;
            }
            values.push_back(value);
        }
        if (c == ')')
            return true;
        value = 0;
        digits = false;
    }
}

bool read_palette_line(text_reader &r, int line, std::string_view text, int width)
{
    // The first entry fixes the key width for the text: the keys of an image row are written with
    // nothing between them, so mixed widths could not be told apart.
    if (r.filekeywidth != 0 && r.filekeywidth != width) {
        diag_line_error(line, "Error: text file has inconsistent palette keys\n");
        return false;
    }
    r.filekeywidth = width;
    std::vector<int> values;
    if (!read_palette_values(line, text.substr(width + palette_opener.size()), values))
        return false;
    if (values.size() != 1 && values.size() != 3 && values.size() != 4) {
        diag_line_error(line, "Error: palette entries must be 1, 3, or 4 channels wide\n");
        return false;
    }
    // Three and four values both count as RGBA and may be mixed in one text. A single value makes
    // a one-channel entry, which may not stand beside them.
    int channels = values.size() == 1 ? 1 : 4;
    if (r.filepalettechannels != 0 && r.filepalettechannels != channels) {
        diag_line_error(line, "Error: image is both paletted and RGBA\n");
        return false;
    }
    r.filepalettechannels = channels;
    int key = key_value(text.substr(0, width));
    if (r.filepalettevalid[key]) {
        diag_line_error(line, "Error: duplicate palette key '%.*s'\n", width, text.data());
        return false;
    }
    auto channel = [&](size_t i) { return static_cast<uint8_t>(values[i]); };
    // A one-channel entry keeps its value in r, which is where the writer looks for it when
    // palettechannels is 1.
    pixel p{channel(0), 0, 0, 0};
    if (values.size() >= 3) {
        p = {channel(0), channel(1), channel(2), 255};
        // An explicit alpha is kept as given, so "(71, 108, 108, 255)" stays opaque. The writer
        // relies on this to tell that colour from the transparent one.
        if (values.size() == 4)
            p.a = channel(3);
        else if (p == pixel{71, 108, 108, 255})
            p = transparent_pixel; // three values (71, 108, 108) are the transparent colour
    }
    r.filepalette[key] = p;
    r.filepalettevalid[key] = true;
    return true;
}

bool read_name_line(text_reader &r, int line, std::string_view name)
{
    if (name.size() > tile_table_name_size) {
        diag_line_error(line, "Error: tileset specifies overlong name\n");
        return false;
    }
    r.st.tileset_name = std::string(name);
    return true;
}

// known is the width or height in the compiler state, with -1 for not known yet. The first line
// sets it, and later ones, also from other texts read into the same state, must agree. Blanks are
// skipped and 0 is accepted.
bool read_size_line(int line, std::string_view digits, int32_t &known)
{
    int32_t value = 0;
    bool any = false;
    for (char c : digits) {
        if (c == ' ')
            continue;
        if (!ascii_isdigit(static_cast<unsigned char>(c))) {
            diag_line_error(line, "Error: unexpected '%c' in width/height\n", c);
            return false;
        }
        // Clamped to one above the limit, so a long digit string cannot overflow and still fails
        // the range test below.
        value = std::min(value * 10 + (c - '0'), tile_table_max_dimension + 1);
        any = true;
    }
    // The binary table keeps sizes in 16 bits: refuse what it could not hold.
    if (!any || value > tile_table_max_dimension) {
        diag_line_error(line, "Error: Invalid tileset size\n");
        return false;
    }
    if (known != -1 && known != value) {
        diag_line_error(line, "Error: inconsistent width/height (%ld, %ld)\n",
                        static_cast<long>(known), static_cast<long>(value));
        return false;
    }
    known = value;
    return true;
}

// The value a tile line gives its tiles, and how.
struct line_value {
    // Tells store_line which member counts: plain takes value as it is, cell may still have base
    // markers in value, and image_transformation uses matrix and ignores value.
    enum kind { plain, cell, image_transformation } kind = plain;
    uint32_t value = 0;
    transformation matrix{};
};

// A text gives its tiles values either by position, with bare names, or by explicit values and
// blocks. The first tile line sets one of the two flags, and a later line of the other sort is
// refused.
bool mark_value_syntax(text_reader &r, int line, bool filepos)
{
    bool &mine = filepos ? r.using_filepos : r.avoiding_filepos;
    bool other = filepos ? r.avoiding_filepos : r.using_filepos;
    if (other) {
        diag_line_error(line, "Error: cannot mix map and tileset syntax\n");
        return false;
    }
    mine = true;
    return true;
}

bool read_hex_value(int line, std::string_view hex, uint32_t &value)
{
    uint64_t v = 0;
    for (char c : hex) {
        int digit = ascii_isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : ascii_isxdigit(static_cast<unsigned char>(c))
                        ? ascii_tolower(static_cast<unsigned char>(c)) - 'a' + 10
                        : -1;
        // For a bad character the digit is -1 and the sum wraps, but the next test rejects it. v
        // is at most 0xFFFFFFFF before each step, so the product fits in 64 bits; "1FFFFFFFF"
        // fails at its ninth digit.
        v = v * 16 + static_cast<uint64_t>(digit);
        if (digit < 0 || v > 0xFFFFFFFFu) {
            diag_line_error(line, "Error: bad hex number\n");
            return false;
        }
    }
    if (hex.empty()) {
        diag_line_error(line, "Error: bad hex number\n");
        return false;
    }
    value = static_cast<uint32_t>(v);
    return true;
}

// Text cells need a tileset of size 0 by 0. An unknown size becomes 0 here, so a later "# width
// 16" fails as inconsistent, and any other size already set means that the tiles are images.
bool become_text_tileset(compiler_state &st, int line)
{
    if (st.tileset_width == -1)
        st.tileset_width = 0;
    if (st.tileset_height == -1)
        st.tileset_height = 0;
    if (st.tileset_width != 0 || st.tileset_height != 0) {
        diag_line_error(line, "Error: Image-based tilesets cannot have text data\n");
        return false;
    }
    return true;
}

// Reads the continuation of a tile line (the text after its name part, and any block on the
// following lines); leaves *at on the last line used.
bool read_continuation(text_reader &r, size_t *at, std::string_view rest, line_value &out)
{
    int line = static_cast<int>(*at) + 1;
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    // With nothing after the names the next line decides. "{" or "(" opens a block; anything else,
    // including an empty line or the end of the text, makes this a file-position line.
    if (rest.empty()) {
        std::string_view next = *at + 1 < r.lines.size() ? r.lines[*at + 1] : std::string_view{};
        bool block = next.starts_with("{") || next.starts_with("(");
        if (!mark_value_syntax(r, line, !block))
            return false;
        if (!block) {
            // Positions count lines, not tiles: the first bare-name line of a text gets
            // start_of_reference_image, the next one more, and the names on one line share the
            // number.
            out.value = r.st.start_of_reference_image + r.filepos_count++;
            return true;
        }
        ++*at;
        if (next.starts_with("{"))
            return read_image_block(r, at, out.value);
        out.kind = line_value::image_transformation;
        return read_transformation_block(r, at, out.matrix);
    }
    if (!rest.starts_with(": ")) {
        diag_line_error(line, "Error: junk after tile name\n");
        return false;
    }
    if (!mark_value_syntax(r, line, false))
        return false;
    // Tested before the cell form, so a description that begins with "0x" is taken as a number.
    if (rest.starts_with(": 0x")) {
        if (!read_hex_value(line, rest.substr(4), out.value))
            return false;
        // Hex values are relative to the start of the reference image: with a start of 100, 0x3
        // becomes 103.
        out.value += r.st.start_of_reference_image;
        return true;
    }
    out.kind = line_value::cell;
    return become_text_tileset(r.st, line) && parse_cell_description(line, rest.substr(2), out.value);
}

// The newest reference of tileno with exactly the given mask, or null.
const tile *find_based_on(const compiler_state &st, int32_t tileno, uint64_t mask)
{
    // Searching backwards lets a later reference override an earlier one for the same tile and
    // mask.
    for (auto it = st.tiles_seen.rbegin(); it != st.tiles_seen.rend(); ++it)
        if (it->tilenumber == tileno && it->substitution == mask)
            return &*it;
    return nullptr;
}

bool has_base_markers(uint32_t cell)
{
    return cell_char(cell) == cell_char_basechar || cell_fg(cell) == cell_fg_basefg ||
           cell_bg(cell) == cell_bg_basebg || cell_underline(cell) == cell_ul_base;
}

// The four parts are replaced independently: a cell with its own character and a base foreground
// keeps the character and takes just the foreground from base.
uint32_t resolve_base_markers(uint32_t cell, uint32_t base)
{
    if (cell_char(cell) == cell_char_basechar)
        cell = cell_with_char(cell, cell_char(base));
    if (cell_fg(cell) == cell_fg_basefg)
        cell = cell_with_fg(cell, cell_fg(base));
    if (cell_bg(cell) == cell_bg_basebg)
        cell = cell_with_bg(cell, cell_bg(base));
    if (cell_underline(cell) == cell_ul_base)
        cell = cell_with_underline(cell, cell_underline(base));
    return cell;
}

// Row c of the matrix computes channel c from the whole source pixel, so the result goes into a
// new image and the base image stays as it was for its other references.
tile_image transform_image(const tile_image &source, const transformation &m)
{
    tile_image out(source.size());
    for (size_t i = 0; i < source.size(); i++) {
        auto channel = [&](int c) { return static_cast<uint8_t>(image_transformation(m.rows[c], source[i])); };
        out[i] = {channel(0), channel(1), channel(2), channel(3)};
        // Fully transparent pixels are made identical, whatever colour the matrix gave them,
        // because the writer finds palette entries by comparing whole pixels.
        if (out[i].a == 0)
            out[i] = transparent_pixel;
    }
    return out;
}

// Adds one reference per named tile, in order. Each tile is resolved against its own base, so one
// line can store different cells or images, while plain values need no base. A reference added for
// one name can be the base of a later name on the same line.
bool store_line(text_reader &r, int line, const name_list &names, const line_value &value)
{
    compiler_state &st = r.st;
    long shared_source = -1; // consecutive tiles with one based-on image share the new image
    uint32_t shared_image = 0;
    for (const named_tile &t : names.tiles) {
        // On a "sub *" line the base lacks just the starred substitutions; otherwise it is the
        // tile without any. With substitution 0b1100 and starred bits 0b0100 the base mask is
        // 0b1000.
        uint64_t base_mask = names.substar ? t.substitution & ~names.substar_substitution : 0;
        const tile *base = find_based_on(st, t.tilenumber, base_mask);
        uint32_t stored = value.value;
        if (value.kind == line_value::cell && has_base_markers(stored)) {
            if (!base) {
                diag_line_error(line, "Error: 'base...' with no based-on tile\n");
                return false;
            }
            stored = resolve_base_markers(stored, base->image_index);
        } else if (value.kind == line_value::image_transformation) {
            if (!base) {
                diag_line_error(line, "Error: image transformation with no based-on tile\n");
                return false;
            }
            uint32_t source = base->image_index;
            // The base may hold a cell instead of an image slot, or a slot without an image, so
            // its value is checked before it is used as an index.
            if (source >= st.images_seen.size() || !st.images_seen[source]) {
                diag_line_error(line, "Error: image index out of range\n");
                return false;
            }
            // Just the last source is remembered: bases with images 5, 5, 7, 5 append three new
            // images, not two.
            if (shared_source != static_cast<long>(source)) {
                st.images_seen.emplace_back(transform_image(*st.images_seen[source], value.matrix));
                shared_source = source;
                shared_image = static_cast<uint32_t>(st.images_seen.size() - 1);
            }
            stored = shared_image;
        }
        // Adding a reference can move the storage base points into, so base is looked up afresh
        // for each tile.
        st.tiles_seen.push_back({t.tilenumber, t.substitution, stored});
    }
    return true;
}

// The name part of a tile line and the rest of the line after it.
bool split_tile_line(int line, std::string_view text, std::string_view &names,
                     std::string_view &rest)
{
    // The number before "(" is skipped unread: "# tile 5 (wall)" and "# tile 9 (wall)" mean the
    // same.
    if (text.starts_with("# tile")) {
        size_t open = text.find('(');
        if (open == std::string_view::npos) {
            diag_line_error(line, "Error: junk after tile name\n");
            return false;
        }
        text.remove_prefix(open + 1);
    }
    // "wall: 0x3" leaves ": 0x3" as the rest, since read_continuation expects the colon. "wall)"
    // leaves nothing once the bracket is removed, so the value comes from the following lines or
    // the position.
    size_t end = text.find_first_of(":)");
    names = text.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    if (rest.starts_with(")"))
        rest.remove_prefix(1);
    return true;
}

bool read_tile_line(text_reader &r, size_t *at)
{
    // Taken before read_continuation moves *at, so errors from store_line name the line with the
    // tile names and not the end of its block.
    int line = static_cast<int>(*at) + 1;
    std::string_view names_text, rest;
    name_list names;
    line_value value;
    return split_tile_line(line, r.lines[*at], names_text, rest) &&
           resolve_tile_names(r, line, names_text, names) && read_continuation(r, at, rest, value) &&
           store_line(r, line, names, value);
}

bool read_line(text_reader &r, size_t *at)
{
    std::string_view text = r.lines[*at];
    int line = static_cast<int>(*at) + 1;
    if (text.empty() || text.starts_with("!"))
        return true;
    // Palette and header lines must be recognised first, because read_tile_line takes whatever is
    // left. "#" is not a key character, so a header is never mistaken for a palette line.
    if (int width = palette_key_width(text))
        return read_palette_line(r, line, text, width);
    if (text.starts_with("# name "))
        return read_name_line(r, line, text.substr(7));
    if (text.starts_with("# width "))
        return read_size_line(line, text.substr(8), r.st.tileset_width);
    if (text.starts_with("# height "))
        return read_size_line(line, text.substr(9), r.st.tileset_height);
    return read_tile_line(r, at);
}

// Replaces the state's palette with this text's entries, packed in key order without gaps: keys
// "A" and "C" become entries 0 and 1. A second call for the same state fails while palette_locked
// is set.
bool lock_palette(text_reader &r)
{
    compiler_state &st = r.st;
    if (st.palette_locked) {
        diag_error("Error: attempt to lock the palette twice\n");
        return false;
    }
    st.palette.clear();
    for (size_t key = 0; key < max_palette_size; key++)
        if (r.filepalettevalid[key])
            st.palette.push_back(r.filepalette[key]);
    // A text without palette lines still has 0 here and counts as four channels.
    st.palettechannels = r.filepalettechannels == 1 ? 1 : 4;
    st.palette_locked = true;
    return true;
}

} // namespace

// The ranges join without gaps (A-Z 1-26, a-z 27-52, 0-9 53-62) and match the positions in
// key_alphabet of text_writer.cpp, so the two must change together.
int palette_key_to_int(char key)
{
    if (key == '_')
        return 0;
    if (ascii_isupper(static_cast<unsigned char>(key)))
        return key - 'A' + 1;
    if (ascii_islower(static_cast<unsigned char>(key)))
        return key - 'a' + 27;
    if (ascii_isdigit(static_cast<unsigned char>(key)))
        return key - '0' + 53;
    return key == '$' ? 63 : -1;
}

int image_transformation(const double row[5], pixel p)
{
    double v = row[0] * p.r + row[1] * p.g + row[2] * p.b + row[3] * p.a + row[4];
    // NaN makes both comparisons false and would reach the cast, which is undefined for it, hence
    // the explicit test. In range, 0.5 gives 1 and 254.5 gives 255.
    if (std::isnan(v) || v < 0)
        return 0;
    if (v > 255)
        return 255;
    return static_cast<int>(std::floor(v + 0.5));
}

// Splits the whole input first, so a stray byte anywhere fails before anything is merged. The
// lines then go to read_line, which may advance at over a block, and the palette is locked last,
// when its entries are complete. Key width, palette and syntax flags start afresh for each text,
// while sizes, images and references build up in st.
bool load_text_tileset(compiler_state &st, const uint8_t *data, size_t size)
{
    text_reader r{st};
    std::string text;
    if (!split_lines(data, size, r.lines, text))
        return false;
    for (size_t at = 0; at < r.lines.size(); at++)
        if (!read_line(r, &at))
            return false;
    return !st.palette_locking || lock_palette(r);
}

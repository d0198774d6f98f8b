// The value parts of tile lines: cell descriptions, image blocks drawn with palette keys and
// image transformation blocks.
#include "ascii.h"
#include "diag.h"
#include "text_reader.h"
#include "text_reader_parts.h"
#include "textcell.h"
#include "utf8.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

// Index of the word among the first count entries of cchar_color_names, or -1. The count lets the
// background and foreground lookups in apply_cell_token share one table with different limits.
int color_index(std::string_view word, int count)
{
    for (int i = 0; i < count; i++)
        if (word == cchar_color_names[i])
            return i;
    return -1;
}

// The character of a quoted token "'c'"; false after printing an error.
bool quoted_character(int line, std::string_view token, uint32_t &ch)
{
    // The caller passes tokens of at least three bytes with a quote at each end, so inner is never
    // empty. The copy gives the decoder a terminated string.
    std::string inner(token.substr(1, token.size() - 2));
    const char *p = inner.c_str();
    uint32_t cp = decode_one_utf8_character(&p);
    char encoded[7];
    if (cp != utf8_invalid)
        wctoutf8(cp, encoded);
    size_t used = static_cast<size_t>(p - inner.c_str());
    // The character is encoded again and compared with the bytes read, so only its canonical
    // spelling passes: a two-byte form of 'A' would come back as one byte and be refused. The test
    // for utf8_invalid must stay first, because encoded is not filled in that case.
    if (cp == utf8_invalid || cp > cell_max_char || std::strlen(encoded) != used ||
        inner.compare(0, used, encoded) != 0) {
        diag_line_error(line, "Error: bad Unicode character\n");
        return false;
    }
    if (used != inner.size()) {
        diag_line_error(line, "Error: multiple characters given for one text cell\n");
        return false;
    }
    ch = cp;
    return true;
}

// Applies one blank-free word to the cell, replacing the character, underline, background or
// foreground. Words are applied in turn, so the last of two words of the same kind wins. False
// after printing an error.
bool apply_cell_token(int line, std::string_view token, uint32_t &cell)
{
    struct word_effect {
        std::string_view word;
        int underline;
    };
    static constexpr word_effect underline_words[] = {
        {"regular", cell_ul_regular}, {"underlined", cell_ul_underlined},
        {"same_underline", cell_ul_same}, {"base_underline", cell_ul_base}};

    // parse_cell_description splits at every blank, so ' ' in quotes arrives as two lone quote
    // tokens. Each sets the same blank, which makes the second one harmless.
    if (token == "'") {
        cell = cell_with_char(cell, ' '); // the two halves of a quoted blank
        return true;
    }
    if (token.size() >= 3 && token.front() == '\'' && token.back() == '\'') {
        uint32_t ch = 0;
        if (!quoted_character(line, token, ch))
            return false;
        cell = cell_with_char(cell, ch);
        return true;
    }
    if (token == "invisible" || token == "basechar") {
        cell = cell_with_char(cell, token == "invisible" ? 0 : cell_char_basechar);
        return true;
    }
    for (const word_effect &w : underline_words)
        if (token == w.word) {
            cell = cell_with_underline(cell, w.underline);
            return true;
        }
    if (token == "samebg" || token == "basebg") {
        cell = cell_with_bg(cell, token == "samebg" ? cell_bg_samebg : cell_bg_basebg);
        return true;
    }
    // A word that starts with "bg" but has no background colour after it gives -1 here and goes on
    // to the foreground names before it is refused.
    if (int bg = token.starts_with("bg") ? color_index(token.substr(2), cell_num_bg_colors) : -1;
        bg >= 0) {
        cell = cell_with_bg(cell, bg);
        return true;
    }
    if (int fg = color_index(token, num_cchar_color_names); fg >= 0) {
        cell = cell_with_fg(cell, fg);
        return true;
    }
    // A string_view need not end in a zero byte, which %s requires.
    std::string text(token);
    diag_line_error(line, "Error: Unknown text description '%s'\n", text.c_str());
    return false;
}

// Appends the pixels of one row of keys; false when the keys do not make whole pixels.
bool read_image_row(text_reader &r, int line, std::string_view row, tile_image &pixels,
                    size_t &count)
{
    std::vector<int> keys;
    for (char c : row) {
        if (c == ' ')
            continue;
        if (palette_key_to_int(c) < 0) {
            diag_line_error(line, "Error: Invalid '%c' in image\n", c);
            return false;
        }
        keys.push_back(palette_key_to_int(c));
    }
    // Keys that make up one pixel: a one-channel palette spends four entries on a pixel, one each
    // for red, green, blue and alpha. With two-character keys that is 2 * 4 = 8 keys; with four
    // channels it is 2.
    size_t per_pixel = static_cast<size_t>(r.filekeywidth) * (r.filepalettechannels == 1 ? 4 : 1);
    if (keys.size() % per_pixel != 0) {
        diag_line_error(line, "Error: Image width is not consistent\n");
        return false;
    }
    std::vector<int> values; // palette entries, one per key group
    for (size_t i = 0; i < keys.size(); i += static_cast<size_t>(r.filekeywidth)) {
        // Two-character keys are base 64 with the high digit first: digits 1 and 2 give 1 * 64 + 2
        // = 66. Reading keys[i + 1] stays in range because the length was checked to be a multiple
        // of per_pixel, itself a multiple of the key width.
        int key = r.filekeywidth == 1 ? keys[i] : keys[i] * 64 + keys[i + 1];
        if (!r.filepalettevalid[key]) {
            diag_line_error(line, "Error: Undefined palette key\n");
            return false;
        }
        values.push_back(key);
    }
    // The step is entries per pixel, 4 or 1. Eight entries of a one-channel palette thus give two
    // pixels, starting at 0 and 4.
    for (size_t i = 0; i < values.size(); i += per_pixel / static_cast<size_t>(r.filekeywidth)) {
        pixel p = r.filepalette[values[i]];
        if (r.filepalettechannels == 1)
            p = {r.filepalette[values[i]].r, r.filepalette[values[i + 1]].r,
                 r.filepalette[values[i + 2]].r, r.filepalette[values[i + 3]].r};
        // Every fully transparent pixel gets the same value whatever its colour, as cut_sheet does
        // for PNG sheets.
        pixels.push_back(p.a == 0 ? transparent_pixel : p);
    }
    count = values.size() * static_cast<size_t>(r.filekeywidth) / per_pixel;
    return true;
}

// Checks one row's width against the tile width, setting it from the first row when unknown.
bool check_row_width(compiler_state &st, int line, size_t count, bool first_row)
{
    // A width of -1 means not yet known. Once taken from a first row it stays in the state, so the
    // rows and image blocks that follow must match it.
    if (st.tileset_width == -1 && first_row) {
        if (count == 0) {
            diag_line_error(line, "Error: Image has zero width\n");
            return false;
        }
        // Checked before the narrowing to int32_t below.
        if (count > static_cast<size_t>(tile_table_max_dimension)) {
            diag_line_error(line, "Error: Invalid tileset size\n");
            return false;
        }
        st.tileset_width = static_cast<int32_t>(count);
    }
    if (count != static_cast<size_t>(st.tileset_width)) {
        diag_line_error(line, "Error: Image width is not consistent\n");
        return false;
    }
    return true;
}

// Called once the block is closed, since only then is the row count final. As with the width, the
// first image fixes an unknown height for the later ones.
bool check_image_height(compiler_state &st, int line, size_t rows)
{
    if (rows == 0) {
        diag_line_error(line, "Error: Image has zero width\n");
        return false;
    }
    if (st.tileset_height == -1)
        st.tileset_height = static_cast<int32_t>(rows);
    if (rows != static_cast<size_t>(st.tileset_height)) {
        diag_line_error(line, "Error: Image height is not consistent\n");
        return false;
    }
    return true;
}

bool image_block_allowed(text_reader &r, int line)
{
    if (r.st.tileset_width == 0 && r.st.tileset_height == 0) {
        diag_line_error(line, "Error: Text-based tilesets cannot have image data\n");
        return false;
    }
    // read_image_row divides by values derived from the key width, so a width of zero must be
    // stopped here.
    if (r.filekeywidth == 0) {
        diag_line_error(line, "Error: Textual images need a palette\n");
        return false;
    }
    return true;
}

// Five comma-separated decimal numbers.
bool parse_matrix_row(std::string_view text, double row[5])
{
    const char *p = text.data();
    const char *end = text.data() + text.size();
    for (int i = 0; i < 5; i++) {
        // from_chars does not skip leading blanks itself.
        while (p < end && *p == ' ')
            p++;
        auto [next, ec] = std::from_chars(p, end, row[i]);
        if (ec != std::errc())
            return false;
        p = next;
        while (p < end && *p == ' ')
            p++;
        // The comma is consumed inside the condition, after the first four numbers only. Text left
        // after the fifth makes the final comparison fail.
        if (i < 4 && (p == end || *p++ != ','))
            return false;
    }
    return p == end;
}

} // namespace

// Starts from cell_invisible, which is also the result of an empty description. Repeated blanks
// yield empty tokens, which are skipped. After a failure the cell may hold the words applied so
// far.
bool parse_cell_description(int line, std::string_view desc, uint32_t &cell)
{
    cell = cell_invisible;
    while (!desc.empty()) {
        size_t blank = desc.find(' ');
        std::string_view token = desc.substr(0, blank);
        desc = blank == std::string_view::npos ? std::string_view{} : desc.substr(blank + 1);
        if (!token.empty() && !apply_cell_token(line, token, cell))
            return false;
    }
    return true;
}

// On entry *at is the index of the line with the opening brace; on success it is the index of the
// closing line and image_index names the new slot in images_seen. On failure *at is unchanged and
// no image is added.
bool read_image_block(text_reader &r, size_t *at, uint32_t &image_index)
{
    int open_line = static_cast<int>(*at) + 1;
    if (!image_block_allowed(r, open_line))
        return false;
    for (char c : r.lines[*at].substr(1))
        if (c != ' ') {
            diag_line_error(open_line, "Error: Junk after opening brace\n");
            return false;
        }
    tile_image pixels;
    size_t rows = 0;
    for (size_t i = *at + 1; i < r.lines.size(); i++) {
        int line = static_cast<int>(i) + 1;
        std::string_view text = r.lines[i];
        size_t brace = text.find('}');
        std::string_view row = text.substr(0, brace);
        bool closing = brace != std::string_view::npos;
        // Text before a closing brace counts as a last row unless it is blank. A blank line
        // without a brace is still read as a row, of zero pixels.
        if (!closing || row.find_first_not_of(' ') != std::string_view::npos) {
            size_t count = 0;
            if (!read_image_row(r, line, row, pixels, count) ||
                !check_row_width(r.st, line, count, rows == 0))
                return false;
            rows++;
        }
        if (closing) {
            if (!check_image_height(r.st, line, rows))
                return false;
            // The image always gets a slot of its own, even when an equal one is already held.
            r.st.images_seen.emplace_back(std::move(pixels));
            image_index = static_cast<uint32_t>(r.st.images_seen.size() - 1);
            *at = i;
            return true;
        }
    }
    diag_line_error(open_line, "Error: unmatched '{'\n");
    return false;
}

// Moves *at from the opening line to the closing one on success, like read_image_block. Rows are
// written straight into out, so it may be partly filled after a failure.
bool read_transformation_block(text_reader &r, size_t *at, transformation &out)
{
    int open_line = static_cast<int>(*at) + 1;
    if (r.st.tileset_width == 0 && r.st.tileset_height == 0) {
        diag_line_error(open_line, "Error: Text-based tilesets cannot use image transformations\n");
        return false;
    }
    // Unlike an image block, a transformation has no pixels from which the tile size could be
    // learned.
    if (r.st.tileset_width < 0 || r.st.tileset_height < 0) {
        diag_line_error(open_line, "Error: Image transformation seen without known tile dimensions");
        return false;
    }
    // Set before the rows are read, so that a fourth row in the block overwrites this default.
    out.rows[3][0] = out.rows[3][1] = out.rows[3][2] = out.rows[3][4] = 0;
    out.rows[3][3] = 1; // three rows keep alpha
    int count = 0;
    for (size_t i = *at + 1; i < r.lines.size(); i++) {
        int line = static_cast<int>(i) + 1;
        // Tested before the limit of four rows, so that a full block can still be closed.
        if (r.lines[i].starts_with(")")) {
            if (count < 3) {
                diag_line_error(line, "Error: image transformation has fewer than 3 channels\n");
                return false;
            }
            *at = i;
            return true;
        }
        // Keeps count within 0 to 3 where it indexes out.rows.
        if (count == 4) {
            diag_line_error(line, "Error: image transformation has more than 4 channels\n");
            return false;
        }
        if (!parse_matrix_row(r.lines[i], out.rows[count])) {
            diag_line_error(line, "Error: could not parse image transformation\n");
            return false;
        }
        count++;
    }
    diag_line_error(open_line, "Error: unmatched '('\n");
    return false;
}

// Writing the compiler state in the text forms that the text tileset reader reads back.
#include "text_writer.h"

#include "diag.h"
#include "output_file.h"
#include "textcell.h"
#include "tilesequence.h"
#include "utf8.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char key_alphabet[] = "_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$";
// One-character keys start at value 1, so "A" to "9" serve 62 entries and "_" and "$" stay unused.
// A 63rd entry switches the whole palette to two characters, since the reader refuses mixed
// widths.
constexpr size_t max_one_char_keys = 62;

// Meant for short pieces: snprintf returns the length the full text would have had, so the count
// is cut to the 127 characters that fit and the rest is dropped. Names are therefore mostly
// appended with += instead.
void appendf(std::string &out, const char *fmt, auto... args)
{
    char buf[128];
    int n = std::snprintf(buf, sizeof buf, fmt, args...);
    out.append(buf, static_cast<size_t>(std::min<int>(n, sizeof buf - 1)));
}

std::string tile_full_name(const compiler_state &st, const tile &t)
{
    return std::string(name_from_substitution(t.substitution)) +
           tile_name_wrapper(st, t.tilenumber);
}

int palette_key_width(const compiler_state &st)
{
    return st.palette.size() <= max_one_char_keys ? 1 : 2;
}

// Key i of the palette as it is written: value i + 1 with one-character keys, i with two.
int palette_key_of(const compiler_state &st, size_t entry)
{
    // Entry 0 is "A" with one character and "__" with two; entry 64 is "A_".
    return static_cast<int>(palette_key_width(st) == 1 ? entry + 1 : entry);
}

void write_palette_lines(const compiler_state &st, std::string &out)
{
    for (size_t i = 0; i < st.palette.size(); i++) {
        const pixel &p = st.palette[i];
        write_palette_key(out, palette_key_of(st, i), palette_key_width(st));
        // Three values read back with alpha 255, except (71, 108, 108), which reads back as
        // transparent_pixel. An opaque pixel of that colour therefore needs its 255 spelt out as a
        // fourth value.
        bool plain_rgb = (p.a == 255 && !(p.r == 71 && p.g == 108 && p.b == 108)) ||
                         p == transparent_pixel;
        if (st.palettechannels == 1)
            appendf(out, " = (%d)\n", p.r);
        else if (plain_rgb)
            appendf(out, " = (%d, %d, %d)\n", p.r, p.g, p.b);
        else
            appendf(out, " = (%d, %d, %d, %d)\n", p.r, p.g, p.b, p.a);
    }
}

// The keys of one pixel; false when the palette lacks it, since a text without the key could
// not be read back.
bool write_pixel_keys(const compiler_state &st, pixel p, std::string &out)
{
    auto find = [&](auto matches) -> long {
        for (size_t i = 0; i < st.palette.size(); i++)
            if (matches(st.palette[i]))
                return static_cast<long>(i);
        return -1;
    };
    std::vector<long> entries;
    // A one-channel palette has no entry for a whole pixel, so the pixel becomes four keys, one
    // each for r, g, b and a. An RGBA palette gives one key per pixel.
    if (st.palettechannels == 1) {
        for (uint8_t channel : {p.r, p.g, p.b, p.a})
            entries.push_back(find([&](const pixel &e) { return e.r == channel; }));
    } else {
        entries.push_back(find([&](const pixel &e) { return e == p; }));
    }
    for (long e : entries) {
        if (e < 0) {
            diag_error("Error: pixel (%d, %d, %d, %d) not in palette\n", p.r, p.g, p.b, p.a);
            return false;
        }
        write_palette_key(out, palette_key_of(st, static_cast<size_t>(e)), palette_key_width(st));
    }
    return true;
}

// The names of the references to one image joined by "; ", or "unuseds %d".
std::string image_names(const compiler_state &st, const std::vector<tile> &sorted, uint32_t slot,
                        int &unused)
{
    std::string names;
    // The binary search needs sorted to be ordered by image_index, as sorted_by_image returns it.
    auto first = std::lower_bound(sorted.begin(), sorted.end(), slot,
                                  [](const tile &t, uint32_t s) { return t.image_index < s; });
    for (auto it = first; it != sorted.end() && it->image_index == slot; ++it)
        names += (names.empty() ? "" : "; ") + tile_full_name(st, *it);
    // The counter belongs to the caller and runs on from image to image, so the placeholders are
    // numbered "unuseds 0", "unuseds 1" and so on.
    if (names.empty())
        appendf(names, "unuseds %d", unused++);
    return names;
}

std::vector<tile> sorted_by_image(const compiler_state &st)
{
    std::vector<tile> sorted = st.tiles_seen;
    // A stable sort keeps the references to one image in the order they were stored, which is the
    // order their names get in the output. The state's own list is not touched.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const tile &a, const tile &b) { return a.image_index < b.image_index; });
    return sorted;
}

bool write_image_tileset(const compiler_state &st, std::string &out, std::string &message)
{
    if (!st.tileset_name.empty())
        out += "# name " + st.tileset_name + "\n";
    write_palette_lines(st, out);
    std::vector<tile> sorted = sorted_by_image(st);
    int written = 0, unused = 0, dropped = 0;
    for (uint32_t slot = 0; slot < st.images_seen.size(); slot++) {
        // An empty slot is left out and gets no number, so the "# tile" numbers run without gaps
        // and can be lower than the slot.
        if (!st.images_seen[slot]) {
            dropped++;
            continue;
        }
        appendf(out, "# tile %d (", written++);
        out += image_names(st, sorted, slot, unused) + ")\n{\n";
        const tile_image &image = *st.images_seen[slot];
        // Pixels are stored row by row, so pixel (x, y) is at y * width + x. The caller has
        // already refused negative sizes, which would become huge when cast to size_t.
        for (size_t y = 0; y < static_cast<size_t>(st.tileset_height); y++) {
            out += "  ";
            for (size_t x = 0; x < static_cast<size_t>(st.tileset_width); x++)
                if (!write_pixel_keys(st, image[y * st.tileset_width + x], out))
                    return false;
            out += "\n";
        }
        out += "}\n";
    }
    // Omitted images take precedence in the message; unused ones are mentioned when none was
    // omitted.
    if (dropped)
        appendf(message, "%d images (%d omitted)\n", written, dropped);
    else if (unused)
        appendf(message, "%d images (%d unused)\n", written, unused);
    else
        appendf(message, "%d images\n", written);
    return true;
}

// A cell in words: foreground, background, underline and character, each when it says
// something; "invisible" when none does.
bool describe_cell(uint32_t cell, std::string &out)
{
    int fg = cell_fg(cell), bg = cell_bg(cell), ul = cell_underline(cell);
    uint32_t ch = cell_char(cell);
    // The limits are checked before the colours are used as indexes into cchar_color_names. The
    // "same" colours are not looked up, as they add no word.
    if (fg > cell_fg_basefg) {
        diag_error("Error: Illegal foreground color %d\n", fg);
        return false;
    }
    if (bg > cell_bg_samebg) {
        diag_error("Error: Illegal background color %d\n", bg);
        return false;
    }
    if (ch > cell_max_char) {
        diag_error("Error: Non-unicode character %d\n", static_cast<int>(ch));
        return false;
    }
    std::vector<std::string> words;
    if (fg != cell_fg_samefg)
        words.emplace_back(cchar_color_names[fg]);
    if (bg != cell_bg_samebg)
        words.push_back(std::string("bg") + cchar_color_names[bg]);
    // Any other underline value is passed over without a word or an error.
    if (ul == cell_ul_regular || ul == cell_ul_underlined)
        words.emplace_back(ul == cell_ul_regular ? "regular" : "underlined");
    if (ch != 0) {
        char encoded[7];
        wctoutf8(ch, encoded);
        words.push_back(std::string("'") + encoded + "'");
    }
    if (words.empty())
        words.emplace_back("invisible");
    for (size_t i = 0; i < words.size(); i++)
        out += (i ? " " : "") + words[i];
    return true;
}

void write_header(const compiler_state &st, std::string &out)
{
    if (!st.tileset_name.empty())
        out += "# name " + st.tileset_name + "\n";
    // An unknown size of -1 is left out, while 0 is written, so a text tileset keeps its "# width
    // 0" and "# height 0" lines.
    if (st.tileset_width >= 0)
        appendf(out, "# width %ld\n", static_cast<long>(st.tileset_width));
    if (st.tileset_height >= 0)
        appendf(out, "# height %ld\n", static_cast<long>(st.tileset_height));
}

// With images, image_index is a slot and the references are sorted by it; without them it is a
// text cell and the order is by tile number.
bool write_references(compiler_state &st, iiformat iif, std::string &out, std::string &message)
{
    bool images = !st.images_seen.empty();
    std::vector<tile> sorted = st.tiles_seen;
    if (images)
        sorted = sorted_by_image(st);
    else
        std::stable_sort(sorted.begin(), sorted.end(), tile_number_less);
    if (iif == II_FILEPOS) {
        int lines = 0, unused = 0;
        for (uint32_t slot = 0; slot < st.images_seen.size(); slot++) {
            if (!st.images_seen[slot])
                continue;
            // The reader numbers bare-name lines by counting them, so each image that exists needs
            // exactly one line, used or not. Without the "unuseds" line the images after it would
            // move down by one. With slots 0 and 2 filled, slot 2 is on the second line and gets
            // position 1.
            out += image_names(st, sorted, slot, unused) + "\n";
            lines++;
        }
        appendf(message, "%d tile names\n", lines);
        return true;
    }
    for (const tile &t : sorted) {
        out += tile_full_name(st, t) + ": ";
        // An image slot is converted by output_position, while a cell is written unchanged as its
        // 32-bit value.
        if (iif == II_HEX)
            appendf(out, "0x%08X", images ? st.output_position(t.image_index) : t.image_index);
        else if (!describe_cell(t.image_index, out))
            return false;
        out += "\n";
    }
    appendf(message, "%d tile references\n", static_cast<int>(sorted.size()));
    return true;
}

// Builds the text of a form into out; false after printing an error. What the form's Info
// line says after the file name ("12 tile references\n") goes into count_message.
bool build_text_tileset(compiler_state &st, iiformat iif, std::string &out,
                        std::string &count_message)
{
    std::string message;
    bool ok = false;
    // Width 0 marks a text tileset, whose spelt-out form is one cell description per reference and
    // is handled by the last branch. An unknown width of -1 does enter here and is refused.
    if (iif == II_SPELTOUT && st.tileset_width != 0) {
        if (st.tileset_width < 0 || st.tileset_height < 0) {
            diag_error("Error: Cannot write out images of unknown size\n");
            return false;
        }
        ok = write_image_tileset(st, out, message);
    } else if (iif == II_NONE) {
        write_palette_lines(st, out);
        appendf(message, "%d palette entries\n",
                static_cast<int>(st.palette.size()));
        ok = true;
    } else {
        write_header(st, out);
        ok = write_references(st, iif, out, message);
    }
    count_message = message;
    return ok;
}

} // namespace

// The high character comes first, as key_value in the reader expects: key 67 is "AC" with width 2.
// Masking with 63 keeps each index inside the alphabet.
void write_palette_key(std::string &out, int key, int keywidth)
{
    if (keywidth == 2)
        out += key_alphabet[(key / 64) & 63];
    out += key_alphabet[key & 63];
}

const char *tile_name_wrapper(const compiler_state &st, int tileno)
{
    if (const char *name = name_from_tileno(tileno))
        return name;
    // For a number below tileseq_unknown_off the difference wraps to a meaningless index, so it
    // may be used only after both tests below. The pointer returned for an unknown name refers
    // into the state and lasts no longer than that entry.
    size_t unknown = static_cast<size_t>(tileno) - tileseq_unknown_off;
    if (tileno >= tileseq_unknown_off && unknown < st.unknown_tile_names.size())
        return st.unknown_tile_names[unknown].c_str();
    return "invalid tile number";
}

int compare_tiles_for_image_index(const tile *a, const tile *b)
{
    // Compared instead of subtracted, because a difference of unsigned indexes would wrap.
    // References of different tiles to one image compare equal.
    if (a->image_index != b->image_index)
        return a->image_index < b->image_index ? -1 : 1;
    return 0;
}

bool write_text_tileset_inner(compiler_state &st, const char *filename, std::string *out,
                              iiformat iif)
{
    std::string text, message;
    // The text is complete before the file is written, so a failed build creates no file. With out
    // given, the text is appended to what *out already holds, and neither filename nor the Info
    // line is used.
    if (!build_text_tileset(st, iif, out ? *out : text, message))
        return false;
    if (out)
        return true;
    if (!write_output_file(filename, text))
        return false;
    // The count message ends with its own line feed, so the format has none.
    diag_info("Info: wrote '%s', %s", filename, message.c_str());
    return true;
}

bool write_text_tileset(compiler_state &st, const char *filename, iiformat iif)
{
    return write_text_tileset_inner(st, filename, nullptr, iif);
}

// The bytes belong to a local string, so callback must not keep the pointer. A result of 0 can
// come from a failed build or from callback itself.
int callback_with_text_tileset(compiler_state &st, iiformat iif,
                               int (*callback)(const unsigned char *data, size_t size))
{
    std::string text;
    if (!write_text_tileset_inner(st, nullptr, &text, iif))
        return 0;
    return callback(reinterpret_cast<const unsigned char *>(text.data()), text.size());
}

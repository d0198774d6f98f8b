// Palette building over all held images, in slot order and pixel order, so that the palette
// and its keys come out the same on every run.
#include "palette.h"

#include "diag.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Collects the colours of the held images into one palette and may change pixels on the way. The
// entry point checks the references, drops unused images and passes pixels to the builder, which
// alters the state's palette directly. An unlocked palette starts with RGBA entries; when these
// reach the limit it becomes a list of single channel values, and for output other than text
// matching ends there. Sorting follows once all pixels are done.
int pixel_distance(const pixel &a, const pixel &b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) +
           3 * std::abs(a.a - b.a);
}

bool has_value(const std::vector<pixel> &palette, uint8_t v)
{
    return std::any_of(palette.begin(), palette.end(), [v](const pixel &e) { return e.r == v; });
}

// One-value palette: the distinct channel values of the old entries.
void make_one_value_palette(compiler_state &st)
{
    // The entry (10, 10, 20, 255) adds 10, 20 and 255. Distinct bytes bound the result at 256
    // entries.
    std::vector<pixel> values;
    for (const pixel &e : st.palette)
        for (uint8_t v : {e.r, e.g, e.b, e.a})
            if (!has_value(values, v))
                values.push_back({v, 0, 0, 0});
    st.palette = std::move(values);
    st.palettechannels = 1;
}

struct palette_builder {
    compiler_state &st;
    const palette_options &opts;
    size_t limit;
    bool building = true; // false once an RGBA sheet will be written instead

    // Matches one pixel, replacing or adding entries as the rules allow; false after an error.
    bool match(pixel &p)
    {
        for (;;) {
            if (st.palettechannels == 1) {
                if (has_value(st.palette, p.r) && has_value(st.palette, p.g) &&
                    has_value(st.palette, p.b) && has_value(st.palette, p.a))
                    return true;
            } else if (match_rgba(p)) {
                return true;
            }
            // Tested before the limit, so a locked palette is never converted or extended.
            if (st.palette_locked) {
                diag_error("Error: pixel (%d, %d, %d, %d) not in palette\n", p.r, p.g, p.b, p.a);
                return false;
            }
            // With the default limit, the 257th colour meets 256 entries and triggers the switch.
            // Afterwards palettechannels is 1, so this branch is not taken again and the loop ends
            // on its second pass.
            if (st.palettechannels == 4 && st.palette.size() >= limit) {
                make_one_value_palette(st);
                if (opts.text_format)
                    continue; // try the pixel again against the values
                building = false;
                return true;
            }
            add(p);
            return true;
        }
    }

    bool match_rgba(pixel &p)
    {
        long nearest = -1;
        int best = 0;
        for (size_t i = 0; i < st.palette.size(); i++) {
            if (st.palette[i] == p)
                return true;
            // Alpha weighs three times: (10, 20, 30, 255) and (12, 20, 29, 250) are 2 + 0 + 1 + 15
            // = 18 apart.
            int d = pixel_distance(st.palette[i], p);
            if (nearest < 0 || d <= best) { // among equal distances the later entry wins
                nearest = static_cast<long>(i);
                best = d;
            }
        }
        // Fitting collapses colours; it only means something against a locked palette.
        if (opts.fuzz && st.palette_locked && nearest >= 0) {
            p = st.palette[static_cast<size_t>(nearest)];
            return true;
        }
        return false;
    }

    void add(const pixel &p)
    {
        if (st.palettechannels == 4) {
            st.palette.push_back(p);
            return;
        }
        for (uint8_t v : {p.r, p.g, p.b, p.a})
            if (!has_value(st.palette, v))
                st.palette.push_back({v, 0, 0, 0});
    }
};

bool check_references(const compiler_state &st)
{
    if (st.is_text_tileset()) {
        diag_error("Error: cannot use images with a text-based tileset\n");
        return false;
    }
    for (const tile &t : st.tiles_seen)
        if (t.image_index >= st.images_seen.size()) {
            diag_error("Error: image index out of range\n");
            return false;
        }
    return true;
}

} // namespace

bool compare_pixels_alpha_then_rgb(const pixel &a, const pixel &b)
{
    if (a.a != b.a)
        return a.a < b.a;
    // Channel sums are compared, so (10, 0, 0) and (0, 10, 0) tie at equal alpha and the stable
    // sort leaves them in the order they were added.
    return a.r + a.g + a.b < b.r + b.g + b.b;
}

bool compare_pixels_red(const pixel &a, const pixel &b) { return a.r < b.r; }

bool build_images_and_palette(compiler_state &st, const palette_options &opts)
{
    if (!check_references(st))
        return false;
    if (!st.palette_locked) {
        // Without a lock, a palette already in the state is thrown away and rebuilt from the
        // pixels.
        st.palette.clear();
        st.palettechannels = 4;
    }
    std::vector<bool> referenced(st.images_seen.size(), false);
    for (const tile &t : st.tiles_seen)
        referenced[t.image_index] = true;
    bool large = opts.largepalette && opts.text_format;
    palette_builder builder{st, opts, large ? max_palette_size : default_palette_limit};
    // Dropping an image would shift output_position for the ones behind it, so a locked sheet
    // keeps them all.
    bool keep = opts.keep_unused || st.image_locked;
    for (size_t slot = 0; slot < st.images_seen.size(); slot++) {
        auto &image = st.images_seen[slot];
        if (!image)
            continue;
        if (!referenced[slot] && !keep) {
            image.reset();
            continue;
        }
        for (pixel &p : *image) {
            // Alpha is ignored here, so a half-transparent pixel of that colour is replaced as
            // well. This comes before matching, so the old colour takes no palette entry.
            if (opts.transparent_color && p.r == opts.transparent_color->r &&
                p.g == opts.transparent_color->g && p.b == opts.transparent_color->b)
                p = transparent_pixel;
            // Once this turns false the loops still run on, replacing the chosen colour and
            // dropping unused images.
            bool matching = builder.building && (st.palettechannels == 4 || opts.text_format);
            if (matching && !builder.match(p))
                return false;
        }
    }
    if (st.palettechannels == 4)
        std::stable_sort(st.palette.begin(), st.palette.end(), compare_pixels_alpha_then_rgb);
    else if (opts.text_format)
        std::stable_sort(st.palette.begin(), st.palette.end(), compare_pixels_red);
    return true;
}

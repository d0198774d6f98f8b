// Writing the output formats, each from the merged state.
#include "output.h"

#include "binary_tileset.h"
#include "diag.h"
#include "image_lock.h"
#include "merge.h"
#include "output_file.h"
#include "palette.h"
#include "png_sheet.h"
#include "text_writer.h"

#include <string>

namespace {

// A sheet and its companion file; a locked image already exists, so only the companion is
// written then.
template <typename WriteCompanion>
bool write_two_files(compiler_state &st, const char *outfile, const char *ext,
                     WriteCompanion write_companion)
{
    // A path such as out/tiles.png with ext .map gives out/tiles.png and out/tiles.map, whatever
    // extension was typed.
    std::string sheet = output_name_with_extension(outfile, ".png");
    std::string companion = output_name_with_extension(outfile, ext);
    // The sheet goes first, and its failure stops the companion from being written. If the
    // companion fails, the new sheet stays on disk.
    if (!st.image_locked && !write_png_file(st, sheet.c_str(), false))
        return false;
    return write_companion(companion.c_str());
}

bool write_with_images(compiler_state &st, const run_options &opts)
{
    const char *out = opts.outfile;
    // run refuses to start the conversion without a format, so the optional holds a value here.
    switch (*opts.format) {
    case FN_TEXT:
        return write_text_tileset(st, out, II_SPELTOUT);
    case FN_ZD4CT:
        return st.image_locked || write_png_file(st, out, true);
    case FN_MAP:
        return write_two_files(st, out, ".map",
                               [&](const char *f) { return write_text_tileset(st, f, II_FILEPOS); });
    case FN_HEX:
        return write_two_files(st, out, ".txt",
                               [&](const char *f) { return write_text_tileset(st, f, II_HEX); });
    case FN_BINARY:
        return write_two_files(st, out, ".bin",
                               [&](const char *f) { return write_binary_tileset(st, f); });
    case FN_IMAGE:
        // With a locked image there is nothing left to write, and the run counts as a success.
        return st.image_locked || write_png_file(st, out, false);
    case FN_PALETTE:
        return write_text_tileset(st, out, II_NONE);
    }
    return false;
}

bool write_without_images(compiler_state &st, const run_options &opts)
{
    const char *out = opts.outfile;
    switch (*opts.format) {
    case FN_TEXT:
        return write_text_tileset(st, out, II_SPELTOUT);
    // Without a sheet to carry the table, both formats give the same plain table file.
    case FN_ZD4CT:
    case FN_BINARY:
        return write_binary_tileset(st, out);
    case FN_MAP:
        diag_error("Error: Cannot write map + image with no image\n");
        return false;
    case FN_HEX:
        return write_text_tileset(st, out, II_HEX);
    case FN_IMAGE:
        diag_error("Error: Cannot write image with no image\n");
        return false;
    case FN_PALETTE:
        return write_text_tileset(st, out, II_NONE);
    }
    return false;
}

} // namespace

bool convert_and_write(compiler_state &st, const run_options &opts)
{
    // Locking comes before merging: when a later definition is deleted because the locked sheet
    // lacks its image, an earlier one of the same tile can still take its place.
    if (st.image_locked && !apply_image_lock(st))
        return false;
    merge_references(st);
    // The check sees the references left after locking, and its warnings do not stop the run.
    if (opts.all_base_tiles)
        warn_missing_base_tiles(st);
    if (st.images_seen.empty())
        return write_without_images(st, opts);
    palette_options palette_opts{.text_format = *opts.format == FN_TEXT,
                                 .largepalette = opts.largepalette,
                                 .fuzz = opts.fuzz,
                                 .keep_unused = opts.keep_unused,
                                 .transparent_color = opts.transparent_color};
    // The writers need the finished images and palette, so a failed build writes nothing.
    return build_images_and_palette(st, palette_opts) && write_with_images(st, opts);
}

// Matching references to the images of a locked sheet.
#include "image_lock.h"

#include "diag.h"
#include "text_writer.h"
#include "tilesequence.h"

#include <algorithm>
#include <vector>

// Rewrites the references from held images to equal locked ones by comparing pixels, after a first
// pass has checked every index. Survivors keep their order, and the state changes only once all
// are matched.
bool apply_image_lock(compiler_state &st)
{
    for (const tile &t : st.tiles_seen) {
        if (t.image_index >= st.images_seen.size()) {
            diag_error("Error: image index out of range\n");
            return false;
        }
    }
    const std::vector<tile_image> &locked = st.locked_images_seen;
    std::vector<tile> kept;
    for (tile t : st.tiles_seen) {
        const auto &image = st.images_seen[t.image_index];
        // An emptied slot counts as not found; of equal locked images the first is taken.
        const auto found = image ? std::find(locked.begin(), locked.end(), *image) : locked.end();
        if (found == locked.end()) {
            diag_error("Warning: reference to tile '%s%s' deleted because it is not in the "
                       "locked image\n",
                       name_from_substitution(t.substitution), tile_name_wrapper(st, t.tilenumber));
            continue;
        }
        t.image_index = static_cast<uint32_t>(found - locked.begin());
        kept.push_back(t);
    }
    st.tiles_seen = std::move(kept);
    // The copy comes before the clear, as locked refers to the vector being cleared.
    st.images_seen.assign(locked.begin(), locked.end());
    st.locked_images_seen.clear();
    st.start_of_reference_image = 0;
    return true;
}

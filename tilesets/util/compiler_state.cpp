// Queries of the compiler state shared by the writers.
#include "compiler_state.h"

uint32_t compiler_state::output_position(uint32_t image_index) const
{
    uint32_t position = 0;
    for (size_t slot = 0; slot < image_index && slot < images_seen.size(); slot++)
        position += images_seen[slot].has_value();
    return position;
}

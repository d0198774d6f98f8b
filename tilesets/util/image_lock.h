#pragma once
// The image lock (-i): references are moved onto the images of a locked sheet.

#include "compiler_state.h"

// Points every reference at the locked image with the same pixels, deleting (with a warning)
// those whose image the locked sheet lacks, and makes the locked images the held ones; false
// after printing an error.
bool apply_image_lock(compiler_state &st);

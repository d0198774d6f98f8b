#pragma once
// Tile regions as far as the windows need them.

#include "scrivet.h"

// Without a back end that makes regions, a window's region is a placeholder allocated
// as `new unsigned char`.

// Removes the window's tile region: the cells it covered are sent again.
void tiles_remove_region(WINDOW *win);

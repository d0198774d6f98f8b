// Stand-in for bones levels: no bones file is ever loaded.

#include "persistence.h"

bool getbones(const d_level *) { return false; }

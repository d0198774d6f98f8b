#pragma once
// The marks a monster is drawn with follow its state: a monster that turns tame or
// peaceful, or that the hero comes to sense otherwise, has its square drawn again at once.

#include <span>
#include <string>

#include "zandrel_types.h"

// The first monster of the hero's level that the hero perceives by an ordinary sense and the
// map does not show as itself with the marks its state gives (tame, peaceful, sensed without
// sight), described; empty when every one agrees. The map is the client's, row by row.
std::string wrong_marks(std::span<const zd_dbuf_entry> map);

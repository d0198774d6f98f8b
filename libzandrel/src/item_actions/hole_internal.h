#pragma once
// What the hole units share.

#include "prop.h"

struct monst;

// Whether the hero perceives the monster by any sense.
inline bool hero_notices(const monst *mon) { return msensem(&youmonst, mon) != 0; }

#pragma once
// What the parts of the sacrifice unit share.

#include "you.h"
#include "zandrel_types.h"

struct obj;

// A god's gift for a sacrifice on the altar of altaralign, made on rng_altar_gift; null when
// nothing could be made.
obj *choose_sacrifice_gift(aligntyp altaralign);
// The own god's answer to an offering of positive worth on its altar.
void sacrifice_to_own_god(obj *otmp, int value);
// Another god's answer to an offering of positive worth on its altar (not a high altar).
void sacrifice_to_other_god(obj *otmp, aligntyp altaralign);

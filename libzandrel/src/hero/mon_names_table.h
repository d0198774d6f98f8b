#pragma once
// The table of made-up creature names, shared by the name formatter and its tests.

#include "mon_names.h"

struct bogus_monnam {
    const char *name;
    bool pname;  // a personal name: shown without an article
};

extern const bogus_monnam bogusmons[num_bogus_monnam];

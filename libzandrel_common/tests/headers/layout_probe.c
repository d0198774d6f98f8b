/* Builds the layout table in C, for the test to compare with what C++ sees. */
#include "layout_probe.h"

#include "common_options.h"
#include "zandrel.h"
#include "zandrel_client.h"

#define LAYOUT_TYPE(type) {#type, sizeof(type), _Alignof(type)},
#define LAYOUT_FIELD(type, field) \
    {#type "." #field, sizeof(((type *)0)->field), offsetof(type, field)},

const struct layout_row c_layout_rows[] = {
#include "layout_rows.h"
};

const size_t c_layout_row_count = sizeof(c_layout_rows) / sizeof(c_layout_rows[0]);

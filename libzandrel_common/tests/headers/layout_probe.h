/* The layout table as a C compiler sees the interface headers. */
#ifndef LAYOUT_PROBE_H
#define LAYOUT_PROBE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct layout_row {
    const char *what; /* "type" or "type.field" */
    size_t size;
    size_t place; /* alignment of a type, offset of a field */
};

extern const struct layout_row c_layout_rows[];
extern const size_t c_layout_row_count;

#ifdef __cplusplus
}
#endif

#endif /* LAYOUT_PROBE_H */

#pragma once
// Small helpers for the JSON the server and the library exchange: an owning reference, and
// copies of server texts into fixed fields and onto the result chain.

#include <cstddef>
#include <cstring>
#include <memory>

#include <jansson.h>

#include "xmalloc.h"

struct json_releaser {
    void operator()(json_t *value) const { json_decref(value); }
};
// One reference to a JSON value, released when it goes.
using json_unique = std::unique_ptr<json_t, json_releaser>;

// Copies text into a field of size bytes, cut to size - 1 characters and always terminated.
inline void copy_cut(char *field, size_t size, const char *text)
{
    if (size == 0)
        return;
    size_t len = text ? strnlen(text, size - 1) : 0;
    memcpy(field, text ? text : "", len);
    field[len] = '\0';
}

template <size_t N> void copy_cut(char (&field)[N], const char *text) { copy_cut(field, N, text); }

// count zero-filled records of T on the chain (at least one, so that an empty list is not
// mistaken for a failure); null when memory runs out.
template <class T> T *chain_records(xmalloc_block **chain, size_t count)
{
    size_t bytes = sizeof(T) * (count ? count : 1);
    void *mem = xmalloc(chain, bytes);
    if (mem)
        memset(mem, 0, bytes);
    return static_cast<T *>(mem);
}

// A copy of text on the chain; null when memory runs out.
inline char *chain_strdup(xmalloc_block **chain, const char *text)
{
    size_t len = strlen(text);
    auto *copy = static_cast<char *>(xmalloc(chain, len + 1));
    if (copy)
        memcpy(copy, text, len + 1);
    return copy;
}

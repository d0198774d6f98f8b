#pragma once
// Where the parts of a bones file begin, for tests that damage one part of it.

#include <cstddef>

#include "memfile.h"
#include "version.h"

// The bytes of the version stamp a bones file starts with; the identifier's length byte
// follows it.
inline size_t bones_stamp_bytes()
{
    memfile stamp;
    mnew(&stamp, nullptr);
    store_version(&stamp);
    const auto bytes = size_t(stamp.pos);
    mfree(&stamp);
    return bytes;
}

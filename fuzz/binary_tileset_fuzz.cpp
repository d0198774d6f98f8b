// The tileset compiler's binary tileset reader on an arbitrary file.
#include <cstddef>
#include <cstdint>

#include "binary_tileset.h"
#include "compiler_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    compiler_state st;
    load_binary_tileset(st, data, size);
    return 0;
}

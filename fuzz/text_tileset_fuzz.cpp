// The tileset compiler's text tileset reader on an arbitrary tileset text.
#include <cstddef>
#include <cstdint>

#include "compiler_state.h"
#include "text_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    compiler_state st;
    load_text_tileset(st, data, size);
    return 0;
}

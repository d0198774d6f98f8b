// The tileset compiler's PNG tile sheet reader on arbitrary bytes after the signature, with
// a tile size known so that sheets are also cut into images.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "compiler_state.h"
#include "png_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *in = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (in == nullptr)
        return 0;
    compiler_state st;
    st.tileset_width = 2;
    st.tileset_height = 2;
    load_png_file(st, in); // closes the file
    return 0;
}

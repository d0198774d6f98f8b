// The compiled special-level reader on arbitrary file bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sp_lev_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    sp_level_file level;
    std::string why;
    decode_special_level(bytes, &level, &why);
    return 0;
}

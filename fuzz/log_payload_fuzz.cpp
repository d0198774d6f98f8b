// The game log's payload decoding (base64, then inflation) on an arbitrary record text. The
// first byte picks the size limit a caller passes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "log_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    size_t limit = size_t(data[0]) * 64;
    std::string_view payload(reinterpret_cast<const char *>(data + 1), size - 1);
    std::vector<uint8_t> out;
    decode_payload(payload, limit, out);
    return 0;
}

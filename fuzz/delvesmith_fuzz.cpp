// The dungeon compiler on an arbitrary dungeon description: parsed and, when it compiled,
// encoded as the compiler writes it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parser.h"
#include "writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string_view text(reinterpret_cast<const char *>(data), size);
    delvesmith::diagnostics diag("fuzz.pdf");
    try {
        delvesmith::parse_result result = delvesmith::parse_description(text, diag);
        if (result.outcome == delvesmith::parse_outcome::compiled)
            delvesmith::encode_dungeon_file(result.records);
    } catch (const delvesmith::run_stopped &) {
    }
    return 0;
}

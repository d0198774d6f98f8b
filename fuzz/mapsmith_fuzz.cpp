// The level compiler on an arbitrary level description: parsed, and every level it completes
// encoded as the compiler writes it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "parser.h"
#include "writer.h"

namespace {

class encoding_output : public mapsmith::level_output {
public:
    bool write_level(const std::string &, const sp_lev::room_level &level) override
    {
        return !mapsmith::encode_level(level).empty();
    }
    bool write_level(const std::string &, const sp_lev::maze_level &level) override
    {
        return !mapsmith::encode_level(level).empty();
    }
};

FILE *quiet_stream()
{
    static FILE *sink = std::fopen("/dev/null", "w");
    return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string_view text(reinterpret_cast<const char *>(data), size);
    mapsmith::diagnostics diag(quiet_stream());
    diag.begin_input("fuzz.des");
    encoding_output out;
    try {
        mapsmith::parse_levels(text, diag, out);
    } catch (const mapsmith::run_stopped &) {
    }
    return 0;
}

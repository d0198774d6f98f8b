// The client's key map file reader on an arbitrary file text, applied over the default map
// of a small command list and written back out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap.h"
#include "keymap_file.h"
#include "test_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool commands_loaded = (load_test_commands(), true);
    (void)commands_loaded;
    init_keymap();
    apply_keymap_text(std::string_view(reinterpret_cast<const char *>(data), size));
    format_keymap_text();
    return 0;
}

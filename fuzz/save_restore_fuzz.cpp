// The restore of a whole game snapshot from arbitrary bytes, into an engine whose game data
// was freed, as a reload from the game log does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine_harness.h"
#include "save_roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_engine::prepare();
    std::vector<uint8_t> snapshot(data, data + size);
    fuzz_engine::run_guarded([&] { save_roundtrip::restore_bytes(snapshot); });
    fuzz_engine::run_guarded([] { release_game_data(); });
    return 0;
}

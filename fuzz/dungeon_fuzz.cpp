// The compiled dungeon reader on an arbitrary "dungeon" file: the file is the one member of a
// data archive in the data folder, and the dungeon tree is built from it as a new game does.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "dlb.h"
#include "dungeon.h"
#include "engine_harness.h"
#include "flag.h"
#include "gamestate.h"
#include "rng.h"
#include "role.h"

namespace {

// A data archive holding member as its one entry "dungeon". Its header names the total size
// and the directory the member's offset, both of which count their own digits: the guesses
// are repeated until they stay put.
std::string archive_of(std::string_view member)
{
    for (size_t guess = 0;;) {
        std::string head = "1 1 8 0 " + std::to_string(guess + member.size()) + "\nndungeon " +
                           std::to_string(guess) + "\n";
        if (head.size() == guess)
            return head.append(member);
        guess = head.size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_engine::prepare();
    std::ofstream(fuzz_engine::folder() + "zddat", std::ios::binary)
        << archive_of(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!dlb_init())
        return 0;
    static char filecode[] = "Val";
    urole.filecode = filecode;
    flags.rogue_enabled = true;
    seed_rng_from_base64("DungeonFuzzSeed0");
    gamestate.unique_ids = unique_id_state{};
    fuzz_engine::run_guarded([] { init_dungeons(); });
    fuzz_engine::run_guarded([] { free_dungeon(); });
    dlb_cleanup();
    return 0;
}

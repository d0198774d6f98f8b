// The level files a compiled dungeon description needs: each special level's description, or
// its numbered variants "<name>-1" to "<name>-<rndlevs>", and the numbered ordinary levels of
// a dungeon with a level-file prototype. Levels the engine builds in code
// ("rogue" and the "fakewiz" caves) need none, and a quest level "x-<what>" stands for every
// role's "<code>-<what>", which the data build names itself.
#include "zdpack.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "dungeon.h"
#include "dungeon_format.h"

namespace {

namespace df = dungeon_file;

class record_reader {
public:
    explicit record_reader(const std::string &bytes) : bytes_(bytes) {}

    // The record of size bytes at the current position; the position moves past it.
    size_t take(size_t size)
    {
        if (bytes_.size() - pos_ < size)
            throw zdpack_error("the compiled dungeon description is truncated");
        size_t at = pos_;
        pos_ += size;
        return at;
    }
    int32_t int32_at(size_t at) const
    {
        uint32_t v = 0;
        for (int i = 3; i >= 0; i--)
            v = v << 8 | static_cast<unsigned char>(bytes_[at + i]);
        return static_cast<int32_t>(v);
    }
    int16_t int16_at(size_t at) const
    {
        return static_cast<int16_t>(static_cast<unsigned char>(bytes_[at]) |
                                    static_cast<unsigned char>(bytes_[at + 1]) << 8);
    }
    std::string name_at(size_t at) const
    {
        const char *name = bytes_.data() + at;
        return std::string(name, strnlen(name, dungeon_name_size));
    }
    // A record count read from the file, within the engine's limit.
    int32_t count_at(size_t at, int32_t limit) const
    {
        int32_t n = int32_at(at);
        if (n < 0 || n > limit)
            throw zdpack_error("the compiled dungeon description holds a bad count");
        return n;
    }

private:
    const std::string &bytes_;
    size_t pos_ = 0;
};

bool has_no_file_of_its_own(const std::string &name)
{
    return name == "rogue" || name.rfind("fakewiz", 0) == 0 || name.rfind("x-", 0) == 0;
}

// The files a dungeon with a level-file prototype needs for its ordinary levels: the bare
// prototype when it may have a single level, and "<proto><n>" for every level it may have
// (the game draws base + rn2(rand) levels, at most 32).
void add_prototype_levels(std::vector<std::string> &needed, const std::string &proto,
                          int32_t base, int32_t rand)
{
    if (proto.empty())
        return;
    const int32_t most = std::min(rand > 0 ? base + rand - 1 : base, int32_t(max_dungeon_levels));
    if (base <= 1)
        needed.push_back(proto + ".lev");
    for (int32_t l = 1; most > 1 && l <= most; l++)
        needed.push_back(proto + std::to_string(l) + ".lev");
}

}  // namespace

std::vector<std::string> levels_needed(const std::string &dungeon_bytes)
{
    record_reader file(dungeon_bytes);
    int32_t dungeons = file.count_at(file.take(df::header_size) + df::count_offset,
                                     max_dungeon_records);
    std::vector<std::string> needed;
    for (int32_t d = 0; d < dungeons; d++) {
        size_t dungeon = file.take(df::dungeon_record::size);
        int32_t levels = file.count_at(dungeon + df::dungeon_record::levels, max_level_records);
        int32_t branches =
            file.count_at(dungeon + df::dungeon_record::branches, max_branch_records);
        for (int32_t l = 0; l < levels; l++) {
            size_t level = file.take(df::level_record::size);
            std::string name = file.name_at(level + df::level_record::name);
            int32_t variants = file.count_at(level + df::level_record::rndlevs, 99);
            if (has_no_file_of_its_own(name))
                continue;
            if (variants == 0)
                needed.push_back(name + ".lev");
            for (int32_t v = 1; v <= variants; v++)
                needed.push_back(name + "-" + std::to_string(v) + ".lev");
        }
        add_prototype_levels(needed, file.name_at(dungeon + df::dungeon_record::protoname),
                             file.int16_at(dungeon + df::dungeon_record::lev_base),
                             file.int16_at(dungeon + df::dungeon_record::lev_rand));
        file.take(static_cast<size_t>(branches) * df::branch_record::size);
    }
    return needed;
}

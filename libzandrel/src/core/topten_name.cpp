// Corpses and statues named after high scores. The score file changes as other
// games end, so the bytes drawn on are copied into the game log and a replay
// reads them from there.

#include "topten.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>

#include "do_name.h"
#include "files.h"
#include "gamestate.h"
#include "log.h"
#include "memfile.h"
#include "messages.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "plat.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "timer.h"
#include "zandrel_types.h"

namespace {

constexpr int named_from_top = 100;

// The first lines of the record that the draw may use, as this process reads
// them now.
std::string record_head()
{
    unique_fd fd(open_datafile("record", O_RDONLY, SCOREPREFIX));
    if (!fd)
        return "";
    int32_t size = 0;
    std::unique_ptr<char, decltype(&std::free)> text(loadfile(fd.get(), &size), &std::free);
    if (!text)
        return "";
    std::string_view all(text.get(), size_t(size));
    size_t end = 0;
    for (int line = 0; line < named_from_top && end < all.size(); line++) {
        size_t newline = all.find('\n', end);
        end = newline == std::string_view::npos ? all.size() : newline + 1;
    }
    return std::string(all.substr(0, end));
}

// The record's first lines as the game log holds them: recorded when playing,
// read back when replaying, so that the draws never depend on the file as it is
// later.
std::string logged_record_head()
{
    memfile mf{};
    if (log_want_replay('B')) {
        // The record call that follows every replayed input writes nothing here.
        const bool loaded = log_replay_bones(&mf);
        log_record_bones(loaded ? &mf : nullptr);
        if (!loaded)
            return "";
        std::string bytes(reinterpret_cast<const char *>(mf.buf.get()), size_t(mf.data_end));
        mfree(&mf);
        return bytes;
    }
    std::string bytes = record_head();
    if (bytes.empty()) {
        log_record_bones(nullptr);
        return bytes;
    }
    mnew(&mf, nullptr);
    mwrite(&mf, bytes.data(), bytes.size());
    log_record_bones(&mf);
    mfree(&mf);
    return bytes;
}

// The species of a score entry's role and gender.
int entry_species(const toptenentry &e)
{
    for (int i = 0; roles[i].filecode; i++) {
        if (std::strcmp(roles[i].filecode, e.plrole) != 0)
            continue;
        if (e.plgend[0] == 'F' && roles[i].femalenum != NON_PM)
            return roles[i].femalenum;
        return roles[i].malenum != NON_PM ? roles[i].malenum : int(PM_HUMAN);
    }
    impossible("What weird role is this? (%s)", e.plrole);
    return PM_HUMAN_MUMMY;
}

} // namespace

obj *tt_oname(obj *otmp)
{
    if (!otmp)
        return nullptr;
    const std::string head = logged_record_head();
    const std::vector<toptenentry> list = parse_topten(head, named_from_top);
    if (list.empty())
        return nullptr;
    auto empty_at = [&](int rank) {
        return rank >= int(list.size()) || topten_entry_empty(list[size_t(rank)]);
    };
    int rank = rn2(named_from_top);
    while (empty_at(rank) && rank > 0)
        rank = rn2(rank);
    if (empty_at(rank))
        return nullptr;
    const toptenentry &entry = list[size_t(rank)];
    if (otmp->otyp == CORPSE)
        obj_stop_timers(otmp);
    otmp->corpsenm = entry_species(entry);
    otmp->owt = uint32_t(weight(otmp));
    otmp = oname(otmp, entry.name);
    if (otmp->otyp == CORPSE)
        start_corpse_timeout(otmp);
    return otmp;
}

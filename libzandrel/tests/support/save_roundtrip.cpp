// The save round trip fixture: a game state built without level generation, and saving and
// restoring it through memory files.

#include "save_roundtrip.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dlb.h"
#include "dungeon.h"
#include "game_free.h"
#include "gamestate.h"
#include "level.h"
#include "memfile.h"
#include "objchain.h"
#include "options.h"
#include "role.h"
#include "save.h"

namespace save_roundtrip {
namespace {

// The first character the role table accepts.
void choose_character()
{
    for (int role = 0; validrole(role); role++)
        for (int race = 0; validrace(role, race); race++)
            for (int gend = 0; validgend(role, race, gend); gend++)
                for (int align = 0; align < 3; align++)
                    if (validalign(role, race, align)) {
                        u.initrole = u.upantheon = role;
                        u.initrace = race;
                        u.initgend = gend;
                        u.initalign = align;
                        return;
                    }
}

void build_tree(int level_count)
{
    // The special levels a test names (the quest home, say) belong to that test alone.
    gamestate.topology = dgn_topology{};
    n_dgns = (level_count + max_dungeon_levels - 1) / max_dungeon_levels;
    for (int d = 0; d < n_dgns; d++) {
        dungeon &dgn = gamestate.dungeons[d];
        dgn = dungeon{};
        std::snprintf(dgn.dname, sizeof dgn.dname, "Test dungeon %d", d);
        dgn.num_dunlevs = xchar(std::min(max_dungeon_levels, level_count - d * max_dungeon_levels));
        dgn.entry_lev = 1;
        dgn.ledger_start = d * max_dungeon_levels;
        dgn.depth_start = 1 + d * max_dungeon_levels;
    }
}

// A restore reads the quest texts from the game's data archive, as loading a game does.
void open_data_archive()
{
    static char data_folder[] = ZANDREL_BUILD_DATADIR;
    fqn_prefix[DATAPREFIX] = data_folder;
    dlb_init();
}

// What a game call sets up before it creates or loads a game.
void fresh_engine()
{
    open_data_archive();
    freedynamicdata();
    init_data(false);
    init_objlist();
    initoptions();
}

}  // namespace

void start_game(int level_count)
{
    fresh_engine();
    flags.ident = 2;
    init_you_defaults(u);
    choose_character();
    role_init();
    std::strcpy(u.uplname, "Tester");
    build_tree(level_count);
    for (int ledger = 1; ledger <= level_count; ledger++) {
        d_level z = {ledger_to_dnum(xchar(ledger)), ledger_to_dlev(xchar(ledger))};
        levels[ledger] = alloc_level(&z);
    }
    u.uz = levels[1]->z;
    u.ux = u.uy = 10;
    level = levels[1];
    youmonst.data = &mons[u.umonnum];
}

obj *new_object(int otyp, int32_t quan)
{
    obj *o = newobj(0, &zeroobj);
    o->o_id = next_ident();
    o->otyp = int16_t(otyp);
    o->oclass = objects[otyp].oc_class;
    o->quan = quan;
    o->owt = uint32_t(objects[otyp].oc_weight) * uint32_t(quan);
    return o;
}

std::vector<uint8_t> save_bytes()
{
    memfile mf;
    mnew(&mf, nullptr);
    savegame(&mf);
    return std::vector<uint8_t>(mf.buf.get(), mf.buf.get() + mf.pos);
}

bool restore_bytes(const std::vector<uint8_t> &bytes)
{
    fresh_engine();
    memfile mf;
    mnew(&mf, nullptr);
    mwrite(&mf, bytes.data(), bytes.size());
    return dorecover(&mf);
}

snapshots round_trip()
{
    snapshots shots;
    shots.first = save_bytes();
    restore_bytes(shots.first);
    shots.second = save_bytes();
    return shots;
}

}  // namespace save_roundtrip

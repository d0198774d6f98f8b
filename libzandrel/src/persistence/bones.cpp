// Which levels take part in bones, the bones identifier, and loading a bones file when a level
// is made. Loading is a draw of the level's own stream, so the file's bytes go into the game
// log and a replay takes them from there, never from the bones folder.

#include "bones.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>
#include <string>

#include <unistd.h>

#include "checkpoint.h"
#include "files.h"
#include "gamestate.h"
#include "level.h"
#include "load_links.h"
#include "log.h"
#include "memfile.h"
#include "messages.h"
#include "plat.h"
#include "mon.h"
#include "mon_death.h"
#include "prompts.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "topten.h"
#include "trap.h"
#include "version.h"

namespace {

// The letter of the game's mode in a bones identifier.
const char *game_mode_letter()
{
    struct mode_letter {
        const char *mode, *letter;
    };
    // clang-format off
    static constexpr mode_letter letters[] = {
    //   mode         letter
        {"debug",     "W"},
        {"explore",   "X"},
        {"setseed",   "S"},
        {"polyinit",  "P"},
        {"challenge", "C"},
    };
    // clang-format on
    static_assert(std::size(letters) == 5);
    const char *mode = game_mode_name();
    for (const mode_letter &m : letters)
        if (std::strcmp(m.mode, mode) == 0)
            return m.letter;
    return "N";
}

bool has_magic_portal(const struct level *lev)
{
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL)
            return true;
    return false;
}

// A bones file read whole into a memory file, positioned at its start.
bool read_bones_file(const char *id, memfile *mf)
{
    int fd = open_bonesfile(id);
    if (fd < 0)
        return false;
    int32_t size = 0;
    char *bytes = loadfile(fd, &size);
    close(fd);
    if (!bytes)
        return false;
    mnew(mf, nullptr);
    std::memcpy(mmmap(mf, size, 0), bytes, size_t(size));
    std::free(bytes);
    return true;
}

// Takes the bones file out of the bones folder before its bytes enter the game log, so that
// a file that cannot be removed is never both recorded and left for another game. Released
// however the load ends, an unwind included: the file is removed, or put back under its name
// when debug mode keeps it.
class bones_claim {
public:
    bones_claim() = default;
    bones_claim(const bones_claim &) = delete;
    bones_claim &operator=(const bones_claim &) = delete;
    ~bones_claim() { release(false); }

    bool take(const char *id)
    {
        if (prefix_omitted(BONESPREFIX))
            return false;
        char *name = bones_filename(id);
        final_path_ = fqname(name, BONESPREFIX, 0);
        std::free(name);
        if (final_path_.empty())
            return false;
        const std::string claim_path =
            final_path_ + "." + std::to_string(getpid()) + ".claimed";
        if (std::rename(final_path_.c_str(), claim_path.c_str()) != 0)
            return false;
        claim_path_ = claim_path;
        return true;
    }

    void release(bool keep)
    {
        if (claim_path_.empty())
            return;
        if (!keep || !plat_rename_noreplace(claim_path_.c_str(), final_path_.c_str()))
            unlink(claim_path_.c_str());
        claim_path_.clear();
    }

private:
    std::string final_path_;
    std::string claim_path_;  // empty while nothing is claimed
};

// The identifier stored in the file; false for a length that does not fit the buffer or a
// text that does not end where its length says.
bool read_stored_id(memfile *mf, char (&stored)[bones_id_size])
{
    const int length = uint8_t(mread8(mf));
    if (length < 1 || size_t(length) > bones_id_size)
        return false;
    mread(mf, stored, size_t(length));
    return stored[length - 1] == '\0' && std::strlen(stored) == size_t(length - 1);
}

void sanitise_loaded_level(struct level *lev)
{
    check_bones_links(lev);
    for (struct monst *m = lev->monlist; m; m = m->nmon) {
        if (m->deadmonster)
            continue;
        if (m->mhpmax == defunct_monster_hp)
            mongone(m);
        else
            resetobjs(m->minvent, true);
    }
    dmonsfree(lev);
    resetobjs(lev->objlist, true);
    resetobjs(lev->buriedobjlist, true);
}

enum class bones_outcome { loaded, unusable, declined, mismatched };

// Reads the level from a file whose bytes are in mf. A damaged file is unusable, never fatal:
// whatever was read of it is freed again. A file of another level sets *mismatch.
bones_outcome load_bones_level(memfile *mf, const char *id, const d_level *lev,
                               std::string *mismatch)
{
    const int ledger = ledger_no(lev);
    char stored[bones_id_size] = {};
    const bones_read_start start;
    try {
        survivable_read_scope survivable;
        const version_info stamp = read_stamp(mf);
        const std::span<const record_layout> layouts = readable_layouts(stamp);
        if (layouts.empty()) {
            char *name = bones_filename(id);
            check_stamp(stamp, save_file_version, name, true);
            std::free(name);
            return bones_outcome::unusable;
        }
        if (flags.debug && yn_function("Get bones?", ynchars, 'n') == 'n')
            return bones_outcome::declined;
        if (!read_stored_id(mf, stored))
            return bones_outcome::unusable;
        if (std::strcmp(stored, id) == 0) {
            sanitise_loaded_level(get_bones_level(mf, ledger, layouts, start));
            clear_id_mapping();
            return bones_outcome::loaded;
        }
    } catch (const unreadable_input &) {
        start.give_back(ledger);
        return bones_outcome::unusable;
    }
    *mismatch = msgprintf("This is bones level '%s', not '%s'!", stored, id);
    if (flags.debug) {
        pline(msgc_saveload, "%s", mismatch->c_str());
        return bones_outcome::unusable;
    }
    return bones_outcome::mismatched;
}

}  // namespace

bool no_bones_level(const d_level *lev)
{
    const s_level *special = Is_special(lev);
    if (special && !special->boneid)
        return true;
    if (!gamestate.dungeons[lev->dnum].boneid || Is_botlevel(lev))
        return true;
    if (Is_branchlev(lev) && lev->dlevel > 1)
        return true;
    if (In_hell(lev) && lev->dlevel + 1 == dunlevs_in_dungeon(lev))
        return true;
    return lev->dnum == 0 && lev->dlevel == 1;
}

char *make_bones_id(char *buf, const d_level *lev)
{
    buf[0] = gamestate.dungeons[lev->dnum].boneid;
    // The level part goes at a fixed place: a quest role's file code keeps its first letter.
    buf[1] = In_quest(lev) ? urole.filecode[0] : '0';
    const s_level *special = Is_special(lev);
    const int birthday_digit = int(((u.ubirthday % 16) + 16) % 16);
    if (special)
        std::snprintf(buf + 2, bones_id_size - 2, ".%c.%s%x", special->boneid,
                      game_mode_letter(), birthday_digit);
    else
        std::snprintf(buf + 2, bones_id_size - 2, ".%d.%s%x", int(lev->dlevel),
                      game_mode_letter(), birthday_digit);
    return buf;
}

bool can_make_bones(struct level *lev)
{
    const d_level *z = &lev->z;
    const int ledger = ledger_no(z);
    if (ledger < 1 || ledger > maxledgerno() || no_bones_level(z) || u.uswallow)
        return false;
    if (!Is_branchlev(z) && has_magic_portal(level))
        return false;
    turnstate.generating_bones = true;
    const int draw = rn2_on_rng(depth(z) / 4 + 1, rng_main);
    turnstate.generating_bones = false;
    return depth(z) > 0 && (draw || flags.debug);
}

int getbones(const d_level *lev)
{
    const enum rng stream = rng_for_level(lev);
    if (flags.explore || !flags.bones_enabled || flags.setseed[0])
        return 0;
    if (rn2_on_rng(3, stream) && !flags.debug)
        return 0;
    // Bones are read into the level the hero arrives on; a level made ahead of the hero, for
    // an object falling into it, is made plain.
    if (no_bones_level(lev) || !on_level(lev, &u.uz))
        return 0;
    char id[bones_id_size];
    make_bones_id(id, lev);

    memfile mf;
    const bool from_log = log_want_replay('B');
    bones_claim claim;
    if (from_log) {
        // The record call that follows every replayed input writes nothing here.
        const bool loaded = log_replay_bones(&mf);
        log_record_bones(loaded ? &mf : nullptr);
        if (!loaded)
            return 0;
    } else {
        if (program_state.followmode == FM_WATCH)
            terminate(RESTART_PLAY);
        if (!read_bones_file(id, &mf) || !claim.take(id)) {
            log_record_bones(nullptr);
            return 0;
        }
        log_record_bones(&mf);
        mf.pos = 0;
    }

    std::string mismatch;
    const bones_outcome outcome = load_bones_level(&mf, id, lev, &mismatch);
    mfree(&mf);
    if (outcome == bones_outcome::mismatched) {
        // Removed first, so that the file does not void the next game as well.
        claim.release(false);
        trickery(mismatch.c_str());
    }
    if (outcome == bones_outcome::unusable && !flags.debug)
        pline(msgc_saveload, "Discarding unuseable bones; no need to panic...");
    // Asked in replay too, so that the recorded answer is read back where it was given.
    const bool keep = outcome == bones_outcome::declined ||
                      (flags.debug && yn_function("Unlink bones?", ynchars, 'n') == 'n');
    claim.release(keep);
    return outcome == bones_outcome::loaded;
}

// The snapshot of the whole game: savegame writes its sections in their fixed order and
// dorecover reads them back in the same order, then links what refers across sections.
// Records owned by other subsystems are written by their owners' functions (save.h).

#include "save.h"

#include <iterator>
#include <span>

#include "botl.h"
#include "checkpoint.h"
#include "dungeon.h"
#include "game_free.h"
#include "gamestate.h"
#include "layout_trial.h"
#include "level_types.h"
#include "load_links.h"
#include "memfile.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_location.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "quest_text.h"
#include "rect.h"
#include "rng.h"
#include "role.h"
#include "save_hero.h"
#include "save_reuse.h"
#include "spell.h"
#include "terrain.h"
#include "version.h"
#include "worn.h"
#include "you.h"

namespace {

constexpr int max_special_levels = 50;
// Each spell of the book: what is left of its memory, its book and its level.
constexpr size_t spell_book_bytes = std::size(spl_book) * (4 + 2 + 1);
constexpr int32_t zeroobj_ident = -1;

// What a restore carries from the section that reads an identifier to the step that finds
// what it names.
struct restore_links {
    const kept_levels *keep = nullptr;  // levels already in memory, left as they are
    record_layout layout = written_record_layout;  // that of the snapshot's records
    uint32_t ustuck_id = 0;
    uint32_t usteed_id = 0;
    uint32_t tracked_ids[num_tracked_objects] = {};
};

struct level *hero_level()
{
    struct level *lev = levels[ledger_no(&u.uz)];
    if (!lev)
        damaged_record("hero's level missing", ledger_no(&u.uz));
    return lev;
}

uint32_t monster_id(const struct monst *m) { return m ? m->m_id : 0; }

// ---- Sections

void save_turn(memfile *mf) { mwrite32(mf, int32_t(moves)); }
void rest_turn(memfile *mf, restore_links &)
{
    moves = uint32_t(mread32_in(mf, 1, INT32_MAX, "turn counter"));
}

void save_flag_section(memfile *mf) { save_flags(mf); }
void rest_flag_section(memfile *mf, restore_links &) { rest_flags(mf); }

void save_hero(memfile *mf) { save_you(mf, monster_id(u.ustuck), monster_id(u.usteed)); }
void rest_hero(memfile *mf, restore_links &links)
{
    rest_you(mf, &links.ustuck_id, &links.usteed_id);
    role_init();
    pantheon_init(false);
}

void save_hero_monster(memfile *mf) { save_mon(mf, &youmonst, nullptr); }
void rest_hero_monster(memfile *mf, restore_links &)
{
    monst_marks marks;
    struct monst *m = restore_mon(mf, nullptr, &marks);
    if (marks.inventory || marks.weapon || m->mxlth || m->mnamelth) {
        dealloc_monst(m);
        damaged_record("hero's monster record", 1);
    }
    youmonst = *m;
    dealloc_monst(m);
    youmonst.data = &mons[u.umonnum];
}

void save_dungeon_section(memfile *mf) { save_dungeon(mf); }
void rest_dungeon_section(memfile *mf, restore_links &) { restore_dungeon(mf); }

uint32_t d_flags_word(const d_flags &f)
{
    return uint32_t(f.town) << 31 | uint32_t(f.hellish) << 30 | uint32_t(f.maze_like) << 29 |
           uint32_t(f.rogue_like) << 28 | uint32_t(f.align) << 25;
}

d_flags d_flags_of(uint32_t w)
{
    d_flags f{};
    f.town = w >> 31 & 1;
    f.hellish = w >> 30 & 1;
    f.maze_like = w >> 29 & 1;
    f.rogue_like = w >> 28 & 1;
    f.align = w >> 25 & 7;
    return f;
}

void save_special_levels(memfile *mf)
{
    int32_t count = 0;
    for (s_level *sp = gamestate.sp_levchn; sp; sp = sp->next)
        count++;
    mwrite32(mf, count);
    for (s_level *sp = gamestate.sp_levchn; sp; sp = sp->next) {
        mwrite32(mf, int32_t(d_flags_word(sp->flags)));
        save_d_level(mf, &sp->dlevel);
        mwrite(mf, sp->proto, sizeof sp->proto);
        mwrite8(mf, sp->boneid);
        mwrite8(mf, int8_t(sp->rndlevs));
    }
}

void rest_special_levels(memfile *mf, restore_links &)
{
    int32_t count = mread_count(mf, max_special_levels, 1, "special level count");
    s_level **tail = &gamestate.sp_levchn;
    while (*tail)
        tail = &(*tail)->next;
    for (int32_t i = 0; i < count; i++) {
        auto *sp = new s_level{};
        *tail = sp;
        tail = &sp->next;
        sp->flags = d_flags_of(uint32_t(mread32(mf)));
        restore_d_level(mf, &sp->dlevel);
        mread_text(mf, sp->proto, sizeof sp->proto, "special level name");
        sp->boneid = char(mread8(mf));
        sp->rndlevs = uint8_t(mread8(mf));
    }
}

// The levels whose records the snapshot being written takes from their snapshot
// (savegame_keeping), and how.
const kept_levels *copied_levels = nullptr;
kept_records copied_how = kept_records::copied;

void save_levels(memfile *mf)
{
    mtag(mf, 0, MTAG_LEVELS);
    int32_t count = 0;
    for (int ledger = 1; ledger < max_ledgers; ledger++)
        count += levels[ledger] != nullptr;
    mwrite32(mf, count);
    for (int ledger = 1; ledger < max_ledgers; ledger++) {
        if (!levels[ledger])
            continue;
        if (copied_levels && copied_levels->kept[size_t(ledger)]) {
            write_kept_level(mf, *copied_levels, ledger, copied_how);
            continue;
        }
        mtag(mf, ledger, MTAG_LEVELS);
        mwrite8(mf, int8_t(ledger));
        savelev(mf, ledger);
    }
}

void rest_levels(memfile *mf, restore_links &links)
{
    int32_t count = mread_count(mf, maxledgerno(), 1, "level count");
    const struct level *last = nullptr;
    bool last_kept = false;
    for (int32_t i = 0; i < count; i++) {
        const int ledger = uint8_t(mread8(mf));
        last_kept = links.keep && links.keep->kept[size_t(ledger)];
        if (!last_kept) {
            last = getlev(mf, ledger, false, links.usteed_id, links.layout);
            continue;
        }
        const level_span &span = links.keep->spans[size_t(ledger)];
        if (mf->pos != span.begin + 1 || !levels[ledger])
            panic("kept level %d is not where its snapshot holds it", ledger);
        mf->pos = span.end;
        last = levels[ledger];
    }
    // Each level read starts the free rectangles afresh; the last one leaves them for the game.
    if (last_kept)
        init_rect(rng_for_level(&last->z));
}

void save_state_magic(memfile *mf)
{
    mfmagic_set(mf, mfmagic_stat);
    mtag(mf, 0, MTAG_GAMESTATE);
}
void rest_state_magic(memfile *mf, restore_links &) { mfmagic_check(mf, mfmagic_stat); }

void save_global_timers(memfile *mf)
{
    save_timers(mf, level, timer_range_global);
    save_light_sources(mf, level, timer_range_global);
}
void rest_global_timers(memfile *mf, restore_links &)
{
    restore_timers(mf, hero_level(), timer_range_global, false, 0);
    restore_light_sources(mf, hero_level());
}

void save_carried(memfile *mf)
{
    inven_inuse(false);
    saveobjchn(mf, invent);
    saveobjchn(mf, u.magicchestobjs);
    savemonchn(mf, migrating_mons, nullptr);
}
void rest_carried(memfile *mf, restore_links &)
{
    restobjchn(mf, hero_level(), false, false, &invent, OBJ_INVENT, nullptr);
    restobjchn(mf, hero_level(), false, false, &u.magicchestobjs, OBJ_MAGIC_CHEST, nullptr);
    restmonchn(mf, nullptr, false, &migrating_mons, nullptr);
}

void save_species_counts(memfile *mf)
{
    mtag(mf, 0, MTAG_MVITALS);
    // Saved at every turn boundary: one write for the whole table.
    mrecord<3 * num_species> counts;
    for (const mvitals_entry &v : mvitals)
        counts.put(v.born).put(v.died).put(v.mvflags);
    counts.write(mf);
}
void rest_species_counts(memfile *mf, restore_links &)
{
    mrecord_in<3 * num_species> counts(mf);
    for (mvitals_entry &v : mvitals) {
        v.born = counts.get<uint8_t>();
        v.died = counts.get<uint8_t>();
        v.mvflags = counts.get<uint8_t>();
    }
}

void save_spells(memfile *mf)
{
    mtag(mf, 0, MTAG_SPELLBOOK);
    int32_t rel = -int32_t(moves);
    // Saved at every turn boundary: one write for the whole book.
    mrecord<spell_book_bytes> book;
    for (const spell &sp : spl_book)
        book.put(int32_t(save_encode_32(uint32_t(sp.sp_know), rel, rel)))
            .put(sp.sp_id)
            .put(int8_t(sp.sp_lev));
    book.write(mf);
}
void rest_spells(memfile *mf, restore_links &)
{
    int32_t rel = -int32_t(moves);
    mrecord_in<spell_book_bytes> book(mf);
    for (spell &sp : spl_book) {
        sp.sp_know = int32_t(save_decode_32(uint32_t(book.get<int32_t>()), rel, rel));
        sp.sp_id = book.get<int16_t>();
        if (sp.sp_id >= num_object_types || sp.sp_id < spid_monster ||
            (sp.sp_id > 0 && const_objects[sp.sp_id].oc_class != OCLASS_SPELLBOOK))
            damaged_record("spell", sp.sp_id);
        sp.sp_lev = book.get<int8_t>();
        // A learnt spell's level divides the chance to cast it.
        if (sp.sp_id > 0 && (sp.sp_lev < 1 || sp.sp_lev > 7))
            damaged_record("spell level", sp.sp_lev);
    }
}

void save_magic_state(memfile *mf)
{
    save_artifacts(mf);
    save_oracles(mf);
}
void rest_magic_state(memfile *mf, restore_links &)
{
    restore_artifacts(mf);
    restore_oracles(mf);
}

void save_fruit_name(memfile *mf)
{
    mwrite(mf, gamestate.fruits.curname, sizeof gamestate.fruits.curname);
    mwrite32(mf, gamestate.fruits.current);
}
void rest_fruit_name(memfile *mf, restore_links &)
{
    mread_text(mf, gamestate.fruits.curname, sizeof gamestate.fruits.curname, "fruit name");
    gamestate.fruits.current = mread32_in(mf, 0, INT32_MAX, "fruit counter");
}

void rest_fruit_chain(memfile *mf, restore_links &) { loadfruitchn(mf); }
void rest_names(memfile *mf, restore_links &) { restnames(mf); }
void rest_water(memfile *mf, restore_links &) { restore_waterlevel(mf, hero_level()); }

void save_streams(memfile *mf)
{
    mtag(mf, 0, MTAG_RNGSTATE);
    mwrite(mf, flags.rngstate, sizeof flags.rngstate);
}
void rest_streams(memfile *mf, restore_links &) { mread(mf, flags.rngstate, sizeof flags.rngstate); }

void save_memories(memfile *mf)
{
    save_track(mf);
    save_rndmonst_state(mf);
    save_history(mf);
}
void rest_memories(memfile *mf, restore_links &)
{
    restore_track(mf);
    restore_rndmonst_state(mf);
    restore_history(mf);
}

void save_tracked_objects(memfile *mf)
{
    for (int i = 0; i < num_tracked_objects; i++) {
        obj *o = u.utracked[i];
        mwrite32(mf, o == &zeroobj ? zeroobj_ident : o ? int32_t(o->o_id) : 0);
        mwrite32(mf, u.uoccupation_progress[i]);
    }
}
void rest_tracked_objects(memfile *mf, restore_links &links)
{
    for (int i = 0; i < num_tracked_objects; i++) {
        links.tracked_ids[i] = uint32_t(mread32(mf));
        u.uoccupation_progress[i] = mread32(mf);
    }
}

void save_tracked_locations(memfile *mf)
{
    save_coords(mf, u.utracked_location, num_tracked_locations);
}
void rest_tracked_locations(memfile *mf, restore_links &)
{
    restore_unset_coords(mf, u.utracked_location, num_tracked_locations);
}

// An earlier layout's snapshot holds no such line: its game goes on as if none had been shown.
void rest_line_to_repeat(memfile *mf, restore_links &links)
{
    if (links.layout >= record_layout::messages)
        restore_line_to_repeat(mf);
    else
        forget_line_to_repeat();
}

struct snapshot_section {
    const char *name;
    void (*save)(memfile *mf);
    void (*restore)(memfile *mf, restore_links &links);
};

// clang-format off
// The snapshot after the version stamp, in order.
//   name                   save                     restore
constexpr snapshot_section snapshot_sections[] = {
    {"turn counter",        save_turn,               rest_turn},
    {"flags",               save_flag_section,       rest_flag_section},
    {"hero",                save_hero,               rest_hero},
    {"hero's monster",      save_hero_monster,       rest_hero_monster},
    {"dungeon tree",        save_dungeon_section,    rest_dungeon_section},
    {"special levels",      save_special_levels,     rest_special_levels},
    {"levels",              save_levels,             rest_levels},
    {"game state",          save_state_magic,        rest_state_magic},
    {"global timers",       save_global_timers,      rest_global_timers},
    {"carried objects",     save_carried,            rest_carried},
    {"species counts",      save_species_counts,     rest_species_counts},
    {"spells",              save_spells,             rest_spells},
    {"artifacts, oracles",  save_magic_state,        rest_magic_state},
    {"fruit name",          save_fruit_name,         rest_fruit_name},
    {"fruit chain",         savefruitchn,            rest_fruit_chain},
    {"object names",        savenames,               rest_names},
    {"water level",         save_waterlevel,         rest_water},
    {"random streams",      save_streams,            rest_streams},
    {"track, history",      save_memories,           rest_memories},
    {"tracked objects",     save_tracked_objects,    rest_tracked_objects},
    {"tracked locations",   save_tracked_locations,  rest_tracked_locations},
    {"line shown once",     save_line_to_repeat,     rest_line_to_repeat},
};
// clang-format on
static_assert(std::size(snapshot_sections) == 22);

// ---- Linking across sections

// The monster that holds or carries the hero is on the hero's level.
struct monst *find_hero_level_monster(uint32_t id, const char *role)
{
    if (!id)
        return nullptr;
    for (struct monst *m = level->monlist; m; m = m->nmon)
        if (m->m_id == id)
            return m;
    damaged_record(role, id);
}

void link_tracked_objects(const restore_links &links)
{
    for (int i = 0; i < num_tracked_objects; i++) {
        uint32_t id = links.tracked_ids[i];
        if (int32_t(id) == zeroobj_ident)
            u.utracked[i] = &zeroobj;
        else if (id && !(u.utracked[i] = find_oid(id)))
            damaged_record("tracked object", id);
    }
}

// Each object already holds its saved slot bits, so setworn finds it holding its own weapon
// slot; that must not end the two-weapon combat the hero record was saved with.
void put_worn_items_on()
{
    const bool twoweap = u.twoweap;
    for (obj *o = invent; o; o = o->nobj)
        if (o->owornmask)
            setworn(o, o->owornmask);
    u.twoweap = twoweap;
}

void link_sections(const restore_links &links)
{
    level = hero_level();
    relink_timers(false, level, nullptr);
    relink_light_sources(false, level);
    u.ustuck = find_hero_level_monster(links.ustuck_id, "monster holding the hero");
    u.usteed = find_hero_level_monster(links.usteed_id, "hero's steed");
    // An engulfed hero is inside the monster that holds it; play would look for that monster.
    if (u.uswallow && !u.ustuck)
        damaged_record("engulfed hero without its engulfer", 0);
    link_tracked_objects(links);
    check_restored_links(links.keep ? links.keep->kept : level_set{});
    max_rank_sz();
    put_worn_items_on();
    load_qtlist();
}

// Reads the sections after the stamp, at mf's position, in one layout.
void restore_sections(memfile *mf, const kept_levels *keep, record_layout layout)
{
    level = nullptr;
    restore_links links;
    links.keep = keep;
    links.layout = layout;
    for (const snapshot_section &section : snapshot_sections)
        section.restore(mf, links);
    // What a snapshot of another layout leaves unread, or lacks, shows that it was misread.
    if (mf->pos != mf->data_end)
        damaged_record("snapshot's end", mf->data_end - mf->pos);
    link_sections(links);
}

// Kept levels come only with a snapshot this build has just written, whose stamp names one
// layout: a trial of another, which sets the engine up afresh when it fails, never frees them.
bool recover(memfile *mf, const kept_levels *keep)
{
    int32_t where = mf->pos;
    mf->pos = 0;
    const std::span<const record_layout> layouts = readable_layouts(read_stamp(mf));
    if (layouts.empty()) {
        mf->pos = where;
        return false;
    }
    const int32_t sections = mf->pos;
    // Set while anything of the snapshot is in memory unlinked, and cleared however the
    // restore ends: a damaged record's recovery asks whether it was here, and freeing the game
    // then, or after a trial, looks up no link the read had not made.
    struct restoring_scope {
        restoring_scope() { program_state.restoring_binary_save = true; }
        ~restoring_scope() { program_state.restoring_binary_save = false; }
        restoring_scope(const restoring_scope &) = delete;
        restoring_scope &operator=(const restoring_scope &) = delete;
    } restoring;
    read_in_layouts(
        layouts,
        [&](record_layout layout) {
            mf->pos = sections;
            restore_sections(mf, keep, layout);
        },
        start_afresh);
    flags.desync = false;
    mf->pos = where;
    return true;
}

}  // namespace

void savegame(memfile *mf)
{
    store_version(mf);
    for (const snapshot_section &section : snapshot_sections)
        section.save(mf);
}

void savegame_keeping(memfile *mf, const kept_levels &keep, kept_records how)
{
    struct copy_scope {
        copy_scope(const kept_levels &keep, kept_records how)
        {
            copied_levels = &keep;
            copied_how = how;
        }
        ~copy_scope() { copied_levels = nullptr; }
        copy_scope(const copy_scope &) = delete;
        copy_scope &operator=(const copy_scope &) = delete;
    } scope(keep, how);
    savegame(mf);
}

bool dorecover(memfile *mf) { return recover(mf, nullptr); }

bool dorecover_keeping(memfile *mf, const kept_levels &keep) { return recover(mf, &keep); }

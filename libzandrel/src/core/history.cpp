// The history: recording events, the "history" command, the search the score
// files use, level phrases for event texts, and the save record. The live log
// is history_livelog.cpp.

#include "history.h"

#include <bit>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checkpoint.h"
#include "dungeon.h"
#include "gamestate.h"
#include "memfile.h"
#include "menulist.h"
#include "messages.h"
#include "prompts.h"
#include "save.h"
#include "topten.h"

namespace {

// Bytes an entry takes in the save record at least: three 32-bit values and a
// terminator.
constexpr int32_t saved_entry_min_bytes = 13;

// Where each text's search stopped. The score reads the history at every status update,
// and a hero who refuses to die fills it with thousands of events, so a search goes on
// from where the last one of the same text stopped: entries are only ever appended until
// free_history, which forgets every search.
struct history_search {
    std::string text;
    bool hiddenok;
    uint32_t searched;  // the entries looked at
    int64_t found;      // the index of the first match, or -1
};
struct history_unit_state {
    std::vector<history_search> searches;
} history_state;

history_search &search_of(const char *text, bool hiddenok)
{
    for (history_search &search : history_state.searches)
        if (search.hiddenok == hiddenok && search.text == text)
            return search;
    return history_state.searches.emplace_back(history_search{text, hiddenok, 0, -1});
}

void append_event(uint32_t when, uint32_t hidden, const char *text)
{
    // The array doubles when full (its room is the count rounded up to a power of two), so
    // that restoring a long history, as every turn does, is not quadratic.
    if (std::has_single_bit(histcount) || histcount == 0) {
        const size_t room = histcount ? size_t(histcount) * 2 : 1;
        void *grown = std::realloc(histevents, room * sizeof(histevent));
        if (!grown)
            panic("out of memory for the history");
        histevents = static_cast<histevent *>(grown);
    }
    histevent &ev = histevents[histcount++];
    ev.when = when;
    ev.hidden = hidden;
    std::strncpy(ev.what, text, sizeof ev.what - 1);
    ev.what[sizeof ev.what - 1] = '\0';
}

// The phrase of a level that has a name of its own, or null.
const char *named_level_phrase(const d_level *lev)
{
    const auto &topo = gamestate.topology;
    struct named {
        const d_level &level;
        const char *phrase;
    };
    // clang-format off
    //             level                    phrase
    const named names[] = {
        {topo.d_astral_level,     "on the Astral Plane"},
        {topo.d_water_level,      "on the Plane of Water"},
        {topo.d_fire_level,       "on the Plane of Fire"},
        {topo.d_air_level,        "on the Plane of Air"},
        {topo.d_earth_level,      "on the Plane of Earth"},
        {topo.d_knox_level,       "in Vive Vivudi"},
        {topo.d_stronghold_level, "in The Castle"},
        {topo.d_valley_level,     "in The Valley of the Dead"},
    };
    // clang-format on
    for (const named &n : names)
        if (n.level.dlevel && on_level(lev, &n.level))
            return n.phrase;
    return nullptr;
}

} // namespace

void historic_event(bool hidden, bool livelog, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const char *text = msgvprintf(fmt, args, 0);
    va_end(args);
    append_event(moves, hidden ? 1 : 0, text);
    if (livelog)
        livelog_write_event("historic_event=" + munged(histevents[histcount - 1].what));
}

int dohistory(const zd_cmd_arg *)
{
    const bool over = program_state.gameover;
    if (histcount < 2) {
        if (!over)
            pline(msgc_info, "History has not recorded anything about you.");
        return 0;
    }
    const bool show_hidden = over || flags.debug;
    zd_menulist menu;
    init_menulist(&menu);
    for (uint32_t i = 0; i < histcount; i++)
        if (show_hidden || !histevents[i].hidden)
            add_menu_txt(&menu, msgprintf("On T:%u you %s", histevents[i].when, histevents[i].what),
                         MI_TEXT);
    display_menu(&menu, "History has recorded:", PICK_NONE, PLHINT_ANYWHERE, nullptr);
    return 0;
}

int historysearch(const char *text, bool hiddenok)
{
    history_search &search = search_of(text, hiddenok);
    for (; search.found < 0 && search.searched < histcount; search.searched++) {
        const histevent &ev = histevents[search.searched];
        if ((hiddenok || !ev.hidden) && std::strstr(ev.what, text))
            search.found = search.searched;
    }
    return search.found < 0 ? 0 : int(histevents[search.found].when);
}

const char *hist_lev_name(const d_level *lev, bool in_or_on)
{
    const char *phrase = named_level_phrase(lev);
    if (!phrase)
        phrase = msgprintf("on level %d of %s", dunlev(lev), gamestate.dungeons[lev->dnum].dname);
    return in_or_on ? phrase : phrase + 3;
}

void save_history(memfile *mf)
{
    mfmagic_set(mf, mfmagic_hist);
    mtag(mf, 0, MTAG_HISTORY);
    mwrite32(mf, int32_t(histcount));
    for (uint32_t i = 0; i < histcount; i++) {
        const histevent &ev = histevents[i];
        const size_t length = std::strlen(ev.what) + 1;
        mwrite32(mf, int32_t(ev.when));
        mwrite32(mf, int32_t(ev.hidden));
        mwrite32(mf, int32_t(length));
        mwrite(mf, ev.what, length);
    }
}

void restore_history(memfile *mf)
{
    mfmagic_check(mf, mfmagic_hist);
    free_history();
    // Every count and length is checked against what the record still holds.
    const int32_t count = mread_count(mf, INT32_MAX, saved_entry_min_bytes, "history count");
    for (int32_t i = 0; i < count; i++) {
        const uint32_t when = uint32_t(mread32(mf));
        const uint32_t hidden = uint32_t(mread32(mf));
        const int32_t length = mread32_in(mf, 1, mf->data_end - mf->pos, "history text length");
        std::string text(size_t(length), '\0');
        mread(mf, text.data(), text.size());
        append_event(when, hidden,
                     text.c_str()); // a longer text keeps its first 255
    }
}

void free_history()
{
    std::free(histevents);
    histevents = nullptr;
    histcount = 0;
    history_state.searches.clear();
}

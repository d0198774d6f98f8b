// The high-score list for clients: choosing the entries to show, where the game
// that just ended was placed, and the one-line text of each entry.

#include "topten.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>

#include "ascii.h"
#include "checkpoint.h"
#include "dlb.h"
#include "dungeon.h"
#include "files.h"
#include "gamestate.h"
#include "messages.h"
#include "plat.h"
#include "role.h"
#include "xmalloc.h"
#include "zandrel.h"

namespace {

// Answers a client's request for the score list. zd_get_topten runs build_list under a checkpoint;
// that reads and parses the record, asks own_rank where the game just ended stands, and turns each
// chosen entry into a client row whose one-line text entry_text puts together. The ended game
// comes from last_ended_game(), so it is known only in the process that played it. Place names
// need a dungeon tree, which must exist for as long as rows are being made. The result lives on
// api_blocklist, which the next call clears first, so a client must copy what it wants to keep.
constexpr int status_size = 128;

bool starts_with(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The dungeon names of the score file need a dungeon tree; outside a game one
// is built from the data archive for the call and freed afterwards.
class dungeon_names {
public:
    dungeon_names() : built_(!program_state.game_running)
    {
        if (built_ && dlb_init())
            init_dungeons();
    }
    ~dungeon_names()
    {
        if (!built_)
            return;
        free_dungeon();
        // Zeroed so that name() cannot pass its range check with an index into the freed tree.
        n_dgns = 0;
        dlb_cleanup();
    }
    // A copy would free the same tree a second time.
    dungeon_names(const dungeon_names &) = delete;
    dungeon_names &operator=(const dungeon_names &) = delete;

    const char *name(int dnum) const
    {
        // dnum comes from a line of the record, which may hold any number, so one outside the tree
        // gives an empty name.
        return dnum >= 0 && dnum < n_dgns ? gamestate.dungeons[dnum].dname : "";
    }
    bool endgame(int dnum) const
    {
        const d_level &astral = gamestate.topology.d_astral_level;
        // A dlevel of 0 means no Astral level is set; without this test a zeroed topology would
        // make dungeon 0 pass for the endgame.
        return astral.dlevel && dnum == astral.dnum;
    }

private:
    bool built_;
};

std::string plane_name(int deathlev)
{
    // clang-format off
    //                       -5        -4       -3      -2     -1
    const char *planes[] = {"Astral", "Water", "Fire", "Air", "Earth"};
    // clang-format on
    static_assert(std::size(planes) == 5);
    if (deathlev == -5)
        return "on the Astral Plane";
    // The offset 5 maps -4 to planes[1], "Water", and -1 to planes[4], "Earth". Any level left
    // over, such as 0, is told as the Void.
    if (deathlev >= -4 && deathlev <= -1)
        return std::string("on the Plane of ") + planes[deathlev + 5];
    return "on the Plane of Void";
}

std::string escape_text(const toptenentry &e, const dungeon_names &names)
{
    // "escaped" has 7 characters and " (" two more, so rest starts inside the parenthesis. With
    // "escaped (in disgrace)" and maxlvl 5 the text becomes "escaped the dungeon in disgrace)[max
    // level 5]"; the step below cuts it at the ")" in the endgame and otherwise turns that into a
    // blank before the bracket.
    const char *rest = starts_with(e.death + 7, " (") ? e.death + 9 : "";
    std::string text = msgprintf("escaped the dungeon %s[max level %d]", rest, e.maxlvl);
    size_t paren = text.find(')');
    if (paren != std::string::npos) {
        if (names.endgame(e.deathdnum))
            text.resize(paren);
        else
            text[paren] = ' ';
    }
    return text + ".";
}

// The outcome word for a death text, and whether the death text follows the
// line.
std::string outcome(const toptenentry &e, bool &tell_death)
{
    const bool female = e.plgend[0] == 'F';
    tell_death = false;
    if (starts_with(e.death, "ascended"))
        return msgprintf("ascended to demigod%s-hood", female ? "dess" : "");
    if (starts_with(e.death, "quit"))
        return "quit";
    if (starts_with(e.death, "died of st"))
        return "starved to death";
    tell_death = true;
    if (starts_with(e.death, "choked"))
        return msgprintf("choked on h%s food", female ? "er" : "is");
    if (starts_with(e.death, "poisoned"))
        return "was poisoned";
    if (starts_with(e.death, "crushed"))
        return "was crushed to death";
    if (starts_with(e.death, "petrified by "))
        return "turned to stone";
    return "died";
}

std::string place_text(const toptenentry &e, const dungeon_names &names)
{
    if (names.endgame(e.deathdnum))
        return plane_name(e.deathlev);
    std::string text = std::string("in ") + names.name(e.deathdnum);
    if (std::strcmp(names.name(e.deathdnum), "Vive Vivudi") != 0)
        text += msgprintf(" on level %d", e.deathlev);
    return text;
}

std::string entry_text(const toptenentry &e, const dungeon_names &names)
{
    std::string text =
        msgprintf("%.16s %s-%s-%s-%s ", e.name, e.plrole, e.plrace, e.plgend, e.plalign);
    // This text carries its own maximum level and full stop, so nothing below may be added to it.
    if (starts_with(e.death, "escaped"))
        return text + escape_text(e, names);
    bool tell_death;
    text += outcome(e, tell_death);
    if (!starts_with(e.death, "ascended"))
        text.append(" ").append(place_text(e, names));
    if (e.maxlvl != e.deathlev)
        text += msgprintf(" [max %d]", e.maxlvl);
    // Skipping 4 characters keeps the blank: "quit while praying" adds " while praying".
    if (starts_with(e.death, "quit "))
        text += e.death + 4;
    text += ".";
    if (tell_death && e.death[0])
        text += msgprintf("  %c%s.", ascii_toupper(e.death[0]), e.death + 1);
    return text;
}

template <typename Row>
int code_index(const Row *table, const char *code)
{
    for (int i = 0; table[i].filecode; i++)
        if (!std::strcmp(table[i].filecode, code))
            return i;
    return -1;
}

void copy_text(char *dest, size_t size, const std::string &text)
{
    std::snprintf(dest, size, "%s", text.c_str());
}

// The client's record of e; zeroed when a code names no row.
zd_topten_entry client_entry(const toptenentry &e, int rank, const dungeon_names &names)
{
    zd_topten_entry out{};
    const int role = code_index(roles, e.plrole), race = code_index(races, e.plrace);
    const int gend = e.plgend[0] == 'M' ? 0 : e.plgend[0] == 'F' ? 1 : -1;
    const int align = code_index(aligns, e.plalign);
    // Going on would index the tables with -1. The zeroed row still counts in the client's list,
    // so an entry with an unknown code does not change how many rows are shown.
    if (role < 0 || race < 0 || gend < 0 || align < 0)
        return out;
    out.rank = rank;
    out.points = e.points;
    out.maxlvl = e.maxlvl;
    out.hp = e.hp;
    out.maxhp = e.maxhp;
    out.deaths = e.deaths;
    out.ver_major = e.ver_major;
    out.ver_minor = e.ver_minor;
    out.patchlevel = e.patchlevel;
    out.deathdate = e.deathdate;
    out.moves = e.moves;
    out.end_how = e.how;
    const char *role_name =
        gend == 1 && roles[role].name.f ? roles[role].name.f : roles[role].name.m;
    copy_text(out.plrole, sizeof out.plrole, role_name);
    copy_text(out.plrace, sizeof out.plrace, races[race].noun);
    copy_text(out.plgend, sizeof out.plgend, gend ? "female" : "male");
    copy_text(out.plalign, sizeof out.plalign, aligns[align].adj);
    copy_text(out.name, sizeof out.name, e.name);
    copy_text(out.death, sizeof out.death, e.death);
    copy_text(out.entrytxt, sizeof out.entrytxt, entry_text(e, names));
    return out;
}

std::string ordinal(int n)
{
    const int tens = n % 100, units = n % 10;
    // The last two digits are tested for 11 to 13 first: 112 gives 12 and so "112th", while 22
    // falls through to "22nd".
    const char *suffix = tens >= 11 && tens <= 13 ? "th"
        : units == 1                              ? "st"
        : units == 2                              ? "nd"
        : units == 3                              ? "rd"
                                                  : "th";
    return std::to_string(n) + suffix;
}

// The index of the game that just ended in list (the last match), or -1; sets
// the status.
int own_rank(const std::vector<toptenentry> &list, const char *player, char *status)
{
    const topten_last_game &last = last_ended_game();
    if (!last.ended || std::strcmp(player, last.entry.name) != 0)
        return -1;
    if (last.excluded_mode) {
        std::snprintf(status, status_size,
                      "Since you were in %s mode, your game was not added to the score list.",
                      last.excluded_mode);
        return -1;
    }
    int rank = -1;
    // The search runs to the end because topten_insert puts a new entry below those with equal
    // points, so the last match is the newest.
    for (size_t i = 0; i < list.size(); i++)
        if (topten_same_game(list[i], last.entry))
            rank = int(i);
    if (rank >= 0 && rank < 10)
        std::snprintf(status, status_size, "You made the top ten list!");
    else if (rank >= 0)
        std::snprintf(status, status_size, "You reached the %s place on the score list.",
                      ordinal(rank + 1).c_str());
    return rank;
}

zd_topten_entry *build_list(int *out_len, char *statusbuf, const char *player, int top, int around,
                            bool own)
{
    xmalloc_cleanup(&api_blocklist);
    *out_len = 0;
    statusbuf[0] = '\0';
    const topten_last_game &last = last_ended_game();
    if (!player || !player[0])
        player = last.ended ? last.entry.name : "";
    dungeon_names names;
    unique_fd fd(open_datafile("record", O_RDONLY, SCOREPREFIX));
    if (!fd) {
        std::snprintf(statusbuf, status_size, "Cannot open record file!");
        return nullptr;
    }
    int32_t size = 0;
    std::unique_ptr<char, decltype(&std::free)> text(loadfile(fd.get(), &size), &std::free);
    const std::vector<toptenentry> list =
        parse_topten(text ? std::string_view(text.get(), size_t(size)) : "", topten_max_entries);
    const int rank = own_rank(list, player, statusbuf);

    std::vector<zd_topten_entry> shown;
    for (int i = 0; i < int(list.size()); i++) {
        const bool near = rank >= 0 && i >= rank - around && i <= rank + around;
        // A top of -1 shows the whole list. With rank 4 and around 2, near holds for the indexes 2
        // to 6; an entry that meets several conditions is still shown once.
        if (top == -1 || i < top || (own && !std::strcmp(list[i].name, player)) || near) {
            shown.push_back(client_entry(list[i], i + 1, names));
            shown.back().highlight = i == rank;
        }
    }
    if (shown.empty() && last.ended) {
        shown.push_back(client_entry(last.entry, -1, names));
        // Set again because client_entry leaves 0 here when a code is unknown.
        shown.back().rank = -1;
        shown.back().highlight = 1;
    }
    // At least one element is requested, so that an empty list still yields a pointer, while null
    // stands for failure.
    auto *out = static_cast<zd_topten_entry *>(
        xmalloc(&api_blocklist, std::max<size_t>(shown.size(), 1) * sizeof(zd_topten_entry)));
    if (!out)
        return nullptr;
    std::copy(shown.begin(), shown.end(), out);
    *out_len = int(shown.size());
    return out;
}

} // namespace

// out_len must not be null. A statusbuf that is given must hold status_size bytes, since the
// messages are cut to that size and not to the caller's.
extern "C" zd_topten_entry *zd_get_topten(int *out_len, char *statusbuf, const char *player,
                                          int top, int around, zd_bool own)
{
    *out_len = 0;
    char ignored[status_size];
    if (!statusbuf)
        statusbuf = ignored;
    return run_checkpointed(
        [&] { return build_list(out_len, statusbuf, player, top, around, own != 0); },
        [&](int) -> zd_topten_entry * {
            *out_len = 0;
            return nullptr;
        });
}

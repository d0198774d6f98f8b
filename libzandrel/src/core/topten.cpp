// Score entries, their record and logfile lines, and writing the three score
// files when a game ends. The xlogfile line is topten_xlog.cpp; the client's
// list is topten_list.cpp.

#include "topten.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "calendar.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "end.h"
#include "files.h"
#include "gamestate.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "plat.h"
#include "role.h"
#include "terrain.h"
#include "vault.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

constexpr const char record_name[] = "record";
constexpr int logfile_retries = 10;
constexpr int record_retries = 30;
// A writer that finds the record replaced while it waited opens it again, this
// often.
constexpr int record_reopen_limit = 10;
constexpr mode_t record_mode = 0660;

topten_last_game last_game;

// Copies text into a fixed field of size bytes, cut and terminated.
template <size_t N>
void set_field(char (&field)[N], std::string_view text)
{
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// The name as a record field: no character that would end the field or the
// line, and "_" for a name of blanks only (the reader's field could not hold
// nothing).
std::string record_name_field(const char *name)
{
    std::string out(name);
    if (out.find_first_not_of(" \t") == std::string::npos)
        return "_";
    for (char &c : out)
        if (c == ',' || c == '\t' || c == '\n' || c == '\r')
            c = '_';
    return out;
}

std::string record_death_field(const char *death)
{
    std::string out(death);
    for (char &c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = '_';
    return out;
}

// A cursor over one line for the fields of the scan form; each reader skips
// blanks first, as the scan form's conversions do.
class field_reader {
public:
    explicit field_reader(std::string_view line) : rest_(line) { }

    bool number(int32_t &out)
    {
        skip_blanks();
        const char *end = rest_.data() + rest_.size();
        auto [next, error] = std::from_chars(rest_.data(), end, out);
        if (error != std::errc())
            return false;
        rest_.remove_prefix(size_t(next - rest_.data()));
        return true;
    }
    bool literal(char c)
    {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }
    // Up to three characters that are not blanks.
    bool code(char (&out)[4])
    {
        skip_blanks();
        return take(out, [](char c) { return !is_blank(c); });
    }
    // One to N - 1 characters up to (not including) stop or the end of the line.
    template <size_t N>
    bool text_until(char (&out)[N], char stop)
    {
        return take(out, [stop](char c) { return c != stop; });
    }

private:
    static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skip_blanks()
    {
        while (!rest_.empty() && is_blank(rest_.front()))
            rest_.remove_prefix(1);
    }
    // The longest run of at most N - 1 characters that keep fits into out; false
    // for none.
    template <size_t N, typename Keep>
    bool take(char (&out)[N], Keep keep)
    {
        size_t n = 0;
        while (n < N - 1 && n < rest_.size() && keep(rest_[n]))
            n++;
        if (n == 0)
            return false;
        set_field(out, rest_.substr(0, n));
        rest_.remove_prefix(n);
        return true;
    }
    std::string_view rest_;
};

// The alignment code of an alignment value.
const char *align_code(aligntyp value)
{
    for (int i = 0; aligns[i].filecode; i++)
        if (aligns[i].value == value)
            return aligns[i].filecode;
    return "Neu";
}

void report_score_trouble(const char *failure)
{
    paniclog("score", failure);
    pline(msgc_saveload, "%s", failure);
}

// The record file locked for writing, opened again when another writer replaced
// it while we waited; an invalid descriptor when it stays locked or cannot be
// opened (then reported).
unique_fd open_locked_record(const std::string &path)
{
    for (int attempt = 0; attempt < record_reopen_limit; attempt++) {
        unique_fd fd(plat_open_exact_mode(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, record_mode));
        if (!fd) {
            report_score_trouble("Failed to write record. Is it writable?");
            return {};
        }
        if (!change_fd_lock(fd.get(), false, LT_WRITE, record_retries))
            return {};
        if (plat_same_file(fd.get(), path.c_str()))
            return fd;
    }
    return {};
}

void update_record(const toptenentry &entry)
{
    const std::string path = fqname(record_name, SCOREPREFIX, 0);
    unique_fd fd = open_locked_record(path);
    if (!fd)
        return;
    int32_t size = 0;
    std::unique_ptr<char, decltype(&std::free)> text(loadfile(fd.get(), &size), &std::free);
    std::vector<toptenentry> list =
        parse_topten(text ? std::string_view(text.get(), size_t(size)) : "", topten_max_entries);
    if (topten_insert(list, entry) >= 0) {
        std::string content;
        for (const toptenentry &e : list)
            content += topten_line(e);
        // The new content is complete on disk before it replaces the old, so a
        // crash or a full disk leaves the old record as it was.
        if (!plat_rewrite_file(path.c_str(), content, record_mode))
            report_score_trouble("Failed to write topten. Out of disk?");
    }
    change_fd_lock(fd.get(), false, LT_NONE, 0);
}

} // namespace

bool topten_entry_empty(const toptenentry &entry)
{
    return entry.points <= 0 && entry.deathlev == 0;
}

std::string topten_line(const toptenentry &e)
{
    char head[256];
    std::snprintf(head, sizeof head, "%d.%d.%d %d %d %d %d %d %d %d %d %d %d ", e.ver_major,
                  e.ver_minor, e.patchlevel, e.points, e.deathdnum, e.deathlev, e.maxlvl, e.hp,
                  e.maxhp, e.deaths, e.deathdate, e.birthdate, e.uid);
    char tail[256];
    std::snprintf(tail, sizeof tail, "%d %d %s %s %s %s ", e.moves, e.how, e.plrole, e.plrace,
                  e.plgend, e.plalign);
    return std::string(head) + tail + record_name_field(e.name) + "," +
        record_death_field(e.death) + "\n";
}

bool parse_topten_line(std::string_view line, toptenentry &e)
{
    e = toptenentry{};
    field_reader r(line);
    int32_t *const numbers[] = {&e.points,    &e.deathdnum, &e.deathlev, &e.maxlvl,
                                &e.hp,        &e.maxhp,     &e.deaths,   &e.deathdate,
                                &e.birthdate, &e.uid,       &e.moves,    &e.how};
    if (!r.number(e.ver_major) || !r.literal('.') || !r.number(e.ver_minor) || !r.literal('.') ||
        !r.number(e.patchlevel))
        return false;
    for (int32_t *field : numbers)
        if (!r.number(*field))
            return false;
    if (!r.code(e.plrole) || !r.code(e.plrace) || !r.code(e.plgend) || !r.code(e.plalign))
        return false;
    if (!r.literal(' ') || !r.text_until(e.name, ',') || !r.literal(','))
        return false;
    return r.text_until(e.death, '\n');
}

std::vector<toptenentry> parse_topten(std::string_view text, int limit)
{
    std::vector<toptenentry> list;
    while (!text.empty() && int(list.size()) < limit) {
        size_t end = text.find('\n');
        toptenentry entry;
        if (!parse_topten_line(text.substr(0, end), entry))
            break;
        list.push_back(entry);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return list;
}

int topten_insert(std::vector<toptenentry> &list, const toptenentry &entry)
{
    auto same_name = [&](const toptenentry &e) {
        return std::strncmp(e.name, entry.name, 15) == 0;
    };
    int place = 0, names = 0;
    const int count = int(list.size());
    for (; place < count && list[place].points >= entry.points; place++)
        names += same_name(list[place]);
    if (place >= topten_max_entries || names >= topten_max_per_name)
        return -1;
    // The entry dropped: the first that would push the list or the name past its
    // limit.
    int stop = place;
    for (; stop < count && stop < topten_max_entries - 1; stop++)
        if (same_name(list[stop]) && ++names > topten_max_per_name - 1)
            break;
    if (stop < count)
        list.erase(list.begin() + stop);
    list.insert(list.begin() + place, entry);
    return place;
}

bool topten_same_game(const toptenentry &a, const toptenentry &b)
{
    return a.points == b.points && a.deathdnum == b.deathdnum && a.deathlev == b.deathlev &&
        a.maxlvl == b.maxlvl && a.hp == b.hp && a.maxhp == b.maxhp && a.deaths == b.deaths &&
        a.ver_major == b.ver_major && a.ver_minor == b.ver_minor && a.patchlevel == b.patchlevel &&
        a.birthdate == b.birthdate && a.uid == b.uid && a.moves == b.moves && a.how == b.how &&
        !std::strcmp(a.plrole, b.plrole) && !std::strcmp(a.plrace, b.plrace) &&
        !std::strcmp(a.plgend, b.plgend) && !std::strcmp(a.plalign, b.plalign) &&
        record_name_field(a.name) == record_name_field(b.name) &&
        record_death_field(a.death) == record_death_field(b.death);
}

void fill_hero_codes(toptenentry &e)
{
    // A game ended before the character was chosen has no codes.
    set_field(e.plrole, urole.filecode ? urole.filecode : "");
    set_field(e.plrace, urace.filecode ? urace.filecode : "");
    set_field(e.plgend, genders[u.ufemale ? 1 : 0].filecode);
    set_field(e.plalign, align_code(u.ualign.type));
}

toptenentry fill_topten_entry(int how, const char *killer)
{
    toptenentry e{};
    e.ver_major = 3;
    e.ver_minor = 0;
    e.patchlevel = 4;
    e.points = u.urexp >= 0 ? u.urexp : calc_score(how, false, money_cnt(invent) + hidden_gold());
    e.deathdnum = u.uz.dnum;
    e.deathlev = depth(&u.uz);
    e.maxlvl = deepest_lev_reached(true);
    e.hp = u.uhp;
    e.maxhp = u.uhpmax;
    e.deaths = u.umortality;
    e.uid = 1;
    e.how = how;
    e.moves = int32_t(moves);
    fill_hero_codes(e);
    set_field(e.name, u.uplname);
    set_field(e.death, killer ? killer : "");
    e.deathtime = plat_realtime_us();
    e.deathdate = yyyymmdd(e.deathtime);
    e.birthdate = yyyymmdd(u.ubirthday);
    return e;
}

bool append_score_line(const char *file, std::string_view line, int retries, const char *failure)
{
    if (prefix_omitted(SCOREPREFIX))
        return false;
    unique_fd fd(open_datafile(file, O_WRONLY | O_APPEND | O_CREAT, SCOREPREFIX));
    if (!fd) {
        report_score_trouble(failure);
        return false;
    }
    if (!change_fd_lock(fd.get(), true, LT_WRITE, retries))
        return false;
    // One write of the whole line: an appending writer never splits another's
    // line.
    bool written = plat_write_full(fd.get(), line.data(), line.size());
    change_fd_lock(fd.get(), true, LT_NONE, 0);
    return written;
}

void update_topten(int how, const char *killer, uint32_t carried, const char *dumpname)
{
    if (program_state.panicking)
        return;
    toptenentry entry = fill_topten_entry(how, killer);
    last_game.ended = true;
    last_game.entry = entry;
    last_game.excluded_mode = record_excluded_mode();
    append_score_line("logfile", topten_line(entry), logfile_retries,
                      "Failed to write logfile. Is it writable?");
    append_score_line("xlogfile", xlogfile_line(entry, carried, dumpname), logfile_retries,
                      "Failed to write xlogfile. Is it writable?");
    if (!last_game.excluded_mode && !prefix_omitted(SCOREPREFIX))
        update_record(entry);
}

const topten_last_game &last_ended_game() { return last_game; }

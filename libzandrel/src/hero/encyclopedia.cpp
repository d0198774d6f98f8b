// The encyclopedia reader: the subject is normalised, matched against the pattern groups of
// the index of "data", and the selected entry is shown with the species lines. The file comes
// from outside: every line, offset and count is checked, and a damaged file is reported as an
// internal error after which the command ends normally.
#include "encyclopedia.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "ascii.h"
#include "dlb.h"
#include "menulist.h"
#include "messages.h"
#include "mondata.h"
#include "objnam.h"
#include "prompts.h"
#include "strutil.h"

namespace {

constexpr int line_size = 256;  // a line of at most 255 characters and its terminator

// The subject as looked up, and the alternative key.
struct lookup_key {
    std::string subject, alternative;
};

void strip_prefix(std::string &s, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    if (s.compare(0, n, prefix) == 0)
        s.erase(0, n);
}

void strip_one_of(std::string &s, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes)
        if (s.compare(0, std::strlen(prefix), prefix) == 0)
            return strip_prefix(s, prefix);
}

// Cuts s where marker begins (never at the very start); the position after it, or npos.
size_t cut_at(std::string &s, const char *marker)
{
    const size_t at = s.find(marker);
    if (at == std::string::npos || at == 0)
        return std::string::npos;
    const size_t rest = at + std::strlen(marker);
    s.resize(at);
    return rest;
}

lookup_key make_key(const char *inp, const permonst *pm, bool user_typed_name)
{
    std::string s = pm && !user_typed_name ? pm->mname : inp;
    for (char &c : s)
        c = ascii_tolower(c);
    strip_prefix(s, "interior of ");
    strip_one_of(s, {"a ", "an ", "the "});
    strip_one_of(s, {"tame ", "peaceful "});
    strip_prefix(s, "invisible ");
    if (s.compare(0, 10, "statue of ") == 0)
        s = "statue";
    else if (s.compare(0, 12, "figurine of ") == 0)
        s = "figurine";
    lookup_key key;
    if (s.empty())
        return key;
    cut_at(s, " [seen");
    const std::string whole = s;
    if (const size_t name_at = cut_at(s, " named "); name_at != std::string::npos) {
        key.alternative = whole.substr(name_at);
    } else {
        if (cut_at(s, " called ") == std::string::npos)
            cut_at(s, ", ");
        key.alternative = makesingular(s.c_str());
    }
    key.subject = s;
    return key;
}

// The next line of the file without its line end into buf; false at the end of the file.
// *ended tells whether the line had its line end (a longer line is cut).
bool read_line(dlb *fp, char *buf, bool *ended)
{
    if (!dlb_fgets(buf, line_size, fp))
        return false;
    const size_t len = std::strlen(buf);
    *ended = len && buf[len - 1] == '\n';
    if (*ended)
        buf[len - 1] = '\0';
    return true;
}

struct entry_place {
    int32_t offset = 0;
    int lines = 0;
};

bool parse_offset_line(const char *line, entry_place &place)
{
    long offset = 0;
    int lines = 0;
    if (std::sscanf(line, "%ld,%d", &offset, &lines) != 2 || offset < 0 || offset > INT32_MAX ||
        lines < 0)
        return false;
    place.offset = int32_t(offset);
    place.lines = lines;
    return true;
}

enum class scan_result { found, not_found, damaged };

bool key_matches(const char *pattern, const lookup_key &key)
{
    return pmatch(pattern, key.subject.c_str()) ||
           (!key.alternative.empty() && pmatch(pattern, key.alternative.c_str()));
}

// The offset line of the selected group: the next line that begins with a digit.
scan_result read_group_offset(dlb *fp, entry_place &place)
{
    char line[line_size];
    bool ended;
    while (read_line(fp, line, &ended))
        if (ascii_isdigit(line[0]))
            return parse_offset_line(line, place) ? scan_result::found : scan_result::damaged;
    return scan_result::damaged;
}

// Scans the index for the first group one of whose positive patterns matches before a
// negative one of it does.
scan_result scan_index(dlb *fp, const lookup_key &key, entry_place &place)
{
    char line[line_size];
    bool ended;
    bool skipping = false;
    while (read_line(fp, line, &ended)) {
        if (line[0] == '.')
            return scan_result::not_found;
        if (ascii_isdigit(line[0])) {
            skipping = false;
            continue;
        }
        if (skipping)
            continue;
        if (!ended)
            return scan_result::damaged;
        const bool negative = line[0] == '~';
        if (!key_matches(line + (negative ? 1 : 0), key))
            continue;
        if (!negative)
            return read_group_offset(fp, place);
        skipping = true;
    }
    return scan_result::not_found;
}

const char *title_of(const std::string &subject)
{
    if (subject.empty())
        return nullptr;
    return msgprintf("%c%s", ascii_toupper(subject[0]), subject.c_str() + 1);
}

void show_species_only(const lookup_key &key, const permonst *pm, bool user_typed_name)
{
    if (!pm) {
        const int pmidx = name_to_mon(key.subject.c_str());
        if (pmidx == NON_PM) {
            if (user_typed_name)
                pline(msgc_info, "I don't have any information on those things.");
            return;
        }
        pm = &mons[pmidx];
    }
    zd_menulist menu;
    init_menulist(&menu);
    add_mon_info(&menu, pm);
    display_menu(&menu, title_of(pm->mname), PICK_NONE, PLHINT_ANYWHERE, nullptr);
}

// Shows the entry's lines, after the species lines when a species is known.
void show_entry(dlb *fp, int32_t text_start, const entry_place &place, const lookup_key &key,
                const permonst *pm)
{
    // The layer keeps a member's position within its bounds, so an offset past the end
    // shows as a position other than the one asked for.
    const bool in_range = text_start <= INT32_MAX - place.offset;
    const int32_t where = in_range ? text_start + place.offset : 0;
    if (!in_range || dlb_fseek(fp, where, SEEK_SET) < 0 || dlb_ftell(fp) != where) {
        pline(msgc_saveload, "? Seek error on 'data' file!");
        return;
    }
    zd_menulist menu;
    init_menulist(&menu);
    if (pm) {
        add_mon_info(&menu, pm);
        add_menu_txt(&menu, "", MI_TEXT);
    }
    char line[line_size];
    bool ended;
    for (int i = 0; i < place.lines; i++) {
        if (!read_line(fp, line, &ended)) {
            dealloc_menulist(&menu);
            impossible("'data' file in wrong format");
            return;
        }
        char *text = line[0] == '\t' ? line + 1 : line;
        char expanded[line_size];
        std::snprintf(expanded, sizeof expanded, "%s", text);
        add_menu_txt(&menu, tabexpand(expanded), MI_TEXT);
    }
    display_menu(&menu, title_of(key.subject), PICK_NONE, PLHINT_ANYWHERE, nullptr);
}

// Reads the header; the text section's offset, or 0 after reporting a damaged file.
int32_t read_header(dlb *fp)
{
    char line[line_size];
    bool ended;
    if (!read_line(fp, line, &ended) || !read_line(fp, line, &ended)) {
        impossible("can't read 'data' file");
        return 0;
    }
    unsigned long text_start = 0;
    if (std::sscanf(line, "%8lx", &text_start) != 1 || text_start == 0 || text_start > INT32_MAX) {
        impossible("'data' file in wrong format");
        return 0;
    }
    return int32_t(text_start);
}

}  // namespace

void checkfile(const char *inp, const permonst *pm, bool user_typed_name, bool without_asking)
{
    unique_dlb fp(dlb_fopen("data", "r"));
    if (!fp) {
        pline(msgc_saveload, "Cannot open data file!");
        return;
    }
    const lookup_key key = make_key(inp, pm, user_typed_name);
    if (key.subject.empty())
        return show_species_only(key, pm, user_typed_name);
    const int32_t text_start = read_header(fp.get());
    if (!text_start)
        return;
    entry_place place;
    switch (scan_index(fp.get(), key, place)) {
    case scan_result::damaged:
        impossible("'data' file in wrong format");
        return;
    case scan_result::not_found:
        return show_species_only(key, pm, user_typed_name);
    case scan_result::found:
        break;
    }
    if (!pm) {
        const int pmidx = name_to_mon(key.subject.c_str());
        pm = pmidx == NON_PM ? nullptr : &mons[pmidx];
    }
    if (!user_typed_name && !without_asking && yn_function("More info?", ynchars, 'n') != 'y')
        return;
    show_entry(fp.get(), text_start, place, key, pm);
}

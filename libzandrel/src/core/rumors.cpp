// Rumours and Oracle passages from the scrambled data files, and the oracle
// state of a game. The consultation itself is rumors_consult.cpp.

#include "rumors.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ascii.h"
#include "checkpoint.h"
#include "dlb.h"
#include "gamestate.h"
#include "memfile.h"
#include "menulist.h"
#include "messages.h"
#include "prompts.h"
#include "prop.h"
#include "save.h"
#include "xcrypt.h"

namespace {

constexpr const char rumors_file[] = "rumors";
constexpr const char oracles_file[] = "oracles";
constexpr size_t line_limit = 255;
constexpr int cookie_draw_limit = 51;
// No data file of ours holds more passages than five digits of positions can
// reach.
constexpr int32_t oracle_count_limit = 0xfffff;
constexpr const char renovation[] = "Zandrel rumors file closed for renovation.";

// Where the sections of the rumours file lie: read once from the open data
// archive, and forgotten with the game's data, when the archive is closed too.
struct rumor_sections {
    int32_t true_size = 0; // 0 not read yet, -1 the file is unusable
    int32_t true_start = 0, true_end = 0;
    int32_t false_start = 0, false_size = 0;
};
rumor_sections rumors;

// The oracle state of the game: 0 positions not read, 1 read, -1 the file
// cannot be used.
struct oracle_state {
    int flg = 0;
    std::vector<int32_t> loc; // passage 0 first; its size is oracle_cnt
};
oracle_state oracles;

// The next line of f without its newline, cut to line_limit; false at the end
// of the file.
bool read_line(dlb *f, std::string &line)
{
    line.clear();
    int c;
    while ((c = dlb_fgetc(f)) != -1 && c != '\n')
        if (line.size() < line_limit)
            line += char(c);
    return c != -1 || !line.empty();
}

std::string descrambled(const std::string &line)
{
    std::string out(line.size(), '\0');
    xcrypt(line.c_str(), out.data());
    return out;
}

int32_t file_size(dlb *f)
{
    const int32_t here = dlb_ftell(f);
    dlb_fseek(f, 0, SEEK_END);
    const int32_t size = dlb_ftell(f);
    dlb_fseek(f, here, SEEK_SET);
    return size;
}

// Reads the header; false when it is damaged or a section is empty (a draw over
// an empty section has no line to give).
bool read_rumor_sections(dlb *f)
{
    std::string line;
    unsigned size = 0;
    char extra;
    if (!read_line(f, line) || !read_line(f, line) || line.size() > 6 ||
        std::sscanf(line.c_str(), "%6x%c", &size, &extra) != 1 || size == 0)
        return false;
    rumors.true_start = dlb_ftell(f);
    if (int64_t(size) > int64_t(file_size(f)) - rumors.true_start)
        return false;
    rumors.true_end = rumors.true_start + int32_t(size);
    rumors.false_start = rumors.true_end;
    rumors.false_size = file_size(f) - rumors.true_end;
    rumors.true_size = int32_t(size);
    return rumors.false_size > 0;
}

bool cookie_like(const std::string &text)
{
    std::string lower;
    for (char c : text)
        lower += char(ascii_tolower(static_cast<unsigned char>(c)));
    return lower.find("fortune") != std::string::npos || lower.find("pity") != std::string::npos;
}

// One rumour line of the section, at a random byte of it: the line after that
// byte.
std::string draw_line(dlb *f, bool true_section, rng stream)
{
    const int32_t start = true_section ? rumors.true_start : rumors.false_start;
    const int32_t size = true_section ? rumors.true_size : rumors.false_size;
    dlb_fseek(f, start + rn2_on_rng(size, stream), SEEK_SET);
    std::string line;
    read_line(f, line);
    if (!read_line(f, line) || (true_section && dlb_ftell(f) > rumors.true_end)) {
        dlb_fseek(f, start, SEEK_SET);
        read_line(f, line);
    }
    return descrambled(line);
}

const char *rumor_from(dlb *f, int truth, bool exclude_cookie, int *truth_out, rng stream)
{
    std::string text;
    int draws = 0, picked = 0;
    do {
        const int adjusted = truth + rn2_on_rng(2, stream);
        draws++;
        if (adjusted > 2) {
            impossible("strange truth value for rumor");
            *truth_out = 0;
            return "Oops...";
        }
        picked = adjusted <= 0 ? -1 : 1;
        text = draw_line(f, picked > 0, stream);
    } while (exclude_cookie && cookie_like(text) && draws < cookie_draw_limit);
    if (draws >= cookie_draw_limit - 1) {
        impossible("Can't find non-cookie rumor?");
        picked = 0;
    }
    *truth_out = picked;
    return msg_from_string(text.c_str());
}

// ---- Oracle passages

// Reads the passage count and positions; false when they are damaged: a count
// or position outside the file is never used.
bool read_oracle_positions(dlb *f)
{
    std::string line;
    int count = 0;
    char extra;
    if (!read_line(f, line) || !read_line(f, line) ||
        std::sscanf(line.c_str(), "%5d%c", &count, &extra) != 1 || count < 0 ||
        count > oracle_count_limit)
        return false;
    const int32_t size = file_size(f);
    std::vector<int32_t> loc;
    for (int i = 0; i < count; i++) {
        unsigned position = 0;
        if (!read_line(f, line) || std::sscanf(line.c_str(), "%5x%c", &position, &extra) != 1)
            return false;
        loc.push_back(int32_t(position));
    }
    const int32_t body = dlb_ftell(f);
    for (int32_t position : loc)
        if (position < body || position >= size)
            return false;
    oracles.loc = std::move(loc);
    return true;
}

void mark_oracles_unusable(const char *message)
{
    pline(msgc_saveload, "%s", message);
    oracles.flg = -1;
    oracles.loc.clear();
}

void show_passage(dlb *f, int32_t position, bool special)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu,
                 special ? "The Oracle scornfully takes all your money and says:"
                         : "The Oracle meditates for a moment and then intones:",
                 MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    dlb_fseek(f, position, SEEK_SET);
    std::string line;
    while (read_line(f, line) && line != "---")
        add_menu_txt(&menu, descrambled(line).c_str(), MI_TEXT);
    display_menu(&menu, nullptr, PICK_NONE, PLHINT_ANYWHERE, nullptr);
}

} // namespace

const char *getrumor(int truth, bool exclude_cookie, int *truth_out, rng stream)
{
    int ignored;
    if (!truth_out)
        truth_out = &ignored;
    *truth_out = 0;
    if (rumors.true_size < 0)
        return "";
    unique_dlb f(dlb_fopen(rumors_file, "r"));
    if (!f) {
        pline(msgc_saveload, "Can't open rumors file!");
        rumors.true_size = -1;
        return "";
    }
    if (rumors.true_size == 0 && !read_rumor_sections(f.get())) {
        rumors.true_size = -1;
        return msgprintf("Error reading \"%.80s\".", rumors_file);
    }
    return rumor_from(f.get(), truth, exclude_cookie, truth_out, stream);
}

void outrumor(int truth, int mechanism)
{
    const bool written = mechanism == rumor_by_cookie || mechanism == rumor_by_paper;
    if (written) {
        if (mechanism == rumor_by_cookie && u_helpless(hm_all))
            return;
        if (u_have_property(BLINDED, any_reason, false)) {
            if (mechanism == rumor_by_cookie)
                pline(msgc_rumor, "This cookie has a scrap of paper inside.");
            pline(msgc_rumor, "What a pity that you cannot read it!");
            return;
        }
    }
    const char *line = getrumor(truth, !written, nullptr, rng_main);
    if (!line[0])
        line = renovation;
    switch (mechanism) {
    case rumor_by_cookie:
        pline(msgc_rumor, "This cookie has a scrap of paper inside.");
        [[fallthrough]];
    case rumor_by_paper:
        pline(msgc_npcvoice, "It reads:");
        pline(msgc_rumor, "%s", line);
        break;
    case rumor_by_oracle: {
        const char *manner = !rn2(4) ? "offhandedly "
            : !rn2(3)                ? "casually "
            : rn2(2)                 ? "nonchalantly "
                                     : "";
        pline(msgc_npcvoice, "True to her word, the Oracle %ssays: ", manner);
        verbalize(msgc_rumor, "%s", line);
        break;
    }
    default:
        pline(msgc_rumor, "%s", line);
    }
}

bool oracle_major_possible() { return oracles.flg != -1 && oracles.loc.size() != 1; }

void outoracle(bool special)
{
    if (oracles.flg == -1 || (oracles.flg == 1 && oracles.loc.empty()))
        return;
    unique_dlb f(dlb_fopen(oracles_file, "r"));
    if (!f) {
        mark_oracles_unusable("Can't open oracles file!");
        return;
    }
    if (oracles.flg == 0) {
        if (!read_oracle_positions(f.get())) {
            mark_oracles_unusable(msgprintf("Error reading \"%.80s\".", oracles_file));
            return;
        }
        oracles.flg = 1;
    }
    if (oracles.loc.empty())
        return;
    if (special) {
        show_passage(f.get(), oracles.loc[0], true);
        return;
    }
    if (oracles.loc.size() < 2)
        return;
    const size_t i = size_t(rn2(int(oracles.loc.size()) - 1)) + 1;
    const int32_t position = oracles.loc[i];
    // Each ordinary passage is shown once per game.
    oracles.loc[i] = oracles.loc.back();
    oracles.loc.pop_back();
    show_passage(f.get(), position, false);
}

void save_oracles(memfile *mf)
{
    mtag(mf, 0, MTAG_ORACLES);
    mwrite32(mf, int32_t(oracles.loc.size()));
    for (int32_t position : oracles.loc)
        mwrite32(mf, position);
}

void restore_oracles(memfile *mf)
{
    const int32_t count = mread_count(mf, oracle_count_limit, 4, "oracle count");
    oracles.loc.clear();
    for (int32_t i = 0; i < count; i++)
        oracles.loc.push_back(mread32_in(mf, 0, INT32_MAX, "oracle position"));
    oracles.flg = count ? 1 : 0;
}

void free_oracles()
{
    oracles = oracle_state{};
    rumors = rumor_sections{};
}

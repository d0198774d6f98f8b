// The xlogfile line: TAB-separated key=value fields for outside tools, with the
// game's conduct, birth options, properties, milestones and carried invocation
// items as bit sets.

#include "topten.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gamestate.h"
#include "history.h"
#include "invent.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "version.h"

namespace {

// Turns an ended game into one line of the xlogfile. xlogfile_line collects key=value fields in a
// field_list, which sets the TABs between them. Scores and hero codes come from the entry, while
// conduct, events, options and properties are read from the game's globals at the moment of the
// call, so the line must be built before those are reset. Names and the death text pass through
// munged, as a TAB or line feed in a value would break the line. The two mode functions read the
// same flags, one for this line and one to decide whether the game enters the record.
constexpr int account_name_limit = 99;

// The history texts whose presence sets a milestone bit, from bit 17 on.
// clang-format off
//                                       text
constexpr const char *history_milestones[] = {
    "entered the Sokoban zoo",
    "entered the Minetown temple",
    "reached the bottom of the Mines",
    "entered the Rogue tribute level",
    "reached the Astral Plane",
};
// clang-format on
static_assert(std::size(history_milestones) == 5);

bool species_died(int species) { return mvitals[species].died > 0; }

uint32_t encode_birth_options()
{
    // Outside tools read these values, so a bit must keep its meaning; 0x40 and 0x80 are never
    // set.
    uint32_t bits = 0;
    bits |= flags.viridira_enabled ? 0x1 : 0;
    bits |= flags.rogue_enabled ? 0x2 : 0; // reincarnation, the Rogue tribute level
    bits |= flags.seduce_enabled ? 0x4 : 0;
    bits |= flags.bones_enabled ? 0x8 : 0;
    bits |= flags.permablind ? 0x10 : 0;
    bits |= flags.permahallu ? 0x20 : 0;
    bits |= flags.polyinit_mnum != -1 ? 0x100 : 0;
    return bits;
}

uint32_t encode_events()
{
    const u_event &ev = u.uevent;
    const q_score &q = u.quest_status;
    uint32_t bits = 0;
    bits |= ev.minor_oracle || ev.major_oracle ? 0x1 : 0;
    bits |= ev.qcalled ? 0x2 : 0;
    bits |= q.got_quest || q.got_thanks ? 0x4 : 0;
    bits |= ev.qcompleted ? 0x8 : 0;
    bits |= ev.uopened_dbridge ? 0x10 : 0;
    bits |= ev.zuvizade_entered ? 0x20 : 0;
    bits |= ev.udemigod ? 0x40 : 0;
    bits |= ev.invoked ? 0x80 : 0;
    bits |= ev.ascended ? 0x100 : 0;
    bits |= ev.uhand_of_viridira ? 0x200 : 0;
    bits |= q.killed_nemesis ? 0x400 : 0;
    bits |= species_died(PM_CROESUS) ? 0x800 : 0;
    bits |= species_died(PM_MEDUSA) ? 0x1000 : 0;
    bits |= species_died(PM_VLAD_THE_IMPALER) ? 0x2000 : 0;
    bits |= species_died(PM_WIZARD_OF_ZADUZI) ? 0x4000 : 0;
    bits |= species_died(PM_HIGH_PRIEST) ? 0x8000 : 0;
    bits |= species_died(PM_DEMOGORGON) ? 0x10000 : 0;
    // The table's order fixes the bits: index 0 gives 0x20000 and index 4 gives 0x200000, so a
    // text put in between would shift those after it.
    for (size_t i = 0; i < std::size(history_milestones); i++)
        if (historysearch(history_milestones[i], true))
            bits |= uint32_t(0x20000) << i;
    return bits;
}

// The bytes of a property set as hex pairs, last byte first.
std::string hex_bytes(const uint8_t (&bytes)[property_bitset_bytes])
{
    std::string out;
    char pair[3];
    // Byte 0 ends up as the last two digits, so the whole reads as one number: the bytes 0x34,
    // 0x12 would give 1234. %02x keeps leading zeros, so the length is fixed.
    for (int i = property_bitset_bytes - 1; i >= 0; i--) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        out += pair;
    }
    return out;
}

class field_list {
public:
    void add(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        // A longer field is cut to 511 characters, so text of unknown length goes through add_text
        // instead.
        char buf[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buf, sizeof buf, format, args);
        va_end(args);
        add_text(buf);
    }
    void add_text(const std::string &field)
    {
        if (!line_.empty())
            line_ += '\t';
        line_ += field;
    }
    std::string finish() { return line_ + "\n"; }

private:
    std::string line_;
};

// A tab ends a field of the line and a line feed the line: either becomes '_'.
char field_char(char c) { return c == '\t' || c == '\n' ? '_' : c; }

} // namespace

void munge_xlstring(char *dest, const char *src, int n)
{
    // There is no room even for the NUL, so dest is left untouched.
    if (n <= 0)
        return;
    int i = 0;
    for (; i < n - 1 && src[i]; i++)
        dest[i] = field_char(src[i]);
    dest[i] = '\0';
}

std::string munged(std::string_view text)
{
    // With n one above the text's length, munge_xlstring stops after the last character and never
    // needs a NUL behind the view. A NUL within the text ends it early, and the resize drops the
    // rest.
    std::string out(text.size() + 1, '\0');
    munge_xlstring(out.data(), text.data(), int(out.size()));
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::string account_name()
{
    const char *name = zd_getenv("ZD4SERVERUSER");
    if (!name)
        name = zd_getenv("USER");
    if (!name)
        return "";
    return munged(std::string_view(name).substr(0, account_name_limit));
}

const char *game_mode_name()
{
    if (flags.debug)
        return "debug";
    if (flags.explore)
        return "explore";
    if (flags.setseed[0])
        return "setseed";
    if (flags.polyinit_mnum != -1)
        return "polyinit";
    // A challenge game is named here but has no counterpart in record_excluded_mode, so it may
    // enter the record.
    return flags.challenge ? "challenge" : "normal";
}

const char *record_excluded_mode()
{
    if (flags.debug)
        return "debug";
    if (flags.explore)
        return "explore";
    // Worded with a blank because the client's status message puts it into a sentence; the line
    // uses "setseed".
    if (flags.setseed[0])
        return "set seed";
    return flags.polyinit_mnum != -1 ? "polyinit" : nullptr;
}

uint32_t encode_carried()
{
    uint32_t bits = 0;
    bits |= carrying(AMULET_OF_ZADUZI) ? 0x1 : 0;
    bits |= carrying(BELL_OF_OPENING) ? 0x2 : 0;
    bits |= carrying(SPE_BOOK_OF_THE_DEAD) ? 0x4 : 0;
    bits |= carrying(CANDELABRUM_OF_INVOCATION) ? 0x8 : 0;
    bits |= carrying_questart() ? 0x10 : 0;
    return bits;
}

uint32_t encode_conduct()
{
    uint32_t bits = 0;
    // A set bit is a conduct whose count is still 0: counts of 0, 3, 0 give 1 + 4 = 5. The shift
    // needs num_conducts to stay at 32 or below.
    for (int n = 0; n < num_conducts; n++)
        if (u.uconduct[n] == 0)
            bits |= uint32_t(1) << n;
    return bits;
}

std::string xlogfile_line(const toptenentry &e, uint32_t carried, const char *dumpname)
{
    char seed[seed_text_length];
    get_initial_rng_seed(seed);
    const int64_t start_us = u.ubirthday, end_us = e.deathtime;
    field_list f;
    f.add("version=%d.%d.%d", e.ver_major, e.ver_minor, e.patchlevel);
    f.add_text("variant=Oskel");
    f.add_text(std::string("versionstring=") + version_text_full());
    f.add("points=%d", e.points);
    f.add("deathdnum=%d", e.deathdnum);
    f.add("deathlev=%d", e.deathlev);
    f.add("maxlvl=%d", e.maxlvl);
    f.add("hp=%d", e.hp);
    f.add("maxhp=%d", e.maxhp);
    f.add("deaths=%d", e.deaths);
    f.add("deathdate=%d", e.deathdate);
    f.add("birthdate=%d", e.birthdate);
    f.add("uid=%d", e.uid);
    // The whole array is handed over; munged stops at the NUL.
    f.add_text("rngseed=" + munged(std::string_view(seed, sizeof seed)));
    f.add("role=%s", e.plrole);
    f.add("race=%s", e.plrace);
    f.add("gender=%s", e.plgend);
    f.add("align=%s", e.plalign);
    f.add_text("name=" + account_name());
    f.add_text("charname=" + munged(e.name));
    f.add_text("death=" + munged(e.death));
    f.add_text(std::string("dumplog=") + munged(dumpname ? dumpname : ""));
    f.add("conduct=%" PRIu32, encode_conduct());
    f.add("birthoption=%" PRIu32, encode_birth_options());
    f.add_text("extrinsic=0x" + hex_bytes(u.ever_extrinsic));
    f.add_text("intrinsic=0x" + hex_bytes(u.ever_intrinsic));
    f.add_text("temporary=0x" + hex_bytes(u.ever_temporary));
    f.add("turns=%u", unsigned(moves));
    f.add("event=%" PRIu32, encode_events());
    f.add("carried=%" PRIu32, carried);
    f.add("starttimeus=%" PRId64, start_us);
    f.add("endtimeus=%" PRId64, end_us);
    // Whole seconds, with the fraction dropped: 2900000 microseconds give 2.
    f.add("starttime=%" PRId64, start_us / 1000000);
    f.add("endtime=%" PRId64, end_us / 1000000);
    // An initial value outside the tested range falls back to row 0 rather than indexing past the
    // table.
    f.add("gender0=%s", genders[u.initgend >= 0 && u.initgend < 2 ? u.initgend : 0].filecode);
    f.add("align0=%s", aligns[u.initalign >= 0 && u.initalign < 3 ? u.initalign : 0].filecode);
    f.add("xplevel=%d", u.ulevel);
    f.add("exp=%d", u.uexp);
    f.add("mode=%s", game_mode_name());
    return f.finish();
}

// The live event log "livelog": one TAB-separated line per noteworthy event as
// it happens, written only by the process that plays the game.

#include "history.h"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "calendar.h"
#include "dungeon.h"
#include "gamestate.h"
#include "mon_names.h"
#include "mondata.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "plat.h"
#include "role.h"
#include "topten.h"

namespace {

// Turns game events into lines of key=value fields and appends them to the log. The event
// functions build only their own fields, livelog_write_event puts the common game and hero fields
// around them, and livelog_write_string does the write. The check for the playing process sits in
// that last step, so every path passes it.
constexpr int livelog_retries = 10;
constexpr size_t wish_text_limit = 99;

std::string field(const char *key, std::string_view value)
{
    return std::string(key) + "=" + munged(value);
}

std::string number_field(const char *key, int64_t value)
{
    // A 64-bit number takes at most 20 characters, which leaves 42 for the key after "=" and the
    // terminator; a longer result would be cut.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s=%" PRId64, key, value);
    return buf;
}

bool unique_foe(const monst *mon)
{
    const int species = monsndx(mon->data);
    // The quest nemesis depends on the hero's role, so it is compared at run time along with the
    // fixed species.
    if (species == PM_VLAD_THE_IMPALER || species == PM_MEDUSA || species == PM_WIZARD_OF_ZADUZI ||
        species == PM_CROESUS || species == PM_DEMOGORGON || species == urole.neminum)
        return true;
    const epri *priest = EPRI(const_cast<monst *>(mon));
    // A high priest counts only with the shrine alignment -128; others of the species are ignored.
    return species == PM_HIGH_PRIEST && priest && priest->shralign == -128;
}

// The former player of a bones monster, decoded; false when the value names no
// hero.
bool former_player_fields(const monst *mon, std::string &fields)
{
    // The stored value is one higher than the code, which leaves 0 to mean no former player.
    const int code = mon->former_player - 1;
    // The code is role * 256 + race * 32 + align * 8 + gender * 2, with the lowest bit ignored. A
    // former_player of 1099 gives code 1098: role 4, race 2, align 1, gender 1.
    const int role = code / 256, race = code % 256 / 32, align = code % 32 / 8,
              gender = code % 8 / 2;
    // The packed parts can hold larger numbers than the tables have rows, so each is checked
    // before it is used as an index.
    if (role >= num_roles || race >= num_races || align >= num_aligns || gender >= num_genders)
        return false;
    const char *role_name =
        gender == 1 && roles[role].name.f ? roles[role].name.f : roles[role].name.m;
    const char *given = monst_name(const_cast<monst *>(mon));
    fields = field("bones_killed", given ? given : "") + "\t" +
        field("bones_align", aligns[align].adj) + "\t" + field("bones_race", races[race].adj) +
        "\t" + field("bones_gender", genders[gender].adj) + "\t" + field("bones_role", role_name) +
        "\t" + field("bones_monst", mon->data->mname);
    return true;
}

} // namespace

void livelog_write_string(const std::string &line)
{
    if (program_state.followmode != FM_PLAY)
        return;
    append_score_line("livelog", line + "\n", livelog_retries,
                      "Failed to write to livelog.  Is it writable?");
}

void livelog_write_event(const std::string &fields)
{
    // Read once, so that eventdate and eventtime describe the same moment.
    const int64_t now = plat_realtime_us();
    // The event's fields are inserted as they are, so they must already be joined by TABs, with
    // none at either end.
    std::string line = "version=3.0.4\tvariant=Oskel\t" + field("player", account_name()) + "\t" +
        field("charname", u.uplname) + "\t" + number_field("turns", moves) + "\t" +
        number_field("depth", depth(&u.uz)) + "\t" + fields + "\t" +
        number_field("eventdate", yyyymmdd(now)) + "\tuid=1\t";
    toptenentry codes{};
    fill_hero_codes(codes);
    line += field("role", codes.plrole) + "\t" + field("race", codes.plrace) + "\t" +
        field("gender", codes.plgend) + "\t" + field("align", codes.plalign) + "\t" +
        number_field("birthdate", yyyymmdd(u.ubirthday)) + "\t" +
        number_field("starttime", u.ubirthday / 1000000) + "\t" +
        number_field("eventtime", now / 1000000) + "\t" + number_field("xplevel", u.ulevel) + "\t" +
        field("mode", game_mode_name());
    livelog_write_string(line);
}

void livelog_wish(const char *text)
{
    // The limit counts bytes and applies before munged; a shorter text is taken whole.
    const std::string wish(std::string_view(text).substr(0, wish_text_limit));
    // The count is one more than the conduct counter, so the first wish reads 1 only if this runs
    // before the counter is raised.
    livelog_write_event("type=wish\t" + number_field("wish_count", u.uconduct[conduct_wish] + 1) +
                        "\t" + field("wish", wish));
}

void livelog_flubbed_wish(const char *text, obj *result)
{
    const std::string wish(std::string_view(text).substr(0, wish_text_limit));
    // A null result still writes the result field, with an empty value.
    livelog_write_event("type=flubbedwish\t" +
                        number_field("wish_count", u.uconduct[conduct_wish] + 1) + "\t" +
                        field("wish", wish) + "\t" + field("result", result ? doname(result) : ""));
}

void livelog_unique_monster(const monst *mon)
{
    // The death must already be counted when this is called: the first one then finds died at 1,
    // and later ones don't match.
    if (unique_foe(mon) && mvitals[monsndx(mon->data)].died == 1) {
        livelog_write_event(field("defeated", noit_mon_nam(mon)));
        return;
    }
    std::string fields;
    if (mon->former_player > 0 && former_player_fields(mon, fields))
        livelog_write_event(fields);
}

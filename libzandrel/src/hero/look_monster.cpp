// The creature text of a square as the hero perceives it: the hero itself, a warning, or a
// creature with its state and the senses that reveal it.
#include "look.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "do_name.h"
#include "drawing.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messages.h"
#include "mon_names.h"
#include "mon_wounds.h"
#include "mondata.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "terrain.h"
#include "trap.h"
#include "vision.h"

namespace {

constexpr int first_warning_monnum = num_species;  // display values 413.. are warnings
constexpr size_t max_seen_note_length = 77;

// How the hero notices itself when it cannot see itself plainly.
void describe_self_senses(char *buf)
{
    // An invisible hero who can see invisible things counts as seen, but a hidden one
    // (uundetected) needs the note whatever its eyesight.
    const bool unseen_self = (hero_has(INVIS) && !hero_has(SEE_INVIS)) || u.uundetected;
    if (!unseen_self || hero_has(BLINDED) || u.uswallow)
        return;
    char senses[desc_field_size] = "";
    char *end = senses;
    if (hero_has(INFRAVISION))
        append_str_comma(senses, &end, "infravision");
    // Unlike the other senses here, telepathy counts only for item reasons. A blind hero has
    // already left above, so this line is never reached in blindness.
    if (u_have_property(TELEPAT, item_reasons, false))
        append_str_comma(senses, &end, "telepathy");
    if (hero_has(DETECT_MONSTERS))
        append_str_comma(senses, &end, "monster detection");
    if (*senses)
        append_field(buf, std::string(" [seen: ").append(senses).append("]").c_str());
}

// The racial adjective and the space after it appear only in the hero's own form; in another form
// the species name stands alone. The first write replaces what buf held, and steed and senses are
// appended to it.
void describe_self(char *buf)
{
    std::snprintf(buf, desc_field_size, "%s%s%s%s called %s", hero_has(INVIS) ? "invisible " : "",
                  u.umonnum == u.umonster ? urace.adj : "", u.umonnum == u.umonster ? " " : "",
                  mons[u.umonnum].mname, u.uplname);
    if (u.usteed) {
        append_field(buf, ", mounted on ");
        append_field(buf, y_monnam(u.usteed));
    }
    describe_self_senses(buf);
}

// Hallucination drops the adjective as well as the special coyote name, so that neither reveals
// what the creature really is or how it feels about the hero.
const char *creature_name(const monst *mtmp)
{
    const bool hallu = hero_has(HALLUC);
    if (!hallu && mtmp->data == &mons[PM_COYOTE] && !mtmp->mtame && !mtmp->mpeaceful)
        return an(coyotename(mtmp));
    const char *adjective = hallu           ? nullptr
                            : mtmp->mtame     ? "tame"
                            : mtmp->mpeaceful ? "peaceful"
                                              : nullptr;
    const char *name = distant_monnam(mtmp, adjective, MNAM_ART_A);
    if (!flags.debug || !mtmp->mtame)
        return name;
    // In debug mode the raw tameness follows the name, as in "(tame:10)".
    return msgprintf("%s (tame:%d)", name, int(mtmp->mtame));
}

void describe_creature_state(const monst *mtmp, char *buf)
{
    if (const char *wounds = mon_wounds(const_cast<monst *>(mtmp))) {
        append_field(buf, ", ");
        append_field(buf, wounds);
    }
    // The same pointer serves both directions of a hold: a hero in another form that sticks to its
    // victims is the holder, otherwise the creature is.
    if (mtmp == u.ustuck)
        append_field(buf, u.umonnum != u.umonster && sticks(youmonst.data) ? ", being held"
                                                                          : ", holding you");
    if (mtmp->mleashed)
        append_field(buf, ", leashed to you");
    // Ice hides the trap clause even for a trapped creature. The trap itself is named only when
    // its square is in sight, and only for the four kinds listed.
    if (mtmp->miceblk) {
        append_field(buf, ", frozen in ice");
    } else if (mtmp->mtrapped && cansee(mtmp->mx, mtmp->my)) {
        const trap *t = t_at(level, mtmp->mx, mtmp->my);
        const int ttyp = t ? int(t->ttyp) : NO_TRAP;
        if (ttyp == BEAR_TRAP || ttyp == PIT || ttyp == SPIKED_PIT || ttyp == WEB) {
            append_field(buf, ", trapped in ");
            append_field(buf, an(trapexplain[ttyp - 1]));
        }
    }
}

// The senses that reveal the creature, in the order of their bits.
void list_senses(const monst *mtmp, char *senses)
{
    const unsigned seen = msensem(&youmonst, mtmp);
    char *end = senses;
    // A null name marks the one sense whose wording depends on the creature and on hallucination,
    // and is therefore built in the loop. An entry too long for the remaining space is skipped
    // whole.
    static const struct {
        unsigned bit;
        const char *name;
    } sense_names[] = {
        {SENSE_SIGHT, "normal vision"},     {SENSE_SEE_INVIS, "see invisible"},
        {SENSE_INFRAVISION, "infravision"}, {SENSE_TELEPATHY, "telepathy"},
        {SENSE_XRAY, "astral vision"},      {SENSE_DETECTION, "monster detection"},
        {SENSE_WARN_OF_MON, nullptr},       {SENSE_COVETOUS, "artifact sense"},
        {SENSE_GOLD, "smell of gold"},      {SENSE_SCENT, "scent"},
    };
    for (const auto &sense : sense_names) {
        if (!(seen & sense.bit))
            continue;
        if (sense.name) {
            append_str_comma(senses, &end, sense.name);
            continue;
        }
        char warned[desc_field_size];
        if (hero_has(HALLUC))
            std::snprintf(warned, sizeof warned, "paranoid delusion");
        else
            std::snprintf(warned, sizeof warned, "warned of %s", makeplural(mtmp->data->mname));
        append_str_comma(senses, &end, warned);
    }
}

void describe_creature(int x, int y, const monst *mtmp, char *buf)
{
    // The creature's own position is its head, so finding it on another square means that this
    // square holds part of its tail.
    const bool tail = mtmp->mx != x || mtmp->my != y;
    const bool perceived = (msensem(&youmonst, mtmp) & ordinary_senses) != 0;
    const char *name = perceived ? creature_name(mtmp)
                       : tail    ? "an unseen long worm"
                                 : "a <BUG: monster both seen and unseen>";
    std::snprintf(buf, desc_field_size, "%s%s", tail ? "tail of " : "", name);
    describe_creature_state(mtmp, buf);
    // A tail carries the creature's state but no note of senses.
    if (tail)
        return;
    char senses[desc_field_size] = "";
    list_senses(mtmp, senses);
    // Plain sight is the ordinary case and goes unmentioned unless another sense shares in it.
    if (!*senses || !std::strcmp(senses, "normal vision"))
        return;
    // The note is cut to keep the whole text within max_seen_note_length characters.
    const size_t used = std::strlen(buf);
    if (used >= max_seen_note_length)
        return;
    const std::string note = std::string(" [seen: ").append(senses).append("]");
    // With 70 characters used, 7 remain and " [seen: infravision]" is cut to " [seen:", closing
    // bracket included in the loss. A text already 77 or longer is left whole, without a note.
    const size_t kept = std::min(note.size(), max_seen_note_length - used);
    std::memcpy(buf + used, note.data(), kept);
    buf[used + kept] = '\0';
}

}  // namespace

// An entry goes in whole or not at all, unlike append_field, which cuts. After an earlier entry
// "infravision" needs 11 + 2 + 1 = 14 bytes, counting separator and terminator. The end pointer
// must stay on the terminator, since it also tells whether the list is empty.
bool append_str_comma(char *buf, char **end_of_buf, const char *new_str)
{
    const bool first = *end_of_buf == buf;
    const size_t needed = std::strlen(new_str) + (first ? 0 : 2) + 1;
    const size_t space = size_t(buf + desc_field_size - *end_of_buf);
    if (needed > space)
        return false;
    *end_of_buf += std::snprintf(*end_of_buf, space, "%s%s", first ? "" : ", ", new_str);
    return true;
}

void describe_mon(int x, int y, int monnum, char *buf)
{
    if (monnum == -1)
        return;
    // A swallowed hero is described without asking the senses. A hero who cannot sense itself
    // falls through to the warning and creature cases below.
    if (x == u.ux && y == u.uy &&
        (u.uswallow || (msensem(&youmonst, &youmonst) & ordinary_senses))) {
        describe_self(buf);
        return;
    }
    // The warning returns before the creature is looked up, so its text never tells which creature
    // caused it. The level is the distance from the first warning: first_warning_monnum + 2 picks
    // warnexplain[2].
    if (monnum >= first_warning_monnum && monnum < first_warning_monnum + num_warning_levels) {
        append_field(buf, warnexplain[monnum - first_warning_monnum]);
        return;
    }
    const monst *mtmp = level->monsters[x][y];
    if (!mtmp || mtmp->mburied)
        return;
    // The position is set before the creature is named, and the hero, warning and empty cases
    // above leave it untouched.
    bhitpos.x = xchar(x);
    bhitpos.y = xchar(y);
    describe_creature(x, y, mtmp, buf);
}

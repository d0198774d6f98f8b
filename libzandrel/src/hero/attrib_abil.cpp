// The innate abilities that roles and races grant at experience levels, gained and lost as
// the hero's level moves.

#include <span>

#include "attrib.h"
#include "display.h"
#include "dungeon.h"
#include "messagechannel.h"
#include "messages.h"
#include "move.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "spell.h"
#include "weapon.h"

namespace {

// Turns a change of experience level into gained and lost abilities. adjabil looks up one table
// for the role and one for the race, and apply_table sets or clears that source's bit in
// u.uintrinsic for the entries whose level was crossed. Since an ability can come from several
// sources at once, messages appear only when the other lasting sources do not already provide it.
// A changed word then triggers a redisplay of monsters or a fresh look at the hero's square, where
// the ability matters for that.
struct innate {
    // The entry is held from this level on and is lost when the hero drops below it.
    schar ulevel;
    youprop ability;
    // An empty text makes the gain silent.
    const char *gainstr;
    // When this is empty, the loss is worded as feeling "less" of the gain text; with both empty
    // nothing is said.
    const char *losestr;
};

// clang-format off
//                                      level ability                   gain text       loss text
constexpr innate arc_abil[] = {{1, FAST, "", ""}, {10, SEARCHING, "perceptive", ""}};
constexpr innate bar_abil[] = {{1, POISON_RES, "", ""}, {7, FAST, "quick", "slow"}};
constexpr innate cav_abil[] = {{7, FAST, "quick", "slow"}, {15, WARNING, "sensitive", ""}};
constexpr innate hea_abil[] = {{1, POISON_RES, "", ""}, {15, WARNING, "sensitive", ""}};
constexpr innate kni_abil[] = {{7, FAST, "quick", "slow"}};
// The rows are tested one by one, so a jump over several levels grants each entry in between, in
// table order.
constexpr innate mon_abil[] = {
    {1,  FAST,             "",           ""},
    {1,  SLEEP_RES,        "",           ""},
    {1,  SEE_INVIS,        "",           ""},
    {3,  POISON_RES,       "healthy",    ""},
    {7,  WARNING,          "sensitive",  ""},
    {9,  SEARCHING,        "perceptive", "unaware"},
    {11, FIRE_RES,         "cool",       "warmer"},
    {13, COLD_RES,         "warm",       "cooler"},
    {15, SHOCK_RES,        "insulated",  "conductive"},
    {17, TELEPORT_CONTROL, "controlled", "uncontrolled"},
};
constexpr innate pri_abil[] = {{15, WARNING, "sensitive", ""}, {20, FIRE_RES, "cool", "warmer"}};
constexpr innate ran_abil[] = {{1, SEARCHING, "", ""}, {15, SEE_INVIS, "", ""}};
constexpr innate rog_abil[] = {{10, SEARCHING, "perceptive", ""}};
constexpr innate sam_abil[] = {{1, FAST, "", ""}};
constexpr innate tou_abil[] = {{10, SEARCHING, "perceptive", ""}, {20, POISON_RES, "hardy", ""}};
constexpr innate val_abil[] = {{1, COLD_RES, "", ""}, {7, FAST, "quick", "slow"}};
constexpr innate wiz_abil[] = {
    {15, WARNING,          "sensitive",  ""},
    {17, TELEPORT_CONTROL, "controlled", "uncontrolled"},
};
constexpr innate elf_abil[] = {{4, SLEEP_RES, "awake", "tired"}};
constexpr innate orc_abil[] = {{1, POISON_RES, "", ""}};
constexpr innate sylph_abil[] = {
    {1,  SEE_INVIS,                "",           ""},
    {1,  PROT_FROM_SHAPE_CHANGERS, "",           ""},
    {5,  INFRAVISION,              "perceptive", "half blind"},
    {7,  DISPLACED,                "elusive",    "exposed"},
    {16, DETECT_MONSTERS,          "perceptive", "dull"},
};

struct ability_table {
    int species;  // the role's or race's male species
    std::span<const innate> entries;
};

// Searched by species, so the order of rows is free. The assertion below ties the size to one row
// for each role plus three races, so a new role does not compile until it has a row here.
constexpr ability_table ability_tables[] = {
    {PM_ARCHEOLOGIST, arc_abil}, {PM_BARBARIAN, bar_abil}, {PM_CAVEMAN, cav_abil},
    {PM_HEALER, hea_abil},       {PM_KNIGHT, kni_abil},    {PM_MONK, mon_abil},
    {PM_PRIEST, pri_abil},       {PM_RANGER, ran_abil},    {PM_ROGUE, rog_abil},
    {PM_SAMURAI, sam_abil},      {PM_TOURIST, tou_abil},   {PM_VALKYRIE, val_abil},
    {PM_WIZARD, wiz_abil},       {PM_ELF, elf_abil},       {PM_ORC, orc_abil},
    {PM_SYLPH, sylph_abil},
};
// clang-format on
static_assert(std::size(ability_tables) == num_roles + 3);

// Sources that count as lasting when deciding on a message. Other bits in the word, such as those
// of worn items, do not silence a gain or a loss.
constexpr unsigned permanent_sources =
    reason_bit(os_role) | reason_bit(os_race) | reason_bit(os_outside);

std::span<const innate> abilities_of(int species)
{
    for (const ability_table &table : ability_tables)
        if (table.species == species)
            return table.entries;
    // A species without a table gets an empty span, so apply_table does nothing for it.
    return {};
}

void announce_gain(const innate &entry)
{
    if (*entry.gainstr)
        pline(msgc_intrgain_level, "You feel %s!", entry.gainstr);
}

void announce_loss(const innate &entry)
{
    if (*entry.losestr)
        pline(msgc_intrloss_level, "You feel %s!", entry.losestr);
    else if (*entry.gainstr)
        pline(msgc_intrloss_level, "You feel less %s!", entry.gainstr);
}

// Nothing is on show while the hero is created, before any level exists.
void refresh_after_change(youprop ability)
{
    if (!level)
        return;
    // These abilities change which monsters are displayed, so the monsters are drawn again.
    if (ability == SEE_INVIS || ability == WARNING || ability == DETECT_MONSTERS ||
        ability == INFRAVISION)
        see_monsters(false);
    else if (ability == FIRE_RES)
        spoteffects(true);
}

// The comparison is on crossing a level: from 6 to 7 an entry for 7 is gained, from 7 to 6 it is
// lost, and a move between 7 and 9 leaves it alone. Creation starts from level 0 so that entries
// for level 1 are crossed as well.
void apply_table(std::span<const innate> entries, unsigned source, int oldlevel, int newlevel)
{
    for (const innate &entry : entries) {
        uint32_t &word = u.uintrinsic[entry.ability];
        uint32_t before = word;
        if (oldlevel < entry.ulevel && entry.ulevel <= newlevel) {
            word |= source;
            // Abilities held from level 1 get a second bit, which the loss branch does not clear.
            // They therefore outlast a loss of the level and no loss message appears.
            if (entry.ulevel == 1)
                word |= reason_bit(os_outside);
            // Leaving out the source's own bit asks whether another lasting source already gave
            // the ability; if so the gain is silent.
            if (!(word & permanent_sources & ~source))
                announce_gain(entry);
        } else if (newlevel < entry.ulevel && entry.ulevel <= oldlevel) {
            word &= ~source;
            if (!(word & permanent_sources))
                announce_loss(entry);
        }
        // A crossing that leaves the word as it was needs no redisplay.
        if (word != before)
            refresh_after_change(entry.ability);
    }
}

}  // namespace

void adjabil(int oldlevel, int newlevel)
{
    // The role goes first, so when both grant an ability in the same call, the role's entry makes
    // the announcement and the race's finds the bit already set.
    apply_table(abilities_of(urole.malenum), reason_bit(os_role), oldlevel, newlevel);
    apply_table(abilities_of(urace.malenum), reason_bit(os_race), oldlevel, newlevel);
    // Creation ends here: weapon skill changes only between real levels, one unit for each level
    // gained or lost.
    if (oldlevel < 1)
        return;
    if (newlevel > oldlevel)
        add_weapon_skill(newlevel - oldlevel);
    else
        lose_weapon_skill(oldlevel - newlevel);
    update_supernatural_abilities();
}

#pragma once
// The starting-kit tables of hero initialisation: role and extra lists, race substitutions,
// role skill limits and the magic-chest class odds.

#include <cstdint>
#include <span>

#include "u_init.h"

// Skill numbers: 1..29 weapons, 30..36 spell schools, then the fighting and other skills.
enum skill_number : int8_t {
    P_NONE = 0, P_DAGGER, P_KNIFE, P_AXE, P_PICK_AXE, P_SHORT_SWORD, P_BROAD_SWORD, P_LONG_SWORD,
    P_TWO_HANDED_SWORD, P_SCIMITAR, P_SABER, P_CLUB, P_MACE, P_MORNING_STAR, P_FLAIL, P_HAMMER,
    P_QUARTERSTAFF, P_POLEARMS, P_SPEAR, P_JAVELIN, P_TRIDENT, P_LANCE, P_BOW, P_SLING,
    P_CROSSBOW, P_DART, P_SHURIKEN, P_BOOMERANG, P_WHIP, P_UNICORN_HORN,
    P_ATTACK_SPELL, P_HEALING_SPELL, P_DIVINATION_SPELL, P_ENCHANTMENT_SPELL, P_CLERIC_SPELL,
    P_ESCAPE_SPELL, P_MATTER_SPELL, P_BARE_HANDED_COMBAT, P_TWO_WEAPON_COMBAT, P_SHIELD,
    P_WANDS, P_RIDING, P_STEALTH,
};
static_assert(P_UNICORN_HORN == 29 && P_MATTER_SPELL == 36 && P_STEALTH == 42);

// One row of a role's skill table; a table ends with skill P_NONE.
struct def_skill {
    skill_number skill;
    int8_t skmax;
};

// A role's own list and skill table.
struct role_kit {
    std::span<const trobj> list;
    std::span<const def_skill> skills;
};

enum role_kit_index : int {
    kit_archeologist, kit_barbarian, kit_caveman, kit_healer, kit_knight, kit_monk, kit_priest,
    kit_ranger, kit_rogue, kit_samurai, kit_tourist, kit_valkyrie, kit_wizard, num_role_kits,
};
extern const role_kit role_kits[num_role_kits];
// The kit of the role whose male species is male_pm, or null.
const role_kit *kit_of_role(int male_pm);

enum extra_list_index : int {
    xl_tinopener, xl_lamp, xl_blindfold, xl_magicmarker, xl_leash, xl_towel, xl_instrument,
    xl_boomer, xl_shuri, xl_pbook, xl_xtra_food, xl_gnome_stuff, xl_giant_stuff, xl_sylph_stuff,
    xl_wishing, xl_money, num_extra_lists,
};
extern const std::span<const trobj> extra_lists[num_extra_lists];

// The replacement of otyp for a hero of race species race_pm, or otyp itself.
int race_substitute(int race_pm, int otyp);

// The class of a magic-chest object for a draw 0..99.
int magic_chest_class(int draw);

// The monk's spellbook choices and the elven priest's or wizard's instrument choices.
extern const int16_t monk_spells[3];
extern const int16_t elf_instruments[4];

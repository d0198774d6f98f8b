#pragma once
// The property model: whether a creature has each of the 70 properties and why, whether it
// is helpless, and by which senses one creature perceives another. Every query here is pure:
// it changes nothing, allocates nothing and draws no random number.

#include <cstdint>

#include "gamestate.h"

// Property numbers (entries 0 and 56 name no property).
enum youprop : int {
    FIRE_RES = 1, COLD_RES, SLEEP_RES, DISINT_RES, SHOCK_RES, POISON_RES, ACID_RES, STONE_RES,
    ADORNED, REGENERATION, SEARCHING, SEE_INVIS, INVIS, TELEPORT, TELEPORT_CONTROL, POLYMORPH,
    POLYMORPH_CONTROL, LEVITATION, STEALTH, AGGRAVATE_MONSTER, CONFLICT, PROTECTION,
    PROT_FROM_SHAPE_CHANGERS, WARNING, TELEPAT, FAST, STUNNED, CONFUSION, SICK, BLINDED,
    SLEEPING, LWOUNDED_LEGS, RWOUNDED_LEGS, STONED, STRANGLED, HALLUC, HALLUC_RES, FUMBLING,
    JUMPING, WWALKING, HUNGER, GLIB, REFLECTING, LIFESAVED, ANTIMAGIC, DISPLACED, CLAIRVOYANT,
    VOMITING, ENERGY_REGENERATION, MAGICAL_BREATHING, HALF_SPDAM, HALF_PHDAM, SICK_RES,
    DRAIN_RES, WARN_UNDEAD, FREE_ACTION = 57, SWIMMING, SLIMED, FIXED_ABIL, FLYING, UNCHANGING,
    PASSES_WALLS, SLOW_DIGESTION, INFRAVISION, WARN_OF_MON, XRAY_VISION, DETECT_MONSTERS,
    FAST_DIGGING, STORMPRONE, LAST_PROP = STORMPRONE,
};
static_assert(WARN_UNDEAD == 55 && STORMPRONE == 70 && LAST_PROP + 1 == num_property_slots);

// Why a creature has a property: a reason is the bit 1 << slot. The first fifteen slots are
// also the equipment slots of an object's owornmask.
enum objslot : int {
    os_invalid = -1,
    os_arm = 0, os_armc, os_armh, os_arms, os_armg, os_armf, os_armu,
    os_amul, os_ringl, os_ringr, os_tool,
    os_wep, os_quiver, os_swapwep,
    os_saddle,
    os_carried,
    os_invoked,
    os_timeout,
    os_polyform,
    os_birthopt,
    os_circumstance,
    os_role = 24,
    os_race = 25,
    os_outside = 26,
    os_special = 28,
    os_last_armor = os_armu,
    os_last_worn = os_tool,
    os_last_equip = os_swapwep,
    os_last_maskable = os_saddle,
    os_last_slot = os_invoked,
};
static_assert(os_tool == 10 && os_saddle == 14 && os_circumstance == 20);

constexpr unsigned reason_bit(objslot slot) { return 1u << slot; }

// A caller that accepts any reason.
inline constexpr unsigned any_reason = 0xffffffff;
// The permanent source bits of the hero's intrinsic words, at their reason positions.
inline constexpr unsigned intrinsic_source_bits =
    reason_bit(os_role) | reason_bit(os_race) | reason_bit(os_outside) | reason_bit(os_special);
// Reasons that come from an item: every equipment slot but the saddle, carried or invoked.
inline constexpr unsigned item_reasons = 0x1bfff;

// Sense bits of msensem.
inline constexpr unsigned SENSE_SIGHT = 0x1;
inline constexpr unsigned SENSE_SEE_INVIS = 0x2;
inline constexpr unsigned SENSE_INFRAVISION = 0x4;
inline constexpr unsigned SENSE_TELEPATHY = 0x8;
inline constexpr unsigned SENSE_XRAY = 0x10;
inline constexpr unsigned SENSE_DETECTION = 0x20;
inline constexpr unsigned SENSE_WARN_OF_MON = 0x40;
inline constexpr unsigned SENSE_COVETOUS = 0x80;
inline constexpr unsigned SENSE_GOLD = 0x100;
inline constexpr unsigned SENSE_SCENT = 0x200;
inline constexpr unsigned SENSE_WORM_TAIL = 0x100000;
inline constexpr unsigned SENSE_WARNING = 0x200000;
inline constexpr unsigned SENSE_DISGUISE = 0x400000;
inline constexpr unsigned SENSE_KNOWN_INVISIBLE = 0x10000000;
// Sight, see-invisible, infravision and x-ray.
inline constexpr unsigned visual_senses = 0x17;
// The ten bits from sight to scent.
inline constexpr unsigned ordinary_senses = 0x3ff;
// A creature counts as seen when any of these is set.
inline constexpr unsigned seen_senses = visual_senses | SENSE_WORM_TAIL;

// The reasons among `reasons` for which mon has the property; with even_if_blocked the
// items and places that cancel a property are ignored.
unsigned m_has_property(const monst *mon, youprop property, unsigned reasons,
                        bool even_if_blocked);
// m_has_property of the hero (youmonst).
unsigned u_have_property(youprop property, unsigned reasons, bool even_if_blocked);
// Whether the hero has the property for any reason, blocks respected.
inline bool hero_has(youprop property) { return u_have_property(property, any_reason, false) != 0; }
inline bool hero_blind() { return hero_has(BLINDED); }

// Whether the hero is helpless for some reason in mask (helpless_mask bits).
bool u_helpless(int mask);
// The same for any creature; a monster can only be asleep, paralysed, busy or mimicking.
bool m_helpless(const monst *mon, int mask);

// The sense bits by which viewer perceives viewee; either may be youmonst. 0: not at all.
unsigned msensem(const monst *viewer, const monst *viewee);

// The hero's stunning and confusion, which scramble chosen directions.
bool hero_is_stunned();
bool hero_is_confused();

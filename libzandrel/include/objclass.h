#pragma once
// The object template record, its named codes, and the read-only object tables. A row's
// position is its object type number: the engine, saves and the level compiler all name
// object types by row, so the rows never move.

#include <array>
#include <cstdint>

// Object classes (`objclass::oc_class`); the display symbol of each class is
// `def_oc_syms[class]` and its plural name `oclass_names[class]` (drawing.h).
enum object_class : int8_t {
    RANDOM_CLASS = 0,       // no particular class; no symbol
    OCLASS_ILLEGAL = 1,     // ']'
    OCLASS_WEAPON = 2,      // ')'
    OCLASS_ARMOR = 3,       // '['
    OCLASS_RING = 4,        // '='
    OCLASS_AMULET = 5,      // '"'
    OCLASS_TOOL = 6,        // '('
    OCLASS_FOOD = 7,        // '%'
    OCLASS_POTION = 8,      // '!'
    OCLASS_SCROLL = 9,      // '?'
    OCLASS_SPELLBOOK = 10,  // '+'
    OCLASS_WAND = 11,       // '/'
    OCLASS_COIN = 12,       // '$'
    OCLASS_GEM = 13,        // '*'
    OCLASS_LARGE_STONE = 14,  // '`'
    OCLASS_BALL = 15,       // '0'
    OCLASS_CHAIN = 16,      // '_'
    OCLASS_VENOM = 17,      // '.'
    OCLASS_COUNT = 18,      // also the answer "no class" of the symbol lookup
};

// Materials (`objclass::oc_material`); `materialnm` holds their names.
enum material : uint8_t {
    MAT_MYSTERIOUS = 0,
    MAT_LIQUID = 1,
    MAT_WAX = 2,
    MAT_ORGANIC = 3,
    MAT_FLESH = 4,
    MAT_PAPER = 5,
    MAT_CLOTH = 6,
    MAT_LEATHER = 7,
    MAT_WOODEN = 8,
    MAT_BONE = 9,
    MAT_DRAGONHIDE = 10,
    MAT_IRON = 11,  // iron to mithril are the metals
    MAT_METAL = 12,
    MAT_COPPER = 13,
    MAT_SILVER = 14,
    MAT_GOLD = 15,
    MAT_PLATINUM = 16,
    MAT_MITHRIL = 17,
    MAT_PLASTIC = 18,
    MAT_GLASS = 19,
    MAT_GEMSTONE = 20,
    MAT_STONE = 21,
    MAT_COUNT = 22,
};

// `oc_dir` of weapons and weapon-tools: the damage kinds, summed.
constexpr unsigned dmg_pierce = 1;
constexpr unsigned dmg_slash = 2;
constexpr unsigned dmg_blunt = 4;

// `oc_dir` of wands and spellbooks: how the magic is aimed.
constexpr unsigned aim_nodir = 1;
constexpr unsigned aim_immediate = 2;  // hits the first target in the line
constexpr unsigned aim_ray = 3;

// `oc_subtyp` of armour: the slot category.
enum armor_category : int8_t {
    arm_suit = 0,
    arm_shield = 1,
    arm_helm = 2,
    arm_gloves = 3,
    arm_boots = 4,
    arm_cloak = 5,
    arm_shirt = 6,
};

// One object type. The template rows are read-only; the per-game copy `objects` changes
// its naming and appearance fields during play.
struct objclass {
    int16_t oc_name_idx;   // index into obj_descr of the true name; 0 in the template
    int16_t oc_descr_idx;  // index into obj_descr of the current appearance; 0 in the template
    char *oc_uname;        // the player's name for the type; owned, null in the template
    unsigned oc_name_known : 1;
    unsigned oc_merge : 1;
    unsigned oc_uses_known : 1;
    unsigned oc_pre_discovered : 1;
    unsigned oc_magic : 1;
    unsigned oc_charged : 1;
    unsigned oc_unique : 1;
    unsigned oc_nowish : 1;
    unsigned oc_disclose_id : 1;
    unsigned oc_big : 1;
    unsigned oc_tough : 1;
    unsigned oc_dir : 3;
    unsigned oc_material : 5;
    int8_t oc_subtyp;  // weapon skill (negative: ammunition), armour category, spell school
    uint8_t oc_oprop;  // the property conferred; 0 none
    int8_t oc_class;
    int8_t oc_delay;
    uint8_t oc_color;
    int16_t oc_prob;
    uint16_t oc_weight;
    int16_t oc_cost;
    int8_t oc_wsdam;  // damage die against small targets; armour: smallest wearer size
    int8_t oc_wldam;  // damage die against large targets; armour: largest wearer size
    int8_t oc_oc1;    // weapon to-hit, armour AC, spellbook letter
    int8_t oc_oc2;    // armour magic cancellation, spell level
    uint16_t oc_nutrition;
};

struct objdescr {
    const char *oc_name;   // null for rows that only supply a spare appearance
    const char *oc_descr;  // null when the type has no appearance of its own
};

constexpr int num_object_types = 436;
constexpr int num_object_rows = num_object_types + 1;  // with the terminating row

// Rows 0..435 and a terminator (class OCLASS_ILLEGAL, every other field zero, no texts).
extern const std::array<objclass, num_object_rows> const_objects;
extern const std::array<objdescr, num_object_rows> obj_descr;

// The first row of each object class; classes 0 and 1 both start at row 0.
extern const std::array<int32_t, OCLASS_COUNT> bases;

extern const std::array<const char *, MAT_COUNT> materialnm;
extern const std::array<const char *, 16> c_obj_colors;

// The game's writable copy of const_objects (num_object_rows rows), or null between games.
extern objclass *objects;

// Replaces `objects` with a fresh copy of the template. A block left over from an earlier
// game is released first, so a failed creation cannot leak it.
void init_objlist();

// Releases `objects` (with the game's other dynamic data). The player's type names are
// freed beforehand by their owner.
void free_objlist();

// Object type numbers used by name in the engine.
enum object_type : int16_t {
    STRANGE_OBJECT = 0,
    ARROW = 1, ELVEN_ARROW, ORCISH_ARROW, SILVER_ARROW, YA, CROSSBOW_BOLT, DART, SHURIKEN,
    BOOMERANG, SPEAR, ELVEN_SPEAR, ORCISH_SPEAR, DWARVISH_SPEAR, SILVER_SPEAR, JAVELIN, TRIDENT,
    DAGGER, ELVEN_DAGGER, ORCISH_DAGGER, SILVER_DAGGER, ATHAME, SCALPEL, KNIFE, WORM_TOOTH,
    CRYSKNIFE, AXE, BATTLE_AXE, SHORT_SWORD, ELVEN_SHORT_SWORD, ORCISH_SHORT_SWORD,
    DWARVISH_SHORT_SWORD, SCIMITAR, SILVER_SABER, BROADSWORD, ELVEN_BROADSWORD, LONG_SWORD,
    TWO_HANDED_SWORD, KATANA, TSURUGI, RUNESWORD, PARTISAN, GLAIVE, LANCE, HALBERD,
    DWARVISH_MATTOCK, LUCERN_HAMMER, MACE, MORNING_STAR, WAR_HAMMER, CLUB, RUBBER_HOSE,
    QUARTERSTAFF, AKLYS, FLAIL, BULLWHIP, BOW, ELVEN_BOW, ORCISH_BOW, YUMI, SLING, CROSSBOW,
    ELVEN_LEATHER_HELM = 62, ORCISH_HELM, DWARVISH_IRON_HELM, FEDORA, CORNUTHAUM, DUNCE_CAP,
    DENTED_POT, HELMET, HELM_OF_BRILLIANCE, HELM_OF_OPPOSITE_ALIGNMENT, HELM_OF_TELEPATHY,
    GRAY_DRAGON_SCALE_MAIL, SILVER_DRAGON_SCALE_MAIL, RED_DRAGON_SCALE_MAIL,
    WHITE_DRAGON_SCALE_MAIL, ORANGE_DRAGON_SCALE_MAIL, BLACK_DRAGON_SCALE_MAIL,
    BLUE_DRAGON_SCALE_MAIL, GREEN_DRAGON_SCALE_MAIL, YELLOW_DRAGON_SCALE_MAIL,
    GRAY_DRAGON_SCALES, SILVER_DRAGON_SCALES, RED_DRAGON_SCALES, WHITE_DRAGON_SCALES,
    ORANGE_DRAGON_SCALES, BLACK_DRAGON_SCALES, BLUE_DRAGON_SCALES, GREEN_DRAGON_SCALES,
    YELLOW_DRAGON_SCALES, LEATHER_JACKET, LEATHER_ARMOR, ORCISH_RING_MAIL, RING_MAIL,
    STUDDED_LEATHER_ARMOR, SCALE_MAIL, ORCISH_CHAIN_MAIL, CHAIN_MAIL, BANDED_MAIL, SPLINT_MAIL,
    ELVEN_MITHRIL_COAT, DWARVISH_MITHRIL_COAT, BRONZE_PLATE_MAIL, PLATE_MAIL, CRYSTAL_PLATE_MAIL,
    HAWAIIAN_SHIRT, T_SHIRT, MUMMY_WRAPPING, ELVEN_CLOAK, ORCISH_CLOAK, DWARVISH_CLOAK,
    OILSKIN_CLOAK, ROBE, ALCHEMY_SMOCK, LEATHER_CLOAK, CLOAK_OF_PROTECTION, CLOAK_OF_INVISIBILITY,
    CLOAK_OF_MAGIC_RESISTANCE, CLOAK_OF_ENDURANCE, CLOAK_OF_DISPLACEMENT, SMALL_SHIELD,
    ELVEN_SHIELD, URUK_HAI_SHIELD, ORCISH_SHIELD, LARGE_SHIELD, DWARVISH_ROUNDSHIELD,
    SHIELD_OF_REFLECTION, LEATHER_GLOVES, GAUNTLETS_OF_FUMBLING, GAUNTLETS_OF_POWER,
    GAUNTLETS_OF_DEXTERITY, LOW_BOOTS, IRON_SHOES, HIGH_BOOTS, SPEED_BOOTS, WATER_WALKING_BOOTS,
    JUMPING_BOOTS, ELVEN_BOOTS, KICKING_BOOTS, FUMBLE_BOOTS, LEVITATION_BOOTS,
    RIN_ADORNMENT = 142, RIN_GAIN_STRENGTH, RIN_GAIN_CONSTITUTION, RIN_INCREASE_ACCURACY,
    RIN_INCREASE_DAMAGE, RIN_PROTECTION, RIN_REGENERATION, RIN_SEARCHING, RIN_STEALTH,
    RIN_SUSTAIN_ABILITY, RIN_LEVITATION, RIN_HUNGER, RIN_AGGRAVATE_MONSTER, RIN_CONFLICT,
    RIN_WARNING, RIN_POISON_RESISTANCE, RIN_FIRE_RESISTANCE, RIN_COLD_RESISTANCE,
    RIN_SHOCK_RESISTANCE, RIN_FREE_ACTION, RIN_SLOW_DIGESTION, RIN_TELEPORTATION,
    RIN_TELEPORT_CONTROL, RIN_POLYMORPH, RIN_POLYMORPH_CONTROL, RIN_INVISIBILITY,
    RIN_SEE_INVISIBLE, RIN_PROTECTION_FROM_SHAPE_CHANGERS,
    AMULET_OF_ESP = 170, AMULET_OF_LIFE_SAVING, AMULET_OF_STRANGULATION,
    AMULET_OF_RESTFUL_SLEEP, AMULET_VERSUS_POISON, AMULET_OF_CHANGE, AMULET_OF_UNCHANGING,
    AMULET_OF_REFLECTION, AMULET_OF_FLYING, AMULET_OF_MAGICAL_BREATHING, FAKE_AMULET_OF_ZADUZI,
    AMULET_OF_ZADUZI,
    LARGE_BOX = 182, CHEST, ICE_BOX, SACK, OILSKIN_SACK, BAG_OF_HOLDING, BAG_OF_TRICKS,
    SKELETON_KEY, LOCK_PICK, CREDIT_CARD, TALLOW_CANDLE, WAX_CANDLE, BRASS_LANTERN, OIL_LAMP,
    MAGIC_LAMP, EXPENSIVE_CAMERA, MIRROR, CRYSTAL_BALL, LENSES, BLINDFOLD, TOWEL, SADDLE, LEASH,
    STETHOSCOPE, TINNING_KIT, TIN_OPENER, CAN_OF_GREASE, FIGURINE, MAGIC_MARKER, LAND_MINE,
    BEARTRAP, TIN_WHISTLE, MAGIC_WHISTLE, WOODEN_FLUTE, MAGIC_FLUTE, TOOLED_HORN, FROST_HORN,
    FIRE_HORN, HORN_OF_PLENTY, WOODEN_HARP, MAGIC_HARP, BELL, BUGLE, LEATHER_DRUM,
    DRUM_OF_EARTHQUAKE, PICK_AXE, GRAPPLING_HOOK, UNICORN_HORN, CANDELABRUM_OF_INVOCATION,
    BELL_OF_OPENING,
    TRIPE_RATION = 232, CORPSE, EGG, MEATBALL, MEAT_STICK, HUGE_CHUNK_OF_MEAT, MEAT_RING,
    KELP_FROND, EUCALYPTUS_LEAF, APPLE, ORANGE, PEAR, BANANA, CARROT, SPRIG_OF_WOLFSBANE,
    CLOVE_OF_GARLIC, SLIME_MOLD, LUMP_OF_ROYAL_JELLY, CREAM_PIE, CANDY_BAR, FORTUNE_COOKIE,
    PANCAKE, LEMBAS_WAFER, CRAM_RATION, FOOD_RATION, K_RATION, C_RATION, TIN,
    POT_GAIN_ABILITY = 260, POT_RESTORE_ABILITY, POT_CONFUSION, POT_BLINDNESS, POT_PARALYSIS,
    POT_SPEED, POT_LEVITATION, POT_HALLUCINATION, POT_INVISIBILITY, POT_SEE_INVISIBLE,
    POT_HEALING, POT_EXTRA_HEALING, POT_GAIN_LEVEL, POT_ENLIGHTENMENT, POT_MONSTER_DETECTION,
    POT_OBJECT_DETECTION, POT_GAIN_ENERGY, POT_SLEEPING, POT_FULL_HEALING, POT_POLYMORPH,
    POT_BOOZE, POT_SICKNESS, POT_FRUIT_JUICE, POT_ACID, POT_OIL, POT_WATER,
    SCR_ENCHANT_ARMOR = 286, SCR_DESTROY_ARMOR, SCR_CONFUSE_MONSTER, SCR_SCARE_MONSTER,
    SCR_REMOVE_CURSE, SCR_ENCHANT_WEAPON, SCR_CREATE_MONSTER, SCR_TAMING, SCR_GENOCIDE,
    SCR_LIGHT, SCR_TELEPORTATION, SCR_GOLD_DETECTION, SCR_IDENTIFY, SCR_MAGIC_MAPPING,
    SCR_WATER, SCR_FIRE, SCR_EARTH, SCR_PUNISHMENT, SCR_CHARGING, SCR_STINKING_CLOUD,
    SCR_CONSECRATION, SCR_WISHING, SCR_SPARE_FIRST = 308, SCR_SPARE_LAST = 320, SCR_BLANK_PAPER,
    SPE_DIG = 322, SPE_MAGIC_MISSILE, SPE_FIREBALL, SPE_CONE_OF_COLD, SPE_SLEEP,
    SPE_FINGER_OF_DEATH, SPE_LIGHT, SPE_DETECT_MONSTERS, SPE_HEALING, SPE_KNOCK, SPE_FORCE_BOLT,
    SPE_CONFUSE_MONSTER, SPE_CURE_BLINDNESS, SPE_DRAIN_LIFE, SPE_SLOW_MONSTER, SPE_WIZARD_LOCK,
    SPE_CREATE_MONSTER, SPE_DETECT_FOOD, SPE_CAUSE_FEAR, SPE_CLAIRVOYANCE, SPE_CURE_SICKNESS,
    SPE_CHARM_MONSTER, SPE_HASTE_SELF, SPE_DETECT_UNSEEN, SPE_LEVITATION, SPE_EXTRA_HEALING,
    SPE_RESTORE_ABILITY, SPE_INVISIBILITY, SPE_DETECT_TREASURE, SPE_REMOVE_CURSE,
    SPE_MAGIC_MAPPING, SPE_IDENTIFY, SPE_TURN_UNDEAD, SPE_POLYMORPH, SPE_TELEPORT_AWAY,
    SPE_CREATE_FAMILIAR, SPE_CANCELLATION, SPE_PROTECTION, SPE_JUMPING, SPE_STONE_TO_FLESH,
    SPE_BLANK_PAPER, SPE_BOOK_OF_THE_DEAD,
    WAN_LIGHT = 364, WAN_SECRET_DOOR_DETECTION, WAN_ENLIGHTENMENT, WAN_CREATE_MONSTER,
    WAN_WISHING, WAN_NOTHING, WAN_STRIKING, WAN_MAKE_INVISIBLE, WAN_SLOW_MONSTER,
    WAN_SPEED_MONSTER, WAN_UNDEAD_TURNING, WAN_POLYMORPH, WAN_CANCELLATION, WAN_TELEPORTATION,
    WAN_OPENING, WAN_LOCKING, WAN_PROBING, WAN_DIGGING, WAN_MAGIC_MISSILE, WAN_FIRE, WAN_COLD,
    WAN_SLEEP, WAN_DEATH, WAN_LIGHTNING, WAN_SPARE_FIRST = 388, WAN_SPARE_LAST = 390,
    GOLD_PIECE = 391,
    DILITHIUM_CRYSTAL = 392, DIAMOND, RUBY, JACINTH, SAPPHIRE, BLACK_OPAL, EMERALD, TURQUOISE,
    CITRINE, AQUAMARINE, AMBER, TOPAZ, JET, OPAL, CHRYSOBERYL, GARNET, AMETHYST, JASPER,
    FLUORITE, OBSIDIAN, AGATE, JADE, WORTHLESS_WHITE_GLASS, WORTHLESS_BLUE_GLASS,
    WORTHLESS_RED_GLASS, WORTHLESS_YELLOWISH_BROWN_GLASS, WORTHLESS_ORANGE_GLASS,
    WORTHLESS_YELLOW_GLASS, WORTHLESS_BLACK_GLASS, WORTHLESS_GREEN_GLASS, WORTHLESS_VIOLET_GLASS,
    LUCKSTONE, LOADSTONE, TOUCHSTONE, FLINT, SILVER_NUGGET, ROCK,
    BOULDER = 429, STATUE, HEAVY_IRON_BALL, IRON_CHAIN,
    BLINDING_VENOM = 433, VAMPIRE_BLOOD, ACID_VENOM,
};
static_assert(CROSSBOW + 1 == ELVEN_LEATHER_HELM && LEVITATION_BOOTS + 1 == RIN_ADORNMENT);
static_assert(RIN_PROTECTION_FROM_SHAPE_CHANGERS + 1 == AMULET_OF_ESP);
static_assert(AMULET_OF_ZADUZI + 1 == LARGE_BOX && BELL_OF_OPENING + 1 == TRIPE_RATION);
static_assert(TIN + 1 == POT_GAIN_ABILITY && POT_WATER + 1 == SCR_ENCHANT_ARMOR);
static_assert(SCR_WISHING + 1 == SCR_SPARE_FIRST && SCR_BLANK_PAPER + 1 == SPE_DIG);
static_assert(SPE_BOOK_OF_THE_DEAD + 1 == WAN_LIGHT && WAN_LIGHTNING + 1 == WAN_SPARE_FIRST);
static_assert(ROCK + 1 == BOULDER && ACID_VENOM + 1 == num_object_types);

// The wand and the spell of each kind of magic that works on locks and doors.
constexpr bool is_opening_magic(int otyp) { return otyp == WAN_OPENING || otyp == SPE_KNOCK; }
constexpr bool is_locking_magic(int otyp) { return otyp == WAN_LOCKING || otyp == SPE_WIZARD_LOCK; }
constexpr bool is_striking_magic(int otyp) { return otyp == WAN_STRIKING || otyp == SPE_FORCE_BOLT; }

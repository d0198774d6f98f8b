// The read-only tables of roles, races, genders and alignments. Rows are indexed by the
// options `role`, `race`, `gender` and `align`, by saves and by the score files, so they never
// move.

#include <iterator>

#include "objclass.h"
#include "role.h"

namespace {

// Holds the choices a character is built from as constant rows, tied together by bit masks. A role
// or race row has an allow mask made of race bits, defined here, plus gender and alignment bits; a
// combination is legal when the masks of its rows share a bit in each of the three groups. The
// checks in role.cpp do that test, and role_init copies the chosen role and race rows into urole
// and urace. Roles and races each end in a terminator row, placed at index num_roles or num_races,
// just past the range those checks accept.
constexpr int16_t MH_HUMAN = 0x8;
// Set in the Priest, Rogue, Ranger and Wizard rows. The elf row allows only ROLE_CHAOTIC, which
// narrows the role: a Ranger may be neutral or chaotic, but an elven Ranger is left with chaotic
// alone. Adding this bit to a role without ROLE_CHAOTIC, such as Knight, would give a pair that
// passes validrace and yet has no alignment that passes validalign.
constexpr int16_t MH_ELF = 0x10;
// Set in the Archeologist, Barbarian and Priest rows, all of which allow ROLE_LAWFUL, the one
// alignment in the dwarf row. The race bits serve in lovemask and hatemask too: dwarf and gnome
// name each other in lovemask, but as two separate entries, so a change to one row leaves the
// other race's view as it was.
constexpr int16_t MH_DWARF = 0x20;
// Set in the Archeologist, Healer, Ranger, Tourist and Wizard rows, which all allow ROLE_NEUTRAL,
// the one alignment of the gnome row. A gnomish Archeologist is therefore neutral, although the
// role also allows lawful. In the hate masks gnome and human name each other.
constexpr int16_t MH_GNOME = 0x40;
// Set in the Barbarian, Caveman, Rogue, Ranger and Wizard rows; the orc row cuts each of them down
// to chaotic. Hate masks need not be mutual: the scurrier row names orcs, but the orc row names
// only human, elf and dwarf.
constexpr int16_t MH_ORC = 0x80;
constexpr int16_t MH_SYLPH = 0x100;
// Set in the Archeologist, Ranger and Tourist rows. The scurrier row allows neutral alone, and
// each of the three roles allows it too, so these pairs always leave exactly one alignment: lawful
// or neutral for the Archeologist, ANDed with neutral, gives neutral.
constexpr int16_t MH_SCURRIER = 0x200;
// Set in the Barbarian, Caveman, Ranger and Samurai rows. Giants may be lawful or chaotic but not
// neutral, so a giant Samurai is lawful and a giant Caveman chaotic. The bit does not follow from
// the row number: giant is row 4 with 0x400, while orc is row 5 with 0x80. A further race needs a
// bit that fits in int16_t and overlaps none of the ROLE_ gender and alignment bits, as all of
// them share one allow mask.
constexpr int16_t MH_GIANT = 0x400;

// Used by every role except Valkyrie and every race except sylph, which name ROLE_FEMALE alone.
// ROLE_NEUTER is left out, and no role or race row names it. The number of gender bits in a role
// also steers the prompt: build_root asks for a gender when a known role has more than one, so a
// Valkyrie is never asked.
constexpr int16_t both_genders = ROLE_MALE | ROLE_FEMALE;
// Used by Barbarian, Monk, Priest and the human race. Because humans allow all three, the role
// alone decides what a human may be: a human Knight is lawful, a human Monk may be any of the
// three. It does not cover the "unaligned" row of aligns, which has no bit at all and so cannot be
// allowed by a mask.
constexpr int16_t any_alignment = ROLE_LAWFUL | ROLE_NEUTRAL | ROLE_CHAOTIC;

// Keeps the hpadv and enadv entries to one line each. The rows themselves name their fields, but
// these six arguments go by position and share one type, so two swapped numbers still compile;
// check them against the parameter order. In adv(11, 0, 0, 8, 1, 0), the Archeologist's hpadv,
// infix is 11, lornd is 8, hifix is 1 and the others are 0.
constexpr RoleAdvance adv(xchar infix, xchar inrnd, xchar lofix, xchar lornd, xchar hifix,
                          xchar hirnd)
{
    // The braces fill RoleAdvance in the order its members are declared, so a reordering of that
    // struct has to be repeated here. As the function is constexpr, it can be used in constant
    // initialisation and the tables need no setup code at start-up.
    return {infix, inrnd, lofix, lornd, hifix, hirnd};
}

// Stands for "no word in either form". The elf, dwarf, gnome, orc and sylph rows use it for
// individual, as do both terminators, so code that reads individual must be ready for two null
// pointers. This differs from a role such as Healer, whose name.m is set and only name.f is null.
// The name parsers accept null names and treat them as no match.
constexpr RoleName no_name = {nullptr, nullptr};

}  // namespace

// clang-format off
const Role roles[num_roles + 1] = {
    {   // 0
        .name = {"Archeologist", nullptr},
        .rank = {{"Digger", nullptr}, {"Field Worker", nullptr}, {"Investigator", nullptr},
                 {"Exhumer", nullptr}, {"Excavator", nullptr}, {"Spelunker", nullptr},
                 {"Speleologist", nullptr}, {"Collector", nullptr}, {"Curator", nullptr}},
        .lgod = "Quetzalcoatl", .ngod = "Camaxtli", .cgod = "Huhetotl", .filecode = "Arc",
        .homebase = "the College of Archeology", .intermed = "the Tomb of the Toltec Kings",
        .malenum = PM_ARCHEOLOGIST, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_LORD_CARNARVON, .guardnum = PM_STUDENT, .neminum = PM_MINION_OF_HUHETOTL,
        .enemy1num = NON_PM, .enemy2num = PM_HUMAN_MUMMY, .enemy1sym = 45, .enemy2sym = 39,
        .questarti = 21,
        .allow = MH_HUMAN | MH_DWARF | MH_GNOME | MH_SCURRIER | both_genders | ROLE_LAWFUL |
                 ROLE_NEUTRAL,
        .attrbase = {7, 10, 10, 7, 7, 7}, .attrdist = {20, 20, 20, 10, 20, 10},
        .attrmaxm = {1, 1, 1, 1, 1, 1},
        .hpadv = adv(11, 0, 0, 8, 1, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 14, .initrecord = 10,
        .spelbase = 5, .spelheal = 0, .spelshld = 2, .spelarmr = 10, .spelstat = 1,
        .spelspec = SPE_MAGIC_MAPPING, .spelsbon = -4},
    {   // 1
        .name = {"Barbarian", nullptr},
        .rank = {{"Plunderer", "Plunderess"}, {"Pillager", nullptr}, {"Bandit", nullptr},
                 {"Brigand", nullptr}, {"Raider", nullptr}, {"Reaver", nullptr},
                 {"Slayer", nullptr}, {"Chieftain", "Chieftainess"}, {"Conqueror", "Conqueress"}},
        .lgod = "Mitra", .ngod = "Crom", .cgod = "Set", .filecode = "Bar",
        .homebase = "the Camp of the Duali Tribe", .intermed = "the Duali Oasis",
        .malenum = PM_BARBARIAN, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_PELIAS, .guardnum = PM_CHIEFTAIN, .neminum = PM_THOTH_AMON,
        .enemy1num = PM_OGRE, .enemy2num = PM_TROLL, .enemy1sym = 41, .enemy2sym = 46,
        .questarti = 22,
        .allow = MH_HUMAN | MH_DWARF | MH_GIANT | MH_ORC | both_genders | any_alignment,
        .attrbase = {16, 7, 7, 15, 16, 6}, .attrdist = {30, 6, 7, 20, 30, 7},
        .attrmaxm = {2, 0, 0, 2, 2, 0},
        .hpadv = adv(14, 0, 0, 10, 2, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 10, .initrecord = 10,
        .spelbase = 15, .spelheal = 0, .spelshld = 0, .spelarmr = 8, .spelstat = 1,
        .spelspec = SPE_HASTE_SELF, .spelsbon = -4},
    {   // 2
        .name = {"Caveman", "Cavewoman"},
        .rank = {{"Cave Boy", "Cave Girl"}, {"Cave Teen", nullptr},
                 {"Young Cave Man", "Young Cave Woman"}, {"Cave Man", "Cave Woman"},
                 {"Cave Elder", nullptr}, {"Cave Leader", nullptr}, {"Cave Lord", "Cave Lady"},
                 {"Cave King", "Cave Queen"}, {"Cave God", nullptr}},
        .lgod = "Anu", .ngod = "_Ishtar", .cgod = "Anshar", .filecode = "Cav",
        .homebase = "Home Cave", .intermed = "the Dragon's Lair",
        .malenum = PM_CAVEMAN, .femalenum = PM_CAVEWOMAN, .petnum = PM_PUPPY,
        .ldrnum = PM_SHAMAN_KARNOV, .guardnum = PM_NEANDERTHAL, .neminum = PM_GREAT_FIERCE_BEAST,
        .enemy1num = PM_BUGBEAR, .enemy2num = PM_HILL_GIANT, .enemy1sym = 8, .enemy2sym = 34,
        .questarti = 23,
        .allow = MH_HUMAN | MH_GIANT | MH_ORC | both_genders | ROLE_NEUTRAL | ROLE_CHAOTIC,
        .attrbase = {10, 7, 7, 7, 8, 6}, .attrdist = {30, 6, 7, 20, 30, 7},
        .attrmaxm = {3, 0, 0, 1, 1, 1},
        .hpadv = adv(14, 0, 0, 8, 2, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 10, .initrecord = 10,
        .spelbase = 12, .spelheal = 0, .spelshld = 1, .spelarmr = 8, .spelstat = 1,
        .spelspec = SPE_DIG, .spelsbon = -4},
    {   // 3
        .name = {"Healer", nullptr},
        .rank = {{"Rhizotomist", nullptr}, {"Empiric", nullptr}, {"Embalmer", nullptr},
                 {"Dresser", nullptr}, {"Medicus ossium", "Medica ossium"}, {"Herbalist", nullptr},
                 {"Magister", "Magistra"}, {"Physician", nullptr}, {"Chirurgeon", nullptr}},
        .lgod = "_Athena", .ngod = "Hermes", .cgod = "Poseidon", .filecode = "Hea",
        .homebase = "the Temple of Epidaurus", .intermed = "the Temple of Coeus",
        .malenum = PM_HEALER, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_HIPPOCRATES, .guardnum = PM_ATTENDANT, .neminum = PM_CYCLOPS,
        .enemy1num = PM_GIANT_RAT, .enemy2num = PM_SNAKE, .enemy1sym = 18, .enemy2sym = 51,
        .questarti = 25,
        .allow = MH_HUMAN | MH_GNOME | MH_SYLPH | both_genders | ROLE_NEUTRAL,
        .attrbase = {7, 7, 13, 7, 11, 16}, .attrdist = {15, 20, 20, 15, 25, 5},
        .attrmaxm = {0, 1, 2, 1, 1, 1},
        .hpadv = adv(11, 0, 0, 8, 1, 0), .enadv = adv(1, 4, 0, 1, 0, 2), .xlev = 20, .initrecord = 10,
        .spelbase = 3, .spelheal = -3, .spelshld = 2, .spelarmr = 10, .spelstat = 1,
        .spelspec = SPE_CURE_SICKNESS, .spelsbon = -4},
    {   // 4
        .name = {"Knight", nullptr},
        .rank = {{"Gallant", nullptr}, {"Esquire", nullptr}, {"Bachelor", nullptr},
                 {"Sergeant", nullptr}, {"Knight", nullptr}, {"Banneret", nullptr},
                 {"Chevalier", "Chevaliere"}, {"Seignieur", "Dame"}, {"Paladin", nullptr}},
        .lgod = "Lugh", .ngod = "_Brigit", .cgod = "Manannan Mac Lir", .filecode = "Kni",
        .homebase = "Camelot Castle", .intermed = "the Isle of Glass",
        .malenum = PM_KNIGHT, .femalenum = NON_PM, .petnum = PM_PONY,
        .ldrnum = PM_KING_ARTHUR, .guardnum = PM_PAGE, .neminum = PM_IXOTH,
        .enemy1num = PM_QUASIT, .enemy2num = PM_OCHRE_JELLY, .enemy1sym = 9, .enemy2sym = 10,
        .questarti = 26,
        .allow = MH_HUMAN | both_genders | ROLE_LAWFUL,
        .attrbase = {13, 7, 14, 8, 10, 17}, .attrdist = {30, 15, 15, 10, 20, 10},
        .attrmaxm = {2, 2, 0, 0, 0, 2},
        .hpadv = adv(14, 0, 0, 8, 2, 0), .enadv = adv(1, 4, 0, 1, 0, 2), .xlev = 10, .initrecord = 10,
        .spelbase = 8, .spelheal = -2, .spelshld = 0, .spelarmr = 9, .spelstat = 1,
        .spelspec = SPE_TURN_UNDEAD, .spelsbon = -4},
    {   // 5
        .name = {"Monk", nullptr},
        .rank = {{"Candidate", nullptr}, {"Novice", nullptr}, {"Initiate", nullptr},
                 {"Student of Stones", nullptr}, {"Student of Waters", nullptr},
                 {"Student of Metals", nullptr}, {"Student of Winds", nullptr},
                 {"Student of Fire", nullptr}, {"Master", nullptr}},
        .lgod = "Shan Lai Ching", .ngod = "Chih Sung-tzu", .cgod = "Huan Ti", .filecode = "Mon",
        .homebase = "the Monastery of Chan-Sune", .intermed = "the Monastery of the Earth-Lord",
        .malenum = PM_MONK, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_GRAND_MASTER, .guardnum = PM_ABBOT, .neminum = PM_MASTER_KAEN,
        .enemy1num = PM_EARTH_ELEMENTAL, .enemy2num = PM_XORN, .enemy1sym = 31, .enemy2sym = 50,
        .questarti = 27,
        .allow = MH_HUMAN | both_genders | any_alignment,
        .attrbase = {10, 7, 8, 8, 7, 7}, .attrdist = {25, 10, 20, 20, 15, 10},
        .attrmaxm = {2, 1, 2, 1, 0, 0},
        .hpadv = adv(12, 0, 0, 8, 1, 0), .enadv = adv(2, 2, 0, 2, 0, 2), .xlev = 10, .initrecord = 10,
        .spelbase = 8, .spelheal = -2, .spelshld = 2, .spelarmr = 20, .spelstat = 1,
        .spelspec = SPE_RESTORE_ABILITY, .spelsbon = -4},
    {   // 6
        .name = {"Priest", "Priestess"},
        .rank = {{"Aspirant", nullptr}, {"Acolyte", nullptr}, {"Adept", nullptr},
                 {"Priest", "Priestess"}, {"Curate", nullptr}, {"Canon", "Canoness"},
                 {"Lama", nullptr}, {"Patriarch", "Matriarch"}, {"High Priest", "High Priestess"}},
        .lgod = nullptr, .ngod = nullptr, .cgod = nullptr, .filecode = "Pri",
        .homebase = "the Great Temple", .intermed = "the Temple of Nalzok",
        .malenum = PM_PRIEST, .femalenum = PM_PRIESTESS, .petnum = NON_PM,
        .ldrnum = PM_ARCH_PRIEST, .guardnum = PM_ACOLYTE, .neminum = PM_NALZOK,
        .enemy1num = PM_HUMAN_ZOMBIE, .enemy2num = PM_WRAITH, .enemy1sym = 52, .enemy2sym = 49,
        .questarti = 24,
        .allow = MH_HUMAN | MH_ELF | MH_DWARF | MH_SYLPH | both_genders | any_alignment,
        .attrbase = {7, 10, 7, 7, 7, 7}, .attrdist = {15, 30, 10, 15, 20, 10},
        .attrmaxm = {1, 2, 0, 1, 2, 0},
        .hpadv = adv(12, 0, 0, 8, 1, 0), .enadv = adv(4, 3, 0, 2, 0, 2), .xlev = 10, .initrecord = 10,
        .spelbase = 3, .spelheal = -2, .spelshld = 2, .spelarmr = 10, .spelstat = 1,
        .spelspec = SPE_REMOVE_CURSE, .spelsbon = -4},
    {   // 7
        .name = {"Rogue", nullptr},
        .rank = {{"Footpad", nullptr}, {"Cutpurse", nullptr}, {"Rogue", nullptr},
                 {"Pilferer", nullptr}, {"Robber", nullptr}, {"Burglar", nullptr},
                 {"Filcher", nullptr}, {"Magsman", "Magswoman"}, {"Thief", nullptr}},
        .lgod = "Issek", .ngod = "Mog", .cgod = "Kos", .filecode = "Rog",
        .homebase = "the Thieves' Guild Hall", .intermed = "the Assassins' Guild Hall",
        .malenum = PM_ROGUE, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_MASTER_OF_THIEVES, .guardnum = PM_THUG, .neminum = PM_MASTER_ASSASSIN,
        .enemy1num = PM_LEPRECHAUN, .enemy2num = PM_GUARDIAN_NAGA, .enemy1sym = 14, .enemy2sym = 40,
        .questarti = 29,
        .allow = MH_HUMAN | MH_ELF | MH_ORC | MH_SYLPH | both_genders | ROLE_CHAOTIC,
        .attrbase = {7, 7, 7, 10, 7, 6}, .attrdist = {20, 10, 10, 30, 20, 10},
        .attrmaxm = {1, 1, 0, 2, 1, 1},
        .hpadv = adv(10, 0, 0, 8, 1, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 11, .initrecord = 10,
        .spelbase = 8, .spelheal = 0, .spelshld = 1, .spelarmr = 9, .spelstat = 1,
        .spelspec = SPE_DETECT_TREASURE, .spelsbon = -4},
    {   // 8
        .name = {"Ranger", nullptr},
        .rank = {{"Tenderfoot", nullptr}, {"Lookout", nullptr}, {"Trailblazer", nullptr},
                 {"Reconnoiterer", "Reconnoiteress"}, {"Scout", nullptr}, {"Arbalester", nullptr},
                 {"Archer", nullptr}, {"Sharpshooter", nullptr}, {"Marksman", "Markswoman"}},
        .lgod = "Mercury", .ngod = "_Venus", .cgod = "Mars", .filecode = "Ran",
        .homebase = "Orion's camp", .intermed = "the cave of the wumpus",
        .malenum = PM_RANGER, .femalenum = NON_PM, .petnum = PM_PUPPY,
        .ldrnum = PM_ORION, .guardnum = PM_HUNTER, .neminum = PM_SCORPIUS,
        .enemy1num = PM_FOREST_CENTAUR, .enemy2num = PM_SCORPION, .enemy1sym = 29, .enemy2sym = 19,
        .questarti = 28,
        .allow = MH_HUMAN | MH_ELF | MH_GNOME | MH_GIANT | MH_ORC | MH_SYLPH | MH_SCURRIER |
                 both_genders | ROLE_NEUTRAL | ROLE_CHAOTIC,
        .attrbase = {13, 13, 13, 9, 13, 7}, .attrdist = {30, 10, 10, 20, 20, 10},
        .attrmaxm = {1, 1, 1, 2, 0, 1},
        .hpadv = adv(13, 0, 0, 6, 1, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 12, .initrecord = 10,
        .spelbase = 9, .spelheal = 2, .spelshld = 1, .spelarmr = 10, .spelstat = 1,
        .spelspec = SPE_INVISIBILITY, .spelsbon = -4},
    {   // 9
        .name = {"Samurai", nullptr},
        .rank = {{"Hatamoto", nullptr}, {"Ronin", nullptr}, {"Ninja", "Kunoichi"},
                 {"Joshu", nullptr}, {"Ryoshu", nullptr}, {"Kokushu", nullptr},
                 {"Daimyo", nullptr}, {"Kuge", nullptr}, {"Shogun", nullptr}},
        .lgod = "_Amaterasu Omikami", .ngod = "Raijin", .cgod = "Susanowo", .filecode = "Sam",
        .homebase = "the Castle of the Taro Clan", .intermed = "the Shogun's Castle",
        .malenum = PM_SAMURAI, .femalenum = NON_PM, .petnum = PM_PUPPY,
        .ldrnum = PM_LORD_SATO, .guardnum = PM_ROSHI, .neminum = PM_ASHIKAGA_TAKAUJI,
        .enemy1num = PM_WOLF, .enemy2num = PM_STALKER, .enemy1sym = 4, .enemy2sym = 31,
        .questarti = 30,
        .allow = MH_HUMAN | MH_GIANT | both_genders | ROLE_LAWFUL,
        .attrbase = {10, 8, 7, 10, 17, 6}, .attrdist = {30, 10, 8, 30, 14, 8},
        .attrmaxm = {2, 0, 1, 2, 1, 0},
        .hpadv = adv(13, 0, 0, 8, 1, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 11, .initrecord = 10,
        .spelbase = 10, .spelheal = 0, .spelshld = 0, .spelarmr = 8, .spelstat = 1,
        .spelspec = SPE_CLAIRVOYANCE, .spelsbon = -4},
    {   // 10
        .name = {"Tourist", nullptr},
        .rank = {{"Rambler", nullptr}, {"Sightseer", nullptr}, {"Excursionist", nullptr},
                 {"Peregrinator", "Peregrinatrix"}, {"Traveler", nullptr}, {"Journeyer", nullptr},
                 {"Voyager", nullptr}, {"Explorer", nullptr}, {"Adventurer", nullptr}},
        .lgod = "Blind Io", .ngod = "_The Lady", .cgod = "Offler", .filecode = "Tou",
        .homebase = "Ankh-Morpork", .intermed = "the Thieves' Guild Hall",
        .malenum = PM_TOURIST, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_TWOFLOWER, .guardnum = PM_GUIDE, .neminum = PM_MASTER_OF_THIEVES,
        .enemy1num = PM_GIANT_SPIDER, .enemy2num = PM_FOREST_CENTAUR, .enemy1sym = 19,
        .enemy2sym = 29, .questarti = 31,
        .allow = MH_HUMAN | MH_GNOME | MH_SCURRIER | both_genders | ROLE_NEUTRAL,
        .attrbase = {7, 10, 6, 7, 7, 10}, .attrdist = {15, 10, 10, 15, 30, 20},
        .attrmaxm = {0, 1, 2, 1, 0, 2},
        .hpadv = adv(8, 0, 0, 8, 0, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 14, .initrecord = 10,
        .spelbase = 5, .spelheal = 1, .spelshld = 2, .spelarmr = 10, .spelstat = 1,
        .spelspec = SPE_CHARM_MONSTER, .spelsbon = -4},
    {   // 11
        .name = {"Valkyrie", nullptr},
        .rank = {{"Stripling", nullptr}, {"Skirmisher", nullptr}, {"Fighter", nullptr},
                 {"Man-at-arms", "Woman-at-arms"}, {"Warrior", nullptr}, {"Swashbuckler", nullptr},
                 {"Hero", "Heroine"}, {"Champion", nullptr}, {"Lord", "Lady"}},
        .lgod = "Tyr", .ngod = "Odin", .cgod = "Loki", .filecode = "Val",
        .homebase = "the Shrine of Destiny", .intermed = "the cave of Surtur",
        .malenum = PM_VALKYRIE, .femalenum = NON_PM, .petnum = NON_PM,
        .ldrnum = PM_NORN, .guardnum = PM_WARRIOR, .neminum = PM_LORD_SURTUR,
        .enemy1num = PM_FIRE_ANT, .enemy2num = PM_FIRE_GIANT, .enemy1sym = 1, .enemy2sym = 34,
        .questarti = 32,
        .allow = MH_HUMAN | ROLE_FEMALE | ROLE_NEUTRAL,
        .attrbase = {10, 7, 7, 7, 10, 7}, .attrdist = {30, 6, 7, 20, 30, 7},
        .attrmaxm = {1, 1, 1, 2, 1, 0},
        .hpadv = adv(14, 0, 0, 8, 2, 0), .enadv = adv(1, 0, 0, 1, 0, 1), .xlev = 10, .initrecord = 10,
        .spelbase = 10, .spelheal = -2, .spelshld = 0, .spelarmr = 9, .spelstat = 1,
        .spelspec = SPE_CONE_OF_COLD, .spelsbon = -4},
    {   // 12
        .name = {"Wizard", nullptr},
        .rank = {{"Evoker", nullptr}, {"Conjurer", nullptr}, {"Thaumaturge", nullptr},
                 {"Magician", nullptr}, {"Enchanter", "Enchantress"}, {"Sorcerer", "Sorceress"},
                 {"Necromancer", nullptr}, {"Wizard", nullptr}, {"Mage", nullptr}},
        .lgod = "Ptah", .ngod = "Thoth", .cgod = "Anhur", .filecode = "Wiz",
        .homebase = "the Lonely Tower", .intermed = "the Tower of Darkness",
        .malenum = PM_WIZARD, .femalenum = NON_PM, .petnum = PM_KITTEN,
        .ldrnum = PM_NEFERET_THE_GREEN, .guardnum = PM_APPRENTICE, .neminum = PM_DARK_ONE,
        .enemy1num = PM_VAMPIRE_BAT, .enemy2num = PM_XORN, .enemy1sym = 28, .enemy2sym = 49,
        .questarti = 33,
        .allow = MH_HUMAN | MH_ELF | MH_GNOME | MH_ORC | MH_SYLPH | both_genders | ROLE_NEUTRAL |
                 ROLE_CHAOTIC,
        .attrbase = {6, 10, 10, 6, 7, 6}, .attrdist = {10, 25, 25, 15, 15, 10},
        .attrmaxm = {0, 2, 2, 1, 0, 1},
        .hpadv = adv(10, 0, 0, 8, 1, 0), .enadv = adv(4, 3, 0, 2, 0, 3), .xlev = 12, .initrecord = 10,
        .spelbase = 1, .spelheal = 0, .spelshld = 3, .spelarmr = 10, .spelstat = 1,
        .spelspec = SPE_MAGIC_MISSILE, .spelsbon = -4},
    {   // terminator
        .name = no_name, .rank = {}, .lgod = nullptr, .ngod = nullptr, .cgod = nullptr,
        .filecode = nullptr, .homebase = nullptr, .intermed = nullptr, .malenum = NON_PM,
        .femalenum = NON_PM, .petnum = NON_PM, .ldrnum = NON_PM, .guardnum = NON_PM,
        .neminum = NON_PM, .enemy1num = NON_PM, .enemy2num = NON_PM, .enemy1sym = 0,
        .enemy2sym = 0, .questarti = 0, .allow = 0, .attrbase = {}, .attrdist = {},
        .attrmaxm = {}, .hpadv = {}, .enadv = {}, .xlev = 0, .initrecord = 0, .spelbase = 0,
        .spelheal = 0, .spelshld = 0, .spelarmr = 0, .spelstat = 0, .spelspec = 0,
        .spelsbon = 0},
};
// Thirteen roles, rows 0 to 12, and the terminator. The array bound comes from num_roles, so
// raising that constant without adding a row would still compile and leave the terminator inside
// the accepted range, with null names and an allow of 0; this check stops the build instead. It
// sees the size, not the order, so swapping two rows goes unnoticed here, although stored role
// numbers would then name other roles.
static_assert(std::size(roles) == 14);

// A row's allow has to include the race's own bit, the same as its selfmask; otherwise no role
// could match it in validrace. The noun is what str2race looks for and what a prompt shows while
// no role is known, and the adjective stands before a role name, as in "dwarven Priest". femalenum
// is NON_PM throughout, so malenum identifies the race for both genders. The sylph and scurrier
// rows also have NON_PM for mummy and zombie, so code using those fields has to test for it.
const Race races[num_races + 1] = {
    {   // 0
        .noun = "human", .adj = "human", .coll = "humanity", .filecode = "Hum",
        .individual = {"man", "woman"}, .basespeed = 12,
        .malenum = PM_HUMAN, .femalenum = NON_PM, .mummynum = PM_HUMAN_MUMMY,
        .zombienum = PM_HUMAN_ZOMBIE, .allow = MH_HUMAN | both_genders | any_alignment,
        .selfmask = MH_HUMAN, .lovemask = 0, .hatemask = MH_GNOME | MH_ORC,
        .attrmin = {3, 3, 3, 3, 3, 3}, .attrmax = {118, 18, 18, 18, 18, 18},
        .hpadv = adv(2, 0, 0, 2, 1, 0), .enadv = adv(1, 0, 2, 0, 2, 0)},
    {   // 1
        .noun = "elf", .adj = "elven", .coll = "elvenkind", .filecode = "Elf",
        .individual = no_name, .basespeed = 12,
        .malenum = PM_ELF, .femalenum = NON_PM, .mummynum = PM_ELF_MUMMY,
        .zombienum = PM_ELF_ZOMBIE, .allow = MH_ELF | both_genders | ROLE_CHAOTIC,
        .selfmask = MH_ELF, .lovemask = MH_ELF, .hatemask = MH_ORC,
        .attrmin = {3, 3, 3, 3, 3, 3}, .attrmax = {18, 20, 20, 18, 16, 18},
        .hpadv = adv(1, 0, 0, 1, 1, 0), .enadv = adv(2, 0, 3, 0, 3, 0)},
    {   // 2
        .noun = "dwarf", .adj = "dwarven", .coll = "dwarvenkind", .filecode = "Dwa",
        .individual = no_name, .basespeed = 10,
        .malenum = PM_DWARF, .femalenum = NON_PM, .mummynum = PM_DWARF_MUMMY,
        .zombienum = PM_DWARF_ZOMBIE, .allow = MH_DWARF | both_genders | ROLE_LAWFUL,
        .selfmask = MH_DWARF, .lovemask = MH_DWARF | MH_GNOME, .hatemask = MH_ORC,
        .attrmin = {3, 3, 3, 3, 3, 3}, .attrmax = {118, 16, 16, 20, 20, 16},
        .hpadv = adv(4, 0, 0, 3, 2, 0), .enadv = adv(0, 0, 0, 0, 0, 0)},
    {   // 3
        .noun = "gnome", .adj = "gnomish", .coll = "gnomehood", .filecode = "Gno",
        .individual = no_name, .basespeed = 11,
        .malenum = PM_GNOME, .femalenum = NON_PM, .mummynum = PM_GNOME_MUMMY,
        .zombienum = PM_GNOME_ZOMBIE, .allow = MH_GNOME | both_genders | ROLE_NEUTRAL,
        .selfmask = MH_GNOME, .lovemask = MH_DWARF | MH_GNOME, .hatemask = MH_HUMAN,
        .attrmin = {3, 3, 3, 3, 3, 3}, .attrmax = {68, 19, 18, 18, 18, 18},
        .hpadv = adv(1, 0, 0, 1, 0, 0), .enadv = adv(2, 0, 2, 0, 2, 0)},
    {   // 4
        .noun = "giant", .adj = "giant", .coll = "giantdom", .filecode = "Gia",
        .individual = {"giant", "giantess"}, .basespeed = 6,
        .malenum = PM_GIANT, .femalenum = NON_PM, .mummynum = PM_GIANT_MUMMY,
        .zombienum = PM_GIANT_ZOMBIE, .allow = MH_GIANT | both_genders | ROLE_LAWFUL | ROLE_CHAOTIC,
        .selfmask = MH_GIANT, .lovemask = MH_GIANT, .hatemask = 0,
        .attrmin = {18, 3, 3, 3, 3, 3}, .attrmax = {124, 15, 15, 18, 20, 16},
        .hpadv = adv(1, 0, 0, 1, 0, 0), .enadv = adv(1, 0, 1, 0, 1, 0)},
    {   // 5
        .noun = "orc", .adj = "orcish", .coll = "orcdom", .filecode = "Orc",
        .individual = no_name, .basespeed = 12,
        .malenum = PM_ORC, .femalenum = NON_PM, .mummynum = PM_ORC_MUMMY,
        .zombienum = PM_ORC_ZOMBIE, .allow = MH_ORC | both_genders | ROLE_CHAOTIC,
        .selfmask = MH_ORC, .lovemask = 0, .hatemask = MH_HUMAN | MH_ELF | MH_DWARF,
        .attrmin = {3, 3, 3, 3, 3, 3}, .attrmax = {68, 16, 16, 18, 18, 16},
        .hpadv = adv(1, 0, 0, 1, 0, 0), .enadv = adv(1, 0, 1, 0, 1, 0)},
    {   // 6
        .noun = "sylph", .adj = "sylph", .coll = "sylphood", .filecode = "Syl",
        .individual = no_name, .basespeed = 12,
        .malenum = PM_SYLPH, .femalenum = NON_PM, .mummynum = NON_PM, .zombienum = NON_PM,
        .allow = MH_SYLPH | ROLE_FEMALE | ROLE_NEUTRAL | ROLE_CHAOTIC,
        .selfmask = MH_SYLPH, .lovemask = 0, .hatemask = 0,
        .attrmin = {3, 3, 3, 3, 3, 3}, .attrmax = {16, 18, 19, 19, 17, 20},
        .hpadv = adv(2, 0, 1, 1, 1, 1), .enadv = adv(2, 0, 3, 0, 2, 2)},
    {   // 7
        .noun = "scurrier", .adj = "scurrid", .coll = "scurridae", .filecode = "Scu",
        .individual = {"scurrier", "scurrier"}, .basespeed = 16,
        .malenum = PM_SCURRIER, .femalenum = NON_PM, .mummynum = NON_PM, .zombienum = NON_PM,
        .allow = MH_SCURRIER | both_genders | ROLE_NEUTRAL,
        .selfmask = MH_SCURRIER, .lovemask = 0, .hatemask = MH_ORC,
        .attrmin = {2, 2, 3, 4, 2, 3}, .attrmax = {16, 16, 18, 22, 15, 22},
        .hpadv = adv(1, 0, 0, 1, 1, 0), .enadv = adv(1, 0, 2, 0, 2, 0)},
    {   // terminator
        .noun = nullptr, .adj = nullptr, .coll = nullptr, .filecode = nullptr,
        .individual = no_name, .basespeed = 0, .malenum = NON_PM, .femalenum = NON_PM,
        .mummynum = NON_PM, .zombienum = NON_PM, .allow = 0, .selfmask = 0, .lovemask = 0,
        .hatemask = 0, .attrmin = {}, .attrmax = {}, .hpadv = {}, .enadv = {}},
};
// Eight races, rows 0 to 7, and the terminator. A new race goes in after scurrier and before the
// terminator, so that existing numbers keep their meaning, and needs num_races and this figure
// raised together. The row alone opens nothing: until some role's allow gets the new race bit,
// validrace refuses it with every role.
static_assert(std::size(races) == 9);

//   adj        he     him    his    filecode allow
const Gender genders[3] = {
    {"male",    "he",  "him", "his", "Mal",   ROLE_MALE},
    {"female",  "she", "her", "her", "Fem",   ROLE_FEMALE},
    {"neuter",  "it",  "it",  "its", "Ntr",   ROLE_NEUTER},
};
// Row numbers carry meaning in role.cpp: add_role_name takes gender 1 to be female when it chooses
// between "Priest" and "Priestess". The filecode is a second way to name a row besides a prefix of
// the adjective. For neuter it is the one that matters, as "ntr" is not a prefix of "neuter",
// while "mal" and "fem" would match either way.
static_assert(std::size(genders) == 3);

//   noun       adj          filecode allow          value
const Align aligns[4] = {
    {"law",     "lawful",    "Law",   ROLE_LAWFUL,   A_LAWFUL},
    {"balance", "neutral",   "Neu",   ROLE_NEUTRAL,  A_NEUTRAL},
    {"chaos",   "chaotic",   "Cha",   ROLE_CHAOTIC,  A_CHAOTIC},
    {"evil",    "unaligned", "Una",   0,             A_NONE},
};
// The value column is what the game computes with, while the row number is just the choice:
// role_init stores three times this value as the alignment of the leader and guardian. An allow of
// 0 in the last row makes the AND in validalign come out as 0, so no role and race can take
// "unaligned" as a starting choice. str2align goes by adjective and filecode, not by noun: "law"
// is found as the start of "lawful", but "balance" finds nothing.
static_assert(std::size(aligns) == 4);
// clang-format on

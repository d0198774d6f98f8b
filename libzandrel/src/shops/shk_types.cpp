// The shop-type table: each kind of shop, the goods it stocks and its keepers' names.

#include "shk.h"

#include <iterator>

#include "objclass.h"

namespace {

// Made-up names of the keepers, one list per kind of shop. The hardware dealers' names are
// people's names spelled backwards; a leading '_' marks a woman's name.
// clang-format off
// 45 names
constexpr const char *shkgeneral[] = {
    "Chaerreis", "Ninum", "Braeddgaeia", "Keathnouham", "Hourkvo", "Evastgeingen", "Maiszuon",
    "Feskville", "Paimell", "Kiostmere", "Wouskgaeor", "Yealtaedale", "Prerpioar", "Yisum",
    "Diorkville", "Arostleov", "Kackingen", "Kemana", "Evaelor", "Krardeana", "Daindsaear",
    "Prondtouwick", "Bockrouholm", "Tulla", "Qosbaen", "Dionmere", "Vuddmere", "Drieskkioia",
    "Uliodyville", "Juith", "Wioxryville", "Yyskpuith", "Isounrodale", "Dixdidale", "Yeaxsieford",
    "Glaivlyell", "Silpien", "Sienpaeingen", "Taiddnieell", "Cinstad", "Chainnouia", "Glaistana",
    "Glouskford", "Braethlyia", "Seastmaiia", nullptr,
};
// The extra element is the closing nullptr, where name_count stops; without it the count would run
// off the array. The check also catches a forgotten comma, which would silently join two names
// into one. Besides general stores, this list serves other shops whose draw comes up zero, the
// hardware store excepted.
static_assert(std::size(shkgeneral) == 45 + 1);

// 30 names
constexpr const char *shkarmors[] = {
    "Wostvydale", "Isuskwick", "Korken", "Thounkieford", "Isyckana", "Qoustmoham", "Saelbioham",
    "Draickingen", "Orerktouana", "Evairaiford", "Ulolette", "Kriesana", "Jovar", "Orelor",
    "Candlouingen", "Prionis", "Yeamguham", "Mieith", "Omyskdioith", "Hiskeov", "Giskreaor",
    "Qysioa", "Ulavia", "Cusnioham", "Uluskdaeell", "Lieckkiowick", "Qoustis", "Fantsioford",
    "Kryswick", "Hendgeaell", nullptr,
};
// Order matters as well as length, because the first try takes the entry at the number the level
// asks for: 4 gives "Isyckana", and being even makes the keeper a man. Inserting a name shifts
// every later one.
static_assert(std::size(shkarmors) == 30 + 1);

// 26 names
constexpr const char *shkbooks[] = {
    "Omaiskmeham", "Houholm", "Koullingen", "Kioskeum", "Glouvziia", "Diondte", "Kithis",
    "Ulovnuon", "Giendham", "Evourkzuford", "Ulyntzeais", "Cainko", "Drourkpais", "Higiia",
    "Trustvioell", "Isaendstad", "Baiszea", "Ulosa", "Isyvgaen", "Omeallham", "Trolgaeette",
    "Couvraez", "Glyxvoith", "Uleia", "Baillaeette", "Namsaiar", nullptr,
};
// Two rows of shtypes share this list, the second-hand bookstore and the rare books shop. On one
// level both ask for the same entry first, for example 5, "Diondte", so the shop made second finds
// it taken and draws again.
static_assert(std::size(shkbooks) == 26 + 1);

// 30 names
constexpr const char *shkliquors[] = {
    "Omuthon", "Thestnaith", "Eloulzaeana", "Cuxen", "Viendmaette", "Isugaeingen", "Qioxgeaum",
    "Hiolkustad", "Ariesten", "Jaevpuon", "Darklustad", "Teskette", "Evienbaiith", "Qestette",
    "Uloxvoum", "Baen", "Evoville", "Jixleaor", "Shaeckpioar", "Kriocklieen", "Caethloar", "Yaixar",
    "Ulathov", "Teanmieith", "Isiostwick", "Glounten", "Qaemkaeette", "Rielpaiia", "Glaemkaeen",
    "Teamkiford", nullptr,
};
// The length is also the range of a redraw: rn2(30) gives 0 to 29, where 0 moves on to the general
// store's list and 1 to 29 pick entries 0 to 28.
static_assert(std::size(shkliquors) == 30 + 1);

// 31 names
constexpr const char *shkweapons[] = {
    "Orestham", "Isandgoum", "Fionruell", "Raesknaeford", "Breaxzuor", "Ulaixlyell", "Qietha",
    "Houmvestad", "Kaexzuar", "Oraeddvimere", "Praickholm", "Broundlouum", "Elourreaette",
    "Qisrioum", "Proddnyana", "Ularford", "Stiolldale", "Gyllby", "Krirkez", "Meathvyell",
    "Trestar", "Wundse", "Staeneana", "Vuthvouen", "Shexloa", "Vylnaiingen", "Oriesgaien",
    "Shyvvieov", "Eveastpua", "Elirkgaingen", "Niexham", nullptr,
};
// When the level asks for 31 or more there is no such entry here, so even the first try is a
// random draw. The number still decides the keeper's sex: 31 is odd, hence a woman.
static_assert(std::size(shkweapons) == 31 + 1);

// 32 names
constexpr const char *shkfoods[] = {
    "Yeanmieov", "Omaindrio", "Lithgieor", "Bollkeette", "Eviondstad", "Orilpiedale", "Chainov",
    "Brioven", "Druddgioov", "Shoddstad", "Chusken", "Oraibaford", "Gyrveaholm", "Pouddum",
    "Oraestsaen", "Broustville", "Dimford", "Nuckmere", "Oriollnioar", "Glelmere", "Evaerdoholm",
    "Druvlouwick", "Drurmu", "Omealgouith", "Isearyis", "Rioswick", "Rethtiell", "Ziethez",
    "Zorpouen", "Elithruar", "Chicktuen", "Glaiskreaia", nullptr,
};
// A delicatessen in Sokoban never consults this list, as name_keeper gives its keeper a fixed
// name.
static_assert(std::size(shkfoods) == 32 + 1);

// 32 names
constexpr const char *shkrings[] = {
    "Drenziville", "Oreathkouon", "Leathzouor", "Kraivkoell", "Lairroana", "Iseastmieum",
    "Wockteaor", "Gleanzoua", "Hairkpoor", "Tioskpaiar", "Ariondbaeon", "Doullkaidale", "Krandlio",
    "Tromov", "Hiostteaez", "Evailia", "Qiendraion", "Wystbieith", "Jivgaford", "Yisreaholm",
    "Nendnieia", "Rithdyholm", "Traemmemere", "Neanmeis", "Qentma", "Omoundbeia", "Deandneawick",
    "Jothpouham", "Louddboingen", "Roulkeham", "Miondgeaholm", "Dryxtiemere", nullptr,
};
// Only the count is checked, not the length of a name. name_keeper cuts a name to shk_name_size -
// 1 characters, and a cut name no longer equals its full entry when name_in_use compares them, so
// keep new names within that limit.
static_assert(std::size(shkrings) == 32 + 1);

// 31 names
constexpr const char *shkwands[] = {
    "Viethmiodale", "Vynford", "Gaecklioum", "Pyrbaell", "Loumwick", "Kriockpudale", "Thysbaum",
    "Tioxnieor", "Bevraa", "Wioddsyette", "Kantdastad", "Sievkyor", "Braergaeum", "Yathingen",
    "Drendgaistad", "Jamvouholm", "Krunpeaen", "Missou", "Bockis", "Sheavkuell", "Lounsaiwick",
    "Couxwick", "Wiodeaell", "Pruxkaum", "Ryckvo", "Gluckette", "Omonwick", "Gyllpaeholm",
    "Omeaham", "Kysum", "Yerkraemere", nullptr,
};
// These names carry no mark, so the keeper's sex comes from the number the level asks for. A
// leading '_' would work here too, since name_keeper strips it whatever the list.
static_assert(std::size(shkwands) == 31 + 1);

// 53 names
constexpr const char *shktools[] = {
    "Trebla", "Dranreb", "Darnoc", "Sinned", "Ragde", "Xilef", "Nodrog", "Dlorah", "Navi", "Repsaj",
    "Htennek", "Dranoel", "Nitram", "Namron", "Racso", "Kcirtap", "Nitneuq", "Dnalor", "Leumas",
    "Samoht", "Rotciv", "Retlaw", "Reivax", "Fusuy", "Yrahcaz", "Dlanor", "Treblig", "_Senga",
    "_Ecirtaeb", "_Aralc", "_Sirod", "_Htide", "_Anoif", "_Nylodnewg", "_Aneleh", "_Eneri",
    "_Htiduj", "_Nerak", "_Aidyl", "_Mairim", "_Aron", "_Evilo", "_Artep", "_Dnilasor", "_Aivlys",
    "_Asset", "_Alusru", "_Arev", "_Amliw", "_Ennovy", "_Adlez", "_Nairam", "_Adohr", nullptr,
};
// This list is drawn from evenly, on the first try too, and never gives way to the general
// store's. The first 27 names are unmarked and make the keeper a man; a draw of 27 gives "_Senga",
// stored as "Senga" with the keeper a woman.
static_assert(std::size(shktools) == 53 + 1);

// 32 names
constexpr const char *shklight[] = {
    "Drymdeamere", "Reavia", "Mourgeaette", "Vaerktioette", "Shystru", "Trisksuana", "Glulpaeholm",
    "Ulixez", "Orousvoor", "Raillith", "Drarze", "Krouthmydale", "Haindnaeen", "Stuvniville",
    "Pioxlaham", "Oreantstad", "Dairkwick", "Fiskzawick", "Thieska", "Chouckmaior", "Ceassioor",
    "Chiolvaiford", "Briesette", "Nolor", "Riestov", "Sindgie", "Qaethpium", "Beackon", "Hioskwick",
    "Brearryingen", "Beaddmaiar", "Nontis", nullptr,
};
// A lighting store on a special level flagged as a town bypasses this list for a fixed name.
// Elsewhere it works like the others: a redraw of 5 gives entry 4, "Shystru".
static_assert(std::size(shklight) == 32 + 1);

// clang-format on

}  // namespace

// The stock entries of every row in use sum to 100; the rows' chances sum to 100.
// clang-format off
const shclass shtypes[num_shop_types + 1] = {
//   name                               symb              prob dist stock                                                                                                 names
    {"general store",                   0,                44,  1,   {{100, 0}},                                                                                           shkgeneral},
    {"used armor dealership",           OCLASS_ARMOR,     14,  1,   {{90, OCLASS_ARMOR}, {10, OCLASS_WEAPON}},                                                            shkarmors},
    {"second-hand bookstore",           OCLASS_SCROLL,    10,  1,   {{90, OCLASS_SCROLL}, {10, OCLASS_SPELLBOOK}},                                                        shkbooks},
    {"liquor emporium",                 OCLASS_POTION,    10,  1,   {{100, OCLASS_POTION}},                                                                               shkliquors},
    {"antique weapons outlet",          OCLASS_WEAPON,     5,  1,   {{90, OCLASS_WEAPON}, {10, OCLASS_ARMOR}},                                                            shkweapons},
    {"delicatessen",                    OCLASS_FOOD,       5,  1,   {{83, OCLASS_FOOD}, {5, -POT_FRUIT_JUICE}, {4, -POT_BOOZE}, {5, -POT_WATER}, {3, -ICE_BOX}},          shkfoods},
    {"jewelers",                        OCLASS_RING,       3,  1,   {{85, OCLASS_RING}, {10, OCLASS_GEM}, {5, OCLASS_AMULET}},                                            shkrings},
    {"quality apparel and accessories", OCLASS_WAND,       3,  1,   {{90, OCLASS_WAND}, {5, -LEATHER_GLOVES}, {5, -ELVEN_CLOAK}},                                         shkwands},
    {"hardware store",                  OCLASS_TOOL,       3,  1,   {{97, OCLASS_TOOL}, {3, -POT_OIL}},                                                                   shktools},
    {"rare books",                      OCLASS_SPELLBOOK,  3,  1,   {{90, OCLASS_SPELLBOOK}, {10, OCLASS_SCROLL}},                                                        shkbooks},
    {"lighting store",                  OCLASS_TOOL,       0,  1,   {{32, -WAX_CANDLE}, {50, -TALLOW_CANDLE}, {5, -BRASS_LANTERN}, {10, -OIL_LAMP}, {3, -MAGIC_LAMP}},    shklight},
    {nullptr,                           0,                 0,  0,   {},                                                                                                   nullptr},
};
// clang-format on

// Random names and colour words: heroic weapon names, watchmen's surnames, ghosts, the Rogue
// tribute's ghost, the coyote's joke Latin, and silly colours while hallucinating.

#include "do_name.h"

#include <array>
#include <cstring>
#include <iterator>

#include "ascii.h"
#include "flag.h"
#include "level.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "you.h"

namespace {

// clang-format off
constexpr const char *ghostnames[] = {
    "Adelmo", "Brunhild", "Caspar", "Delphine", "Edric", "Fenella", "Gideon", "Hester",
    "Ivo", "Jocasta", "Konrad", "Lavinia", "Malachi", "Nerys", "Osric", "Perpetua",
    "Quentin", "Rosamund", "Silas", "Tabitha", "Ulric", "Verity", "Wendel", "Ximena",
    "Yorick", "Zillah", "Anselm", "Beatrix", "Cuthbert", "Dorcas", "Ephraim", "Griselda",
    "Hamish",
};
// The array length is deduced from the names, so this check stops the build when one is added or
// lost. rndghostname draws over std::size, so a changed count also changes the odds of each name.
static_assert(std::size(ghostnames) == 33);

constexpr const char *rogue_ghost_names[] = {"Ossian", "Tamsin", "Corvel"};
static_assert(std::size(rogue_ghost_names) == 3);

constexpr const char *watchname[] = {
    "Abbott", "Ainsley", "Alder", "Ashby", "Atwood", "Bailey", "Barlow", "Baxter",
    "Beckett", "Bellamy", "Birch", "Blackwood", "Bolton", "Bramble", "Brewer", "Briggs",
    "Brock", "Burrows", "Calloway", "Carver", "Chandler", "Clayton", "Colby", "Cooper",
    "Corbin", "Crane", "Crofton", "Dalton", "Darby", "Dawes", "Denholm", "Dobbs",
    "Draper", "Dunmore", "Eastwood", "Elden", "Ellery", "Emberly", "Farrow", "Fenwick",
    "Fletcher", "Forde", "Fowler", "Gable", "Garland", "Gibbs", "Glover", "Goodwin",
    "Granger", "Gresham", "Hadley", "Halloway", "Harker", "Hartley", "Hawthorne", "Hayward",
    "Hedley", "Hollis", "Holt", "Hooper", "Huxley", "Ingram", "Jarvis", "Jennings",
    "Keats", "Kendall", "Kingsley", "Kirby", "Lambert", "Langley", "Larkin", "Lathrop",
    "Leland", "Lockwood", "Lowell", "Lyle", "Maddox", "Marlow", "Mather", "Merritt",
    "Milner", "Morrow", "Nash", "Needham", "Norris", "Oakley", "Orwell", "Osborne",
    "Padgett", "Parrish", "Pemberton", "Penrose", "Pickering", "Porter", "Prescott", "Quarles",
    "Radcliffe", "Ramsey", "Redding", "Rigby", "Rowley", "Sadler", "Sawyer", "Selby",
    "Shelton", "Slater", "Spencer", "Stanton", "Stokes", "Sutton", "Talbot", "Tanner",
    "Thatcher", "Thorne", "Tolliver", "Townsend", "Tucker", "Underhill", "Upton", "Vance",
    "Varley", "Wakefield", "Walsh", "Warren", "Webber", "Whitlock", "Winslow", "Woodward",
    "Yardley", "Yates", "Yeoman", "Abernathy", "Brampton",
};
static_assert(std::size(watchname) == 133);

// The joke epithets, then the true name for a cancelled coyote.
constexpr const char *coynames[] = {
    "Famishus-Perpetuus", "Carnivorus-Optimisticus", "Gastronomus-Desperatus",
    "Stomachus-Vacuus", "Hungrius-Maximus", "Plannus-Elaboratus", "Catapultus-Misfirus",
    "Anvilus-Magneticus", "Cliffus-Overlookus", "Gravitas-Ignoramus", "Ambushus-Futilis",
    "Rocketus-Backfirus", "Tumbleweedus-Vulgaris", "Dynamitus-Prematurus",
    "Canyonus-Descendens", "Mailorderus-Compulsivus", "Schemeus-Infinitus",
    "Runnus-Offedgeus", "Patientia-Exhaustus", "Appetitus-Insatiabilis",
    "Blueprintus-Ridiculus", "Canis latrans",
};
// Position matters here: coyotename takes the last entry for a cancelled coyote and draws among
// the ones before it, so a new epithet goes in front of the last.
static_assert(std::size(coynames) == 22);

constexpr const char *hcolors[] = {
    "ultraviolet", "infrared", "bluish-orange", "reddish-green", "dark white", "light black",
    "pinkish-cyan", "indigo-chartreuse", "excitingly dull", "salty", "sweet", "sour",
    "bitter", "neon", "fluorescent", "phosphorescent", "translucent", "opaque",
    "psychedelic", "iridescent", "rainbow-colored", "polychromatic", "colorless",
    "colorless green", "striped", "spiral", "swirly", "plaid", "checkered", "argyle",
    "paisley", "blotchy", "guernsey-spotted", "polka-dotted", "square", "round", "triangular",
    "cabernet", "sangria", "fuchsia", "wisteria", "lemon-lime", "strawberry-banana",
    "peppermint", "romantic", "incandescent",
};
static_assert(std::size(hcolors) == 46);

// Heroic weapon names by draw 1..32; %s is the weapon's base word.
constexpr const char *heroic_names[] = {
    nullptr,
    "%s of Justice", "%s of Honor", "%s of Glory", "%s of Revenge", "%s of Sorrow",
    "%s of Zaduzi", "%s of Victory", "%s of Carnage", "%s of Serenity", "%s of Fable",
    "%s of Legend", "%s of Integrity", "%s of Redress",
    "Righteous %s", "Mighty %s", "Death %s",
    "%s of Fate", "%s of Punition", "%s of Truth", "%s of Omen", "%s of Reckoning",
    "%s of Virtue", "%s of Bloodlust", "%s of Disaster", "%s of Torment",
    "Due Process", "Puddingbane", "Vladsbane", "Newtsbane", "Monster Slayer",
    "Aggressive Negotiation", "Orphan Maker",
};
// The null entry at index 0 lets a draw serve directly as the index: draw 1 is "%s of Justice", 14
// is "Righteous %s", 32 is "Orphan Maker".
static_assert(std::size(heroic_names) == 33);
// clang-format on

constexpr int heroic_draws = 35;  // draws 0, 33 and 34 give no name
// Bounds the search in namewatchman, which would otherwise never end on a level where all the
// surnames are taken.
constexpr int watch_name_tries = 500;

// The word a heroic name is built on: "Sabre", "Claymore", "Sword", or the kind of weapon.
const char *weapon_base_word(const obj *wpn)
{
    const int skill = weapon_type(wpn);
    // Settled before the range test below, which includes P_SABER and would turn a sabre into
    // "Sword".
    if (skill == P_SABER)
        return "Sabre";
    switch (wpn->otyp) {
    case TWO_HANDED_SWORD: return "Claymore";
    case LUCERN_HAMMER: return "Lucern Hammer";
    case MORNING_STAR: return "Morning Star";
    case RUBBER_HOSE: return "Hose";
    // The athame keeps its own name from the description table instead of falling through to the
    // tests by skill.
    case ATHAME: return obj_descr[objects[ATHAME].oc_name_idx].oc_name;
    default: break;
    }
    // Relies on the sword skills being consecutive, from P_SHORT_SWORD up to P_SABER. A two-handed
    // sword has already returned "Claymore" by now.
    if (skill >= P_SHORT_SWORD && skill <= P_SABER)
        return "Sword";
    // Knives and polearms go by the name of their own type, reached through the type's name index;
    // what is left gets the word weapon_descr chooses.
    if (skill == P_KNIFE || skill == P_POLEARMS)
        return obj_descr[objects[wpn->otyp].oc_name_idx].oc_name;
    return weapon_descr(wpn);
}

// Whether another living creature of mon's class on lev is called name.
bool watch_name_taken(const monst *mon, const struct level *lev, const char *name)
{
    // The creature being named is passed over, so its present name doesn't count as taken. Dead
    // records still on the list don't block a name, and neither does a namesake of another class.
    for (monst *other = lev->monlist; other; other = other->nmon) {
        if (other == mon || other->deadmonster || other->data->mlet != mon->data->mlet)
            continue;
        // An unnamed creature gives null, so the pointer is tested before the comparison. The
        // match is exact, including case.
        if (const char *called = monst_name(other); called && !std::strcmp(called, name))
            return true;
    }
    return false;
}

bool hallucinating() { return u_have_property(HALLUC, any_reason, false); }

}  // namespace

// The caller must go on with the returned pointer: oname may put a new record in place of wpn and
// free the old one. An unnamed outcome returns wpn itself, and oname leaves an artifact as it is.
obj *oname_random_weapon(obj *wpn, enum rng stream)
{
    char base[64];
    std::snprintf(base, sizeof base, "%s", weapon_base_word(wpn));
    base[0] = char(ascii_toupper(base[0]));
    // A stack is turned away before the draw, so it uses up no number from the stream.
    if (wpn->quan > 1)
        return wpn;
    const int draw = rn2_on_rng(heroic_draws, stream);
    // Draws 1 to 32 of the 35 possible give a name. With the base "Sword", draw 17 makes "Sword of
    // Fate" and draw 15 "Mighty Sword", while 33 and 34 lie past the table and leave the weapon
    // unnamed.
    if (draw < 1 || draw >= int(std::size(heroic_names)))
        return wpn;
    char name[128];
    // The format comes from the constant table. Entries without %s, such as "Due Process", simply
    // ignore the base word.
    std::snprintf(name, sizeof name, heroic_names[draw], base);
    return oname(wpn, name);
}

// As with oname, the result replaces the argument: christen_monst makes a new record when the
// length of the name changes, and mon must not be used after that.
monst *namewatchman(monst *mon, struct level *lev)
{
    if (!mon) {
        if (flags.debug)
            impossible("Cannot name a non-existent monster.");
        return mon;
    }
    // Names are drawn afresh on each try, so the same taken name can come up more than once, and
    // each try takes one number from the main stream. Running out of tries is therefore possible
    // even while a free name remains.
    for (int tries = 0; tries < watch_name_tries; tries++) {
        const char *name = watchname[rn2_on_rng(int(std::size(watchname)), rng_main)];
        if (!watch_name_taken(mon, lev, name))
            return christen_monst(mon, name);
    }
    // Giving up is no error for the game: the creature keeps whatever name it had, and the message
    // appears in debug mode only.
    if (flags.debug)
        pline(msgc_debug, "Failed to find %s name for the %s.", "an unused",
              x_monnam(mon, MNAM_ART_THE, nullptr, 0, false));
    return mon;
}

const char *rndghostname()
{
    // One call in seven gives the hero's own name, as a pointer to the hero's record and not a
    // copy. The listed names share the other six sevenths evenly.
    if (!rn2_on_rng(7, rng_main))
        return u.uplname;
    return ghostnames[rn2_on_rng(int(std::size(ghostnames)), rng_main)];
}

const char *roguename()
{
    // Each name comes up one time in three: the first on a 0 here, the others by an even second
    // draw over the remaining two thirds. Two calls in three thus take two numbers from the main
    // stream.
    if (!rn2_on_rng(3, rng_main))
        return rogue_ghost_names[0];
    return rogue_ghost_names[rn2_on_rng(2, rng_main) ? 1 : 2];
}

const char *coyotename(const monst *mtmp)
{
    // The range stops one short of the table, so the draw gives 0 to 20 and the true name at index
    // 21 is kept for a cancelled coyote. The display generator is used so that showing the name
    // leaves the main stream untouched.
    const char *epithet =
        mtmp->mcan ? coynames[std::size(coynames) - 1]
                   : coynames[rn2_on_display_rng(int(std::size(coynames)) - 1)];
    return msgprintf("%s - %s", x_monnam(mtmp, MNAM_ART_NONE, nullptr, 0, true), epithet);
}

const char *hcolor(const char *colorpref)
{
    // A null preference asks for a silly colour whether or not the hero hallucinates; rndcolor
    // passes null for that purpose.
    if (hallucinating() || !colorpref)
        return hcolors[rn2_on_display_rng(int(std::size(hcolors)))];
    return colorpref;
}

const char *rndcolor()
{
    // Drawn before hallucination is looked at, so the main stream moves on by one number in either
    // case. Moving the draw into the branch below would make later random results depend on
    // hallucination.
    const int k = rn2_on_rng(int(c_obj_colors.size()), rng_main);
    return hallucinating() ? hcolor(nullptr) : c_obj_colors[size_t(k)];
}

// Body part words by kind of body: fourteen word tables and the rules that pick one for a
// species, with the few species that have a word of their own.

#include "body_part.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "gamestate.h"
#include "messages.h"
#include "mondata.h"
#include "monst_types.h"
#include "permonst.h"
#include "role.h"
#include "you.h"

namespace {

using part_words = const char *const[num_body_parts];

// clang-format off
//                              arm                  eye                     face            finger                 fingertip              foot               hand            handed          head             leg              light headed     neck        spine       toe                   hair        blood         lung        nose              stomach     hide        limbs            skin            body
constexpr part_words humanoid_parts = {"arm",        "eye",                  "face",         "finger",              "fingertip",           "foot",            "hand",         "handed",       "head",          "leg",           "light headed",  "neck",     "spine",    "toe",                "hair",     "blood",      "lung",     "nose",           "stomach",  "hide",     "limbs",         "skin",         "body"};
// Every table is indexed by the PART_ constants, so the order of the words is fixed: entry 13 is
// the word for PART_TOE, here "rear claw tip". A row with too few words still compiles and leaves
// null at its end, which mbodypart would take for "no rule applies" in the tables consulted before
// its fallback. This table is that fallback for bodies without the humanoid flag.
constexpr part_words animal_parts   = {"forelimb",   "eye",                  "face",         "foreclaw",            "claw tip",            "rear claw",       "foreclaw",     "clawed",       "head",          "rear limb",     "light headed",  "neck",     "spine",    "rear claw tip",      "fur",      "blood",      "lung",     "nose",           "stomach",  "hide",     "limbs",         "hide",         "body"};
constexpr part_words bird_parts     = {"wing",       "eye",                  "face",         "wing",                "wing tip",            "foot",            "wing",         "winged",       "head",          "leg",           "light headed",  "neck",     "spine",    "toe",                "feathers", "blood",      "lung",     "bill",           "stomach",  "plumage",  "limbs",         "skin",         "body"};
constexpr part_words gryphon_parts  = {"foreleg",    "eye",                  "face",         "talon",               "talon",               "hind leg",        "claw",         "clawed",       "head",          "hind leg",      "light headed",  "ruff",     "spine",    "hind claw",          "feathers", "blood",      "lung",     "beak",           "stomach",  "hide",     "limbs",         "hide",         "body"};
constexpr part_words horse_parts    = {"foreleg",    "eye",                  "face",         "forehoof",            "hoof tip",            "rear hoof",       "forehoof",     "hooved",       "head",          "rear leg",      "light headed",  "neck",     "backbone", "rear hoof tip",      "mane",     "blood",      "lung",     "nose",           "stomach",  "hide",     "limbs",         "skin",         "body"};
// Used whole and before any other rule, so an owlbear's hands are "wingtip" whatever its flags or
// attacks say.
constexpr part_words owlbear_parts  = {"wing",       "eye",                  "face",         "wingtip",             "wingtip",             "claw",            "wingtip",      "winged",       "head",          "leg",           "light headed",  "ruff",     "spine",    "talon",              "feathers", "blood",      "lung",     "beak",           "stomach",  "hide",     "limbs",         "skin",         "body"};
constexpr part_words ghost_parts    = {"arm",        "eye",                  "face",         "ghostly finger",      "ghostly fingertip",   "foot",            "ghostly hand", "handed",       "head",          "leg",           "light headed",  "neck",     "back",     "toe",                "aura",     "spirit",     "interior", "nose",           "interior", "aura",     "ghostly limbs", "aura",         "manifestation"};
// Besides slithy bodies, dragons borrow three words from this row: those for hair, hide and skin.
constexpr part_words snake_parts    = {"vestigial limb", "eye",              "face",         "large scale",         "large scale tip",     "rear region",     "scale gap",    "scale gapped", "head",          "rear region",   "light headed",  "neck",     "length",   "rear scale",         "scales",   "blood",      "lung",     "forked tongue",  "stomach",  "scales",   "scales",        "skin",         "body"};
constexpr part_words fish_parts     = {"fin",        "eye",                  "premaxillary", "pelvic axillary",     "pelvic fin",          "anal fin",        "pectoral fin", "finned",       "head",          "peduncle",      "played out",    "gills",    "dorsal fin", "caudal fin",       "scales",   "blood",      "gill",     "nostril",        "stomach",  "scales",   "fins",          "skin",         "body"};
// A worm's whole body is the only word the table lacks: "body" stands for it.
constexpr part_words worm_parts     = {"anterior segment", "light sensitive cell", "clitellum", "setae",            "setae",               "posterior segment", "segment",    "segmented",    "anterior segment", "posterior",  "over stretched", "clitellum", "length",  "posterior setae",    "setae",    "blood",      "skin",     "prostomium",     "stomach",  "segments", "skin",          "body",         "body"};
// The eye entry is not what a floating eye gets: special_part answers "cornea" for it first.
constexpr part_words sphere_parts   = {"appendage",  "optic nerve",          "body",         "tentacle",            "tentacle tip",        "lower appendage", "tentacle",     "tentacled",    "body",          "lower tentacle", "rotational",   "equator",  "body",     "lower tentacle tip", "cilia",    "life force", "retina",   "olfactory nerve", "interior", "cornea",   "tentacles",     "sclera",       "body"};
constexpr part_words jelly_parts    = {"pseudopod",  "dark spot",            "front",        "pseudopod extension", "pseudopod extremity", "pseudopod root",  "grasp",        "grasped",      "cerebral area", "lower pseudopod", "viscous",     "middle",   "surface",  "pseudopod extremity", "ripples", "juices",     "surface",  "sensor",         "stomach",  "surface",  "pseudopods",    "surface",      "body"};
constexpr part_words fungus_parts   = {"mycelium",   "visual area",          "front",        "hypha",               "hypha",               "root",            "strand",       "stranded",     "cap area",      "rhizome",       "sporulated",    "stalk",    "root",     "rhizome tip",        "spores",   "juices",     "gill",     "gill",           "interior", "zest",     "hyphae",        "zest",         "mycelium"};
constexpr part_words vortex_parts   = {"region",     "eye",                  "front",        "minor current",       "minor current",       "lower current",   "swirl",        "swirled",      "central core",  "lower current", "addled",        "center",   "currents", "edge",               "currents", "life force", "center",   "leading edge",   "interior", "wisps",    "wisps",         "outer vortex", "vortex"};
// clang-format on

// Classes whose hands are hands even when the species claws.
constexpr monster_class not_claws[] = {McHuman, McElf,    McMummy, McZombie, McAngel,
                                       McNymph, McHumanoid, McVampire, McOrc, McGiant};

// Takes plain ints, so the callers use it for lists of part indexes as well as for species
// numbers.
bool is_one_of(int mndx, std::initializer_list<int> species)
{
    return std::find(species.begin(), species.end(), mndx) != species.end();
}

// The hero in its own form is asked as its race's species of its sex.
int species_of(const monst *mon)
{
    // Both tests are needed: a polymorphed hero has a umonnum that differs from umonster and is
    // looked up by its present form below. A race with no separate female species (femalenum is
    // NON_PM) uses the male one for both sexes, which keeps NON_PM from becoming an index into
    // mons.
    if (mon == &youmonst && u.umonnum == u.umonster)
        return u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum;
    return monsndx(mon->data);
}

// Reached only for golems other than the flesh golem, and only for the parts that body_kind_part
// counts as substance. A golem in none of the lists gets the general word at the end.
const char *golem_material(int mndx)
{
    if (is_one_of(mndx, {PM_PAPER_GOLEM, PM_STRAW_GOLEM, PM_WOOD_GOLEM, PM_ROPE_GOLEM}))
        return "fiber";
    if (is_one_of(mndx, {PM_GOLD_GOLEM, PM_IRON_GOLEM}))
        return "metal";
    if (mndx == PM_LEATHER_GOLEM)
        return "leather";
    if (is_one_of(mndx, {PM_CLAY_GOLEM, PM_STONE_GOLEM}))
        return "sediment";
    if (mndx == PM_GLASS_GOLEM)
        return "glass";
    return "substance";
}

// Decides between "claw" and "hand" for humanoids. When it says no, the humanoid rule in
// shaped_part supplies "hand" or "handed", unless the creature is of the wraith class.
bool hands_are_claws(int mndx, const permonst *ptr)
{
    // The claw attack alone is not enough, since the classes in not_claws and the four species
    // listed here may have one and still keep hands. Bodies without the humanoid flag fail at once
    // and take their word from a later table.
    return (ptr->mflags1 & FlHumanoid) && attacktype(ptr, AtClaw) &&
           std::find(std::begin(not_claws), std::end(not_claws), ptr->mlet) ==
               std::end(not_claws) &&
           !is_one_of(mndx, {PM_LEPRECHAUN, PM_STONE_GOLEM, PM_INCUBUS, PM_SUCCUBUS});
}

// Answers for every part and never returns null, so a light never reaches the later rules from
// here. Parts not named, such as the head or the leg, are all "beam".
const char *light_part(int part)
{
    if (part == PART_HANDED)
        return "rayed";
    if (is_one_of(part, {PART_ARM, PART_FINGER, PART_FINGERTIP, PART_HAND}))
        return "ray";
    if (part == PART_LIMBS)
        return "rays";
    if (part == PART_HIDE || part == PART_SKIN)
        return "glow";
    return "beam";
}

// The first rules: single species and parts with a word of their own; null when none applies.
const char *special_part(int mndx, const permonst *ptr, int part)
{
    // Has to come before the claw test below, or a clawing humanoid could answer "claw" here
    // instead of the table's word.
    if (mndx == PM_OWLBEAR)
        return owlbear_parts[part];
    if (part == PART_HAND || part == PART_HANDED) {
        // Paws are settled before claws and without looking at the humanoid flag. Were this left
        // to later, a humanoid species of these classes would be given "hand" by shaped_part.
        const bool paws = mndx == PM_SCURRIER || ptr->mlet == McApe || ptr->mlet == McDog ||
                          ptr->mlet == McFeline;
        if (paws)
            return part == PART_HAND ? "paw" : "pawed";
        if (hands_are_claws(mndx, ptr))
            return part == PART_HAND ? "claw" : "clawed";
    }
    if ((mndx == PM_MUMAK || mndx == PM_MAMMOTH) && part == PART_NOSE)
        return "trunk";
    // The shark takes its own words for hair and hide because the fish table has "scales" for
    // both.
    if (mndx == PM_SHARK && part == PART_HAIR)
        return "skin";
    if (mndx == PM_SHARK && part == PART_HIDE)
        return "hide";
    // Only the listed parts become tentacles. Others, such as PART_FINGERTIP and PART_HANDED, fall
    // through and are worded by the later rules.
    if (mndx == PM_JELLYFISH || mndx == PM_KRAKEN) {
        if (is_one_of(part, {PART_ARM, PART_FINGER, PART_FOOT, PART_HAND, PART_TOE}))
            return "tentacle";
        if (part == PART_LIMBS)
            return "tentacles";
    }
    if (mndx == PM_FLOATING_EYE && part == PART_EYE)
        return "cornea";
    // Null is the signal to mbodypart to try the next group of rules, so no rule here may return
    // null as its answer.
    return nullptr;
}

// The second group of rules, for shapes told by class or species. The order matters, because a
// creature can match several tests and the first match wins.
const char *shaped_part(int mndx, const permonst *ptr, int part)
{
    const bool humanoid = ptr->mflags1 & FlHumanoid;
    const int mlet = ptr->mlet;
    // Stands before the humanoid rule so that a humanoid wraith has a "ghostly hand" rather than a
    // "hand".
    if (mlet == McWraith)
        return ghost_parts[part];
    // Only the arm and hand words are settled here; a humanoid's other parts go on to the rules
    // below. A humanoid of the centaur class thus has a "hand" from this table but a "rear hoof"
    // for a foot from horse_parts.
    if (humanoid && is_one_of(part, {PART_ARM, PART_FINGER, PART_FINGERTIP, PART_HAND,
                                           PART_HANDED, PART_LIMBS}))
        return humanoid_parts[part];
    // Must precede the class test that follows, which would otherwise give this species the
    // gryphon words. Apart from hair and nose it uses the bird table.
    if (mndx == PM_JABBERWOCK)
        return part == PART_HAIR ? "scales" : part == PART_NOSE ? "gaping maw" : bird_parts[part];
    if (mlet == McJabberwock)
        return gryphon_parts[part];
    // The class holds more than bats: members other than the three named here are worded as birds.
    // The three bats match nothing in this function and go on to body_kind_part.
    if (mlet == McBat && !is_one_of(mndx, {PM_BAT, PM_GIANT_BAT, PM_VAMPIRE_BAT}))
        return bird_parts[part];
    if ((mndx == PM_TENGU || mndx == PM_VROCK) && part == PART_NOSE)
        return "beak";
    // The rothe shares the horse words except for hair, where "mane" would be wrong; that part is
    // left to the later rules.
    if (mlet == McUnicorn || mlet == McCentaur || (mndx == PM_ROTHE && part != PART_HAIR))
        return horse_parts[part];
    if (mndx == PM_YELLOW_LIGHT || mndx == PM_BLACK_LIGHT)
        return light_part(part);
    if (mndx == PM_STALKER && part == PART_HEAD)
        return "head";
    return nullptr;
}

// The last group of rules before the general tables. It tests broad classes, with the narrower
// case placed ahead of the wider one wherever two overlap.
const char *body_kind_part(int mndx, const permonst *ptr, int part)
{
    const bool slithy = ptr->mflags1 & FlSlithy;
    const int mlet = ptr->mlet;
    // Tested before the slithy flag, so a slithy member of this class still has fins and gills.
    // The jellyfish is the exception: its flag chooses between the snake and the jelly words.
    if (mlet == McEel) {
        if (mndx == PM_JELLYFISH)
            return slithy ? snake_parts[part] : jelly_parts[part];
        return fish_parts[part];
    }
    // Also ahead of the slithy test, which would turn a slithy worm's segments into scales.
    if (mlet == McWorm)
        return worm_parts[part];
    if (slithy)
        return snake_parts[part];
    // Three parts come from the snake table, giving "scales" for hair and hide and "skin" for
    // skin. A slithy dragon has already returned with the whole snake table.
    if (mlet == McDragon && is_one_of(part, {PART_HAIR, PART_HIDE, PART_SKIN}))
        return snake_parts[part];
    // Null sends a dragon's remaining parts to the general tables, so a dragon without the
    // humanoid flag has a "foreclaw" for a hand.
    if (mlet == McDragon)
        return nullptr;
    if (mlet == McEye)
        return sphere_parts[part];
    if (mlet == McJelly || mlet == McPudding)
        return jelly_parts[part];
    // The stalker is left out of its class here because it has a body; it ends at the general
    // tables instead of being made of wisps and currents.
    if (mlet == McVortex || (mlet == McElemental && mndx != PM_STALKER))
        return vortex_parts[part];
    if (mlet == McFungus)
        return fungus_parts[part];
    // The parts that are named by what the golem is made of. An iron golem's PART_BLOOD is
    // "metal", while its PART_HEAD is not listed and comes out as the plain "head". A flesh golem
    // keeps the ordinary words throughout.
    const bool golem_substance = is_one_of(part, {PART_EYE, PART_SPINE, PART_HAIR,
                                                        PART_BLOOD, PART_LUNG, PART_STOMACH,
                                                        PART_HIDE, PART_SKIN});
    if (mlet == McGolem && mndx != PM_FLESH_GOLEM && golem_substance)
        return golem_material(mndx);
    return nullptr;
}

}  // namespace

// Tries the three groups from the most particular to the broadest and takes the first word found,
// so a new rule must go in the group, and at the place, where nothing earlier already answers for
// it.
const char *mbodypart(const monst *mon, int part)
{
    // The index is checked once, here; the helpers use it on the tables unchecked. A part of 23 or
    // -1 is reported and still gives a printable word.
    if (part < 0 || part >= num_body_parts) {
        impossible("mbodypart: bad part %d", part);
        return "body";
    }
    const int mndx = species_of(mon);
    // Taken from the species number rather than from mon->data, so that for an unpolymorphed hero
    // the flags, class and attacks are those of the race's species.
    const permonst *ptr = &mons[mndx];
    if (const char *word = special_part(mndx, ptr, part))
        return word;
    if (const char *word = shaped_part(mndx, ptr, part))
        return word;
    if (const char *word = body_kind_part(mndx, ptr, part))
        return word;
    // No rule applied, so the humanoid flag alone picks the table. Both are complete, which is why
    // a caller gets a word for each valid part.
    return ptr->mflags1 & FlHumanoid ? humanoid_parts[part] : animal_parts[part];
}

// The answer follows the hero's current form, so a word fetched before a polymorph may not suit
// the hero afterwards.
const char *body_part(int part) { return mbodypart(&youmonst, part); }

// The verbs of blows: weapon blows by the weapon's skill and damage kinds, bare-handed
// blows by the body, and the silly verbs a hallucinating hero sees.

#include "combat_msg.h"

#include <cstdlib>
#include <iterator>
#include <string_view>

#include "body_part.h"
#include "gamestate.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "weapon.h"

namespace {

struct verb_pair {
    const char *hero;     // second person
    const char *monster;  // third person
};

// clang-format off
constexpr verb_pair silly_verbs[] = {
    {"abuse", "abuses"},           {"masticate", "masticates"},     {"imagine", "imagines"},
    {"impersonate", "impersonates"}, {"serenade", "serenades"},     {"discourage", "discourages"},
    {"edify", "edifies"},          {"enlighten", "enlightens"},     {"lecture", "lectures"},
    {"ridicule", "ridicules"},     {"frustrate", "frustrates"},     {"thwart", "thwarts"},
    {"incarcerate", "incarcerates"}, {"arrest", "arrests"},         {"deck", "decks"},
    {"clock", "clocks"},           {"fortify", "fortifies"},        {"implicate", "implicates"},
    {"distract", "distracts"},     {"dance with", "dances with"},   {"exterminate", "exterminates"},
    {"sniff", "sniffs"},           {"occupy", "occupies"},          {"vaccinate", "vaccinates"},
    {"kiss", "kisses"},            {"hug", "hugs"},                 {"befriend", "befriends"},
    {"hate", "hates"},             {"love", "loves"},               {"assist", "assists"},
    {"pursue", "pursues"},         {"fantasize about", "fantasizes about"}, {"punish", "punishes"},
    {"smack", "smacks"},           {"clobber", "clobbers"},         {"bruise", "bruises"},
    {"thump", "thumps"},           {"beat up", "beats up"},         {"brutalize", "brutalizes"},
    {"argue with", "argues with"}, {"rebuke", "rebukes"},           {"thrash", "thrashes"},
    {"oppress", "oppresses"},      {"pinch", "pinches"},            {"poke", "pokes"},
    {"prod", "prods"},             {"enlist", "enlists"},           {"endanger", "endangers"},
    {"frighten", "frightens"},     {"embarrass", "embarrasses"},    {"pester", "pesters"},
    {"humiliate", "humiliates"},   {"eviscerate", "eviscerates"},   {"vaporize", "vaporizes"},
    {"pardon", "pardons"},         {"bully", "bullies"},            {"devour", "devours"},
    {"glare at", "glares at"},     {"manhandle", "manhandles"},     {"abuse", "abuses"},
};
// clang-format on
static_assert(std::size(silly_verbs) == 60);

// Damage kinds of a weapon type (objclass::oc_dir).
constexpr unsigned pierce = 1, slash = 2, whack = 4;

// Returns a pointer to one of the pair's string literals, so callers may pass a temporary pair and
// keep the result.
const char *pick(const verb_pair &v, const monst *magr)
{
    return magr == &youmonst ? v.hero : v.monster;
}

bool hero_hallucinates() { return u_have_property(HALLUC, any_reason, false) != 0; }

// The value can be negative, so callers compare either its sign and range or its absolute value.
// It is a skill only for classes that use oc_subtyp that way, which is why callers check the
// object's class before relying on it.
int signed_skill(const obj *otmp) { return objects[otmp->otyp].oc_subtyp; }

bool launcher_like(int skill)
{
    // The second range mirrors the first kind of number below zero, so its bounds swap:
    // -P_BOOMERANG is the low end and -P_BOW the high one.
    return (skill >= P_BOW && skill <= P_CROSSBOW) || (skill >= -P_BOOMERANG && skill <= -P_BOW);
}

bool weapon_or_tool(const obj *otmp)
{
    return otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_TOOL;
}

const char *slashing_verb(const obj *otmp, const monst *magr)
{
    // The hero is judged by role, whatever form it has taken, and a monster by its species.
    const bool barbarian = magr == &youmonst ? urole.malenum == PM_BARBARIAN
                                             : magr->data == &mons[PM_BARBARIAN];
    if (barbarian)
        return pick({"smite", "smites"}, magr);
    // Half of the remaining blows hack whatever the object; the other half chop with an axe and
    // slash with anything else. A barbarian returns earlier, without drawing a random number.
    if (rn2(2))
        return pick({"hack", "hacks"}, magr);
    if (weapon_or_tool(otmp) && std::abs(signed_skill(otmp)) == P_AXE)
        return pick({"chop", "chops"}, magr);
    return pick({"slash", "slashes"}, magr);
}

}  // namespace

const char *halluhitverb(bool uhit)
{
    // The index moves with the turn counter, so the verbs of one turn come from six neighbouring
    // entries, wrapping at the end of the table. With moves 118 and a draw of 3, 121 % 60 = 1
    // gives "masticate". The 60 must stay equal to the table's size.
    const int index = int((rn2(6) + moves) % 60);
    return uhit ? silly_verbs[index].hero : silly_verbs[index].monster;
}

const char *weaphitmsg(const obj *otmp, const monst *magr)
{
    // Only the hero's own blows turn silly here; a monster's blow keeps its ordinary verb even
    // while the hero hallucinates.
    if (magr == &youmonst && hero_hallucinates())
        return halluhitverb(true);
    const verb_pair bash = {"bash", "bashes"};
    const int skill = signed_skill(otmp);
    if (otmp->oclass == OCLASS_WEAPON) {
        // These weapons bash whatever their damage kinds say; a polearm goes on to its damage
        // kinds only while u.usteed is set.
        if (launcher_like(skill) || (skill == P_POLEARMS && !u.usteed))
            return pick(bash, magr);
    } else if (!is_weptool(otmp)) {
        return pick(bash, magr);
    }
    unsigned kinds = objects[otmp->otyp].oc_dir;
    if (kinds & whack) {
        // A weapon that whacks but cannot pierce stops here every time, even if it also slashes.
        // One that does both whacks half the time and otherwise goes on as if it had no whack:
        // kinds 5 (whack and pierce) then always stabs or jabs, while 7 (all three) ends as half
        // whack, a quarter slash and a quarter pierce.
        if (!(kinds & pierce) || rn2(2)) {
            if (skill == P_CLUB)
                return pick({"club", "clubs"}, magr);
            if (skill == P_MACE || skill == P_MORNING_STAR)
                return pick({"brain", "brains"}, magr);
            return pick({"whack", "whacks"}, magr);
        }
    }
    // The draw happens only for a weapon that both pierces and slashes, such as kinds 3, and
    // splits its blows evenly. Without pierce the slash bit alone decides below.
    if (!(kinds & pierce) || ((kinds & slash) && !rn2(2))) {
        kinds &= slash;
    } else {
        // Relies on the skills from P_DAGGER to P_SABER being numbered without a break; a piercing
        // weapon outside that range jabs.
        const bool short_blade = std::abs(skill) >= P_DAGGER && std::abs(skill) <= P_SABER;
        return pick(short_blade ? verb_pair{"stab", "stabs"} : verb_pair{"jab", "jabs"}, magr);
    }
    // Reached without the slash bit only by a type with none of the three damage kinds, since
    // whack without pierce and pierce without slash have both returned by now.
    if (!(kinds & slash))
        return pick(skill == P_WHIP ? verb_pair{"whip", "whips"} : verb_pair{"hit", "hits"},
                    magr);
    return slashing_verb(otmp, magr);
}

// The tests run from the most specific body to the plain punch and the first match wins, so their
// order is part of the result: an undead whose hand is a claw claws and does not scratch.
const char *barehitmsg(const monst *mtmp)
{
    if (mtmp == &youmonst && hero_hallucinates())
        return halluhitverb(true);
    const permonst *ptr = mtmp->data;
    // The body part's name is compared as text below, so rewording "claw", "paw", "foreclaw",
    // "swirl" or "tentacle" where mbodypart gets them would change the verbs here.
    const std::string_view hand = mbodypart(mtmp, 6);
    if (hand == "claw" || hand == "paw" || hand == "foreclaw" || ptr == &mons[PM_RAVEN] ||
        ptr->mlet == McJabberwock)
        return pick({"claw", "claws"}, mtmp);
    if (hand == "swirl" || hand == "tentacle")
        return pick(ptr == &mons[PM_EARTH_ELEMENTAL] ? verb_pair{"pummel", "pummels"}
                                                     : verb_pair{"lash", "lashes"},
                    mtmp);
    if (ptr->mflags2 & FlUndead)
        return pick({"scratch", "scratches"}, mtmp);
    // For the hero this looks at the species of the current form, not at the role.
    if (ptr == &mons[PM_SAMURAI] || ptr == &mons[PM_MONK])
        return pick({"strike", "strikes"}, mtmp);
    if (martial_bonus()) {
        if (mtmp == &youmonst)
            return "strike";
        if (ptr->msound >= MsLeader && ptr->msound <= MsGuardian)
            return "strikes";
    }
    if (ptr == &mons[PM_NURSE])
        return pick({"touch", "touches"}, mtmp);
    // Catches handless bodies whose part name matched none of the words above; without it they
    // would punch.
    if (ptr->mflags1 & FlNoHands)
        return pick({"claw", "claws"}, mtmp);
    if (ptr == &mons[PM_QUANTUM_MECHANIC])
        return pick({"interact with", "interacts with"}, mtmp);
    return pick({"punch", "punches"}, mtmp);
}

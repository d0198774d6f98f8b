// Creature names as the hero perceives them: the formatter x_monnam and the wrappers that fix
// its arguments. Titles of priests and personal names of shopkeepers come from the monster
// code; the made-up names of hallucination from mon_names_table.

#include "mon_names.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "ascii.h"
#include "botl.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "messages.h"
#include "mon_names_table.h"
#include "mondata.h"
#include "monst_types.h"
#include "objnam.h"
#include "permonst.h"
#include "priest.h"
#include "prop.h"
#include "rng.h"
#include "shk.h"
#include "you.h"

namespace {

// Senses that let the hero name a creature: sight to scent, a worm's tail and a disguise.
// Warning alone does not.
constexpr unsigned naming_senses = ordinary_senses | SENSE_WORM_TAIL | SENSE_DISGUISE;

bool hero_hallucinating() { return u_have_property(HALLUC, any_reason, false) != 0; }

// Relies on the player monsters forming one unbroken run in mons, from archeologist to wizard.
// species must point into that table, as its index is found by pointer subtraction.
bool is_player_monster(const permonst *species)
{
    int mndx = int(species - mons);
    return mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD;
}

bool in_endgame() { return u.uz.dnum == gamestate.topology.d_astral_level.dnum; }

bool wears_saddle(const monst *mtmp)
{
    return (mtmp->misc_worn_check & reason_bit(os_saddle)) != 0;
}

// The stored name; the record is only read.
const char *given_name(const monst *mtmp) { return monst_name(const_cast<monst *>(mtmp)); }

// Where " the " first occurs in text, letters compared without regard to case; npos if not.
size_t find_the(const char *text)
{
    static constexpr char needle[] = " the ";
    size_t len = std::strlen(text);
    // The bound i + 5 <= len keeps all five compared characters inside the text, and a text
    // shorter than five never enters the loop. "Conan the Barbarian" gives 5, the place of the
    // space before "the".
    for (size_t i = 0; i + 5 <= len; i++) {
        size_t k = 0;
        while (k < 5 && ascii_tolower(text[i + k]) == needle[k])
            k++;
        if (k == 5)
            return i;
    }
    return std::string_view::npos;
}

// What x_monnam decided before it built the text.
struct name_view {
    int article;
    bool hallu;
    bool invisible;
};

// A temple priest's or minion's title, as if visible unless invisibility is shown. The title
// comes from a copy of the whole record (extension included) so the real one stays untouched.
const char *priest_or_minion_name(const monst *mtmp, const name_view &view)
{
    // The extension and the stored name follow the record in memory, so the copy has to cover
    // sizeof(monst) plus both lengths; copying the struct alone would lose the data behind it.
    size_t bytes = sizeof(monst) + size_t(mtmp->mxlth) + mtmp->mnamelth;
    // Allocated in max_align_t units so that the bytes are aligned for a monst. The added unit
    // makes up for the division rounding down: 100 bytes in units of 16 gives 6 + 1 = 7 units, or
    // 112 bytes.
    auto storage = std::make_unique<std::max_align_t[]>(bytes / sizeof(std::max_align_t) + 1);
    std::memcpy(storage.get(), mtmp, bytes);
    auto *copy = reinterpret_cast<monst *>(storage.get());
    if (!view.invisible)
        copy->minvis = 0;
    const char *title = priestname(copy, !view.hallu);
    // Skips a leading "the " by moving the pointer when the caller wants no article.
    if (view.article == MNAM_ART_NONE && !std::strncmp(title, "the ", 4))
        title += 4;
    return title;
}

// An adjective is used only together with the article "the"; with another article it is dropped.
// The null at the end of each msgcat_many call closes its argument list.
const char *shopkeeper_name(const monst *mtmp, const char *adjective, const name_view &view)
{
    const char *name = shkname(mtmp);
    if (adjective && view.article == MNAM_ART_THE)
        return msgcat_many("the ", adjective, " ", name, nullptr);
    // The bare name is enough for a visible creature of the usual shopkeeper species. Any other
    // species, or an invisible shopkeeper, also gets "the" and the species name.
    if (mtmp->data == &mons[PM_SHOPKEEPER] && !view.invisible)
        return name;
    return msgcat_many(name, " the ", view.invisible ? "invisible " : "", mtmp->data->mname,
                       nullptr);
}

// The text without its article, and whether it begins with a personal name. A player
// monster's name of the form "X the Role" gets the prefix inside it and is final: *final.
const char *bare_name(const monst *mtmp, const char *prefix, bool hallu, bool called,
                      bool *name_first, bool *final)
{
    const permonst *species = mtmp->data;
    bool species_pname = (species->mflags2 & FlProperName) != 0;
    if (hallu) {
        // One index serves both the text and the proper-name flag; two separate draws could put an
        // article on a personal name.
        int idx = rndmonidx();
        *name_first = monnam_is_pname(idx);
        return msgcat(prefix, monnam_for_index(idx));
    }
    if (const char *name = given_name(mtmp)) {
        *name_first = true;
        if (species == &mons[PM_GHOST])
            return msgcat_many(prefix, s_suffix(name), " ghost", nullptr);
        if (called) {
            *name_first = species_pname;
            return msgcat_many(prefix, species->mname, " called ", name, nullptr);
        }
        size_t the = find_the(name);
        if (is_player_monster(species) && the != std::string_view::npos) {
            *final = true;
            // The prefix goes after "the ": with "invisible " and "Conan the Barbarian", the first
            // 10 characters are kept, giving "Conan the invisible Barbarian". The text already
            // holds its article, hence *final.
            return msgcat_many(msgchop(name, int(the + 5)), prefix, name + the + 5, nullptr);
        }
        return msgcat(prefix, name);
    }
    *name_first = species_pname;
    // Outside the endgame an unnamed player monster is shown by its rank title in lower case; in
    // the endgame it falls through to the species name.
    if (is_player_monster(species) && !in_endgame())
        return msgcat(prefix, msglowercase(rank_of(mtmp->m_lev, monsndx(species),
                                                   mtmp->female)));
    return msgcat(prefix, species->mname);
}

const char *with_article(const monst *mtmp, const char *text, int article, bool name_first,
                         bool has_prefix)
{
    // A personal name stands without an article unless a prefix comes before it, as in "the
    // invisible Fido". With "your" the article is dropped even then. One species gets "the"
    // although its name is a proper one.
    if (name_first && (!has_prefix || article == MNAM_ART_YOUR))
        return mtmp->data == &mons[PM_WIZARD_OF_ZADUZI] ? msgcat("the ", text) : text;
    // There is only one of a unique creature, so "a" becomes "the".
    if ((mtmp->data->geno & G_UNIQ) && article == MNAM_ART_A)
        return msgcat("the ", text);
    switch (article) {
    case MNAM_ART_THE: return msgcat("the ", text);
    case MNAM_ART_A: return an(text);
    case MNAM_ART_YOUR: return msgcat("your ", text);
    default: return text;
    }
}

// True only if all conditions hold: the creature is not sensed, "your" is not in use, the game is
// running, it is neither the steed nor the engulfer, and the caller did not forbid "something".
bool shows_something(const monst *mtmp, int article, int suppress)
{
    return !(msensem(&youmonst, mtmp) & naming_senses) && article != MNAM_ART_YOUR &&
           !program_state.gameover && mtmp != u.usteed &&
           !(u.uswallow && u.ustuck == mtmp) && !(suppress & MNAM_NO_SOMETHING);
}

// The alignment bits of a sanctum for a priest's shrine alignment.
xchar alignment_mask(aligntyp alignment)
{
    switch (alignment) {
    case 1: return 4;
    case 0: return 2;
    case -1: return 1;
    default: return 0;
    }
}

// S of the wrappers: a named creature is never shown saddled.
int name_suppress(const monst *mtmp) { return mtmp->mnamelth ? MNAM_NO_SADDLE : 0; }

}  // namespace

// Builds every name in a fixed order: adjust the arguments, hide what is not sensed, branch off
// priests and shopkeepers, then assemble prefix, bare name and article. The early returns matter,
// as each special branch chooses its own article.
const char *x_monnam(const monst *mtmp, int article, const char *adjective, int suppress,
                     bool called)
{
    if (program_state.gameover)
        suppress |= MNAM_NO_HALLU;
    // "Your" is valid only for tame creatures. This has to come before shows_something, which lets
    // "your" through without sensing.
    if (article == MNAM_ART_YOUR && !mtmp->mtame)
        article = MNAM_ART_THE;
    // Kept apart from view.hallu because the saddle is left out for any hallucinating hero, even
    // when the caller suppressed the made-up names.
    bool hallucinating = hero_hallucinating();
    name_view view{.article = article,
                   .hallu = hallucinating && !(suppress & MNAM_NO_HALLU),
                   .invisible = mtmp->minvis && !(suppress & MNAM_NO_INVISIBLE)};

    if (shows_something(mtmp, article, suppress))
        return "something";
    if (mtmp->ispriest || mtmp->isminion)
        return priest_or_minion_name(mtmp, view);
    // While made-up names are in force a shopkeeper goes through the general path, so the real
    // name is not given away.
    if (mtmp->isshk && !view.hallu)
        return shopkeeper_name(mtmp, adjective, view);

    // Each word carries its own trailing space, so the name can simply be appended. The order is
    // adjective, "invisible", "saddled".
    const char *prefix = msgcat_many(adjective ? adjective : "", adjective ? " " : "",
                                     view.invisible ? "invisible " : "", nullptr);
    if (!(suppress & MNAM_NO_SADDLE) && wears_saddle(mtmp) &&
        !u_have_property(BLINDED, any_reason, false) && !hallucinating)
        prefix = msgcat(prefix, "saddled ");

    bool name_first = false, final = false;
    const char *text = bare_name(mtmp, prefix, view.hallu, called, &name_first, &final);
    if (final)
        return text;
    return with_article(mtmp, text, article, name_first, *prefix != '\0');
}

const char *mon_nam(const monst *mtmp)
{
    return x_monnam(mtmp, MNAM_ART_THE, nullptr, name_suppress(mtmp), false);
}

const char *Monnam(const monst *mtmp) { return msgupcasefirst(mon_nam(mtmp)); }

const char *a_monnam(const monst *mtmp)
{
    return x_monnam(mtmp, MNAM_ART_A, nullptr, name_suppress(mtmp), false);
}

const char *Amonnam(const monst *mtmp) { return msgupcasefirst(a_monnam(mtmp)); }

const char *Adjmonnam(const monst *mtmp, const char *adj)
{
    return msgupcasefirst(x_monnam(mtmp, MNAM_ART_THE, adj, name_suppress(mtmp), false));
}

// Gives no article and uses the "called" form, so a named creature appears as its species followed
// by its given name.
const char *l_monnam(const monst *mtmp)
{
    return x_monnam(mtmp, MNAM_ART_NONE, nullptr, name_suppress(mtmp), true);
}

// Names the creature even when the hero cannot sense it, for messages where "something" would not
// do.
const char *noit_mon_nam(const monst *mtmp)
{
    return x_monnam(mtmp, MNAM_ART_THE, nullptr, name_suppress(mtmp) | MNAM_NO_SOMETHING,
                    false);
}

const char *noit_Monnam(const monst *mtmp) { return msgupcasefirst(noit_mon_nam(mtmp)); }

const char *m_monnam(const monst *mtmp)
{
    return x_monnam(mtmp, MNAM_ART_NONE, nullptr, MNAM_EXACT, false);
}

const char *y_monnam(const monst *mtmp)
{
    // The steed is never described as saddled, whether it has a name or not.
    int suppress = mtmp->mnamelth || mtmp == u.usteed ? MNAM_NO_SADDLE : 0;
    return x_monnam(mtmp, mtmp->mtame ? MNAM_ART_YOUR : MNAM_ART_THE, nullptr, suppress,
                    false);
}

const char *m_verbs(const monst *mtmp, const char *verb)
{
    // The hero's own record is recognised by address and takes the verb as given; for other
    // creatures vtense adapts the verb to the name.
    if (mtmp == &youmonst)
        return msgcat("you ", verb);
    return msgcat_many(mon_nam(mtmp), " ", vtense(nullptr, verb), nullptr);
}

const char *M_verbs(const monst *mtmp, const char *verb)
{
    return msgupcasefirst(m_verbs(mtmp, verb));
}

// "it" and "you" become "its" and "your" in either case of letters, and the original capitals are
// kept: "It" gives "Its". Other words ending in a lower-case s get only an apostrophe.
const char *s_suffix(const char *s)
{
    size_t len = std::strlen(s);
    auto is_word = [s, len](const char *word) {
        if (len != std::strlen(word))
            return false;
        for (size_t i = 0; i < len; i++)
            if (ascii_tolower(s[i]) != word[i])
                return false;
        return true;
    };
    if (is_word("it"))
        return msgcat(s, "s");
    if (is_word("you"))
        return msgcat(s, "r");
    // The length is tested first so that an empty string does not read the character before its
    // start.
    if (len && s[len - 1] == 's')
        return msgcat(s, "'");
    return msgcat(s, "'s");
}

const char *distant_monnam(const monst *mtmp, const char *adjective, int article)
{
    const epri *priest = EPRI(const_cast<monst *>(mtmp));
    int dx = mtmp->mx - u.ux, dy = mtmp->my - u.uy;
    // Hides which high priest this is until the hero is next to it. A diagonal neighbour has
    // squared distance 2 and is named in full; two squares away gives 4 and only the title. The
    // priest pointer is tested before its alignment is read.
    if (mtmp->data == &mons[PM_HIGH_PRIEST] && !hero_hallucinating() && priest &&
        priest->shralign != -128 && has_sanctum(level, alignment_mask(priest->shralign)) &&
        dx * dx + dy * dy > 2)
        return msgcat(article == MNAM_ART_THE ? "the " : "",
                      mtmp->female ? "high priestess" : "high priest");
    return x_monnam(mtmp, article, adjective, 0, true);
}

const char *k_monnam(const monst *mtmp)
{
    const permonst *species = mtmp->data;
    const char *name = given_name(mtmp);
    // Hallucination is mentioned only for a creature the hero sensed; the real species is still
    // named in the text.
    bool distorted = hero_hallucinating() && (msensem(&youmonst, mtmp) & naming_senses);
    bool article = true;
    const char *text = "";
    // These branches settle the article before any word is added, because a unique creature or a
    // named ghost must not get the "a" or "an" put on at the end.
    if (species == &mons[PM_HIGH_PRIEST] && !mtmp->ispriest) {
        article = false;
    } else if (species->geno & G_UNIQ) {
        article = false;
        text = species->mflags2 & FlProperName ? "" : "the ";
    } else if (species == &mons[PM_GHOST] && name) {
        article = false;
        text = "the ";
    }
    text = msgcat_many(text, mtmp->minvis ? "invisible " : "",
                       distorted ? "hallucinogen-distorted " : "", nullptr);

    if (species == &mons[PM_GHOST]) {
        text = msgcat_many(text, "ghost", name ? " of " : "", name ? name : "", nullptr);
    } else if (mtmp->isshk) {
        // Returns at once, since a personal name with a title takes no article.
        return msgprintf("%s%s %s, the shopkeeper", text, mtmp->female ? "Ms." : "Mr.",
                         shkname(mtmp));
    } else if (mtmp->ispriest || mtmp->isminion) {
        text = msgcat(text, x_monnam(mtmp, MNAM_ART_NONE, nullptr, MNAM_EXACT, false));
    } else {
        text = msgcat(text, species->mname);
        if (name)
            text = msgcat_many(text, " called \"", name, "\"", nullptr);
    }
    // The article is chosen last so that it fits the first word actually used: "an invisible
    // jackal", but "a jackal".
    return article ? an(text) : text;
}

// Draws until an index is acceptable. Made-up names are taken at once; real species are redrawn if
// they are never generated or have a proper name. The display generator is used so that naming
// does not advance rng_main.
int rndmonidx()
{
    for (;;) {
        int idx = rn2_on_display_rng(num_monnam_index);
        if (idx >= num_real_monnam)
            return idx;
        if (!(mons[idx].geno & G_NOGEN) && !(mons[idx].mflags2 & FlProperName))
            return idx;
    }
}

// The indices form one range, real species first and made-up names after them: num_real_monnam + 3
// is bogusmons[3]. The index must lie below num_monnam_index, as it is not checked here.
const char *monnam_for_index(int idx)
{
    return idx < num_real_monnam ? mons[idx].mname : bogusmons[idx - num_real_monnam].name;
}

bool monnam_is_pname(int idx)
{
    // For an index from rndmonidx the real-species branch gives false, because proper names were
    // already rejected there.
    return idx < num_real_monnam ? (mons[idx].mflags2 & FlProperName) != 0
                                 : bogusmons[idx - num_real_monnam].pname;
}

// The short name of an object as the hero knows it (xname) and its close relatives: corpse
// names, singular and distant forms, and the knowledge they are built from.

#include "objnam.h"

#include <cstring>
#include <iterator>

#include "ascii.h"
#include "dothrow.h"
#include "gamestate.h"
#include "messages.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objchain.h"
#include "objnam_internal.h"
#include "permonst.h"
#include "prop.h"
#include "role.h"
#include "strutil.h"
#include "you.h"

namespace {

// Turns an object into a short name that tells only what the hero knows. view_of takes one
// snapshot of the facts that matter (sight, type knowledge, curse knowledge, dump mode),
// class_name picks a builder by object class, and xname_core adds the plural and the given name
// and drops a leading "the". For a Samurai, the table here replaces the usual type name. In a
// dump, many facts the hero lacks are shown in square brackets. singular and distant_name change
// the object or the hero's blindness for the length of one call, so the namer they call must read
// that state afresh.
struct japanese_name {
    int16_t otyp;
    const char *name;
};
// clang-format off
//                                        type             name
constexpr japanese_name Japanese_items[] = {{SHORT_SWORD,    "wakizashi"},
                                            {BROADSWORD,     "ninja-to"},
                                            {FLAIL,          "nunchaku"},
                                            {GLAIVE,         "naginata"},
                                            {LOCK_PICK,      "osaku"},
                                            {WOODEN_HARP,    "koto"},
                                            {KNIFE,          "shito"},
                                            {PLATE_MAIL,     "tanko"},
                                            {HELMET,         "kabuto"},
                                            {LEATHER_GLOVES, "yugake"},
                                            {FOOD_RATION,    "gunyoki"},
                                            {POT_BOOZE,      "sake"}};
// clang-format on
static_assert(std::size(Japanese_items) == 12);

}  // namespace

// Returns nullptr for a type without an entry, which is the usual case; view_of then keeps the
// ordinary name. The role is not tested here but in view_of.
const char *japanese_item_name(int otyp)
{
    for (const japanese_name &j : Japanese_items)
        if (j.otyp == otyp)
            return j.name;
    return nullptr;
}

namespace {

const char *species_name(const obj *o)
{
    const permonst *pm = species_of(o);
    return pm ? pm->mname : "strange creature";
}

// Whether " meat" follows the species in a tin's name: not for the slimes, fungi, vortices,
// spirits and most golems, whose flesh is no meat.
bool tin_is_meat(int mndx)
{
    switch (mons[mndx].mlet) {
    case McJelly:
    case McFungus:
    case McVortex:
        return false;
    // In the mixed classes one or two species count as meat and the rest do not: a leather golem
    // gives "meat", other golems outside the two listed do not.
    case McEye:
        return mndx == PM_FLOATING_EYE;
    case McElemental:
        return mndx == PM_STALKER;
    case McGolem:
        return mndx == PM_LEATHER_GOLEM || mndx == PM_FLESH_GOLEM;
    case McPudding:
        return mndx == PM_BLACK_PUDDING || mndx == PM_BLOOD_PUDDING;
    default:
        return mndx != PM_GHOST && mndx != PM_SHADE;
    }
}

// Weapons, tools and venoms. Sight is tested first, then the identified name, then the player's
// own "called" name, so a called name disappears once the type is identified.
const char *weapon_or_tool_name(const name_view &v)
{
    const char *prefix = "";
    // doname_base looks for exactly this leading word, cuts it off and has it put back further
    // left, so the spelling and the trailing space must stay in step with the code there.
    if (v.t->oc_class == OCLASS_WEAPON && v.o->otrapped && is_multigen(v.typ))
        prefix = "poisoned ";
    else if (v.typ == LENSES)
        prefix = "pair of ";
    // In a dump the appearance is followed by the true name in brackets, but only for types that
    // have a separate description. An identified type skips this and shows the true name alone.
    const char *look = v.dump && v.dn ? msgprintf("%s [%s]", v.dn, v.actual) : appearance_of(v);
    const char *name;
    if (!v.seen)
        name = msgcat(prefix, look);
    else if (v.nn)
        name = msgcat(prefix, v.actual);
    else if (v.un)
        name = msgcat_many(prefix, look, " called ", v.un, nullptr);
    else
        name = msgcat(prefix, look);
    if (v.typ == FIGURINE && species_of(v.o))
        name = msgcat_many(name, " of ", an(species_name(v.o)), nullptr);
    return name;
}

const char *armor_kind_word(const name_view &v)
{
    switch (v.t->oc_subtyp) {
    case arm_boots:
        return "boots";
    case arm_gloves:
        return "gloves";
    case arm_cloak:
        return "cloak";
    case arm_shield:
        return "shield";
    case arm_helm:
        return helmet_simple_name(v.o);
    default:
        return "armor";
    }
}

const char *armor_name(const name_view &v)
{
    // The range test relies on the dragon scales being numbered without a gap from gray to yellow.
    // It comes before the tests of sight, so scales get their full name even when unseen.
    if (v.typ >= GRAY_DRAGON_SCALES && v.typ <= YELLOW_DRAGON_SCALES)
        return msgcat("set of ", v.actual);
    // These shields are told apart by looks alone, so unseen they all shrink to the bare word and
    // do not give away their make.
    if (!v.seen && (v.typ == ELVEN_SHIELD || v.typ == URUK_HAI_SHIELD || v.typ == ORCISH_SHIELD))
        return "shield";
    if (!v.seen && v.typ == SHIELD_OF_REFLECTION)
        return "smooth shield";
    bool pair = v.t->oc_subtyp == arm_gloves || v.t->oc_subtyp == arm_boots;
    const char *prefix = pair ? "pair of " : "";
    if (v.nn)
        return msgcat(prefix, v.actual);
    if (v.un) {
        const char *kind = v.dump ? bracketize_of(v.typ) : armor_kind_word(v);
        return msgcat_many(v.dump ? "" : prefix, kind, " called ", v.un, nullptr);
    }
    return msgcat(prefix, v.dump ? bracketize_of(v.typ) : appearance_of(v));
}

const char *magic_class_word(const name_view &v)
{
    return v.t->oc_class == OCLASS_GEM ? gem_word(v.typ, false) : class_word(v.t->oc_class);
}

// Rings, scrolls, spellbooks, wands and gems.
const char *classed_name(const name_view &v)
{
    // Without sight only the class word is left, for example "ring" or "wand"; the dump adds its
    // bracketed form instead while the type is unidentified.
    const char *word = magic_class_word(v);
    bool bracket = v.dump && !v.nn;
    if (!v.seen)
        return bracket ? bracketize_of(v.typ) : word;
    if (v.nn) {
        // These names stand by themselves. Other identified types get the class word in front, so
        // a wand whose true name is "sleep" becomes "wand of sleep".
        if (v.typ == SPE_BOOK_OF_THE_DEAD || v.t->oc_class == OCLASS_GEM || !v.dn)
            return v.actual;
        return msgcat_many(word, " of ", v.actual, nullptr);
    }
    if (v.un)
        return msgcat_many(bracket ? bracketize_of(v.typ) : word, " called ", v.un, nullptr);
    if (bracket)
        return bracketize_of(v.typ);
    // Only magic scrolls carry a label. A scroll type without oc_magic falls through to the last
    // line, which puts its appearance before the class word.
    if (v.t->oc_class == OCLASS_SCROLL && v.t->oc_magic)
        return msgcat("scroll labeled ", v.dn);
    return msgcat_many(appearance_of(v), " ", word, nullptr);
}

const char *amulet_name(const name_view &v)
{
    bool bracket = v.dump && !v.nn;
    if (!v.seen)
        return bracket ? bracketize_of(v.typ) : "amulet";
    // For these two types the object's own known bit decides, not knowledge of the type, and both
    // give their appearance until then. A "called" name is not used for them.
    if (v.typ == AMULET_OF_ZADUZI || v.typ == FAKE_AMULET_OF_ZADUZI) {
        if (v.known)
            return v.actual;
        return v.dump ? bracketize_of(v.typ) : appearance_of(v);
    }
    if (v.nn)
        return v.actual;
    if (v.un)
        return bracket ? msgprintf("%s called %s", bracketize_of(v.typ), v.un)
                       : msgcat("amulet called ", v.un);
    return bracket ? bracketize_of(v.typ) : msgcat(appearance_of(v), " amulet");
}

// Gives the word for blessed or cursed water, with a trailing space so that it can be joined
// directly. Water that is neither, or whose state is unknown outside a dump, gives an empty
// string.
const char *holy_word(const name_view &v)
{
    if (!v.bknown && !v.dump)
        return "";
    return v.o->blessed ? "holy " : v.o->cursed ? "unholy " : "";
}

const char *potion_name(const name_view &v)
{
    const char *prefix = !v.o->oeroded ? "" : v.seen ? "diluted " : "[diluted] ";
    bool bracket = v.dump && !v.nn;
    // Water is handled apart because its curse state is part of its name: identified and known to
    // be blessed it is "potion of holy water", otherwise "potion of water". curse_word leaves out
    // its own word for the same reason.
    if (v.typ == POT_WATER) {
        const char *name = msgcat_many(prefix, v.seen && !v.nn ? "clear " : "", "potion", nullptr);
        if (v.nn)
            return msgcat_many(name, " of ", holy_word(v), "water", nullptr);
        return bracket ? msgcat_many(name, " [of ", holy_word(v), "water]", nullptr) : name;
    }
    if (!v.seen)
        return msgcat(prefix, bracket ? bracketize_of(v.typ) : "potion");
    if (v.nn)
        return msgcat_many(prefix, "potion of ", v.actual, nullptr);
    if (v.un)
        return msgcat_many(prefix, bracket ? bracketize_of(v.typ) : "potion", " called ", v.un,
                           nullptr);
    return msgcat(prefix, bracket ? bracketize_of(v.typ) : msgcat(appearance_of(v), " potion"));
}

// Looks up a player-named fruit by its id, which a slime mold keeps in spe. An id missing from the
// chain is reported through impossible and yields an empty name.
const char *fruit_name(int fid)
{
    for (const fruit *f = gamestate.fruits.chain; f; f = f->nextf)
        if (f->fid == fid)
            return msg_from_string(f->fname);
    impossible("Bad fruit #%d?", fid);
    return "";
}

const char *tin_name(const name_view &v)
{
    const obj *o = v.o;
    // While the contents are unknown the tin is just its type name; only a dump goes on, with the
    // contents in brackets.
    if (!v.known && !v.dump)
        return v.actual;
    // Spinach is marked by spe and is tested before the species, so a tin with spe of 1 or more is
    // spinach whatever species it also carries.
    if (o->spe >= 1)
        return v.known ? "tin of spinach" : "tin [of spinach]";
    const permonst *pm = species_of(o);
    if (!pm)
        return v.known ? "empty tin" : "[empty] tin";
    const char *of =
        msgcat_many("of ", pm->mname, tin_is_meat(int(pm - mons)) ? " meat" : "", nullptr);
    return msgcat_many(v.actual, " ", v.known ? of : msgprintf("[%s]", of), nullptr);
}

const char *food_name(const name_view &v)
{
    if (v.typ == SLIME_MOLD)
        return fruit_name(v.o->spe);
    if (v.typ == TIN)
        return tin_name(v);
    return v.actual;
}

const char *statue_name(const name_view &v)
{
    const obj *o = v.o;
    const permonst *pm = species_of(o);
    const char *species = pm ? pm->mname : "strange creature";
    const char *article;
    // The proper-name test must come before the unique test: a species with both flags gets no
    // article, while one that is only unique gets "the".
    if (pm && (pm->mflags2 & FlProperName))
        article = "";
    else if (pm && (pm->geno & G_UNIQ))
        article = "the ";
    else
        article = std::strchr("aeiouAEIOU", species[0]) ? "an " : "a ";
    // Bit 0 of spe marks a historic statue, and only an Archeologist is told: spe 1 or 3 adds the
    // word, spe 2 does not.
    bool historic = urole.malenum == PM_ARCHEOLOGIST && (o->spe & 1);
    return msgprintf("%s%s of %s%s", historic ? "historic " : "", v.actual, article, species);
}

const char *class_name(const name_view &v)
{
    switch (v.t->oc_class) {
    case OCLASS_WEAPON:
    case OCLASS_TOOL:
    case OCLASS_VENOM:
        return weapon_or_tool_name(v);
    case OCLASS_ARMOR:
        return armor_name(v);
    case OCLASS_RING:
    case OCLASS_SCROLL:
    case OCLASS_SPELLBOOK:
    case OCLASS_WAND:
    case OCLASS_GEM:
        return classed_name(v);
    case OCLASS_AMULET:
        return amulet_name(v);
    case OCLASS_POTION:
        return potion_name(v);
    case OCLASS_FOOD:
        return food_name(v);
    case OCLASS_COIN:
    case OCLASS_CHAIN:
        return v.actual;
    case OCLASS_LARGE_STONE:
        return v.typ == STATUE ? statue_name(v) : v.actual;
    case OCLASS_BALL:
        // A ball heavier than its type's base weight is called "very heavy"; at exactly the base
        // weight it stays "heavy".
        return v.o->owt > objects[v.typ].oc_weight ? "very heavy iron ball" : "heavy iron ball";
    default:
        return msgprintf("glorkum %d %d %d", v.o->oclass, v.typ, v.o->spe);
    }
}

// Puts a value back when the scope ends, also when a naming call unwinds.
template <typename T> struct restore_on_exit {
    T &ref;
    T saved;
    explicit restore_on_exit(T &r) : ref(r), saved(r) {}
    ~restore_on_exit() { ref = saved; }
    restore_on_exit(const restore_on_exit &) = delete;
    restore_on_exit &operator=(const restore_on_exit &) = delete;
};

// Returns a pointer into the same string, four characters on, so nothing is copied and the result
// lives only as long as its argument.
const char *without_leading_the(const char *name)
{
    return starts_with_the(name) ? name + 4 : name;
}

}  // namespace

bool hero_is_priest() { return urole.malenum == PM_PRIEST; }

bool hero_is_blind() { return u_have_property(BLINDED, any_reason, false) != 0; }

bool starts_with_the(const char *text)
{
    // The tests run left to right and stop at the first mismatch, so a short text such as "th"
    // ends at its terminator and is not read beyond it.
    return ascii_tolower(text[0]) == 't' && ascii_tolower(text[1]) == 'h' &&
           ascii_tolower(text[2]) == 'e' && text[3] == ' ';
}

// The view keeps pointers to the object and its type but copies the knowledge flags. Changes made
// to those flags after this call do not show in the view, so learn first and take the view
// afterwards.
name_view view_of(const obj *o)
{
    name_view v{};
    v.o = o;
    v.typ = o->otyp;
    v.t = &objects[o->otyp];
    v.nn = v.t->oc_name_known;
    // A unique type that uses the known bit and is still unidentified counts as unknown even if
    // the object's bit is set. For other types the object's bit is taken as it is.
    v.known = o->known && !(!v.nn && v.t->oc_uses_known && v.t->oc_unique);
    // A blind hero still counts as seeing an object whose dknown was set earlier.
    v.seen = !hero_is_blind() || o->dknown;
    v.bknown = o->bknown || hero_is_priest();
    v.dump = turnstate.generating_dump;
    v.actual = obj_descr[v.t->oc_name_idx].oc_name;
    if (!v.actual)
        v.actual = "strange object";
    if (urole.malenum == PM_SAMURAI)
        if (const char *jp = japanese_item_name(v.typ))
            v.actual = jp;
    v.dn = obj_descr[v.t->oc_descr_idx].oc_descr;
    v.un = v.t->oc_uname;
    return v;
}

const char *xname_core(const obj *o, bool ignore_quan)
{
    auto *named = const_cast<obj *>(o);  // obj_name reads the tail; nothing is written
    // An artifact known by its proper name is that name alone: no type, count or plural is added.
    if (obj_is_pname(o))
        return without_leading_the(obj_name(named));
    name_view v = view_of(o);
    const char *name = class_name(v);
    // The plural is made before the given name is attached, so two daggers named Sting read
    // "daggers named Sting" and the given name stays as written.
    if (!ignore_quan && o->quan != 1)
        name = makeplural(name);
    if (o->onamelth && v.seen)
        name = msgcat_many(name, " named ", obj_name(named), nullptr);
    return without_leading_the(name);
}

const char *xname(const obj *o) { return xname_core(o, false); }

const char *corpse_xname(const obj *o, bool ignore_quan)
{
    const char *name = msgcat(species_name(o), " corpse");
    return !ignore_quan && o->quan >= 2 ? makeplural(name) : name;
}

// xname gives a corpse only its bare type name, because food_name adds no species. This form adds
// it, and cxname2 does the same without regard to quantity.
const char *cxname(const obj *o) { return o->otyp == CORPSE ? corpse_xname(o, false) : xname(o); }

const char *cxname2(const obj *o)
{
    return o->otyp == CORPSE ? corpse_xname(o, true) : xname_core(o, true);
}

const char *singular(const obj *o, object_namer func)
{
    // Plain xname would lose the species of a corpse, so that one pairing is redirected. Another
    // namer passed in is called as it is.
    if (o->otyp == CORPSE && func == xname)
        return corpse_xname(o, true);
    auto *one = const_cast<obj *>(o);
    restore_on_exit<int32_t> quantity(one->quan);
    // The object is changed in place for the call, so it must not be defined const. The guard puts
    // the quantity back even if func throws.
    one->quan = 1;
    return func(one);
}

const char *distant_name(const obj *o, object_namer func)
{
    uint32_t &blindness = u.uintrinsic[BLINDED];
    restore_on_exit<uint32_t> sight(blindness);
    // Only the timeout bits are replaced, by 1, so the hero counts as blind for this call. view_of
    // then treats the object as seen only if dknown is already set, and func cannot show looks the
    // hero has not noted up close.
    blindness = (blindness & ~intrinsic_timeout_mask) | 1;
    return func(o);
}

const char *mshot_xname(const obj *o)
{
    // For the second of three daggers fired together, i is 2 and n is 3, which gives "the 2nd"
    // before the name. A single shot or another type keeps its plain name.
    if (m_shot.n > 1 && m_shot.o == o->otyp)
        return msgprintf("the %d%s %s", m_shot.i, ordin(m_shot.i), xname(o));
    return xname(o);
}

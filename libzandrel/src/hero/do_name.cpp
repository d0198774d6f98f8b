// The naming commands: christening a creature, naming one object, calling a whole type, and
// the "name" menu that offers them all with the level annotation.

#include "do_name.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "artifact.h"
#include "ascii.h"
#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon_names.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "overview.h"
#include "permonst.h"
#include "pickup.h"
#include "prompts.h"
#include "prop.h"
#include "terrain.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// The longest user name of a type a save keeps, without its terminator.
constexpr size_t longest_type_name = 255;

// What getobj offers for "call" and for "name".
constexpr char callable_classes[] = {OCLASS_SCROLL, OCLASS_POTION, OCLASS_WAND,
                                     OCLASS_RING,   OCLASS_AMULET, OCLASS_GEM,
                                     OCLASS_SPELLBOOK, OCLASS_ARMOR, OCLASS_TOOL, 0};
// Wider than the list for "call": weapons, food, large stones, balls and chains can be named
// singly though their types are not offered for calling. The zero ends the list.
constexpr char nameable_classes[] = {
    OCLASS_WEAPON, OCLASS_ARMOR, OCLASS_RING,  OCLASS_AMULET,      OCLASS_TOOL,
    OCLASS_FOOD,   OCLASS_POTION, OCLASS_SCROLL, OCLASS_SPELLBOOK, OCLASS_WAND,
    OCLASS_GEM,    OCLASS_LARGE_STONE, OCLASS_BALL, OCLASS_CHAIN, 0};

// The values are the menu ids: do_naming adds its entries under them and switches on the one that
// comes back.
enum naming_choice : int {
    name_monster = 1,
    name_item,
    name_type,
    name_by_appearance,
    name_level,
    name_broken,
};

// A typed answer with its blanks collapsed, or null for an empty or escaped one.
const char *typed_name(const char *answer)
{
    if (!answer || !*answer || answer[0] == '\033')
        return nullptr;
    // An answer of nothing but blanks passes the test above and may come back empty rather than
    // null, so callers must still be ready for an empty name.
    return msgmungspaces(answer);
}

const char *appearance(int otyp)
{
    // The description is reached through oc_descr_idx, not otyp, because appearances are shuffled
    // among types. A missing one becomes "", which keeps the strcmp in the sort valid.
    const char *descr = obj_descr[objects[otyp].oc_descr_idx].oc_descr;
    return descr ? descr : "";
}

// The types of a class the hero could call by their appearance, sorted by it.
std::vector<int> unknown_types_of(int oclass)
{
    std::vector<int> types;
    // The walk relies on the types of a class standing together from bases[oclass] on. The bound
    // is tested first, so the last class does not read past the table.
    for (int otyp = bases[size_t(oclass)]; otyp < num_object_types && objects[otyp].oc_class == oclass;
         otyp++) {
        const objclass &t = objects[otyp];
        if (t.oc_name_known || t.oc_unique || otyp == FAKE_AMULET_OF_ZADUZI)
            continue;
        // Armour whose look is not shuffled is left out.
        if (oclass == OCLASS_ARMOR && !has_shuffled_appearance(otyp))
            continue;
        types.push_back(otyp);
    }
    std::sort(types.begin(), types.end(),
              [](int a, int b) { return std::strcmp(appearance(a), appearance(b)) < 0; });
    return types;
}

// Tools and gems are absent here although do_tname accepts them; armour is filtered further by
// unknown_types_of.
bool callable_by_appearance(int oclass)
{
    switch (oclass) {
    case OCLASS_ARMOR: case OCLASS_RING: case OCLASS_AMULET: case OCLASS_POTION:
    case OCLASS_SCROLL: case OCLASS_SPELLBOOK: case OCLASS_WAND:
        return true;
    default:
        return false;
    }
}

int name_type_by_appearance()
{
    zd_menulist menu;
    init_menulist(&menu);
    for (const char oclass : flags.inv_order) {
        if (!oclass)
            break;
        if (!callable_by_appearance(oclass))
            continue;
        // The object type itself is the menu id, so results[0] can go straight to docall_inner.
        for (const int otyp : unknown_types_of(oclass))
            add_menu_item(&menu, otyp, obj_typename(otyp), 0, false);
    }
    const int *results = nullptr;
    if (display_menu(&menu, "Name items with which appearance?", PICK_ONE, PLHINT_INVENTORY,
                     &results) <= 0)
        return 0;
    const zd_cmd_arg none{};
    return docall_inner(&none, results[0]);
}

void add_naming_item(zd_menulist *menu, int id, const char *text, char accel, char group)
{
    add_menu_item(menu, id, text, accel, false);
    // The group accelerator is set on the entry just added, so this must directly follow
    // add_menu_item, which has already raised icount.
    menu->items[menu->icount - 1].group_accel = group;
}

// The hand slips on a name the game will not let stand: one letter changes at random.
const char *misspelt(const char *name)
{
    std::string changed(name);
    // The name must not be empty, or there would be no position to draw; do_oname checks this
    // before calling.
    const size_t at = size_t(rn2_on_rng(int(changed.size()), rng_main));
    const char original = changed[at];
    char letter;
    // Draws until the letter differs from the original regardless of case. For 'E', a drawn 'e' is
    // rejected, while 'q' is accepted and stored as 'Q'. A digit or blank accepts the first draw
    // and becomes a lower-case letter.
    do
        letter = char('a' + rn2_on_rng(26, rng_main));
    while (letter == ascii_tolower(original));
    changed[at] = ascii_isupper(original) ? char(ascii_toupper(letter)) : letter;
    pline_implied(msgc_substitute, "While engraving your %s slips.", body_part(PART_HAND));
    pline(msgc_substitute, "You engrave: \"%s\".", changed.c_str());
    // The text is copied into a message string because `changed` is destroyed on return.
    return msgprintf("%s", changed.c_str());
}

// The object's name as the player typed it, or an artifact's own spelling of it.
const char *artifact_spelling(const obj *otmp, const char *name)
{
    int16_t otyp = 0;
    const char *spelling = artifact_name(name, &otyp);
    // The artifact's spelling is used only if the object is of that artifact's type; otherwise the
    // typed name stands.
    return spelling && otyp == otmp->otyp ? spelling : name;
}

// The creature chosen on the hero's square (the steed), else null with the refusal said.
monst *own_square_creature()
{
    // A steed the hero cannot sense by ordinary means gets the same refusal as having no steed,
    // which speaks of the hero.
    if (u.usteed && (msensem(&youmonst, u.usteed) & ordinary_senses))
        return u.usteed;
    pline(msgc_cancelled, "This %s creature is called %s and cannot be renamed.", beautiful(),
          u.uplname);
    return nullptr;
}

}  // namespace

int do_naming(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_naming_item(&menu, name_monster, "Name a monster", 'C', 'a');
    add_naming_item(&menu, name_item, "Name an individual item", 'y', 'b');
    add_naming_item(&menu, name_type, "Name all items of a certain type", 'n', 'c');
    add_naming_item(&menu, name_by_appearance, "Name an item type by appearance", 'A', 0);
    add_naming_item(&menu, name_level, "Name the current level", 'f', 0);
    // Zero means docall has recorded no type yet, and the last entry is then left out.
    const int broken = flags.recently_broken_otyp;
    if (broken)
        add_naming_item(&menu, name_broken,
                        msgprintf("Name %s (recently broken)", an(obj_typename(broken))), 'V', 0);
    const int *results = nullptr;
    if (display_menu(&menu, "What do you wish to name?", PICK_ONE, PLHINT_ANYWHERE, &results) <= 0)
        return 0;
    // The empty argument carries nothing over, so the chosen command asks for its own object,
    // square or text.
    const zd_cmd_arg none{};
    switch (results[0]) {
    case name_monster: return do_mname(&none);
    case name_item: return do_oname(&none);
    case name_type: return do_tname(&none);
    case name_by_appearance: return name_type_by_appearance();
    case name_level: return donamelevel(&none);
    case name_broken: return docall_inner(&none, broken);
    default: return 0;
    }
}

int docall_inner(const zd_cmd_arg *arg, int otyp)
{
    const char *type_name = obj_typename(otyp);
    // Names of boots and gloves are plural, so they go into the question without "a" or "an".
    const bool bare = std::strstr(type_name, " boots") || std::strstr(type_name, " gloves");
    const char *query = msgprintf("Call %s:", bare ? type_name : an(type_name));
    const char *answer = getarglin(arg, query);
    // An empty or escaped answer leaves the old name in place. An answer of blanks gets past this
    // and, once collapsed to nothing, removes the name below.
    if (!answer || !*answer || answer[0] == '\033')
        return 0;
    objclass &t = objects[otyp];
    std::free(t.oc_uname);
    // Cleared at once, so that a failed allocation below leaves no name rather than a pointer to
    // freed memory.
    t.oc_uname = nullptr;
    const char *name = msgmungspaces(answer);
    if (*name) {
        // A name of 300 characters is cut to 255, and 256 bytes are allocated to hold the
        // terminator.
        const size_t len = std::min(std::strlen(name), longest_type_name);
        t.oc_uname = static_cast<char *>(std::malloc(len + 1));
        if (!t.oc_uname)
            throw std::bad_alloc();
        std::memcpy(t.oc_uname, name, len);
        t.oc_uname[len] = '\0';
        discover_object(otyp, false, true, false);
    } else {
        // With the name gone, the type is also withdrawn from the discoveries that discover_object
        // adds to.
        undiscover_object(otyp);
    }
    return 0;
}

void docall(obj *otmp)
{
    // An object whose appearance was never seen gives no hint and does not replace the remembered
    // type.
    if (!otmp->dknown)
        return;
    if (otmp->oclass == OCLASS_POTION && otmp->fromsink) {
        pline(msgc_controlhelp, "(You can name a stream of %s fluid from the item naming menu.)",
              appearance(otmp->otyp));
    } else {
        // Works on a copy so that the real object keeps its quantity and name. The hint then
        // speaks of one object, and the zero onamelth keeps an individual name out of it.
        obj single = *otmp;
        single.quan = 1;
        single.onamelth = 0;
        pline(msgc_controlhelp, "(You can name %s from the item naming menu.)", an(xname(&single)));
    }
    // Only the latest type is kept; do_naming offers it as "recently broken".
    flags.recently_broken_otyp = otmp->otyp;
}

int do_tname(const zd_cmd_arg *arg)
{
    obj *otmp = getargobj(arg, callable_classes, "call");
    if (!otmp)
        return 0;
    // Examining comes first because it may let the hero see the object, which the dknown test
    // depends on.
    examine_object(otmp);
    if (!otmp->dknown) {
        pline(msgc_cancelled, "You would never recognize another one.");
        return 0;
    }
    // The same argument is passed on, so it can supply the name as well as the object.
    return docall_inner(arg, otmp->otyp);
}

int do_oname(const zd_cmd_arg *arg)
{
    obj *otmp = getargobj(arg, nameable_classes, "name");
    if (!otmp)
        return 0;
    // The Eyes of the Overworld are a single object with a plural name, so they are asked about as
    // "these".
    const bool plural = otmp->quan > 1 || (otmp->oartifact &&
                                           !std::strcmp(artiname(otmp->oartifact),
                                                        "The Eyes of the Overworld"));
    const char *prefix = msgprintf("What do you want to name %s ", plural ? "these" : "this");
    const char *what = safe_qbuf(prefix, 1, xname(otmp), simple_typename(otmp->otyp),
                                 plural ? "things" : "thing");
    const char *name = typed_name(getarglin(arg, msgprintf("%s%s?", prefix, what)));
    if (!name)
        return 0;
    // This comes before the checks below, so that they and oname see the artifact's own spelling.
    name = artifact_spelling(otmp, name);
    // An existing artifact is refused only after the question has been answered.
    if (otmp->oartifact) {
        pline(msgc_cancelled, "The artifact seems to resist the attempt.");
        return 0;
    }
    // The test for an empty name protects misspelt, which needs at least one character. A blank
    // answer therefore goes on to oname as it is.
    if (*name && (restrict_name(otmp, name) || exist_artifact(otmp->otyp, name)))
        name = misspelt(name);
    // oname may replace the record, so otmp must not be used after this call; later code would
    // need the returned pointer.
    oname(otmp, name);
    return 0;
}

int do_mname(const zd_cmd_arg *arg)
{
    if (u_have_property(HALLUC, any_reason, false)) {
        pline(msgc_cancelled, "You would never recognize it anyway.");
        return 0;
    }
    coord cc{u.ux, u.uy};
    if (getargpos(arg, &cc, false, "the monster you want to name") != 0 || cc.x < 0)
        return 0;
    monst *mon = nullptr;
    // The hero's own square can only mean the steed; own_square_creature has already given the
    // refusal when it returns null.
    if (cc.x == u.ux && cc.y == u.uy) {
        if (!(mon = own_square_creature()))
            return 0;
    } else {
        mon = level->monsters[cc.x][cc.y];
        const unsigned senses = mon && !mon->mburied ? msensem(&youmonst, mon) : 0;
        // A creature known only by its disguise gets the same answer as an empty square, so the
        // reply does not give it away.
        if (!mon || mon->mburied || senses == SENSE_DISGUISE) {
            pline(msgc_mispaste, "I see no monster there.");
            return 0;
        }
        // A creature sensed only in some other way, such as by warning, is admitted to be there
        // but cannot be named.
        if (!(senses & ordinary_senses)) {
            pline(msgc_cancelled, "You can't see it well enough to recognise it in the future.");
            return 0;
        }
    }
    const char *called = distant_monnam(mon, nullptr, MNAM_ART_THE);
    const char *name = typed_name(getarglin(arg, msgprintf("What do you want to call %s?", called)));
    if (!name)
        return 0;
    // Unique creatures refuse only after a name has been typed; an escaped question ends without
    // this message.
    if (mon->data->geno & G_UNIQ) {
        pline(msgc_cancelled, "%s doesn't like being called names!", msgupcasefirst(called));
        return 0;
    }
    // christen_monst may replace the record, so mon is not to be used after it.
    christen_monst(mon, name);
    return 0;
}

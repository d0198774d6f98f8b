// Appearance shuffling and discoveries: each game swaps the descriptions of the unidentified
// types (on rng_dungeon_gen only, so the main stream never depends on it), and `disco` keeps,
// per class, the order in which the hero learnt or named types. The saved record is in
// o_init_save.

#include "o_init.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "artifact.h"
#include "gamestate.h"
#include "invent.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "objclass.h"
#include "objnam.h"
#include "prompts.h"
#include "rng.h"
#include "zandrel_types.h"

namespace {

// Decides which look each object type has in this game and records what the hero has learnt.
// init_objects first points every type at its own name and description, then walks the classes to
// settle probabilities, and finally calls shuffle on whole classes and on the armor groups.
// Afterwards a look is found through oc_descr_idx and a name through oc_name_idx. disco is laid
// out like objects, with one section per class starting at bases; entries are packed at the front
// with zeros behind them, and discover_object, undiscover_object and the listing all depend on
// that.
constexpr int16_t uniq_objs[] = {AMULET_OF_ZADUZI, SPE_BOOK_OF_THE_DEAD,
                                 CANDELABRUM_OF_INVOCATION, BELL_OF_OPENING};
static_assert(std::size(uniq_objs) == 4);

// Both ends are inclusive.
struct type_range {
    int low, high;
};
// The armour groups that swap looks among themselves, materials kept.
constexpr type_range armor_groups[] = {{HELMET, HELM_OF_TELEPATHY},
                                       {LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY},
                                       {CLOAK_OF_PROTECTION, CLOAK_OF_DISPLACEMENT},
                                       {SPEED_BOOTS, LEVITATION_BOOTS}};
static_assert(std::size(armor_groups) == 4);

constexpr int class_probability_total = 1000;

bool in_armor_group(int otyp)
{
    for (const type_range &g : armor_groups)
        if (otyp >= g.low && otyp <= g.high)
            return true;
    return false;
}

// One past the last type of the class whose first type is `first`.
int class_end(int first)
{
    // Works only because the types of a class stand next to each other in objects; this end also
    // bounds the class's section of disco.
    int end = first;
    while (end < num_object_types && objects[end].oc_class == objects[first].oc_class)
        end++;
    return end;
}

// This copies and does not swap, so two gems can share one look.
void copy_gem_look(int gem, int from)
{
    objects[gem].oc_descr_idx = objects[from].oc_descr_idx;
    objects[gem].oc_color = objects[from].oc_color;
}

void shuffle_gem_colours()
{
    if (rn2_on_rng(2, rng_dungeon_gen))
        copy_gem_look(TURQUOISE, SAPPHIRE);
    if (rn2_on_rng(2, rng_dungeon_gen))
        copy_gem_look(AQUAMARINE, SAPPHIRE);
    // Three times in four fluorite takes another gem's look; a draw of 0 keeps its own.
    switch (rn2_on_rng(4, rng_dungeon_gen)) {
    case 1:
        copy_gem_look(FLUORITE, SAPPHIRE);
        break;
    case 2:
        copy_gem_look(FLUORITE, DIAMOND);
        break;
    case 3:
        copy_gem_look(FLUORITE, EMERALD);
        break;
    default:
        break;
    }
}

// A class whose types all have probability 0 shares 1000 among them, the first the least.
void fix_class_probabilities(int first, int end)
{
    int sum = 0;
    for (int i = first; i < end; i++)
        sum += objects[i].oc_prob;
    if (sum == 0) {
        int n = end - first;
        // Adding the offset before dividing spreads the remainder over the last types: three types
        // get 333, 333 and 334, which makes exactly 1000.
        for (int i = first; i < end; i++)
            objects[i].oc_prob = int16_t((class_probability_total + i - first) / n);
        sum = class_probability_total;
    }
    // A wrong sum is only reported; the probabilities stay as they are.
    if (sum != class_probability_total)
        raw_printf("init-prob error for class %d (%d%%)\n", objects[first].oc_class, sum);
}

// Armor is left out because only its four groups are shuffled, separately and without their
// materials.
bool shuffled_by_class(int oclass)
{
    return oclass != OCLASS_WEAPON && oclass != OCLASS_ARMOR && oclass != OCLASS_TOOL &&
           oclass != OCLASS_GEM && oclass != OCLASS_VENOM;
}

// The last type of a class's shuffle: water, blank paper and the unique books and amulets
// keep their looks.
int last_shuffled(int oclass, int last)
{
    // Relies on water being the last potion type.
    if (oclass == OCLASS_POTION)
        return last - 1;
    if (oclass == OCLASS_SCROLL || oclass == OCLASS_SPELLBOOK || oclass == OCLASS_AMULET)
        while (last > bases[oclass] && (!objects[last].oc_magic || objects[last].oc_unique))
            last--;
    return last;
}

bool listed_as_discovery(int otyp)
{
    const objclass &t = objects[otyp];
    // A type the hero has named is listed even while unidentified; an identified one only if it
    // has a description to tell apart from its name.
    return t.oc_uname || (t.oc_name_known && obj_descr[otyp].oc_descr);
}

// The entry of otyp in its class's section of disco, or the first free one; -1 for neither.
int disco_slot(int otyp)
{
    int first = bases[objects[otyp].oc_class];
    // As entries are packed, an existing entry is always met before the first zero, so a type is
    // never listed twice.
    for (int d = first, end = class_end(first); d < end; d++)
        if (disco[d] == 0 || disco[d] == otyp)
            return d;
    return -1;
}

int list_unique_items(zd_menulist *menu)
{
    int listed = 0;
    for (int16_t otyp : uniq_objs) {
        if (!objects[otyp].oc_name_known)
            continue;
        // The heading is added with the first item, so an empty section prints nothing.
        if (!listed++)
            add_menu_txt(menu, "Unique Items", MI_HEADING);
        add_menu_txt(menu, msgprintf("  %s", obj_descr[objects[otyp].oc_name_idx].oc_name),
                     MI_TEXT);
    }
    return listed;
}

int list_class_discoveries(zd_menulist *menu, int oclass)
{
    int listed = 0;
    int first = bases[oclass];
    // A zero ends the list early, which is why gaps in a section must be closed.
    for (int d = first, end = class_end(first); d < end && disco[d]; d++) {
        int otyp = disco[d];
        if (!listed_as_discovery(otyp))
            continue;
        if (!listed++)
            add_menu_txt(menu, let_to_name(char(oclass), false), MI_HEADING);
        add_menu_txt(menu,
                     msgprintf("%s %s", objects[otyp].oc_pre_discovered ? "*" : " ",
                               obj_typename(otyp)),
                     MI_TEXT);
    }
    return listed;
}

}  // namespace

void init_objects()
{
    // Must come first: gem looks are copied and shuffles swapped through these indices, so each
    // game starts from the unshuffled order.
    for (int i = 0; i < num_object_types; i++)
        objects[i].oc_name_idx = objects[i].oc_descr_idx = int16_t(i);
    for (int first = 0; first < num_object_types;) {
        int end = class_end(first);
        if (objects[first].oc_class == OCLASS_GEM)
            shuffle_gem_colours();
        fix_class_probabilities(first, end);
        // Jumps to the start of the next class, so each class is handled once.
        first = end;
    }
    for (int oclass = OCLASS_ILLEGAL; oclass < OCLASS_COUNT; oclass++) {
        int first = bases[oclass];
        // Skips a class with no types of its own, whose base would point at another class, and one
        // whose first type has no description to swap.
        if (!shuffled_by_class(oclass) || objects[first].oc_class != oclass ||
            !obj_descr[first].oc_descr)
            continue;
        shuffle(first, last_shuffled(oclass, class_end(first) - 1), true);
    }
    for (const type_range &g : armor_groups)
        shuffle(g.low, g.high, false);
}

void shuffle(int o_low, int o_high, bool domaterial)
{
    int unknown = 0;
    for (int j = o_low; j <= o_high; j++)
        unknown += !objects[j].oc_name_known;
    // With fewer than two unknown types there is nothing to swap.
    if (unknown <= 1)
        return;
    for (int j = o_low; j <= o_high; j++) {
        if (!has_shuffled_appearance(j))
            impossible("shuffle() called on nonshuffleable otyp %d", j);
        if (objects[j].oc_name_known)
            continue;
        int i;
        // Picks a partner from j to the end, as in a Fisher-Yates shuffle, and redraws when it
        // hits an identified type. j itself is unidentified, so the loop always has a valid pick
        // and an item may keep its look.
        do
            i = j + rn2_on_rng(o_high - j + 1, rng_dungeon_gen);
        while (objects[i].oc_name_known);
        objclass &a = objects[j], &b = objects[i];
        std::swap(a.oc_descr_idx, b.oc_descr_idx);
        unsigned tough = a.oc_tough;
        a.oc_tough = b.oc_tough;
        b.oc_tough = tough;
        std::swap(a.oc_color, b.oc_color);
        // Set for whole classes, where material goes with the look; armor groups pass false.
        if (domaterial) {
            unsigned material = a.oc_material;
            a.oc_material = b.oc_material;
            b.oc_material = material;
        }
    }
}

bool has_shuffled_appearance(int otyp)
{
    if (!obj_descr[otyp].oc_descr)
        return false;
    const objclass &t = objects[otyp];
    // Unique types, water and rocks always look the same.
    bool never = t.oc_unique || otyp == POT_WATER || otyp == ROCK;
    switch (t.oc_class) {
    case OCLASS_POTION:
    case OCLASS_WAND:
        return !never;
    case OCLASS_RING:
    case OCLASS_AMULET:
    case OCLASS_SCROLL:
    case OCLASS_SPELLBOOK:
    case OCLASS_GEM:
        return t.oc_magic && !never;
    // Weapons, tools and the remaining classes end here too, and match no armor group.
    default:
        return in_armor_group(otyp);
    }
}

bool corpsenm_is_relevant(int otyp)
{
    return otyp == FIGURINE || otyp == CORPSE || otyp == EGG || otyp == TIN || otyp == STATUE;
}

// Searches by current look, so the answer differs between games and is only meaningful after
// init_objects. Returns -1 when no boot has that look.
int find_skates()
{
    for (int i = SPEED_BOOTS; i <= LEVITATION_BOOTS; i++) {
        const char *look = obj_descr[objects[i].oc_descr_idx].oc_descr;
        if (look && !std::strcmp(look, "snow boots"))
            return i;
    }
    impossible("snow boots not found?");
    return -1;
}

void discover_object(int otyp, bool mark_as_known, bool, bool disclose_only)
{
    // An identified type is already recorded, so repeated calls change nothing.
    if (objects[otyp].oc_name_known)
        return;
    int d = disco_slot(otyp);
    // The slot is filled even when the type is not marked as known, which lets types that were
    // only named appear in the list.
    if (d >= 0)
        disco[d] = int16_t(otyp);
    if (mark_as_known) {
        objects[otyp].oc_name_known = 1;
        // Keeps the type out of the current total in count_discovered_objects.
        if (disclose_only)
            objects[otyp].oc_disclose_id = 1;
    }
    if (moves > 1)
        update_inventory();
}

void undiscover_object(int otyp)
{
    // Identified types stay in the list even when their name is removed.
    if (objects[otyp].oc_name_known)
        return;
    int first = bases[objects[otyp].oc_class];
    int end = class_end(first);
    int d = first;
    while (d < end && disco[d] != otyp)
        d++;
    if (d == end) {
        impossible("named object not in disco");
    } else {
        // Moves later entries down one place to keep the section packed: 5, 9, 7, 0 without 9
        // becomes 5, 7, 0, 0.
        for (; d + 1 < end; d++)
            disco[d] = disco[d + 1];
        disco[end - 1] = 0;
    }
    update_inventory();
}

int dodiscovered(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "Discoveries", MI_TEXT);
    add_menu_txt(&menu, "", MI_TEXT);
    int listed = list_unique_items(&menu);
    listed += disp_artifact_discoveries(&menu);
    for (int i = 0; i < inv_order_length && flags.inv_order[i]; i++)
        if (flags.inv_order[i] > 0 && flags.inv_order[i] < OCLASS_COUNT)
            listed += list_class_discoveries(&menu, flags.inv_order[i]);
    if (!listed) {
        // The menu is never shown on this path, so it has to be released here.
        pline(msgc_info, "You haven't discovered anything yet...");
        dealloc_menulist(&menu);
    } else {
        display_menu(&menu, nullptr, PICK_NONE, PLHINT_ANYWHERE, nullptr);
    }
    return 0;
}

void count_discovered_objects(int *cur, int *max)
{
    *cur = *max = 0;
    for (int i = 0; i < num_object_types; i++) {
        const objclass &t = objects[i];
        // Types known from the start and types without a description count towards neither total.
        if (t.oc_pre_discovered || !obj_descr[i].oc_descr)
            continue;
        ++*max;
        if (t.oc_name_known && !t.oc_disclose_id)
            ++*cur;
    }
}

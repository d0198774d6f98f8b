// The commands offered for one inventory object (zd_get_object_commands): which commands
// make sense for it, in a fixed order, each with a description that names the object.

#include "cmd.h"

#include <cstdio>

#include "do_drop.h"
#include "dungeon.h"
#include "eat.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messages.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "shk.h"
#include "terrain.h"
#include "wizard.h"
#include "xmalloc.h"
#include "zandrel.h"
#include "zandrel_types.h"

namespace {

// Equipment slots by bit of owornmask.
constexpr int32_t worn_slots = 0x7ff;        // body armour to eyewear (slots 0 to 10)
// Bit 11, the first above the worn slots: 1 << 11 is 0x800, while worn_slots ends at 0x400. The
// single-slot masks must not overlap worn_slots, or a wielded object would also be offered
// "takeoff".
constexpr int32_t wielded_slot = 1 << 11;
constexpr int32_t quiver_slot = 1 << 12;
constexpr int32_t alternate_slot = 1 << 13;
constexpr int32_t unthrowable_slots = 0x47ff;  // worn slots and the saddle
// Bits 0 to 14, with the saddle's 0x4000 as the highest. Masking owornmask with this drops higher
// bits, which the exact comparisons in add_late_commands and the "nothing equipped" tests depend
// on.
constexpr int32_t all_slots = 0x7fff;

// How a description names the object.
enum class subject {
    whole,  // "this <name>" or "these <name>"
    one,    // "this <name>" or "one of these <name>"
};

// The commands accepting an object: room enough for every entry.
constexpr int max_object_commands = 22;

// Collects the entries for one object in the order they are added. It borrows both pointers: the
// object is only read, and the array must have room for max_object_commands entries, since that
// constant is the only bound checked.
struct object_commands {
    const obj *o;
    zd_cmd_desc *entries;
    // Number of entries filled so far and also the index of the next free one. Entries at or
    // beyond it have not been written.
    int count = 0;

    // The format receives one string argument, the article plus the object's name. A format
    // without %s, such as "Take a photograph", leaves that argument unused.
    void add(const char *name, char key, const char *format, subject form = subject::whole);
    // Takes finished text instead of a format, for descriptions that need other values than the
    // object's name, such as the price in add_pay.
    void add_text(const char *name, char key, const char *text);
};

// Builds the phrase for the object, puts it into the format and leaves the storing to add_text.
void object_commands::add(const char *name, char key, const char *format, subject form)
{
    // A full list drops further commands silently. list_object_commands can add 21 different
    // commands, each at most once, so the 22 places suffice; raise max_object_commands when adding
    // more.
    if (count >= max_object_commands)
        return;
    // A single object is "this" whatever the form. For a stack of 3, subject::one gives "one of
    // these" and subject::whole gives "these", so the form should say whether the command uses up
    // one item or concerns the whole stack.
    bool single = o->quan == 1;
    const char *article = single ? "this" : form == subject::one ? "one of these" : "these";
    add_text(name, key, msgprintf(format, msgcat_many(article, " ", xname(o), nullptr)));
}

void object_commands::add_text(const char *name, char key, const char *text)
{
    // Checked here as well as in add, because add_pay calls this method directly.
    if (count >= max_object_commands)
        return;
    // Takes the next free entry and counts it in the same step, so every field of the entry has to
    // be set below; the array is not cleared beforehand.
    zd_cmd_desc &entry = entries[count++];
    // snprintf cuts a text that is too long for the field and still ends it with a null character,
    // so a long object name shortens the description instead of overrunning it.
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    // The text goes through "%s" and is not used as a format itself, so a percent sign in an
    // object's name stays an ordinary character.
    std::snprintf(entry.desc, sizeof entry.desc, "%s", text);
    // The key is the one chosen for this object menu, not the table's default. For example, "dip"
    // is 'D' here but meta('d') in cmdlist.
    entry.defkey = static_cast<unsigned char>(key);
    entry.altkey = 0;
    // The flags come from the command table by name, so the name passed in must match a row of
    // cmdlist exactly; the text in the description plays no part in the lookup.
    entry.flags = cmdlist[get_command_idx(name)].flags;
}

// Looks for the type anywhere in the inventory chain, whether or not the object is equipped.
bool carried(int otyp)
{
    for (const obj *otmp = invent; otmp; otmp = otmp->nobj)
        if (otmp->otyp == otyp)
            return true;
    return false;
}

bool wielding(int otyp)
{
    // Both conditions must hold for the same object. A tin opener in the alternate slot (0x2000)
    // does not count, since only bit 0x800 is tested.
    for (const obj *otmp = invent; otmp; otmp = otmp->nobj)
        if (otmp->otyp == otyp && (otmp->owornmask & wielded_slot))
            return true;
    return false;
}

// Both ends are included, so this depends on the container types being numbered without a gap or a
// stranger between LARGE_BOX and BAG_OF_TRICKS.
bool is_container(int otyp) { return otyp >= LARGE_BOX && otyp <= BAG_OF_TRICKS; }

// The "apply" description by object type; null when applying it offers nothing.
const char *apply_format(const obj *o)
{
    // Single types are answered first. The class test further down rejects whatever is neither
    // weapon nor tool, so an object of another class gets an apply entry only if it is named here
    // or falls in one of the ranges.
    switch (o->otyp) {
    case BULLWHIP: return "Lash out with %s";
    case SKELETON_KEY: case LOCK_PICK: case CREDIT_CARD: return "Use %s to pick a lock";
    case MIRROR: return "Show something its reflection";
    case SADDLE: return "Place %s on a pet";
    case LEASH: return "Tie a pet to %s";
    case STETHOSCOPE: return "Listen through %s";
    case TINNING_KIT: return "Use %s to tin a corpse";
    case CAN_OF_GREASE: return "Use %s to grease an item";
    case TIN_WHISTLE: case MAGIC_WHISTLE: return "Blow %s";
    case GRAPPLING_HOOK: return "Grapple something with %s";
    case EUCALYPTUS_LEAF: return "Use %s as a whistle";
    case CREAM_PIE: return "Hit yourself with %s";
    case BELL: case BELL_OF_OPENING: return "Ring %s";
    // The wording depends on the rest of the inventory: carrying the candelabrum anywhere turns
    // the offer from lighting the candle into attaching it.
    case TALLOW_CANDLE: case WAX_CANDLE:
        return carried(CANDELABRUM_OF_INVOCATION) ? "Attach %s to the candelabrum"
                                                  : "Light or extinguish %s";
    case CANDELABRUM_OF_INVOCATION: case BRASS_LANTERN: case OIL_LAMP: case MAGIC_LAMP:
    case POT_OIL: return "Light or extinguish %s";
    case EXPENSIVE_CAMERA: return "Take a photograph";
    case CRYSTAL_BALL: return "Peer into %s";
    case TOWEL: return "Clean yourself off with %s";
    case FIGURINE: return "Make %s transform";
    case MAGIC_MARKER: return "Write on something with %s";
    case UNICORN_HORN: return "Squeeze %s tightly";
    case LAND_MINE: case BEARTRAP: return "Arm %s";
    default: break;
    }
    if (o->otyp == BAG_OF_TRICKS && o->known)
        return "Reach into this %s";
    if (is_container(o->otyp))
        return "Open this %s";
    // An inclusive range that relies on the instruments being numbered consecutively. A new
    // instrument outside it would get no "Play" entry.
    if (o->otyp >= WOODEN_FLUTE && o->otyp <= DRUM_OF_EARTHQUAKE)
        return "Play %s";
    // From here on only weapons and tools remain, so oc_subtyp is not interpreted for objects of
    // other classes.
    if (o->oclass != OCLASS_WEAPON && o->oclass != OCLASS_TOOL)
        return nullptr;
    // The lance strikes at a distance like the polearms, though it has a skill of its own.
    if (o->otyp == LANCE)
        return "Strike at a distance with %s";
    // A subtype without a case gives null, which list_object_commands takes as "no apply entry".
    // An ordinary weapon with none of these subtypes therefore has no "apply" in its list.
    switch (objects[o->otyp].oc_subtyp) {
    case 4: return "Dig with %s";
    case 3: return "Chop a tree with %s";
    case 17: return "Strike at a distance with %s";
    default: return nullptr;
    }
}

// Adds at most one "eat" and one "engrave" entry. The two are decided independently, so an object
// can get both.
void add_eat_and_engrave(object_commands &list, const obj *o)
{
    // Tins are handled before the general edibility test, so a tin gets a single entry with its
    // own wording. The tin opener is mentioned only while it is wielded; merely carrying it
    // changes nothing.
    if (o->otyp == TIN)
        list.add("eat", 'e', wielding(TIN_OPENER) ? "Open and eat %s with your tin opener"
                                                  : "Open and eat %s", subject::one);
    else if (is_edible(o, false))
        list.add("eat", 'e', "Eat %s", subject::one);
    // The towel and the marker are tested by type before the classes, since their wording differs
    // from plain writing. The marker's text does not name the object.
    if (o->otyp == TOWEL)
        list.add("engrave", 'E', "Wipe the floor with %s");
    else if (o->otyp == MAGIC_MARKER)
        list.add("engrave", 'E', "Scribble graffiti on the floor");
    else if (o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_RING || o->oclass == OCLASS_WAND ||
             o->oclass == OCLASS_GEM)
        list.add("engrave", 'E', "Write on the floor with %s");
}

void add_pay(object_commands &list, const obj *o)
{
    // Both conditions are needed: an unpaid object is not offered for payment where no attended
    // shop surrounds the hero.
    if (!o->unpaid || !in_attended_shop())
        return;
    // Kept in a variable because it is used twice: as the number shown and to let currency choose
    // the word that goes with that amount.
    int32_t price = unpaid_cost(o);
    // Uses add_text because the description is complete already and does not name the object. The
    // cast matches %ld, as int32_t need not be a long. A price of 50 for a container with priced
    // contents reads "pay (50 ...", then the currency word and ", excluding contents)".
    list.add_text("pay", 'p',
                  msgprintf("pay (%ld %s%s)", static_cast<long>(price), currency(price),
                            has_priced_contents(o) ? ", excluding contents" : ""));
}

void add_reading_and_rubbing(object_commands &list, const obj *o)
{
    // Reading a scroll concerns one of a stack, so it uses subject::one, while a spellbook keeps
    // the default form.
    if (o->oclass == OCLASS_SCROLL)
        list.add("read", 'r', "Cast the spell on %s", subject::one);
    else if (o->oclass == OCLASS_SPELLBOOK)
        list.add("read", 'r', "Study %s");
    // Lamps are rubbed themselves, whereas for the stones something else is rubbed on them, hence
    // the separate wording. The stone range includes both LUCKSTONE and FLINT and relies on their
    // numbering.
    if (o->otyp == BRASS_LANTERN || o->otyp == OIL_LAMP || o->otyp == MAGIC_LAMP)
        list.add("rub", 'V', "Rub %s");
    else if (o->otyp >= LUCKSTONE && o->otyp <= FLINT)
        list.add("rub", 'V', "Rub something on %s");
}

void add_invoke(object_commands &list, const obj *o)
{
    // Until its type is identified, the fake amulet is treated like a unique object. Without this,
    // the missing entry would tell the player that the amulet is not the real one.
    bool fake_amulet = o->otyp == FAKE_AMULET_OF_ZADUZI && !objects[o->otyp].oc_name_known;
    // This test comes before the wand test, so a wand that is also an artifact is offered its
    // unique power and not "Break". The list holds one "invoke" entry at most.
    if (fake_amulet || o->oartifact || objects[o->otyp].oc_unique || o->otyp == MIRROR)
        list.add("invoke", 'V', "Try to invoke a unique power of %s");
    else if (o->oclass == OCLASS_WAND)
        list.add("invoke", 'V', "Break %s");
}

// Offers to equip the object, depending on where it is already. An unequipped object can get both
// "wield" and "wear"; a quivered one gets "wield" only.
void add_wield_and_wear(object_commands &list, const obj *o)
{
    int32_t slots = o->owornmask & all_slots;
    // Any slot but the quiver ends it here. A quivered object has slots 0x1000, which the mask
    // clears to 0, so it goes on; one in the alternate slot has 0x2000, which remains, so it
    // returns.
    if (slots & ~quiver_slot)
        return;
    // Only the wording varies. The last branch has no condition, so every object that gets this
    // far can be wielded, even one that is no weapon.
    if (o->oclass == OCLASS_WEAPON || o->otyp == PICK_AXE || o->otyp == UNICORN_HORN)
        list.add("wield", 'w', "Wield %s as your weapon");
    else if (o->otyp == TIN_OPENER)
        list.add("wield", 'w', "Hold %s to open tins");
    else
        list.add("wield", 'w', "Hold %s in your hands");
    // After the first return only the quiver bit can still be set, so this stops quivered objects
    // from being offered "wear".
    if (slots)
        return;
    // The classes and types here decide whether "wear" appears at all; an object that matches none
    // of them gets no entry. MEAT_RING and LENSES are named by type so that they get the same
    // wording as rings and amulets.
    if (o->oclass == OCLASS_ARMOR)
        list.add("wear", 'W', "Wear %s");
    else if (o->oclass == OCLASS_RING || o->oclass == OCLASS_AMULET || o->otyp == MEAT_RING ||
             o->otyp == LENSES)
        list.add("wear", 'W', "Put %s on");
    else if (o->otyp == BLINDFOLD || o->otyp == TOWEL)
        list.add("wear", 'W', "Use %s to blindfold yourself");
}

// Adds the entries that close the list. Coins leave before the naming commands, so anything meant
// for coins too must stand above that return.
void add_late_commands(object_commands &list, const obj *o)
{
    // Compared for equality below, so the swap is offered only if the object occupies exactly that
    // one slot: 0x800 for the main weapon, 0x2000 for the alternate one.
    int32_t slots = o->owornmask & all_slots;
    if (slots == wielded_slot)
        list.add("swapweapon", 'x', "Move %s to your offhand");
    else if (slots == alternate_slot)
        list.add("swapweapon", 'x', "Move %s to your main hand");
    if (o->oclass == OCLASS_WAND)
        list.add("zap", 'z', "Zap %s to release its magic");
    // The level pointer is tested first because the lookup after it dereferences it. A swallowed
    // hero does not count as standing at the altar, even if the square below is one.
    bool at_altar = level && level->locations[u.ux][u.uy].typ == ALTAR && !u.uswallow;
    // Both amulets are treated alike, so the offer does not reveal which of them is the fake.
    bool amulet = o->otyp == AMULET_OF_ZADUZI || o->otyp == FAKE_AMULET_OF_ZADUZI;
    // Amulets need the endgame as well as an altar, while a corpse can be offered at an altar
    // anywhere. At most one of the two branches adds an entry.
    if (at_altar && amulet && In_endgame(&u.uz))
        list.add("sacrifice", 'S', "Sacrifice %s at this altar");
    else if (at_altar && o->otyp == CORPSE)
        list.add("sacrifice", 'S', "Sacrifice %s at this altar", subject::one);
    // Coins get neither naming command.
    if (o->oclass == OCLASS_COIN)
        return;
    list.add("nameitem", 'N', "Name %s");
    // These classes can still have the single object named through "nameitem"; only naming the
    // whole type is withheld.
    bool nameable_type = o->oclass != OCLASS_WEAPON && o->oclass != OCLASS_LARGE_STONE &&
                         o->oclass != OCLASS_BALL && o->oclass != OCLASS_CHAIN &&
                         o->oclass != OCLASS_VENOM;
    if (nameable_type)
        list.add("nametype", 'C', "Name all objects of this type");
}

// Decides the order of the menu: entries are appended as the calls run, so moving a line or a
// helper call moves its commands for the client. The helpers share nothing but the list and read
// the object without changing it.
void list_object_commands(object_commands &list, const obj *o)
{
    int32_t slots = o->owornmask & all_slots;
    // Information is offered only once the type's name is known to the hero.
    if (objects[o->otyp].oc_name_known)
        list.add("whatis", 'i', "Get information about %s");
    // Null means that applying the object does nothing worth offering. The format may contain at
    // most one %s, as add supplies a single argument.
    if (const char *format = apply_format(o))
        list.add("apply", 'a', format);
    if (canletgo(o, ""))
        list.add("drop", 'd', "Drop %s");
    if (o->oclass == OCLASS_POTION)
        list.add("dip", 'D', "Dip something into %s", subject::one);
    add_eat_and_engrave(list, o);
    add_pay(list, o);
    if (o->oclass == OCLASS_POTION)
        list.add("drink", 'q', "Quaff %s", subject::one);
    // Requires that no slot at all is in use, so an object already in the quiver or in either hand
    // is not offered again.
    if ((o->oclass == OCLASS_WEAPON || o->oclass == OCLASS_GEM) && !slots)
        list.add("quiver", 'Q', "Quiver %s for easy throwing");
    add_reading_and_rubbing(list, o);
    // Objects in the quiver or in either hand can still be thrown: 0x800 & 0x47ff is 0. Worn
    // objects and a saddle in use are held back. Coins are described as a whole, other stacks as
    // "one of these".
    if (!(slots & unthrowable_slots))
        list.add("throw", 't', "Throw %s",
                 o->oclass == OCLASS_COIN ? subject::whole : subject::one);
    // Uses worn_slots and not unthrowable_slots, so a saddle in use gets neither "throw" nor
    // "takeoff" here.
    if (slots & worn_slots)
        list.add("takeoff", 'T', "Take %s off");
    add_invoke(list, o);
    add_wield_and_wear(list, o);
    add_late_commands(list, o);
}

}  // namespace

// Returns the commands for the first inventory object with the given letter and stores their
// number in count. It returns null with a count of 0 if no game is being played or no object
// matches. The array has no end marker, so callers must go by the count.
extern "C" zd_cmd_desc *zd_get_object_commands(int *count, char invlet)
{
    // The result is allocated from the same block list, so this call ends the life of an array
    // returned earlier. Callers must copy what they want to keep and must not free the result
    // themselves.
    xmalloc_cleanup(&api_blocklist);
    *count = 0;
    // The object table is checked along with the game state because the helpers index objects[]
    // without testing it again.
    if (!program_state.game_running || program_state.followmode != FM_PLAY || !objects)
        return nullptr;
    // Stops at the first object with this letter, or with o null at the end of the chain or for an
    // empty inventory.
    const obj *o = invent;
    while (o && o->invlet != invlet)
        o = o->nobj;
    // The type indexes objects[] in several helpers, so its range is checked once here, before any
    // of them runs.
    if (!o || o->otyp < 0 || o->otyp >= num_object_types)
        return nullptr;
    // Allocates the full capacity up front, so the array never has to grow while entries are
    // added. The part beyond the final count stays unfilled.
    auto *entries = static_cast<zd_cmd_desc *>(
        xmalloc(&api_blocklist, max_object_commands * sizeof(zd_cmd_desc)));
    // Only the object and the array are given; count keeps its initial 0.
    object_commands list{o, entries};
    list_object_commands(list, o);
    *count = list.count;
    // The pointer is non-null even if no command was added, so an empty list differs from a failed
    // lookup only by this pointer, not by the count.
    return entries;
}

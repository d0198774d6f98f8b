// The read-only object tables: every object type's template data, its true name and its
// appearance, plus the material and colour names. The per-game shuffle of appearances and
// the discoveries belong to the object code; this unit only copies the template.

#include "objclass.h"

#include "colors.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// The hero's property numbers that object types confer.
enum property : uint8_t {
    // Marks a type that confers nothing through oc_oprop. A magical type can have it too:
    // gauntlets of power and kicking boots carry the magic flag with this value.
    no_prop = 0,
    // Granted by red dragon armour and by a ring. A type stores a single property, so an item with
    // several powers can express only one of them here.
    pr_fire_res = 1,
    pr_cold_res = 2,
    pr_sleep_res = 3,
    // Only black dragon armour has this; no ring or amulet row supplies it.
    pr_disint_res = 4,
    pr_shock_res = 5,
    // The most widely spread resistance: green dragon armour, the alchemy smock, a ring and an
    // amulet all name it.
    pr_poison_res = 6,
    // Only the two yellow dragon armours carry this one.
    pr_acid_res = 7,
    // Numbering skips 8, and later also 27, 29, 32 to 34, 37, 42 and others. The values are
    // therefore written out, and a new entry must take its real number and not simply the next
    // one.
    pr_adorned = 9,
    pr_regeneration = 10,
    pr_searching = 11,
    pr_see_invis = 12,
    // Shared by a cloak, a ring and a potion. The number says which property is meant, not how
    // long it lasts or how it is gained.
    pr_invis = 13,
    pr_teleport = 14,
    pr_teleport_control = 15,
    // Used by the ring alone; the potion, wand and spellbook of the same name do not carry it.
    pr_polymorph = 16,
    pr_polymorph_control = 17,
    // Boots, a ring and a potion refer to this number, so a change here affects three classes.
    pr_levitation = 18,
    pr_stealth = 19,
    pr_aggravate_monster = 20,
    pr_conflict = 21,
    // Named by a cloak and a ring. The cloak's armour value is a separate figure, kept in oc_oc1.
    pr_protection = 22,
    pr_prot_from_shape_changers = 23,
    pr_warning = 24,
    // Reached through a helmet and through the amulet of ESP.
    pr_telepat = 25,
    // Speed boots and the potion of speed both carry it.
    pr_fast = 26,
    pr_confusion = 28,
    // Unlike most entries this is a handicap. The blindfold and the towel carry it as tools, and
    // the potion of blindness shares it.
    pr_blinded = 30,
    // Belongs to the amulet of restful sleep; the potion of sleeping has no_prop.
    pr_sleeping = 31,
    pr_strangled = 35,
    pr_halluc = 36,
    // Carried by one pair of gloves and one pair of boots, both flagged magic.
    pr_fumbling = 38,
    pr_jumping = 39,
    pr_wwalking = 40,
    pr_hunger = 41,
    // Silver dragon armour, a shield and an amulet name it, so it can come from three different
    // places on the body.
    pr_reflecting = 43,
    pr_lifesaved = 44,
    // Gray dragon armour and the cloak of magic resistance supply it.
    pr_antimagic = 45,
    pr_displaced = 46,
    pr_clairvoyant = 47,
    pr_magical_breathing = 50,
    // Appears only on the cloak of endurance.
    pr_sick_res = 53,
    pr_free_action = 57,
    pr_fixed_abil = 60,
    pr_flying = 61,
    pr_unchanging = 62,
    // The highest number in use; it fits easily in the uint8_t that oc_oprop is cast to.
    pr_slow_digestion = 64,
};

// Weapon-skill numbers: a weapon's oc_subtyp is its skill, negated for ammunition and
// thrown missiles. Spellbooks carry their school.
enum skill : int8_t {
    // For the two spellbooks that teach no spell, the blank one and the Book of the Dead.
    sk_none = 0,
    sk_dagger = 1,
    // Covers more than the knife: the scalpel, the worm tooth and the crysknife use it too.
    sk_knife = 2,
    sk_axe = 3,
    // Crosses classes: the dwarvish mattock is a weapon and the pick-axe a tool, yet both use this
    // skill.
    sk_pick_axe = 4,
    sk_short_sword = 5,
    // The runesword belongs here as well as the two broadswords.
    sk_broadsword = 6,
    // Also the katana's skill.
    sk_long_sword = 7,
    // Also the tsurugi's skill.
    sk_two_handed_sword = 8,
    sk_scimitar = 9,
    sk_saber = 10,
    sk_club = 11,
    sk_mace = 12,
    sk_morning_star = 13,
    // Shared by the flail and the grappling hook, which is a tool.
    sk_flail = 14,
    sk_hammer = 15,
    sk_quarterstaff = 16,
    sk_polearms = 17,
    // For the spears proper; the javelin has a skill of its own.
    sk_spear = 18,
    sk_javelin = 19,
    sk_trident = 20,
    sk_lance = 21,
    // The sign separates launcher from ammunition: the bows hold 22, and the arrows that go with
    // them hold -22.
    sk_bow = 22,
    // Held as 23 by the sling and as -23 by every gem and stone, where gem() sets it.
    sk_sling = 23,
    // Held as 24 by the crossbow and as -24 by its bolts.
    sk_crossbow = 24,
    // Used only negated, as -25: darts are thrown by hand and no launcher holds the positive
    // number. The same goes for shuriken and boomerangs.
    sk_dart = 25,
    sk_shuriken = 26,
    sk_boomerang = 27,
    // Bullwhip and rubber hose share it.
    sk_whip = 28,
    // The last weapon skill; the numbers after it are schools of magic.
    sk_unicorn_horn = 29,
    // The first school. Spellbooks use 30 to 36, so a value in oc_subtyp can be told from a weapon
    // skill by its range, though the object's class should be looked at first.
    sk_attack = 30,
    sk_healing = 31,
    sk_divination = 32,
    sk_enchantment = 33,
    sk_clerical = 34,
    sk_escape = 35,
    // The largest number here. The negated ones must fit in an int8_t as well, which holds -128 to
    // 127.
    sk_matter = 36,
};

// Flags a row adds to those its class implies.
enum row_flag : unsigned {
    // Spelled out in rows that add nothing, so the flag column is never empty.
    none = 0,
    // Food, potions, scrolls, gems, coins and venoms get it from their helper whatever the row
    // says. Weapons and candles have to ask for it row by row.
    merge = 1u << 0,
    uses = 1u << 1,  // details (enchantment, charges) become known separately
    // Rings, wands and venoms get it from their helper. In the other classes a row must state it,
    // which is how the plastic imitation amulet can be left without it.
    magic = 1u << 2,
    // Implied for weapons, armour and wands. Rings and tools state it themselves: a ring of
    // protection has it, a ring of searching does not.
    charged = 1u << 3,
    // Set on four types: the real Amulet, the Candelabrum, the Bell of Opening and the Book of the
    // Dead.
    unique = 1u << 4,
    // Besides the four unique types, it marks the scroll of wishing and, through venom(), all the
    // venoms.
    nowish = 1u << 5,
    // Becomes oc_big. Weapons, armour, the unicorn horn and the boulder use it.
    big = 1u << 6,
    // Becomes oc_tough. It is set stone by stone and does not follow from the material: turquoise
    // is MAT_GEMSTONE like ruby, but only ruby has the flag.
    tough = 1u << 7,
};

// Sizes of wearers (the species size scale) that bound what armour fits.
constexpr int small = 1;
// Body armour mostly starts at this size. Dragon scale mail uses it as both lower and upper bound,
// while loose dragon scales run from small to large.
constexpr int medium = 2;
// The usual upper bound; the two mithril coats stop at medium instead.
constexpr int large = 3;

// Holds a type's texts and its numbers together so that they are written on one row. They are
// split again at the end of the table into const_objects and obj_descr.
struct object_row {
    // True name first, then appearance. Either may be null: a null appearance means the type looks
    // like what it is, and a null name marks a spare appearance with no type behind it yet.
    objdescr text;
    objclass data;
};

// What every class shares. A type's true name is known from the start exactly when it has
// no appearance of its own; only the gold piece departs from that (gold_coin below).
constexpr object_row base_row(const char *name, const char *descr, object_class cls,
                              unsigned flags, unsigned mat, unsigned color, int prob,
                              int weight, int cost) {
    // Starts from all zeros, so any field a class helper does not set reads as 0, such as the
    // conferred property of a weapon.
    object_row r{};
    r.text = {name, descr};
    objclass &o = r.data;
    // A dagger has no appearance and starts out known; an elven dagger looks like a "runed dagger"
    // and does not. Spare scroll and wand labels have an appearance, so they count as unknown too.
    o.oc_name_known = descr == nullptr;
    // The comparison turns a mask into exactly 0 or 1. That matters for the higher flags: tough is
    // 128, which a narrow field could not hold as it stands.
    o.oc_merge = (flags & merge) != 0;
    o.oc_uses_known = (flags & uses) != 0;
    o.oc_magic = (flags & magic) != 0;
    o.oc_charged = (flags & charged) != 0;
    o.oc_unique = (flags & unique) != 0;
    o.oc_nowish = (flags & nowish) != 0;
    o.oc_big = (flags & big) != 0;
    o.oc_tough = (flags & tough) != 0;
    // One of the MAT_ values; their names are in materialnm, in the same order.
    o.oc_material = mat;
    // Decides how the shared fields are to be read. For instance oc_oc1 is a to-hit bonus on a
    // weapon, the armour value on armour and a letter on a spellbook.
    o.oc_class = cls;
    o.oc_color = static_cast<uint8_t>(color);
    // In each class except rings and illegal objects the weights add up to 1000. The amulets are
    // 160 + 70 + 130 + 130 + 150 + 120 + 60 + 70 + 50 + 60, with 0 for the last two. When you
    // change one weight, adjust another in the same class to keep the total.
    o.oc_prob = static_cast<int16_t>(prob);
    // Unsigned 16 bits; the heaviest type is the boulder at 6000.
    o.oc_weight = static_cast<uint16_t>(weight);
    // Signed 16 bits, so the limit is 32767. The real Amulet at 30000 comes near it, and the cast
    // would silently change a larger price.
    o.oc_cost = static_cast<int16_t>(cost);
    // Only a starting value. Weapons, armour, amulets and tools keep it, so a long sword of weight
    // 40 yields 40; the helpers of the other classes overwrite it afterwards.
    o.oc_nutrition = static_cast<uint16_t>(weight);  // what a creature that eats it gets
    return r;
}

// Damage dice, to-hit and skill of weapons and weapon-tools, which always carry an
// enchantment that becomes known separately.
constexpr object_row armed(object_row r, unsigned dir, int skill, int sdam, int ldam, int hit) {
    // Set here regardless of the row's flags, so weapon rows need to mention only merge, big or
    // none.
    r.data.oc_uses_known = 1;
    r.data.oc_charged = 1;
    // For a weapon this is a set of damage kinds that may be combined, as in pierce | slash for
    // the athame. Launchers and the bullwhip have none and pass 0.
    r.data.oc_dir = dir;
    // The signed cast keeps the minus of ammunition: an arrow's -sk_bow is stored as -22.
    r.data.oc_subtyp = static_cast<int8_t>(skill);
    // Size of the die against small creatures; the next field is the one against large ones. A
    // long sword has 8 and 12, a two-handed sword 12 and 6.
    r.data.oc_wsdam = static_cast<int8_t>(sdam);
    r.data.oc_wldam = static_cast<int8_t>(ldam);
    // A to-hit adjustment that may be negative: the crysknife has 3, the dwarvish mattock -1.
    r.data.oc_oc1 = static_cast<int8_t>(hit);
    return r;
}

// Takes its arguments in the order of the table's columns, not in that of armed(): the colour
// comes last here but goes to base_row. Many of the arguments are plain numbers, so a swapped pair
// would still compile.
constexpr object_row weapon(const char *name, const char *descr, unsigned flags, unsigned dir,
                            unsigned mat, int skill, int prob, int weight, int cost, int sdam,
                            int ldam, int hit, unsigned color) {
    // The class fields are filled first and the combat fields laid over them; armed() must come
    // second because it overrides two of the flags.
    return armed(base_row(name, descr, OCLASS_WEAPON, flags, mat, color, prob, weight, cost),
                 dir, skill, sdam, ldam, hit);
}

// For tools that are also wielded as weapons: the pick-axe, the grappling hook and the unicorn
// horn. They differ from weapon() rows only in their class, so code that looks for weapons by
// class alone will miss them.
constexpr object_row weptool(const char *name, const char *descr, unsigned flags, unsigned dir,
                             unsigned mat, int skill, int prob, int weight, int cost, int sdam,
                             int ldam, int hit, unsigned color) {
    // Keeps OCLASS_TOOL, so these rows must stand among the tools for the class ranges to hold,
    // and their weights count towards the 1000 of the tools.
    return armed(base_row(name, descr, OCLASS_TOOL, flags, mat, color, prob, weight, cost),
                 dir, skill, sdam, ldam, hit);
}

// Reuses weapon fields for other purposes, so oc_wsdam or oc_oc1 of a piece of armour must never
// be read as damage or to-hit. Plate mail ends up with delay 5, armour value 7, oc_oc2 2 and sizes
// 2 to 3.
constexpr object_row armor(const char *name, const char *descr, unsigned flags, unsigned mat,
                           armor_category cat, unsigned prop, int delay, int prob, int weight,
                           int cost, int ac, int mc, int min_size, int max_size,
                           unsigned color) {
    // Every piece has an enchantment that is learnt separately, so both flags are added here and
    // the rows leave them out.
    object_row r = base_row(name, descr, OCLASS_ARMOR, flags | uses | charged, mat, color, prob,
                            weight, cost);
    // The body slot takes the place of the weapon skill in this field. Slot numbers and skill
    // numbers overlap in meaning only by accident, so check the class before using it.
    r.data.oc_subtyp = cat;
    // Zero for most pieces. Armour with a magical effect that is not a property has zero as well,
    // so it cannot be used to tell whether a piece is magical; oc_magic can.
    r.data.oc_oprop = static_cast<uint8_t>(prop);
    // Ranges from 0 for cloaks, shirts and loose dragon scales to 5 for heavy suits.
    r.data.oc_delay = static_cast<int8_t>(delay);
    // The base armour value before any enchantment: 9 for dragon scale mail, 3 for the scales
    // alone, and 0 for items such as the fedora.
    r.data.oc_oc1 = static_cast<int8_t>(ac);
    // Separate from the armour value: an elven mithril-coat gives 5 and 3, splint mail 6 and 1.
    r.data.oc_oc2 = static_cast<int8_t>(mc);
    // Smallest and largest wearer, both ends included. A dwarvish mithril-coat stores 1 and 2, so
    // large creatures are outside its range; leather armor stores 2 and 3.
    r.data.oc_wsdam = static_cast<int8_t>(min_size);
    r.data.oc_wldam = static_cast<int8_t>(max_size);
    return r;
}

// Rings have no generation weights of their own: a game spreads 1000 evenly over them.
constexpr object_row ring(const char *name, const char *descr, unsigned flags, unsigned mat,
                          unsigned prop, int cost, unsigned color) {
    // Passes weight 3 and a generation weight of 0. The zero is not a sign that rings never
    // appear, since their chances are set when a game starts.
    object_row r = base_row(name, descr, OCLASS_RING, flags | magic, mat, color, 0, 3, cost);
    // The conferred property is the main content of a ring. Rings such as gain strength and
    // increase damage have none, because their effect rests on the enchantment that uses and
    // charged announce.
    r.data.oc_oprop = static_cast<uint8_t>(prop);
    // Replaces the 3 that base_row copied from the weight.
    r.data.oc_nutrition = 15;
    return r;
}

// Does not add magic by itself, because the plastic imitation must be able to do without it. The
// imitation and the real Amulet have the same appearance, and only their other fields differ.
constexpr object_row amulet(const char *name, const char *descr, unsigned flags, unsigned mat,
                            unsigned prop, int prob, int cost, unsigned color) {
    // Every amulet weighs 20, and as nothing overrides it, that is the nutrition too.
    object_row r = base_row(name, descr, OCLASS_AMULET, flags, mat, color, prob, 20, cost);
    r.data.oc_oprop = static_cast<uint8_t>(prop);
    return r;
}

// For tools that are not weapons. A row states all its flags itself, since tools vary: a sack has
// none, a bag of tricks has uses, magic and charged.
constexpr object_row tool(const char *name, const char *descr, unsigned flags, unsigned mat,
                          unsigned prop, int prob, int weight, int cost, unsigned color) {
    object_row r = base_row(name, descr, OCLASS_TOOL, flags, mat, color, prob, weight, cost);
    // Set only by the blindfold and the towel; the other tool rows pass no_prop.
    r.data.oc_oprop = static_cast<uint8_t>(prop);
    return r;
}

// Has no appearance argument: food is always recognised, so base_row gets a null and marks the
// name as known.
constexpr object_row food(const char *name, unsigned flags, unsigned mat, int prob, int weight,
                          int delay, int cost, int nutrition, unsigned color) {
    // Adds merge to whatever the row gives. The tin is the one food that passes a flag of its own,
    // uses.
    object_row r =
        base_row(name, nullptr, OCLASS_FOOD, flags | merge, mat, color, prob, weight, cost);
    // Time to eat, 20 for a huge chunk of meat and 5 for a food ration. The tin passes 0.
    r.data.oc_delay = static_cast<int8_t>(delay);
    // Must come after base_row, which has put the weight here: a cram ration weighs 15 but feeds
    // for 600. Corpse and tin store 0, so their food value cannot be read from this field.
    r.data.oc_nutrition = static_cast<uint16_t>(nutrition);
    return r;
}

// Weight and material are the same for every potion and so are not arguments; rows differ in their
// flags, property, generation weight, price and colour.
constexpr object_row potion(const char *name, const char *descr, unsigned flags, unsigned prop,
                            int prob, int cost, unsigned color) {
    // The price is the last argument and 20 the weight; both are plain ints, so take care not to
    // exchange them.
    object_row r = base_row(name, descr, OCLASS_POTION, flags | merge, MAT_GLASS, color, prob,
                            20, cost);
    // Names a property only for some potions, such as confusion or levitation. Healing, polymorph
    // and others pass no_prop and depend on code that knows the type.
    r.data.oc_oprop = static_cast<uint8_t>(prop);
    // Half the weight of 20 that base_row had stored.
    r.data.oc_nutrition = 10;
    return r;
}

// The name may be null. Thirteen rows supply only a label, with generation weight 0, so that there
// are more labels than named scrolls and a shuffle has some to spare.
constexpr object_row scroll(const char *name, const char *descr, unsigned flags, int prob,
                            int cost) {
    // All scrolls are white paper of weight 5, so labels are the only visible difference between
    // them.
    object_row r = base_row(name, descr, OCLASS_SCROLL, flags | merge, MAT_PAPER, CLR_WHITE,
                            prob, 5, cost);
    // Overrides the 5 taken from the weight.
    r.data.oc_nutrition = 6;
    return r;
}

// The arguments follow the printed columns. For books that teach a spell, the price is 100 times
// the level: dig is level 2 and costs 200, finger of death level 7 and costs 700. Change the two
// together. The blank book and the Book of the Dead stand outside this rule.
constexpr object_row spellbook(const char *name, const char *descr, unsigned flags,
                               unsigned dir, int school, int level, char letter, int delay,
                               int prob, int weight, int cost, unsigned color) {
    // No merge is added, unlike for scrolls, so two equal books stay separate objects unless a row
    // asks otherwise; none does.
    object_row r = base_row(name, descr, OCLASS_SPELLBOOK, flags, MAT_PAPER, color, prob, weight,
                            cost);
    // How the spell is aimed: nodir, immediate or ray. The two books without a spell pass 0.
    r.data.oc_dir = dir;
    // One of the schools numbered 30 to 36, or sk_none. It is never negated here.
    r.data.oc_subtyp = static_cast<int8_t>(school);
    // Grows roughly with the level but is listed separately: magic missile and dig are both level
    // 2, with delays of 2 and 6.
    r.data.oc_delay = static_cast<int8_t>(delay);
    // A character code goes into the numeric field: 'd' is stored as 100 in ASCII. Case matters,
    // for 'd' is dig and 'D' detect food. Each spell has a different letter, so a new one must
    // pick a free letter; 0 means none.
    r.data.oc_oc1 = letter;
    // From 1 to 7 for real spells and 0 for blank paper. The Book of the Dead has level 7 although
    // it teaches no spell, so do not use the level to test for one.
    r.data.oc_oc2 = static_cast<int8_t>(level);
    // Replaces the book's weight, 50 for most and 20 for the Book of the Dead.
    r.data.oc_nutrition = 20;
    return r;
}

// Needs no flags argument because all wands share the same three. That also means no wand can be
// marked nowish without adding one.
constexpr object_row wand(const char *name, const char *descr, unsigned dir, int prob, int cost,
                          unsigned mat, unsigned color) {
    // The 7 is the weight of every wand. Material is an argument, since it follows the appearance:
    // the "oak" one is wooden, the "glass" one glass.
    object_row r = base_row(name, descr, OCLASS_WAND, uses | magic | charged, mat, color, prob,
                            7, cost);
    // Rows are grouped by this value: nodir first, then immediate, then ray. The three spare
    // appearances at the end pass 0 and have no name or generation weight.
    r.data.oc_dir = dir;
    // Overrides the 7 copied from the weight.
    r.data.oc_nutrition = 30;
    return r;
}

// The only coin, so its values are written here and not passed in. It is the sole type of its
// class and therefore holds the full generation weight of 1000.
constexpr object_row gold_coin() {
    object_row r =
        base_row("gold piece", nullptr, OCLASS_COIN, merge, MAT_GOLD, CLR_YELLOW, 1000, 1, 1);
    r.data.oc_name_known = 0;  // coins are recognised by their class, not their name
    // Overrides the 1 that came from the weight, so coins give nothing when eaten.
    r.data.oc_nutrition = 0;
    return r;
}

// Gems and stones are sling ammunition.
constexpr object_row gem(const char *name, const char *descr, unsigned flags, int prob,
                         int weight, int cost, int dam, unsigned mat, unsigned color,
                         int nutrition) {
    // Stones of the same type always stack, as the merge added here ensures. Real gems and
    // worthless glass share appearances such as "white", so what tells them apart is the type and
    // not the look.
    object_row r =
        base_row(name, descr, OCLASS_GEM, flags | merge, mat, color, prob, weight, cost);
    // Stored as -23, the sling's number negated, even for valuable gems. A gem's oc_subtyp
    // therefore says nothing about its kind.
    r.data.oc_subtyp = -sk_sling;
    // The same die for small and large targets: 3 for most stones, 6 for flint, 15 for a
    // loadstone.
    r.data.oc_wsdam = static_cast<int8_t>(dam);
    r.data.oc_wldam = static_cast<int8_t>(dam);
    // Needed because weight would mislead: a loadstone weighs 500 but counts for only 10.
    r.data.oc_nutrition = static_cast<uint16_t>(nutrition);
    return r;
}

// Boulders, statues, the iron ball, the chain and the venoms: one die against all sizes.
constexpr object_row heavy(const char *name, const char *descr, object_class cls,
                           unsigned flags, unsigned dir, unsigned mat, int prob, int weight,
                           int cost, int dam, int nutrition, unsigned color) {
    // Takes the class as an argument because it serves four of them. It adds no flags of its own,
    // so boulders and the rest do not stack unless a row says so.
    object_row r = base_row(name, descr, cls, flags, mat, color, prob, weight, cost);
    // Blunt for the ball and the chain; boulders, statues and venoms pass 0.
    r.data.oc_dir = dir;
    // Written to both size fields, so a boulder has 20 whatever it strikes.
    r.data.oc_wsdam = static_cast<int8_t>(dam);
    r.data.oc_wldam = static_cast<int8_t>(dam);
    // Stated apart from the weight: a boulder weighs 6000 and counts for 2000, a statue weighs
    // 2500 and counts for the same 2500.
    r.data.oc_nutrition = static_cast<uint16_t>(nutrition);
    return r;
}

// Builds on heavy() and fixes what all venoms share: liquid, weight 1, no nutrition, stacking,
// magical and not to be wished for.
constexpr object_row venom(const char *name, const char *descr, int prob, int cost, int dam,
                           int extra, unsigned color) {
    // The literal numbers are, in order, the direction 0, the weight 1 and, after the damage, the
    // nutrition 0.
    object_row r = heavy(name, descr, OCLASS_VENOM, merge | magic | nowish, 0, MAT_LIQUID, prob,
                         1, cost, dam, 0, color);
    // heavy() leaves oc_oc1 at zero, so it is set afterwards. Only vampire blood passes something
    // else, 40.
    r.data.oc_oc1 = static_cast<int8_t>(extra);
    return r;
}

// Closes the table for code that walks it to its end. It counts in num_object_rows, so it is
// copied into each table made from the rows.
constexpr object_row terminator() {
    // Bypasses base_row on purpose of effect: both texts are null, and base_row would have marked
    // the name as known because of the missing appearance.
    object_row r{};
    // The strange object at index 0 has this class too, so the class alone does not prove that the
    // end is reached; the null name and appearance do.
    r.data.oc_class = OCLASS_ILLEGAL;
    return r;
}

// Short names to keep the rows narrow. These are weapon damage kinds, which are combined with |
// where a weapon has two.
constexpr unsigned pierce = dmg_pierce, slash = dmg_slash, blunt = dmg_blunt;
// Aiming modes of wands and spells. They share oc_dir with the damage kinds above, so the field's
// meaning depends on the class, and a row must take its value from the right set.
constexpr unsigned nodir = aim_nodir, immediate = aim_immediate, ray = aim_ray;

// clang-format off
constexpr object_row object_rows[] = {
    base_row("strange object", nullptr, OCLASS_ILLEGAL, none, MAT_MYSTERIOUS, CLR_BLACK, 0, 0, 0),

//         name                    appearance
//      flags  dir             mat          skill                prob wt   cost sdam ldam hit color
    weapon("arrow",                nullptr,
        merge, pierce,         MAT_IRON,    -sk_bow,             55,  1,   2,   7,   6,   0,  CLR_CYAN),
    weapon("elven arrow",          "runed arrow",
        merge, pierce,         MAT_WOODEN,  -sk_bow,             20,  1,   2,   7,   6,   0,  CLR_BROWN),
    weapon("orcish arrow",         "crude arrow",
        merge, pierce,         MAT_IRON,    -sk_bow,             20,  1,   2,   5,   6,   0,  CLR_BLACK),
    weapon("silver arrow",         nullptr,
        merge, pierce,         MAT_SILVER,  -sk_bow,             12,  1,   5,   6,   6,   0,  CLR_GRAY),
    weapon("ya",                   "bamboo arrow",
        merge, pierce,         MAT_METAL,   -sk_bow,             15,  1,   4,   7,   7,   1,  CLR_CYAN),
    weapon("crossbow bolt",        nullptr,
        merge, pierce,         MAT_IRON,    -sk_crossbow,        55,  1,   2,   4,   6,   0,  CLR_CYAN),
    weapon("dart",                 nullptr,
        merge, pierce,         MAT_IRON,    -sk_dart,            60,  1,   2,   3,   2,   0,  CLR_CYAN),
    weapon("shuriken",             "throwing star",
        merge, pierce,         MAT_IRON,    -sk_shuriken,        35,  1,   5,   8,   6,   2,  CLR_CYAN),
    weapon("boomerang",            nullptr,
        merge, blunt,          MAT_WOODEN,  -sk_boomerang,       15,  5,   20,  9,   9,   0,  CLR_BROWN),
    weapon("spear",                nullptr,
        merge, pierce,         MAT_IRON,    sk_spear,            50,  30,  3,   6,   8,   0,  CLR_CYAN),
    weapon("elven spear",          "runed spear",
        merge, pierce,         MAT_WOODEN,  sk_spear,            10,  30,  3,   7,   8,   0,  CLR_BROWN),
    weapon("orcish spear",         "crude spear",
        merge, pierce,         MAT_IRON,    sk_spear,            13,  30,  3,   5,   8,   0,  CLR_BLACK),
    weapon("dwarvish spear",       "stout spear",
        merge, pierce,         MAT_IRON,    sk_spear,            12,  35,  3,   8,   8,   0,  CLR_CYAN),
    weapon("silver spear",         nullptr,
        merge, pierce,         MAT_SILVER,  sk_spear,            2,   36,  40,  6,   8,   0,  CLR_GRAY),
    weapon("javelin",              "throwing spear",
        merge, pierce,         MAT_IRON,    sk_javelin,          10,  20,  3,   6,   6,   0,  CLR_CYAN),
    weapon("trident",              nullptr,
        none,  pierce,         MAT_IRON,    sk_trident,          8,   25,  5,   6,   8,   0,  CLR_CYAN),
    weapon("dagger",               nullptr,
        merge, pierce,         MAT_IRON,    sk_dagger,           40,  10,  4,   4,   3,   2,  CLR_CYAN),
    weapon("elven dagger",         "runed dagger",
        merge, pierce,         MAT_WOODEN,  sk_dagger,           10,  10,  4,   5,   3,   2,  CLR_BROWN),
    weapon("orcish dagger",        "crude dagger",
        merge, pierce,         MAT_IRON,    sk_dagger,           12,  10,  4,   3,   3,   2,  CLR_BLACK),
    weapon("silver dagger",        nullptr,
        merge, pierce,         MAT_SILVER,  sk_dagger,           3,   12,  40,  4,   3,   2,  CLR_GRAY),
    weapon("athame",               nullptr,
        merge, pierce | slash, MAT_IRON,    sk_dagger,           0,   10,  4,   4,   3,   2,  CLR_CYAN),
    weapon("scalpel",              nullptr,
        none,  slash,          MAT_METAL,   sk_knife,            0,   5,   6,   3,   3,   2,  CLR_CYAN),
    weapon("knife",                nullptr,
        none,  pierce | slash, MAT_IRON,    sk_knife,            25,  5,   4,   3,   2,   0,  CLR_CYAN),
    weapon("worm tooth",           nullptr,
        none,  pierce,         MAT_BONE,    sk_knife,            0,   20,  2,   2,   2,   0,  CLR_WHITE),
    weapon("crysknife",            nullptr,
        none,  pierce,         MAT_BONE,    sk_knife,            0,   20,  100, 10,  10,  3,  CLR_WHITE),
    weapon("axe",                  nullptr,
        none,  slash,          MAT_IRON,    sk_axe,              45,  60,  8,   6,   4,   0,  CLR_CYAN),
    weapon("battle-axe",           "double-headed axe",
        big,   slash,          MAT_IRON,    sk_axe,              10,  120, 40,  8,   10,  0,  CLR_CYAN),
    weapon("short sword",          nullptr,
        none,  pierce,         MAT_IRON,    sk_short_sword,      15,  30,  10,  6,   8,   0,  CLR_CYAN),
    weapon("elven short sword",    "runed short sword",
        none,  pierce,         MAT_WOODEN,  sk_short_sword,      2,   30,  10,  8,   8,   0,  CLR_BROWN),
    weapon("orcish short sword",   "crude short sword",
        none,  pierce,         MAT_IRON,    sk_short_sword,      3,   30,  10,  5,   8,   0,  CLR_BLACK),
    weapon("dwarvish short sword", "broad short sword",
        none,  pierce,         MAT_IRON,    sk_short_sword,      2,   30,  10,  7,   8,   0,  CLR_CYAN),
    weapon("scimitar",             "curved sword",
        none,  slash,          MAT_IRON,    sk_scimitar,         15,  40,  15,  8,   8,   0,  CLR_CYAN),
    weapon("silver saber",         nullptr,
        none,  slash,          MAT_SILVER,  sk_saber,            6,   40,  75,  8,   8,   0,  CLR_GRAY),
    weapon("broadsword",           nullptr,
        none,  slash,          MAT_IRON,    sk_broadsword,       15,  70,  10,  8,   7,   0,  CLR_CYAN),
    weapon("elven broadsword",     "runed broadsword",
        none,  slash,          MAT_WOODEN,  sk_broadsword,       4,   70,  10,  9,   7,   0,  CLR_BROWN),
    weapon("long sword",           nullptr,
        none,  slash,          MAT_IRON,    sk_long_sword,       50,  40,  15,  8,   12,  0,  CLR_CYAN),
    weapon("two-handed sword",     nullptr,
        big,   slash,          MAT_IRON,    sk_two_handed_sword, 22,  150, 50,  12,  6,   0,  CLR_CYAN),
    weapon("katana",               "samurai sword",
        none,  slash,          MAT_IRON,    sk_long_sword,       4,   40,  80,  10,  12,  1,  CLR_CYAN),
    weapon("tsurugi",              "long samurai sword",
        big,   slash,          MAT_METAL,   sk_two_handed_sword, 0,   60,  500, 16,  8,   2,  CLR_CYAN),
    weapon("runesword",            "runed broadsword",
        none,  slash,          MAT_IRON,    sk_broadsword,       0,   40,  300, 6,   6,   0,  CLR_BLACK),
    weapon("partisan",             "vulgar polearm",
        big,   pierce,         MAT_IRON,    sk_polearms,         5,   80,  10,  6,   8,   0,  CLR_CYAN),
    weapon("glaive",               "single-edged polearm",
        big,   slash,          MAT_IRON,    sk_polearms,         8,   75,  6,   6,   10,  0,  CLR_CYAN),
    weapon("lance",                nullptr,
        none,  pierce,         MAT_IRON,    sk_lance,            4,   180, 10,  6,   8,   0,  CLR_CYAN),
    weapon("halberd",              "angled poleaxe",
        big,   pierce | slash, MAT_IRON,    sk_polearms,         8,   150, 10,  10,  6,   0,  CLR_CYAN),
    weapon("dwarvish mattock",     "broad pick",
        big,   blunt,          MAT_IRON,    sk_pick_axe,         13,  120, 50,  12,  8,   -1, CLR_CYAN),
    weapon("lucern hammer",        "pronged polearm",
        big,   blunt | pierce, MAT_IRON,    sk_polearms,         5,   150, 7,   4,   6,   0,  CLR_CYAN),
    weapon("mace",                 nullptr,
        none,  blunt,          MAT_IRON,    sk_mace,             45,  30,  5,   7,   6,   0,  CLR_CYAN),
    weapon("morning star",         nullptr,
        none,  blunt,          MAT_IRON,    sk_morning_star,     16,  120, 10,  8,   6,   0,  CLR_CYAN),
    weapon("war hammer",           nullptr,
        none,  blunt,          MAT_IRON,    sk_hammer,           15,  50,  5,   5,   4,   0,  CLR_CYAN),
    weapon("club",                 nullptr,
        none,  blunt,          MAT_WOODEN,  sk_club,             12,  30,  3,   6,   3,   0,  CLR_BROWN),
    weapon("rubber hose",          nullptr,
        none,  blunt,          MAT_PLASTIC, sk_whip,             0,   20,  3,   4,   3,   0,  CLR_BROWN),
    weapon("quarterstaff",         "staff",
        big,   blunt,          MAT_WOODEN,  sk_quarterstaff,     11,  40,  5,   6,   6,   0,  CLR_BROWN),
    weapon("aklys",                "thonged club",
        none,  blunt,          MAT_IRON,    sk_club,             8,   15,  4,   6,   3,   0,  CLR_CYAN),
    weapon("flail",                nullptr,
        none,  blunt,          MAT_IRON,    sk_flail,            40,  15,  4,   6,   5,   0,  CLR_CYAN),
    weapon("bullwhip",             nullptr,
        none,  0,              MAT_LEATHER, sk_whip,             2,   20,  4,   2,   1,   0,  CLR_BROWN),
    weapon("bow",                  nullptr,
        none,  0,              MAT_WOODEN,  sk_bow,              24,  30,  60,  2,   2,   0,  CLR_BROWN),
    weapon("elven bow",            "runed bow",
        none,  0,              MAT_WOODEN,  sk_bow,              12,  30,  60,  2,   2,   0,  CLR_BROWN),
    weapon("orcish bow",           "crude bow",
        none,  0,              MAT_WOODEN,  sk_bow,              12,  30,  60,  2,   2,   0,  CLR_BLACK),
    weapon("yumi",                 "long bow",
        none,  0,              MAT_WOODEN,  sk_bow,              0,   30,  60,  2,   2,   0,  CLR_BROWN),
    weapon("sling",                nullptr,
        none,  0,              MAT_LEATHER, sk_sling,            40,  3,   20,  2,   2,   0,  CLR_BROWN),
    weapon("crossbow",             nullptr,
        none,  0,              MAT_WOODEN,  sk_crossbow,         45,  50,  40,  2,   2,   0,  CLR_BROWN),

//        name                          appearance                flags
//      mat             slot        property        delay prob wt   cost  ac mc min     max     color
    armor("elven leather helm",         "leather hat",            none,
        MAT_LEATHER,    arm_helm,   no_prop,        1,    6,   3,   8,    1, 0, small,  large,  CLR_BROWN),
    armor("orcish helm",                "iron skull cap",         none,
        MAT_IRON,       arm_helm,   no_prop,        1,    6,   30,  10,   1, 0, small,  large,  CLR_BLACK),
    armor("dwarvish iron helm",         "hard hat",               none,
        MAT_IRON,       arm_helm,   no_prop,        1,    6,   30,  20,   2, 0, small,  large,  CLR_CYAN),
    armor("fedora",                     nullptr,                  none,
        MAT_CLOTH,      arm_helm,   no_prop,        0,    0,   3,   1,    0, 0, small,  large,  CLR_BROWN),
    armor("cornuthaum",                 "conical hat",            magic,
        MAT_CLOTH,      arm_helm,   pr_clairvoyant, 1,    3,   4,   80,   0, 1, small,  large,  CLR_BLUE),
    armor("dunce cap",                  "conical hat",            magic,
        MAT_CLOTH,      arm_helm,   no_prop,        1,    3,   4,   1,    0, 0, small,  large,  CLR_BLUE),
    armor("dented pot",                 nullptr,                  none,
        MAT_IRON,       arm_helm,   no_prop,        0,    2,   10,  8,    1, 0, small,  large,  CLR_BLACK),
    armor("helmet",                     "plumed helmet",          none,
        MAT_IRON,       arm_helm,   no_prop,        1,    10,  30,  10,   1, 0, small,  large,  CLR_CYAN),
    armor("helm of brilliance",         "etched helmet",          magic,
        MAT_IRON,       arm_helm,   no_prop,        1,    6,   50,  50,   1, 0, small,  large,  CLR_GREEN),
    armor("helm of opposite alignment", "crested helmet",         magic,
        MAT_IRON,       arm_helm,   no_prop,        1,    6,   50,  50,   1, 0, small,  large,  CLR_CYAN),
    armor("helm of telepathy",          "visored helmet",         magic,
        MAT_IRON,       arm_helm,   pr_telepat,     1,    2,   50,  50,   1, 0, small,  large,  CLR_CYAN),
    armor("gray dragon scale mail",     nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_antimagic,   5,    0,   40,  1200, 9, 0, medium, medium, CLR_GRAY),
    armor("silver dragon scale mail",   nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_reflecting,  5,    0,   40,  1200, 9, 0, medium, medium, CLR_BRIGHT_CYAN),
    armor("red dragon scale mail",      nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_fire_res,    5,    0,   40,  900,  9, 0, medium, medium, CLR_RED),
    armor("white dragon scale mail",    nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_cold_res,    5,    0,   40,  900,  9, 0, medium, medium, CLR_WHITE),
    armor("orange dragon scale mail",   nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_sleep_res,   5,    0,   40,  900,  9, 0, medium, medium, CLR_ORANGE),
    armor("black dragon scale mail",    nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_disint_res,  5,    0,   40,  1200, 9, 0, medium, medium, CLR_BLACK),
    armor("blue dragon scale mail",     nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_shock_res,   5,    0,   40,  900,  9, 0, medium, medium, CLR_BLUE),
    armor("green dragon scale mail",    nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_poison_res,  5,    0,   40,  900,  9, 0, medium, medium, CLR_GREEN),
    armor("yellow dragon scale mail",   nullptr,                  magic | big,
        MAT_DRAGONHIDE, arm_suit,   pr_acid_res,    5,    0,   40,  900,  9, 0, medium, medium, CLR_YELLOW),
    armor("gray dragon scales",         nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_antimagic,   0,    0,   40,  700,  3, 0, small,  large,  CLR_GRAY),
    armor("silver dragon scales",       nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_reflecting,  0,    0,   40,  700,  3, 0, small,  large,  CLR_BRIGHT_CYAN),
    armor("red dragon scales",          nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_fire_res,    0,    0,   40,  500,  3, 0, small,  large,  CLR_RED),
    armor("white dragon scales",        nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_cold_res,    0,    0,   40,  500,  3, 0, small,  large,  CLR_WHITE),
    armor("orange dragon scales",       nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_sleep_res,   0,    0,   40,  500,  3, 0, small,  large,  CLR_ORANGE),
    armor("black dragon scales",        nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_disint_res,  0,    0,   40,  700,  3, 0, small,  large,  CLR_BLACK),
    armor("blue dragon scales",         nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_shock_res,   0,    0,   40,  500,  3, 0, small,  large,  CLR_BLUE),
    armor("green dragon scales",        nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_poison_res,  0,    0,   40,  500,  3, 0, small,  large,  CLR_GREEN),
    armor("yellow dragon scales",       nullptr,                  magic,
        MAT_DRAGONHIDE, arm_suit,   pr_acid_res,    0,    0,   40,  500,  3, 0, small,  large,  CLR_YELLOW),
    armor("leather jacket",             nullptr,                  none,
        MAT_LEATHER,    arm_suit,   no_prop,        0,    12,  30,  10,   1, 0, small,  large,  CLR_BLACK),
    armor("leather armor",              nullptr,                  none,
        MAT_LEATHER,    arm_suit,   no_prop,        1,    75,  150, 5,    2, 1, medium, large,  CLR_BROWN),
    armor("orcish ring mail",           "crude ring mail",        none,
        MAT_IRON,       arm_suit,   no_prop,        5,    20,  250, 80,   2, 1, medium, large,  CLR_BLACK),
    armor("ring mail",                  nullptr,                  none,
        MAT_IRON,       arm_suit,   no_prop,        5,    72,  250, 100,  3, 1, medium, large,  CLR_CYAN),
    armor("studded leather armor",      nullptr,                  none,
        MAT_LEATHER,    arm_suit,   no_prop,        3,    72,  200, 15,   3, 1, medium, large,  CLR_BROWN),
    armor("scale mail",                 nullptr,                  none,
        MAT_IRON,       arm_suit,   no_prop,        5,    72,  250, 45,   4, 1, medium, large,  CLR_CYAN),
    armor("orcish chain mail",          "crude chain mail",       none,
        MAT_IRON,       arm_suit,   no_prop,        5,    20,  300, 75,   4, 1, medium, large,  CLR_BLACK),
    armor("chain mail",                 nullptr,                  none,
        MAT_IRON,       arm_suit,   no_prop,        5,    72,  300, 75,   5, 1, medium, large,  CLR_CYAN),
    armor("banded mail",                nullptr,                  big,
        MAT_IRON,       arm_suit,   no_prop,        5,    72,  350, 90,   4, 1, medium, large,  CLR_CYAN),
    armor("splint mail",                nullptr,                  big,
        MAT_IRON,       arm_suit,   no_prop,        5,    62,  400, 80,   6, 1, medium, large,  CLR_CYAN),
    armor("elven mithril-coat",         nullptr,                  none,
        MAT_MITHRIL,    arm_suit,   no_prop,        1,    15,  150, 240,  5, 3, small,  medium, CLR_CYAN),
    armor("dwarvish mithril-coat",      nullptr,                  none,
        MAT_MITHRIL,    arm_suit,   no_prop,        1,    10,  150, 240,  4, 3, small,  medium, CLR_CYAN),
    armor("bronze plate mail",          nullptr,                  big,
        MAT_COPPER,     arm_suit,   no_prop,        5,    25,  450, 400,  6, 1, medium, large,  CLR_YELLOW),
    armor("plate mail",                 nullptr,                  big,
        MAT_IRON,       arm_suit,   no_prop,        5,    44,  450, 600,  7, 2, medium, large,  CLR_CYAN),
    armor("crystal plate mail",         nullptr,                  big,
        MAT_GLASS,      arm_suit,   no_prop,        5,    10,  450, 820,  7, 2, medium, large,  CLR_WHITE),
    armor("Hawaiian shirt",             nullptr,                  none,
        MAT_CLOTH,      arm_shirt,  no_prop,        0,    8,   5,   3,    0, 0, small,  large,  CLR_MAGENTA),
    armor("T-shirt",                    nullptr,                  none,
        MAT_CLOTH,      arm_shirt,  no_prop,        0,    2,   5,   2,    0, 0, small,  large,  CLR_WHITE),
    armor("mummy wrapping",             nullptr,                  none,
        MAT_CLOTH,      arm_cloak,  no_prop,        0,    0,   3,   2,    0, 1, small,  large,  CLR_GRAY),
    armor("elven cloak",                "faded pall",             magic,
        MAT_CLOTH,      arm_cloak,  pr_stealth,     0,    8,   10,  60,   1, 1, small,  large,  CLR_BLACK),
    armor("orcish cloak",               "coarse mantelet",        none,
        MAT_CLOTH,      arm_cloak,  no_prop,        0,    8,   10,  40,   0, 1, small,  large,  CLR_BLACK),
    armor("dwarvish cloak",             "hooded cloak",           none,
        MAT_CLOTH,      arm_cloak,  no_prop,        0,    8,   10,  50,   0, 1, small,  large,  CLR_BLUE),
    armor("oilskin cloak",              "slippery cloak",         none,
        MAT_CLOTH,      arm_cloak,  no_prop,        0,    8,   10,  50,   1, 2, small,  large,  CLR_CYAN),
    armor("robe",                       nullptr,                  magic,
        MAT_CLOTH,      arm_cloak,  no_prop,        0,    3,   15,  50,   2, 2, small,  large,  CLR_RED),
    armor("alchemy smock",              "apron",                  magic,
        MAT_CLOTH,      arm_cloak,  pr_poison_res,  0,    9,   10,  50,   1, 1, small,  large,  CLR_WHITE),
    armor("leather cloak",              nullptr,                  none,
        MAT_LEATHER,    arm_cloak,  no_prop,        0,    8,   15,  40,   1, 1, small,  large,  CLR_BROWN),
    armor("cloak of protection",        "tattered cape",          magic,
        MAT_CLOTH,      arm_cloak,  pr_protection,  0,    9,   10,  50,   3, 3, small,  large,  CLR_CYAN),
    armor("cloak of invisibility",      "opera cloak",            magic,
        MAT_CLOTH,      arm_cloak,  pr_invis,       0,    10,  10,  60,   1, 1, small,  large,  CLR_BRIGHT_MAGENTA),
    armor("cloak of magic resistance",  "ornamental cope",        magic,
        MAT_CLOTH,      arm_cloak,  pr_antimagic,   0,    2,   10,  60,   1, 3, small,  large,  CLR_WHITE),
    armor("cloak of endurance",         "dirty rag",              magic,
        MAT_CLOTH,      arm_cloak,  pr_sick_res,    0,    6,   10,  60,   1, 2, small,  large,  CLR_BROWN),
    armor("cloak of displacement",      "piece of cloth",         magic,
        MAT_CLOTH,      arm_cloak,  pr_displaced,   0,    10,  10,  50,   1, 1, small,  large,  CLR_MAGENTA),
    armor("small shield",               nullptr,                  none,
        MAT_WOODEN,     arm_shield, no_prop,        1,    6,   30,  3,    1, 0, small,  large,  CLR_BROWN),
    armor("elven shield",               "blue and green shield",  none,
        MAT_WOODEN,     arm_shield, no_prop,        1,    2,   40,  7,    2, 0, small,  large,  CLR_GREEN),
    armor("Uruk-hai shield",            "white-handed shield",    none,
        MAT_IRON,       arm_shield, no_prop,        1,    2,   50,  7,    1, 0, small,  large,  CLR_CYAN),
    armor("orcish shield",              "red-eyed shield",        none,
        MAT_IRON,       arm_shield, no_prop,        1,    2,   50,  7,    1, 0, small,  large,  CLR_RED),
    armor("large shield",               nullptr,                  big,
        MAT_IRON,       arm_shield, no_prop,        1,    7,   100, 10,   2, 0, small,  large,  CLR_CYAN),
    armor("dwarvish roundshield",       "large round shield",     none,
        MAT_IRON,       arm_shield, no_prop,        1,    4,   100, 10,   2, 0, small,  large,  CLR_CYAN),
    armor("shield of reflection",       "polished silver shield", magic,
        MAT_SILVER,     arm_shield, pr_reflecting,  1,    3,   50,  50,   2, 0, small,  large,  CLR_GRAY),
    armor("leather gloves",             "old gloves",             none,
        MAT_LEATHER,    arm_gloves, no_prop,        1,    17,  10,  8,    1, 0, small,  large,  CLR_BROWN),
    armor("gauntlets of fumbling",      "padded gloves",          magic,
        MAT_LEATHER,    arm_gloves, pr_fumbling,    1,    8,   10,  50,   1, 0, small,  large,  CLR_BROWN),
    armor("gauntlets of power",         "riding gloves",          magic,
        MAT_IRON,       arm_gloves, no_prop,        1,    8,   30,  50,   1, 0, small,  large,  CLR_BROWN),
    armor("gauntlets of dexterity",     "fencing gloves",         magic,
        MAT_LEATHER,    arm_gloves, no_prop,        1,    8,   10,  50,   1, 0, small,  large,  CLR_BROWN),
    armor("low boots",                  "walking shoes",          none,
        MAT_LEATHER,    arm_boots,  no_prop,        1,    25,  10,  8,    1, 0, small,  large,  CLR_BROWN),
    armor("iron shoes",                 "hard shoes",             none,
        MAT_IRON,       arm_boots,  no_prop,        1,    7,   50,  16,   2, 0, small,  large,  CLR_CYAN),
    armor("high boots",                 "jackboots",              none,
        MAT_LEATHER,    arm_boots,  no_prop,        2,    15,  20,  12,   2, 0, small,  large,  CLR_BROWN),
    armor("speed boots",                "combat boots",           magic,
        MAT_LEATHER,    arm_boots,  pr_fast,        1,    12,  20,  50,   1, 0, small,  large,  CLR_BROWN),
    armor("water walking boots",        "jungle boots",           magic,
        MAT_LEATHER,    arm_boots,  pr_wwalking,    1,    12,  15,  50,   1, 0, small,  large,  CLR_BROWN),
    armor("jumping boots",              "hiking boots",           magic,
        MAT_LEATHER,    arm_boots,  pr_jumping,     1,    12,  20,  50,   1, 0, small,  large,  CLR_BROWN),
    armor("elven boots",                "mud boots",              magic,
        MAT_LEATHER,    arm_boots,  pr_stealth,     1,    12,  15,  8,    1, 0, small,  large,  CLR_BROWN),
    armor("kicking boots",              "buckled boots",          magic,
        MAT_IRON,       arm_boots,  no_prop,        1,    12,  50,  8,    1, 0, small,  large,  CLR_BROWN),
    armor("fumble boots",               "riding boots",           magic,
        MAT_LEATHER,    arm_boots,  pr_fumbling,    1,    12,  20,  30,   1, 0, small,  large,  CLR_BROWN),
    armor("levitation boots",           "snow boots",             magic,
        MAT_LEATHER,    arm_boots,  pr_levitation,  1,    12,  15,  30,   1, 0, small,  large,  CLR_BROWN),

//       name                              appearance
//      flags                   mat           property                     cost color
    ring("adornment",                      "wooden",
        uses | charged,         MAT_WOODEN,   pr_adorned,                  100, CLR_BROWN),
    ring("gain strength",                  "granite",
        uses | charged,         MAT_STONE,    no_prop,                     150, CLR_GRAY),
    ring("gain constitution",              "opal",
        uses | charged | tough, MAT_GEMSTONE, no_prop,                     150, CLR_WHITE),
    ring("increase accuracy",              "clay",
        uses | charged,         MAT_STONE,    no_prop,                     150, CLR_RED),
    ring("increase damage",                "coral",
        uses | charged,         MAT_STONE,    no_prop,                     150, CLR_ORANGE),
    ring("protection",                     "black onyx",
        uses | charged | tough, MAT_GEMSTONE, pr_protection,               100, CLR_BLACK),
    ring("regeneration",                   "moonstone",
        none,                   MAT_STONE,    pr_regeneration,             200, CLR_GRAY),
    ring("searching",                      "tiger eye",
        tough,                  MAT_GEMSTONE, pr_searching,                200, CLR_BROWN),
    ring("stealth",                        "jade",
        tough,                  MAT_GEMSTONE, pr_stealth,                  100, CLR_GREEN),
    ring("sustain ability",                "bronze",
        none,                   MAT_COPPER,   pr_fixed_abil,               100, CLR_BROWN),
    ring("levitation",                     "agate",
        tough,                  MAT_GEMSTONE, pr_levitation,               200, CLR_RED),
    ring("hunger",                         "topaz",
        tough,                  MAT_GEMSTONE, pr_hunger,                   100, CLR_BROWN),
    ring("aggravate monster",              "sapphire",
        tough,                  MAT_GEMSTONE, pr_aggravate_monster,        150, CLR_BLUE),
    ring("conflict",                       "ruby",
        tough,                  MAT_GEMSTONE, pr_conflict,                 300, CLR_RED),
    ring("warning",                        "diamond",
        tough,                  MAT_GEMSTONE, pr_warning,                  100, CLR_WHITE),
    ring("poison resistance",              "pearl",
        none,                   MAT_BONE,     pr_poison_res,               150, CLR_WHITE),
    ring("fire resistance",                "iron",
        none,                   MAT_IRON,     pr_fire_res,                 200, CLR_CYAN),
    ring("cold resistance",                "brass",
        none,                   MAT_COPPER,   pr_cold_res,                 150, CLR_YELLOW),
    ring("shock resistance",               "copper",
        none,                   MAT_COPPER,   pr_shock_res,                150, CLR_ORANGE),
    ring("free action",                    "twisted",
        none,                   MAT_IRON,     pr_free_action,              200, CLR_CYAN),
    ring("slow digestion",                 "steel",
        none,                   MAT_IRON,     pr_slow_digestion,           200, CLR_CYAN),
    ring("teleportation",                  "silver",
        none,                   MAT_SILVER,   pr_teleport,                 200, CLR_GRAY),
    ring("teleport control",               "gold",
        none,                   MAT_GOLD,     pr_teleport_control,         300, CLR_YELLOW),
    ring("polymorph",                      "ivory",
        none,                   MAT_BONE,     pr_polymorph,                300, CLR_WHITE),
    ring("polymorph control",              "emerald",
        tough,                  MAT_GEMSTONE, pr_polymorph_control,        300, CLR_BRIGHT_GREEN),
    ring("invisibility",                   "wire",
        none,                   MAT_IRON,     pr_invis,                    150, CLR_CYAN),
    ring("see invisible",                  "engagement",
        none,                   MAT_IRON,     pr_see_invis,                150, CLR_CYAN),
    ring("protection from shape changers", "shiny",
        none,                   MAT_PLATINUM, pr_prot_from_shape_changers, 100, CLR_BRIGHT_CYAN),

//         name                                               appearance
//      flags                           mat          property              prob cost   color
    amulet("amulet of ESP",                                   "circular",
        magic,                          MAT_IRON,    pr_telepat,           160, 150,   CLR_CYAN),
    amulet("amulet of life saving",                           "spherical",
        magic,                          MAT_IRON,    pr_lifesaved,         70,  150,   CLR_CYAN),
    amulet("amulet of strangulation",                         "oval",
        magic,                          MAT_IRON,    pr_strangled,         130, 150,   CLR_CYAN),
    amulet("amulet of restful sleep",                         "triangular",
        magic,                          MAT_IRON,    pr_sleeping,          130, 150,   CLR_CYAN),
    amulet("amulet versus poison",                            "pyramidal",
        magic,                          MAT_IRON,    pr_poison_res,        150, 150,   CLR_CYAN),
    amulet("amulet of change",                                "square",
        magic,                          MAT_IRON,    no_prop,              120, 150,   CLR_CYAN),
    amulet("amulet of unchanging",                            "concave",
        magic,                          MAT_IRON,    pr_unchanging,        60,  150,   CLR_CYAN),
    amulet("amulet of reflection",                            "hexagonal",
        magic,                          MAT_IRON,    pr_reflecting,        70,  150,   CLR_CYAN),
    amulet("amulet of flying",                                "convex",
        magic,                          MAT_IRON,    pr_flying,            50,  150,   CLR_CYAN),
    amulet("amulet of magical breathing",                     "octagonal",
        magic,                          MAT_IRON,    pr_magical_breathing, 60,  150,   CLR_CYAN),
    amulet("cheap plastic imitation of the Amulet of Zaduzi", "Amulet of Zaduzi",
        none,                           MAT_PLASTIC, no_prop,              0,   0,     CLR_CYAN),
    amulet("Amulet of Zaduzi",                                "Amulet of Zaduzi",
        uses | magic | unique | nowish, MAT_MITHRIL, no_prop,              0,   30000, CLR_CYAN),

//       name                  appearance
//      flags                   mat          property    prob wt   cost color
    tool("large box",          nullptr,
        none,                   MAT_WOODEN,  no_prop,    40,  350, 8,   CLR_BROWN),
    tool("chest",              nullptr,
        none,                   MAT_WOODEN,  no_prop,    35,  600, 16,  CLR_BROWN),
    tool("ice box",            nullptr,
        none,                   MAT_PLASTIC, no_prop,    5,   900, 42,  CLR_WHITE),
    tool("sack",               "bag",
        none,                   MAT_CLOTH,   no_prop,    35,  15,  2,   CLR_BROWN),
    tool("oilskin sack",       "bag",
        none,                   MAT_CLOTH,   no_prop,    5,   15,  100, CLR_BROWN),
    tool("bag of holding",     "bag",
        magic,                  MAT_CLOTH,   no_prop,    20,  15,  100, CLR_BROWN),
    tool("bag of tricks",      "bag",
        uses | magic | charged, MAT_CLOTH,   no_prop,    20,  15,  100, CLR_BROWN),
    tool("skeleton key",       "key",
        none,                   MAT_IRON,    no_prop,    80,  3,   10,  CLR_CYAN),
    tool("lock pick",          nullptr,
        none,                   MAT_IRON,    no_prop,    60,  4,   20,  CLR_CYAN),
    tool("credit card",        nullptr,
        none,                   MAT_PLASTIC, no_prop,    15,  1,   10,  CLR_WHITE),
    tool("tallow candle",      "candle",
        merge,                  MAT_WAX,     no_prop,    20,  2,   10,  CLR_WHITE),
    tool("wax candle",         "candle",
        merge,                  MAT_WAX,     no_prop,    5,   2,   20,  CLR_WHITE),
    tool("brass lantern",      nullptr,
        none,                   MAT_COPPER,  no_prop,    30,  30,  12,  CLR_YELLOW),
    tool("oil lamp",           "lamp",
        none,                   MAT_COPPER,  no_prop,    45,  20,  10,  CLR_YELLOW),
    tool("magic lamp",         "lamp",
        magic,                  MAT_COPPER,  no_prop,    15,  20,  500, CLR_YELLOW),
    tool("expensive camera",   nullptr,
        uses | charged,         MAT_PLASTIC, no_prop,    15,  12,  200, CLR_BLACK),
    tool("mirror",             "looking glass",
        none,                   MAT_GLASS,   no_prop,    45,  13,  10,  CLR_GRAY),
    tool("crystal ball",       "glass orb",
        uses | magic | charged, MAT_GLASS,   no_prop,    15,  150, 60,  CLR_WHITE),
    tool("lenses",             nullptr,
        none,                   MAT_GLASS,   no_prop,    5,   3,   80,  CLR_WHITE),
    tool("blindfold",          nullptr,
        none,                   MAT_CLOTH,   pr_blinded, 50,  2,   20,  CLR_BLACK),
    tool("towel",              nullptr,
        none,                   MAT_CLOTH,   pr_blinded, 50,  2,   50,  CLR_MAGENTA),
    tool("saddle",             nullptr,
        none,                   MAT_LEATHER, no_prop,    5,   200, 150, CLR_BROWN),
    tool("leash",              nullptr,
        none,                   MAT_LEATHER, no_prop,    65,  12,  20,  CLR_BROWN),
    tool("stethoscope",        nullptr,
        none,                   MAT_IRON,    no_prop,    25,  2,   75,  CLR_CYAN),
    tool("tinning kit",        nullptr,
        uses | charged,         MAT_IRON,    no_prop,    15,  100, 30,  CLR_CYAN),
    tool("tin opener",         nullptr,
        none,                   MAT_IRON,    no_prop,    35,  4,   30,  CLR_CYAN),
    tool("can of grease",      nullptr,
        uses | charged,         MAT_IRON,    no_prop,    15,  15,  20,  CLR_CYAN),
    tool("figurine",           nullptr,
        none,                   MAT_STONE,   no_prop,    25,  50,  80,  CLR_WHITE),
    tool("magic marker",       nullptr,
        uses | magic | charged, MAT_PLASTIC, no_prop,    15,  2,   50,  CLR_RED),
    tool("land mine",          "explosive trap",
        none,                   MAT_IRON,    no_prop,    0,   300, 180, CLR_RED),
    tool("beartrap",           "toothed trap",
        none,                   MAT_IRON,    no_prop,    0,   200, 60,  CLR_CYAN),
    tool("tin whistle",        "whistle",
        none,                   MAT_METAL,   no_prop,    100, 3,   10,  CLR_CYAN),
    tool("magic whistle",      "whistle",
        magic,                  MAT_METAL,   no_prop,    30,  3,   10,  CLR_CYAN),
    tool("wooden flute",       "flute",
        none,                   MAT_WOODEN,  no_prop,    4,   5,   12,  CLR_BROWN),
    tool("magic flute",        "flute",
        uses | magic | charged, MAT_WOODEN,  no_prop,    2,   5,   36,  CLR_BROWN),
    tool("tooled horn",        "horn",
        none,                   MAT_BONE,    no_prop,    5,   18,  15,  CLR_WHITE),
    tool("frost horn",         "horn",
        uses | magic | charged, MAT_BONE,    no_prop,    2,   18,  50,  CLR_WHITE),
    tool("fire horn",          "horn",
        uses | magic | charged, MAT_BONE,    no_prop,    2,   18,  50,  CLR_WHITE),
    tool("horn of plenty",     "horn",
        uses | magic | charged, MAT_BONE,    no_prop,    2,   18,  50,  CLR_WHITE),
    tool("wooden harp",        "harp",
        none,                   MAT_WOODEN,  no_prop,    4,   30,  50,  CLR_BROWN),
    tool("magic harp",         "harp",
        uses | magic | charged, MAT_WOODEN,  no_prop,    2,   30,  50,  CLR_BROWN),
    tool("bell",               nullptr,
        none,                   MAT_COPPER,  no_prop,    2,   30,  50,  CLR_CYAN),
    tool("bugle",              nullptr,
        none,                   MAT_COPPER,  no_prop,    4,   10,  15,  CLR_CYAN),
    tool("leather drum",       "drum",
        none,                   MAT_LEATHER, no_prop,    4,   25,  25,  CLR_BROWN),
    tool("drum of earthquake", "drum",
        uses | magic | charged, MAT_LEATHER, no_prop,    2,   25,  25,  CLR_BROWN),
//          name              appearance
//      flags        dir     mat       skill            prob wt   cost sdam ldam hit color
    weptool("pick-axe",       nullptr,
        none,        blunt,  MAT_IRON, sk_pick_axe,     20,  100, 50,  6,   3,   4,  CLR_CYAN),
    weptool("grappling hook", "iron hook",
        none,        blunt,  MAT_IRON, sk_flail,        5,   30,  50,  2,   6,   0,  CLR_CYAN),
    weptool("unicorn horn",   nullptr,
        magic | big, pierce, MAT_BONE, sk_unicorn_horn, 0,   8,   100, 12,  12,  1,  CLR_WHITE),
//       name                         appearance
//      flags                                     mat         property prob wt  cost  color
    tool("Candelabrum of Invocation", "candelabrum",
        uses | magic | charged | unique | nowish, MAT_GOLD,   no_prop, 0,   10, 5000, CLR_YELLOW),
    tool("Bell of Opening",           "silver bell",
        uses | magic | charged | unique | nowish, MAT_SILVER, no_prop, 0,   10, 5000, CLR_GRAY),

//       name                   flags mat          prob wt   delay cost nutrition color
    food("tripe ration",        none, MAT_FLESH,   25,  10,  2,    15,  200,      CLR_BROWN),
    food("corpse",              none, MAT_FLESH,   0,   0,   1,    5,   0,        CLR_BROWN),
    food("egg",                 none, MAT_FLESH,   100, 1,   1,    9,   80,       CLR_WHITE),
    food("meatball",            none, MAT_FLESH,   0,   1,   1,    5,   5,        CLR_BROWN),
    food("meat stick",          none, MAT_FLESH,   0,   1,   1,    5,   5,        CLR_BROWN),
    food("huge chunk of meat",  none, MAT_FLESH,   0,   400, 20,   105, 2000,     CLR_BROWN),
    food("meat ring",           none, MAT_FLESH,   0,   5,   1,    5,   5,        CLR_BROWN),
    food("kelp frond",          none, MAT_ORGANIC, 0,   1,   1,    6,   30,       CLR_GREEN),
    food("eucalyptus leaf",     none, MAT_ORGANIC, 5,   1,   1,    6,   30,       CLR_GREEN),
    food("apple",               none, MAT_ORGANIC, 20,  2,   1,    7,   50,       CLR_RED),
    food("orange",              none, MAT_ORGANIC, 15,  2,   1,    9,   80,       CLR_ORANGE),
    food("pear",                none, MAT_ORGANIC, 15,  2,   1,    7,   50,       CLR_BRIGHT_GREEN),
    food("banana",              none, MAT_ORGANIC, 15,  2,   1,    9,   80,       CLR_YELLOW),
    food("carrot",              none, MAT_ORGANIC, 20,  2,   1,    7,   50,       CLR_ORANGE),
    food("sprig of wolfsbane",  none, MAT_ORGANIC, 10,  1,   1,    7,   40,       CLR_GREEN),
    food("clove of garlic",     none, MAT_ORGANIC, 10,  1,   1,    7,   40,       CLR_WHITE),
    food("slime mold",          none, MAT_ORGANIC, 85,  5,   1,    17,  80,       CLR_MAGENTA),
    food("lump of royal jelly", none, MAT_ORGANIC, 15,  2,   1,    15,  200,      CLR_YELLOW),
    food("cream pie",           none, MAT_ORGANIC, 30,  10,  1,    10,  100,      CLR_WHITE),
    food("candy bar",           none, MAT_ORGANIC, 20,  2,   1,    10,  100,      CLR_BROWN),
    food("fortune cookie",      none, MAT_ORGANIC, 60,  1,   1,    7,   40,       CLR_YELLOW),
    food("pancake",             none, MAT_ORGANIC, 30,  2,   2,    15,  200,      CLR_YELLOW),
    food("lembas wafer",        none, MAT_ORGANIC, 25,  5,   2,    45,  800,      CLR_WHITE),
    food("cram ration",         none, MAT_ORGANIC, 25,  15,  3,    35,  600,      CLR_BROWN),
    food("food ration",         none, MAT_ORGANIC, 380, 20,  5,    45,  800,      CLR_BROWN),
    food("K-ration",            none, MAT_ORGANIC, 10,  10,  1,    25,  400,      CLR_BROWN),
    food("C-ration",            none, MAT_ORGANIC, 10,  10,  1,    20,  300,      CLR_BROWN),
    food("tin",                 uses, MAT_METAL,   75,  10,  0,    5,   0,        CLR_CYAN),

//         name                 appearance        flags  property       prob cost color
    potion("gain ability",      "ruby",           magic, no_prop,       42,  300, CLR_RED),
    potion("restore ability",   "pink",           magic, no_prop,       55,  100, CLR_BRIGHT_MAGENTA),
    potion("confusion",         "orange",         magic, pr_confusion,  42,  100, CLR_ORANGE),
    potion("blindness",         "yellow",         magic, pr_blinded,    40,  150, CLR_YELLOW),
    potion("paralysis",         "emerald",        magic, no_prop,       42,  300, CLR_BRIGHT_GREEN),
    potion("speed",             "dark green",     magic, pr_fast,       42,  200, CLR_GREEN),
    potion("levitation",        "cyan",           magic, pr_levitation, 42,  200, CLR_CYAN),
    potion("hallucination",     "sky blue",       magic, pr_halluc,     40,  100, CLR_CYAN),
    potion("invisibility",      "brilliant blue", magic, pr_invis,      40,  150, CLR_BRIGHT_BLUE),
    potion("see invisible",     "magenta",        magic, pr_see_invis,  42,  50,  CLR_MAGENTA),
    potion("healing",           "purple-red",     magic, no_prop,       52,  100, CLR_MAGENTA),
    potion("extra healing",     "puce",           magic, no_prop,       42,  100, CLR_RED),
    potion("gain level",        "milky",          magic, no_prop,       20,  300, CLR_WHITE),
    potion("enlightenment",     "swirly",         magic, no_prop,       20,  200, CLR_BROWN),
    potion("monster detection", "bubbly",         magic, no_prop,       40,  150, CLR_WHITE),
    potion("object detection",  "smoky",          magic, no_prop,       42,  150, CLR_GRAY),
    potion("gain energy",       "cloudy",         magic, no_prop,       42,  150, CLR_WHITE),
    potion("sleeping",          "effervescent",   magic, no_prop,       42,  100, CLR_GRAY),
    potion("full healing",      "black",          magic, no_prop,       10,  200, CLR_BLACK),
    potion("polymorph",         "golden",         magic, no_prop,       10,  200, CLR_YELLOW),
    potion("booze",             "brown",          none,  no_prop,       37,  50,  CLR_BROWN),
    potion("sickness",          "fizzy",          none,  no_prop,       42,  50,  CLR_CYAN),
    potion("fruit juice",       "dark",           none,  no_prop,       42,  50,  CLR_BLACK),
    potion("acid",              "white",          none,  no_prop,       10,  250, CLR_WHITE),
    potion("oil",               "murky",          none,  no_prop,       30,  250, CLR_BROWN),
    potion("water",             "clear",          none,  no_prop,       92,  100, CLR_CYAN),

//         name               appearance                 flags           prob cost
    scroll("enchant armor",   "ZELGO MER",               magic,          85,  80),
    scroll("destroy armor",   "JUYED AWK YACC",          magic,          32,  100),
    scroll("confuse monster", "NR 9",                    magic,          53,  100),
    scroll("scare monster",   "XIXAXA XOXAXA XUXAXA",    magic,          35,  100),
    scroll("remove curse",    "PRATYAVAYAH",             magic,          70,  80),
    scroll("enchant weapon",  "DAIYEN FOOELS",           magic,          80,  60),
    scroll("create monster",  "LEP GEX VEN ZEA",         magic,          45,  200),
    scroll("taming",          "PRIRUTSENIE",             magic,          15,  200),
    scroll("genocide",        "ELBIB YLOH",              magic,          18,  300),
    scroll("light",           "VERR YED HORRE",          magic,          90,  50),
    scroll("teleportation",   "VENZAR BORGAVVE",         magic,          60,  100),
    scroll("gold detection",  "THARR",                   magic,          33,  100),
    scroll("identify",        "KERNOD WEL",              magic,          180, 20),
    scroll("magic mapping",   "ELAM EBOW",               magic,          45,  100),
    scroll("water",           "DUAM XNAHT",              magic,          20,  100),
    scroll("fire",            "ANDOVA BEGARIN",          magic,          35,  100),
    scroll("earth",           "KIRJE",                   magic,          20,  200),
    scroll("punishment",      "VE FORBRYDERNE",          magic,          15,  300),
    scroll("charging",        "HACKEM MUCHE",            magic,          15,  300),
    scroll("stinking cloud",  "VELOX NEB",               magic,          15,  300),
    scroll("consecration",    "YUM YUM",                 magic,          10,  300),
    scroll("wishing",         "RATSANOPU",               magic | nowish, 1,   300),
    scroll(nullptr,           "FOOBIE BLETCH",           magic,          0,   100),
    scroll(nullptr,           "TEMOV",                   magic,          0,   100),
    scroll(nullptr,           "GARVEN DEH",              magic,          0,   100),
    scroll(nullptr,           "READ ME",                 magic,          0,   100),
    scroll(nullptr,           "ETAOIN SHRDLU",           magic,          0,   100),
    scroll(nullptr,           "LOREM IPSUM SIT AMET",    magic,          0,   100),
    scroll(nullptr,           "ABRA KA DABRA",           magic,          0,   100),
    scroll(nullptr,           "HAPAX LEGOMENON",         magic,          0,   100),
    scroll(nullptr,           "XYZZY",                   magic,          0,   100),
    scroll(nullptr,           "EDEVESH HANAGASH",        magic,          0,   100),
    scroll(nullptr,           "EIGOWA KIRAIDES",         magic,          0,   100),
    scroll(nullptr,           "FROBOZZ MAGIC SCROLL CO", magic,          0,   100),
    scroll(nullptr,           "PATENT PENDING",          magic,          0,   100),
    scroll("blank paper",     "unlabeled",               none,           28,  60),

//            name                appearance       flags
//      dir        school          level letter delay prob wt  cost   color
    spellbook("dig",              "parchment",     magic,
        ray,       sk_matter,      2,    'd',   6,    20,  50, 200,   CLR_WHITE),
    spellbook("magic missile",    "vellum",        magic,
        ray,       sk_attack,      2,    'm',   2,    45,  50, 200,   CLR_WHITE),
    spellbook("fireball",         "ragged",        magic,
        ray,       sk_attack,      4,    'f',   4,    20,  50, 400,   CLR_BROWN),
    spellbook("cone of cold",     "dog eared",     magic,
        ray,       sk_attack,      4,    'c',   7,    10,  50, 400,   CLR_WHITE),
    spellbook("sleep",            "mottled",       magic,
        ray,       sk_enchantment, 1,    's',   1,    50,  50, 100,   CLR_MAGENTA),
    spellbook("finger of death",  "stained",       magic,
        ray,       sk_attack,      7,    'x',   10,   5,   50, 700,   CLR_RED),
    spellbook("light",            "cloth",         magic,
        nodir,     sk_divination,  1,    'l',   1,    45,  50, 100,   CLR_GRAY),
    spellbook("detect monsters",  "leather-bound", magic,
        nodir,     sk_divination,  1,    'n',   1,    43,  50, 100,   CLR_BROWN),
    spellbook("healing",          "white",         magic,
        immediate, sk_healing,     1,    'h',   2,    40,  50, 100,   CLR_WHITE),
    spellbook("knock",            "pink",          magic,
        immediate, sk_matter,      1,    'k',   1,    35,  50, 100,   CLR_BRIGHT_MAGENTA),
    spellbook("force bolt",       "red",           magic,
        immediate, sk_attack,      1,    'b',   2,    35,  50, 100,   CLR_RED),
    spellbook("confuse monster",  "orange",        magic,
        nodir,     sk_enchantment, 2,    'o',   2,    30,  50, 200,   CLR_ORANGE),
    spellbook("cure blindness",   "yellow",        magic,
        immediate, sk_healing,     2,    'g',   2,    25,  50, 200,   CLR_YELLOW),
    spellbook("drain life",       "velvet",        magic,
        immediate, sk_attack,      2,    'a',   2,    10,  50, 200,   CLR_MAGENTA),
    spellbook("slow monster",     "light green",   magic,
        immediate, sk_enchantment, 2,    'w',   2,    30,  50, 200,   CLR_BRIGHT_GREEN),
    spellbook("wizard lock",      "dark green",    magic,
        immediate, sk_matter,      2,    'z',   3,    30,  50, 200,   CLR_GREEN),
    spellbook("create monster",   "turquoise",     magic,
        nodir,     sk_clerical,    2,    'C',   3,    35,  50, 200,   CLR_BRIGHT_CYAN),
    spellbook("detect food",      "cyan",          magic,
        nodir,     sk_divination,  2,    'D',   3,    30,  50, 200,   CLR_CYAN),
    spellbook("cause fear",       "light blue",    magic,
        nodir,     sk_enchantment, 3,    'q',   3,    25,  50, 300,   CLR_BRIGHT_BLUE),
    spellbook("clairvoyance",     "dark blue",     magic,
        nodir,     sk_divination,  3,    'v',   3,    15,  50, 300,   CLR_BLUE),
    spellbook("cure sickness",    "indigo",        magic,
        nodir,     sk_healing,     3,    'S',   3,    32,  50, 300,   CLR_BLUE),
    spellbook("charm monster",    "magenta",       magic,
        nodir,     sk_enchantment, 3,    'y',   3,    20,  50, 300,   CLR_MAGENTA),
    spellbook("haste self",       "purple",        magic,
        nodir,     sk_escape,      3,    'e',   4,    33,  50, 300,   CLR_MAGENTA),
    spellbook("detect unseen",    "violet",        magic,
        nodir,     sk_divination,  3,    'u',   4,    20,  50, 300,   CLR_MAGENTA),
    spellbook("levitation",       "tan",           magic,
        nodir,     sk_escape,      4,    'L',   4,    20,  50, 400,   CLR_BROWN),
    spellbook("extra healing",    "plaid",         magic,
        immediate, sk_healing,     3,    'E',   5,    27,  50, 300,   CLR_GREEN),
    spellbook("restore ability",  "light brown",   magic,
        nodir,     sk_healing,     4,    'r',   5,    25,  50, 400,   CLR_BROWN),
    spellbook("invisibility",     "dark brown",    magic,
        nodir,     sk_escape,      4,    'i',   5,    25,  50, 400,   CLR_BROWN),
    spellbook("detect treasure",  "gray",          magic,
        nodir,     sk_divination,  4,    'T',   5,    20,  50, 400,   CLR_GRAY),
    spellbook("remove curse",     "wrinkled",      magic,
        nodir,     sk_clerical,    3,    'R',   5,    25,  50, 300,   CLR_BROWN),
    spellbook("magic mapping",    "dusty",         magic,
        nodir,     sk_divination,  5,    'p',   7,    18,  50, 500,   CLR_GRAY),
    spellbook("identify",         "bronze",        magic,
        nodir,     sk_divination,  3,    'I',   6,    20,  50, 300,   CLR_BROWN),
    spellbook("turn undead",      "copper",        magic,
        immediate, sk_clerical,    6,    'U',   8,    16,  50, 600,   CLR_YELLOW),
    spellbook("polymorph",        "silver",        magic,
        immediate, sk_matter,      6,    'P',   8,    10,  50, 600,   CLR_GRAY),
    spellbook("teleport away",    "gold",          magic,
        immediate, sk_escape,      6,    't',   6,    15,  50, 600,   CLR_YELLOW),
    spellbook("create familiar",  "glittering",    magic,
        nodir,     sk_clerical,    6,    'A',   7,    10,  50, 600,   CLR_WHITE),
    spellbook("cancellation",     "shining",       magic,
        immediate, sk_matter,      7,    'N',   8,    15,  50, 700,   CLR_WHITE),
    spellbook("protection",       "dull",          magic,
        nodir,     sk_clerical,    1,    'G',   3,    18,  50, 100,   CLR_BLACK),
    spellbook("jumping",          "thin",          magic,
        immediate, sk_escape,      1,    'j',   3,    20,  50, 100,   CLR_WHITE),
    spellbook("stone to flesh",   "thick",         magic,
        immediate, sk_healing,     3,    'F',   1,    15,  50, 300,   CLR_WHITE),
    spellbook("blank paper",      "plain",         none,
        0,         sk_none,        0,    0,     0,    18,  50, 100,   CLR_WHITE),
    spellbook("Book of the Dead", "papyrus",       uses | magic | unique | nowish,
        0,         sk_none,        7,    0,     0,    0,   20, 10000, CLR_WHITE),

//       name                     appearance   dir        prob cost mat           color
    wand("light",                 "glass",     nodir,     90,  100, MAT_GLASS,    CLR_WHITE),
    wand("secret door detection", "balsa",     nodir,     50,  150, MAT_WOODEN,   CLR_BROWN),
    wand("enlightenment",         "crystal",   nodir,     15,  150, MAT_GLASS,    CLR_WHITE),
    wand("create monster",        "maple",     nodir,     50,  200, MAT_WOODEN,   CLR_BROWN),
    wand("wishing",               "pine",      nodir,     5,   500, MAT_WOODEN,   CLR_BROWN),
    wand("nothing",               "oak",       immediate, 25,  100, MAT_WOODEN,   CLR_BROWN),
    wand("striking",              "ebony",     immediate, 75,  150, MAT_WOODEN,   CLR_BLACK),
    wand("make invisible",        "marble",    immediate, 45,  150, MAT_STONE,    CLR_GRAY),
    wand("slow monster",          "tin",       immediate, 50,  150, MAT_METAL,    CLR_CYAN),
    wand("speed monster",         "brass",     immediate, 50,  150, MAT_COPPER,   CLR_YELLOW),
    wand("undead turning",        "copper",    immediate, 50,  150, MAT_COPPER,   CLR_ORANGE),
    wand("polymorph",             "silver",    immediate, 45,  200, MAT_SILVER,   CLR_GRAY),
    wand("cancellation",          "platinum",  immediate, 45,  200, MAT_PLATINUM, CLR_WHITE),
    wand("teleportation",         "iridium",   immediate, 45,  200, MAT_METAL,    CLR_BRIGHT_CYAN),
    wand("opening",               "zinc",      immediate, 25,  150, MAT_METAL,    CLR_GRAY),
    wand("locking",               "aluminum",  immediate, 25,  150, MAT_METAL,    CLR_GRAY),
    wand("probing",               "uranium",   immediate, 30,  150, MAT_METAL,    CLR_GRAY),
    wand("digging",               "iron",      ray,       55,  150, MAT_IRON,     CLR_CYAN),
    wand("magic missile",         "steel",     ray,       50,  150, MAT_IRON,     CLR_CYAN),
    wand("fire",                  "hexagonal", ray,       40,  175, MAT_IRON,     CLR_CYAN),
    wand("cold",                  "short",     ray,       40,  175, MAT_IRON,     CLR_CYAN),
    wand("sleep",                 "runed",     ray,       50,  175, MAT_IRON,     CLR_CYAN),
    wand("death",                 "long",      ray,       5,   500, MAT_IRON,     CLR_CYAN),
    wand("lightning",             "curved",    ray,       40,  175, MAT_IRON,     CLR_CYAN),
    wand(nullptr,                 "forked",    0,         0,   150, MAT_WOODEN,   CLR_BROWN),
    wand(nullptr,                 "spiked",    0,         0,   150, MAT_IRON,     CLR_CYAN),
    wand(nullptr,                 "jeweled",   0,         0,   150, MAT_IRON,     CLR_BRIGHT_MAGENTA),

    gold_coin(),

//      name                                        appearance
//      flags  prob wt   cost  dam mat           color        nutrition
    gem("dilithium crystal",                        "white",
        tough, 2,   1,   4500, 5,  MAT_GEMSTONE, CLR_WHITE,   15),
    gem("diamond",                                  "white",
        tough, 3,   1,   4000, 3,  MAT_GEMSTONE, CLR_WHITE,   15),
    gem("ruby",                                     "red",
        tough, 4,   1,   3500, 3,  MAT_GEMSTONE, CLR_RED,     15),
    gem("jacinth",                                  "orange",
        tough, 3,   1,   3250, 3,  MAT_GEMSTONE, CLR_ORANGE,  15),
    gem("sapphire",                                 "blue",
        tough, 4,   1,   3000, 3,  MAT_GEMSTONE, CLR_BLUE,    15),
    gem("black opal",                               "black",
        tough, 3,   1,   2500, 3,  MAT_GEMSTONE, CLR_BLACK,   15),
    gem("emerald",                                  "green",
        tough, 5,   1,   2500, 3,  MAT_GEMSTONE, CLR_GREEN,   15),
    gem("turquoise",                                "green",
        none,  6,   1,   2000, 3,  MAT_GEMSTONE, CLR_GREEN,   15),
    gem("citrine",                                  "yellow",
        tough, 4,   1,   1500, 3,  MAT_GEMSTONE, CLR_YELLOW,  15),
    gem("aquamarine",                               "green",
        tough, 6,   1,   1500, 3,  MAT_GEMSTONE, CLR_GREEN,   15),
    gem("amber",                                    "yellowish brown",
        none,  8,   1,   1000, 3,  MAT_GEMSTONE, CLR_BROWN,   15),
    gem("topaz",                                    "yellowish brown",
        tough, 10,  1,   900,  3,  MAT_GEMSTONE, CLR_BROWN,   15),
    gem("jet",                                      "black",
        none,  6,   1,   850,  3,  MAT_GEMSTONE, CLR_BLACK,   15),
    gem("opal",                                     "white",
        none,  12,  1,   800,  3,  MAT_GEMSTONE, CLR_WHITE,   15),
    gem("chrysoberyl",                              "yellow",
        tough, 8,   1,   700,  3,  MAT_GEMSTONE, CLR_YELLOW,  15),
    gem("garnet",                                   "red",
        tough, 12,  1,   700,  3,  MAT_GEMSTONE, CLR_RED,     15),
    gem("amethyst",                                 "violet",
        tough, 14,  1,   600,  3,  MAT_GEMSTONE, CLR_MAGENTA, 15),
    gem("jasper",                                   "red",
        tough, 15,  1,   500,  3,  MAT_GEMSTONE, CLR_RED,     15),
    gem("fluorite",                                 "violet",
        none,  15,  1,   400,  3,  MAT_GEMSTONE, CLR_MAGENTA, 15),
    gem("obsidian",                                 "black",
        none,  9,   1,   200,  3,  MAT_GEMSTONE, CLR_BLACK,   15),
    gem("agate",                                    "orange",
        tough, 12,  1,   200,  3,  MAT_GEMSTONE, CLR_ORANGE,  15),
    gem("jade",                                     "green",
        none,  10,  1,   300,  3,  MAT_GEMSTONE, CLR_GREEN,   15),
    gem("worthless piece of white glass",           "white",
        none,  77,  1,   0,    3,  MAT_GLASS,    CLR_WHITE,   6),
    gem("worthless piece of blue glass",            "blue",
        none,  77,  1,   0,    3,  MAT_GLASS,    CLR_BLUE,    6),
    gem("worthless piece of red glass",             "red",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_RED,     6),
    gem("worthless piece of yellowish brown glass", "yellowish brown",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_BROWN,   6),
    gem("worthless piece of orange glass",          "orange",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_ORANGE,  6),
    gem("worthless piece of yellow glass",          "yellow",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_YELLOW,  6),
    gem("worthless piece of black glass",           "black",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_BLACK,   6),
    gem("worthless piece of green glass",           "green",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_GREEN,   6),
    gem("worthless piece of violet glass",          "violet",
        none,  76,  1,   0,    3,  MAT_GLASS,    CLR_MAGENTA, 6),
    gem("luckstone",                                "gray",
        magic, 10,  10,  60,   3,  MAT_STONE,    CLR_GRAY,    10),
    gem("loadstone",                                "gray",
        magic, 10,  500, 1,    15, MAT_STONE,    CLR_GRAY,    10),
    gem("touchstone",                               "gray",
        magic, 8,   10,  45,   3,  MAT_STONE,    CLR_GRAY,    10),
    gem("flint",                                    "gray",
        none,  10,  10,  1,    6,  MAT_STONE,    CLR_GRAY,    10),
    gem("silver nugget",                            "shiny",
        none,  5,   5,   50,   4,  MAT_SILVER,   CLR_GRAY,    5),
    gem("rock",                                     nullptr,
        none,  100, 10,  0,    3,  MAT_STONE,    CLR_GRAY,    10),

//        name               appearance
//      class               flags dir    mat        prob  wt    cost dam nutrition color
    heavy("boulder",         nullptr,
        OCLASS_LARGE_STONE, big,  0,     MAT_STONE, 100,  6000, 0,   20, 2000,     CLR_GRAY),
    heavy("statue",          nullptr,
        OCLASS_LARGE_STONE, none, 0,     MAT_STONE, 900,  2500, 0,   20, 2500,     CLR_WHITE),
    heavy("heavy iron ball", nullptr,
        OCLASS_BALL,        none, blunt, MAT_IRON,  1000, 480,  10,  25, 200,      CLR_CYAN),
    heavy("iron chain",      nullptr,
        OCLASS_CHAIN,       none, blunt, MAT_IRON,  1000, 120,  0,   4,  120,      CLR_CYAN),
//        name              appearance         prob cost dam oc1 color
    venom("blinding venom", "splash of venom", 500, 0,   0,  0,  CLR_BLACK),
    venom("vampire blood",  "splash of blood", 0,   1,   9,  40, CLR_RED),
    venom("acid venom",     "splash of venom", 500, 0,   6,  0,  CLR_GREEN),

    terminator(),
};
// clang-format on
static_assert(std::size(object_rows) == num_object_rows);

// One column of the rows, as the parallel tables the rest of the game indexes.
template <typename Pick>
constexpr auto column_of_rows(Pick pick) {
    // The element type follows from what pick returns, so the same function yields an array of
    // objclass and one of objdescr. Both get the full row count, the closing row included.
    std::array<decltype(pick(object_rows[0])), num_object_rows> out{};
    // Every row keeps its index. That index is the object type number, so entry i of one table and
    // entry i of the other always describe the same type.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = pick(object_rows[i]);
    return out;
}

}  // namespace

// The unchanging template that init_objlist copies. The rows of each class lie next to each other
// and bases gives the first of each: weapons start at 1, armour at 62, the gold piece is 391. A
// new ring would push the amulets from 170 to 171 and every later entry of bases up by one, which
// must be done there by hand.
const std::array<objclass, num_object_rows> const_objects =
    column_of_rows([](const object_row &r) { return r.data; });
// Holds the texts in table order, before any shuffle. Name or appearance may be null, and in the
// closing row both are, so check before printing.
const std::array<objdescr, num_object_rows> obj_descr =
    column_of_rows([](const object_row &r) { return r.text; });

// clang-format off
const std::array<int32_t, OCLASS_COUNT> bases = {
//  none illegal weapon armor ring amulet tool food potion scroll book wand coin gem large ball chain venom
    0,   0,      1,     62,   142, 170,   182, 232, 260,   286,   322, 364, 391, 392, 429, 431, 432, 433,
};

// Indexed by material number, with "mysterious" first. If a material is added without a name here,
// the array still compiles and ends in a null pointer, so add the name at the matching position.
const std::array<const char *, MAT_COUNT> materialnm = {
    "mysterious", "liquid", "wax", "organic", "flesh", "paper", "cloth", "leather", "wooden", "bone",
    "dragonhide", "iron", "metal", "copper", "silver", "gold", "platinum", "mithril", "plastic",
    "glass", "gemstone", "stone",
};

// Indexed by colour number from 0 to 15. Black and dark gray are separate entries, 0 and 8. There
// is no entry beyond white, so a value with display attributes added to it is not a valid index.
const std::array<const char *, 16> c_obj_colors = {
    "black", "red", "green", "brown", "blue", "magenta", "cyan", "gray", "dark gray", "orange",
    "bright green", "yellow", "bright blue", "bright magenta", "bright cyan", "white",
};
// clang-format on

objclass *objects = nullptr;

// Gives the game a fresh, writable copy of the template, so changes made during one game do not
// reach the next. Call it before anything reads objects; pointers into an earlier copy are invalid
// afterwards.
void init_objlist() {
    // Releases the copy of a previous game first, which makes repeated calls free of leaks. If the
    // allocation below then throws, objects is null and not a stale pointer.
    free_objlist();
    // Sized for all rows, the closing one too, so a loop that looks for the end marker finds it
    // here as in the template.
    objects = new objclass[num_object_rows];
    // The length is in bytes, hence the multiplication. A plain byte copy is enough as long as
    // objclass stays a simple record of numbers; a member that owns memory would call for an
    // element-by-element copy.
    std::memcpy(objects, const_objects.data(), sizeof(objclass) * num_object_rows);
}

// May be called at any time, even before the first init_objlist or twice in a row, because
// deleting a null pointer does nothing.
void free_objlist() {
    delete[] objects;
    // Without this, the next init_objlist would delete the same array a second time.
    objects = nullptr;
}

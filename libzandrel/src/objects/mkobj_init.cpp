// The random state a new object gets from its class: quantities, curse states, enchantments,
// charges, container contents, species and seasonal fruit names. The draws follow a fixed
// order on the stream the caller passes; the exceptions on the main stream are marked.

#include "mkobj_init.h"

#include <cstring>
#include <iterator>

#include "artifact.h"
#include "calendar.h"
#include "do_name.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "messages.h"
#include "mkobj.h"
#include "mon_death.h"
#include "mon_eat.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "options.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "terrain.h"
#include "timer.h"
#include "you.h"

namespace {

// Rolls the random starting state of a newly made object. init_object_by_class switches on the
// object's class and hands it to a helper, which draws quantity, enchantment, charges or species
// and usually finishes with blessorcurse. Boxes, bags and statues call back into mkobj or mksobj
// for their contents, so making one object can make several. The helpers share one random stream,
// so adding, dropping or moving a draw changes what is generated after it from the same seed.
// Weapons, armor and tools come back through a return value, which callers must use in place of
// the pointer they passed in.
struct icp {
    int32_t iprob;
    int8_t iclass;
};

// clang-format off
// Contents of boxes and bags:  weight  class
constexpr icp boxiprobs[] = {{18, OCLASS_GEM},    {15, OCLASS_FOOD},   {18, OCLASS_POTION},
                             {18, OCLASS_SCROLL}, {12, OCLASS_SPELLBOOK}, {7, OCLASS_COIN},
                             {6, OCLASS_WAND},    {5, OCLASS_RING},    {1, OCLASS_AMULET}};
// clang-format on
static_assert(std::size(boxiprobs) == 9);

// Bounds the species search for tins as well as for eggs.
constexpr int max_egg_tries = 200;
constexpr int max_corpse_tries = 50;
// Counts every draw including the first: after 31 human species in a row the last one is kept.
constexpr int max_figurine_draws = 31;

int draw(int n, enum rng stream) { return rn2_on_rng(n, stream); }

// An object made without a level counts as made at depth 1.
int object_depth(const struct level *lev) { return lev ? depth(&lev->z) : 1; }

int object_difficulty(const struct level *lev) { return lev ? level_difficulty(&lev->z) : 1; }

void set_curse_and_spe(obj *o, int spe)
{
    curse(o);
    o->spe = int8_t(spe);
}

// One weapon in 11 takes a plus from rne3 and is blessed half the time. One in 11 (10/11 times
// 1/10) is cursed with a minus. The other nine in 11 keep their spe and go through blessorcurse.
obj *init_weapon(struct level *lev, obj *o, bool artif, enum rng stream)
{
    bool multigen = is_multigen(o->otyp);
    o->quan = multigen ? draw(6, stream) + 6 : 1;
    if (draw(11, stream) == 0) {
        o->spe = int8_t(rne3(stream));
        o->blessed = draw(2, stream);
    } else if (draw(10, stream) != 0) {
        blessorcurse(o, 10, stream);
    } else {
        set_curse_and_spe(o, -rne3(stream));
    }
    // The 1 in 100 draw happens only for multigen types; testing it first would use up a draw for
    // every weapon.
    if (multigen && draw(100, stream) == 0)
        o->otrapped = 1;
    // Second chance for a weapon that is still entirely plain: one in four gets an enchantment
    // that grows with depth, and two in three of those are bad.
    if (o->spe == 0 && !o->blessed && !o->cursed && draw(4, stream) == 0) {
        bool bad = draw(3, stream) != 0;
        // Integer division makes the depth bonus move in steps: depths 1 to 4 add 0, depth 5 adds
        // 1 and depth 20 adds 2.
        int spe = rat_rne(2, 3, stream) + (object_depth(lev) + 10) / 15;
        if (bad)
            set_curse_and_spe(o, -spe);
        else {
            bless(o);
            o->spe = int8_t(spe);
        }
    }
    // An artifact returns at once, so it never reaches the random naming below.
    if (artif && draw(20, stream) == 0)
        return mk_artifact(lev, o, A_NONE, stream);
    // The draw gives a threshold of 1 to 5, so a +1 weapon is never named, a +2 one passes one
    // time in five and a +6 one always does. The draw comes before the cursed test, so cursed
    // weapons use it up too.
    if (o->spe > draw(5, stream) + 1 && !o->cursed)
        return oname_random_weapon(o, stream);
    return o;
}

// These types skip the 1 in 11 draw in init_armor, so they come out cursed with a minus nine times
// in ten, against 9 in 110 for other armor.
bool armor_always_risky(int otyp)
{
    return otyp == HELM_OF_OPPOSITE_ALIGNMENT || otyp == GAUNTLETS_OF_FUMBLING ||
           otyp == FUMBLE_BOOTS || otyp == LEVITATION_BOOTS;
}

obj *init_armor(struct level *lev, obj *o, bool artif, enum rng stream)
{
    if (draw(10, stream) != 0 && (armor_always_risky(o->otyp) || draw(11, stream) == 0)) {
        set_curse_and_spe(o, -rne3(stream));
    } else if (draw(10, stream) == 0) {
        o->blessed = draw(2, stream);
        o->spe = int8_t(rne3(stream));
    } else {
        blessorcurse(o, 10, stream);
    }
    // Unlike init_weapon this does not return early: o is replaced, and the quest check below runs
    // on whatever mk_artifact gave back.
    if (artif && draw(40, stream) == 0)
        o = mk_artifact(lev, o, A_NONE, stream);
    // The test uses the hero's own position, u.uz, not the level the armor is made for.
    if (o->otyp == SPLINT_MAIL && urole.malenum == PM_SAMURAI && In_quest(&u.uz)) {
        o->oerodeproof = 1;
        o->rknown = 1;
    }
    return o;
}

// The curse state is rolled first because the sign of the enchantment usually follows it; the last
// step can then curse a ring whose enchantment ended up negative.
void init_charged_ring(obj *o, enum rng stream)
{
    blessorcurse(o, 3, stream);
    if (draw(10, stream) != 0) {
        // A ring that is neither blessed nor cursed has a bcsign of 0, which would wipe out the
        // product, so it falls to the even coin flip along with one signed ring in ten.
        if (draw(10, stream) != 0 && bcsign(o))
            o->spe = int8_t(bcsign(o) * rne3(stream));
        else
            o->spe = int8_t(draw(2, stream) ? rne3(stream) : -rne3(stream));
    }
    // Reached by the one ring in ten that skipped the roll above. As n is at least 2, no ring
    // leaves this block with 0.
    if (o->spe == 0) {
        int n = 1 + rat_rne(1, 2, stream);  // 2 plus a run of rn2(2) == 0, at most 11
        bool negative = flags.challenge ? draw(2, stream) == 0 : draw(3, stream) == 0;
        o->spe = int8_t(negative ? -n : n);
    }
    // curse clears the blessed flag, so even a ring blessed at the start can end up cursed here.
    if (o->spe < 0 && draw(5, stream) != 0)
        curse(o);
}

void init_plain_ring(obj *o, enum rng stream)
{
    if (draw(10, stream) == 0)
        return;
    int t = o->otyp;
    // The four named types are cursed whenever they get this far, without using the 1 in 9 draw.
    // Levitation gets a second chance after that draw fails, which makes 9/10 x (1/9 + 8/9 x 1/3),
    // or 11 in 30 overall.
    if (t == RIN_TELEPORTATION || t == RIN_POLYMORPH || t == RIN_AGGRAVATE_MONSTER ||
        t == RIN_HUNGER || draw(9, stream) == 0)
        curse(o);
    else if (t == RIN_LEVITATION && draw(3, stream) == 0)
        curse(o);
}

void init_amulet(obj *o, enum rng stream)
{
    // Set as soon as the object is made, whoever asked for it.
    if (o->otyp == AMULET_OF_ZADUZI)
        flags.made_amulet = true;
    int t = o->otyp;
    // The draw comes before the type test, so every amulet uses it. The three harmful types are
    // cursed nine times in ten and otherwise take the ordinary roll.
    if (draw(10, stream) != 0 &&
        (t == AMULET_OF_STRANGULATION || t == AMULET_OF_RESTFUL_SLEEP || t == AMULET_OF_CHANGE))
        curse(o);
    else
        blessorcurse(o, 10, stream);
}

// draw(n) gives 0 to n - 1, so a chest holds at most 5 items, an ice box at most 20 and a bag of
// holding at most 1; any of them can be empty.
int box_content_count(int otyp, enum rng stream)
{
    switch (otyp) {
    case LARGE_BOX:
        return draw(4, stream);
    case CHEST:
        return draw(6, stream);
    case ICE_BOX:
        return draw(21, stream);
    case BAG_OF_HOLDING:
        return draw(2, stream);
    default:  // sacks: one made at the start of the game, outside a level, stays empty
        return draw(moves <= 1 && !in_mklev ? 1 : 2, stream);
    }
}

int box_content_class(enum rng stream)
{
    // Walks the cumulative weights with a roll of 1 to 100. A roll of 40 becomes 22 after gems, 7
    // after food and -11 after potions, so it picks a potion.
    int p = draw(100, stream) + 1;
    for (const icp &row : boxiprobs)
        if ((p -= row.iprob) <= 0)
            return row.iclass;
    // The weights add up to 100, so the loop always returns first; this only matters if the table
    // is edited to a smaller sum.
    return boxiprobs[std::size(boxiprobs) - 1].iclass;
}

// Turns what a bag of holding cannot hold into something it can.
void tame_for_bag_of_holding(obj *item, enum rng stream)
{
    if (item->otyp == BAG_OF_HOLDING || item->otyp == BAG_OF_TRICKS) {
        free_objchn(item->cobj);
        item->otyp = SACK;
        // Clears the 1 to 20 charges that init_tool rolled for a bag of tricks.
        item->spe = 0;
    }
    // Loops because the redraw can land on cancellation again. Only the type changes; the charges
    // stay as init_wand rolled them.
    while (item->otyp == WAN_CANCELLATION)
        item->otyp = int16_t(rnd_class(WAN_LIGHT, WAN_LIGHTNING, stream));
}

obj *make_box_item(struct level *lev, const obj *box, enum rng stream)
{
    if (box->otyp == ICE_BOX) {
        obj *corpse = mksobj(lev, CORPSE, true, true, stream);
        // mksobj has already set the corpse up as an ordinary one, so its timers must be stopped
        // here or it would go on rotting inside the ice box.
        corpse->age = 0;
        obj_stop_timers(corpse);
        return corpse;
    }
    obj *item = mkobj(lev, box_content_class(stream), true, stream);
    if (item->oclass == OCLASS_COIN) {
        // Overrides the coin quantity by difficulty: at difficulty 1 it is 1 to 3 times 1 to 75,
        // so at most 225.
        item->quan = (draw(object_difficulty(lev) + 2, stream) + 1) * (draw(75, stream) + 1);
    } else if (item->otyp == ROCK) {
        while (item->otyp == ROCK)
            item->otyp = int16_t(rnd_class(DILITHIUM_CRYSTAL, LOADSTONE, stream));
        // init_gem gave the rock a stack of 6 to 11, and that count survives the change of type;
        // this cuts it to a single gem.
        if (item->quan > 2)
            item->quan = 1;
    }
    if (box->otyp == BAG_OF_HOLDING)
        tame_for_bag_of_holding(item, stream);
    // Taken last, because the steps above may have changed both type and quantity since mkobj made
    // the item.
    item->owt = uint32_t(weight(item));
    return item;
}

void fill_box(struct level *lev, obj *box, enum rng stream)
{
    // The list must be empty before the first add_to_container, which links onto it.
    box->cobj = nullptr;
    for (int n = box_content_count(box->otyp, stream); n > 0; n--) {
        add_to_container(box, make_box_item(lev, box, stream));
    }
}

void init_figurine(struct level *lev, obj *o, enum rng stream)
{
    int draws = 0;
    do
        o->corpsenm = rndmonnum(&lev->z, stream);
    while ((mons[o->corpsenm].mflagsr & FlHuman) && ++draws < max_figurine_draws);
    blessorcurse(o, 4, stream);
}

obj *init_tool(struct level *lev, obj *o, enum rng stream)
{
    switch (o->otyp) {
    case LARGE_BOX:
    case CHEST:
        // Lock and trap are drawn before the contents, so the number of items made cannot shift
        // them.
        o->olocked = draw(5, stream) != 0;
        o->otrapped = draw(10, stream) == 0;
        fill_box(lev, o, stream);
        break;
    case ICE_BOX:
    case SACK:
    case OILSKIN_SACK:
    case BAG_OF_HOLDING:
        fill_box(lev, o, stream);
        break;
    case BAG_OF_TRICKS:
    case HORN_OF_PLENTY:
        o->spe = int8_t(draw(20, stream) + 1);
        break;
    case TALLOW_CANDLE:
    case WAX_CANDLE:
        o->spe = 1;
        o->lamplit = 0;
        o->age = 20 * objects[o->otyp].oc_cost;
        // Half the time a single candle, otherwise 1 to 7, so a lone candle turns up 4 times in 7.
        o->quan = draw(2, stream) ? draw(7, stream) + 1 : 1;
        blessorcurse(o, 5, stream);
        break;
    case BRASS_LANTERN:
    case OIL_LAMP:
        o->spe = 1;
        o->lamplit = 0;
        // Gives 1000 to 1499.
        o->age = draw(500, stream) + 1000;
        blessorcurse(o, 5, stream);
        break;
    case MAGIC_LAMP:
        o->spe = 1;
        o->lamplit = 0;
        blessorcurse(o, 2, stream);
        break;
    case EXPENSIVE_CAMERA:
    case TINNING_KIT:
    case MAGIC_MARKER:
        // Gives 30 to 99, which fits the signed 8-bit spe.
        o->spe = int8_t(draw(70, stream) + 30);
        break;
    case CRYSTAL_BALL:
        o->spe = int8_t(draw(25, stream) + 1);
        blessorcurse(o, 2, stream);
        break;
    case CAN_OF_GREASE:
        o->spe = int8_t(draw(25, stream) + 1);
        blessorcurse(o, 10, stream);
        break;
    case FIGURINE:
        init_figurine(lev, o, stream);
        break;
    case MAGIC_FLUTE:
    case FROST_HORN:
    case FIRE_HORN:
    case MAGIC_HARP:
    case DRUM_OF_EARTHQUAKE:
        o->spe = int8_t(draw(5, stream) + 4);
        break;
    case BELL_OF_OPENING:
        o->spe = 3;
        break;
    // Other tools keep the state they arrived with and use no draws, not even one for
    // blessorcurse.
    default:
        break;
    }
    return o;
}

bool leaves_corpse(int mndx) { return !(mvitals[mndx].mvflags & MV_NOCORPSE); }

void init_corpse(struct level *lev, obj *o, enum rng stream)
{
    for (int tries = 0; tries < max_corpse_tries; tries++) {
        // The species is converted before the test, so it is the converted one that must be able
        // to leave a corpse.
        o->corpsenm = undead_to_corpse(rndmonnum(&lev->z, stream));
        if (leaves_corpse(o->corpsenm))
            return;
    }
    // After 50 rejected species the corpse falls back to human, so corpsenm is always set.
    o->corpsenm = PM_HUMAN;
}

// The species draws use the main stream whatever stream the object is made on.
void init_egg(struct level *lev, obj *o, enum rng stream)
{
    // Two eggs in three stop here without a species. An egg that fails all 200 tries also keeps
    // NON_PM and gets no hatch timer.
    o->corpsenm = NON_PM;
    if (draw(3, stream) != 0)
        return;
    for (int tries = 0; tries < max_egg_tries; tries++) {
        int mndx = can_be_hatched(rndmonnum(&lev->z, rng_main));
        if (mndx != NON_PM && !dead_species(mndx, true)) {
            o->corpsenm = mndx;
            attach_egg_hatch_timeout(o);
            return;
        }
    }
}

void init_tin(struct level *lev, obj *o, enum rng stream)
{
    o->corpsenm = NON_PM;
    if (draw(6, stream) != 0) {
        for (int tries = 0; tries < max_egg_tries; tries++) {
            int mndx = undead_to_corpse(rndmonnum(&lev->z, stream));
            // A tin needs a species that has nutrition and can leave a corpse. If no try succeeds,
            // corpsenm stays NON_PM and spe is not set to the spinach value.
            if (mons[mndx].cnutrit && leaves_corpse(mndx)) {
                o->corpsenm = mndx;
                break;
            }
        }
    } else {
        o->spe = 1;  // spinach
    }
    blessorcurse(o, 10, stream);
}

// The slime mold's name on a festive date of the game clock, else null.
const char *festive_fruit()
{
    int month = getmonth(), day = getmday();
    if (month == 12 && (day == 24 || day == 25)) {
        // The tests cascade, so each name needs the earlier remainders to be zero: turn 1 gives a
        // candy cane, 2 a cookie, 6 a sugar plum, 30 figgy pudding and 210 plum cake.
        if (moves % 2)
            return "candy cane";
        if (moves % 3)
            return "Christmas cookie";
        if (moves % 5)
            return "sugar plum";
        return moves % 7 == 0 ? "slice of plum cake" : "cup of figgy pudding";
    }
    struct dated {
        int month, day;
        const char *name;
    };
    // clang-format off
    //                       month day  name
    static constexpr dated dates[] = {{2,  14, "box of chocolates"},
                                      {3,  14, "box of white chocolate"},
                                      {3,  17, "mint-flavored milkshake"},
                                      {4,  1,  "partly eaten chickatrice corpse"},
                                      {7,  1,  "candied maple leaf"},
                                      {7,  4,  "red, white, and blue lollipop"},
                                      {10, 31, "piece of candy corn"}};
    // clang-format on
    static_assert(std::size(dates) == 7);
    for (const dated &d : dates)
        if (d.month == month && d.day == day)
            return d.name;
    // Days 22 to 28 hold each weekday exactly once, so this matches the fourth weekday 4 of
    // November.
    if (month == 11 && getwday() == 4 && day >= 22 && day <= 28)
        return "roast turkey drumstick";
    // Tested after the dates, so a holiday name wins over the racial one.
    if (urace.malenum == PM_SCURRIER)
        return "chestnut";
    return nullptr;
}

void name_slime_mold(obj *o)
{
    const char *name = festive_fruit();
    if (!name)
        return;
    // Sized like the current fruit name, so a longer name is cut. strncpy writes no terminator
    // when it fills its limit, hence the explicit one below.
    char buf[sizeof gamestate.fruits.curname];
    std::strncpy(buf, name, sizeof buf - 1);
    buf[sizeof buf - 1] = '\0';
    // For a slime mold, spe holds the number fruitadd returns for the name; on ordinary days spe
    // is left alone.
    o->spe = int8_t(fruitadd(buf));
}

void init_food(struct level *lev, obj *o, enum rng stream)
{
    o->oeaten = 0;
    switch (o->otyp) {
    case CORPSE:
        init_corpse(lev, o, stream);
        break;
    case EGG:
        init_egg(lev, o, stream);
        break;
    case TIN:
        init_tin(lev, o, stream);
        break;
    case KELP_FROND:
        o->quan = draw(2, stream) + 1;
        break;
    case SLIME_MOLD:
        name_slime_mold(o);
        break;
    default:
        break;
    }
    // Drawn after the type's own setup, so an egg may become a pair after its timer was attached.
    // Kelp has already rolled its own count, and corpses and meat rings keep theirs.
    if (o->otyp != CORPSE && o->otyp != MEAT_RING && o->otyp != KELP_FROND)
        o->quan = draw(6, stream) == 0 ? 2 : 1;
}

void init_wand(obj *o, enum rng stream)
{
    if (o->otyp == WAN_WISHING) {
        o->spe = int8_t(draw(3, stream) + 1);
        // The remainder keeps the count within 0 to 7.
        o->recharged = unsigned(rne3(rng_main) % 8);  // the main stream, as replay expects
    } else {
        // Non-directional wands get 11 to 15 charges, the others 4 to 8.
        o->spe = int8_t(draw(5, stream) + (objects[o->otyp].oc_dir == aim_nodir ? 11 : 4));
        o->recharged = 0;
    }
    blessorcurse(o, 17, stream);
}

// A loadstone keeps the quantity it came with and is always cursed; the other types set a quantity
// and leave the curse state alone.
void init_gem(obj *o, enum rng stream)
{
    switch (o->otyp) {
    case LOADSTONE:
        curse(o);
        break;
    case ROCK:
        o->quan = draw(6, stream) + 6;
        break;
    case FLINT:
        o->quan = draw(5, stream) + 1;
        break;
    case LUCKSTONE:
        o->quan = 1;
        break;
    default:
        o->quan = draw(6, stream) == 0 ? 2 : 1;
        break;
    }
}

void init_statue(struct level *lev, obj *o, enum rng stream)
{
    o->corpsenm = rndmonnum(&lev->z, stream);
    // The draw must exceed 10, so difficulties 1 to 3 never give a book, difficulty 4 gives one in
    // 12 and difficulty 20 nine in 20. Tiny species use no draw.
    if (mons[o->corpsenm].msize != MzTiny &&
        draw(object_difficulty(lev) / 2 + 10, stream) > 10) {
        add_to_container(o, mkobj(lev, OCLASS_SPELLBOOK, false, stream));
    }
}

}  // namespace

// artif matters only to weapons and armor; the other classes ignore it.
obj *init_object_by_class(struct level *lev, obj *o, bool artif, enum rng stream)
{
    switch (o->oclass) {
    case OCLASS_WEAPON:
        return init_weapon(lev, o, artif, stream);
    case OCLASS_ARMOR:
        return init_armor(lev, o, artif, stream);
    case OCLASS_RING:
        if (objects[o->otyp].oc_charged)
            init_charged_ring(o, stream);
        else
            init_plain_ring(o, stream);
        return o;
    case OCLASS_AMULET:
        init_amulet(o, stream);
        return o;
    case OCLASS_TOOL:
        return init_tool(lev, o, stream);
    case OCLASS_FOOD:
        init_food(lev, o, stream);
        return o;
    case OCLASS_POTION:
        if (o->otyp == POT_OIL)
            o->age = 400;
        blessorcurse(o, 4, stream);
        return o;
    case OCLASS_SCROLL:
        blessorcurse(o, 4, stream);
        return o;
    case OCLASS_SPELLBOOK:
        blessorcurse(o, 17, stream);
        return o;
    case OCLASS_WAND:
        init_wand(o, stream);
        return o;
    case OCLASS_GEM:
        init_gem(o, stream);
        return o;
    case OCLASS_LARGE_STONE:
        if (o->otyp == STATUE)
            init_statue(lev, o, stream);
        return o;
    // Coins get no quantity here; make_box_item sets it for those placed in a box.
    case OCLASS_COIN:
    case OCLASS_BALL:
    case OCLASS_CHAIN:
        return o;
    case OCLASS_VENOM:
        // Reported, but the object is still returned and stays usable.
        impossible("Making permanent venom object!");
        return o;
    default:
        // The range check keeps a bad class from indexing outside def_oc_syms.
        impossible("impossible mkobj %d, sym '%c'.", o->otyp,
                   o->oclass > 0 && o->oclass < OCLASS_COUNT ? def_oc_syms[o->oclass] : '?');
        dealloc_obj(o);
        return nullptr;
    }
}

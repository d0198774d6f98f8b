// Starting inventories: weapons by class and species, the other gear and gold, the upgrade of
// items in Zuvizade and their adjustment to their owner. Every draw is on the stats stream
// that makemon hands in, except where a stream is named.

#include "makemon.h"

#include "checkpoint.h"
#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "messages.h"
#include "mkobj.h"
#include "mondata.h"
#include "monst_types.h"
#include "muse.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "steal_inv.h"
#include "terrain.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The result is 0 to n - 1 and n has to be positive, which is why giant_gems tests the halved
// level before it draws.
int roll(int n, rng stream) { return rn2_on_rng(n, stream); }
// "1 in n": the draw comes out 0.
bool one_in(int n, rng stream) { return roll(n, stream) == 0; }

bool hero_in_zuvizade() { return In_hell(&u.uz); }

bool is_player_monster(int mndx) { return mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD; }

// Silver spears are not in the list, so a spear that superioritem has turned to silver stays out
// of the stacking in adjust_quantity.
bool is_spear_type(int otyp)
{
    return otyp == SPEAR || otyp == ELVEN_SPEAR || otyp == ORCISH_SPEAR ||
           otyp == DWARVISH_SPEAR || otyp == JAVELIN;
}

// The sword skills (short sword through saber).
bool is_sword(const obj *otmp)
{
    const int skill = objects[otmp->otyp].oc_subtyp;
    return otmp->oclass == OCLASS_WEAPON && skill >= 5 && skill <= 10;
}

// Works on the type the object finally has, after any upgrade, and weighs it again because the
// weight depends on the quantity.
void adjust_quantity(obj *otmp, rng stream)
{
    if (is_spear_type(otmp->otyp)) {
        // Each further spear needs another even draw: 1 comes up half the time, 2 a quarter, and
        // the count stops at 10.
        int q = 1;
        while (q < 10 && roll(2, stream) == 0)
            q++;
        otmp->quan = q;
    } else if (otmp->otyp == FLINT || otmp->otyp == ROCK) {
        // Adds 0 to 3 to the quantity the object was created with, where the spears above have
        // theirs replaced.
        otmp->quan += roll(4, stream);
    } else {
        return;
    }
    otmp->owt = uint32_t(weight(otmp));
}

// The first matching owner decides and the others are skipped.
void adjust_to_owner(monst *mtmp, obj *otmp, rng stream)
{
    const permonst *ptr = mtmp->data;
    if (ptr->mlet == McDemon) {
        // Only a blessed item is turned to cursed; an uncursed one stays as it is.
        if (otmp->blessed)
            curse(otmp);
    } else if (is_lawful_minion(mtmp)) {
        uncurse(otmp);
        otmp->spe = std::max<int8_t>(otmp->spe, 0);
        otmp->oerodeproof = 1;
    } else if (is_player_monster(monsndx(ptr)) && is_sword(otmp)) {
        // Replaces the enchantment, including what mongets added before, with 3 to 6.
        otmp->spe = int8_t(3 + roll(4, stream));
    }
}

// Sets a fixed state for three unique items whatever their creation and owner gave them, so it has
// to run after adjust_to_owner, which may change curses and enchantment.
void adjust_special_item(obj *otmp)
{
    switch (otmp->otyp) {
    case CANDELABRUM_OF_INVOCATION:
        otmp->lamplit = 0;
        otmp->spe = 0;
        otmp->blessed = otmp->cursed = 0;
        otmp->age = 0;
        break;
    case BELL_OF_OPENING:
        otmp->blessed = otmp->cursed = 0;
        break;
    case SPE_BOOK_OF_THE_DEAD:
        otmp->blessed = 0;
        otmp->cursed = 1;
        break;
    default:
        break;
    }
}

// Raises a prince's weapon to at least +1 and armour to at least 0. Running last in mongets, it
// has the final word: a weapon at -2 becomes +1, or +1 to +3 in Zuvizade.
void adjust_for_prince(const monst *mtmp, obj *otmp, rng stream)
{
    if (!(mtmp->data->mflags2 & FlPrince))
        return;
    const bool zuvizade = hero_in_zuvizade();
    if (otmp->oclass == OCLASS_WEAPON && otmp->spe < 1)
        otmp->spe = int8_t(zuvizade ? 1 + roll(3, stream) : 1);
    else if (otmp->oclass == OCLASS_ARMOR && otmp->spe < 0)
        otmp->spe = int8_t(zuvizade ? roll(3, stream) : 0);
}

// ---- m_initweap by class

// The first type 1 in first_n, else the second 1 in second_n.
void first_else_second(monst *mtmp, int first, int first_n, int second, int second_n, rng stream)
{
    // The second draw is made only when the first fails. With 3 and 3 the first type comes up 1 in
    // 3, the second 2 in 9, and nothing 4 in 9.
    if (one_in(first_n, stream))
        mongets(mtmp, first, stream);
    else if (one_in(second_n, stream))
        mongets(mtmp, second, stream);
}

void throw_stack(monst *mtmp, int otyp, int n, rng stream) { m_initthrow(mtmp, otyp, n, stream); }

// Hobbits and dwarves have separate rules; other monsters of this class leave without a weapon or
// a draw beyond the hobbit test.
void hobbit_or_dwarf_weapons(monst *mtmp, rng stream)
{
    if (monsndx(mtmp->data) == PM_HOBBIT) {
        switch (roll(3, stream)) {
        case 0: mongets(mtmp, DAGGER, stream); break;
        case 1: mongets(mtmp, ELVEN_DAGGER, stream); break;
        default:
            mongets(mtmp, SLING, stream);
            if (one_in(4, stream))
                mongets(mtmp, FLINT, stream);
            break;
        }
        if (one_in(10, stream))
            mongets(mtmp, ELVEN_MITHRIL_COAT, stream);
        if (one_in(10, stream))
            mongets(mtmp, DWARVISH_CLOAK, stream);
        return;
    }
    if (!(mtmp->data->mflagsr & FlDwarf))
        return;
    if (roll(7, stream))
        mongets(mtmp, DWARVISH_CLOAK, stream);
    if (roll(7, stream))
        mongets(mtmp, IRON_SHOES, stream);
    // Three in four take this lighter branch and return. Overall a dwarf gets the pick-axe alone 1
    // time in 5, the dagger 2 in 5, the spear set 3 in 20, and the heavy set below 1 in 4.
    if (roll(4, stream)) {
        if (roll(5, stream)) {
            mongets(mtmp, one_in(3, stream) ? PICK_AXE : DAGGER, stream);
        } else {
            mongets(mtmp, DWARVISH_SPEAR, stream);
            mongets(mtmp, DWARVISH_ROUNDSHIELD, stream);
            mongets(mtmp, DWARVISH_IRON_HELM, stream);
        }
        return;
    }
    mongets(mtmp, DWARVISH_SHORT_SWORD, stream);
    if (one_in(2, stream)) {
        mongets(mtmp, AXE, stream);
        mongets(mtmp, DWARVISH_ROUNDSHIELD, stream);
    } else {
        mongets(mtmp, DWARVISH_MATTOCK, stream);
    }
    mongets(mtmp, DWARVISH_IRON_HELM, stream);
    if (one_in(3, stream))
        mongets(mtmp, DWARVISH_MITHRIL_COAT, stream);
}

void orc_weapons(monst *mtmp, rng stream)
{
    const int mndx = monsndx(mtmp->data);
    if (one_in(2, stream))
        mongets(mtmp, ORCISH_HELM, stream);
    const bool captain = mndx == PM_ORC_CAPTAIN;
    // A captain is armed half the time as a Mordor orc and otherwise as an Uruk-hai. The draw is
    // made for captains alone, as the tests before it cut it off for the others.
    if (mndx == PM_MORDOR_ORC || (captain && roll(2, stream))) {
        first_else_second(mtmp, SCIMITAR, 3, ORCISH_SPEAR, 3, stream);
        // Each of the three pieces has its own 1 in 3 draw, so any combination can come up.
        for (int otyp : {ORCISH_SHIELD, KNIFE, ORCISH_CHAIN_MAIL})
            if (one_in(3, stream))
                mongets(mtmp, otyp, stream);
    } else if (mndx == PM_URUK_HAI || captain) {
        if (one_in(3, stream))
            mongets(mtmp, ORCISH_CLOAK, stream);
        first_else_second(mtmp, ORCISH_SHORT_SWORD, 3, ORCISH_SPEAR, 3, stream);
        if (one_in(3, stream))
            mongets(mtmp, IRON_SHOES, stream);
        if (one_in(3, stream)) {
            mongets(mtmp, ORCISH_BOW, stream);
            throw_stack(mtmp, ORCISH_ARROW, 12, stream);
        }
        if (one_in(3, stream))
            mongets(mtmp, URUK_HAI_SHIELD, stream);
    } else if (mndx != PM_ORC_SHAMAN && one_in(2, stream)) {
        // A goblin always ends up with the dagger and makes no second draw.
        const bool scimitar = mndx != PM_GOBLIN && roll(2, stream);
        mongets(mtmp, scimitar ? SCIMITAR : ORCISH_DAGGER, stream);
    }
}

// Builds both items with mksobj and not with mongets, so neither the Zuvizade upgrade nor the
// owner adjustments touch them; a long sword stays a long sword here.
void angel_weapons(struct level *lev, monst *mtmp, rng stream)
{
    const bool lord = mtmp->data->mflags2 & FlLord;
    obj *sword = mksobj(lev, LONG_SWORD, false, false, stream);
    // The draw stands before the lord test, so lords and others use the same number of draws. The
    // pointer is taken from oname again, as the later lines must work on the object it returns.
    if (one_in(20, stream) || lord)
        sword = oname(sword, "Demonbane");
    bless(sword);
    sword->oerodeproof = 1;
    // Keeps the better of the created enchantment and a draw of 0 to 3, so it cannot be negative.
    sword->spe = int8_t(std::max<int>(sword->spe, roll(4, stream)));
    mpickobj(mtmp, sword);
    const bool reflection = one_in(4, stream) || lord;
    obj *shield = mksobj(lev, reflection ? SHIELD_OF_REFLECTION : LARGE_SHIELD, false, false,
                         stream);
    uncurse(shield);
    shield->spe = 0;
    shield->oerodeproof = 1;
    mpickobj(mtmp, shield);
}

void elf_weapons(monst *mtmp, rng stream)
{
    // Half get body wear, and two of three of...
    if (one_in(2, stream))
        mongets(mtmp, roll(2, stream) ? ELVEN_MITHRIL_COAT : ELVEN_CLOAK, stream);
    // The helm comes up 1 in 2 and the boots 1 in 8, never both.
    first_else_second(mtmp, ELVEN_LEATHER_HELM, 2, ELVEN_BOOTS, 4, stream);
    if (one_in(2, stream))
        mongets(mtmp, ELVEN_DAGGER, stream);
    switch (roll(3, stream)) {
    case 0:
        if (one_in(4, stream))
            mongets(mtmp, ELVEN_SHIELD, stream);
        if (roll(3, stream))
            mongets(mtmp, ELVEN_SHORT_SWORD, stream);
        mongets(mtmp, ELVEN_BOW, stream);
        throw_stack(mtmp, ELVEN_ARROW, 12, stream);
        break;
    case 1:
        mongets(mtmp, ELVEN_BROADSWORD, stream);
        if (one_in(2, stream))
            mongets(mtmp, ELVEN_SHIELD, stream);
        break;
    default:
        // Half of this last third get no weapon from the switch at all.
        if (one_in(2, stream)) {
            mongets(mtmp, ELVEN_SPEAR, stream);
            mongets(mtmp, ELVEN_SHIELD, stream);
        }
        break;
    }
    if (monsndx(mtmp->data) == PM_ELVENKING) {
        // Outside level creation on the earth level the pick-axe comes 2 times in 3; there it is
        // certain.
        if (roll(3, stream) || (in_mklev && on_level(&u.uz, &gamestate.topology.d_earth_level)))
            mongets(mtmp, PICK_AXE, stream);
        if (one_in(50, stream))
            mongets(mtmp, CRYSTAL_BALL, stream);
    }
}

void mercenary_weapons(monst *mtmp, rng stream)
{
    auto knife_one_in_4 = [&] {
        if (one_in(4, stream))
            mongets(mtmp, KNIFE, stream);
    };
    switch (monsndx(mtmp->data)) {
    case PM_SOLDIER:
    case PM_WATCHMAN:
        if (one_in(3, stream)) {
            // Picks one of six consecutive object types starting at PARTISAN, so the order of the
            // object list matters to this line.
            mongets(mtmp, PARTISAN + roll(6, stream), stream);
            mongets(mtmp, roll(2, stream) ? DAGGER : KNIFE, stream);
        } else {
            mongets(mtmp, roll(2, stream) ? SPEAR : SHORT_SWORD, stream);
            knife_one_in_4();
        }
        break;
    case PM_SERGEANT:
        mongets(mtmp, roll(2, stream) ? FLAIL : MACE, stream);
        knife_one_in_4();
        break;
    case PM_LIEUTENANT:
        mongets(mtmp, roll(2, stream) ? BROADSWORD : LONG_SWORD, stream);
        knife_one_in_4();
        break;
    case PM_CAPTAIN:
    case PM_WATCH_CAPTAIN:
        mongets(mtmp, roll(2, stream) ? LONG_SWORD : SILVER_SABER, stream);
        knife_one_in_4();
        break;
    default: {
        // Both numbers are drawn before either is looked at. A dagger comes 1 in 4, with a spear
        // added 1 in 7; without the dagger, b == 0 gives a spear alone, and the rest draw once
        // more for a knife.
        const int a = roll(4, stream), b = roll(7, stream);
        if (a == 0) {
            mongets(mtmp, DAGGER, stream);
            if (b == 0)
                mongets(mtmp, SPEAR, stream);
        } else if (b == 0) {
            mongets(mtmp, SPEAR, stream);
        } else {
            knife_one_in_4();
        }
        break;
    }
    }
}

// clang-format off
constexpr std::array<int16_t, 22> wizard_items = {
    MAGIC_MARKER, WAN_DEATH, WAN_TELEPORTATION, ATHAME, TALLOW_CANDLE, WAX_CANDLE, WAX_CANDLE,
    LUMP_OF_ROYAL_JELLY, T_SHIRT, RIN_LEVITATION, SCR_CHARGING, RIN_CONFLICT, RIN_POLYMORPH,
    RIN_FREE_ACTION, RIN_POLYMORPH_CONTROL, BAG_OF_HOLDING, OILSKIN_SACK, ROBE,
    SPE_MAGIC_MISSILE, SPE_FINGER_OF_DEATH, SPE_JUMPING, SPE_EXTRA_HEALING,
};
// clang-format on

void wizard_item(monst *mtmp, rng stream)
{
    // Draws 1 to 22 index the table from 0; draw 0 and draws 23 to 29, 8 in 30 together, give the
    // fake amulet.
    const int r = roll(30, stream);
    const int otyp = r >= 1 && r <= int(wizard_items.size()) ? wizard_items[size_t(r - 1)]
                                                            : int(FAKE_AMULET_OF_ZADUZI);
    mongets(mtmp, otyp, stream);
}

// Shared by the weapons and the other gear, so both agree on who counts as a priest. When the hero
// is a priest, the quest leader and nemesis count too.
bool priestly(const permonst *ptr)
{
    return ptr->msound == MsPriest ||
           (urole.malenum == PM_PRIEST &&
            (ptr->msound == MsLeader || ptr->msound == MsNemesis));
}

// The first matching branch decides; a human who fits none of them gets no weapon here.
void human_weapons(struct level *lev, monst *mtmp, rng stream)
{
    const int mndx = monsndx(mtmp->data);
    if (mtmp->iswiz) {
        wizard_item(mtmp, stream);
        // An independent second draw, which may repeat the first item.
        if (one_in(3, stream))
            wizard_item(mtmp, stream);
    } else if (mtmp->data->mflags2 & FlMerc) {
        mercenary_weapons(mtmp, stream);
    } else if (mndx == PM_NINJA || mndx == PM_ROSHI) {
        throw_stack(mtmp, SHURIKEN, 8, stream);
    } else if (priestly(mtmp->data)) {
        // Made directly, so the enchantment stays at +1 to +3 even in Zuvizade, where mongets
        // would add to it.
        obj *mace = mksobj(lev, MACE, false, false, stream);
        mace->spe = int8_t(1 + roll(3, stream));
        if (one_in(2, stream))
            curse(mace);
        mpickobj(mtmp, mace);
    }
}

// The general rule's choices by draw; a strong species takes its own weapon where it has one.
struct general_kit {
    int16_t strong;    // 0: as any other species
    int16_t weapon;    // given as it is
    int16_t missile;   // a stack of 3 + rn2(count)
    int8_t count;
};
// clang-format off
constexpr general_kit general_kits[] = {
//   strong             weapon     missile        count
    {BATTLE_AXE,        0,         DART,          12},
    {TWO_HANDED_SWORD,  CROSSBOW,  CROSSBOW_BOLT, 12},
    {0,                 BOW,       ARROW,         12},
    {LONG_SWORD,        0,         DAGGER,        3},
    {LUCERN_HAMMER,     AKLYS,     0,             0},
};
// clang-format on
static_assert(std::size(general_kits) == 5);

void general_weapons(monst *mtmp, rng stream)
{
    const uint32_t f2 = mtmp->data->mflags2;
    // The bias runs from 0 to 4 and shrinks the range of the draw from 14 to 6, while the kits
    // stay at five. A plain monster is armed 5 times in 14, a nasty one that is both lord and
    // prince 5 in 6.
    const int bias = !!(f2 & FlLord) + 2 * !!(f2 & FlPrince) + !!(f2 & FlNasty);
    const int r = roll((7 - bias) * 2, stream);
    if (r >= int(std::size(general_kits)))
        return;
    const general_kit &kit = general_kits[r];
    // The strong weapon replaces the whole kit, missiles included. The bow kit has none, so a
    // strong monster gets bow and arrows like the others.
    if ((f2 & FlStrong) && kit.strong) {
        mongets(mtmp, kit.strong, stream);
        return;
    }
    if (kit.weapon)
        mongets(mtmp, kit.weapon, stream);
    if (kit.missile)
        throw_stack(mtmp, kit.missile, kit.count, stream);
}

void demon_weapons(monst *mtmp, rng stream)
{
    switch (monsndx(mtmp->data)) {
    case PM_HORNED_DEVIL: mongets(mtmp, roll(4, stream) ? TRIDENT : BULLWHIP, stream); break;
    case PM_BALROG:
        mongets(mtmp, BULLWHIP, stream);
        mongets(mtmp, BROADSWORD, stream);
        break;
    case PM_YEENOGHU: mongets(mtmp, FLAIL, stream); break;
    case PM_ORCUS: mongets(mtmp, WAN_DEATH, stream); break;
    case PM_DISPATER: mongets(mtmp, WAN_STRIKING, stream); break;
    default: break;
    }
    // Comes on top of the species weapon above, so a demon may carry both. Monsters of this class
    // without the flag get only what the switch gave.
    if (mtmp->data->mflags2 & FlDemon)
        general_weapons(mtmp, stream);
}

// The class letter alone picks the rule, and the general rule serves just the classes not named
// here. A named class that draws nothing stays unarmed.
void weapons_by_class(struct level *lev, monst *mtmp, rng stream)
{
    const permonst *ptr = mtmp->data;
    const int mndx = monsndx(ptr);
    switch (ptr->mlet) {
    case McHumanoid: hobbit_or_dwarf_weapons(mtmp, stream); break;
    case McKobold:
        if (one_in(4, stream))
            throw_stack(mtmp, DART, 12, stream);
        break;
    case McLizard:
        // Spear 6 in 7, trident 2 in 21, knife 1 in 21; the second draw happens only if the first
        // is 0.
        if (mndx == PM_SALAMANDER)
            mongets(mtmp, roll(7, stream) ? SPEAR : roll(3, stream) ? TRIDENT : KNIFE, stream);
        break;
    case McOrc: orc_weapons(mtmp, stream); break;
    case McAngel: angel_weapons(lev, mtmp, stream); break;
    case McCentaur:
        if (one_in(2, stream)) {
            const bool forest = mndx == PM_FOREST_CENTAUR;
            mongets(mtmp, forest ? BOW : CROSSBOW, stream);
            throw_stack(mtmp, forest ? ARROW : CROSSBOW_BOLT, 12, stream);
        }
        break;
    case McGiant:
        // A giant without a boulder may get a sling, and then rocks or flint whose number
        // adjust_quantity raises by 0 to 3.
        if (one_in(2, stream)) {
            mongets(mtmp, BOULDER, stream);
        } else if ((ptr->mflagsr & FlGiantRace) && one_in(2, stream)) {
            mongets(mtmp, SLING, stream);
            mongets(mtmp, roll(3, stream) ? ROCK : FLINT, stream);
        }
        break;
    case McKop:
        if (one_in(4, stream))
            throw_stack(mtmp, CREAM_PIE, 2, stream);
        if (one_in(3, stream))
            mongets(mtmp, one_in(2, stream) ? RUBBER_HOSE : CLUB, stream);
        break;
    case McOgre: {
        // A battle axe comes 1 in 3 for a king, 1 in 6 for a lord and 1 in 12 for other ogres; the
        // rest have clubs.
        const int n = mndx == PM_OGRE_KING ? 3 : mndx == PM_OGRE_LORD ? 6 : 12;
        mongets(mtmp, one_in(n, stream) ? BATTLE_AXE : CLUB, stream);
        break;
    }
    case McElf: elf_weapons(mtmp, stream); break;
    case McTroll:
        if (one_in(2, stream)) {
            static constexpr int16_t polearms[] = {LUCERN_HAMMER, PARTISAN, GLAIVE};
            mongets(mtmp, polearms[roll(3, stream)], stream);
        }
        break;
    case McWraith:
        if (mndx != PM_GHOST && mndx != PM_SHADE) {
            mongets(mtmp, KNIFE, stream);
            mongets(mtmp, LONG_SWORD, stream);
        }
        break;
    case McXorn:
        if (mndx == PM_ETTIN)
            mongets(mtmp, PICK_AXE, stream);
        break;
    case McZombie:
        if (one_in(4, stream))
            mongets(mtmp, LEATHER_ARMOR, stream);
        if (one_in(4, stream))
            mongets(mtmp, roll(3, stream) ? KNIFE : SHORT_SWORD, stream);
        break;
    case McHuman: human_weapons(lev, mtmp, stream); break;
    case McDemon: demon_weapons(mtmp, stream); break;
    default: general_weapons(mtmp, stream); break;
    }
}

// ---- m_initinv by class

int mercenary_budget(int mndx)
{
    switch (mndx) {
    case PM_GUARD: return -1;
    case PM_SOLDIER: return 3;
    case PM_SERGEANT: return 0;
    case PM_LIEUTENANT: return -2;
    case PM_CAPTAIN: return -3;
    case PM_WATCHMAN: return 3;
    case PM_WATCH_CAPTAIN: return -2;
    // A species without an entry is reported and still gets a usable start of 0.
    default:
        impossible("odd mercenary %d?", mndx);
        return 0;
    }
}

// One optional piece while the armour class budget lasts: the first type when rn2(3) != 0,
// else the second when rn2(2) != 0, each worth its base plus its enchantment.
void budget_piece(monst *mtmp, int *mac, int first, int first_base, int second,
                  int second_base, rng stream)
{
    // The check comes before the piece, so the last one may carry the sum past 10. A +2 helmet
    // counts 1 + 2 = 3, and a negative enchantment counts for less than the base.
    if (*mac >= 10)
        return;
    if (roll(3, stream))
        *mac += first_base + mongets(mtmp, first, stream);
    else if (roll(2, stream))
        *mac += second_base + mongets(mtmp, second, stream);
}

void mercenary_kit(monst *mtmp, rng stream)
{
    const int mndx = monsndx(mtmp->data);
    int mac = mercenary_budget(mndx);
    // Heavy mail needs a low start: plate is open below -1 and banded or splint below 3, so a
    // soldier at 3 begins with the third choice. A failed draw, 1 in 5, drops to the next lighter
    // kind.
    if (mac < -1 && roll(5, stream))
        mac += 7 + mongets(mtmp, one_in(5, stream) ? CRYSTAL_PLATE_MAIL : PLATE_MAIL, stream);
    else if (mac < 3 && roll(5, stream))
        mac += 6 + mongets(mtmp, one_in(3, stream) ? BANDED_MAIL : SPLINT_MAIL, stream);
    else if (roll(5, stream))
        mac += 3 + mongets(mtmp, one_in(3, stream) ? STUDDED_LEATHER_ARMOR : RING_MAIL, stream);
    else
        mac += 2 + mongets(mtmp, LEATHER_ARMOR, stream);
    // The order matters, since earlier pieces use up the budget. A soldier in +0 ring mail stands
    // at 6; a helmet, small shield and low boots, all +0, bring 9, which still leaves a draw for
    // gloves or a cloak.
    budget_piece(mtmp, &mac, HELMET, 1, DENTED_POT, 1, stream);
    budget_piece(mtmp, &mac, SMALL_SHIELD, 1, LARGE_SHIELD, 2, stream);
    budget_piece(mtmp, &mac, LOW_BOOTS, 1, HIGH_BOOTS, 2, stream);
    budget_piece(mtmp, &mac, LEATHER_GLOVES, 0, LEATHER_CLOAK, 0, stream);
    switch (mndx) {
    case PM_GUARD:
    case PM_WATCH_CAPTAIN:
        break;
    case PM_WATCHMAN:
        if (roll(3, stream))
            mongets(mtmp, TIN_WHISTLE, stream);
        break;
    default:
        if (one_in(3, stream))
            mongets(mtmp, K_RATION, stream);
        if (one_in(2, stream))
            mongets(mtmp, C_RATION, stream);
        // Plain soldiers are excluded before the draw, so they use one draw fewer than the other
        // ranks.
        if (mndx != PM_SOLDIER && one_in(3, stream))
            mongets(mtmp, BUGLE, stream);
        break;
    }
}

void human_kit(monst *mtmp, rng stream)
{
    const permonst *ptr = mtmp->data;
    // Used only for a monk hero; for a priest hero the same monsters are caught by priestly before
    // that branch.
    const bool quest_head = ptr->msound == MsLeader || ptr->msound == MsNemesis;
    if (ptr->mflags2 & FlMerc) {
        mercenary_kit(mtmp, stream);
    } else if (ptr == &mons[PM_SHOPKEEPER]) {
        mongets(mtmp, SKELETON_KEY, stream);
        static constexpr int16_t remedies[] = {WAN_MAGIC_MISSILE, POT_EXTRA_HEALING, POT_HEALING,
                                               WAN_STRIKING};
        // Starts at a random place and gives everything from there to the end. A draw of 2 gives
        // healing and striking; the wand of striking is certain, the magic missile only 1 in 4.
        for (int i = roll(4, stream); i < 4; i++)
            mongets(mtmp, remedies[i], stream);
    } else if (priestly(ptr)) {
        // The robe comes 6 in 7, magic resistance 1 in 21 and protection 2 in 21.
        const int cloak = roll(7, stream)       ? ROBE
                          : one_in(3, stream)   ? CLOAK_OF_MAGIC_RESISTANCE
                                                : CLOAK_OF_PROTECTION;
        mongets(mtmp, cloak, stream);
        mongets(mtmp, SMALL_SHIELD, stream);
        mkmonmoney(mtmp, 20 + roll(10, stream), stream);
    } else if (urole.malenum == PM_MONK && quest_head) {
        mongets(mtmp, one_in(11, stream) ? CLOAK_OF_MAGIC_RESISTANCE : ROBE, stream);
    }
    // Stands outside the chain, so mercenaries, shopkeepers and priests get this chance too.
    if (one_in(13, stream))
        mongets(mtmp, POT_OIL, stream);
}

void giant_gems(monst *mtmp, rng stream)
{
    // Below level 2 the half is 0 and no draw is made. A level 10 giant gets 0 to 4 stacks of 3 or
    // 4 stones each.
    const int stacks = mtmp->m_lev / 2 > 0 ? roll(mtmp->m_lev / 2, stream) : 0;
    for (int i = 0; i < stacks; i++) {
        // The kind of gem and its creation use other streams; the stats stream decides only how
        // many stacks there are and how large each is.
        const int otyp = rnd_class(DILITHIUM_CRYSTAL, WORTHLESS_VIOLET_GLASS, rng_random_gem);
        obj *gems = mksobj(mtmp->dlevel, otyp, false, false, rng_main);
        gems->quan = 3 + roll(2, stream);
        gems->owt = uint32_t(weight(gems));
        mpickobj(mtmp, gems);
    }
}

void arch_lich_item(monst *mtmp, rng stream)
{
    // Drawn ahead of the weapon type and used only as a flag in the call below, which keeps the
    // order of the two draws fixed.
    const int a = roll(13, stream);
    obj *otmp = mksobj(mtmp->dlevel, roll(3, stream) ? ATHAME : QUARTERSTAFF, true, a == 0,
                       stream);
    // A weapon at +1 or less is drawn anew as +1 to +3; a better one is kept.
    if (otmp->spe < 2)
        otmp->spe = int8_t(1 + roll(3, stream));
    if (one_in(4, stream))
        otmp->oerodeproof = 1;
    mpickobj(mtmp, otmp);
}

// Lets m_initinv leave out the greedy monster's purse when the class kit already gave gold.
bool carries_gold(const monst *mtmp)
{
    for (const obj *o = mtmp->minvent; o; o = o->nobj)
        if (o->oclass == OCLASS_COIN)
            return true;
    return false;
}

void kit_by_class(monst *mtmp, rng stream)
{
    const permonst *ptr = mtmp->data;
    const int mndx = monsndx(ptr);
    const d_level *here = &mtmp->dlevel->z;
    switch (ptr->mlet) {
    case McHumanoid:
        if (mndx == PM_QUANTUM_MECHANIC && one_in(20, stream)) {
            obj *box = mksobj(mtmp->dlevel, LARGE_BOX, false, false, stream);
            box->spe = 1;
            mpickobj(mtmp, box);
        }
        // The place is tested before the draw, so dwarves outside the mines use none for candles.
        if ((ptr->mflagsr & FlDwarf) && In_mines(here) && one_in(4, stream))
            mongets(mtmp, one_in(4, stream) ? WAX_CANDLE : TALLOW_CANDLE, stream);
        break;
    case McImp:
        if (mndx == PM_LEPRECHAUN) {
            mkmonmoney(mtmp, dice(level_difficulty(here), 30), stream);
        } else if (mndx == PM_QUASIT) {
            // The draw is made even in challenge mode, where its result does not matter, so the
            // stream advances alike in both modes.
            const int r = roll(4, stream);
            if (r == 0 || flags.challenge)
                mtmp->minvis = mtmp->perminvis = 1;
        }
        break;
    case McNymph:
        if (one_in(2, stream))
            mongets(mtmp, MIRROR, stream);
        if (one_in(2, stream))
            mongets(mtmp, POT_OBJECT_DETECTION, stream);
        break;
    case McGnome:
        if (mndx == PM_GNOME_LORD && one_in(7, stream))
            mongets(mtmp, TOUCHSTONE, stream);
        break;
    case McGiant:
        if (mndx == PM_MINOTAUR) {
            // The wand is certain during level creation on the earth level and 1 in 3 elsewhere.
            if (one_in(3, stream) ||
                (in_mklev && on_level(here, &gamestate.topology.d_earth_level)))
                mongets(mtmp, WAN_DIGGING, stream);
        } else if (ptr->mflags2 & FlGiant) {
            giant_gems(mtmp, stream);
        }
        break;
    case McLich:
        if (mndx == PM_MASTER_LICH && one_in(13, stream))
            mongets(mtmp, roll(7, stream) ? ATHAME : WAN_NOTHING, stream);
        else if (mndx == PM_ARCH_LICH && one_in(3, stream))
            arch_lich_item(mtmp, stream);
        break;
    case McMummy:
        if (roll(7, stream))
            mongets(mtmp, MUMMY_WRAPPING, stream);
        break;
    case McWraith:
        if (mndx == PM_NAZGUL) {
            // Made without mongets, so no owner adjustment intervenes and the ring is always
            // cursed.
            obj *ring = mksobj(mtmp->dlevel, RIN_INVISIBILITY, false, false, stream);
            curse(ring);
            mpickobj(mtmp, ring);
        }
        break;
    case McHuman: human_kit(mtmp, stream); break;
    case McDemon:
        if (mndx == PM_ICE_DEVIL && one_in(4, stream)) {
            mongets(mtmp, SPEAR, stream);
        } else if (mndx == PM_ASMODEUS) {
            mongets(mtmp, WAN_COLD, stream);
            mongets(mtmp, WAN_FIRE, stream);
        }
        break;
    default: break;
    }
}

}  // namespace

// An angel's species does not settle whom it serves, so its own minion data decides, and an angel
// without that data does not count. For other minions a positive species alignment is enough.
bool is_lawful_minion(monst *mtmp)
{
    const permonst *ptr = mtmp->data;
    if (!(ptr->mflags2 & FlMinion) || ptr->maligntyp <= 0)
        return false;
    if (ptr != &mons[PM_ANGEL])
        return true;
    const emin *minion = EMIN(mtmp);
    return minion && minion->min_align > 0;
}

// Returns the type to create, which is otyp itself unless the hero is in Zuvizade. The draws have
// a stream of their own, so an upgrade does not shift the stats stream.
int superioritem(const monst *mon, int otyp)
{
    if (!hero_in_zuvizade())
        return otyp;
    constexpr rng s = rng_superior_item;
    // Keeps silver arrows, spears and daggers from monsters that silver hurts, without a draw. A
    // null mon counts as not hating silver.
    const bool silver_hating = mon && hates_silver(mon->data);
    switch (otyp) {
    case ARROW: return !silver_hating && one_in(4, s) ? SILVER_ARROW : otyp;
    case SPEAR: return !silver_hating && one_in(4, s) ? SILVER_SPEAR : otyp;
    case DAGGER: return !silver_hating && one_in(6, s) ? SILVER_DAGGER : otyp;
    case LONG_SWORD: return one_in(4, s) ? KATANA : otyp;
    case ORCISH_HELM:
    case DWARVISH_IRON_HELM:
    case DENTED_POT:
    case HELMET: {
        static constexpr int16_t helms[] = {0,
                                            DUNCE_CAP,
                                            HELM_OF_OPPOSITE_ALIGNMENT,
                                            HELM_OF_TELEPATHY,
                                            CORNUTHAUM,
                                            ELVEN_LEATHER_HELM,
                                            HELM_OF_BRILLIANCE,
                                            0};
        // Two of the eight slots are 0 and end the matter with no second draw. Each of the six
        // helms comes up 1 in 8 times 1 in 25, or 1 in 200.
        const int better = helms[roll(8, s)];
        return better && one_in(25, s) ? better : otyp;
    }
    case RING_MAIL:
    case SCALE_MAIL:
    case CHAIN_MAIL:
    case BANDED_MAIL:
    case SPLINT_MAIL:
    case PLATE_MAIL: {
        // Each dragon mail has a chance of 1 in 200. The five remaining draws all mean the
        // T-shirt, 1 in 40 in total.
        const int r = roll(8, s);
        const int better = r == 2   ? BLACK_DRAGON_SCALE_MAIL
                           : r == 3 ? SILVER_DRAGON_SCALE_MAIL
                           : r == 4 ? GRAY_DRAGON_SCALE_MAIL
                                    : T_SHIRT;
        return one_in(25, s) ? better : otyp;
    }
    default: return otyp;
    }
}

// Creates one item, adjusts it and hands it over. The return value is its final enchantment, which
// the mercenary armour budget adds up, and 0 when nothing was made.
int mongets(monst *mtmp, int otyp, enum rng stream)
{
    // Type 0 stands for no item, so callers can pass on the result of a picker without testing it.
    if (!otyp)
        return 0;
    obj *otmp = mksobj(mtmp->dlevel, superioritem(mtmp, otyp), true, false, stream);
    if (!otmp)
        return 0;
    // Adds 0 to 2 to the created enchantment before the adjustments, which may still replace or
    // raise it.
    if (hero_in_zuvizade() && (otmp->oclass == OCLASS_WEAPON || otmp->oclass == OCLASS_ARMOR))
        otmp->spe = int8_t(otmp->spe + roll(3, stream));
    // The order counts: quantity, owner, special items, prince. The later steps override the
    // earlier ones.
    adjust_quantity(otmp, stream);
    adjust_to_owner(mtmp, otmp, stream);
    adjust_special_item(otmp);
    adjust_for_prince(mtmp, otmp, stream);
    // Read before the hand-over, because otmp is no longer this function's to use after mpickobj.
    const int spe = otmp->spe;
    mpickobj(mtmp, otmp);
    return spe;
}

// Gives a stack of exactly the type asked for, with no Zuvizade upgrade and no owner adjustment.
// The result is what mpickobj reports.
bool m_initthrow(monst *mtmp, int otyp, int oquan, enum rng stream)
{
    obj *otmp = mksobj(mtmp->dlevel, otyp, true, false, stream);
    // Replaces the created quantity: with oquan 12 the stack holds 3 to 14.
    otmp->quan = 3 + roll(oquan, stream);
    otmp->owt = uint32_t(weight(otmp));
    // Orcish arrows would be poisoned here; the object record keeps no poison state yet.
    return mpickobj(mtmp, otmp);
}

// Zero or negative amounts create nothing, so callers need not test what they computed.
void mkmonmoney(monst *mtmp, int32_t amount, enum rng stream)
{
    if (amount <= 0)
        return;
    obj *gold = mksobj(mtmp->dlevel, GOLD_PIECE, false, false, stream);
    gold->quan = amount;
    gold->owt = uint32_t(weight(gold));
    add_to_minv(mtmp, gold);
}

// On the Rogue level this gives nothing and makes no draw.
void m_initweap(struct level *lev, monst *mtmp, enum rng stream)
{
    if (dlev_is_rogue(&lev->z))
        return;
    weapons_by_class(lev, mtmp, stream);
    // The chance grows with level: a level 15 monster has 1 in 5, a level 0 one none.
    if (roll(75, stream) < mtmp->m_lev)
        mongets(mtmp, rnd_offensive_item(mtmp, stream), stream);
}

// The class kit comes first because the later steps depend on it: the gold test searches the
// inventory it filled, and the purse is smaller if anything is carried.
void m_initinv(monst *mtmp, enum rng stream)
{
    if (dlev_is_rogue(&mtmp->dlevel->z))
        return;
    kit_by_class(mtmp, stream);
    // Twelve soldiers in 13 stop here, without the chance of defensive and miscellaneous items or
    // extra gold.
    if (monsndx(mtmp->data) == PM_SOLDIER && roll(13, stream))
        return;
    // A level 25 monster has 1 chance in 2 here and 1 in 4 for the miscellaneous item below.
    if (roll(50, stream) < mtmp->m_lev)
        mongets(mtmp, rnd_defensive_item(mtmp, stream), stream);
    if (roll(100, stream) < mtmp->m_lev)
        mongets(mtmp, rnd_misc_item(mtmp, stream), stream);
    if ((mtmp->data->mflags2 & FlGreedy) && !carries_gold(mtmp) && one_in(5, stream))
        mkmonmoney(mtmp, dice(level_difficulty(&mtmp->dlevel->z), mtmp->minvent ? 5 : 10),
                   stream);
}

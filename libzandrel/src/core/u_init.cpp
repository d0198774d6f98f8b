// The hero of a new game: the record's starting values, then the role's and race's kit,
// knowledge, skills and magic-chest contents, and the attributes.

#include "u_init.h"

#include <algorithm>
#include <cstring>

#include "attrib.h"
#include "botl.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "flag.h"
#include "gamestate.h"
#include "invent.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "permonst.h"
#include "polyself.h"
#include "prop.h"
#include "role.h"
#include "spell.h"
#include "terrain.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "you.h"

namespace {

bool role_is(int pm) { return urole.malenum == pm; }

// Gives 0 to n - 1 from the role's own random stream. Adding or reordering draws shifts the
// results of the later ones on that stream.
int draw_role(int n) { return rn2_on_rng(n, rng_charstats_role); }

// A race's widening of one skill: restricted becomes basic; a maximum below `below` rises
// by `steps` levels but not past `below` (an expert's rising two below master becomes a
// master); the maximum is then at least `floor`.
void widen_skill(skill_number skill, int below, int steps, int floor)
{
    skills &sk = u.weapon_skills[skill];
    if (sk.max_skill == P_ISRESTRICTED) {
        // A skill leaving restriction needs a current level as well as a maximum, so it starts
        // unskilled.
        sk.skill = P_UNSKILLED;
        sk.max_skill = P_BASIC;
    } else if (sk.max_skill < below) {
        sk.max_skill = xchar(std::min(sk.max_skill + steps, below));
    }
    // The floor applies to the freshly unrestricted skill too: with a floor of skilled, a
    // restricted skill ends with a maximum of skilled, not basic.
    sk.max_skill = xchar(std::max<int>(sk.max_skill, floor));
}

// 1 + the number of successive draws below 3 that give 0, over at most nine draws.
int run_of_zero_draws()
{
    // Draws of 0, 0, 2 give 3; nine zeros give the top result of 10.
    int n = 1;
    for (int i = 0; i < 9 && !draw_role(3); i++)
        n++;
    return n;
}

// The list must contain the type, since the search result is used without a test for the end. The
// match is on the current type, so once an entry's type is replaced it can no longer be found
// under the old one.
trobj &entry_of(std::vector<trobj> &list, int otyp)
{
    return *std::find_if(list.begin(), list.end(), [otyp](const trobj &e) {
        return e.trotyp == otyp;
    });
}

void give(std::span<const trobj> list, nocreate_set &nocreate)
{
    ini_inv(list, nocreate, rng_charstats_role);
}

void give_extra(extra_list_index which, nocreate_set &nocreate)
{
    give(extra_lists[which], nocreate);
}

void know_weapons_and_armor()
{
    knows_class(OCLASS_WEAPON);
    knows_class(OCLASS_ARMOR);
}

void discover(int otyp)
{
    discover_object(otyp, true, false, false);
    objects[otyp].oc_pre_discovered = 1;
}

// The starts that vary their kit edit this copy, which leaves the shared kit table as it was.
std::vector<trobj> role_list_copy(role_kit_index kit)
{
    return copy_trobj_list(role_kits[kit].list.data());
}

// A nonzero type settles what is made, so the class is passed as 0. The class form below passes
// type 0 and leaves the type to chance; calls with both 0 draw the class as well.
void chest_add(int otyp, int count) { augment_magic_chest_contents(otyp, 0, count); }
void chest_add_class(int oclass, int count) { augment_magic_chest_contents(0, oclass, count); }

void start_archeologist(nocreate_set &nc)
{
    give(role_kits[kit_archeologist].list, nc);
    give_extra(draw_role(2) ? xl_boomer : xl_lamp, nc);
    discover(SACK);
    discover(TOUCHSTONE);
    chest_add(TINNING_KIT, 1);
    chest_add_class(OCLASS_RING, 3);
    chest_add_class(OCLASS_GEM, 7);
}

void start_barbarian(nocreate_set &nc)
{
    auto list = role_list_copy(kit_barbarian);
    // Three draws in four swap both weapons together, so the hero gets either the two-handed sword
    // with the axe or the battle axe with the short sword.
    if (draw_role(4)) {
        entry_of(list, TWO_HANDED_SWORD).trotyp = BATTLE_AXE;
        entry_of(list, AXE).trotyp = SHORT_SWORD;
    }
    give(list, nc);
    know_weapons_and_armor();
    chest_add(BATTLE_AXE, 1);
    chest_add(TWO_HANDED_SWORD, 1);
    chest_add(LONG_SWORD, 2);
    chest_add_class(OCLASS_WEAPON, 5);
}

void start_caveman(nocreate_set &nc)
{
    auto list = role_list_copy(kit_caveman);
    entry_of(list, FLINT).trquan = uint8_t(3 + draw_role(2));
    give(list, nc);
    chest_add(SLING, 1);
    chest_add(FLINT, 15);
    chest_add(SILVER_NUGGET, 5);
}

void start_healer(nocreate_set &nc)
{
    // Gives 1001 to 2000. This is only a number for now; u_init_inv_skills makes the coins after
    // the race's kit.
    u.umoney0 = 1001 + draw_role(1000);
    auto list = role_list_copy(kit_healer);
    // 4 to 6 leaves; the two herbs below come to 1 to 3 each.
    entry_of(list, EUCALYPTUS_LEAF).trquan = uint8_t(4 + draw_role(3));
    entry_of(list, SPRIG_OF_WOLFSBANE).trquan = uint8_t(1 + draw_role(3));
    entry_of(list, CLOVE_OF_GARLIC).trquan = uint8_t(1 + draw_role(3));
    give(list, nc);
    discover(POT_FULL_HEALING);
    chest_add(SCR_ENCHANT_WEAPON, 1);
    chest_add_class(OCLASS_WAND, 2);
    augment_magic_chest_contents(0, 0, 3);
}

void start_knight(nocreate_set &nc)
{
    give(role_kits[kit_knight].list, nc);
    know_weapons_and_armor();
    // Adds one source bit and keeps whatever other bits the property already has.
    u.uintrinsic[JUMPING] |= reason_bit(os_outside);
    chest_add(LONG_SWORD, 1);
    chest_add(CROSSBOW_BOLT, 10);
    augment_magic_chest_contents(0, 0, 3);
}

void start_monk(nocreate_set &nc)
{
    auto list = role_list_copy(kit_monk);
    // The book is found by class because its type is about to be replaced by one of three; the kit
    // must hold a spellbook entry, as the result is not tested.
    auto book = std::find_if(list.begin(), list.end(),
                             [](const trobj &e) { return e.trclass == OCLASS_SPELLBOOK; });
    book->trotyp = monk_spells[draw_role(3)];
    give(list, nc);
    // Four draws in five give the lamp and the shuriken, the fifth the marker.
    if (draw_role(5)) {
        give_extra(xl_lamp, nc);
        give_extra(xl_shuri, nc);
    } else {
        give_extra(xl_magicmarker, nc);
    }
    knows_class(OCLASS_ARMOR);
    discover(SHURIKEN);
    chest_add_class(OCLASS_FOOD, 5);
    augment_magic_chest_contents(0, 0, 3);
    chest_add_class(OCLASS_SPELLBOOK, 3);
    chest_add(SPE_BLANK_PAPER, 1);
}

void start_priest(nocreate_set &nc)
{
    give(role_kits[kit_priest].list, nc);
    if (draw_role(5)) {
        // The book's entry is copied because half the time its type is changed to protection
        // before it is given.
        auto book = copy_trobj_list(extra_lists[xl_pbook].data());
        if (!draw_role(2))
            book[0].trotyp = SPE_PROTECTION;
        give(book, nc);
    } else {
        give_extra(xl_magicmarker, nc);
    }
    discover(POT_WATER);
    chest_add(FLAIL, 1);
    chest_add_class(OCLASS_SPELLBOOK, 3);
    augment_magic_chest_contents(0, 0, 3);
}

void start_ranger(nocreate_set &nc)
{
    auto list = role_list_copy(kit_ranger);
    // These entries are taken by position, so the order of the ranger's kit list matters here.
    // References let the race branches below replace a whole entry in place.
    trobj &dagger = list[0], &good_arrows = list[2], &plain_arrows = list[3];
    if (urace.malenum == PM_SCURRIER) {
        dagger.trspe = 2;
        good_arrows.trquan = uint8_t(25 + draw_role(10));
        plain_arrows.trquan = uint8_t(15 + draw_role(5));
    } else if (urace.malenum == PM_GIANT) {
        // For a giant the dagger entry turns into flint and the second arrow entry into rocks.
        // Both are gems, which ini_inv makes one at a time, so the count of 3 makes three rocks.
        dagger = {FLINT, 0, OCLASS_GEM, 1, undef_bless};
        good_arrows.trquan = 15;
        good_arrows.trspe = 0;
        plain_arrows = {ROCK, undef_spe, OCLASS_GEM, 3, undef_bless};
        chest_add(SLING, 2);
        chest_add(FLINT, 5);
        chest_add(SILVER_NUGGET, 3);
    } else {
        // 50 to 59 good arrows and 30 to 39 plain ones; the scurrier above gets 25 to 34 and 15 to
        // 19.
        good_arrows.trquan = uint8_t(50 + draw_role(10));
        plain_arrows.trquan = uint8_t(30 + draw_role(10));
    }
    give(list, nc);
    chest_add(SADDLE, 1);
    chest_add(DAGGER, 3);
    chest_add(CROSSBOW_BOLT, 20);
    chest_add(ARROW, 20);
}

void start_rogue(nocreate_set &nc)
{
    auto list = role_list_copy(kit_rogue);
    entry_of(list, DAGGER).trquan = uint8_t(8 + draw_role(8));
    // With no money of its own, this start gets no coin entry later, but gold inside starting
    // containers is still added to the total.
    u.umoney0 = 0;
    give(list, nc);
    discover(SACK);
    chest_add(DAGGER, 3);
    chest_add(WAN_SLEEP, 1);
    chest_add(BAG_OF_HOLDING, 1);
    augment_magic_chest_contents(0, 0, 3);
}

void start_samurai(nocreate_set &nc)
{
    auto list = role_list_copy(kit_samurai);
    entry_of(list, YA).trquan = uint8_t(36 + draw_role(16));
    give(list, nc);
    give_extra(draw_role(2) ? xl_shuri : xl_blindfold, nc);
    know_weapons_and_armor();
    chest_add(KATANA, 1);
    chest_add(HALBERD, 1);
    chest_add(SHURIKEN, 20);
    chest_add(YA, 20);
    chest_add(SADDLE, 1);
    augment_magic_chest_contents(0, 0, 3);
}

void start_tourist(nocreate_set &nc)
{
    auto list = role_list_copy(kit_tourist);
    entry_of(list, DART).trquan = uint8_t(35 + draw_role(20));
    u.umoney0 = 1 + draw_role(1000);
    give(list, nc);
    // Each test sees only what the earlier ones left: 1/4, then 3/4 * 1/3, then 1/2 * 1/2. All
    // four tools therefore come out at one chance in four.
    if (!draw_role(4))
        give_extra(xl_tinopener, nc);
    else if (!draw_role(3))
        give_extra(xl_leash, nc);
    else if (!draw_role(2))
        give_extra(xl_towel, nc);
    else
        give_extra(xl_lamp, nc);
    chest_add(SCIMITAR, 1);
    chest_add(DART, 20);
    chest_add_class(OCLASS_WAND, 3);
    chest_add(SPE_IDENTIFY, 1);
    augment_magic_chest_contents(0, 0, 10);
}

void start_valkyrie(nocreate_set &nc)
{
    auto list = role_list_copy(kit_valkyrie);
    // 3 plus a run of 1 to 10 gives 4 to 13 charges. The wand is found by type, while the entries
    // below go by their place in the list.
    entry_of(list, WAN_COLD).trspe = schar(3 + run_of_zero_draws());
    trobj &spear = list[0], &dagger = list[1], &shield = list[2], &armor = list[3];
    // Four equally likely variants: hammer with speed boots, silver spear, better enchantment on
    // spear and shield, or a stack of spears with four daggers.
    switch (draw_role(4)) {
    case 2:
        spear.trotyp = WAR_HAMMER;
        armor.trotyp = SPEED_BOOTS;
        break;
    case 3:
        spear.trotyp = SILVER_SPEAR;
        break;
    case 1:
        spear.trspe = 3;
        shield.trspe = 2;
        break;
    default:
        // A run of 1 to 10 makes this 3 to 12 spears, with the small stacks by far the likeliest.
        spear.trquan = uint8_t(2 + run_of_zero_draws());
        dagger.trquan = 4;
        break;
    }
    give(list, nc);
    know_weapons_and_armor();
    chest_add_class(OCLASS_ARMOR, 20);
    chest_add(WAR_HAMMER, 1);
    chest_add(WAN_COLD, 1);
    chest_add(BROADSWORD, 2);
    chest_add(JAVELIN, 10);
    chest_add(SPEAR, 5);
}

void start_wizard(nocreate_set &nc)
{
    give(role_kits[kit_wizard].list, nc);
    chest_add(SPE_BLANK_PAPER, 2);
    chest_add(SPEAR, 5);
    chest_add(POT_GAIN_ENERGY, 3);
    chest_add(SPE_MAGIC_MISSILE, 1);
}

using role_start = void (*)(nocreate_set &);
// clang-format off
constexpr role_start role_starts[num_role_kits] = {
    start_archeologist, start_barbarian, start_caveman, start_healer, start_knight,
    start_monk,         start_priest,    start_ranger,  start_rogue,  start_samurai,
    start_tourist,      start_valkyrie,  start_wizard,
};
// clang-format on
static_assert(std::size(role_starts) == num_role_kits);

// Race kits draw from the main stream, so they leave the role's stream untouched.
void give_race(std::span<const trobj> list, nocreate_set &nc) { ini_inv(list, nc, rng_main); }

// Must run after skill_init, because widen_skill adjusts the skill maxima already in the hero's
// record. It also shares the role's nocreate set, so what the role's random objects ruled out
// stays ruled out here.
void start_race(nocreate_set &nc)
{
    constexpr int16_t orcish[] = {ORCISH_SHORT_SWORD, ORCISH_ARROW, ORCISH_BOW, ORCISH_SPEAR,
                                  ORCISH_DAGGER, ORCISH_CHAIN_MAIL, ORCISH_RING_MAIL, ORCISH_HELM,
                                  ORCISH_SHIELD, URUK_HAI_SHIELD, ORCISH_CLOAK};
    constexpr int16_t dwarvish[] = {DWARVISH_SPEAR, DWARVISH_SHORT_SWORD, DWARVISH_MATTOCK,
                                    DWARVISH_IRON_HELM, DWARVISH_MITHRIL_COAT, DWARVISH_CLOAK,
                                    DWARVISH_ROUNDSHIELD};
    constexpr int16_t elven[] = {ELVEN_SHORT_SWORD, ELVEN_ARROW, ELVEN_BOW, ELVEN_SPEAR,
                                 ELVEN_DAGGER, ELVEN_BROADSWORD, ELVEN_MITHRIL_COAT,
                                 ELVEN_LEATHER_HELM, ELVEN_SHIELD, ELVEN_BOOTS, ELVEN_CLOAK};
    switch (urace.malenum) {
    case PM_SYLPH: {
        auto list = copy_trobj_list(extra_lists[xl_sylph_stuff].data());
        // The second entry of the sylph's list becomes a harp for a healer, so the place of that
        // entry matters.
        if (role_is(PM_HEALER))
            list[1] = {MAGIC_HARP, undef_spe, OCLASS_TOOL, 1, undef_bless};
        give_race(list, nc);
        widen_skill(P_STEALTH, P_MASTER, 1, P_BASIC);
        // A `below` of 0 switches the raising step off: a restricted skill becomes basic, and the
        // floor then lifts a maximum under skilled to skilled.
        widen_skill(P_HEALING_SPELL, 0, 0, P_SKILLED);
        chest_add_class(OCLASS_FOOD, 3);
        break;
    }
    case PM_ORC:
        if (!role_is(PM_WIZARD))
            give_race(extra_lists[xl_xtra_food], nc);
        for (int16_t otyp : orcish)
            discover(otyp);
        // A maximum of basic rises two levels to expert, while an expert's stops at master.
        widen_skill(P_SCIMITAR, P_MASTER, 2, P_SKILLED);
        widen_skill(P_SHIELD, P_MASTER, 1, P_BASIC);
        widen_skill(P_STEALTH, P_SKILLED, 1, P_BASIC);
        chest_add_class(OCLASS_ARMOR, 12);
        break;
    case PM_SCURRIER:
        widen_skill(P_STEALTH, P_MASTER, 2, P_EXPERT);
        widen_skill(P_DART, P_MASTER, 2, P_EXPERT);
        chest_add_class(OCLASS_FOOD, 5);
        chest_add(DART, 5);
        chest_add(POT_SICKNESS, 1);
        break;
    case PM_DWARF:
        for (int16_t otyp : dwarvish)
            discover(otyp);
        widen_skill(P_PICK_AXE, P_EXPERT, 1, P_SKILLED);
        chest_add(PICK_AXE, 1);
        chest_add(DWARVISH_SPEAR, 5);
        break;
    case PM_GIANT:
        give_race(extra_lists[xl_giant_stuff], nc);
        widen_skill(P_TWO_HANDED_SWORD, P_MASTER, 2, P_SKILLED);
        widen_skill(P_SLING, P_EXPERT, 2, P_BASIC);
        chest_add(TWO_HANDED_SWORD, 1);
        break;
    case PM_GNOME:
        give_race(extra_lists[xl_gnome_stuff], nc);
        widen_skill(P_CROSSBOW, P_EXPERT, 2, P_SKILLED);
        widen_skill(P_CLUB, P_MASTER, 1, P_SKILLED);
        widen_skill(P_STEALTH, P_EXPERT, 1, P_BASIC);
        widen_skill(P_WANDS, P_EXPERT, 1, P_BASIC);
        chest_add(CROSSBOW_BOLT, 20);
        break;
    case PM_ELF:
        chest_add(LEMBAS_WAFER, 3);
        chest_add(ELVEN_SHIELD, 1);
        chest_add(ELVEN_BOOTS, 1);
        widen_skill(P_STEALTH, P_EXPERT, 1, P_SKILLED);
        // Elven priests and wizards carry an instrument; the other roles find elven weapons in the
        // magic chest instead.
        if (role_is(PM_PRIEST) || role_is(PM_WIZARD)) {
            auto list = copy_trobj_list(extra_lists[xl_instrument].data());
            list[0].trotyp = elf_instruments[rn2_on_rng(4, rng_main)];
            give_race(list, nc);
        } else {
            chest_add(ELVEN_ARROW, 20);
            chest_add(ELVEN_DAGGER, 5);
            chest_add(ELVEN_SPEAR, 3);
        }
        for (int16_t otyp : elven)
            discover(otyp);
        break;
    default:
        augment_magic_chest_contents(0, 0, 3);
        break;
    }
}

// Counts only coins lying inside containers, at any depth. Coins at the top of the chain are
// skipped, but the walk still enters each object's contents; an empty chain gives 0.
int32_t gold_in_containers(const obj *chain)
{
    int32_t total = 0;
    for (const obj *o = chain; o; o = o->nobj) {
        if (o->otyp == GOLD_PIECE && o->where == OBJ_CONTAINED)
            total += o->quan;
        total += gold_in_containers(o->cobj);
    }
    return total;
}

// A few attributes move a little, without messages; the maximum follows a fall.
void tweak_attributes()
{
    for (int i = 0; i < A_MAX; i++) {
        // Only a draw of 0 out of twenty goes on, so each attribute has one chance in twenty to
        // move.
        if (rn2_on_rng(20, rng_charstats_race))
            continue;
        // The shift runs from -2 to +4 and is then held within the race's limits, so it can also
        // come to nothing.
        int delta = rn2_on_rng(7, rng_charstats_race) - 2;
        int value = std::clamp<int>(u.acurr.a[i] + delta, urace.attrmin[i], urace.attrmax[i]);
        u.acurr.a[i] = schar(value);
        // The two tests together leave the maximum equal to the current value, whichever way it
        // moved; an attribute skipped above keeps its own maximum.
        if (u.amax.a[i] > u.acurr.a[i])
            u.amax.a[i] = u.acurr.a[i];
        if (u.amax.a[i] < u.acurr.a[i])
            u.amax.a[i] = u.acurr.a[i];
    }
}

// Returns false, with nothing changed, at the race's limit; the weight loop in u_init_inv_skills
// relies on this to end.
bool raise_attribute(int which)
{
    if (u.acurr.a[which] >= urace.attrmax[which])
        return false;
    u.acurr.a[which]++;
    u.amax.a[which] = std::max(u.amax.a[which], u.acurr.a[which]);
    return true;
}

// A fresh record that keeps the player's choices.
void reset_hero_record()
{
    // The copy has to be taken before the defaults overwrite the record, since the name and the
    // four choices are put back from it.
    you chosen = u;
    init_you_defaults(u);
    std::memcpy(u.uplname, chosen.uplname, sizeof u.uplname);
    u.initrole = chosen.initrole;
    u.initrace = chosen.initrace;
    u.initgend = chosen.initgend;
    u.initalign = chosen.initalign;
}

}  // namespace

// Sets up the hero's record and must come before u_init_inv_skills, which adds money, skills,
// spells and attributes to it. The role and race must already be chosen, as their tables supply
// the energy, form and alignment.
void u_init(microseconds birthday)
{
    reset_hero_record();
    u.ufemale = u.initgend == 1;
    u.umortality = 0;
    u.ugrave_arise = -1;
    u.uz.dlevel = 1;
    u.umoved = false;
    u.ustuck = nullptr;
    flags.beginner = true;

    // A role without a separate female form uses its male one for both genders.
    bool female_form = u.ufemale && urole.femalenum != NON_PM;
    u.umonster = u.umonnum = female_form ? urole.femalenum : urole.malenum;
    u.lastinvnr = 51;
    set_uasmon();

    // Hit points and first abilities are worked out while the level is still 0; it becomes 1 only
    // after adjabil(0, 1) has made that step.
    u.ulevel = 0;
    u.uhpmax = u.uhp = newhp();

    u.uenmax = urole.enadv.infix + urace.enadv.infix;
    // The test keeps a zero bound away from the random draw and also leaves out the extra 1. A
    // bound of 3 adds 1 to 3.
    if (urole.enadv.inrnd > 0)
        u.uenmax += 1 + rn2_on_rng(urole.enadv.inrnd, rng_charstats_role);
    if (urace.enadv.inrnd > 0)
        u.uenmax += 1 + rn2_on_rng(urace.enadv.inrnd, rng_charstats_race);
    u.uen = u.uenmax;

    u.uspellprot = 0;
    adjabil(0, 1);
    u.ulevel = u.ulevelmax = 1;
    u.urexp = -1;
    u.uac = urace.malenum == PM_GIANT ? 0 : 10;
    u.uhunger = 900;
    u.uhs = 1;

    // The spell list must be empty before the starting spellbooks enter their spells through
    // initialspell.
    for (spell &sp : spl_book)
        sp = {};
    update_supernatural_abilities();

    u.ublesscnt = 300;
    u.ulycn = -1;
    u.ubirthday = birthday;
    u.nv_range = 1;
    u.next_attr_check = 600;
    u.delayed_killers = {};

    // The current alignment and both base entries start out the same.
    aligntyp alignment = aligns[u.initalign].value;
    u.ualign.type = u.ualignbase[0] = u.ualignbase[1] = alignment;
}

// Runs in a fixed order: role kit, skills, race, money, attributes. Each stage uses what the
// earlier ones left, and the attributes come last because the final loop weighs the finished
// inventory.
void u_init_inv_skills()
{
    augment_magic_chest_contents(SCR_CONSECRATION, 0, 1);

    // One set serves all the lists of this hero, so an object from the role's kit can bar kinds
    // from the later random ones. Zeros mark free places.
    nocreate_set nocreate = {0, 0, 0, 0};
    const role_kit *kit = kit_of_role(urole.malenum);
    if (kit) {
        // The kit's position in role_kits picks the start function, so both tables must keep the
        // same order; the static_assert checks only their length.
        role_starts[kit - role_kits](nocreate);
        skill_init(kit->skills);
    } else {
        augment_magic_chest_contents(0, 0, 5);
    }
    start_race(nocreate);

    if (flags.explore)
        ini_inv(extra_lists[xl_wishing], nocreate, rng_charstats_race);
    // The coin entry takes its quantity from u.umoney0, so this runs before gold in containers is
    // added below; otherwise that gold would be counted into the coins as well.
    if (u.umoney0)
        ini_inv(extra_lists[xl_money], nocreate, rng_charstats_race);
    u.umoney0 += gold_in_containers(invent);

    init_attr(75);
    max_rank_sz();
    tweak_attributes();
    // Strength goes up first, and constitution only once strength is at the race's limit. The loop
    // ends when the load fits or when neither can rise.
    while (inv_weight() > 0 && (raise_attribute(A_STR) || raise_attribute(A_CON))) {
    }
}

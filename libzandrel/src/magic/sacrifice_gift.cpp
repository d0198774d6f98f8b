// The gift a pleased god gives for a sacrifice: an artifact for a fighter, otherwise armour, a
// ring or a spellbook chosen by the hero's conducts and what the hero lacks. Every draw is on
// rng_altar_gift unless it says otherwise, and every failed creation falls back to another
// kind, so a successful gift roll never loses the sacrifice's worth.

#include "sacrifice_internal.h"

#include <array>
#include <utility>

#include "artifact.h"
#include "attrib.h"
#include "gamestate.h"
#include "invent.h"
#include "mhitu.h"
#include "mkobj.h"
#include "o_init.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "u_init_kits.h"
#include "weapon.h"
#include "worn.h"

namespace {

// The kind is a first wish, not a promise: choose_sacrifice_gift turns to an artifact when the
// maker of the chosen kind returns null.
enum class gift_kind { artifact, spellbook, ring, armour };

// Returns 0..n-1, so a bare gift_draw(3) used as a condition is true two times in three. n must be
// positive.
int gift_draw(int n) { return rn2_on_rng(n, rng_altar_gift); }

bool conduct_broken(player_conduct c) { return u.uconduct[c] != 0; }

// Goes by the hero's race and not by youmonst, so armour is sized for the hero's own body even
// while polymorphed. The female entry is used when the race has one.
const permonst *base_species()
{
    return &mons[u.ufemale && urace.femalenum != NON_PM ? urace.femalenum : urace.malenum];
}

bool hero_is_sylph() { return urace.malenum == PM_SYLPH; }

bool sees_clearly() { return !hero_blind() && !hero_has(HALLUC); }

// The object is seen and its type identified when the hero can see it.
obj *identified(obj *o)
{
    // Null passes through, so a creation call can be wrapped directly.
    if (o && sees_clearly()) {
        o->dknown = 1;
        discover_object(o->otyp, true, true, false);
    }
    return o;
}

// 1, growing while the draw on the stream is 0, up to 10.
int8_t enchantment(int chance, rng stream)
{
    // With chance 2 half the results are 1 and a quarter are 2; with chance 3 two thirds are 1.
    // The limit is tested before the draw, so nothing more is drawn once k is 10.
    int8_t k = 1;
    while (k < 10 && !rn2_on_rng(chance, stream))
        k++;
    return k;
}

// With clothing and jewellery conducts both broken, armour comes two times in three and a ring
// otherwise. A sylph takes the ring-first path half the time at once, which makes it a ring in 1/2
// + 1/2 * 1/3 = 2/3 of cases. With one of the two broken, that one's kind is certain; with
// neither, the choice is between spellbook and artifact.
gift_kind kind_by_conducts()
{
    const bool clothing = conduct_broken(conduct_clothing);
    const bool jewellery = conduct_broken(conduct_jewelry);
    bool by_kept_conducts = hero_is_sylph() && gift_draw(2);
    if (!by_kept_conducts) {
        if (!clothing) {
            if (jewellery)
                return gift_kind::ring;
        } else if (gift_draw(3)) {
            return gift_kind::armour;
        } else {
            by_kept_conducts = true;
        }
    }
    if (by_kept_conducts) {
        if (jewellery)
            return gift_kind::ring;
        if (clothing)
            return gift_kind::armour;
    }
    // The draw comes before the conduct test, so the stream advances equally for readers and
    // non-readers.
    return gift_draw(3) && conduct_broken(conduct_illiterate) ? gift_kind::spellbook
                                                              : gift_kind::artifact;
}

obj *make_artifact_gift(aligntyp altaralign)
{
    obj *a = mk_artifact(level, nullptr, altaralign, rng_altar_gift);
    if (!a)
        return nullptr;
    // The gift is never handed over with a negative enchantment or a curse; a better roll is kept
    // as it was made.
    if (a->spe < 0)
        a->spe = 0;
    if (a->cursed)
        uncurse(a);
    a->oerodeproof = 1;
    unrestrict_weapon_skill(weapon_type(a));
    if (sees_clearly()) {
        identified(a);
        discover_artifact(a->oartifact);
    }
    return a;
}

// The unknown spellbook types of the school, in table order.
int unknown_books(int school, int nth = -1)
{
    // Serves two uses: with nth at -1 count never matches and the total is returned; with nth from
    // 0 up the result is that object type, or -1 when there are not so many.
    int count = 0;
    for (int otyp = 0; otyp < num_object_types; otyp++) {
        const objclass &oc = objects[otyp];
        if (oc.oc_class != OCLASS_SPELLBOOK || oc.oc_subtyp != school || oc.oc_name_known)
            continue;
        if (count == nth)
            return otyp;
        count++;
    }
    return nth < 0 ? count : -1;
}

// A spellbook of a school the hero can learn; null when the schools make none worth giving.
obj *make_spellbook_gift()
{
    constexpr int schools = P_MATTER_SPELL - P_ATTACK_SPELL + 1;
    std::array<int, schools> weight{}, count{};
    int t = 0;
    for (int i = 0; i < schools; i++) {
        const int m = u.weapon_skills[P_ATTACK_SPELL + i].max_skill;
        // Such a school gets weight 0 or 1 and its count stays 0. If it is picked later, j can
        // only be 0, which asks for its first unknown book.
        if (m <= 1) {
            weight[size_t(i)] = m;
            continue;
        }
        count[size_t(i)] = unknown_books(P_ATTACK_SPELL + i);
        if (count[size_t(i)] > 0) {
            weight[size_t(i)] = m * count[size_t(i)];
            // t adds up max_skill - 1 over the schools that still have unknown books, as a measure
            // of how useful a book would be.
            t += m - 1;
        }
    }
    // One school with max_skill 4 gives t = 3 and a null result one time in three; max_skill 3
    // alone gives t = 2 and is refused outright. Passing this test also means some weight is
    // positive, which the draw from sum below needs.
    if (t <= 2 || !gift_draw(t))
        return nullptr;
    std::array<int, schools> order{};
    for (int i = 0; i < schools; i++)
        order[size_t(i)] = i;
    // The shuffle decides where in the range a school's weight lies, not how large it is, so the
    // odds still follow the weights.
    for (int i = 0; i < schools; i++)
        std::swap(order[size_t(i)], order[size_t(gift_draw(schools))]);
    int sum = 0;
    for (int w : weight)
        sum += w;
    int pick = gift_draw(sum);
    int school = order[0];
    // Walks the weights until pick falls inside one: weights 6, 0, 4 in that order and a pick of 7
    // leave 1, skip the empty school and stop at the third. As pick is below sum, the loop ends at
    // its break.
    for (int i : order) {
        school = i;
        if (pick < weight[size_t(i)])
            break;
        pick -= weight[size_t(i)];
    }
    // The extra value j == count finds no book and leads to a random spellbook, one time in four
    // when the school has 3 unknown types. That random book is not blessed here.
    const int j = gift_draw(count[size_t(school)] + 1);
    const int otyp = unknown_books(P_ATTACK_SPELL + school, j);
    obj *book = otyp >= 0 ? mksobj(level, otyp, true, true, rng_altar_gift) : nullptr;
    if (book)
        bless(book);
    else
        book = mkobj(level, OCLASS_SPELLBOOK, true, rng_altar_gift);
    return identified(book);
}

// Telepathy is tested against item_reasons, so having it from another source does not rule out a
// warning ring.
bool warned_already()
{
    return hero_has(WARNING) || hero_has(DETECT_MONSTERS) ||
           u_have_property(TELEPAT, item_reasons, false);
}

// The ring type a try offers, or 0 when the hero has no use for it.
int ring_for(int r)
{
    switch (r) {
    case 1:
        // Constitution must be more than 3 below its maximum: 12 of 16 qualifies, 13 of 16 does
        // not and the strength test follows.
        if (u.acurr.a[A_CON] + 3 < u.amax.a[A_CON])
            return RIN_GAIN_CONSTITUTION;
        return acurrstr() > 11 ? 0 : RIN_GAIN_STRENGTH;
    case 2: return conduct_broken(conduct_killer) ? RIN_INCREASE_ACCURACY : 0;
    case 3: return magic_negation(&youmonst) > 3 ? 0 : RIN_PROTECTION;
    case 4: return hero_has(REGENERATION) ? 0 : RIN_REGENERATION;
    case 5: return hero_has(SEARCHING) ? 0 : RIN_SEARCHING;
    case 6:
        return hero_has(LEVITATION) || hero_has(FLYING) || hero_has(WWALKING) ? 0 : RIN_LEVITATION;
    case 7: return warned_already() ? 0 : RIN_WARNING;
    case 8:
        // Offers the first resistance that is missing in this order, and nothing once all four are
        // there.
        return !hero_has(SHOCK_RES)    ? RIN_SHOCK_RESISTANCE
               : !hero_has(POISON_RES) ? RIN_POISON_RESISTANCE
               : !hero_has(COLD_RES)   ? RIN_COLD_RESISTANCE
               : !hero_has(FIRE_RES)   ? RIN_FIRE_RESISTANCE
                                       : 0;
    case 9: return hero_has(FREE_ACTION) ? 0 : RIN_FREE_ACTION;
    // The caller draws 0..9, so this is the case of a 0.
    default: return u.uhs < 2 || hero_has(SLOW_DIGESTION) ? 0 : RIN_SLOW_DIGESTION;
    }
}

obj *make_ring_gift()
{
    // A try is spent when the hero has no use for the ring, carries one already or creation fails.
    // After four such tries a random ring is made, without the blessing and proofing given here.
    for (int tries = 0; tries < 4; tries++) {
        const int otyp = ring_for(gift_draw(10));
        if (!otyp || carrying(otyp))
            continue;
        obj *ring = mksobj(level, otyp, true, true, rng_altar_gift);
        if (!ring)
            continue;
        bless(ring);
        ring->oerodeproof = 1;
        if (objects[otyp].oc_charged && ring->spe <= 0)
            ring->spe = enchantment(2, rng_altar_gift);
        return ring;
    }
    return identified(mkobj(level, OCLASS_RING, true, rng_altar_gift));
}

// Returns the armour category to fill, or -1 for any. The order is the priority: a sylph is
// checked for shield, cloak and helm alone, others for cloak, body armour, helm, gloves and boots.
int wanted_armour_slot()
{
    constexpr int any_slot = -1;
    if (hero_is_sylph()) {
        for (auto [slot, category] : {std::pair{os_arms, arm_shield}, std::pair{os_armc, arm_cloak},
                                      std::pair{os_armh, arm_helm}})
            if (!which_armor(&youmonst, slot))
                return category;
        return any_slot;
    }
    // A hero who already wears a cloak is still offered one while magic_negation is 2 or less.
    if (!which_armor(&youmonst, os_armc) || magic_negation(&youmonst) <= 2)
        return arm_cloak;
    const obj *body = which_armor(&youmonst, os_arm);
    // Worn body armour is left alone when any one of these holds: enchantment above 2, artifact,
    // dragonhide, mithril, or a Monk as wearer.
    if (!body || (body->spe <= 2 && !body->oartifact &&
                  objects[body->otyp].oc_material != MAT_DRAGONHIDE &&
                  objects[body->otyp].oc_material != MAT_MITHRIL && urole.malenum != PM_MONK))
        return arm_suit;
    for (auto [slot, category] : {std::pair{os_armh, arm_helm}, std::pair{os_armg, arm_gloves},
                                  std::pair{os_armf, arm_boots}})
        if (!which_armor(&youmonst, slot))
            return category;
    return any_slot;
}

// The first race whose equipment the type would be decides. Fairies may get elven gear and gnomes
// dwarvish gear; a type that belongs to none of the three suits everyone.
bool racially_fit(int otyp)
{
    const uint32_t race = urace.selfmask;
    if (would_be_racial_equip(otyp, &mons[PM_ORC]))
        return race & FlOrc;
    if (would_be_racial_equip(otyp, &mons[PM_ELF]))
        return race & (FlElf | FlFairy);
    if (would_be_racial_equip(otyp, &mons[PM_DWARF]))
        return race & (FlDwarf | FlGnome);
    return true;
}

bool armour_candidate(int otyp, int size, int slot)
{
    const objclass &oc = objects[otyp];
    if (oc.oc_class != OCLASS_ARMOR || !oc.oc_prob || oc.oc_unique || oc.oc_nowish)
        return false;
    if (otyp == HELM_OF_OPPOSITE_ALIGNMENT || otyp == GAUNTLETS_OF_FUMBLING ||
        otyp == FUMBLE_BOOTS)
        return false;
    // For armour oc_wsdam and oc_wldam are read as the smallest and largest size that can wear it.
    // A negative slot switches the category test off.
    if (size < oc.oc_wsdam || size > oc.oc_wldam || (slot >= 0 && oc.oc_subtyp != slot))
        return false;
    if (hero_is_sylph() && oc.oc_material != MAT_CLOTH && oc.oc_material != MAT_WOODEN)
        return false;
    return racially_fit(otyp);
}

// Shields keep their protection in oc_oc2, other armour in oc_oc1, so comparisons between types
// must go through here.
int protection_of(int otyp)
{
    const objclass &oc = objects[otyp];
    return oc.oc_subtyp == arm_shield ? oc.oc_oc2 : oc.oc_oc1;
}

bool worse_than(int candidate, int choice)
{
    const objclass &c = objects[candidate], &best = objects[choice];
    // The weight rule compares types of the same category: 450 against a choice of 150 is refused,
    // 250 against 100 is not. A plain type never replaces a magical one.
    return (!c.oc_magic && best.oc_magic) || protection_of(candidate) < protection_of(choice) ||
           (c.oc_weight > 200 && c.oc_weight >= 3 * best.oc_weight &&
            c.oc_subtyp == best.oc_subtyp);
}

int choose_armour_type()
{
    const int size = base_species()->msize;
    const objclass &shirt = objects[T_SHIRT];
    // The starting choice fits the hero's size without regard to the wanted slot, and is what
    // comes out when no candidate is taken.
    int choice = size < shirt.oc_wsdam ? SMALL_SHIELD : size > shirt.oc_wldam ? LARGE_SHIELD
                                                                              : T_SHIRT;
    const int slot = wanted_armour_slot();
    for (int otyp = 0; otyp < num_object_types; otyp++)
        if (armour_candidate(otyp, size, slot) && !worse_than(otyp, choice) && !gift_draw(3))
            choice = otyp;
    return choice;
}

obj *make_armour_gift()
{
    const int otyp = choose_armour_type();
    // An armour type the hero already carries is not made again; a random piece takes its place.
    obj *a = carrying(otyp) ? nullptr : mksobj(level, otyp, true, true, rng_altar_gift);
    if (a) {
        if (a->cursed)
            bless(a);
        if (a->spe <= 0)
            a->spe = enchantment(3, rng_altar_gift);
        a->oerodeproof = 1;
    } else {
        a = mkobj(level, OCLASS_ARMOR, true, rng_altar_gift);
        if (!a)
            return nullptr;
        if (a->cursed)
            uncurse(a);
        // This fallback roll is on rng_main, so it leaves rng_altar_gift where it was.
        if (a->spe <= 0)
            a->spe = enchantment(3, rng_main);
    }
    // Looks at a->otyp and not at otyp, since the random piece may be of another type.
    if (objects[a->otyp].oc_subtyp == arm_shield)
        unrestrict_weapon_skill(P_SHIELD);
    return identified(a);
}

// A ring or armour first offers a spellbook to a reader.
obj *maybe_spellbook_first()
{
    return gift_draw(3) && conduct_broken(conduct_illiterate) ? make_spellbook_gift() : nullptr;
}

}  // namespace

obj *choose_sacrifice_gift(aligntyp altaralign)
{
    const obj *wep = which_armor(&youmonst, os_wep);
    // A hero who has broken the weapon conduct gets an artifact, except that one who wields an
    // artifact is sent to kind_by_conducts one time in seven. The draw is made just when an
    // artifact is wielded.
    const gift_kind kind = conduct_broken(conduct_weaphit) &&
                                   !(wep && wep->oartifact && !gift_draw(7))
                               ? gift_kind::artifact
                               : kind_by_conducts();
    obj *gift = nullptr;
    switch (kind) {
    case gift_kind::artifact: break;
    case gift_kind::spellbook: gift = make_spellbook_gift(); break;
    case gift_kind::ring:
        gift = maybe_spellbook_first();
        if (!gift)
            gift = make_ring_gift();
        break;
    case gift_kind::armour:
        gift = maybe_spellbook_first();
        if (!gift)
            gift = make_armour_gift();
        break;
    }
    // The artifact case leaves gift null on purpose and shares this path with every failed kind.
    // The result can still be null when no artifact could be made.
    return gift ? gift : make_artifact_gift(altaralign);
}

// How monsters choose and wield weapons: the ranged choice and its launcher, the
// hand-to-hand choice, the preference tests, and the wielding move.

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "display.h"
#include "map_fixture.h"
#include "mthrowu.h"
#include "objchain.h"
#include "permonst.h"
#include "weapon_mon.h"

namespace {

// Each test packs a monster's inventory in a known order, then asks for a choice or a wielding
// move. select_rwep returns the missile and, as a side effect, leaves its launcher in the global
// propellor, which is &zeroobj when there is none. mon_wield_item acts on the request in
// weapon_check and returns 1 when the move is spent. A wielded weapon is recorded twice, in the
// monster's mw and in the object's owornmask, so tests that arm a monster by hand set both.
class MonsterWeapons : public combat_fixture {
protected:
    // A new object at the end of the monster's inventory, so the pack runs in the order the
    // test gives; each object differs from the others, so none merges.
    obj *give(monst *mon, int otyp, int spe = 0, bool cursed = false)
    {
        obj *o = save_roundtrip::new_object(otyp);
        o->spe = schar(spe);
        o->cursed = cursed;
        // Zero means that the object was not merged into another stack, so the returned pointer
        // stays usable.
        EXPECT_EQ(add_to_minv(mon, o), 0);
        // With A and B in the pack, adding C gives C, A, B; the relinking turns that into A, B, C.
        // A null nobj means that C is alone and already last.
        if (o->nobj) {  // added first: move it behind the rest
            mon->minvent = o->nobj;
            o->nobj = nullptr;
            obj *last = mon->minvent;
            while (last->nobj)
                last = last->nobj;
            last->nobj = o;
        }
        return o;
    }

    // A weak hostile monster that does not care for gems.
    monst *kobold() { return monster_at(PM_KOBOLD, 30, 10); }
};

TEST_F(MonsterWeapons, AmongEqualDaggersTheEarliestWinsTiesAndABetterOneWins)
{
    // damage values are rolled, and only a strictly greater roll displaces the earlier one
    monst *mon = kobold();
    obj *first = give(mon, DAGGER);
    // The curse keeps the two daggers from merging without changing their damage.
    obj *second = give(mon, DAGGER, 0, true);  // the same dice
    int firsts = 0, seconds = 0;
    for (int i = 0; i < 200; i++) {
        const obj *pick = select_rwep(mon);
        firsts += pick == first;
        seconds += pick == second;
    }
    EXPECT_EQ(firsts + seconds, 200);
    // The second dagger wins only with a higher roll, while the first wins both higher rolls and
    // ties, so over 200 picks the first should lead clearly.
    EXPECT_GT(firsts, seconds);
    EXPECT_EQ(propellor, &zeroobj);
    // A bonus of 10 lifts even its lowest roll above the best roll of a plain dagger.
    obj *sharp = give(mon, DAGGER, 10);
    EXPECT_EQ(select_rwep(mon), sharp);
}

TEST_F(MonsterWeapons, ArrowsNeedABowAndBowsGoInPreferenceOrder)
{
    monst *mon = kobold();
    give(mon, ARROW);
    // Without a bow the arrow is no choice at all, and propellor is reset rather than left at an
    // older launcher.
    EXPECT_EQ(select_rwep(mon), nullptr);
    EXPECT_EQ(propellor, &zeroobj);
    obj *bow = give(mon, BOW);
    obj *arrow = m_carrying(mon, ARROW);
    EXPECT_EQ(select_rwep(mon), arrow);
    EXPECT_EQ(propellor, bow);
    // The yumi comes after the bow in the pack yet replaces it, so launchers go by preference and
    // not by pack order.
    obj *yumi = give(mon, YUMI);
    EXPECT_EQ(select_rwep(mon), arrow);
    EXPECT_EQ(propellor, yumi);
}

TEST_F(MonsterWeapons, AWeldedSwordLeavesOnlyMissilesWithoutLaunchers)
{
    monst *mon = kobold();
    obj *sword = give(mon, LONG_SWORD, 0, true);
    mon->mw = sword;
    // The cursed sword in hand cannot be put away for the bow, so the arrows are passed over
    // though both are carried; the dagger needs no launcher.
    sword->owornmask = 1 << os_wep;
    mon->weapon_check = NO_WEAPON_WANTED;
    give(mon, BOW);
    give(mon, ARROW);
    obj *dagger = give(mon, DAGGER);
    EXPECT_EQ(select_rwep(mon), dagger);
    // Given last but chosen over the dagger: kinds of missile are ranked too.
    obj *spear = give(mon, SPEAR);
    EXPECT_EQ(select_rwep(mon), spear);
}

TEST_F(MonsterWeapons, OnlyAnUncursedLoadstoneIsSlung)
{
    monst *mon = kobold();
    give(mon, SLING);
    give(mon, LOADSTONE, 0, true);
    EXPECT_EQ(select_rwep(mon), nullptr);
    // Differs from the first loadstone only in its curse, so the null result above was due to the
    // curse and not to the sling.
    obj *good = give(mon, LOADSTONE);
    EXPECT_EQ(select_rwep(mon), good);
}

TEST_F(MonsterWeapons, ASlingerThrowsItsFirstGemWhenItDoesNotLikeGems)
{
    monst *mon = kobold();
    obj *sling = give(mon, SLING);
    // Lies ahead of the ruby and must be skipped, not end the search for something to sling.
    give(mon, LOADSTONE, 0, true);
    obj *ruby = give(mon, RUBY);
    EXPECT_EQ(select_rwep(mon), ruby);
    EXPECT_EQ(propellor, sling);
}

TEST_F(MonsterWeapons, AGiantTakesItsClubAndNobodyWeakTakesTwoHanders)
{
    monst *giant = monster_at(PM_HILL_GIANT, 30, 12);
    give(giant, LONG_SWORD);
    // The long sword comes first in the pack, so taking the club shows a giant's own preference.
    // The kobold below likewise passes over its first weapon, the two-handed one.
    obj *club = give(giant, CLUB);
    EXPECT_EQ(select_hwep(giant), club);
    monst *mon = kobold();
    give(mon, TWO_HANDED_SWORD);
    obj *axe = give(mon, AXE);
    EXPECT_EQ(select_hwep(mon), axe);
}

TEST_F(MonsterWeapons, PreferencesFollowTheListOrder)
{
    monst *mon = kobold();
    give(mon, DAGGER);
    // These objects are compared with the pack but never join it, so no monster owns them and the
    // test frees them itself at the end.
    obj *spear = save_roundtrip::new_object(SPEAR);
    obj *knife = save_roundtrip::new_object(KNIFE);
    EXPECT_TRUE(would_prefer_rwep(mon, spear));
    EXPECT_FALSE(would_prefer_rwep(mon, knife));
    give(mon, MACE);
    obj *axe = save_roundtrip::new_object(AXE);
    obj *sword = save_roundtrip::new_object(LONG_SWORD);
    EXPECT_FALSE(would_prefer_hwep(mon, axe));
    EXPECT_TRUE(would_prefer_hwep(mon, sword));
    for (obj *o : {spear, knife, axe, sword})
        dealloc_obj(o);
}

TEST_F(MonsterWeapons, WieldingAMissileNeedsNothingSoNoMoveIsSpent)
{
    monst *mon = kobold();
    give(mon, DAGGER);
    mon->weapon_check = NEED_RANGED_WEAPON;
    // A dagger is thrown without a launcher, so there is nothing to take in hand: the call returns
    // 0 and the request is cleared back to NEED_WEAPON.
    EXPECT_EQ(mon_wield_item(mon), 0);
    EXPECT_EQ(mon->weapon_check, NEED_WEAPON);
    EXPECT_EQ(mon->mw, nullptr);
}

TEST_F(MonsterWeapons, WieldingTheChosenWeaponSpendsTheMove)
{
    monst *mon = kobold();
    obj *axe = give(mon, AXE);
    mon->weapon_check = NEED_HTH_WEAPON;
    EXPECT_EQ(mon_wield_item(mon), 1);
    EXPECT_EQ(mon->mw, axe);
    EXPECT_EQ(axe->owornmask, 1 << os_wep);
    EXPECT_EQ(mon->weapon_check, NEED_WEAPON);
}

TEST_F(MonsterWeapons, AWeldedWeaponBlocksDiggingAndTheMoveIsSpent)
{
    // The orc stands next to the hero, who can watch the attempt fail and so learns that the sword
    // is cursed; bknown records that.
    monst *mon = monster_east(PM_HILL_ORC);
    obj *sword = give(mon, LONG_SWORD, 0, true);
    mon->mw = sword;
    sword->owornmask = 1 << os_wep;
    give(mon, PICK_AXE);
    mon->weapon_check = NEED_PICK_AXE;
    // The result is 1 although nothing changed hands. NO_WEAPON_WANTED then replaces the request
    // for the pick-axe.
    EXPECT_EQ(mon_wield_item(mon), 1);
    EXPECT_EQ(mon->weapon_check, NO_WEAPON_WANTED);
    EXPECT_EQ(mon->mw, sword);
    EXPECT_TRUE(sword->bknown);
}

// The hero, who watches it fall, sees the weapon under the monster as a reload would show it.
TEST_F(MonsterWeapons, AFormWithoutAWeaponAttackDropsTheWeapon)
{
    monst *mon = kobold();
    obj *axe = give(mon, AXE);
    mon->mw = axe;
    axe->owornmask = 1 << os_wep;
    mon->data = &mons[PM_NEWT];
    // Brings the display up to date with the new form first, so that any difference found at the
    // end comes from the dropped axe.
    doredraw();
    possibly_unwield(mon, false);
    EXPECT_EQ(mon->mw, nullptr);
    EXPECT_EQ(m_carrying(mon, AXE), nullptr);
    EXPECT_EQ(axe->where, OBJ_FLOOR);
    EXPECT_EQ(axe->owornmask, 0);
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(MonsterWeapons, AnUnexpectedWeaponCheckIsAnInternalError)
{
    monst *mon = kobold();
    // NEED_WEAPON is the resting state and asks for nothing specific, so the call spends no move,
    // leaves the field alone and logs its numeric value, 1.
    mon->weapon_check = NEED_WEAPON;
    EXPECT_EQ(mon_wield_item(mon), 0);
    EXPECT_EQ(mon->weapon_check, NEED_WEAPON);
    EXPECT_NE(trouble_log().find("weapon_check 1 for"), std::string::npos);
}

}  // namespace

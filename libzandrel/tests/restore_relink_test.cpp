// Restoring records that point at other records: timers, light sources and attachments whose
// owners lie in another chain or on a level that is not the current one. Each case saves a
// game, restores it and checks that the second snapshot equals the first and that every
// pointer found its record again.

#include <cstring>

#include <gtest/gtest.h>

#include "gamestate.h"
#include "level.h"
#include "light.h"
#include "mkobj_init.h"
#include "mon.h"
#include "objchain.h"
#include "object_fixture.h"
#include "obj_location.h"
#include "timer.h"
#include "teleport_pos.h"
#include "worn.h"

namespace {

class RestoreRelink : public object_fixture {
protected:
    // A creature of species on lev at (x, y), linked into the level's chain.
    static monst *creature(int species, struct level *lev, int x, int y)
    {
        monst *mon = newmonst(MX_NONE, 0);
        mon->data = &mons[species];
        mon->orig_mnum = int16_t(species);
        mon->m_id = next_ident();
        mon->mhp = mon->mhpmax = 5;
        mon->dlevel = lev;
        mon->nmon = lev->monlist;
        lev->monlist = mon;
        place_monster(mon, x, y);
        return mon;
    }

    // The corpse of a named creature, keeping the creature's whole record.
    static obj *corpse_keeping(const char *name)
    {
        const int namelen = int(std::strlen(name)) + 1;
        monst *pet = newmonst(MX_NONE, namelen);
        pet->data = &mons[PM_DOG];
        pet->m_id = next_ident();
        std::memcpy(monst_name(pet), name, size_t(namelen));
        obj *corpse = save_roundtrip::new_object(CORPSE);
        corpse->corpsenm = PM_DOG;
        corpse = attach_monster_copy(corpse, pet);
        dealloc_monst(pet);
        return corpse;
    }

    static obj *carried_by(monst *mon, obj *o)
    {
        add_to_minv(mon, o);
        return o;
    }

    static obj *held(obj *o)
    {
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }

    // Saves, restores and checks that the game saves to the same bytes again.
    static void round_trip()
    {
        const auto shots = save_roundtrip::round_trip();
        ASSERT_FALSE(shots.first.empty());
        EXPECT_EQ(shots.first, shots.second);
    }

    // The one timer on lev; null when it has none or more.
    static const timer_element *only_timer(const struct level *lev)
    {
        const timer_element *t = lev->lev_timers;
        return t && !t->next ? t : nullptr;
    }
};

TEST_F(RestoreRelink, TimedObjectsKeepTheirMonsterRecordsOnEveryLevel)
{
    obj *named = corpse_keeping("Fido");
    place_object(named, levels[2], 6, 6);
    start_timer(levels[2], 40, TIMER_OBJECT, REVIVE_MON, named);
    const uint32_t named_id = named->o_id;

    obj *remembered = obj_attach_mid(held(save_roundtrip::new_object(CORPSE)), 77);
    start_timer(level, 30, TIMER_OBJECT, ROT_CORPSE, remembered);
    const uint32_t remembered_id = remembered->o_id;

    round_trip();
    const timer_element *away = only_timer(levels[2]);
    ASSERT_NE(away, nullptr);
    const auto *corpse = static_cast<const obj *>(away->arg);
    EXPECT_EQ(corpse->o_id, named_id);
    EXPECT_EQ(corpse->timed, 1);
    EXPECT_EQ(corpse, levels[2]->objects[6][6]);
    ASSERT_NE(get_mtraits(const_cast<obj *>(corpse), false), nullptr);
    EXPECT_STREQ(monst_name(get_mtraits(const_cast<obj *>(corpse), false)), "Fido");

    const timer_element *here = only_timer(level);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->arg, invent);
    EXPECT_EQ(invent->o_id, remembered_id);
    EXPECT_EQ(invent->oattached, ATTACHED_MONSTER_ID);
    uint32_t mid = 0;
    std::memcpy(&mid, obj_extra(invent), sizeof mid);
    EXPECT_EQ(mid, 77u);
}

TEST_F(RestoreRelink, TimedObjectsInMonsterPacksAreFoundOnTheirLevel)
{
    // The levels have floor objects too, so that they are searched by their own index.
    place_object(save_roundtrip::new_object(ROCK), levels[2], 3, 3);
    place_object(save_roundtrip::new_object(ROCK), level, 3, 3);
    monst *dog = creature(PM_DOG, levels[2], 8, 8);
    obj *egg = carried_by(dog, save_roundtrip::new_object(EGG));
    start_timer(levels[2], 25, TIMER_OBJECT, HATCH_EGG, egg);
    const uint32_t egg_id = egg->o_id;
    monst *jackal = creature(PM_JACKAL, level, 12, 12);
    obj *corpse = carried_by(jackal, save_roundtrip::new_object(CORPSE));
    start_timer(level, 35, TIMER_OBJECT, ROT_CORPSE, corpse);

    round_trip();
    const timer_element *away = only_timer(levels[2]);
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->arg, levels[2]->monlist->minvent);
    EXPECT_EQ(levels[2]->monlist->minvent->o_id, egg_id);
    const timer_element *here = only_timer(level);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->arg, level->monlist->minvent);
}

TEST_F(RestoreRelink, CreatureLightsAreFoundOnTheLevelTheyAreRestoredWith)
{
    monst *away = creature(PM_YELLOW_LIGHT, levels[2], 9, 9);
    new_light_source(levels[2], 9, 9, 1, LS_MONSTER, away);
    const uint32_t away_id = away->m_id;
    monst *here = creature(PM_FIRE_ELEMENTAL, level, 14, 4);
    new_light_source(level, 14, 4, 1, LS_MONSTER, here);

    round_trip();
    ASSERT_NE(levels[2]->lev_lights, nullptr);
    EXPECT_EQ(levels[2]->lev_lights->id, levels[2]->monlist);
    EXPECT_EQ(levels[2]->monlist->m_id, away_id);
    ASSERT_NE(level->lev_lights, nullptr);
    EXPECT_EQ(level->lev_lights->id, level->monlist);
    EXPECT_EQ(trouble_log().find("relink_light_sources"), std::string::npos);
}

TEST_F(RestoreRelink, TwoWeaponCombatSurvivesPuttingTheWeaponsBackInHand)
{
    obj *sword = held(save_roundtrip::new_object(SHORT_SWORD));
    obj *dagger = held(save_roundtrip::new_object(DAGGER));
    sword->invlet = 'a';
    dagger->invlet = 'b';
    sword->owornmask = slot_bit(os_wep);
    dagger->owornmask = slot_bit(os_swapwep);
    u.twoweap = true;

    round_trip();
    EXPECT_TRUE(u.twoweap);
    ASSERT_NE(which_armor(&youmonst, os_wep), nullptr);
    EXPECT_EQ(which_armor(&youmonst, os_wep)->otyp, SHORT_SWORD);
    ASSERT_NE(which_armor(&youmonst, os_swapwep), nullptr);
    EXPECT_EQ(which_armor(&youmonst, os_swapwep)->otyp, DAGGER);
}

}  // namespace

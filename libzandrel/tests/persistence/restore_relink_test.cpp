// Restoring records that point at other records: timers, light sources and attachments whose
// owners lie in another chain or on a level that is not the current one. Each case saves a
// game, restores it and checks that the second snapshot equals the first and that every
// pointer found its record again; a snapshot cut short is freed without looking up a link its
// read had not made.

#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamestate.h"
#include "level.h"
#include "light.h"
#include "mkobj_init.h"
#include "migrate.h"
#include "mon.h"
#include "objchain.h"
#include "object_fixture.h"
#include "obj_location.h"
#include "region.h"
#include "timer.h"
#include "teleport_pos.h"
#include "worm.h"
#include "worn.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class RestoreRelink : public object_fixture {
protected:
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

    // Every timer and light of lev points at a record of the game with its saved identity.
    static void expect_all_linked(struct level *lev)
    {
        for (const timer_element *t = lev->lev_timers; t; t = t->next) {
            ASSERT_FALSE(t->needs_fixup);
            if (t->kind == TIMER_OBJECT) {
                const auto *o = static_cast<const obj *>(t->arg);
                EXPECT_EQ(find_oid(o->o_id), o);
                EXPECT_GT(o->timed, 0);
            }
        }
        for (const light_source *ls = lev->lev_lights; ls; ls = ls->next) {
            ASSERT_FALSE(ls->flags & LSF_NEEDS_FIXUP);
            if (ls->type == LS_OBJECT) {
                const auto *o = static_cast<const obj *>(ls->id);
                EXPECT_EQ(find_oid(o->o_id), o);
                EXPECT_TRUE(o->lamplit);
            }
        }
    }

    // The length of a timer queue or a light source list.
    template <typename Element>
    static int length(const Element *head)
    {
        int n = 0;
        for (; head; head = head->next)
            n++;
        return n;
    }

    // The lamp lit, with its light and its burning on lev.
    static obj *lit(obj *lamp, struct level *lev, int x, int y)
    {
        lamp->lamplit = 1;
        new_light_source(lev, xchar(x), xchar(y), 2, LS_OBJECT, lamp);
        start_timer(lev, 100, TIMER_OBJECT, BURN_OBJECT, lamp);
        return lamp;
    }

    // Worm 1 on lev, its four segments from (x0, y) eastwards, tail first; the head segment
    // lies under the worm itself.
    static void long_worm(struct level *lev, int x0, int y)
    {
        monst *worm = creature(PM_LONG_WORM, lev, x0 + 3, y);
        worm->wormno = 1;
        for (int x = x0; x < x0 + 4; x++) {
            auto *seg = new wseg{nullptr, xchar(x), xchar(y)};
            if (lev->wheads[1])
                lev->wheads[1]->nseg = seg;
            else
                lev->wtails[1] = seg;
            lev->wheads[1] = seg;
            lev->monsters[x][y] = worm;
        }
    }

    // Rocks after a linked object, so that more cuts of the file fall between that object and
    // the end of its level's record, where its links are made.
    static void rocks(struct level *lev, int x, int y)
    {
        for (int i = 0; i < 8; i++)
            place_object(save_roundtrip::new_object(ROCK), lev, x, y);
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

// Timers and lights of objects deep in other chains: in a box on another level's floor,
// buried there, in a creature's pack there, and in the pack of a creature between levels.
TEST_F(RestoreRelink, TimersAndLightsOfObjectsInEveryChainComeBack)
{
    struct level *away = levels[2];
    place_object(save_roundtrip::new_object(ROCK), away, 3, 3);
    obj *box = save_roundtrip::new_object(LARGE_BOX);
    place_object(box, away, 4, 4);
    obj *figurine = add_to_container(box, save_roundtrip::new_object(FIGURINE));
    start_timer(away, 60, TIMER_OBJECT, FIG_TRANSFORM, figurine);
    obj *buried = save_roundtrip::new_object(CORPSE);
    buried->olev = away;
    buried->ox = buried->oy = 5;
    add_to_buried(buried);
    start_timer(away, 70, TIMER_OBJECT, ROT_CORPSE, buried);
    monst *gnome = creature(PM_GNOME, away, 9, 9);
    lit(carried_by(gnome, save_roundtrip::new_object(OIL_LAMP)), away, 9, 9);

    monst *traveller = creature(PM_DOG, level, 11, 11);
    obj *egg = carried_by(traveller, save_roundtrip::new_object(EGG));
    start_timer(level, 25, TIMER_OBJECT, HATCH_EGG, egg);
    migrate_to_level(traveller, 3, 0, nullptr);
    lit(held(save_roundtrip::new_object(BRASS_LANTERN)), level, u.ux, u.uy);

    const int away_timers = length(away->lev_timers), away_lights = length(away->lev_lights);
    const int here_timers = length(level->lev_timers), here_lights = length(level->lev_lights);
    ASSERT_EQ(away_timers, 3);
    ASSERT_EQ(here_timers, 2);
    round_trip();
    EXPECT_EQ(length(levels[2]->lev_timers), away_timers);
    EXPECT_EQ(length(levels[2]->lev_lights), away_lights);
    EXPECT_EQ(length(level->lev_timers), here_timers);
    EXPECT_EQ(length(level->lev_lights), here_lights);
    expect_all_linked(levels[2]);
    expect_all_linked(level);
    ASSERT_NE(migrating_mons, nullptr);
    EXPECT_EQ(migrating_mons->minvent->timed, 1);
}

// A corpse keeps a copy of its creature's record, but not the creature's weapon, which went
// to the floor with the rest of its pack.
TEST_F(RestoreRelink, ACorpseOfAnArmedCreatureKeepsNoWeapon)
{
    monst *fighter = creature(PM_GNOME, level, 12, 12);
    fighter->mw = carried_by(fighter, save_roundtrip::new_object(AXE));
    fighter->mw->owornmask = slot_bit(os_wep);
    obj *corpse = save_roundtrip::new_object(CORPSE);
    corpse->corpsenm = PM_GNOME;
    place_object(attach_monster_copy(corpse, fighter), level, 13, 13);

    round_trip();
    obj *back = level->objects[13][13];
    ASSERT_NE(back, nullptr);
    const monst *kept = get_mtraits(back, false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->mw, nullptr);
}

// The hero record names creatures and objects of the hero's level by identity.
TEST_F(RestoreRelink, SteedEngulferBallAndChainAreFoundAgain)
{
    monst *steed = creature(PM_PONY, level, u.ux, u.uy);
    u.usteed = steed;
    level->monsters[u.ux][u.uy] = nullptr;
    monst *engulfer = creature(PM_FOG_CLOUD, level, u.ux + 1, u.uy);
    u.ustuck = engulfer;
    obj *ball = held(save_roundtrip::new_object(HEAVY_IRON_BALL));
    obj *chain = save_roundtrip::new_object(IRON_CHAIN);
    place_object(chain, level, u.ux, u.uy);
    u.utracked[tos_ball] = ball;
    u.utracked[tos_chain] = chain;
    const uint32_t steed_id = steed->m_id, engulfer_id = engulfer->m_id;

    round_trip();
    ASSERT_NE(u.usteed, nullptr);
    EXPECT_EQ(u.usteed->m_id, steed_id);
    EXPECT_EQ(level->monsters[u.ux][u.uy], nullptr);
    ASSERT_NE(u.ustuck, nullptr);
    EXPECT_EQ(u.ustuck->m_id, engulfer_id);
    EXPECT_EQ(u.utracked[tos_ball], invent);
    EXPECT_EQ(u.utracked[tos_chain], level->objects[u.ux][u.uy]);
}

// The objects that multi-turn actions go on with may lie anywhere the hero left them: in a
// sack on the floor, in a creature's pack, buried, or on another level and in the pack of a
// creature there or of one between levels. Each is found again by its identity.
TEST_F(RestoreRelink, TrackedObjectsInEveryChainAndOnOtherLevelsAreFoundAgain)
{
    struct level *away = levels[2];
    obj *sack = save_roundtrip::new_object(SACK);
    place_object(sack, level, u.ux, u.uy);
    u.utracked[tos_tin] = add_to_container(sack, save_roundtrip::new_object(TIN));
    monst *gnome = creature(PM_GNOME, level, u.ux + 1, u.uy);
    u.utracked[tos_book] = carried_by(gnome, save_roundtrip::new_object(SPE_SLEEP));
    obj *trap = save_roundtrip::new_object(LAND_MINE);
    trap->olev = level;
    trap->ox = trap->oy = 5;
    add_to_buried(trap);
    u.utracked[tos_trap] = trap;
    monst *dwarf = creature(PM_DWARF, away, 9, 9);
    u.utracked[tos_food] = carried_by(dwarf, save_roundtrip::new_object(FOOD_RATION));
    obj *box = save_roundtrip::new_object(LARGE_BOX);
    place_object(box, away, 4, 4);
    u.utracked[tos_lock] = box;
    monst *traveller = creature(PM_DOG, level, 11, 11);
    u.utracked[tos_dig] = carried_by(traveller, save_roundtrip::new_object(PICK_AXE));
    migrate_to_level(traveller, 3, 0, nullptr);
    u.uoccupation_progress[tos_food] = 4;
    uint32_t ids[num_tracked_objects] = {};
    for (int slot = 0; slot < num_tracked_objects; slot++)
        ids[slot] = u.utracked[slot] ? u.utracked[slot]->o_id : 0;

    round_trip();
    for (int slot = 0; slot < num_tracked_objects; slot++) {
        SCOPED_TRACE(slot);
        if (!ids[slot]) {
            EXPECT_EQ(u.utracked[slot], nullptr);
            continue;
        }
        ASSERT_NE(u.utracked[slot], nullptr);
        EXPECT_EQ(u.utracked[slot]->o_id, ids[slot]);
        EXPECT_EQ(find_oid(ids[slot]), u.utracked[slot]);
    }
    EXPECT_EQ(u.utracked[tos_lock]->olev, levels[2]);
    EXPECT_EQ(u.utracked[tos_food]->ocarry->dlevel, levels[2]);
    EXPECT_EQ(u.utracked[tos_dig]->ocarry, migrating_mons);
    EXPECT_EQ(u.uoccupation_progress[tos_food], 4);
}

// The steed is never put on the monster map, not even by a record that stands it on another
// creature's square: that creature keeps its place.
TEST_F(RestoreRelink, ASteedRecordOnAnotherCreaturesSquareLeavesItThere)
{
    monst *steed = creature(PM_PONY, level, u.ux + 1, u.uy);
    u.usteed = steed;
    monst *pet = creature(PM_KITTEN, level, u.ux + 1, u.uy);
    const uint32_t pet_id = pet->m_id;

    round_trip();
    ASSERT_NE(u.usteed, nullptr);
    const monst *there = level->monsters[u.ux + 1][u.uy];
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->m_id, pet_id);
}

// A long worm's segments and a gas cloud's occupants are kept by position and identity on a
// level that is not the current one.
TEST_F(RestoreRelink, WormSegmentsAndCloudOccupantsOfAnotherLevelAreFoundAgain)
{
    struct level *away = levels[2];
    long_worm(away, 17, 10);
    monst *coughing = creature(PM_GNOME, away, 30, 5);
    add_mon_to_reg(create_gas_cloud(away, 30, 5, 2, 4), coughing);
    const uint32_t coughing_id = coughing->m_id;

    round_trip();
    away = levels[2];
    for (int x : {17, 18, 19, 20}) {
        ASSERT_NE(away->monsters[x][10], nullptr) << x;
        EXPECT_EQ(away->monsters[x][10]->data, &mons[PM_LONG_WORM]);
    }
    ASSERT_EQ(away->n_regions, 1);
    const region *cloud = away->regions[0];
    ASSERT_EQ(cloud->n_monst, 1);
    EXPECT_EQ(cloud->monsters[0], coughing_id);
    EXPECT_EQ(find_mid(away, cloud->monsters[0], 0x1), away->monsters[30][5]);
}

// A game with every link a level or the hero record names by identity, in the file's order:
// lights and timers of the floor, of a creature's pack, of the hero's pack and of a creature
// between levels; a long worm, a gas cloud's occupant, a leashed pet, a steed and a monster
// holding the hero. Cut at every few bytes, the snapshot's read stops in each of them with
// the rest unlinked: the game is freed as the damaged snapshot's recovery ends the call, and
// no link is looked up.
TEST_F(RestoreRelink, ACutSnapshotIsFreedWithoutLookingUpALinkItHadNotMade)
{
    struct level *away = levels[2];
    obj *lamp = save_roundtrip::new_object(OIL_LAMP);
    place_object(lamp, away, 4, 4);
    lit(lamp, away, 4, 4);
    rocks(away, 4, 4);
    obj *egg = save_roundtrip::new_object(EGG);
    place_object(egg, away, 5, 5);
    start_timer(away, 25, TIMER_OBJECT, HATCH_EGG, egg);
    monst *gnome = creature(PM_GNOME, away, 9, 9);
    lit(carried_by(gnome, save_roundtrip::new_object(WAX_CANDLE)), away, 9, 9);
    carried_by(gnome, save_roundtrip::new_object(ROCK, 20));
    long_worm(away, 17, 10);
    monst *coughing = creature(PM_GNOME, away, 30, 5);
    add_mon_to_reg(create_gas_cloud(away, 30, 5, 2, 4), coughing);

    lit(held(save_roundtrip::new_object(BRASS_LANTERN)), level, u.ux, u.uy);
    obj *corpse = held(save_roundtrip::new_object(CORPSE));
    start_timer(level, 30, TIMER_OBJECT, ROT_CORPSE, corpse);
    obj *leash = held(save_roundtrip::new_object(LEASH));
    monst *dog = creature(PM_DOG, level, u.ux + 1, u.uy);
    dog->mleashed = 1;
    leash->leashmon = int32_t(dog->m_id);
    monst *steed = creature(PM_PONY, level, u.ux, u.uy);
    level->monsters[u.ux][u.uy] = nullptr;
    u.usteed = steed;
    u.ustuck = creature(PM_OWLBEAR, level, u.ux, u.uy + 1);
    monst *traveller = creature(PM_JACKAL, level, 12, 12);
    lit(carried_by(traveller, save_roundtrip::new_object(TALLOW_CANDLE)), level, 12, 12);
    migrate_to_level(traveller, 3, 0, nullptr);

    const std::vector<uint8_t> whole = save_roundtrip::save_bytes();
    for (size_t end = 1; end < whole.size(); end += whole.size() / 1500 + 1) {
        SCOPED_TRACE("cut at " + std::to_string(end) + " of " + std::to_string(whole.size()));
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(end));
        const size_t logged = trouble_log().size();
        ASSERT_TRUE(panics([&] { save_roundtrip::restore_bytes(cut); }));
        ASSERT_THAT(trouble_log().substr(logged), Not(HasSubstr("impossible")));
        ASSERT_THAT(client.messages_on(msgc_impossible), IsEmpty());
    }
    // The whole file still reads.
    EXPECT_TRUE(save_roundtrip::restore_bytes(whole));
    EXPECT_EQ(save_roundtrip::save_bytes(), whole);
}

}  // namespace

// Timed map regions: the gas cloud's shape, its life from creation to removal, what it does
// to the hero and to monsters, and its save record, including damaged records.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "memfile.h"
#include "object_fixture.h"
#include "region.h"
#include "trap_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAreArray;

namespace {

// Counts by adding the bool that inside_region gives for each on-map square, so the parts of a
// region lying beyond the map edge never enter the total.
int covered_on_map(const region *reg)
{
    int n = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            n += inside_region(reg, x, y);
    return n;
}

// Fixture for the tests of live regions. Clouds made here are linked to lev_ on creation, so a
// test reaches them through lev_->regions as well as through the returned pointer.
class Region : public trap_fixture {
protected:
    region *cloud(int x, int y, int radius, int damage)
    {
        return create_gas_cloud(lev_, xchar(x), xchar(y), radius, damage);
    }

    // The cloud's damage after each step while it lasts.
    std::vector<int> damage_per_turn()
    {
        // Each pass ages the level first and samples afterwards, so the first entry is the damage
        // after one step. The step that removes the last region adds no entry, because regions[0]
        // would no longer be there to read. The limit of 40 turns ends the loop even if a cloud
        // never expires.
        std::vector<int> seen;
        for (int turn = 0; turn < 40 && lev_->n_regions; turn++) {
            run_regions(lev_);
            if (lev_->n_regions)
                seen.push_back(lev_->regions[0]->arg);
        }
        return seen;
    }
};

// A cloud covers the squares with |dx| + |dy| <= radius - 1. Radius 3 reaches two squares out and
// covers 1 + 4 + 8 = 13, radius 1 covers the centre alone, and radius 0 or -1 covers nothing.
struct shape_case {
    int radius;
    int covered;
};
constexpr shape_case shape_cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 5}, {3, 13}};

TEST_F(Region, GasCloudIsADiamondOfTheRadius)
{
    for (const shape_case &c : shape_cases) {
        SCOPED_TRACE(c.radius);
        // A radius that covers no square still yields a region linked to the level, which is why
        // it too has to be removed at the end of the pass.
        region *reg = cloud(40, 10, c.radius, 4);
        EXPECT_EQ(covered_on_map(reg), c.covered);
        // Offsets up to 4 go past the furthest reach in the table, which is 2, so squares outside
        // the diamond are checked as well as those within it.
        for (int dx = -4; dx <= 4; dx++)
            for (int dy = -4; dy <= 4; dy++)
                EXPECT_EQ(inside_region(reg, 40 + dx, 10 + dy),
                          std::abs(dx) + std::abs(dy) <= c.radius - 1);
        remove_region(reg);
    }
    EXPECT_EQ(lev_->n_regions, 0);
}

TEST_F(Region, CloudAtTheMapEdgeCoversOnlyItsOnMapSquares)
{
    // With its centre on column 0, the diamond keeps columns 0, 1 and 2, holding 5, 3 and 1
    // squares: 9 of the full 13. The bounding box is not clipped to the map, so its left edge is
    // negative.
    region *reg = cloud(0, 10, 3, 4);
    EXPECT_LT(reg->bounding_box.lx, 0);
    EXPECT_EQ(covered_on_map(reg), 9);
}

TEST_F(Region, CloudThinsOutAndFadesAfterItsTime)
{
    region *reg = cloud(40, 10, 2, 16);
    // The starting life varies between 4 and 6 turns. It is copied now because the steps below
    // count reg->ttl down and finally remove the region.
    const int ttl = reg->ttl;
    ASSERT_GE(ttl, 4);
    ASSERT_LE(ttl, 6);
    EXPECT_EQ(reg->effect_id, gas_cloud_effect);
    std::vector<int> expected(size_t(ttl), 16);
    // At ttl 0 the next step halves the damage and grants 2 more turns, one of which that same
    // step uses up. So 16 is followed by 8 twice and 4 twice, and the expiry at 4 removes the
    // cloud without leaving a sample.
    expected.insert(expected.end(), {8, 8, 4, 4});
    EXPECT_THAT(damage_per_turn(), ElementsAreArray(expected));
    EXPECT_EQ(lev_->n_regions, 0);
}

// A cloud whose time ran out stays until its expiry runs, but is drawn no more.
TEST_F(Region, ACloudWhoseTimeRunsOutLeavesTheScreenAtOnce)
{
    const int x = u.ux + 2, y = u.uy;
    region *reg = cloud(x, y, 1, 4);
    vision_recalc(0);  // as the turn does once the cloud blocks sight
    ASSERT_TRUE(cansee(x, y));
    // Flushing here proves that the cloud was on the screen to begin with; without that, its
    // absence later would show nothing. The recorded cells are indexed by row first, then column.
    flush_screen_nopos();
    ASSERT_EQ(recorded_flushes().back().cells[y][x].effect, gas_cloud_effect);
    // The loop stops on the step that brings ttl to 0. Expiry is left to the following step, so
    // the region still counts on the level here.
    while (reg->ttl > 0)
        run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 1);
    EXPECT_EQ(square_unlike_redraw(), "");
}

// A strong cloud that its expiry thins out instead of removing is drawn again at once.
TEST_F(Region, AThinnedCloudReturnsToTheScreenAtOnce)
{
    const int x = u.ux + 2, y = u.uy;
    region *reg = cloud(x, y, 1, 16);
    vision_recalc(0);
    ASSERT_TRUE(cansee(x, y));
    while (reg->ttl > 0)
        run_regions(lev_);
    ASSERT_EQ(square_unlike_redraw(), "");
    // This is the step that runs the expiry: the damage drops from 16 to 8 and ttl becomes
    // positive again, so the cloud has to reappear.
    run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 1);
    ASSERT_GT(reg->ttl, 0) << "thinned, not removed";
    EXPECT_EQ(square_unlike_redraw(), "");
}

TEST_F(Region, FirstExpiryRemovesAWeakCloudAndThinsADamageFiveCloud)
{
    region *weak = cloud(40, 10, 1, 4);
    // Setting ttl to 0 by hand makes the very next step the expiry, without waiting out the random
    // life.
    weak->ttl = 0;
    run_regions(lev_);
    EXPECT_EQ(lev_->n_regions, 0);

    region *five = cloud(40, 10, 1, 5);
    five->ttl = 0;
    run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 1);
    // Damage 4 is removed at expiry while 5 is still thinned, which places the limit between them.
    // The halving is integer division, so 5 becomes 2.
    EXPECT_EQ(five->arg, 2);
    EXPECT_EQ(five->ttl, 1);  // set to 2, aged in the same step
}

TEST_F(Region, PermanentRegionNeverExpiresAndZeroTtlWithoutCallbackGoes)
{
    const zdrect r = {30, 5, 32, 6};
    // create_region leaves ttl at -1, which means permanent: ageing neither counts it down nor
    // expires it, as the hundred steps below confirm.
    region *lasting = create_region(&r, 1);
    add_region(lev_, lasting);
    for (int i = 0; i < 100; i++)
        run_regions(lev_);
    EXPECT_EQ(lev_->n_regions, 1);
    EXPECT_EQ(lasting->ttl, -1);

    region *done = create_region(&r, 1);
    // With ttl 0 and no expiry callback to prolong it, the region goes on the next step. The
    // permanent one beside it must stay, in slot 0.
    done->ttl = 0;
    add_region(lev_, done);
    EXPECT_EQ(visible_region_at(lev_, 31, 5), nullptr);  // neither region is visible
    run_regions(lev_);
    ASSERT_EQ(lev_->n_regions, 1);
    EXPECT_EQ(lev_->regions[0], lasting);
}

TEST_F(Region, ManyRegionsGrowTheLevelArrayAndRemovalKeepsTheRest)
{
    const zdrect r = {30, 5, 30, 5};
    std::vector<region *> made;
    for (int i = 0; i < 25; i++) {
        made.push_back(create_region(&r, 1));
        add_region(lev_, made.back());
    }
    // The level keeps a count of regions in use apart from the room allocated for them, here 25
    // against 30.
    EXPECT_EQ(lev_->n_regions, 25);
    EXPECT_EQ(lev_->max_regions, 30);
    remove_region(made[3]);
    EXPECT_EQ(lev_->n_regions, 24);
    // Removal does not preserve order: the last region moves into the gap. An index into
    // lev_->regions may therefore name another region after a removal, whereas the pointers to the
    // remaining regions stay good.
    EXPECT_EQ(lev_->regions[3], made[24]);  // the last one takes the freed slot
}

TEST_F(Region, HeroInsideAtCreationIsHurtWithoutHavingEntered)
{
    cloud(u.ux, u.uy, 2, 10);
    // Creation itself marks a hero who already stands in the cloud, so the harm below needs no
    // call to in_out_region.
    ASSERT_TRUE(lev_->regions[0]->player_flags & PF_HERO_INSIDE);
    EXPECT_FALSE(lev_->regions[0]->player_flags & PF_NOT_BY_HERO);
    run_regions(lev_);
    // One step in a cloud of damage 10 costs the hero between 6 and 15 of the 40 hit points.
    EXPECT_GE(u.uhp, 40 - 15);
    EXPECT_LE(u.uhp, 40 - 6);
    EXPECT_THAT(client.messages(), Contains("Something is burning your lungs!"));
    EXPECT_TRUE(u_have_property(BLINDED, any_reason, false));
}

TEST_F(Region, PoisonResistantHeroCoughsAndBreathlessHeroOnlyGoesBlind)
{
    u.uintrinsic[POISON_RES] = reason_bit(os_outside);
    cloud(u.ux, u.uy, 2, 10);
    run_regions(lev_);
    EXPECT_EQ(u.uhp, 40);
    EXPECT_THAT(client.messages(), Contains("You cough!"));
    EXPECT_TRUE(u_have_property(BLINDED, any_reason, false));

    // The second half goes on in the same cloud. The old messages and the blindness must be
    // cleared first, or the cough and the blindness from the first step would decide the checks
    // below.
    client.forget_calls();
    u.uintrinsic[POISON_RES] = 0;
    u.uintrinsic[BLINDED] = 0;
    const int breathless = species_with(FlBreathless, 0, FlUndead);
    ASSERT_NE(breathless, NON_PM);
    youmonst.data = &mons[breathless];
    run_regions(lev_);
    EXPECT_EQ(u.uhp, 40);
    EXPECT_TRUE(client.messages().empty());
    EXPECT_TRUE(u_have_property(BLINDED, any_reason, false));
}

TEST_F(Region, SteppingInAndOutFollowsTheHero)
{
    const zdrect r = {17, 7, 18, 7};
    region *reg = create_region(&r, 1);
    add_region(lev_, reg);
    EXPECT_FALSE(reg->player_flags & PF_HERO_INSIDE);
    // in_out_region is given the square being entered and updates the inside flag from it; u.ux
    // and u.uy are not changed by this test.
    EXPECT_TRUE(in_out_region(lev_, 17, 7));
    EXPECT_TRUE(reg->player_flags & PF_HERO_INSIDE);
    EXPECT_TRUE(in_out_region(lev_, 16, 7));
    EXPECT_FALSE(reg->player_flags & PF_HERO_INSIDE);
    // A region attached to the hero is skipped by the enter and leave bookkeeping: the same square
    // that set the flag above now leaves it clear.
    reg->attach_2_u = true;
    EXPECT_TRUE(in_out_region(lev_, 17, 7));
    EXPECT_FALSE(reg->player_flags & PF_HERO_INSIDE);
}

TEST_F(Region, MonsterDyingInTheCloudIsDroppedInTheSameStep)
{
    monst *mon = spawn(PM_GNOME_LORD, 40, 10);
    // One hit point makes the first step in the cloud fatal, so the region has to drop a monster
    // that its own effect has just killed.
    mon->mhp = 1;
    region *reg = cloud(40, 10, 2, 4);
    ASSERT_EQ(reg->n_monst, 1);
    run_regions(lev_);
    EXPECT_TRUE(mon->deadmonster);
    EXPECT_EQ(reg->n_monst, 0);
}

TEST_F(Region, MonsterKilledElsewhereIsDroppedWhenFoundMissing)
{
    monst *mon = spawn(PM_GNOME_LORD, 40, 10);
    region *reg = cloud(40, 10, 2, 4);
    ASSERT_EQ(reg->n_monst, 1);
    // The death is only marked on the monster and the region is not told, so its list still holds
    // the monster until the next step looks for it.
    mon->deadmonster = 1;
    run_regions(lev_);
    EXPECT_EQ(reg->n_monst, 0);
}

TEST_F(Region, BreathlessOrNonLivingMonstersAreNeitherBlindedNorHurt)
{
    const int breathless = species_with(FlBreathless, FlNoEyes, FlUndead);
    ASSERT_NE(breathless, NON_PM);
    monst *airless = spawn(breathless, 40, 10);
    monst *golem = spawn(PM_STRAW_GOLEM, 41, 10);
    monst *gnome = spawn(PM_GNOME_LORD, 40, 11);
    // Radius 3 reaches two squares, so all three monsters stand inside. The gnome lord is the
    // control: its wounds and blindness show that the cloud was working while the other two were
    // spared.
    cloud(40, 10, 3, 4);
    run_regions(lev_);
    for (monst *spared : {airless, golem}) {
        EXPECT_EQ(spared->mhp, 20);
        EXPECT_TRUE(spared->mcansee);
    }
    EXPECT_LT(gnome->mhp, 20);
    EXPECT_FALSE(gnome->mcansee);
    EXPECT_FALSE(gnome->mpeaceful);
}

// ---- The save record

class RegionSave : public trap_fixture {
protected:
    std::vector<uint8_t> saved(struct level *lev)
    {
        memfile mf;
        mnew(&mf, nullptr);
        save_regions(&mf, lev);
        // mf.pos is the number of bytes written, so it bounds the copy. The copy has to be taken
        // before mfree gives up the buffer.
        std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
        mfree(&mf);
        return bytes;
    }

    // Restores bytes into lev as a game call; false when the call ended in a panic.
    bool restored(const std::vector<uint8_t> &bytes, struct level *lev, bool ghostly)
    {
        memfile mf;
        mnew(&mf, nullptr);
        mwrite(&mf, bytes.data(), bytes.size());
        // Writing left the position at the end; it goes back to 0 so that the restore reads from
        // the first byte.
        mf.pos = 0;
        const bool finished = returns([&] { rest_regions(&mf, lev, ghostly); });
        mfree(&mf);
        return finished;
    }

    // A level with a gas cloud holding one monster and a region with both messages.
    void two_regions()
    {
        // The monster must be there before the cloud, which takes it into its list on creation.
        spawn(PM_GNOME_LORD, 40, 10);
        cloud_ = create_gas_cloud(lev_, 40, 10, 3, 16);
        const zdrect rects[] = {{2, 2, 4, 4}, {6, 2, 8, 3}};
        region *told = create_region(rects, 2);
        // The strdup copies pass to the region; the test does not free them.
        told->enter_msg = strdup("You enter the mist.");
        told->leave_msg = strdup("The mist thins.");
        told->ttl = 9;
        add_region(lev_, told);
    }

    // The level belongs to the fixture, and each call destroys the one made before, so a pointer
    // from an earlier call must not be used again.
    struct level *fresh_level()
    {
        const d_level where{0, 2};
        other_ = std::unique_ptr<struct level, level_free>(alloc_level(&where));
        return other_.get();
    }

    // Offsets into the saved bytes of the first region's fields.
    static constexpr size_t first_region = 16;  // magic 8, timestamp 4, count 4
    // The rectangles take 4 bytes each, so what follows them moves with their number. The 18 bytes
    // before them end with the two-byte rectangle count; with 5 rectangles the callbacks begin at
    // 16 + 18 + 20 = 54.
    static constexpr size_t callbacks_at(int nrects) { return first_region + 18 + 4 * nrects; }

    region *cloud_ = nullptr;

private:
    struct level_free {
        void operator()(struct level *lev) const
        {
            // The regions are freed while the level that holds them still exists, then the level
            // itself.
            free_regions(lev);
            delete lev;
        }
    };
    std::unique_ptr<struct level, level_free> other_;
};

TEST_F(RegionSave, RestoredRegionsSaveToTheSameBytes)
{
    two_regions();
    const std::vector<uint8_t> first = saved(lev_);
    struct level *copy = fresh_level();
    ASSERT_TRUE(restored(first, copy, false));
    ASSERT_EQ(copy->n_regions, 2);
    EXPECT_STREQ(copy->regions[1]->enter_msg, "You enter the mist.");
    EXPECT_EQ(copy->regions[0]->n_monst, 1);
    // The bytes can match only because moves has not advanced between the two saves: the record
    // carries a timestamp, and time passed would shorten the restored lives.
    EXPECT_EQ(saved(copy), first);
}

TEST_F(RegionSave, TimePassedWhileAwayIsTakenFromTheRegionsLife)
{
    two_regions();
    const std::vector<uint8_t> bytes = saved(lev_);
    moves += 7;
    struct level *copy = fresh_level();
    ASSERT_TRUE(restored(bytes, copy, false));
    EXPECT_EQ(copy->regions[0]->ttl, 0);  // 4 to 6 turns left, never below 0
    EXPECT_EQ(copy->regions[1]->ttl, 2);
}

TEST_F(RegionSave, BonesLevelKeepsTimeBlamesNobodyAndDropsMonstersLeftBehind)
{
    two_regions();
    const int ttl = cloud_->ttl;
    // The flag is set to a value that the bones restore has to replace, so the check on
    // player_flags cannot pass by leaving it alone.
    cloud_->player_flags = PF_HERO_INSIDE;
    const std::vector<uint8_t> bytes = saved(lev_);
    moves += 50;
    // With the id mapping empty, the saved monster cannot be matched to one on the new level, and
    // the region drops it.
    clear_id_mapping();
    struct level *copy = fresh_level();
    ASSERT_TRUE(restored(bytes, copy, true));
    EXPECT_EQ(copy->regions[0]->ttl, ttl);
    EXPECT_EQ(copy->regions[0]->player_flags, PF_NOT_BY_HERO);
    EXPECT_EQ(copy->regions[0]->n_monst, 0);
}

struct damage_case {
    const char *what;      // the field the panic names
    size_t offset;         // where the 16-bit value is written
    int16_t value;
};

TEST_F(RegionSave, DamagedCountsAndCallbackIndexesEndTheRestore)
{
    two_regions();
    const std::vector<uint8_t> good = saved(lev_);
    const int nrects = cloud_->nrects;
    const damage_case cases[] = {
        {"region rectangle count", first_region + 16, -1},
        {"region rectangle count", first_region + 16, 30000},
        {"region expire callback", callbacks_at(nrects) + 2, 2},
        {"region inside callback", callbacks_at(nrects) + 12, -2},
        {"region monster count", callbacks_at(nrects) + 14, -5},
        {"region monster count", callbacks_at(nrects) + 14, 20000},
        {"region enter message", callbacks_at(nrects) + 16 + 3 + 4, -1},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<uint8_t> bad = good;
        // The value is stored low byte first: 30000, or 0x7530, is written as 0x30 and then 0x75,
        // and -1 as two bytes of 0xff.
        bad[c.offset] = uint8_t(c.value & 0xff);
        bad[c.offset + 1] = uint8_t((c.value >> 8) & 0xff);
        // Every damaged record gets its own level, since a restore that ends in a panic may leave
        // regions behind in the one it was filling.
        struct level *copy = fresh_level();
        EXPECT_FALSE(restored(bad, copy, false));
        EXPECT_NE(trouble_log().find(c.what), std::string::npos);
    }
    std::vector<uint8_t> huge_count = good;
    // Bytes 12 to 15 hold the region count, after the magic and the timestamp. They now read
    // 0x7fffffff, the largest positive 32-bit value.
    huge_count[12] = huge_count[13] = huge_count[14] = 0xff;
    huge_count[15] = 0x7f;
    EXPECT_FALSE(restored(huge_count, fresh_level(), false));
    EXPECT_NE(trouble_log().find("region count"), std::string::npos);
    // Dropping the last four bytes leaves every count valid, so here it is the end of the data
    // that must stop the restore.
    std::vector<uint8_t> cut(good.begin(), good.begin() + long(good.size()) - 4);
    EXPECT_FALSE(restored(cut, fresh_level(), false));
}

// A record ending inside a region's first fields once left that region allocated but unlinked.
TEST_F(RegionSave, RecordEndingInsideARegionLeavesItOwnedByTheLevel)
{
    two_regions();
    std::vector<uint8_t> bad = saved(lev_);
    bad[12] = 3;  // one region more than the record holds,
    bad.insert(bad.end(), {0, 0});  // of which only two bytes follow
    struct level *copy = fresh_level();
    EXPECT_FALSE(restored(bad, copy, false));
    // The third region is counted although its fields could not be read, so free_regions reaches
    // it when the level is destroyed.
    EXPECT_EQ(copy->n_regions, 3);
}

class RegionGame : public object_fixture {};

TEST_F(RegionGame, RegionsSurviveAWholeGameSaveAndLoad)
{
    vision_init();
    create_gas_cloud(level, 30, 8, 2, 12);
    const auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    // The level is looked up again through levels[1], since loading the game rebuilds it and
    // pointers taken before the round trip no longer apply.
    ASSERT_EQ(levels[1]->n_regions, 1);
    EXPECT_EQ(levels[1]->regions[0]->arg, 12);
    EXPECT_TRUE(inside_region(levels[1]->regions[0], 30, 8));
}

}  // namespace

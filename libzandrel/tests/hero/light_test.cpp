// Light sources: ranges, the squares a lamp lights in vision, splits, and the save record with
// its checks and relinking.

#include <gtest/gtest.h>

#include <cstring>

#include "light.h"
#include "mkobj.h"
#include "map_fixture.h"
#include "memfile.h"
#include "objchain.h"
#include "object_fixture.h"
#include "timer.h"

namespace {

// All fields not passed in are zero, and the object is on no chain and has no o_id. That is enough
// for computing a range, and being a plain value it needs no release.
obj make_obj(int otyp, int32_t quan = 1, bool blessed = false, bool cursed = false)
{
    obj o{};
    o.otyp = int16_t(otyp);
    o.quan = quan;
    o.blessed = blessed;
    o.cursed = cursed;
    return o;
}

TEST(LightRange, ByKindStackAndBlessing)
{
    struct range_case {
        const char *what;
        obj o;
        int range;
    };
    obj candelabrum = make_obj(CANDELABRUM_OF_INVOCATION);
    // The spe of 7 is what makes this the full candelabrum; its range of 4 depends on it.
    candelabrum.spe = 7;
    const range_case cases[] = {
        {"oil lamp", make_obj(OIL_LAMP), 3},
        {"blessed oil lamp", make_obj(OIL_LAMP, 1, true), 4},
        {"cursed oil lamp", make_obj(OIL_LAMP, 1, false, true), 2},
        {"one candle", make_obj(WAX_CANDLE), 2},
        {"seven tallow candles", make_obj(TALLOW_CANDLE, 7), 3},
        {"full candelabrum", candelabrum, 4},
        {"cursed potion of oil never below 1", make_obj(POT_OIL, 1, false, true), 1},
        // A huge stack would pass the circle table's 15 and so give no light at all.
        {"225 candles", make_obj(WAX_CANDLE, 225), 15},
        {"196 blessed candles", make_obj(WAX_CANDLE, 196, true), 15},
        {"10000 candles", make_obj(TALLOW_CANDLE, 10000), 15},
    };
    for (const range_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(obj_light_range(&c.o), c.range);
    }
}

// Lamps are made by lamp(), then floor_lamp() or carry() gives them a place and registers a light
// source, and vision_recalc() turns the sources into bits that the tests read. The fixture owns
// the objects through objects_. A test that has placed or carried a lamp must call release_all()
// at its end, so that TearDown() frees only objects lying nowhere.
class LampVision : public map_fixture {
protected:
    void SetUp() override
    {
        map_fixture::SetUp();
        room(10, 5, 30, 12, false);  // a dark room
    }

    void TearDown() override
    {
        // The sources go first because they refer to the objects by pointer. Clearing lamplit
        // before dealloc_obj() keeps it from being handed an object that claims to burn with no
        // source left.
        free_light_sources(lev_);
        for (obj *o : objects_) {
            o->lamplit = 0;
            dealloc_obj(o);
        }
        map_fixture::TearDown();
    }

    // Sets lamplit but registers no light source, so the lamp lights nothing until floor_lamp() or
    // carry() does that. The ids run 100, 101 and so on, and range_quan is the stack size.
    obj *lamp(int otyp, int range_quan = 1)
    {
        obj *o = newobj(0, &zeroobj);
        o->otyp = int16_t(otyp);
        o->quan = range_quan;
        o->o_id = uint32_t(100 + objects_.size());
        o->lamplit = 1;
        objects_.push_back(o);
        return o;
    }

    obj *floor_lamp(int x, int y)
    {
        obj *o = lamp(OIL_LAMP);
        place_object(o, lev_, x, y);
        new_light_source(lev_, xchar(x), xchar(y), obj_light_range(o), LS_OBJECT, o);
        return o;
    }

    // Only the where field says that the object is carried; it is never linked into invent. That
    // is why release_all() resets the field by hand instead of extracting the object. The range is
    // worked out here, so fields that affect it must be set before the call.
    void carry(obj *o)
    {
        obj_extract_self(o);
        o->where = OBJ_INVENT;
        new_light_source(lev_, u.ux, u.uy, obj_light_range(o), LS_OBJECT, o);
    }

    void release_all()
    {
        for (obj *o : objects_) {
            if (o->where == OBJ_FLOOR)
                remove_object(o);
            else if (o->where == OBJ_INVENT)
                o->where = OBJ_FREE;
        }
    }

    // Counts lit squares over the whole map whether or not the hero sees them, so it measures the
    // light and not the view.
    int lit_squares() const
    {
        int n = 0;
        for (int y = 0; y < map_rows; y++)
            for (int x = 0; x < map_cols; x++)
                n += (bits(x, y) & TEMP_LIT) != 0;
        return n;
    }

    std::vector<obj *> objects_;
};

TEST_F(LampVision, FloorLampLightsItsCircleAndTheRoomWallsAtItsRim)
{
    hero_at(12, 8);
    EXPECT_FALSE(bits(20, 8) & IN_SIGHT);  // dark, not adjacent
    floor_lamp(20, 8);
    vision_recalc(0);
    // A range of 3 around x = 20 covers 17 to 23. The room is dark, so being in sight at this
    // distance from the hero is due to the lamp.
    for (int x = 17; x <= 23; x++) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(bits(x, 8) & TEMP_LIT);
        EXPECT_TRUE(bits(x, 8) & IN_SIGHT);
    }
    EXPECT_FALSE(bits(24, 8) & TEMP_LIT);  // beyond radius 3
    EXPECT_FALSE(bits(16, 8) & TEMP_LIT);
    // The lamp near the top wall lights the wall squares inside its circle.
    floor_lamp(25, 5);
    vision_recalc(0);
    EXPECT_TRUE(bits(25, 4) & TEMP_LIT);
    EXPECT_TRUE(bits(26, 4) & TEMP_LIT);
    // This square is only two rows from the lamp at y = 5, well within range 3; it stays dark
    // because of the rock, not the distance.
    EXPECT_FALSE(bits(25, 3) & TEMP_LIT);  // rock behind the wall
    release_all();
}

TEST_F(LampVision, TwoCarriedLampsLightOnlyTheLargerCircle)
{
    hero_at(20, 8);
    obj *small = lamp(OIL_LAMP);
    // Has to precede carry(), which computes the range; a plain write to the field afterwards
    // would leave the registered source at 3.
    small->cursed = 1;  // range 2
    carry(small);
    vision_recalc(0);
    const int small_area = lit_squares();
    obj *large = lamp(OIL_LAMP);  // range 3, found first: newest at the front
    carry(large);
    vision_recalc(0);
    const int large_area = lit_squares();
    EXPECT_GT(large_area, small_area);
    // With the smaller source gone the area must be the same, which shows that it added nothing
    // while both were carried.
    del_light_source(lev_, LS_OBJECT, small);
    vision_recalc(0);
    EXPECT_EQ(lit_squares(), large_area);
    release_all();
}

TEST_F(LampVision, SplittingCandlesAsksForRecalculationButLampsDoNot)
{
    hero_at(20, 8);
    obj *candles = lamp(WAX_CANDLE, 4), *part = lamp(WAX_CANDLE, 2);
    // The split-off part starts unlit, and it is the call under test that lights it and adds its
    // source. A candle stack's range depends on its count, so splitting can change it; a lamp's
    // does not.
    part->lamplit = 0;
    carry(candles);
    turnstate.vision_full_recalc = false;
    obj_split_light_source(candles, part);
    EXPECT_TRUE(turnstate.vision_full_recalc);
    EXPECT_TRUE(part->lamplit);
    int sources = 0;
    for (const light_source *ls = lev_->lev_lights; ls; ls = ls->next)
        sources++;
    EXPECT_EQ(sources, 2);

    obj *lamp_a = lamp(OIL_LAMP), *lamp_b = lamp(OIL_LAMP);
    lamp_b->lamplit = 0;
    carry(lamp_a);
    turnstate.vision_full_recalc = false;
    obj_split_light_source(lamp_a, lamp_b);
    EXPECT_FALSE(turnstate.vision_full_recalc);
    release_all();
}

// A burning light's range follows its curse state, so a change of it asks for new sight.
TEST_F(LampVision, ChangingTheCurseStateOfABurningLampAsksForRecalculation)
{
    hero_at(20, 8);
    obj *carried = lamp(OIL_LAMP);
    carry(carried);
    vision_recalc(0);
    const int uncursed_area = lit_squares();
    struct change_case {
        const char *what;
        void (*change)(obj *);
        bool larger;
    };
    // The order is part of the test, as each change starts from the state the one before left: the
    // range goes 3, 2, 3, 4, 3. The last step therefore brings back the uncursed area checked
    // after the loop.
    const change_case cases[] = {
        {"curse", curse, false},
        {"uncurse", uncurse, true},
        {"bless", bless, true},
        {"unbless", unbless, false},
    };
    for (const change_case &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = lit_squares();
        // Cleared before each change, since a flag left set from earlier would let the check below
        // pass on its own.
        turnstate.vision_full_recalc = false;
        c.change(carried);
        EXPECT_TRUE(turnstate.vision_full_recalc);
        vision_recalc(0);
        EXPECT_EQ(lit_squares() > before, c.larger);
        // Needed for the shrinking cases, where an unchanged area would also count as "not
        // larger".
        EXPECT_NE(lit_squares(), before);
    }
    EXPECT_EQ(lit_squares(), uncursed_area);
    release_all();
}

// A burning lamp that falls to another level takes its light along: the squares it lit, and
// those it lights where it arrives, must be worked out again.
TEST_F(LampVision, ALampChangingLevelsAsksForRecalculation)
{
    hero_at(12, 8);
    obj *o = floor_lamp(14, 8);
    vision_recalc(0);
    ASSERT_TRUE(bits(16, 8) & TEMP_LIT);
    const d_level below{0, 2};
    struct level *other = alloc_level(&below);
    // The lamp goes to the other level first and then comes back. The test never registers its
    // source again, so light returning at (16, 8), two squares from the lamp, shows that the
    // source moved with the object.
    for (struct level *to : {other, lev_}) {
        SCOPED_TRACE(to == lev_ ? "arriving" : "leaving");
        remove_object(o);
        turnstate.vision_full_recalc = false;
        place_object(o, to, 14, 8);
        EXPECT_TRUE(turnstate.vision_full_recalc);
        vision_recalc(0);
        EXPECT_EQ((bits(16, 8) & TEMP_LIT) != 0, to == lev_);
    }
    release_all();
    // Comes after release_all() and the trip back, when neither the lamp nor its source belongs to
    // this level any more.
    delete other;
}

TEST_F(LampVision, IllegalRangeIsRefused)
{
    obj *o = lamp(OIL_LAMP);
    // 16 and 0 are the first values outside the accepted 1 to 15. A refused source leaves the list
    // empty, and the lamp was never placed, so release_all() is not needed.
    new_light_source(lev_, 20, 8, 16, LS_OBJECT, o);
    new_light_source(lev_, 20, 8, 0, LS_OBJECT, o);
    EXPECT_EQ(lev_->lev_lights, nullptr);
    EXPECT_NE(trouble_log().find("new_light_source:  illegal range 16"), std::string::npos);
}

// These tests save and restore the real level and inventory instead of loose lamps. carried_lamp()
// moves its object onto the invent chain, where relinking can find it by o_id, and leaves adding
// the light source to the caller.
class LightSave : public object_fixture {
protected:
    static obj *carried_lamp()
    {
        obj *o = save_roundtrip::new_object(OIL_LAMP);
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        o->lamplit = 1;
        return o;
    }
};

TEST_F(LightSave, RoundTripKeepsEverySource)
{
    obj *floor = save_roundtrip::new_object(OIL_LAMP);
    place_object(floor, level, 7, 7);
    floor->lamplit = 1;
    new_light_source(level, 7, 7, 3, LS_OBJECT, floor);
    obj *carried = carried_lamp();
    // The ranges 3 and 4 differ on purpose: after the restore they show that each source was
    // joined to its own object, the floor lamp or the carried one.
    new_light_source(level, u.ux, u.uy, 4, LS_OBJECT, carried);

    auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    ASSERT_TRUE(save_roundtrip::restore_bytes(shots.first));
    int sources = 0;
    for (const light_source *ls = level->lev_lights; ls; ls = ls->next, sources++) {
        // Until relinking clears this flag the id is a saved number; only afterwards is it a
        // pointer that the cast below may use.
        EXPECT_FALSE(ls->flags & LSF_NEEDS_FIXUP);
        const auto *o = static_cast<const obj *>(ls->id);
        EXPECT_EQ(o->otyp, OIL_LAMP);
        EXPECT_EQ(ls->range, o->where == OBJ_INVENT ? 4 : 3);
    }
    EXPECT_EQ(sources, 2);
}

// One saved source record after the count: type 0-3, range 4-5, flags 6-7, id 8-11, x, y.
TEST_F(LightSave, DamagedRecordsAreRefused)
{
    struct damage_case {
        const char *what;
        int offset;
        uint8_t value;
    };
    const damage_case cases[] = {
        {"range above the circle table", 4, 16},
        {"range 0", 4, 0},
        {"unknown type", 0, 2},
        {"flags without the relink bit", 6, 0},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends in a panic partway through a restore, so the next one starts from a fresh
        // game.
        restart_game();
        obj *o = carried_lamp();
        new_light_source(level, u.ux, u.uy, 3, LS_OBJECT, o);
        memfile mf;
        mnew(&mf, nullptr);
        save_light_sources(&mf, level, timer_range_global);
        // Four bytes of count and one record of 14 make 18. Checking this first ensures that the
        // offsets in the table hit the intended fields.
        ASSERT_EQ(mf.pos, 4 + 14);
        mf.buf[4 + c.offset] = c.value;
        mf.pos = 0;
        struct level *lev = level;
        // The live source is dropped so that the restore reads into an empty list; pos was set
        // back to 0 to read the same buffer from its start.
        free_light_sources(lev);
        EXPECT_TRUE(panics([&] { restore_light_sources(&mf, lev); }));
        mfree(&mf);
    }
}

TEST_F(LightSave, SourceThatCannotBeRelinkedIsDeleted)
{
    obj *o = carried_lamp();
    new_light_source(level, u.ux, u.uy, 3, LS_OBJECT, o);
    memfile mf;
    mnew(&mf, nullptr);
    save_light_sources(&mf, level, timer_range_global);
    // An id that no object here carries, written at byte 12 (4 of count plus 8 into the record).
    // The restore accepts it, because ids are looked up only when relinking.
    const uint32_t missing = 0x7ffffff0;
    std::memcpy(mf.buf.get() + 4 + 8, &missing, 4);
    mf.pos = 0;
    free_light_sources(level);
    restore_light_sources(&mf, level);
    ASSERT_NE(level->lev_lights, nullptr);
    relink_light_sources(false, level);
    EXPECT_EQ(level->lev_lights, nullptr);
    EXPECT_NE(trouble_log().find("relink_light_sources: cant find o_id"), std::string::npos);
    // The source was deleted while the lamp still says it burns, so the two are brought back into
    // line by hand.
    o->lamplit = 0;
    mfree(&mf);
}

}  // namespace

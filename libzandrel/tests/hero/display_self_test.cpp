// The hero's own square always shows the hero, whether it senses itself or not: a blind hero
// without telepathy still knows where it stands, and the objects beneath stay in memory.
#include <gtest/gtest.h>

#include "map_fixture.h"

namespace {

class DisplaySelf : public map_fixture {};

TEST_F(DisplaySelf, BlindHeroIsDrawnOverTheObjectsBeneath)
{
    room(10, 5, 20, 10, true);
    obj dagger = zeroobj;
    dagger.otyp = DAGGER;
    dagger.ox = 15;
    dagger.oy = 7;
    dagger.where = OBJ_FLOOR;
    lev_->objects[15][7] = &dagger;
    for (const bool blind : {false, true}) {
        SCOPED_TRACE(blind ? "blind" : "seeing");
        u.uintrinsic[BLINDED] = blind ? 100 : 0;
        hero_at(15, 7);
        newsym(15, 7);
        recorded_flushes().clear();
        flush_screen_nopos();
        const zd_dbuf_entry &here = recorded_flushes().back().cells[7][15];
        EXPECT_EQ(here.mon, PM_HUMAN + 1);
        EXPECT_EQ(lev_->locations[15][7].mem_obj, DAGGER + 1);
    }
    u.uintrinsic[BLINDED] = 0;
    lev_->objects[15][7] = nullptr;
}

} // namespace

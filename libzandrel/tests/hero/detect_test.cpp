// Detections and mapping as the client sees them: the picture a detection sends, the map it
// restores, what stays remembered; magic mapping, the area effects, the crystal ball and the
// premapped Sokoban levels.

#include "detect.h"
#include "detect_fixture.h"
#include "drawing.h"
#include "invent.h"
#include "objclass.h"
#include "permonst.h"
#include "prop_internal.h"
#include "terrain_query.h"
#include "turnloop.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Runs detections, mapping and finders against a known level and compares what was sent to the
// client with what the level remembers. Detections expected to show a picture go through detect(),
// which notes the flush the picture went out in and then flushes once more; picture() is then the
// momentary view, and the last recorded flush is the map that came back. Functions expected to
// show no picture are called directly, and several of those tests check that pauses() is still 0.
// The finder, mapping and door tests mostly look at the level itself, and some also compare the
// screen with a fresh redraw.
class Detect : public detect_fixture {
protected:
    void SetUp() override
    {
        detect_fixture::SetUp();
        room(40, 5, 50, 10, false);  // a dark room the hero cannot see from here
        // The new room is drawn and sent before a test begins, so the last recorded flush can
        // serve as the map from before a detection.
        doredraw();
        flush_screen();
    }

    // The flush that the detection picture was sent in: the last one before the pause.
    const recorded_flush &picture() const { return recorded_flushes()[picture_index_]; }

    // Runs the detection, noting the picture's flush; the buffer the next turn sends follows.
    template <typename Detection>
    int detect(Detection detection)
    {
        // Both counts are taken before the call, because a detection is recognised by what it adds
        // to them.
        const size_t flushes_before = recorded_flushes().size();
        const int pauses_before = pauses();
        const int result = detection();
        if (pauses() > pauses_before) {
            EXPECT_GT(recorded_flushes().size(), flushes_before);
            // The picture is taken to be the newest flush when the detection returns, which holds
            // as long as nothing is flushed between the pause and the return. Without a pause the
            // index stays as it was, so picture() must not be read after a detection that showed
            // nothing.
            picture_index_ = recorded_flushes().size() - 1;
        }
        // The restored map may still be waiting in the buffer; without this flush the last record
        // would be the picture itself.
        flush_screen();
        return result;
    }

    obj *carried_item(int otyp, bool blessed, bool cursed)
    {
        // Blessed and cursed are both set by hand before the item enters the inventory, so the
        // caller's choice decides them. Callers use the pointer that addinv returns.
        obj *s = mksobj(lev_, otyp, false, false, rng_main);
        s->blessed = blessed;
        s->cursed = cursed;
        return addinv(s);
    }

    // It stays 0 until a detection pauses, so it means something only after detect() has seen a
    // pause.
    size_t picture_index_ = 0;
    // Handed to gold_detect and food_detect to be set when they reveal themselves. Each test gets
    // a new fixture object, so it starts out false.
    bool known_ = false;
};

TEST_F(Detect, ObjectDetectionShowsThePictureThenRestoresAndRemembers)
{
    // The baseline is from before the dagger is put down, which leaves the dagger's square as the
    // one place where the two maps may differ.
    const auto before = recorded_flushes().back().cells;
    obj *far = object_at(DAGGER, 45, 7);
    EXPECT_EQ(detect([] { return object_detect(nullptr, 0); }), 0);
    EXPECT_THAT(client.messages(), Contains("You detect the presence of objects."));
    EXPECT_EQ(pauses(), 1);
    EXPECT_EQ(client.calls_to(slot::pause).front()->values.front(), P_MAP);

    // The picture: the object and the hero on a blank map.
    EXPECT_EQ(picture().cells[7][45].obj, obfuscate_object(DAGGER + 1));
    // Monsters are sent as their number plus one, which leaves 0 for no monster. Cells are indexed
    // by row and then column, the opposite of locations[x][y].
    EXPECT_EQ(picture().cells[7][15].mon, u.umonnum + 1);
    EXPECT_EQ(picture().cells[7][12].bg, 0);

    // Afterwards the map is back, with the dagger remembered where it lies.
    const auto &after = recorded_flushes().back().cells;
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++)
            if (x != far->ox || y != far->oy) {
                // An assertion that stops the test reports the first wrong square rather than one
                // failure for each square of the map.
                ASSERT_EQ(std::memcmp(&after[y][x], &before[y][x], sizeof after[y][x]), 0)
                    << x << "," << y;
            }
    EXPECT_EQ(after[7][45].obj, obfuscate_object(DAGGER + 1));
    EXPECT_EQ(lev_->locations[45][7].mem_obj, DAGGER + 1);
}

TEST_F(Detect, ObjectDetectionForgetsWhatIsGoneAndSensesWhatIsUnderfoot)
{
    // No object lies on that square, so the memory is all there is to find. Clearing it still
    // counts as a result: the call returns 0 and reports an absence.
    lev_->locations[44][6].mem_obj = DAGGER + 1;  // long gone
    EXPECT_EQ(detect([] { return object_detect(nullptr, OCLASS_WEAPON); }), 0);
    EXPECT_THAT(client.messages(), Contains("You detect the absence of weapons."));
    EXPECT_EQ(lev_->locations[44][6].mem_obj, 0);

    client.forget_calls();
    object_at(ARROW, u.ux, u.uy);
    EXPECT_EQ(object_detect(nullptr, OCLASS_WEAPON), 0);
    EXPECT_THAT(client.messages(), Contains("You sense weapons nearby."));
    EXPECT_EQ(pauses(), 0);

    client.forget_calls();
    // The arrow is still underfoot, but it is a weapon, so a search for wands finds nothing and
    // returns 1.
    EXPECT_EQ(object_detect(carried_item(SCR_GOLD_DETECTION, false, false), OCLASS_WAND), 1);
    EXPECT_THAT(client.messages(), Contains("You feel a lack of something."));

    object_detect(nullptr, 31);
    EXPECT_THAT(trouble_log(), HasSubstr("object_detect:  illegal class 31"));
}

TEST_F(Detect, MonsterDetectionShowsMonstersOnlyForTheMoment)
{
    monst *sleeper = add_monster(PM_JACKAL, 45, 8);
    sleeper->msleeping = 1;
    obj *cursed_potion = carried_item(POT_MONSTER_DETECTION, false, true);
    EXPECT_EQ(detect([cursed_potion] { return monster_detect(cursed_potion, 0); }), 0);
    EXPECT_EQ(picture().cells[8][45].mon, PM_JACKAL + 1);
    EXPECT_EQ(picture().cells[8][45].bg, 0);
    EXPECT_FALSE(sleeper->msleeping) << "a cursed item wakes them";
    EXPECT_THAT(client.messages(), Contains("Monsters sense the presence of you."));

    // The hero goes on sensing monsters for three turns; then they are gone from the map.
    EXPECT_EQ(u.uintrinsic[DETECT_MONSTERS] & intrinsic_timeout_mask, 3u);
    EXPECT_EQ(recorded_flushes().back().cells[8][45].mon, PM_JACKAL + 1);
    // Ending the sense does not change the screen by itself; the redraw that follows is what drops
    // the jackal from its square.
    u.uintrinsic[DETECT_MONSTERS] = 0;
    doredraw();
    flush_screen();
    EXPECT_EQ(recorded_flushes().back().cells[8][45].mon, 0) << "monsters are not remembered";
}

TEST_F(Detect, GoldDetectionFindsGoldObjectsOnlyWhenBlessed)
{
    monst *mon = add_monster(PM_JACKAL, 45, 8);
    carried_by(mon, RIN_TELEPORT_CONTROL);  // a gold ring, but not coins
    EXPECT_EQ(gold_detect(carried_item(SCR_GOLD_DETECTION, false, false), &known_), 1);
    EXPECT_THAT(client.messages(), Contains("You feel materially poor."));
    // This has to be checked before the blessed scroll is read, since that call sets the same
    // field.
    EXPECT_FALSE(known_);

    client.forget_calls();
    obj *blessed = carried_item(SCR_GOLD_DETECTION, true, false);
    EXPECT_EQ(detect([this, blessed] { return gold_detect(blessed, &known_); }), 0);
    EXPECT_TRUE(known_);
    EXPECT_THAT(client.messages(), Contains("You feel very greedy, and sense gold!"));
    // The ring is in the jackal's inventory, so it is shown on the square of its carrier, (45, 8).
    EXPECT_EQ(picture().cells[8][45].obj, obfuscate_object(RIN_TELEPORT_CONTROL + 1));
}

TEST_F(Detect, GoldUnderfootIsNoticedWithoutAPicture)
{
    mkgold(10, lev_, u.ux, u.uy, rng_main);
    EXPECT_EQ(gold_detect(nullptr, &known_), 0);
    EXPECT_TRUE(known_);
    EXPECT_THAT(client.messages(), Contains("You notice some gold between your feet."));
    EXPECT_EQ(pauses(), 0);
}

TEST_F(Detect, BlessedFoodDetectionStartsThenContinuesTheTingling)
{
    object_at(APPLE, 45, 7);
    obj *book = carried_item(SPE_DETECT_FOOD, true, false);
    EXPECT_EQ(detect([this, book] { return food_detect(book, &known_); }), 0);
    EXPECT_THAT(client.messages(), Contains("Your nose starts to tingle and you smell food."));
    EXPECT_TRUE(u.uedibility);
    client.forget_calls();
    // The second call finds uedibility already set by the first, and that selects the other
    // message.
    food_detect(book, &known_);
    EXPECT_THAT(client.messages(), Contains("Your nose continues to tingle and you smell food."));
}

TEST_F(Detect, TrapDetectionRemembersTrapsAndItchesForOnesUnderfoot)
{
    EXPECT_EQ(trap_detect(nullptr), 1);
    EXPECT_THAT(client.messages(), Contains("Your toes stop itching."));

    client.forget_calls();
    add_trap(arrow_trap, u.ux, u.uy);
    EXPECT_EQ(trap_detect(nullptr), 0);
    EXPECT_THAT(client.messages(), Contains("Your toes itch."));

    client.forget_calls();
    // The arrow trap is still underfoot, yet one trap elsewhere is enough to replace the itching
    // toes with a full picture.
    trap *far = add_trap(bear_trap, 46, 9);
    put(51, 7, DOOR);
    lev_->locations[51][7].flags = D_CLOSED | D_TRAPPED;
    // The door is entered in the level's door list as well, at index 0 with a count of 1, so that
    // a walk over the list meets it.
    lev_->doors[0] = {51, 7};
    lev_->doorindex = 1;
    EXPECT_EQ(detect([] { return trap_detect(nullptr); }), 0);
    EXPECT_THAT(client.messages(), Contains("You feel entrapped."));
    EXPECT_TRUE(far->tseen);
    EXPECT_EQ(recorded_flushes().back().cells[9][46].trap, bear_trap);
    EXPECT_TRUE(lev_->locations[51][7].mem_door_t);
}

TEST_F(Detect, MagicMappingMapsAllButRoomFloorAndFindsSecretCorridors)
{
    put(52, 7, SCORR);
    put(53, 7, CORR);
    do_mapping(false);
    EXPECT_EQ(lev_->locations[52][7].typ, CORR);
    EXPECT_NE(lev_->locations[53][7].mem_bg, 0);
    // The room spans (40, 5) to (50, 10) and its walls stand one square further out, which makes
    // (39, 4) a corner and (45, 7) floor.
    EXPECT_NE(lev_->locations[39][4].mem_bg, 0) << "a wall";
    EXPECT_EQ(lev_->locations[45][7].mem_bg, 0) << "room floor stays unknown";
    EXPECT_EQ(pauses(), 0) << "a level with memory needs no pause";
}

TEST_F(Detect, ConfusedMagicMappingMapsAboutOneSquareInSeven)
{
    // Mapping skips room floor, so the whole map is made corridor and each square has the same
    // chance of being mapped.
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            put(x, y, CORR);
    u.uintrinsic[CONFUSION] = 50;
    do_mapping(false);
    int mapped = 0;
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            mapped += lev_->locations[x][y].seenv == 0xff;
    const int squares = map_cols * map_rows;
    // The bounds lie a third either side of one in seven. On a map of 80 by 21, for example, that
    // is 1680 squares, 240 expected, and a count between 160 and 320.
    EXPECT_GT(mapped, squares / 7 * 2 / 3);
    EXPECT_LT(mapped, squares / 7 * 4 / 3);
}

TEST_F(Detect, FindingAroundTheHeroCountsWhatItReveals)
{
    put(21, 7, SDOOR);
    put(20, 11, SCORR);
    trap *t = add_trap(arrow_trap, 19, 9);
    EXPECT_EQ(findit(-1), 2);
    EXPECT_EQ(lev_->locations[21][7].typ, DOOR);
    EXPECT_EQ(lev_->locations[20][11].typ, CORR);
    EXPECT_TRUE(t->tseen);
    u.uswallow = 1;
    // A fresh secret door within reach shows that the 0 comes from being engulfed and not from
    // having nothing left to find.
    put(21, 8, SDOOR);
    EXPECT_EQ(findit(-1), 0);
    u.uswallow = 0;
}

// The marker a finder leaves on a disguised monster is drawn by the square's own rules: a
// redraw from memory, as at every reload, shows what the hero was shown.
TEST_F(Detect, FindingADisguisedMonsterShowsWhatARedrawShows)
{
    struct disguise_case {
        const char *what;
        uint8_t ap_type;
        int appearance;
        bool detecting;  // the hero senses the mimic itself through its disguise
        bool marker_kept;
    };
    // The marker stays where the square shows no monster, as with the chest. A newt's shape or the
    // detected mimic already shows one there, so no marker is left.
    const disguise_case cases[] = {
        {"seen as an object", M_AP_OBJECT, CHEST, false, true},
        {"seen as a monster", M_AP_MONSTER, PM_NEWT, false, false},
        {"detected under an object", M_AP_OBJECT, CHEST, true, false},
    };
    // The hero stands at columns 12, 15 and 18 in turn. Earlier mimics stay on the level, so the
    // count of 1 for each case depends on that spacing.
    int x = 12;
    for (const disguise_case &c : cases) {
        SCOPED_TRACE(c.what);
        u.uintrinsic[DETECT_MONSTERS] = c.detecting ? 50 : 0;  // a timeout
        hero_at(x, 7);
        monst *mimic = add_monster(PM_SMALL_MIMIC, x, 8);
        mimic->m_ap_type = c.ap_type;
        mimic->mappearance = uint32_t(c.appearance);
        doredraw();
        EXPECT_EQ(findit(1), 1);
        EXPECT_EQ(bool(lev_->locations[x][8].mem_invis), c.marker_kept);
        EXPECT_EQ(square_unlike_redraw(), "");
        EXPECT_EQ(bool(sent(x, 8).invis), c.marker_kept);
        x += 3;  // out of the next finder's reach
    }
    u.uintrinsic[DETECT_MONSTERS] = 0;
}

// Outside a detection picture nothing redraws the map afterwards: a found trap must not hide
// the hero or a monster standing on it.
// Mapped from inside an engulfer, the level is remembered and the engulfing view comes back.
TEST_F(Detect, MappingWhileEngulfedLeavesTheEngulfingView)
{
    add_trap(arrow_trap, 45, 7);
    u.ustuck = add_monster(PM_FOG_CLOUD, u.ux, u.uy);
    u.uswallow = 1;
    swallowed(1);
    // With true the traps are mapped as well, which is what puts the distant arrow trap into
    // memory.
    do_mapping(true);
    EXPECT_EQ(lev_->locations[45][7].mem_trap, arrow_trap);
    EXPECT_EQ(dbuf_get_mon(u.ux, u.uy), u.umonnum + 1);
    EXPECT_EQ(square_unlike_redraw(), "");
    u.uswallow = 0;
    u.ustuck = nullptr;
}

TEST_F(Detect, FindingAndMappingTrapsLeaveWhatStandsOnThemDrawn)
{
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and the braced list needs a single one.
    for (void (*find)() : {+[] { findit(3); }, +[] { do_mapping(true); }}) {
        trap *under_hero = add_trap(arrow_trap, u.ux, u.uy);
        trap *under_newt = add_trap(bear_trap, u.ux + 1, u.uy);
        monst *newt = add_monster(PM_NEWT, u.ux + 1, u.uy);
        doredraw();
        find();
        EXPECT_TRUE(under_hero->tseen && under_newt->tseen);
        EXPECT_EQ(dbuf_get_mon(u.ux, u.uy), u.umonnum + 1);
        EXPECT_EQ(dbuf_get_mon(newt->mx, newt->my), PM_NEWT + 1);
        EXPECT_EQ(square_unlike_redraw(), "");
        // The next finder starts from unknown traps again.
        under_hero->tseen = under_newt->tseen = 0;
        // The cast gives both list elements the type int, which u.ux + 1 already has; a braced
        // list of mixed types would not compile.
        for (int x : {int(u.ux), u.ux + 1})
            lev_->locations[x][u.uy].mem_trap = 0;
    }
}

TEST_F(Detect, OpeningUnlocksOpensAndBlowsUpTrappedDoors)
{
    put(21, 6, DOOR);
    lev_->locations[21][6].flags = D_LOCKED;
    put(21, 8, SDOOR);
    put(9, 7, DOOR);
    lev_->locations[9][7].flags = D_CLOSED | D_TRAPPED;
    obj *box = object_at(LARGE_BOX, 12, 6);
    box->olocked = 1;
    // The four are the locked door, the secret door, the trapped door and the box. The trapped
    // door counts although it ends as an empty doorway.
    EXPECT_EQ(openit(), 4);
    EXPECT_EQ(lev_->locations[21][6].flags, D_ISOPEN);
    EXPECT_EQ(lev_->locations[21][8].typ, DOOR);
    EXPECT_EQ(lev_->locations[9][7].flags, D_NODOOR);
    EXPECT_FALSE(box->olocked);
    EXPECT_THAT(client.messages(), Contains("You see an explosion!"));
}

TEST_F(Detect, EmptyCrystalBallStillTakesTheGazersTime)
{
    open_game_log();  // the symbol prompt is logged
    obj *ball = carried_item(CRYSTAL_BALL, false, false);
    ball->spe = 0;
    // The key is queued before the call because the ball asks for a symbol while it is being used,
    // even with no charges left.
    client.key('$');
    use_crystal_ball(ball);
    EXPECT_GT(turnstate.helpless_timers[hr_busy], 0);
    EXPECT_THAT(client.messages(), Contains("The vision is unclear."));
    EXPECT_EQ(ball->spe, 0);

    client.forget_calls();
    // A space declines the prompt, and a gaze given up this way costs no charge: spe stays at 3.
    client.key(' ');
    ball->spe = 3;
    use_crystal_ball(ball);
    EXPECT_THAT(client.messages(), Contains("Never mind."));
    EXPECT_EQ(ball->spe, 3);
}

TEST_F(Detect, CrystalBallFindsTheClassItIsAskedFor)
{
    open_game_log();
    object_at(DAGGER, 45, 7);
    obj *ball = carried_item(CRYSTAL_BALL, false, false);
    ball->spe = 2;
    client.key(')');
    // use_crystal_ball yields no result for detect() to pass on, so the lambda returns a 0 that
    // nobody reads.
    detect([ball] {
        use_crystal_ball(ball);
        return 0;
    });
    EXPECT_EQ(ball->spe, 1);
    EXPECT_EQ(picture().cells[7][45].obj, obfuscate_object(DAGGER + 1));
    EXPECT_TRUE(objects[CRYSTAL_BALL].oc_name_known);
}

TEST_F(Detect, CursedArtifactCrystalBallNeverExplodes)
{
    obj *ball = carried_item(CRYSTAL_BALL, false, true);
    ball->oartifact = 1;
    for (int i = 0; i < 40; i++) {
        // Refilling to 5 before each gaze means that a 4 afterwards proves exactly one charge was
        // used, and the ball never runs empty during the 40 rounds.
        ball->spe = 5;
        use_crystal_ball(ball);
        ASSERT_EQ(ball->spe, 4) << "every misfire uses a charge";
        // What one misfire inflicts is cleared so that it cannot change how the next gaze goes.
        u.uintrinsic[CONFUSION] = u.uintrinsic[BLINDED] = u.uintrinsic[HALLUC] = 0;
    }
    for (const std::string &m : client.messages())
        EXPECT_THAT(m, Not(HasSubstr("explode")));
    EXPECT_EQ(u.uhp, u.uhpmax);

    // An ordinary cursed ball does blow up sooner or later, and is gone.
    ball->oartifact = 0;
    bool exploded = false;
    for (int i = 0; i < 40 && !exploded; i++) {
        ball->spe = 5;
        use_crystal_ball(ball);
        // The ball is the only thing carried, so it heads the inventory until it is destroyed. The
        // pointer is merely compared here, and the loop ends before ball->spe could be written
        // again.
        exploded = invent != ball;
        u.uintrinsic[CONFUSION] = u.uintrinsic[BLINDED] = u.uintrinsic[HALLUC] = 0;
    }
    EXPECT_TRUE(exploded);
    EXPECT_LT(u.uhp, u.uhpmax);
}

TEST_F(Detect, SokobanLevelIsRememberedWithItsBouldersAndTraps)
{
    object_at(BOULDER, 45, 7);
    trap *hole = add_trap(13, 46, 7);
    sokoban_detect(lev_);
    EXPECT_EQ(lev_->locations[45][7].mem_obj, BOULDER + 1);
    EXPECT_EQ(lev_->locations[46][7].mem_trap, 13);
    EXPECT_TRUE(hole->tseen);
    EXPECT_EQ(lev_->locations[39][4].mem_bg, back_to_cmap(lev_, 39, 4));
    // The room was made dark, yet its floor is remembered as lit.
    EXPECT_TRUE(lev_->locations[45][8].waslit);
}

}  // namespace

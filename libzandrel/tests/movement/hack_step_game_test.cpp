// The hero's step in whole games: fighting walls, trees, boulders and thin air; struggling
// in each kind of trap; a rooted form; swapping places with the pet, also in a kept shop;
// riding a steed that walks along and may refuse to move; regions, the exertion of a heavy
// load, and the invocation square.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "artifact.h"
#include "cmd.h"
#include "dog.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "game_stages.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "makemon.h"
#include "mkobj.h"
#include "mon_death.h"
#include "objchain.h"
#include "permonst.h"
#include "polyself.h"
#include "steal_inv.h"
#include "prop.h"
#include "rect.h"
#include "region.h"
#include "teleport_pos.h"
#include "terrain_query.h"
#include "trap.h"
#include "vision.h"
#include "wield.h"
#include "worn.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test in this file passes this seed to start, so a whole game is played from the same
// beginning every time.
constexpr const char *seed = "StepGameSeedSSSS";

// Frees the hero and takes away what held it.
void free_hero()
{
    // Must run while the hero still stands where it was held, since the trap and the lava are both
    // looked up at u.ux, u.uy. The next case begins on the same square, so neither may be left
    // behind.
    u.utrap = 0;
    if (trap *t = t_at(level, u.ux, u.uy))
        deltrap(level, t);
    if (is_lava(level, u.ux, u.uy))
        level->locations[u.ux][u.uy].typ = ROOM;
}

// Each step becomes two stages: the first prepares the map and sends one command, the second reads
// what the command did. Tests queue all their steps first, and nothing in them runs until play()
// is called, so values passed between stages live in shared pointers that outlast the call which
// queued them.
class StepGame : public game_stages {
protected:
    // Runs the setup, then the command toward dir; check sees the messages.
    void step_toward(zd_direction dir, const std::string &command, std::function<void()> setup,
                     std::function<void(const std::vector<std::string> &)> check)
    {
        auto mark = std::make_shared<size_t>(0);
        stage([this, dir, command, setup, mark] {
            // Clearing and healing come before setup, so whatever setup puts on the neighbouring
            // squares survives, and setup may lower the hit points again, as the exertion test
            // does with 50 and 1.
            clear_around_hero();
            u.uhp = u.uhpmax = 100;
            // The mark is taken after setup, so messages caused by the preparation itself, such as
            // a change of form, are not counted as the command's.
            setup();
            *mark = client.calls().size();
            client.command_dir(command, dir);
        });
        stage([this, check, mark] { check(said_since(*mark)); });
    }
    // Setups used with this put their obstacle at u.ux + 1, the square that DIR_E faces.
    void step_east(const std::string &command, std::function<void()> setup,
                   std::function<void(const std::vector<std::string> &)> check)
    {
        step_toward(DIR_E, command, std::move(setup), std::move(check));
    }
};

// Five fights run one after another in a single game, each against a square with no monster on it.
// The hit points are set to 100 before each, so the damage of one case never adds to the next.
TEST_F(StepGame, FightingWhatIsNoCreatureHitsTheSquare)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    struct fight_case {
        const char *what;
        schar terrain;
        int object;  // -1 none
        // When false the hand is emptied, even if the case before had the weapon wielded.
        bool armed;
        const char *message;
        // True where the blow must cost exactly 2 points; false where it may cost 2 or nothing,
        // but must not draw the cry of pain.
        bool always_hurts;
    };
    // clang-format off
    const fight_case cases[] = {
        {"an armed wall",    VWALL, -1,      true,  "Sparks fly as you whack the wall.", false},
        {"a bare-hand wall", VWALL, -1,      false, "You bash the wall.",                true},
        {"a tree",           TREE,  -1,      false, "You bash the tree.",                true},
        {"thin air",         ROOM,  -1,      true,  "You attack thin air.",              false},
        {"a boulder",        ROOM,  BOULDER, false, "You bash the boulder.",             true},
    };
    // clang-format on
    // Objects are rebuilt at every turn boundary: the starting weapon is looked up by type.
    auto weapon_type = std::make_shared<int>(-1);
    for (const fight_case &c : cases) {
        step_east(
            "fight",
            [weapon_type, c] {
                // The type is noted once, in the first case, while the starting weapon is still
                // wielded. The second and third cases empty the hand, so the fourth could no
                // longer learn it from there and finds the weapon in the inventory by the stored
                // type.
                if (*weapon_type < 0 && which_armor(&youmonst, os_wep))
                    *weapon_type = which_armor(&youmonst, os_wep)->otyp;
                obj *weapon = nullptr;
                for (obj *o = invent; o && !weapon; o = o->nobj)
                    if (o->otyp == *weapon_type)
                        weapon = o;
                setuwep(c.armed ? weapon : nullptr);
                level->locations[u.ux + 1][u.uy].typ = c.terrain;
                // The -1 of the terrain cases creates nothing; the boulder case lays the object on
                // plain ROOM floor.
                if (c.object >= 0)
                    mksobj_at(c.object, level, u.ux + 1, u.uy, false, false, rng_main);
            },
            [c](const std::vector<std::string> &said) {
                SCOPED_TRACE(c.what);
                EXPECT_THAT(said, Contains(c.message));
                if (c.always_hurts) {
                    EXPECT_THAT(said, Contains("Ouch!  That hurts!"));
                    // 100 - 2 = 98: a bare-handed blow at something solid costs two points.
                    EXPECT_EQ(u.uhp, 98);
                } else {
                    EXPECT_THAT(u.uhp, AnyOf(98, 100)) << "an armed blow hurts 2 or nothing";
                    EXPECT_THAT(said, Not(Contains("Ouch!  That hurts!")));
                }
            });
    }
    play();
    // Read only after play(), because the setups that fill in the type run during it.
    EXPECT_GE(*weapon_type, 0) << "a Valkyrie starts with her sword in hand";
}

// A small form carries next to nothing: the whole kit is left on the floor.
void shed_kit()
{
    // Takes the head of the inventory each time round instead of following nobj: freeinv unlinks
    // the object, and place_object puts it on the floor's chains, so its old link is no guide to
    // the next item. The loop ends when the inventory is empty.
    while (obj *o = invent) {
        // Worn and wielded items are taken off before they leave the inventory, so no equipment
        // slot is left referring to an object on the floor.
        if (o->owornmask)
            setnotworn(o);
        freeinv(o);
        place_object(o, level, u.ux, u.uy);
    }
}

// The pick-axe is found by type each stage: objects are rebuilt at every turn boundary.
obj *carried_pick()
{
    // Gives null when no pick-axe is carried, which the caller has to check before wielding the
    // result.
    for (obj *o = invent; o; o = o->nobj)
        if (o->otyp == PICK_AXE)
            return o;
    return nullptr;
}

TEST_F(StepGame, APickInHandDigsAtTheWallItMeets)
{
    start("Archeologist", "dwarf", "male", "lawful", seed);
    struct dig_case {
        const char *command;
        bool autodig;
    };
    // Fighting the wall applies the pick; walking into it does so only with autodig on.
    const dig_case cases[] = {{"fight", false}, {"move", true}};
    for (const dig_case &c : cases) {
        step_east(
            c.command,
            [c] {
                obj *pick = carried_pick();
                // A failed assertion leaves only this lambda. step_toward goes on to send the
                // command, so the check stage reports its own failures as well.
                ASSERT_NE(pick, nullptr) << "an Archeologist starts with a pick-axe";
                setuwep(pick);
                // Set in both directions, because the two cases share one game and a value from
                // the first would carry over into the second.
                flags.autodig = c.autodig;
                level->locations[u.ux + 1][u.uy].typ = VWALL;
            },
            [c](const std::vector<std::string> &said) {
                SCOPED_TRACE(c.command);
                // Either wording passes: both cases belong to the same game, and the second may
                // carry on with work begun in the first.
                EXPECT_THAT(said, Contains(AnyOf("You start digging.", "You continue digging.")));
                // Rules out the plain blow, whose messages end in "the wall.", as in "You bash the
                // wall."
                EXPECT_THAT(said, Not(Contains(HasSubstr("the wall."))));
            });
    }
    play();
}

// Two forms that fight differently share one game: bare monk's hands get their own verb but the
// usual loss of 2 points, while the sphere is spent by its attack even when the square is empty.
TEST_F(StepGame, AMonkStrikesAndAFreezingSphereExplodesInVain)
{
    start("Monk", "human", "male", "neutral", seed);
    step_east(
        "fight", [] { level->locations[u.ux + 1][u.uy].typ = VWALL; },
        [](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains("You strike the wall."));
            EXPECT_EQ(u.uhp, 98);
        });
    step_east(
        "fight",
        [] {
            shed_kit();
            // The sphere's only attack is to explode, so the fight command is enough to use up the
            // form. The assertion makes sure that the change happened, as a hero in normal form
            // would merely attack thin air.
            ASSERT_TRUE(polymon(PM_FREEZING_SPHERE, false));
        },
        [](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains("You explode at thin air."));
            EXPECT_EQ(u.mtimedone, 0) << "the hero is back in normal form";
        });
    play();
}

// The table pairs a remaining count with its outcome: in each kind tried, a count of 1 runs out on
// this step and a count of 3 leaves the hero held. Either way the step is used up and the hero
// stays on its square.
TEST_F(StepGame, ATrappedHeroStrugglesInsteadOfMoving)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    struct trap_case {
        uint32_t kind;
        int turns;
        const char *message;
        bool freed;
    };
    // clang-format off
    const trap_case cases[] = {
        {UTT_WEB,       3, "You are stuck to the web.",        false},
        {UTT_WEB,       1, "You disentangle yourself.",        true},
        {UTT_IN_FLOOR,  3, "You are stuck in the floor.",      false},
        {UTT_IN_ICE,    1, "You finally wiggle free.",         true},
        {UTT_IN_ICE,    3, "You are stuck in the ice.",        false},
        {UTT_PIT,       3, "You are still in a pit.",          false},
        {UTT_PIT,       1, "You crawl to the edge of the pit.", true},
        {UTT_BEAR_TRAP, 3, "You are caught in a bear trap.",   false},
        {UTT_LAVA,      1, "You pull yourself to the edge of the lava.", true},
    };
    // clang-format on
    for (const trap_case &c : cases) {
        // Each case gets a coordinate of its own, filled in when its setup runs and compared when
        // its check runs.
        auto from = std::make_shared<coord>();
        step_east(
            "move",
            [c, from] {
                hold_hero(c.kind, c.turns);
                *from = {u.ux, u.uy};
            },
            [c, from](const std::vector<std::string> &said) {
                SCOPED_TRACE(c.message);
                EXPECT_THAT(said, Contains(c.message));
                EXPECT_EQ(u.utrap == 0, c.freed);
                EXPECT_TRUE(u.ux == from->x && u.uy == from->y) << "the struggle is the step";
                // Comes last, since it wipes the count and the trap that the expectations above
                // depend on.
                free_hero();
            });
    }
    step_east(
        "move",
        [] {
            obj *sting = mksobj(level, ELVEN_DAGGER, false, false, rng_main);
            // An ordinary elven dagger is turned into the artifact before it is added and wielded.
            // With a count of 5 the web would outlast this step, as a count of 3 does in the
            // table, so reaching 0 at once must come from the blade.
            sting->oartifact = ART_STING;
            setuwep(addinv(sting));
            hold_hero(UTT_WEB, 5);
        },
        [](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains("Sting cuts through the web!"));
            EXPECT_EQ(u.utrap, 0u);
        });
    play();
}

TEST_F(StepGame, AFormThatCannotMoveIsRooted)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto from = std::make_shared<coord>();
    step_east(
        "move",
        [from] {
            shed_kit();
            // A mold has no movement of its own, so the command has to be answered with a message
            // and leave the hero on the square noted here.
            ASSERT_TRUE(polymon(PM_BROWN_MOLD, false));
            *from = {u.ux, u.uy};
        },
        [from](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains("You are rooted to the ground."));
            EXPECT_TRUE(u.ux == from->x && u.uy == from->y);
        });
    play();
}

TEST_F(StepGame, WalkingIntoADisguisedMimicFindsIt)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto from = std::make_shared<coord>();
    step_east(
        "move",
        [from] {
            monst *mimic = makemon(&mons[PM_SMALL_MIMIC], level, u.ux + 1, u.uy, 0);
            ASSERT_NE(mimic, nullptr);
            // Without a disguise the step would be an ordinary attack on a visible monster, and
            // the discovery would not be tested.
            ASSERT_NE(mimic->m_ap_type, 0) << "a new mimic is disguised";
            *from = {u.ux, u.uy};
        },
        [from](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains(HasSubstr("Wait!")));
            // The step must be told as a discovery, not as a collision with a monster already
            // known to be there.
            EXPECT_THAT(said, Not(Contains(HasSubstr("You bump into"))));
            const monst *mimic = level->monsters[from->x + 1][from->y];
            // The mimic is looked up afresh on the square it was made on. The disguise is judged
            // only if a small mimic still stands there, as it may have moved within the turn.
            if (mimic && mimic->data == &mons[PM_SMALL_MIMIC]) {
                EXPECT_EQ(mimic->m_ap_type, 0) << "the disguise is gone";
            }
        });
    play();
}

TEST_F(StepGame, AWalkerTumblesOnThePlaneOfAir)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    stage([] {
        // The Amulet is in the pack before the first change of level, and Air is reached in a
        // second move after Earth. The assertion below guards the rest of the test, which means
        // nothing on another level.
        addinv(mksobj(level, AMULET_OF_ZADUZI, false, false, rng_main));
        // Copies are handed to goto_level, so nothing done through those pointers can alter the
        // topology's own entries.
        d_level earth = gamestate.topology.d_earth_level, air = gamestate.topology.d_air_level;
        goto_level(&earth, false, false, false);
        goto_level(&air, false, false, false);
        ASSERT_TRUE(on_level(&u.uz, &gamestate.topology.d_air_level));
    });
    // Collected over four attempts, because a single one may succeed. If each fails three times in
    // four, all four succeed with a chance of 1/4 to the fourth power, or 1 in 256.
    auto tumbled = std::make_shared<bool>(false);
    for (int attempt = 0; attempt < 4; attempt++) {
        auto from = std::make_shared<coord>();
        // East and west alternate, so successful steps cancel out and the hero stays near its
        // arrival point.
        step_toward(
            attempt % 2 ? DIR_W : DIR_E, "move", [from] { *from = {u.ux, u.uy}; },
            [tumbled, from](const std::vector<std::string> &said) {
                for (const char *text : {"You tumble in place.",
                                         "You can't control your movements very well.",
                                         "It's hard to walk in thin air."})
                    if (std::count(said.begin(), said.end(), text)) {
                        *tumbled = true;
                        // The position is compared only when a message of failure was given; an
                        // attempt that really moved the hero is no error.
                        EXPECT_TRUE(u.ux == from->x && u.uy == from->y) << text;
                    }
            });
    }
    // The verdict needs a stage of its own, queued after the last attempt, because the flag is
    // still false while the test body is queuing steps.
    stage([tumbled] { EXPECT_TRUE(*tumbled) << "a walker loses its footing three times in four"; });
    play();
}

TEST_F(StepGame, IceUnderfootMakesTheHeroFumble)
{
    start("Wizard", "human", "male", "neutral", seed);
    // With an even chance of slipping, eight attempts all pass without a slip once in 2 to the
    // eighth power, or 256, times.
    auto fumbled = std::make_shared<bool>(false);
    // Back and forth across two squares of ice.
    for (int attempt = 0; attempt < 8; attempt++)
        step_toward(
            attempt % 2 ? DIR_W : DIR_E, "move",
            [] {
                // Laid anew before each attempt, since step_toward has just cleared the
                // surroundings. It covers the hero's square and both neighbours, so the hero
                // starts and ends on ice in either direction.
                for (int dx = -1; dx <= 1; dx++)
                    level->locations[u.ux + dx][u.uy].typ = ICE;
            },
            [fumbled](const std::vector<std::string> &said) {
                // Fumbling is worded in many ways, so any message containing one of these stems
                // counts. Once true, the flag stays true for the later attempts.
                for (const std::string &m : said)
                    for (const char *word : {"trip", "slip", "slide", "flounder", "stumble"})
                        *fumbled = *fumbled || m.find(word) != std::string::npos;
            });
    stage([fumbled] { EXPECT_TRUE(*fumbled) << "a hero on ice slips half the time"; });
    // No ice is laid this time. The fumbling bit is set by hand, so it is certainly there before
    // the step, and finding it gone afterwards shows that the step itself cleared it.
    step_east(
        "move", [] { u.uintrinsic[FUMBLING] |= reason_bit(os_outside); },
        [](const std::vector<std::string> &) {
            EXPECT_EQ(u.uintrinsic[FUMBLING] & reason_bit(os_outside), 0u)
                << "off the ice the slipperiness is gone";
        });
    play();
}

// The kitten is put east of the hero for each attempt; the hero may be refused now and then.
TEST_F(StepGame, ThePetSwapsPlacesUnlessItIsFrozenInIce)
{
    start("Wizard", "human", "male", "neutral", seed);
    struct swap_case {
        bool encased;
        const char *outcome;
    };
    // The kitten is named, so the messages are matched without it.
    const swap_case cases[] = {{false, "You displace "},
                               {true, " is encased in an immobile block of ice."}};
    for (const swap_case &c : cases) {
        auto seen = std::make_shared<bool>(false);
        for (int attempt = 0; attempt < 6; attempt++) {
            auto from = std::make_shared<coord>();
            step_east(
                "move",
                [c, from, seen] {
                    // After a success the remaining attempts still send their step, but they
                    // neither move the pet nor judge the outcome.
                    if (*seen)
                        return;
                    monst *pet = nullptr;
                    // The pet is searched for in every attempt instead of being kept from the
                    // last, as a pointer need not stay good from one stage to the next.
                    for (monst *m = level->monlist; m && !pet; m = m->nmon)
                        if (m->mtame)
                            pet = m;
                    ASSERT_NE(pet, nullptr);
                    // The old square is emptied before the pet is placed, or the map would show
                    // the same monster on two squares.
                    level->monsters[pet->mx][pet->my] = nullptr;
                    place_monster(pet, u.ux + 1, u.uy);
                    // Marked as trapped without any trap on its square, which is the state the ice
                    // message answers to. The other case clears the mark.
                    pet->mtrapped = c.encased;
                    pet->mtame = 20;
                    *from = {u.ux, u.uy};
                },
                [c, from, seen](const std::vector<std::string> &said) {
                    const bool told = std::any_of(said.begin(), said.end(), [&](const std::string &m) {
                        return m.find(c.outcome) != std::string::npos;
                    });
                    if (*seen || !told)
                        return;
                    *seen = true;
                    // Both outcomes follow from the start square: a refused swap leaves the hero
                    // at x, a completed one puts it at x + 1.
                    if (c.encased)
                        EXPECT_TRUE(u.ux == from->x && u.uy == from->y) << "the hero went back";
                    else
                        EXPECT_TRUE(u.ux == from->x + 1 && u.uy == from->y);
                });
        }
        stage([c, seen] { EXPECT_TRUE(*seen) << c.outcome; });
    }
    play();
}

TEST_F(StepGame, TheSteedWalksWithItsRiderUnlessItSleeps)
{
    start("Knight", "human", "male", "lawful", seed);
    auto rode = std::make_shared<int>(0);
    step_east(
        "ride",
        [] {
            ASSERT_TRUE(pony_to_the_east()) << "a Knight starts with his pony";
        },
        [rode](const std::vector<std::string> &said) {
            // Mounting can fail, so the messages are printed with the failure to tell why.
            ASSERT_NE(u.usteed, nullptr) << testing::PrintToString(said);
            *rode = u.urideturns;
        });
    step_east(
        "move", [] {},
        [rode](const std::vector<std::string> &) {
            ASSERT_NE(u.usteed, nullptr);
            // The steed keeps coordinates of its own, which have to follow the rider's with each
            // step.
            EXPECT_EQ(u.usteed->mx, u.ux);
            EXPECT_EQ(u.usteed->my, u.uy);
            EXPECT_EQ(u.urideturns, *rode + 1) << "each step exercises the riding skill";
        });
    // A steed carrying the Amulet will not leave the level with its rider.
    step_toward(
        DIR_DOWN, "move",
        [] {
            // The stair is needed for the command downward to mean a change of level. The rider is
            // moved there only after the surroundings of the old square were cleared.
            u_on_newpos(level->dnstair.sx, level->dnstair.sy);
            mpickobj(u.usteed, mksobj(level, AMULET_OF_ZADUZI, false, false, rng_main));
        },
        [](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains("You are held back by your pet!"));
            EXPECT_EQ(u.uz.dlevel, 1);
        });
    auto from = std::make_shared<coord>();
    step_east(
        "move",
        [from] {
            // The rider is still mounted and still on the stairs of the first level, as the
            // descent was refused, so only the steed's sleep is new.
            u.usteed->msleeping = 1;
            *from = {u.ux, u.uy};
        },
        [from](const std::vector<std::string> &said) {
            EXPECT_THAT(said, Contains(HasSubstr(" won't move!")));
            EXPECT_TRUE(u.ux == from->x && u.uy == from->y);
        });
    play();
}

// A rider refused the swap stays on the old square with the steed, and the pet keeps its own
// square through the reload that follows each step.
TEST_F(StepGame, ARiderRefusedASwapKeepsThePetOnItsSquare)
{
    start("Knight", "human", "male", "lawful", seed);
    // Every attempt starts here, however far the ones before went.
    auto home = std::make_shared<coord>();
    step_east(
        "ride",
        [] {
            for (monst *m = level->monlist; m; m = m->nmon)
                if (m->mtame && m->data == &mons[PM_PONY]) {
                    // Emptied first, so that the pony does not remain on the map at its old square
                    // as well.
                    level->monsters[m->mx][m->my] = nullptr;
                    place_monster(m, u.ux + 1, u.uy);
                }
        },
        [home](const std::vector<std::string> &) {
            ASSERT_NE(u.usteed, nullptr);
            *home = {u.ux, u.uy};
        });
    struct refusal_case {
        const char *why;
        zd_direction dir;
        int species;
        // A plain function pointer, so the table's lambdas capture nothing; they reach the hero
        // through the global u and get the pet as their argument.
        void (*block)(monst *pet);
        const char *told;  // null: the refusal is silent
    };
    // clang-format off
    const refusal_case cases[] = {
        {"encased in ice",     DIR_E,  PM_KITTEN, [](monst *pet) { pet->mtrapped = 1; },
         " is encased in an immobile block of ice."},
        {"too big to squeeze", DIR_SE, PM_HORSE,  [](monst *pet) {
             // Walls up the two squares that flank the diagonal. With the hero on (10, 5) and the
             // horse on (11, 6), these are (11, 5) and (10, 6), so the swap would have to squeeze
             // between them.
             level->locations[pet->mx][u.uy].typ = STONE;
             level->locations[u.ux][pet->my].typ = STONE;
         }, " won't fit through."},
        // Passing through walls, the rider is not stopped by the boulder itself.
        {"in a pit under a boulder", DIR_E, PM_KITTEN, [](monst *pet) {
             u.uintrinsic[PASSES_WALLS] |= reason_bit(os_outside);
             maketrap(level, pet->mx, pet->my, PIT, rng_main);
             mksobj_at(BOULDER, level, pet->mx, pet->my, false, false, rng_main);
             pet->mtrapped = 1;
         }, nullptr},
    };
    // clang-format on
    for (const refusal_case &c : cases) {
        // The id is kept instead of a pointer, because the monster is looked up again after the
        // reload.
        auto pet_id = std::make_shared<uint32_t>(0);
        auto from = std::make_shared<coord>();
        auto refused = std::make_shared<bool>(false);
        for (int attempt = 0; attempt < 6; attempt++)
            step_toward(
                c.dir, "move",
                [c, home, pet_id, from, refused] {
                    if (*refused)
                        return;
                    // step_toward has cleared the area where the last attempt ended, so the
                    // squares around home are cleared again once the rider is back there.
                    u_on_newpos(home->x, home->y);
                    clear_around_hero();
                    schar dx = 0, dy = 0, dz = 0;
                    // Turns the case's direction into an offset, so the pet always stands on the
                    // square the step leads to: (1, 0) for east, (1, 1) for southeast.
                    dir_to_delta(c.dir, &dx, &dy, &dz);
                    monst *pet = tamedog(
                        makemon(&mons[c.species], level, u.ux + dx, u.uy + dy, 0), nullptr);
                    ASSERT_NE(pet, nullptr);
                    pet->mtame = 20;
                    c.block(pet);
                    // The rider sees the pet past the changed squares.
                    turnstate.vision_full_recalc = true;
                    vision_recalc(0);
                    *pet_id = pet->m_id;
                    *from = {u.ux, u.uy};
                },
                [c, pet_id, from, refused](const std::vector<std::string> &said) {
                    if (*refused)
                        return;
                    SCOPED_TRACE(c.why);
                    ASSERT_NE(u.usteed, nullptr);
                    EXPECT_EQ(u.usteed->mx, u.ux);
                    EXPECT_EQ(u.usteed->my, u.uy);
                    // A ridden steed has coordinates but no entry on the map, so the square under
                    // the rider must be empty there.
                    EXPECT_EQ(level->monsters[u.ux][u.uy], nullptr) << "the steed is off the map";
                    monst *pet = nullptr;
                    for (monst *m = level->monlist; m && !pet; m = m->nmon)
                        if (m->m_id == *pet_id)
                            pet = m;
                    ASSERT_NE(pet, nullptr);
                    // The pet's own coordinates and the map must agree; a swap undone by halves
                    // would leave one of them behind.
                    EXPECT_EQ(level->monsters[pet->mx][pet->my], pet) << "the pet is on the map";
                    // For a case with a message, that text or the one about lack of space counts
                    // as told. For the silent case the search is for "You stop." or the lack of
                    // space, the words of another kind of refusal: hearing either means that this
                    // attempt does not count, and the next one tries again.
                    const bool told = std::any_of(said.begin(), said.end(), [c](const std::string &m) {
                        return m.find(c.told ? c.told : "You stop.") != std::string::npos ||
                               m.find("There isn't space") != std::string::npos;
                    });
                    *refused = u.ux == from->x && u.uy == from->y && told == (c.told != nullptr);
                    // Undoes what the boulder case sets, so the rider cannot pass through walls in
                    // a later attempt. For the other cases there is nothing to clear.
                    u.uintrinsic[PASSES_WALLS] &= ~reason_bit(os_outside);
                    // A pet that was not refused is removed, since the next attempt makes a new
                    // one. The refused pet is left for the last stage of the case.
                    if (!*refused)
                        mongone(pet);
                });
        stage([c, refused] { EXPECT_TRUE(*refused) << c.why; });
        // Removes the refused pet before the next case starts. The test for deadmonster skips one
        // that is already gone but still listed.
        stage([pet_id] {
            for (monst *m = level->monlist; m; m = m->nmon)
                if (m->m_id == *pet_id && !m->deadmonster)
                    mongone(m);
        });
    }
    play();
}

// A region over the hero's square or the one ahead is left or entered by the step, with its
// message; a region that holds the hero in, or keeps the hero out, stops the step.
TEST_F(StepGame, RegionsAreEnteredAndLeftOrRefuseTheStep)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    struct region_case {
        int ahead;  // 1: the region covers the square ahead, 0: the hero's own
        bool refuses;
        const char *told;  // null when nothing is told
    };
    const region_case cases[] = {{1, false, "You walk into the mist."},
                                 {0, false, "You walk out of the mist."},
                                 {1, true, nullptr},
                                 {0, true, nullptr}};
    for (const region_case &c : cases) {
        auto from = std::make_shared<coord>();
        step_east(
            "move",
            [c, from] {
                // Both corners are the same, so the region covers one square. With the hero at x =
                // 10 that is x = 11 for a region ahead and x = 10 for its own.
                const zdrect square{xchar(u.ux + c.ahead), u.uy, xchar(u.ux + c.ahead), u.uy};
                region *mist = create_region(&square, 1);
                mist->enter_msg = strdup("You walk into the mist.");
                mist->leave_msg = strdup("You walk out of the mist.");
                mist->arg = 8;  // large enough that the callback below answers no
                // The refusal is attached to the side the step would cross: entering for a region
                // ahead, leaving for the one the hero stands in.
                if (c.refuses)
                    (c.ahead ? mist->can_enter_f : mist->can_leave_f) = expire_gas_cloud_callback;
                add_region(level, mist);
                // Records whether the hero is inside before the step is taken; a region just added
                // around the hero could otherwise not be noticed as left.
                update_player_regions(level);
                *from = {u.ux, u.uy};
            },
            [c, from](const std::vector<std::string> &said) {
                SCOPED_TRACE(testing::Message() << "ahead " << c.ahead << " refuses " << c.refuses);
                EXPECT_EQ(u.ux, from->x + (c.refuses ? 0 : 1));
                if (c.told)
                    EXPECT_THAT(said, Contains(c.told));
                else
                    EXPECT_THAT(said, Not(Contains(HasSubstr("the mist"))));
                // Removes the first region until none remain, so that a mist from this case can
                // neither speak nor refuse in the next.
                while (level->n_regions)
                    remove_region(level->regions[0]);
            });
    }
    play();
}

// Fighting under a strained load costs a hit point on two turns in three, and a hero with
// none to spare passes out instead.
TEST_F(StepGame, FightingUnderAHeavyLoadWearsTheHeroOut)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    struct exertion_case {
        int hp;
        bool passes_out;
    };
    const exertion_case cases[] = {{50, false}, {1, true}};
    for (const exertion_case &c : cases) {
        auto seen = std::make_shared<bool>(false);
        for (int attempt = 0; attempt < 6; attempt++) {
            auto tiring = std::make_shared<bool>(false);
            step_east(
                "fight",
                [c, seen, tiring] {
                    if (*seen)
                        return;
                    // Adds weight one ball at a time. Balls left from an attempt that did not tire
                    // the hero still count, so the loop may add none. The assertion after it
                    // catches a last ball that overshoots the strained level.
                    while (near_capacity() < enc_strained)
                        addinv(mksobj(level, HEAVY_IRON_BALL, false, false, rng_main));
                    ASSERT_EQ(near_capacity(), enc_strained);
                    monst *target = makemon(&mons[PM_TITANOTHERE], level, u.ux + 1, u.uy, 0);
                    ASSERT_NE(target, nullptr);
                    // The target must survive the blow and must not strike back, so it gets 1000
                    // hit points and is held motionless. Any hit point the hero loses then comes
                    // from the exertion.
                    target->mhp = target->mhpmax = 1000;
                    target->mcanmove = 0;
                    target->mfrozen = 100;
                    u.uhp = u.uhpmax = c.hp;
                    *tiring = moves % 3 != 0;
                },
                [c, seen, tiring](const std::vector<std::string> &said) {
                    // Whether the turn tires was noted in setup, as the counter may have advanced
                    // by now. Turns 7 and 8 tire, turn 9 does not, since 9 is divisible by 3; such
                    // an attempt is ignored and another follows.
                    if (*seen || !*tiring)
                        return;
                    *seen = true;
                    SCOPED_TRACE(c.hp);
                    const bool passed_out = std::find(said.begin(), said.end(),
                                                      "You pass out from exertion!") != said.end();
                    EXPECT_EQ(passed_out, c.passes_out);
                    // From 50 the blow leaves 49. From 1 nothing can be taken, so the hero stays
                    // at 1 and faints.
                    EXPECT_EQ(u.uhp, c.passes_out ? 1 : c.hp - 1);
                    while (invent && invent->otyp == HEAVY_IRON_BALL)
                        useupall(invent);
                });
        }
        stage([seen] { EXPECT_TRUE(*seen) << "no turn tired the hero"; });
    }
    play();
}

// A pet on the floor of a kept shop stays where it is: the hero stops instead of swapping.
TEST_F(StepGame, APetInAKeptShopIsNotDisplaced)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    auto from = std::make_shared<coord>();
    auto mark = std::make_shared<size_t>(0);
    // Written out without step_toward, which would begin by clearing the squares around the hero
    // and so disturb the shop.
    stage([this, from, mark] {
        const mkroom *shop = visit_kept_shop();
        ASSERT_NE(shop, nullptr) << "no kept shop on the first levels";
        // One square in from the room's low corner, so both squares used lie on the shop floor:
        // with lx = 20 and ly = 5 the hero stands on (21, 6) and the kitten on (22, 6).
        const xchar x = xchar(shop->lx + 1), y = xchar(shop->ly + 1);
        // Other monsters are moved out of the way, but the shopkeeper is left alone; if he is in
        // the way, the assertions below stop the setup.
        for (int dx = 0; dx <= 1; dx++)
            if (monst *m = level->monsters[x + dx][y]; m && !m->isshk)
                rloc(m, true);
        ASSERT_EQ(level->monsters[x][y], nullptr) << "the keeper stands on the square";
        ASSERT_EQ(level->monsters[x + 1][y], nullptr);
        u_on_newpos(x, y);
        monst *pet = tamedog(makemon(&mons[PM_KITTEN], level, x + 1, y, 0), nullptr);
        ASSERT_NE(pet, nullptr);
        vision_recalc(0);  // the hero sees the pet before stepping toward it
        *from = {u.ux, u.uy};
        *mark = client.calls().size();
        client.command_dir("move", DIR_E);
    });
    stage([this, from, mark] {
        EXPECT_TRUE(u.ux == from->x && u.uy == from->y) << "the hero stopped";
        // The refusal must also be explained, as a hero standing still could have other causes.
        EXPECT_THAT(said_since(*mark), Contains(HasSubstr(" is in the way!")));
    });
    play();
}

// Stepping onto the invocation square is felt, in words that follow how the hero stands.
TEST_F(StepGame, TheInvocationSquareVibratesUnderTheStep)
{
    start("Valkyrie", "human", "female", "neutral", seed);
    struct vibration_case {
        int prop;  // 0: on foot
        const char *felt;
    };
    const vibration_case cases[] = {
        {0, "You feel a strange vibration under your feet."},
        {LEVITATION, "You feel a strange vibration beneath you."},
        {HALLUC, "You feel a normal vibration under your feet."}};
    stage([] {
        const d_level hell = gamestate.topology.d_sanctum_level;
        // The invocation level lies directly above the sanctum, in the same dungeon, hence the
        // same dnum and a dlevel one less.
        d_level dest{hell.dnum, xchar(hell.dlevel - 1)};
        goto_level(&dest, false, false, false);
        ASSERT_TRUE(Invocation_lev(&u.uz));
    });
    for (const vibration_case &c : cases)
        step_east(
            "move",
            [c] {
                // The special square is moved in front of the hero for each case, because the step
                // before has already taken the hero onto the last one.
                gamestate.inv_pos = {xchar(u.ux + 1), u.uy};
                // Both properties are written every time, so the one from the case before is
                // switched off: the third case sets levitation to 0 and hallucination to 10.
                for (int prop : {LEVITATION, HALLUC})
                    u.uintrinsic[prop] = prop == c.prop ? 10 : 0;
            },
            [c](const std::vector<std::string> &said) {
                EXPECT_THAT(said, Contains(c.felt));
                EXPECT_TRUE(u.ux == gamestate.inv_pos.x && u.uy == gamestate.inv_pos.y);
            });
    play();
}

}  // namespace

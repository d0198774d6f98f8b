// Temple priests: the priest level creation gives a temple, the greeting and feelings on
// entering, sanctuary, the priest's walk around its altar and its anger, its title, roamers,
// the god it calls down on the hero's ray, and the bookkeeping across levels.

#include "priest_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "history.h"
#include "minion.h"
#include "mon_names.h"
#include "monmove.h"
#include "prop.h"
#include "turnloop.h"
#include "zap.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class Temple : public priest_fixture {
protected:
    // The bounds are those of the floor, x 10 to 14 and y 5 to 8, so the door at (9, 6) counts as
    // outside.
    static bool inside_temple(const monst *mon)
    {
        return mon->mx >= shop_lx && mon->mx <= shop_hx && mon->my >= shop_ly &&
               mon->my <= shop_hy;
    }

    // The larger of the two offsets, so a diagonal step counts as one: (12, 7) is 1 from the altar
    // at (11, 6), and (14, 8) is 3.
    static int distance_from_altar(const monst *mon)
    {
        return std::max(std::abs(mon->mx - altar_x), std::abs(mon->my - altar_y));
    }

    static int distance_to_hero(const monst *mon)
    {
        return std::max(std::abs(mon->mx - u.ux), std::abs(mon->my - u.uy));
    }

    // The wands are destroyed, not left on the floor. This keeps a wand the priest happens to
    // carry from deciding how it attacks.
    static void drop_wands(monst *mon)
    {
        for (obj *o = mon->minvent, *next; o; o = next) {
            next = o->nobj;
            if (o->oclass == OCLASS_WAND) {
                obj_extract_self(o);
                dealloc_obj(o);
            }
        }
    }

    // The old square is emptied first; otherwise the map would keep a second pointer to the
    // monster there.
    static void move_to(monst *mon, int x, int y)
    {
        level->monsters[mon->mx][mon->my] = nullptr;
        place_monster(mon, x, y);
    }
};

TEST_F(Temple, LevelCreationPutsAPeacefulPriestBesideTheAltar)
{
    ASSERT_NE(priest, nullptr);
    EXPECT_EQ(priest->data, &mons[PM_ALIGNED_PRIEST]);
    EXPECT_EQ(priest->mx, altar_x + 1);
    EXPECT_EQ(priest->my, altar_y);
    EXPECT_TRUE(priest->ispriest && priest->mpeaceful && !priest->msleeping);
    EXPECT_EQ(priest->mtrapseen, ~0u);
    const epri &e = *EPRI(priest);
    // Room numbers start at 3, so rooms[0] is room 3, the number passed to findpriest throughout.
    EXPECT_EQ(e.shroom, 3);
    EXPECT_EQ(e.shralign, A_LAWFUL);
    EXPECT_EQ(e.shrpos.x, altar_x);
    EXPECT_EQ(e.shrpos.y, altar_y);
    EXPECT_TRUE(on_level(&e.shrlevel, &u.uz));
    int books = 0;
    for (const obj *o = priest->minvent; o; o = o->nobj)
        books += o->oclass == OCLASS_SPELLBOOK;
    EXPECT_GE(books, 2);
    EXPECT_LE(books, 4);
    // has_shrine gives back the altar's mark itself, 8, and not just true or false.
    EXPECT_EQ(has_shrine(priest), shrine_bit);
    EXPECT_TRUE(inhistemple(priest));
    EXPECT_TRUE(p_coaligned(priest));
}

struct placement_case {
    const char *name;
    // The squares are filled in that order, so with 2 the east and west are stone and the priest
    // lands south of the altar, at (11, 7).
    int walls;  // how many squares of the order east, west, south, north are solid
    int x, y;   // where the priest stands
};

constexpr int ax = temple_altar_x, ay = temple_altar_y;

const placement_case placement_cases[] = {
    {"east", 0, ax + 1, ay},  {"west", 1, ax - 1, ay},           {"south", 2, ax, ay + 1},
    {"north", 3, ax, ay - 1}, {"the altar itself", 4, ax, ay},
};

// The order must match the one in which the priest tries the squares, as the first c.walls entries
// are the ones turned to stone.
constexpr coord around_altar[] = {{ax + 1, ay}, {ax - 1, ay}, {ax, ay + 1}, {ax, ay - 1}};

TEST_F(Temple, PriestTakesTheFirstFreeSquareAroundTheAltar)
{
    for (const placement_case &c : placement_cases) {
        SCOPED_TRACE(c.name);
        // This turns the whole floor back to plain room, removing the stone of the previous case
        // along with its altar and priest.
        clear_temple();
        for (int i = 0; i < c.walls; i++)
            level->locations[around_altar[i].x][around_altar[i].y].typ = STONE;
        make_temple();
        priest = findpriest(3);
        ASSERT_NE(priest, nullptr);
        EXPECT_EQ(priest->mx, c.x);
        EXPECT_EQ(priest->my, c.y);
    }
}

TEST_F(Temple, ACreatureInThePriestsWayIsSentElsewhere)
{
    // The priest from SetUp has to go first, as it stands on the very square the newt is to
    // occupy.
    clear_temple();
    monst *newt = make(PM_NEWT, altar_x + 1, altar_y);
    make_temple();
    priest = findpriest(3);
    ASSERT_NE(priest, nullptr);
    EXPECT_EQ(priest->mx, altar_x + 1);
    EXPECT_EQ(priest->my, altar_y);
    EXPECT_FALSE(newt->deadmonster);
    // The newt must have a square of its own: if its recorded position still were the priest's,
    // the map would hold the priest there.
    EXPECT_NE(level->monsters[newt->mx][newt->my], priest);
}

TEST_F(Temple, NoRoomAroundTheAltarLeavesTheTempleUntended)
{
    clear_temple();
    for (const coord w : around_altar)
        level->locations[w.x][w.y].typ = STONE;
    // With stone on four sides the altar's own square is the last resort, and the boulder closes
    // that as well.
    mksobj_at(BOULDER, level, altar_x, altar_y, false, false, rng_main);
    const int before = count_on_list(level);
    // The answer is queued beforehand because the failed placement raises an internal error, which
    // stops to ask how to recover.
    client.menu({attempt_to_continue});
    make_temple();
    EXPECT_EQ(findpriest(3), nullptr);
    // An equal count shows that no half-made priest was left on the monster list.
    EXPECT_EQ(count_on_list(level), before);
    EXPECT_NE(trouble_log().find("Unable to find location for priest in shrine"),
              std::string::npos);
}

struct greeting_case {
    const char *name;
    aligntyp god;
    unsigned marks;
    int32_t record;
    const char *pilgrim;  // the priest's spoken line
    const char *feeling;
};

// The records -3 and -4 mark the edge of good standing at the hero's own shrine: peace at -3, a
// forbidding feeling at -4. The spoken line depends on the shrine mark alone, so another god's
// shrine is still called sacred.
const greeting_case greeting_cases[] = {
    {"own shrine", A_LAWFUL, 8, 10, "\"Pilgrim, you enter a sacred place!\"",
     "You experience a strange sense of peace."},
    {"own shrine, sinner", A_LAWFUL, 8, -4, "\"Pilgrim, you enter a sacred place!\"",
     "You have a strange forbidding feeling..."},
    {"own shrine, barely", A_LAWFUL, 8, -3, "\"Pilgrim, you enter a sacred place!\"",
     "You experience a strange sense of peace."},
    {"another god's shrine", A_CHAOTIC, 8, 10, "\"Pilgrim, you enter a sacred place!\"",
     "You have a strange forbidding feeling..."},
    {"no shrine", A_LAWFUL, 0, 10, "\"Pilgrim, you enter a desecrated place!\"",
     "You have a forbidding feeling..."},
};

TEST_F(Temple, EnteringIsGreetedByShrineAndStanding)
{
    for (const greeting_case &c : greeting_cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(rebuild_temple(c.god, c.marks), nullptr);
        u.ualign.record = c.record;
        // The greeting comes on entering, so the hero has to be out of the room before walking in
        // again.
        leave_temple();
        client.forget_calls();
        enter_temple();
        EXPECT_EQ(client.messages(),
                  (std::vector<std::string>{std::string(Monnam(priest)) + " intones:", c.pilgrim,
                                            c.feeling}));
    }
}

TEST_F(Temple, ComingFromTheSameTempleSaysNothing)
{
    enter_temple();
    EXPECT_THAT(client.messages(), Not(IsEmpty()));
    client.forget_calls();
    step_to(door_x + 3, door_y);
    // urooms0 lists the rooms the hero was in before, one character for each. Naming room 3 there
    // makes the direct call below look like a move within the same temple.
    std::strcpy(u.urooms0, "\3");
    intemple(3);
    EXPECT_THAT(client.messages(), IsEmpty());
}

TEST_F(Temple, TheFirstMinesTempleIsRecordedOnce)
{
    enter_temple();
    EXPECT_EQ(historysearch("entered the Minetown temple", true), 0) << "not in the mines";
    // Declaring the current dungeon to be the mines lets the same temple serve for both halves of
    // the test.
    gamestate.topology.d_mines_dnum = u.uz.dnum;
    u.ubirthday = utc_time();  // the live log dates the event
    leave_temple();
    enter_temple();
    const int first = historysearch("entered the Minetown temple", true);
    EXPECT_EQ(first, int(moves));
    // The clock moves on so that an event recorded by the next visit would bear another turn than
    // the first.
    moves += 10;
    leave_temple();
    enter_temple();
    EXPECT_EQ(historysearch("entered the Minetown temple", true), first);
}

TEST_F(Temple, AnUnseenPriestIsANearbyVoice)
{
    // A blind hero can't see who speaks, so the line names a voice instead of the priest.
    u.uintrinsic[BLINDED] = 100;
    enter_temple();
    EXPECT_THAT(client.messages(), Contains("A nearby voice intones:"));
}

TEST_F(Temple, AnUntendedTempleIsEerieAndItsGhostFrightens)
{
    clear_temple();
    bool frightened = false;
    // The ghost comes by chance, so the hero keeps coming back, up to forty times, and stops at
    // the first fright. Stopping there is also why exactly one ghost is expected below.
    for (int visit = 0; visit < 40 && !frightened; visit++) {
        leave_temple();
        client.forget_calls();
        enter_temple();
        const std::vector<std::string> lines = client.messages();
        ASSERT_FALSE(lines.empty());
        const std::string &feeling = lines.front();
        EXPECT_TRUE(feeling == "You have an eerie feeling..." ||
                    feeling == "You feel like you are being watched." ||
                    feeling.rfind("A shiver runs down your ", 0) == 0)
            << feeling;
        frightened = said("You are frightened to death, and unable to move.");
    }
    ASSERT_TRUE(frightened);
    EXPECT_TRUE(u_helpless(hm_afraid));
    int ghosts = 0;
    for (const monst *m = level->monlist; m; m = m->nmon)
        if (!m->deadmonster && m->data == &mons[PM_GHOST]) {
            ghosts++;
            EXPECT_FALSE(m->mpeaceful);
        }
    EXPECT_EQ(ghosts, 1);
}

TEST_F(Temple, MolochsSanctumTurnsItsHighPriestHostileEvenUnheard)
{
    // A sleeping high priest says nothing but must turn hostile all the same, so the anger can't
    // hang on the speech.
    for (const bool asleep : {false, true}) {
        SCOPED_TRACE(asleep);
        ASSERT_NE(rebuild_temple(A_NONE, shrine_bit | sanctum_bit, true), nullptr);
        EXPECT_EQ(priest->data, &mons[PM_HIGH_PRIEST]);
        priest->msleeping = asleep;
        leave_temple();
        client.forget_calls();
        enter_temple();
        EXPECT_FALSE(priest->mpeaceful);
        EXPECT_EQ(said("\"Infidel, you have entered Moloch's Sanctum!\""), !asleep);
        EXPECT_FALSE(said("You experience a strange sense of peace."));
    }
}

TEST_F(Temple, SanctuaryShieldsOnlyAWorthyHeroFromOrdinaryMonsters)
{
    // The conditions for sanctuary are broken one at a time, with the record and the priest's mood
    // restored in between, so that each refusal has a single cause. A call with a monster asks
    // about that monster; a call with null asks about the given square.
    hero_inside(13, 7);
    monst *newt = make(PM_NEWT, 14, 8);
    monst *angel = make(PM_ANGEL, 14, 5);
    EXPECT_TRUE(in_your_sanctuary(newt, 0, 0));
    EXPECT_TRUE(in_your_sanctuary(nullptr, 10, 8));
    EXPECT_FALSE(in_your_sanctuary(angel, 0, 0)) << "a minion goes where it likes";
    EXPECT_FALSE(in_your_sanctuary(nullptr, 5, door_y)) << "outside the temple";

    u.ualign.record = -4;
    EXPECT_FALSE(in_your_sanctuary(newt, 0, 0)) << "a sinner finds no sanctuary";
    u.ualign.record = 10;
    priest->mpeaceful = 0;
    EXPECT_FALSE(in_your_sanctuary(newt, 0, 0)) << "an angry priest gives none";
    priest->mpeaceful = 1;
    hero_inside(5, door_y);
    EXPECT_FALSE(in_your_sanctuary(newt, 0, 0)) << "the hero left the temple";
}

TEST_F(Temple, PeacefulPriestKeepsCloseToItsAltar)
{
    // A priest that stood still would pass both bounds checks, so the test also requires at least
    // one step.
    bool moved = false;
    for (int turn = 0; turn < 150; turn++) {
        const xchar x = priest->mx, y = priest->my;
        // dochugw moves just this monster, so the turn counter is advanced by hand.
        moves++;
        dochugw(priest);
        moved |= x != priest->mx || y != priest->my;
        ASSERT_TRUE(inside_temple(priest));
        ASSERT_LE(distance_from_altar(priest), 2);
    }
    EXPECT_TRUE(moved);
}

TEST_F(Temple, ConfusedPriestWandersAtRandomWithinTheTemple)
{
    int farthest = 0;
    for (int turn = 0; turn < 300; turn++) {
        // Set again every turn, so that a recovery can't cut the wandering short.
        priest->mconf = 1;
        moves++;
        dochugw(priest);
        ASSERT_TRUE(inside_temple(priest));
        farthest = std::max(farthest, distance_from_altar(priest));
    }
    // The altar is at x 11 and the floor spans x 10 to 14 and y 5 to 8, so a distance above 2
    // means the priest reached the column at x 14. A peaceful priest in its right mind stays
    // within 2.
    EXPECT_GT(farthest, 2);
}

// A confused monster's candidate squares include those of the creatures around it, and the
// square of a displaced hero is one; the room-bound step takes none of them.
TEST_F(Temple, AConfusedPriestHemmedInByCreaturesKeepsItsSquare)
{
    // The temple's corner: its other neighbours are walls.
    const int corner_x = shop_lx, corner_y = shop_ly;
    for (const bool hero_beside : {false, true}) {
        SCOPED_TRACE(hero_beside ? "the displaced hero beside it" : "monsters all around");
        move_to(priest, corner_x, corner_y);
        priest->mconf = 1;
        if (hero_beside) {
            hero_inside(corner_x + 1, corner_y);
            // The priest's belief is put in the opposite corner, (14, 8), while the hero really
            // stands at (11, 5). The real square then isn't the one the priest takes for the
            // hero's.
            priest->mux = shop_hx;  // where it believes the hero's image to be
            priest->muy = shop_hy;
        }
        std::vector<monst *> around;
        // The three floor neighbours of the corner (10, 5). In the second round the hero holds
        // (11, 5), so newts fill the other two.
        for (const auto &[x, y] : {std::pair{corner_x + 1, corner_y}, {corner_x, corner_y + 1},
                                   {corner_x + 1, corner_y + 1}})
            if (!hero_beside || x != u.ux || y != u.uy)
                around.push_back(make(PM_NEWT, x, y));

        EXPECT_EQ(move_special(priest, false, true, false, true, corner_x, corner_y, shop_hx,
                               shop_hy),
                  0);
        EXPECT_EQ(level->monsters[corner_x][corner_y], priest);
        for (monst *mon : around) {
            // A step onto a creature's square would overwrite its map entry, which this would
            // show.
            EXPECT_EQ(level->monsters[mon->mx][mon->my], mon);
            mongone(mon);
        }
    }
}

TEST_F(Temple, PriestOutsideItsTempleMovesAsAnyMonster)
{
    move_to(priest, 5, door_y);
    // With -1 pri_move declines, and the priest is left to ordinary monster movement.
    EXPECT_EQ(pri_move(priest), -1);
}

TEST_F(Temple, AngryPriestGoesForTheHeroInItsTempleAndStrikes)
{
    hero_inside(14, 8);
    u.uhp = u.uhpmax = 1000;
    priest->mpeaceful = 0;
    drop_wands(priest);
    // The priest starts at (12, 6), 2 away from the hero at (14, 8). The one step that shortens
    // this is the diagonal to (13, 7). pri_move reports a step as 1 and, further down, an attack
    // made without moving as 0.
    const int start = distance_to_hero(priest);
    EXPECT_EQ(pri_move(priest), 1);
    EXPECT_LT(distance_to_hero(priest), start);

    move_to(priest, 13, 7);
    // The name is taken before the attack and looked for in any message, so a hit and a miss both
    // count.
    const std::string name = Monnam(priest);
    client.forget_calls();
    EXPECT_EQ(pri_move(priest), 0);
    EXPECT_EQ(priest->mx, 13);
    EXPECT_THAT(client.messages(), Contains(HasSubstr(name)));
}

TEST_F(Temple, APriestKilledByItsOwnAttackTakesNoStep)
{
    hero_inside(14, 8);
    u.uhp = u.uhpmax = 1000;
    priest->mpeaceful = 0;
    drop_wands(priest);
    // The priest's other wands are gone, so this is the one it can zap. A single hit point makes
    // the returning bolt fatal, and -2 reports the death.
    obj *wand = give(priest, WAN_COLD);
    wand->spe = 8;
    move_to(priest, 13, 7);
    priest->mhp = 1;
    // The bolt bounces off the corner behind the hero back through the priest.
    EXPECT_EQ(pri_move(priest), -2);
    EXPECT_TRUE(priest->deadmonster);
}

TEST_F(Temple, AngeringThePriestOfAConvertedAltarEndsItsService)
{
    hero_inside(13, 7);
    angry_priest();
    EXPECT_FALSE(priest->mpeaceful);
    EXPECT_TRUE(priest->ispriest) << "its altar still stands";

    // Peace is restored so that the second call has something to change.
    priest->mpeaceful = 1;
    // The altar now belongs to another god but keeps its shrine mark. The priest loses its post:
    // it becomes a minion with room 0, findpriest no longer finds it, and has_shrine gives 0
    // despite the mark.
    level->locations[altar_x][altar_y].flags = altar_mask(A_CHAOTIC) | shrine_bit;
    angry_priest();
    EXPECT_FALSE(priest->mpeaceful);
    EXPECT_FALSE(priest->ispriest);
    EXPECT_TRUE(priest->isminion);
    EXPECT_EQ(EPRI(priest)->shroom, 0);
    EXPECT_EQ(findpriest(3), nullptr);
    EXPECT_EQ(has_shrine(priest), 0u);
}

TEST_F(Temple, PriestsOfOtherLevelsAreClearedAndBonesPriestsAdopted)
{
    clearpriests();
    EXPECT_FALSE(priest->deadmonster) << "its temple is on this level";
    // Moving the recorded home one level down makes the priest a stranger here. Restoring it as an
    // ordinary level keeps that home, while restoring it from bones rewrites it to the current
    // level.
    EPRI(priest)->shrlevel.dlevel = xchar(u.uz.dlevel + 1);
    restpriest(priest, false);
    EXPECT_FALSE(on_level(&EPRI(priest)->shrlevel, &u.uz)) << "not from bones";
    restpriest(priest, true);
    EXPECT_TRUE(on_level(&EPRI(priest)->shrlevel, &u.uz));
    EPRI(priest)->shrlevel.dlevel = xchar(u.uz.dlevel + 1);
    clearpriests();
    EXPECT_TRUE(priest->deadmonster);
}

struct title_case {
    const char *name;
    void (*setup)(monst *);
    const char *title;  // with %s for the god
    aligntyp god;
};

// The two minion cases differ in shroom: 1 makes a renegade and 0 a plain roamer. For a monster
// that isn't a temple priest the field is thus a mark and not a room number.
const title_case title_cases[] = {
    {"temple priest", [](monst *) {}, "the priest of %s", A_LAWFUL},
    {"priestess", [](monst *m) { m->female = 1; }, "the priestess of %s", A_LAWFUL},
    {"invisible", [](monst *m) { m->minvis = 1; }, "the invisible priest of %s", A_LAWFUL},
    {"renegade",
     [](monst *m) {
         m->ispriest = 0;
         m->isminion = 1;
         EPRI(m)->shroom = 1;
         EPRI(m)->shralign = A_CHAOTIC;
     },
     "the renegade priest of %s", A_CHAOTIC},
    {"roamer",
     [](monst *m) {
         m->ispriest = 0;
         m->isminion = 1;
         EPRI(m)->shroom = 0;
     },
     "the priest of %s", A_LAWFUL},
    {"high priest", [](monst *m) { m->data = &mons[PM_HIGH_PRIEST]; }, "the high priest of %s",
     A_LAWFUL},
};

TEST_F(Temple, TitlesNameTheGodServed)
{
    for (const title_case &c : title_cases) {
        SCOPED_TRACE(c.name);
        monst *m = make(PM_ALIGNED_PRIEST, 14, 8);
        ASSERT_NE(m, nullptr);
        *EPRI(m) = *EPRI(priest);
        // The new monster starts as a copy of the temple's own lawful priest, male and in service,
        // so that a setup states just what differs.
        m->ispriest = 1;
        m->female = 0;
        c.setup(m);
        EXPECT_EQ(std::string(priestname(m, false)), msgprintf(c.title, align_gname(c.god)));
        mongone(m);
    }
}

TEST_F(Temple, AngelsAreTitledByTheirGod)
{
    monst *angel = mk_roamer(&mons[PM_ANGEL], A_NEUTRAL, level, 14, 8, false, 0);
    ASSERT_NE(angel, nullptr);
    EXPECT_EQ(std::string(priestname(angel, false)),
              msgprintf("the Angel of %s", align_gname(A_NEUTRAL)));
    // Taming alone turns the title into that of a guardian.
    angel->mtame = 10;
    EXPECT_EQ(std::string(priestname(angel, false)),
              msgprintf("the guardian Angel of %s", align_gname(A_NEUTRAL)));
}

TEST_F(Temple, RoamersServeTheirAlignmentAndTurnOnAnotherGodsHero)
{
    // A newt serves no god, so no roamer is made of it.
    EXPECT_EQ(mk_roamer(&mons[PM_NEWT], A_LAWFUL, level, 14, 8, true, 0), nullptr);
    monst *renegade = mk_roamer(&mons[PM_ALIGNED_PRIEST], A_LAWFUL, level, 14, 8, false, 0);
    ASSERT_NE(renegade, nullptr);
    EXPECT_TRUE(renegade->isminion && !renegade->ispriest);
    EXPECT_FALSE(renegade->mpeaceful);
    EXPECT_EQ(EPRI(renegade)->shroom, 1) << "a hostile priest of the hero's own god";
    monst *angel = mk_roamer(&mons[PM_ANGEL], A_CHAOTIC, level, 14, 5, true, 0);
    ASSERT_NE(angel, nullptr);
    EXPECT_TRUE(angel->mpeaceful);
    EXPECT_EQ(*served_alignment(angel), A_CHAOTIC);
    // The angel was made peaceful but serves another god than the lawful hero, so the reset turns
    // it hostile. The lawful one below stays peaceful.
    reset_hostility(angel);
    EXPECT_FALSE(angel->mpeaceful);
    monst *friendly = mk_roamer(&mons[PM_ANGEL], A_LAWFUL, level, 13, 8, true, 0);
    ASSERT_NE(friendly, nullptr);
    reset_hostility(friendly);
    EXPECT_TRUE(friendly->mpeaceful);
}

TEST_F(Temple, TheHerosRayCallsDownTheGodOnlyForAPriestInItsTemple)
{
    const auto god_spoke = [this] {
        // The ends of the lines are compared because the words are preceded by a lead-in. Any one
        // of the three sayings will do.
        return std::ranges::any_of(client.messages(), [](const std::string &m) {
            return m.ends_with("\"Thou shalt suffer!\"") ||
                   m.ends_with("\"How darest thou harm my servant!\"") ||
                   m.ends_with("\"Thou dost profane my shrine!\"");
        });
    };
    // The resistance, with the 500 hit points given in each round, is there to keep the hero alive
    // through the god's answer.
    u.uintrinsic[SHOCK_RES] |= reason_bit(os_outside);
    for (bool at_home : {true, false}) {
        SCOPED_TRACE(at_home ? "in its temple" : "a temple priest from another level");
        ASSERT_NE(rebuild_temple(), nullptr);
        // The hero stands at (13, 6), next to the priest at (12, 6), and inside the temple in both
        // rounds. What differs is the home level recorded for the priest.
        hero_inside(altar_x + 2, altar_y);
        if (!at_home)
            EPRI(priest)->shrlevel.dlevel++;
        u.uhp = u.uhpmax = 500;
        client.forget_calls();
        bool shopdamage = false;
        zap_over_floor(priest->mx, priest->my, 0, &shopdamage);
        EXPECT_EQ(god_spoke(), at_home);
    }
}

}  // namespace

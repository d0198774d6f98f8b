// The levels below the castle, Vlad's Tower, the planes and every role's quest, each built
// from the data archive at its place in a seeded game: the things the engine's code expects
// of each of them (the temples and their altars, the Wizard's tower, the water level's
// extent and portal, the quest's leader, nemesis and artifact).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mkroom.h"
#include "sp_lev_game_fixture.h"

namespace {

constexpr unsigned align_bits = 7, temple_altar_bit = 8, sanctum_altar_bit = 16;

bool species_is(const monst *m, int pm) { return m->data == &mons[pm]; }

int count_species(const struct level *lev, int pm)
{
    return count_monsters(lev, [pm](const monst *m) { return species_is(m, pm); });
}

int count_terrain(const struct level *lev, schar typ)
{
    return count_squares(lev, [typ](int, int, const rm &sq) { return sq.typ == typ; });
}

const mkroom *room_of_type(const struct level *lev, schar rtype)
{
    return search_special(const_cast<struct level *>(lev), rtype);
}

// The altar flags of every altar inside the room.
std::vector<unsigned> altars_in(const struct level *lev, const mkroom &r)
{
    std::vector<unsigned> altars;
    for (int x = r.lx; x <= r.hx; x++)
        for (int y = r.ly; y <= r.hy; y++)
            if (lev->locations[x][y].typ == ALTAR)
                altars.push_back(lev->locations[x][y].flags);
    return altars;
}

// Moloch's altar (no alignment) in a temple; `high` for the sanctum's high altar.
void expect_moloch_temple(const struct level *lev, bool high)
{
    const mkroom *temple = room_of_type(lev, RTYPE_TEMPLE);
    ASSERT_NE(temple, nullptr);
    const std::vector<unsigned> altars = altars_in(lev, *temple);
    ASSERT_EQ(altars.size(), 1u);
    EXPECT_EQ(altars[0] & align_bits, 0u);
    EXPECT_TRUE(altars[0] & temple_altar_bit);
    EXPECT_EQ(bool(altars[0] & sanctum_altar_bit), high);
}

void valley_duties(const struct level *lev)
{
    expect_moloch_temple(lev, false);
    EXPECT_NE(room_of_type(lev, RTYPE_MORGUE), nullptr);
}

// The sanctum's temple gets secret doors in its walls when the level is finished.
void sanctum_duties(const struct level *lev)
{
    expect_moloch_temple(lev, true);
    const mkroom *temple = room_of_type(lev, RTYPE_TEMPLE);
    ASSERT_NE(temple, nullptr);
    int secret = 0;
    for (int x = temple->lx - 1; x <= temple->hx + 1; x++)
        for (int y = temple->ly - 1; y <= temple->hy + 1; y++)
            secret += lev->locations[x][y].typ == SDOOR;
    EXPECT_GE(secret, 1);
    EXPECT_TRUE(lev->flags.noteleport);
    // Moloch's high priest keeps the Amulet.
    int amulets = 0;
    for (const monst *m = lev->monlist; m; m = m->nmon)
        for (const obj *o = m->minvent; o; o = o->nobj)
            if (o->otyp == AMULET_OF_ZADUZI) {
                amulets++;
                EXPECT_TRUE(species_is(m, PM_HIGH_PRIEST));
            }
    EXPECT_EQ(amulets, 1);
}

void juiblex_duties(const struct level *lev)
{
    EXPECT_EQ(count_species(lev, PM_JUIBLEX), 1);
    EXPECT_GE(count_terrain(lev, POOL) + count_terrain(lev, MOAT), 40);
}

void baalz_duties(const struct level *lev) { EXPECT_EQ(count_species(lev, PM_BAALZEBUB), 1); }

void asmodeus_duties(const struct level *lev) { EXPECT_EQ(count_species(lev, PM_ASMODEUS), 1); }

// Orcus's town keeps its shops but none of their keepers.
void orcus_duties(const struct level *lev)
{
    EXPECT_EQ(count_species(lev, PM_ORCUS), 1);
    int shops = 0;
    for (int i = 0; i < lev->nroom; i++)
        shops += lev->rooms[i].rtype >= RTYPE_SHOP;
    EXPECT_GE(shops, 2);
    EXPECT_EQ(count_monsters(lev, [](const monst *m) { return m->isshk != 0; }), 0);
}

// In_W_tower reads the current level's arrival area.
bool in_tower(struct level *lev, int x, int y)
{
    struct level *const was = level;
    level = lev;
    const bool inside = In_W_tower(x, y, &lev->z);
    level = was;
    return inside;
}

// Each of the Wizard's three levels: the tower is the area arrivals from outside avoid,
// the stairs lie outside it and its own levels are joined inside it by ladders.
void expect_wizard_tower(struct level *lev, bool ladder_up, bool ladder_down)
{
    ASSERT_GT(lev->dndest.nlx, 0);
    ASSERT_TRUE(stairway_exists(lev->upstair));
    ASSERT_TRUE(stairway_exists(lev->dnstair));
    EXPECT_FALSE(in_tower(lev, lev->upstair.sx, lev->upstair.sy));
    EXPECT_FALSE(in_tower(lev, lev->dnstair.sx, lev->dnstair.sy));
    // The tower's outer wall is whole: no door, not even a hidden one, breaks it.
    const dest_area &t = lev->dndest;
    EXPECT_EQ(count_squares(lev,
                            [&](int x, int y, const rm &sq) {
                                const bool on_wall =
                                    x >= t.nlx && x <= t.nhx && y >= t.nly && y <= t.nhy &&
                                    (x == t.nlx || x == t.nhx || y == t.nly || y == t.nhy);
                                return on_wall && (sq.typ == DOOR || sq.typ == SDOOR);
                            }),
              0);
    EXPECT_EQ(stairway_exists(lev->upladder), ladder_up);
    EXPECT_EQ(stairway_exists(lev->dnladder), ladder_down);
    if (ladder_up) {
        EXPECT_TRUE(in_tower(lev, lev->upladder.sx, lev->upladder.sy));
    }
    if (ladder_down) {
        EXPECT_TRUE(in_tower(lev, lev->dnladder.sx, lev->dnladder.sy));
    }
}

// The top of the tower: the Wizard and his book, and the morgue the level's finishing
// step gives a secret door.
void wizard1_duties(struct level *lev)
{
    expect_wizard_tower(lev, false, true);
    int wizards = 0;
    for (const monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster && species_is(m, PM_WIZARD_OF_ZADUZI)) {
            wizards++;
            EXPECT_TRUE(in_tower(lev, m->mx, m->my));
        }
    EXPECT_EQ(wizards, 1);
    int books = 0;
    for (const obj *o = lev->objlist; o; o = o->nobj)
        if (o->otyp == SPE_BOOK_OF_THE_DEAD) {
            books++;
            EXPECT_TRUE(in_tower(lev, o->ox, o->oy));
        }
    EXPECT_EQ(books, 1);
    const mkroom *morgue = room_of_type(lev, RTYPE_MORGUE);
    ASSERT_NE(morgue, nullptr);
    EXPECT_TRUE(in_tower(lev, morgue->lx, morgue->ly));
}

void wizard2_duties(struct level *lev) { expect_wizard_tower(lev, true, true); }

// The bottom of the tower is reached by the portal of the first fake wizard's level.
void wizard3_duties(struct level *lev)
{
    expect_wizard_tower(lev, true, false);
    int portals = 0;
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL) {
            portals++;
            EXPECT_TRUE(in_tower(lev, t->tx, t->ty));
            EXPECT_TRUE(on_level(&t->dst, &gamestate.topology.d_portal_level));
        }
    EXPECT_EQ(portals, 1);
}

void vlad_duties(const struct level *lev)
{
    EXPECT_EQ(count_species(lev, PM_VLAD_THE_IMPALER), 1);
}

// A plane's one way on: its magic portal to the named plane.
void expect_portal_to(const struct level *lev, const d_level &to)
{
    int portals = 0;
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL) {
            portals++;
            EXPECT_TRUE(on_level(&t->dst, &to));
        }
    EXPECT_EQ(portals, 1);
}

void earth_duties(const struct level *lev)
{
    expect_portal_to(lev, gamestate.topology.d_air_level);
}

void air_duties(const struct level *lev)
{
    expect_portal_to(lev, gamestate.topology.d_fire_level);
    EXPECT_GE(count_terrain(lev, AIR), 600);
}

void fire_duties(const struct level *lev)
{
    expect_portal_to(lev, gamestate.topology.d_water_level);
    EXPECT_GE(count_terrain(lev, LAVAPOOL), 300);
}

// The bubbles move over columns 3 to 78 and rows 1 to 20: all of it water or their air.
void water_duties(const struct level *lev)
{
    expect_portal_to(lev, gamestate.topology.d_astral_level);
    EXPECT_EQ(count_squares(lev,
                            [](int x, int y, const rm &sq) {
                                return x >= 3 && x <= 78 && y >= 1 && y <= 20 &&
                                       sq.typ != WATER && sq.typ != AIR;
                            }),
              0);
}

// Three high altars, one of each alignment, each in its temple with its high priest.
void astral_duties(const struct level *lev)
{
    std::vector<unsigned> masks;
    for (int i = 0; i < lev->nroom; i++)
        if (lev->rooms[i].rtype == RTYPE_TEMPLE)
            for (unsigned flags : altars_in(lev, lev->rooms[i])) {
                EXPECT_TRUE(flags & sanctum_altar_bit);
                masks.push_back(flags & align_bits);
            }
    std::sort(masks.begin(), masks.end());
    EXPECT_EQ(masks, (std::vector<unsigned>{1, 2, 4}));
    EXPECT_EQ(count_terrain(lev, ALTAR), 3);
    EXPECT_EQ(count_species(lev, PM_HIGH_PRIEST), 3);
}

// The quest's home: its leader among the guardians.
void qstart_duties(const struct level *lev, const Role &role)
{
    EXPECT_EQ(count_species(lev, role.ldrnum), 1);
    EXPECT_GE(count_species(lev, role.guardnum), 4);
}

// The quest's goal: the nemesis and the artifact the hero came for.
void qgoal_duties(const struct level *lev, const Role &role)
{
    EXPECT_EQ(count_species(lev, role.neminum), 1);
    EXPECT_EQ(count_objects(lev, [&](const obj *o) { return o->oartifact == role.questarti; }), 1);
}

struct duty_row {
    std::string file;
    std::function<void(struct level *)> check;
};

std::vector<duty_row> duty_rows()
{
    std::vector<duty_row> rows = {
        {"valley.lev", valley_duties},     {"sanctum.lev", sanctum_duties},
        {"juiblex.lev", juiblex_duties},   {"baalz.lev", baalz_duties},
        {"asmodeus.lev", asmodeus_duties}, {"orcus.lev", orcus_duties},
        {"wizard1.lev", wizard1_duties},   {"wizard2.lev", wizard2_duties},
        {"wizard3.lev", wizard3_duties},   {"tower1.lev", vlad_duties},
        {"earth.lev", earth_duties},       {"air.lev", air_duties},
        {"fire.lev", fire_duties},         {"water.lev", water_duties},
        {"astral.lev", astral_duties},
    };
    for (const Role *r = roles; r->filecode; r++) {
        const std::string code = r->filecode;
        rows.push_back({code + "-strt.lev", [r](struct level *lev) { qstart_duties(lev, *r); }});
        rows.push_back({code + "-goal.lev", [r](struct level *lev) { qgoal_duties(lev, *r); }});
    }
    return rows;
}

class LevelDuties : public GameLevels, public ::testing::WithParamInterface<duty_row> {};

TEST_P(LevelDuties, BuildsAtItsPlaceWithItsDuties)
{
    struct level *lev = build(GetParam().file);
    ASSERT_NE(lev, nullptr);
    expect_sound_level(lev);
    GetParam().check(lev);
}

INSTANTIATE_TEST_SUITE_P(DeepLevels, LevelDuties, ::testing::ValuesIn(duty_rows()),
                         [](const ::testing::TestParamInfo<duty_row> &info) {
                             std::string name = info.param.file.substr(0, info.param.file.size() - 4);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The generator finds the file of each of these levels under the name the game gives it:
// special levels by their own name, Vlad's Tower's by its number, the quest's after the
// hero's role, with the fillers between them.
TEST_F(GameLevels, TheGeneratorMakesEveryLevelBelowTheCastleAndBeyond)
{
    std::vector<d_level> places;
    for (const char *name : {"valley", "juiblex", "baalz", "asmodeus", "orcus", "wizard1",
                             "wizard2", "wizard3", "sanctum", "earth", "air", "fire", "water",
                             "astral"})
        places.push_back(find_level(name)->dlevel);
    for (const xchar dnum :
         {dname_to_dnum("Vlad's Tower"), xchar(gamestate.topology.d_qstart_level.dnum)}) {
        const d_level top = {dnum, 1};
        for (xchar l = 1; l <= dunlevs_in_dungeon(&top); l++)
            places.push_back({dnum, l});
    }
    for (const d_level &z : places) {
        SCOPED_TRACE(testing::Message() << "dungeon " << int(z.dnum) << " level " << int(z.dlevel));
        const size_t errors_before = trouble_log().size();
        struct level *lev = nullptr;
        ASSERT_EQ(checked([&] { lev = mklev(&z); }), 0);
        EXPECT_EQ(trouble_log().substr(errors_before), "");
        expect_sound_level(lev);
    }
}

}  // namespace

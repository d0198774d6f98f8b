// Dragon halls: a colour, dragons of three ages on a hoard of gold, gems and matching items.

#include "mkroom.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "makemon.h"
#include "mklev.h"
#include "mkobj.h"
#include "monst_types.h"
#include "objclass.h"
#include "permonst.h"
#include "rng.h"
#include "terrain.h"

namespace {

// Stocks a hall with dragons of one colour and their hoard. fill_dragonhall draws an age value and
// a row of the colour table, shuffles the usable squares, then lets a square's place in the
// shuffled list decide the dragon's age. Every usable square gets gold, a gem and one more item,
// whether or not a dragon lies there. The ring that may replace item C is worked out once per
// hall.
struct dragon_colour {
    int16_t adult, young, young_old, elder, ancient;  // young_old: the young kind from a = 13
    // On each square the precious and the lesser stone have one chance in four each, and the glass
    // has the other two.
    int16_t precious, lesser, glass;
    // Out of twelve draws in hoard_item, A comes up on one, B on three and C on three; item D has
    // three of its own.
    int16_t item_a, item_b, item_c;
    const char *gem_word;  // rings of this appearance replace item C as item D
};

// clang-format off
constexpr dragon_colour dragon_colours[] = {
//   adult                  young (a < 13)            young (a >= 13)           elder                     ancient
//   precious   lesser       glass                    item A                 item B            item C                    gem word
    {PM_RED_DRAGON,    PM_BABY_RED_DRAGON,    PM_YOUNG_RED_DRAGON,    PM_ELDER_RED_DRAGON,    PM_ANCIENT_RED_DRAGON,
     RUBY,      GARNET,      WORTHLESS_RED_GLASS,     WAN_FIRE,              SCR_FIRE,         RIN_FIRE_RESISTANCE,      "ruby"},
    {PM_BLUE_DRAGON,   PM_BABY_BLUE_DRAGON,   PM_YOUNG_BLUE_DRAGON,   PM_ELDER_BLUE_DRAGON,   PM_ANCIENT_BLUE_DRAGON,
     SAPPHIRE,  AQUAMARINE,  WORTHLESS_BLUE_GLASS,    WAN_LIGHTNING,         CORNUTHAUM,       RIN_SHOCK_RESISTANCE,     "sapphire"},
    {PM_GREEN_DRAGON,  PM_BABY_GREEN_DRAGON,  PM_YOUNG_GREEN_DRAGON,  PM_ELDER_GREEN_DRAGON,  PM_ANCIENT_GREEN_DRAGON,
     EMERALD,   JADE,        WORTHLESS_GREEN_GLASS,   AMULET_VERSUS_POISON,  POT_SICKNESS,     RIN_POISON_RESISTANCE,    "emerald"},
    {PM_WHITE_DRAGON,  PM_BABY_WHITE_DRAGON,  PM_YOUNG_WHITE_DRAGON,  PM_ELDER_WHITE_DRAGON,  PM_ANCIENT_WHITE_DRAGON,
     DIAMOND,   OPAL,        WORTHLESS_WHITE_GLASS,   WAN_COLD,              ICE_BOX,          RIN_COLD_RESISTANCE,      "diamond"},
    {PM_ORANGE_DRAGON, PM_BABY_ORANGE_DRAGON, PM_YOUNG_ORANGE_DRAGON, PM_ELDER_ORANGE_DRAGON, PM_ANCIENT_ORANGE_DRAGON,
     JACINTH,   AGATE,       WORTHLESS_ORANGE_GLASS,  WAN_SLEEP,             ORANGE,           AMULET_OF_RESTFUL_SLEEP,  "agate"},
};
// clang-format on
static_assert(std::size(dragon_colours) == 5);

// Draw 0 red, 1 blue, 2 green, 3 white, 4 orange, 5 red again.
const dragon_colour &colour_of_draw(int draw) { return dragon_colours[draw == 5 ? 0 : draw]; }

// Gives the description an object type shows in this game, following oc_descr_idx when it is set.
// An index of 0 counts as unset and the type's own number is used. The result can be null.
const char *appearance(int otyp)
{
    const int idx = objects && objects[otyp].oc_descr_idx ? objects[otyp].oc_descr_idx : otyp;
    return obj_descr[size_t(idx)].oc_descr;
}

// Looks through the rings for one described by the colour's gem word, such as "ruby" in a red
// hall. The last match wins, and without a match item C is kept. The two ring constants must
// enclose the whole range to search.
int item_d(const dragon_colour &c)
{
    int item = c.item_c;
    for (int ring = RIN_ADORNMENT; ring <= RIN_PROTECTION_FROM_SHAPE_CHANGERS; ring++)
        if (const char *text = appearance(ring); text && !std::strcmp(text, c.gem_word))
            item = ring;
    return item;
}

std::vector<coord> hall_squares(struct level *lev, const mkroom *sroom)
{
    std::vector<coord> squares;
    for (int x = sroom->lx; x <= sroom->hx; x++)
        for (int y = sroom->ly; y <= sroom->hy; y++) {
            const int typ = lev->locations[x][y].typ;
            // Other terrain in the rectangle, such as walls and doors, gets neither hoard nor
            // dragon.
            if (typ == CORR || typ == ROOM || typ == FOUNTAIN)
                squares.push_back({xchar(x), xchar(y)});
        }
    return squares;
}

void hoard_item(struct level *lev, const dragon_colour &c, int itemd, coord p, enum rng stream)
{
    int otyp;
    switch (rn2_on_rng(12, stream)) {
    case 1: otyp = c.item_a; break;
    case 2: otyp = CHEST; break;
    case 3: case 4: case 5: otyp = c.item_b; break;
    case 6: case 7: case 8: otyp = itemd; break;
    // Any ring will do here, so the object is made by class and the shared call below is skipped.
    case 9: mkobj_at(OCLASS_RING, lev, p.x, p.y, false, stream); return;
    default: otyp = c.item_c; break;
    }
    mksobj_at(otyp, lev, p.x, p.y, true, false, stream);
}

}  // namespace

void fill_dragonhall(struct level *lev, mkroom *sroom, enum rng stream)
{
    // The value stays below the depth, so a >= 13, with its ancient dragons, first becomes
    // possible at depth 14.
    const int a = rn2_on_rng(std::max(int(depth(&lev->z)), 1), stream);
    const dragon_colour &c = colour_of_draw(rn2_on_rng(6, stream));
    const int itemd = item_d(c);
    std::vector<coord> squares = hall_squares(lev, sroom);
    if (squares.empty())
        return;
    // The index of the last square, not the number of squares; the bounds below are inclusive.
    const int m = int(squares.size()) - 1;
    // rn2(M) over a hall of one square would be a draw over nothing: that square stays put.
    for (int k = 0; k <= m && m > 0; k++)
        std::swap(squares[size_t(k)], squares[size_t(rn2_on_rng(m, stream))]);
    // With 61 squares m is 60: d is 0 to 4, so two to six squares hold the oldest dragons, and the
    // next six or seven hold adults. Young ones follow up to index 54 to 60, which leaves at most
    // six squares without a dragon. In a hall of one square, last_old is 1 and the only dragon is
    // an old one.
    const int d = rn2_on_rng(m / 15 + 1, stream);
    const int last_old = d + 1;
    const int last_adult = rn2_on_rng(m / 40 + 1, stream) + m / 10 + d + 1;
    const int last_young = m - rn2_on_rng(m / 10 + 1, stream);
    const int difficulty = level_difficulty(&lev->z);
    for (int i = 0; i <= m; i++) {
        const coord p = squares[size_t(i)];
        mkgold(rn2_on_rng(5 * difficulty + 7, stream) + 10, lev, p.x, p.y, stream);
        const int g = rn2_on_rng(4, stream);
        mksobj_at(g == 1 ? c.precious : g == 2 ? c.lesser : c.glass, lev, p.x, p.y, true, false,
                  stream);
        hoard_item(lev, c, itemd, p, stream);
        int pm = -1, mflags = 0;
        if (i <= last_old)
            pm = a < 13 ? c.elder : c.ancient, mflags = MKMON_HOSTILE;
        else if (i <= last_adult)
            pm = c.adult, mflags = MKMON_HOSTILE;
        else if (i <= last_young)
            pm = a < 13 ? c.young : c.young_old;
        // The hoard on this square has already been laid.
        if (pm < 0)
            continue;
        if (monst *mon = makemon(&mons[pm], lev, p.x, p.y, mflags); mon && mklev_may_sleep(mon))
            mon->msleeping = 1;
    }
}

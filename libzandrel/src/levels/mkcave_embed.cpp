// Fixed pieces embedded in a cave before it grows: the fake wizard's moat-ringed tower and
// the challenge area with its guardians, goods and reward. Embedded squares keep their cell
// values through every growth step.

#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "do_name.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level.h"
#include "level_types.h"
#include "makemon.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkcave_internal.h"
#include "mkmaze.h"
#include "mkobj.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "terrain.h"
#include "trap.h"

namespace {

// Stamps a fixed piece into the cave grid and stocks it with creatures and goods. do_tivcav_embed
// picks the piece by name; its builder draws an origin, has tivcav_embed_helper write cells, embed
// mask and terrain, and only then places monsters, traps and objects, which need that ground.
// Pieces are character maps read as [row][column], while the grid and the level are indexed
// [x][y]. The state behind tivcav() must already hold this build's random stream, since tiv_rn2
// and the object calls draw on it.
constexpr int level_stream = MKMON_RNG_ALL_LEVEL;

// clang-format off
// The fake tower: a moat around a small walled keep.
constexpr const char *fake_tower[] = {
    ".........",
    ".}}}}}}}.",
    ".}}---}}.",
    ".}--.--}.",
    ".}|...|}.",
    ".}--.--}.",
    ".}}---}}.",
    ".}}}}}}}.",
};
// clang-format on
constexpr int tower_rows = int(std::size(fake_tower)), tower_cols = 9;

constexpr int challenge_rows = 14, challenge_cols = 32;
constexpr int challenge_mid_col = 16, challenge_mid_row = 7;
using challenge_piece = std::array<std::string, challenge_rows>;

// One character of a piece with the two values it stands for. Doors and walls share the solid cell
// value, so only the terrain tells them apart.
struct map_char {
    char ch;
    int cell;
    schar typ;
};
// clang-format off
//  char  cell value                 terrain
constexpr map_char map_chars[] = {
    {' ', tiv_solid,                 STONE},
    {'+', tiv_solid,                 DOOR},
    {'-', tiv_solid,                 HWALL},
    {'|', tiv_solid,                 VWALL},
    {'#', tiv_corridor,              CORR},
    {'.', tiv_floor,                 ROOM},
    {'L', tiv_lava,                  LAVAPOOL},
    {'}', tiv_water,                 MOAT},
};
// clang-format on
static_assert(std::size(map_chars) == 8);

const map_char *find_map_char(char ch)
{
    for (const map_char &m : map_chars)
        if (m.ch == ch)
            return &m;
    return nullptr;
}

// Writes the piece at (col0, row0): every character but '?' fixes the cell, marks it
// embedded and sets its terrain at once, so that the piece's creatures find their ground.
template <typename Rows>
void tivcav_embed_helper(struct level *lev, const Rows &piece, int height, int width, int row0,
                         int col0)
{
    tivcav_state &st = tivcav();
    for (int r = 0; r < height; r++)
        for (int c = 0; c < width; c++) {
            const char ch = piece[r][c];
            if (ch == '?')
                continue;
            const map_char *m = find_map_char(ch);
            if (!m) {
                impossible("No TIV_TERRAIN constant (ci: [%d,%d][%d,%d](%d,%d)) for map "
                           "character %d ('%c').",
                           height, width, row0, col0, r, c, ch, ch);
                continue;
            }
            // The caller must choose an origin that keeps the whole piece on the map: the farthest
            // challenge origin, (43, 4), ends at (74, 17).
            const int x = col0 + c, y = row0 + r;
            st.map[x][y] = m->cell;
            st.embedmask[x][y] = true;
            lev->locations[x][y].typ = m->typ;
        }
}

monst *make_at(const permonst *ptr, struct level *lev, int x, int y, int mmflags)
{
    return makemon(ptr, lev, x, y, mmflags | level_stream);
}

// A guardian of a class with no species to offer is not made: never a random stand-in.
monst *make_of_class_at(char mclass, struct level *lev, int x, int y)
{
    const permonst *ptr = mkclass(&lev->z, mclass, 0, tivcav().rng);
    return ptr ? make_at(ptr, lev, x, y, 0) : nullptr;
}

void embed_fake_tower(struct level *lev, const char *proto)
{
    const enum rng stream = tivcav().rng;
    int row0 = 6, col0 = 35;
    if (!tiv_rn2(3)) {
        row0 = tiv_rn2(5) + 4;
        col0 = tiv_rn2(50) + 10;
    }
    tivcav_embed_helper(lev, fake_tower, tower_rows, tower_cols, row0, col0);
    // The centre of the keep is four squares in from the origin, so the usual origin (35, 6) gives
    // (39, 10). The lich stands there, the vampire one square west on floor, and the kraken at
    // (41, 12), which is a moat square.
    const int cx = col0 + 4, cy = row0 + 4;
    const monst *lich = make_of_class_at(McLich, lev, cx, cy);
    const monst *vampire = make_of_class_at(McVampire, lev, cx - 1, cy);
    const monst *kraken = make_at(&mons[PM_KRAKEN], lev, cx + 2, cy + 2, 0);
    if (!lich || !vampire || !kraken)
        pline(msgc_debug, "Failed to create special monster(s).");
    for (const coord at : {coord{xchar(cx), xchar(cy - 1)}, coord{xchar(cx), xchar(cy + 1)},
                           coord{xchar(cx - 1), xchar(cy)}, coord{xchar(cx + 1), xchar(cy)}})
        maketrap(lev, at.x, at.y, SQUEAKY_BOARD, stream);
    // Only the exact name fakewiz1 gets the portal; any other fakewiz name gets a random
    // amulet-class object on the same square.
    if (std::strcmp(proto, "fakewiz1") == 0) {
        const d_level &wiz3 = gamestate.topology.d_wiz3_level;
        mkportal(lev, xchar(cx), xchar(cy), wiz3.dnum, wiz3.dlevel);
    } else {
        mkobj_at(OCLASS_AMULET, lev, cx, cy, false, stream);
    }
}

void walled_room(challenge_piece &piece)
{
    // The layers from the rim inwards are corridor, wall and floor. Horizontal walls are tested
    // before vertical ones, so the corners come out as '-': (1, 1) is '-', (2, 1) is '|' and (2,
    // 2) is the first of 10 rows of 28 floor squares.
    for (int r = 0; r < challenge_rows; r++)
        for (int c = 0; c < challenge_cols; c++) {
            char &ch = piece[r][c];
            if (r == 0 || r == challenge_rows - 1 || c == 0 || c == challenge_cols - 1)
                ch = '#';
            else if (r == 1 || r == challenge_rows - 2)
                ch = '-';
            else if (c == 1 || c == challenge_cols - 2)
                ch = '|';
            else
                ch = '.';
        }
    // Two outcomes in six leave the room without a door, two put it in the bottom wall, and one
    // each in the left and right walls. The offset of 3 keeps it off the corners: columns 3 to 28
    // of a wall spanning 1 to 30.
    switch (tiv_rn2(6)) {
    case 1:
    // The discarded draw still advances the stream; without it the later draws of the build would
    // come out differently.
    case 2: tiv_rn2(26); break;  // a door outside the piece: nothing is placed
    case 3:
    case 4: piece[challenge_rows - 2][tiv_rn2(26) + 3] = '+'; break;
    case 5: piece[tiv_rn2(8) + 3][1] = '+'; break;
    default: piece[tiv_rn2(8) + 3][challenge_cols - 2] = '+'; break;
    }
}

// Floor squares beside an unfilled square become rock, so that the open shapes are walled.
void tivcav_embed_stone_edge(challenge_piece &piece)
{
    for (int c = 0; c < challenge_cols; c++)
        for (int r = 0; r < challenge_rows; r++) {
            // Rock is written as ' ' and not '?', so a square changed earlier in the scan does not
            // count as unfilled for its neighbours. The edge stays one square thick whatever the
            // scan order.
            if (piece[r][c] != '.')
                continue;
            bool edge = false;
            for (int dc = -1; dc <= 1; dc++)
                for (int dr = -1; dr <= 1; dr++) {
                    const int nr = r + dr, nc = c + dc;
                    edge |= nr >= 0 && nr < challenge_rows && nc >= 0 && nc < challenge_cols &&
                            piece[nr][nc] == '?';
                }
            if (edge)
                piece[r][c] = ' ';
        }
}

// Shape 3 marks no square: that challenge holds only its reward.
void carve_challenge(challenge_piece &piece, int shape)
{
    if (shape == 0 || shape == 4) {
        walled_room(piece);
        return;
    }
    if (shape == 1 || shape == 2)
        for (int r = 0; r < challenge_rows; r++)
            for (int c = 0; c < challenge_cols; c++) {
                const int i = c - challenge_mid_col, j = std::abs(r - challenge_mid_row);
                // Shape 2 is a disc; shape 1 is an ellipse, its row distance stretched by 15/6
                // before the circle test. Five rows from the middle gives 75 / 6 = 12, and 144 + 8
                // * 8 = 208 passes while 144 + 9 * 9 = 225 does not, so that row reaches 8 columns
                // each way.
                const int jj = shape == 2 ? j : j * 15 / 6;
                if (i * i + jj * jj <= (shape == 2 ? 35 : 224))
                    piece[r][c] = '.';
            }
    tivcav_embed_stone_edge(piece);
}

void make_goods(struct level *lev, int goods, int x, int y)
{
    const enum rng stream = tivcav().rng;
    switch (goods) {
    case 0: mksobj_at(CHEST, lev, x, y, true, false, stream); break;
    case 1: mkobj_at(OCLASS_WAND, lev, x, y, false, stream); break;
    case 2:
        mkobj_at(tiv_rn2(3) ? OCLASS_SCROLL : OCLASS_SPELLBOOK, lev, x, y, false, stream);
        break;
    case 3:
        // The limit is drawn afresh on each pass, so the loop ends at the first draw below the
        // number already made: draws of 2, 1 and 1 make two potions.
        for (int made = 0; rat_rne(2, 3, stream) >= made; made++)
            mkobj_at(OCLASS_POTION, lev, x, y, false, stream);
        break;
    default: mkobj_at(tiv_rn2(5) ? OCLASS_RING : OCLASS_AMULET, lev, x, y, false, stream); break;
    }
}

// clang-format off
// The guardians of a challenge by theme; the last of theme 5 suits the hero's sex.
constexpr int guardians[6][6] = {
    {PM_GOLDEN_NAGA, PM_GUARDIAN_NAGA, PM_BLACK_NAGA, PM_RED_NAGA, PM_PYTHON, PM_SALAMANDER},
    {PM_KRAKEN, PM_ELECTRIC_EEL, PM_BLACK_LIGHT, PM_COUATL, PM_WATER_ELEMENTAL, PM_WATER_TROLL},
    {PM_ANCIENT_BLACK_DRAGON, PM_ANCIENT_BLUE_DRAGON, PM_ANCIENT_YELLOW_DRAGON,
     PM_ANCIENT_ORANGE_DRAGON, PM_ANCIENT_WHITE_DRAGON, PM_ANCIENT_GREEN_DRAGON},
    {PM_LICH, PM_DEMILICH, PM_VAMPIRE_LORD, PM_SHADE, PM_SKELETON, PM_ALIGNED_PRIEST},
    {PM_MASTER_MIND_FLAYER, PM_MINOTAUR, PM_ISLAND_NYMPH, PM_PURPLE_WORM, PM_COCKATRICE,
     PM_CAPTAIN},
    {PM_SANDESTIN, PM_NALFESHNEE, PM_BALROG, PM_HEZROU, PM_ICE_DEVIL, PM_SUCCUBUS},
};
// clang-format on

int guardian_species(int theme, int m)
{
    if (theme == 5 && m == 5 && u.ufemale)
        return PM_INCUBUS;
    return guardians[theme][m];
}

// Every floor square gets goods and a hostile guardian; the sea themes stand in water, and the
// cell is made water too, so that the finished terrain keeps the pool the guardian was made in.
void stock_challenge(struct level *lev, const challenge_piece &piece, int row0, int col0)
{
    // Theme and goods are drawn once for the whole challenge, while the guardian's species is
    // drawn anew for each square.
    const int theme = tiv_rn2(6), goods = tiv_rn2(5);
    for (int c = 0; c < challenge_cols; c++)
        for (int r = 0; r < challenge_rows; r++) {
            if (piece[r][c] != '.')
                continue;
            const int x = col0 + c, y = row0 + r;
            const int m = tiv_rn2(6);
            if (theme <= 1) {
                lev->locations[x][y].typ = POOL;
                tivcav().map[x][y] = tiv_water;
            }
            make_goods(lev, goods, x, y);
            make_at(&mons[guardian_species(theme, m)], lev, x, y, MKMON_HOSTILE);
        }
}

void make_reward(struct level *lev, int x, int y)
{
    // clang-format off
    constexpr int weapons[10] = {LONG_SWORD, SILVER_SABER, TWO_HANDED_SWORD, FLAIL, ATHAME,
                                 RUNESWORD, SCIMITAR, PICK_AXE, LONG_SWORD, LONG_SWORD};
    // A repeated entry raises the odds: crystal plate mail has 2 chances in 8, and the long sword
    // above has 3 in 10.
    constexpr int armour[8] = {CRYSTAL_PLATE_MAIL, STUDDED_LEATHER_ARMOR, DWARVISH_MITHRIL_COAT,
                               OILSKIN_CLOAK, HELM_OF_BRILLIANCE, GAUNTLETS_OF_DEXTERITY,
                               SHIELD_OF_REFLECTION, CRYSTAL_PLATE_MAIL};
    // clang-format on
    const enum rng stream = tivcav().rng;
    const int depth_here = depth(&lev->z);
    obj *weapon = mksobj(lev, weapons[tiv_rn2(10)], true, true, stream);
    obj *armor = mksobj(lev, armour[tiv_rn2(8)], true, true, stream);
    weapon->oerodeproof = 1;
    // An enchantment outside -5 to 5 is kept; one inside is replaced by a draw plus a depth bonus,
    // which at depth 35 is 35 / 7 = 5.
    if (weapon->spe >= -5 && weapon->spe <= 5)
        weapon->spe = int8_t(rat_rne(2, 3, stream) + depth_here / 7);
    // The returned pointer replaces the old one before the weapon is placed. A weapon that is
    // already an artifact is not named again.
    if (!weapon->oartifact)
        weapon = oname_random_weapon(weapon, stream);
    place_object(weapon, lev, x, y);
    armor->oerodeproof = 1;
    if (armor->spe >= -3 && armor->spe <= 3)
        armor->spe = int8_t(rat_rne(2, 3, stream) + depth_here / 10);
    place_object(armor, lev, x, y);
}

void embed_challenge(struct level *lev)
{
    int row0 = 3, col0 = 23;
    if (!tiv_rn2(3)) {
        row0 = tiv_rn2(3) + 2;
        col0 = tiv_rn2(41) + 3;
    }
    challenge_piece piece;
    // Each row needs its full width before carving, because the shapes write characters in place.
    // What stays '?' is left to the growth of the cave.
    piece.fill(std::string(challenge_cols, '?'));
    carve_challenge(piece, tiv_rn2(5));
    tivcav_embed_helper(lev, piece, challenge_rows, challenge_cols, row0, col0);
    // Embedding has to come first: it writes ROOM on the floor squares, and the sea themes then
    // replace that with POOL. In the other order the water would be lost.
    stock_challenge(lev, piece, row0, col0);
    make_reward(lev, col0 + challenge_mid_col, row0 + challenge_mid_row);
}

}  // namespace

void do_tivcav_embed(struct level *lev, const char *proto)
{
    if (std::strncmp(proto, "fakewiz", 7) == 0)
        embed_fake_tower(lev, proto);
    else if (std::strcmp(proto, "challenge") == 0)
        embed_challenge(lev);
    else
        impossible("Don't know how to embed special-level content for %s", proto);
}

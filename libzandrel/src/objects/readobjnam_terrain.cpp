// Debug-mode wishes for traps and terrain at the hero's square.

#include <cstring>
#include <iterator>

#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "engrave.h"
#include "erosion.h"
#include "gamestate.h"
#include "messagechannel.h"
#include "messages.h"
#include "objnam.h"
#include "pickup_internal.h"
#include "readobjnam_internal.h"
#include "rng.h"
#include "terrain.h"
#include "terrain_change.h"
#include "trap.h"
#include "you.h"

namespace {

// The invocation level has one vibrating square, the one its remembered position names: a
// wished one takes that place, and the square it replaces goes.
void move_vibrating_square_here()
{
    if (!Invocation_lev(&u.uz))
        return;
    // The old position is copied before it is overwritten, because the code below needs it to find
    // the square being replaced.
    const coord old = gamestate.inv_pos;
    gamestate.inv_pos = {u.ux, u.uy};
    // With the hero already on the remembered square, going on would delete the trap that was just
    // made there.
    if (old.x == u.ux && old.y == u.uy)
        return;
    // The old position may hold no trap or one of another kind; the kind test leaves an unrelated
    // trap alone.
    trap *t = t_at(level, old.x, old.y);
    if (t && t->ttyp == VIBRATING_SQUARE) {
        deltrap(level, t);
        newsym(old.x, old.y);
    }
}

// Tries the names in ascending type order and takes the first one the text begins with, so words
// after the name do not matter. A match returns true even when maketrap gives no trap, which keeps
// the caller from reading the same text as terrain.
bool make_wished_trap(const std::string &text)
{
    for (int ttyp = 1; ttyp <= max_trap_kind; ttyp++) {
        // Trap types count from 1 and the name table from 0, so type 1 has its name at index 0.
        const char *name = trapexplain[size_t(ttyp - 1)];
        if (!starts_with_nocase(text, name))
            continue;
        int kind = ttyp;
        // Where the hero cannot fall through the level, a wished hole or trap door becomes a
        // falling rock trap instead.
        if ((kind == HOLE || kind == TRAPDOOR) && !can_fall_thru(level))
            kind = FALLING_ROCK_TRAP;
        if (trap *t = maketrap(level, u.ux, u.uy, kind, rng_main)) {
            t->tseen = 1;
            if (t->ttyp == VIBRATING_SQUARE)
                move_vibrating_square_here();
            // The name comes from the finished trap, not from the text, so a replaced hole is
            // reported as what it became.
            pline(msgc_debug, "%s.", An(trapexplain[size_t(t->ttyp - 1)]));
        }
        newsym(u.ux, u.uy);
        return true;
    }
    return false;
}

struct altar_word {
    const char *prefix;
    aligntyp alignment;
};
// clang-format off
//  prefix        alignment
constexpr altar_word altar_words[] = {
    {"chaotic ",   A_CHAOTIC},
    {"neutral ",   A_NEUTRAL},
    {"lawful ",    A_LAWFUL},
    {"unaligned ", A_NONE},
};
// clang-format on
static_assert(std::size(altar_words) == 4);

void make_altar(const std::string &text)
{
    aligntyp a = A_NONE;
    // A_NONE is both the starting value and the result of "unaligned ", so a separate flag has to
    // tell a named alignment from a missing one.
    bool named = false;
    for (const altar_word &w : altar_words)
        if (starts_with_nocase(text, w.prefix)) {
            a = w.alignment;
            named = true;
        }
    // Without a named alignment, one altar in six is unaligned; the others get -1, 0 or 1 with
    // equal chance, 5 in 18 each.
    if (!named)
        a = rn2(6) ? aligntyp(rn2(3) - 1) : A_NONE;
    // The alignment is stored as a bit: 1 chaotic, 2 neutral, 4 lawful, and 0 for unaligned.
    change_terrain(level, u.ux, u.uy, ALTAR,
                   a == A_CHAOTIC ? 1 : a == A_NEUTRAL ? 2 : a == A_LAWFUL ? 4 : 0);
    pline(msgc_debug, "%s altar.", An(a == A_NONE ? "unaligned" : align_str(a)));
}

void make_water(int typ, const char *message)
{
    change_terrain(level, u.ux, u.uy, typ);
    del_engr_at(level, u.ux, u.uy);
    // Objects already lying on the square get wet as soon as the water appears.
    water_damage_chain(level->objects[u.ux][u.uy], true);
    pline(msgc_debug, "%s", message);
}

// Features that are only a terrain code and a line.
struct plain_feature {
    const char *ending;
    schar typ;
    const char *message;
};
// clang-format off
//  ending          terrain      message
constexpr plain_feature plain_features[] = {
    {"bench",       BENCH,       "A bench."},
    {"throne",      THRONE,      "A throne."},
    {"magic chest", MAGIC_CHEST, "A magic chest."},
    {"sink",        SINK,        "A sink."},
    {"bars",        IRONBARS,    "Iron bars."},
};
// clang-format on
static_assert(std::size(plain_features) == 5);

const plain_feature *plain_feature_of(const std::string &text)
{
    for (const plain_feature &f : plain_features)
        if (ends_with_nocase(text, f.ending))
            return &f;
    return nullptr;
}

// Terrain by the text's ending; false when it names none.
bool make_feature(const std::string &text, const rm &loc)
{
    if (ends_with_nocase(text, "fountain")) {
        // A fountain with its flag already set stays magic when a plain one is wished for. This
        // must be read before change_terrain, because loc refers to the very square being changed.
        const bool magic = starts_with_nocase(text, "magic ") || (loc.typ == FOUNTAIN && loc.flags);
        change_terrain(level, u.ux, u.uy, FOUNTAIN, magic);
        pline(msgc_debug, "A %sfountain.", magic ? "magic " : "");
    } else if (const plain_feature *f = plain_feature_of(text)) {
        change_terrain(level, u.ux, u.uy, f->typ);
        pline(msgc_debug, "%s", f->message);
    } else if (ends_with_nocase(text, "pool")) {
        make_water(POOL, "A pool.");
    } else if (ends_with_nocase(text, "shallow water") || ends_with_nocase(text, "puddle")) {
        make_water(PUDDLE, "Shallow water.");
    } else if (ends_with_nocase(text, "lava")) {
        change_terrain(level, u.ux, u.uy, LAVAPOOL);
        del_engr_at(level, u.ux, u.uy);
        pline(msgc_debug, "A pool of molten lava.");
        // Lava acts on the hero at once unless levitation or flight keeps them above it, so this
        // comes after the terrain and the message are in place.
        if (!hero_levitating() && !hero_flying())
            lava_effects();
    } else if (ends_with_nocase(text, "altar")) {
        make_altar(text);
    } else if (ends_with_nocase(text, "grave") || ends_with_nocase(text, "headstone")) {
        make_grave(level, u.ux, u.uy, nullptr);
        pline(msgc_debug, "A grave.");
    } else if (ends_with_nocase(text, "tree")) {
        change_terrain(level, u.ux, u.uy, TREE);
        pline(msgc_debug, "A tree.");
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool make_wished_terrain(const std::string &text)
{
    // Traps match at the start of the text and terrain at its end, so a text that fits both makes
    // a trap.
    if (make_wished_trap(text))
        return true;
    if (!make_feature(text, level->locations[u.ux][u.uy]))
        return false;
    newsym(u.ux, u.uy);
    return true;
}

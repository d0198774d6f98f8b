// Turns alignments into the names of the hero's gods and altars' gods. The plain pantheon
// lookup (align_gname) is the role unit's; this unit adds titles, altars and the
// hallucinated names.

#include "god_names.h"

#include <array>

#include "gamestate.h"
#include "messages.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "you.h"

namespace {

// clang-format off
constexpr std::array<const char *, 14> hallu_gods = {
    "the Flying Spaghetti Monster",
    "Eris",
    "the Martians",
    "Xom",
    "the Great Pumpkin",
    "the Central Bank of Zaduzi",
    "Tooth Fairy",
    "Om",
    "Yawgmoth",
    "Morgoth",
    "Cthulhu",
    "the Ori",
    "destiny",
    "your Friend the Computer",
};
// clang-format on

const char *pantheon_name(const Role &role, int8_t alignment)
{
    switch (alignment) {
    case A_LAWFUL: return role.lgod;
    case A_NEUTRAL: return role.ngod;
    case A_CHAOTIC: return role.cgod;
    default: return nullptr;
    }
}

const char *shown(const char *name) { return name[0] == '_' ? name + 1 : name; }

// A god of a random role's pantheon, a joke god or Moloch; null only when the role table has
// a gap where the draw landed.
const char *random_god_name()
{
    const Role *role;
    do
        role = &roles[size_t(randrole(rng_display))];
    while (!role->lgod);
    const int which = rn2_on_display_rng(9);
    switch (which) {
    case 0: case 1: return role->lgod;
    case 2: case 3: return role->ngod;
    case 4: case 5: return role->cgod;
    case 6: case 7: return hallu_gods[size_t(rn2_on_display_rng(int(hallu_gods.size())))];
    default: return "Moloch";
    }
}

}  // namespace

int8_t altar_alignment(unsigned flags)
{
    const int v = int(flags & altar_god_bits);
    return int8_t(v == 0 ? A_NONE : v == 4 ? A_LAWFUL : v - 2);
}

unsigned altar_mask(int8_t alignment)
{
    return alignment == A_NONE ? 0u : alignment == A_LAWFUL ? 4u : unsigned(alignment + 2);
}

const char *halu_gname(int8_t alignment)
{
    if (!u_have_property(HALLUC, any_reason, false))
        return align_gname(alignment);
    const char *name = random_god_name();
    if (!name) {
        impossible("No random god name?");
        return "your Friend the Computer";
    }
    return shown(name);
}

const char *align_gtitle(int8_t alignment)
{
    const char *name = pantheon_name(urole, alignment);
    return name && name[0] == '_' ? "goddess" : "god";
}

const char *a_gname_at(int x, int y)
{
    const rm &loc = level->locations[x][y];
    if (loc.typ != ALTAR)
        return nullptr;
    return align_gname(altar_alignment(loc.flags));
}

const char *a_gname() { return a_gname_at(u.ux, u.uy); }

const char *u_gname() { return align_gname(u.ualign.type); }

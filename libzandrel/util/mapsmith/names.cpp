// Name lookups of the level compiler over the species and object tables.
#include "names.h"

#include "diag.h"
#include "terrain.h"

#include "drawing.h"
#include "objclass.h"
#include "permonst.h"

#include <cstring>
#include <iterator>

namespace mapsmith {

namespace {

// clang-format off
constexpr const char *trap_types[] = {
//   1               2                  3                 4
    "arrow",         "dart",            "falling rock",   "board",
    "bear",          "land mine",       "rolling boulder", "sleep gas",
    "rust",          "fire",            "pit",            "spiked pit",
    "hole",          "trap door",       "vibrating square", "teleport",
    "level teleport", "magic portal",   "web",            "statue",
    "magic",         "anti magic",      "polymorph",      "stinking cloud",
};
// clang-format on
static_assert(std::size(trap_types) == 24);

// Turns the words and names of a level description into table numbers by exact string comparison.
// Each lookup walks its table in order and returns the first match, or -1 when there is none, so a
// caller must test the result before using it as an index. Species and object searches can be
// narrowed by a class symbol, which is converted to a class number first. Rows without a name are
// passed over by names_match.
bool names_match(const char *row_name, const char *name)
{
    return row_name && std::strcmp(row_name, name) == 0;
}

// Searches rows [first, end) for the actual name.
int find_object(const char *name, int first, int end)
{
    for (int row = first; row < end; row++) {
        if (names_match(obj_descr[static_cast<size_t>(row)].oc_name, name))
            return row;
    }
    return -1;
}

} // namespace

int get_room_type(const char *word)
{
    for (const room_type_word &r : room_types) {
        if (std::strcmp(r.word, word) == 0)
            return r.rtype;
    }
    return -1;
}

int get_trap_type(const char *word)
{
    // Trap numbers start at 1, so the index is shifted by one: "arrow" at index 0 gives 1 and
    // "web" at index 18 gives 19.
    for (size_t i = 0; i < std::size(trap_types); i++) {
        if (std::strcmp(trap_types[i], word) == 0)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

int get_monster_id(const char *name, char cls)
{
    // Staying at 0 makes the loop below accept species of any class.
    int monclass = 0;
    if (cls != 0) {
        if (!check_monster_char(cls))
            return -1;
        monclass = def_char_to_monclass(cls);
    }
    for (int i = 0; i < num_species; i++) {
        if ((monclass == 0 || mons[i].mlet == monclass) && names_match(mons[i].mname, name))
            return i;
    }
    return -1;
}

int get_object_id(const char *name, char cls, diagnostics &diag)
{
    if (cls <= 0)
        return find_object(name, 0, num_object_types); // no class, a register or random
    int oclass = def_char_to_objclass(cls);
    // This test has to come before the next line, because oclass is used there as an index into
    // bases.
    if (oclass >= OCLASS_COUNT)
        return -1;
    int first = bases[static_cast<size_t>(oclass)];
    int first_class = const_objects[static_cast<size_t>(first)].oc_class;
    if (first_class != oclass) {
        diag.errorf("Object class %d has base %d with class %d", oclass, first, first_class);
        return -1;
    }
    // Rows of one class must be contiguous in const_objects: the range stops at the first row of
    // another class or at the end of the table, and a stray row further on would not be found.
    int end = first;
    while (end < num_object_types && const_objects[static_cast<size_t>(end)].oc_class == oclass)
        end++;
    return find_object(name, first, end);
}

// The class lookups treat 0 as the symbol of the symbol-less classes, so it is ruled out.
bool check_monster_char(char c) { return c != 0 && def_char_to_monclass(c) < McCount; }

bool check_object_char(char c) { return c != 0 && def_char_to_objclass(c) < OCLASS_COUNT; }

} // namespace mapsmith

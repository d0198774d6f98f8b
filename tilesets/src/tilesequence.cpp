// Tile numbering: the names of all base tiles, built once from the drawing tables, the lookups
// from names back to numbers, substitution masks and the default text cells.
#include "tilesequence.h"

#include "ascii.h"
#include "brandings.h"
#include "drawing.h"
#include "textcell.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// One engine symbol table mapped onto a tile range: symbol i of kind j is tile
// offset + i + symslen * j.
struct symdef_array {
    // Doubles as the key a restricted lookup passes to search this row alone.
    int offset;
    const zd_symdef *syms;
    const zd_symdef *types; // null when the symbols have no kinds
    // Also the stride between two kinds, so the lookup by name and cchar_from_tileno must both use
    // it.
    int symslen;
    int typeslen;
};

// clang-format off
// In search order.
const symdef_array symdef_arrays[] = {
//   offset                syms                types             symslen                typeslen
    {tileseq_bg_off,       defsyms.data(),     nullptr,          num_bg_symbols,        0},
    {tileseq_trap_off,     trapsyms.data(),    nullptr,          num_trap_symbols,      0},
    {tileseq_warning_off,  warnsyms.data(),    nullptr,          num_warning_levels,    0},
    {tileseq_effect_off,   effectsyms.data(),  nullptr,          num_effect_symbols,    0},
    {tileseq_swallow_off,  swallowsyms.data(), nullptr,          num_swallow_squares,   0},
    {tileseq_explode_off,  explsyms.data(),    expltypes.data(), num_explosion_squares, num_explosion_types},
    {tileseq_zap_off,      zapsyms.data(),     zaptypes.data(),  num_zap_directions,    num_zap_types},
};
// clang-format on
static_assert(std::size(symdef_arrays) == 7);

// The offsets are literals while the table sizes come from the drawing tables. These checks tie
// the two together: objects start at 74 and must end right before 510, so 436 object types fit. A
// table that grew without new offsets would otherwise write its names into the next range.
static_assert(tileseq_genbranding_off + 4 == tileseq_trap_off);
static_assert(tileseq_trap_off + num_trap_symbols == tileseq_obj_off);
static_assert(tileseq_obj_off + num_object_types == tileseq_invis_off);
static_assert(tileseq_mon_off + num_species == tileseq_monbranding_off);
static_assert(tileseq_warning_off + num_warning_levels == tileseq_explode_off);
static_assert(tileseq_explode_off + num_explosion_squares * num_explosion_types == tileseq_zap_off);
static_assert(tileseq_zap_off + num_zap_directions * num_zap_types == tileseq_swallow_off);
static_assert(tileseq_swallow_off + num_swallow_names == tileseq_effect_off);
static_assert(tileseq_effect_off + num_effect_names == tileseq_count);

// An offset inside a range, such as 75, equals no first number and therefore finds nothing.
bool in_range(int offset, int first) { return offset == tileseq_search_all || offset == first; }

// The name of background tile n: its explanation text, or "<text>s <k>" when neighbours share
// the text, with k its position in that run of equal texts.
std::string unique_background_name(int n)
{
    // Only neighbours are compared. Equal texts that are not adjacent stay equal here, and
    // check_round_trip then aborts on the later one.
    auto same = [](int a, int b) { return std::strcmp(defexplain[a], defexplain[b]) == 0; };
    bool left = n > 0 && same(n, n - 1);
    bool right = n + 1 < num_bg_symbols && same(n, n + 1);
    if (!left && !right)
        return defexplain[n];
    // Walks back to the first tile of the run, so positions count from 0: if tiles 5, 6 and 7
    // share a text, tile 7 gets start 5 and the suffix "s 2".
    int start = n;
    while (start > 0 && same(start, start - 1))
        start--;
    return std::string(defexplain[n]) + "s " + std::to_string(n - start);
}

// Fills each range at its own offset. The numbered names for warnings, explosions and zaps are
// parsed back by the *_from_pattern functions, so wording and index formula must change in both
// places together.
std::array<std::string, tileseq_count> build_names()
{
    std::array<std::string, tileseq_count> names;
    for (int i = 0; i < num_bg_symbols; i++)
        names[tileseq_bg_off + i] = unique_background_name(i);
    for (int b = zdcurses_genbranding_first; b <= zdcurses_genbranding_last; b++)
        names[tileseq_genbranding_off + b] = zdcurses_branding_names[b];
    for (int i = 0; i < num_trap_symbols; i++)
        names[tileseq_trap_off + i] = trapexplain[i];
    for (int i = 0; i < num_object_types; i++)
        names[tileseq_obj_off + i] = make_object_name(i);
    names[tileseq_invis_off] = invismonexplain;
    for (int i = 0; i < num_species; i++) {
        // The name is copied into the array below, so the table does not depend on the returned
        // pointer staying valid.
        const char *name = make_mon_name(i);
        if (!name) {
            std::fputs("Error: not enough memory for tile names\n", stderr);
            std::abort();
        }
        names[tileseq_mon_off + i] = name;
    }
    // Monster brandings count from 4, and the base is already lowered by 4: branding 4 lands on
    // 920 + 4 = 924.
    for (int b = zdcurses_monbranding_first; b <= zdcurses_monbranding_last; b++)
        names[tileseq_monbranding_base + b] = zdcurses_branding_names[b];
    for (int i = 0; i < num_warning_levels; i++)
        names[tileseq_warning_off + i] = "warning " + std::to_string(i);
    // The kind is the outer index and the square the inner one, matching the symslen * j layout of
    // symdef_arrays.
    for (int k = 0; k < num_explosion_types; k++)
        for (int p = 0; p < num_explosion_squares; p++)
            names[tileseq_explode_off + k * num_explosion_squares + p] =
                std::string("explosion ") + expltypes[k].symname + " " + std::to_string(p);
    for (int k = 0; k < num_zap_types; k++)
        for (int d = 0; d < num_zap_directions; d++)
            names[tileseq_zap_off + k * num_zap_directions + d] =
                "zap " + std::to_string(k) + " " + std::to_string(d);
    for (int i = 0; i < num_swallow_names; i++)
        names[tileseq_swallow_off + i] = zdcurses_swallow_names[i];
    for (int i = 0; i < num_effect_names; i++)
        names[tileseq_effect_off + i] = zdcurses_effect_names[i];
    return names;
}

// The name of a base tile in range, without the round-trip check: the lookups that the check
// makes go through it.
const char *name_from_tileno_internal(int tileno)
{
    // Built on the first call and never changed afterwards, which is what keeps the returned
    // pointers valid. There is no range check here; callers must pass 0 to tileseq_count - 1.
    static const std::array<std::string, tileseq_count> names = build_names();
    return names[tileno].c_str();
}

// Every name must look up to its own number, or tilesets could not name that tile.
void check_round_trip()
{
    for (int n = 0; n < tileseq_count; n++) {
        const char *name = name_from_tileno_internal(n);
        // The unrestricted search returns the first match in search order, so a name shared by two
        // tiles fails for the one found later. An object named like a monster, for instance, would
        // yield the monster's number.
        int found = tileno_from_name(name, tileseq_search_all);
        if (found != n) {
            std::fprintf(stderr, "Tile roundtrip failure: %d -> \"%s\" -> %d\n", n, name, found);
            std::abort();
        }
    }
}

// Reads names through the internal function on purpose: calling name_from_tileno during the check
// would re-enter the initialisation of its static flag. The lowest number wins when names repeat.
int find_exact(const char *name, int first, int count)
{
    for (int n = first; n < first + count; n++)
        if (std::strcmp(name_from_tileno_internal(n), name) == 0)
            return n;
    return -1;
}

// scanf-style pieces: a literal word, a blank run, a signed decimal, a word of at most max
// characters. Each returns the position after what it read, or null when it does not match.
const char *skip_blanks(const char *p)
{
    // The terminating zero is not a space, so the loop cannot run past the end of the text.
    while (ascii_isspace(static_cast<unsigned char>(*p)))
        p++;
    return p;
}

const char *scan_literal(const char *p, std::string_view word)
{
    // The blank run may be empty, so "warning3" reads like "warning 3".
    return std::strncmp(p, word.data(), word.size()) == 0 ? skip_blanks(p + word.size()) : nullptr;
}

const char *scan_int(const char *p, int &value)
{
    // Passing null through lets the scans be nested, with one test of the final result covering
    // every stage.
    if (!p)
        return nullptr;
    p = skip_blanks(p);
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    if (!ascii_isdigit(static_cast<unsigned char>(*p)))
        return nullptr;
    long long v = 0;
    for (; ascii_isdigit(static_cast<unsigned char>(*p)); p++) {
        v = v * 10 + (*p - '0');
        // Tested after each digit, so v itself cannot overflow however long the number is. The
        // accepted range is -2147483647 to 2147483647, and value stays untouched on failure.
        if (v > 0x7FFFFFFF)
            return nullptr;
    }
    value = static_cast<int>(negative ? -v : v);
    return p;
}

const char *scan_word(const char *p, std::string &word, size_t max)
{
    if (!p)
        return nullptr;
    p = skip_blanks(p);
    word.clear();
    // A longer word is cut at max and its remainder is left for the next scan.
    while (*p && !ascii_isspace(static_cast<unsigned char>(*p)) && word.size() < max)
        word.push_back(*p++);
    return word.empty() ? nullptr : p;
}

int warning_from_pattern(const char *name)
{
    int level = -1;
    const char *p = scan_int(scan_literal(name, "warning"), level);
    // "warning 3" gives 928 + 3 = 931. With six levels "warning 6" is refused, since 934 is
    // already the first explosion tile. Text after the number is ignored.
    return p && level >= 0 && level < num_warning_levels ? tileseq_warning_off + level : -1;
}

int zap_from_pattern(const char *name)
{
    int kind = -1, direction = -1;
    const char *p = scan_int(scan_int(scan_literal(name, "zap"), kind), direction);
    if (!p || kind < 0 || kind >= num_zap_types || direction < 0 || direction >= num_zap_directions)
        return -1;
    // Same formula as in build_names: kind selects a block of directions, direction the tile
    // within it.
    return tileseq_zap_off + num_zap_directions * kind + direction;
}

int explosion_from_pattern(const char *name)
{
    constexpr size_t max_kind_word = 79;
    std::string word;
    int position = -1;
    const char *p = scan_int(scan_word(scan_literal(name, "explosion"), word, max_kind_word),
                             position);
    if (!p || position < 0 || position >= num_explosion_squares)
        return -1;
    // The kind is compared as a single word, so only a symname without blanks can be read back.
    for (int k = 0; k < num_explosion_types; k++)
        if (word == expltypes[k].symname)
            return tileseq_explode_off + num_explosion_squares * k + position;
    return -1;
}

// A run of neighbouring mask bits of which at most one may be set.
struct exclusive_group {
    int first_bit;
    int bits;
};
// Together the groups cover all 38 bits, and their limits follow the order of zdcurses_sub_names;
// reordering those names means changing this table too.
constexpr exclusive_group impossible_pairings[] = {
    {0, 13}, {sub_lit, 2}, {15, 3}, {18, 13}, {31, 2}, {33, 5},
};

// Cannot collide with a real cell: cell_from_symbol writes background 8, while all bits set would
// read as background 15.
constexpr uint32_t no_cell = 0xFFFFFFFFu;

uint32_t cell_from_symbol(char ch, int color, int tileno)
{
    // Only background tiles and monsters decide their own underline; the others let the one
    // beneath through, and bit 0x20 of their colour has no effect.
    bool own_underline = tileno < tileseq_genbranding_off ||
                         (tileno >= tileseq_mon_off && tileno < tileseq_monbranding_off);
    int underline = own_underline ? ((color & 0x20) ? cell_ul_underlined : cell_ul_regular)
                                  : cell_ul_same;
    // The cast keeps a character above 127 from being sign-extended into the character bits.
    // Colour 0x21 becomes foreground 1, with bit 0x20 used only for the underline.
    return make_cell(static_cast<unsigned char>(ch), color & 15, cell_bg_samebg, underline);
}

} // namespace

const char *name_from_tileno(int tileno)
{
    if (tileno < 0 || tileno >= tileseq_count)
        return nullptr;
    // Runs the whole check once, before the first name is handed out; later calls skip it.
    static const bool checked = (check_round_trip(), true);
    (void)checked;
    return name_from_tileno_internal(tileno);
}

int tileno_from_name(const char *name, int offset)
{
    // A step has either a count of names to compare or a pattern function that computes the
    // number; count is unused with a pattern.
    struct step {
        int first;
        int count;
        int (*pattern)(const char *);
    };
    // clang-format off
    static constexpr step steps[] = {
        {tileseq_invis_off,       1,                  nullptr},
        {tileseq_trap_off,        num_trap_symbols,   nullptr},
        {tileseq_bg_off,          num_bg_symbols,     nullptr},
        {tileseq_warning_off,     0,                  warning_from_pattern},
        {tileseq_zap_off,         0,                  zap_from_pattern},
        {tileseq_explode_off,     0,                  explosion_from_pattern},
        {tileseq_effect_off,      num_effect_names,   nullptr},
        {tileseq_swallow_off,     num_swallow_names,  nullptr},
        {tileseq_genbranding_off, 4,                  nullptr},
        {tileseq_monbranding_off, 4,                  nullptr},
    };
    // clang-format on
    for (const step &s : steps) {
        if (!in_range(offset, s.first))
            continue;
        int found = s.pattern ? s.pattern(name) : find_exact(name, s.first, s.count);
        if (found >= 0)
            return found;
    }
    // Also reached when offset names a single range that had no match; the callee tests offset
    // again and returns -1 unless it is the monster or object range.
    return tileno_from_obj_mon_name(name, offset);
}

int tileno_from_api_name(const char *name, const char *type, int offset)
{
    for (const symdef_array &row : symdef_arrays) {
        if (!in_range(offset, row.offset) || row.symslen <= 0)
            continue;
        for (int i = 0; i < row.symslen; i++) {
            if (std::strcmp(row.syms[i].symname, name) != 0)
                continue;
            if (!row.types)
                return row.offset + i;
            // With a null or unknown type nothing matches here, and the search goes on through the
            // remaining symbols and rows.
            for (int j = 0; type && j < row.typeslen; j++)
                if (std::strcmp(row.types[j].symname, type) == 0)
                    return row.offset + i + row.symslen * j;
        }
    }
    if (in_range(offset, tileseq_invis_off) && std::strcmp(name, invismonexplain) == 0)
        return tileseq_invis_off;
    return tileno_from_obj_mon_name(name, offset);
}

int tileno_from_obj_mon_name(const char *name, int offset)
{
    // Monsters come first, so an unrestricted search prefers them over an object of the same name.
    if (in_range(offset, tileseq_mon_off)) {
        int found = find_exact(name, tileseq_mon_off, num_species);
        if (found >= 0)
            return found;
    }
    if (in_range(offset, tileseq_obj_off))
        return find_exact(name, tileseq_obj_off, num_object_types);
    return -1;
}

uint64_t substitution_from_name(const char **name)
{
    // "sub lit sub human floor" sets bits 13 and 33, giving 0x200002000, and leaves *name at
    // "floor".
    constexpr std::string_view prefix = "sub ";
    uint64_t mask = 0;
    while (std::strncmp(*name, prefix.data(), prefix.size()) == 0) {
        const char *rest = *name + prefix.size();
        int found = -1;
        size_t found_len = 0;
        for (int i = 0; i < num_substitutions && found < 0; i++) {
            size_t len = std::strlen(zdcurses_sub_names[i]);
            // The blank after the name is required, otherwise "sub monk " would be taken for
            // "mon". Reading rest[len] stays within the text because len characters have just
            // matched.
            if (std::strncmp(rest, zdcurses_sub_names[i], len) == 0 && rest[len] == ' ') {
                found = i;
                found_len = len;
            }
        }
        if (found < 0)
            break;
        // The 64-bit one is needed because bits go up to 37. *name moves only after a match, so
        // prefixes read before an unknown one still count.
        mask |= uint64_t{1} << found;
        *name = rest + found_len + 1;
    }
    return mask;
}

const char *name_from_substitution(uint64_t mask)
{
    static std::string text; // overwritten by each call, as the interface says
    text.clear();
    // Names come out in bit order, whatever order they were read in, and bits from 38 up are
    // ignored. The trailing blank lets a tile name follow directly, in the form
    // substitution_from_name reads.
    for (int i = 0; i < num_substitutions; i++)
        if (mask & (uint64_t{1} << i))
            text += std::string("sub ") + zdcurses_sub_names[i] + " ";
    return text.c_str();
}

uint64_t sensible_substitutions(int tileno)
{
    bool monster = tileno >= tileseq_mon_off && tileno < tileseq_mon_off + num_species;
    return monster ? sub_mask_all_monster : sub_mask_other;
}

int mutually_exclusive_substitutions(uint64_t mask)
{
    for (const exclusive_group &g : impossible_pairings) {
        uint64_t group = ((uint64_t{1} << g.bits) - 1) << g.first_bit;
        uint64_t set = mask & group;
        // Subtracting one and masking clears the lowest set bit, so anything left means a second
        // bit. Lit with unlit: 0x6000 & 0x5FFF = 0x4000, a conflict; an empty or single-bit group
        // gives 0.
        if (set & (set - 1))
            return 1;
    }
    return 0;
}

uint32_t cchar_from_tileno(int tileno)
{
    for (const symdef_array &row : symdef_arrays) {
        int index = tileno - row.offset;
        int span = row.types ? row.symslen * row.typeslen : row.symslen;
        if (index < 0 || index >= span)
            continue;
        // Undoes offset + i + symslen * j: the remainder is the symbol, the quotient the kind. For
        // explosions and zaps the character comes from the symbol but the colour from the kind.
        const zd_symdef &sym = row.syms[index % row.symslen];
        int color = row.types ? row.types[index / row.symslen].color : sym.color;
        return cell_from_symbol(sym.ch, color, tileno);
    }
    // Monsters and objects have no row in symdef_arrays, so their symbol is filled in on request.
    // Brandings, the unseen-monster tile 510 and negative numbers end at no_cell.
    zd_symdef sym{};
    if (tileno >= tileseq_mon_off && tileno < tileseq_mon_off + num_species)
        populate_mon_symdef(tileno - tileseq_mon_off, &sym);
    else if (tileno >= tileseq_obj_off && tileno < tileseq_obj_off + num_object_types)
        populate_obj_symdef(tileno - tileseq_obj_off, &sym);
    else
        return no_cell;
    return cell_from_symbol(sym.ch, sym.color, tileno);
}

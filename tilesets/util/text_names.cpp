// Tile names in text tilesets: "sub" prefixes, wildcards, the numbering of repeated unsuffixed
// names, unknown names and the "sub *" rule that varies the references already read.
#include "ascii.h"
#include "diag.h"
#include "strutil.h"
#include "text_reader_parts.h"
#include "tilesequence.h"

#include <string>

namespace {

constexpr std::string_view substar_prefix = "sub * ";

bool is_name_character(char c)
{
    return ascii_isalnum(static_cast<unsigned char>(c)) || std::string_view("-,'?* ").find(c) !=
                                                                std::string_view::npos;
}

// Cuts the "cmap / " prefix, or everything from " / " on.
std::string_view strip_map_prefix(std::string_view names)
{
    constexpr std::string_view cmap = "cmap / ";
    if (names.starts_with(cmap))
        return names.substr(cmap.size());
    size_t slash = names.find(" / ");
    return slash == std::string_view::npos ? names : names.substr(0, slash);
}

// A candidate is taken when the tile can carry the name's substitutions and its canonical name
// is the text looked up, so a spelling such as "warning 03" is refused.
bool candidate_fits(int tileno, uint64_t mask, const std::string &looked_up, bool wildcard)
{
    if ((sensible_substitutions(tileno) & mask) != mask)
        return false;
    const char *canonical = name_from_tileno(tileno);
    return wildcard ? pmatch(looked_up.c_str(), canonical) : looked_up == canonical;
}

// The tiles a name stands for (without its prefixes).
std::vector<int> candidate_tiles(text_reader &r, const std::string &name, uint64_t mask)
{
    std::vector<int> found;
    if (name.find_first_of("?*") != std::string::npos) {
        for (int t = 0; t < tileseq_count; t++)
            if (candidate_fits(t, mask, name, true))
                found.push_back(t);
        return found;
    }
    int direct = tileno_from_name(name.c_str(), tileseq_search_all);
    if (direct >= 0) {
        if (candidate_fits(direct, mask, name, false))
            found.push_back(direct);
        return found;
    }
    // "wall" listed again and again names "walls 0", "walls 1", ... in turn.
    int run_start = tileno_from_name((name + "s 0").c_str(), tileseq_search_all);
    if (run_start < 0)
        return found;
    int &completed = r.unsuffixed_seen_count[run_start];
    std::string suffixed = name + "s " + std::to_string(completed);
    int tileno = tileno_from_name(suffixed.c_str(), tileseq_search_all);
    if (tileno >= 0 && candidate_fits(tileno, mask, suffixed, false)) {
        found.push_back(tileno);
        completed++;
    }
    return found;
}

// Adds the tiles of one name to the line's list.
void add_name(text_reader &r, std::string_view written, const std::string &name, uint64_t mask,
              uint64_t filter, name_list &out)
{
    std::vector<int> tiles = candidate_tiles(r, name, out.substar ? mask | filter : mask);
    compiler_state &st = r.st;
    if (tiles.empty()) {
        if (!st.copy_unknown_tile_names) {
            diag_info("Note: deleting unknown reference '%.*s'\n", static_cast<int>(written.size()),
                      written.data());
            return;
        }
        st.unknown_tile_names.push_back(name);
        int tileno = tileseq_unknown_off + static_cast<int>(st.unknown_tile_names.size() - 1);
        tiles.push_back(tileno);
    }
    for (int t : tiles) {
        if (!out.substar) {
            out.tiles.push_back({t, mask});
            continue;
        }
        // Newest first: one variant for every reference of this tile that carries the filter.
        for (auto it = st.tiles_seen.rbegin(); it != st.tiles_seen.rend(); ++it) {
            uint64_t combined = it->substitution | out.substar_substitution;
            if (it->tilenumber == t && (it->substitution & filter) == filter &&
                !mutually_exclusive_substitutions(combined))
                out.tiles.push_back({t, combined});
        }
    }
}

} // namespace

bool resolve_tile_names(text_reader &r, int line, std::string_view name_part, name_list &out)
{
    std::string_view names = strip_map_prefix(name_part);
    bool first = true;
    while (!names.empty() || first) {
        size_t semi = names.find(';');
        std::string_view written = names.substr(0, semi);
        names = semi == std::string_view::npos ? std::string_view{} : names.substr(semi + 1);
        while (written.starts_with(" "))
            written.remove_prefix(1);
        if (written.empty()) {
            if (names.empty())
                break;
            continue;
        }
        std::string text(written);
        for (char c : text) {
            if (!is_name_character(c)) {
                diag_line_error(line, "Error: Syntax error or bad tile name '%s'\n", text.c_str());
                return false;
            }
        }
        if (out.substar) {
            diag_line_error(line, "Error: Extra tile name '%s' seen after a 'sub *' tile\n",
                            text.c_str());
            return false;
        }
        const char *p = text.c_str();
        uint64_t mask = substitution_from_name(&p);
        uint64_t filter = 0;
        if (std::string_view(p).starts_with(substar_prefix)) {
            if (!first) {
                diag_line_error(line, "Error: 'sub *' tile '%s' is not alone on its line\n",
                                text.c_str());
                return false;
            }
            out.substar = true;
            out.substar_substitution = mask;
            p += substar_prefix.size();
            filter = substitution_from_name(&p);
        }
        add_name(r, written, p, mask, filter, out);
        first = false;
    }
    return true;
}

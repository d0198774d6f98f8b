// The client's own copies of the engine's symbol tables, which the map and the position
// prompt read and the tile lookup names its tiles by.
#include "tiles.h"

#include "zandrel_client.h"

curses_drawing_info default_drawing;

namespace {

// One table of len symbols; a missing table or a negative count gives none.
std::vector<curses_symdef> load_zd_symarray(const zd_symdef *syms, int len)
{
    std::vector<curses_symdef> copy;
    if (!syms || len <= 0)
        return copy;
    copy.reserve(static_cast<size_t>(len));
    for (int i = 0; i < len; i++)
        copy.push_back({.symname = syms[i].symname ? syms[i].symname : "",
                        .color = syms[i].color,
                        .unichar = static_cast<wchar_t>(static_cast<unsigned char>(syms[i].ch)),
                        .ch = syms[i].ch,
                        .custom = false});
    return copy;
}

} // namespace

void load_displaychars(const zd_drawing_info *info)
{
    free_displaychars();
    if (!info)
        return;
    default_drawing = {
        .bgelements = load_zd_symarray(info->bgelements, info->num_bgelements),
        .traps = load_zd_symarray(info->traps, info->num_traps),
        .objects = load_zd_symarray(info->objects, info->num_objects),
        .invis = load_zd_symarray(info->invis, 1),
        .monsters = load_zd_symarray(info->monsters, info->num_monsters),
        .warnings = load_zd_symarray(info->warnings, info->num_warnings),
        .explsyms = load_zd_symarray(info->explsyms, 9),
        .expltypes = load_zd_symarray(info->expltypes, info->num_expltypes),
        .zapsyms = load_zd_symarray(info->zapsyms, 4),
        .zaptypes = load_zd_symarray(info->zaptypes, info->num_zaptypes),
        .effects = load_zd_symarray(info->effects, info->num_effects),
        .swallowsyms = load_zd_symarray(info->swallowsyms, 8),
        .bg_feature_offset = info->bg_feature_offset,
    };
}

void init_displaychars() { load_displaychars(zdnet_get_drawing_info()); }

void free_displaychars() { default_drawing = {}; }

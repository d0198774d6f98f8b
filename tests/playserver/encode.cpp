// Each record field by field, under the member names the client library expects.
#include "encode.h"

#include "json_option.h"

namespace {

// Encodes a table as an array of [name, character, color] triples, so an entry named "wall" with
// character '|' and color 7 becomes ["wall",124,7]. A null table gives an empty array whatever the
// count says. A null name is sent as "", because the plain "s" format of json_pack fails on a null
// pointer.
json_t *symdefs(const zd_symdef *table, int count)
{
    json_t *array = json_array();
    for (int i = 0; table && i < count; i++)
        json_array_append_new(array, json_pack("[s,i,i]", table[i].symname ? table[i].symname : "",
                                               table[i].ch, table[i].color));
    return array;
}

// The result has count elements even when the table itself is null: a missing name becomes a JSON
// null, so the index of a name in the array stays its index in the engine's table.
json_t *name_array(const char *const *names, int count)
{
    json_t *array = json_array();
    for (int i = 0; i < count; i++)
        json_array_append_new(array, names && names[i] ? json_string(names[i]) : json_null());
    return array;
}

// The fixed sizes of the symbol tables that the drawing information carries no count for.
constexpr int explosion_symbols = 9, zap_symbols = 4, swallow_symbols = 8, invisible_symbols = 1;

} // namespace

// The counted tables go out twice over, as a number and as an array of that length. The "o" format
// hands each array that symdefs() builds to the new object, so there is nothing to release here.
json_t *json_drawing_info(const zd_drawing_info &d)
{
    // The compiler does not check these arguments against the format: a new member needs its entry
    // in the string, its key and its value all at the same position.
    return json_pack(
        "{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o}",
        "num_bgelements", d.num_bgelements, "num_traps", d.num_traps, "num_objects",
        d.num_objects, "num_monsters", d.num_monsters, "num_warnings", d.num_warnings,
        "num_expltypes", d.num_expltypes, "num_zaptypes", d.num_zaptypes, "num_effects",
        d.num_effects, "feature_offset", d.bg_feature_offset, "bgelements",
        symdefs(d.bgelements, d.num_bgelements), "traps", symdefs(d.traps, d.num_traps),
        "objects", symdefs(d.objects, d.num_objects), "monsters",
        symdefs(d.monsters, d.num_monsters), "warnings", symdefs(d.warnings, d.num_warnings),
        "expltypes", symdefs(d.expltypes, d.num_expltypes), "zaptypes",
        symdefs(d.zaptypes, d.num_zaptypes), "effects", symdefs(d.effects, d.num_effects),
        "explsyms", symdefs(d.explsyms, explosion_symbols), "zapsyms",
        symdefs(d.zapsyms, zap_symbols), "swallowsyms", symdefs(d.swallowsyms, swallow_symbols),
        "invis", symdefs(d.invis, invisible_symbols));
}

// A null command table gives an empty array. The two keys travel as integers, not as one-character
// strings.
json_t *json_commands(const zd_cmd_desc *cmds, int count)
{
    json_t *list = json_array();
    for (int i = 0; cmds && i < count; i++)
        json_array_append_new(list, json_pack("{s:s,s:s,s:i,s:i,s:i}", "name", cmds[i].name,
                                              "desc", cmds[i].desc, "def", cmds[i].defkey,
                                              "alt", cmds[i].altkey, "flags", cmds[i].flags));
    return list;
}

// There is no count to go by: the walk ends at the first entry whose name is null, so a table
// without that entry would be read past its end. A null list gives an empty array.
json_t *json_options(const zd_option_desc *options)
{
    json_t *list = json_array();
    for (const zd_option_desc *o = options; o && o->name; o++)
        json_array_append_new(list, json_option(o));
    return list;
}

// The name lists take their lengths from the four counts, while the matrix is one flat array whose
// index covers all four dimensions.
json_t *json_roles(const zd_roles_info &r)
{
    // One matrix element per combination: 2 roles, 3 races, 2 genders and 3 alignments would make
    // 36.
    const int combinations = r.num_roles * r.num_races * r.num_genders * r.num_aligns;
    json_t *matrix = json_array();
    // A null matrix is sent as an empty array, while the counts and names still go out in full.
    for (int i = 0; r.matrix && i < combinations; i++)
        json_array_append_new(matrix, json_integer(r.matrix[i]));
    return json_pack("{s:i,s:i,s:i,s:i,s:o,s:o,s:o,s:o,s:o,s:o}", "num_roles", r.num_roles,
                     "num_races", r.num_races, "num_genders", r.num_genders, "num_aligns",
                     r.num_aligns, "rolenames_m", name_array(r.rolenames_m, r.num_roles),
                     "rolenames_f", name_array(r.rolenames_f, r.num_roles), "racenames",
                     name_array(r.racenames, r.num_races), "gendnames",
                     name_array(r.gendnames, r.num_genders), "alignnames",
                     name_array(r.alignnames, r.num_aligns), "matrix", matrix);
}

// Turns a score list into an array of objects in the order of the table, so the client sees the
// ranks as the engine arranged them. Null entries give an empty array.
json_t *json_topten(const zd_topten_entry *entries, int count)
{
    json_t *list = json_array();
    for (int i = 0; entries && i < count; i++) {
        const zd_topten_entry &e = entries[i];
        // The integers come first in the format, then the strings, then the highlight flag; the
        // arguments below must keep to that grouping.
        json_array_append_new(
            list, json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,"
                            "s:s,s:s,s:s,s:s,s:s,s:s,s:s,s:i}",
                            "rank", e.rank, "points", e.points, "maxlvl", e.maxlvl, "hp", e.hp,
                            "maxhp", e.maxhp, "deaths", e.deaths, "ver_major", e.ver_major,
                            "ver_minor", e.ver_minor, "patchlevel", e.patchlevel, "deathdate",
                            e.deathdate, "birthdate", e.birthdate, "moves", e.moves, "end_how",
                            e.end_how, "plrole", e.plrole, "plrace", e.plrace, "plgend",
                            e.plgend, "plalign", e.plalign, "name", e.name, "death", e.death,
                            "entrytxt", e.entrytxt, "highlight", e.highlight));
    }
    return list;
}

// The value of in is the caller's and no part of the record; it is packed beside the descriptions.
// Both flags are compared with 0 because they are sent as JSON booleans.
json_t *json_desc_buf(const zd_desc_buf &d, int in)
{
    return json_pack("{s:s,s:s,s:s,s:s,s:s,s:s,s:i,s:b,s:b}", "bgdesc", d.bgdesc, "trapdesc",
                     d.trapdesc, "objdesc", d.objdesc, "mondesc", d.mondesc, "invisdesc",
                     d.invisdesc, "effectdesc", d.effectdesc, "objcount", d.objcount,
                     "feature_described", d.feature_described != 0, "in", in != 0);
}

// Reads the list without freeing it, so the caller still owns it afterwards: fw_outrip() encodes
// first and deallocates second.
json_t *json_menuitems(const zd_menulist &ml)
{
    json_t *items = json_array();
    for (int i = 0; ml.items && i < ml.icount; i++) {
        const zd_menuitem &m = ml.items[i];
        json_array_append_new(items, json_pack("{s:s,s:i,s:i,s:i,s:i,s:i,s:i}", "caption",
                                               m.caption, "id", m.id, "role", m.role, "accel",
                                               m.accel, "group_accel", m.group_accel, "selected",
                                               m.selected, "level", m.level));
    }
    return items;
}

// Unlike menu items, object items are arrays without member names, so the position carries the
// meaning: caption first, id second, worn last. Inserting or reordering a value shifts what the
// client reads.
json_t *json_objitems(const zd_objlist &ol)
{
    json_t *items = json_array();
    for (int i = 0; ol.items && i < ol.icount; i++) {
        const zd_objitem &o = ol.items[i];
        json_array_append_new(items, json_pack("[s,i,i,i,i,i,i,i,i,i,i]", o.caption, o.id,
                                               o.role, o.count, o.otype, o.oclass, o.weight,
                                               o.buc, o.accel, o.group_accel, o.worn));
    }
    return items;
}

// Joins the id and status, which the caller supplies, with the strings of the game's record. The
// player's name is called name in the record but plname in the message.
json_t *json_game_entry(int gameid, zd_log_status status, const zd_game_info &i)
{
    return json_pack("{s:i,s:i,s:i,s:s,s:s,s:s,s:s,s:s,s:s}", "gameid", gameid, "status", status,
                     "playmode", i.playmode, "plname", i.name, "plrole", i.plrole, "plrace",
                     i.plrace, "plgend", i.plgend, "plalign", i.plalign, "game_state",
                     i.game_state);
}

// Reply shapes of the query and play requests. Every count, length and index the server
// sends is checked against the arrays it describes, because the client indexes the records
// by them; an entry inside a list that lacks its shape is left cleared, never filled from
// values that were not read.
#include "replies.h"

#include "json_option.h"
#include "json_util.h"
#include "netstate.h"

#include <cstdlib>

namespace {

// The client's character lists hold at most this many entries of each kind.
constexpr int max_role_choices = 32;
// zd_get_topten's callers give a status buffer of at least this size.
constexpr size_t topten_status_size = 128;

void incorrect(const char *call) { print_errorf("Incorrect return object in %s", call); }

// Reads the game entry into a cleared record; false when it lacks its shape.
bool read_game(json_t *entry, zdnet_game *game)
{
    // The texts unpacked here are borrowed from entry and live only as long as the reply, hence
    // the copies into the record. There is no ! in the format, so extra keys in a game entry are
    // accepted. Both enum values are range-checked as ints before they are cast.
    int gameid, status, playmode;
    const char *name, *role, *race, *gend, *align, *state;
    if (json_unpack(entry, "{s:i,s:i,s:i,s:s,s:s,s:s,s:s,s:s,s:s}", "gameid", &gameid, "status",
                    &status, "playmode", &playmode, "plname", &name, "plrole", &role, "plrace",
                    &race, "plgend", &gend, "plalign", &align, "game_state", &state) != 0 ||
        status < LS_CRASHED || status > LS_IN_PROGRESS || playmode < MODE_NORMAL ||
        playmode > MODE_SETSEED)
        return false;
    game->gameid = gameid;
    game->status = static_cast<zd_log_status>(status);
    game->i.playmode = static_cast<zd_game_modes>(playmode);
    copy_cut(game->i.name, name);
    copy_cut(game->i.plrole, role);
    copy_cut(game->i.plrace, race);
    copy_cut(game->i.plgend, gend);
    copy_cut(game->i.plalign, align);
    copy_cut(game->i.game_state, state);
    return true;
}

void read_command(json_t *entry, zd_cmd_desc *cmd)
{
    const char *name, *desc;
    int def, alt, flags;
    // A malformed entry returns before the record is touched, so it stays as cleared as the caller
    // supplied it.
    if (json_unpack(entry, "{s:s,s:s,s:i,s:i,s:i!}", "name", &name, "desc", &desc, "def", &def,
                    "alt", &alt, "flags", &flags) != 0)
        return;
    copy_cut(cmd->name, name);
    copy_cut(cmd->desc, desc);
    cmd->defkey = static_cast<unsigned char>(def);
    cmd->altkey = static_cast<unsigned char>(alt);
    cmd->flags = static_cast<unsigned int>(flags);
}

// count symbol definitions of array on the chain; null when the array is shorter or memory
// runs out. A definition that lacks its shape has an empty name.
zd_symdef *read_symdef_array(json_t *array, int count)
{
    // A negative count is refused before the cast to size_t, which would turn -1 into a huge
    // number. A longer array is accepted and its surplus ignored: with a count of 3 and five
    // elements, the first three are read.
    if (!json_is_array(array) || count < 0 || json_array_size(array) < static_cast<size_t>(count))
        return nullptr;
    auto *table = chain_records<zd_symdef>(&net.xm_blocklist, static_cast<size_t>(count));
    // Testing table in the condition skips the loop when the allocation failed, and the null is
    // then returned.
    for (int i = 0; table && i < count; i++) {
        const char *name = "";
        int ch = 0, color = 0;
        if (json_unpack(json_array_get(array, static_cast<size_t>(i)), "[s,i,i!]", &name, &ch,
                        &color) != 0) {
            // json_unpack may have stored some values before it failed: for ["x", "y", 3] the name
            // is already set when the second element is refused. Resetting all three keeps such
            // leftovers out of the table.
            name = "";
            ch = 0;
            color = 0;
        }
        // The name belongs to the JSON reply, which is released after decoding, so the record
        // needs its own copy. When a copy fails, the records made so far stay on the chain and are
        // freed with it.
        table[i].symname = chain_strdup(&net.xm_blocklist, name);
        if (!table[i].symname)
            return nullptr;
        table[i].ch = static_cast<char>(ch);
        table[i].color = color;
    }
    return table;
}

// A table that may be sent as something other than an array, which gives count blank
// entries (none for a counted table, whose count then becomes 0).
zd_symdef *read_optional_symdefs(json_t *array, int *count)
{
    if (json_is_array(array))
        return read_symdef_array(array, *count);
    // Building blank triples lets read_symdef_array do the allocation and copying for both cases.
    // The temporary array can go at the end of the scope because the names were copied to the
    // chain. The count is only read here; for traps, read_drawing_reply has set it to 0
    // beforehand.
    json_unique blanks(json_array());
    for (int i = 0; i < *count; i++)
        json_array_append_new(blanks.get(), json_pack("[s,i,i]", "", 0, 0));
    return read_symdef_array(blanks.get(), *count);
}

// The names of array, which must have exactly count elements; an element that is not a text
// gives a null name.
const char **read_names(json_t *array, int count)
{
    // The length must be equal here, unlike in read_symdef_array, where a longer array passes.
    if (!json_is_array(array) || json_array_size(array) != static_cast<size_t>(count))
        return nullptr;
    auto *names = chain_records<const char *>(&net.xm_blocklist, static_cast<size_t>(count));
    for (int i = 0; names && i < count; i++) {
        const json_t *name = json_array_get(array, static_cast<size_t>(i));
        // The assignment inside the condition separates two cases: an element that is not a text
        // is skipped and its name stays null, while a text that cannot be copied fails the whole
        // list.
        if (json_is_string(name) &&
            !(names[i] = chain_strdup(&net.xm_blocklist, json_string_value(name))))
            return nullptr;
    }
    return names;
}

// Returns null if the length differs from size or any element is not an integer. JSON true and
// false are not integers, so they are refused too. One bad element rejects the whole matrix,
// because a blank in its place would look like a real entry.
zd_bool *read_matrix(json_t *array, size_t size)
{
    if (!json_is_array(array) || json_array_size(array) != size)
        return nullptr;
    auto *matrix = chain_records<zd_bool>(&net.xm_blocklist, size);
    for (size_t i = 0; matrix && i < size; i++) {
        const json_t *entry = json_array_get(array, i);
        if (!json_is_integer(entry))
            return nullptr;
        matrix[i] = static_cast<zd_bool>(json_integer_value(entry));
    }
    return matrix;
}

// Besides fitting the client's lists, the bounds keep the matrix size harmless: four counts of at
// most 32 multiply to at most 1,048,576, and none of them can be zero or negative.
bool valid_role_count(int count) { return count >= 1 && count <= max_role_choices; }

void read_score(json_t *entry, zd_topten_entry *score)
{
    // The numbers are unpacked straight into this local record, and a failing unpack may have
    // filled some of them. Copying it to score only at the end means the caller's entry is either
    // complete or untouched.
    zd_topten_entry read{};
    const char *role, *race, *gend, *align, *name, *death, *text;
    // The i format writes a whole int, so the flag is read into one and converted, rather than
    // unpacked into a zd_bool field.
    int highlight;
    if (json_unpack(entry,
                    "{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,"
                    "s:s,s:s,s:s,s:s,s:s,s:s,s:s,s:i!}",
                    "rank", &read.rank, "points", &read.points, "maxlvl", &read.maxlvl, "hp",
                    &read.hp, "maxhp", &read.maxhp, "deaths", &read.deaths, "ver_major",
                    &read.ver_major, "ver_minor", &read.ver_minor, "patchlevel",
                    &read.patchlevel, "deathdate", &read.deathdate, "birthdate",
                    &read.birthdate, "moves", &read.moves, "end_how", &read.end_how, "plrole",
                    &role, "plrace", &race, "plgend", &gend, "plalign", &align, "name", &name,
                    "death", &death, "entrytxt", &text, "highlight", &highlight) != 0)
        return;
    copy_cut(read.plrole, role);
    copy_cut(read.plrace, race);
    copy_cut(read.plgend, gend);
    copy_cut(read.plalign, align);
    copy_cut(read.name, name);
    copy_cut(read.death, death);
    copy_cut(read.entrytxt, text);
    read.highlight = static_cast<zd_bool>(highlight);
    *score = read;
}

// The integer "return" of a reply unpacked by format, or failure after the call's text.
int read_return(json_t *reply, const char *format, const char *call, int failure)
{
    // format must ask for exactly one integer under "return", as only one address is passed. A
    // null reply makes json_unpack fail as well, so a failed exchange ends in the same message and
    // failure value as a misshapen one.
    int result;
    if (json_unpack(reply, format, "return", &result) != 0) {
        incorrect(call);
        return failure;
    }
    return result;
}

} // namespace

// A missing or misshapen reply gives 1, the same value as a true from the server. The b format
// accepts only a JSON boolean, so an integer 1 counts as misshapen.
zd_bool read_exit_reply(json_t *reply)
{
    int result;
    if (json_unpack(reply, "{s:b!}", "return", &result) != 0) {
        incorrect("zdnet_exit_game");
        return 1;
    }
    return static_cast<zd_bool>(result != 0);
}

// The records live on net.xm_blocklist: the next exchange that frees results, or zdnet_lib_exit,
// releases them, so the caller must neither free them nor keep them longer. On failure count is
// left unset.
zdnet_game *read_games_reply(json_t *reply, int *count)
{
    json_t *array;
    zdnet_game *games = nullptr;
    // The order of the tests matters: array is set only if the unpack succeeded, and its size is
    // used only once it is known to be an array.
    if (json_unpack(reply, "{s:o!}", "games", &array) != 0 || !json_is_array(array) ||
        !(games = chain_records<zdnet_game>(&net.xm_blocklist, json_array_size(array)))) {
        incorrect("zdnet_list_games");
        return nullptr;
    }
    size_t i;
    json_t *entry;
    json_array_foreach(array, i, entry)
    {
        // A bad entry keeps its slot instead of being squeezed out, so positions and count still
        // match the server's list: with five entries and a bad third, count is 5 and games[2] is
        // all zero.
        if (!read_game(entry, &games[i])) {
            games[i] = {};
            print_error("Invalid game info object.");
        }
    }
    *count = static_cast<int>(json_array_size(array));
    return games;
}

int read_play_reply(json_t *reply)
{
    // The ! refuses a reply with anything besides "return"; read_create_reply leaves it out and
    // tolerates further keys.
    return read_return(reply, "{s:i!}", "zdnet_play_game", ERR_NETWORK_ERROR);
}

int read_create_reply(json_t *reply)
{
    return read_return(reply, "{s:i}", "zdnet_create_game", ZDCREATE_FAIL);
}

// The call's name is passed in for the error text, so that several requests with this reply shape
// can share the reader. Ownership and failure work as in read_games_reply.
zd_cmd_desc *read_cmdlist_reply(json_t *reply, int *count, const char *call)
{
    json_t *array;
    zd_cmd_desc *cmds = nullptr;
    if (json_unpack(reply, "{s:o!}", "cmdlist", &array) != 0 || !json_is_array(array) ||
        !(cmds = chain_records<zd_cmd_desc>(&net.xm_blocklist, json_array_size(array)))) {
        incorrect(call);
        return nullptr;
    }
    size_t i;
    json_t *entry;
    json_array_foreach(array, i, entry)
        read_command(entry, &cmds[i]);
    *count = static_cast<int>(json_array_size(array));
    return cmds;
}

zd_drawing_info *read_drawing_reply(json_t *reply)
{
    // The tables without a count have the sizes the client indexes them by.
    int explsyms = 9, zapsyms = 4, swallowsyms = 8, invis = 1;
    // Everything is gathered in this local record and copied to result at the very end, so a
    // half-filled record is never returned. Tables read before a failure remain on the chain until
    // it is next freed.
    zd_drawing_info info{};
    json_t *bg, *traps, *objects, *monsters, *warnings, *expltypes, *zaptypes, *effects, *expl,
        *zap, *swallow, *inv;
    auto *result = chain_records<zd_drawing_info>(&net.xm_blocklist, 1);
    if (!result ||
        json_unpack(reply,
                    "{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,"
                    "s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o,s:o!}",
                    "num_bgelements", &info.num_bgelements, "num_traps", &info.num_traps,
                    "num_objects", &info.num_objects, "num_monsters", &info.num_monsters,
                    "num_warnings", &info.num_warnings, "num_expltypes", &info.num_expltypes,
                    "num_zaptypes", &info.num_zaptypes, "num_effects", &info.num_effects,
                    "feature_offset", &info.bg_feature_offset, "bgelements", &bg, "traps",
                    &traps, "objects", &objects, "monsters", &monsters, "warnings", &warnings,
                    "expltypes", &expltypes, "zaptypes", &zaptypes, "effects", &effects,
                    "explsyms", &expl, "zapsyms", &zap, "swallowsyms", &swallow, "invis",
                    &inv) != 0) {
        incorrect("zdnet_get_drawing_info");
        return nullptr;
    }
    // Has to happen before the traps are read, so that read_optional_symdefs builds an empty table
    // and the client sees a matching count of 0.
    if (!json_is_array(traps))
        info.num_traps = 0;
    // Each reader compares its count with the array actually sent, so a count that overstates its
    // table gives null here instead of letting the client index past the end.
    info.bgelements = read_symdef_array(bg, info.num_bgelements);
    info.traps = read_optional_symdefs(traps, &info.num_traps);
    info.objects = read_symdef_array(objects, info.num_objects);
    info.monsters = read_symdef_array(monsters, info.num_monsters);
    info.warnings = read_symdef_array(warnings, info.num_warnings);
    info.expltypes = read_symdef_array(expltypes, info.num_expltypes);
    info.zaptypes = read_symdef_array(zaptypes, info.num_zaptypes);
    info.effects = read_symdef_array(effects, info.num_effects);
    info.explsyms = read_symdef_array(expl, explsyms);
    // When this is not an array the result is four blank entries, because the client has no count
    // to tell it that the table is empty.
    info.zapsyms = read_optional_symdefs(zap, &zapsyms);
    info.swallowsyms = read_symdef_array(swallow, swallowsyms);
    info.invis = read_symdef_array(inv, invis);
    // The readers run without checks in between; a null from any of them is caught here in one
    // place.
    const bool complete = info.bgelements && info.traps && info.objects && info.monsters &&
                          info.warnings && info.expltypes && info.zaptypes && info.effects &&
                          info.explsyms && info.zapsyms && info.swallowsyms && info.invis;
    // The offset may equal the number of elements: with 40 elements, 0 to 40 are accepted and 41
    // is refused.
    if (!complete || info.bg_feature_offset < 0 ||
        info.bg_feature_offset > info.num_bgelements) {
        incorrect("zdnet_get_drawing_info");
        return nullptr;
    }
    *result = info;
    return result;
}

zd_option_desc *read_options_reply(json_t *reply)
{
    json_t *array;
    zd_option_desc *list = nullptr;
    if (json_unpack(reply, "{s:o!}", "options", &array) != 0 || !json_is_array(array) ||
        !(list = read_json_optlist(array))) {
        incorrect("zdnet_get_options");
        // Failure gives a single zeroed descriptor rather than null. It comes from calloc and is
        // not on the chain, so the next remote call does not free it.
        return static_cast<zd_option_desc *>(calloc(1, sizeof(zd_option_desc)));
    }
    return list;
}

zd_roles_info *read_roles_reply(json_t *reply)
{
    zd_roles_info info{};
    json_t *male, *female, *races, *genders, *aligns, *matrix;
    auto *result = chain_records<zd_roles_info>(&net.xm_blocklist, 1);
    // The && chain keeps the order: the counts are checked only after the unpack has filled them,
    // and nothing is unpacked if the result record could not be allocated.
    bool ok = result &&
              json_unpack(reply, "{s:i,s:i,s:i,s:i,s:o,s:o,s:o,s:o,s:o,s:o}", "num_roles",
                          &info.num_roles, "num_races", &info.num_races, "num_genders",
                          &info.num_genders, "num_aligns", &info.num_aligns, "rolenames_m", &male,
                          "rolenames_f", &female, "racenames", &races, "gendnames", &genders,
                          "alignnames", &aligns, "matrix", &matrix) == 0 &&
              valid_role_count(info.num_roles) && valid_role_count(info.num_races) &&
              valid_role_count(info.num_genders) && valid_role_count(info.num_aligns);
    if (ok) {
        // Both role name lists are as long as num_roles; a role that lacks one of the two forms
        // has to be sent as a non-text element, which becomes a null name.
        info.rolenames_m = read_names(male, info.num_roles);
        info.rolenames_f = read_names(female, info.num_roles);
        info.racenames = read_names(races, info.num_races);
        info.gendnames = read_names(genders, info.num_genders);
        info.alignnames = read_names(aligns, info.num_aligns);
        // The cast on the first factor makes the whole product a size_t. There is one entry per
        // combination: 13 roles, 5 races, 2 genders and 3 alignments need exactly 390.
        info.matrix = read_matrix(matrix, static_cast<size_t>(info.num_roles) * info.num_races *
                                              info.num_genders * info.num_aligns);
        ok = info.rolenames_m && info.rolenames_f && info.racenames && info.gendnames &&
             info.alignnames && info.matrix;
    }
    if (!ok) {
        incorrect("zdnet_get_roles");
        return nullptr;
    }
    *result = info;
    return result;
}

// Returns the caller's own buf on success and null on failure, when buf is left untouched. The
// text is copied because prompt points into the reply, which does not outlive the remote call.
char *read_prompt_reply(json_t *reply, char *buf, int buflen, const char *call)
{
    const char *prompt;
    if (json_unpack(reply, "{s:s!}", "prompt", &prompt) != 0) {
        incorrect(call);
        return nullptr;
    }
    // With no room, not even a terminator could be written, and a negative length would become a
    // huge size_t. buf is then returned unchanged.
    if (buflen > 0)
        copy_cut(buf, static_cast<size_t>(buflen), prompt);
    return buf;
}

zd_topten_entry *read_topten_reply(json_t *reply, int *out_len, char *statusbuf)
{
    json_t *array;
    const char *msg;
    zd_topten_entry *scores = nullptr;
    // One record more than the list holds is allocated, so ten scores give eleven records with a
    // cleared one at the end, and an empty list still asks for one record. out_len does not count
    // the extra.
    if (json_unpack(reply, "{s:o,s:s!}", "toplist", &array, "msg", &msg) != 0 ||
        !json_is_array(array) ||
        !(scores = chain_records<zd_topten_entry>(&net.xm_blocklist, json_array_size(array) + 1))) {
        incorrect("zdnet_get_topten");
        return nullptr;
    }
    size_t i;
    json_t *entry;
    json_array_foreach(array, i, entry)
        read_score(entry, &scores[i]);
    // The interface promises callers no more room than the engine's status line needs.
    if (statusbuf)
        copy_cut(statusbuf, topten_status_size, msg);
    *out_len = static_cast<int>(json_array_size(array));
    return scores;
}

void read_describe_reply(json_t *reply, zd_desc_buf *bufs, int *is_in)
{
    const char *bg, *trap, *obj, *mon, *invis, *effect;
    int objcount, described, in;
    if (json_unpack(reply, "{s:s,s:s,s:s,s:s,s:s,s:s,s:i,s:b,s:b!}", "bgdesc", &bg, "trapdesc",
                    &trap, "objdesc", &obj, "mondesc", &mon, "invisdesc", &invis, "effectdesc",
                    &effect, "objcount", &objcount, "feature_described", &described, "in",
                    &in) != 0) {
        // The caller reads the buffer whatever came back: leave it describing nothing.
        *bufs = {};
        // Tells a failed description from a valid one with no objects, whose count would be 0.
        // is_in is not written in this case, so the caller has to give it a value beforehand.
        bufs->objcount = -1;
        return;
    }
    copy_cut(bufs->bgdesc, bg);
    copy_cut(bufs->trapdesc, trap);
    copy_cut(bufs->objdesc, obj);
    copy_cut(bufs->mondesc, mon);
    copy_cut(bufs->invisdesc, invis);
    copy_cut(bufs->effectdesc, effect);
    bufs->objcount = objcount;
    bufs->feature_described = static_cast<zd_bool>(described != 0);
    // is_in is optional: a caller that does not need the value passes null.
    if (is_in)
        *is_in = in;
}

int read_return_reply(json_t *reply)
{
    // Makes no complaint about a bad reply: a null reply, a missing key and a non-integer all give
    // 0, which the caller cannot tell from a 0 sent by the server.
    const json_t *value = json_object_get(reply, "return");
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : 0;
}

// The map and the status record, which the server sends as changes to the copies kept here.
#include "json_util.h"
#include "netcmd_handlers.h"
#include "netstate.h"
#include "status_members.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr int map_rows = 21;
constexpr int map_cols = 79;

// Kept for the connection's life: each change applies to what came before.
struct kept_display {
    // Row first, then column: the cell at x, y is dbuf[y][x], while the server's changes are
    // grouped by column.
    zd_dbuf_entry dbuf[map_rows][map_cols];
    zd_player_info player;
};

// Static storage starts out zeroed, so a change that keeps a cell never sent before leaves it
// blank.
kept_display kept;

enum class change { clear, keep, strange };

// What an integer in a map change means: 0 clears, 1 keeps.
change integer_change(const json_t *value)
{
    // json_integer_value also gives 0 for anything that is not an integer, a missing element
    // included. Callers must test json_is_integer first, or such a value would pass for a clear.
    json_int_t n = json_integer_value(value);
    return n == 0 ? change::clear : n == 1 ? change::keep : change::strange;
}

// Writes a cell sent as its ten values; false when it lacks that shape.
bool write_cell(json_t *data, zd_dbuf_entry &cell)
{
    // The values are unpacked into locals and reach the cell only when all ten were integers and
    // no eleventh followed, so a malformed entry cannot leave the cell half written.
    int v[10];
    if (json_unpack(data, "[i,i,i,i,i,i,i,i,i,i!]", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                    &v[6], &v[7], &v[8], &v[9]) != 0)
        return false;
    cell = {.effect = v[0], .bg = static_cast<int16_t>(v[1]), .trap = static_cast<int16_t>(v[2]),
            .obj = static_cast<int16_t>(v[3]), .obj_mn = static_cast<int16_t>(v[4]),
            .mon = static_cast<int16_t>(v[5]), .monflags = static_cast<int16_t>(v[6]),
            .branding = static_cast<int16_t>(v[7]), .invis = static_cast<zd_bool>(v[8]),
            .visible = static_cast<zd_bool>(v[9])};
    return true;
}

// Applies one column's change; false when the update must not be shown.
bool apply_column(json_t *column, int x)
{
    if (json_is_integer(column)) {
        switch (integer_change(column)) {
        case change::clear:
            // A column is not contiguous in the row-major array, so its cell is cleared in one row
            // after another.
            for (auto &row : kept.dbuf)
                row[x] = {};
            return true;
        case change::keep:
            return true;
        case change::strange:
            break;
        }
        print_error("Strange column value in cmd_update_screen");
        return false;
    }
    // The length must match exactly, which keeps the element lookups below inside the array.
    if (!json_is_array(column) || json_array_size(column) != map_rows) {
        print_error("Wrong column data type in cmd_update_screen");
        return false;
    }
    bool ok = true;
    for (int y = 0; y < map_rows; y++) {
        json_t *element = json_array_get(column, static_cast<size_t>(y));
        zd_dbuf_entry &cell = kept.dbuf[y][x];
        // A column of [0, 1, [ten values], ...] blanks row 0, leaves row 1 as it was and rewrites
        // row 2. A strange integer is noted in ok, but the rows after it are still applied.
        if (json_is_integer(element)) {
            change what = integer_change(element);
            if (what == change::clear)
                cell = {};
            if (what == change::strange) {
                print_error("Strange element value in cmd_update_screen");
                ok = false;
            }
        } else if (!write_cell(element, cell)) {
            print_error("Strange element data in cmd_update_screen");
        }
    }
    return ok;
}

// Applies the change; false when something in it was wrong.
bool apply_map_change(json_t *dbuf)
{
    // A bare 0 in place of the column array blanks the whole map, sparing the server 79 separate
    // zeros.
    if (json_is_integer(dbuf) && json_integer_value(dbuf) == 0) {
        for (auto &row : kept.dbuf)
            for (auto &cell : row)
                cell = {};
        return true;
    }
    if (json_array_size(dbuf) != map_cols)
        print_error("Wrong number of columns in cmd_update_screen");
    // apply_column stands to the left of && in the loop because the operator would skip it once ok
    // is false.
    bool ok = true;
    // Every column is applied, even after a bad one.
    for (int x = 0; x < map_cols; x++)
        ok = apply_column(json_array_get(dbuf, static_cast<size_t>(x)), x) && ok;
    return ok;
}

// Taking the array by reference keeps its size N, which a pointer would lose. A missing or
// non-text value leaves the field as it was; that is what lets the server send only what changed.
template <size_t N> void merge_text(json_t *status, const char *name, char (&field)[N])
{
    const json_t *value = json_object_get(status, name);
    if (json_is_string(value))
        copy_cut(field, json_string_value(value));
}

// Follows the same rule as merge_text: without an integer under that name the field keeps its last
// value.
template <class T> void merge_number(json_t *status, const char *name, T &field)
{
    const json_t *value = json_object_get(status, name);
    if (json_is_integer(value))
        field = static_cast<T>(json_integer_value(value));
}

// The list is replaced as a whole, not merged by item. If three items follow five, nr_items
// becomes 3 and the last two old texts remain in the array beyond the count. Without an array,
// both list and count stay.
void merge_status_items(json_t *status, zd_player_info &player)
{
    json_t *items = json_object_get(status, "statusitems");
    if (!json_is_array(items))
        return;
    // Items beyond the record's capacity are dropped, so nr_items never exceeds the array.
    constexpr size_t max_items = std::size(zd_player_info{}.statusitems);
    const size_t count = std::min(json_array_size(items), max_items);
    for (size_t i = 0; i < count; i++)
        copy_cut(player.statusitems[i], json_string_value(json_array_get(items, i)));
    player.nr_items = static_cast<int>(count);
}

void merge_status(json_t *status, zd_player_info &p)
{
    merge_text(status, "plname", p.plname);
    merge_text(status, "rank", p.rank);
    merge_text(status, "rolename", p.rolename);
    merge_text(status, "gendername", p.gendername);
    merge_text(status, "racename", p.racename);
    merge_text(status, "level_desc", p.level_desc);
    // The table pairs a JSON name with a pointer to member, so one loop covers all the numbers
    // listed there.
    for (const status_number &number : status_numbers)
        merge_number(status, number.name, p.*number.field);
    merge_number(status, "coinsym", p.coinsym);
    merge_number(status, "can_enhance", p.can_enhance);
    merge_status_items(status, p);
}

} // namespace

json_t *cmd_update_screen(json_t *params, int)
{
    int ux, uy;
    // The o format lends the reference held by params, so dbuf must not be released here.
    json_t *dbuf;
    if (json_unpack(params, "{s:i,s:i,s:o!}", "ux", &ux, "uy", &uy, "dbuf", &dbuf) != 0) {
        print_error("Incorrect parameters in cmd_update_screen");
        return nullptr;
    }
    // Checked before anything is touched, so a dbuf of the wrong kind leaves the kept map
    // unchanged.
    if (!json_is_array(dbuf) && !(json_is_integer(dbuf) && json_integer_value(dbuf) == 0)) {
        print_error("Incorrect parameter in cmd_update_screen");
        return nullptr;
    }
    // Whatever apply_map_change managed to apply stays in the kept map even when it reports false;
    // only the display call is skipped. Later changes then build on that state.
    if (apply_map_change(dbuf) && client_procs().win_update_screen)
        client_procs().win_update_screen(kept.dbuf, ux, uy);
    return nullptr;
}

json_t *cmd_update_status(json_t *params, int)
{
    if (!json_is_object(params))
        return nullptr;
    // Merging comes first because the client is handed the full kept record, not just the fields
    // in this message.
    merge_status(params, kept.player);
    if (client_procs().win_update_status)
        client_procs().win_update_status(&kept.player);
    return nullptr;
}

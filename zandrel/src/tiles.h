#pragma once
// Map cells through the loaded tileset: the client's copies of the engine's symbol tables,
// the tileset file, the tile lookup with substitutions, and the layering of text cells.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scrivet.h"
#include "tiletable.h"
#include "zandrel_types.h"

// One engine symbol, copied so that it outlives the engine's table.
struct curses_symdef {
    std::string symname;
    int color;
    wchar_t unichar; // the symbol's character as a wide character
    char ch;
    bool custom;
};

// The client's copy of the engine's drawing information; the tables' sizes are their counts.
// The unseen-monster marker has 1 entry, the explosion positions 9, the zap directions 4 and
// the swallow frame 8 (fewer when the engine gave none).
struct curses_drawing_info {
    std::vector<curses_symdef> bgelements, traps, objects, invis, monsters, warnings, explsyms,
        expltypes, zapsyms, zaptypes, effects, swallowsyms;
    int bg_feature_offset;
};

extern curses_drawing_info default_drawing;

// The loaded tile table: its references in file order (sorted by the compiler), and whether
// they hold text cells. A text table is assumed before any table is loaded.
struct loaded_tile_table {
    std::vector<tile> refs;
    bool is_cchar = true;
};
extern loaded_tile_table tiletable;

// The data folder prefix that fonts and tilesets are looked for below.
extern std::string tileprefix;
// The level kind the engine reported last (0 to 12).
extern int curses_level_display_mode;

void set_font_file(const char *name);

// With description null, loads the tileset base name for drawing, replacing the current
// table (a failure leaves none and is reported); otherwise only describes it. False when
// nothing was loaded or described.
bool load_tile_file(const char *tilebase, std::string *description);
// Loads the tileset the options name and decides whether frames are drawn in ASCII.
void setup_tiles();
// Whether a loaded tileset draws images (the map then gets a tile region).
bool tileset_is_graphical();

struct tileset_description {
    std::string basename; // the file name without its extension
    std::string desc;     // the tileset's name and kind
};
// The tilesets the "tileset" option offers, sorted by base name, each name once.
std::vector<tileset_description> get_tileset_descriptions();

// What a tileset file holds, as far as the client is concerned.
enum class tileset_file_status {
    ok,
    just_an_image, // a tile sheet without a tile table
    corrupted,
    wrong_format,
    too_short,
};
// The warning that reports a status other than ok.
const char *tileset_file_warning(tileset_file_status status);
// Finds the tile table in a whole file (a plain table, or the zdTb chunk of a tile sheet) and
// decodes it; refs receives the references only when the table is sound.
tileset_file_status read_tileset_file(std::span<const uint8_t> file, tile_table_header &header,
                                      std::vector<tile> &refs);
// The description of a tileset: its name and whether it is graphical, within 127 bytes.
std::string describe_tileset(const tile_table_header &header);

// Copies the engine's drawing information (none leaves empty tables).
void init_displaychars();
void load_displaychars(const zd_drawing_info *info);
void free_displaychars();

// Slot win_level_changed.
void curses_notify_level_changed(int dmode);

// The substitution mask of a map cell.
uint64_t dbe_substitution(const zd_dbuf_entry *dbe);

// The reference that draws tileno under the substitutions subs: of the references with that
// number, the last whose mask is a subset of subs, else the first of them; null when the
// table has no reference for that number.
const tile *find_tile_reference(std::span<const tile> refs, int tileno, uint64_t subs);
// Text cell `cell` laid over `beneath` (both in the layout of the text tileset).
uint32_t layer_text_cell(uint32_t beneath, uint32_t cell, bool darkgray);

// Starts a text cell: the ASCII character c in yellow on black, or for 0 the red "?".
void init_cchar(char c);
// The layer drawers: each draws at the window's cursor.
void print_tile_number(WINDOW *win, int tileno, uint64_t substitutions);
void print_tile(WINDOW *win, const curses_symdef *api_name, const curses_symdef *api_type,
                int offset, uint64_t substitutions);
void print_background_tile(WINDOW *win, const zd_dbuf_entry *dbe);
void print_low_priority_brandings(WINDOW *win, const zd_dbuf_entry *dbe);
void print_high_priority_brandings(WINDOW *win, const zd_dbuf_entry *dbe);
// Writes the composed text cell at the cursor and starts a new one.
void print_cchar(WINDOW *win);

// The symbol of index i in table, or null outside it: indexes from a display buffer are
// outside input, and a layer whose index is outside its table draws nothing.
const curses_symdef *symbol_at(const std::vector<curses_symdef> &table, int i);

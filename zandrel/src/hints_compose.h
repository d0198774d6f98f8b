#pragma once
// What the hints window says, worked out apart from drawing it: the rows of text and key
// names for a wait, from the situation the window describes.

#include <string>
#include <string_view>
#include <vector>

#include "keyreq.h"
#include "zandrel_types.h"

// One piece of a row: the name of a key (written with the key-name writer), a hint text
// (written with the hint-text writer, which underlines its key letters) or plain text.
struct hint_piece {
    int x;
    std::string text; // for a key: its name
    int key;          // the key a click answers; 0 for text
    bool plain;       // text written as it stands
};
using hint_row = std::vector<hint_piece>;

// What lies on and around the hero's square, as far as the command hints care.
struct hint_surroundings {
    bool blind;
    bool container_here, fountain_here, sink_here, altar_here, throne_here, corpse_here;
    bool trapped_here;
    bool chat_partner_near, trap_near, locked_door_near, open_door_near, container_near;
    bool shopkeeper_near;
};

struct hint_situation {
    keyreq_context context;
    int rows;            // the window's height
    int width;           // the map area's width
    bool sidebar;        // a sidebar is shown
    zd_followmode followmode;
    bool zero_time;      // a zero-time command runs
    bool alt_is_esc;     // Alt keys are never shown
    bool hovering;       // the mouse is over the map: the top row describes that square
    std::string hover;
    hint_surroundings around;
};

// The window's rows, top first: exactly situation.rows of them, some perhaps empty.
std::vector<hint_row> compose_hints(const hint_situation &situation);

// The hover line: the square's texts, effect first, as many as fit in width - 1 columns.
std::string hover_description(const zd_desc_buf &desc, int width);

// Which characters of a hint text are key letters: those between two single quotes, and a
// non-blank followed by a colon.
std::vector<bool> hint_key_letters(std::string_view text);

// The three rows of the direction diagram, labelled for the command prompt.
std::vector<hint_row> direction_diagram(bool labelled, bool alt_is_esc);
// The command hints, flowed into rows of width columns; at most max_rows rows.
std::vector<hint_row> command_hints(const hint_situation &situation, int max_rows);

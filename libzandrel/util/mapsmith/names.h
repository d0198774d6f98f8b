#pragma once
// Lookups of the words and names a level description uses: room types, traps, species,
// object types and class symbols.

namespace mapsmith {

class diagnostics;

// The room type of a room-type word, or -1 (exact, case-sensitive comparison).
int get_room_type(const char *word);
// The trap number of a trap word, or -1.
int get_trap_type(const char *word);
// The first species named `name` exactly, of the class of the symbol `cls` unless it is 0;
// -1 when none. A non-zero `cls` that is no monster class symbol gives -1.
int get_monster_id(const char *name, char cls);
// The object type whose actual name is `name`, searched within the class of the symbol `cls`
// when it is a positive character, else over all types; -1 when none.
int get_object_id(const char *name, char cls, diagnostics &diag);

bool check_monster_char(char c);
bool check_object_char(char c);

} // namespace mapsmith

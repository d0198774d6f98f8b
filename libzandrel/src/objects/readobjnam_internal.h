#pragma once
// The parse state of a wish, shared by the wish parser's files only.

#include <cstdint>
#include <string>

#include "obj_types.h"

struct wish_request {
    char letter = 0;     // inventory letter asked for
    int32_t count = 0;   // 0: not given
    int sign = 0;        // +1, -1, or 0 when no enchantment was asked for
    int spe = 0;         // magnitude 0..127
    int recharged = 0;   // 0..7
    bool blessed = false, uncursed = false, cursed = false;
    int erosion1 = 0, erosion2 = 0;  // 1..3
    int very = 0;                    // the erosion level the next erosion word gets, less one
    bool proof = false;
    int lit = -1;  // 1 lit, 0 unlit, -1 not said
    bool unlabeled = false, poisoned = false, greased = false, diluted = false;
    bool partly_eaten = false, historic = false;
    int tin_contents = 0;  // 1 empty, 2 spinach
    std::string name;        // after " named "
    std::string user_name;   // after " called "
    std::string label;       // after " labeled "; empty: the searched name
    bool has_actual = false;  // a type name is searched for
    std::string actual;
    int species = -1;
    int otyp = 0;
    int oclass = 0;
    int32_t fruit_id = 0;  // a slime mold's fruit; 0: the current fruit
};

// What the type lookup came to.
enum class wish_lookup {
    type_found,   // request.otyp is set
    class_only,   // request.oclass is set
    gold,         // a gold wish: request.count holds the amount
    none,         // nothing fits
};

// Chooses the type of the request from its text (singular, prefixes removed); fruit_text is
// the text as typed, for fruit names.
wish_lookup look_up_wished_type(wish_request &request, std::string text,
                                const std::string &fruit_text);
// Debug-mode traps and terrain at the hero's square; true when the text named one.
bool make_wished_terrain(const std::string &text);
// Creates the object of a found type or class and applies the request.
obj *make_wished_object(wish_request &request, int wishtype);

// Case-blind prefix and suffix tests.
bool starts_with_nocase(const std::string &s, const char *prefix);
bool ends_with_nocase(const std::string &s, const char *suffix);
bool equals_nocase(const std::string &s, const char *t);

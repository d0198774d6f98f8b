#pragma once
// What the files of the potion unit share: the outcome of one drink and the naming helpers.

#include <cstddef>

#include "objclass.h"
#include "potion.h"
#include "prop.h"

// What a drink revealed: unkn non-zero keeps the type unidentified, nothing non-zero means
// nothing noticeable happened.
struct drink_outcome {
    int unkn = 0;
    int nothing = 0;
};

// The effect of the potion (or potion-like spell) with its outcome; peffects' results.
int potion_effect(obj *otmp, drink_outcome &out);

// Asks the player to name the object's type when its appearance was seen and the type is
// neither identified nor named.
void offer_type_name(obj *otmp);
// The appearance word of a type ("milky", "ruby"), or "" when it has none.
const char *appearance_of(int otyp);
// The timeout of the property's word plus incr, saturated, as the make_* setters take it.
int32_t extended_timeout(youprop p, int64_t incr);
// The damage of an acid potion on the hero or a monster, and the words of the burn: " a
// little" blessed, " a lot" cursed, "" otherwise.
int acid_damage(const obj *potion);
const char *acid_burn_suffix(const obj *potion);
// The body part number of an eye, and whether the hero's form has a single one.
inline constexpr int part_eye = 1;
bool one_eyed_form();

// Whether the hero's form breathes or has eyes, so that vapours reach it.
bool hero_breathes_or_sees();

// Whether a table has one row per potion type, in type order.
template <typename Row, size_t n>
consteval bool rows_follow_potion_types(const Row (&rows)[n])
{
    if (n != POT_WATER - POT_GAIN_ABILITY + 1)
        return false;
    for (size_t i = 0; i < n; i++)
        if (rows[i].otyp != POT_GAIN_ABILITY + int(i))
            return false;
    return true;
}

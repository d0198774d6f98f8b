// Alchemy: which potion results from mixing an object into a potion.

#include "potion_internal.h"

#include <iterator>
#include <utility>

#include "o_init.h"
#include "objclass.h"
#include "rng.h"

namespace {

// How a row decides its result.
enum class mix_rule {
    always,         // the result
    two_in_three,   // the result when rn2(3) is non-zero, else the alternative
    identify_three  // the result, and the three types involved become known
};

// The table is searched by exact pair, so a type is found only in the column that holds it.
// alternative matters to two_in_three alone; rows with the other rules hold none there and
// row_result never reads it.
struct mix_row {
    int first, second;  // the object mixed in and the potion, after the swap below
    int result, alternative;
    mix_rule rule;
};

// Zero means that no mix happens. mixtype returns it when no row matches, and it is also the
// alternative for enlightenment with levitation, so one time in three that pair gives nothing
// although it has a row.
constexpr int none = 0;
constexpr auto always = mix_rule::always;
constexpr auto two_in_three = mix_rule::two_in_three;

// clang-format off
constexpr mix_row mix_rows[] = {
//   first                  second                  result                 alternative            rule
    {POT_ENLIGHTENMENT,     POT_BOOZE,              POT_CONFUSION,         none,                  always},
    {POT_ENLIGHTENMENT,     POT_FRUIT_JUICE,        POT_BOOZE,             none,                  always},
    {POT_ENLIGHTENMENT,     POT_LEVITATION,         POT_GAIN_LEVEL,        none,                  two_in_three},
    {POT_HEALING,           POT_GAIN_LEVEL,         POT_EXTRA_HEALING,     none,                  always},
    {POT_HEALING,           POT_GAIN_ENERGY,        POT_EXTRA_HEALING,     none,                  always},
    {POT_HEALING,           POT_SPEED,              POT_FULL_HEALING,      none,                  always},
    {POT_EXTRA_HEALING,     POT_GAIN_LEVEL,         POT_FULL_HEALING,      none,                  always},
    {POT_EXTRA_HEALING,     POT_GAIN_ENERGY,        POT_FULL_HEALING,      none,                  always},
    {POT_FULL_HEALING,      POT_GAIN_LEVEL,         POT_GAIN_ENERGY,       none,                  always},
    {POT_FULL_HEALING,      POT_GAIN_ENERGY,        POT_GAIN_ABILITY,      none,                  always},
    {POT_HEALING,           POT_CONFUSION,          POT_WATER,             none,                  always},
    {POT_HEALING,           POT_BLINDNESS,          POT_WATER,             none,                  always},
    {POT_HEALING,           POT_HALLUCINATION,      POT_WATER,             none,                  always},
    {POT_EXTRA_HEALING,     POT_CONFUSION,          POT_WATER,             none,                  always},
    {POT_EXTRA_HEALING,     POT_BLINDNESS,          POT_WATER,             none,                  always},
    {POT_EXTRA_HEALING,     POT_HALLUCINATION,      POT_WATER,             none,                  always},
    {POT_FULL_HEALING,      POT_CONFUSION,          POT_WATER,             none,                  always},
    {POT_FULL_HEALING,      POT_BLINDNESS,          POT_WATER,             none,                  always},
    {POT_FULL_HEALING,      POT_HALLUCINATION,      POT_WATER,             none,                  always},
    {UNICORN_HORN,          POT_CONFUSION,          POT_WATER,             none,                  always},
    {UNICORN_HORN,          POT_BLINDNESS,          POT_WATER,             none,                  always},
    {UNICORN_HORN,          POT_HALLUCINATION,      POT_WATER,             none,                  always},
    {POT_HEALING,           POT_SICKNESS,           POT_FRUIT_JUICE,       none,                  always},
    {POT_EXTRA_HEALING,     POT_SICKNESS,           POT_FRUIT_JUICE,       none,                  always},
    {POT_FULL_HEALING,      POT_SICKNESS,           POT_FRUIT_JUICE,       none,                  always},
    {UNICORN_HORN,          POT_SICKNESS,           POT_FRUIT_JUICE,       none,                  always},
    {POT_GAIN_LEVEL,        POT_FULL_HEALING,       POT_GAIN_ENERGY,       none,                  always},
    {POT_GAIN_ENERGY,       POT_FULL_HEALING,       POT_GAIN_ABILITY,      none,                  always},
    {POT_GAIN_LEVEL,        POT_CONFUSION,          POT_BOOZE,             POT_ENLIGHTENMENT,     two_in_three},
    {POT_GAIN_ENERGY,       POT_CONFUSION,          POT_BOOZE,             POT_ENLIGHTENMENT,     two_in_three},
    {POT_GAIN_LEVEL,        POT_HEALING,            POT_EXTRA_HEALING,     none,                  always},
    {POT_GAIN_ENERGY,       POT_HEALING,            POT_EXTRA_HEALING,     none,                  always},
    {POT_GAIN_LEVEL,        POT_EXTRA_HEALING,      POT_FULL_HEALING,      none,                  always},
    {POT_GAIN_ENERGY,       POT_EXTRA_HEALING,      POT_FULL_HEALING,      none,                  always},
    {POT_GAIN_LEVEL,        POT_BOOZE,              POT_HALLUCINATION,     none,                  always},
    {POT_GAIN_ENERGY,       POT_BOOZE,              POT_HALLUCINATION,     none,                  always},
    {POT_GAIN_LEVEL,        POT_FRUIT_JUICE,        POT_SEE_INVISIBLE,     none,                  always},
    {POT_GAIN_ENERGY,       POT_FRUIT_JUICE,        POT_SEE_INVISIBLE,     none,                  always},
    {POT_FRUIT_JUICE,       POT_SICKNESS,           POT_SICKNESS,          none,                  always},
    {POT_FRUIT_JUICE,       POT_SPEED,              POT_BOOZE,             none,                  always},
    {POT_FRUIT_JUICE,       POT_GAIN_LEVEL,         POT_SEE_INVISIBLE,     none,                  always},
    {POT_FRUIT_JUICE,       POT_GAIN_ENERGY,        POT_SEE_INVISIBLE,     none,                  always},
    {AMETHYST,              POT_BOOZE,              POT_FRUIT_JUICE,       none,                  mix_rule::identify_three},
};
// clang-format on
static_assert(std::size(mix_rows) == 43);

// The potions that always come second in a mix, whichever way round they were put.
bool mixes_second(int otyp)
{
    // mixtype asks this about its second object. When the answer is true and the first object is a
    // potion, the two types trade places, so a type listed here ends up in the row's first column.
    // Confusion mixed into healing is therefore looked up as healing, confusion and gives water.
    switch (otyp) {
    case POT_HEALING:
    case POT_EXTRA_HEALING:
    case POT_GAIN_LEVEL:
    case POT_ENLIGHTENMENT:
    case POT_GAIN_ENERGY:
    case POT_FULL_HEALING:
    case POT_FRUIT_JUICE: return true;
    default: return false;
    }
}

// Working out a result can draw a random number or identify types, so it must run once per mix.
// Calling it again for the same pair may give another answer.
int row_result(const mix_row &row)
{
    switch (row.rule) {
    case mix_rule::always: return row.result;
    // rn2(3) yields 0, 1 or 2, and only 0 picks the alternative. Gain level with confusion thus
    // gives booze for 1 and 2, and enlightenment for 0.
    case mix_rule::two_in_three: return rn2(3) ? row.result : row.alternative;
    // The result type is made known along with both ingredients, so amethyst in booze also teaches
    // the player what fruit juice looks like.
    case mix_rule::identify_three:
        for (int otyp : {row.first, row.second, row.result})
            discover_object(otyp, true, true, false);
        return row.result;
    }
    // Each rule above returns by itself, so this is reached only if a row held a value outside the
    // enumeration. It then counts as no mix.
    return none;
}

}  // namespace

// Only the types and the class of o1 are looked at; blessings, curses and quantities play no part.
// An object that is not a potion has to come in as o1, because the unicorn horn and the amethyst
// stand only in the first column and a potion does not trade places with them.
int mixtype(obj *o1, obj *o2)
{
    // The swap works on these copies, so the objects themselves are not changed. If both types are
    // listed in mixes_second the swap still happens: healing as o1 with gain level as o2 is looked
    // up as gain level, healing. A new row for two such types must therefore be written with o2's
    // type first.
    int first = o1->otyp, second = o2->otyp;
    if (o1->oclass == OCLASS_POTION && mixes_second(second))
        std::swap(first, second);
    // The first matching row decides. No pair occurs twice in the table, so the order of the rows
    // has no effect on the result; a duplicate added later would be ignored silently.
    for (const mix_row &row : mix_rows)
        if (row.first == first && row.second == second)
            return row_result(row);
    return none;
}

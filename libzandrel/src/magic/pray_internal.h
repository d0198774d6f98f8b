#pragma once
// What the parts of the prayer unit share.

// Whether the property's intrinsic word holds it for good (form, role, race or a gift).
bool held_intrinsically(int property);
// The god crowns the hero and hands over the crowning gifts.
void crown_hero();
// Whether the spellbook type's spell is in the hero's spell list.
bool spell_known(int otyp);

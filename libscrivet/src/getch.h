#pragma once
// Key input state.

// Empties the push-back slot.
void getch_reset();

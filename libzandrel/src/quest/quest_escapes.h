#pragma once
// Turning a stored quest text line into the text shown: unscrambling it and expanding the
// escapes that name the hero, the role, the gods and the quest's monsters.

// The line as shown, up to its first newline or carriage return; in the per-turn arena.
//   %%            a percent sign; a '%' ending the line stays as it is
//   %<letter>     a phrase (the hero's alignment, gods, role, rank, quest monsters, ...)
//   %<letter><m>  the phrase modified by m: A/a an article, C capitalised, P/p plural,
//                 S/s possessive, t without a leading "the "
const char *convert_line(const char *stored);

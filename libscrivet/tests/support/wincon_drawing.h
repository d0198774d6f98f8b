#pragma once
// The console back end's drawing slots on a screen that needs no terminal, for the tests
// and the benchmark that read the bytes a redraw composes.

#include "wincon.h"

// Starts the library on a size.h by size.w screen drawn by the console back end's
// drawing slots; keys are never waited for.
void start_wincon_drawing(wincon_size size);
// Returns the library to its load state.
void stop_wincon_drawing();
// The bytes the next redraw would write.
std::string compose_wincon_redraw();

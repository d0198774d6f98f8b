#pragma once
// The ambient noises a level makes once per turn, hinting at its fountains, sinks and
// special rooms.

// At most one room or Oracle noise per turn, besides a fountain's or sink's; nothing, and no
// random draw, while the hero cannot hear, is engulfed or is under water.
void dosounds();

// The engine's export of the drawing information; the tables and their builder are shared
// with the client and the tileset compiler, the export is the engine's alone.

#include "drawing.h"
#include "zandrel.h"

extern "C" zd_drawing_info *zd_get_drawing_info(void) { return build_drawing_info(); }

// Stand-ins for the hints window: no hints.
#include "display.h"

void draw_extrawin(keyreq_context) {}
void clear_extrawin() {}
int classify_key(int) { return 0; }

// Stand-ins for the generators and the loader that level generation dispatches to.

#include "levels.h"

#include "messages.h"
#include "save.h"

bool can_tivcav_embed(const char *) { return false; }

void mktivcav(struct level *, const char *) {}

// No stand-in level is the water level.
void save_waterlevel(memfile *) {}

void restore_waterlevel(memfile *, struct level *) {}

void free_waterlevel() {}

void movebubbles() {}

const char *hist_lev_name(const d_level *lev, bool) { return msgprintf("level %d", depth(lev)); }

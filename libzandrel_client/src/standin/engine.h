#pragma once
// Stand-ins for the engine calls that the engine does not export yet; each takes the place
// of the engine call of the same name without the "standin_" prefix.

#include "zandrel_types.h"

void standin_zd_describe_pos(int x, int y, zd_desc_buf *bufs, int *is_in);
zd_topten_entry *standin_zd_get_topten(int *out_len, char *statusbuf);

// Stand-ins for the engine calls that the engine does not export yet: no square descriptions
// and an unreadable score file.
#include "standin/engine.h"

#include <cstring>

void standin_zd_describe_pos(int, int, zd_desc_buf *bufs, int *is_in)
{
    memset(bufs, 0, sizeof *bufs);
    bufs->objcount = -1;
    if (is_in)
        *is_in = 0;
}

zd_topten_entry *standin_zd_get_topten(int *out_len, char *statusbuf)
{
    *out_len = 0;
    if (statusbuf)
        statusbuf[0] = '\0';
    return nullptr;
}

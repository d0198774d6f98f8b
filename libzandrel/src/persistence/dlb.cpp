// The data file layer's stream calls: each goes to the archive member operations or to the
// plain file of the handle, and does nothing while the archive is not open.
#include "dlb.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "dlb_archive.h"
#include "files.h"

namespace {

struct dlb_state {
    bool initialized = false;
    uint32_t generation = 0;  // how many times the archive was opened
};
dlb_state dlb_layer;

}  // namespace

bool dlb_init()
{
    if (!dlb_layer.initialized) {
        dlb_layer.initialized = lib_dlb_procs.dlb_init_proc();
        dlb_layer.generation += dlb_layer.initialized;
    }
    return dlb_layer.initialized;
}

void dlb_cleanup()
{
    if (dlb_layer.initialized) {
        lib_dlb_procs.dlb_cleanup_proc();
        dlb_layer.initialized = false;
    }
}

dlb *dlb_fopen(const char *name, const char *mode)
{
    if (!dlb_layer.initialized || !name)
        return nullptr;
    auto dp = std::make_unique<dlb>();
    if (!lib_dlb_procs.dlb_fopen_proc(dp.get(), name, mode)) {
        dp->fp = fopen_datafile(name, mode, DATAPREFIX);
        if (!dp->fp)
            return nullptr;
    }
    return dp.release();
}

int dlb_fclose(dlb *dp)
{
    if (!dp)
        return 0;
    std::unique_ptr<dlb> owned(dp);
    // A plain file is closed even after the layer was shut, so that no stream is lost.
    int result = dp->fp ? std::fclose(dp->fp) : lib_dlb_procs.dlb_fclose_proc(dp);
    return dlb_layer.initialized ? result : 0;
}

int dlb_fread(char *buf, int size, int quan, dlb *dp)
{
    if (!dlb_layer.initialized || size < 1 || quan < 1)
        return 0;
    if (dp->fp)
        return static_cast<int>(
            std::fread(buf, static_cast<size_t>(size), static_cast<size_t>(quan), dp->fp));
    return lib_dlb_procs.dlb_fread_proc(buf, size, quan, dp);
}

int dlb_fseek(dlb *dp, int32_t pos, int whence)
{
    if (!dlb_layer.initialized)
        return -1;
    if (dp->fp)
        return std::fseek(dp->fp, pos, whence);
    return lib_dlb_procs.dlb_fseek_proc(dp, pos, whence);
}

char *dlb_fgets(char *buf, int len, dlb *dp)
{
    if (!dlb_layer.initialized)
        return nullptr;
    if (!dp->fp)
        return lib_dlb_procs.dlb_fgets_proc(buf, len, dp);
    if (len <= 0)
        return buf;
    if (!std::fgets(buf, len, dp->fp))
        return nullptr;
    fold_line_end(buf);
    return buf;
}

int dlb_fgetc(dlb *dp)
{
    if (!dlb_layer.initialized)
        return -1;
    if (dp->fp)
        return std::fgetc(dp->fp);
    return lib_dlb_procs.dlb_fgetc_proc(dp);
}

int32_t dlb_ftell(dlb *dp)
{
    if (!dlb_layer.initialized)
        return 0;
    if (dp->fp) {
        long pos = std::ftell(dp->fp);
        return pos > INT32_MAX ? -1 : static_cast<int32_t>(pos);
    }
    return lib_dlb_procs.dlb_ftell_proc(dp);
}

uint32_t dlb_member_generation(const dlb *dp)
{
    return dlb_layer.initialized && !dp->fp ? dlb_layer.generation : 0;
}

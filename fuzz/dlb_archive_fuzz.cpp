// The data archive reader on an arbitrary archive file: the header and directory, then every
// member read through to its end as the game reads them.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "dlb_archive.h"

namespace {

// Reads each member of the opened archive whole, line by line and byte by byte, through the
// member operations.
void read_members(dlb_library &lib)
{
    for (const dlb_directory &entry : lib.dir) {
        dlb_handle handle{.lib = &lib, .start = entry.foffset, .size = entry.fsize};
        dlb *dp = &handle;
        char line[128];
        while (lib_dlb_procs.dlb_fgets_proc(line, int(sizeof line), dp))
            ;
        lib_dlb_procs.dlb_fseek_proc(dp, 0, SEEK_SET);
        while (lib_dlb_procs.dlb_fgetc_proc(dp) != EOF)
            ;
        lib_dlb_procs.dlb_fclose_proc(dp);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader takes the archive's size from the file system: a real file, not a memory one.
    FILE *fp = std::tmpfile();
    if (!fp)
        return 0;
    if (std::fwrite(data, 1, size, fp) != size || std::fseek(fp, 0, SEEK_SET) != 0) {
        std::fclose(fp);
        return 0;
    }
    dlb_library lib;
    if (open_library(fp, &lib)) {
        read_members(lib);
        close_library(&lib);
    }
    return 0;
}

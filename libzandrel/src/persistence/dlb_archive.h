#pragma once
// The data archive "zddat" as the data file layer sees it: its directory, the open archive,
// the handles, and the operations on archive members.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "dlb.h"

// One member of the archive.
struct dlb_directory {
    const char *fname;  // in the archive's name space
    int32_t foffset;    // of the first byte, from the start of the archive file
    int32_t fsize;
    char handling;      // kept, not used
};

struct dlb_library {
    FILE *fdata = nullptr;  // null: the record is unused
    int32_t fmark = 0;      // where fdata is positioned; -1 when not known
    std::vector<dlb_directory> dir;
    std::vector<char> sspace;  // the members' names, each ended by a NUL
    int32_t nentries = 0;
    int32_t rev = 0;
    int32_t strsize = 0;
};

struct dlb_handle {
    FILE *fp = nullptr;          // a plain file; null for an archive member
    dlb_library *lib = nullptr;  // the archive of a member
    int32_t start = 0;           // a member's offset in the archive,
    int32_t size = 0;            // its size
    int32_t mark = 0;            // and the position within it
};

// The operations on archive members, in the order the layer has always listed them.
struct dlb_procs {
    bool (*dlb_init_proc)();
    void (*dlb_cleanup_proc)();
    bool (*dlb_fopen_proc)(dlb *dp, const char *name, const char *mode);
    int (*dlb_fclose_proc)(dlb *dp);
    int (*dlb_fread_proc)(char *buf, int size, int quan, dlb *dp);
    int (*dlb_fseek_proc)(dlb *dp, int32_t pos, int whence);
    char *(*dlb_fgets_proc)(char *buf, int len, dlb *dp);
    int (*dlb_fgetc_proc)(dlb *dp);
    int32_t (*dlb_ftell_proc)(dlb *dp);
};
extern const dlb_procs lib_dlb_procs;

// Reads the header and directory of the archive file fp, taking it over: true with lp filled,
// false (fp closed, lp untouched) for anything malformed.
bool open_library(FILE *fp, dlb_library *lp);
// Closes the archive's stream and clears the record.
void close_library(dlb_library *lp);

// Replaces a carriage return in the line buf, and what follows it, by a line feed.
void fold_line_end(char *buf);

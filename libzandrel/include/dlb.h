#pragma once
// The read-only data file layer: each name is looked up in the data archive "zddat" of the
// data folder and otherwise opened as a plain file there, behind stream-like calls, so that
// the readers need not know where a file came from.

#include <cstdint>
#include <memory>

struct dlb_handle;
typedef dlb_handle dlb;

// Opens the archive unless it is open already; false (and every later open fails, plain
// files included) when it is missing or damaged.
bool dlb_init();
// Closes the archive. Handles still open afterwards read nothing.
void dlb_cleanup();

// A new handle on name (ASCII case ignored in the archive, exact as a plain file), or null.
dlb *dlb_fopen(const char *name, const char *mode);
// Closes and frees dp: fclose's result for a plain file, 0 for a member or when the layer is
// not open.
int dlb_fclose(dlb *dp);
// The number of whole items of size bytes read into buf; 0 for size or quan below 1.
int dlb_fread(char *buf, int size, int quan, dlb *dp);
// Moves as fseek does, a member's position limited to its bounds; 0 on success, -1 on error.
int dlb_fseek(dlb *dp, int32_t pos, int whence);
char *dlb_fgets(char *buf, int len, dlb *dp);
// The next byte (0 to 255), or -1 at the end.
int dlb_fgetc(dlb *dp);
int32_t dlb_ftell(dlb *dp);
// For a member of the archive, a number that holds while the archive stays open and changes
// when it is opened again, so that what was read from the member may be kept that long; 0 for
// a plain file, which may change at any time.
uint32_t dlb_member_generation(const dlb *dp);

// Lines read with dlb_fgets end in a line feed alone: a carriage return and what follows it
// are replaced by one.

struct dlb_closer {
    void operator()(dlb *dp) const { dlb_fclose(dp); }
};
// Owns a handle, so that it is closed however the caller's scope is left.
using unique_dlb = std::unique_ptr<dlb, dlb_closer>;

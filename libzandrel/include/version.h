#pragma once
// The version stamp that heads every saved state, bones level and compiled data file, the
// checks that refuse files of another build, and the "version" command.

#include <span>
#include <string>

#include "memfile.h"
#include "version_info.h"
#include "zandrel_types.h"

// "4.3.0.4".
const char *version_string();
// The fixed version text, "Linux Zandrel Oskel tty version ...", as the "version" command and
// the xlogfile give it.
const char *version_text_full();

// Handler of the command "version": shows the fixed version text; takes no time (0).
int doversion(const zd_cmd_arg *arg);

// Writes the save stamp into mf: a tag MTAG_VERSION with id 0, then the three words.
void store_version(struct memfile *mf);
// 1 when all three words equal own's, else 0. With complain, a mismatch is reported on
// msgc_saveload naming filename: a different incarnation as a version mismatch, any other
// difference as a configuration incompatibility.
int check_stamp(const version_info &stamp, const version_info &own, const char *filename,
                bool complain);
// check_stamp against the data files' stamp: the check of the level and dungeon loaders.
int check_version(const version_info *version_data, const char *filename, bool complain);
// Reads a stamp at mf's position and checks it against the save stamp of this build,
// complaining (under name) only when name is given.
bool uptodate(struct memfile *mf, const char *name);

// The three words of a stamp at mf's position, read past.
version_info read_stamp(struct memfile *mf);
// The record layouts a save or bones file with this stamp may hold, when this build reads
// them: its own, or earlier ones it still knows, the likeliest first. None for a stamp of any
// other build.
std::span<const record_layout> readable_layouts(const version_info &stamp);
// The version a stamp names, such as "3.0.4, save layout 1", for the message that refuses a
// file of another version.
std::string stamp_version_text(const version_info &stamp);

// The mail check of every turn: this platform has no mail, so it does nothing.
void checkformail();

#pragma once
// The saved flags and hero record, used by the snapshot writer and reader.

#include <cstdint>

#include "memfile.h"

void save_flags(memfile *mf);
// Replaces flags with the saved ones.
void rest_flags(memfile *mf);
// The hero record; ustuck and usteed are saved as the given monster identifiers.
void save_you(memfile *mf, uint32_t ustuck_id, uint32_t usteed_id);
// Replaces the hero record, leaving the identifiers of ustuck and usteed for the caller.
void rest_you(memfile *mf, uint32_t *ustuck_id, uint32_t *usteed_id);
// Frees the owned texts and rule set of flags (the last text argument, autopickup rules).
void free_flag_texts();
// Frees the hero's four delayed killer texts.
void free_killer_texts();

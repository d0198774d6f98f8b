#pragma once
// Output files are written whole or not at all: a failed run never leaves a partial file that
// a later build step could take for a good one.

#include <string>
#include <string_view>

// Writes content to a temporary file beside path and renames it over path; on failure prints
// the system's message for path and returns false, leaving any old file as it was.
bool write_output_file(const char *path, std::string_view content);

// The name of the second file of a two-file format: the extension (from the last '.' after the
// last '/') replaced by ext, or ext appended when there is none.
std::string output_name_with_extension(std::string_view name, std::string_view ext);

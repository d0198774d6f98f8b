#pragma once
// Writes compiled special-level files: the byte encoding of a level and the output file.

#include "parser.h"

#include "sp_lev_format.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace mapsmith {

// The bytes of a level's compiled file, little-endian, field by field.
std::vector<uint8_t> encode_level(const sp_lev::room_level &level);
std::vector<uint8_t> encode_level(const sp_lev::maze_level &level);

// The output file of a level: the prefix (less one trailing blank), the name and ".lev".
std::string output_path(const std::string &prefix, const std::string &name);

// Writes each level to its file through a temporary file in the same folder, so a failed
// write never leaves a partial file; announces each file written on `announce`.
class file_writer : public level_output {
public:
    file_writer(std::string prefix, FILE *announce)
        : prefix_(std::move(prefix)), announce_(announce)
    {
    }
    bool write_level(const std::string &name, const sp_lev::room_level &level) override;
    bool write_level(const std::string &name, const sp_lev::maze_level &level) override;

private:
    bool write_file(const std::string &name, const std::vector<uint8_t> &bytes);

    std::string prefix_;
    FILE *announce_;
};

} // namespace mapsmith

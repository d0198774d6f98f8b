#pragma once
// Writing the compiled dungeon file: the byte image of a description, and an output file
// that appears whole or not at all.

#include "parser.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace delvesmith {

// The file image: version stamp, dungeon count, then each dungeon record followed by its
// level and branch records, every field little-endian with zero padding.
std::vector<uint8_t> encode_dungeon_file(const description &records);

// The bytes go to a temporary file beside the target, which commit() renames over it, so a
// failed run never leaves a half-written file. An empty path means standard output.
class output_file {
public:
    explicit output_file(std::string path) : path_(std::move(path)) {}
    output_file(const output_file &) = delete;
    output_file &operator=(const output_file &) = delete;
    ~output_file();

    // Each returns false with errno set on failure.
    bool open();
    bool write(std::span<const uint8_t> bytes);
    bool commit();

private:
    std::string path_;
    std::string temp_path_;
    int fd_ = -1;
};

} // namespace delvesmith

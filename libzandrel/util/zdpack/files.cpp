// Whole-file input and output of the data packer.
#include "zdpack.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "plat.h"

std::string read_whole_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw zdpack_error("cannot read " + path + ": " + std::strerror(errno));
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw zdpack_error("cannot read " + path);
    return bytes;
}

void write_whole_file(const std::string &path, const std::string &bytes)
{
    if (!plat_rewrite_file(path.c_str(), bytes, 0644))
        throw zdpack_error("cannot write " + path + ": " + std::strerror(errno));
}

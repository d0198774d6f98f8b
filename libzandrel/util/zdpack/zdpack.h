#pragma once
// zdpack, the data packer: the data archive "zddat", the scrambled text files "rumors" and
// "oracles", and the check that every level the dungeon names was compiled.

#include <stdexcept>
#include <string>
#include <vector>

// Every failure: main prints "zdpack: <what>" and exits with status 1, writing nothing.
struct zdpack_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct archive_member {
    std::string name;   // the name the engine looks up
    std::string bytes;
};

// The whole file: a member or source that cannot be read is an error.
std::string read_whole_file(const std::string &path);
// Replaces path with bytes in one step, so that a failure leaves no partial file.
void write_whole_file(const std::string &path, const std::string &bytes);

// The archive of members, in their order. Names must be non-empty, without blanks and
// distinct regardless of ASCII case; the archive must stay below 2 GiB.
std::string build_archive(const std::vector<archive_member> &members);

// The rumours file from the true and the false rumours, one per source line.
std::string build_rumors(const std::string &true_source, const std::string &false_source);
// The oracles file from passages separated by lines of five dashes; the first passage is the
// one for a hero who pays too little.
std::string build_oracles(const std::string &source);

// The level files the compiled dungeon description needs, as "<name>.lev" file names.
std::vector<std::string> levels_needed(const std::string &dungeon_bytes);

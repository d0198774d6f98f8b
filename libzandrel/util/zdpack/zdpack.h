#pragma once
// zdpack, the data packer: the data archive "zddat", the scrambled text files "rumors",
// "oracles" and "quest.dat", and the checks that every level the dungeon names was compiled
// and that the quest texts hold every message the game delivers.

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
// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string> text_lines(const std::string &text);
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

// The quest text file from its sources, in their order; a fault in a source names the
// source and line: "<name>:<line>: <what>".
struct quest_source {
    std::string name;
    std::string text;
};
std::string build_quest_text(const std::vector<quest_source> &sources);
// What the quest text file lacks of the common class and of each role's class (given by file
// code): "" when it holds every message the game delivers.
std::string missing_quest_text(const std::string &quest_bytes,
                               const std::vector<std::string> &roles);

// The level files the compiled dungeon description needs, as "<name>.lev" file names.
std::vector<std::string> levels_needed(const std::string &dungeon_bytes);

// The encyclopedia file "data" from its source of pattern lines and tab-led entry texts: a
// header line, the text section's offset ("%08x"), the index of pattern groups each closed
// by "<offset>,<lines>", a "." line, then the texts.
std::string build_encyclopedia(const std::string &source);

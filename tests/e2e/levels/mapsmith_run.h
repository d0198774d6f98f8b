#pragma once
// Runs the real level compiler on the game's level descriptions, into a scratch folder that
// lives as long as the object.

#include <filesystem>
#include <string>
#include <vector>

namespace level_test {

struct compile_run {
    int status = -1; // exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
};

class level_build {
public:
    level_build();
    ~level_build();
    level_build(const level_build &) = delete;
    level_build &operator=(const level_build &) = delete;

    // Compiles the description files (names within the level source folder) with warnings
    // enabled, writing the ".lev" files into the scratch folder.
    compile_run compile(const std::vector<std::string> &sources) const;

    // The path of a compiled level in the scratch folder.
    std::string output(const std::string &level_name) const;

    // The ".lev" files now in the scratch folder, sorted.
    std::vector<std::string> outputs() const;

private:
    std::filesystem::path dir_;
};

// The description files of the level source folder, sorted.
std::vector<std::string> level_sources();

} // namespace level_test

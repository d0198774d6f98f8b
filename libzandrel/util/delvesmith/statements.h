#pragma once
// The statement actions of the dungeon-description language: each checks one parsed
// statement, reports what is wrong with it and stores its record.

#include "diagnostics.h"
#include "dungeon_format.h"
#include "parser.h"

#include <string>

namespace delvesmith {

struct level_statement {
    std::string name;
    char bones = 0;
    bool chained = false;
    std::string chain_name; // chained forms only
    couple pos{};
    int chance = 100;
    int rndlevs = 0;
};

struct branch_statement {
    std::string target;
    bool chained = false;
    std::string chain_name; // chained form only
    couple pos{};
    int type = tbr_stair;
    int up = 0;
};

class description_builder {
public:
    explicit description_builder(diagnostics &diag) : diag_(diag) {}

    // Checks that come with the parts of a statement; each reports at `line`.
    char bones_letter(int line, const std::string &text);
    couple relative_position(int line, int base, int rand);
    couple absolute_position(int line, int base, int rand);

    void add_dungeon(int line, const std::string &name, char bones, couple pos, int chance);
    void set_entry(int line, int entry);
    void set_protofile(int line, const std::string &name);
    void add_dungeon_description(int line, int value);
    void add_dungeon_alignment(int line, int value);
    void add_level(int line, const level_statement &s);
    void add_level_description(int line, int value);
    void add_level_alignment(int line, int value);
    void add_branch(int line, const branch_statement &s);

    // Ends a non-empty description; with no dungeon stored this ends the run.
    description finish(int line);

private:
    // The current dungeon, or none after "<what> defined outside of dungeon.".
    tmpdungeon *current_dungeon(int line, const char *what);
    // False when a level or branch cannot be stored; a full table ends the run.
    bool slot_available(int line, std::size_t stored, int limit, const char *what);
    void copy_name(int line, char (&field)[dungeon_name_size], const std::string &name,
                   std::size_t limit);
    void check_chance(int line, int chance);
    // `self` is the name of the level being defined, which the lookup includes; none for a
    // branch.
    int32_t resolve_chain(int line, const std::string &chain_name, const std::string *self);
    bool check_level(int line, const tmplevel &rec);
    bool check_branch(int line, const tmpbranch &rec);

    diagnostics &diag_;
    description records_;
    std::size_t dungeon_first_level_ = 0; // index of the current dungeon's first level record
};

} // namespace delvesmith
